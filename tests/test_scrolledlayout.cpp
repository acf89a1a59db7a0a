// Scrolled layouts: a stack that fits or overflows (width, scroll bar, cut
// children), the window kept on the focused child, the end of the content,
// the passive state that scrolls child by child, the focus moved over
// children that cannot take it, and drawing kept inside the band.
#include <string>
#include <vector>

#include "layout_helpers.h"

namespace {

using ScrolledLayoutTest = ScreenTest;

// The layout every test uses: Y 20, H 100, so the band runs from y 22 to 117
// and a child is fully visible from y 23 to a bottom edge of 117.
constexpr SDL_Rect kPlace = {10, 20, 200, 100};

Widget *Scrolled(std::initializer_list<Widget *> children) {
    Widget *layout = wScrolledLayout();
    EXPECT_NE(layout, nullptr);
    for (Widget *child : children) EXPECT_EQ(wAddWidget(layout, child), 1);
    wSetPositionR(layout, kPlace);
    return layout;
}

ScrolledArgs *Args(Widget *layout) { return static_cast<ScrolledArgs *>(layout->args); }

// Six passive rows of 30: 5 + 180 + 5 = 190 pixels of content in 100.
Widget *SixRows() {
    Widget *layout = wScrolledLayout();
    EXPECT_NE(layout, nullptr);
    for (int i = 0; i < 6; ++i) wAddWidget(layout, Block(40, 30, 1, 0));
    wSetPositionR(layout, kPlace);
    return layout;
}

// Where the scroll bar's track would stand: any of the theme's boundsColor.
bool HasScrollBar(Widget *layout) {
    const Rgb bounds = ColourRgb(wGetConstruct(layout)->theme->boundsColor);
    const SDL_Rect &r = layout->rect;
    return ScreenInk(SDL_Rect{static_cast<Sint16>(r.x + r.w - 10), static_cast<Sint16>(r.y + 12), 7,
                              static_cast<Uint16>(r.h - 24)},
                     bounds)
               .w != 0;
}

TEST_F(ScrolledLayoutTest, NewLayoutIsKindTwelveWithItsOwnRecord) {
    Widget *layout = wScrolledLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->type, WIDGET_SCROLLED_LAYOUT);
    EXPECT_EQ(layout->displayBounds, 1);
    EXPECT_EQ(Args(layout)->current, 0);
    EXPECT_EQ(Args(layout)->scrollOffset, 0);
    // The shared add slot writes the header; the offset behind it stays.
    Args(layout)->scrollOffset = 77;
    EXPECT_EQ(wAddWidget(layout, Block(40, 30, 1, 0)), 1);
    EXPECT_EQ(Args(layout)->count, 1);
    EXPECT_EQ(Args(layout)->scrollOffset, 77);
    EXPECT_EQ(wLayout_GetNumberOfChilds(layout), 1);
    Dispose(layout);
}

TEST_F(ScrolledLayoutTest, StackThatFitsHasNoBarAndTheFullWidth) {
    Widget *a = Block(40, 30, 1, 0), *b = Block(40, 30, 1, 0), *c = FixedButton(40, 30);
    Widget *layout = Scrolled({a, b, c});
    Show(layout);
    EXPECT_TRUE(SameRect(a->rect, SDL_Rect{13, 23, 194, 30})) << RectText(a->rect);
    EXPECT_TRUE(SameRect(b->rect, SDL_Rect{13, 54, 194, 30})) << RectText(b->rect);
    // 5 + 90 + 2 = 97 < 100: it fits, the layout is activable through c.
    EXPECT_EQ(c->rect.y, 85);
    EXPECT_FALSE(HasScrollBar(layout));
    EXPECT_EQ(layout->dynamism, 1);
    wCloseConstruct(layout);

    // Without a child that can take the focus, a stack that fits is passive.
    Widget *passive = Scrolled({Block(40, 30, 1, 0)});
    Show(passive);
    EXPECT_EQ(passive->dynamism, 0);
    wCloseConstruct(passive);
}

TEST_F(ScrolledLayoutTest, OverflowingStackIsNineNarrowerWithABarAndActivable) {
    Widget *layout = SixRows();
    Show(layout);
    for (int i = 0; i < 6; ++i) {
        Widget *row = Args(layout)->children[i];
        EXPECT_TRUE(SameRect(row->rect, SDL_Rect{13, static_cast<Sint16>(23 + 31 * i), 185, 30}))
            << i << " " << RectText(row->rect);
    }
    EXPECT_TRUE(HasScrollBar(layout));
    EXPECT_EQ(layout->dynamism, 1);
    wCloseConstruct(layout);
}

TEST_F(ScrolledLayoutTest, ChildTallerThanTheBandIsCutForGood) {
    Widget *tall = Block(40, 95, 1, 0), *fits = Block(40, 94, 1, 0);
    Widget *layout = Scrolled({tall, fits});
    Show(layout);
    EXPECT_EQ(tall->rect.h, 94);
    EXPECT_EQ(fits->rect.h, 94);
    wCloseConstruct(layout);
}

struct PassiveCase {
    const char *script;
    int result;
    int offset;
};

TEST_F(ScrolledLayoutTest, PassiveStateRevealsOneChildPerPressAtTheEdges) {
    const PassiveCase cases[] = {
        // Down reveals child 3 with its bottom at 117: 116 + 30 - 120 + 3.
        {"down esc", 0, 29},
        {"down down esc", 0, 60},
        // Up reveals child 1 with its top at 23: 54 - 23.
        {"down down up esc", 0, 31},
        // A held key is one press: one step, however long.
        {"down@20000 esc", 0, 29},
        {"down down down enter", 1, 91},
        // Past the ends the layout is left.
        {"down down down down", 2, 91},
        {"up", 2, 0},
    };
    for (const PassiveCase &c : cases) {
        SCOPED_TRACE(c.script);
        wKeys_Reset();
        Widget *layout = SixRows();
        Show(layout);
        wKeys_Script((std::string(SCREEN_UP) + c.script).c_str());
        EXPECT_EQ(ActivateScrolledLayout(layout), c.result);
        EXPECT_FALSE(wKeys_Exhausted());
        EXPECT_EQ(Args(layout)->scrollOffset, c.offset);
        EXPECT_EQ(Args(layout)->current, -1);
        if (c.result == 2) {
            // The enclosing layout moves on from the layout as a whole.
            EXPECT_TRUE(SameRect(wGetConstruct(layout)->activeRect, kPlace));
        }
        wCloseConstruct(layout);
    }
}

// Two children of nearly the band's height: only the first is fully visible,
// and Down scrolls the stack to its end to show the second (its bottom at
// 117: 104 + 80 - 120 + 3); Up scrolls back.
TEST_F(ScrolledLayoutTest, TheFirstChildAloneFullyVisibleScrollsToTheSecond) {
    const PassiveCase cases[] = {{"down esc", 0, 67}, {"down up esc", 0, 0}, {"down down", 2, 67}};
    for (const PassiveCase &c : cases) {
        SCOPED_TRACE(c.script);
        wKeys_Reset();
        Widget *layout = Scrolled({Block(40, 80, 1, 0), Block(40, 80, 1, 0)});
        Show(layout);
        wKeys_Script((std::string(SCREEN_UP) + c.script).c_str());
        EXPECT_EQ(ActivateScrolledLayout(layout), c.result);
        EXPECT_FALSE(wKeys_Exhausted());
        EXPECT_EQ(Args(layout)->scrollOffset, c.offset);
        wCloseConstruct(layout);
    }
}

// A child reaches into the band while its top is at most Y + H - 4 (116):
// drawn there, it paints the band's last rows; one pixel lower it is not
// drawn at all.
TEST_F(ScrolledLayoutTest, AChildIsDrawnWhileItsTopIsInTheBandsLastTwoRows) {
    for (int first : {92, 93}) {
        Widget *layout = Scrolled({Block(40, first, 1, 0), Block(40, 40, 1, 0)});
        Show(layout);
        Widget *second = Args(layout)->children[1];
        ASSERT_EQ(second->rect.y, 23 + first + 1);
        const Rgb green = Stored(10, 200, 10);
        const int x = second->rect.x + 1;
        if (first == 92) {
            EXPECT_EQ(ScreenPixel(x, 116), green);
            EXPECT_EQ(ScreenPixel(x, 117), green);
        } else {
            EXPECT_NE(ScreenPixel(x, 117), green);
        }
        EXPECT_NE(ScreenPixel(x, 118), green) << "outside the band";
        wCloseConstruct(layout);
    }
}

TEST_F(ScrolledLayoutTest, EndOfContentMovesTheStackDownButNeverPastTheTop) {
    Widget *layout = SixRows();
    Show(layout);
    wKeys_Script(SCREEN_UP "down down down esc");
    ASSERT_EQ(ActivateScrolledLayout(layout), 0);
    ASSERT_EQ(Args(layout)->scrollOffset, 91);
    Widget **rows = Args(layout)->children;
    Widget *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3], *r4 = rows[4], *r5 = rows[5];

    // Four rows left: 128 pixels of content, the last row ends at 117.
    wRemoveWidget(r5);
    wRemoveWidget(r4);
    wDrawWidget(layout);
    EXPECT_EQ(Args(layout)->scrollOffset, 29);
    EXPECT_EQ(r3->rect.y + r3->rect.h, 117);

    // Two rows fit: the offset would be 66 + 1 - 100, below 0.
    wRemoveWidget(r3);
    wRemoveWidget(r2);
    wDrawWidget(layout);
    EXPECT_EQ(Args(layout)->scrollOffset, 0);
    EXPECT_EQ(r0->rect.y, 23);
    EXPECT_EQ(r1->rect.y, 54);
    wCloseConstruct(layout);
}

TEST_F(ScrolledLayoutTest, FocusMovesOverPassiveChildrenAndRevealedButtonsTakeIt) {
    Widget *b0 = FixedButton(40, 30), *b4 = FixedButton(40, 30), *b5 = FixedButton(40, 30);
    Widget *layout =
        Scrolled({b0, Block(40, 30, 1, 0), Block(40, 30, 1, 0), Block(40, 30, 1, 0), b4, b5});
    Show(layout);
    ClearEvents();
    // Down from b0: rows 1 and 2 cannot take the focus, row 3 is revealed and
    // cannot either, b0 is scrolled out: passive. Down again reveals b4, and
    // once more b5, each at the bottom edge.
    wKeys_Script(SCREEN_UP "down down down esc");
    EXPECT_EQ(ActivateScrolledLayout(layout), 0);
    EXPECT_EQ(FocusOrder({b0, b4, b5}), (std::vector<Widget *>{b0, b4, b5}));
    EXPECT_EQ(Args(layout)->scrollOffset, 91);
    EXPECT_TRUE(SameRect(b5->rect, SDL_Rect{85, 87, 40, 30})) << RectText(b5->rect);

    // Back up: b4 takes the focus, then stays focused while row 2 is
    // revealed above it (still fully visible at offset 62); once it is
    // scrolled out the layout is passive, and Up reveals b0 at the top edge.
    ClearEvents();
    wKeys_Reset();
    wKeys_Script(SCREEN_UP "up up up up esc");
    EXPECT_EQ(ActivateScrolledLayout(layout), 0);
    EXPECT_EQ(FocusOrder({b0, b4, b5}), (std::vector<Widget *>{b5, b4, b4, b0}));
    EXPECT_EQ(Args(layout)->scrollOffset, 0);
    EXPECT_EQ(b0->rect.y, 23);
    EXPECT_FALSE(wKeys_Exhausted());
    wCloseConstruct(layout);
}

TEST_F(ScrolledLayoutTest, AsRootDownOnTheLastChildLeavesAndComesBackToIt) {
    Widget *b0 = FixedButton(40, 30), *b1 = FixedButton(40, 30), *b2 = FixedButton(40, 30),
           *b3 = FixedButton(40, 30);
    Widget *layout = Scrolled({b0, b1, b2, b3});
    // b3 is revealed by the third Down and keeps the focus after the fourth.
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "down down down down enter"), 1);
    EXPECT_EQ(FocusOrder({b0, b1, b2, b3}), (std::vector<Widget *>{b0, b1, b2, b3, b3}));
    EXPECT_FALSE(wKeys_Exhausted());
}

TEST_F(ScrolledLayoutTest, OnlyDrawnChildrenCountTowardSingleActivable) {
    struct Case {
        const char *name;
        int secondAt;  // where a second button goes among the rows; -1 none
        int single;
    };
    const Case cases[] = {
        {"one button", -1, 1},
        {"a second one below the fold", 4, 1},
        {"a second one in view", 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Widget *layout = Scrolled({FixedButton(40, 30)});
        for (int i = 1; i < 5; ++i)
            wAddWidget(layout, i == c.secondAt ? FixedButton(40, 30) : Block(40, 30, 1, 0));
        Show(layout);
        EXPECT_EQ(wGetConstruct(layout)->singleActivable, c.single);
        wCloseConstruct(layout);
    }
}

TEST_F(ScrolledLayoutTest, ATextAloneInViewIsEditedAtOnceWithAButtonBelowTheFold) {
    Widget *text = wText("", 2, 10);
    ASSERT_NE(text, nullptr);
    wConnect(text, RecordEvent);
    Widget *below = FixedButton(40, 30);
    // The button starts at y 143, past the band's end at 116.
    Widget *layout = Scrolled({text, Block(40, 30, 1, 0), Block(40, 30, 1, 0), Block(40, 30, 1, 0), below});
    // Typed without a Click first: editing started on arrival.
    ASSERT_EQ(wKeys_Script(SCREEN_UP "b esc"), 1);
    EXPECT_EQ(wActivateConstruct(layout, nullptr), 0);
    EXPECT_GT(below->rect.y, 116);
    EXPECT_STREQ(wText_GetText(text), "b");
    EXPECT_EQ(EventsOf(text), (std::vector<int>{EVENT_FOCUS, EVENT_ACTION, EVENT_CHANGE}));
    EXPECT_TRUE(EventsOf(below).empty());
    EXPECT_FALSE(wKeys_Exhausted());
    wCloseConstruct(layout);
}

TEST_F(ScrolledLayoutTest, ListScrolledHalfOutOfTheBandDrawsNothingOutsideIt) {
    Menu *menu = wMenu("M");
    for (const char *item : {"one", "two", "three", "four"}) wMenu_AddItem(menu, item);
    Widget *list = wBoxList(menu, 3, 1);
    Widget *last = FixedButton(40, 30);
    Widget *layout = Scrolled({list, Block(40, 30, 1, 0), Block(40, 30, 1, 0), last});
    wDisplayBounds(layout, 0);
    wSetBackground(layout, wBackgroundColor(RGB(0, 255, 0), 0, 0));
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 0));
    // Focused, the last button is brought up to the bottom edge: the list
    // then starts 16 pixels above the layout.
    wSetActiveWidget(last);
    Show(layout);
    ASSERT_EQ(Args(layout)->scrollOffset, 39);
    ASSERT_EQ(list->rect.y, -16);
    const Rgb red = Stored(255, 0, 0), green = Stored(0, 255, 0);
    int listInk = 0;
    for (int x = list->rect.x; x < list->rect.x + list->rect.w; ++x) {
        for (int y = 0; y < 20; ++y) ASSERT_EQ(ScreenPixel(x, y), red) << x << ", " << y;
        for (int y = 20; y < 22; ++y) ASSERT_EQ(ScreenPixel(x, y), green) << x << ", " << y;
        for (int y = 22; y < 24; ++y) listInk += ScreenPixel(x, y) != green;
    }
    // The part of the list inside the band was drawn.
    EXPECT_GT(listInk, 0);
    wCloseConstruct(layout);
}

TEST_F(ScrolledLayoutTest, ConstructorOutOfMemoryGivesNullAndKeepsNothing) {
    Widget *made = nullptr;
    long clean = WalkAllocationFailures(
        [&](long) {
            made = wScrolledLayout();
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    EXPECT_EQ(clean, 2);
}

TEST_F(ScrolledLayoutTest, EmptyOrWrongLayoutActivatesToZeroAndDrawsNothing) {
    Widget *layout = Scrolled({});
    Show(layout);
    EXPECT_EQ(ActivateScrolledLayout(layout), 0);
    wCloseConstruct(layout);
    Widget *basic = wBasicLayout(0);
    EXPECT_EQ(ActivateScrolledLayout(basic), 0);
    DrawScrolledLayout(basic);
    DrawScrolledLayout(nullptr);
    EXPECT_EQ(ActivateScrolledLayout(nullptr), 0);
    Dispose(basic);
}

}  // namespace
