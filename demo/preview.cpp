// The theme preview: one screen with everything the default theme holds.
#include "demo/preview.h"

#include "padkit.h"

namespace {

// Paints samples of a theme in bands stacked down the screen. Tables of pointers to Theme members
// say what to show, and the Paint helpers apply them to the theme they are given. Each helper
// takes the top y of its band and returns the y below it, so the order of the calls sets the
// layout and a taller band pushes down those after it. The entry point owns the theme, which has
// to outlive all the drawing.
constexpr int kMargin = 4;

// The member pointer names a field, not a value, so the table can be constant while the theme is
// built at run time.
struct NamedBackground {
    const char *name;
    Background *Theme::*field;
};

constexpr NamedBackground kBackgrounds[] = {
    {"background", &Theme::background},
    {"button", &Theme::buttonBackground},
    {"button pressed", &Theme::buttonPressedBackground},
    {"title", &Theme::titleBackground},
    {"confirm button", &Theme::confirmButtonBackground},
    {"cancel button", &Theme::cancelButtonBackground},
};

constexpr Uint32 Theme::*kColours[] = {
    &Theme::fillColor,       &Theme::boundsColor,     &Theme::boundsInnerColor,
    &Theme::lineColor,       &Theme::tabColor,        &Theme::currentTabColor,
    &Theme::cursorTabColor,  &Theme::activeFillColor, &Theme::idleFillColor,
    &Theme::cursorColor,     &Theme::selectFillColor, &Theme::spareColor1,
    &Theme::spareColor2,     &Theme::itemCursorColor, &Theme::mapCursorColor,
    &Theme::frameColor,
};

constexpr SDL_Surface *Theme::*kPictures[] = {
    &Theme::uncheckedImage,      &Theme::checkedImage,         &Theme::upArrowImage,
    &Theme::downArrowImage,      &Theme::rightArrowImage,      &Theme::leftArrowImage,
    &Theme::tabCloseImage,       &Theme::rightTriangleImage,   &Theme::leftTriangleImage,
    &Theme::itemArrowImage,      &Theme::progressCursorImage,  &Theme::progressCursorVImage,
    &Theme::spareImage,
};

struct Face {
    const char *label;
    nSDL_Font *Theme::*font;
};

// The theme's fonts of faces 0, 2 and 4, each drawn in a dark colour.
constexpr Face kFaces[] = {
    {"0", &Theme::font},
    {"2", &Theme::buttonFont},
    {"4", &Theme::tabFont},
};

// Code page 437: e acute, a grave, c cedilla, u and o diaeresis, n tilde,
// A diaeresis, E acute.
constexpr const char *kSampleLines[] = {
    "ABCDEFGHIJKLM abcdefghijklm",
    "0123456789 \x82\x85\x87\x81\x94\xA4\x8E\x90 !?%&#@*+-=/()[]",
};

void Label(SDL_Surface *screen, Theme *theme, int x, int y, const char *text) {
    DrawClippedStr(screen, theme->tabFont, x, y, text);
}

// The six backgrounds, three to a row, each named below its box.
int PaintBackgrounds(SDL_Surface *screen, Theme *theme, int y) {
    Label(screen, theme, kMargin, y, "Backgrounds");
    y += 9;
    constexpr int kColumns = 3, kWidth = 100, kHeight = 18, kRow = kHeight + 11;
    int i = 0;
    for (const NamedBackground &b : kBackgrounds) {
        // Column from the remainder, row from the quotient: i = 4 gives column 1, row 1, so x = 4
        // + 105 = 109 and top = y + 29.
        const int x = kMargin + (i % kColumns) * (kWidth + 5);
        const int top = y + (i / kColumns) * kRow;
        // Braces reject a narrowing int, hence the casts; the constant width and height are known
        // to fit.
        SDL_Rect box = {Sint16(x), Sint16(top), kWidth, kHeight};
        wBG_Draw(theme->*b.field, &box);
        // Drawn after the background, which would otherwise cover the frame.
        DrawRect(screen, &box, theme->frameColor);
        Label(screen, theme, x, top + kHeight + 2, b.name);
        ++i;
    }
    // Counts two rows, enough for six entries; a seventh would run into the next band.
    return y + 2 * kRow;
}

// Swatches never wrap: sixteen at a step of 19 end at x = 4 + 15 * 19 + 17 = 306, so one more
// would pass the edge of a 320-pixel screen.
int PaintColours(SDL_Surface *screen, Theme *theme, int y) {
    Label(screen, theme, kMargin, y, "Colours");
    y += 9;
    int x = kMargin;
    for (Uint32 Theme::*colour : kColours) {
        DrawFillRectXY(screen, x, y, 17, 12, theme->*colour);
        DrawRectXY(screen, x, y, 17, 12, theme->frameColor);
        x += 19;
    }
    return y + 15;
}

int PaintPictures(SDL_Surface *screen, Theme *theme, int y) {
    Label(screen, theme, kMargin, y, "Pictures");
    y += 9;
    int x = kMargin;
    for (SDL_Surface *Theme::*picture : kPictures) {
        SDL_Surface *image = theme->*picture;
        SDL_Rect at = {Sint16(x), Sint16(y), 0, 0};
        DrawSurface(image, nullptr, screen, &at);
        // The step follows each picture's own width, leaving 8 pixels between neighbours.
        x += image->w + 8;
    }
    return y + 14;
}

int PaintFaces(SDL_Surface *screen, Theme *theme, int y) {
    Label(screen, theme, kMargin, y, "Faces");
    y += 9;
    for (const Face &face : kFaces) {
        Label(screen, theme, kMargin, y, face.label);
        for (const char *line : kSampleLines) {
            DrawClippedStr(screen, theme->*face.font, kMargin + 12, y, line);
            // Two lines of 10 and the gap of 2 make 22 pixels for each face, 66 for the three.
            y += 10;
        }
        y += 2;
    }
    return y;
}

// The custom fonts converted from misc-fixed, one line each.
int PaintCustomFaces(SDL_Surface *screen, Theme *theme, int y) {
    const struct {
        const char *label;
        const unsigned char *data;
        unsigned long size;
    } faces[] = {
        {"9x15", padkit_Fixed9x15, padkit_Fixed9x15_size},
        {"5x7", padkit_Fixed5x7, padkit_Fixed5x7_size},
    };
    for (const auto &face : faces) {
        nSDL_Font *font = nSDL_LoadCustomFontChecked(face.data, face.size, 33, 16, 33);
        // A font that fails to load takes no space: y stays put and the next face moves up.
        if (!font) continue;
        Label(screen, theme, kMargin, y, face.label);
        nSDL_DrawStringCF(screen, font, kMargin + 24, y, "Custom %s \x82\x85\x87\x94 0123", face.label);
        // The step comes from the loaded font, since these faces differ in height.
        y += nSDL_GetStringHeightCF(font, "") + 2;
        nSDL_FreeFont(font);
    }
    return y;
}

}  // namespace

extern "C" int padkit_ShowThemePreview(void) {
    SDL_Surface *screen = SDL_GetVideoSurface();
    // Checked before the theme is made, so this return has nothing to free.
    if (!screen) return -1;
    Theme *theme = wDefaultTheme();
    if (!theme) return -1;

    DrawFillRect(screen, nullptr, theme->fillColor);
    int y = 1;
    y = PaintBackgrounds(screen, theme, y);
    y = PaintColours(screen, theme, y + 2);
    y = PaintPictures(screen, theme, y + 2);
    y = PaintFaces(screen, theme, y + 2);
    // No extra gap here: PaintFaces already ends with one.
    PaintCustomFaces(screen, theme, y);
    // Placed from the bottom edge, independent of where the bands end.
    Label(screen, theme, kMargin, screen->h - 10, "Press a key to leave.");
    SDL_Flip(screen);

    wait_key_pressed();
    // Waits for the release too, so the same press is not taken by whatever reads the keys next.
    wait_no_key_pressed();
    wCloseTheme(theme);
    return 0;
}
