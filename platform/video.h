// The platform's video start: which SDL driver shows the screen, and the
// window around it on desktops. Not part of the public API.
#ifndef PADKIT_PLATFORM_VIDEO_H
#define PADKIT_PLATFORM_VIDEO_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

// Starts SDL's video and sets a w x h mode of `bpp` bits with no flags.
// On the handheld that is the screen. On a desktop the screen is a window
// named after the program, on a real window driver, else on SDL's dummy
// driver (headless), never on a driver that draws into the terminal:
//   - SDL_VIDEODRIVER set: that driver, as the user asked;
//   - else with DISPLAY set: X11, and the dummy driver when no window can
//     be opened there (an unreachable or refusing server);
//   - else: the dummy driver.
// The driver chosen is left in SDL_VIDEODRIVER, for the programs and child
// processes that look at it. Returns the screen, or null when SDL cannot
// start or set the mode on any of them (SDL is then shut down again).
SDL_Surface *padkit_PlatformOpenScreen(int w, int h, int bpp);

#ifdef __cplusplus
}
#endif
#endif
