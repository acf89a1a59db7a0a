// Text drawing at any position, with any clip rectangle: nSDL_DrawString and
// DrawClippedStr change no pixel outside the clip, and none outside the box
// the string's measured width and height give at its position.
#include <SDL/SDL.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit/general.h"
#include "padkit/nsdl.h"

namespace {

constexpr int kW = 64, kH = 48;
constexpr Uint16 kPaper = 0x1234;

nSDL_Font *fonts[3];

Uint16 Pixel(SDL_Surface *s, int x, int y) {
    return static_cast<Uint16 *>(s->pixels)[y * (s->pitch / 2) + x];
}

bool Inside(long long px, long long py, long long x, long long y, long long w, long long h) {
    return px >= x && px < x + w && py >= y && py < y + h;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::LoadBuiltInFaces(fonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    nSDL_Font *font = fonts[in.Below(3)];
    font->charSpacing = static_cast<int>(in.Below(4));
    font->lineSpacing = static_cast<int>(in.Below(4));
    font->monospaced = static_cast<Uint8>(in.Below(2));
    const bool clipped = in.Below(2) == 1;
    // Any position for nSDL_DrawString; DrawClippedStr takes its position
    // within 16 bits, as SDL rectangles do.
    int x = in.Int32(), y = in.Int32();
    if (in.Below(2)) {  // mostly near the surface, where the ink shows
        x = static_cast<int>(static_cast<int8_t>(x));
        y = static_cast<int>(static_cast<int8_t>(y));
    }
    if (clipped) {
        x = static_cast<int>(static_cast<int16_t>(x)) % 30000;
        y = static_cast<int>(static_cast<int16_t>(y)) % 30000;
    }
    SDL_Rect clip;
    clip.x = static_cast<Sint16>(static_cast<int>(in.Below(kW + 8)) - 4);
    clip.y = static_cast<Sint16>(static_cast<int>(in.Below(kH + 8)) - 4);
    clip.w = static_cast<Uint16>(in.Below(kW + 4));
    clip.h = static_cast<Uint16>(in.Below(kH + 4));
    const std::string text = in.Text(80);

    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, kW, kH, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (!s) return 0;
    SDL_FillRect(s, nullptr, kPaper);
    SDL_SetClipRect(s, &clip);
    SDL_Rect inForce;
    SDL_GetClipRect(s, &inForce);
    if (clipped)
        DrawClippedStr(s, font, x, y, text.c_str());
    else
        nSDL_DrawString(s, font, x, y, "%s", text.c_str());

    const int width = nSDL_GetStringWidth(font, text.c_str());
    const int height = nSDL_GetStringHeight(font, text.c_str());
    for (int py = 0; py < kH; ++py) {
        for (int px = 0; px < kW; ++px) {
            if (Pixel(s, px, py) == kPaper) continue;
            FUZZ_CHECK(Inside(px, py, inForce.x, inForce.y, inForce.w, inForce.h));
            FUZZ_CHECK(Inside(px, py, x, y, width, height));
        }
    }
    SDL_FreeSurface(s);
    return 0;
}
