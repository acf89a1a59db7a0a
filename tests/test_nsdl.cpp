// Built-in bitmap faces, text drawing and measures, and the embedded image
// loader of the host platform layer.
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "core/grey_blit.h"
#include "padkit/nsdl.h"
#include "support/padkit_test.h"

namespace {

constexpr int kFaces[] = {NSDL_FONT_THIN, NSDL_FONT_VGA, NSDL_FONT_TINYTYPE};

// Gives the pixel as the number the surface stores, not as a colour, so it compares directly with
// a result of SDL_MapRGB for the same format. Values from surfaces of different formats do not
// compare.
Uint32 RawPixel(SDL_Surface *s, int x, int y) {
    SDL_LockSurface(s);
    // The pitch counts bytes and may be larger than the row's pixels need, so the row is found on
    // a byte pointer and only then read as wider pixels.
    const Uint8 *row = static_cast<const Uint8 *>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    switch (s->format->BytesPerPixel) {
    case 1: value = row[x]; break;
    case 2: value = reinterpret_cast<const Uint16 *>(row)[x]; break;
    case 3:
        // Three-byte pixels have no integer type of their own and are put together byte by byte.
        // On a little-endian host the bytes 11 22 33 (hex) give 0x332211, on a big-endian one
        // 0x112233.
        for (int i = 0; i < 3; ++i)
            value |= Uint32(row[3 * x + i]) << (SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * i : 8 * (2 - i));
        break;
    case 4: value = reinterpret_cast<const Uint32 *>(row)[x]; break;
    default: ADD_FAILURE() << "unexpected pixel size"; break;
    }
    SDL_UnlockSurface(s);
    return value;
}

// Ink of a glyph surface: every pixel that is not its colour key.
bool Inked(SDL_Surface *glyph, int x, int y) { return RawPixel(glyph, x, y) != glyph->format->colorkey; }

// Stops at the first inked pixel. It relies on Inked, so the glyph must carry a colour key that
// its blank pixels hold.
bool HasInk(SDL_Surface *glyph) {
    for (int y = 0; y < glyph->h; ++y)
        for (int x = 0; x < glyph->w; ++x)
            if (Inked(glyph, x, y)) return true;
    return false;
}

// The advance width a glyph's pixels call for: 1 + the rightmost inked column
// when that column is 1 or beyond, else the whole cell.
int WidthFromPixels(SDL_Surface *glyph) {
    // Starting at 0 makes two cases alike: no ink at all, and ink in column 0 only. Both end with
    // the full cell width. With the rightmost ink in column 4 the result is 5.
    int right = 0;
    for (int y = 0; y < glyph->h; ++y)
        for (int x = 0; x < glyph->w; ++x)
            if (Inked(glyph, x, y) && x > right) right = x;
    return right >= 1 ? right + 1 : glyph->w;
}

// Pixels go in row by row, so (x, y) is at index y * w + x. Tests that index a snapshot of the 320
// pixel wide screen use y * 320 + x.
std::vector<Uint32> Snapshot(SDL_Surface *s) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) pixels.push_back(RawPixel(s, x, y));
    return pixels;
}

// The dummy screen of the test support, painted with one background colour;
// OpenScreen replaces it with one of another depth.
class FontTest : public ScreenTest {
protected:
    // The base class has to open the screen first, since Paint reads its pixel format.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_NE(screen, nullptr);
        Paint();
    }
    void OpenScreen(int bits) {
        // Quitting SDL frees the old screen, so the pointer is stale until SDL_SetVideoMode
        // returns. Fonts loaded afterwards take their glyph format from the new screen; those
        // loaded before keep theirs.
        SDL_Quit();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        screen = SDL_SetVideoMode(320, 240, bits, 0);
        ASSERT_NE(screen, nullptr);
        Paint();
    }
    void Paint() {
        // The background is kept as a stored pixel value, which depends on the format, so it has
        // to be mapped again for each screen opened.
        background = SDL_MapRGB(screen->format, 0, 128, 255);
        Clear();
    }
    void Clear() {
        // SDL_FillRect keeps to the clip rectangle. A clip left by an earlier step would leave old
        // pixels standing outside it, so it is lifted before the fill.
        SDL_SetClipRect(screen, nullptr);
        SDL_FillRect(screen, nullptr, background);
    }
    Uint32 background = 0;
};

// Owns one loaded font and frees it at the end of the scope, also when an ASSERT leaves the test
// early. Copying is forbidden because two handles would free the same font. The conversion
// operator lets a handle stand wherever the nSDL functions take a font pointer. The load may give
// null, so tests that check for it look at the font member before using the arrow.
struct FontHandle {
    explicit FontHandle(int id, Uint8 r = 0, Uint8 g = 0, Uint8 b = 0) : font(nSDL_LoadFont(id, r, g, b)) {}
    ~FontHandle() { nSDL_FreeFont(font); }
    FontHandle(const FontHandle &) = delete;
    FontHandle &operator=(const FontHandle &) = delete;
    nSDL_Font *operator->() const { return font; }
    operator nSDL_Font *() const { return font; }
    nSDL_Font *font;
};

// ------------------------------------------------------------------ faces

TEST_F(FontTest, EveryFaceHas256GlyphSurfacesOf8x8WhoseWidthsFollowTheirInk) {
    for (int id : kFaces) {
        SCOPED_TRACE(id);
        FontHandle font(id);
        ASSERT_NE(font.font, nullptr);
        EXPECT_EQ(font->charSpacing, 0);
        EXPECT_EQ(font->lineSpacing, 0);
        EXPECT_EQ(font->monospaced, 0);
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(code);
            SDL_Surface *glyph = font->glyphs[code];
            ASSERT_NE(glyph, nullptr);
            EXPECT_EQ(glyph->w, 8);
            EXPECT_EQ(glyph->h, 8);
            EXPECT_GE(font->glyphWidths[code], 1);
            EXPECT_LE(font->glyphWidths[code], 8);
            // The stored advance width must agree with the pixels: a glyph whose rightmost ink is
            // in column 5 advances by 6, and one without ink by the whole 8.
            EXPECT_EQ(font->glyphWidths[code], WidthFromPixels(glyph));
        }
    }
}

// Box drawings, blocks and shades of code page 437.
bool Tiles(int code) { return code >= 0xB0 && code <= 0xDF; }

TEST_F(FontTest, GlyphsLeaveColumnZeroBlankSoTheyStandApart) {
    for (int id : kFaces) {
        FontHandle font(id);
        for (int code = 0; code < 256; ++code) {
            // Tiling characters have to reach the left edge of the cell to join their neighbours,
            // so the blank column is not asked of them; BoxDrawingLinesJoinTheirNeighbours tests
            // the opposite for four of them.
            if (Tiles(code)) continue;
            for (int y = 0; y < 8; ++y)
                EXPECT_FALSE(Inked(font->glyphs[code], 0, y)) << "face " << id << " code " << code;
        }
    }
}

// "1.25" and "file.txt" must not read as "1+25": the full stop of every
// face is a dot, a block of ink filled through, which sits on the line as
// the colon's lower dot does.
TEST_F(FontTest, TheFullStopIsADotOnTheLineLikeTheColonsLowerOne) {
    for (int id : kFaces) {
        FontHandle font(id);
        SDL_Surface *stop = font->glyphs[0x2E], *colon = font->glyphs[0x3A];  // '.' and ':'
        int left = 8, right = -1, top = 8, bottom = -1, colonBottom = -1;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                if (Inked(colon, x, y)) colonBottom = y;
                if (!Inked(stop, x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, left) << "face " << id << ": no ink";
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                EXPECT_TRUE(Inked(stop, x, y)) << "face " << id << ": a hole at " << x << "," << y;
        EXPECT_EQ(bottom, colonBottom) << "face " << id;
    }
}

TEST_F(FontTest, BoxDrawingLinesJoinTheirNeighbours) {
    // ─ ═ █ ▄ drawn three times in a row: each inked row of the glyph is inked
    // without a gap across the three cells.
    for (int id : kFaces) {
        for (unsigned char code : {0xC4, 0xCD, 0xDB, 0xDC}) {
            SCOPED_TRACE(testing::Message() << "face " << id << " code " << int(code));
            Clear();
            FontHandle font(id);
            const char text[] = {char(code), char(code), char(code), 0};
            ASSERT_EQ(nSDL_DrawString(screen, font, 0, 0, text), 0);
            // With the spacing at 0 this is three advance widths. If the width stopped short of
            // the cell's ink or ran past it, the seams between the cells would show as gaps below.
            const int total = nSDL_GetStringWidth(font, text);
            int rows = 0;
            for (int y = 0; y < 8; ++y) {
                // Column 0 decides which rows belong to the line or block: a row inked there has
                // to be inked over the whole width. Rows blank in column 0 are left out.
                if (!Inked(font->glyphs[code], 0, y)) continue;
                ++rows;
                for (int x = 0; x < total; ++x)
                    ASSERT_NE(RawPixel(screen, x, y), background) << "gap at " << x << "," << y;
            }
            // Without this, a glyph with no ink in column 0 would skip every row and pass
            // untested.
            EXPECT_GT(rows, 0);
        }
    }
}

TEST_F(FontTest, PrintableCharactersHaveInkAndBlanksAreFullCells) {
    const unsigned char printable[] = {
        'A', 'M', 'z', 'g', '0', '9', '!', '~',
        0x82 /* é */, 0x80 /* Ç */, 0x90 /* É */, 0xE0 /* α */, 0xE1 /* ß */, 0xE4 /* Σ */,
        0xEA /* Ω */, 0x03 /* ♥ */, 0x01 /* ☺ */, 0x0E /* ♫ */, 0x1E /* ▲ */, 0x7F /* ⌂ */,
        0xB0 /* ░ */, 0xC5 /* ┼ */, 0xDB /* █ */, 0xFB /* √ */, 0xFE /* ■ */};
    const unsigned char blanks[] = {0x00, 0x20, 0xFF};
    for (int id : kFaces) {
        FontHandle font(id);
        for (unsigned char code : printable)
            EXPECT_TRUE(HasInk(font->glyphs[code])) << "face " << id << " code " << int(code);
        for (unsigned char code : blanks) {
            EXPECT_FALSE(HasInk(font->glyphs[code])) << "face " << id << " code " << int(code);
            // A blank has no rightmost ink to measure, so its width falls back to the full cell of
            // 8. A space therefore still moves the pen.
            EXPECT_EQ(font->glyphWidths[code], 8);
        }
    }
}

TEST_F(FontTest, TextIsProportional) {
    for (int id : kFaces) {
        FontHandle font(id);
        EXPECT_LT(font->glyphWidths[static_cast<unsigned char>('!')], font->glyphWidths[static_cast<unsigned char>('W')])
            << "face " << id;
    }
}

TEST_F(FontTest, TheThreeFacesLookDifferent) {
    FontHandle regular(NSDL_FONT_THIN), bold(NSDL_FONT_VGA), small(NSDL_FONT_TINYTYPE);
    // Turns a glyph into 64 characters, '#' for ink and '.' for blank, row by row. Two faces can
    // then be compared by shape, whatever pixel values and colour keys their surfaces hold.
    auto ink = [](nSDL_Font *f, int code) {
        std::string bits;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) bits += Inked(f->glyphs[code], x, y) ? '#' : '.';
        return bits;
    };
    // Counts the ink over the codes from 'A' to 'z', which take in the six signs between 'Z' and
    // 'a' as well as the letters.
    auto inkCount = [&](nSDL_Font *f) {
        long n = 0;
        for (int code = 'A'; code <= 'z'; ++code)
            for (char c : ink(f, code)) n += c == '#';
        return n;
    };
    int regularVsBold = 0, regularVsSmall = 0, boldVsSmall = 0;
    for (int code = 'A'; code <= 'Z'; ++code) {
        regularVsBold += ink(regular, code) != ink(bold, code);
        regularVsSmall += ink(regular, code) != ink(small, code);
        boldVsSmall += ink(bold, code) != ink(small, code);
    }
    // Each counter can reach 26, one for each capital, so up to six letters may look the same in
    // two faces.
    EXPECT_GE(regularVsBold, 20);
    EXPECT_GE(regularVsSmall, 20);
    EXPECT_GE(boldVsSmall, 20);
    // Bold is heavier, small is lighter.
    EXPECT_GT(inkCount(bold), inkCount(regular) * 5 / 4);
    // With 1000 inked pixels in the regular face, bold needs more than 1250 and small fewer than
    // 800.
    EXPECT_LT(inkCount(small), inkCount(regular) * 4 / 5);
}

TEST_F(FontTest, UnknownFaceIdGivesNull) {
    for (int id : {-1, 1, 3, 5, 6, 8, 255, 1 << 20}) {
        // The allocation state is set before each load, so that the count read after it speaks for
        // this id alone. An unknown id has to be turned down before any memory is asked for.
        padkit_FailAllocation(0);
        EXPECT_EQ(nSDL_LoadFont(id, 0, 0, 0), nullptr) << id;
        EXPECT_EQ(padkit_AllocationCount(), 0) << "nothing allocated for id " << id;
    }
}

TEST_F(FontTest, GlyphsTakeTheVideoFormatAndDrawTheirColourOnIt) {
    for (int bits : {8, 16, 24, 32}) {
        SCOPED_TRACE(bits);
        // The screen comes before the fonts, because a font takes its glyph format from the video
        // surface that exists when it is loaded. The fonts of the previous depth are already
        // freed, as each handle ends with its pass of the inner loop.
        OpenScreen(bits);
        for (const SDL_Color c : {SDL_Color{0, 0, 0, 0}, SDL_Color{255, 255, 255, 0}, SDL_Color{255, 0, 0, 0}}) {
            Clear();
            FontHandle font(NSDL_FONT_THIN, c.r, c.g, c.b);
            ASSERT_NE(font.font, nullptr);
            EXPECT_EQ(font->glyphs[int{'A'}]->format->BitsPerPixel, screen->format->BitsPerPixel);
            ASSERT_EQ(nSDL_DrawString(screen, font, 0, 0, "%s", "AAAA"), 0);
            const Uint32 ink = SDL_MapRGB(screen->format, c.r, c.g, c.b);
            int inked = 0, other = 0;
            // Four characters of at most 8 pixels fit in 32 columns, so this area holds the whole
            // text.
            for (int x = 0; x < 32; ++x) {
                for (int y = 0; y < 8; ++y) {
                    Uint32 p = RawPixel(screen, x, y);
                    inked += p == ink;
                    other += p != ink && p != background;
                }
            }
            EXPECT_GT(inked, 20);
            // A pixel that is neither ink nor background would mean that the colour key was copied
            // to the screen, or that the colour was mapped differently for the glyph and for the
            // screen.
            EXPECT_EQ(other, 0);
        }
    }
}

TEST_F(FontTest, GlyphsAreRgb565WhenThereIsNoVideoMode) {
    // Without a video surface there is no format to take over, so the loader falls back to 16 bits
    // with 5, 6 and 5 bits for red, green and blue. The fixture's screen pointer is stale from
    // here on and must not be used.
    SDL_Quit();
    ASSERT_EQ(SDL_GetVideoSurface(), nullptr);
    FontHandle font(NSDL_FONT_VGA, 255, 0, 0);
    ASSERT_NE(font.font, nullptr);
    const SDL_PixelFormat *f = font->glyphs[int{'A'}]->format;
    EXPECT_EQ(f->BitsPerPixel, 16);
    EXPECT_EQ(f->Rmask, 0xF800u);
    EXPECT_EQ(f->Gmask, 0x07E0u);
    EXPECT_EQ(f->Bmask, 0x001Fu);
    EXPECT_TRUE(HasInk(font->glyphs[int{'A'}]));
}

// --------------------------------------------------------------- measures

struct WidthCase {
    const char *text;
    int charSpacing;
    Uint8 monospaced;
    // Expected width from the font's glyph widths.
    std::function<int(const Uint8 *w)> expected;
};

// Plain char may be signed, and a code above 127 would then index before the start of the table;
// the cast prevents that.
int W(const Uint8 *w, char c) { return w[static_cast<unsigned char>(c)]; }

TEST_F(FontTest, WidthIsTheWidestLineOfGlyphWidthsAndSpacing) {
    // Expected values are functions because the widths differ from face to face. Spacing counts
    // only between two characters of a line: "A" with spacing 5 is just the width of A, and "a b"
    // with -1 loses 2 for its two gaps. Line breaks have no width, and the widest line decides,
    // wherever it stands. Monospaced, "WWW" with spacing 1 gives 3 * 8 + 2 = 26.
    const WidthCase cases[] = {
        {"", 0, 0, [](const Uint8 *) { return 0; }},
        {"\n\n", 3, 0, [](const Uint8 *) { return 0; }},
        {"A", 5, 0, [](const Uint8 *w) { return W(w, 'A'); }},
        {"Ab", 0, 0, [](const Uint8 *w) { return W(w, 'A') + W(w, 'b'); }},
        {"Ab", 2, 0, [](const Uint8 *w) { return W(w, 'A') + 2 + W(w, 'b'); }},
        {"a b", -1, 0, [](const Uint8 *w) { return W(w, 'a') + W(w, ' ') + W(w, 'b') - 2; }},
        {"il\nWWW\nx", 1, 0, [](const Uint8 *w) { return 3 * W(w, 'W') + 2; }},
        {"x\nil", 0, 0,
         [](const Uint8 *w) { return std::max(W(w, 'x'), W(w, 'i') + W(w, 'l')); }},
        {"\x82\xE0\x03", 0, 0,
         [](const Uint8 *w) { return w[0x82] + w[0xE0] + w[0x03]; }},
        {"il", 0, 1, [](const Uint8 *) { return 16; }},
        {"il\nWWW", 1, 1, [](const Uint8 *) { return 3 * 8 + 2; }},
    };
    for (int id : kFaces) {
        FontHandle font(id);
        for (const WidthCase &c : cases) {
            // The line spacing of 4 is there to show that it has no effect on the width. Both
            // settings stay in the font, so each case sets them anew.
            nSDL_SetFontSpacing(font, c.charSpacing, 4);
            nSDL_EnableFontMonospaced(font, c.monospaced);
            EXPECT_EQ(nSDL_GetStringWidth(font, c.text), c.expected(font->glyphWidths))
                << "face " << id << " text \"" << c.text << "\" spacing " << c.charSpacing
                << " monospaced " << int(c.monospaced);
        }
    }
}

TEST_F(FontTest, HeightCountsLinesOfEightPlusLineSpacing) {
    // The height of n lines is 8 * n + (n - 1) * spacing, and each newline starts a line even with
    // nothing after it. "a\n\nb" with 2 gives 24 + 4 = 28; "\n\n\n" with -2 gives 32 - 6 = 26. An
    // empty text still counts as one line.
    struct Case {
        const char *text;
        int lineSpacing;
        int expected;
    } const cases[] = {
        {"", 0, 8},          {"abc", 0, 8},        {"abc", 5, 8},         {"a\nb", 0, 16},
        {"a\nb", 3, 19},     {"a\n\nb", 2, 28},    {"a\n", 1, 17},        {"\n\n\n", -2, 26},
    };
    FontHandle font(NSDL_FONT_THIN);
    for (const Case &c : cases) {
        // The character spacing of 7 must not show in the height.
        nSDL_SetFontSpacing(font, 7, c.lineSpacing);
        EXPECT_EQ(nSDL_GetStringHeight(font, c.text), c.expected)
            << "\"" << c.text << "\" line spacing " << c.lineSpacing;
    }
}

TEST_F(FontTest, ExtremeSpacingsNeitherOverflowNorGoNegative) {
    FontHandle font(NSDL_FONT_THIN);
    // Measures stop at INT_MAX instead of wrapping: "abc" has two gaps of INT_MAX, which no int
    // can hold. Drawing has to cope with the same distances without failing.
    nSDL_SetFontSpacing(font, INT_MAX, INT_MAX);
    EXPECT_EQ(nSDL_GetStringWidth(font, "abc"), INT_MAX);
    EXPECT_EQ(nSDL_GetStringHeight(font, "a\nb\nc"), INT_MAX);
    EXPECT_EQ(nSDL_DrawString(screen, font, 0, 0, "abc\ndef"), 0);
    // In the other direction the measures stop at 0, so a caller does not get a negative size.
    // Drawing still succeeds although the pen runs far to the left and upwards.
    nSDL_SetFontSpacing(font, INT_MIN, INT_MIN);
    EXPECT_EQ(nSDL_GetStringWidth(font, "abc"), 0);
    EXPECT_EQ(nSDL_GetStringHeight(font, "a\nb\nc"), 0);
    EXPECT_EQ(nSDL_DrawString(screen, font, 0, 0, "abc\ndef"), 0);
    // Only the first character of each line can land on the screen.
    Clear();
    // The gap puts the second and third 'a' far beyond the right edge. A pen position that wrapped
    // could bring them back into view, and the picture would then differ from that of a single
    // 'a'.
    nSDL_SetFontSpacing(font, INT_MAX, 0);
    ASSERT_EQ(nSDL_DrawString(screen, font, 0, 0, "aaa"), 0);
    const std::vector<Uint32> spaced = Snapshot(screen);
    Clear();
    ASSERT_EQ(nSDL_DrawString(screen, font, 0, 0, "a"), 0);
    EXPECT_EQ(Snapshot(screen), spaced);
}

TEST_F(FontTest, NullArgumentsAreIgnored) {
    FontHandle font(NSDL_FONT_THIN);
    EXPECT_EQ(nSDL_GetStringWidth(nullptr, "abc"), 0);
    EXPECT_EQ(nSDL_GetStringWidth(font, nullptr), 0);
    EXPECT_EQ(nSDL_GetStringHeight(nullptr, "abc"), 0);
    EXPECT_EQ(nSDL_GetStringHeight(font, nullptr), 0);
    EXPECT_EQ(nSDL_DrawString(nullptr, font, 0, 0, "abc"), -1);
    EXPECT_EQ(nSDL_DrawString(screen, nullptr, 0, 0, "abc"), -1);
    EXPECT_EQ(nSDL_DrawString(screen, font, 0, 0, nullptr), -1);
    nSDL_SetFontSpacing(nullptr, 1, 1);
    nSDL_EnableFontMonospaced(nullptr, 1);
    nSDL_FreeFont(nullptr);
    EXPECT_EQ(nSDL_LoadImage(nullptr), nullptr);
    // None of the calls above may have left a mark: all 320 * 240 pixels still hold the
    // background.
    EXPECT_EQ(Snapshot(screen), std::vector<Uint32>(320 * 240, background));
}

TEST_F(FontTest, MonospacedToggleIsStoredAsAFlag) {
    FontHandle font(NSDL_FONT_THIN);
    // Any value other than 0 has to be stored as 1, so the field can be compared with 1.
    nSDL_EnableFontMonospaced(font, 7);
    EXPECT_EQ(font->monospaced, 1);
    nSDL_EnableFontMonospaced(font, 0);
    EXPECT_EQ(font->monospaced, 0);
}

// ----------------------------------------------------------------- drawing

struct Colour {
    Uint8 r, g, b;
};

// Black and pure red are the colours whose ink a naive key would hide; blue 8
// maps to the pixel value 1 in RGB565.
TEST_F(FontTest, DrawingInksOnlyTheGlyphPixelsInTheFontColour) {
    // The last colour is the background itself. Its letter cannot be seen on the screen, so for
    // this one the ink count rests on the glyph's own pixels.
    const Colour colours[] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 8}, {255, 255, 255}, {0, 128, 255}};
    for (int id : kFaces) {
        for (const Colour &c : colours) {
            SCOPED_TRACE(testing::Message() << "face " << id << " colour " << int(c.r) << ","
                                            << int(c.g) << "," << int(c.b));
            Clear();
            FontHandle font(id, c.r, c.g, c.b);
            ASSERT_EQ(nSDL_DrawString(screen, font, 10, 20, "A"), 0);
            const Uint32 ink = SDL_MapRGB(screen->format, c.r, c.g, c.b);
            SDL_Surface *glyph = font->glyphs[int{'A'}];
            int inked = 0;
            for (int y = 0; y < 240; ++y) {
                for (int x = 0; x < 320; ++x) {
                    // The cell runs from column 10 over the advance width and from row 20 to 27.
                    // Glyph coordinates are the screen's less (10, 20), and Inked is asked only
                    // inside the cell, where they are valid.
                    bool inCell = x >= 10 && x < 10 + font->glyphWidths[int{'A'}] && y >= 20 && y < 28;
                    bool ink_here = inCell && Inked(glyph, x - 10, y - 20);
                    inked += ink_here;
                    // The whole screen is compared, not just the cell, so a pixel written
                    // elsewhere fails too.
                    ASSERT_EQ(RawPixel(screen, x, y), ink_here ? ink : background)
                        << "at " << x << "," << y;
                }
            }
            // Guards against an empty glyph, which would match the background everywhere and pass.
            EXPECT_GT(inked, 8);
        }
    }
}

// A text drawn on its own at (x, y).
struct Piece {
    const char *text;
    int x, y;
};

TEST_F(FontTest, CharactersFollowEachOtherAndNewlineReturnsToTheStartX) {
    for (int id : kFaces) {
        for (int spacing : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "face " << id << " spacing " << spacing);
            FontHandle font(id, 0, 0, 0);
            nSDL_SetFontSpacing(font, spacing, spacing + 1);
            const int wA = font->glyphWidths[int{'A'}], wB = font->glyphWidths[int{'B'}];
            // Distance from one line to the next. For spacing 2 the line spacing is 3, so lines
            // lie 11 pixels apart.
            const int line = 8 + spacing + 1;

            Clear();
            ASSERT_EQ(nSDL_DrawString(screen, font, 30, 40, "AB\nC\n\nD"), 0);
            const std::vector<Uint32> whole = Snapshot(screen);

            Clear();
            const Piece pieces[] = {{"A", 30, 40},
                                    {"B", 30 + wA + spacing, 40},
                                    {"C", 30, 40 + line},
                                    {"D", 30, 40 + 3 * line}};
            for (const Piece &p : pieces) ASSERT_EQ(nSDL_DrawString(screen, font, p.x, p.y, p.text), 0);
            EXPECT_EQ(Snapshot(screen), whole);
            EXPECT_EQ(nSDL_GetStringWidth(font, "AB\nC\n\nD"), wA + spacing + wB);
            // Four lines have three gaps, so one line spacing is taken off: 4 * 11 - 3 = 41 for
            // spacing 2.
            EXPECT_EQ(nSDL_GetStringHeight(font, "AB\nC\n\nD"), 4 * line - (spacing + 1));
        }
    }
}

TEST_F(FontTest, MonospacedDrawingAdvancesEightPerCharacter) {
    FontHandle font(NSDL_FONT_THIN);
    nSDL_EnableFontMonospaced(font, 1);
    ASSERT_EQ(nSDL_DrawString(screen, font, 5, 5, "iii"), 0);
    const std::vector<Uint32> whole = Snapshot(screen);
    Clear();
    // Single letters at x 5, 13 and 21 must give the same picture, although an 'i' drawn
    // proportionally need not advance by 8.
    for (int k = 0; k < 3; ++k) ASSERT_EQ(nSDL_DrawString(screen, font, 5 + 8 * k, 5, "i"), 0);
    EXPECT_EQ(Snapshot(screen), whole);
}

TEST_F(FontTest, FormattingWorksLikePrintf) {
    FontHandle font(NSDL_FONT_THIN);
    // The format yields "42% ok", the text passed whole through "%s" below. A percent sign in the
    // argument of "%s" is plain text and is not read as a format again.
    ASSERT_EQ(nSDL_DrawString(screen, font, 3, 3, "%d%% %s", 42, "ok"), 0);
    const std::vector<Uint32> formatted = Snapshot(screen);
    Clear();
    ASSERT_EQ(nSDL_DrawString(screen, font, 3, 3, "%s", "42% ok"), 0);
    EXPECT_EQ(Snapshot(screen), formatted);
    // Two blank pictures would be equal as well, so something must have been drawn.
    EXPECT_NE(formatted, std::vector<Uint32>(320 * 240, background));
}

TEST_F(FontTest, AFailedBlitIsReportedAsMinusOne) {
    FontHandle font(NSDL_FONT_THIN);
    // SDL refuses to blit onto a locked surface.
    ASSERT_EQ(SDL_LockSurface(screen), 0);
    EXPECT_EQ(nSDL_DrawString(screen, font, 0, 0, "A"), -1);
    // The screen has to be unlocked before the next call can blit, and before the fixture goes on
    // using it.
    SDL_UnlockSurface(screen);
    // Nothing to blit is no failure.
    EXPECT_EQ(nSDL_DrawString(screen, font, 0, 0, "%s", ""), 0);
}

TEST_F(FontTest, DrawingIsClippedByTheClipRectangle) {
    // Covers columns 50 to 72 and rows 60 to 70. The text starts at (44, 55) and its three lines
    // reach down to row 78, so it crosses the clip's edges and letters are cut.
    const SDL_Rect clip = {50, 60, 23, 11};
    for (int id : kFaces) {
        SCOPED_TRACE(id);
        FontHandle font(id);
        Clear();
        ASSERT_EQ(nSDL_DrawString(screen, font, 44, 55, "WMWMWM\nMWMWMW\nWMWMWM"), 0);
        const std::vector<Uint32> unclipped = Snapshot(screen);

        Clear();
        SDL_Rect c = clip;
        // Set after Clear, which lifts the clip. The second picture must then equal the first
        // inside the rectangle and plain background outside it. The next pass lifts this clip
        // again through Clear.
        SDL_SetClipRect(screen, &c);
        ASSERT_EQ(nSDL_DrawString(screen, font, 44, 55, "WMWMWM\nMWMWMW\nWMWMWM"), 0);
        const std::vector<Uint32> clipped = Snapshot(screen);
        int inkInside = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                Uint32 expected = inside ? unclipped[y * 320 + x] : background;
                ASSERT_EQ(clipped[y * 320 + x], expected) << "at " << x << "," << y;
                inkInside += inside && expected != background;
            }
        }
        // Shows that the rectangle lay over real ink and the comparison was not between blank
        // areas.
        EXPECT_GT(inkInside, 10);
    }
}

TEST_F(FontTest, TextRunningOffTheSurfaceIsCutAtItsEdges) {
    FontHandle font(NSDL_FONT_VGA);
    // Here only four columns and four rows are left on the screen. The next call starts at -5, so
    // its two lines of two letters, at most 16 by 16 pixels, end at column and row 10 at the
    // latest.
    EXPECT_EQ(nSDL_DrawString(screen, font, 316, 236, "WW\nWW"), 0);
    EXPECT_EQ(nSDL_DrawString(screen, font, -5, -5, "WW\nWW"), 0);
    // Only the visible parts of the two corners changed.
    const std::vector<Uint32> after = Snapshot(screen);
    int topLeftInk = 0, bottomRightInk = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool changed = after[y * 320 + x] != background;
            // The band between the two corners has to stay untouched. The limit of 12 leaves a
            // little room beyond the last pixel the upper left text can reach.
            if ((x >= 12 && x < 316) || (y >= 12 && y < 236)) {
                ASSERT_FALSE(changed) << "at " << x << "," << y;
            } else {
                (x < 12 ? topLeftInk : bottomRightInk) += changed;
            }
        }
    }
    EXPECT_GT(topLeftInk, 0);
    EXPECT_GT(bottomRightInk, 0);
}

TEST_F(FontTest, VeryLongTextIsDrawnWholeAndNeverWrapsAround) {
    // Far beyond any fixed buffer, and wide enough to pass 65536 pixels, where
    // 16-bit positions would come back onto the screen.
    FontHandle font(NSDL_FONT_THIN);
    // At four or more pixels a letter, 20000 letters pass 65536 pixels. The second line checks
    // that the pen returns to the start x even from there.
    const std::string row(20000, 'W');
    ASSERT_EQ(nSDL_DrawString(screen, font, 0, 0, "%s\n%s|", row.c_str(), "Z"), 0);
    const std::vector<Uint32> whole = Snapshot(screen);

    Clear();
    // The picture to match is built from short texts: enough letters to fill the visible part of
    // the first line, and the second line drawn by itself 8 rows lower.
    ASSERT_EQ(nSDL_DrawString(screen, font, 0, 0, "%s", std::string(70, 'W').c_str()), 0);
    ASSERT_EQ(nSDL_DrawString(screen, font, 0, 8, "Z|"), 0);
    EXPECT_EQ(Snapshot(screen), whole);
}

// ------------------------------------------------- glyphs without SDL's blits

// The text drawer as first written: every glyph blitted as the toolkit
// blits a picture (SDL_UpperBlit, but by the toolkit's grey rule onto a grey
// screen, as the handheld's grey model's 8-bit screen is). However the
// drawing gets there, it must leave exactly the pixels this leaves, and give
// the same result.
int ReferenceDrawText(SDL_Surface *surface, const nSDL_Font *font, int x, int y, const char *text) {
    SDL_Rect clip;
    SDL_GetClipRect(surface, &clip);
    const long long clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
    long long penX = x, penY = y;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c) {
        if (*c == '\n') {
            penX = x;
            penY += 8 + static_cast<long long>(font->lineSpacing);
            continue;
        }
        const int width = font->monospaced ? 8 : font->glyphWidths[*c];
        SDL_Surface *glyph = font->glyphs[*c];
        if (glyph && width > 0 && penX < clipRight && penX + width > clip.x && penY < clipBottom &&
            penY + glyph->h > clip.y) {
            SDL_Rect from = {0, 0, Uint16(width), Uint16(glyph->h)};
            SDL_Rect to = {Sint16(penX), Sint16(penY), 0, 0};
            if (padkit_BlitPicture(glyph, &from, surface, &to) < 0) return -1;
        }
        penX += static_cast<long long>(font->charSpacing) + width;
    }
    return 0;
}

std::vector<Uint8> Bytes(SDL_Surface *s) {
    std::vector<Uint8> bytes;
    if (SDL_LockSurface(s) != 0) return bytes;
    for (int y = 0; y < s->h; ++y) {
        const Uint8 *row = static_cast<const Uint8 *>(s->pixels) + y * s->pitch;
        // Only the bytes of real pixels are taken. The padding up to the pitch is left out, since
        // its content means nothing and could differ between two equal pictures.
        bytes.insert(bytes.end(), row, row + s->w * s->format->BytesPerPixel);
    }
    SDL_UnlockSurface(s);
    return bytes;
}

// A ground of changing pixels, so that a glyph pixel copied to the wrong
// place, or a pixel written that should not be, cannot hide.
void Ground(SDL_Surface *s) {
    // The fill below would otherwise be limited to a clip left from an earlier drawing.
    SDL_SetClipRect(s, nullptr);
    for (int y = 0; y < s->h; ++y) {
        SDL_Rect row = {0, Sint16(y), Uint16(s->w), 1};
        // The casts wrap the values at 256, so the colour changes from row to row: row 40 gets red
        // 280 - 256 = 24, green 215 and blue 120. Along one row the colour is the same.
        SDL_FillRect(s, &row, SDL_MapRGB(s->format, Uint8(y * 7), Uint8(255 - y), Uint8(y * 3)));
    }
}

// Draws `text` at (x, y) under `clip` on `s` with nSDL_DrawString and with
// the reference, each on the same ground, and compares the pixels and the
// results.
void ExpectAsReference(SDL_Surface *s, nSDL_Font *font, int x, int y, SDL_Rect clip,
                       const std::string &text, const std::string &what) {
    // The reference goes first, and its pixels are saved before the ground is painted over. Ground
    // lifts the clip, so the clip has to be set after it, both here and for the second drawing.
    Ground(s);
    SDL_SetClipRect(s, &clip);
    const int expectedResult = ReferenceDrawText(s, font, x, y, text.c_str());
    const std::vector<Uint8> expected = Bytes(s);
    Ground(s);
    SDL_SetClipRect(s, &clip);
    const int result = nSDL_DrawString(s, font, x, y, "%s", text.c_str());
    const std::vector<Uint8> drawn = Bytes(s);
    // Leaves the surface without a clip for whatever the caller does next. The pixels are already
    // saved.
    SDL_SetClipRect(s, nullptr);
    EXPECT_EQ(result, expectedResult) << what;
    EXPECT_TRUE(drawn == expected) << what << " at (" << x << ", " << y << "), clip (" << clip.x
                                   << ", " << clip.y << ", " << clip.w << ", " << clip.h << ")";
}

// Every character code once (but the end of the text), in lines of 32.
std::string AllCodes() {
    std::string text;
    for (int code = 1; code < 256; ++code) {
        // A newline code would break the line, so a space takes its place. Breaks come after codes
        // 32, 64 and so on to 224, which gives eight lines, the last with 31 characters.
        text += char(code == '\n' ? ' ' : code);
        if (code % 32 == 0) text += '\n';
    }
    return text;
}

// Positions inside, across every edge of the clip rectangles below and of the
// surface (where a row has no room for eight pixels), and clip rectangles
// that cut glyphs on every side.
const int kXs[] = {-9, -3, 0, 1, 45, 52, 150, 311, 315, 319};
const int kYs[] = {-7, -1, 0, 57, 64, 120, 233, 236, 239};
// The whole screen, a small area in the middle, one that ends three columns and two rows before
// the screen's edges, and a single pixel.
const SDL_Rect kTextClips[] = {{0, 0, 320, 240}, {50, 60, 23, 11}, {0, 0, 317, 238}, {3, 2, 1, 1}};

// Tries 3 texts under 4 clips at 10 by 9 positions, 1080 comparisons for each font and setting.
// The font's spacing and the monospaced flag are used as the caller left them.
void ExpectEverywhereAsReference(SDL_Surface *s, nSDL_Font *font, const std::string &what) {
    const std::string texts[] = {"picture000.bmp.tns", "WMWM\nwm", AllCodes()};
    for (const std::string &text : texts)
        for (const SDL_Rect &clip : kTextClips)
            for (int x : kXs)
                for (int y : kYs) ExpectAsReference(s, font, x, y, clip, text, what);
}

TEST_F(FontTest, BuiltInFacesDrawWhatBlittingEveryGlyphDraws) {
    // Black, white and a mixed colour. The fixture's screen has to be open before the fonts are
    // loaded, so that their glyphs share its format.
    const Rgb inks[] = {{0, 0, 0}, {255, 255, 255}, {82, 56, 90}};
    for (int id : kFaces)
        for (const Rgb &ink : inks) {
            FontHandle font(id, Uint8(ink.r), Uint8(ink.g), Uint8(ink.b));
            ExpectEverywhereAsReference(screen, font, "face " + std::to_string(id));
        }
}

TEST_F(FontTest, SpacingAndMonospacingDrawWhatBlittingEveryGlyphDraws) {
    FontHandle font(NSDL_FONT_VGA, 10, 32, 70);
    // Negative values make glyphs overlap, and then the order of drawing shows in the pixels. With
    // -8 the pen stays put or moves back, as no built-in width is above 8.
    const int spacings[][2] = {{-3, -2}, {2, 4}, {-8, 0}};
    for (const auto &spacing : spacings) {
        nSDL_SetFontSpacing(font, spacing[0], spacing[1]);
        ExpectEverywhereAsReference(screen, font, "spacing " + std::to_string(spacing[0]));
    }
    // The last spacing would still be in force, so it is cleared to test the monospaced advance
    // alone.
    nSDL_SetFontSpacing(font, 0, 0);
    nSDL_EnableFontMonospaced(font, 1);
    ExpectEverywhereAsReference(screen, font, "monospaced");
}

// Surfaces of other formats than the glyphs', or that SDL would refuse, take
// SDL's blits; the pixels must be the same either way.
TEST_F(FontTest, OtherSurfacesDrawWhatBlittingEveryGlyphDraws) {
    FontHandle font(NSDL_FONT_THIN, 200, 30, 30);
    // Depth and colour masks of a surface to draw on. Masks of 0 leave the layout to SDL, which
    // for 16 bits means 5, 6 and 5 bits, and for 8 bits a palette.
    struct Target {
        const char *what;
        int bits;
        Uint32 r, g, b;
    } targets[] = {{"the screen's format", 16, 0, 0, 0},
                   {"blue and red swapped", 16, 0x001F, 0x07E0, 0xF800},
                   {"15 bits", 15, 0x7C00, 0x03E0, 0x001F},
                   {"32 bits", 32, 0xFF0000, 0x00FF00, 0x0000FF},
                   {"8 bits", 8, 0, 0, 0}};
    for (const Target &t : targets) {
        SDL_Surface *s = SDL_CreateRGBSurface(0, 320, 240, t.bits, t.r, t.g, t.b, 0);
        ASSERT_NE(s, nullptr) << t.what;
        const SDL_Rect clip = {50, 60, 23, 11};
        for (int x : kXs)
            for (int y : kYs) {
                // The short text goes under a narrow clip that cuts it, while the text with all
                // the codes gets the whole surface.
                ExpectAsReference(s, font, x, y, clip, "WMWM\nwm", t.what);
                ExpectAsReference(s, font, x, y, {0, 0, 320, 240}, AllCodes(), t.what);
            }
        SDL_FreeSurface(s);
    }
    // A locked surface: SDL refuses the first glyph, and so does the drawing.
    ASSERT_EQ(SDL_LockSurface(screen), 0);
    EXPECT_EQ(nSDL_DrawString(screen, font, 10, 10, "%s", "AB"), -1);
    EXPECT_EQ(ReferenceDrawText(screen, font, 10, 10, "AB"), -1);
    // The fixture's screen must not stay locked, or later blits to it would be refused.
    SDL_UnlockSurface(screen);
}

// A glyph surface of `w` x `h` pixels in the screen's format whose pixels
// all differ, but for a diagonal of the key.
SDL_Surface *PatternGlyph(SDL_Surface *screen, int w, int h, Uint32 key, int seed) {
    const SDL_PixelFormat *f = screen->format;
    SDL_Surface *g =
        SDL_CreateRGBSurface(0, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each pixel is a fill of one by one, which leaves the packing of the value to SDL for
            // any depth of the screen.
            SDL_Rect p = {Sint16(x), Sint16(y), 1, 1};
            const Uint32 ink =
                SDL_MapRGB(g->format, Uint8(40 * x + seed), Uint8(30 * y), Uint8(seed * 9));
            // Every third diagonal holds the key: with seed 1 the pixels (2, 0), (1, 1) and (0, 2)
            // are among them. The seed shifts the pattern and changes the colours, so neighbouring
            // codes do not look alike.
            SDL_FillRect(g, &p, (x + y + seed) % 3 == 0 ? key : ink);
        }
    SDL_SetColorKey(g, SDL_SRCCOLORKEY, key);
    return g;
}

// A font record filled by other code: glyphs wider and taller than eight,
// advance widths beyond the glyphs, a key no 16-bit pixel can match, glyphs
// with alpha, without key, run-length encoded and of another format. Each
// must draw as SDL blits it.
TEST_F(FontTest, FontsFilledByOtherCodeDrawWhatBlittingEveryGlyphDraws) {
    // Zeroed memory starts the record with no spacing, the monospaced flag off and empty glyph
    // slots. Record and glyphs are handed to nSDL_FreeFont at the end.
    nSDL_Font *font = static_cast<nSDL_Font *>(calloc(1, sizeof(nSDL_Font)));
    ASSERT_NE(font, nullptr);
    const Uint32 key = SDL_MapRGB(screen->format, 255, 0, 255);
    for (int code = 0; code < 256; ++code) {
        // The kind follows from the code, so neighbouring characters of a text take different
        // kinds: 'W' is 87 and gives 7, 'M' is 77 and gives 5. The text with all the codes reaches
        // all eight.
        const int kind = code % 8;
        SDL_Surface *g = nullptr;
        switch (kind) {
        case 0: g = PatternGlyph(screen, 12, 10, key, code); break;   // wide and tall
        case 1: g = PatternGlyph(screen, 5, 8, key, code); break;     // narrower than its advance
        case 2: g = PatternGlyph(screen, 8, 8, 0x1FFFF, code); break;  // a key beyond 16 bits
        case 3:
            g = PatternGlyph(screen, 8, 8, key, code);
            SDL_SetAlpha(g, SDL_SRCALPHA, 128);
            break;
        case 4:
            g = PatternGlyph(screen, 8, 8, key, code);
            // With the key switched off, the diagonals in the key's colour must be drawn like any
            // other pixel.
            SDL_SetColorKey(g, 0, 0);
            break;
        case 5:
            g = PatternGlyph(screen, 8, 8, key, code);
            // Asks SDL to run-length encode the glyph. Its pixels may then no longer lie in plain
            // rows, so drawing cannot simply read them.
            SDL_SetColorKey(g, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
            break;
        case 6: {
            SDL_Surface *plain = PatternGlyph(screen, 8, 8, key, code);
            g = SDL_CreateRGBSurface(0, 8, 8, 16, 0x001F, 0x07E0, 0xF800, 0);
            // The key is switched off so that the blit copies the diagonals as well. They arrive
            // converted to the swapped layout, and the same colour, mapped for that layout, then
            // becomes the key of the new glyph.
            SDL_SetColorKey(plain, 0, 0);
            SDL_BlitSurface(plain, nullptr, g, nullptr);
            SDL_SetColorKey(g, SDL_SRCCOLORKEY, SDL_MapRGB(g->format, 255, 0, 255));
            SDL_FreeSurface(plain);
            break;
        }
        default: g = PatternGlyph(screen, 8, 3, key, code); break;  // shorter than a line
        }
        ASSERT_NE(g, nullptr);
        font->glyphs[code] = g;
        // Kind 1 advances 9 with a glyph only 5 wide, which leaves a gap. Kind 0 advances 11 and
        // loses the last of its 12 columns. The others advance 7 and lose column 7 of 8.
        font->glyphWidths[code] = Uint8(kind == 1 ? 9 : kind == 0 ? 11 : 7);
    }
    ExpectEverywhereAsReference(screen, font, "filled by other code");
    nSDL_FreeFont(font);
}

// ------------------------------------------------------------------ images

TEST_F(FontTest, ImageLoaderAcceptsOnlyTagsWithHighByte2A) {
    struct Case {
        Uint16 tag;
        bool accepted;
    } const cases[] = {{0x2A01, true}, {0x2A00, true}, {0x2AFF, true}, {0x2B01, false},
                       {0x0001, false}, {0x012A, false}, {0xFFFF, false}, {0x0000, false}};
    for (const Case &c : cases) {
        // The data starts with the tag, the width, the height and a fourth value left at 0 here;
        // the pixels follow row by row. This one is 2 by 1 and so has two pixels.
        Uint16 data[] = {c.tag, 2, 1, 0, 0x1234, 0x5678};
        SDL_Surface *image = nSDL_LoadImage(data);
        // Only the high byte of the tag counts: 0x2A00 and 0x2AFF pass, while 0x012A, with the
        // bytes the other way round, does not.
        EXPECT_EQ(image != nullptr, c.accepted) << std::hex << c.tag;
        SDL_FreeSurface(image);
    }
}

TEST_F(FontTest, ImageLoaderCopiesRgb565PixelsExactly) {
    Uint16 data[] = {0x2A01, 3, 2, 0,
                     0xF800, 0x07E0, 0x001F,
                     0xFFFF, 0x0000, 0x1234};
    SDL_Surface *image = nSDL_LoadImage(data);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 3);
    EXPECT_EQ(image->h, 2);
    EXPECT_EQ(image->format->BitsPerPixel, 16);
    EXPECT_EQ(image->format->Rmask, 0xF800u);
    EXPECT_EQ(image->format->Gmask, 0x07E0u);
    EXPECT_EQ(image->format->Bmask, 0x001Fu);
    // Without a colour key every pixel is drawn, 0x0000 included.
    EXPECT_EQ(image->flags & SDL_SRCCOLORKEY, 0u);
    // Pixels start at index 4 with no padding between rows: (2, 1) is data[4 + 3 + 2] = data[9],
    // which is 0x1234.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(RawPixel(image, x, y), data[4 + 3 * y + x]) << x << "," << y;
    Uint8 r, g, b;
    // Full red is 31 in five bits and has to come back as 255, so the surface's masks must suit
    // the copied values.
    SDL_GetRGB(RawPixel(image, 0, 0), image->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    SDL_FreeSurface(image);
}

TEST_F(FontTest, ImageLoaderRefusesEmptyAndOverwideImages) {
    Uint16 noWidth[] = {0x2A01, 0, 4, 0};
    Uint16 noHeight[] = {0x2A01, 4, 0, 0};
    // Rows of 40000 pixels do not fit SDL 1.2's 16-bit pitch; the header alone
    // must be enough to refuse them.
    Uint16 overwide[] = {0x2A01, 40000, 1, 0};
    EXPECT_EQ(nSDL_LoadImage(noWidth), nullptr);
    EXPECT_EQ(nSDL_LoadImage(noHeight), nullptr);
    EXPECT_EQ(nSDL_LoadImage(overwide), nullptr);
}

TEST_F(FontTest, ImageLoaderGivesNullWhenMemoryRunsOut) {
    Uint16 data[] = {0x2A01, 1, 1, 0, 0xF800};
    long made = WalkAllocationFailures([&](long failing) {
        SDL_Surface *image = nSDL_LoadImage(data);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(image, nullptr) << "allocation " << failing;
        }
        SDL_FreeSurface(image);
    });
    // Loading an image takes a single counted allocation.
    EXPECT_EQ(made, 1);
}

// ------------------------------------------------------------- allocation

TEST_F(FontTest, FontLoadingGivesNullAndKeepsNothingAtEveryAllocationFailure) {
    for (int id : kFaces) {
        long made = WalkAllocationFailures([&](long failing) {
            nSDL_Font *font = nSDL_LoadFont(id, 0, 0, 0);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(font, nullptr) << "face " << id << " allocation " << failing;
            } else {
                EXPECT_NE(font, nullptr) << "face " << id;
            }
            // Also runs after a failed load, where the font is null and the call does nothing.
            nSDL_FreeFont(font);
        });
        // The record, the surface of the glyphs and their views.
        EXPECT_EQ(made, 3) << "face " << id;
    }
}

// A built-in font's glyphs are views of one surface: freeing one with
// SDL_FreeSurface leaves it drawable, and a glyph put in by other code is
// freed with the font (the sanitizer build reports a leak otherwise).
TEST_F(FontTest, BuiltInGlyphsSurviveSdlFreeSurfaceAndReplacedGlyphsGoWithTheFont) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 200, 30, 30);
    ASSERT_NE(font, nullptr);
    Ground(screen);
    ASSERT_EQ(nSDL_DrawString(screen, font, 10, 10, "%s", "AB"), 0);
    const std::vector<Uint8> before = Bytes(screen);
    // The second free shows that the first took nothing away: the glyph's pointer stays valid and
    // the text draws as before. An ordinary surface would be gone after one call.
    SDL_FreeSurface(font->glyphs[static_cast<int>('A')]);
    SDL_FreeSurface(font->glyphs[static_cast<int>('A')]);
    Ground(screen);
    ASSERT_EQ(nSDL_DrawString(screen, font, 10, 10, "%s", "AB"), 0);
    EXPECT_TRUE(Bytes(screen) == before);
    // Another font's view put in this one belongs to the other font.
    nSDL_Font *other = nSDL_LoadFont(NSDL_FONT_VGA, 0, 0, 0);
    ASSERT_NE(other, nullptr);
    // Only borrowed: the glyph still belongs to the other font, and freeing this font must leave
    // it alone. The glyph for 'D' below is an ordinary surface and passes to this font.
    font->glyphs[static_cast<int>('C')] = other->glyphs[static_cast<int>('C')];
    font->glyphs[static_cast<int>('D')] = PatternGlyph(screen, 8, 8, SDL_MapRGB(screen->format, 255, 0, 255), 3);
    // Every glyph of its own replaced: its surface still goes with it.
    for (int code = 0; code < 256; ++code)
        if (code != 'C' && code != 'D')
            font->glyphs[code] = PatternGlyph(screen, 8, 8, SDL_MapRGB(screen->format, 255, 0, 255), code);
    nSDL_FreeFont(font);
    // Drawing the borrowed glyph from its owner after the first font is gone would touch freed
    // memory if the first font had released it.
    ASSERT_EQ(nSDL_DrawString(screen, other, 10, 10, "%s", "CC"), 0);
    nSDL_FreeFont(other);
}


// A colour key set on one glyph of a built-in font is that glyph's alone.
TEST_F(FontTest, AColourKeySetOnOneBuiltInGlyphLeavesTheOthersAsTheyWere) {
    FontHandle font(NSDL_FONT_THIN, 200, 30, 30);
    ASSERT_NE(font.font, nullptr);
    Ground(screen);
    ASSERT_EQ(nSDL_DrawString(screen, font, 10, 10, "%s", "B"), 0);
    const std::vector<Uint8> before = Bytes(screen);
    SDL_Surface *a = font->glyphs[static_cast<int>('A')];
    // Read before the key of 'A' is changed, so that the last check can compare the key of 'B'
    // with the value both had at first.
    const Uint32 key = a->format->colorkey;
    // Its ink becomes its key: nothing of it is drawn any more.
    ASSERT_EQ(SDL_SetColorKey(a, SDL_SRCCOLORKEY, SDL_MapRGB(a->format, 200, 30, 30)), 0);
    Ground(screen);
    ASSERT_EQ(nSDL_DrawString(screen, font, 10, 10, "%s", "B"), 0);
    // The glyphs share their pixels but must not share the format record that holds the key. If
    // they did, 'B' would lose its ink along with 'A'.
    EXPECT_TRUE(Bytes(screen) == before);
    EXPECT_EQ(font->glyphs[static_cast<int>('B')]->format->colorkey, key);
}

// SDL keeps a run-length encoding of a glyph in memory of its own; the font
// frees it (the sanitizer build reports a leak otherwise).
TEST_F(FontTest, ARunLengthEncodedBuiltInGlyphGoesWithTheFont) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 200, 30, 30);
    ASSERT_NE(font, nullptr);
    SDL_Surface *a = font->glyphs[static_cast<int>('A')];
    // The flag is only a request at this point. SDL encodes the glyph when it prepares the first
    // blit, so the blit has to come before the check of the flag.
    ASSERT_EQ(SDL_SetColorKey(a, SDL_SRCCOLORKEY | SDL_RLEACCEL, a->format->colorkey), 0);
    EXPECT_EQ(SDL_BlitSurface(a, nullptr, screen, nullptr), 0);
    EXPECT_NE(a->flags & SDL_RLEACCEL, 0u);
    // Locked and unlocked, as a client reading its pixels does.
    ASSERT_EQ(SDL_LockSurface(a), 0);
    // SDL decodes an encoded surface for the lock and encodes it again on unlocking, so the memory
    // it holds for the glyph is replaced here. The blit that follows uses the new encoding.
    SDL_UnlockSurface(a);
    EXPECT_EQ(SDL_BlitSurface(a, nullptr, screen, nullptr), 0);
    nSDL_FreeFont(font);
}

// What a client may do with a built-in glyph as with any surface: blit it to
// surfaces of other depths, give it alpha, convert it, free it twice.
TEST_F(FontTest, BuiltInGlyphsTakeWhatClientsDoWithSurfaces) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 200, 30, 30);
    ASSERT_NE(font, nullptr);
    SDL_Surface *a = font->glyphs[static_cast<int>('A')];
    SDL_Surface *s8 = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 20, 8, 0, 0, 0, 0);
    SDL_Surface *s32 = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 20, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_TRUE(s8 && s32);
    SDL_Color greys[256];
    // A ramp of greys gives the 8-bit surface colours that the glyph's ink can be matched to.
    for (int i = 0; i < 256; ++i) greys[i] = {Uint8(i), Uint8(i), Uint8(i), 0};
    SDL_SetColors(s8, greys, 0, 256);
    EXPECT_EQ(SDL_BlitSurface(a, nullptr, s8, nullptr), 0);
    EXPECT_EQ(SDL_BlitSurface(a, nullptr, s32, nullptr), 0);
    // The alpha stays set on the glyph, so the conversions and the texts that follow also work
    // with a half transparent 'A'.
    ASSERT_EQ(SDL_SetAlpha(a, SDL_SRCALPHA, 100), 0);
    EXPECT_EQ(SDL_BlitSurface(a, nullptr, s32, nullptr), 0);
    EXPECT_EQ(SDL_BlitSurface(a, nullptr, s8, nullptr), 0);
    // All four conversions are made before the loop starts, and each result is a new surface that
    // the loop has to free. The two display conversions need the open screen.
    for (SDL_Surface *made : {SDL_ConvertSurface(a, s32->format, 0), SDL_ConvertSurface(a, s8->format, 0),
                              SDL_DisplayFormat(a), SDL_DisplayFormatAlpha(a)}) {
        ASSERT_NE(made, nullptr) << SDL_GetError();
        EXPECT_EQ(made->w, 8);
        SDL_FreeSurface(made);
    }
    EXPECT_EQ(nSDL_DrawString(s8, font, 0, 0, "%s", "AB"), 0);
    EXPECT_EQ(nSDL_DrawString(s32, font, 0, 0, "%s", "AB"), 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(a);
    // The glyph is still read after two frees, which a built-in glyph has to stand. The font then
    // holds an ordinary 32-bit surface in its place and releases it at the end; its own pixels
    // still go with it.
    font->glyphs[static_cast<int>('A')] = SDL_ConvertSurface(a, s32->format, 0);
    ASSERT_NE(font->glyphs[static_cast<int>('A')], nullptr);
    EXPECT_EQ(nSDL_DrawString(s32, font, 0, 0, "%s", "AB"), 0);
    SDL_FreeSurface(s8);
    SDL_FreeSurface(s32);
    nSDL_FreeFont(font);
}

// A font made before the video mode changes still draws on the new screen.
TEST_F(FontTest, BuiltInFontsDrawOnScreensOpenedAfterThem) {
    FontHandle font(NSDL_FONT_VGA, 200, 30, 30);
    ASSERT_NE(font.font, nullptr);
    // Each pass quits SDL and opens a new screen while the font lives on, so its glyphs must not
    // depend on the old one. The depths differ from pass to pass, and the last returns to 16 bits.
    for (int bits : {16, 8, 32, 16}) {
        OpenScreen(bits);
        ExpectAsReference(screen, font, 10, 10, {0, 0, 320, 240}, "AB\nC", "screen of " + std::to_string(bits));
    }
}
}  // namespace
