/* Bitmap fonts and the embedded image loader: the toolkit's side of the
 * handheld's SDL additions. The host build implements them in the platform
 * layer; the device build maps them to the handheld's own. */
#ifndef PADKIT_NSDL_H
#define PADKIT_NSDL_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Built-in faces: 0 regular, 2 bold, 4 small. */
#define NSDL_FONT_THIN 0
#define NSDL_FONT_VGA 2
#define NSDL_FONT_TINYTYPE 4

/* A bitmap font: one colour-keyed surface per character code (code page 437),
 * the advance width of each, and the spacing used to measure and draw text. */
typedef struct nSDL_Font {
    SDL_Surface *glyphs[256];
    Uint8 glyphWidths[256];
    int charSpacing;
    int lineSpacing;
    Uint8 monospaced;
} nSDL_Font;

/* Loads built-in face `id` (0, 2 or 4) drawn in colour (r, g, b), for the
 * current video surface's format. Null for another id or when memory runs out
 * (nothing is kept). The caller frees it with nSDL_FreeFont. */
nSDL_Font *nSDL_LoadFont(int id, Uint8 r, Uint8 g, Uint8 b);

/* Frees the glyph surfaces and the record; null is ignored. */
void nSDL_FreeFont(nSDL_Font *font);

/* Formats like printf and draws the text with its top-left corner at (x, y),
 * clipped to the surface's clip rectangle; a newline starts a new line at x.
 * Returns 0, or -1 when formatting or a blit fails or an argument is null. */
int nSDL_DrawString(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *format, ...);

/* Width in pixels of the widest line of `s`: per line, the sum of charSpacing
 * + glyph width over its characters minus one charSpacing (8 per character
 * when monospaced). 0 for a null font or text. */
int nSDL_GetStringWidth(nSDL_Font *font, const char *s);

/* Height in pixels: lines x (8 + lineSpacing) - lineSpacing. 0 for null. */
int nSDL_GetStringHeight(nSDL_Font *font, const char *s);

void nSDL_SetFontSpacing(nSDL_Font *font, int charSpacing, int lineSpacing);
void nSDL_EnableFontMonospaced(nSDL_Font *font, Uint8 toggle);

/* Turns an image in the embedded layout (little-endian 16-bit words: tag with
 * high byte 0x2A, width, height, reserved, then width x height RGB565 pixels
 * row by row) into a new 16-bit surface. Null when the tag does not match or
 * memory runs out. */
SDL_Surface *nSDL_LoadImage(Uint16 *data);

#ifdef __cplusplus
}
#endif
#endif
