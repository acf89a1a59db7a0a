// The default theme: its colours, backgrounds, fonts and pictures, closing
// it, and running out of memory while it is built.
#include "support/padkit_test.h"

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "core/theme_images.h"

namespace {

// Builds themes on a screen flooded with magenta and checks their values directly or through the
// pixels they draw. Tables of pointers to Theme members hold the expected defaults, and the same
// font and picture tables later drive the drawing helper and the building of comparison themes.
// The fixture owns one theme per test, and a test that closes it early must null the pointer.
// Later tests check that themes share glyph cells and pictures while each keeps its own records,
// also across video modes and whole screens. The allocation tests release the shared material
// before each attempt so that making it can fail too.
constexpr Rgb kGround = {255, 0, 255};  // no theme colour is magenta

// Gives each test a fresh default theme on a magenta screen. The ground matters to the drawing
// tests: an untouched pixel still reads as magenta, so painted and skipped pixels can be told
// apart.
class ThemeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DrawFillRect(screen, nullptr, RGB(255, 0, 255));
        theme = wDefaultTheme();
        // A fatal assertion in SetUp keeps the test body from running, so the tests may
        // dereference theme without checking it first.
        ASSERT_NE(theme, nullptr);
    }
    void TearDown() override {
        // A test that closed the theme itself leaves null here, which wCloseTheme accepts; a stale
        // pointer would be closed twice. The theme goes before the base class takes the screen
        // down.
        wCloseTheme(theme);
        ScreenTest::TearDown();
    }
    // Copies a screen rectangle row by row, so two areas of equal size compare equal exactly when
    // the pixels at the same offsets match, wherever the areas lie on the screen.
    std::vector<Rgb> Area(int x0, int y0, int w, int h) {
        std::vector<Rgb> out;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) out.push_back(ScreenPixel(x, y));
        return out;
    }
    Theme *theme = nullptr;
};

/* ---- Default values ---- */

struct ColourDefault {
    const char *name;
    // A pointer to a member rather than a value: the table is constexpr and holds no theme, and
    // theme->*field picks the colour out of whichever theme is at hand.
    Uint32 Theme::*field;
    Rgb rgb;
};

constexpr ColourDefault kColourDefaults[] = {
    {"fillColor", &Theme::fillColor, {239, 251, 247}},
    {"boundsColor", &Theme::boundsColor, {24, 48, 90}},
    {"boundsInnerColor", &Theme::boundsInnerColor, {66, 113, 206}},
    {"lineColor", &Theme::lineColor, {33, 16, 33}},
    {"tabColor", &Theme::tabColor, {210, 230, 247}},
    {"currentTabColor", &Theme::currentTabColor, {49, 88, 100}},
    {"cursorTabColor", &Theme::cursorTabColor, {86, 41, 41}},
    {"activeFillColor", &Theme::activeFillColor, {231, 227, 255}},
    {"idleFillColor", &Theme::idleFillColor, {239, 239, 239}},
    {"cursorColor", &Theme::cursorColor, {49, 65, 115}},
    {"selectFillColor", &Theme::selectFillColor, {198, 211, 222}},
    {"spareColor1", &Theme::spareColor1, {0, 0, 0}},
    {"spareColor2", &Theme::spareColor2, {33, 142, 140}},
    {"itemCursorColor", &Theme::itemCursorColor, {222, 223, 247}},
    {"mapCursorColor", &Theme::mapCursorColor, {255, 255, 206}},
    {"frameColor", &Theme::frameColor, {0, 0, 0}},
};

TEST_F(ThemeTest, DefaultColoursAreTheTablesInTheVideoFormat) {
    // The table keeps plain red, green and blue; RGB() turns them into the same packed form the
    // theme stores, so the comparison is between two packed values. The name in the message tells
    // which row failed.
    for (const ColourDefault &c : kColourDefaults)
        EXPECT_EQ(theme->*c.field, RGB(Uint8(c.rgb.r), Uint8(c.rgb.g), Uint8(c.rgb.b))) << c.name;
    EXPECT_EQ(theme->symbolFontId, 0);
}

struct BackgroundDefault {
    const char *name;
    Background *Theme::*field;
    int kind;
    Rgb a, b;
};

constexpr BackgroundDefault kBackgroundDefaults[] = {
    {"background", &Theme::background, 4, {99, 162, 181}, {214, 235, 235}},
    {"buttonBackground", &Theme::buttonBackground, 1, {222, 222, 222}, {16, 52, 132}},
    {"buttonPressedBackground", &Theme::buttonPressedBackground, 1, {0, 24, 33}, {74, 77, 74}},
    {"titleBackground", &Theme::titleBackground, 1, {0, 0, 0}, {214, 231, 225}},
    {"confirmButtonBackground", &Theme::confirmButtonBackground, 1, {222, 222, 222}, {57, 162, 132}},
    {"cancelButtonBackground", &Theme::cancelButtonBackground, 1, {222, 222, 222}, {148, 73, 82}},
};

TEST_F(ThemeTest, DefaultBackgroundsHaveTheirKindsAndColours) {
    for (const BackgroundDefault &c : kBackgroundDefaults) {
        const Background *bg = theme->*c.field;
        // This has to be fatal, since the checks below read through the pointer. It also ends the
        // loop, so rows after a missing background are not looked at.
        ASSERT_NE(bg, nullptr) << c.name;
        EXPECT_EQ(bg->kind, c.kind) << c.name;
        EXPECT_EQ(bg->colourA, RGB(Uint8(c.a.r), Uint8(c.a.g), Uint8(c.a.b))) << c.name;
        EXPECT_EQ(bg->colourB, RGB(Uint8(c.b.r), Uint8(c.b.g), Uint8(c.b.b))) << c.name;
        EXPECT_EQ(bg->image, nullptr) << c.name;
    }
}

struct FontDefault {
    const char *name;
    nSDL_Font *Theme::*field;
    // Face number handed to nSDL_LoadFont to make the reference font; the theme's own font is
    // judged by comparing drawings, not by reading a face back from it.
    int face;
    Rgb ink;
};

constexpr FontDefault kFontDefaults[] = {
    {"font", &Theme::font, 0, {33, 16, 33}},
    {"buttonFont", &Theme::buttonFont, 2, {0, 0, 0}},
    {"buttonPressedFont", &Theme::buttonPressedFont, 2, {255, 255, 255}},
    {"tabFont", &Theme::tabFont, 4, {0, 0, 0}},
    {"highlightedTabFont", &Theme::highlightedTabFont, 4, {210, 230, 247}},
    {"fieldFont", &Theme::fieldFont, 0, {0, 8, 41}},
    {"hintFont", &Theme::hintFont, 4, {107, 146, 189}},
    {"spareFont", &Theme::spareFont, 4, {231, 255, 239}},
    {"itemFont", &Theme::itemFont, 2, {82, 56, 90}},
    {"markedItemFont", &Theme::markedItemFont, 2, {156, 32, 33}},
    {"titleFont", &Theme::titleFont, 4, {255, 255, 255}},
};

TEST_F(ThemeTest, DefaultFontsDrawTheirFaceInTheirColour) {
    const char *sample = "Agm#1";
    // Each font is checked by drawing the sample twice, once with the theme's font at row 10 and
    // once at row 40 with a reference loaded from the table's face and ink. Equal 60 by 10 areas
    // mean the same shapes, spacing and colour.
    for (const FontDefault &c : kFontDefaults) {
        nSDL_Font *font = theme->*c.field;
        ASSERT_NE(font, nullptr) << c.name;
        nSDL_Font *reference = nSDL_LoadFont(c.face, Uint8(c.ink.r), Uint8(c.ink.g), Uint8(c.ink.b));
        ASSERT_NE(reference, nullptr);
        // Wipes what the previous font drew, which would otherwise show through between the
        // letters of this one.
        DrawFillRect(screen, nullptr, RGB(255, 0, 255));
        nSDL_DrawString(screen, font, 10, 10, "%s", sample);
        nSDL_DrawString(screen, reference, 10, 40, "%s", sample);
        nSDL_FreeFont(reference);
        EXPECT_EQ(Area(10, 10, 60, 10), Area(10, 40, 60, 10)) << c.name;
        int ink = 0;
        // Two blank areas would also be equal, so at least one pixel must have the ink colour. The
        // ink goes through Stored because the screen may not hold the exact table value. None of
        // the inks is the magenta of the ground.
        for (const Rgb &p : Area(10, 10, 60, 10)) ink += p == Stored(c.ink.r, c.ink.g, c.ink.b);
        EXPECT_GT(ink, 0) << c.name;
    }
}

/* ---- Pictures ---- */

struct ImageDefault {
    const char *name;
    SDL_Surface *Theme::*field;
    int w, h;
};

constexpr ImageDefault kImageDefaults[] = {
    {"uncheckedImage", &Theme::uncheckedImage, 11, 11},
    {"checkedImage", &Theme::checkedImage, 11, 11},
    {"upArrowImage", &Theme::upArrowImage, 7, 7},
    {"downArrowImage", &Theme::downArrowImage, 7, 7},
    {"rightArrowImage", &Theme::rightArrowImage, 7, 7},
    {"leftArrowImage", &Theme::leftArrowImage, 7, 7},
    {"tabCloseImage", &Theme::tabCloseImage, 5, 6},
    {"rightTriangleImage", &Theme::rightTriangleImage, 5, 7},
    {"leftTriangleImage", &Theme::leftTriangleImage, 5, 7},
    {"itemArrowImage", &Theme::itemArrowImage, 5, 7},
    {"progressCursorImage", &Theme::progressCursorImage, 9, 9},
    {"progressCursorVImage", &Theme::progressCursorVImage, 9, 9},
    {"spareImage", &Theme::spareImage, 11, 11},
};

constexpr Rgb kRed = {255, 0, 0};

// A pixel counts as transparent when it reads back as pure red, the colour key that the picture
// test checks on every surface of the table.
bool Clear(SDL_Surface *image, int x, int y) { return PixelAt(image, x, y) == kRed; }

TEST_F(ThemeTest, PicturesHaveTheirSizesAndAreKeyedOnPureRed) {
    std::vector<SDL_Surface *> seen;
    for (const ImageDefault &c : kImageDefaults) {
        SDL_Surface *image = theme->*c.field;
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->w, c.w) << c.name;
        EXPECT_EQ(image->h, c.h) << c.name;
        EXPECT_EQ(image->format->BitsPerPixel, 16) << c.name;
        EXPECT_TRUE(image->flags & SDL_SRCCOLORKEY) << c.name;
        EXPECT_EQ(image->format->colorkey, SDL_MapRGB(image->format, 255, 0, 0)) << c.name;
        // Comparing with each earlier picture covers all pairs, 78 for thirteen pictures. Distinct
        // surfaces matter because a client may free and replace one picture field, as later tests
        // do with checkedImage.
        for (SDL_Surface *other : seen) EXPECT_NE(image, other) << c.name << " is its own surface";
        seen.push_back(image);
    }
}

TEST_F(ThemeTest, TransparentPixelsLeaveTheScreenAlone) {
    SDL_Rect at = {20, 20, 0, 0};
    // Drawn at (20, 20), picture pixel (0, 0) lands on the ground pixel checked first, and (3, 5)
    // lands on (23, 25). Row 5 is the arrow's full base, so that pixel is opaque.
    DrawSurface(theme->upArrowImage, nullptr, screen, &at);
    EXPECT_TRUE(Clear(theme->upArrowImage, 0, 0));
    EXPECT_EQ(ScreenPixel(20, 20), Stored(kGround.r, kGround.g, kGround.b));
    EXPECT_EQ(ScreenPixel(23, 25), PixelAt(theme->upArrowImage, 3, 5));
    // Without this check the equality above could not show that the arrow had been painted with
    // something other than the ground colour.
    EXPECT_NE(ScreenPixel(23, 25), Stored(kGround.r, kGround.g, kGround.b));
}

TEST_F(ThemeTest, CheckBoxesAreBlackSquaresInsetOnePixelAndOnlyOneIsTicked) {
    // In an 11 by 11 picture the square's sides lie on rows and columns 1 and 9, which leaves
    // index 0 and 10 as the margin and 2 to 8 as the inside.
    for (SDL_Surface *box : {theme->uncheckedImage, theme->checkedImage})
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(PixelAt(box, i, 1), (Rgb{0, 0, 0})) << i;
            EXPECT_EQ(PixelAt(box, i, 9), (Rgb{0, 0, 0})) << i;
            EXPECT_EQ(PixelAt(box, 1, i), (Rgb{0, 0, 0})) << i;
            EXPECT_EQ(PixelAt(box, 9, i), (Rgb{0, 0, 0})) << i;
        }
    // The empty box is shaded from white at the top toward light grey.
    SDL_Surface *empty = theme->uncheckedImage;
    EXPECT_EQ(PixelAt(empty, 5, 2), (Rgb{255, 255, 255}));
    // Green must fall strictly on each row, from 255 at row 2 down to row 8, and still be above
    // 190 there. A flat step or a shade that gets too dark both fail.
    for (int y = 3; y <= 8; ++y) {
        EXPECT_LT(PixelAt(empty, 5, y).g, PixelAt(empty, 5, y - 1).g) << y;
        EXPECT_GT(PixelAt(empty, 5, y).g, 190) << y;
    }
    int tick = 0;
    // Only the 49 inner pixels are compared. A pixel belongs to the tick when it differs from the
    // empty box at the same place, so the shading the two boxes share is not counted.
    for (int y = 2; y <= 8; ++y)
        for (int x = 2; x <= 8; ++x) {
            const Rgb p = PixelAt(theme->checkedImage, x, y);
            if (p != PixelAt(empty, x, y)) {
                EXPECT_LT(p.r, 40) << "tick pixels are dark teal";
                EXPECT_GT(p.g, p.r + 50);
                EXPECT_GT(p.b, p.r + 50);
                ++tick;
            }
        }
    EXPECT_GE(tick, 8);
}

// Opaque pixels of a row (or column) of a picture.
int Opaque(SDL_Surface *image, int index, bool column) {
    int n = 0;
    const int length = column ? image->h : image->w;
    for (int i = 0; i < length; ++i) n += !(column ? Clear(image, index, i) : Clear(image, i, index));
    return n;
}

struct Pointing {
    const char *name;
    SDL_Surface *Theme::*field;
    bool column;  // measured across columns (points left or right) or rows
    // Row or column numbers of the line with a single opaque pixel and of the line with seven. The
    // up arrow has its tip in row 1 and its base in row 5; the down arrow swaps the two, so a
    // flipped picture fails.
    int tip, base;
};

constexpr Pointing kPointing[] = {
    {"up arrow", &Theme::upArrowImage, false, 1, 5},
    {"down arrow", &Theme::downArrowImage, false, 5, 1},
    {"right arrow", &Theme::rightArrowImage, true, 5, 1},
    {"left arrow", &Theme::leftArrowImage, true, 1, 5},
    {"right triangle", &Theme::rightTriangleImage, true, 4, 1},
    {"left triangle", &Theme::leftTriangleImage, true, 0, 3},
    {"list marker", &Theme::itemArrowImage, true, 4, 1},
};

TEST_F(ThemeTest, ArrowsAndTrianglesPointTheirWay) {
    for (const Pointing &c : kPointing) {
        SDL_Surface *image = theme->*c.field;
        EXPECT_EQ(Opaque(image, c.tip, c.column), 1) << c.name;
        // Seven is the full width of the 7 by 7 arrows and the full height of the 5 by 7
        // triangles, so the base has to reach from edge to edge.
        EXPECT_EQ(Opaque(image, c.base, c.column), 7) << c.name;
    }
    // The list marker is a surface of its own, so its likeness to the right triangle is checked
    // over all 35 pixels, transparent ones included.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(PixelAt(theme->itemArrowImage, x, y), PixelAt(theme->rightTriangleImage, x, y));
}

TEST_F(ThemeTest, ProgressCursorsAreOutlinedDiamondsWithCrossedRidges) {
    for (SDL_Surface *cursor : {theme->progressCursorImage, theme->progressCursorVImage}) {
        EXPECT_TRUE(Clear(cursor, 0, 0));
        EXPECT_TRUE(Clear(cursor, 8, 8));
        // These are the four corners of the diamond and one point on a sloping side. Each is four
        // steps from the centre (4, 4), counted along x plus y: (2, 2) gives 2 + 2. The corner (0,
        // 0) gives 8 and lies outside.
        for (const auto &p : {std::pair<int, int>{4, 0}, {0, 4}, {8, 4}, {4, 8}, {2, 2}})
            EXPECT_EQ(PixelAt(cursor, p.first, p.second), (Rgb{0, 0, 0}));
        const Rgb centre = PixelAt(cursor, 4, 4);
        EXPECT_TRUE(centre.r == centre.g && centre.g == centre.b) << "grey";
    }
    // The horizontal bar's cursor is lightest down its middle column, the
    // vertical bar's along its middle row.
    EXPECT_GT(PixelAt(theme->progressCursorImage, 4, 2).g, PixelAt(theme->progressCursorImage, 2, 4).g);
    EXPECT_GT(PixelAt(theme->progressCursorVImage, 2, 4).g, PixelAt(theme->progressCursorVImage, 4, 2).g);
}

TEST_F(ThemeTest, TabCloseMarkIsADarkRedCross) {
    SDL_Surface *mark = theme->tabCloseImage;
    // The ends of the four arms and the crossing point; the cross fills rows 1 to 5 of the 5 by 6
    // picture.
    for (const auto &p : {std::pair<int, int>{0, 1}, {4, 1}, {2, 3}, {0, 5}, {4, 5}}) {
        const Rgb c = PixelAt(mark, p.first, p.second);
        EXPECT_GT(c.r, 100);
        // Full red with no green or blue is the colour key, so a mark of that colour would not be
        // drawn at all. The upper bound keeps the arms apart from it.
        EXPECT_LT(c.r, 255);
        EXPECT_LT(c.g, 60);
        EXPECT_LT(c.b, 60);
    }
    EXPECT_TRUE(Clear(mark, 2, 1));
    EXPECT_TRUE(Clear(mark, 0, 3));
}

/* ---- Closing ---- */

TEST(ThemeClose, OfNullDoesNothing) { wCloseTheme(nullptr); }

TEST_F(ThemeTest, PartlyFilledThemeCanBeClosed) {
    // calloc leaves every field null, and only one font, one background and one picture are filled
    // in. Closing must therefore skip the null fields around them, the state a theme is in when
    // building it stops halfway.
    Theme *partial = static_cast<Theme *>(calloc(1, sizeof(Theme)));
    ASSERT_NE(partial, nullptr);
    partial->titleFont = nSDL_LoadFont(NSDL_FONT_TINYTYPE, 1, 2, 3);
    partial->buttonBackground = wBackgroundColor(1, 2, 1);
    partial->spareImage = NewSurface(3, 3);
    ASSERT_NE(partial->titleFont, nullptr);
    ASSERT_NE(partial->buttonBackground, nullptr);
    ASSERT_NE(partial->spareImage, nullptr);
    wCloseTheme(partial);  // the sanitizer build reports anything left behind
}

TEST(ThemeWithoutVideo, IsNotMade) {
    // This test does not use the fixture, so nothing sets a screen for it; quitting SDL also
    // removes any video mode left by an earlier test.
    SDL_Quit();
    EXPECT_EQ(wDefaultTheme(), nullptr);
}

TEST_F(ThemeTest, RunningOutOfMemoryAnywhereGivesNullAndKeepsNothing) {
    // The glyphs and pictures are made afresh for every attempt, so that
    // their first making is walked too.
    wCloseTheme(theme);
    // TearDown closes whatever is stored here, so the pointer must be nulled before the walk
    // starts.
    theme = nullptr;
    const long made = WalkAllocationFailures([](long failing) {
        padkit_ReleaseSharedTheme();
        Theme *attempt = wDefaultTheme();
        // An attempt in which an allocation failed must give null, even if the failure came late;
        // a theme with a piece missing is an error. The attempt that met no failure must give a
        // theme, which shows that null was not simply the answer to everything.
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(attempt, nullptr) << "allocation " << failing << " failed";
        } else {
            EXPECT_NE(attempt, nullptr);
        }
        wCloseTheme(attempt);
    });
    // The record, six backgrounds, eleven fonts and thirteen pictures at least.
    EXPECT_GE(made, 1 + 6 + 11 + 13);
}

/* ---- Themes made one after another ---- */

// What the theme draws of each of its fonts, pictures and backgrounds, side
// by side on the screen.
std::vector<Rgb> DrawnWith(Theme *theme) {
    DrawFillRect(wPlatform_Screen(), nullptr, RGB(255, 0, 255));
    int y = 0;
    for (const FontDefault &c : kFontDefaults) {
        nSDL_DrawString(wPlatform_Screen(), theme->*c.field, 0, y, "%s", "Agm#1");
        y += 9;
    }
    int x = 100;
    for (const ImageDefault &c : kImageDefaults) {
        SDL_Rect at = {static_cast<Sint16>(x), 0, 0, 0};
        DrawSurface(theme->*c.field, nullptr, wPlatform_Screen(), &at);
        x += 12;
    }
    SDL_Rect ground = {100, 20, 60, 30};
    // Only the main background is drawn; a change to one of the other five would not show in the
    // result.
    wBG_Draw(theme->background, &ground);
    std::vector<Rgb> out;
    for (int py = 0; py < 110; ++py)
        for (int px = 0; px < 260; ++px) out.push_back(ScreenPixel(px, py));
    return out;
}

TEST_F(ThemeTest, ThemesShareTheirGlyphsAndPicturesAndEachRecordStaysItsOwn) {
    const std::vector<Rgb> before = DrawnWith(theme);
    Theme *other = wDefaultTheme();
    ASSERT_NE(other, nullptr);
    // The glyph cells and pictures are made once; the records are not.
    for (const FontDefault &c : kFontDefaults) {
        // Each theme has its own font record, with its own spacing and widths, but the glyph
        // pointers inside lead to the same cells. Changing a record is therefore private, while
        // painting into a cell would show in both themes.
        EXPECT_NE(other->*c.field, theme->*c.field) << c.name;
        EXPECT_EQ((other->*c.field)->glyphs[Uint8('A')], (theme->*c.field)->glyphs[Uint8('A')]) << c.name;
    }
    for (const ImageDefault &c : kImageDefaults) EXPECT_EQ(other->*c.field, theme->*c.field) << c.name;
    EXPECT_NE(other->background, theme->background);
    EXPECT_EQ(DrawnWith(other), before);

    // A client changes everything of its own theme's that is its to change.
    SDL_Surface *ownGlyph = NewSurface(8, 8);
    SDL_Surface *ownPicture = NewSurface(11, 11);
    ASSERT_TRUE(ownGlyph && ownPicture);
    SDL_FillRect(ownGlyph, nullptr, SDL_MapRGB(ownGlyph->format, 0, 255, 0));
    SDL_FillRect(ownPicture, nullptr, SDL_MapRGB(ownPicture->format, 0, 0, 255));
    for (const FontDefault &c : kFontDefaults) {
        nSDL_Font *font = other->*c.field;
        nSDL_SetFontSpacing(font, 3, 2);
        nSDL_EnableFontMonospaced(font, 1);
        font->glyphWidths[Uint8('g')] = 2;
    }
    // Only the pointer in this theme's font record changes; the shared cell is neither painted on
    // nor freed here, because the first theme still draws with it.
    other->font->glyphs[Uint8('A')] = ownGlyph;
    // Both themes hold the same surface, as checked above. SDL counts references to a surface, so
    // this gives up the other theme's hold and the first theme's picture has to survive it.
    SDL_FreeSurface(other->checkedImage);
    other->checkedImage = ownPicture;
    wBG_SetColor(other->background, RGB(1, 2, 3), RGB(4, 5, 6), 0);
    // Proves that the changes reach the screen; otherwise the unchanged drawing of the first theme
    // below would say nothing.
    EXPECT_NE(DrawnWith(other), before);
    // The first theme draws as it did, and still does once the other is
    // closed (its glyph and picture of its own with it).
    EXPECT_EQ(DrawnWith(theme), before);
    wCloseTheme(other);
    EXPECT_EQ(DrawnWith(theme), before);
}

// Glyphs and pictures made in one video mode serve the themes of the next:
// each theme draws them as fonts and pictures made afresh in that mode do.
TEST_F(ThemeTest, SharedGlyphsAndPicturesDrawRightAfterTheVideoModeChanges) {
    // Going to 32, 16 and 32 bits again makes the shared material serve a change of depth in both
    // directions, not just its first use.
    for (int bits : {32, 16, 32}) {
        (void)DrawnWith(theme);  // SDL keeps its blits for the mode going
        wCloseTheme(theme);
        theme = nullptr;
        SDL_Quit();
        // SDL_Quit ended the old screen surface, so the fixture's pointer must be set again before
        // anything draws or builds a theme.
        screen = SDL_SetVideoMode(320, 240, bits, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr);
        theme = wDefaultTheme();
        ASSERT_NE(theme, nullptr);
        Theme *fresh = static_cast<Theme *>(calloc(1, sizeof(Theme)));
        ASSERT_NE(fresh, nullptr);
        *fresh = *theme;
        // The plain copy above left fresh with pointers that belong to theme. Each one has to be
        // replaced or nulled before fresh is closed, or the two themes would release the same
        // things. The fonts come first, loaded anew in the current mode.
        for (const FontDefault &c : kFontDefaults)
            fresh->*c.field = nSDL_LoadFont(c.face, Uint8(c.ink.r), Uint8(c.ink.g), Uint8(c.ink.b));
        for (const ImageDefault &c : kImageDefaults) {
            SDL_Surface *shared = theme->*c.field;
            // Converting to the picture's own format keeps its pixels but yields a new surface,
            // one that has never been blitted to an earlier screen.
            SDL_Surface *copy = SDL_ConvertSurface(shared, shared->format, SDL_SWSURFACE);
            ASSERT_NE(copy, nullptr);
            SetColorKey(copy);
            fresh->*c.field = copy;
        }
        fresh->background = wBackgroundColor(theme->background->colourA, theme->background->colourB,
                                             theme->background->kind);
        // The comparison draws only the main background, so these five are not needed. Null keeps
        // fresh from closing the backgrounds of theme.
        for (Background *Theme::*field : {&Theme::buttonBackground, &Theme::buttonPressedBackground,
                                          &Theme::titleBackground, &Theme::confirmButtonBackground,
                                          &Theme::cancelButtonBackground})
            fresh->*field = nullptr;
        EXPECT_EQ(DrawnWith(theme), DrawnWith(fresh)) << bits << " bits";
        wCloseTheme(fresh);
    }
}

// The same through screens: a client that changes its screen's theme
// changes that screen only.
TEST_F(ThemeTest, AScreenWhoseThemeIsChangedLeavesTheNextScreensAlone) {
    // Builds, draws and closes one complete screen and returns all 320 by 240 pixels. With a null
    // argument the theme stays as it was made. The parameter is a plain function pointer, so a
    // lambda passed here cannot capture anything.
    auto drawScreen = [](void (*change)(Theme *)) {
        Widget *layout = wBasicLayout(0);
        Widget *label = wLabel("Agm#1", 1);
        Widget *check = wCheck("Check", 1);
        EXPECT_TRUE(layout && label && check && wAddWidget(layout, label) && wAddWidget(layout, check));
        Construct *construct = wNewConstruct(layout);
        EXPECT_NE(construct, nullptr);
        wConstruct_DontSaveImage(construct);
        wDrawConstruct(layout, nullptr);
        if (change) {
            // The change comes after a first drawing, when the screen has already used the shared
            // glyphs and pictures, and the second drawing makes it visible.
            change(construct->theme);
            wDrawConstruct(layout, nullptr);
        }
        std::vector<Rgb> out;
        for (int py = 0; py < 240; ++py)
            for (int px = 0; px < 320; ++px) out.push_back(ScreenPixel(px, py));
        wCloseConstruct(layout);
        return out;
    };
    const std::vector<Rgb> first = drawScreen(nullptr);
    const std::vector<Rgb> changed = drawScreen([](Theme *t) {
        nSDL_SetFontSpacing(t->font, 4, 0);
        t->font->glyphWidths[Uint8('A')] = 1;
        SDL_FreeSurface(t->checkedImage);
        t->checkedImage = NewSurface(11, 11);
        wBG_SetColor(t->background, RGB(1, 2, 3), RGB(4, 5, 6), 0);
    });
    // The changed screen must differ, and the third screen, made after it was closed, must match
    // the first. Together they show that the changes took effect and did not outlive their screen.
    EXPECT_NE(changed, first);
    EXPECT_EQ(drawScreen(nullptr), first);
}

/* ---- The fast theme ---- */

TEST_F(ThemeTest, FastThemeSetsOnlyWhatADialogDrawsAsTheDefaultDoes) {
    Theme *fast = FastTheme();
    ASSERT_NE(fast, nullptr);
    // These three lists name every field but symbolFontId that the fast theme may fill: nine
    // colours, six backgrounds and six fonts. A field newly set by FastTheme has to be added here,
    // or the comparison with zero at the end fails.
    Uint32 Theme::*const colours[] = {&Theme::fillColor, &Theme::boundsColor, &Theme::boundsInnerColor,
                                      &Theme::lineColor, &Theme::activeFillColor, &Theme::idleFillColor,
                                      &Theme::cursorColor, &Theme::selectFillColor, &Theme::frameColor};
    Background *Theme::*const backgrounds[] = {&Theme::background, &Theme::buttonBackground,
                                               &Theme::buttonPressedBackground, &Theme::titleBackground,
                                               &Theme::confirmButtonBackground, &Theme::cancelButtonBackground};
    nSDL_Font *Theme::*const fonts[] = {&Theme::font, &Theme::buttonFont, &Theme::buttonPressedFont,
                                        &Theme::fieldFont, &Theme::hintFont, &Theme::titleFont};
    // The same values as the default theme's.
    EXPECT_EQ(fast->symbolFontId, theme->symbolFontId);
    for (auto field : colours) EXPECT_EQ(fast->*field, theme->*field);
    for (auto field : backgrounds) {
        ASSERT_NE(fast->*field, nullptr);
        const Background &a = *(fast->*field), &b = *(theme->*field);
        EXPECT_TRUE(a.colourA == b.colourA && a.colourB == b.colourB && a.kind == b.kind && !a.image);
    }
    for (auto field : fonts) EXPECT_NE(fast->*field, nullptr);
    // Everything else zero or null: no picture, no tab or list resource.
    Theme rest = *fast;
    // rest is a shallow copy, so nulling its pointers leaves fast intact and still able to close
    // what it owns. Once the listed fields are cleared, any byte left over belongs to a field
    // outside the lists.
    rest.symbolFontId = 0;
    for (auto field : colours) rest.*field = 0;
    for (auto field : backgrounds) rest.*field = nullptr;
    for (auto field : fonts) rest.*field = nullptr;
    Theme zero;
    // memset also clears padding between fields, which memcmp reads along with them.
    memset(&zero, 0, sizeof zero);
    EXPECT_EQ(memcmp(&rest, &zero, sizeof zero), 0);
    wCloseTheme(fast);
}

TEST_F(ThemeTest, FastThemeOutOfMemoryGivesNullAndKeepsNothing) {
    wCloseTheme(theme);
    theme = nullptr;
    const long made = WalkAllocationFailures([](long failing) {
        // Glyphs kept from the previous attempt would spare this one their allocations, and those
        // failures would never be tried.
        padkit_ReleaseSharedTheme();
        Theme *attempt = FastTheme();
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(attempt, nullptr) << "allocation " << failing << " failed";
        } else {
            EXPECT_NE(attempt, nullptr);
        }
        wCloseTheme(attempt);
    });
    // At least 13 allocations: the record, six backgrounds and six fonts. No pictures are counted,
    // since the fast theme has none.
    EXPECT_GE(made, 1 + 6 + 6);
}

TEST_F(ThemeTest, SetColorKeyKeysPureRed) {
    SDL_Surface *s = NewSurface(2, 2);
    ASSERT_NE(s, nullptr);
    SetColorKey(s);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(s->format->colorkey, SDL_MapRGB(s->format, 255, 0, 0));
    SDL_FreeSurface(s);
    // There is no result to check; the call passes by returning without touching the null surface.
    SetColorKey(nullptr);
}

}  // namespace
