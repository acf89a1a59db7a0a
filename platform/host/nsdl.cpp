// Bitmap fonts and the embedded image loader of the host platform layer.
#include "padkit/nsdl.h"

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/alloc.h"
#include "platform/host/faces.h"

namespace {

constexpr int kCell = 8;            // the built-in faces' cell size
constexpr int kFormatBuffer = 256;  // first try; longer texts get a heap buffer
constexpr Uint16 kImageTagHigh = 0x2A;

// The format glyph surfaces are made in: the video surface's, or RGB565 when
// there is no video mode yet.
struct GlyphFormat {
    int bits;
    Uint32 rmask, gmask, bmask;
    SDL_Palette *palette;
};

GlyphFormat GlyphFormatNow() {
    const SDL_Surface *video = SDL_GetVideoSurface();
    if (!video) return {16, 0xF800, 0x07E0, 0x001F, nullptr};
    const SDL_PixelFormat *f = video->format;
    // No alpha mask: glyphs are drawn by colour key alone.
    return {f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->palette};
}

const padkit_faces::Cells *FaceCells(int id) {
    switch (id) {
    case NSDL_FONT_THIN: return &padkit_faces::kRegularFace;
    case NSDL_FONT_VGA: return &padkit_faces::kBoldFace;
    case NSDL_FONT_TINYTYPE: return &padkit_faces::kSmallFace;
    default: return nullptr;
    }
}

// Advance width of a cell: one more than the rightmost inked column when that
// column is 1 or beyond, else the whole cell.
Uint8 CellWidth(const Uint8 rows[kCell]) {
    int right = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if ((rows[y] & (0x80 >> x)) && x > right) right = x;
    return static_cast<Uint8>(right >= 1 ? right + 1 : kCell);
}

void PutPixel(SDL_Surface *s, int x, int y, Uint32 value) {
    Uint8 *row = static_cast<Uint8 *>(s->pixels) + y * s->pitch;
    switch (s->format->BytesPerPixel) {
    case 1: row[x] = static_cast<Uint8>(value); break;
    case 2: reinterpret_cast<Uint16 *>(row)[x] = static_cast<Uint16>(value); break;
    case 3: {
        Uint8 *p = row + 3 * x;
        for (int i = 0; i < 3; ++i) {
            int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * i : 8 * (2 - i);
            p[i] = static_cast<Uint8>(value >> shift);
        }
        break;
    }
    case 4: reinterpret_cast<Uint32 *>(row)[x] = value; break;
    default: break;
    }
}

// One glyph surface of the cell `rows`, filled with the key and inked in `ink`;
// null when it cannot be made.
SDL_Surface *NewGlyph(const GlyphFormat &format, const Uint8 rows[kCell], Uint8 r, Uint8 g,
                      Uint8 b) {
    if (padkit_AllocationFails()) return nullptr;
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, kCell, kCell, format.bits, format.rmask,
                                          format.gmask, format.bmask, 0);
    if (!s) return nullptr;
    if (format.palette && s->format->palette)
        SDL_SetPalette(s, SDL_LOGPAL, format.palette->colors, 0, format.palette->ncolors);
    // The key must differ from the ink, or ink-coloured pixels would vanish.
    Uint32 ink = SDL_MapRGB(s->format, r, g, b);
    Uint32 key = ink == 0 ? 1 : 0;
    SDL_FillRect(s, nullptr, key);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, key);
    if (SDL_LockSurface(s) == 0) {
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                if (rows[y] & (0x80 >> x)) PutPixel(s, x, y, ink);
        SDL_UnlockSurface(s);
    }
    return s;
}

// Draws the lines of `text` from (x, y) on. Glyphs wholly outside the clip
// rectangle are skipped, which also keeps far positions from wrapping around
// the 16-bit coordinates of an SDL rectangle.
int DrawText(SDL_Surface *surface, const nSDL_Font *font, int x, int y, const char *text) {
    SDL_Rect clip;
    SDL_GetClipRect(surface, &clip);
    const long long clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
    // Wide enough that no spacing, however large, overflows.
    long long penX = x, penY = y;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c) {
        if (*c == '\n') {
            penX = x;
            penY += kCell + static_cast<long long>(font->lineSpacing);
            continue;
        }
        const int width = font->monospaced ? kCell : font->glyphWidths[*c];
        SDL_Surface *glyph = font->glyphs[*c];
        if (glyph && width > 0 && penX < clipRight && penX + width > clip.x && penY < clipBottom &&
            penY + glyph->h > clip.y) {
            SDL_Rect from = {0, 0, static_cast<Uint16>(width), static_cast<Uint16>(glyph->h)};
            SDL_Rect to = {static_cast<Sint16>(penX), static_cast<Sint16>(penY), 0, 0};
            if (SDL_UpperBlit(glyph, &from, surface, &to) < 0) return -1;
        }
        penX += static_cast<long long>(font->charSpacing) + width;
    }
    return 0;
}

int ClampToInt(long long value) {
    if (value < 0) return 0;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

extern "C" {

nSDL_Font *nSDL_LoadFont(int id, Uint8 r, Uint8 g, Uint8 b) {
    const padkit_faces::Cells *cells = FaceCells(id);
    if (!cells) return nullptr;
    nSDL_Font *font = static_cast<nSDL_Font *>(padkit_calloc(1, sizeof(nSDL_Font)));
    if (!font) return nullptr;
    const GlyphFormat format = GlyphFormatNow();
    for (int code = 0; code < 256; ++code) {
        const Uint8 *rows = (*cells)[code];
        font->glyphWidths[code] = CellWidth(rows);
        // Codes with the same cell (the blanks, above all) share one surface,
        // each holding a reference, so nSDL_FreeFont frees every glyph alike.
        for (int earlier = 0; earlier < code; ++earlier) {
            if (memcmp((*cells)[earlier], rows, kCell) == 0) {
                font->glyphs[code] = font->glyphs[earlier];
                ++font->glyphs[code]->refcount;
                break;
            }
        }
        if (font->glyphs[code]) continue;
        font->glyphs[code] = NewGlyph(format, rows, r, g, b);
        if (!font->glyphs[code]) {
            nSDL_FreeFont(font);
            return nullptr;
        }
    }
    font->charSpacing = 0;
    font->lineSpacing = 0;
    font->monospaced = 0;
    return font;
}

void nSDL_FreeFont(nSDL_Font *font) {
    if (!font) return;
    for (SDL_Surface *glyph : font->glyphs)
        if (glyph) SDL_FreeSurface(glyph);
    free(font);
}

int nSDL_DrawString(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *format,
                    ...) {
    if (!surface || !font || !format) return -1;
    char local[kFormatBuffer];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(local, sizeof local, format, args);
    va_end(args);
    if (length < 0) return -1;
    if (length < kFormatBuffer) return DrawText(surface, font, x, y, local);

    // Too long for the first buffer: format again into one of the right size.
    char *text = static_cast<char *>(padkit_malloc(static_cast<size_t>(length) + 1));
    if (!text) return -1;
    va_start(args, format);
    int again = vsnprintf(text, static_cast<size_t>(length) + 1, format, args);
    va_end(args);
    int result = again < 0 ? -1 : DrawText(surface, font, x, y, text);
    free(text);
    return result;
}

int nSDL_GetStringWidth(nSDL_Font *font, const char *s) {
    if (!font || !s) return 0;
    long long widest = 0, line = 0;
    int count = 0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(s);; ++c) {
        if (*c == '\n' || *c == '\0') {
            if (count > 0 && line - font->charSpacing > widest) widest = line - font->charSpacing;
            if (*c == '\0') break;
            line = 0;
            count = 0;
            continue;
        }
        line += static_cast<long long>(font->charSpacing) +
                (font->monospaced ? kCell : font->glyphWidths[*c]);
        ++count;
    }
    return ClampToInt(widest);
}

int nSDL_GetStringHeight(nSDL_Font *font, const char *s) {
    if (!font || !s) return 0;
    long long lines = 1;
    for (const char *c = s; *c; ++c)
        if (*c == '\n') ++lines;
    return ClampToInt(lines * (kCell + static_cast<long long>(font->lineSpacing)) - font->lineSpacing);
}

void nSDL_SetFontSpacing(nSDL_Font *font, int charSpacing, int lineSpacing) {
    if (!font) return;
    font->charSpacing = charSpacing;
    font->lineSpacing = lineSpacing;
}

void nSDL_EnableFontMonospaced(nSDL_Font *font, Uint8 toggle) {
    if (font) font->monospaced = toggle ? 1 : 0;
}

SDL_Surface *nSDL_LoadImage(Uint16 *data) {
    if (!data || (data[0] >> 8) != kImageTagHigh) return nullptr;
    const int w = data[1], h = data[2];
    if (w == 0 || h == 0) return nullptr;
    if (padkit_AllocationFails()) return nullptr;
    SDL_Surface *image =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (!image) return nullptr;
    // SDL 1.2 keeps the pitch in 16 bits: a row too wide for it would be cut.
    if (!image->pixels || image->pitch < 2 * w || SDL_LockSurface(image) != 0) {
        SDL_FreeSurface(image);
        return nullptr;
    }
    const Uint16 *pixels = data + 4;
    for (int y = 0; y < h; ++y)
        memcpy(static_cast<Uint8 *>(image->pixels) + y * image->pitch, pixels + y * w,
               2 * static_cast<size_t>(w));
    SDL_UnlockSurface(image);
    return image;
}

}  // extern "C"
