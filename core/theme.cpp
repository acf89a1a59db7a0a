// The default theme and its release. Every colour, background, font and
// picture field is listed once in the tables below: the builder fills the
// fields from them and the closer frees the same fields, so the two cannot
// drift apart.
#include "padkit/theme.h"

#include <stdlib.h>

#include "base/alloc.h"
#include "core/theme_images.h"
#include "padkit/general.h"

namespace {

using padkit_theme_images::Picture;

struct Colour {
    Uint8 r, g, b;
};

struct ColourField {
    Uint32 Theme::*field;
    Colour colour;
};

struct BackgroundField {
    Background *Theme::*field;
    int kind;
    Colour a, b;
};

struct FontField {
    nSDL_Font *Theme::*field;
    int face;
    Colour colour;
};

struct ImageField {
    SDL_Surface *Theme::*field;
    Picture picture;
};

constexpr int kBar = 4;       // gradient A to B to A in two halves
constexpr int kGradient = 1;  // rows from A at the top to B at the bottom

constexpr ColourField kColours[] = {
    {&Theme::fillColor, {239, 251, 247}},
    {&Theme::boundsColor, {24, 48, 90}},
    {&Theme::boundsInnerColor, {66, 113, 206}},
    {&Theme::lineColor, {33, 16, 33}},
    {&Theme::tabColor, {210, 230, 247}},
    {&Theme::currentTabColor, {49, 88, 100}},
    {&Theme::cursorTabColor, {86, 41, 41}},
    {&Theme::activeFillColor, {231, 227, 255}},
    {&Theme::idleFillColor, {239, 239, 239}},
    {&Theme::cursorColor, {49, 65, 115}},
    {&Theme::selectFillColor, {198, 211, 222}},
    {&Theme::spareColor1, {0, 0, 0}},
    {&Theme::spareColor2, {33, 142, 140}},
    {&Theme::itemCursorColor, {222, 223, 247}},
    {&Theme::mapCursorColor, {255, 255, 206}},
    {&Theme::frameColor, {0, 0, 0}},
};

constexpr BackgroundField kBackgrounds[] = {
    {&Theme::background, kBar, {99, 162, 181}, {214, 235, 235}},
    {&Theme::buttonBackground, kGradient, {222, 222, 222}, {16, 52, 132}},
    {&Theme::buttonPressedBackground, kGradient, {0, 24, 33}, {74, 77, 74}},
    {&Theme::titleBackground, kGradient, {0, 0, 0}, {214, 231, 225}},
    {&Theme::confirmButtonBackground, kGradient, {222, 222, 222}, {57, 162, 132}},
    {&Theme::cancelButtonBackground, kGradient, {222, 222, 222}, {148, 73, 82}},
};

constexpr FontField kFonts[] = {
    {&Theme::font, NSDL_FONT_THIN, {33, 16, 33}},
    {&Theme::buttonFont, NSDL_FONT_VGA, {0, 0, 0}},
    {&Theme::buttonPressedFont, NSDL_FONT_VGA, {255, 255, 255}},
    {&Theme::tabFont, NSDL_FONT_TINYTYPE, {0, 0, 0}},
    {&Theme::highlightedTabFont, NSDL_FONT_TINYTYPE, {210, 230, 247}},
    {&Theme::fieldFont, NSDL_FONT_THIN, {0, 8, 41}},
    {&Theme::hintFont, NSDL_FONT_TINYTYPE, {107, 146, 189}},
    {&Theme::spareFont, NSDL_FONT_TINYTYPE, {231, 255, 239}},
    {&Theme::itemFont, NSDL_FONT_VGA, {82, 56, 90}},
    {&Theme::markedItemFont, NSDL_FONT_VGA, {156, 32, 33}},
    {&Theme::titleFont, NSDL_FONT_TINYTYPE, {255, 255, 255}},
};

constexpr ImageField kImages[] = {
    {&Theme::uncheckedImage, padkit_theme_images::kUnchecked},
    {&Theme::checkedImage, padkit_theme_images::kChecked},
    {&Theme::upArrowImage, padkit_theme_images::kUpArrow},
    {&Theme::downArrowImage, padkit_theme_images::kDownArrow},
    {&Theme::rightArrowImage, padkit_theme_images::kRightArrow},
    {&Theme::leftArrowImage, padkit_theme_images::kLeftArrow},
    {&Theme::tabCloseImage, padkit_theme_images::kTabClose},
    {&Theme::rightTriangleImage, padkit_theme_images::kRightTriangle},
    {&Theme::leftTriangleImage, padkit_theme_images::kLeftTriangle},
    // The list marker is the field's right triangle, loaded as its own
    // surface so that closing the theme frees each surface once.
    {&Theme::itemArrowImage, padkit_theme_images::kRightTriangle},
    {&Theme::progressCursorImage, padkit_theme_images::kProgressCursor},
    {&Theme::progressCursorVImage, padkit_theme_images::kProgressCursorV},
    {&Theme::spareImage, padkit_theme_images::kSpare},
};

Uint32 Make(const Colour &c) { return RGB(c.r, c.g, c.b); }

// Fills every resource field of `theme`; false as soon as one cannot be made
// (the fields made so far stay set, for the caller to close).
bool FillResources(Theme *theme) {
    for (const BackgroundField &f : kBackgrounds) {
        theme->*f.field = wBackgroundColor(Make(f.a), Make(f.b), f.kind);
        if (!(theme->*f.field)) return false;
    }
    for (const FontField &f : kFonts) {
        theme->*f.field = nSDL_LoadFont(f.face, f.colour.r, f.colour.g, f.colour.b);
        if (!(theme->*f.field)) return false;
    }
    for (const ImageField &f : kImages) {
        theme->*f.field = nSDL_LoadImage(padkit_theme_images::Data(f.picture));
        if (!(theme->*f.field)) return false;
        SetColorKey(theme->*f.field);
    }
    return true;
}

}  // namespace

extern "C" {

Theme *wDefaultTheme(void) {
    // The colours are pixel values of the video mode's format.
    if (!SDL_GetVideoSurface()) return nullptr;
    Theme *theme = static_cast<Theme *>(padkit_calloc(1, sizeof(Theme)));
    if (!theme) return nullptr;
    for (const ColourField &f : kColours) theme->*f.field = Make(f.colour);
    theme->symbolFontId = NSDL_FONT_THIN;
    if (!FillResources(theme)) {
        wCloseTheme(theme);
        return nullptr;
    }
    return theme;
}

void SetColorKey(SDL_Surface *surface) {
    if (surface) SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 255, 0, 0));
}

void wCloseTheme(Theme *theme) {
    if (!theme) return;
    for (const BackgroundField &f : kBackgrounds) free(theme->*f.field);
    for (const FontField &f : kFonts) nSDL_FreeFont(theme->*f.field);
    for (const ImageField &f : kImages)
        if (theme->*f.field) SDL_FreeSurface(theme->*f.field);
    free(theme);
}

}  // extern "C"
