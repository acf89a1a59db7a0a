// Showing the screen.
#include "core/present.h"

namespace {

unsigned long presented = 0;

}  // namespace

extern "C" {

int padkit_Present(SDL_Surface *screen) {
    // SDL 1.2 dereferences the surface it is asked to flip.
    if (!screen) return 0;
    ++presented;
    return SDL_Flip(screen) == 0 ? 1 : 0;
}

unsigned long padkit_PresentCount(void) { return presented; }

}  // extern "C"
