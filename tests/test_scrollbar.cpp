// Scroll bars: arrows, track, inner track and the thumb arithmetic, for both
// orientations from one table.
#include "support/padkit_test.h"

#include <stdlib.h>

#include <string>

namespace {

// Draws scroll bars on a ground of one colour with a theme whose parts each have a colour of their
// own, so a single pixel tells which part was drawn there. Draw stores the orientation in
// `vertical`, and At uses it to turn a place along and across the bar into screen coordinates,
// which lets one set of expectations serve both bars. A test that calls the drawing functions
// directly must set `vertical` itself before it reads through At.
constexpr Rgb kGround = {255, 0, 255};
constexpr Rgb kFirstArrow = {255, 255, 0};   // up or left
constexpr Rgb kSecondArrow = {0, 255, 255};  // down or right
constexpr Rgb kBounds = {0, 0, 255};
constexpr Rgb kLine = {0, 255, 0};
constexpr Rgb kThumb = {255, 255, 255};  // boundsInnerColor; fillColor is black

// Where the bars are drawn: the widget starts at 40 along the bar and at 50
// across it, 60 thick, so the bar's columns (rows) are 100 to 106 and the
// inner track's 101 to 105.
constexpr int kAlong0 = 40;
constexpr int kAcross0 = 50;
// The bar starts 10 pixels before the far edge: 50 + 60 - 10 = 100. It is 7 wide, which leaves 107
// to 109 empty.
constexpr int kThickness = 60;

class ScrollBarTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DrawFillRect(screen, nullptr, Colour(kGround));
        // calloc zeroes the fields that are not set below, so they hold no stray pointers or
        // colours.
        theme = static_cast<Theme *>(calloc(1, sizeof(Theme)));
        ASSERT_NE(theme, nullptr);
        theme->boundsColor = Colour(kBounds);
        theme->lineColor = Colour(kLine);
        theme->boundsInnerColor = Colour(kThumb);
        theme->fillColor = RGB(0, 0, 0);
        // Each slot gets a surface of its own, so one can be freed or cleared without touching the
        // others.
        theme->upArrowImage = Solid(kFirstArrow);
        theme->leftArrowImage = Solid(kFirstArrow);
        theme->downArrowImage = Solid(kSecondArrow);
        theme->rightArrowImage = Solid(kSecondArrow);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the theme goes before the base class ends its part.
        wCloseTheme(theme);
        ScreenTest::TearDown();
    }
    static Uint32 Colour(const Rgb &c) { return RGB(Uint8(c.r), Uint8(c.g), Uint8(c.b)); }
    static SDL_Surface *Solid(const Rgb &c) {
        SDL_Surface *s = NewSurface(7, 7);
        DrawFillRect(s, nullptr, Colour(c));
        return s;
    }
    // Draws the bar of a widget `length` long; pixels are then read by their
    // place along and across the bar.
    void Draw(bool vertical, int length, int total, int position) {
        this->vertical = vertical;
        // The length runs down the screen for a vertical bar and to the right for a horizontal
        // one; the thickness takes the other side.
        widget.rect = vertical ? SDL_Rect{kAcross0, kAlong0, kThickness, Uint16(length)}
                               : SDL_Rect{kAlong0, kAcross0, Uint16(length), kThickness};
        (vertical ? DrawVScrollBar : DrawHScrollBar)(screen, theme, &widget, total, position);
    }
    Rgb At(int along, int across) {
        return vertical ? ScreenPixel(across, along) : ScreenPixel(along, across);
    }
    Theme *theme = nullptr;
    Widget widget{};
    bool vertical = true;
};

// The expected numbers follow from first = 51 + position * 78 / total and last = first + length *
// 78 / total, in whole pixels, then cut to 51 to 128. For length 100, total 400 and position 100
// both quotients are 19, giving 70 to 89. For total 150 and position 60 the thumb would run from
// 82 to 134 and is cut at 128.
struct ThumbCase {
    const char *what;
    int length, total, position;
    int first, last;  // thumb pixels along the bar, inclusive; last < first: none
};

// A widget 100 long has its inner track from 51 to 128 (L = 78).
constexpr ThumbCase kThumbs[] = {
    {"total equal to the length covers exactly the inner track", 100, 100, 0, 51, 128},
    {"a total of 0 gives one pixel at the top", 100, 0, 0, 51, 51},
    {"a quarter shown from a quarter", 100, 400, 100, 70, 89},
    {"the last page is cut at the track's end", 100, 150, 60, 82, 128},
    {"a position past the content shows no thumb", 100, 100, 500, 0, -1},
    {"a negative position is cut at the track's start", 100, 100, -50, 51, 90},
};

TEST_F(ScrollBarTest, ThumbFollowsTheContentOnBothBars) {
    for (const bool vertical : {true, false})
        for (const ThumbCase &c : kThumbs) {
            DrawFillRect(screen, nullptr, Colour(kGround));
            Draw(vertical, c.length, c.total, c.position);
            const std::string what = std::string(vertical ? "vertical: " : "horizontal: ") + c.what;
            // For a length of 100 this is 130: the frame's ends are 50 and 129, with the inner
            // track from 51 to 128 between them.
            const int trackEnd = kAlong0 + c.length - 10;  // first pixel past the track
            for (int a = kAlong0 + 11; a < trackEnd - 1; ++a) {
                const bool thumb = a >= c.first && a <= c.last;
                // ASSERT stops at the first wrong pixel, where EXPECT would report a whole run of
                // them.
                ASSERT_EQ(At(a, 101), thumb ? Stored(255, 255, 255) : Stored(0, 255, 0))
                    << what << ", at " << a;
                ASSERT_EQ(At(a, 102), thumb ? Stored(204, 204, 204) : Stored(0, 255, 0))
                    << what << ", shading at " << a;
                // The exact shade in the last column is left open; only the colour of the opposite
                // case is ruled out.
                ASSERT_NE(At(a, 105), thumb ? Stored(0, 255, 0) : Stored(255, 255, 255))
                    << what << ", at " << a;
            }
            // The track frames the inner track; the arrows close both ends.
            for (const int a : {kAlong0 + 10, trackEnd - 1})
                EXPECT_EQ(At(a, 101), Stored(0, 0, 255)) << what << ", track end " << a;
            for (int a = kAlong0 + 10; a < trackEnd; ++a) {
                EXPECT_EQ(At(a, 100), Stored(0, 0, 255)) << what << ", track side " << a;
                EXPECT_EQ(At(a, 106), Stored(0, 0, 255)) << what << ", track side " << a;
            }
            // The arrows take 43 to 49 and 130 to 136, which leaves three free pixels at both ends
            // of the widget.
            for (int a = kAlong0 + 3; a < kAlong0 + 10; ++a)
                EXPECT_EQ(At(a, 103), Stored(255, 255, 0)) << what << ", first arrow";
            for (int a = trackEnd; a < trackEnd + 7; ++a)
                EXPECT_EQ(At(a, 103), Stored(0, 255, 255)) << what << ", second arrow";
            // Nothing beside the bar or beyond the arrows.
            for (int a = kAlong0; a < kAlong0 + c.length; ++a) {
                EXPECT_EQ(At(a, 99), Stored(255, 0, 255)) << what;
                EXPECT_EQ(At(a, 107), Stored(255, 0, 255)) << what;
            }
            EXPECT_EQ(At(kAlong0 + 2, 103), Stored(255, 0, 255)) << what;
            EXPECT_EQ(At(trackEnd + 7, 103), Stored(255, 0, 255)) << what;
        }
}

TEST_F(ScrollBarTest, WidgetOfTwentyTwoPixelsGetsOnlyTheArrows) {
    for (const bool vertical : {true, false}) {
        DrawFillRect(screen, nullptr, Colour(kGround));
        // With 22 pixels the arrows fill 43 to 49 and 52 to 58. The two pixels between them could
        // hold only the track's frame, and they must stay ground.
        Draw(vertical, 22, 100, 10);
        for (int a = kAlong0; a < kAlong0 + 22; ++a)
            for (int c = 98; c < 108; ++c) {
                Rgb expected = Stored(255, 0, 255);
                if (c >= 100 && c < 107 && a >= 43 && a < 50) expected = Stored(255, 255, 0);
                if (c >= 100 && c < 107 && a >= 52 && a < 59) expected = Stored(0, 255, 255);
                ASSERT_EQ(At(a, c), expected) << (vertical ? "vertical" : "horizontal") << " at "
                                              << a << ", " << c;
            }
    }
}

TEST_F(ScrollBarTest, AWidgetNarrowerThanTheArrowsKeepsThemInsideItsRectangle) {
    for (const bool vertical : {true, false})
        for (const int thickness : {1, 5, 9})
            for (const int length : {1, 6, 9}) {
                DrawFillRect(screen, nullptr, Colour(kGround));
                // Draw fixes the thickness at 60, so this test calls the functions itself and has
                // to set the orientation At depends on.
                this->vertical = vertical;
                widget.rect = vertical ? SDL_Rect{kAcross0, kAlong0, Uint16(thickness), Uint16(length)}
                                       : SDL_Rect{kAlong0, kAcross0, Uint16(length), Uint16(thickness)};
                (vertical ? DrawVScrollBar : DrawHScrollBar)(screen, theme, &widget, 100, 0);
                int outside = 0;
                // A widget 9 thick would put the bar at 50 + 9 - 10 = 49, one pixel outside, and
                // one 6 long ends at 45, inside the first arrow. The scan covers the surroundings
                // on all sides to catch such spills.
                for (int along = 0; along < 120; ++along)
                    for (int across = 0; across < 120; ++across) {
                        const bool inside = along >= kAlong0 && along < kAlong0 + length &&
                                            across >= kAcross0 && across < kAcross0 + thickness;
                        if (!inside && At(along, across) != Stored(255, 0, 255)) ++outside;
                    }
                EXPECT_EQ(outside, 0) << (vertical ? "vertical " : "horizontal ") << thickness
                                      << " thick, " << length << " long";
            }
    // A clip rectangle of the surface is kept, and still limits the bar.
    SDL_Rect clip = {0, 0, 100, 60};
    SDL_SetClipRect(screen, &clip);
    DrawFillRect(screen, nullptr, Colour(kGround));
    // The bar's columns start at 100, just past the clip's last column, 99.
    Draw(true, 100, 100, 0);
    SDL_Rect after;
    // Read back to show that the clip the caller set is still in force after the bar was drawn.
    SDL_GetClipRect(screen, &after);
    EXPECT_EQ(after.x, 0);
    EXPECT_EQ(after.w, 100);
    EXPECT_EQ(after.h, 60);
    SDL_SetClipRect(screen, nullptr);
    // Without the clip this place would belong to the thumb, which fills the inner track when
    // total equals length.
    EXPECT_EQ(At(61, 103), Stored(255, 0, 255));
}

TEST_F(ScrollBarTest, MissingArgumentsDrawNothingAndMissingArrowsAreSkipped) {
    // The rectangle is a usable one, so a null argument is the only reason for a call to draw
    // nothing.
    widget.rect = {kAcross0, kAlong0, kThickness, 100};
    DrawVScrollBar(nullptr, theme, &widget, 100, 0);
    DrawVScrollBar(screen, nullptr, &widget, 100, 0);
    DrawVScrollBar(screen, theme, nullptr, 100, 0);
    DrawHScrollBar(screen, nullptr, &widget, 100, 0);
    // Every third pixel is enough, since a bar 7 pixels wide cannot fit between the samples.
    for (int y = 0; y < 240; y += 3)
        for (int x = 0; x < 320; x += 3) ASSERT_EQ(ScreenPixel(x, y), Stored(255, 0, 255));

    SDL_FreeSurface(theme->upArrowImage);
    // Cleared at once, so that neither the next draw nor wCloseTheme in TearDown meets the freed
    // surface.
    theme->upArrowImage = nullptr;
    Draw(true, 100, 100, 0);
    // 45 lies within the missing arrow's 43 to 49, while 60 shows that the thumb is still drawn.
    EXPECT_EQ(At(45, 103), Stored(255, 0, 255));
    EXPECT_EQ(At(60, 101), Stored(255, 255, 255));
}

}  // namespace
