// Showing the screen.
#include "core/present.h"

#include "padkit/platform.h"

namespace {

unsigned long presented = 0;

}  // namespace

extern "C" {

int padkit_Present(SDL_Surface *screen) {
    // SDL 1.2 dereferences the surface it is asked to flip.
    if (!screen) return 0;
    ++presented;
    return wPlatform_Show(screen);
}

unsigned long padkit_PresentCount(void) { return presented; }

}  // extern "C"
