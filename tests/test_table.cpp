// Tables: sizes with and without scrolling, the text and alignment of cells,
// scrolling one row at a time by moving the rows' picture, and what the
// table hands over at close.
#include <limits.h>

#include <string>

#include "core/internal.h"
#include "repaint_helpers.h"
#include "screen_helpers.h"

namespace {

using TableTest = ScreenTest;

// The cast is unchecked, so pass only widgets made by wTable or wExTable. The record belongs to
// the widget, so don't use the result after Dispose or wCloseConstruct.
TableArgs *Args(Widget *table) { return static_cast<TableArgs *>(table->args); }

TEST_F(TableTest, FourIntegersInThreeColumnsMakeTwoRowsThatFit) {
    // Four cells in three columns round up to two rows, which the two shown rows can hold, so
    // dynamism stays 0. The rect is centred on the 320 by 240 screen: (320 - 185) / 2 = 67 and
    // (240 - 31) / 2 = 104, both rounded down. Spaces between the items of the format are
    // optional; the next test leaves them out.
    Widget *table = wTable(3, 2, "-i -i -i -i", 1, 2, 3, 4);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Args(table)->count, 4);
    EXPECT_EQ(Args(table)->rowCount, 2);
    EXPECT_EQ(table->dynamism, 0);
    EXPECT_TRUE(SameRect(table->rect, SDL_Rect{67, 104, 185, 31})) << RectText(table->rect);
    Dispose(table);
}

TEST_F(TableTest, MoreRowsThanShownMakeItFocusableAndWiderAtTheSameX) {
    // Five cells in two columns make three rows for two places, so this table has to scroll.
    // Centring a width of 135 would give x = (320 - 135) / 2 = 92, yet wTable leaves it at 97. The
    // height stays 31 because it follows the rows shown, not the rows held.
    Widget *table = wTable(2, 2, "-s-s-s-s-s", "a", "b", "c", "d", "e");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Args(table)->rowCount, 3);
    EXPECT_EQ(table->dynamism, 1);
    EXPECT_TRUE(SameRect(table->rect, SDL_Rect{97, 104, 135, 31})) << RectText(table->rect);
    // The extended form centres the wider table.
    Widget *ex = wExTable(2, 2, 0, nullptr, "-s-s-s-s-s", "a", "b", "c", "d", "e");
    EXPECT_TRUE(SameRect(ex->rect, SDL_Rect{92, 104, 135, 31})) << RectText(ex->rect);
    Dispose(table);
    Dispose(ex);
}

TEST_F(TableTest, RefusesTablesWithoutColumnsOrRows) {
    // Zero and negative sizes give null whether or not the format describes cells, so there is
    // nothing to dispose of here.
    EXPECT_EQ(wExTable(0, 3, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(wTable(2, 0, nullptr), nullptr);
    EXPECT_EQ(wTable(-1, 2, "-i", 5), nullptr);
}

// The ink of the default theme's text font.
Rgb Ink() { return Stored(33, 16, 33); }

// Where the ink of the table's first row lies, drawn on a fresh screen.
SDL_Rect CellInk(Widget *table) {
    // Drawing gives the table the construct that callers then reach with wGetConstruct for its
    // theme, so a caller has to end with wCloseConstruct.
    wDrawConstruct(table, nullptr);
    // The strip is 11 pixels high, one less than the step of 12 between rows, so ink of a second
    // row is not measured.
    const SDL_Rect row = {static_cast<Sint16>(table->rect.x + 4), static_cast<Sint16>(table->rect.y + 4),
                          static_cast<Uint16>(table->rect.w - 8), 11};
    return ScreenInk(row, Ink());
}

struct TextCase {
    const char *name;
    // Lambdas without captures convert to this plain pointer. A table is made only when its case
    // runs, so one is alive at a time.
    Widget *(*make)();
    const char *shown;  // null: nothing shown
};

TEST_F(TableTest, CellsShowTheirValueWithinTheCell) {
    // A zero integer and a null string both leave the cell blank. The extremes test the
    // conversion: INT_MIN has no positive counterpart in an int, and 3.4e38 lies just below the
    // largest float.
    const TextCase cases[] = {
        {"zero", [] { return wTable(1, 1, "-i", 0); }, nullptr},
        {"minus", [] { return wTable(1, 1, "-i", -42); }, "-42"},
        {"INT_MIN", [] { return wTable(1, 1, "-i", INT_MIN); }, "-2147483648"},
        {"float", [] { return wTable(1, 1, "-f", 2.5); }, "2.5"},
        {"huge float", [] { return wTable(1, 1, "-f", 3.4e38); }, "3.4e+38"},
        {"null string", [] { return wTable(1, 1, "-s", static_cast<const char *>(nullptr)); }, nullptr},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        Widget *table = c.make();
        ASSERT_NE(table, nullptr);
        const SDL_Rect ink = CellInk(table);
        nSDL_Font *font = wGetConstruct(table)->theme->font;
        if (!c.shown) {
            EXPECT_EQ(ink.w, 0);
        } else {
            const SDL_Rect expected = TextInk(font, c.shown, Ink());
            // Without this, a reference drawing that left no ink would match an empty cell and
            // pass.
            ASSERT_GT(expected.w, 0);
            EXPECT_EQ(ink.w, expected.w);
        }
        wCloseConstruct(table);
    }
}

TEST_F(TableTest, LongStringsStayInsideTheirCell) {
    // 98 characters shown at the most, and never past the cell's edge.
    std::string longText(200, 'W');
    Widget *table = wTable(2, 1, "-s-s", longText.c_str(), "x");
    wDrawConstruct(table, nullptr);
    // Seven pixels come off the table's width and the two columns share the rest. With a width of
    // 125 that is 118 / 2 = 59, so the first column covers offsets 4 to 62, and 62 is the one that
    // must stay free of ink.
    const int cellRight = table->rect.x + 4 + (table->rect.w - 6 - 1) / 2 - 1;
    const SDL_Rect beyond = {static_cast<Sint16>(cellRight), static_cast<Sint16>(table->rect.y + 4), 1, 11};
    // The first column's last pixel column is the grid line, never ink.
    EXPECT_EQ(ScreenInk(beyond, Ink()).w, 0);
    // The first cell does show its text up to there.
    const SDL_Rect first = {static_cast<Sint16>(table->rect.x + 4), static_cast<Sint16>(table->rect.y + 4),
                            static_cast<Uint16>(cellRight - table->rect.x - 4), 11};
    // Guards against a cell that passes the check above by drawing nothing at all.
    EXPECT_GT(ScreenInk(first, Ink()).w, 40);
    wCloseConstruct(table);
}

TEST_F(TableTest, AlignmentRightCentredAndTheTablesDefault) {
    // A cell's own alignment wins over the table's: 2 puts it right and 5 centres it in a
    // left-aligned table. -1 takes the table's alignment, and -3 in a left-aligned table ends up
    // left.
    struct Case {
        int tableAlign, cellAlign;
        int where;  // 0 left, 1 centred, 2 right
    } cases[] = {{0, 2, 2}, {0, 5, 1}, {2, -1, 2}, {1, -1, 1}, {0, -1, 0}, {0, -3, 0}};
    for (const Case &c : cases) {
        Widget *table = wExTable(1, 1, c.tableAlign, nullptr, nullptr);
        wTable_AddExString(table, "ab", c.cellAlign, nullptr, nullptr);
        const SDL_Rect ink = CellInk(table);
        nSDL_Font *font = wGetConstruct(table)->theme->font;
        const int t = nSDL_GetStringWidth(font, "ab");
        const SDL_Rect glyphs = TextInk(font, "ab", Ink());
        ASSERT_GT(glyphs.w, 0);
        const int cellX = table->rect.x + 4, cellW = table->rect.w - 6 - 1 - 1;
        // With cellW 57 and t 12, the text starts at offset 2 on the left, 1 + 45 / 2 = 23 when
        // centred and 57 - 2 - 12 = 43 on the right.
        int x = cellX + 2;
        if (c.where == 1) x = cellX + 1 + (cellW - t) / 2;
        if (c.where == 2) x = cellX + cellW - 2 - t;
        // glyphs.x is the distance from the start of the string to its first inked pixel, so it
        // has to be added before comparing with ink found on the screen.
        EXPECT_EQ(ink.x, x + glyphs.x) << c.tableAlign << " " << c.cellAlign;
        wCloseConstruct(table);
    }
}

TEST_F(TableTest, AStringPointerKeepsItsWholeWidth) {
    static const char text[] = "kept";
    Widget *table = wTable(1, 1, "-s", text);
    // Compares addresses, not characters: the cell holds the caller's pointer, so the string has
    // to outlive the table. Where pointers are wider than int, one read from the arguments as an
    // int would be cut and fail here.
    EXPECT_EQ(Args(table)->cells[0]->value.s, text);
    Dispose(table);
}

// A table of 5 rows of 2 cells showing 3, alone on its screen.
Widget *FiveRows() {
    Widget *table = wTable(2, 3, "-i-i-i-i-i-i-i-i-i-i", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    // ASSERT_NE can't be used in a function that returns a value, so a failure is recorded and the
    // null is still returned.
    EXPECT_NE(table, nullptr);
    return table;
}

// Down moves the rows one a press up to the last, Up back to the first, and
// no further either way; the moved picture, as shown, is what writing the
// shown rows in place gives.
TEST_F(TableTest, ScrollingMovesOneRowAPressAndStopsAtEitherEnd) {
    const struct {
        const char *script;
        int firstRow;
    } cases[] = {
        {SCREEN_UP "down down enter", 2},        {SCREEN_UP "down down down enter", 2},
        {SCREEN_UP "down down up up enter", 0},  {SCREEN_UP "down up up up enter", 0},
        {SCREEN_UP "up enter", 0},
    };
    for (const auto &c : cases) {
        Widget *table = FiveRows();
        wDrawConstruct(table, nullptr);
        wKeys_Script(c.script);
        EXPECT_EQ(ActivateTable(table), 1);
        EXPECT_EQ(Args(table)->firstRow, c.firstRow) << c.script;
        SDL_Surface *moved = SDL_ConvertSurface(PresentedScreen(), screen->format, 0);
        for (int i = 2 * c.firstRow; i < 2 * c.firstRow + 6; ++i) WriteCell(table, i);
        int differing = 0;
        for (int y = table->rect.y; y < table->rect.y + table->rect.h; ++y)
            for (int x = table->rect.x; x < table->rect.x + table->rect.w - 12; ++x)
                differing += PixelAt(moved, x, y) != ScreenPixel(x, y);
        EXPECT_EQ(differing, 0) << c.script;
        SDL_FreeSurface(moved);
        wCloseConstruct(table);
        wKeys_Reset();
    }
}

TEST_F(TableTest, LeavingScrollingShowsTheFirstRowsAgain) {
    Widget *table = FiveRows();
    Widget *layout = wBasicLayout(0);
    wSetPosition(layout, 0, 0, 320, 240);
    wAddWidget(layout, table);
    wAddWidget(layout, wButton("other", 0));
    const std::string before = ShotFile("table_before"), held = ShotFile("table_held"),
                      after = ShotFile("table_after");
    // Shown at once, while the click that leaves is still held, and after.
    const std::string script = std::string(SCREEN_UP) + "shot:" + before + " click down down +click ~50 shot:" +
                               held + " -click ~100 shot:" + after + " esc";
    EXPECT_EQ(RunScreen(layout, script.c_str()), 0);
    SDL_Surface *a = LoadShot(before), *h = LoadShot(held), *b = LoadShot(after);
    ASSERT_TRUE(a && h && b);
    int differing = 0, differingHeld = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            differing += PixelAt(a, x, y) != PixelAt(b, x, y);
            differingHeld += PixelAt(a, x, y) != PixelAt(h, x, y);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(differingHeld, 0);
    for (SDL_Surface *shot : {a, h, b}) SDL_FreeSurface(shot);
    for (const std::string &file : {before, held, after}) remove(file.c_str());
}

TEST_F(TableTest, ARectangleLowerThanItsRowsKeepsTheDrawingInsideIt) {
    // Drawn, then scrolled to the end and back: the rows below the
    // rectangle's bottom are neither drawn nor moved into view.
    const struct Case {
        int shown, h;
    } cases[] = {{3, 20}, {3, 30}, {1, 8}, {5, 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " rows shown, " + std::to_string(c.h) + " high");
        wKeys_Reset();
        Widget *table = wTable(2, c.shown, "-i-i-i-i-i-i-i-i-i-i-i-i", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
        ASSERT_NE(table, nullptr);
        wSetPosition(table, 60, 100, table->rect.w, c.h);
        EXPECT_EQ(InkOutsideActivation(table, SCREEN_UP "down down down down up enter"), 0);
    }
}

TEST_F(TableTest, WriteCellIgnoresNegativeIndicesAndFillsMissingCells) {
    // Three cells in two columns leave row 1 without its second cell. Its index, 3, equals the
    // count and so lies just past the stored cells.
    Widget *table = wTable(2, 2, "-i-i-i", 1, 2, 3);
    wDrawConstruct(table, nullptr);
    const Rgb fill = ColourRgb(wGetConstruct(table)->theme->fillColor);
    // Cell 3, the missing end of row 1, painted over and written again.
    const int x = table->rect.x + 4 + (table->rect.w - 7) / 2 + 2, y = table->rect.y + 4 + 12 + 3;
    DrawFillRectXY(screen, x - 2, y - 2, 5, 5, RGB(255, 0, 0));
    WriteCell(table, -1);  // nothing: no cell before the first
    EXPECT_EQ(ScreenPixel(x, y), Stored(255, 0, 0));
    WriteCell(table, 3);
    EXPECT_EQ(ScreenPixel(x, y), fill);
    wCloseConstruct(table);
}

// One screen showing `image` behind a cell, drawn and closed.
void ShowImageCell(SDL_Surface *image) {
    Background *ground = wBackgroundImage(image, 5);
    Widget *table = wTable(1, 1, nullptr);
    EXPECT_EQ(wTable_AddExInt(table, 7, -1, nullptr, ground), 1);
    wDrawConstruct(table, nullptr);
    wCloseConstruct(table);
}

TEST_F(TableTest, CellImagesStayTheCallersAcrossScreens) {
    // The close frees the cell's Background record (the sanitizer build
    // reports it if lost) but never its image: the same image serves two
    // screens in turn, and the caller frees it once at the end. A surface
    // freed by the toolkit would lose a reference, which the count shows in
    // every build.
    SDL_Surface *image = SDL_CreateRGBSurface(0, 8, 8, 16, 0, 0, 0, 0);
    ASSERT_NE(image, nullptr);
    DrawFillRect(image, nullptr, SDL_MapRGB(image->format, 200, 0, 0));
    ++image->refcount;  // a reference of the test's own, so a wrong free is seen
    for (int screenNo = 0; screenNo < 2; ++screenNo) {
        SCOPED_TRACE(screenNo);
        ShowImageCell(image);
        EXPECT_EQ(image->refcount, 2);
    }
    SDL_FreeSurface(image);
    SDL_FreeSurface(image);
}

TEST_F(TableTest, OutOfMemoryKeepsNothing) {
    Widget *made = nullptr;
    // The first function makes the attempt and the second clears up after it. Setting made back to
    // null there keeps a later pass from disposing of the same table twice.
    WalkAllocationFailures(
        [&](long) {
            made = wTable(2, 2, "-i-s-f", 1, "a", 2.0);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    WalkAllocationFailures(
        [&](long) {
            // Four cells in three columns are two rows with one shown, so this walks the failures
            // of a table that scrolls, while the one above fits.
            made = wExTable(3, 1, 0, nullptr, "-i-i-i-i", 1, 2, 3, 4);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    Widget *table = wTable(2, 2, nullptr);
    WalkAllocationFailures([&](long) {
        // One table lives through the whole walk and keeps the strings already added, so the count
        // is read afresh on each pass.
        const int before = Args(table)->count;
        const int added = wTable_AddString(table, "s");
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(added, 0);
            EXPECT_EQ(Args(table)->count, before);
        }
    });
    Dispose(table);
}

// ---- Scrolling against a full repaint ----

// The table scrolled to its `firstRow` drawn from scratch: the whole tree,
// then every cell of the shown rows (an incomplete last row's missing cells
// as the table's fill) and the scroll bar at full strength.
void RepaintScrolled(Widget *root, Widget *table) {
    TableArgs *a = Args(table);
    const int first = a->firstRow;
    wDrawWidget(root);
    a->firstRow = first;
    for (int r = 0; r < a->visibleRows; ++r)
        for (int c = 0; c < a->columns; ++c) WriteCell(table, (first + r) * a->columns + c);
    DrawVScrollBar(SDL_GetVideoSurface(), padkit_Theme(table), table,
                   table->rect.h + 12 * (a->rowCount - a->visibleRows), 12 * first);
}

TEST_F(TableTest, ScrollingShowsWhatAFullRepaintShows) {
    const std::string walk = " down down down down down down down down down down down down up up up down down";
    const struct Case {
        const char *what;
        int columns, shown, cells;
        int x, y, h;        // a place and a height of its own when h > 0
        bool inLayout;      // in a layout with a background, beside a label
        bool dressed;       // strings, backgrounds, alignments
        std::string keys;
    } cases[] = {
        {"100 rows, 10 shown", 4, 10, 400, 0, 0, 0, false, false, walk + walk + walk + walk + walk + walk},
        {"an incomplete last row", 3, 3, 22, 0, 0, 0, false, false, walk},
        {"one row shown", 2, 1, 13, 0, 0, 0, false, false, walk},
        {"strings, backgrounds and alignments", 3, 4, 40, 0, 0, 0, false, true, walk},
        {"in a layout with a background", 3, 4, 40, 0, 0, 0, true, true, walk},
        {"a rectangle lower than its rows", 2, 4, 24, 60, 100, 30, false, false, walk},
        {"partly below the screen", 2, 4, 24, 60, 200, 0, false, false, walk},
        {"partly above the screen", 2, 4, 24, 60, -20, 0, false, true, walk},
    };
    static const char *const words[] = {"alpha", "b", "a longer string than fits", "", "x-ray"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        wKeys_Reset();
        Widget *table = wTable(c.columns, c.shown, nullptr);
        ASSERT_NE(table, nullptr);
        for (int i = 0; i < c.cells; ++i) {
            if (!c.dressed) {
                ASSERT_TRUE(wTable_AddInt(table, i * 37 - 300));
            } else if (i % 3 == 0) {
                Background *ground = i % 2 ? wBackgroundColor(RGB(Uint8(i * 20), 90, 200), RGB(250, 250, Uint8(i * 6)), 1)
                                           : nullptr;
                ASSERT_TRUE(wTable_AddExString(table, words[i % 5], i % 4, nullptr, ground));
            } else {
                ASSERT_TRUE(wTable_AddExFloat(table, i * 1.5f, i % 3, nullptr, nullptr));
            }
        }
        if (c.x || c.y || c.h) wSetPosition(table, c.x, c.y, table->rect.w, c.h ? c.h : table->rect.h);
        Widget *root = table;
        if (c.inLayout) {
            root = KeepSizeLayout({wLabel("Rows", 0), table});
            wSetPosition(root, 0, 0, 320, 240);
            wSetBackground(root, wBackgroundColor(RGB(200, 10, 10), RGB(10, 200, 10), 1));
        }
        wDrawConstruct(root, nullptr);
        repainttest::Count count;
        repainttest::WatchRepaints(
            count, [] { return true; }, [root, table] { RepaintScrolled(root, table); },
            [table] { return "first row " + std::to_string(Args(table)->firstRow); });
        wKeys_Script((SCREEN_UP + c.keys + " enter").c_str());
        EXPECT_EQ(ActivateTable(table), 1);
        repainttest::StopWatching();
        EXPECT_GE(count.compared, 8);
        EXPECT_EQ(count.different, 0) << count.first;
        wCloseConstruct(root);
    }
}

}  // namespace
