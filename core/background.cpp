// Backgrounds: the record, its constructors and setters, and the painter.
#include "padkit/background.h"

#include "base/alloc.h"
#include "core/grey_blit.h"
#include "padkit/general.h"
#include "padkit/platform.h"

namespace {

Background *NewBackground(Uint32 colourA, Uint32 colourB, SDL_Surface *image, int kind) {
    Background *background = static_cast<Background *>(padkit_malloc(sizeof(Background)));
    if (!background) return nullptr;
    background->colourA = colourA;
    background->colourB = colourB;
    background->image = image;
    background->kind = static_cast<Sint16>(kind);
    return background;
}

int Min(int a, int b) { return a < b ? a : b; }

// Kind 4: the top h / 2 rows from A toward B, the rest from B toward A.
void PaintBar(SDL_Surface *screen, const Background &bg, const SDL_Rect &rect) {
    const Uint16 top = static_cast<Uint16>(rect.h / 2);
    SDL_Rect upper = rect, lower = rect;
    upper.h = top;
    lower.y = static_cast<Sint16>(rect.y + top);
    lower.h = static_cast<Uint16>(rect.h - top);
    FillHGradientRect(screen, upper, bg.colourA, bg.colourB);
    FillHGradientRect(screen, lower, bg.colourB, bg.colourA);
}

// Blits the image's top-left w x h part at (x, y); nothing for an empty part.
void BlitPart(SDL_Surface *image, SDL_Surface *screen, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect part = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    padkit_BlitPicture(image, &part, screen, &at);
}

// Whether a blit of a w x h part at `start` (cut to 16 bits, as BlitPart
// does) reaches the clip rectangle's [clipStart, clipStart + clipLength) on
// one axis: SDL's blit clips to it before copying anything.
bool Reaches(int start, int length, int clipStart, int clipLength) {
    const int at = static_cast<Sint16>(start);
    return at < clipStart + clipLength && at + length > clipStart;
}

// Kind 6: tiles from (x, y), cut at the right and bottom edges. Tiles that
// the clip rectangle cuts away whole (all but a few when a child's window
// shows its container's tiles) are not blitted at all.
void PaintTiles(SDL_Surface *screen, SDL_Surface *image, const SDL_Rect &rect) {
    const int iw = image->w, ih = image->h;
    if (iw <= 0 || ih <= 0) return;
    const SDL_Rect &clip = screen->clip_rect;
    for (int r = 0; r <= rect.h / ih; ++r) {
        const int h = Min(rect.h - r * ih, ih);
        if (!Reaches(rect.y + r * ih, h, clip.y, clip.h)) continue;
        for (int c = 0; c <= rect.w / iw; ++c) {
            const int w = Min(rect.w - c * iw, iw);
            if (!Reaches(rect.x + c * iw, w, clip.x, clip.w)) continue;
            BlitPart(image, screen, rect.x + c * iw, rect.y + r * ih, w, h);
        }
    }
}

}  // namespace

extern "C" {

Background *wBackgroundColor(Uint32 colourA, Uint32 colourB, int kind) {
    return NewBackground(colourA, colourB, nullptr, kind);
}

Background *wBackgroundImage(SDL_Surface *image, int kind) {
    return NewBackground(0, 0, image, kind);
}

void wBG_SetColor(Background *background, Uint32 colourA, Uint32 colourB, int kind) {
    if (!background) return;
    background->colourA = colourA;
    background->colourB = colourB;
    background->kind = static_cast<Sint16>(kind);
}

void wBG_SetImage(Background *background, SDL_Surface *image, int kind) {
    if (!background) return;
    background->image = image;
    background->kind = static_cast<Sint16>(kind);
}

void wBG_Draw(Background *background, SDL_Rect *rect) {
    SDL_Surface *screen = wPlatform_Screen();
    if (!background || !rect || !screen) return;
    SDL_Rect area = *rect;
    switch (background->kind) {
    case 0: DrawFillRect(screen, &area, background->colourA); break;
    case 1: FillHGradientRect(screen, area, background->colourA, background->colourB); break;
    case 2: FillVGradientRect(screen, area, background->colourA, background->colourB); break;
    case 3:
        GradientHalo(screen, area, Min(area.w, area.h) / 2, background->colourA,
                     background->colourB);
        break;
    case 4: PaintBar(screen, *background, area); break;
    case 5:
    case 6: {
        // An image background without its image paints nothing at all.
        if (!background->image) break;
        DrawFillRect(screen, &area, background->colourA);
        if (background->kind == 5)
            BlitPart(background->image, screen, area.x, area.y,
                     Min(area.w, background->image->w), Min(area.h, background->image->h));
        else
            PaintTiles(screen, background->image, area);
        break;
    }
    default: break;
    }
}

}  // extern "C"
