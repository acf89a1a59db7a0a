// Horizontal layouts: children side by side one pixel apart, those that do
// not fit, and the focus moved by Left, Right and Tab, Up and Down leaving.
#include "layout_helpers.h"

namespace {

using HorizontalLayoutTest = ScreenTest;

Widget *Row(std::initializer_list<Widget *> children) {
    Widget *layout = wHorizontalLayout(0);
    EXPECT_NE(layout, nullptr);
    for (Widget *child : children) EXPECT_EQ(wAddWidget(layout, child), 1);
    return layout;
}

TEST_F(HorizontalLayoutTest, ChildrenStandOnePixelApartCentredVertically) {
    Widget *a = FixedButton(30, 20), *b = FixedButton(40, 30), *c = FixedButton(50, 20);
    Widget *layout = Row({a, b, c});
    wSetPosition(layout, 10, 20, 200, 100);
    Show(layout);
    EXPECT_TRUE(SameRect(a->rect, SDL_Rect{13, 60, 30, 20})) << RectText(a->rect);
    EXPECT_TRUE(SameRect(b->rect, SDL_Rect{44, 55, 40, 30})) << RectText(b->rect);
    EXPECT_TRUE(SameRect(c->rect, SDL_Rect{85, 60, 50, 20})) << RectText(c->rect);
    EXPECT_EQ(wGetConstruct(layout)->singleActivable, 0);
    EXPECT_EQ(layout->dynamism, 1);
    wCloseConstruct(layout);
}

TEST_F(HorizontalLayoutTest, ChildWiderThanWhatIsLeftIsNeitherDrawnNorCounted) {
    Widget *a = FixedButton(150, 20), *wide = FixedButton(60, 20);
    Widget *layout = Row({a, wide});
    wSetPosition(layout, 10, 20, 200, 100);
    Show(layout);
    // 194 pixels inside the margins: 150 + 1 leaves 43, too few for 60.
    // Drawing registers a widget with the construct: this one never was.
    EXPECT_EQ(wide->construct, nullptr);
    EXPECT_EQ(wGetConstruct(layout)->singleActivable, 1);
    wCloseConstruct(layout);
}

struct MoveCase {
    const char *script;
    std::vector<int> focus;
    int result;
};

TEST_F(HorizontalLayoutTest, LeftRightAndTabMoveTheFocusAndUpOrDownLeave) {
    const MoveCase cases[] = {
        {"right right left enter", {0, 1, 2, 1}, 1},
        // Right on the rightmost leaves: the root layout takes the focus back
        // on the same child.
        {"right right right enter", {0, 1, 2, 2}, 1},
        {"tab tab tab enter", {0, 1, 2, 0}, 1},
        {"down esc", {0, 0}, 0},
    };
    for (const MoveCase &c : cases) {
        ClearEvents();
        wKeys_Reset();
        std::vector<Widget *> buttons = {FixedButton(30, 20), FixedButton(30, 20), FixedButton(30, 20)};
        Widget *layout = Row({buttons[0], Block(10, 10, 0, 0), buttons[1], buttons[2]});
        wSetPosition(layout, 10, 20, 200, 100);
        const std::string script = std::string(SCREEN_UP) + c.script;
        EXPECT_EQ(RunScreen(layout, script.c_str()), c.result) << c.script;
        std::vector<Widget *> expected;
        for (int i : c.focus) expected.push_back(buttons[i]);
        EXPECT_EQ(FocusOrder(buttons), expected) << c.script;
        EXPECT_FALSE(wKeys_Exhausted()) << c.script;
    }
}

TEST_F(HorizontalLayoutTest, RightOnTheRightmostAndTabAfterTheLastReturnTwo) {
    for (const char *key : {"right", "tab"}) {
        Widget *a = FixedButton(30, 20), *b = FixedButton(30, 20);
        Widget *layout = Row({a, b});
        wSetPosition(layout, 10, 20, 200, 100);
        Show(layout);
        wSetActiveWidget(b);
        wKeys_Script((std::string(SCREEN_UP) + key).c_str());
        EXPECT_EQ(ActivateHorizontalLayout(layout), 2) << key;
        wCloseConstruct(layout);
        wKeys_Reset();
    }
}

TEST_F(HorizontalLayoutTest, EnteredWithDownTheChildNearestBelowTakesTheFocus) {
    // A column of a button over a row of two: the row is 98 wide, centred
    // at x 111, so its right child stands at x 145, right under the button
    // (the column centres it at 3 + (314 - 30) / 2 = 145). Down must reach
    // that child, not the row's `current` (its left child).
    Widget *top = FixedButton(30, 20);
    Widget *left = FixedButton(30, 20), *right = FixedButton(30, 20);
    Widget *row = Row({left, right});
    row->widthMode = 0;
    row->heightMode = 0;
    row->rect.w = 98;
    row->rect.h = 30;
    Widget *column = wBasicLayout(0);
    ASSERT_NE(column, nullptr);
    wSetPosition(column, 0, 0, 320, 240);
    wAddWidget(column, top);
    wAddWidget(column, row);
    EXPECT_EQ(RunScreen(column, SCREEN_UP "down enter"), 1);
    EXPECT_EQ(FocusOrder({top, left, right}), (std::vector<Widget *>{top, right}));
}

}  // namespace
