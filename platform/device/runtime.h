// The handheld's runtime and SDL port, for the device half's own sources:
// the stand-in boundary header by default, the real headers when the build
// turns the stand-in off (PADKIT_DEVICE_STANDIN=OFF).
#ifndef PADKIT_PLATFORM_DEVICE_RUNTIME_H
#define PADKIT_PLATFORM_DEVICE_RUNTIME_H

#ifdef PADKIT_DEVICE_STANDIN
#include "platform/device/standin/padkit_boundary.h"
#else
#include <SDL/SDL.h>
#include <dirent.h>
#include <os.h>
#endif

#endif
