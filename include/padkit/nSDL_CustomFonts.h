/* Custom bitmap fonts: proportional fonts of any cell size up to 255 x 255,
 * built from compact glyph data into the platform's font record (nsdl.h), so
 * nSDL_GetStringWidth, nSDL_SetFontSpacing, nSDL_EnableFontMonospaced and
 * nSDL_FreeFont apply to them, and every widget that takes a font can take
 * one. Drawing and height depend on the cell height, so they have their own
 * functions here. tools/make_custom_font.py turns BDF and PCF fonts into
 * such data.
 *
 * Font data: byte 0 the cell width W, byte 1 the cell height H, then the
 * glyphs of codes 0 to 255 in order, each H rows of R = (W + 7) / 8 bytes (1
 * when W is 0), top row first; pixel column j of a row is bit 7 - j % 8 of
 * byte j / 8, a set bit is ink, bits beyond column W - 1 are ignored. The
 * whole is 2 + 256 H R bytes. */
#ifndef PADKIT_NSDL_CUSTOMFONTS_H
#define PADKIT_NSDL_CUSTOMFONTS_H

#include <stddef.h>
#include <SDL/SDL.h>

#include "nsdl.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes of font data of a W x H cell: 2 + 256 H R. */
size_t nSDL_CustomFontSize(Uint8 w, Uint8 h);

/* A new font of the glyphs in `data` drawn in colour (r, g, b). Each glyph
 * is a W x H surface in the video surface's format of the moment (RGB565
 * when no video mode is set), filled with a colour key that always differs
 * from the ink, so only ink is drawn, black included, on every depth. A
 * glyph's advance width is one more than the column of its rightmost inked
 * pixel when that column is 1 or beyond, else W (the space, a glyph inked in
 * column 0 only). charSpacing 0, lineSpacing 1, monospaced 0. The data are
 * trusted to be nSDL_CustomFontSize(W, H) bytes long (embedded arrays); use
 * nSDL_LoadCustomFontChecked for data of unknown length. Null for null data
 * or when memory runs out (SDL_ENOMEM is reported through SDL_Error and
 * nothing made is kept). The caller frees the font with nSDL_FreeFont; the
 * data may be freed as soon as this returns. */
nSDL_Font *nSDL_LoadCustomFont(const Uint8 *data, Uint8 r, Uint8 g, Uint8 b);

/* nSDL_LoadCustomFont for data of `size` bytes (read from a file): null when
 * `size` is not exactly the size the data's W and H announce (short or
 * inconsistent data), besides the cases above. */
nSDL_Font *nSDL_LoadCustomFontChecked(const Uint8 *data, size_t size, Uint8 r, Uint8 g, Uint8 b);

/* Formats like printf and draws the text in a custom font with the top-left
 * corner of its first character at (x, y), clipped to the surface's clip
 * rectangle: each character is the first glyphWidths[c] columns of its glyph
 * followed by charSpacing pixels; a newline starts a new line at x,
 * H + lineSpacing lower (H the height of glyph 0). monospaced is ignored.
 * Texts of any length are formatted and drawn whole; glyphs outside the clip
 * are skipped, so far positions never wrap onto the surface. Returns 0, or
 * -1 when the surface, font or format is null, formatting or its buffer
 * fails (nothing drawn) or a blit fails (what was drawn before stays). */
int nSDL_DrawStringCF(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *format, ...);

/* Height in pixels of `str` in a custom font: lines x (H + lineSpacing) -
 * lineSpacing, lines being the newlines + 1 (an empty text is one line).
 * Never negative, INT_MAX at most; 0 for a null font or text. */
int nSDL_GetStringHeightCF(nSDL_Font *font, const char *str);

/* Two faces of the X11 misc-fixed family converted to font data, code page
 * 437, with their lengths for nSDL_LoadCustomFontChecked: a larger one in
 * 9 x 15 cells and a smaller one in 5 x 7 cells. Their source fonts are in
 * the public domain ("Public domain font.  Share and enjoy."). */
extern const unsigned char padkit_Fixed9x15[];
extern const unsigned long padkit_Fixed9x15_size;
extern const unsigned char padkit_Fixed5x7[];
extern const unsigned long padkit_Fixed5x7_size;

#ifdef __cplusplus
}
#endif
#endif
