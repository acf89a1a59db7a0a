// BMP files from outside: any bytes written to a file and opened as a
// pixmap give either nothing or a picture whose sides are those the header
// announces, within the toolkit's limit; nothing leaks either way.
#include <SDL/SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit.h"

namespace {

std::string path;

int32_t Le32(const uint8_t *p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    path = "/tmp/padkit-fuzz-bmp-" + std::to_string(getpid()) + ".bmp";
    // Pictures are converted to the screen's format: a dummy one.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(320, 240, 16, 0)) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *file = fopen(path.c_str(), "wb");
    if (!file) return 0;
    fwrite(data, 1, size, file);
    fclose(file);

    Widget *pixmap = wPixmapBMP(path.c_str());
    remove(path.c_str());
    if (!pixmap) return 0;
    // Taken: the header was whole and said these sides (16-bit ones in the
    // 12-byte OS/2 header).
    FUZZ_CHECK(size >= 26);
    const bool core = Le32(data + 14) == 12;
    const int w = core ? data[18] | data[19] << 8 : Le32(data + 18);
    const int h = core ? data[20] | data[21] << 8 : Le32(data + 22);
    const int absH = h < 0 ? -h : h;
    PixmapArgs *args = static_cast<PixmapArgs *>(pixmap->args);
    FUZZ_CHECK(args && args->surface);
    FUZZ_CHECK(args->surface->w == w && args->surface->h == absH);
    FUZZ_CHECK(w > 0 && absH > 0 && w <= PADKIT_IMAGE_SIDE_MAX && absH <= PADKIT_IMAGE_SIDE_MAX);
    // A pixmap never shown is freed with its picture.
    wConstruct_DontSaveImage(wNewConstruct(pixmap));
    wCloseConstruct(pixmap);
    return 0;
}
