// Maps: the grid and its window, the pictures it accepts, the cursor moves
// and scrolling, selections in both modes, and the ground under a redrawn
// element.
#include <vector>

#include "screen_helpers.h"

namespace {

using MapTest = ScreenTest;

MapArgs *Args(Widget *map) { return static_cast<MapArgs *>(map->args); }

// A 16-bit picture of w x h in one colour.
SDL_Surface *Picture(int w, int h, Uint8 r = 200, Uint8 g = 40, Uint8 b = 40) {
    SDL_Surface *picture = SDL_CreateRGBSurface(0, w, h, 16, 0, 0, 0, 0);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, r, g, b));
    return picture;
}

Widget *MapOf(int visibleColumns, int columns, int visibleRows, int rows, int elements,
              int toggle = 0, int size = 20) {
    Widget *map = wMap(visibleColumns, columns, visibleRows, rows, 2, toggle);
    EXPECT_NE(map, nullptr);
    for (int i = 0; i < elements; ++i) wMap_AddElement(map, Picture(size, size), nullptr);
    return map;
}

// Cursor positions (grid index) seen at each event 2 of a run, and the
// window's first column then. Entering the cursor mode fires event 2 twice
// (on entry, then before the first key).
std::vector<int> cursorSeen, firstColumnSeen, firstRowSeen;
int RecordCursor(Widget *map, int event) {
    if (event == EVENT_CHANGE) {
        MapArgs *a = Args(map);
        cursorSeen.push_back((a->firstRow + a->cursorRow) * a->columns + a->firstColumn + a->cursorColumn);
        firstColumnSeen.push_back(a->firstColumn);
        firstRowSeen.push_back(a->firstRow);
    }
    return RecordEvent(map, event);
}

TEST_F(MapTest, SmallestMapIsOneCellTakingOneElement) {
    Widget *map = wMap(0, 0, 0, 0, 2, 0);
    ASSERT_NE(map, nullptr);
    MapArgs *a = Args(map);
    EXPECT_TRUE(a->visibleColumns == 1 && a->columns == 1 && a->visibleRows == 1 && a->rows == 1);
    EXPECT_EQ(map->dynamism, 0);
    SDL_Surface *first = Picture(20, 10), *second = Picture(20, 10);
    wMap_AddElement(map, first, nullptr);
    wMap_AddElement(map, second, nullptr);
    EXPECT_EQ(a->elementCount, 1);
    EXPECT_EQ(map->dynamism, 1);
    // 1 x (20 + 2) - 2 + 10 wide, 1 x (10 + 2) - 2 + 10 high, centred.
    EXPECT_TRUE(SameRect(map->rect, SDL_Rect{145, 110, 30, 20})) << RectText(map->rect);
    SDL_FreeSurface(second);
    Dispose(map);
}

TEST_F(MapTest, RefusesPicturesTooLargeAndNullOnes) {
    Widget *map = wMap(2, 2, 2, 2, 0, 0);
    SDL_Surface *wide = Picture(301, 10), *high = Picture(10, 221), *fits = Picture(300, 220);
    wMap_AddElement(map, wide, nullptr);
    wMap_AddElement(map, fits, high);
    wMap_AddElement(map, nullptr, fits);
    EXPECT_EQ(Args(map)->elementCount, 0);
    wMap_AddElement(map, fits, nullptr);
    EXPECT_EQ(Args(map)->elementCount, 1);
    EXPECT_EQ(Args(map)->cellWidth, 300);
    SDL_FreeSurface(wide);
    SDL_FreeSurface(high);
    Dispose(map);
}

TEST_F(MapTest, MoreColumnsThanShownGiveAHorizontalBarAndRightScrolls) {
    Widget *map = MapOf(2, 4, 1, 1, 3);
    // 2 x 22 - 2 + 10 wide; 1 x 22 - 2 + 10 high + 9 for the bar.
    EXPECT_EQ(map->rect.w, 52);
    EXPECT_EQ(map->rect.h, 39);
    cursorSeen.clear();
    firstColumnSeen.clear();
    wConnect(map, RecordCursor);
    EXPECT_EQ(RunScreen(map, SCREEN_UP "right right enter"), 1);
    EXPECT_EQ(cursorSeen, (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(firstColumnSeen, (std::vector<int>{0, 0, 0, 1}));
}

struct MoveCase {
    const char *script;
    std::vector<int> cursor;
};

TEST_F(MapTest, CursorMovesStopAtTheEndsAndDownReachesTheLastElement) {
    // 7 elements in rows of 3, all shown: rows 0-2, the last row holds one.
    const MoveCase cases[] = {
        {"left", {0, 0}},                   // nothing on the first element
        {"right right right", {0, 1, 2, 3}},  // the end of a row goes to the next
        {"down down down", {0, 3, 6, 6}},   // down to the last, then nothing
        {"right right down down", {0, 1, 2, 5, 6}},  // the last used row: the last element
        {"down right", {0, 3, 4}},
        {"down down right", {0, 3, 6, 6}},  // nothing right of the last element
        {"right up", {0, 1, 0}},            // up on the top row: the first column
        {"down down left", {0, 3, 6, 5}},   // left at a row's start: the end of the previous
    };
    for (const MoveCase &c : cases) {
        ClearEvents();
        wKeys_Reset();
        cursorSeen.clear();
        Widget *map = MapOf(3, 3, 3, 3, 7);
        wConnect(map, RecordCursor);
        const std::string script = std::string(SCREEN_UP) + c.script + " enter";
        EXPECT_EQ(RunScreen(map, script.c_str()), 1) << c.script;
        std::vector<int> expected = {0};
        expected.insert(expected.end(), c.cursor.begin(), c.cursor.end());
        EXPECT_EQ(cursorSeen, expected) << c.script;
    }
}

// Left at the start of the second shown row goes to the end of the first:
// the cursor moves up a row and the window stays; at the start of the first
// shown row of a scrolled window, the window moves up instead.
TEST_F(MapTest, LeftAtARowsStartMovesTheCursorUpBeforeTheWindow) {
    struct Case {
        const char *script;
        std::vector<int> cursor, firstRow;
    } cases[] = {
        {"down left", {0, 3, 2}, {0, 0, 0}},
        {"down down down left", {0, 2, 4, 6, 5}, {0, 0, 1, 2, 2}},
        {"down down down left left left", {0, 2, 4, 6, 5, 4, 3}, {0, 0, 1, 2, 2, 2, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        wKeys_Reset();
        cursorSeen.clear();
        firstRowSeen.clear();
        Widget *map = c.cursor.size() == 3 ? MapOf(3, 3, 3, 3, 7) : MapOf(2, 2, 2, 4, 7);
        wConnect(map, RecordCursor);
        const std::string script = std::string(SCREEN_UP) + c.script + " enter";
        EXPECT_EQ(RunScreen(map, script.c_str()), 1);
        std::vector<int> cursor = {0}, rows = {0};
        cursor.insert(cursor.end(), c.cursor.begin(), c.cursor.end());
        rows.insert(rows.end(), c.firstRow.begin(), c.firstRow.end());
        EXPECT_EQ(cursorSeen, cursor);
        EXPECT_EQ(firstRowSeen, rows);
    }
}

TEST_F(MapTest, DownPastTheWindowScrollsTheRows) {
    cursorSeen.clear();
    Widget *map = MapOf(2, 2, 2, 4, 7);
    // 7 elements in rows of 2: four rows used, two shown, a vertical bar.
    EXPECT_EQ(map->rect.w, 2 * 22 - 2 + 10 + 9);
    wConnect(map, RecordCursor);
    EXPECT_EQ(RunScreen(map, SCREEN_UP "down down down enter"), 1);
    EXPECT_EQ(cursorSeen, (std::vector<int>{0, 0, 2, 4, 6}));
}

TEST_F(MapTest, OneClickTogglesOnceHoweverLongItIsHeld) {
    Widget *map = MapOf(3, 3, 1, 1, 3, 1);
    wConnect(map, RecordEvent);
    ClearEvents();
    // A click held ten times as long as a tap, on the second element.
    wKeys_Script(SCREEN_UP "right click@20000 enter");
    wDrawConstruct(map, nullptr);
    EXPECT_EQ(wActivateWidget(map), 1);
    std::vector<int> selected;
    for (int i = 0; i < 3; ++i) selected.push_back(wMap_IsElementSelected(map, i));
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 0}));
    int actions = 0;
    for (int e : EventsOf(map)) actions += e == EVENT_ACTION;
    EXPECT_EQ(actions, 1);
    wCloseConstruct(map);
}

TEST_F(MapTest, PressModeNeverKeepsASelection) {
    Widget *map = MapOf(3, 3, 1, 1, 3, 0);
    wMap_SelectElement(map, 1);
    wMap_SelectAll(map);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wMap_IsElementSelected(map, i), 0) << i;
    EXPECT_EQ(Args(map)->elements[1].selected, 0);
    wConnect(map, RecordEvent);
    ClearEvents();
    EXPECT_EQ(RunScreen(map, SCREEN_UP "right click enter"), 1);
    int actions = 0;
    for (int e : EventsOf(map)) actions += e == EVENT_ACTION;
    EXPECT_EQ(actions, 1);
}

TEST_F(MapTest, SelectionsOnlyInToggleModeAndForValidIndices) {
    Widget *map = MapOf(3, 3, 1, 1, 3, 1);
    wMap_SelectElement(map, 2);
    wMap_SelectElement(map, 3);
    wMap_SelectElement(map, -1);
    EXPECT_EQ(wMap_IsElementSelected(map, 2), 1);
    EXPECT_EQ(wMap_IsElementSelected(map, 3), 0);
    wMap_SelectAll(map);
    wMap_UnselectElement(map, 0);
    EXPECT_EQ(wMap_IsElementSelected(map, 0) + wMap_IsElementSelected(map, 1), 1);
    wMap_UnselectAll(map);
    EXPECT_EQ(wMap_IsElementSelected(map, 1), 0);
    EXPECT_EQ(wMap_GetElementStruct(map, 3), nullptr);
    EXPECT_EQ(wMap_GetElementStruct(map, -1), nullptr);
    ASSERT_NE(wMap_GetElementStruct(map, 1), nullptr);
    Widget *label = wLabel("x", 0);
    EXPECT_EQ(wMap_GetElementStruct(label, 0), nullptr);
    wMap_DrawElement(map, -1);  // nothing, not a read before the array
    Dispose(label);
    Dispose(map);
}

TEST_F(MapTest, AnElementDrawnAgainShowsTheFillThroughItsTransparentPixels) {
    // A colour-keyed picture whose middle is transparent.
    SDL_Surface *ring = Picture(20, 20, 0, 0, 255);
    SDL_Rect hole = {5, 5, 10, 10};
    SDL_FillRect(ring, &hole, SDL_MapRGB(ring->format, 255, 0, 0));
    SDL_SetColorKey(ring, SDL_SRCCOLORKEY, SDL_MapRGB(ring->format, 255, 0, 0));
    Widget *map = wMap(1, 1, 1, 1, 0, 1);
    wMap_AddElement(map, ring, nullptr);
    wDrawConstruct(map, nullptr);
    const Rgb fill = ColourRgb(wGetConstruct(map)->theme->fillColor);
    const int cx = map->rect.x + 5 + 10, cy = map->rect.y + 5 + 10;
    EXPECT_EQ(ScreenPixel(cx, cy), fill);
    // Selected: darkened; deselected and drawn again: the fill comes back.
    wMap_SelectElement(map, 0);
    wMap_DrawElement(map, 0);
    EXPECT_NE(ScreenPixel(cx, cy), fill);
    wMap_UnselectElement(map, 0);
    wMap_DrawElement(map, 0);
    EXPECT_EQ(ScreenPixel(cx, cy), fill);
    wCloseConstruct(map);
}

TEST_F(MapTest, AnEmptyMapMadeFocusableNeverShowsACursor) {
    Widget *map = wMap(2, 2, 2, 2, 0, 0);
    wSetPosition(map, 100, 100, 50, 50);
    wSetDynamism(map, 1);
    EXPECT_EQ(RunScreen(map, SCREEN_UP "click right enter"), 1);
    EXPECT_FALSE(wKeys_Exhausted());
}

TEST_F(MapTest, OutOfMemoryKeepsNothing) {
    Widget *made = nullptr;
    WalkAllocationFailures(
        [&](long) {
            made = wMap(2, 3, 2, 3, 1, 1);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    Widget *map = wMap(2, 3, 2, 3, 1, 1);
    SDL_Surface *picture = Picture(10, 10);
    WalkAllocationFailures([&](long) {
        const int before = Args(map)->elementCount;
        wMap_AddElement(map, picture, nullptr);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(Args(map)->elementCount, before);
        }
    });
    // Every element shares the one picture: freed once at close.
    Dispose(map);
}

}  // namespace
