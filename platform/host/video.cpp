// The desktop's screen: a window on X11, or SDL's dummy driver when there is
// no display to open one on. SDL 1.2 left to itself falls back on drivers
// that write escape codes into the terminal (aalib, caca) and then read the
// keyboard from it; a toolkit program would wait on that keyboard for ever.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "platform/video.h"

namespace {

// The program's name, for the window's title.
const char *ProgramName() {
    const char *name = program_invocation_short_name;
    return name && *name ? name : "padkit";
}

SDL_Surface *OpenOn(const char *driver, int w, int h, int bpp) {
    if (driver) setenv("SDL_VIDEODRIVER", driver, 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_WM_SetCaption(ProgramName(), ProgramName());
    SDL_Surface *screen = SDL_SetVideoMode(w, h, bpp, 0);
    if (!screen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return screen;
}

}  // namespace

extern "C" SDL_Surface *padkit_PlatformOpenScreen(int w, int h, int bpp) {
    // 1. The user's choice of driver.
    const char *asked = getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return OpenOn(nullptr, w, h, bpp);
    // 2. A window where a display is named, else headless.
    const char *display = getenv("DISPLAY");
    if (display && *display) {
        SDL_Surface *screen = OpenOn("x11", w, h, bpp);
        if (screen) return screen;
    }
    return OpenOn("dummy", w, h, bpp);
}
