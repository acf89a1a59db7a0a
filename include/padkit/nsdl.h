/* Bitmap fonts and the embedded image loader: the toolkit's side of the
 * handheld's SDL additions. The host build implements them in the platform
 * layer; the device build maps them to the handheld's own. */
#ifndef PADKIT_NSDL_H
#define PADKIT_NSDL_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Built-in faces, all in 8 x 8 cells covering the 256 codes of code page 437
 * (the symbols of 0x01-0x1F and 0x7F included; 0x00, 0x20 and 0xFF blank):
 * 0 regular (5 x 8 design), 2 bold (the regular overstruck), 4 small (4 x 6
 * design). All share one baseline: row 7 is the first row below the letters.
 *
 * Every glyph's ink starts at column 1 and column 0 is blank, so glyphs stand
 * one pixel apart with charSpacing 0; the box drawings, blocks and shades
 * (0xB0-0xDF) are the exception: they start at column 0 and are as wide as
 * their design (5, or 4 in the small face, when they reach its right edge),
 * so their lines join with charSpacing 0. A glyph's advance width is 1 + the
 * column of its rightmost inked pixel when that column is 1 or more, else the
 * whole cell (8). So the letters A-Z and a-z are 4 to 6 pixels wide in the
 * regular face, 5 to 7 in the bold one and 4 in the small one; inked glyphs
 * are 2 to 7 wide; blank glyphs (the space, 0x00 and 0xFF) are 8 wide in
 * every face. No glyph is wider than 8. */
#define NSDL_FONT_THIN 0
#define NSDL_FONT_VGA 2
#define NSDL_FONT_TINYTYPE 4

/* A bitmap font: one colour-keyed surface per character code (code page 437),
 * the advance width of each, and the spacing used to measure and draw text.
 * Codes with identical cells may share one surface, each holding a reference
 * (SDL's refcount), so freeing every pointer once with SDL_FreeSurface, as
 * nSDL_FreeFont does, is always right. The glyphs of a built-in face are
 * 8 x 8 views into one surface of the font (they read, lock and blit as any
 * surface); SDL_FreeSurface of a view does nothing, and nSDL_FreeFont frees
 * the views with their font. The fonts of the default theme share views the
 * program made once (theme.h); nSDL_FreeFont frees their records alone. */
typedef struct nSDL_Font {
    SDL_Surface *glyphs[256];
    Uint8 glyphWidths[256];
    int charSpacing;
    int lineSpacing;
    Uint8 monospaced;
} nSDL_Font;

/* Loads built-in face `id` (0, 2 or 4) drawn in colour (r, g, b). The glyph
 * surfaces are made in the toolkit screen's format of the moment (RGB565 when
 * no video mode is set) and colour-keyed with a value that always differs
 * from the ink, so only ink is drawn, whatever the colour (black included).
 * charSpacing, lineSpacing and monospaced start at 0. Null for another id or
 * when memory runs out (nothing is kept). The caller frees it with
 * nSDL_FreeFont. */
nSDL_Font *nSDL_LoadFont(int id, Uint8 r, Uint8 g, Uint8 b);

/* Frees the glyph surfaces and the record; null is ignored. */
void nSDL_FreeFont(nSDL_Font *font);

/* Formats like printf and draws the text with its top-left corner at (x, y),
 * clipped to the surface's clip rectangle; a newline starts a new line at x,
 * 8 + lineSpacing lower. Each character is its glyph's first glyphWidths[c]
 * columns (8 when monospaced) followed by charSpacing pixels. Texts of any
 * length are formatted whole (the buffer grows as needed). Returns 0, or -1
 * when formatting, the buffer's allocation or a blit fails, or the surface,
 * font or format is null (nothing drawn then; characters drawn before a
 * failed blit stay). */
int nSDL_DrawString(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *format, ...);

/* Width in pixels of the widest line of `s`: per line, the sum of charSpacing
 * + glyph width over its characters minus one charSpacing; when monospaced
 * is set every glyph counts 8 (charSpacing still applies). An empty line is
 * 0 wide, and so is a line whose negative spacing would make it narrower.
 * Never negative; INT_MAX at most. 0 for a null font or text. */
int nSDL_GetStringWidth(nSDL_Font *font, const char *s);

/* Height in pixels: lines x (8 + lineSpacing) - lineSpacing, where lines is
 * the number of newlines + 1 (an empty text is one line, 8 high with the
 * built-in faces). Never negative (a negative lineSpacing can bring it to
 * 0); INT_MAX at most. 0 for a null font or text. */
int nSDL_GetStringHeight(nSDL_Font *font, const char *s);

/* Sets the extra pixels between characters and between lines (negative
 * values bring them closer). A null font is ignored. */
void nSDL_SetFontSpacing(nSDL_Font *font, int charSpacing, int lineSpacing);
/* Nonzero `toggle`: every character is measured and drawn 8 wide (monospaced
 * becomes 1); 0 returns to the glyph widths. A null font is ignored. */
void nSDL_EnableFontMonospaced(nSDL_Font *font, Uint8 toggle);

/* Turns an image in the embedded layout (16-bit words, little-endian as
 * stored, read as the array's Uint16 values: tag with high byte 0x2A, width,
 * height, reserved, then width x height RGB565 pixels row by row, top row
 * first) into a new RGB565 surface (masks 0xF800, 0x07E0, 0x001F) holding
 * exactly those pixel values, without colour key. The array must hold the
 * 4 + width x height words its header announces. Null for null data, when
 * the tag does not match, for a width or height of 0, for rows too wide for
 * an SDL 1.2 surface (more than 32767 pixels), or when memory runs out. The
 * caller frees it with SDL_FreeSurface. */
SDL_Surface *nSDL_LoadImage(Uint16 *data);

#ifdef __cplusplus
}
#endif
#endif
