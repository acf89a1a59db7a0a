// Progress bars and sliders: their rectangles, the fill for values in and out
// of range and for extreme maxima, and the slider's value mode: the keys that
// step, leave it or end the turn, and the events they fire.
#include <limits.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/draw_support.h"
#include "core/internal.h"
#include "repaint_helpers.h"
#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using ProgressBarTest = ScreenTest;

// One colour has no blue and the other no red, so a test can tell which end of the fill a pixel is
// nearer to by comparing its red with its blue.
Uint32 Start() { return RGB(200, 0, 0); }
Uint32 End() { return RGB(0, 0, 200); }

// Gives the bar the constructor's own rectangle; a test that needs another size calls wSetPosition
// before it draws.
Widget *MakeBar(bool vertical, bool active, int maximum, int value) {
    return vertical ? wExProgressBarV(maximum, value, Start(), End(), active)
                    : wExProgressBar(maximum, value, Start(), End(), active);
}

// Both orientations are centred on the 320 x 240 screen: a passive bar 100 x 14 lands at ((320 -
// 100) / 2, (240 - 14) / 2) = (110, 113). An active one is 20 thick instead of 14, hence y = 110.
// The colours 1 and 2 are markers that show which argument went into which field.
TEST_F(ProgressBarTest, EachConstructorGivesItsKindRectangleAndModes) {
    struct Case {
        const char *name;
        Widget *made;
        int type, dynamism, widthMode, heightMode;
        SDL_Rect rect;
    } cases[] = {
        {"passive", wProgressBar(10, 3, 1, 2), WIDGET_PROGRESS_BAR, 0, 1, 0, {110, 113, 100, 14}},
        {"active", wActiveProgressBar(10, 3, 1, 2), WIDGET_PROGRESS_BAR, 1, 1, 0, {110, 110, 100, 20}},
        {"passive vertical", wProgressBarV(10, 3, 1, 2), WIDGET_PROGRESS_BAR_V, 0, 0, 1, {153, 70, 14, 100}},
        {"active vertical", wActiveProgressBarV(10, 3, 1, 2), WIDGET_PROGRESS_BAR_V, 1, 0, 1, {150, 70, 20, 100}},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.made, nullptr) << c.name;
        EXPECT_EQ(c.made->type, c.type) << c.name;
        EXPECT_EQ(c.made->dynamism, c.dynamism) << c.name;
        EXPECT_EQ(c.made->widthMode, c.widthMode) << c.name;
        EXPECT_EQ(c.made->heightMode, c.heightMode) << c.name;
        EXPECT_TRUE(SameRect(c.made->rect, c.rect)) << c.name << ": " << RectText(c.made->rect);
        EXPECT_EQ(wPBar_GetMax(c.made), 10);
        EXPECT_EQ(wPBar_GetValue(c.made), 3);
        ProgressBarArgs *args = static_cast<ProgressBarArgs *>(c.made->args);
        EXPECT_TRUE(args->startColor == 1 && args->endColor == 2);
        Dispose(c.made);
    }
}

// Pixels of the fill along the bar's middle line, inside its outline:
// columns from the left of a horizontal bar, rows from the bottom of a
// vertical one. The empty part is pixel value 0.
int FilledPixels(Widget *bar, bool vertical) {
    const SDL_Rect r = bar->rect;
    const Rgb empty = ColourRgb(0);
    int filled = 0;
    if (vertical) {
        // Starts and stops one pixel inside the outline, which would otherwise count as filled. A
        // bar 100 long is sampled at 98 places, the most this function can return for it.
        for (int y = r.y + r.h - 2; y > r.y; --y)
            if (ScreenPixel(r.x + r.w / 2, y) != empty) ++filled;
    } else {
        for (int x = r.x + 1; x < r.x + r.w - 1; ++x)
            if (ScreenPixel(x, r.y + r.h / 2) != empty) ++filled;
    }
    return filled;
}

// The expected counts are value x 98 / maximum, rounded down, with the value first limited to
// 0..maximum: 99 of 100 gives 97.02, so 97, and INT_MAX - 1 of INT_MAX falls just short of 98, so
// 97 too. A maximum of 0 or less gives an empty bar. In the rows with huge maxima the product does
// not fit in 32 bits, so they fail if the fill is computed in int.
TEST_F(ProgressBarTest, FillIsTheClampedValueOverTheMaximumOfTheInnerLength) {
    struct Case {
        int maximum, value, filled;
    } cases[] = {
        {100, 50, 49},  {100, 0, 0},    {100, -5, 0},        {100, 100, 98},
        {100, 150, 98}, {100, 99, 97},  {0, 5, 0},           {-3, 5, 0},
        {1 << 30, 1 << 29, 49},         {INT_MAX, INT_MAX, 98}, {INT_MAX, INT_MAX - 1, 97},
    };
    for (bool vertical : {false, true}) {
        for (const Case &c : cases) {
            Widget *bar = MakeBar(vertical, false, c.maximum, c.value);
            ASSERT_NE(bar, nullptr);
            wDrawConstruct(bar, nullptr);
            EXPECT_EQ(FilledPixels(bar, vertical), c.filled)
                << (vertical ? "vertical " : "") << c.value << " of " << c.maximum;
            wCloseConstruct(bar);
        }
    }
}

// A full bar is used so that the far end has a filled pixel to look at. The exact colour is
// checked at the left of the horizontal bar and at the top of the vertical one; the opposite ends
// are only near their colour, so there the test compares channels.
TEST_F(ProgressBarTest, FillRunsFromTheStartColourAtTheStartAndTheOutlineIsItsDarkerShade) {
    Widget *bar = wProgressBar(100, 100, Start(), End());
    ASSERT_NE(bar, nullptr);
    wDrawConstruct(bar, nullptr);
    const SDL_Rect r = bar->rect;
    EXPECT_EQ(ScreenPixel(r.x + 1, r.y + 7), ColourRgb(Start()));
    EXPECT_EQ(ScreenPixel(r.x, r.y + 7), ColourRgb(Darker(Start(), 15)));
    // The far corner has the start colour's shade as well, so the outline does not follow the
    // gradient.
    EXPECT_EQ(ScreenPixel(r.x + r.w - 1, r.y), ColourRgb(Darker(Start(), 15)));
    const Rgb last = ScreenPixel(r.x + r.w - 2, r.y + 7);
    EXPECT_GT(last.b, last.r) << "the far end leans toward the end colour";
    wCloseConstruct(bar);

    Widget *vertical = wProgressBarV(100, 100, Start(), End());
    ASSERT_NE(vertical, nullptr);
    wDrawConstruct(vertical, nullptr);
    const SDL_Rect v = vertical->rect;
    const Rgb bottom = ScreenPixel(v.x + 7, v.y + v.h - 2), top = ScreenPixel(v.x + 7, v.y + 1);
    EXPECT_GT(bottom.r, bottom.b) << "the bottom row is nearly the start colour";
    EXPECT_EQ(top, ColourRgb(End())) << "the top row is the end colour";
    wCloseConstruct(vertical);
}

TEST_F(ProgressBarTest, ActiveAndFramedBarsKeepRoomForTheFrameAndTinyOnesDrawNothingOutside) {
    // An active bar 100 wide keeps 6 pixels at each end: 86 inner columns.
    Widget *bar = wActiveProgressBar(100, 100, Start(), End());
    ASSERT_NE(bar, nullptr);
    wDrawConstruct(bar, nullptr);
    const SDL_Rect r = bar->rect;
    // The outline of the bar's body sits at offset 6 and the fill begins at 7. With 6 pixels kept
    // at both ends the body is 100 - 12 = 88 wide, and its outline takes 2 more, which leaves the
    // 86.
    EXPECT_EQ(ScreenPixel(r.x + 6, r.y + 10), ColourRgb(Darker(Start(), 15)));
    EXPECT_EQ(ScreenPixel(r.x + 7, r.y + 10), ColourRgb(Start()));
    wCloseConstruct(bar);

    // Too small for its insets: nothing lands outside the rectangle.
    for (bool vertical : {false, true}) {
        // Half full, so a fill would appear if there were any room. The 12 pixels of insets are
        // more than the 4 pixels of length, which makes the inner length negative.
        Widget *tiny = MakeBar(vertical, true, 10, 5);
        ASSERT_NE(tiny, nullptr);
        wSetPosition(tiny, 50, 50, 4, 4);
        // Painted after the bar is placed and before it is drawn, so a pixel near the bar that is
        // no longer green was put there by the drawing under test.
        DrawFillRect(screen, nullptr, RGB(0, 255, 0));
        wDrawConstruct(tiny, nullptr);
        const SDL_Rect around{40, 40, 24, 24};
        SDL_Rect ink = ScreenInk(around, ColourRgb(Start()));
        EXPECT_EQ(ink.w, 0) << "no fill in a bar without room";
        for (int y = 40; y < 64; ++y)
            for (int x = 40; x < 64; ++x)
                if (x < 50 || y < 50 || x >= 54 || y >= 54) {
                    // An assertion rather than an expectation: one stray pixel is enough to fail,
                    // and going on could report up to 24 x 24 - 16 = 560 of them.
                    ASSERT_EQ(ScreenPixel(x, y), Stored(0, 255, 0)) << x << ", " << y;
                }
        wCloseConstruct(tiny);
    }
}

TEST_F(ProgressBarTest, TheSlidersCursorStaysInsideABarTooSmallForIt) {
    // Alone on its screen the slider shows its 9 x 9 cursor at once; it is
    // moved from one end to the other.
    const struct Case {
        bool vertical;
        // The sizes fall short of the 9 x 9 cursor in thickness (8 or 2), in length once the 12
        // pixels of insets are taken off (10 or 6), or in both (5 x 5).
        int w, h;
    } cases[] = {{false, 100, 8}, {false, 100, 2}, {false, 10, 20}, {true, 8, 100}, {true, 20, 6}, {false, 5, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.vertical ? "vertical " : "") + std::to_string(c.w) + " x " +
                     std::to_string(c.h));
        wKeys_Reset();
        // With a maximum of 2, the two presses in the script take the cursor from empty through
        // half to full.
        Widget *bar = MakeBar(c.vertical, true, 2, 0);
        ASSERT_NE(bar, nullptr);
        wSetPosition(bar, 100, 100, c.w, c.h);
        const char *script = c.vertical ? SCREEN_UP "up up enter" : SCREEN_UP "right right enter";
        EXPECT_EQ(InkOutsideActivation(bar, script), 0);
    }
}

// The value each change event sees.
std::vector<int> valuesAtChange;
// Reads the value during the event, not after the run, so the tests also prove that the bar stores
// the new value before it tells the client. It then passes the event on to RecordEvent, which
// keeps the log behind EventsOf and supplies the answer. The list is shared by the tests, so clear
// it before a run.
int RecordValue(Widget *widget, int event) {
    if (event == EVENT_CHANGE) valuesAtChange.push_back(wPBar_GetValue(widget));
    return RecordEvent(widget, event);
}

// A slider alone on its screen starts in its value mode; Enter there is an
// action (event 3) that ends the turn.
struct SliderCase {
    const char *name;
    bool vertical;
    // The value before the first key; it may lie outside 0..maximum.
    int maximum, value;
    const char *keys;
    // What RunScreen returns, and the value seen by the last change event. The second is not
    // checked when the keys change nothing.
    int result, after;
    // The whole sequence in order, so an extra or missing event fails the case.
    std::vector<int> events;
};

// The leading F, A is the focus arriving and the value mode starting; the closing A is Enter. From
// 98 of 100, three presses of Right give two C events, because the third finds the bar full. A
// value out of range is stepped from where it is, not limited first: -3 becomes -2 and 12 becomes
// 11. Esc ends with 0 and sends no closing action. An arrow across the bar's direction makes the
// focus leave, come back to the sole widget and start the value mode again: L, F, A.
TEST_F(ProgressBarTest, SliderAloneStepsWithinItsRangeAndReportsEachChange) {
    const int F = EVENT_FOCUS, A = EVENT_ACTION, C = EVENT_CHANGE, L = EVENT_LEAVE;
    const SliderCase cases[] = {
        {"steps up", false, 100, 98, "right right right enter", 1, 100, {F, A, C, C, A}},
        {"at the maximum", false, 100, 100, "right right enter", 1, 100, {F, A, A}},
        {"at zero", false, 100, 0, "left enter", 1, 0, {F, A, A}},
        {"down", false, 100, 5, "left left enter", 1, 3, {F, A, C, C, A}},
        {"vertical up", true, 10, 4, "up down down enter", 1, 3, {F, A, C, C, C, A}},
        {"from below zero", false, 10, -3, "right enter", 1, -2, {F, A, C, A}},
        {"from above the maximum", false, 10, 12, "left enter", 1, 11, {F, A, C, A}},
        {"maximum 0", false, 0, 0, "right left enter", 1, 0, {F, A, A}},
        {"maximum 0 vertical", true, 0, 3, "up down enter", 1, 3, {F, A, A}},
        {"maximum 2^30", false, 1 << 30, (1 << 30) - 1, "right right enter", 1, 1 << 30, {F, A, C, A}},
        {"Esc", false, 10, 4, "right esc", 0, 5, {F, A, C}},
        {"Right on a vertical bar", true, 10, 4, "right enter", 1, 4, {F, A, L, F, A, A}},
        {"Up on a horizontal bar", false, 10, 4, "up enter", 1, 4, {F, A, L, F, A, A}},
        {"Down on a horizontal bar", false, 10, 4, "down enter", 1, 4, {F, A, L, F, A, A}},
    };
    for (const SliderCase &c : cases) {
        ClearEvents();
        wKeys_Reset();
        valuesAtChange.clear();
        Widget *bar = MakeBar(c.vertical, true, c.maximum, c.value);
        ASSERT_NE(bar, nullptr);
        Widget *layout = KeepSizeLayout({bar});
        wConnect(bar, RecordValue);
        const std::string script = std::string(SCREEN_UP) + c.keys;
        EXPECT_EQ(RunScreen(layout, script.c_str()), c.result) << c.name;
        ASSERT_FALSE(wKeys_Exhausted()) << c.name;
        EXPECT_EQ(EventsOf(bar), c.events) << c.name;
        // back() on an empty vector is undefined, and the cases whose keys change nothing leave it
        // empty.
        if (!valuesAtChange.empty()) {
            EXPECT_EQ(valuesAtChange.back(), c.after) << c.name;
        }
    }
}

// In the value mode a key the bar does not handle goes to the client, whose
// answer other than 1 ends the turn with it; 1 goes on.
TEST_F(ProgressBarTest, TheAnswerForAnUnhandledKeyEndsTheTurnUnlessItIsOne) {
    const int F = EVENT_FOCUS, A = EVENT_ACTION, K = EVENT_KEY;
    for (int answer : {0, 2, 1}) {
        SCOPED_TRACE(answer);
        ClearEvents();
        wKeys_Reset();
        Widget *bar = MakeBar(false, true, 10, 4);
        ASSERT_NE(bar, nullptr);
        Widget *layout = KeepSizeLayout({bar});
        wConnect(bar, RecordEvent);
        // Replaces the answer to the key event alone; the focus and action events before it are
        // answered as usual.
        AnswerNext(EVENT_KEY, answer);
        const int result = RunScreen(layout, SCREEN_UP "a ~50 enter ~50 esc");
        if (answer == 1) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(EventsOf(bar), (std::vector<int>{F, A, K, A}));
        } else {
            // After 0 the screen ends with 0 at the letter key. After 2 only the bar's turn ends;
            // the root carries on and the later Enter confirms with 1. What the bar is sent in
            // between is not pinned down, so just the third event is checked.
            EXPECT_EQ(result, answer == 0 ? 0 : 1) << "a root goes on after 2";
            // at() throws if fewer than three events arrived, where [] would read past the end.
            EXPECT_EQ(EventsOf(bar).at(2), K);
        }
    }
}

TEST_F(ProgressBarTest, HoldingCtrlRepeatsTheStepWhileTheArrowIsDown) {
    // The maximum is far beyond what the script can reach, so the repeat cannot stop early because
    // the bar is full.
    Widget *bar = wActiveProgressBar(100000, 0, Start(), End());
    ASSERT_NE(bar, nullptr);
    Widget *layout = KeepSizeLayout({bar});
    wConnect(bar, RecordValue);
    valuesAtChange.clear();
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "+ctrl right@2000 -ctrl ~100 right enter"), 1);
    // How many steps fit into the hold depends on how often the keypad is read, so there is just a
    // lower bound. The separate Right at the end accounts for one change, so the held press must
    // give at least three. Without this check the loop below would pass on an empty list.
    ASSERT_GT(valuesAtChange.size(), 3u) << "one press with Ctrl steps many times";
    // Starting from 0, the values must run 1, 2, 3 and so on: no step skipped and no event sent
    // twice for one value.
    for (size_t i = 0; i < valuesAtChange.size(); ++i) EXPECT_EQ(valuesAtChange[i], int(i) + 1);
}

// The button beside the bar makes the difference from the tests above: the slider now waits for
// Click before its arrows step. Leaving with Click or Enter sends an action event, leaving with
// Esc does not, and the Enter that confirms the screen sends the bar nothing.
TEST_F(ProgressBarTest, AmongOtherWidgetsClickEntersTheValueModeAndClickOrEscLeaveIt) {
    struct Case {
        const char *keys;
        int result;
        std::vector<int> values;
        std::vector<int> events;
    } cases[] = {
        // Click leaves the value mode; the next Right moves the focus on.
        {"click right click right enter", 1, {6},
         {EVENT_FOCUS, EVENT_ACTION, EVENT_CHANGE, EVENT_ACTION, EVENT_LEAVE, EVENT_FOCUS}},
        // Esc leaves the value mode without cancelling the screen.
        {"click right esc enter", 1, {6}, {EVENT_FOCUS, EVENT_ACTION, EVENT_CHANGE}},
        // Enter leaves it too; the next Enter confirms.
        {"click left enter enter", 1, {4}, {EVENT_FOCUS, EVENT_ACTION, EVENT_CHANGE, EVENT_ACTION}},
        // Outside the value mode the arrows do not step: the focus leaves,
        // finds nothing to the right and comes back.
        {"right enter", 1, {}, {EVENT_FOCUS, EVENT_LEAVE, EVENT_FOCUS}},
    };
    for (const Case &c : cases) {
        ClearEvents();
        wKeys_Reset();
        valuesAtChange.clear();
        Widget *bar = wActiveProgressBar(10, 5, Start(), End());
        Widget *button = wButton("OK", 0);
        ASSERT_TRUE(bar && button);
        Widget *layout = KeepSizeLayout({bar, button});
        wConnect(bar, RecordValue);
        const std::string script = std::string(SCREEN_UP) + c.keys;
        EXPECT_EQ(RunScreen(layout, script.c_str()), c.result) << c.keys;
        EXPECT_FALSE(wKeys_Exhausted()) << c.keys;
        // Compares the full list, so an arrow that steps outside the value mode shows up here as
        // an extra entry.
        EXPECT_EQ(valuesAtChange, c.values) << c.keys;
        EXPECT_EQ(EventsOf(bar), c.events) << c.keys;
    }
}

TEST_F(ProgressBarTest, AFocusedSliderShowsItsFocusFrameBeforeAndAfterTheValueMode) {
    // Shots: focused, in the value mode, out of it again with Esc, and once
    // Tab has moved the focus on to the button.
    std::vector<std::string> shots;
    const std::string script = ScriptWithShots(SCREEN_UP "~50 | click ~50 | esc ~50 | tab ~50 | enter",
                                               "slider_frame", &shots);
    Widget *bar = wActiveProgressBar(10, 5, Start(), End());
    Widget *layout = KeepSizeLayout({bar, wButton("OK", 0)});
    wKeys_Reset();
    // Drawing, activating and closing are done one by one here because the bar's rectangle is read
    // after the run, while the tree is still open.
    wDrawConstruct(layout, nullptr);
    ASSERT_EQ(wKeys_Script(script.c_str()), 1);
    EXPECT_EQ(wActivateConstruct(layout, nullptr), 1);
    // The loop below indexes framed, which has four entries, by shot number.
    ASSERT_EQ(shots.size(), 4u);
    const SDL_Rect r = bar->rect;
    // The focus frame is two nested outlines: the outer on the bar's edge in a shade of the start
    // colour, the inner one pixel further in, in a shade of the end colour.
    const Rgb outer = ColourRgb(Darker(Start(), 15)), inner = ColourRgb(Darker(End(), 25));
    const bool framed[] = {true, true, true, false};
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE("shot " + std::to_string(i));
        SDL_Surface *shot = LoadShot(shots[i]);
        ASSERT_NE(shot, nullptr);
        // Compared with framed[i] rather than just expected true, so the last shot proves that the
        // frame is gone once the focus has moved.
        EXPECT_EQ(PixelAt(shot, r.x, r.y) == outer && PixelAt(shot, r.x + 1, r.y + 1) == inner, framed[i]);
        // The inner outline's opposite corner: it starts at offset 1 and is w - 2 wide, so its
        // last column is w - 2. This catches a frame that was drawn or erased only in part.
        EXPECT_EQ(PixelAt(shot, r.x + r.w - 2, r.y + r.h - 2) == inner, framed[i]);
        SDL_FreeSurface(shot);
    }
    wCloseConstruct(layout);
}

TEST_F(ProgressBarTest, OutsideTheValueModeAHeldKeySendsAKeyEventOnEveryPass) {
    // A pass of the frame state reads the keypad far fewer than 50 times, so
    // a key held for 5,000 reads gives well over 100 events; Esc or Enter
    // pressed while it is still held ends the screen all the same. In the
    // value mode a held key still acts once per press.
    struct Case {
        const char *keys;
        int result;
        // Bounds on the number of key events. How many come depends on the reads a pass needs, so
        // outside the value mode the range is wide. In it the count is exact: none for Right,
        // which the bar handles itself, and one for a letter held just as long.
        int leastKeys, mostKeys;
        std::vector<int> values;
    } cases[] = {
        {"a@5000 enter", 1, 100, 5000, {}},
        {"+a ~5000 esc -a", 0, 100, 5000, {}},
        {"+b ~5000 enter -b", 1, 100, 5000, {}},
        {"click right@5000 click enter", 1, 0, 0, {6}},
        {"click a@5000 click enter", 1, 1, 1, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        ClearEvents();
        wKeys_Reset();
        valuesAtChange.clear();
        Widget *bar = wActiveProgressBar(10, 5, Start(), End());
        Widget *layout = KeepSizeLayout({bar, wButton("OK", 0)});
        wConnect(bar, RecordValue);
        EXPECT_EQ(RunScreen(layout, (std::string(SCREEN_UP) + c.keys).c_str()), c.result);
        EXPECT_FALSE(wKeys_Exhausted());
        const std::vector<int> events = EventsOf(bar);
        // Counts key events alone; the focus and action events around them differ from case to
        // case.
        const long keys = std::count(events.begin(), events.end(), EVENT_KEY);
        EXPECT_GE(keys, c.leastKeys);
        EXPECT_LE(keys, c.mostKeys);
        EXPECT_EQ(valuesAtChange, c.values);
    }
}

// The bar is added first and has a client, so it would be the first to receive an event if it
// could take the focus.
TEST_F(ProgressBarTest, APassiveBarNeverTakesTheFocus) {
    Widget *bar = wProgressBar(10, 5, Start(), End());
    Widget *button = wButton("OK", 0);
    ASSERT_TRUE(bar && button);
    Widget *layout = KeepSizeLayout({bar, button});
    wConnect(bar, RecordEvent);
    wConnect(button, RecordEvent);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "up down click enter"), 1);
    EXPECT_TRUE(EventsOf(bar).empty());
    EXPECT_EQ(EventsOf(button).front(), EVENT_FOCUS);
}

// The setters keep what they are given, even -40 or a maximum of 0; limiting is left to the
// drawing. On another kind of widget they change nothing and still return it, and the getters give
// 0. The kind has to be checked before args is read as ProgressBarArgs, since a label's args are
// not that struct.
TEST_F(ProgressBarTest, AccessorsStoreAsGivenAndIgnoreOtherKinds) {
    Widget *bar = wProgressBarV(10, 5, Start(), End());
    Widget *label = wLabel("L", 0);
    ASSERT_TRUE(bar && label);
    EXPECT_EQ(wPBar_SetValue(bar, -40), bar);
    EXPECT_EQ(wPBar_SetMax(bar, 0), bar);
    EXPECT_EQ(wPBar_SetColors(bar, 7, 8), bar);
    EXPECT_EQ(wPBar_GetValue(bar), -40);
    EXPECT_EQ(wPBar_GetMax(bar), 0);
    ProgressBarArgs *args = static_cast<ProgressBarArgs *>(bar->args);
    EXPECT_TRUE(args->startColor == 7 && args->endColor == 8);
    EXPECT_EQ(wPBar_SetValue(label, 3), label);
    EXPECT_EQ(wPBar_SetMax(label, 3), label);
    EXPECT_EQ(wPBar_SetColors(label, 3, 3), label);
    EXPECT_EQ(wPBar_GetValue(label), 0);
    EXPECT_EQ(wPBar_GetMax(label), 0);
    EXPECT_EQ(wPBar_GetValue(nullptr), 0);
    EXPECT_EQ(wPBar_SetValue(nullptr, 1), nullptr);
    // Drawing a label as a bar must do nothing, and activating it must answer 1, the answer that
    // lets a screen go on.
    DrawProgressBar(label);
    EXPECT_EQ(ActivateProgressBar(label), 1);
    Dispose(bar);
    Dispose(label);
}

TEST_F(ProgressBarTest, ConstructorsOutOfMemoryGiveNullAndKeepNothing) {
    Widget *(*const constructors[])(int, int, Uint32, Uint32) = {
        wProgressBar, wActiveProgressBar, wProgressBarV, wActiveProgressBarV};
    for (auto constructor : constructors) {
        Widget *made = nullptr;
        // The first function runs with a failure at a different allocation on each round; the
        // second disposes of what the round made and resets the pointer, so that no round sees the
        // widget of the one before.
        const long allocations = WalkAllocationFailures(
            [&](long) {
                made = constructor(10, 1, 2, 3);
                if (padkit_AllocationFailed()) {
                    EXPECT_EQ(made, nullptr);
                }
            },
            [&](long) {
                Dispose(made);
                made = nullptr;
            });
        // The count is part of the test: a constructor that allocates once more or once less fails
        // here even if it cleans up properly, and this number must then change with it.
        EXPECT_EQ(allocations, 2);
    }
}

// ---- Steps against a full repaint ----

// The value mode's picture drawn from scratch: the whole tree, the focus
// frame, and the cursor at the fill's end, cut at the bar's rectangle.
void RepaintValueMode(Widget *root, Widget *bar) {
    // The order matters: the tree first, then the frame over it, then the cursor over both. Drawn
    // any later, the tree would cover the other two.
    wDrawWidget(root);
    const SDL_Rect r = bar->rect;
    const ProgressBarArgs *a = static_cast<ProgressBarArgs *>(bar->args);
    SDL_Surface *video = SDL_GetVideoSurface();
    DrawRect(video, &bar->rect, Darker(a->startColor, 15));
    DrawRectXY(video, r.x + 1, r.y + 1, r.w - 2, r.h - 2, Darker(a->endColor, 25));
    const bool vertical = bar->type == WIDGET_PROGRESS_BAR_V;
    // The bar's body inside its insets, 6 at the ends and 3 at the sides: a 100 x 20 bar leaves 88
    // x 14.
    const SDL_Rect B = vertical ? padkit::MakeRect(r.x + 3, r.y + 6, r.w - 6, r.h - 12)
                                : padkit::MakeRect(r.x + 6, r.y + 3, r.w - 12, r.h - 6);
    const long long v = a->maximum <= 0 || a->value < 0 ? 0 : a->value > a->maximum ? a->maximum : a->value;
    const int length = vertical ? B.h - 2 : B.w - 2;
    // Both guards come before the division. For 30 of 100 in a 100 wide bar, length is 86 and f =
    // 30 x 86 / 100 = 25, rounded down.
    const int f = a->maximum <= 0 || length <= 0 ? 0 : int(v * length / a->maximum);
    // The cursor's centre is 4 pixels in from its corner. Horizontally it lands on B.x + f, the
    // last filled column: with B.x = 116 and f = 25 the cursor starts at 137 and its centre is
    // 141. Vertically it lands on B.y + B.h - 2 - f, the first row above the fill. The two differ
    // by one pixel, so one formula cannot serve for both.
    SDL_Rect at = vertical ? padkit::MakeRect(B.x + 1 + (B.w - 2 - 9) / 2, B.y + B.h - 6 - f, 9, 9)
                           : padkit::MakeRect(B.x + 1 + f - 5, B.y + 1 + (B.h - 2 - 9) / 2, 9, 9);
    Theme *theme = padkit_Theme(bar);
    // Set up after the frame is drawn, so that just the cursor is cut. It matters for bars thinner
    // than the cursor; in one of the default size the cursor at zero starts at r.x + 2, still
    // inside.
    padkit::ClipScope clip(video, bar->rect);
    DrawSurface(vertical ? theme->progressCursorVImage : theme->progressCursorImage, nullptr, video, &at);
}

TEST_F(ProgressBarTest, StepsShowWhatAFullRepaintShows) {
    // Leaves a space after the last key, so the pieces can be joined with + and followed by more
    // script.
    const auto times = [](int n, const char *key) {
        std::string keys;
        for (int i = 0; i < n; ++i) keys += std::string(key) + " ";
        return keys;
    };
    // The maxima vary how far a step moves the cursor along the 86 inner columns of a default bar:
    // about 8 pixels for a maximum of 10, but for 1,000 the first 30 presses take the fill just
    // from 43 to 45. In the first case 75 presses from 30 reach 100 after 70, and the other five
    // must leave the picture alone.
    const struct Case {
        const char *what;
        bool vertical;
        int maximum, value;
        int x, y, w, h;  // a rectangle of its own when w > 0
        Uint32 start, end;
        bool inLayout;   // in a layout with a background, beside a label
        bool callback;
        std::string keys;
    } cases[] = {
        {"100 steps, to both ends and past them", false, 100, 30, 0, 0, 0, 0, RGB(40, 200, 60), RGB(200, 240, 40),
         false, false, times(75, "right") + times(106, "left") + times(8, "right")},
        {"10 steps: the cursor leaps", false, 10, 3, 0, 0, 0, 0, RGB(200, 0, 0), RGB(0, 0, 200), false, false,
         times(9, "right") + times(11, "left")},
        {"1,000 steps: most leave the picture as it is", false, 1000, 500, 0, 0, 0, 0, RGB(200, 0, 0),
         RGB(0, 0, 200), false, false, times(30, "right") + times(10, "left")},
        {"vertical", true, 50, 20, 0, 0, 0, 0, RGB(10, 90, 250), RGB(250, 250, 0), false, false,
         times(35, "up") + times(60, "down")},
        {"long, in a layout with a background", false, 300, 150, 8, 100, 304, 20, RGB(0, 0, 0),
         RGB(255, 255, 255), true, false, times(40, "right") + times(20, "left") + "+ctrl left@400 -ctrl"},
        {"partly off the screen", false, 200, 100, -60, 100, 250, 24, RGB(0, 255, 0), RGB(255, 0, 255), false,
         false, times(30, "left") + times(10, "right")},
        {"one colour, as the empty bar's", false, 40, 20, 0, 0, 0, 0, 0, 0, false, false,
         times(12, "right") + times(12, "left")},
        {"held Ctrl", false, 100, 10, 0, 0, 0, 0, RGB(200, 0, 0), RGB(0, 0, 200), false, false,
         "+ctrl right@600 -ctrl left left"},
        {"a client callback", false, 100, 30, 0, 0, 0, 0, RGB(200, 0, 0), RGB(0, 0, 200), false, true,
         times(20, "right")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ClearEvents();
        wKeys_Reset();
        Widget *bar = c.vertical ? wActiveProgressBarV(c.maximum, c.value, c.start, c.end)
                                 : wActiveProgressBar(c.maximum, c.value, c.start, c.end);
        ASSERT_NE(bar, nullptr);
        // A width of 0 in the table keeps the rectangle the constructor chose.
        if (c.w) wSetPosition(bar, c.x, c.y, c.w, c.h);
        if (c.callback) wConnect(bar, RecordEvent);
        Widget *root = bar;
        if (c.inLayout) {
            // A horizontal bar is made with widthMode 1. It is changed before the bar is added, so
            // the layout finds it that way from the start.
            bar->widthMode = 0;
            root = wBasicLayout(0);
            wSetPosition(root, 0, 0, 320, 240);
            ASSERT_TRUE(wAddWidget(root, wLabel("Volume", 0)));
            ASSERT_TRUE(wAddWidget(root, bar));
            // With two colours behind the bar, a step that restores the wrong piece of background
            // differs from the full repaint.
            wSetBackground(root, wBackgroundColor(RGB(200, 10, 10), RGB(10, 200, 10), 1));
        }
        // The steps build on a complete picture, so the whole tree is drawn before the watching
        // starts.
        wDrawConstruct(root, nullptr);
        repainttest::Count count;
        // Alone on its screen the bar is in the value mode at every flip.
        repainttest::WatchRepaints(
            count, [] { return true; }, [root, bar] { RepaintValueMode(root, bar); },
            [bar] { return "value " + std::to_string(wPBar_GetValue(bar)); });
        wKeys_Script((SCREEN_UP + c.keys + " enter").c_str());
        // Activates the bar itself, also when it sits in a layout, so the layout's own handling of
        // keys and focus plays no part.
        EXPECT_EQ(ActivateProgressBar(bar), 1);
        // The watcher's functions hold pointers to the root and the bar, so it must stop before
        // the tree is closed.
        repainttest::StopWatching();
        // Guards against a pass in which hardly any picture was compared.
        EXPECT_GE(count.compared, 8);
        EXPECT_EQ(count.different, 0) << count.first;
        wCloseConstruct(root);
    }
}

}  // namespace
