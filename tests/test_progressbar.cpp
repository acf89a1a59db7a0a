// Progress bars and sliders: their rectangles, the fill for values in and out
// of range and for extreme maxima, and the slider's value mode: the keys that
// step, leave it or end the turn, and the events they fire.
#include <limits.h>

#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using ProgressBarTest = ScreenTest;

Uint32 Start() { return RGB(200, 0, 0); }
Uint32 End() { return RGB(0, 0, 200); }

Widget *MakeBar(bool vertical, bool active, int maximum, int value) {
    return vertical ? wExProgressBarV(maximum, value, Start(), End(), active)
                    : wExProgressBar(maximum, value, Start(), End(), active);
}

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
        for (int y = r.y + r.h - 2; y > r.y; --y)
            if (ScreenPixel(r.x + r.w / 2, y) != empty) ++filled;
    } else {
        for (int x = r.x + 1; x < r.x + r.w - 1; ++x)
            if (ScreenPixel(x, r.y + r.h / 2) != empty) ++filled;
    }
    return filled;
}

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

TEST_F(ProgressBarTest, FillRunsFromTheStartColourAtTheStartAndTheOutlineIsItsDarkerShade) {
    Widget *bar = wProgressBar(100, 100, Start(), End());
    ASSERT_NE(bar, nullptr);
    wDrawConstruct(bar, nullptr);
    const SDL_Rect r = bar->rect;
    EXPECT_EQ(ScreenPixel(r.x + 1, r.y + 7), ColourRgb(Start()));
    EXPECT_EQ(ScreenPixel(r.x, r.y + 7), ColourRgb(Darker(Start(), 15)));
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
    EXPECT_EQ(ScreenPixel(r.x + 6, r.y + 10), ColourRgb(Darker(Start(), 15)));
    EXPECT_EQ(ScreenPixel(r.x + 7, r.y + 10), ColourRgb(Start()));
    wCloseConstruct(bar);

    // Too small for its insets: nothing lands outside the rectangle.
    for (bool vertical : {false, true}) {
        Widget *tiny = MakeBar(vertical, true, 10, 5);
        ASSERT_NE(tiny, nullptr);
        wSetPosition(tiny, 50, 50, 4, 4);
        DrawFillRect(screen, nullptr, RGB(0, 255, 0));
        wDrawConstruct(tiny, nullptr);
        const SDL_Rect around{40, 40, 24, 24};
        SDL_Rect ink = ScreenInk(around, ColourRgb(Start()));
        EXPECT_EQ(ink.w, 0) << "no fill in a bar without room";
        for (int y = 40; y < 64; ++y)
            for (int x = 40; x < 64; ++x)
                if (x < 50 || y < 50 || x >= 54 || y >= 54) {
                    ASSERT_EQ(ScreenPixel(x, y), Stored(0, 255, 0)) << x << ", " << y;
                }
        wCloseConstruct(tiny);
    }
}

// The value each change event sees.
std::vector<int> valuesAtChange;
int RecordValue(Widget *widget, int event) {
    if (event == EVENT_CHANGE) valuesAtChange.push_back(wPBar_GetValue(widget));
    return RecordEvent(widget, event);
}

// A slider alone on its screen starts in its value mode; Enter there is an
// action (event 3) that ends the turn.
struct SliderCase {
    const char *name;
    bool vertical;
    int maximum, value;
    const char *keys;
    int result, after;
    std::vector<int> events;
};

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
        AnswerNext(EVENT_KEY, answer);
        const int result = RunScreen(layout, SCREEN_UP "a ~50 enter ~50 esc");
        if (answer == 1) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(EventsOf(bar), (std::vector<int>{F, A, K, A}));
        } else {
            EXPECT_EQ(result, answer == 0 ? 0 : 1) << "a root goes on after 2";
            EXPECT_EQ(EventsOf(bar).at(2), K);
        }
    }
}

TEST_F(ProgressBarTest, HoldingCtrlRepeatsTheStepWhileTheArrowIsDown) {
    Widget *bar = wActiveProgressBar(100000, 0, Start(), End());
    ASSERT_NE(bar, nullptr);
    Widget *layout = KeepSizeLayout({bar});
    wConnect(bar, RecordValue);
    valuesAtChange.clear();
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "+ctrl right@2000 -ctrl ~100 right enter"), 1);
    ASSERT_GT(valuesAtChange.size(), 3u) << "one press with Ctrl steps many times";
    for (size_t i = 0; i < valuesAtChange.size(); ++i) EXPECT_EQ(valuesAtChange[i], int(i) + 1);
}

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
        // An unhandled key fires one event 4 per press.
        {"a@3000 enter", 1, {}, {EVENT_FOCUS, EVENT_KEY}},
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
        EXPECT_EQ(valuesAtChange, c.values) << c.keys;
        EXPECT_EQ(EventsOf(bar), c.events) << c.keys;
    }
}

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
        EXPECT_EQ(allocations, 2);
    }
}

}  // namespace
