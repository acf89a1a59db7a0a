// Whole BMP files of every depth (1, 4, 8, 16, 24 and 32 bits, rows either
// way up, short or full palettes), their sizes, palettes and pixels taken
// from the input: each is taken as a pixmap, and every pixel of its picture
// reads as the colour a second, independent reading of the file's bytes
// gives (as the picture's format stores that colour).
#include <SDL/SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "padkit.h"

namespace {

std::string path;

struct Colour {
    Uint8 r, g, b;
};

void Put(std::vector<Uint8> &b, size_t at, Uint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<Uint8>(value >> (8 * i));
}

// The picture's pixel (x, y) as components.
Colour PixelOf(SDL_Surface *s, int x, int y) {
    const int bytes = s->format->BytesPerPixel;
    const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * bytes;
    Uint32 v = 0;
    switch (bytes) {
    case 1: v = *p; break;
    case 2: v = *reinterpret_cast<const Uint16 *>(p); break;
    case 3: v = static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 | static_cast<Uint32>(p[2]) << 16; break;
    default: v = *reinterpret_cast<const Uint32 *>(p); break;
    }
    Colour c;
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
}

// `c` as the picture's format stores it.
Colour Stored(SDL_Surface *s, Colour c) {
    Colour out;
    SDL_GetRGB(SDL_MapRGB(s->format, c.r, c.g, c.b), s->format, &out.r, &out.g, &out.b);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    path = "/tmp/padkit-fuzz-bmpdepths-" + std::to_string(getpid()) + ".bmp";
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(320, 240, 16, 0)) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    static const int kDepths[] = {1, 4, 8, 16, 24, 32};
    const int bits = kDepths[in.Below(6)];
    const int w = 1 + static_cast<int>(in.Below(40)), h = 1 + static_cast<int>(in.Below(40));
    const bool topDown = in.Below(2) != 0;
    const bool paletted = bits <= 8;
    // Entries written: all 2^bits (the count field 0), or a shorter list.
    const int most = paletted ? 1 << bits : 0;
    const int counted = paletted && in.Below(2) ? 1 + static_cast<int>(in.Below(most)) : 0;
    const int entries = paletted ? (counted ? counted : most) : 0;

    const size_t offset = 14 + 40 + 4 * static_cast<size_t>(entries);
    const size_t row = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
    std::vector<Uint8> file(offset + row * h, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put(file, 2, static_cast<Uint32>(file.size()), 4);
    Put(file, 10, static_cast<Uint32>(offset), 4);
    Put(file, 14, 40, 4);
    Put(file, 18, static_cast<Uint32>(w), 4);
    Put(file, 22, static_cast<Uint32>(topDown ? -h : h), 4);
    Put(file, 26, 1, 2);
    Put(file, 28, static_cast<Uint32>(bits), 2);
    Put(file, 46, static_cast<Uint32>(counted), 4);
    std::vector<Colour> palette(entries);
    for (int i = 0; i < entries; ++i) {
        palette[i] = {in.Byte(), in.Byte(), in.Byte()};
        file[54 + 4 * i] = palette[i].b;
        file[54 + 4 * i + 1] = palette[i].g;
        file[54 + 4 * i + 2] = palette[i].r;
    }
    // The pixels, row 0 on top, as the reference reads them back.
    std::vector<Colour> expected(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        Uint8 *line = &file[offset + row * (topDown ? y : h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            Colour &c = expected[static_cast<size_t>(y) * w + x];
            if (paletted) {
                // Only indices inside the palette: others are no picture.
                const int index = in.Byte() % entries;
                const int bit = x * bits;
                line[bit / 8] |= static_cast<Uint8>(index << (8 - bits - bit % 8));
                c = palette[index];
            } else if (bits == 16) {
                // 5-5-5, each component's five bits at the top of its byte.
                const Uint32 v = static_cast<Uint32>(in.Byte()) | static_cast<Uint32>(in.Byte()) << 8;
                Put(file, offset + row * (topDown ? y : h - 1 - y) + 2 * x, v, 2);
                c = {static_cast<Uint8>(((v >> 10) & 31) << 3), static_cast<Uint8>(((v >> 5) & 31) << 3),
                     static_cast<Uint8>((v & 31) << 3)};
            } else {
                const int bytes = bits / 8;
                Uint8 *p = line + bytes * x;
                for (int i = 0; i < bytes; ++i) p[i] = in.Byte();
                c = {p[2], p[1], p[0]};
            }
        }
    }

    FILE *out = fopen(path.c_str(), "wb");
    if (!out) return 0;
    fwrite(file.data(), 1, file.size(), out);
    fclose(out);
    Widget *pixmap = wPixmapBMP(path.c_str());
    remove(path.c_str());
    // A whole file of a kind the loader reads is always taken.
    FUZZ_CHECK(pixmap != nullptr);
    SDL_Surface *picture = static_cast<PixmapArgs *>(pixmap->args)->surface;
    FUZZ_CHECK(picture && picture->w == w && picture->h == h);
    FUZZ_CHECK(SDL_LockSurface(picture) == 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour got = PixelOf(picture, x, y);
            const Colour want = Stored(picture, expected[static_cast<size_t>(y) * w + x]);
            if (got.r != want.r || got.g != want.g || got.b != want.b)
                fprintf(stderr, "%d bits, %d x %d%s: pixel (%d, %d) reads %d,%d,%d instead of %d,%d,%d\n", bits, w,
                        h, topDown ? " top-down" : "", x, y, got.r, got.g, got.b, want.r, want.g, want.b);
            FUZZ_CHECK(got.r == want.r && got.g == want.g && got.b == want.b);
        }
    SDL_UnlockSurface(picture);
    wConstruct_DontSaveImage(wNewConstruct(pixmap));
    wCloseConstruct(pixmap);
    return 0;
}
