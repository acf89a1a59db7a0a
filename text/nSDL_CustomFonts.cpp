// Custom bitmap fonts: glyph data of any cell size turned into the
// platform's font record, and the drawing and height that depend on the cell.
#include "padkit/nSDL_CustomFonts.h"

#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>

#include "base/alloc.h"
#include "padkit/platform.h"
#include "platform/glyph_format.h"

namespace {

constexpr int kGlyphs = 256;
constexpr int kHeader = 2;
// First formatting buffer of nSDL_DrawStringCF; longer texts get a heap one.
constexpr size_t kFormatBuffer = 256;

size_t RowBytes(int w) { return w == 0 ? 1 : static_cast<size_t>((w - 1) / 8 + 1); }

using padkit::GlyphFormat;
using padkit::GlyphFormatNow;

void PutPixel(SDL_Surface *s, int x, int y, Uint32 value) {
    Uint8 *row = static_cast<Uint8 *>(s->pixels) + y * s->pitch;
    switch (s->format->BytesPerPixel) {
    case 1: row[x] = static_cast<Uint8>(value); break;
    case 2: reinterpret_cast<Uint16 *>(row)[x] = static_cast<Uint16>(value); break;
    case 3: {
        // The three bytes of the value as memory holds them: the low ones on
        // a little-endian machine, the high ones on a big-endian one.
        const Uint16 probe = 1;
        const bool little = *reinterpret_cast<const Uint8 *>(&probe) == 1;
        for (int i = 0; i < 3; ++i)
            row[3 * x + i] = static_cast<Uint8>(value >> (little ? 8 * i : 8 * (2 - i)));
        break;
    }
    case 4: reinterpret_cast<Uint32 *>(row)[x] = value; break;
    default: break;
    }
}

// One glyph of `w` x `h` from `bits` (h rows of `rowBytes`), keyed and
// inked; its advance width goes to *advance. Null when it cannot be made.
SDL_Surface *NewGlyph(const GlyphFormat &format, int w, int h, const Uint8 *bits, size_t rowBytes,
                      Uint8 r, Uint8 g, Uint8 b, Uint8 *advance) {
    if (padkit_AllocationFails()) return nullptr;
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, format.bits, format.rmask,
                                          format.gmask, format.bmask, 0);
    if (!s) return nullptr;
    if (format.palette && s->format->palette)
        SDL_SetPalette(s, SDL_LOGPAL, format.palette->colors, 0, format.palette->ncolors);
    // The key must differ from the ink, or ink-coloured pixels would vanish.
    const Uint32 ink = SDL_MapRGB(s->format, r, g, b);
    const Uint32 key = ink == 0 ? 1 : 0;
    SDL_FillRect(s, nullptr, key);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, key);
    int right = 0;
    const bool drawn = s->pixels && SDL_LockSurface(s) == 0;
    for (int y = 0; y < h; ++y) {
        const Uint8 *row = bits + static_cast<size_t>(y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            if (!(row[x / 8] & (0x80 >> (x % 8)))) continue;
            if (x > right) right = x;
            if (drawn) PutPixel(s, x, y, ink);
        }
    }
    if (drawn) SDL_UnlockSurface(s);
    *advance = static_cast<Uint8>(right >= 1 ? right + 1 : w);
    return s;
}

int CellHeight(const nSDL_Font *font) { return font->glyphs[0] ? font->glyphs[0]->h : 0; }

int ClampToInt(long long value) {
    if (value < 0) return 0;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Draws the lines of `text` from (x, y); glyphs wholly outside the clip are
// skipped, so positions never have to fit an SDL rectangle's 16 bits.
int DrawLines(SDL_Surface *surface, const nSDL_Font *font, int x, int y, const char *text) {
    const int h = CellHeight(font);
    SDL_Rect clip;
    SDL_GetClipRect(surface, &clip);
    const long long clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
    long long penX = x, penY = y;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c) {
        if (*c == '\n') {
            penX = x;
            penY += h + static_cast<long long>(font->lineSpacing);
            continue;
        }
        const int width = font->glyphWidths[*c];
        SDL_Surface *glyph = font->glyphs[*c];
        if (glyph && width > 0 && h > 0 && penX < clipRight && penX + width > clip.x &&
            penY < clipBottom && penY + h > clip.y) {
            SDL_Rect from = {0, 0, static_cast<Uint16>(width), static_cast<Uint16>(h)};
            SDL_Rect to = {static_cast<Sint16>(penX), static_cast<Sint16>(penY), 0, 0};
            if (SDL_UpperBlit(glyph, &from, surface, &to) < 0) return -1;
        }
        penX += static_cast<long long>(font->charSpacing) + width;
    }
    return 0;
}

}  // namespace

extern "C" {

size_t nSDL_CustomFontSize(Uint8 w, Uint8 h) {
    return kHeader + static_cast<size_t>(kGlyphs) * h * RowBytes(w);
}

nSDL_Font *nSDL_LoadCustomFont(const Uint8 *data, Uint8 r, Uint8 g, Uint8 b) {
    if (!data) return nullptr;
    // Step 1: the cell and the size of one glyph.
    const int w = data[0], h = data[1];
    const size_t rowBytes = RowBytes(w), glyphBytes = rowBytes * static_cast<size_t>(h);
    // Step 2: the record.
    nSDL_Font *font = static_cast<nSDL_Font *>(padkit_calloc(1, sizeof(nSDL_Font)));
    if (!font) {
        SDL_Error(SDL_ENOMEM);
        return nullptr;
    }
    // Step 3: one keyed surface per code.
    const GlyphFormat format = GlyphFormatNow();
    for (int code = 0; code < kGlyphs; ++code) {
        const Uint8 *bits = data + kHeader + static_cast<size_t>(code) * glyphBytes;
        font->glyphs[code] = NewGlyph(format, w, h, bits, rowBytes, r, g, b, &font->glyphWidths[code]);
        if (!font->glyphs[code]) {
            nSDL_FreeFont(font);
            SDL_Error(SDL_ENOMEM);
            return nullptr;
        }
    }
    // Step 4: the spacing of a custom font.
    font->charSpacing = 0;
    font->lineSpacing = 1;
    font->monospaced = 0;
    return font;
}

nSDL_Font *nSDL_LoadCustomFontChecked(const Uint8 *data, size_t size, Uint8 r, Uint8 g, Uint8 b) {
    if (!data || size < kHeader || size != nSDL_CustomFontSize(data[0], data[1])) return nullptr;
    return nSDL_LoadCustomFont(data, r, g, b);
}

int nSDL_DrawStringCF(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *format, ...) {
    if (!surface || !font || !format) return -1;
    char local[kFormatBuffer];
    va_list args;
    va_start(args, format);
    char *text = padkit_VFormat(local, sizeof local, format, args);
    va_end(args);
    if (!text) return -1;
    const int result = DrawLines(surface, font, x, y, text);
    if (text != local) free(text);
    return result;
}

int nSDL_GetStringHeightCF(nSDL_Font *font, const char *str) {
    if (!font || !str) return 0;
    long long lines = 1;
    for (const char *c = str; *c; ++c)
        if (*c == '\n') ++lines;
    const long long spacing = font->lineSpacing;
    return ClampToInt(lines * (CellHeight(font) + spacing) - spacing);
}

}  // extern "C"
