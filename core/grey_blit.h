// Pictures drawn on the grey-scale hardware's 8-bit screen. Not part of the
// public API.
#ifndef PADKIT_CORE_GREY_BLIT_H
#define PADKIT_CORE_GREY_BLIT_H

#include <SDL/SDL.h>

// SDL_UpperBlit, except onto an 8-bit surface whose palette holds only
// greys (the grey screen and copies of it) from a surface of more bits: each
// pixel then shows the grey of the toolkit's rule, (r + g + b) / 3, as
// ColorToGray gives it, instead of SDL's quantisation to the palette (which
// draws a gradient of one grey in stripes). The source's colour key and its
// alpha (the surface's, or each pixel's) are kept. Clips and writes back
// `dstRect` as SDL_UpperBlit does; -1 for a null or locked surface.
int padkit_BlitPicture(SDL_Surface *src, SDL_Rect *srcRect, SDL_Surface *dst, SDL_Rect *dstRect);

#endif
