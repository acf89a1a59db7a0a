// Colours and drawing primitives: colour arithmetic, outlines, gradients,
// halos, clipped text, rectangle intersection and Rand.
#include "support/padkit_test.h"

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

/* ---- Helpers ---- */

// A 32-bit surface whose components are stored exactly, for the gradient and
// halo arithmetic (they work in the format of the surface they draw on).
struct ExactSurface {
    // Owned by this object and freed in its destructor, so the object must not be copied. Eight
    // bits for each component mean that no value is rounded on its way in or out.
    SDL_Surface *s;
    ExactSurface(int w, int h)
        : s(SDL_CreateRGBSurface(0, w, h, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0)) {}
    ~ExactSurface() { SDL_FreeSurface(s); }
    // Turns a colour into this surface's pixel value, the form the drawing functions take; At goes
    // the other way.
    Uint32 Map(const Rgb &c) const { return SDL_MapRGB(s->format, c.r, c.g, c.b); }
    Rgb At(int x, int y) const { return PixelAt(s, x, y); }
};

constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kWhite = {255, 255, 255};

// RGB works in the format of the video surface, so this needs a video mode to be set.
Uint32 Screen(const Rgb &c) { return RGB(c.r, c.g, c.b); }

/* ---- Colour arithmetic, exact on a 32-bit screen ---- */

// The colour functions work in the video surface's format: on a 32-bit mode
// every component survives, so the arithmetic is checked digit for digit.
class ExactColourTest : public ::testing::Test {
protected:
    // The driver has to be named before SDL_Init, which reads the variable when it starts the
    // video system. The mode is 32 bits deep, unlike the 16-bit screen of the other fixture.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 32, SDL_SWSURFACE), nullptr);
    }
    // Gives up the 32-bit mode, so that a later test can set its own depth.
    void TearDown() override { SDL_Quit(); }
};

enum class Op { kLighter, kDarker, kGray, kContrasted };

struct ColourCase {
    const char *what;
    Op op;
    Rgb in;
    // Values outside 0 to 100 count as 100. The grey cases put 0 here because Apply does not pass
    // it on.
    int percent;
    Rgb out;
};

// Lighter adds a share of what is missing to 255: 99 + 156 x 50 / 100 = 177. Darker takes away a
// truncated share: 101 x 50 / 100 is 50, which leaves 51. Grey divides the sum by three: 61 / 3 =
// 20. Contrasted gives the result of one or the other, and the pure colours show that the
// components do not weigh alike in that choice: red is darkened, green and blue are lightened.
constexpr ColourCase kColourCases[] = {
    {"lighter by half", Op::kLighter, {99, 101, 132}, 50, {177, 178, 193}},
    {"lighter by 0 keeps the colour", Op::kLighter, {10, 20, 30}, 0, {10, 20, 30}},
    {"lighter by 100 is white", Op::kLighter, {10, 20, 30}, 100, kWhite},
    {"lighter by 150 counts as 100", Op::kLighter, {10, 20, 30}, 150, kWhite},
    {"lighter by -1 counts as 100", Op::kLighter, {10, 20, 30}, -1, kWhite},
    {"darker by half, 101 gives 51", Op::kDarker, {99, 101, 132}, 50, {50, 51, 66}},
    {"darker truncates", Op::kDarker, {200, 100, 50}, 25, {150, 75, 38}},
    {"darker by 100 is black", Op::kDarker, {200, 100, 50}, 100, kBlack},
    {"darker by -5 counts as 100", Op::kDarker, {200, 100, 50}, -5, kBlack},
    {"grey is the truncated mean", Op::kGray, {10, 20, 31}, 0, {20, 20, 20}},
    {"grey of near white", Op::kGray, {255, 255, 254}, 0, {254, 254, 254}},
    {"white contrasts darker", Op::kContrasted, kWhite, 50, {128, 128, 128}},
    {"mid grey contrasts darker", Op::kContrasted, {128, 128, 128}, 50, {64, 64, 64}},
    {"black contrasts lighter", Op::kContrasted, kBlack, 50, {127, 127, 127}},
    {"(60, 60, 60) contrasts darker", Op::kContrasted, {60, 60, 60}, 50, {30, 30, 30}},
    {"(40, 40, 40) contrasts lighter", Op::kContrasted, {40, 40, 40}, 50, {147, 147, 147}},
    {"pure red contrasts darker", Op::kContrasted, {255, 0, 0}, 50, {128, 0, 0}},
    {"pure green contrasts lighter", Op::kContrasted, {0, 255, 0}, 50, {127, 255, 127}},
    {"pure blue contrasts lighter", Op::kContrasted, {0, 0, 255}, 50, {127, 127, 255}},
};

Uint32 Apply(Op op, Uint32 colour, int percent) {
    switch (op) {
    case Op::kLighter: return Lighter(colour, percent);
    case Op::kDarker: return Darker(colour, percent);
    case Op::kGray: return ColorToGray(colour);
    case Op::kContrasted: return Contrasted(colour, percent);
    }
    // Reached only by a value outside the enumeration, since the switch names every member.
    return 0;
}

TEST_F(ExactColourTest, ColourArithmeticFollowsItsFormulas) {
    for (const ColourCase &c : kColourCases)
        EXPECT_EQ(ColourRgb(Apply(c.op, Screen(c.in), c.percent)), c.out) << c.what;
}

// Compares RGB with SDL's own mapping for the video surface, then takes the value apart again.
// With eight bits a component, all three numbers come back unchanged.
TEST_F(ExactColourTest, ComponentsAreReadInTheVideoFormat) {
    const Uint32 colour = RGB(12, 34, 56);
    EXPECT_EQ(colour, SDL_MapRGB(SDL_GetVideoSurface()->format, 12, 34, 56));
    EXPECT_EQ(Red(colour), 12);
    EXPECT_EQ(Green(colour), 34);
    EXPECT_EQ(Blue(colour), 56);
}

/* ---- The 16-bit screen ---- */

// The 16-bit screen, black: the dummy driver may hand back the last test's
// pixels.
class GeneralTest : public ScreenTest {
protected:
    // The base class goes first because it provides the screen that is then filled.
    void SetUp() override {
        ScreenTest::SetUp();
        DrawFillRect(screen, nullptr, 0);
    }
};

TEST_F(GeneralTest, ColoursAreRebuiltInTheSixteenBitFormat) {
    // (99, 101, 132) survives RGB565 exactly; the result is rounded like any colour.
    ASSERT_EQ(ColourRgb(RGB(99, 101, 132)), (Rgb{99, 101, 132}));
    // The exact result is (50, 51, 66), as in the 32-bit table. RGB565 keeps only 5, 6 and 5 bits,
    // so the expected colour has to go through the same loss.
    EXPECT_EQ(ColourRgb(Darker(RGB(99, 101, 132), 50)), Stored(50, 51, 66));
    EXPECT_EQ(ColourRgb(Lighter(RGB(99, 101, 132), 100)), kWhite);
    // The ends of the range survive the short components: full red reads back as 255, not as a
    // value just below it, and absent blue as 0.
    EXPECT_EQ(Red(RGB(255, 0, 0)), 255);
    EXPECT_EQ(Blue(RGB(255, 0, 0)), 0);
}

// Uses no fixture, because a fixture would set the video mode whose absence is the point.
TEST(ColourWithoutVideoMode, IsZeroInsteadOfACrash) {
    // Drops any mode left by an earlier test, so the result does not depend on the order of the
    // tests.
    SDL_Quit();
    EXPECT_EQ(RGB(10, 20, 30), 0u);
    EXPECT_EQ(Red(0xFFFF), 0);
    EXPECT_EQ(Lighter(0, 50), 0u);
}

TEST_F(GeneralTest, NewSurfaceIsSixteenBitsAndFailsWithTheAllocator) {
    SDL_Surface *s = NewSurface(7, 5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 7);
    EXPECT_EQ(s->h, 5);
    EXPECT_EQ(s->format->BitsPerPixel, 16);
    SDL_FreeSurface(s);
    // Armed only after the first surface has been made and freed, so that the failure falls on the
    // next call.
    padkit_FailAllocation(1);
    EXPECT_EQ(NewSurface(7, 5), nullptr);
}

// SDL 1.2 writes the clipped result of a blit back into the destination rectangle. The caller's
// rectangle must still hold its negative place and zero size afterwards, so the blit has to work
// on a copy.
TEST_F(GeneralTest, DrawSurfaceLeavesTheCallersRectangleAlone) {
    SDL_Surface *source = NewSurface(10, 10);
    ASSERT_NE(source, nullptr);
    DrawFillRect(source, nullptr, RGB(0, 255, 0));
    SDL_Rect at = {-5, -4, 0, 0};
    EXPECT_EQ(DrawSurface(source, nullptr, screen, &at), 0);
    EXPECT_EQ(at.x, -5);
    EXPECT_EQ(at.y, -4);
    EXPECT_EQ(at.w, 0);
    EXPECT_EQ(at.h, 0);
    // Ten pixels from (-5, -4) reach x = 4 and y = 5. This is the last pixel covered, and the next
    // two lines look at its neighbours to the right and below.
    EXPECT_EQ(ScreenPixel(4, 5), Stored(0, 255, 0));
    EXPECT_EQ(ScreenPixel(5, 5), kBlack);
    EXPECT_EQ(ScreenPixel(4, 6), kBlack);

    // No rectangle: at the origin; a part of the source when asked.
    SDL_Rect part = {0, 0, 3, 2};
    DrawFillRect(screen, nullptr, RGB(0, 0, 0));
    EXPECT_EQ(DrawSurface(source, &part, screen, nullptr), 0);
    // A 3 x 2 part placed at the origin ends at (2, 1).
    EXPECT_EQ(ScreenPixel(2, 1), Stored(0, 255, 0));
    EXPECT_EQ(ScreenPixel(3, 1), kBlack);
    EXPECT_EQ(ScreenPixel(2, 2), kBlack);
    EXPECT_EQ(DrawSurface(nullptr, nullptr, screen, nullptr), -1);
    SDL_FreeSurface(source);
}

// SDL_FillRect also stores the clipped rectangle back into its argument, hence the checks that all
// four fields are unchanged. The fill covers x = -5 to 14 and is cut at the bottom of the screen.
TEST_F(GeneralTest, DrawFillRectFillsACopyOrTheWholeSurface) {
    SDL_Rect rect = {-5, 230, 20, 20};
    DrawFillRect(screen, &rect, RGB(255, 255, 255));
    EXPECT_EQ(rect.x, -5);
    EXPECT_EQ(rect.y, 230);
    EXPECT_EQ(rect.w, 20);
    EXPECT_EQ(rect.h, 20);
    EXPECT_EQ(ScreenPixel(14, 239), kWhite);
    EXPECT_EQ(ScreenPixel(15, 239), kBlack);

    DrawFillRectXY(screen, 100, 100, -3, 5, RGB(255, 255, 255));  // negative: nothing
    EXPECT_EQ(ScreenPixel(99, 100), kBlack);
    // A width of -3 stored in 16 unsigned bits would be 65533 and paint the row up to the right
    // edge, which this pixel would show.
    EXPECT_EQ(ScreenPixel(319, 100), kBlack);

    DrawFillRect(screen, nullptr, RGB(0, 0, 255));
    EXPECT_EQ(ScreenPixel(0, 0), Stored(0, 0, 255));
    EXPECT_EQ(ScreenPixel(319, 239), Stored(0, 0, 255));
}

/* ---- Outlines ---- */

struct OutlineCase {
    const char *what;
    // Leaves out the four corner pixels when true.
    bool unbounded;
    // Chooses between the function that takes a rectangle and its twin that takes coordinates;
    // both must draw the same.
    bool byRect;
    int x, y, w, h;
};

// The single column is the case where the left and right sides fall on the same pixels. The 3 x 3
// outline without corners comes down to four separate pixels, one in the middle of each side.
constexpr OutlineCase kOutlines[] = {
    {"outline", false, true, 10, 20, 6, 4},
    {"outline by coordinates", false, false, 10, 20, 6, 4},
    {"outline of a single column", false, true, 30, 5, 1, 5},
    {"outline without corners", true, true, 10, 20, 6, 4},
    {"outline without corners by coordinates", true, false, 40, 50, 3, 3},
};

// Works out for every pixel whether it should be inked, instead of sampling a few, so gaps and
// stray pixels are both caught.
TEST_F(GeneralTest, OutlinesDrawTheirFourSidesAndNothingElse) {
    for (const OutlineCase &c : kOutlines) {
        DrawFillRect(screen, nullptr, RGB(0, 0, 0));
        SDL_Rect rect = {Sint16(c.x), Sint16(c.y), Uint16(c.w), Uint16(c.h)};
        const Uint32 white = RGB(255, 255, 255);
        if (c.unbounded)
            c.byRect ? DrawUnBoundedRect(screen, &rect, white)
                     : DrawUnBoundedRectXY(screen, c.x, c.y, c.w, c.h, white);
        else
            c.byRect ? DrawRect(screen, &rect, white) : DrawRectXY(screen, c.x, c.y, c.w, c.h, white);
        // The scan goes two pixels beyond the rectangle on every side, to catch a line that runs
        // on or is drawn one place off.
        for (int y = c.y - 2; y < c.y + c.h + 2; ++y)
            for (int x = c.x - 2; x < c.x + c.w + 2; ++x) {
                const bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                const bool edgeX = x == c.x || x == c.x + c.w - 1;
                const bool edgeY = y == c.y || y == c.y + c.h - 1;
                bool inked = inside && (edgeX || edgeY);
                // A corner is where a vertical and a horizontal side meet, so both tests hold
                // there.
                if (c.unbounded && edgeX && edgeY) inked = false;
                ASSERT_EQ(ScreenPixel(x, y), inked ? kWhite : kBlack)
                    << c.what << " at (" << x << ", " << y << ")";
            }
    }
}

// A zero width or height must not leave the two sides that still have a length. The null rectangle
// must not be taken for the whole surface either, as DrawFillRect takes it, and the pixel at the
// origin checks that.
TEST_F(GeneralTest, OutlinesOfNoWidthOrHeightDrawNothing) {
    DrawRectXY(screen, 50, 50, 0, 5, RGB(255, 255, 255));
    DrawRectXY(screen, 50, 50, 5, 0, RGB(255, 255, 255));
    DrawUnBoundedRectXY(screen, 50, 50, 0, 5, RGB(255, 255, 255));
    DrawRect(screen, nullptr, RGB(255, 255, 255));
    for (int y = 45; y < 60; ++y)
        for (int x = 45; x < 60; ++x) ASSERT_EQ(ScreenPixel(x, y), kBlack) << x << ", " << y;
    EXPECT_EQ(ScreenPixel(0, 0), kBlack);
}

// Columns one pixel wide are written by the toolkit itself on plain 16- and
// 32-bit surfaces: they must come out as SDL_FillRect fills them, on every
// depth, cut by every clip, at the edges and past them, whatever the colour
// value holds beyond the pixel's size.
TEST(Columns, AreFilledAsSDLFillsThem) {
    // The whole surface, a window inside it, its last pixel alone, and an empty clip under which
    // nothing may change.
    const SDL_Rect clips[] = {{0, 0, 40, 30}, {5, 4, 20, 10}, {39, 29, 1, 1}, {10, 10, 0, 0}};
    // Each entry is x, y and height. The columns stand on both edges, are cut at the top or
    // bottom, lie just outside either side or wholly above, or have no height. The one from y =
    // -5, 12 high, should show rows 0 to 6.
    const int columns[][3] = {{0, 0, 30}, {39, 0, 30}, {12, -5, 12}, {12, 25, 20}, {-1, 0, 30},
                              {40, 0, 30}, {24, 3, 1}, {7, -40, 10}, {7, 5, 0}};
    // Counts the comparisons, so that the test cannot pass through a loop that never ran: 4
    // depths, 4 clips, 9 columns and 3 colours make 432.
    int compared = 0;
    for (int depth : {8, 16, 24, 32})
        for (const SDL_Rect &clip : clips)
            for (const auto &c : columns)
                for (Uint32 colour : {0x12345678u, 0xFFFFFFFFu, 0x0000F81Fu}) {
                    SDL_Surface *ours = SDL_CreateRGBSurface(0, 40, 30, depth, 0, 0, 0, 0);
                    SDL_Surface *theirs = SDL_CreateRGBSurface(0, 40, 30, depth, 0, 0, 0, 0);
                    ASSERT_TRUE(ours && theirs);
                    for (SDL_Surface *s : {ours, theirs}) {
                        // Both surfaces start from the same ground, filled before the clip is set,
                        // so that any pixel missed or added makes the rows differ.
                        SDL_FillRect(s, nullptr, 0x5A5A5A5Au);
                        SDL_Rect shown = clip;
                        SDL_SetClipRect(s, &shown);
                    }
                    DrawFillRectXY(ours, c[0], c[1], 1, c[2], colour);
                    SDL_Rect column = {Sint16(c[0]), Sint16(c[1]), 1, Uint16(c[2])};
                    if (c[2] > 0) SDL_FillRect(theirs, &column, colour);
                    // Rows are compared one at a time and only over their 40 pixels, because the
                    // pitch may include padding whose bytes mean nothing.
                    for (int y = 0; y < 30; ++y)
                        ASSERT_EQ(memcmp(static_cast<Uint8 *>(ours->pixels) + y * ours->pitch,
                                         static_cast<Uint8 *>(theirs->pixels) + y * theirs->pitch,
                                         40 * ours->format->BytesPerPixel),
                                  0)
                            << "depth " << depth << ", column " << c[0] << " " << c[1] << " " << c[2]
                            << ", clip " << clip.x << " " << clip.y << " " << clip.w << " " << clip.h
                            << ", row " << y;
                    SDL_FreeSurface(ours);
                    SDL_FreeSurface(theirs);
                    ++compared;
                }
    EXPECT_EQ(compared, 4 * 4 * 9 * 3);
}

/* ---- Gradients ---- */

struct GradientCase {
    const char *what;
    Rgb a, b;
    // Its length is also the height, or the width, of the rectangle to be drawn.
    std::vector<Rgb> lines;  // expected rows (columns), first to last
};

// Line k of n is A + k x (B - A) / n, multiplied before it is divided. The green of the first case
// goes 100, 100 - 10 / 4 = 98, 100 - 20 / 4 = 95, 100 - 30 / 4 = 93. As k stops at n - 1, colour B
// itself is not reached: three lines from black to white end at 170.
const GradientCase kGradients[] = {
    // The green step is -10 / 4: truncation toward zero gives 98 and 93, not 97 and 92.
    {"four lines, truncating toward zero",
     {0, 100, 200},
     {40, 90, 201},
     {{0, 100, 200}, {10, 98, 200}, {20, 95, 200}, {30, 93, 200}}},
    {"one line is colour A alone", {10, 20, 30}, {250, 250, 250}, {{10, 20, 30}}},
    {"A equal to B is a plain fill", {7, 8, 9}, {7, 8, 9}, {{7, 8, 9}, {7, 8, 9}, {7, 8, 9}}},
    {"black to white never reaches white",
     kBlack,
     kWhite,
     {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}}},
};

// The rectangle covers columns 2 to 6. Each row is read at both ends and just outside them, and
// the rows above and below must keep the ground colour.
TEST(Gradient, RowsGoFromColourATowardColourBAndStayInTheRectangle) {
    for (const GradientCase &c : kGradients) {
        ExactSurface s(12, 12);
        const Uint32 ground = s.Map({1, 2, 3});
        SDL_FillRect(s.s, nullptr, ground);
        const int h = int(c.lines.size());
        FillHGradientRect(s.s, SDL_Rect{2, 3, 5, Uint16(h)}, s.Map(c.a), s.Map(c.b));
        for (int i = 0; i < h; ++i) {
            EXPECT_EQ(s.At(2, 3 + i), c.lines[i]) << c.what << ", row " << i;
            EXPECT_EQ(s.At(6, 3 + i), c.lines[i]) << c.what << ", row " << i;
            EXPECT_EQ(s.At(1, 3 + i), (Rgb{1, 2, 3})) << c.what << ", left of row " << i;
            EXPECT_EQ(s.At(7, 3 + i), (Rgb{1, 2, 3})) << c.what << ", right of row " << i;
        }
        EXPECT_EQ(s.At(2, 2), (Rgb{1, 2, 3})) << c.what << ", above";
        EXPECT_EQ(s.At(2, 3 + h), (Rgb{1, 2, 3})) << c.what << ", below";
    }
}

// The same table turned on its side: the colour now changes from left to right, and each column
// covers rows 2 to 6.
TEST(Gradient, ColumnsGoFromColourATowardColourBAndStayInTheRectangle) {
    for (const GradientCase &c : kGradients) {
        ExactSurface s(12, 12);
        SDL_FillRect(s.s, nullptr, s.Map({1, 2, 3}));
        const int w = int(c.lines.size());
        FillVGradientRect(s.s, SDL_Rect{3, 2, Uint16(w), 5}, s.Map(c.a), s.Map(c.b));
        for (int i = 0; i < w; ++i) {
            EXPECT_EQ(s.At(3 + i, 2), c.lines[i]) << c.what << ", column " << i;
            EXPECT_EQ(s.At(3 + i, 6), c.lines[i]) << c.what << ", column " << i;
            EXPECT_EQ(s.At(3 + i, 7), (Rgb{1, 2, 3})) << c.what << ", below column " << i;
        }
        EXPECT_EQ(s.At(2, 2), (Rgb{1, 2, 3})) << c.what << ", left";
        EXPECT_EQ(s.At(3 + w, 2), (Rgb{1, 2, 3})) << c.what << ", right";
    }
}

// With a size of 0 there is no line to draw and nothing to divide by. White on a dark ground would
// show any pixel written by mistake.
TEST(Gradient, OfNoHeightOrWidthDrawsNothing) {
    ExactSurface s(8, 8);
    SDL_FillRect(s.s, nullptr, s.Map({1, 2, 3}));
    FillHGradientRect(s.s, SDL_Rect{0, 0, 8, 0}, s.Map(kWhite), s.Map(kWhite));
    FillVGradientRect(s.s, SDL_Rect{0, 0, 0, 8}, s.Map(kWhite), s.Map(kWhite));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(s.At(x, y), (Rgb{1, 2, 3}));
}

/* ---- Halos ---- */

TEST(Halo, NestsFramesFromColourAToColourB) {
    ExactSurface s(14, 12);
    SDL_FillRect(s.s, nullptr, s.Map({1, 2, 3}));
    // 9 x 7 with n = 3 (half the smaller side): frames k have (30k, 20k, 10k).
    GradientHalo(s.s, SDL_Rect{2, 2, 9, 7}, 3, s.Map(kBlack), s.Map({90, 60, 30}));
    // Unlike the linear gradients, a halo does reach colour B: the frames run from 0 to n
    // inclusive, which makes four here. Each is one pixel further in on every side, so the last is
    // 3 wide and 1 high, starts at (5, 5) and has the colour (90, 60, 30).
    for (int k = 0; k <= 3; ++k) {
        const Rgb frame = {30 * k, 20 * k, 10 * k};
        const int x = 2 + k, y = 2 + k, w = 9 - 2 * k, h = 7 - 2 * k;
        EXPECT_EQ(s.At(x, y), frame) << "frame " << k << " top left";
        EXPECT_EQ(s.At(x + w - 1, y + h - 1), frame) << "frame " << k << " bottom right";
        EXPECT_EQ(s.At(x + w / 2, y), frame) << "frame " << k << " top";
        EXPECT_EQ(s.At(x, y + h / 2), frame) << "frame " << k << " left";
    }
    // The rectangle covers x = 2 to 10 and y = 2 to 8, so these two pixels lie just beyond its
    // left and right sides.
    EXPECT_EQ(s.At(1, 2), (Rgb{1, 2, 3}));
    EXPECT_EQ(s.At(11, 8), (Rgb{1, 2, 3}));
}

// With n = 0 there is no step to divide by. What remains is a closed outline, corners included,
// and the second colour plays no part.
TEST(Halo, WithNoStepsIsOneFrameOfColourA) {
    ExactSurface s(10, 10);
    SDL_FillRect(s.s, nullptr, s.Map({1, 2, 3}));
    GradientHalo(s.s, SDL_Rect{1, 1, 6, 5}, 0, s.Map({40, 50, 60}), s.Map(kWhite));
    EXPECT_EQ(s.At(1, 1), (Rgb{40, 50, 60}));
    EXPECT_EQ(s.At(6, 5), (Rgb{40, 50, 60}));
    EXPECT_EQ(s.At(3, 5), (Rgb{40, 50, 60}));
    EXPECT_EQ(s.At(2, 2), (Rgb{1, 2, 3}));  // inside is left alone
    EXPECT_EQ(s.At(4, 3), (Rgb{1, 2, 3}));
}

// Compared with n = 0, only the corners differ: they keep the ground colour, while their
// neighbours along the sides are drawn.
TEST(Halo, WithNegativeStepsIsTheOutlineWithoutCorners) {
    ExactSurface s(10, 10);
    SDL_FillRect(s.s, nullptr, s.Map({1, 2, 3}));
    GradientHalo(s.s, SDL_Rect{1, 1, 6, 5}, -1, s.Map({40, 50, 60}), s.Map(kWhite));
    EXPECT_EQ(s.At(1, 1), (Rgb{1, 2, 3}));
    EXPECT_EQ(s.At(6, 5), (Rgb{1, 2, 3}));
    EXPECT_EQ(s.At(2, 1), (Rgb{40, 50, 60}));
    EXPECT_EQ(s.At(1, 2), (Rgb{40, 50, 60}));
    EXPECT_EQ(s.At(2, 2), (Rgb{1, 2, 3}));
}

// Seven frames are asked for, but a 4 x 4 square has room for two and a middle. The count must not
// carry the drawing outside, yet the colours still follow the n that was asked for: frame 2 of 6
// has 2 x 255 / 6 = 85.
TEST(Halo, WithTooManyStepsStaysInsideTheRectangle) {
    ExactSurface s(10, 10);
    SDL_FillRect(s.s, nullptr, s.Map({1, 2, 3}));
    GradientHalo(s.s, SDL_Rect{2, 2, 4, 4}, 6, s.Map(kBlack), s.Map(kWhite));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
            if (!inside) {
                ASSERT_EQ(s.At(x, y), (Rgb{1, 2, 3})) << x << ", " << y;
            }
        }
    EXPECT_EQ(s.At(2, 2), kBlack);
    // Frame 1 of 6 is covered by the middle of the square, frame 2.
    EXPECT_EQ(s.At(3, 3), (Rgb{85, 85, 85}));
}

/* ---- Gradients and halos under any clip rectangle ---- */

// The gradients and halos drawn the straightforward way: one SDL_FillRect for
// every line, the clipping left to SDL. Whatever the drawing functions save,
// they must leave exactly the pixels these leave.
struct Components {
    Uint8 r, g, b;
};

// Reads the colour back in the surface's own format. On a shallow surface the steps therefore
// start from the components as stored, not from those first asked for.
Components Parts(SDL_Surface *s, Uint32 colour) {
    Components c;
    SDL_GetRGB(colour, s->format, &c.r, &c.g, &c.b);
    return c;
}

// Colour k of n between a and b. Multiplying first and dividing as integers truncates toward zero:
// from 100 to 90, step 1 of 4 is 100 + (-10 / 4) = 98. With n = 0 the first colour is returned,
// which avoids a division by zero.
Uint32 Step(SDL_Surface *s, Components a, Components b, int k, int n) {
    auto between = [&](int x, int y) { return n == 0 ? x : x + k * (y - x) / n; };
    return SDL_MapRGB(s->format, Uint8(between(a.r, b.r) & 0xFF), Uint8(between(a.g, b.g) & 0xFF),
                      Uint8(between(a.b, b.b) & 0xFF));
}

// Places are narrowed to 16 bits and may wrap: y = 65536 becomes 0. The reference relies on this
// for rectangles whose far lines come back into view. Sizes must not be negative, or they would
// turn into large ones.
void Line(SDL_Surface *s, int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect r = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(s, &r, colour);
}

void ReferenceRows(SDL_Surface *s, SDL_Rect rect, Uint32 a, Uint32 b) {
    for (int i = 0; i < rect.h; ++i)
        Line(s, rect.x, rect.y + i, rect.w, 1, Step(s, Parts(s, a), Parts(s, b), i, rect.h));
}

// As for the rows, with the number of columns as the divisor, so the last column falls one step
// short of the second colour.
void ReferenceColumns(SDL_Surface *s, SDL_Rect rect, Uint32 a, Uint32 b) {
    for (int i = 0; i < rect.w; ++i)
        Line(s, rect.x + i, rect.y, 1, rect.h, Step(s, Parts(s, a), Parts(s, b), i, rect.w));
}

// Draws each frame as four fills, from the outside inward, so that a later frame covers an earlier
// one. It needs n of 0 or more: with a negative n the loop does not run, whereas GradientHalo
// still draws an outline.
void ReferenceHalo(SDL_Surface *s, SDL_Rect rect, int n, Uint32 a, Uint32 b) {
    for (int k = 0; k <= n; ++k) {
        const int x = rect.x + k, y = rect.y + k, w = rect.w - 2 * k, h = rect.h - 2 * k;
        // A frame of no height or width is still its two lines (its other
        // two have no length); one of neither, inside an even square, is
        // the 2 x 2 middle.
        if (w < 0 || h < 0) break;
        const Uint32 c = Step(s, Parts(s, a), Parts(s, b), k, n);
        if (w == 0 && h == 0) {
            // Frame 2 of the 4 x 4 square at (2, 2) has no size and starts at (4, 4), so the
            // middle is the 2 x 2 square from (3, 3). At k = 0 the rectangle itself is empty and
            // nothing is drawn.
            if (k > 0) Line(s, x - 1, y - 1, 2, 2, c);
            break;
        }
        Line(s, x, y, w, 1, c);
        Line(s, x, y + h - 1, w, 1, c);
        Line(s, x, y, 1, h, c);
        // With w = 0 this column falls one to the left of the one above: a rectangle from x = 4,
        // 10 wide, has columns 9 and 8 as its frame 5.
        Line(s, x + w - 1, y, 1, h, c);
    }
}

// Pixels that tell every place apart, so that a line drawn where it should
// not be cannot go unseen.
void Noise(SDL_Surface *s) {
    // The fixed seed gives the same pixels on each call, without which the two drawings could not
    // be compared.
    unsigned seed = 12345;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const Uint32 pixel =
                SDL_MapRGB(s->format, Uint8(seed >> 16), Uint8(seed >> 8), Uint8(seed >> 24));
            // The fill obeys the clip rectangle, so pixels outside it keep what they had, yet the
            // seed moves on for them too. A pixel's noise depends only on its place.
            Line(s, x, y, 1, 1, pixel);
        }
}

// Copies the visible bytes of each row and leaves out the padding up to the pitch, which could
// differ without meaning anything.
std::vector<Uint8> Pixels(SDL_Surface *s) {
    std::vector<Uint8> bytes;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint8 *row = static_cast<const Uint8 *>(s->pixels) + y * s->pitch;
        bytes.insert(bytes.end(), row, row + s->w * s->format->BytesPerPixel);
    }
    SDL_UnlockSurface(s);
    return bytes;
}

// Draws with `drawn` and with `reference` on the same noise under the same
// clip rectangle, and compares every pixel of the surface.
template <class Drawn, class Reference>
void ExpectAsReference(SDL_Surface *s, SDL_Rect clip, Drawn drawn, Reference reference,
                       const std::string &what) {
    // No clip is set at this point, so the noise covers the whole surface; the last line of the
    // function restores that state for the next call.
    Noise(s);
    SDL_SetClipRect(s, &clip);
    reference();
    const std::vector<Uint8> expected = Pixels(s);
    // The clip is still in force, so only its inside is renewed. That is enough: the reference
    // draws through SDL_FillRect, which cannot write outside the clip, so the first noise is still
    // there.
    Noise(s);
    SDL_SetClipRect(s, &clip);
    drawn();
    EXPECT_TRUE(Pixels(s) == expected) << what;
    SDL_SetClipRect(s, nullptr);
}

// Clip rectangles that cut lines anywhere: none, a window, thin strips,
// single pixels at the corners, an empty one.
const SDL_Rect kClips[] = {
    {0, 0, 64, 48},  {7, 5, 30, 20}, {20, 0, 1, 48}, {0, 30, 64, 1},
    {0, 0, 1, 1},    {63, 47, 1, 1}, {40, 10, 0, 0}, {0, 11, 64, 9},
};

// Rectangles inside, across the edges and far off the surface, some so far
// that their line positions wrap past 32767 into view again.
const SDL_Rect kRects[] = {
    {5, 6, 40, 30},          {-20, -10, 100, 70},  {50, 40, 30, 30},
    {10, 10, 1, 1},          {0, 0, 64, 48},       {-32768, -32768, 65535, 65535},
    {0, 32767, 30, 32800},   {32767, 0, 32800, 30}, {60, 2, 0, 9},
    {3, 3, 9, 0},            {-5, 20, 12, 7},      {30000, 30000, 200, 200},
};

TEST(GradientUnderClip, PaintsWhatEveryLineWouldShowAndNothingElse) {
    // The default 16- and 32-bit formats, and others whose components have
    // other sizes and places, one with alpha bits: each line's colour is
    // SDL_MapRGB's in every one.
    const struct Format {
        int depth;
        Uint32 r, g, b, a;
    } formats[] = {
        {16, 0, 0, 0, 0},
        {32, 0, 0, 0, 0},
        {15, 0x7C00, 0x03E0, 0x001F, 0},
        {24, 0x0000FF, 0x00FF00, 0xFF0000, 0},
        {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
        {16, 0x000F, 0x00F0, 0x0F00, 0xF000},
    };
    for (const Format &f : formats) {
        const int depth = f.depth;
        SDL_Surface *s = SDL_CreateRGBSurface(0, 64, 48, depth, f.r, f.g, f.b, f.a);
        ASSERT_NE(s, nullptr);
        // Mapped anew for each format, because the pixel values of one format mean other colours
        // in another.
        const Uint32 a = SDL_MapRGB(s->format, 10, 200, 30);
        const Uint32 b = SDL_MapRGB(s->format, 250, 20, 140);
        // Every rectangle meets every clip, with rows and columns both checked: 12 x 8 x 2 = 192
        // comparisons for each format. The text names the rectangle and the clip, as a failure
        // could not be placed otherwise.
        for (const SDL_Rect &rect : kRects)
            for (const SDL_Rect &clip : kClips) {
                const std::string what = std::to_string(depth) + " bits, rectangle (" +
                                         std::to_string(rect.x) + ", " + std::to_string(rect.y) +
                                         ", " + std::to_string(rect.w) + ", " +
                                         std::to_string(rect.h) + "), clip (" +
                                         std::to_string(clip.x) + ", " + std::to_string(clip.y) +
                                         ", " + std::to_string(clip.w) + ", " +
                                         std::to_string(clip.h) + ")";
                ExpectAsReference(
                    s, clip, [&] { FillHGradientRect(s, rect, a, b); },
                    [&] { ReferenceRows(s, rect, a, b); }, "rows, " + what);
                ExpectAsReference(
                    s, clip, [&] { FillVGradientRect(s, rect, a, b); },
                    [&] { ReferenceColumns(s, rect, a, b); }, "columns, " + what);
            }
        SDL_FreeSurface(s);
    }
}

// Sets GradientHalo against ReferenceHalo, so every n in the table has to be 0 or more.
TEST(HaloUnderClip, PaintsWhatEveryFrameWouldShowAndNothingElse) {
    SDL_Surface *s = SDL_CreateRGBSurface(0, 64, 48, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    ASSERT_NE(s, nullptr);
    const Uint32 a = SDL_MapRGB(s->format, 0, 0, 0), b = SDL_MapRGB(s->format, 200, 150, 100);
    // The step counts are picked for how the innermost frame ends. A 9 x 9 square with n = 4 ends
    // in one pixel (9 - 8 = 1), 40 x 30 with 15 in a frame without height, 10 x 21 with 5 in one
    // without width, and 4 x 4 with 6 runs out of room early. The rectangles near 32700 have sides
    // that pass 32767.
    struct Case {
        SDL_Rect rect;
        int n;
    } cases[] = {
        {{5, 6, 40, 30}, 15},     {{-20, -10, 100, 70}, 35}, {{-20, -10, 100, 70}, 3},
        {{10, 10, 9, 9}, 4},      {{0, 0, 64, 48}, 24},      {{2, 2, 4, 4}, 6},
        {{8, 8, 20, 10}, 0},      {{32700, 0, 100, 40}, 20}, {{0, 32740, 50, 60}, 25},
        {{-300, -300, 700, 700}, 350}, {{3, 4, 20, 10}, 5},      {{4, 3, 10, 21}, 5},
        {{30, 2, 12, 40}, 6},
    };
    for (const Case &c : cases)
        for (const SDL_Rect &clip : kClips) {
            const std::string what = "rectangle (" + std::to_string(c.rect.x) + ", " +
                                     std::to_string(c.rect.y) + ", " + std::to_string(c.rect.w) +
                                     ", " + std::to_string(c.rect.h) + "), n " +
                                     std::to_string(c.n) + ", clip (" + std::to_string(clip.x) +
                                     ", " + std::to_string(clip.y) + ", " +
                                     std::to_string(clip.w) + ", " + std::to_string(clip.h) + ")";
            ExpectAsReference(
                s, clip, [&] { GradientHalo(s, c.rect, c.n, a, b); },
                [&] { ReferenceHalo(s, c.rect, c.n, a, b); }, what);
        }
    SDL_FreeSurface(s);
}

/* ---- Clipped text ---- */

class ClippedTextTest : public GeneralTest {
protected:
    // The font is white because InkIn counts exactly white pixels; the screen it is drawn on was
    // made black by the base class.
    void SetUp() override {
        GeneralTest::SetUp();
        font = nSDL_LoadFont(NSDL_FONT_THIN, 255, 255, 255);
        ASSERT_NE(font, nullptr);
    }
    // Frees the font before the base class takes the screen down, the reverse of the order in
    // SetUp.
    void TearDown() override {
        nSDL_FreeFont(font);
        GeneralTest::TearDown();
    }
    // The screen's pixels in [x0, x1) x [y0, y1).
    std::vector<Rgb> Area(int x0, int y0, int x1, int y1) {
        // Pixels are stored row by row, so (x, y) is found at (y - y0) x (x1 - x0) + (x - x0). The
        // tests index the result that way.
        std::vector<Rgb> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) out.push_back(ScreenPixel(x, y));
        return out;
    }
    int InkIn(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (const Rgb &c : Area(x0, y0, x1, y1)) n += c == kWhite;
        return n;
    }
    nSDL_Font *font = nullptr;
};

struct ClipCase {
    const char *what;
    SDL_Rect clip;
    int x, y;
};

// Every clip reaches the right and bottom edges of the screen (50 + 270 = 320, 23 + 217 = 240).
// Only its left and top sides can cut the text, and the test below checks no others.
constexpr ClipCase kClipCases[] = {
    {"one pixel left of the clip", {50, 0, 270, 240}, 49, 20},
    {"half a character left of the clip", {50, 0, 270, 240}, 46, 20},
    {"above the clip", {0, 23, 320, 217}, 40, 20},
    {"left of and above the clip", {50, 23, 270, 217}, 45, 20},
};

TEST_F(ClippedTextTest, TextStartingOutsideTheClipKeepsItsGlyphsInPlace) {
    // The second line of a text starts where the first did, also when the
    // first line's glyphs left of the clip are skipped.
    for (const char *text : {"Wide MW text, 0123", "Wide MW text,\n0123 MW"}) {
        const int w = nSDL_GetStringWidth(font, text), h = nSDL_GetStringHeight(font, text);
        for (const ClipCase &c : kClipCases) {
            // The same text drawn with no clip at all is the reference.
            SDL_SetClipRect(screen, nullptr);
            DrawFillRect(screen, nullptr, RGB(0, 0, 0));
            nSDL_DrawString(screen, font, c.x, c.y, "%s", text);
            const std::vector<Rgb> reference = Area(c.x, c.y, c.x + w, c.y + h);
            // A reference without ink would let the comparison pass on black pixels alone.
            ASSERT_GT(InkIn(c.x, c.y, c.x + w, c.y + h), 0);

            DrawFillRect(screen, nullptr, RGB(0, 0, 0));
            SDL_Rect clip = c.clip;
            SDL_SetClipRect(screen, &clip);
            DrawClippedStr(screen, font, c.x, c.y, text);
            SDL_SetClipRect(screen, nullptr);
            int shown = 0;
            for (int y = c.y; y < c.y + h; ++y)
                for (int x = c.x; x < c.x + w; ++x) {
                    const bool inClip = x >= clip.x && y >= clip.y;
                    // The reference was read from the text's own corner, with w pixels to a row,
                    // so the screen position has to be made relative first.
                    const Rgb expected = inClip ? reference[(y - c.y) * w + (x - c.x)] : kBlack;
                    ASSERT_EQ(ScreenPixel(x, y), expected) << c.what << " at (" << x << ", " << y << ")";
                    // Counts the white pixels expected inside the clip, so that a case whose text
                    // is cut away entirely cannot pass unnoticed.
                    shown += inClip && expected == kWhite;
                }
            EXPECT_GT(shown, 0) << c.what;
        }
    }
}

TEST_F(ClippedTextTest, TextIsDrawnLiterallyNeverAsAFormat) {
    const char *text = "5%s 9%d %n%%";
    const int w = nSDL_GetStringWidth(font, text), h = nSDL_GetStringHeight(font, text);
    // The width of everything but the last percent sign. The ink check below uses it to look at
    // that sign alone.
    const int lastPercent = nSDL_GetStringWidth(font, "5%s 9%d %n%");
    for (const int x : {60, 59}) {  // inside the clip, and one pixel left of it
        // Reference: the same characters escaped for the formatter, unclipped.
        DrawFillRect(screen, nullptr, RGB(0, 0, 0));
        // Each percent sign is doubled because this function reads its text as a format; what it
        // draws is the text given above.
        nSDL_DrawString(screen, font, x, 30, "5%%s 9%%d %%n%%%%");
        // Starts at 60 for both places, since that is where the clip begins. At x = 59 the first
        // column of the text is cut off and left out of the comparison.
        const std::vector<Rgb> reference = Area(60, 30, x + w, 30 + h);
        ASSERT_GT(InkIn(x + lastPercent, 30, x + w, 30 + h), 0) << "a percent sign has ink";

        DrawFillRect(screen, nullptr, RGB(0, 0, 0));
        SDL_Rect clip = {60, 0, 260, 240};
        SDL_SetClipRect(screen, &clip);
        DrawClippedStr(screen, font, x, 30, text);
        SDL_SetClipRect(screen, nullptr);
        EXPECT_EQ(Area(60, 30, x + w, 30 + h), reference) << "drawn at x = " << x;
    }
}

TEST_F(ClippedTextTest, TextStartingOutsideTheClipDrawsNothingWithoutMemory) {
    SDL_Rect clip = {50, 0, 270, 240};
    SDL_SetClipRect(screen, &clip);
    // The failure is armed just before the call, so that it meets the first allocation made for a
    // text starting left of the clip. Drawing nothing is the accepted outcome.
    padkit_FailAllocation(1);
    DrawClippedStr(screen, font, 49, 10, "MMMM");
    // Switched off before the screen is read, so that the failure does not reach beyond the call
    // under test.
    padkit_FailAllocation(0);
    SDL_SetClipRect(screen, nullptr);
    EXPECT_EQ(InkIn(0, 0, 320, 40), 0);
}

TEST_F(ClippedTextTest, TextFarOutsideTheClipDrawsNothingWhereverItStarts) {
    // Positions that a 16-bit rectangle would wrap back onto the screen.
    const struct {
        // Cut to 16 bits, 65546 becomes 10 and 20 - 65536 becomes 20, so the text would appear on
        // the screen. The positions near two thousand million also leave little room for adding a
        // width to them in an int.
        int x, y;
    } far[] = {{10, 20 - 65536}, {65546, -2}, {65536 + 40, 20}, {-65536 + 40, 20}, {40, 65536 + 20},
               {-100000, -100000}, {2000000000, 2000000000}, {-2000000000, 20}};
    SDL_Rect clip = {20, 10, 200, 100};
    for (const auto &p : far) {
        DrawFillRect(screen, nullptr, RGB(0, 0, 0));
        SDL_SetClipRect(screen, &clip);
        DrawClippedStr(screen, font, p.x, p.y, "MMMM WWWW");
        SDL_SetClipRect(screen, nullptr);
        EXPECT_EQ(InkIn(0, 0, 320, 240), 0) << "at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(ClippedTextTest, LongTextStartingFarLeftShowsItsTailInPlaceWithoutAHugeScratch) {
    // 4000 characters end inside the clip: the glyphs that lie wholly left of
    // it are skipped, and the scratch stays within its bound.
    const std::string text = std::string(3999, 'M') + "W";
    const int w = nSDL_GetStringWidth(font, text.c_str());
    const int tail = nSDL_GetStringWidth(font, "W");
    // Makes sure the text is wider than the bound, without which the test would say nothing about
    // it.
    ASSERT_GT(w, PADKIT_TEXT_SCRATCH_MAX);
    const int x = 100 - w;  // the W ends at x = 100
    DrawFillRect(screen, nullptr, RGB(0, 0, 0));
    SDL_Rect clip = {60, 0, 260, 240};
    SDL_SetClipRect(screen, &clip);
    DrawClippedStr(screen, font, x, 20, text.c_str());
    SDL_SetClipRect(screen, nullptr);
    // The W must end exactly at x = 100: there is ink in its own width before that place, and none
    // from there to the right edge.
    EXPECT_GT(InkIn(100 - tail, 20, 100, 36), 0);
    EXPECT_EQ(InkIn(100, 0, 320, 240), 0);
}

TEST_F(ClippedTextTest, TextOfAnySpacingShowsWhatTheRendererDrawsInsideTheClip) {
    // Spacings that move the pen back (a measured width of 0 or less), move
    // lines up, or are so large that a sum of them would overflow an int.
    const struct Case {
        const char *what;
        int charSpacing, lineSpacing;
        const char *text;
        int x, y;
        SDL_Rect clip;
    } cases[] = {
        {"pen moving left, inside", -20, 0, "MWMW", 200, 30, {0, 0, 320, 240}},
        {"pen moving left, past the clip", -20, 0, "MWMW", 200, 30, {160, 0, 160, 240}},
        {"pen moving left, from left of the clip", -12, 0, "MWMWMW", 158, 30, {160, 0, 160, 240}},
        {"no advance at all", -8, 0, "MMMM", 100, 50, {0, 0, 320, 240}},
        {"lines moving up, above the clip", 0, -20, "Wide\nMW", 100, 120, {0, 110, 320, 130}},
        {"huge spacing, left of the clip", 2147483647 - 3, 0, "MWM", 47, 20, {50, 0, 270, 240}},
        {"huge spacing, inside", 2147483647, 2147483647, "MW\nMW", 60, 20, {50, 0, 270, 240}},
        {"huge negative spacing, left of the clip", -2147483647, 0, "MWM", 47, 20, {50, 0, 270, 240}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The spacing stays with the font from one case to the next, so each case sets both
        // values; the normal spacing is put back after the loop.
        nSDL_SetFontSpacing(font, c.charSpacing, c.lineSpacing);
        // The renderer's own drawing, without a clip, is the reference.
        SDL_SetClipRect(screen, nullptr);
        DrawFillRect(screen, nullptr, RGB(0, 0, 0));
        nSDL_DrawString(screen, font, c.x, c.y, "%s", c.text);
        // The whole screen is kept, not just the text's box, because with these spacings the
        // measured width may be 0 or negative.
        const std::vector<Rgb> reference = Area(0, 0, 320, 240);

        DrawFillRect(screen, nullptr, RGB(0, 0, 0));
        SDL_Rect clip = c.clip;
        SDL_SetClipRect(screen, &clip);
        DrawClippedStr(screen, font, c.x, c.y, c.text);
        SDL_SetClipRect(screen, nullptr);
        int shown = 0, wrong = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool inClip = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                const Rgb expected = inClip ? reference[y * 320 + x] : kBlack;
                // Counts every wrong pixel but reports only the first three, so that a badly
                // placed text does not flood the output.
                if (ScreenPixel(x, y) != expected && wrong++ < 3) ADD_FAILURE() << "at (" << x << ", " << y << ")";
                shown += inClip && expected == kWhite;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(shown, 0);
    }
    nSDL_SetFontSpacing(font, 0, 0);
}

/* ---- Intersection ---- */

struct IntersectCase {
    const char *what;
    // For rectangles with nothing in common, out holds the larger x and the larger y of the two
    // corners, with both sizes 0.
    SDL_Rect a, b, out;
};

// The corner is the larger of the two starts and the size runs to the smaller of the two ends. In
// the first case x = 25 and the ends are 40 and 55, so the width is 15; y = 20 and the ends are 60
// and 35, so the height is 15. Side by side, the width is 0 and the height becomes 0 too, although
// the rows coincide.
constexpr IntersectCase kIntersections[] = {
    {"overlapping", {10, 20, 30, 40}, {25, 5, 30, 30}, {25, 20, 15, 15}},
    {"contained", {0, 0, 320, 240}, {5, 6, 7, 8}, {5, 6, 7, 8}},
    {"negative corner", {-10, -10, 20, 20}, {0, 0, 5, 5}, {0, 0, 5, 5}},
    {"side by side", {0, 0, 10, 10}, {10, 0, 10, 10}, {10, 0, 0, 0}},
    {"disjoint", {0, 0, 10, 10}, {50, 60, 10, 10}, {50, 60, 0, 0}},
    {"disjoint below", {0, 0, 100, 10}, {5, 30, 10, 10}, {5, 30, 0, 0}},
};

TEST(IntersectRects, GivesTheCommonPartOrAnEmptyRectangle) {
    for (const IntersectCase &c : kIntersections) {
        // Filled with values that no case expects as a whole, so that a field left unwritten shows
        // up.
        SDL_Rect out = {1, 2, 3, 4};
        IntersectRects(&out, &c.a, &c.b);
        EXPECT_EQ(out.x, c.out.x) << c.what;
        EXPECT_EQ(out.y, c.out.y) << c.what;
        EXPECT_EQ(out.w, c.out.w) << c.what;
        EXPECT_EQ(out.h, c.out.h) << c.what;
    }
}

/* ---- Rand ---- */

Uint32 NextSeed(Uint32 seed) { return Uint32(seed * 16807u) % 2147483647u; }

TEST(Rand, ConsecutiveCallsFollowTheSeedFormula) {
    // The seed stays below 2^31, so modulo 2^32 - 1 shows it whole.
    const Uint32 first = Rand(0xFFFFFFFFu);
    // From a seed of 0 every later value would be 0 as well, and the checks below would hold
    // without proving anything.
    ASSERT_NE(first, 0u);
    const Uint32 second = NextSeed(first);
    EXPECT_EQ(Rand(10), second % 10);
    const Uint32 third = NextSeed(second);
    // Each call moves the seed on by one step, whatever its limit. This value follows from the
    // whole second seed, not from the remainder that Rand(10) returned, so the calls must stay in
    // this order.
    EXPECT_EQ(Rand(0xFFFFFFFFu), third);
    EXPECT_EQ(Rand(1000), NextSeed(third) % 1000);
}

// A limit of 0 has to be handled apart, since a remainder by 0 is undefined. The repeats make sure
// the result does not depend on the seed.
TEST(Rand, OfOneOrZeroIsZero) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Rand(1), 0u);
        EXPECT_EQ(Rand(0), 0u);
    }
}

}  // namespace
