// Panels: the client's drawing inside the toolkit's screens, the area it may
// use, and the functions that ignore other kinds.
#include "layout_helpers.h"

namespace {

using PanelTest = ScreenTest;

// A namespace-level counter keeps its value from test to test, so a test that checks it must set
// it to 0 first.
int drawings = 0;

// Paints the panel's area red.
void PaintArea(Widget *panel) {
    ++drawings;
    SDL_Rect area = wPanel_GetArea(panel);
    DrawFillRect(SDL_GetVideoSurface(), &area, RGB(255, 0, 0));
}

// A shown frame takes two pixels from each side: the position moves by 2 and the size shrinks by
// 4, so 100 x 50 at (10, 20) becomes 96 x 46 at (12, 22).
TEST_F(PanelTest, AreaIsTheRectangleInsetByTwoWhenTheFrameIsShown) {
    for (int bounds : {0, 1}) {
        Widget *panel = wPanel(bounds);
        ASSERT_NE(panel, nullptr);
        wSetPosition(panel, 10, 20, 100, 50);
        const SDL_Rect expected = bounds ? SDL_Rect{12, 22, 96, 46} : SDL_Rect{10, 20, 100, 50};
        EXPECT_TRUE(SameRect(wPanel_GetArea(panel), expected)) << bounds;
        // Too small for the inset: nothing, never a size that wraps.
        wSetPosition(panel, 10, 20, 3, 3);
        // With the frame, 3 - 4 would be -1, which SDL 1.2's unsigned 16-bit width would hold as
        // 65535. The width must stop at 0 instead.
        const SDL_Rect tiny = wPanel_GetArea(panel);
        EXPECT_EQ(tiny.w, bounds ? 0 : 3);
        Dispose(panel);
    }
    EXPECT_TRUE(SameRect(wPanel_GetArea(nullptr), SDL_Rect{0, 0, 0, 0}));
}

TEST_F(PanelTest, ConnectedDrawingPaintsOverTheBackgroundInsideTheFrame) {
    drawings = 0;
    Widget *panel = wPanel_Connect(wPanel(1), PaintArea);
    wSetPosition(panel, 40, 40, 60, 30);
    wSetBackground(panel, wBackgroundColor(RGB(0, 0, 255), 0, 0));
    wDrawConstruct(panel, nullptr);
    EXPECT_EQ(drawings, 1);
    // The two probes are opposite corners of the inset area: 40 + 2 = 42 on both axes, then 42 +
    // 56 - 1 = 97 across and 42 + 26 - 1 = 67 down.
    EXPECT_EQ(ScreenPixel(42, 42), Stored(255, 0, 0));
    EXPECT_EQ(ScreenPixel(97, 67), Stored(255, 0, 0));
    wCloseConstruct(panel);
}

TEST_F(PanelTest, APanelWithoutDrawingShowsItsBackgroundOnly) {
    Widget *panel = wPanel(0);
    wSetPosition(panel, 40, 40, 60, 30);
    wSetBackground(panel, wBackgroundColor(RGB(0, 0, 255), 0, 0));
    wDrawConstruct(panel, nullptr);
    // The panel covers 40 to 99 by 40 to 69, so both probes lie one pixel inside opposite corners.
    EXPECT_EQ(ScreenPixel(41, 41), Stored(0, 0, 255));
    EXPECT_EQ(ScreenPixel(98, 68), Stored(0, 0, 255));
    wCloseConstruct(panel);
}

TEST_F(PanelTest, ConnectOnAnotherKindChangesNothing) {
    Widget *label = wLabel("text", 0);
    // The label's own draw function is kept to show that the refused connection did not overwrite
    // it.
    void (*before)(Widget *) = label->drawFn;
    EXPECT_EQ(wPanel_Connect(label, PaintArea), label);
    EXPECT_TRUE(label->drawFn == before);
    EXPECT_TRUE(SameRect(wPanel_GetArea(label), SDL_Rect{0, 0, 0, 0}));
    EXPECT_EQ(wPanel_Connect(nullptr, PaintArea), nullptr);
    Dispose(label);
}

TEST_F(PanelTest, AFocusablePanelHandsItsKeysToTheCallback) {
    Widget *panel = wPanel(0);
    wSetPosition(panel, 40, 40, 60, 30);
    wSetDynamism(panel, 1);
    wConnect(panel, RecordEvent);
    ClearEvents();
    EXPECT_EQ(RunScreen(panel, SCREEN_UP "a enter"), 1);
    const std::vector<int> events = EventsOf(panel);
    EXPECT_NE(std::find(events.begin(), events.end(), EVENT_KEY), events.end());
}

}  // namespace
