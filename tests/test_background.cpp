// Backgrounds: the record, its constructors and setters, and every kind the
// painter knows.
#include "support/padkit_test.h"

#include <stdlib.h>

#include <algorithm>
#include <vector>

namespace {

constexpr Rgb kGround = {0, 0, 255};  // the screen before painting

// Every test starts from a screen filled with kGround, so a pixel that still reads blue is one the
// painter did not touch. The base SetUp has to run before the fill, which draws on the screen.
class BackgroundTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DrawFillRect(screen, nullptr, RGB(0, 0, 255));
    }
    // A 16 x 16 image whose every pixel tells its own coordinates apart.
    SDL_Surface *Pattern() {
        SDL_Surface *image = NewSurface(16, 16);
        // Pixel (3, 5) gets RGB(48, 80, 100). Steps of 16 keep neighbours distinct even on a
        // surface with 5 bits per channel, and the largest value, 15 * 16 = 240, still fits a
        // Uint8. The caller frees the surface.
        for (int v = 0; v < 16; ++v)
            for (int u = 0; u < 16; ++u)
                DrawFillRectXY(image, u, v, 1, 1, RGB(Uint8(u * 16), Uint8(v * 16), 100));
        return image;
    }
    // The ranges are half open: x1 and y1 are not looked at. A failed ASSERT_EQ leaves only this
    // helper at the first wrong pixel; the calling test goes on.
    void ExpectUntouched(int x0, int y0, int x1, int y1, const char *what) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ASSERT_EQ(ScreenPixel(x, y), kGround) << what << " at (" << x << ", " << y << ")";
    }
};

// The level goes through Stored so that it is compared in the form a pixel read back from the
// screen has.
Rgb Grey(int v) { return Stored(v, v, v); }

TEST_F(BackgroundTest, ConstructorsAndSettersFillTheRecord) {
    Background *colour = wBackgroundColor(11, 22, 3);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->colourA, 11u);
    EXPECT_EQ(colour->colourB, 22u);
    EXPECT_EQ(colour->image, nullptr);
    EXPECT_EQ(colour->kind, 3);

    Background *image = wBackgroundImage(screen, 6);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->colourA, 0u);
    EXPECT_EQ(image->colourB, 0u);
    EXPECT_EQ(image->image, screen);
    EXPECT_EQ(image->kind, 6);

    // Each setter replaces its own part and the kind: colours set on an image record keep its
    // image, and an image set on a colour record keeps its colours.
    wBG_SetColor(image, 5, 6, 1);
    EXPECT_EQ(image->colourA, 5u);
    EXPECT_EQ(image->colourB, 6u);
    EXPECT_EQ(image->kind, 1);
    EXPECT_EQ(image->image, screen);
    wBG_SetImage(colour, screen, 5);
    EXPECT_EQ(colour->image, screen);
    EXPECT_EQ(colour->kind, 5);
    EXPECT_EQ(colour->colourA, 11u);
    // A null record has to be tolerated; there is no result to check, the calls just have to
    // return.
    wBG_SetColor(nullptr, 1, 2, 3);
    wBG_SetImage(nullptr, screen, 5);
    // The records come from the C heap and are released with free alone. Both point to the
    // fixture's screen here, which must outlive them.
    free(colour);
    free(image);
}

TEST_F(BackgroundTest, ConstructorsGiveNullWhenMemoryRunsOut) {
    for (bool image : {false, true}) {
        // The walk runs the body with one allocation after another failing. The constructor must
        // give null exactly when its allocation failed, and free accepts that null. The inner
        // `made` is the record and hides the outer count.
        const long made = WalkAllocationFailures([&](long failing) {
            Background *made = image ? wBackgroundImage(screen, 5) : wBackgroundColor(1, 2, 0);
            EXPECT_EQ(made == nullptr, padkit_AllocationFailed() != 0) << failing;
            free(made);
        });
        EXPECT_EQ(made, 1) << "one block";
    }
}

struct Probe {
    int x, y;  // within the rectangle
    int grey;  // expected level, before the screen's rounding
};

// In an 8-row rectangle row 4 expects 255 * 4 / 8 = 127 and row 7 expects 223; column 9 of 10
// expects 229. The divisor is the full size, so the last row or column stops short of colour B.
struct KindCase {
    const char *what;
    int kind;
    std::vector<Probe> probes;
};

// Black (A) to white (B) over the rectangle (20, 30, 10, 8).
const KindCase kKinds[] = {
    {"plain", 0, {{0, 0, 0}, {9, 7, 0}}},
    {"rows", 1, {{0, 0, 0}, {9, 0, 0}, {0, 4, 127}, {5, 7, 223}}},
    {"columns", 2, {{0, 0, 0}, {0, 7, 0}, {5, 3, 127}, {9, 3, 229}}},
    // n = 4: frame k has 255 k / 4; frame 4 has no height left and is drawn
    // as its two lines, the middle 2 x 2 in colour B inside frame 3 (4 x 2).
    {"halo", 3, {{0, 0, 0}, {9, 7, 0}, {1, 1, 63}, {3, 3, 191}, {6, 4, 191}, {4, 3, 255}, {5, 4, 255}}},
    {"bar", 4, {{0, 0, 0}, {0, 3, 191}, {0, 4, 255}, {0, 7, 64}}},
};

TEST_F(BackgroundTest, EachColourKindPaintsItsPictureInsideTheRectangle) {
    for (const KindCase &c : kKinds) {
        DrawFillRect(screen, nullptr, RGB(0, 0, 255));
        Background *bg = wBackgroundColor(RGB(0, 0, 0), RGB(255, 255, 255), c.kind);
        ASSERT_NE(bg, nullptr);
        SDL_Rect rect = {20, 30, 10, 8};
        wBG_Draw(bg, &rect);
        // The caller's rectangle must come back unchanged, whatever the painter computes from it.
        EXPECT_EQ(rect.x, 20);
        EXPECT_EQ(rect.y, 30);
        EXPECT_EQ(rect.w, 10);
        EXPECT_EQ(rect.h, 8);
        for (const Probe &p : c.probes)
            EXPECT_EQ(ScreenPixel(20 + p.x, 30 + p.y), Grey(p.grey))
                << c.what << " at (" << p.x << ", " << p.y << ")";
        // The rectangle covers x 20 to 29 and y 30 to 37. This loop checks the rows just above and
        // below it, corners included; the next one checks the columns on either side.
        for (int x = 19; x <= 30; ++x) {
            EXPECT_EQ(ScreenPixel(x, 29), kGround) << c.what;
            EXPECT_EQ(ScreenPixel(x, 38), kGround) << c.what;
        }
        for (int y = 30; y < 38; ++y) {
            EXPECT_EQ(ScreenPixel(19, y), kGround) << c.what;
            EXPECT_EQ(ScreenPixel(30, y), kGround) << c.what;
        }
        free(bg);
    }
}

TEST_F(BackgroundTest, HaloOfAnySquareEndsInColourBInTheMiddle) {
    // Sides even and odd: the middle (2 x 2 for an even side, one pixel for
    // an odd one) is colour B, the edge colour A, nothing outside changes.
    for (int side : {2, 4, 8, 10, 20, 3, 9}) {
        SCOPED_TRACE(side);
        DrawFillRect(screen, nullptr, RGB(0, 0, 255));
        Background *bg = wBackgroundColor(RGB(0, 0, 0), RGB(255, 255, 255), 3);
        ASSERT_NE(bg, nullptr);
        SDL_Rect rect = {40, 30, static_cast<Uint16>(side), static_cast<Uint16>(side)};
        wBG_Draw(bg, &rect);
        // Side 8 gives 3 and 4, a 2 x 2 middle; side 9 gives 4 and 4, a single pixel.
        const int low = (side - 1) / 2, high = side / 2;
        for (int y = low; y <= high; ++y)
            for (int x = low; x <= high; ++x) EXPECT_EQ(ScreenPixel(40 + x, 30 + y), Grey(255)) << x << ", " << y;
        // With side 2 the middle is the whole square, so no edge in colour A is left to check.
        if (side > 2) {
            EXPECT_EQ(ScreenPixel(40, 30), Grey(0));
            EXPECT_EQ(ScreenPixel(40 + side - 1, 30 + side - 1), Grey(0));
        }
        for (int i = -1; i <= side; ++i) {
            EXPECT_EQ(ScreenPixel(40 + i, 29), kGround);
            EXPECT_EQ(ScreenPixel(40 + i, 30 + side), kGround);
            EXPECT_EQ(ScreenPixel(39, 30 + i), kGround);
            EXPECT_EQ(ScreenPixel(40 + side, 30 + i), kGround);
        }
        free(bg);
    }
}

// The upper part has 11 / 2 = 5 rows and the lower part the other 6. The division truncates before
// the subtraction: row 6 is 255 - 255 / 6 = 255 - 42 = 213.
TEST_F(BackgroundTest, BarOfElevenRowsSplitsFiveAndSix) {
    Background *bg = wBackgroundColor(RGB(0, 0, 0), RGB(255, 255, 255), 4);
    SDL_Rect rect = {40, 50, 3, 11};
    wBG_Draw(bg, &rect);
    // Rows 0 to 4: 255 i / 5; rows 5 to 10: 255 - 255 j / 6.
    const int expected[11] = {0, 51, 102, 153, 204, 255, 213, 170, 128, 85, 43};
    for (int row = 0; row < 11; ++row) EXPECT_EQ(ScreenPixel(41, 50 + row), Grey(expected[row])) << row;
    EXPECT_EQ(rect.y, 50);
    EXPECT_EQ(rect.h, 11);
    free(bg);
}

TEST_F(BackgroundTest, TiledImageIsRepeatedAndCutAtTheEdges) {
    SDL_Surface *image = Pattern();
    Background *bg = wBackgroundImage(image, 6);
    // The image constructor leaves colourA at 0. Yellow has no blue while every pattern pixel has
    // 100, so a gap between tiles would show.
    bg->colourA = RGB(255, 255, 0);
    SDL_Rect rect = {30, 40, 40, 20};
    wBG_Draw(bg, &rect);
    // Tiles at x offsets 0, 16, 32 (the last 8 wide) and y offsets 0, 16 (4 high).
    for (int y = 40; y < 60; ++y)
        for (int x = 30; x < 70; ++x)
            ASSERT_EQ(ScreenPixel(x, y), PixelAt(image, (x - 30) % 16, (y - 40) % 16))
                << "(" << x << ", " << y << ")";
    // An uncut last tile would reach x = 77 on the right and y = 71 below, so both strips would
    // catch it.
    ExpectUntouched(70, 40, 80, 60, "right of the tiles");
    ExpectUntouched(30, 60, 70, 64, "below the tiles");
    free(bg);
    SDL_FreeSurface(image);
}

// Tiles that the clip rectangle cuts away whole are left out; what is left
// must be what blitting every tile shows, across clip rectangles that cut
// tiles anywhere and tilings that start far off the screen.
TEST_F(BackgroundTest, TilesUnderAClipShowWhatBlittingEveryTileShows) {
    SDL_Surface *image = Pattern();
    Background *bg = wBackgroundImage(image, 6);
    bg->colourA = RGB(255, 255, 0);
    // The last two start near the Sint16 limit: 32700 + 5 * 16 = 32780 no longer fits a tile's x.
    const SDL_Rect rects[] = {{30, 40, 40, 20},     {-100, -50, 400, 300}, {310, 230, 40, 40},
                              {0, 0, 320, 240},     {5, 5, 15, 15},        {-40, 100, 30, 30},
                              {32700, 0, 100, 100}, {0, 32760, 100, 100}};
    const SDL_Rect clips[] = {{0, 0, 320, 240}, {35, 45, 10, 3}, {47, 0, 2, 240},
                              {0, 55, 320, 1},  {100, 100, 0, 0}, {319, 239, 1, 1}};
    // Draws the expected picture the plain way: colourA first, then each tile under the current
    // clip.
    auto reference = [&](const SDL_Rect &rect) {
        DrawFillRect(screen, const_cast<SDL_Rect *>(&rect), bg->colourA);
        for (int r = 0; r <= rect.h / 16; ++r)
            for (int c = 0; c <= rect.w / 16; ++c) {
                // The loops run one step past an exact multiple, where the size left is 0: a width
                // of 320 gives w = 0 at c = 20, which is skipped. A width of 40 gives 16, 16 and
                // 8.
                const int w = std::min(rect.w - c * 16, 16), h = std::min(rect.h - r * 16, 16);
                if (w <= 0 || h <= 0) continue;
                SDL_Rect part = {0, 0, Uint16(w), Uint16(h)};
                // Made anew for each tile because SDL writes the clipped rectangle back into it.
                // An x of 32780 wraps to -32756, still off the screen.
                SDL_Rect at = {Sint16(rect.x + c * 16), Sint16(rect.y + r * 16), 0, 0};
                SDL_UpperBlit(image, &part, screen, &at);
            }
    };
    for (const SDL_Rect &rect : rects)
        for (const SDL_Rect &clip : clips) {
            SDL_Rect window = clip;
            DrawFillRect(screen, nullptr, RGB(0, 0, 255));
            SDL_SetClipRect(screen, &window);
            reference(rect);
            // The clip is lifted before the next full-screen fill, which could otherwise stay
            // inside the window and leave reference pixels behind.
            SDL_SetClipRect(screen, nullptr);
            std::vector<Rgb> expected;
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 320; ++x) expected.push_back(ScreenPixel(x, y));
            DrawFillRect(screen, nullptr, RGB(0, 0, 255));
            SDL_SetClipRect(screen, &window);
            SDL_Rect area = rect;
            wBG_Draw(bg, &area);
            SDL_SetClipRect(screen, nullptr);
            // Differences are counted so that a bad pair of rectangles gives one message instead
            // of up to 76,800.
            int differing = 0;
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 320; ++x)
                    differing += ScreenPixel(x, y) != expected[y * 320 + x];
            EXPECT_EQ(differing, 0) << "tiles from (" << rect.x << ", " << rect.y << "), clip ("
                                    << clip.x << ", " << clip.y << ", " << clip.w << ", "
                                    << clip.h << ")";
        }
    free(bg);
    SDL_FreeSurface(image);
}

TEST_F(BackgroundTest, ImageOnceShowsItsTopLeftPartOverColourA) {
    SDL_Surface *image = Pattern();
    Background *bg = wBackgroundImage(image, 5);
    bg->colourA = RGB(255, 255, 0);
    SDL_Rect rect = {30, 40, 10, 20};
    wBG_Draw(bg, &rect);
    for (int y = 40; y < 60; ++y)
        for (int x = 30; x < 40; ++x) {
            // The image is 16 high, so rows 40 to 55 show its first 10 columns and rows 56 to 59
            // show colourA.
            const Rgb expected = y < 56 ? PixelAt(image, x - 30, y - 40) : Stored(255, 255, 0);
            ASSERT_EQ(ScreenPixel(x, y), expected) << "(" << x << ", " << y << ")";
        }
    ExpectUntouched(40, 40, 50, 60, "right of the image");
    free(bg);
    SDL_FreeSurface(image);
}

TEST_F(BackgroundTest, NothingIsPaintedWithoutImageOrForUnknownKinds) {
    SDL_Rect rect = {10, 10, 30, 30};
    // Kinds 5 and 6 need an image, which a colour record lacks; the others are no kind the painter
    // draws. Yellow would stand out if even the ground were filled.
    for (const int kind : {5, 6, 7, -1, 100}) {
        Background *bg = wBackgroundColor(RGB(255, 255, 0), RGB(255, 255, 255), kind);
        wBG_Draw(bg, &rect);
        free(bg);
        ExpectUntouched(10, 10, 40, 40, "no picture");
    }
    wBG_Draw(nullptr, &rect);
    // Kind 0 would paint yellow given a rectangle, so only the null one keeps the screen blue.
    Background *plain = wBackgroundColor(RGB(255, 255, 0), 0, 0);
    wBG_Draw(plain, nullptr);
    free(plain);
    ExpectUntouched(0, 0, 320, 240, "null arguments");
}

}  // namespace
