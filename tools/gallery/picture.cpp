/*
 * Converts SDL surfaces to RGB pictures, moves pictures to and from PNG files, compares two of
 * them and lays several out on one sheet. Both PNG directions work alike: a PngFile owns the open
 * file and libpng's records, the public function owns the pixels and row pointers, and a helper
 * guarded by setjmp streams the data. Reading and writing report failure as text, so an empty
 * string means success. ContactSheet draws its captions with SDL and reads them back through
 * PictureOf, which is why it needs a video mode set beforehand.
 */
#include "tools/gallery/picture.h"

#include <png.h>
#include <stdio.h>

#include <map>

#include "padkit.h"

namespace gallery {

namespace {

// Returns the raw pixel value in the surface's own format, which SDL_GetRGB then splits into
// components. The caller holds the surface's lock and keeps x and y in range. Rows are stepped by
// pitch, since SDL may pad them beyond the width.
Uint32 ReadPixel(SDL_Surface *surface, int x, int y) {
    const Uint8 *row = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch;
    switch (surface->format->BytesPerPixel) {
        case 1:
            return row[x];
        case 2:
            return reinterpret_cast<const Uint16 *>(row)[x];
        // No integer type is three bytes wide, so the value is put together in the machine's byte
        // order, as the format's masks expect.
        case 3: {
            const Uint8 *p = row + 3 * x;
            return SDL_BYTEORDER == SDL_LIL_ENDIAN ? (p[0] | p[1] << 8 | p[2] << 16)
                                                   : (p[2] | p[1] << 8 | p[0] << 16);
        }
        default:
            return reinterpret_cast<const Uint32 *>(row)[x];
    }
}

// Packs a colour into one number, 0xRRGGBB, so that different colours get different map keys: 255,
// 128, 0 becomes 0xFF8000.
Uint32 Key(const Uint8 *p) {
    return p[0] << 16 | p[1] << 8 | p[2];
}

// Closes the file and libpng's records however the reading or writing ends.
struct PngFile {
    FILE *file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Selects the destroy function, so it must match the create function used for `png`.
    bool writing = false;
    // Also runs on early returns, when the records may still be null. The records go before the
    // file, which libpng holds a pointer to but does not close.
    ~PngFile() {
        if (writing)
            png_destroy_write_struct(&png, info ? &info : nullptr);
        else
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) fclose(file);
    }
};

// libpng reports its errors by a long jump back into the function that
// called setjmp; these two keep nothing of their own that the jump could
// leave behind.
bool WriteImage(PngFile &out, png_bytep *rows, bool packed) {
    // setjmp gives 0 when first called; an error in a call below comes back here with another
    // value. The rows and the PngFile belong to the caller, so its ordinary return cleans them up.
    if (setjmp(png_jmpbuf(out.png))) return false;
    png_init_io(out.png, out.file);
    png_set_compression_level(out.png, 9);
    png_write_info(out.png, out.info);
    // The rows hold one byte per index; libpng squeezes them to the file's 1, 2 or 4 bits. This
    // follows png_write_info because libpng takes the depth from the header written there.
    if (packed) png_set_packing(out.png);
    png_write_image(out.png, rows);
    png_write_end(out.png, nullptr);
    return true;
}

// Reads the header and sets the reading up to give 8-bit RGB whatever the
// file holds.
bool ReadHeader(PngFile &in) {
    if (setjmp(png_jmpbuf(in.png))) return false;
    png_init_io(in.png, in.file);
    // ReadPng has already consumed the 8 signature bytes, so libpng must start after them.
    png_set_sig_bytes(in.png, 8);
    png_read_info(in.png, in.info);
    // Palettes become RGB, small greys become 8-bit, and transparency becomes an alpha channel,
    // which png_set_strip_alpha then removes.
    png_set_expand(in.png);
    png_set_strip_16(in.png);
    png_set_strip_alpha(in.png);
    png_set_gray_to_rgb(in.png);
    // Without this update png_get_rowbytes would still describe the file's layout instead of the
    // converted one that ReadPng checks.
    png_read_update_info(in.png, in.info);
    return true;
}

bool ReadImage(PngFile &in, png_bytep *rows) {
    if (setjmp(png_jmpbuf(in.png))) return false;
    png_read_image(in.png, rows);
    png_read_end(in.png, nullptr);
    return true;
}

}  // namespace

Picture PictureOf(SDL_Surface *surface) {
    if (!surface) return Picture();
    Picture picture(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            Uint8 *p = picture.At(x, y);
            SDL_GetRGB(ReadPixel(surface, x, y), surface->format, &p[0], &p[1], &p[2]);
        }
    SDL_UnlockSurface(surface);
    return picture;
}

std::string WritePng(const std::string &path, const Picture &picture) {
    if (picture.w <= 0 || picture.h <= 0) return "empty picture";
    // 1. The colours, in order of first appearance: few enough for a palette?
    std::map<Uint32, int> index;
    std::vector<png_color> palette;
    // Stops as soon as a 257th colour turns up, since that already rules a palette out.
    for (size_t i = 0; i < picture.rgb.size() && palette.size() <= 256; i += 3) {
        const Uint8 *p = &picture.rgb[i];
        // emplace inserts nothing for a known colour. A new one gets the palette's size before the
        // push as its index, so map and palette stay in step from 0.
        if (index.emplace(Key(p), static_cast<int>(palette.size())).second)
            palette.push_back(png_color{p[0], p[1], p[2]});
    }
    // When this is false the scan may have ended early and `index` may lack colours, so it is
    // consulted for indexed pictures alone.
    const bool indexed = palette.size() <= 256;

    // 2. Rows: palette indices or the components themselves.
    std::vector<Uint8> pixels;
    if (indexed) {
        pixels.reserve(picture.w * picture.h);
        for (size_t i = 0; i < picture.rgb.size(); i += 3)
            pixels.push_back(static_cast<Uint8>(index[Key(&picture.rgb[i])]));
    } else {
        pixels = picture.rgb;
    }
    const int rowBytes = indexed ? picture.w : 3 * picture.w;
    std::vector<png_bytep> rows(picture.h);
    // The row pointers lead into `pixels`, which must not be resized until the image is written.
    for (int y = 0; y < picture.h; ++y) rows[y] = &pixels[y * rowBytes];

    // 3. The file.
    PngFile out;
    out.writing = true;
    out.file = fopen(path.c_str(), "wb");
    if (!out.file) return "cannot write " + path;
    out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!out.png) return "libpng cannot start";
    out.info = png_create_info_struct(out.png);
    if (!out.info) return "libpng cannot start";
    // The smallest depth whose indices reach the whole palette: 3 colours take 2 bits, 10 take 4,
    // and 17 take 8.
    const int depth = !indexed               ? 8
                      : palette.size() <= 2  ? 1
                      : palette.size() <= 4  ? 2
                      : palette.size() <= 16 ? 4
                                             : 8;
    png_set_IHDR(out.png, out.info, picture.w, picture.h, depth,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) png_set_PLTE(out.png, out.info, palette.data(), static_cast<int>(palette.size()));
    if (!WriteImage(out, rows.data(), depth < 8)) return "libpng failed to write " + path;
    return "";
}

std::string ReadPng(const std::string &path, Picture *picture) {
    *picture = Picture();
    PngFile in;
    in.file = fopen(path.c_str(), "rb");
    if (!in.file) return "cannot read " + path;
    png_byte signature[8];
    if (fread(signature, 1, 8, in.file) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return path + " is not a PNG file";
    in.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!in.png) return "libpng cannot start";
    in.info = png_create_info_struct(in.png);
    if (!in.info) return "libpng cannot start";
    if (!ReadHeader(in)) return "libpng failed to read " + path;
    const int w = static_cast<int>(png_get_image_width(in.png, in.info));
    const int h = static_cast<int>(png_get_image_height(in.png, in.info));
    // ReadImage fills this many bytes per row, so a row wider than 3 * w would run past the buffer
    // made below.
    if (png_get_rowbytes(in.png, in.info) != static_cast<png_size_t>(3 * w))
        return path + ": unexpected row layout";
    // Decoding goes into a local picture, so a failure halfway leaves the caller's one empty.
    Picture read(w, h);
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = read.At(0, y);
    if (!ReadImage(in, rows.data())) return "libpng failed to read " + path;
    *picture = read;
    return "";
}

long CountDifferences(const Picture &expected, const Picture &actual) {
    if (expected.w != actual.w || expected.h != actual.h) {
        // The larger area stands for all pixels: 320 x 240 against 160 x 120 gives 76800.
        const long a = static_cast<long>(expected.w) * expected.h;
        const long b = static_cast<long>(actual.w) * actual.h;
        return a > b ? a : b;
    }
    long n = 0;
    // Each comparison adds 0 or 1, so a pixel counts once however many of its components differ.
    for (size_t i = 0; i < expected.rgb.size(); i += 3)
        n += expected.rgb[i] != actual.rgb[i] || expected.rgb[i + 1] != actual.rgb[i + 1] ||
             expected.rgb[i + 2] != actual.rgb[i + 2];
    return n;
}

Picture DifferencePicture(const Picture &expected, const Picture &actual) {
    const int w = expected.w > actual.w ? expected.w : actual.w;
    const int h = expected.h > actual.h ? expected.h : actual.h;
    Picture out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inExpected = x < expected.w && y < expected.h;
            const bool inActual = x < actual.w && y < actual.h;
            Uint8 *p = out.At(x, y);
            const Uint8 *e = inExpected ? expected.At(x, y) : nullptr;
            const Uint8 *a = inActual ? actual.At(x, y) : nullptr;
            // A pixel that lies outside one of the pictures has a null pointer here and is marked
            // as different.
            if (e && a && e[0] == a[0] && e[1] == a[1] && e[2] == a[2]) {
                // A pale grey keeps the shapes readable under the red marks.
                const Uint8 grey = static_cast<Uint8>(192 + (e[0] + e[1] + e[2]) / 12);
                // Black gives 192 and white 192 + 765 / 12 = 255, so the grey fits a byte and
                // cannot be mistaken for the red mark.
                p[0] = p[1] = p[2] = grey;
            } else {
                p[0] = 255;
                p[1] = p[2] = 0;
            }
        }
    return out;
}

Picture ContactSheet(const std::vector<std::pair<std::string, Picture>> &pictures, int columns) {
    SDL_Surface *video = SDL_GetVideoSurface();
    if (!video || pictures.empty() || columns <= 0) return Picture();
    constexpr int kGap = 4, kCaption = 10, kCellW = 160, kCellH = 120;
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_TINYTYPE, 0, 0, 0);
    if (!font) return Picture();
    const int n = static_cast<int>(pictures.size());
    // Rounds up so that a partly filled last row gets its space: 7 pictures in 3 columns need (7 +
    // 2) / 3 = 3 rows.
    const int rows = (n + columns - 1) / columns;
    Picture sheet(kGap + columns * (kCellW + kGap), kGap + rows * (kCellH + kCaption + kGap));
    // A new Picture is black; white fills the gaps, unused cells and the area beside small
    // pictures.
    sheet.rgb.assign(sheet.rgb.size(), 255);
    // One strip serves all captions, cleared before each name is drawn.
    SDL_Surface *caption =
        SDL_CreateRGBSurface(0, kCellW, kCaption, video->format->BitsPerPixel, video->format->Rmask,
                             video->format->Gmask, video->format->Bmask, 0);
    for (int i = 0; i < n && caption; ++i) {
        const Picture &picture = pictures[i].second;
        // With 3 columns, picture 4 stands in column 1 of row 1, at left 4 + 164 = 168 and top 4 +
        // 134 = 138.
        const int left = kGap + (i % columns) * (kCellW + kGap);
        const int top = kGap + (i / columns) * (kCellH + kCaption + kGap);
        // 1. The picture at half size, each pixel the mean of a 2 x 2 block.
        for (int y = 0; y < kCellH && 2 * y + 1 < picture.h; ++y)
            for (int x = 0; x < kCellW && 2 * x + 1 < picture.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int sum = picture.At(2 * x, 2 * y)[c] + picture.At(2 * x + 1, 2 * y)[c] +
                                    picture.At(2 * x, 2 * y + 1)[c] +
                                    picture.At(2 * x + 1, 2 * y + 1)[c];
                    // Adding 2 rounds to the nearest value: a sum of 42 gives 11, and the largest,
                    // 1020, gives 255.
                    sheet.At(left + x, top + y)[c] = static_cast<Uint8>((sum + 2) / 4);
                }
        // 2. Its name underneath.
        SDL_FillRect(caption, nullptr, SDL_MapRGB(caption->format, 255, 255, 255));
        DrawClippedStr(caption, font, 1, 2, pictures[i].first.c_str());
        // Going through PictureOf turns the strip into RGB whatever the depth of the video mode.
        const Picture text = PictureOf(caption);
        for (int y = 0; y < kCaption; ++y)
            for (int x = 0; x < kCellW; ++x)
                for (int c = 0; c < 3; ++c)
                    sheet.At(left + x, top + kCellH + y)[c] = text.At(x, y)[c];
    }
    if (caption) SDL_FreeSurface(caption);
    nSDL_FreeFont(font);
    return sheet;
}

}  // namespace gallery
