/* Backgrounds: how a rectangle is painted. */
#ifndef PADKIT_BACKGROUND_H
#define PADKIT_BACKGROUND_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds: 0 plain colourA; 1 rows colourA (top) to colourB; 2 columns colourA
 * (left) to colourB; 3 halo colourA (edge) to colourB (middle), with
 * min(w, h) / 2 inner frames; 4 bar, the top h / 2 rows colourA to colourB
 * and the other rows colourB to colourA; 5 image once over colourA: its
 * top-left part of at most w x h pixels at (x, y); 6 image tiled over colourA
 * from (x, y), tiles cut at the right and bottom edges. Kinds 5 and 6 without
 * an image paint nothing, not even colourA. Any other kind paints nothing.
 * A background does not own its image. */
typedef struct Background {
    Uint32 colourA;
    Uint32 colourB;
    SDL_Surface *image;
    Sint16 kind;
} Background;

/* New background without image (a plain block, freed with free), or null
 * when memory runs out. */
Background *wBackgroundColor(Uint32 colourA, Uint32 colourB, int kind);
/* New background with both colours 0 and `image` (not owned), or null when
 * memory runs out. */
Background *wBackgroundImage(SDL_Surface *image, int kind);
/* Change both colours and the kind; null is ignored. */
void wBG_SetColor(Background *background, Uint32 colourA, Uint32 colourB, int kind);
/* Changes the image and the kind; null is ignored. */
void wBG_SetImage(Background *background, SDL_Surface *image, int kind);
/* Paints the background over `rect` on the toolkit's screen (rect is not
 * altered); nothing for a null background or rect, or without a video
 * mode. */
void wBG_Draw(Background *background, SDL_Rect *rect);

#ifdef __cplusplus
}
#endif
#endif
