// Grid layouts: the cells by the share rule, fixed columns and rows, cells
// placed beyond the end, the focus by arrows and Tab, removal that moves the
// later cells down, sizes at the edge of an int, and grids too large to
// address.
#include <limits.h>

#include "layout_helpers.h"

namespace {

using GridLayoutTest = ScreenTest;

// Reaches into the grid's own record, so the tests can check `count`, `current` and `children`
// directly. The cast is unchecked: pass only a widget made by wGridLayout.
GridArgs *Args(Widget *grid) { return static_cast<GridArgs *>(grid->args); }

TEST_F(GridLayoutTest, RefusesGridsWithoutCellsOrWithMoreCellsThanAnIntCounts) {
    EXPECT_EQ(wGridLayout(0, 3, 0), nullptr);
    EXPECT_EQ(wGridLayout(3, 0, 0), nullptr);
    EXPECT_EQ(wGridLayout(-1, 3, 0), nullptr);
    // 65536 x 65536 is 2^32 cells. A 32-bit product would wrap to 0, so each factor passes on its
    // own and only the product is out of range.
    EXPECT_EQ(wGridLayout(65536, 65536, 0), nullptr);
}

// The smallest grids: one cell, one row, one column.
TEST_F(GridLayoutTest, OneRowOrOneColumnIsAGrid) {
    const struct {
        int columns, rows;
    } cases[] = {{1, 1}, {3, 1}, {1, 3}};
    for (const auto &c : cases) {
        Widget *grid = wGridLayout(c.columns, c.rows, 0);
        ASSERT_NE(grid, nullptr) << c.columns << " x " << c.rows;
        for (int i = 0; i < c.columns * c.rows; ++i) EXPECT_EQ(wAddWidget(grid, Block(5, 5, 1, 1)), 1);
        Show(grid);
        wCloseConstruct(grid);
    }
}

TEST_F(GridLayoutTest, AutomaticCellsShareTheRoomOnePixelApart) {
    Widget *grid = wGridLayout(2, 2, 0);
    ASSERT_NE(grid, nullptr);
    Widget *cell[4];
    for (Widget *&c : cell) {
        c = Block(5, 5, 1, 1);
        EXPECT_EQ(wAddWidget(grid, c), 1);
    }
    Show(grid);
    // Default (80, 25, 160, 190).
    const SDL_Rect expected[] = {{83, 28, 76, 91}, {160, 28, 77, 91}, {83, 120, 76, 92}, {160, 120, 77, 92}};
    // Three pixels of margin put the first cell at 83, 28. The width left is 160 - 6 - 1 = 153,
    // split 76 and 77, so column 1 starts at 83 + 76 + 1 = 160. The height left is 190 - 6 - 1 =
    // 183, split 91 and 92, so row 1 starts at 28 + 91 + 1 = 120.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(SameRect(cell[i]->rect, expected[i])) << i << " " << RectText(cell[i]->rect);
    wCloseConstruct(grid);
}

TEST_F(GridLayoutTest, FixedColumnsAndRowsTakeTheirSizeTwoPixelsApart) {
    Widget *grid = wGridLayout(2, 2, 0);
    for (int i = 0; i < 2; ++i) {
        // All four sizes differ, so a column taken for a row, or one index for another, shows in
        // the rectangles.
        wGrid_SetColumnSize(grid, i, 30 + i);
        wGrid_SetRowSize(grid, i, 20 + i);
    }
    // Ignored: out of range or negative.
    wGrid_SetColumnSize(grid, 2, 50);
    wGrid_SetRowSize(grid, -1, 50);
    // Index 0 is valid here and only the size is refused: column 0 must keep its earlier 30.
    wGrid_SetColumnSize(grid, 0, -5);
    Widget *cell[4];
    for (Widget *&c : cell) {
        c = Block(5, 5, 1, 1);
        wAddWidget(grid, c);
    }
    Show(grid);
    // Column 1 starts at 83 + 30 + 2 = 115 and row 1 at 28 + 20 + 2 = 50. The rest of the default
    // width and height is not shared out.
    const SDL_Rect expected[] = {{83, 28, 30, 20}, {115, 28, 31, 20}, {83, 50, 30, 21}, {115, 50, 31, 21}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(SameRect(cell[i]->rect, expected[i])) << i << " " << RectText(cell[i]->rect);
    wCloseConstruct(grid);
}

TEST_F(GridLayoutTest, ACellPlacedPastTheEndLeavesTheCellsBeforeItEmpty) {
    Widget *grid = wGridLayout(3, 3, 0);
    Widget *w = Block(5, 5, 1, 1);
    EXPECT_EQ(wPlaceWidget(grid, w, 5), 1);
    // `count` is the highest cell used plus one, not the number of widgets: one widget in cell 5
    // makes it 6. Code that walks the children must therefore expect null entries.
    EXPECT_EQ(Args(grid)->count, 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Args(grid)->children[i], nullptr) << i;
    Widget *other = Block(5, 5, 1, 1);
    // Nine cells are numbered 0 to 8, so 9 is the first index refused. The refused widget stays
    // usable, and the next line adds it.
    EXPECT_EQ(wPlaceWidget(grid, other, 9), 0);
    EXPECT_EQ(wAddWidget(grid, other), 1);  // the next cell, 6
    EXPECT_EQ(Args(grid)->children[6], other);
    Show(grid);
    // Row 1, column 2: the offsets advanced over the empty cells. Free width
    // 160 - 6 - 5 = 149 in thirds of 49, 50, 50; free height 190 - 6 - 5 =
    // 179 in thirds of 59, 60, 60.
    EXPECT_TRUE(SameRect(w->rect, SDL_Rect{83 + 51 + 52, 28 + 61, 51, 61})) << RectText(w->rect);
    wCloseConstruct(grid);
}

// Cells are numbered along the rows: 0 and 1 above, 2 and 3 below. Right, Down, Left, Up thus
// visits 1, 3, 2, 0, while Tab goes 1, 2, 3. The fourth Tab leaves the grid from cell 3, and the
// focus comes back at cell 0.
TEST_F(GridLayoutTest, ArrowsMoveByGeometryTabByCellOrderAndEdgesLeave) {
    struct Case {
        const char *script;
        std::vector<int> focus;
    } cases[] = {
        {"right down left up enter", {0, 1, 3, 2, 0}},
        {"tab tab tab tab enter", {0, 1, 2, 3, 0}},
    };
    for (const Case &c : cases) {
        ClearEvents();
        wKeys_Reset();
        Widget *grid = wGridLayout(2, 2, 0);
        std::vector<Widget *> buttons;
        for (int i = 0; i < 4; ++i) {
            buttons.push_back(FixedButton(20, 20));
            wAddWidget(grid, buttons.back());
        }
        const std::string script = std::string(SCREEN_UP) + c.script;
        EXPECT_EQ(RunScreen(grid, script.c_str()), 1) << c.script;
        std::vector<Widget *> expected;
        for (int i : c.focus) expected.push_back(buttons[i]);
        EXPECT_EQ(FocusOrder(buttons), expected) << c.script;
    }
    // Cell 3 is in the last column and the last row and ends the Tab order, so each of these keys
    // has nowhere to go inside the grid.
    for (const char *key : {"right", "down", "tab"}) {
        Widget *grid = wGridLayout(2, 2, 0);
        Widget *last = nullptr;
        for (int i = 0; i < 4; ++i) wAddWidget(grid, last = FixedButton(20, 20));
        Show(grid);
        wSetActiveWidget(last);
        wKeys_Script((std::string(SCREEN_UP) + key).c_str());
        // Called directly, so that the 2 for leaving can be seen before anything gives the focus
        // back to the grid.
        EXPECT_EQ(ActivateGridLayout(grid), 2) << key;
        wCloseConstruct(grid);
        wKeys_Reset();
    }
}

TEST_F(GridLayoutTest, RemovalMovesTheLaterCellsDownOnePlace) {
    Widget *grid = wGridLayout(2, 2, 0);
    Widget *cell[4];
    for (Widget *&c : cell) wAddWidget(grid, c = FixedButton(20, 20));
    Show(grid);
    // Copied before the removal, because the next draw changes the widgets' own rectangles. The
    // buttons are all made the same size, so one can be compared with the place another held.
    const SDL_Rect place1 = cell[1]->rect, place2 = cell[2]->rect;
    Args(grid)->current = 3;
    wRemoveWidget(cell[1]);
    ASSERT_EQ(Args(grid)->count, 3);
    const Widget *const after[] = {cell[0], cell[2], cell[3]};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Args(grid)->children[i], after[i]) << i;
    // `current` pointed past the end: it is the last cell now.
    EXPECT_EQ(Args(grid)->current, 2);
    // Each later widget takes the cell before its own.
    wDrawWidget(grid);
    EXPECT_TRUE(SameRect(cell[2]->rect, place1)) << RectText(cell[2]->rect);
    EXPECT_TRUE(SameRect(cell[3]->rect, place2)) << RectText(cell[3]->rect);
    // Tab walks the cells in their new order.
    ClearEvents();
    // Focus starts from `current`, which the removal left at 2; from there the two Tabs would not
    // walk all three cells.
    Args(grid)->current = 0;
    wKeys_Script(SCREEN_UP "tab tab enter");
    EXPECT_EQ(ActivateGridLayout(grid), 1);
    EXPECT_EQ(FocusOrder({cell[0], cell[2], cell[3]}), (std::vector<Widget *>{cell[0], cell[2], cell[3]}));
    // The removed widget is still freed with the screen.
    EXPECT_EQ(cell[1]->construct, grid->construct);
    wCloseConstruct(grid);
}

TEST_F(GridLayoutTest, RemovalMovesEmptyCellsTooAndTheLastOneFreesTheCells) {
    Widget *grid = wGridLayout(3, 1, 0);
    Widget *first = FixedButton(20, 20), *third = FixedButton(20, 20);
    ASSERT_EQ(wPlaceWidget(grid, first, 0), 1);
    ASSERT_EQ(wPlaceWidget(grid, third, 2), 1);
    Show(grid);
    // The cells go from first, empty, third to empty, third: the gap moves down like a widget and
    // is not closed up.
    wRemoveWidget(first);
    ASSERT_EQ(Args(grid)->count, 2);
    EXPECT_EQ(Args(grid)->children[0], nullptr);
    EXPECT_EQ(Args(grid)->children[1], third);
    wRemoveWidget(third);
    // A trailing empty cell still counts, so the array stays although no widget is left in it.
    EXPECT_EQ(Args(grid)->count, 1);
    EXPECT_EQ(Args(grid)->children[0], nullptr);
    EXPECT_EQ(Args(grid)->current, 0);
    // The next widget added goes after the empty cell that remains.
    Widget *next = FixedButton(20, 20);
    ASSERT_EQ(wAddWidget(grid, next), 1);
    EXPECT_EQ(Args(grid)->children[1], next);
    wRemoveWidget(next);
    EXPECT_EQ(Args(grid)->count, 1);
    wCloseConstruct(grid);

    Widget *lone = wGridLayout(1, 1, 0);
    Widget *only = FixedButton(20, 20);
    wAddWidget(lone, only);
    Show(lone);
    wRemoveWidget(only);
    EXPECT_EQ(Args(lone)->count, 0);
    // Here the count does reach 0, and the array goes with it: `children` must be null, not a
    // pointer to freed cells.
    EXPECT_EQ(Args(lone)->children, nullptr);
    wCloseConstruct(lone);
}

TEST_F(GridLayoutTest, FixedSizesOfIntMaxPlaceTheLaterCellsFarPastTheEdge) {
    // Column 0 and row 0 of INT_MAX pixels: the cells after them start past
    // 32767, not wrapped round to the left of or above the screen.
    Widget *grid = wGridLayout(2, 2, 0);
    wGrid_SetColumnSize(grid, 0, INT_MAX);
    wGrid_SetRowSize(grid, 0, INT_MAX);
    Widget *cell[4];
    for (Widget *&c : cell) wAddWidget(grid, c = Block(5, 5, 1, 1));
    Show(grid);
    // 83 + INT_MAX + 2 does not fit an int, and a rectangle's x and y are 16-bit, so the position
    // has to stop at 32767. Cell 1 is past the wide column, cell 2 below the tall row, and cell 3
    // both.
    EXPECT_EQ(cell[1]->rect.x, 32767) << RectText(cell[1]->rect);
    EXPECT_EQ(cell[2]->rect.y, 32767) << RectText(cell[2]->rect);
    EXPECT_EQ(cell[3]->rect.x, 32767) << RectText(cell[3]->rect);
    EXPECT_EQ(cell[3]->rect.y, 32767) << RectText(cell[3]->rect);
    EXPECT_EQ(grid->dynamism, 0);
    wCloseConstruct(grid);
}

TEST_F(GridLayoutTest, AWidgetTheRegistryCannotTakeIsNotReplaced) {
    Widget *grid = wGridLayout(2, 2, 0);
    Widget *first = Block(5, 5, 1, 1), *second = Block(5, 5, 1, 1);
    ASSERT_EQ(wAddWidget(grid, first), 1);
    // `first` was added before the construct existed, so it is not registered yet. Replacing it
    // has to register it, which is the step made to fail below.
    ASSERT_NE(wNewConstruct(grid), nullptr);
    padkit_FailAllocationsFrom(1);
    EXPECT_EQ(wPlaceWidget(grid, second, 0), 0);
    padkit_FailAllocation(0);
    EXPECT_EQ(Args(grid)->children[0], first);
    EXPECT_EQ(first->construct, nullptr);
    // The refused widget is left without a parent, so the same placement can be tried again once
    // memory is back.
    EXPECT_EQ(second->parent, nullptr);
    EXPECT_EQ(wPlaceWidget(grid, second, 0), 1);
    // The replaced widget now belongs to the construct, which keeps it from being lost when its
    // cell is taken over.
    EXPECT_EQ(first->construct, grid->construct);
    wConstruct_DontSaveImage(grid->construct);
    wCloseConstruct(grid);
}

TEST_F(GridLayoutTest, ConstructorAndFarPlacementOutOfMemoryKeepNothing) {
    Widget *made = nullptr;
    const long clean = WalkAllocationFailures(
        [&](long) {
            made = wGridLayout(4, 3, 0);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    // This number follows the allocations wGridLayout makes, so it changes when the constructor
    // gains or loses one.
    EXPECT_EQ(clean, 4);

    Widget *grid = wGridLayout(100, 100, 0);
    Widget *far = Block(5, 5, 1, 1);
    WalkAllocationFailures([&](long) {
        // Every run uses the same grid and widget, so a failed placement must leave both as they
        // were for the next run to succeed. Cell 9000 lies within the 10000, and success makes the
        // count 9001.
        const int added = wPlaceWidget(grid, far, 9000);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(added, 0);
            EXPECT_EQ(Args(grid)->count, 0);
        } else {
            EXPECT_EQ(added, 1);
            EXPECT_EQ(Args(grid)->count, 9001);
        }
    });
    Dispose(grid);
}

}  // namespace
