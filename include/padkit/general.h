/* Colours and drawing primitives. Colours are pixel values of the video
 * surface's format (RGB); rectangles are SDL rectangles. */
#ifndef PADKIT_GENERAL_H
#define PADKIT_GENERAL_H

#include <SDL/SDL.h>
#include "nsdl.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The colour functions work in the toolkit screen's format: before a video
 * mode is set, RGB gives 0 and the components read 0. All divisions
 * truncate; results are rebuilt with RGB. */

/* Colour of (r, g, b) in the toolkit screen's format. */
Uint32 RGB(Uint8 r, Uint8 g, Uint8 b);
/* The 8-bit components of a colour. On a palette screen the colour is the
 * index a pixel stores of it (its low bits, as a fill of it shows); an index
 * past the palette reads as black. */
Uint8 Red(Uint32 colour);
Uint8 Green(Uint32 colour);
Uint8 Blue(Uint32 colour);
/* Each component c becomes c + percent x (255 - c) / 100; a percent of 100 or
 * more, or negative, counts as 100. */
Uint32 Lighter(Uint32 colour, int percent);
/* Each component c becomes c - percent x c / 100 (percent as for Lighter). */
Uint32 Darker(Uint32 colour, int percent);
/* Every component becomes (r + g + b) / 3. */
Uint32 ColorToGray(Uint32 colour);
/* Darker for colours that read as light, Lighter for the others. The test
 * keeps red and turns green and blue half way round (c >= 128: c + 127,
 * else c + 129, modulo 256); a sum of 384 or more reads as light. White, mid
 * grey (128, 128, 128) and pure red get darker; black, pure green and pure
 * blue lighter. */
Uint32 Contrasted(Uint32 colour, int percent);

/* New 16-bit surface of w x h with default masks, or null when it cannot be
 * made or when w or h is 0 or less. The caller frees it with
 * SDL_FreeSurface. */
SDL_Surface *NewSurface(int w, int h);
/* Blits `source` (all of it when sourceRect is null) onto `destination` at
 * destinationRect's position (the origin when null); the caller's rectangle
 * is not altered. Onto the grey-scale hardware's 8-bit screen (a surface of
 * 8 bits whose palette holds only greys) a picture of more bits shows each
 * pixel as the grey ColorToGray gives, (r + g + b) / 3, keeping its colour
 * key and alpha. Returns the blit's result, -1 for a null surface. */
int DrawSurface(SDL_Surface *source, SDL_Rect *sourceRect, SDL_Surface *destination, SDL_Rect *destinationRect);
/* The drawing functions take the surface first and the colour last, do
 * nothing for a null surface, and clip to the surface's clip rectangle.
 * Coordinates given separately (the XY variants) are cut to 16 bits; a width
 * or height of 0 or less draws nothing. */

/* Fills rect (the whole surface when null); rect itself is not altered. */
void DrawFillRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour);
void DrawFillRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
/* One-pixel outline drawn as four filled lines: top, bottom, left, right.
 * Nothing for a null rect. */
void DrawRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour);
void DrawRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
/* One-pixel outline without its four corner pixels (a side shorter than 3
 * pixels keeps only the lines that still have a length). Nothing for a null
 * rect. */
void DrawUnBoundedRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour);
void DrawUnBoundedRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
/* Row by row, one fill per row: row i of h has colourA + i x (colourB -
 * colourA) / h per component, in the surface's own format. Row 0 is colourA
 * exactly; colourB is never reached. Nothing for a height of 0. */
void FillHGradientRect(SDL_Surface *surface, SDL_Rect rect, Uint32 colourA, Uint32 colourB);
/* Column by column from colourA (left, exact) toward colourB, the same way
 * with the step divided by the width. */
void FillVGradientRect(SDL_Surface *surface, SDL_Rect rect, Uint32 colourA, Uint32 colourB);
/* n + 1 nested one-pixel frames from the outside in: frame k is the outline
 * inset by k in colourA + k x (colourB - colourA) / n (colourA alone when n
 * is 0), so frame 0 is colourA and frame n colourB. A frame left with no
 * width or height (the middle of a rectangle whose shorter side is even) is
 * still its two lines: the two middle rows or columns, or the 2 x 2 middle of
 * an even square, in that frame's colour. Frames stop when no room is left,
 * so too large an n never paints outside the rectangle. A negative n
 * draws the outline without corners in colourA. */
void GradientHalo(SDL_Surface *surface, SDL_Rect rect, int n, Uint32 colourA, Uint32 colourB);
/* Draws `text` literally (never as a format) with its top-left corner at
 * (x, y), with the glyphs in their places also when it starts left of or
 * above the clip rectangle: inside the clip it shows exactly what
 * nSDL_DrawString draws there, whatever the font's spacings (a negative
 * character spacing, which measures the text 0 wide or less, or one near
 * INT_MAX). When some glyph starts left of or above the clip, the glyphs
 * that reach it go through a scratch surface keyed on pure red, so pure red
 * (255, 0, 0) text does not show; when the scratch surface cannot be made
 * nothing is drawn. Positions are taken as they are (never narrowed to 16
 * bits, worked out in 64): a text that lies wholly outside the clip draws
 * nothing, however far away. Nothing for a null surface, font or text. */
void DrawClippedStr(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *text);
/* Intersection of a and b into out: x = max(a.x, b.x), y = max(a.y, b.y),
 * w = min(a.x + a.w, b.x + b.w) - x, h likewise. Rectangles that do not
 * overlap give an empty rectangle: w = h = 0 at (max x, max y), so nothing is
 * drawn through it. Null arguments are ignored. */
void IntersectRects(SDL_Rect *out, const SDL_Rect *a, const SDL_Rect *b);
/* Pseudo-random value in 0 ... n - 1; Rand(0) and Rand(1) give 0. The seed
 * starts from SDL_GetTicks() when it is 0 (from 1 when the tick count is 0
 * too, which would otherwise give 0 for ever) and then becomes
 * (seed x 16807 mod 2^32) mod 2147483647 at each call; the result is the new
 * seed modulo n. */
unsigned int Rand(unsigned int n);

#ifdef __cplusplus
}
#endif
#endif
