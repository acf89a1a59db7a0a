// Writes small BMP files for the pixmap tests: every bit count the loader
// reads, both row orders, and the bytes to break on purpose. Each file's
// pixels follow a known pattern so a loaded image can be checked exactly.
#ifndef PADKIT_TESTS_BMP_WRITER_H
#define PADKIT_TESTS_BMP_WRITER_H

#include <stdio.h>

#include <string>
#include <vector>

#include "support/padkit_test.h"

struct BmpShape {
    int bits = 24;
    int width = 3, height = 2;
    bool topDown = false;
    int paletteSize = 0;   // entries written for 1, 4 and 8 bits (0: 2^bits)
    bool sixFiveFive = false;  // 16 bits with 5-6-5 bit fields, else 5-5-5
    bool fields = false;       // 16 bits: write bit fields (always for 5-6-5)
    // The 12-byte OS/2 header: 16-bit sides, always bottom-up, a whole
    // palette of 3-byte entries, no compression field.
    bool coreHeader = false;
    // A later header of this many bytes (52, 56, 108, 124), the part past
    // the first 40 zero; 0: the 40-byte header.
    int laterHeader = 0;
    // Bytes written between the header's tables and the pixels.
    std::vector<unsigned char> gap;
};

inline int PaletteEntries(const BmpShape &s) {
    return s.paletteSize && !s.coreHeader ? s.paletteSize : 1 << s.bits;
}

// The masks keep each channel in 0 ... 255: entry 2 gives 87, 183 and 401 & 255 = 145.
inline Rgb PaletteColour(int i) { return {(i * 40 + 7) & 255, (i * 90 + 3) & 255, (i * 200 + 1) & 255}; }

// The colour the file gives pixel (x, y) of the image (row 0 on top).
inline Rgb BmpPixel(const BmpShape &s, int x, int y) {
    // BmpBytes repeats this index formula when it packs pixels, so the two must change together.
    if (s.bits <= 8) return PaletteColour((x + 3 * y) % PaletteEntries(s));
    // Channels are only 0 or 255 here, so cutting them to 5 or 6 bits loses nothing that
    // full-range scaling can't restore.
    if (s.bits == 16) return {((x + y) & 1) * 255, ((x / 2 + y) & 1) * 255, (y & 1) * 255};
    return {(x * 53 + y * 17) & 255, (x * 29 + y * 71) & 255, (x * 7 + y * 131) & 255};
}

// Overwrites bytes in place, lowest first; `b` must already reach at + bytes.
inline void PutLe(std::vector<unsigned char> &b, size_t at, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

inline std::vector<unsigned char> BmpBytes(const BmpShape &s) {
    const bool fields = s.bits == 16 && (s.fields || s.sixFiveFive) && !s.coreHeader;
    const int palette = s.bits <= 8 ? PaletteEntries(s) : 0;
    const size_t header = s.coreHeader ? 12 : s.laterHeader ? static_cast<size_t>(s.laterHeader) : 40, entry = s.coreHeader ? 3 : 4;
    const size_t tables = 14 + header + (fields ? 12 : 0) + entry * palette;
    const size_t offset = tables + s.gap.size();
    const size_t row = (static_cast<size_t>(s.width) * s.bits + 31) / 32 * 4;
    std::vector<unsigned char> b(offset + row * s.height, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutLe(b, 2, static_cast<unsigned>(b.size()), 4);
    PutLe(b, 10, static_cast<unsigned>(offset), 4);
    PutLe(b, 14, static_cast<unsigned>(header), 4);
    if (s.coreHeader) {
        PutLe(b, 18, static_cast<unsigned>(s.width), 2);
        PutLe(b, 20, static_cast<unsigned>(s.height), 2);
        PutLe(b, 22, 1, 2);
        PutLe(b, 24, static_cast<unsigned>(s.bits), 2);
    } else {
        PutLe(b, 18, static_cast<unsigned>(s.width), 4);
        PutLe(b, 22, static_cast<unsigned>(s.topDown ? -s.height : s.height), 4);
        PutLe(b, 26, 1, 2);
        PutLe(b, 28, static_cast<unsigned>(s.bits), 2);
        PutLe(b, 30, fields ? 3 : 0, 4);
        PutLe(b, 46, static_cast<unsigned>(s.paletteSize), 4);
    }
    if (fields) {
        PutLe(b, 54, s.sixFiveFive ? 0xF800 : 0x7C00, 4);
        PutLe(b, 58, s.sixFiveFive ? 0x07E0 : 0x03E0, 4);
        PutLe(b, 62, 0x001F, 4);
    }
    for (int i = 0; i < palette; ++i) {
        const Rgb c = PaletteColour(i);
        const size_t at = 14 + header + entry * i;
        b[at] = static_cast<unsigned char>(c.b);
        b[at + 1] = static_cast<unsigned char>(c.g);
        b[at + 2] = static_cast<unsigned char>(c.r);
    }
    for (size_t i = 0; i < s.gap.size(); ++i) b[tables + i] = s.gap[i];
    for (int y = 0; y < s.height; ++y) {
        const int fileRow = s.topDown && !s.coreHeader ? y : s.height - 1 - y;
        unsigned char *line = &b[offset + row * fileRow];
        for (int x = 0; x < s.width; ++x) {
            const Rgb c = BmpPixel(s, x, y);
            if (s.bits <= 8) {
                const int index = (x + 3 * y) % palette;
                const int bit = x * s.bits;
                line[bit / 8] |= static_cast<unsigned char>(index << (8 - s.bits - bit % 8));
            } else if (s.bits == 16) {
                const unsigned v = s.sixFiveFive ? ((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3)
                                                 : ((c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3);
                line[2 * x] = static_cast<unsigned char>(v);
                line[2 * x + 1] = static_cast<unsigned char>(v >> 8);
            } else {
                unsigned char *p = line + x * (s.bits / 8);
                p[0] = static_cast<unsigned char>(c.b);
                p[1] = static_cast<unsigned char>(c.g);
                p[2] = static_cast<unsigned char>(c.r);
            }
        }
    }
    return b;
}

inline void WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
    FILE *file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    if (!bytes.empty()) {
        ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    fclose(file);
}

#endif
