// Colours and drawing primitives: colour arithmetic on pixel values, outlines
// and fills, one-line gradients, halos, clipped text, intersection, Rand.
#include "padkit/general.h"

#include <string.h>

#include "base/alloc.h"
#include "core/draw_support.h"
#include "core/grey_blit.h"
#include "padkit/capacity.h"
#include "padkit/platform.h"

namespace {

struct Components {
    int r, g, b;
};

// Components of a colour in `format`; all zero without a format, so colour
// arithmetic before the video mode is set gives black instead of crashing.
// On a palette screen the colour is the index a pixel stores of it (the low
// bits, as a fill of it shows), black past the palette's end: a value made
// for another mode must not be read as an index beyond the palette.
Components Split(Uint32 colour, const SDL_PixelFormat *format) {
    if (!format) return {0, 0, 0};
    if (const SDL_Palette *palette = format->palette) {
        const int bits = format->BitsPerPixel;
        const Uint32 index = bits > 0 && bits < 32 ? colour & ((1u << bits) - 1) : colour;
        if (!palette->colors || index >= static_cast<Uint32>(palette->ncolors)) return {0, 0, 0};
        const SDL_Color &c = palette->colors[index];
        return {c.r, c.g, c.b};
    }
    Uint8 r, g, b;
    SDL_GetRGB(colour, format, &r, &g, &b);
    return {r, g, b};
}

const SDL_PixelFormat *VideoFormat() {
    const SDL_Surface *video = wPlatform_Screen();
    return video ? video->format : nullptr;
}

// Components are taken modulo 256, as an 8-bit store of them would. A
// format without palette gets SDL_MapRGB's value worked out here, each
// component cut to its bits and shifted into place with the alpha bits set,
// which spares a library call for every line of a gradient.
Uint32 Join(const SDL_PixelFormat *format, int r, int g, int b) {
    if (!format) return 0;
    if (!format->palette)
        return static_cast<Uint32>((r & 0xFF) >> format->Rloss) << format->Rshift |
               static_cast<Uint32>((g & 0xFF) >> format->Gloss) << format->Gshift |
               static_cast<Uint32>((b & 0xFF) >> format->Bloss) << format->Bshift | format->Amask;
    return SDL_MapRGB(const_cast<SDL_PixelFormat *>(format), static_cast<Uint8>(r & 0xFF),
                      static_cast<Uint8>(g & 0xFF), static_cast<Uint8>(b & 0xFF));
}

// 100 or more, and any negative value (taken as unsigned), count as 100.
int Percent(int percent) { return static_cast<unsigned>(percent) >= 100u ? 100 : percent; }

// Step k of n from a toward b, truncating toward zero; a step of 0 for n = 0.
int Between(int a, int b, int k, int n) { return n == 0 ? a : a + k * (b - a) / n; }

Uint32 Blend(const SDL_PixelFormat *format, const Components &a, const Components &b, int k,
             int n) {
    return Join(format, Between(a.r, b.r, k, n), Between(a.g, b.g, k, n),
                Between(a.b, b.b, k, n));
}

SDL_Rect MakeRect(int x, int y, int w, int h) {
    return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
            static_cast<Uint16>(h)};
}

// SDL_FillRect, but a column one pixel wide on a 16- or 32-bit surface is
// written here: SDL's fill sets up every row anew, which for a column is
// nearly all of its cost. The pixels are the same: the column cut to the
// clip rectangle, each set to the colour stored in the pixel's size, with
// the surface locked as SDL's fill locks it.
void Fill(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour) {
    const int bytes = surface->format->BytesPerPixel;
    if (!rect || rect->w != 1 || (bytes != 2 && bytes != 4)) {
        SDL_FillRect(surface, rect, colour);
        return;
    }
    const SDL_Rect &clip = surface->clip_rect;
    if (rect->x < clip.x || rect->x >= clip.x + clip.w) return;
    const int top = rect->y > clip.y ? rect->y : clip.y;
    const int bottom = rect->y + rect->h < clip.y + clip.h ? rect->y + rect->h : clip.y + clip.h;
    if (top >= bottom || SDL_LockSurface(surface) != 0) return;
    if (Uint8 *pixel = static_cast<Uint8 *>(surface->pixels)) {
        pixel += top * surface->pitch + rect->x * bytes;
        if (bytes == 2) {
            const Uint16 value = static_cast<Uint16>(colour);
            for (int y = top; y < bottom; ++y, pixel += surface->pitch) memcpy(pixel, &value, 2);
        } else {
            for (int y = top; y < bottom; ++y, pixel += surface->pitch) memcpy(pixel, &colour, 4);
        }
    }
    SDL_UnlockSurface(surface);
}

// One filled line of an outline; a line of no length draws nothing.
void FillLine(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect line = MakeRect(x, y, w, h);
    Fill(surface, &line, colour);
}

// Whether [start, start + length) meets [clipStart, clipStart + clipLength):
// the test SDL_FillRect makes (through SDL_IntersectRect) before it touches
// a pixel, so a line that fails it would have drawn nothing.
bool Overlaps(int start, int length, int clipStart, int clipLength) {
    const int from = start > clipStart ? start : clipStart;
    const int end = start + length, clipEnd = clipStart + clipLength;
    const int to = end < clipEnd ? end : clipEnd;
    return to > from;
}

// The lines i = 0 ... count - 1 of a gradient that the clip rectangle
// [clipStart, clipStart + clipLength) would not refuse. Line i lies at
// start + i cut to 16 bits (MakeRect), which wraps past 32767, so they make
// at most two runs: [from[0], to[0]) among the lines below 32768 - start,
// [from[1], to[1]) among those that wrap to 65536 lower.
struct Lines {
    int from[2], to[2];
};

Lines LinesInClip(int start, int count, int clipStart, int clipLength) {
    const int wrap = 32768 - start;  // the first line that wraps (start is 16-bit)
    const int pieces[2][3] = {{0, wrap < count ? wrap : count, start},
                              {wrap, count, start - 65536}};
    Lines lines;
    for (int p = 0; p < 2; ++p) {
        // Here line i lies at base + i: keep clipStart <= base + i < clipStart + clipLength.
        const int base = pieces[p][2];
        lines.from[p] = pieces[p][0] > clipStart - base ? pieces[p][0] : clipStart - base;
        lines.to[p] = pieces[p][1] < clipStart + clipLength - base ? pieces[p][1]
                                                                  : clipStart + clipLength - base;
    }
    return lines;
}

// A gradient of rows from colour A toward colour B, or of columns when
// `columns`, each line Blend's step of its index.
void FillGradient(SDL_Surface *surface, SDL_Rect rect, Uint32 colourA, Uint32 colourB, bool columns) {
    if (!surface) return;
    const SDL_PixelFormat *format = surface->format;
    const Components a = Split(colourA, format), b = Split(colourB, format);
    const SDL_Rect &clip = surface->clip_rect;
    // Where the lines run along, and across which they follow each other.
    const int alongStart = columns ? rect.y : rect.x, alongLength = columns ? rect.h : rect.w;
    const int acrossStart = columns ? rect.x : rect.y, count = columns ? rect.w : rect.h;
    // Only the lines the clip rectangle shows are filled: SDL_FillRect
    // refuses the others before it touches a pixel. Every line spans the
    // same stretch, so when that is clipped away no line is seen at all.
    if (!Overlaps(alongStart, alongLength, columns ? clip.y : clip.x, columns ? clip.h : clip.w)) return;
    const Lines lines = LinesInClip(acrossStart, count, columns ? clip.x : clip.y, columns ? clip.w : clip.h);
    // Neighbouring lines often get the same pixel value once the colour is
    // stored in the surface's format: such a run is one fill.
    for (int p = 0; p < 2; ++p)
        if (lines.from[p] < lines.to[p]) {
            Uint32 colour = Blend(format, a, b, lines.from[p], count);
            for (int i = lines.from[p]; i < lines.to[p];) {
                // The run ends at the first line of another value, which
                // starts the next run.
                int end = i + 1;
                Uint32 next = colour;
                while (end < lines.to[p] && (next = Blend(format, a, b, end, count)) == colour) ++end;
                SDL_Rect run = columns ? MakeRect(rect.x + i, rect.y, end - i, rect.h)
                                       : MakeRect(rect.x, rect.y + i, rect.w, end - i);
                Fill(surface, &run, colour);
                colour = next;
                i = end;
            }
        }
}

// The contrast test: green and blue are turned half way round the colour
// wheel (c + 127 or c - 127, modulo 256), red is kept; the sum tells whether
// the colour reads as light.
bool ReadsLight(const Components &c) {
    auto turn = [](int v) { return v >= 128 ? (v + 127) % 256 : (v + 129) % 256; };
    return c.r + turn(c.g) + turn(c.b) >= 384;
}

// One glyph the renderer blits for a text drawn at (0, 0): its code and the
// box it covers, as wide as its advance (cut to its surface) and as high as
// its surface, in 64 bits, where no spacing overflows.
struct GlyphBox {
    unsigned char code;
    long long x, y, w, h;
};

// Calls visit(box) for each glyph of `text` in order, placed as the renderer
// places them: the pen moves by the advance plus the character spacing (8
// for a monospaced font), and a new line goes back to x = 0 and down by a
// line's height plus the line spacing.
template <typename Visit>
void ForEachGlyph(nSDL_Font *font, const char *text, Visit visit) {
    // A line's height, spacing included, as the font measures two lines.
    const long long line =
        static_cast<long long>(nSDL_GetStringHeight(font, "\n")) - nSDL_GetStringHeight(font, "");
    long long penX = 0, penY = 0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c) {
        if (*c == '\n') {
            penX = 0;
            penY += line;
            continue;
        }
        const long long width = font->monospaced ? 8 : font->glyphWidths[*c];
        const SDL_Surface *glyph = font->glyphs[*c];
        if (glyph && width > 0 && glyph->w > 0 && glyph->h > 0)
            visit(GlyphBox{*c, penX, penY, width < glyph->w ? width : glyph->w, glyph->h});
        penX += font->charSpacing + width;
    }
}

// The smallest box holding some glyph boxes.
struct Ink {
    long long left = 0, top = 0, right = 0, bottom = 0;
    void Add(const GlyphBox &g, bool first) {
        if (first || g.x < left) left = g.x;
        if (first || g.y < top) top = g.y;
        if (first || g.x + g.w > right) right = g.x + g.w;
        if (first || g.y + g.h > bottom) bottom = g.y + g.h;
    }
};

Uint32 seed = 0;

}  // namespace

extern "C" {

/* ---- Colours ---- */

Uint32 RGB(Uint8 r, Uint8 g, Uint8 b) { return Join(VideoFormat(), r, g, b); }

Uint8 Red(Uint32 colour) { return static_cast<Uint8>(Split(colour, VideoFormat()).r); }
Uint8 Green(Uint32 colour) { return static_cast<Uint8>(Split(colour, VideoFormat()).g); }
Uint8 Blue(Uint32 colour) { return static_cast<Uint8>(Split(colour, VideoFormat()).b); }

Uint32 Lighter(Uint32 colour, int percent) {
    const int p = Percent(percent);
    const Components c = Split(colour, VideoFormat());
    return RGB(static_cast<Uint8>(c.r + p * (255 - c.r) / 100),
               static_cast<Uint8>(c.g + p * (255 - c.g) / 100),
               static_cast<Uint8>(c.b + p * (255 - c.b) / 100));
}

Uint32 Darker(Uint32 colour, int percent) {
    const int p = Percent(percent);
    const Components c = Split(colour, VideoFormat());
    return RGB(static_cast<Uint8>(c.r - p * c.r / 100), static_cast<Uint8>(c.g - p * c.g / 100),
               static_cast<Uint8>(c.b - p * c.b / 100));
}

Uint32 ColorToGray(Uint32 colour) {
    const Components c = Split(colour, VideoFormat());
    const Uint8 grey = static_cast<Uint8>((c.r + c.g + c.b) / 3);
    return RGB(grey, grey, grey);
}

Uint32 Contrasted(Uint32 colour, int percent) {
    return ReadsLight(Split(colour, VideoFormat())) ? Darker(colour, percent)
                                                    : Lighter(colour, percent);
}

/* ---- Surfaces and rectangles ---- */

SDL_Surface *NewSurface(int w, int h) { return padkit_NewSurface(w, h); }

int DrawSurface(SDL_Surface *source, SDL_Rect *sourceRect, SDL_Surface *destination,
                SDL_Rect *destinationRect) {
    if (!source || !destination) return -1;
    // The blit writes its clipped rectangle back; the caller's stays intact.
    SDL_Rect at = destinationRect ? *destinationRect : SDL_Rect{0, 0, 0, 0};
    return padkit_BlitPicture(source, sourceRect, destination, &at);
}

void DrawFillRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour) {
    if (!surface) return;
    if (!rect) {
        SDL_FillRect(surface, nullptr, colour);
        return;
    }
    SDL_Rect copy = *rect;
    Fill(surface, &copy, colour);
}

void DrawFillRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour) {
    if (!surface || w <= 0 || h <= 0) return;
    SDL_Rect rect = MakeRect(x, y, w, h);
    Fill(surface, &rect, colour);
}

void DrawRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour) {
    if (rect) DrawRectXY(surface, rect->x, rect->y, rect->w, rect->h, colour);
}

void DrawRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour) {
    // Without this, a zero width would still draw its "right" side at x - 1.
    if (!surface || w <= 0 || h <= 0) return;
    FillLine(surface, x, y, w, 1, colour);
    FillLine(surface, x, y + h - 1, w, 1, colour);
    FillLine(surface, x, y, 1, h, colour);
    FillLine(surface, x + w - 1, y, 1, h, colour);
}

void DrawUnBoundedRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour) {
    if (rect) DrawUnBoundedRectXY(surface, rect->x, rect->y, rect->w, rect->h, colour);
}

void DrawUnBoundedRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour) {
    if (!surface || w <= 0 || h <= 0) return;
    FillLine(surface, x + 1, y, w - 2, 1, colour);
    FillLine(surface, x, y + 1, 1, h - 2, colour);
    FillLine(surface, x + w - 1, y + 1, 1, h - 2, colour);
    FillLine(surface, x + 1, y + h - 1, w - 2, 1, colour);
}

void FillHGradientRect(SDL_Surface *surface, SDL_Rect rect, Uint32 colourA, Uint32 colourB) {
    FillGradient(surface, rect, colourA, colourB, false);
}

void FillVGradientRect(SDL_Surface *surface, SDL_Rect rect, Uint32 colourA, Uint32 colourB) {
    FillGradient(surface, rect, colourA, colourB, true);
}

void GradientHalo(SDL_Surface *surface, SDL_Rect rect, int n, Uint32 colourA, Uint32 colourB) {
    if (!surface) return;
    if (n < 0) {
        DrawUnBoundedRectXY(surface, rect.x, rect.y, rect.w, rect.h, colourA);
        return;
    }
    const SDL_PixelFormat *format = surface->format;
    const Components a = Split(colourA, format), b = Split(colourB, format);
    const SDL_Rect &clip = surface->clip_rect;
    // Frame k is the ring between its rectangle and frame k + 1's. While no
    // line position can pass 32767 (where MakeRect would wrap it), a frame
    // whose rectangle misses the clip rectangle draws nothing, and neither do
    // the smaller ones inside it; one whose inner rectangle holds the whole
    // clip rectangle draws nothing either.
    const bool unwrapped = rect.x + rect.w <= 32767 && rect.y + rect.h <= 32767;
    auto inside = [&](int x, int y, int w, int h) {
        return clip.x >= x && clip.y >= y && clip.x + clip.w <= x + w && clip.y + clip.h <= y + h;
    };
    // Frames from the outside in; a frame with no room left ends the halo, so
    // an n beyond half the smaller side cannot paint outside the rectangle.
    for (int k = 0; k <= n; ++k) {
        const int x = rect.x + k, y = rect.y + k, w = rect.w - 2 * k, h = rect.h - 2 * k;
        if (w < 0 || h < 0 || (k == 0 && w == 0 && h == 0)) break;
        if (w == 0 || h == 0) {
            // The last frame of a rectangle whose shorter side is even has no
            // area, but its outline is still two lines, drawn as an outline
            // of that size reads (DrawRectXY refuses it for its callers): a
            // zero height gives rows y - 1 and y, a zero width columns x - 1
            // and x, and both at once (an even square) the 2 x 2 block
            // between them. They are the middle of the halo, in its last
            // colour.
            const Uint32 colour = Blend(format, a, b, k, n);
            if (w == 0 && h == 0) {
                FillLine(surface, x - 1, y - 1, 2, 2, colour);
            } else if (h == 0) {
                FillLine(surface, x, y - 1, w, 1, colour);
                FillLine(surface, x, y, w, 1, colour);
            } else {
                FillLine(surface, x - 1, y, 1, h, colour);
                FillLine(surface, x, y, 1, h, colour);
            }
            break;
        }
        if (unwrapped) {
            if (!Overlaps(x, w, clip.x, clip.w) || !Overlaps(y, h, clip.y, clip.h)) break;
            if (w > 2 && h > 2 && inside(x + 1, y + 1, w - 2, h - 2)) continue;
        }
        DrawRectXY(surface, x, y, w, h, Blend(format, a, b, k, n));
    }
}

void DrawClippedStr(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *text) {
    if (!surface || !font || !text) return;
    // 1. The clip rectangle. Positions are worked out in 64 bits and never
    // narrowed to 16: a text far outside cannot wrap back onto the surface,
    // and no spacing, however large, overflows.
    SDL_Rect k;
    SDL_GetClipRect(surface, &k);
    const long long left = k.x, top = k.y, right = left + k.w, bottom = top + k.h;
    const long long px = x, py = y;
    Ink ink;
    bool any = false;
    ForEachGlyph(font, text, [&](const GlyphBox &g) {
        ink.Add(g, !any);
        any = true;
    });
    if (!any || px + ink.right <= left || px + ink.left >= right || py + ink.bottom <= top ||
        py + ink.top >= bottom)
        return;

    // 2. Every glyph starts inside it (the usual text, whose glyphs all lie
    // right of and below (x, y), starting at x and y themselves): the
    // renderer clips the right and bottom itself.
    if (px + ink.left >= left && py + ink.top >= top && px >= left && py >= top) {
        nSDL_DrawString(surface, font, x, y, "%s", text);
        return;
    }

    // 3. Starting left of or above it, the renderer would misplace the glyphs
    // after a clipped one: the glyphs that reach the clip are drawn one by
    // one on a keyed scratch surface, each at its place there (never left of
    // or above the scratch, whose corner is the leftmost and topmost of
    // them), and the blit does the clipping. The scratch covers only those
    // glyphs up to the clip's right and bottom edges, at most
    // PADKIT_TEXT_SCRATCH_MAX pixels either way: its size never depends on
    // how far outside the text starts or how far apart its glyphs are.
    const auto reaches = [&](const GlyphBox &g) {
        return px + g.x < right && px + g.x + g.w > left && py + g.y < bottom && py + g.y + g.h > top;
    };
    Ink reach;
    bool reached = false;
    ForEachGlyph(font, text, [&](const GlyphBox &g) {
        if (!reaches(g)) return;
        reach.Add(g, !reached);
        reached = true;
    });
    if (!reached) return;
    const long long originX = px + reach.left, originY = py + reach.top;
    long long w = (px + reach.right < right ? px + reach.right : right) - originX;
    long long h = (py + reach.bottom < bottom ? py + reach.bottom : bottom) - originY;
    if (w > PADKIT_TEXT_SCRATCH_MAX) w = PADKIT_TEXT_SCRATCH_MAX;
    if (h > PADKIT_TEXT_SCRATCH_MAX) h = PADKIT_TEXT_SCRATCH_MAX;
    if (w <= 0 || h <= 0) return;
    SDL_Surface *scratch = padkit_NewSurface(static_cast<int>(w), static_cast<int>(h));
    if (!scratch) return;
    // The key is mapped in the scratch surface's own format, which is the
    // screen's on the 16-bit hardware and stays right on any other.
    const Uint32 key = SDL_MapRGB(scratch->format, 255, 0, 0);
    SDL_FillRect(scratch, nullptr, key);
    ForEachGlyph(font, text, [&](const GlyphBox &g) {
        const long long gx = px + g.x - originX, gy = py + g.y - originY;
        if (!reaches(g) || gx >= w || gy >= h) return;
        const char one[2] = {static_cast<char>(g.code), '\0'};
        nSDL_DrawString(scratch, font, static_cast<int>(gx), static_cast<int>(gy), "%s", one);
    });
    SDL_SetColorKey(scratch, SDL_SRCCOLORKEY, key);
    // The scratch starts at most one glyph left of and above the clip, so
    // its position fits the rectangle's 16 bits.
    SDL_Rect at = MakeRect(static_cast<int>(originX), static_cast<int>(originY), 0, 0);
    padkit_BlitPicture(scratch, nullptr, surface, &at);
    SDL_FreeSurface(scratch);
}

void IntersectRects(SDL_Rect *out, const SDL_Rect *a, const SDL_Rect *b) {
    if (!out || !a || !b) return;
    const int x = a->x > b->x ? a->x : b->x;
    const int y = a->y > b->y ? a->y : b->y;
    const int right = a->x + a->w < b->x + b->w ? a->x + a->w : b->x + b->w;
    const int bottom = a->y + a->h < b->y + b->h ? a->y + a->h : b->y + b->h;
    // The unsigned size fields cannot hold a negative size: no overlap is an
    // empty rectangle, so drawing clipped to it stays inside both.
    const bool empty = right <= x || bottom <= y;
    *out = MakeRect(x, y, empty ? 0 : right - x, empty ? 0 : bottom - y);
}

unsigned int Rand(unsigned int n) {
    // Park-Miller's multiplier and modulus, but with a 32-bit product. A seed
    // of 0 restarts from the tick count; in the first millisecond that is 0
    // as well, and 0 would only ever give 0, so 1 stands in for it.
    if (seed == 0) seed = SDL_GetTicks();
    if (seed == 0) seed = 1;
    seed = static_cast<Uint32>(seed * 16807u) % 2147483647u;
    return n == 0 ? 0 : seed % n;
}

}  // extern "C"

namespace padkit {

void GradientColours(SDL_Surface *surface, Uint32 colourA, Uint32 colourB, int count, Uint32 *out) {
    if (!surface || !out) return;
    const SDL_PixelFormat *format = surface->format;
    const Components a = Split(colourA, format), b = Split(colourB, format);
    for (int k = 0; k < count; ++k) out[k] = Blend(format, a, b, k, count);
}

}  // namespace padkit
