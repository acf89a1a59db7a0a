// The default theme and its release. Every colour, background, font and
// picture field is listed once in the tables below: the builder fills the
// fields from them and the closer frees the same fields, so the two cannot
// drift apart.
#include "padkit/theme.h"

#include <stdlib.h>

#include "base/alloc.h"
#include "core/theme_images.h"
#include "padkit/general.h"
#include "padkit/platform.h"
#include "platform/shared_fonts.h"

namespace {

using padkit_theme_images::Picture;

struct Colour {
    Uint8 r, g, b;
};

// `fast`: the field is also set in the fast theme (what a dialog with
// buttons and a read-only text draws).
struct ColourField {
    Uint32 Theme::*field;
    Colour colour;
    bool fast;
};

struct BackgroundField {
    Background *Theme::*field;
    int kind;
    Colour a, b;
    bool fast;
};

struct FontField {
    nSDL_Font *Theme::*field;
    int face;
    Colour colour;
    bool fast;
};

struct ImageField {
    SDL_Surface *Theme::*field;
    Picture picture;
};

constexpr int kBar = 4;       // gradient A to B to A in two halves
constexpr int kGradient = 1;  // rows from A at the top to B at the bottom

constexpr ColourField kColours[] = {
    {&Theme::fillColor, {239, 251, 247}, true},
    {&Theme::boundsColor, {24, 48, 90}, true},
    {&Theme::boundsInnerColor, {66, 113, 206}, true},
    {&Theme::lineColor, {33, 16, 33}, true},
    {&Theme::tabColor, {210, 230, 247}, false},
    {&Theme::currentTabColor, {49, 88, 100}, false},
    {&Theme::cursorTabColor, {86, 41, 41}, false},
    {&Theme::activeFillColor, {231, 227, 255}, true},
    {&Theme::idleFillColor, {239, 239, 239}, true},
    {&Theme::cursorColor, {49, 65, 115}, true},
    {&Theme::selectFillColor, {198, 211, 222}, true},
    {&Theme::spareColor1, {0, 0, 0}, false},
    {&Theme::spareColor2, {33, 142, 140}, false},
    {&Theme::itemCursorColor, {222, 223, 247}, false},
    {&Theme::mapCursorColor, {255, 255, 206}, false},
    {&Theme::frameColor, {0, 0, 0}, true},
};

constexpr BackgroundField kBackgrounds[] = {
    {&Theme::background, kBar, {99, 162, 181}, {214, 235, 235}, true},
    {&Theme::buttonBackground, kGradient, {222, 222, 222}, {16, 52, 132}, true},
    {&Theme::buttonPressedBackground, kGradient, {0, 24, 33}, {74, 77, 74}, true},
    {&Theme::titleBackground, kGradient, {0, 0, 0}, {214, 231, 225}, true},
    {&Theme::confirmButtonBackground, kGradient, {222, 222, 222}, {57, 162, 132}, true},
    {&Theme::cancelButtonBackground, kGradient, {222, 222, 222}, {148, 73, 82}, true},
};

constexpr FontField kFonts[] = {
    {&Theme::font, NSDL_FONT_THIN, {33, 16, 33}, true},
    {&Theme::buttonFont, NSDL_FONT_VGA, {0, 0, 0}, true},
    {&Theme::buttonPressedFont, NSDL_FONT_VGA, {255, 255, 255}, true},
    {&Theme::tabFont, NSDL_FONT_TINYTYPE, {0, 0, 0}, false},
    {&Theme::highlightedTabFont, NSDL_FONT_TINYTYPE, {210, 230, 247}, false},
    {&Theme::fieldFont, NSDL_FONT_THIN, {0, 8, 41}, true},
    {&Theme::hintFont, NSDL_FONT_TINYTYPE, {107, 146, 189}, true},
    {&Theme::spareFont, NSDL_FONT_TINYTYPE, {231, 255, 239}, false},
    {&Theme::itemFont, NSDL_FONT_VGA, {82, 56, 90}, false},
    {&Theme::markedItemFont, NSDL_FONT_VGA, {156, 32, 33}, false},
    {&Theme::titleFont, NSDL_FONT_TINYTYPE, {255, 255, 255}, true},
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
    // The list marker is the field's right triangle, its own surface.
    {&Theme::itemArrowImage, padkit_theme_images::kRightTriangle},
    {&Theme::progressCursorImage, padkit_theme_images::kProgressCursor},
    {&Theme::progressCursorVImage, padkit_theme_images::kProgressCursorV},
    {&Theme::spareImage, padkit_theme_images::kSpare},
};

Uint32 Make(const Colour &c) { return RGB(c.r, c.g, c.b); }

constexpr int kImageCount = sizeof kImages / sizeof kImages[0];

// The pictures, loaded and keyed once per program. Every theme's field holds
// a reference of its own (SDL's refcount), which wCloseTheme gives back with
// SDL_FreeSurface as it frees any picture; the program's reference is given
// back at exit.
SDL_Surface *sharedImages[kImageCount];

void ReleaseSharedImages() {
    for (SDL_Surface *&image : sharedImages) {
        SDL_FreeSurface(image);
        image = nullptr;
    }
}

// A reference to picture `i`, loaded at the first call; null when memory
// runs out.
SDL_Surface *SharedImage(int i) {
    SDL_Surface *&image = sharedImages[i];
    if (!image) {
        image = nSDL_LoadImage(padkit_theme_images::Data(kImages[i].picture));
        if (!image) return nullptr;
        static bool released = false;
        if (!released) released = atexit(ReleaseSharedImages) == 0;
    }
    // Keyed again at every hand-out: SDL keeps the blit it chose last in the
    // picture's map, found by the target's address, and a screen made since
    // may stand where an older one of another format stood.
    SetColorKey(image);
    ++image->refcount;
    return image;
}

// Fills the resource fields of `theme` (only those of the fast theme when
// `fastOnly`); false as soon as one cannot be made (the fields made so far
// stay set, for the caller to close).
bool FillResources(Theme *theme, bool fastOnly) {
    for (const BackgroundField &f : kBackgrounds) {
        if (fastOnly && !f.fast) continue;
        theme->*f.field = wBackgroundColor(Make(f.a), Make(f.b), f.kind);
        if (!(theme->*f.field)) return false;
    }
    for (const FontField &f : kFonts) {
        if (fastOnly && !f.fast) continue;
        theme->*f.field = padkit_LoadSharedFont(f.face, f.colour.r, f.colour.g, f.colour.b);
        if (!(theme->*f.field)) return false;
    }
    if (fastOnly) return true;
    for (int i = 0; i < kImageCount; ++i) {
        theme->*kImages[i].field = SharedImage(i);
        if (!(theme->*kImages[i].field)) return false;
    }
    return true;
}

// The default theme, or only its fields of the fast theme (the others zero).
Theme *NewTheme(bool fastOnly) {
    // The colours are pixel values of the video mode's format.
    if (!wPlatform_Screen()) return nullptr;
    Theme *theme = static_cast<Theme *>(padkit_calloc(1, sizeof(Theme)));
    if (!theme) return nullptr;
    for (const ColourField &f : kColours)
        if (f.fast || !fastOnly) theme->*f.field = Make(f.colour);
    theme->symbolFontId = NSDL_FONT_THIN;
    if (!FillResources(theme, fastOnly)) {
        wCloseTheme(theme);
        return nullptr;
    }
    return theme;
}

}  // namespace

extern "C" {

void padkit_ReleaseSharedTheme(void) {
    ReleaseSharedImages();
    padkit_ReleaseSharedFonts();
}

Theme *wDefaultTheme(void) { return NewTheme(false); }

Theme *FastTheme(void) { return NewTheme(true); }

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
