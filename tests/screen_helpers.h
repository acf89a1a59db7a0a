// Helpers shared by the tests of labels, buttons, basic layouts and dialogs:
// where ink lies on the screen, disposing of widgets that were never run, and
// reading screenshots back.
#ifndef PADKIT_TESTS_SCREEN_HELPERS_H
#define PADKIT_TESTS_SCREEN_HELPERS_H

#include <initializer_list>
#include <string>

#include "support/padkit_test.h"

// A pause that every screen script starts with, so that its first key is
// pressed after the screen is up rather than already held when it starts.
#define SCREEN_UP "~50 "

// The smallest rectangle holding every pixel of `colour` inside `area`;
// w = 0 when there is none.
inline SDL_Rect InkBox(SDL_Surface *surface, SDL_Rect area, Rgb colour) {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (PixelAt(surface, x, y) == colour) {
                if (x < left) left = x;
                if (x > right) right = x;
                if (y < top) top = y;
                if (y > bottom) bottom = y;
            }
    if (right < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{static_cast<Sint16>(left), static_cast<Sint16>(top),
                    static_cast<Uint16>(right - left + 1), static_cast<Uint16>(bottom - top + 1)};
}

inline SDL_Rect ScreenInk(SDL_Rect area, Rgb colour) {
    return InkBox(SDL_GetVideoSurface(), area, colour);
}

// Where the ink of `text` drawn at (0, 0) in `font` lies.
inline SDL_Rect TextInk(nSDL_Font *font, const char *text, Rgb ink) {
    SDL_Surface *video = SDL_GetVideoSurface();
    SDL_Surface *scratch = SDL_CreateRGBSurface(0, 320, 40, video->format->BitsPerPixel,
                                                video->format->Rmask, video->format->Gmask,
                                                video->format->Bmask, 0);
    // A ground the ink cannot be mistaken for.
    const Uint8 ground = ink.r + ink.g + ink.b > 384 ? 0 : 255;
    SDL_FillRect(scratch, nullptr, SDL_MapRGB(scratch->format, ground, ground, ground));
    DrawClippedStr(scratch, font, 0, 0, text);
    SDL_Rect box = InkBox(scratch, SDL_Rect{0, 0, 320, 40}, ink);
    SDL_FreeSurface(scratch);
    return box;
}

inline std::string ShotFile(const char *name) { return ShotPath(name); }

// A saved screenshot in the video surface's format (null when missing).
inline SDL_Surface *LoadShot(const std::string &path) {
    SDL_Surface *loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface *converted = SDL_ConvertSurface(loaded, SDL_GetVideoSurface()->format, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

inline bool SameRect(SDL_Rect a, SDL_Rect b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline std::string RectText(SDL_Rect r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           ", " + std::to_string(r.h) + ")";
}

// A root basic layout holding the given widgets in order, each keeping its
// own size (leaves would otherwise take the area the layout offers).
inline Widget *KeepSizeLayout(std::initializer_list<Widget *> children) {
    Widget *layout = wBasicLayout(0);
    EXPECT_NE(layout, nullptr);
    for (Widget *child : children) {
        child->widthMode = 0;
        child->heightMode = 0;
        EXPECT_EQ(wAddWidget(layout, child), 1);
    }
    return layout;
}

// How many pixels of `image` (all of them, or those not keyed out when it
// has a colour key) differ from `surface` at (x, y).
inline int ImageMismatches(SDL_Surface *surface, SDL_Surface *image, int x, int y) {
    int wrong = 0;
    const bool keyed = (image->flags & SDL_SRCCOLORKEY) != 0;
    for (int j = 0; j < image->h; ++j)
        for (int i = 0; i < image->w; ++i) {
            const Rgb want = PixelAt(image, i, j);
            if (keyed && SDL_MapRGB(image->format, want.r, want.g, want.b) == image->format->colorkey)
                continue;
            if (PixelAt(surface, x + i, y + j) != want) ++wrong;
        }
    return wrong;
}

// Paints the screen `ground`, draws `root` on its own screen and runs its
// activate slot with `script` (the key loops draw and redraw as they go);
// gives the most pixels outside the root's rectangle that were not `ground`
// at any flip or when the activation ended. The screen is then closed.
inline long InkOutsideActivation(Widget *root, const char *script, Rgb ground = Rgb{10, 200, 10}) {
    SDL_Surface *video = SDL_GetVideoSurface();
    SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, Uint8(ground.r), Uint8(ground.g), Uint8(ground.b)));
    ground = ScreenPixel(0, 0);
    const SDL_Rect rect = root->rect;
    long most = 0;
    const auto look = [&] {
        const long outside = PixelsOutside(rect, ground);
        if (outside > most) most = outside;
    };
    wDrawConstruct(root, nullptr);
    look();
    WatchFlips(look);
    wKeys_Script(script);
    if (root->activateFn) root->activateFn(root);
    WatchFlips(nullptr);
    look();
    wCloseConstruct(root);
    return most;
}

#endif
