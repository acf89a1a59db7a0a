// The default theme's pixel art. Each picture is drawn below as rows of
// palette letters and turned into the embedded 16-bit layout at compile time.
#include "core/theme_images.h"

#include <stddef.h>

namespace padkit_theme_images {
namespace {

constexpr Uint16 kTag = 0x2A01;
constexpr Uint16 kTransparent = 0xF800;  // pure red

constexpr Uint16 Rgb565(int r, int g, int b) {
    return static_cast<Uint16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

struct Ink {
    char letter;
    Uint16 pixel;
};

// One palette for every picture.
constexpr Ink kPalette[] = {
    {'.', kTransparent},
    {'#', Rgb565(0, 0, 0)},        // outlines
    {'w', Rgb565(255, 255, 255)},  // white
    // check boxes: light rim and the white-to-light-grey shading
    {'r', Rgb565(214, 219, 231)},
    {'1', Rgb565(247, 247, 247)},
    {'2', Rgb565(239, 239, 239)},
    {'3', Rgb565(231, 231, 231)},
    {'4', Rgb565(222, 222, 222)},
    {'5', Rgb565(214, 214, 214)},
    {'6', Rgb565(206, 206, 206)},
    {'t', Rgb565(0, 105, 107)},  // dark teal tick
    // arrows: dark slate outline, light and mid blue
    {'o', Rgb565(41, 57, 74)},
    {'L', Rgb565(148, 182, 231)},
    {'M', Rgb565(66, 113, 206)},
    // triangles: blue-greys, dark to light
    {'d', Rgb565(82, 97, 123)},
    {'m', Rgb565(132, 150, 173)},
    {'l', Rgb565(189, 203, 222)},
    {'x', Rgb565(156, 24, 24)},  // dark red cross
    // progress cursors: greys, light to dark
    {'A', Rgb565(231, 231, 231)},
    {'B', Rgb565(189, 189, 189)},
    {'C', Rgb565(148, 148, 148)},
    {'D', Rgb565(107, 107, 107)},
    // spare picture: light blues, outer to inner
    {'a', Rgb565(115, 174, 231)},
    {'b', Rgb565(165, 203, 239)},
    {'c', Rgb565(214, 231, 255)},
};

constexpr bool InPalette(char letter) {
    for (const Ink &ink : kPalette)
        if (ink.letter == letter) return true;
    return false;
}

constexpr Uint16 PixelOf(char letter) {
    for (const Ink &ink : kPalette)
        if (ink.letter == letter) return ink.pixel;
    return kTransparent;
}

// Every row exactly as long as the first, every letter in the palette. Art
// rows are strings, so a picture W pixels wide has rows of W + 1 chars.
template <size_t H, size_t S>
constexpr bool WellDrawn(const char (&rows)[H][S]) {
    constexpr size_t W = S - 1;
    for (size_t y = 0; y < H; ++y) {
        if (rows[y][W] != '\0') return false;
        for (size_t x = 0; x < W; ++x)
            if (!InPalette(rows[y][x])) return false;
    }
    return true;
}

template <size_t W, size_t H>
struct Words {
    Uint16 word[4 + W * H];
};

template <size_t H, size_t S>
constexpr Words<S - 1, H> Embed(const char (&rows)[H][S]) {
    constexpr size_t W = S - 1;
    Words<W, H> out{};
    out.word[0] = kTag;
    out.word[1] = static_cast<Uint16>(W);
    out.word[2] = static_cast<Uint16>(H);
    out.word[3] = 0;
    for (size_t y = 0; y < H; ++y)
        for (size_t x = 0; x < W; ++x) out.word[4 + y * W + x] = PixelOf(rows[y][x]);
    return out;
}

/* ---- Check boxes, 11 x 11 ---- */

constexpr char kUncheckedArt[11][12] = {
    ".rrrrrrrrr.",
    "r#########r",
    "r#wwwwwww#r",
    "r#1111111#r",
    "r#2222222#r",
    "r#3333333#r",
    "r#4444444#r",
    "r#5555555#r",
    "r#6666666#r",
    "r#########r",
    ".rrrrrrrrr.",
};

constexpr char kCheckedArt[11][12] = {
    ".rrrrrrrrr.",
    "r#########r",
    "r#wwwwwww#r",
    "r#111111t#r",
    "r#22222tt#r",
    "r#t333tt3#r",
    "r#tt4tt44#r",
    "r#5ttt555#r",
    "r#66t6666#r",
    "r#########r",
    ".rrrrrrrrr.",
};

/* ---- Scroll-bar arrows, 7 x 7, lit from the top left ---- */

constexpr char kUpArrowArt[7][8] = {
    ".......",
    "...o...",
    "..owo..",
    ".oLLMo.",
    "oLLMMMo",
    "ooooooo",
    ".......",
};

constexpr char kDownArrowArt[7][8] = {
    ".......",
    "ooooooo",
    "oLLMMMo",
    ".oLLMo.",
    "..owo..",
    "...o...",
    ".......",
};

constexpr char kRightArrowArt[7][8] = {
    ".oo....",
    ".oLo...",
    ".oLLo..",
    ".oMLwo.",
    ".oMMo..",
    ".oMo...",
    ".oo....",
};

constexpr char kLeftArrowArt[7][8] = {
    "....oo.",
    "...oLo.",
    "..oLLo.",
    ".owLMo.",
    "..oMMo.",
    "...oMo.",
    "....oo.",
};

/* ---- Tab close mark, 5 x 6 ---- */

constexpr char kTabCloseArt[6][6] = {
    ".....",
    "x...x",
    ".x.x.",
    "..x..",
    ".x.x.",
    "x...x",
};

/* ---- Field and list markers, 5 x 7 ---- */

constexpr char kRightTriangleArt[7][6] = {
    ".d...",
    ".md..",
    ".lmd.",
    ".llmd",
    ".lmd.",
    ".md..",
    ".d...",
};

constexpr char kLeftTriangleArt[7][6] = {
    "...d.",
    "..dm.",
    ".dml.",
    "dmll.",
    ".dml.",
    "..dm.",
    "...d.",
};

/* ---- Progress cursors, 9 x 9: a ridge across the diamond ---- */

constexpr char kProgressCursorArt[9][10] = {
    "....#....",
    "...#A#...",
    "..#BAB#..",
    ".#CBABC#.",
    "#DCBABCD#",
    ".#CBABC#.",
    "..#BAB#..",
    "...#A#...",
    "....#....",
};

constexpr char kProgressCursorVArt[9][10] = {
    "....#....",
    "...#D#...",
    "..#CCC#..",
    ".#BBBBB#.",
    "#AAAAAAA#",
    ".#BBBBB#.",
    "..#CCC#..",
    "...#D#...",
    "....#....",
};

/* ---- Spare picture, 11 x 11: three nested frames ---- */

constexpr char kSpareArt[11][12] = {
    "aaaaaaaaaaa",
    "a.........a",
    "a.bbbbbbb.a",
    "a.b.....b.a",
    "a.b.ccc.b.a",
    "a.b.c.c.b.a",
    "a.b.ccc.b.a",
    "a.b.....b.a",
    "a.bbbbbbb.a",
    "a.........a",
    "aaaaaaaaaaa",
};

static_assert(WellDrawn(kUncheckedArt) && WellDrawn(kCheckedArt), "check box art");
static_assert(WellDrawn(kUpArrowArt) && WellDrawn(kDownArrowArt) && WellDrawn(kRightArrowArt) &&
                  WellDrawn(kLeftArrowArt),
              "arrow art");
static_assert(WellDrawn(kTabCloseArt), "tab close art");
static_assert(WellDrawn(kRightTriangleArt) && WellDrawn(kLeftTriangleArt), "triangle art");
static_assert(WellDrawn(kProgressCursorArt) && WellDrawn(kProgressCursorVArt), "cursor art");
static_assert(WellDrawn(kSpareArt), "spare art");

constexpr auto kUncheckedWords = Embed(kUncheckedArt);
constexpr auto kCheckedWords = Embed(kCheckedArt);
constexpr auto kUpArrowWords = Embed(kUpArrowArt);
constexpr auto kDownArrowWords = Embed(kDownArrowArt);
constexpr auto kRightArrowWords = Embed(kRightArrowArt);
constexpr auto kLeftArrowWords = Embed(kLeftArrowArt);
constexpr auto kTabCloseWords = Embed(kTabCloseArt);
constexpr auto kRightTriangleWords = Embed(kRightTriangleArt);
constexpr auto kLeftTriangleWords = Embed(kLeftTriangleArt);
constexpr auto kProgressCursorWords = Embed(kProgressCursorArt);
constexpr auto kProgressCursorVWords = Embed(kProgressCursorVArt);
constexpr auto kSpareWords = Embed(kSpareArt);

// Indexed by Picture.
constexpr const Uint16 *kWords[kPictureCount] = {
    kUncheckedWords.word,      kCheckedWords.word,       kUpArrowWords.word,
    kDownArrowWords.word,      kRightArrowWords.word,    kLeftArrowWords.word,
    kTabCloseWords.word,       kRightTriangleWords.word, kLeftTriangleWords.word,
    kProgressCursorWords.word, kProgressCursorVWords.word, kSpareWords.word,
};

}  // namespace

Uint16 *Data(Picture picture) {
    if (picture < 0 || picture >= kPictureCount) return nullptr;
    return const_cast<Uint16 *>(kWords[picture]);
}

}  // namespace padkit_theme_images
