// The handheld's fonts come from its own SDL port: each font has its own
// glyphs there.
#include "platform/shared_fonts.h"

extern "C" nSDL_Font *padkit_LoadSharedFont(int id, Uint8 r, Uint8 g, Uint8 b) {
    return nSDL_LoadFont(id, r, g, b);
}

extern "C" void padkit_ReleaseSharedFonts(void) {}
