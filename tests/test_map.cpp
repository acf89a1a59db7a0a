// Maps: the grid and its window, the pictures it accepts, the cursor moves
// and scrolling, selections in both modes, and the ground under a redrawn
// element.
#include <limits.h>

#include <memory>
#include <string>
#include <vector>

#include "core/draw_support.h"
#include "core/internal.h"
#include "repaint_helpers.h"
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

TEST_F(MapTest, ElementsThatFillTheShownColumnsNeedNoHorizontalBar) {
    // Two elements in two shown columns of four look as in a map of two
    // columns: no bar until a third element lies out of view.
    std::vector<Rgb> pictures[2];
    SDL_Rect rects[2];
    for (int i = 0; i < 2; ++i) {
        Widget *map = MapOf(2, i == 0 ? 4 : 2, 1, 1, 2);
        wDrawConstruct(map, nullptr);
        rects[i] = map->rect;
        for (int y = map->rect.y; y < map->rect.y + map->rect.h; ++y)
            for (int x = map->rect.x; x < map->rect.x + map->rect.w; ++x) pictures[i].push_back(ScreenPixel(x, y));
        wCloseConstruct(map);
    }
    EXPECT_TRUE(SameRect(rects[0], rects[1])) << RectText(rects[0]) << " " << RectText(rects[1]);
    EXPECT_TRUE(pictures[0] == pictures[1]);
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
        firstColumnSeen.clear();
        Widget *map = MapOf(3, 3, 3, 3, 7);
        wConnect(map, RecordCursor);
        const std::string script = std::string(SCREEN_UP) + c.script + " enter";
        EXPECT_EQ(RunScreen(map, script.c_str()), 1) << c.script;
        std::vector<int> expected = {0};
        expected.insert(expected.end(), c.cursor.begin(), c.cursor.end());
        EXPECT_EQ(cursorSeen, expected) << c.script;
        // Every column is shown: the window never scrolls sideways.
        EXPECT_EQ(firstColumnSeen, std::vector<int>(expected.size(), 0)) << c.script;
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

TEST_F(MapTest, TheClickThatEntersTheCursorModeNeitherPressesNorToggles) {
    // Beside a button the map waits idle; the click that shows the cursor
    // only enters the mode, however long it is held, and the next click acts:
    // each further click toggles again, on a map of one element too.
    const struct Case {
        int toggle;
        const char *script;
        int actions, selected;
        int elements = 3;
    } cases[] = {
        {0, "click enter", 0, 0},          {1, "click enter", 0, 0},
        {0, "click@20000 enter", 0, 0},    {1, "click@20000 enter", 0, 0},
        {0, "click click enter", 1, 0},    {1, "click click enter", 1, 1},
        {1, "click click click enter", 2, 0},
        {1, "click click enter", 1, 1, 1}, {0, "click click enter", 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.toggle ? "toggle: " : "press: ") + c.script + ", " +
                     std::to_string(c.elements) + " elements");
        ClearEvents();
        wKeys_Reset();
        Widget *map = MapOf(3, 3, 1, 1, c.elements, c.toggle);
        wConnect(map, RecordEvent);
        Widget *layout = KeepSizeLayout({map, wButton("OK", 0)});
        wDrawConstruct(layout, nullptr);
        wKeys_Script((std::string(SCREEN_UP) + c.script).c_str());
        EXPECT_EQ(wActivateWidget(map), 1);
        int actions = 0;
        for (int e : EventsOf(map)) actions += e == EVENT_ACTION;
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(wMap_IsElementSelected(map, 0), c.selected);
        wCloseConstruct(layout);
    }
}

TEST_F(MapTest, EscTakesTheCursorOffTheScreenWhileItIsStillHeld) {
    Widget *map = MapOf(3, 3, 1, 1, 3, 1);
    Widget *layout = KeepSizeLayout({map, wButton("OK", 0)});
    std::vector<std::string> shots;
    const std::string script = ScriptWithShots(SCREEN_UP "click ~50 | +esc ~50 | -esc ~50 enter", "map_esc", &shots);
    wDrawConstruct(layout, nullptr);
    ASSERT_EQ(wKeys_Script(script.c_str()), 1);
    EXPECT_EQ(wActivateWidget(map), 1);
    // The halo's outermost frame around the first picture: shown with the
    // cursor, gone while Esc is held.
    const SDL_Rect r = map->rect;
    const Rgb halo = ColourRgb(padkit_Theme(map)->mapCursorColor);
    ASSERT_EQ(shots.size(), 2u);
    const bool shown[] = {true, false};
    for (size_t i = 0; i < shots.size(); ++i) {
        SDL_Surface *shot = LoadShot(shots[i]);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(PixelAt(shot, r.x + 5 - 3, r.y + 5 + 10) == halo, shown[i]) << "shot " << i;
        SDL_FreeSurface(shot);
    }
    wCloseConstruct(layout);
}

TEST_F(MapTest, ExtremeSpacingsGiveClampedSizesWithoutOverflow) {
    // Sizes and places are worked out in 64 bits and clamped (the sanitizer
    // build stops at any signed overflow): a spacing near INT_MAX makes the
    // widest map a rectangle can hold, one near INT_MIN an empty one.
    const struct Case {
        int spacing;
        int w, h;
    } cases[] = {
        {INT_MAX, 65535, 65535},
        {INT_MAX - 7, 65535, 65535},
        {INT_MIN, 0, 0},
        {INT_MIN + 3, 0, 0},
        {-100, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spacing);
        wKeys_Reset();
        Widget *map = wMap(2, 3, 2, 3, c.spacing, 1);
        ASSERT_NE(map, nullptr);
        for (int i = 0; i < 9; ++i) wMap_AddElement(map, Picture(20, 20), nullptr);
        EXPECT_EQ(map->rect.w, c.w);
        EXPECT_EQ(map->rect.h, c.h);
        // Drawn, its cursor moved and its window scrolled.
        EXPECT_EQ(RunScreen(map, SCREEN_UP "right right down down click left up enter"), 1);
    }
}

TEST_F(MapTest, DrawingAndTheCursorStayInsideTheRectangle) {
    // A rectangle smaller than the grid, and a picture replaced by one
    // larger than its cell: drawn, then the cursor moved over every element
    // and both pictures pressed or toggled.
    const struct Case {
        const char *name;
        int w, h;     // 0: the map's own size
        int largeW, largeH;  // the second element's new picture, 0: none
        int toggle;
    } cases[] = {
        {"smaller than its grid", 30, 20, 0, 0, 0},
        {"lower than its grid", 0, 14, 0, 0, 1},
        {"a picture larger than its cell", 0, 0, 60, 50, 0},
        {"both", 25, 25, 60, 50, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wKeys_Reset();
        Widget *map = MapOf(2, 3, 2, 3, 7, c.toggle);
        SDL_Surface *large = nullptr;
        if (c.largeW) {
            large = Picture(c.largeW, c.largeH, 20, 20, 220);
            SDL_FreeSurface(Args(map)->elements[1].image);
            wMap_SetElementImage(map, 1, large, nullptr);
        }
        if (c.w || c.h) wSetPosition(map, 100, 100, c.w ? c.w : map->rect.w, c.h ? c.h : map->rect.h);
        EXPECT_EQ(InkOutsideActivation(map, SCREEN_UP "right click left down right click right down click up enter"),
                  0);
    }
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

// ---- Cursor moves against a full repaint ----

// The rectangle of the cursor's halo, from the picture's place in its cell
// (false when the window does not show the cursor's element), and the part
// of the map it is cut at: the rectangle less its scroll bars.
bool HaloOf(Widget *map, SDL_Rect *ring, SDL_Rect *area) {
    MapArgs *a = Args(map);
    const int index = (a->firstRow + a->cursorRow) * a->columns + a->firstColumn + a->cursorColumn;
    if (index < 0 || index >= a->elementCount) return false;
    const MapElement &e = a->elements[index];
    SDL_Surface *picture = e.selected && e.selectedImage ? e.selectedImage : e.image;
    const int x = map->rect.x + 5 + a->cursorColumn * (a->cellWidth + a->spacing) + (a->cellWidth - picture->w) / 2;
    const int y = map->rect.y + 5 + a->cursorRow * (a->cellHeight + a->spacing) + (a->cellHeight - picture->h) / 2;
    *ring = padkit::MakeRect(x - 3, y - 3, picture->w + 6, picture->h + 6);
    *area = map->rect;
    const int n = a->elementCount;
    if ((n - 1) / a->columns >= a->visibleRows) area->w = Uint16(area->w - 9);
    if (n > a->visibleColumns && a->columns > a->visibleColumns) area->h = Uint16(area->h - 9);
    return true;
}

// The whole tree drawn again, the frame a client callback's turn leaves on
// the map, and the cursor's halo over it.
void RepaintCursorMode(Widget *root, Widget *map) {
    wDrawWidget(root);
    if (map->callback) wDrawBounds(map);
    SDL_Rect ring, area;
    if (!HaloOf(map, &ring, &area)) return;
    padkit::ClipScope clip(SDL_GetVideoSurface(), area);
    GradientHalo(SDL_GetVideoSurface(), ring, 3, padkit_Theme(map)->mapCursorColor, 0);
}

// A picture of w x h in stripes, so that a pixel put back from the wrong
// place shows.
SDL_Surface *Striped(int w, int h, int seed) {
    SDL_Surface *picture = Picture(w, h);
    for (int y = 0; y < h; y += 2) {
        SDL_Rect row = {0, Sint16(y), Uint16(w), 1};
        SDL_FillRect(picture, &row, SDL_MapRGB(picture->format, Uint8(seed * 40), Uint8(y * 9), Uint8(255 - seed * 20)));
    }
    return picture;
}

TEST_F(MapTest, CursorMovesShowWhatAFullRepaintShows) {
    const std::string walk = "right right right down down left left up right down down down left left left up up up "
                             "right right right right right down left left";
    const struct Case {
        const char *what;
        int visibleColumns, columns, visibleRows, rows, elements, spacing, toggle;
        std::vector<std::pair<int, int>> sizes;  // picture sizes, in turn
        int w, h;                                // 0: the map's own size
        bool beside;                             // beside a button: a click enters
        bool callback;
        std::string keys;
        int larger = 0;  // how much larger the selected pictures are
    } cases[] = {
        {"all shown, one size", 4, 4, 3, 3, 12, 2, 0, {{20, 20}}, 0, 0, false, false, walk},
        {"pictures of many sizes", 4, 4, 3, 3, 12, 2, 0,
         {{1, 1}, {20, 12}, {2, 3}, {9, 9}, {3, 20}, {17, 2}, {8, 8}, {10, 1}}, 0, 0, false, false, walk},
        {"scroll bars both ways", 3, 6, 2, 5, 27, 2, 0, {{16, 16}, {10, 14}}, 0, 0, false, false, walk + " " + walk},
        {"no spacing", 4, 4, 3, 3, 11, 0, 0, {{15, 15}, {12, 9}}, 0, 0, false, false, walk},
        {"pictures overlapping their neighbours", 4, 4, 3, 3, 12, -6, 0, {{20, 20}, {14, 18}}, 0, 0, false, false,
         walk},
        {"a rectangle smaller than its grid", 4, 4, 3, 3, 12, 2, 0, {{20, 20}}, 55, 40, false, false, walk},
        {"toggling between moves", 4, 4, 3, 3, 12, 2, 1, {{20, 20}, {11, 13}}, 0, 0, false, false,
         "click right click down click left click@9000 up right click right"},
        {"pressing between moves", 4, 4, 3, 3, 12, 2, 0, {{20, 20}, {11, 13}}, 0, 0, false, false,
         "click right click down click@9000 left up click right down right click left up"},
        {"pressing pictures whose pressed look is larger", 4, 4, 3, 3, 12, 4, 0, {{14, 14}}, 0, 0, false, false,
         "right click right down click left up click right down right click left up", 10},
        {"toggling pictures whose selected look is larger", 4, 4, 3, 3, 12, 4, 1, {{14, 14}}, 0, 0, false, false,
         "right click click right down click left up click click right down right click click left up", 10},
        {"beside a button, in and out", 4, 4, 3, 3, 12, 2, 1, {{20, 20}}, 0, 0, true, false,
         "click right down click esc click left up right"},
        {"a client callback", 4, 4, 3, 3, 12, 2, 1, {{20, 20}, {9, 5}}, 0, 0, false, true, walk + " click right"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ClearEvents();
        Widget *map = wMap(c.visibleColumns, c.columns, c.visibleRows, c.rows, c.spacing, c.toggle);
        for (int i = 0; i < c.elements; ++i) {
            const auto &size = c.sizes[size_t(i) % c.sizes.size()];
            // Every third element has a selected picture of its own, of
            // its size unless the case says: each look is drawn over the
            // other, which must leave nothing of itself around it.
            SDL_Surface *selected =
                i % 3 == 1 ? Striped(size.first + c.larger, size.second + c.larger, i + 3) : nullptr;
            wMap_AddElement(map, Striped(size.first, size.second, i), selected);
            // The map frees its pictures, the selected ones too.
        }
        if (c.w) wSetPosition(map, 100, 90, c.w, c.h);
        if (c.callback) wConnect(map, RecordEvent);
        Widget *root = c.beside ? KeepSizeLayout({map, wButton("OK", 0)}) : map;
        if (c.beside) wSetBackground(root, wBackgroundColor(RGB(200, 10, 10), RGB(10, 200, 10), 1));
        wDrawConstruct(root, nullptr);
        repainttest::Count count;
        // The element last pressed: drawn over the halo's inner frame, which
        // shows again once the cursor moves on.
        auto pressed = std::make_shared<int>(-1);
        repainttest::WatchRepaints(
            count,
            [map, pressed] {
                MapArgs *a = Args(map);
                const int cursor = (a->firstRow + a->cursorRow) * a->columns + a->firstColumn + a->cursorColumn;
                for (int i = 0; i < a->elementCount; ++i)
                    if (!a->toggleSelection && a->elements[i].selected) *pressed = i;
                if (cursor != *pressed) *pressed = -1;
                // While the cursor shows.
                return a->focused && *pressed < 0;
            },
            [root, map] { RepaintCursorMode(root, map); },
            [map] {
                MapArgs *a = Args(map);
                return "cursor " + std::to_string(a->cursorColumn) + ", " + std::to_string(a->cursorRow) +
                       " of " + std::to_string(a->firstColumn) + ", " + std::to_string(a->firstRow);
            });
        wKeys_Reset();
        wKeys_Script((SCREEN_UP + c.keys + " enter").c_str());
        wActivateConstruct(root, nullptr);
        repainttest::StopWatching();
        EXPECT_GE(count.compared, 8);
        EXPECT_EQ(count.different, 0) << count.first;
        wCloseConstruct(root);
    }
}

}  // namespace
