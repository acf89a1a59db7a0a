// Custom font data of unknown length: the checked loader takes exactly the
// data whose size its cell announces and refuses anything else; a font it
// takes measures and draws any text inside the box its width and height
// give, and frees cleanly.
#include <SDL/SDL.h>

#include <stdlib.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit/nSDL_CustomFonts.h"
#include "padkit/nsdl.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Glyphs are made in the screen's format: a dummy 16-bit one.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(320, 240, 16, 0)) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    // The first byte says how much of the rest is font data; the rest is
    // the text to draw.
    fuzz::Input in(data, size);
    const unsigned split = in.Byte();
    const size_t available = size - 1;
    size_t length = available;
    if (split < 255) length = available * split / 255;
    const Uint8 *font_data = data + 1;
    const std::string text(reinterpret_cast<const char *>(data + 1 + length), available - length);

    nSDL_Font *font = nSDL_LoadCustomFontChecked(font_data, length, 255, 255, 255);
    const bool whole = length >= 2 && length == nSDL_CustomFontSize(font_data[0], font_data[1]);
    // Short, long or inconsistent data is refused.
    if (!whole) FUZZ_CHECK(font == nullptr);
    if (!font) return 0;

    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 80, 60, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (s) {
        SDL_FillRect(s, nullptr, 0);
        const int x = 3, y = 2;
        nSDL_DrawStringCF(s, font, x, y, "%s", text.c_str());
        const int w = nSDL_GetStringWidth(font, text.c_str());
        const int h = nSDL_GetStringHeightCF(font, text.c_str());
        FUZZ_CHECK(w >= 0 && h >= 0);
        for (int py = 0; py < s->h; ++py)
            for (int px = 0; px < s->w; ++px) {
                const Uint16 p = static_cast<Uint16 *>(s->pixels)[py * (s->pitch / 2) + px];
                if (p) FUZZ_CHECK(px >= x && px < x + w && py >= y && py < y + h);
            }
        SDL_FreeSurface(s);
    }
    nSDL_FreeFont(font);
    return 0;
}
