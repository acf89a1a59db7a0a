// The web page's screen. SDL runs on its dummy driver, which keeps the
// screen in memory; each show copies the 320 x 240 screen into the page's
// <canvas id="screen"> (page.js scales the canvas by whole pixels). A show
// also yields to the browser now and then, so that the page paints and
// stays responsive while a program draws without reading keys (a scripted
// run reads in virtual time and never waits on its own).
#include <stdlib.h>

#include <emscripten.h>

#include "padkit/platform.h"
#include "platform/host/keypad_internal.h"
#include "platform/video.h"

namespace {

// Longest time between two yields of a program that keeps showing.
constexpr double kFrameMs = 16;
double lastYield = 0;

// The screen's pixels as the page's canvas takes them (bytes R, G, B, A),
// converted by SDL's own blit, as a BMP shot converts them, so that the
// canvas and the desktop's pictures agree to the bit. Null when memory runs
// out; the caller frees the surface.
SDL_Surface *Rgba(SDL_Surface *screen) {
    SDL_Surface *rgba = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32,
                                             0x000000FF, 0x0000FF00, 0x00FF0000, 0);
    if (!rgba) return nullptr;
    SDL_Rect all = {0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)};
    if (SDL_LowerBlit(screen, &all, rgba, &all) != 0) {
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    Uint8 *p = static_cast<Uint8 *>(rgba->pixels);
    for (int i = 0; i < rgba->w * rgba->h; ++i) p[4 * i + 3] = 255;
    return rgba;
}

}  // namespace

EM_JS(void, padkit_web_paint, (const void *rgba, int w, int h, const char *shot), {
    Module.padkitPaint(HEAPU8.subarray(rgba, rgba + 4 * w * h), w, h,
                       shot ? UTF8ToString(shot) : null);
});

extern "C" SDL_Surface *padkit_PlatformOpenScreen(int w, int h, int bpp) {
    // The dummy driver is the only one this SDL has; the page shows it.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Surface *screen = SDL_SetVideoMode(w, h, bpp, 0);
    if (!screen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return screen;
}

extern "C" SDL_Surface *wPlatform_Screen(void) { return SDL_GetVideoSurface(); }

extern "C" int wPlatform_Show(SDL_Surface *screen) {
    if (!screen) return 0;
    SDL_Surface *rgba = Rgba(screen);
    if (rgba) {
        padkit_web_paint(rgba->pixels, rgba->w, rgba->h, nullptr);
        SDL_FreeSurface(rgba);
    }
    const double now = emscripten_get_now();
    if (now - lastYield >= kFrameMs) {
        lastYield = now;
        emscripten_sleep(0);
    }
    return SDL_Flip(screen) == 0 ? 1 : 0;
}

// The page keeps the picture by name; a BMP file is written at `name` too
// where one can be, as on the desktop, for programs that read their shots
// back. Only the page's picture decides success.
bool padkit::host::SaveShot(const char *name) {
    SDL_Surface *screen = wPlatform_Screen();
    SDL_Surface *rgba = screen ? Rgba(screen) : nullptr;
    if (!rgba) return false;
    padkit_web_paint(rgba->pixels, rgba->w, rgba->h, name);
    SDL_FreeSurface(rgba);
    SDL_SaveBMP(screen, name);
    return true;
}
