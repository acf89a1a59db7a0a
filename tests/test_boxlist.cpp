// The box list and the box explorer: geometry, drawing, the outer and inner
// modes, selection, and browsing a real folder tree.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "files/EasyFiles_internal.h"
#include "list_helpers.h"
#include "widgets/ListShared.h"

using namespace listtest;

namespace {

class BoxListTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetTracking();
    }
    void TearDown() override {
        ResetTracking();
        ScreenTest::TearDown();
    }
};

// A box of 3 rows at (120, 100, 80, 40) over `n` numbered items.
constexpr int kX = 120, kY = 100, kW = 80;  // 40 high

Rgb Blend(Uint32 a, Uint32 b) {
    Rgb x = ColourRgb(a), y = ColourRgb(b);
    return {(x.r + y.r) / 2, (x.g + y.g) / 2, (x.b + y.b) / 2};
}
bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

// Pixels of a font colour in row `row` of the box's text area.
int InkInRow(SDL_Surface *surface, int row, Rgb colour) {
    int n = 0;
    for (int y = kY + 2 + 12 * row; y < kY + 14 + 12 * row; ++y)
        for (int x = kX + 3; x < kX + 40; ++x) n += PixelAt(surface, x, y) == colour;
    return n;
}

}  // namespace

// ---- Construction ----

struct RowsCase {
    int rows;
    int shown;
    int h;
    int y;
};

TEST_F(BoxListTest, BoxListTakesItsRowsHeightAndCentredPlace) {
    const RowsCase cases[] = {{0, 8, 100, 70}, {-3, 8, 100, 70}, {3, 3, 40, 100}, {1, 1, 16, 112},
                              {20, 20, 244, -2}};
    for (const RowsCase &c : cases) {
        SCOPED_TRACE(c.rows);
        Widget *box = wBoxList(Numbered(nullptr, 2), c.rows, 1);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->type, WIDGET_BOX_LIST);
        EXPECT_EQ(Args(box)->visibleRows, c.shown);
        EXPECT_EQ(box->rect.h, c.h);
        EXPECT_EQ(box->rect.y, c.y);
        wMenu_Close(Args(box)->menu);
        free(box->args);
        free(box);
    }
    EXPECT_EQ(wBoxList(nullptr, 3, 1), nullptr);
}

TEST_F(BoxListTest, BoxListKeepsNothingWhenMemoryRunsOut) {
    Menu *menu = Numbered(nullptr, 2);
    WalkAllocationFailures([&](long) {
        Widget *box = wBoxList(menu, 3, 1);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(box, nullptr);
        } else {
            ASSERT_NE(box, nullptr);
            free(box->args);
            free(box);
        }
    });
    wMenu_Close(menu);
}

// ---- Drawing ----

TEST_F(BoxListTest, BoxListDrawnUnderANarrowerClipStaysInsideIt) {
    // The rows are drawn under the text area's clip, which must narrow the
    // clip in force rather than replace it: idle and browsing, scrolling or
    // not, with clips through the rows' labels and across the rows.
    struct Case {
        int entries;
        int state;
        SDL_Rect clip;
    } cases[] = {
        {3, 0, Rect(120, 0, 30, 240)},  {3, 2, Rect(130, 0, 20, 240)},
        {10, 2, Rect(0, 90, 320, 14)},  {10, 0, Rect(125, 95, 40, 20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, state " << c.state);
        Widget *box = wBoxList(Numbered(nullptr, c.entries), 4, 1);
        wDrawConstruct(box, nullptr);
        Args(box)->state = c.state;
        int inside = 0;
        EXPECT_EQ(DrawnOutsideClip(box, c.clip, &inside), 0);
        EXPECT_GT(inside, 0);
        Args(box)->state = 0;
        wCloseConstruct(box);
    }
}

TEST_F(BoxListTest, ScrollBarIsVeiledWhileTheBoxIsNotBrowsed) {
    KeptTheme kept;
    Theme *theme = kept.theme;
    Widget *box = wBoxList(Numbered(nullptr, 10), 3, 1);
    wSetFreedArgs(box, FREED_THEME);
    wDrawConstruct(box, theme);
    // Idle: the track under a half-transparent veil of the idle fill, and the
    // line that closes the text area.
    EXPECT_TRUE(Near(ScreenPixel(kX + kW - 10, kY + 12), Blend(theme->boundsColor, theme->idleFillColor)))
        << ScreenPixel(kX + kW - 10, kY + 12);
    EXPECT_EQ(ScreenPixel(kX + kW - 12, kY + 20), ColourRgb(theme->boundsInnerColor));
    EXPECT_EQ(ScreenPixel(kX + 1, kY + 20), ColourRgb(theme->boundsColor));
    // No cursor bar while idle.
    EXPECT_EQ(ScreenPixel(kX + 30, kY + 3), ColourRgb(theme->idleFillColor));
    wCloseConstruct(box);

    // Browsing: the bar as it is, and the cursor bar on the first row.
    box = wBoxList(Numbered(nullptr, 10), 3, 1);
    wSetFreedArgs(box, FREED_THEME);
    Drive(box, Shot("inner") + " esc", theme);
    SDL_Surface *shot = LoadShot("inner");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(PixelAt(shot, kX + kW - 10, kY + 12), ColourRgb(theme->boundsColor));
    EXPECT_EQ(PixelAt(shot, kX + 40, kY + 3), ColourRgb(Darker(theme->itemCursorColor, 15)));
    EXPECT_EQ(PixelAt(shot, kX + 40, kY + 15), ColourRgb(theme->activeFillColor));
    SDL_FreeSurface(shot);
}

// The veil spans the bar's 11 columns up to the box's right edge, inside the
// box's 2-pixel margin top and bottom: a box not browsed (state 1) shows
// every pixel there half way between the browsed box's (state 2, the same
// fill) and the fill; the line left of it closes the text area.
TEST_F(BoxListTest, TheVeilCoversTheBarsElevenColumnsUpToTheRightEdge) {
    KeptTheme kept;
    Theme *theme = kept.theme;
    theme->selectFillColor = theme->activeFillColor;
    SDL_Surface *shown[2];
    for (int state : {1, 2}) {
        Widget *box = wBoxList(Numbered(nullptr, 10), 3, 1);
        wSetFreedArgs(box, FREED_THEME);
        Construct *construct = wNewConstruct(box);
        ASSERT_NE(construct, nullptr);
        wConstruct_DontSaveImage(construct);
        wConstruct_SetCustomTheme(construct, theme);
        Args(box)->state = Uint8(state);
        DrawFillRect(screen, nullptr, RGB(40, 40, 40));
        wDrawWidget(box);
        shown[state - 1] = CopyScreen();
        Args(box)->state = 0;
        wCloseConstruct(box);
    }
    const int kH = 40;
    for (int y = kY; y < kY + kH; ++y)
        for (int x = kX + kW - 12; x < kX + kW + 1; ++x) {
            const Rgb veiled = PixelAt(shown[0], x, y), plain = PixelAt(shown[1], x, y);
            const bool inVeil = x >= kX + kW - 11 && x < kX + kW && y >= kY + 2 && y < kY + kH - 2;
            if (x == kX + kW - 12 && y >= kY + 2 && y < kY + kH - 2) {
                EXPECT_EQ(veiled, ColourRgb(theme->boundsInnerColor)) << x << ", " << y;
            } else if (inVeil) {
                const Rgb under = plain, fill = ColourRgb(theme->activeFillColor);
                const Rgb half{(under.r + fill.r) / 2, (under.g + fill.g) / 2, (under.b + fill.b) / 2};
                EXPECT_TRUE(Near(veiled, half)) << x << ", " << y << ": " << veiled << " for " << half;
            } else if (x != kX + kW - 12) {
                EXPECT_EQ(veiled, plain) << x << ", " << y;
            }
        }
    for (SDL_Surface *s : shown) SDL_FreeSurface(s);
}

// A sub-menu without a title is an entry without text: its row shows no
// letters, and the rows after it are drawn as usual.
TEST_F(BoxListTest, AnUntitledSubMenuShowsAnEmptyRow) {
    KeptTheme kept;
    Menu *menu = wMenu(nullptr);
    wMenu_AddMenu(menu, Numbered(nullptr, 2));
    wMenu_AddItem(menu, "Item");
    Widget *box = wBoxList(menu, 3, 1);
    wSetFreedArgs(box, FREED_THEME);
    wDrawConstruct(box, kept.theme);
    SDL_Surface *shown = CopyScreen();
    SDL_Rect firstRow = {kX + 3, kY + 2, 30, 12}, secondRow = {kX + 3, kY + 14, 30, 12};
    const Rgb fill = ColourRgb(kept.theme->idleFillColor);
    int inFirst = 0, inSecond = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x) {
            inFirst += PixelAt(shown, firstRow.x + x, firstRow.y + y) != fill;
            inSecond += PixelAt(shown, secondRow.x + x, secondRow.y + y) != fill;
        }
    EXPECT_EQ(inFirst, 0) << "no text in the untitled entry's row";
    EXPECT_GT(inSecond, 0) << "the next row's text";
    SDL_FreeSurface(shown);
    wCloseConstruct(box);

    // Browsed: the cursor moves onto it and off it, row by row.
    menu = wMenu(nullptr);
    wMenu_AddItem(menu, "Item");
    wMenu_AddMenu(menu, Numbered(nullptr, 2));
    box = wBoxList(menu, 3, 1);
    wSetFreedArgs(box, FREED_THEME);
    Drive(box, "down ~50 up ~50 esc", kept.theme);
}

TEST_F(BoxListTest, MarkedEntriesUseTheMarkedFontAndSubMenusShowTheArrow) {
    KeptTheme kept;
    Theme *theme = kept.theme;
    Menu *menu = wMenu(nullptr);
    wMenu_AddMenu(menu, Items("Sub", {"deep"}));
    wMenu_AddItem(menu, "plain");
    wMenu_AddItem(menu, "chosen");
    Widget *box = wBoxList(menu, 3, 0);
    ASSERT_EQ(wList_SelectPath(box, "/Sub/deep"), 1);
    ASSERT_EQ(wList_SelectPath(box, "/chosen"), 1);
    wSetFreedArgs(box, FREED_THEME);
    wDrawConstruct(box, theme);
    Rgb plain = Stored(82, 56, 90), marked = Stored(156, 32, 33);
    EXPECT_GT(InkInRow(screen, 0, marked), 0);
    EXPECT_EQ(InkInRow(screen, 0, plain), 0);
    EXPECT_GT(InkInRow(screen, 1, plain), 0);
    EXPECT_EQ(InkInRow(screen, 1, marked), 0);
    EXPECT_GT(InkInRow(screen, 2, marked), 0);
    // The arrow of the sub-menu row: the same pixels as the theme's picture.
    SDL_Surface *arrow = theme->itemArrowImage;
    const int ax = kX + 2 + (kW - 4) - 8, ay = kY + 5;
    int same = 0, opaque = 0;
    Rgb key = {255, 0, 0};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            Rgb p = PixelAt(arrow, x, y);
            if (p == key || Stored(p.r, p.g, p.b) == Stored(255, 0, 0)) continue;
            ++opaque;
            same += ScreenPixel(ax + x, ay + y) == p;
        }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(same, opaque);
    EXPECT_NE(ScreenPixel(ax + 2, ay + 12 + 3), PixelAt(arrow, 2, 3));
    wCloseConstruct(box);
}

// ---- Modes ----

TEST_F(BoxListTest, OnlyActivableBoxBrowsesAtOnceAndEnterOrEscLeaveIt) {
    struct Case {
        const char *keys;
        int result;
    } cases[] = {{"enter", 1}, {"esc", 0}, {"down enter", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        ResetTracking();
        ClearEvents();
        Widget *box = wBoxList(Numbered(nullptr, 4), 3, 1);
        wConnect(box, Track);
        EXPECT_EQ(Drive(box, c.keys), c.result);
        std::vector<int> events = EventsOf(box);
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0], 1);
        EXPECT_EQ(events[1], 2);
        EXPECT_EQ(SeenEvents()[1].state, 2);
        EXPECT_EQ(CountOf(events, 4), 0);
    }
}

TEST_F(BoxListTest, WithTwoActivableWidgetsEscInsideTheBoxReturnsToTheOuterModeFirst) {
    Widget *layout = wBasicLayout(0);
    Widget *box = wBoxList(Numbered(nullptr, 4), 3, 1);
    Widget *button = wButton("OK", 0);
    wAddWidget(layout, box);
    wAddWidget(layout, button);
    wConnect(box, Track);
    // Outer: Click enters; inner: Esc goes back out; outer: a letter is an
    // unhandled key there, Down leaves the box.
    Drive(layout, "a click down esc a down esc");
    EXPECT_EQ(EventsOf(box), std::vector<int>({1, 4, 2, 2, 4, 5}));
    const auto &seen = SeenEvents();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[1].state, 1);
    EXPECT_EQ(seen[2].state, 2);
    EXPECT_EQ(seen[3].cursor, 1);
    EXPECT_EQ(seen[4].state, 1);
}

struct DialogCase {
    const char *name;
    int maxSelectable;
    const char *keys;
    int selected;  // item 1 selected afterwards
    int actions;   // events 3
};

TEST_F(BoxListTest, InsideADialogEnterConfirmsWithoutTogglingWhileClickToggles) {
    const DialogCase cases[] = {
        {"enter passes through", 3, "down enter", 0, 0},
        {"click toggles", 3, "down click enter", 1, 1},
        {"single choice takes enter", 1, "down enter", 1, 1},
    };
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        ClearEvents();
        Menu *menu = Numbered(nullptr, 4);
        Widget *dialog = wDialog2("Pick", "OK", "Cancel");
        Widget *box = wBoxList(menu, 3, c.maxSelectable);
        wSetFreedArgs(box, FREED_MENU);
        wAddWidget(dialog, box);
        wConnect(box, Track);
        EXPECT_EQ(Drive(dialog, c.keys), 1);
        EXPECT_EQ(wMenu_IsSelected(menu, 1), c.selected);
        EXPECT_EQ(CountOf(EventsOf(box), 3), c.actions);
        wMenu_Close(menu);
    }
}

struct SelectCase {
    const char *name;
    int maxSelectable;
    const char *keys;
    std::vector<int> selected;
    int actions;
};

TEST_F(BoxListTest, ClicksSelectByTheModeAndTheLimit) {
    const SelectCase cases[] = {
        {"nothing selectable", 0, "click down click", {}, 2},
        {"negative selects nothing", -1, "click", {}, 1},
        {"single choice moves", 1, "click down click", {1}, 2},
        {"limit of two", 2, "click down click down click", {0, 1}, 2},
        {"deselect at the limit", 2, "click down click click down click", {0, 2}, 4},
        {"enter acts like click", 2, "down enter", {1}, 1},
    };
    for (const SelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        ClearEvents();
        Menu *menu = Numbered(nullptr, 4);
        Widget *box = wBoxList(menu, 3, c.maxSelectable);
        wSetFreedArgs(box, FREED_MENU);
        wConnect(box, Track);
        // Esc leaves without acting (Enter on an item would act too).
        Drive(box, std::string(c.keys) + " esc");
        for (int i = 0; i < 4; ++i) {
            bool expected = std::find(c.selected.begin(), c.selected.end(), i) != c.selected.end();
            EXPECT_EQ(wMenu_IsSelected(menu, i), expected ? 1 : 0) << "item " << i;
        }
        EXPECT_EQ(CountOf(EventsOf(box), 3), c.actions);
        wMenu_Close(menu);
    }
}

struct MoveCase {
    const char *name;
    const char *keys;
    int first;
    int cursor;
};

TEST_F(BoxListTest, CursorWrapsToTheLastEntryOnTheBottomRowUnlessCtrlIsHeld) {
    const MoveCase cases[] = {
        {"up from the top", "up", 7, 2},
        {"down scrolls", "down down down", 1, 2},
        {"down from the bottom", "up down", 0, 0},
        {"ctrl up stays", "ctrl+up", 0, 0},
        {"ctrl down stays", "up ctrl+down", 7, 2},
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResetTracking();
        KeptTheme kept;
        Widget *box = wBoxList(Numbered(nullptr, 10), 3, 1);
        wSetFreedArgs(box, FREED_THEME);
        wConnect(box, Track);
        Drive(box, std::string(c.keys) + " " + Shot("moved") + " enter", kept.theme);
        Seen last = LastSeen(2);
        EXPECT_EQ(last.first, c.first);
        EXPECT_EQ(last.cursor, c.cursor);
        SDL_Surface *shot = LoadShot("moved");
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(PixelAt(shot, kX + 40, kY + 3 + 12 * c.cursor), ColourRgb(Darker(kept.theme->itemCursorColor, 15)));
        SDL_FreeSurface(shot);
    }
}

TEST_F(BoxListTest, SubMenusOpenInPlaceAndLeftGoesBackUp) {
    Menu *menu = wMenu("Top");
    wMenu_AddItem(menu, "a");
    Menu *sub = Items("Sub", {"x", "y", "z"});
    wMenu_AddMenu(menu, sub);
    Widget *box = wBoxList(menu, 3, 1);
    wSetFreedArgs(box, FREED_MENU);
    wConnect(box, Track);
    std::vector<std::string> paths;
    OnEvent() = [&](Widget *widget, int event) {
        if (event != 2) return;
        char path[PADKIT_LIST_PATH_SIZE];
        wList_GetCurrentPath(widget, path);
        const char *label = wList_GetCurrentStr(widget);
        paths.push_back(std::string(path) + ":" + (label ? label : ""));
    };
    // Down, Click opens, down, Right on an item does nothing, Left goes up,
    // Left at the top does nothing.
    Drive(box, "down click down right left left enter");
    EXPECT_EQ(paths, std::vector<std::string>({"/Top:a", "/Top:Sub", "/Top/Sub:x", "/Top/Sub:y", "/Top:a"}));
    EXPECT_EQ(LastSeen(2).menu, menu);
    wMenu_Close(menu);
}

TEST_F(BoxListTest, ReplacingTheMenuOfAShownBoxLeaksNothing) {
    Widget *box = wBoxList(Numbered(nullptr, 10), 3, 1);
    wConnect(box, Track);
    OnEvent() = [](Widget *widget, int event) {
        if (event == 3) wList_SetMenu(widget, Items("New", {"one", "two"}));
    };
    Drive(box, "down down down down click up enter");
    EXPECT_EQ(LastSeen(2).cursor, 0);
    EXPECT_EQ(LastSeen(2).first, 0);
}

// ---- Drawing only what changes the screen ----

namespace {

// A dialog holding a layout with a label and a box list of 4 rows over 12
// items and a sub-menu, as the file boxes hold their explorer.
struct BoxInDialog {
    Widget *dialog = wDialog2("Pick", "OK", "Cancel");
    Widget *label = wLabel("--", 0);
    Widget *box = nullptr;
    BoxInDialog() {
        Menu *menu = Numbered(nullptr, 12);
        wMenu_AddMenu(menu, Items("Sub", {"one", "two", "three"}));
        box = wBoxList(menu, 4, 0);
        Widget *layout = wBasicLayout(0);
        wAddWidget(dialog, layout);
        wAddWidget(layout, label);
        wAddWidget(layout, box);
        wSetFreedArgs(dialog, FREED_THEME);
    }
};

std::string Text(const SDL_Rect &r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           ", " + std::to_string(r.h) + ")";
}

std::vector<std::string> ShotNames(const std::string &prefix, int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Browsing keys, each followed by a screenshot: moves and wraps, a sub-menu
// opened and left, clicks (an action, then the click as a key), a key the box
// does not handle.
std::string BrowsingScript(const std::vector<std::string> &shots) {
    const char *keys[] = {"down", "down", "up", "up", "up", "down", "right", "down",
                          "left", "click", "a", "+ctrl down down -ctrl", "down"};
    std::string script;
    size_t i = 0;
    for (const char *key : keys) script += std::string(key) + " " + Shot(shots.at(i++)) + " ";
    return script + "esc";
}

}  // namespace

// The browsing loop shows the box without drawing it once more when the
// callback's turn has just drawn it. The screens must be those of drawing it
// again: run the same browsing with a theme whose scroll-bar arrow carries
// per-surface alpha at full opacity (drawn the same, but the loop then always
// draws again) and compare every screenshot and the number of flips.
TEST_F(BoxListTest, BrowsingShowsTheScreensOfDrawingTheBoxAgain) {
    const int n = 13;
    struct Run {
        std::vector<std::string> shots;
        long flips = 0;
    } runs[2];
    // The callback draws over the box and around it, and changes the label.
    auto onEvent = [](Widget *widget, int event) {
        if (event != 2) return;
        DrawFillRectXY(SDL_GetVideoSurface(), widget->rect.x - 6, widget->rect.y - 3, 30, 9,
                       RGB(200, 0, 200));
    };
    for (int run = 0; run < 2; ++run) {
        KeptTheme kept;
        if (run == 1) SDL_SetAlpha(kept.theme->upArrowImage, SDL_SRCALPHA, 255);
        BoxInDialog screenUnderTest;
        wConnect(screenUnderTest.box, Track);
        OnEvent() = onEvent;
        DrawFillRect(screen, nullptr, RGB(10, 90, 30));
        runs[run].shots = ShotNames("browse" + std::to_string(run) + "-", n);
        const long before = FlipCount();
        Drive(screenUnderTest.dialog, BrowsingScript(runs[run].shots), kept.theme);
        runs[run].flips = FlipCount() - before;
        int changes = 0;
        for (const Seen &seen : SeenEvents()) changes += seen.event == 2;
        EXPECT_GT(changes, 8);
        ResetTracking();
    }
    EXPECT_EQ(runs[0].flips, runs[1].flips);
    for (int i = 0; i < n; ++i) {
        SDL_Surface *shown = LoadShot(runs[0].shots[i]);
        SDL_Surface *drawnAgain = LoadShot(runs[1].shots[i]);
        ASSERT_NE(shown, nullptr) << i;
        ASSERT_NE(drawnAgain, nullptr) << i;
        EXPECT_EQ(Differences(shown, drawnAgain, Rect(0, 0, 320, 240)), 0) << "after key " << i;
        SDL_FreeSurface(shown);
        SDL_FreeSurface(drawnAgain);
    }
}

int Quiet(Widget *, int) { return 1; }

// The same from the other side: with a callback that draws nothing, the
// callback's turn draws the box and the loop only shows it; without one,
// the loop draws it itself. The screens must be the same.
TEST_F(BoxListTest, BrowsingWithAQuietCallbackShowsWhatBrowsingWithoutOneShows) {
    const int n = 13;
    std::vector<std::string> shots[2];
    long flips[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        KeptTheme kept;
        BoxInDialog screenUnderTest;
        if (run == 0) wConnect(screenUnderTest.box, Quiet);
        DrawFillRect(screen, nullptr, RGB(10, 90, 30));
        shots[run] = ShotNames("quiet" + std::to_string(run) + "-", n);
        const long before = FlipCount();
        Drive(screenUnderTest.dialog, BrowsingScript(shots[run]), kept.theme);
        flips[run] = FlipCount() - before;
    }
    EXPECT_EQ(flips[0], flips[1]);
    for (int i = 0; i < n; ++i) {
        SDL_Surface *a = LoadShot(shots[0][i]);
        SDL_Surface *b = LoadShot(shots[1][i]);
        ASSERT_NE(a, nullptr) << i;
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(Differences(a, b, Rect(0, 0, 320, 240)), 0) << "after key " << i;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

// What the browsing loop relies on: drawing a browsed box with its focus
// frame a second time changes no pixel, whatever lies behind it (the theme's
// bar, a background that paints nothing, a gradient), whether it scrolls or
// not, at any size, under any clip rectangle.
TEST_F(BoxListTest, DrawingTheBrowsedBoxAgainChangesNoPixel) {
    KeptTheme kept;
    Background nothing = {0, 0, nullptr, 9};
    Background gradient = {RGB(250, 0, 0), RGB(0, 0, 250), nullptr, 1};
    Background *backgrounds[] = {nullptr, &nothing, &gradient};
    const SDL_Rect rects[] = {{120, 100, 80, 40}, {10, 10, 300, 52}, {150, 150, 12, 12},
                              {200, 20, 30, 6},   {300, 200, 40, 60}};
    const SDL_Rect clips[] = {{0, 0, 320, 240}, {130, 110, 30, 7}, {0, 0, 320, 105}};
    const int items[] = {2, 30};
    for (Background *bg : backgrounds)
        for (const SDL_Rect &rect : rects)
            for (const SDL_Rect &clip : clips)
                for (int count : items) {
                    Widget *box = wBoxList(Numbered(nullptr, count), 3, 1);
                    wSetFreedArgs(box, FREED_THEME | FREED_BACKGROUNDS);
                    wSetBackground(box, bg);
                    Construct *construct = wNewConstruct(box);
                    ASSERT_NE(construct, nullptr);
                    wConstruct_DontSaveImage(construct);
                    wConstruct_SetCustomTheme(construct, kept.theme);
                    box->rect = rect;
                    Args(box)->state = 2;
                    Args(box)->cursor = 1;
                    for (int y = 0; y < 240; ++y)
                        DrawFillRectXY(screen, 0, y, 320, 1, RGB(Uint8(y), Uint8(3 * y), 77));
                    SDL_Rect window = clip;
                    SDL_SetClipRect(screen, &window);
                    wDrawWidget(box);
                    wDrawBounds(box);
                    SDL_Surface *once = CopyScreen();
                    wDrawWidget(box);
                    wDrawBounds(box);
                    SDL_SetClipRect(screen, nullptr);
                    EXPECT_EQ(Differences(once, screen, Rect(0, 0, 320, 240)), 0)
                        << "box " << Text(rect) << ", clip " << Text(clip) << ", "
                        << count << " items, background " << (bg ? bg->kind : -1);
                    SDL_FreeSurface(once);
                    Args(box)->state = 0;
                    wCloseConstruct(box);
                }
}

// Boxes of other heights and fills drawn in between must not change what a
// box shows, veil included.
TEST_F(BoxListTest, TheVeilFollowsEachBoxsHeightAndFill) {
    KeptTheme kept;
    struct Look {
        int rows, state;
    } looks[] = {{3, 0}, {5, 1}, {3, 1}, {8, 0}, {3, 0}};
    std::vector<SDL_Surface *> first(5, nullptr);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 5; ++i) {
            Widget *box = wBoxList(Numbered(nullptr, 20), looks[i].rows, 1);
            wSetFreedArgs(box, FREED_THEME);
            Construct *construct = wNewConstruct(box);
            ASSERT_NE(construct, nullptr);
            wConstruct_DontSaveImage(construct);
            wConstruct_SetCustomTheme(construct, kept.theme);
            Args(box)->state = Uint8(looks[i].state);
            DrawFillRect(screen, nullptr, RGB(40, 40, 40));
            wDrawWidget(box);
            SDL_Surface *shown = CopyScreen();
            if (pass == 0) {
                first[i] = shown;
            } else {
                EXPECT_EQ(Differences(first[i], shown, Rect(0, 0, 320, 240)), 0) << "look " << i;
                SDL_FreeSurface(shown);
            }
            Args(box)->state = 0;
            wCloseConstruct(box);
        }
    // The veil is there: half the fill over the track.
    EXPECT_TRUE(Near(PixelAt(first[0], kX + kW - 10, kY + 12),
                     Blend(kept.theme->boundsColor, kept.theme->idleFillColor)));
    for (SDL_Surface *s : first) SDL_FreeSurface(s);
}

// ---- The explorer ----

namespace {

// A folder tree made for one test, entered as the working folder:
//   docs/pics/a.txt, docs/pics/b.bmp, docs/notes.txt, docs/other.bmp
class ExplorerTest : public BoxListTest {
protected:
    void SetUp() override {
        BoxListTest::SetUp();
        char pattern[] = "/tmp/padkit-explorer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(root.c_str()), 0);
        ASSERT_EQ(mkdir("docs", 0700), 0);
        ASSERT_EQ(mkdir("docs/pics", 0700), 0);
        for (const char *file : {"docs/pics/a.txt", "docs/pics/b.bmp", "docs/notes.txt", "docs/other.bmp"}) Touch(file);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous), 0);
        ASSERT_EQ(RemoveTree(root), 0);
        BoxListTest::TearDown();
    }
    static void Touch(const char *path) {
        int fd = open(path, O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    // Position of `name` in the listing of `folder`, as the explorer lists it.
    static int IndexIn(const char *folder, const char *pattern, const char *name) {
        char *names[PADKIT_LISTING_MAX];
        int n = padkit_ListFolder(folder, pattern, names, PADKIT_LISTING_MAX, nullptr);
        int found = -1;
        for (int i = 0; i < n; ++i) {
            if (strcmp(names[i], name) == 0) found = i;
            free(names[i]);
        }
        return found;
    }
    // Records the folder and the labels shown at every event 2.
    void Watch(Widget *explorer) {
        wConnect(explorer, Track);
        OnEvent() = [this](Widget *widget, int event) {
            if (event != 2) return;
            char path[PADKIT_LIST_PATH_SIZE];
            wList_GetCurrentPath(widget, path);
            std::vector<std::string> labels;
            Menu *menu = Args(widget)->menu;
            for (int i = 0; i < menu->count; ++i) labels.push_back(padkit::LabelText(menu->items[i]));
            std::sort(labels.begin(), labels.end());
            folders.push_back(path);
            listings.push_back(labels);
        };
    }
    std::string root;
    char previous[4096];
    std::vector<std::string> folders;
    std::vector<std::vector<std::string>> listings;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ExplorerTest, ExplorerListsFilesAsItemsAndFoldersAsMarkers) {
    Widget *explorer = wBoxExplorer("docs", "*.txt", 5);
    ASSERT_NE(explorer, nullptr);
    EXPECT_EQ(explorer->type, WIDGET_BOX_EXPLORER);
    EXPECT_EQ(Args(explorer)->maxSelectable, 0);
    EXPECT_STREQ(Args(explorer)->path, "docs");
    Menu *menu = Args(explorer)->menu;
    EXPECT_STREQ(menu->title, "*.txt");
    ASSERT_EQ(menu->count, 2);
    int pics = IndexIn("docs", "*.txt", "pics");
    ASSERT_GE(pics, 0);
    EXPECT_EQ(static_cast<Menu *>(menu->items[pics])->kind, 1);
    EXPECT_EQ(static_cast<Menu *>(menu->items[pics])->count, 0);
    EXPECT_EQ(static_cast<MenuItem *>(menu->items[1 - pics])->kind, 2);
    EXPECT_STREQ(static_cast<MenuItem *>(menu->items[1 - pics])->text, "notes.txt");
    // An explorer keeps its menu: wList_SetMenu refuses it.
    Menu *other = Numbered(nullptr, 1);
    wList_SetMenu(explorer, other);
    EXPECT_EQ(Args(explorer)->menu, menu);
    wMenu_Close(other);
    Drive(explorer, "enter");
}

TEST_F(ExplorerTest, ExplorerGoesUpToTheEmptyPathWithAnEmptyListing) {
    Widget *explorer = wBoxExplorer("docs/pics", "*.txt", 5);
    Watch(explorer);
    Drive(explorer, "left left left enter");
    EXPECT_EQ(folders, Names({"docs/pics", "docs", "", ""}));
    EXPECT_EQ(listings[0], Names({"a.txt"}));
    EXPECT_EQ(listings[1], Names({"notes.txt", "pics"}));
    EXPECT_EQ(listings[2], Names({}));
    EXPECT_EQ(listings[3], Names({}));
}

TEST_F(ExplorerTest, ExplorerCutsAnAbsolutePathAtItsLastSlash) {
    std::string start = root + "/docs/pics";
    Widget *explorer = wBoxExplorer(start.c_str(), nullptr, 5);
    Watch(explorer);
    Drive(explorer, "left enter");
    EXPECT_EQ(folders, Names({start, root + "/docs"}));
    EXPECT_EQ(listings[1], Names({"notes.txt", "other.bmp", "pics"}));
}

TEST_F(ExplorerTest, LeftFromAFolderWrittenWithTrailingSlashesGoesUpOnTheFirstPress) {
    const std::string absolute = root + "/docs/pics/";
    struct Case {
        std::string start, up;
    };
    const Case cases[] = {{"docs/pics/", "docs"}, {"docs/pics///", "docs"},
                          {absolute, root + "/docs"}, {"docs/", ""}};
    for (const Case &c : cases) {
        folders.clear();
        listings.clear();
        Widget *explorer = wBoxExplorer(c.start.c_str(), nullptr, 5);
        Watch(explorer);
        Drive(explorer, "left enter");
        ASSERT_EQ(folders.size(), 2u) << c.start;
        EXPECT_EQ(folders[1], c.up) << c.start;
    }
}

TEST_F(ExplorerTest, OpenedFolderIsListedWithTheSamePattern) {
    Widget *explorer = wBoxExplorer("docs", "*.txt", 5);
    Watch(explorer);
    int pics = IndexIn("docs", "*.txt", "pics");
    Drive(explorer, Times(pics, "down") + "click left enter");
    ASSERT_GE(folders.size(), 3u);
    EXPECT_EQ(folders[folders.size() - 2], "docs/pics");
    EXPECT_EQ(listings[listings.size() - 2], Names({"a.txt"}));
    EXPECT_EQ(folders.back(), "docs");
    EXPECT_EQ(listings.back(), Names({"notes.txt", "pics"}));
}

TEST_F(ExplorerTest, FolderWhosePathWouldBeTooLongIsNotEntered) {
    // "docs/" and 248 characters is the longest path entered; one more is not.
    std::string fits = "docs/" + std::string(248, 'f');
    std::string tooLong = "docs/" + std::string(249, 'g');
    ASSERT_EQ(mkdir(fits.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(tooLong.c_str(), 0700), 0);
    struct Case {
        std::string folder;
        bool entered;
    } cases[] = {{fits, true}, {tooLong, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entered ? "fits" : "too long");
        ResetTracking();
        folders.clear();
        listings.clear();
        Widget *explorer = wBoxExplorer("docs", nullptr, 5);
        Watch(explorer);
        int index = IndexIn("docs", nullptr, c.folder.substr(5).c_str());
        ASSERT_GE(index, 0);
        Drive(explorer, Times(index, "down") + "click enter");
        EXPECT_EQ(folders.back(), c.entered ? c.folder : "docs");
        EXPECT_EQ(CountOf(EventsOf(explorer), 4), 0);
    }
}

TEST_F(ExplorerTest, EntryThatIsNeitherFileNorFolderIsReportedAndLeftOut) {
    ASSERT_EQ(mkfifo("docs/pipe", 0600), 0);
    // The message waits for a key: the "a" is taken by it, not by the box.
    Widget *explorer = wBoxExplorer("docs/pics", nullptr, 5);
    Watch(explorer);
    Drive(explorer, "left a enter");
    EXPECT_EQ(folders, Names({"docs/pics", "docs"}));
    EXPECT_EQ(listings[1], Names({"notes.txt", "other.bmp", "pics"}));
    EXPECT_EQ(CountOf(EventsOf(explorer), 4), 0);

    // At construction too.
    unsigned long before = wKeys_Ticks();
    ASSERT_EQ(wKeys_Script("~5 a"), 1);
    Menu *menu = explorerMenu("docs", nullptr);
    EXPECT_GT(wKeys_Ticks(), before + 2000);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->count, 3);
    EXPECT_EQ(menu->title, nullptr);
    wMenu_Close(menu);
}

TEST_F(ExplorerTest, UnreadableOrMissingFolderGivesAnEmptyExplorer) {
    Widget *explorer = wBoxExplorer("no/such/folder", "*", 3);
    ASSERT_NE(explorer, nullptr);
    EXPECT_EQ(Args(explorer)->menu->count, 0);
    Watch(explorer);
    // An explorer browses even an empty folder: Left still goes up.
    Drive(explorer, "click left enter");
    EXPECT_EQ(folders, Names({"no/such/folder", "no/such"}));
    Widget *none = wBoxExplorer(nullptr, nullptr, 3);
    ASSERT_NE(none, nullptr);
    EXPECT_STREQ(Args(none)->path, "");
    Drive(none, "enter");
}

TEST_F(ExplorerTest, ExplorerKeepsNothingWhenMemoryRunsOut) {
    WalkAllocationFailures([&](long) {
        Widget *explorer = wBoxExplorer("docs", "*.txt", 5);
        if (!explorer) {
            EXPECT_TRUE(padkit_AllocationFailed());
            return;
        }
        wMenu_Close(Args(explorer)->menu);
        free(Args(explorer)->path);
        free(explorer->args);
        free(explorer);
    });
}

TEST_F(ExplorerTest, ExplorerOfTheDefaultFolderKeepsNothingWhenMemoryRunsOut) {
    WalkConstructor([] { return wBoxExplorer(nullptr, nullptr, 5); });
    WalkConstructor([] { return wBoxExplorer(nullptr, "*.txt", 3); });
}

TEST_F(ExplorerTest, BrowsingThatRunsOutOfMemoryStaysPutAndKeepsNothing) {
    // Every allocation of a run that enters a folder and comes back fails in
    // turn; the explorer stays where it was when a listing cannot be made,
    // and the run still ends.
    const int pics = IndexIn("docs", "*.txt", "pics");
    ASSERT_GE(pics, 0);
    const long made = WalkAllocationFailures([&](long failing) {
        Widget *explorer = wBoxExplorer("docs", "*.txt", 5);
        if (!explorer) return;
        // A screen whose construct cannot be made leaves the tree to us.
        if (!wNewConstruct(explorer)) {
            Dispose(explorer);
            return;
        }
        Watch(explorer);
        Drive(explorer, Times(pics, "down") + "click left enter");
        // When "pics" cannot be listed the explorer stays in "docs", and
        // Left then goes up from there.
        for (const std::string &folder : folders)
            EXPECT_TRUE(folder == "docs" || folder == "docs/pics" || folder.empty())
                << failing << ": " << folder;
        folders.clear();
        listings.clear();
    });
    EXPECT_GT(made, 10);
}

TEST_F(ExplorerTest, OpeningAFolderAddsOneSlashOnly) {
    struct Case {
        const char *start;
        const char *entered;
    } cases[] = {{"docs", "docs/pics"}, {"docs/", "docs/pics"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        folders.clear();
        listings.clear();
        Widget *explorer = wBoxExplorer(c.start, nullptr, 5);
        Watch(explorer);
        Drive(explorer, Times(IndexIn(c.start, nullptr, "pics"), "down") + "click enter");
        EXPECT_EQ(folders.back(), c.entered);
        EXPECT_EQ(listings.back(), Names({"a.txt", "b.bmp"}));
    }
}

TEST_F(ExplorerTest, ListingStopsAtItsNameCapacity) {
    ASSERT_EQ(mkdir("many", 0700), 0);
    for (int i = 0; i < PADKIT_LISTING_MAX + 40; ++i) Touch(("many/f" + std::to_string(i)).c_str());
    Menu *menu = explorerMenu("many", nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->count, PADKIT_LISTING_MAX);
    wMenu_Close(menu);
}
