// The desktop's screen surface, made to look like the handheld's.
#include <SDL/SDL.h>

#include "padkit/platform.h"

extern "C" {

void wPlatform_PrepareScreen(struct SDL_Surface *screen) {
    if (!screen || !screen->format || screen->format->BitsPerPixel != 8 || !screen->format->palette)
        return;
    SDL_Color greys[256];
    for (int i = 0; i < 256; ++i) {
        const Uint8 level = static_cast<Uint8>(i);
        greys[i] = SDL_Color{level, level, level, 0};
    }
    SDL_SetColors(screen, greys, 0, 256);
}

}  // extern "C"
