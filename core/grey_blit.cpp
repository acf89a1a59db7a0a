// Pictures on the grey screen, pixel by pixel by the toolkit's grey rule.
#include "core/grey_blit.h"

#include <string.h>

namespace {

// True when each palette entry has equal red, green and blue. A missing or empty palette gives
// false, so GreyBlit can rely on entry 0 existing.
bool GreyPalette(const SDL_Palette *palette) {
    if (!palette || !palette->colors || palette->ncolors <= 0) return false;
    for (int i = 0; i < palette->ncolors; ++i) {
        const SDL_Color &c = palette->colors[i];
        if (c.r != c.g || c.g != c.b) return false;
    }
    return true;
}

// The source needs at least two bytes per pixel, so ReadPixel never meets a palette index.
bool TakesGreyRule(const SDL_Surface *src, const SDL_Surface *dst) {
    return src->format->BytesPerPixel > 1 && dst->format->BytesPerPixel == 1 &&
           GreyPalette(dst->format->palette);
}

Uint32 ReadPixel(const Uint8 *p, int bytes) {
    switch (bytes) {
    case 2: {
        // Copied bytewise because a pixel's address need not be aligned for a wider load.
        Uint16 v;
        memcpy(&v, p, 2);
        return v;
    }
    // Three bytes have no integer type of their own, so they are joined in the machine's byte
    // order, which the format's masks expect.
    case 3:
#if defined(SDL_BYTEORDER) && defined(SDL_BIG_ENDIAN) && SDL_BYTEORDER == SDL_BIG_ENDIAN
        return p[2] | p[1] << 8 | p[0] << 16;
#else
        return p[0] | p[1] << 8 | p[2] << 16;
#endif
    default: {
        Uint32 v;
        memcpy(&v, p, 4);
        return v;
    }
    }
}

// Cuts the blit to the source and to the destination's clip rectangle, as
// SDL_UpperBlit does: `from` receives the source part, `to` its place.
bool Clip(const SDL_Surface *src, const SDL_Rect *srcRect, const SDL_Surface *dst, SDL_Rect *to,
          SDL_Rect *from) {
    int sx = 0, sy = 0, w = src->w, h = src->h;
    if (srcRect) {
        sx = srcRect->x;
        sy = srcRect->y;
        w = srcRect->w;
        h = srcRect->h;
        // A source start left of the picture moves the destination by the same amount: x = -3, w =
        // 10 becomes x = 0, w = 7, drawn 3 pixels further right.
        if (sx < 0) {
            w += sx;
            to->x = static_cast<Sint16>(to->x - sx);
            sx = 0;
        }
        if (sy < 0) {
            h += sy;
            to->y = static_cast<Sint16>(to->y - sy);
            sy = 0;
        }
        if (src->w - sx < w) w = src->w - sx;
        if (src->h - sy < h) h = src->h - sy;
    }
    const SDL_Rect &clip = dst->clip_rect;
    // Columns hidden left of the clip rectangle are skipped in the source too, so the visible rest
    // keeps its place.
    int d = clip.x - to->x;
    if (d > 0) {
        w -= d;
        to->x = static_cast<Sint16>(to->x + d);
        sx += d;
    }
    // Right overhang: at x = 310, w = 20 and a clip ending at 320, d is 10 and 10 columns remain.
    d = to->x + w - clip.x - clip.w;
    if (d > 0) w -= d;
    d = clip.y - to->y;
    if (d > 0) {
        h -= d;
        to->y = static_cast<Sint16>(to->y + d);
        sy += d;
    }
    d = to->y + h - clip.y - clip.h;
    if (d > 0) h -= d;
    // The cuts can take the sizes below zero, so this test must precede the casts to Uint16, where
    // -5 would turn into 65531.
    if (w <= 0 || h <= 0) {
        to->w = to->h = 0;
        return false;
    }
    *from = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    to->w = static_cast<Uint16>(w);
    to->h = static_cast<Uint16>(h);
    return true;
}

void GreyBlit(SDL_Surface *src, const SDL_Rect &from, SDL_Surface *dst, const SDL_Rect &to) {
    const SDL_PixelFormat *sf = src->format;
    const SDL_Palette *palette = dst->format->palette;
    const int bytes = sf->BytesPerPixel;
    const bool keyed = (src->flags & SDL_SRCCOLORKEY) != 0;
    // Every bit but alpha, so a pixel matches the colour key whatever its alpha.
    const Uint32 rgb = ~sf->Amask;
    const Uint32 key = src->format->colorkey & rgb;
    // Where the format has an alpha mask, each pixel's own alpha counts and the surface's is
    // ignored.
    const bool alphaEach = (src->flags & SDL_SRCALPHA) && sf->Amask;
    // A surface alpha of 255 is opaque, as SDL takes it.
    const int alphaAll = (src->flags & SDL_SRCALPHA) && !sf->Amask ? sf->alpha : 255;
    // The palette index of each grey, found once it is needed.
    int index[256];
    for (int &i : index) i = -1;
    for (int y = 0; y < from.h; ++y) {
        const Uint8 *s = static_cast<const Uint8 *>(src->pixels) + (from.y + y) * src->pitch + from.x * bytes;
        Uint8 *d = static_cast<Uint8 *>(dst->pixels) + (to.y + y) * dst->pitch + to.x;
        for (int x = 0; x < from.w; ++x, s += bytes, ++d) {
            const Uint32 pixel = ReadPixel(s, bytes);
            // A keyed pixel leaves the destination byte untouched.
            if (keyed && (pixel & rgb) == key) continue;
            Uint8 r, g, b;
            SDL_GetRGB(pixel, sf, &r, &g, &b);
            int grey = (r + g + b) / 3;
            // Scales the pixel's alpha to 0..255 whatever its width: 8 in a 4-bit field gives 8 *
            // 255 / 15 = 136.
            const int alpha = alphaEach ? static_cast<int>((pixel & sf->Amask) >> sf->Ashift) * 255 /
                                              static_cast<int>(sf->Amask >> sf->Ashift)
                                        : alphaAll;
            if (alpha < 255) {
                // A destination byte beyond a short palette is read as entry 0, which keeps the
                // lookup inside the array.
                const SDL_Color &under = palette->colors[*d < palette->ncolors ? *d : 0];
                const int below = (under.r + under.g + under.b) / 3;
                // Blends in greys, not palette indices: 50 over 200 at alpha 128 gives 200 - 75 =
                // 125.
                grey = below + (grey - below) * alpha / 255;
            }
            // SDL_MapRGB searches the palette, so each grey is looked up at most once per blit.
            if (index[grey] < 0)
                index[grey] = static_cast<int>(SDL_MapRGB(dst->format, static_cast<Uint8>(grey),
                                                          static_cast<Uint8>(grey), static_cast<Uint8>(grey)));
            *d = static_cast<Uint8>(index[grey]);
        }
    }
}

}  // namespace

int padkit_BlitPicture(SDL_Surface *src, SDL_Rect *srcRect, SDL_Surface *dst, SDL_Rect *dstRect) {
    if (!src || !dst || !TakesGreyRule(src, dst)) return SDL_UpperBlit(src, srcRect, dst, dstRect);
    if (src->locked || dst->locked) return -1;
    SDL_Rect whole = {0, 0, 0, 0};
    // Clip writes through this pointer, so a null `dstRect` gets a local rectangle at the top left
    // corner.
    SDL_Rect *to = dstRect ? dstRect : &whole;
    SDL_Rect from;
    // Nothing visible counts as success, and neither surface is locked.
    if (!Clip(src, srcRect, dst, to, &from)) return 0;
    if (SDL_LockSurface(src) != 0) return -1;
    if (SDL_LockSurface(dst) != 0) {
        SDL_UnlockSurface(src);
        return -1;
    }
    // Runs between the locks because `pixels` may be valid only while a surface is locked.
    GreyBlit(src, from, dst, *to);
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
    return 0;
}
