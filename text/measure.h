// Widths of parts of a text, read from the font record as the platform's
// nSDL_GetStringWidth reads it, without a terminated copy of the part. Not
// part of the public API.
#ifndef PADKIT_TEXT_MEASURE_H
#define PADKIT_TEXT_MEASURE_H

#include "padkit/nsdl.h"

namespace padkit {

// Cell width the platform gives every character of a monospaced font.
constexpr int kMonospacedAdvance = 8;

// What one character adds to a line: charSpacing + its glyph width (8 when
// monospaced). Negative with a negative charSpacing.
inline long long Advance(const nSDL_Font *font, unsigned char c) {
    return static_cast<long long>(font->charSpacing) +
           (font->monospaced ? kMonospacedAdvance : font->glyphWidths[c]);
}

// The width of a line whose advances add up to `sum` over `count`
// characters: the sum less one charSpacing, never negative (as
// nSDL_GetStringWidth: a line narrowed below 0 by its spacing is 0 wide).
inline long long LineWidth(const nSDL_Font *font, long long sum, long long count) {
    if (count <= 0) return 0;
    const long long width = sum - font->charSpacing;
    return width < 0 ? 0 : width;
}

// Width of the `n` characters from `s` read as one line (no line feed among
// them); 0 for a null font or text or n <= 0.
long long PartWidth(const nSDL_Font *font, const char *s, int n);

}  // namespace padkit

#endif
