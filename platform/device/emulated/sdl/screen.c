/* The emulated handheld's screen as the handheld's SDL port gives it: in
 * the grey-scale model's 8-bit mode, pixel value i shows grey level i, not
 * SDL's default colour cube. Programs are linked with
 * --wrap=SDL_SetVideoMode, so that their calls come here; a program that
 * watches the mode itself (the test suite) defines the wrap and calls
 * padkit_emulated_SetVideoMode as SDL's own. */
#include "SDL.h"

SDL_Surface *__real_SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags);
SDL_Surface *__wrap_SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags);
SDL_Surface *padkit_emulated_SetVideoMode(int width, int height, int bpp, Uint32 flags);

__attribute__((weak)) SDL_Surface *__wrap_SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    return padkit_emulated_SetVideoMode(width, height, bpp, flags);
}

SDL_Surface *padkit_emulated_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    SDL_Surface *screen = __real_SDL_SetVideoMode(width, height, bpp, flags);
    if (screen && screen->format->BitsPerPixel == 8 && screen->format->palette) {
        SDL_Color greys[256];
        int i;
        for (i = 0; i < 256; ++i) {
            greys[i].r = greys[i].g = greys[i].b = (Uint8)i;
            greys[i].unused = 0;
        }
        SDL_SetColors(screen, greys, 0, 256);
    }
    return screen;
}
