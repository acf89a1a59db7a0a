/* Backgrounds: how a rectangle is painted. */
#ifndef PADKIT_BACKGROUND_H
#define PADKIT_BACKGROUND_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds: 0 plain colourA; 1 rows colourA (top) to colourB; 2 columns colourA
 * (left) to colourB; 3 halo colourA (edge) to colourB (middle); 4 bar, top half
 * colourA to colourB and bottom half colourB to colourA; 5 image once over
 * colourA; 6 image tiled over colourA. Any other kind paints nothing. */
typedef struct Background {
    Uint32 colourA;
    Uint32 colourB;
    SDL_Surface *image;
    Sint16 kind;
} Background;

/* New background without image (malloc'd, freed with free), or null. */
Background *wBackgroundColor(Uint32 colourA, Uint32 colourB, int kind);
/* New background with both colours 0 and `image` (not owned), or null. */
Background *wBackgroundImage(SDL_Surface *image, int kind);
void wBG_SetColor(Background *background, Uint32 colourA, Uint32 colourB, int kind);
void wBG_SetImage(Background *background, SDL_Surface *image, int kind);
/* Paints the background over `rect` on the video surface; nothing for null. */
void wBG_Draw(Background *background, SDL_Rect *rect);

#ifdef __cplusplus
}
#endif
#endif
