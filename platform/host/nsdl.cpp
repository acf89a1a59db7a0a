// Bitmap fonts and the embedded image loader of the host platform layer.
#include "padkit/nsdl.h"

#include <limits.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "base/alloc.h"
#include "core/grey_blit.h"
#include "padkit/platform.h"
#include "platform/glyph_format.h"
#include "platform/shared_fonts.h"
#include "platform/host/faces.h"

namespace {

constexpr int kCell = 8;            // the built-in faces' cell size
constexpr int kFormatBuffer = 256;  // first try; longer texts get a heap buffer
constexpr Uint16 kImageTagHigh = 0x2A;

using padkit::GlyphFormat;
using padkit::GlyphFormatNow;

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
    Uint8 ink = 0;
    for (int y = 0; y < kCell; ++y) ink |= rows[y];
    // Column 0 alone, or nothing, counts as no ink beyond column 0.
    int right = 0;
    for (int x = 1; x < kCell; ++x)
        if (ink & (0x80 >> x)) right = x;
    return static_cast<Uint8>(right >= 1 ? right + 1 : kCell);
}

// The advance widths of a face, worked out from its cells once per program.
const Uint8 *FaceWidths(const padkit_faces::Cells *cells) {
    static Uint8 widths[3][256];
    static bool made[3];
    const int face = cells == &padkit_faces::kRegularFace ? 0 : cells == &padkit_faces::kBoldFace ? 1 : 2;
    if (!made[face]) {
        for (int code = 0; code < 256; ++code) widths[face][code] = CellWidth((*cells)[code]);
        made[face] = true;
    }
    return widths[face];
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

// The glyphs of a built-in font. All 256 cells lie in one surface, the
// atlas, 8 pixels wide and 256 cells high (code c in rows 8c to 8c + 7), and
// each glyphs[c] is a view of its cell: an SDL_Surface record sharing the
// atlas's pixels and blit map, that SDL reads and blits as any 8 x 8
// surface. Each view has a copy of the atlas's format of its own (the
// palette is the atlas's), so that a colour key set on one glyph stays that
// glyph's; the blit map, and so the blit SDL chose last, stays shared. The views and the atlas's pixels are one block. A font so costs a
// handful of allocations instead of a few for each of its 256 codes.
//
// A view is marked in its spare field (unused1, which SDL sets to 0 in every
// surface it makes), and it holds references that SDL_FreeSurface never uses
// up: freeing one does nothing. The blocks of the fonts alive are chained, so
// that nSDL_FreeFont finds its font's block whatever the record's glyphs have
// become, and frees it with the atlas; a glyph some other code put in the
// record is freed with SDL_FreeSurface as before.
constexpr Uint32 kViewMark = 0x9A7A0000;
constexpr Uint32 kViewMarkMask = 0xFFFF0000;
constexpr int kViewReferences = INT_MAX / 2;
constexpr int kAtlasHeight = kCell * 256;

struct GlyphViews {
    SDL_Surface view[256];
    SDL_PixelFormat format[256];
    SDL_Surface *atlas;
    const nSDL_Font *owner;       // null for shared views
    GlyphViews *next;             // the next block, in liveViews or sharedViews
    // What shared views were made of, for padkit_LoadSharedFont to find them.
    const padkit_faces::Cells *cells;
    Uint8 r, g, b;
    GlyphFormat made;
    nSDL_Font record;  // what a new font over these views holds
    alignas(16) Uint8 pixels[1];  // the atlas's pixels, kAtlasHeight rows
};

// The blocks of the built-in fonts not yet freed, latest first.
GlyphViews *liveViews = nullptr;
// The shared blocks (padkit_LoadSharedFont), freed at exit.
GlyphViews *sharedViews = nullptr;

bool IsView(const SDL_Surface *glyph) { return glyph && (glyph->unused1 & kViewMarkMask) == kViewMark; }

// Takes the block of `font` out of liveViews; null when it has none.
GlyphViews *UnchainViews(const nSDL_Font *font) {
    for (GlyphViews **at = &liveViews; *at; at = &(*at)->next)
        if ((*at)->owner == font) {
            GlyphViews *views = *at;
            *at = views->next;
            return views;
        }
    return nullptr;
}

// Inks the cells into the atlas: each cell pixel is `ink` where its bit is
// set, `key` elsewhere. Every row of a cell is one of 256 bit patterns, made
// once and copied.
template <typename Pixel>
void InkCells(SDL_Surface *atlas, const padkit_faces::Cells &cells, Uint32 ink, Uint32 key) {
    Pixel patterns[256][kCell];
    for (int bits = 0; bits < 256; ++bits)
        for (int x = 0; x < kCell; ++x)
            patterns[bits][x] = static_cast<Pixel>(bits & (0x80 >> x) ? ink : key);
    Uint8 *row = static_cast<Uint8 *>(atlas->pixels);
    for (int code = 0; code < 256; ++code)
        for (int y = 0; y < kCell; ++y, row += atlas->pitch) memcpy(row, patterns[cells[code][y]], sizeof patterns[0]);
}

// The font's views and the atlas over their pixels, inked in (r, g, b) and
// keyed with a value that differs from the ink; null when memory runs out
// (nothing kept). The block is the caller's to chain.
GlyphViews *NewViews(const GlyphFormat &format, const padkit_faces::Cells &cells, Uint8 r, Uint8 g,
                     Uint8 b) {
    // Rows of whole 32-bit words, as SDL makes them.
    const int pitch = (kCell * ((format.bits + 7) / 8) + 3) & ~3;
    GlyphViews *views = static_cast<GlyphViews *>(
        padkit_malloc(sizeof(GlyphViews) + static_cast<size_t>(pitch) * kAtlasHeight));
    if (!views) return nullptr;
    SDL_Surface *atlas = padkit_AllocationFails()
                             ? nullptr
                             : SDL_CreateRGBSurfaceFrom(views->pixels, kCell, kAtlasHeight, format.bits, pitch,
                                                        format.rmask, format.gmask, format.bmask, 0);
    if (!atlas) {
        free(views);
        return nullptr;
    }
    if (format.palette && atlas->format->palette)
        SDL_SetPalette(atlas, SDL_LOGPAL, format.palette->colors, 0, format.palette->ncolors);
    // The key must differ from the ink, or ink-coloured pixels would vanish.
    const Uint32 ink = SDL_MapRGB(atlas->format, r, g, b);
    const Uint32 key = ink == 0 ? 1 : 0;
    switch (atlas->format->BytesPerPixel) {
    case 1: InkCells<Uint8>(atlas, cells, ink, key); break;
    case 2: InkCells<Uint16>(atlas, cells, ink, key); break;
    case 4: InkCells<Uint32>(atlas, cells, ink, key); break;
    default:
        SDL_FillRect(atlas, nullptr, key);
        for (int code = 0; code < 256; ++code)
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x)
                    if (cells[code][y] & (0x80 >> x)) PutPixel(atlas, x, kCell * code + y, ink);
        break;
    }
    SDL_SetColorKey(atlas, SDL_SRCCOLORKEY, key);
    views->atlas = atlas;
    views->owner = nullptr;
    views->next = nullptr;
    views->cells = &cells;
    views->r = r;
    views->g = g;
    views->b = b;
    views->made = format;
    views->record = nSDL_Font();
    for (int code = 0; code < 256; ++code) views->record.glyphs[code] = &views->view[code];
    memcpy(views->record.glyphWidths, FaceWidths(&cells), sizeof views->record.glyphWidths);
    for (int code = 0; code < 256; ++code) {
        SDL_Surface &v = views->view[code];
        v = SDL_Surface();
        // Its pixels are the atlas's: nothing of a view is SDL's to free.
        v.flags = atlas->flags | SDL_PREALLOC;
        views->format[code] = *atlas->format;
        v.format = &views->format[code];
        v.w = kCell;
        v.h = kCell;
        v.pitch = atlas->pitch;
        v.pixels = static_cast<Uint8 *>(atlas->pixels) + kCell * code * atlas->pitch;
        v.clip_rect = {0, 0, kCell, kCell};
        v.unused1 = kViewMark | static_cast<Uint32>(code);
        v.map = atlas->map;
        v.format_version = atlas->format_version;
        v.refcount = kViewReferences;
    }
    return views;
}

// The fast path for glyphs. For a colour-keyed 16-bit glyph onto a 16-bit
// surface of the same format, SDL's blit is a plain keyed copy: every pixel
// of the part that differs from the key replaces the one under it (SDL maps
// nothing between identical formats). CopyKeyed does that copy itself, after
// the same clipping, without SDL's set-up for every glyph, which costs more
// than the few dozen pixels of a glyph. Any other case (other depths or
// formats, alpha, run-length encoding, surfaces that need or hold a lock, on
// which SDL refuses to blit) goes through SDL_UpperBlit, and so does every
// glyph of a font filled by other code that is not in this case.

// The surface side, the same for every glyph of a text: 16-bit pixels in
// plain memory, without alpha, neither needing nor holding a lock.
bool PlainTarget(const SDL_Surface *surface) {
    const SDL_PixelFormat *f = surface->format;
    return f->BytesPerPixel == 2 && f->Amask == 0 && !f->palette && !SDL_MUSTLOCK(surface) &&
           !surface->locked && surface->pixels;
}

// Whether two surfaces' pixel memory overlaps (one drawn onto itself): SDL
// copies such a blit pixel by pixel, the fast copy eight at a time.
bool SharePixels(const SDL_Surface *a, const SDL_Surface *b) {
    const uintptr_t pa = reinterpret_cast<uintptr_t>(a->pixels);
    const uintptr_t pb = reinterpret_cast<uintptr_t>(b->pixels);
    return pa < pb + static_cast<uintptr_t>(b->h) * b->pitch &&
           pb < pa + static_cast<uintptr_t>(a->h) * a->pitch;
}

// The glyph side: the surface's very format, colour-keyed, without
// per-surface alpha or run-length encoding, plain memory as above.
bool PlainGlyph(const SDL_Surface *glyph, const SDL_Surface *surface) {
    const SDL_PixelFormat *from = glyph->format, *to = surface->format;
    return (glyph->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL | SDL_RLEACCELOK)) ==
               SDL_SRCCOLORKEY &&
           from->BytesPerPixel == 2 && from->BitsPerPixel == to->BitsPerPixel &&
           from->Rmask == to->Rmask && from->Gmask == to->Gmask && from->Bmask == to->Bmask &&
           from->Amask == 0 && !from->palette && !SDL_MUSTLOCK(glyph) && !glyph->locked &&
           glyph->pixels && !SharePixels(glyph, surface);
}

using Row8 = Uint16 __attribute__((vector_size(16)));

// Lanes 0 ... n - 1 set (n = 0 ... 8), for parts narrower than eight pixels.
constexpr Row8 kFirstLanes[9] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0xFFFF, 0, 0, 0, 0, 0, 0, 0},
    {0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0},
    {0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
};

// Eight pixels of a row at once: those of `lanes` that differ from the key
// (all of them when the key does not fit in 16 bits) replace the ones under
// them; the others are written back as they were.
inline void CopyKeyed8(const Uint16 *s, Uint16 *d, Row8 lanes, Row8 keys, bool wideKey) {
    Row8 from, under;
    memcpy(&from, s, sizeof from);
    memcpy(&under, d, sizeof under);
    if (!wideKey) lanes &= ~reinterpret_cast<Row8>(from == keys);
    under ^= (under ^ from) & lanes;
    memcpy(d, &under, sizeof under);
}

// `rows` rows of up to eight pixels (`lanes`) copied with the key from
// `source` to `target`; both rows must have room for eight pixels.
inline void CopyKeyedRows(const Uint8 *source, int sourcePitch, Uint8 *target, int targetPitch,
                          int rows, Row8 lanes, Uint32 key) {
    // A key beyond 16 bits matches no pixel: every pixel is copied.
    const bool wideKey = key > 0xFFFF;
    const Row8 keys = Row8{} + static_cast<Uint16>(key);
    auto row = [&] {
        CopyKeyed8(reinterpret_cast<const Uint16 *>(source), reinterpret_cast<Uint16 *>(target),
                   lanes, keys, wideKey);
        source += sourcePitch;
        target += targetPitch;
    };
    if (rows == kCell) {
        // The built-in faces' height, unrolled.
#pragma GCC unroll 8
        for (int i = 0; i < kCell; ++i) row();
        return;
    }
    for (int i = 0; i < rows; ++i) row();
}

// SDL_UpperBlit of `from` (the glyph's first columns, at 0, 0) to `to`, for
// a glyph and surface that pass PlainGlyph and PlainTarget: the part is cut
// to the glyph, then to the clip rectangle, in SDL's order and arithmetic,
// then copied with the key.
void CopyKeyed(SDL_Surface *glyph, const SDL_Rect &from, SDL_Surface *surface, SDL_Rect to) {
    // The part, cut to the glyph.
    int w = from.w, h = from.h, srcx = 0, srcy = 0;
    if (glyph->w < w) w = glyph->w;
    if (glyph->h < h) h = glyph->h;
    // Then to the clip rectangle.
    const SDL_Rect &clip = surface->clip_rect;
    int dx = clip.x - to.x;
    if (dx > 0) {
        w -= dx;
        to.x = static_cast<Sint16>(to.x + dx);
        srcx += dx;
    }
    dx = to.x + w - clip.x - clip.w;
    if (dx > 0) w -= dx;
    int dy = clip.y - to.y;
    if (dy > 0) {
        h -= dy;
        to.y = static_cast<Sint16>(to.y + dy);
        srcy += dy;
    }
    dy = to.y + h - clip.y - clip.h;
    if (dy > 0) h -= dy;
    if (w <= 0 || h <= 0) return;

    // Pixels each row holds from the part's first column on (rows are
    // `pitch` bytes apart, so every row's memory reaches that far).
    const int sourceRoom = glyph->pitch / 2 - srcx, targetRoom = surface->pitch / 2 - to.x;
    const Uint32 key = glyph->format->colorkey;
    const Uint8 *source =
        static_cast<const Uint8 *>(glyph->pixels) + srcy * glyph->pitch + 2 * srcx;
    Uint8 *target = static_cast<Uint8 *>(surface->pixels) + to.y * surface->pitch + 2 * to.x;
    if (w <= 8 && sourceRoom >= 8 && targetRoom >= 8) {
        CopyKeyedRows(source, glyph->pitch, target, surface->pitch, h, kFirstLanes[w], key);
        return;
    }
    // Wider parts, or rows without room for eight: eight at a time where
    // both rows have room, one at a time elsewhere.
    const Row8 keys = Row8{} + static_cast<Uint16>(key);
    for (int row = 0; row < h; ++row) {
        const Uint16 *s = reinterpret_cast<const Uint16 *>(source);
        Uint16 *d = reinterpret_cast<Uint16 *>(target);
        for (int c = 0; c < w; c += 8) {
            const int n = w - c < 8 ? w - c : 8;
            if (sourceRoom - c >= 8 && targetRoom - c >= 8) {
                CopyKeyed8(s + c, d + c, kFirstLanes[n], keys, key > 0xFFFF);
            } else {
                for (int i = c; i < c + n; ++i)
                    if (s[i] != key) d[i] = s[i];
            }
        }
        source += glyph->pitch;
        target += surface->pitch;
    }
}

// Draws the lines of `text` from (x, y) on. Glyphs wholly outside the clip
// rectangle are skipped, which also keeps far positions from wrapping around
// the 16-bit coordinates of an SDL rectangle.
int DrawText(SDL_Surface *surface, const nSDL_Font *font, int x, int y, const char *text) {
    SDL_Rect clip;
    SDL_GetClipRect(surface, &clip);
    const long long clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
    const bool plainTarget = PlainTarget(surface);
    Uint8 *const pixels = static_cast<Uint8 *>(surface->pixels);
    const int targetRow = surface->pitch / 2;  // pixels a row of the surface holds
    const SDL_Surface *lastPlain = nullptr;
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
            // The same glyph again (a text repeats letters) was found plain
            // a moment ago, and nothing has run since that could change it.
            const bool plain = plainTarget && (glyph == lastPlain || PlainGlyph(glyph, surface));
            if (plain) lastPlain = glyph;
            // SDL would cut the part to the glyph's width.
            const int w = width < glyph->w ? width : glyph->w;
            if (plain && w <= 8 && penX >= clip.x && penX + w <= clipRight && penY >= clip.y &&
                penY + glyph->h <= clipBottom && glyph->pitch >= 16 && penX + 8 <= targetRow) {
                // At most eight columns wholly inside the clip rectangle, with
                // room for eight on both rows: nothing to cut.
                CopyKeyedRows(static_cast<const Uint8 *>(glyph->pixels), glyph->pitch,
                              pixels + penY * surface->pitch + 2 * penX, surface->pitch, glyph->h,
                              kFirstLanes[w], glyph->format->colorkey);
            } else {
                SDL_Rect from = {0, 0, static_cast<Uint16>(width), static_cast<Uint16>(glyph->h)};
                SDL_Rect to = {static_cast<Sint16>(penX), static_cast<Sint16>(penY), 0, 0};
                if (plain)
                    CopyKeyed(glyph, from, surface, to);
                else if (padkit_BlitPicture(glyph, &from, surface, &to) < 0)
                    return -1;
            }
        }
        penX += static_cast<long long>(font->charSpacing) + width;
    }
    return 0;
}

// Frees a block of views with its atlas.
void FreeViews(GlyphViews *views) {
    // A view SDL encoded for run-length blits keeps the encoding in the
    // blit map it shares with the atlas, which SDL frees only when undoing
    // that view's encoding.
    for (SDL_Surface &view : views->view)
        if (view.flags & SDL_RLEACCEL) SDL_SetColorKey(&view, 0, 0);
    SDL_FreeSurface(views->atlas);
    free(views);
}

// A new record over `views`; null when memory runs out.
nSDL_Font *FontOver(const GlyphViews *views) {
    nSDL_Font *font = static_cast<nSDL_Font *>(padkit_malloc(sizeof(nSDL_Font)));
    if (font) memcpy(font, &views->record, sizeof *font);
    return font;
}

// The shared views of a face, colour and format, made at the first call;
// null when memory runs out.
GlyphViews *SharedViews(const padkit_faces::Cells *cells, Uint8 r, Uint8 g, Uint8 b, const GlyphFormat &format) {
    for (GlyphViews *views = sharedViews; views; views = views->next) {
        const GlyphFormat &made = views->made;
        if (views->cells == cells && views->r == r && views->g == g && views->b == b &&
            made.bits == format.bits && made.rmask == format.rmask && made.gmask == format.gmask &&
            made.bmask == format.bmask) {
            // SDL keeps the blit it chose last in the map, found by the
            // target's address: a screen made since may stand where an
            // older one of another format stood. Setting the key again
            // makes SDL choose anew.
            SDL_SetColorKey(views->atlas, SDL_SRCCOLORKEY, views->atlas->format->colorkey);
            return views;
        }
    }
    GlyphViews *views = NewViews(format, *cells, r, g, b);
    if (!views) return nullptr;
    static bool released = false;
    if (!released) released = atexit(padkit_ReleaseSharedFonts) == 0;
    views->next = sharedViews;
    sharedViews = views;
    return views;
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
    GlyphViews *views = NewViews(GlyphFormatNow(), *cells, r, g, b);
    if (!views) return nullptr;
    nSDL_Font *font = FontOver(views);
    if (!font) {
        FreeViews(views);
        return nullptr;
    }
    views->owner = font;
    views->next = liveViews;
    liveViews = views;
    return font;
}

nSDL_Font *padkit_LoadSharedFont(int id, Uint8 r, Uint8 g, Uint8 b) {
    const padkit_faces::Cells *cells = FaceCells(id);
    const GlyphFormat format = GlyphFormatNow();
    // A palette's colours may change under the glyphs: those are the font's own.
    if (!cells || format.palette) return nSDL_LoadFont(id, r, g, b);
    GlyphViews *views = SharedViews(cells, r, g, b, format);
    return views ? FontOver(views) : nullptr;
}

void padkit_ReleaseSharedFonts(void) {
    while (sharedViews) {
        GlyphViews *views = sharedViews;
        sharedViews = views->next;
        FreeViews(views);
    }
}

void nSDL_FreeFont(nSDL_Font *font) {
    if (!font) return;
    for (SDL_Surface *glyph : font->glyphs)
        if (!IsView(glyph)) SDL_FreeSurface(glyph);
    GlyphViews *own = UnchainViews(font);
    if (own) FreeViews(own);
    free(font);
}

int nSDL_DrawString(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *format,
                    ...) {
    if (!surface || !font || !format) return -1;
    va_list args;
    // "%s" of a text that fits the first buffer formats to the text itself:
    // draw it without copying. (A null text, which the C library prints as
    // something else, and long texts go the common way.)
    if (format[0] == '%' && format[1] == 's' && format[2] == '\0') {
        va_start(args, format);
        const char *text = va_arg(args, const char *);
        va_end(args);
        if (text && strnlen(text, kFormatBuffer) < kFormatBuffer)
            return DrawText(surface, font, x, y, text);
    }
    char local[kFormatBuffer];
    va_start(args, format);
    char *text = padkit_VFormat(local, sizeof local, format, args);
    va_end(args);
    if (!text) return -1;
    const int result = DrawText(surface, font, x, y, text);
    if (text != local) free(text);
    return result;
}

int nSDL_GetStringWidth(nSDL_Font *font, const char *s) {
    if (!font || !s) return 0;
    // Per line: the glyphs' widths and count, the spacing added at its end
    // (count - 1 times), in 64 bits so that no spacing overflows.
    const Uint8 *widths = font->glyphWidths;
    const bool monospaced = font->monospaced != 0;
    const long long spacing = font->charSpacing;
    long long widest = 0;
    const unsigned char *c = reinterpret_cast<const unsigned char *>(s);
    for (;;) {
        const unsigned char *start = c;
        unsigned long glyphs = 0;
        for (unsigned ch = *c; ch != '\n' && ch != '\0'; ch = *++c) glyphs += widths[ch];
        const long long count = c - start;
        if (monospaced) glyphs = static_cast<unsigned long>(kCell) * static_cast<unsigned long>(count);
        const long long line = static_cast<long long>(glyphs) + (count - 1) * spacing;
        if (count > 0 && line > widest) widest = line;
        if (*c == '\0') break;
        ++c;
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
