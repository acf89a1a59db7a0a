// Cardinal layouts: the five slots, the placement of bands, columns and
// centre, the automatic sizes, the focus by all four arrows and Tab, and
// removal that empties a slot.
#include "layout_helpers.h"

namespace {

using CardinalLayoutTest = ScreenTest;

// The cast is unchecked, so the widget must be a cardinal layout.
CardinalArgs *Args(Widget *layout) { return static_cast<CardinalArgs *>(layout->args); }

// A cardinal layout has no next free place, so wAddWidget is refused with 0, and so is place 5,
// one past the last slot. A refused widget is left as it was: the same one is placed in the east
// right after.
TEST_F(CardinalLayoutTest, SlotsAreTakenByPlaceOnlyAndReplaced) {
    Widget *layout = wCardinalLayout(0);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(Args(layout)->count, 5);
    Widget *a = Block(10, 10, 1, 1), *b = Block(10, 10, 1, 1);
    EXPECT_EQ(wAddWidget(layout, a), 0);
    EXPECT_EQ(wPlaceWidget(layout, a, 5), 0);
    EXPECT_EQ(wPlaceWidget(layout, a, CARDINAL_EAST), 1);
    EXPECT_EQ(Args(layout)->children[CARDINAL_EAST], a);
    // Without a construct the replaced widget goes back to the caller.
    EXPECT_EQ(wPlaceWidget(layout, b, CARDINAL_EAST), 1);
    EXPECT_EQ(Args(layout)->children[CARDINAL_EAST], b);
    // The number counts slots, not widgets: it is 5 although only the east is taken.
    EXPECT_EQ(wLayout_GetNumberOfChilds(layout), 5);
    Dispose(layout);
    // The layout frees the child it holds, b. The replaced a is out of its reach and needs a call
    // of its own.
    Dispose(a);

    // In a screen, a replaced widget that was never drawn goes to the
    // screen, which frees it (the sanitizer build reports it otherwise); the
    // same widget placed again stays where it is.
    layout = wCardinalLayout(0);
    a = Block(10, 10, 1, 1);
    b = Block(10, 10, 1, 1);
    wDrawConstruct(layout, nullptr);
    ASSERT_EQ(wPlaceWidget(layout, a, CARDINAL_NORTH), 1);
    EXPECT_EQ(a->construct, nullptr) << "not drawn yet";
    EXPECT_EQ(wPlaceWidget(layout, b, CARDINAL_NORTH), 1);
    EXPECT_EQ(a->construct, layout->construct) << "handed to the screen";
    // Handing b to the screen while it is still a child would give it two owners, so placing a
    // widget over itself must change nothing.
    EXPECT_EQ(wPlaceWidget(layout, b, CARDINAL_NORTH), 1);
    EXPECT_EQ(Args(layout)->children[CARDINAL_NORTH], b);
    EXPECT_EQ(b->construct, nullptr) << "the child in place is not handed over";
    wConstruct_DontSaveImage(layout->construct);
    wCloseConstruct(layout);
}

// The bands are 200 / 8 = 25 high and the columns 240 / 8 = 30 wide. North starts 3 pixels inside
// the layout and is 25 - 3 = 22 high, so it ends at 45 and the middle row starts at 47, a gap of
// 2. The middle row is 200 - 2 * 25 - 4 = 146 high and the centre 240 - 2 * 30 - 4 = 176 wide.
TEST_F(CardinalLayoutTest, FiveFillingWidgetsTakeTheAutomaticBandsAndColumns) {
    Widget *layout = wCardinalLayout(0);
    Widget *slot[5];
    for (int i = 0; i < 5; ++i) {
        slot[i] = Block(10, 10, 1, 1);
        wPlaceWidget(layout, slot[i], i);
    }
    Show(layout);
    // Default 240 x 200 at (40, 20): bands of 25, columns of 30.
    const SDL_Rect expected[] = {{43, 23, 234, 22}, {43, 195, 234, 22}, {43, 47, 27, 146},
                                 {250, 47, 27, 146}, {72, 47, 176, 146}};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(SameRect(slot[i]->rect, expected[i])) << i << " " << RectText(slot[i]->rect);
    wCloseConstruct(layout);
}

// Empty slots take no room and leave no gap: the centre gets 240 - 6 = 234 by 200 - 6 = 194, the
// layout less its border of 3.
TEST_F(CardinalLayoutTest, ALoneFillingCentreTakesTheWholeInnerArea) {
    Widget *layout = wCardinalLayout(0);
    Widget *centre = Block(10, 10, 1, 1);
    wPlaceWidget(layout, centre, CARDINAL_CENTRE);
    Show(layout);
    EXPECT_TRUE(SameRect(centre->rect, SDL_Rect{43, 23, 234, 194})) << RectText(centre->rect);
    wCloseConstruct(layout);
}

// The band follows the widget's own 14 pixels and not the automatic 25. The centre still ends at
// 217, so what the band gives up goes to it: 217 - 39 = 178 high.
TEST_F(CardinalLayoutTest, ANorthWidgetThatDoesNotFillDownMakesTheBandItsHeightPlusThree) {
    Widget *layout = wCardinalLayout(0);
    Widget *north = Block(50, 14, 1, 0);
    Widget *centre = Block(10, 10, 1, 1);
    wPlaceWidget(layout, north, CARDINAL_NORTH);
    wPlaceWidget(layout, centre, CARDINAL_CENTRE);
    Show(layout);
    EXPECT_TRUE(SameRect(north->rect, SDL_Rect{43, 23, 234, 14})) << RectText(north->rect);
    // The band is 17: the centre starts at y + 3 + 16.
    EXPECT_TRUE(SameRect(centre->rect, SDL_Rect{43, 39, 234, 178})) << RectText(centre->rect);
    wCloseConstruct(layout);
}

// A width of 234 already equals the inside, 240 - 6, so it stays; 235 is the first to be cut. The
// narrow widget keeps x = 43: it sits at the left and is not centred.
TEST_F(CardinalLayoutTest, ANorthWidgetKeepsItsWidthUnlessItComesWithinFivePixelsOfTheLayouts) {
    // The layout is 240 wide: a width of 235 or more is cut to the inside's.
    struct Case {
        int w, expected;
    } cases[] = {{100, 100}, {234, 234}, {235, 234}, {300, 234}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w);
        Widget *layout = wCardinalLayout(0);
        Widget *north = Block(c.w, 14, 0, 0);
        wPlaceWidget(layout, north, CARDINAL_NORTH);
        Show(layout);
        EXPECT_TRUE(SameRect(north->rect, SDL_Rect{43, 23, static_cast<Uint16>(c.expected), 14}))
            << RectText(north->rect);
        wCloseConstruct(layout);
    }
}

// The place is worked out from the whole layout plus one pixel: 40 + (240 - 40) / 2 + 1 = 141
// across and 20 + (200 - 30) / 2 + 1 = 106 down. When the width is cut to 234 the widget starts at
// the border, 43, while its height and y stay as they were.
TEST_F(CardinalLayoutTest, FixedCentreIsCentredAndOneTooLargeIsCut) {
    struct Case {
        int w, h;
        SDL_Rect expected;
    } cases[] = {{40, 30, {141, 106, 40, 30}}, {235, 30, {43, 106, 234, 30}}, {300, 30, {43, 106, 234, 30}}};
    for (const Case &c : cases) {
        Widget *layout = wCardinalLayout(0);
        Widget *centre = Block(c.w, c.h, 0, 0);
        wPlaceWidget(layout, centre, CARDINAL_CENTRE);
        Show(layout);
        EXPECT_TRUE(SameRect(centre->rect, c.expected)) << c.w << " " << RectText(centre->rect);
        wCloseConstruct(layout);
    }
}

// A height of 240 gives 240 / 8 = 30, but 100 gives 20 and not 12, because 20 is the least. At 160
// both rules give 20. The layout starts at y = 0, so the south widget begins at the height less
// the band.
TEST_F(CardinalLayoutTest, AutomaticBandsAreAnEighthOfTheHeightFromOneHundredAndSixty) {
    struct Case {
        int h, band;
    } cases[] = {{200, 25}, {160, 20}, {100, 20}, {240, 30}};
    for (const Case &c : cases) {
        Widget *layout = wCardinalLayout(0);
        wSetPosition(layout, 0, 0, 320, c.h);
        Widget *south = Block(10, 10, 1, 1);
        wPlaceWidget(layout, south, CARDINAL_SOUTH);
        Show(layout);
        EXPECT_EQ(south->rect.y, c.h - c.band) << c.h;
        EXPECT_EQ(south->rect.h, c.band - 3) << c.h;
        wCloseConstruct(layout);
    }
}

// A layout 4 wide less its two borders would give 4 - 6 = -2. Stored in the rectangle's unsigned
// 16 bits that becomes 65534, which the test for less than 300 would catch.
TEST_F(CardinalLayoutTest, SizesOfATinyLayoutStopAtZero) {
    Widget *layout = wCardinalLayout(0);
    wSetPosition(layout, 0, 0, 4, 4);
    Widget *slot[5];
    for (int i = 0; i < 5; ++i) {
        slot[i] = Block(10, 10, 1, 1);
        wPlaceWidget(layout, slot[i], i);
    }
    Show(layout);
    for (int i = 0; i < 5; ++i) EXPECT_LT(slot[i]->rect.w, 300) << i;
    wCloseConstruct(layout);
}

// Four buttons around a centre one, all filling their regions: north and
// south span the width, west, centre and east the height between them.
struct Compass {
    Widget *layout;
    std::vector<Widget *> buttons;  // north, south, west, east, centre
};

// The buttons are kept at the index of their slot. The north one is made and listed even when it
// is not placed, so the other indices still fit; it then belongs to the caller.
Compass MakeCompass(bool withNorth = true) {
    Compass c{wCardinalLayout(0), {}};
    for (int i = 0; i < 5; ++i) {
        Widget *b = FixedButton(40, 30);
        b->widthMode = 1;
        b->heightMode = 1;
        c.buttons.push_back(b);
        if (i == CARDINAL_NORTH && !withNorth) continue;
        wPlaceWidget(c.layout, b, i);
    }
    return c;
}

// The numbers are slots in the order they get the focus. Down from north goes to the centre (4)
// and not to the next slot, and right from the west crosses the centre to reach the east. Tab goes
// by number instead: north, south, west, east.
TEST_F(CardinalLayoutTest, ArrowsMoveByGeometryAndTabInSlotOrder) {
    struct Case {
        const char *script;
        std::vector<int> focus;
    } cases[] = {
        // Entered without a key: slot 0, north.
        {"down down enter", {0, 4, 1}},
        {"down left right right enter", {0, 4, 2, 4, 3}},
        {"tab tab tab enter", {0, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        ClearEvents();
        wKeys_Reset();
        Compass compass = MakeCompass();
        const std::string script = std::string(SCREEN_UP) + c.script;
        EXPECT_EQ(RunScreen(compass.layout, script.c_str()), 1) << c.script;
        std::vector<Widget *> expected;
        for (int i : c.focus) expected.push_back(compass.buttons[i]);
        EXPECT_EQ(FocusOrder(compass.buttons), expected) << c.script;
    }
}

// The layout is activated directly, because the 2 it returns would not be seen through RunScreen,
// where a root layout takes the focus back. East is made the active widget first, so a single key
// reaches the edge.
TEST_F(CardinalLayoutTest, RightFromTheEastLeavesWithTwo) {
    Compass compass = MakeCompass();
    Show(compass.layout);
    wSetActiveWidget(compass.buttons[CARDINAL_EAST]);
    wKeys_Script(SCREEN_UP "right");
    EXPECT_EQ(ActivateCardinalLayout(compass.layout), 2);
    wCloseConstruct(compass.layout);
}

// The slot where a plain entry would start is empty, so another child has to be found. The scripts
// enter without a key and with an arrow held down from the start. One widget in the focus order
// means that the first choice was already a real one.
TEST_F(CardinalLayoutTest, EntryWithTheNorthSlotEmptyNeverActivatesIt) {
    for (const char *script : {SCREEN_UP "enter", "+right ~2000 -right enter", "+up ~2000 -up enter", SCREEN_UP "esc"}) {
        ClearEvents();
        wKeys_Reset();
        Compass compass = MakeCompass(false);
        const int expected = std::string(script).find("esc") != std::string::npos ? 0 : 1;
        EXPECT_EQ(RunScreen(compass.layout, script), expected) << script;
        EXPECT_EQ(FocusOrder(compass.buttons).size(), 1u) << script;
        // This button was never placed, so closing the screen did not free it.
        Dispose(compass.buttons[CARDINAL_NORTH]);
    }
    // Nothing that can take the focus: 0, not the -1 of an empty slot.
    Widget *layout = wCardinalLayout(0);
    // A Block does not take the focus, so the layout has a child but nobody to activate.
    wPlaceWidget(layout, Block(40, 30, 0, 0), CARDINAL_CENTRE);
    Show(layout);
    EXPECT_EQ(ActivateCardinalLayout(layout), 0);
    wCloseConstruct(layout);
}

// A slot is a place and not a list position: removing the west must not move the east and the
// centre down by one, or they would be drawn elsewhere.
TEST_F(CardinalLayoutTest, RemovalEmptiesTheSlotAndKeepsTheOthersInPlace) {
    Compass compass = MakeCompass();
    Show(compass.layout);
    wRemoveWidget(compass.buttons[CARDINAL_WEST]);
    CardinalArgs *args = Args(compass.layout);
    EXPECT_EQ(args->count, 5);
    EXPECT_EQ(args->children[CARDINAL_WEST], nullptr);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(args->children[i], compass.buttons[i]) << i;
    // Every slot emptied in turn: the array stays, and drawing still works.
    for (int i : {0, 1, 3, 4}) wRemoveWidget(compass.buttons[i]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(args->children[i], nullptr) << i;
    wDrawWidget(compass.layout);
    // With the last button gone the layout itself must no longer count as something that can take
    // the focus.
    EXPECT_EQ(compass.layout->dynamism, 0);
    wCloseConstruct(compass.layout);
}

// The replaced widget has to be registered before the slot changes. If that fails, the old child
// keeps its slot and the new one has no parent, so the caller still owns it and can try again, as
// the second call does.
TEST_F(CardinalLayoutTest, AWidgetTheRegistryCannotTakeIsNotReplaced) {
    Widget *layout = wCardinalLayout(0);
    Widget *first = Block(10, 10, 1, 1), *second = Block(10, 10, 1, 1);
    ASSERT_EQ(wPlaceWidget(layout, first, CARDINAL_WEST), 1);
    ASSERT_NE(wNewConstruct(layout), nullptr);
    padkit_FailAllocationsFrom(1);
    EXPECT_EQ(wPlaceWidget(layout, second, CARDINAL_WEST), 0);
    // Allocation works again from here on, before the retry that needs it.
    padkit_FailAllocation(0);
    EXPECT_EQ(Args(layout)->children[CARDINAL_WEST], first);
    EXPECT_EQ(first->construct, nullptr);
    EXPECT_EQ(second->parent, nullptr);
    EXPECT_EQ(wPlaceWidget(layout, second, CARDINAL_WEST), 1);
    EXPECT_EQ(first->construct, layout->construct);
    wConstruct_DontSaveImage(layout->construct);
    wCloseConstruct(layout);
}

TEST_F(CardinalLayoutTest, ConstructorOutOfMemoryGivesNullAndKeepsNothing) {
    Widget *made = nullptr;
    const long clean = WalkAllocationFailures(
        [&](long) {
            made = wCardinalLayout(0);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    // One more than a button or a check box takes: the array of children is allocated besides the
    // widget and its args.
    EXPECT_EQ(clean, 3);
}

}  // namespace
