// The handheld's screen: the one video mode SDL's port offers; there is no
// window and no other driver to choose, and the screen is the video surface.
#include "padkit/platform.h"
#include "platform/video.h"

extern "C" SDL_Surface *padkit_PlatformOpenScreen(int w, int h, int bpp) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    return SDL_SetVideoMode(w, h, bpp, 0);
}

extern "C" SDL_Surface *wPlatform_Screen(void) { return SDL_GetVideoSurface(); }

extern "C" int wPlatform_Show(SDL_Surface *screen) {
    if (!screen) return 0;
    return SDL_Flip(screen) == 0 ? 1 : 0;
}
