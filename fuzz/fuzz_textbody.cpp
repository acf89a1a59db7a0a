// The text engine: any text, width, font and spacing. The layout always
// ends; its rows cover the text in order, with nothing or exactly one space
// or mark between two rows; no row holds a mark or a line feed; a row of two
// characters or more fits its width (strictly narrower); and drawing the
// rows changes no pixel outside the clip.
#include <SDL/SDL.h>

#include <stdlib.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit/nsdl.h"
#include "padkit/textbody.h"

namespace {

nSDL_Font *fonts[3];

bool Separator(char c) { return c == ' ' || c == 0x15 || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::LoadBuiltInFaces(fonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    nSDL_Font *font = fonts[in.Below(3)];
    // Spacing may be negative: rows must still end.
    font->charSpacing = static_cast<int>(in.Below(8)) - 3;
    font->monospaced = static_cast<Uint8>(in.Below(2));
    const int width = static_cast<int>(in.Below(200));
    const std::string text = in.Rest();
    const char *begin = text.c_str();

    TextBody body = getTextBody(font, width, begin);
    if (text.empty() || width < 20) {
        FUZZ_CHECK(body.count == 0 && body.rows == nullptr);
        free(body.rows);
        return 0;
    }
    const char *end = begin + strlen(begin);  // the text stops at its first NUL
    const char *at = begin;
    for (int i = 0; i < body.count; ++i) {
        const TextRow &row = body.rows[i];
        FUZZ_CHECK(row.length >= 0);
        FUZZ_CHECK(row.start >= begin && row.start + row.length <= end);
        // Nothing, or one separator, since the previous row.
        FUZZ_CHECK(row.start == at || (row.start == at + 1 && Separator(*at)));
        for (int k = 0; k < row.length; ++k) FUZZ_CHECK(row.start[k] != 0x15 && row.start[k] != '\n');
        if (row.length >= 2) {
            const std::string shown(row.start, static_cast<size_t>(row.length));
            FUZZ_CHECK(nSDL_GetStringWidth(font, shown.c_str()) < width);
        }
        at = row.start + row.length;
    }
    // The whole text is laid out (unless memory ran out, which it does not
    // here), up to at most one final separator.
    FUZZ_CHECK(at == end || (at + 1 == end && Separator(*at)));

    // Drawing a range of rows stays inside the clip.
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 48, 40, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (s) {
        SDL_FillRect(s, nullptr, 0);
        SDL_Rect clip = {8, 6, 30, 24};
        SDL_SetClipRect(s, &clip);
        const int first = static_cast<int>(in.Below(4)), count = static_cast<int>(in.Below(6));
        DrawTextBody(s, font, static_cast<int>(in.Below(40)) - 20, static_cast<int>(in.Below(40)) - 20, &body,
                     first, count);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Uint16 p = static_cast<Uint16 *>(s->pixels)[y * (s->pitch / 2) + x];
                if (p) FUZZ_CHECK(x >= 8 && x < 38 && y >= 6 && y < 30);
            }
        SDL_FreeSurface(s);
    }
    free(body.rows);
    return 0;
}
