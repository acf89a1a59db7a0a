// The one way the toolkit shows what it drew: every flip goes through here.
// Not part of the public API.
#ifndef PADKIT_CORE_PRESENT_H
#define PADKIT_CORE_PRESENT_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

// Shows `screen` on the display (SDL_Flip). A null screen (no video mode
// was set, or wInitSDL failed) shows nothing: the screens' loops go on
// reading keys and return as they would with a picture. Returns 1 once
// flipped, 0 for a null screen or when SDL refuses the flip.
int padkit_Present(SDL_Surface *screen);

// Screens flipped by padkit_Present since the program started (null screens
// are not counted); tests count flips with it.
unsigned long padkit_PresentCount(void);

#ifdef __cplusplus
}
#endif
#endif
