/* Colours and drawing primitives. Colours are pixel values of the video
 * surface's format (RGB); rectangles are SDL rectangles. */
#ifndef PADKIT_GENERAL_H
#define PADKIT_GENERAL_H

#include <SDL/SDL.h>
#include "nsdl.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Colour of (r, g, b) in the video surface's format. */
Uint32 RGB(Uint8 r, Uint8 g, Uint8 b);
Uint8 Red(Uint32 colour);
Uint8 Green(Uint32 colour);
Uint8 Blue(Uint32 colour);
/* Each component c becomes c + percent x (255 - c) / 100; a percent of 100 or
 * more, or negative, counts as 100. */
Uint32 Lighter(Uint32 colour, int percent);
/* Each component c becomes c - percent x c / 100 (percent as for Lighter). */
Uint32 Darker(Uint32 colour, int percent);
Uint32 ColorToGray(Uint32 colour);
/* Darker for light colours, Lighter for dark ones. */
Uint32 Contrasted(Uint32 colour, int percent);

/* New 16-bit surface of w x h, or null. */
SDL_Surface *NewSurface(int w, int h);
/* Blits `source` (all of it when sourceRect is null) onto `destination` at
 * destinationRect's position (the origin when null); the caller's rectangle
 * is not altered. Returns the blit's result, -1 for a null surface. */
int DrawSurface(SDL_Surface *source, SDL_Rect *sourceRect, SDL_Surface *destination, SDL_Rect *destinationRect);
/* Fills rect (the whole surface when null). */
void DrawFillRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour);
void DrawFillRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
/* One-pixel outline. */
void DrawRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour);
void DrawRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
/* One-pixel outline without its four corner pixels. */
void DrawUnBoundedRect(SDL_Surface *surface, SDL_Rect *rect, Uint32 colour);
void DrawUnBoundedRectXY(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
/* Row by row from colourA (top, exact) toward colourB (never reached). */
void FillHGradientRect(SDL_Surface *surface, SDL_Rect rect, Uint32 colourA, Uint32 colourB);
/* Column by column from colourA (left) toward colourB. */
void FillVGradientRect(SDL_Surface *surface, SDL_Rect rect, Uint32 colourA, Uint32 colourB);
/* n + 1 nested frames from colourA (outside) to colourB (frame n). */
void GradientHalo(SDL_Surface *surface, SDL_Rect rect, int n, Uint32 colourA, Uint32 colourB);
/* Draws `text` literally (never as a format) with its top-left corner at
 * (x, y), correct also when it starts left of or above the clip rectangle. */
void DrawClippedStr(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *text);
/* Intersection of a and b. Rectangles that do not overlap give an empty
 * rectangle: w = h = 0 at (max x, max y), so nothing is drawn through it. */
void IntersectRects(SDL_Rect *out, const SDL_Rect *a, const SDL_Rect *b);
/* Pseudo-random value in 0 ... n - 1; Rand(0) and Rand(1) give 0. */
unsigned int Rand(unsigned int n);

#ifdef __cplusplus
}
#endif
#endif
