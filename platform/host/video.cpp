// The desktop's screen: a window on X11, or SDL's dummy driver when there is
// no display to open one on. SDL 1.2 left to itself falls back on drivers
// that write escape codes into the terminal (aalib, caca) and then read the
// keyboard from it; a toolkit program would wait on that keyboard for ever.
//
// With PADKIT_SCALE=2 or 3 the window is that many times larger and the
// toolkit draws on a screen surface of its own, of the handheld's size; each
// show copies it into the window by whole pixels.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "padkit/platform.h"
#include "platform/host/keypad_internal.h"
#include "platform/video.h"

namespace {

// The scaled window and the toolkit's own screen drawn into it; both null
// when the window is the toolkit's screen itself.
SDL_Surface *window = nullptr;
SDL_Surface *own = nullptr;
int scale = 1;

// The program's name, for the window's title.
const char *ProgramName() {
    const char *name = program_invocation_short_name;
    return name && *name ? name : "padkit";
}

// PADKIT_SCALE: 2 or 3; anything else is 1.
int ScaleAsked() {
    const char *value = getenv("PADKIT_SCALE");
    if (value && (strcmp(value, "2") == 0 || strcmp(value, "3") == 0)) return value[0] - '0';
    return 1;
}

void DropOwnScreen() {
    if (own) SDL_FreeSurface(own);
    own = nullptr;
    window = nullptr;
    scale = 1;
}

// The toolkit's screen for a window `k` times its size: same depth, masks
// and colours, so that colours mapped on one are the other's.
SDL_Surface *MakeOwnScreen(SDL_Surface *video, int w, int h) {
    const SDL_PixelFormat *f = video->format;
    SDL_Surface *screen =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    if (screen && f->palette && screen->format->palette)
        SDL_SetColors(screen, f->palette->colors, 0, f->palette->ncolors);
    return screen;
}

SDL_Surface *OpenOn(const char *driver, int w, int h, int bpp) {
    if (driver) setenv("SDL_VIDEODRIVER", driver, 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_WM_SetCaption(ProgramName(), ProgramName());
    const int k = ScaleAsked();
    SDL_Surface *video = SDL_SetVideoMode(w * k, h * k, bpp, 0);
    if (video && k > 1) {
        own = MakeOwnScreen(video, w, h);
        if (!own) video = nullptr;
        window = video;
        scale = k;
    }
    if (!video) {
        DropOwnScreen();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return own ? own : video;
}

// The scaled window is still the video surface (the program may have quit
// SDL or set another mode since).
bool Scaled(const SDL_Surface *video) {
    return own && video && video == window && video->w == own->w * scale &&
           video->h == own->h * scale && video->format->BytesPerPixel == own->format->BytesPerPixel;
}

// Copies the toolkit's screen into the window, each pixel a k x k square.
void CopyScaled(SDL_Surface *video) {
    // The window shows the colours the toolkit's screen was given.
    SDL_Palette *from = own->format->palette, *to = video->format->palette;
    if (from && to &&
        (from->ncolors != to->ncolors || memcmp(from->colors, to->colors, from->ncolors * sizeof(SDL_Color)) != 0))
        SDL_SetColors(video, from->colors, 0, from->ncolors);
    if (SDL_MUSTLOCK(video) && SDL_LockSurface(video) != 0) return;
    const int bytes = own->format->BytesPerPixel;
    for (int y = 0; y < own->h; ++y) {
        const Uint8 *src = static_cast<const Uint8 *>(own->pixels) + y * own->pitch;
        Uint8 *first = static_cast<Uint8 *>(video->pixels) + y * scale * video->pitch;
        Uint8 *dst = first;
        for (int x = 0; x < own->w; ++x, src += bytes)
            for (int i = 0; i < scale; ++i, dst += bytes) memcpy(dst, src, bytes);
        for (int i = 1; i < scale; ++i) memcpy(first + i * video->pitch, first, own->w * scale * bytes);
    }
    if (SDL_MUSTLOCK(video)) SDL_UnlockSurface(video);
}

}  // namespace

extern "C" SDL_Surface *padkit_PlatformOpenScreen(int w, int h, int bpp) {
    DropOwnScreen();
    // 1. The user's choice of driver.
    const char *asked = getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return OpenOn(nullptr, w, h, bpp);
    // 2. A window where a display is named, else headless, which the user
    // is told about: no window comes.
    const char *display = getenv("DISPLAY");
    if (display && *display) {
        SDL_Surface *screen = OpenOn("x11", w, h, bpp);
        if (screen) return screen;
        fprintf(stderr, "padkit: the display \"%s\" cannot be reached: running headless, without a window\n",
                display);
    } else {
        fprintf(stderr, "padkit: no display (DISPLAY is not set): running headless, without a window\n");
    }
    return OpenOn("dummy", w, h, bpp);
}

extern "C" SDL_Surface *wPlatform_Screen(void) {
    SDL_Surface *video = SDL_GetVideoSurface();
    return Scaled(video) ? own : video;
}

extern "C" int wPlatform_Show(SDL_Surface *screen) {
    if (!screen) return 0;
    padkit::host::ScriptShowing(wPlatform_Screen());
    SDL_Surface *video = SDL_GetVideoSurface();
    if (screen == own && Scaled(video)) {
        CopyScaled(video);
        screen = video;
    }
    return SDL_Flip(screen) == 0 ? 1 : 0;
}

// A script's shot is a BMP file of the toolkit's screen, 320 x 240 at any
// window scale.
bool padkit::host::SaveShot(const char *file) {
    SDL_Surface *screen = wPlatform_Screen();
    return screen && SDL_SaveBMP(screen, file) == 0;
}
