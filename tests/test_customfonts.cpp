// Custom fonts: the data layout of every cell width, the advance widths, the
// pixels and colour key of the glyphs on each depth, heights, the checked
// loader, long and far texts, and a load that runs out of memory.
#include <string.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using CustomFontTest = ScreenTest;

using Ink = std::function<bool(int code, int x, int y)>;

// Font data of a w x h cell whose pixel (x, y) of glyph `code` is inked
// when `ink` says so; bits beyond the cell are set when `padding`.
std::vector<Uint8> FontData(int w, int h, const Ink &ink, bool padding = false) {
    // Rows take whole bytes: width 5 gives 1, 12 gives 2 and 17 gives 3. A width of 0 still takes
    // one byte a row, so a 0 x 3 font has 2 + 256 * 3 * 1 = 770 bytes.
    const int r = w == 0 ? 1 : (w - 1) / 8 + 1;
    std::vector<Uint8> data(2 + 256 * h * r, 0);
    data[0] = static_cast<Uint8>(w);
    data[1] = static_cast<Uint8>(h);
    for (int code = 0; code < 256; ++code)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 8 * r; ++x) {
                // x runs over all the bits of the row's bytes, not just the cell, so ink is never
                // asked about a column at or past w; those bits take the padding flag.
                const bool set = x < w ? ink(code, x, y) : padding;
                // The leftmost pixel is the highest bit of its byte. In a 12 x 16 font, pixel (9,
                // 0) of code 1 lands in byte 2 + 16 * 2 + 1 = 35 as 0x80 >> 1 = 0x40.
                if (set) data[2 + (code * h + y) * r + x / 8] |= 0x80 >> (x % 8);
            }
    return data;
}

// A pattern that differs for every code, row and column.
bool Pattern(int code, int x, int y) { return ((code * 7 + x * 3 + y * 5) % 4) == 0; }

void Fill(SDL_Surface *surface, int r, int g, int b) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
}

TEST_F(CustomFontTest, DataSizesFollowTheCellWidthInWholeBytes) {
    struct Case {
        int w, h;
        size_t size;
    } cases[] = {{5, 7, 1794}, {12, 16, 8194}, {17, 20, 15362}, {8, 8, 2050}, {9, 8, 4098}, {0, 0, 2}, {0, 3, 770}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        // Both the library and the FontData helper are held to the same literal sizes, so the data
        // that the other tests build has the layout the loader expects.
        EXPECT_EQ(nSDL_CustomFontSize(static_cast<Uint8>(c.w), static_cast<Uint8>(c.h)), c.size);
        EXPECT_EQ(FontData(c.w, c.h, Pattern).size(), c.size);
    }
}

TEST_F(CustomFontTest, EveryGlyphIsDrawnPixelForPixelFromItsBitsWithTheKeyTransparent) {
    for (int w : {5, 12, 17}) {
        // The height differs from the width, so a mix-up of the two cannot go unnoticed.
        const int h = w + 3;
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        // Bits beyond the cell must be ignored.
        const std::vector<Uint8> data = FontData(w, h, Pattern, true);
        nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->charSpacing, 0);
        EXPECT_EQ(font->lineSpacing, 1);
        EXPECT_EQ(font->monospaced, 0);
        // Codes above 0x7F are negative where char is signed, so a glyph lookup that used a plain
        // char as its index would go astray on 0xB2 and 0xFF.
        for (int code : {1, int{'A'}, int{'g'}, 0xB2, 0xFF}) {
            SCOPED_TRACE(code);
            // The red ground is laid afresh for each glyph. Ink is black, so a pixel that stays
            // red shows that the key colour was not copied.
            Fill(screen, 255, 0, 0);
            ASSERT_EQ(nSDL_DrawStringCF(screen, font, 30, 40, "%c", code), 0);
            // The loops go one pixel past the cell on each side, so ink that spills out of it is
            // caught too.
            for (int y = -1; y <= h; ++y)
                for (int x = -1; x <= w; ++x) {
                    // The advance width, not the cell width, bounds the expected ink. The range
                    // tests come before Pattern, which would also say yes for some positions
                    // outside the cell.
                    const bool inked = x >= 0 && x < font->glyphWidths[code] && y >= 0 && y < h &&
                                       Pattern(code, x, y);
                    ASSERT_EQ(ScreenPixel(30 + x, 40 + y), inked ? Stored(0, 0, 0) : Stored(255, 0, 0))
                        << x << ", " << y;
                }
        }
        nSDL_FreeFont(font);
    }
}

TEST_F(CustomFontTest, AdvanceWidthIsOnePastTheRightmostInkUnlessOnlyColumnZeroIsInked) {
    struct Case {
        int w;
        Ink ink;
        int width;
    } cases[] = {
        {5, [](int, int x, int) { return x == 0; }, 5},       // column 0 only
        {5, [](int, int, int) { return false; }, 5},         // empty
        {5, [](int, int x, int y) { return x <= 3 && y == 2; }, 4},
        {5, [](int, int x, int y) { return x == 1 && y == 6; }, 2},
        {12, [](int, int x, int) { return x == 9; }, 10},    // in the second byte
        {17, [](int, int x, int y) { return x == 16 && y == 0; }, 17},  // the third byte
        {0, [](int, int, int) { return true; }, 0},
    };
    // A glyph inked in column 0 alone gets the full cell width, just like an empty one: its
    // rightmost column is 0 either way. Ink up to column 3 gives 4, and up to column 16 gives 17.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.w << ", expected " << c.width);
        // Padding bits are set on purpose: in a 5 wide cell, counting them would give 8 instead of
        // the expected width. At width 0 every bit is padding, and the advance must still be 0.
        const std::vector<Uint8> data = FontData(c.w, 7, c.ink, true);
        nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->glyphWidths[int{'x'}], c.width);
        EXPECT_EQ(nSDL_GetStringWidth(font, "xx"), 2 * c.width);
        nSDL_FreeFont(font);
    }
}

TEST_F(CustomFontTest, HeightCountsLinesOfTheCellPlusLineSpacing) {
    for (int h : {16, 0}) {
        const std::vector<Uint8> data = FontData(h ? 12 : 0, h, Pattern);
        nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(nSDL_GetStringHeightCF(font, "a"), h);
        // Two lines of 16 with one line spacing between them make 16 + 1 + 16 = 33; with an empty
        // cell just the spacing of 1 is left.
        EXPECT_EQ(nSDL_GetStringHeightCF(font, "a\nb"), h ? 33 : 1);
        EXPECT_EQ(nSDL_GetStringHeightCF(font, ""), h);
        // A negative spacing pulls the lines together: 3 * 16 - 2 * 20 = 8. For the empty cell the
        // sum would be -40, and the height is expected to stop at 0.
        nSDL_SetFontSpacing(font, 0, -20);
        EXPECT_EQ(nSDL_GetStringHeightCF(font, "a\nb\nc"), h ? 8 : 0);
        EXPECT_EQ(nSDL_GetStringHeightCF(nullptr, "a"), 0);
        EXPECT_EQ(nSDL_GetStringHeightCF(font, nullptr), 0);
        // An empty cell draws nothing and does not fail.
        Fill(screen, 255, 255, 255);
        EXPECT_EQ(nSDL_DrawStringCF(screen, font, 0, 0, "abc"), 0);
        if (h == 0) {
            EXPECT_EQ(ScreenInk(SDL_Rect{0, 0, 320, 240}, Stored(0, 0, 0)).w, 0);
        }
        nSDL_FreeFont(font);
    }
}

TEST_F(CustomFontTest, ANewlineTakesTheNextLineBackToTheStartingColumn) {
    const std::vector<Uint8> data = FontData(5, 7, [](int, int x, int) { return x <= 2; });
    nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
    ASSERT_NE(font, nullptr);
    Fill(screen, 255, 255, 255);
    ASSERT_EQ(nSDL_DrawStringCF(screen, font, 50, 20, "ab\n%s", "c"), 0);
    // Searches the whole screen for black, so ink drawn anywhere but in the expected box would
    // enlarge the result.
    const SDL_Rect box = ScreenInk(SDL_Rect{0, 0, 320, 240}, Stored(0, 0, 0));
    // Two glyphs 3 wide on the first line, one on the second 7 + 1 lower.
    EXPECT_TRUE(SameRect(box, SDL_Rect{50, 20, 6, 15})) << RectText(box);
    EXPECT_EQ(ScreenPixel(50, 28), Stored(0, 0, 0));
    // The first line is wider than the second, so the box alone cannot tell how many glyphs the
    // second one holds. This pixel, just right of the 3 wide 'c', shows that nothing follows it.
    EXPECT_EQ(ScreenPixel(53, 28), Stored(255, 255, 255));
    nSDL_FreeFont(font);
}

TEST_F(CustomFontTest, TheCheckedLoaderRefusesDataOfAnotherSize) {
    const std::vector<Uint8> data = FontData(12, 16, Pattern);
    struct Case {
        size_t size;
        bool loads;
    } cases[] = {{data.size(), true}, {data.size() - 1, false}, {data.size() + 1, false},
                 {2, false}, {1, false}, {0, false}};
    // The header asks for a 12 x 16 cell and so for exactly 8194 bytes; one byte less or more is
    // refused. Sizes 1 and 0 do not even cover the two header bytes.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        nSDL_Font *font = nSDL_LoadCustomFontChecked(data.data(), c.size, 0, 0, 0);
        EXPECT_EQ(font != nullptr, c.loads);
        // For the refused sizes font is null here, so the test also relies on nSDL_FreeFont
        // accepting null.
        nSDL_FreeFont(font);
    }
    EXPECT_EQ(nSDL_LoadCustomFontChecked(nullptr, 2, 0, 0, 0), nullptr);
    EXPECT_EQ(nSDL_LoadCustomFont(nullptr, 0, 0, 0), nullptr);
    // A 0 x 0 cell has no glyph bytes, so its two header bytes are the complete font and must
    // load.
    const Uint8 empty[2] = {0, 0};
    nSDL_Font *font = nSDL_LoadCustomFontChecked(empty, 2, 0, 0, 0);
    EXPECT_NE(font, nullptr);
    nSDL_FreeFont(font);
}

// Glyph 'Z' is a 4 x 7 block; every other glyph is blank.
std::vector<Uint8> BlockZ() {
    // By the advance rule 'Z' is 4 pixels wide, while the blank glyphs take the whole cell width
    // of 5.
    return FontData(5, 7, [](int code, int x, int) { return code == 'Z' && x <= 3; });
}

TEST_F(CustomFontTest, ATextLongerThanAnyBufferIsDrawnWhole) {
    const std::vector<Uint8> data = BlockZ();
    nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
    ASSERT_NE(font, nullptr);
    for (int length : {2047, 2048, 5000}) {
        SCOPED_TRACE(length);
        const std::string blanks(length, 'a');  // 5 pixels each
        Fill(screen, 255, 255, 255);
        // The text starts so far to the left that the blanks end at x = 10. With 2047 of them it
        // starts at -10225 and they advance 10235. A 'Z' at x = 10 therefore proves that no
        // character was dropped or cut off.
        ASSERT_EQ(nSDL_DrawStringCF(screen, font, 10 - 5 * length, 100, "%s%c", blanks.c_str(), 'Z'), 0);
        const SDL_Rect box = ScreenInk(SDL_Rect{0, 0, 320, 240}, Stored(0, 0, 0));
        EXPECT_TRUE(SameRect(box, SDL_Rect{10, 100, 4, 7})) << RectText(box);
    }
    nSDL_FreeFont(font);
}

TEST_F(CustomFontTest, GlyphsFarBeyondTheScreenNeverWrapBackOntoIt) {
    const std::vector<Uint8> data = BlockZ();
    nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
    ASSERT_NE(font, nullptr);
    // 16-bit positions would bring the 13,108th glyph back to x = 0.
    const std::string far(14000, 'Z');
    Fill(screen, 255, 255, 255);
    ASSERT_EQ(nSDL_DrawStringCF(screen, font, 320, 0, "%s", far.c_str()), 0);
    // Cut to 16 bits, y = 65533 would become -3 and show the lower rows of the first 'Z' at the
    // top of the screen. The second line, 8 lower at 65541, would appear at y = 5.
    ASSERT_EQ(nSDL_DrawStringCF(screen, font, 0, 65536 - 3, "Z\n%s", "Z"), 0);
    EXPECT_EQ(ScreenInk(SDL_Rect{0, 0, 320, 240}, Stored(0, 0, 0)).w, 0);
    nSDL_FreeFont(font);
}

TEST_F(CustomFontTest, InkAndKeyStayApartOnEveryDepth) {
    const std::vector<Uint8> data = FontData(5, 7, [](int, int x, int y) { return x == y % 4; });
    for (int bits : {16, 8, 32}) {
        SCOPED_TRACE(bits);
        SDL_Surface *video = SDL_SetVideoMode(320, 240, bits, SDL_SWSURFACE);
        ASSERT_NE(video, nullptr);
        for (Rgb ink : {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{0, 0, 8}}) {
            SCOPED_TRACE(testing::Message() << ink);
            // The font is loaded again after each mode change and for each ink, so its glyphs and
            // key colour are made with the current depth in place.
            nSDL_Font *font = nSDL_LoadCustomFont(data.data(), ink.r, ink.g, ink.b);
            ASSERT_NE(font, nullptr);
            // White ink goes on black and the two dark inks on white, so ink and ground remain
            // distinct.
            const Rgb ground = ink.r ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
            Fill(video, ground.r, ground.g, ground.b);
            // The ground is read back from the surface because a low depth may store another
            // colour than the one asked for.
            const Rgb groundStored = PixelAt(video, 0, 0);
            ASSERT_EQ(nSDL_DrawStringCF(video, font, 10, 10, "w"), 0);
            Uint8 r, g, b;
            // Mapping the ink to a pixel value and back gives the colour this depth can really
            // hold. Blue 8, for example, is a single step above black in a 5-bit channel (8 >> 3 =
            // 1).
            SDL_GetRGB(SDL_MapRGB(video->format, ink.r, ink.g, ink.b), video->format, &r, &g, &b);
            const Rgb inkStored{r, g, b};
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 5; ++x)
                    ASSERT_EQ(PixelAt(video, 10 + x, 10 + y), x == y % 4 ? inkStored : groundStored)
                        << x << ", " << y;
            nSDL_FreeFont(font);
        }
    }
}

TEST_F(CustomFontTest, ALoadThatRunsOutOfMemoryReportsItAndKeepsNothing) {
    const std::vector<Uint8> data = FontData(5, 7, Pattern);
    const long made = WalkAllocationFailures([&](long failing) {
        // Clears any message left by an earlier round, so a non-empty error below must come from
        // this load.
        SDL_ClearError();
        nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(font, nullptr) << failing;
            EXPECT_STRNE(SDL_GetError(), "") << failing;
        } else {
            EXPECT_NE(font, nullptr);
        }
        nSDL_FreeFont(font);
    });
    // The count is exact, so a change in how many allocations a load makes has to be matched here.
    EXPECT_EQ(made, 257);  // the record and 256 glyphs
}

TEST_F(CustomFontTest, AWideCustomFontIsLaidOutOneCharacterARow) {
    // Glyphs inked to their last column: 32 pixels wide, wider than a row.
    const std::vector<Uint8> data = FontData(32, 4, [](int, int x, int) { return x == 31; });
    nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(nSDL_GetStringWidth(font, "a"), 32);
    const char *text = "ab cd";
    // Each glyph is 32 wide and the row limit is 20, yet a row still takes one character, so the
    // layout always moves on. The space gets no row: five characters give four rows, starting at
    // 0, 1, 3 and 4.
    TextBody body = getTextBody(font, 20, text);
    ASSERT_EQ(body.count, 4);
    const int starts[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        // The subtraction is valid because the rows point into text itself, so the text has to
        // outlive them.
        EXPECT_EQ(body.rows[i].start - text, starts[i]);
        EXPECT_EQ(body.rows[i].length, 1);
    }
    free(body.rows);
    nSDL_FreeFont(font);
}

TEST_F(CustomFontTest, WidgetsMeasureAndDrawWithACustomFont) {
    const std::vector<Uint8> data = BlockZ();
    nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
    ASSERT_NE(font, nullptr);
    Widget *label = wExLabel("ZZ", 0, font);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect.w, 4 + 4 + 6);
    // There is no nSDL_FreeFont in this test: disposing of the label releases the font, and
    // freeing it again would be a double free.
    wSetFreedArgs(label, 0);
    Dispose(label);  // the construct frees the font with the label
}

// The glyphs of a BDF file: for each encoding, the inked pixels relative to
// the origin on the baseline (x right, y down from the baseline's row above).
struct BdfGlyphs {
    int ascent = 0;
    std::map<int, std::vector<std::pair<int, int>>> inked;  // (x, rows above the baseline)
};

BdfGlyphs ReadBdf(const std::string &path) {
    BdfGlyphs font;
    std::ifstream in(path);
    // A gtest ASSERT cannot be used in a function that returns a value. If the file cannot be
    // opened the result stays empty, and the caller's glyph count check ends the test.
    EXPECT_TRUE(in.good()) << path;
    std::string line;
    // These live outside the loop because ENCODING and BBX stand on lines of their own before
    // BITMAP, whose rows need their values.
    int encoding = -1, w = 0, h = 0, xoff = 0, yoff = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "FONT_ASCENT") words >> font.ascent;
        if (key == "ENCODING") words >> encoding;
        if (key == "BBX") words >> w >> h >> xoff >> yoff;
        if (key != "BITMAP") continue;
        // Looking up the entry creates it, so a glyph without ink, such as the space, is still
        // counted and found later.
        auto &pixels = font.inked[encoding];
        // The row test comes first, so no line is read past the last bitmap row.
        for (int row = 0; row < h && std::getline(in, line); ++row) {
            const unsigned long bits = std::stoul(line, nullptr, 16);
            // Each hex digit holds 4 bits and the leftmost pixel is the highest. In a 9 wide row
            // written as 0080, padded is 16 and x = 8 tests bit 16 - 1 - 8 = 7, which is set.
            const int padded = 4 * static_cast<int>(line.size());
            for (int x = 0; x < w; ++x)
                if ((bits >> (padded - 1 - x)) & 1) pixels.push_back({xoff + x, h + yoff - 1 - row});
        }
    }
    return font;
}

TEST_F(CustomFontTest, TheConvertedFacesDrawTheirSourceFontsPixelForPixel) {
    // The test text, and the Unicode character of each of its codes.
    const std::string text = "Hello, padkit! 0123 gjy\x82\xB0\x03";
    // Codes not listed here are the same in the font and in Unicode.
    const std::map<int, int> unicode = {{0x82, 0xE9}, {0xB0, 0x2591}, {0x03, 0x2665}};
    struct Case {
        const char *source;
        const unsigned char *data;
        unsigned long size;
        int w, h;
    } cases[] = {
        {"9x15-sample.bdf", padkit_Fixed9x15, padkit_Fixed9x15_size, 9, 15},
        {"5x7-sample.bdf", padkit_Fixed5x7, padkit_Fixed5x7_size, 5, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        const BdfGlyphs source = ReadBdf(std::string(PADKIT_SOURCE_DIR) + "/tests/data/" + c.source);
        // The text has 23 distinct characters, and the sample must hold exactly that many glyphs.
        ASSERT_EQ(source.inked.size(), 23u);
        EXPECT_EQ(c.data[0], c.w);
        EXPECT_EQ(c.data[1], c.h);
        nSDL_Font *font = nSDL_LoadCustomFontChecked(c.data, c.size, 0, 0, 0);
        ASSERT_NE(font, nullptr);
        Fill(screen, 255, 255, 255);
        const int x0 = 4, y0 = 20;
        ASSERT_EQ(nSDL_DrawStringCF(screen, font, x0, y0, "%s", text.c_str()), 0);

        // Where the source font's pixels fall, glyph after glyph.
        std::vector<std::vector<bool>> expected(240, std::vector<bool>(320, false));
        int penX = x0;
        // Read as unsigned so that 0x82 and 0xB0 match their keys in the map instead of turning
        // negative.
        for (unsigned char code : text) {
            const int u = unicode.count(code) ? unicode.at(code) : code;
            ASSERT_TRUE(source.inked.count(u)) << u;
            int right = 0;
            for (const auto &pixel : source.inked.at(u)) {
                // Rows count upwards from the baseline but y grows downwards. With an ascent of 6,
                // a pixel in row 0 falls at y = 20 + 6 - 1 = 25, and one in row -1 at 26.
                const int x = penX + pixel.first, y = y0 + source.ascent - 1 - pixel.second;
                if (x < 320 && y < 240) expected[y][x] = true;
                right = std::max(right, pixel.first);
            }
            // Works out the advance independently of the library, by the same rule: one past the
            // rightmost ink, or the whole cell if no ink lies right of column 0, as for a space.
            penX += right >= 1 ? right + 1 : c.w;
        }
        EXPECT_EQ(nSDL_GetStringWidth(font, text.c_str()), penX - x0);
        int inked = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool isInk = ScreenPixel(x, y) == Stored(0, 0, 0);
                inked += isInk;
                // Every screen pixel is compared, so stray ink fails just as missing ink does.
                ASSERT_EQ(isInk, expected[y][x]) << x << ", " << y;
            }
        // Guards against an empty match, where a blank screen would agree with a source that has
        // no ink.
        EXPECT_GT(inked, 100);
        nSDL_FreeFont(font);
    }
}

}  // namespace

// Without a video mode the glyphs are made in RGB565 and kept as they are.
TEST(CustomFontWithoutVideo, GlyphsAreKeptInTheDefaultFormat) {
    // The default format applies just while no video mode is set, so this precondition is checked
    // before the font is loaded.
    ASSERT_EQ(SDL_GetVideoSurface(), nullptr);
    const std::vector<Uint8> data = FontData(5, 7, Pattern);
    nSDL_Font *font = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
    ASSERT_NE(font, nullptr);
    for (SDL_Surface *glyph : font->glyphs) {
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->format->BitsPerPixel, 16);
        // The surfaces keep the full cell size even where a glyph's advance width is smaller.
        EXPECT_EQ(glyph->w, 5);
        EXPECT_EQ(glyph->h, 7);
    }
    nSDL_FreeFont(font);
}
