// The handheld's screen: the one video mode SDL's port offers; there is no
// window and no other driver to choose.
#include "platform/video.h"

extern "C" SDL_Surface *padkit_PlatformOpenScreen(int w, int h, int bpp) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    return SDL_SetVideoMode(w, h, bpp, 0);
}
