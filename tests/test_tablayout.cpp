// Tab layouts: setting and replacing tabs and their allocation walks, the
// getters, the strip (widths, looks, tabs that do not fit), the page area,
// the frame of a layout with no page area, the chooser on Scratchpad and Var
// (next tab, Left and Right, Del on closable and other tabs), a layout
// activated without having been drawn, and wRemoveWidget on a page.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

namespace {

using TabTest = ScreenTest;

// The cast is unchecked, so pass a layout made by wTab. A label's args point to a LabelArgs
// instead, which the getter test relies on.
TabArgs *Args(Widget *tab) { return static_cast<TabArgs *>(tab->args); }

// An activable page: a push button taking the page's width.
Widget *ButtonPage(const char *text = "page") {
    // The page records its events through RecordEvent, so a run that counts on a clean record has
    // to call ClearEvents first, as Choose does.
    Widget *button = wButton(text, 0);
    EXPECT_NE(button, nullptr);
    wConnect(button, RecordEvent);
    return button;
}

// A passive page filling the area it is offered.
Widget *Filler(int type = WIDGET_LABEL) {
    Widget *patch = NewPatch(0, 0, 10, 10, type);
    // With both modes at 1 the 10 by 10 size is not kept: the page area test finds a label patch
    // stretched to 155 by 175. The colour lets that test recognise the page by a single pixel.
    patch->widthMode = 1;
    patch->heightMode = 1;
    SetPatchColour(patch, 90, 30, 150);
    return patch;
}

struct TabSpec {
    const char *title;
    bool closable;
};

// A root tab layout with one page per description, made by `page`.
Widget *Tabs(std::initializer_list<TabSpec> specs, Widget *(*page)() = [] { return ButtonPage(); }) {
    // The function `page` runs once per description, so no widget is shared between tabs. It is a
    // plain function pointer, so a lambda passed here must not capture anything. Once added, the
    // pages belong to the layout and go with it.
    Widget *tab = wTab();
    EXPECT_NE(tab, nullptr);
    for (const TabSpec &s : specs) EXPECT_EQ(wTab_AddExTab(tab, s.title, page(), s.closable), 1);
    return tab;
}

// The titles are copied into strings, so the result stays valid after the layout is closed. Choose
// depends on this, because its caller compares the titles after wCloseConstruct.
std::vector<std::string> Titles(Widget *tab) {
    std::vector<std::string> titles;
    for (int i = 0; i < Args(tab)->count; ++i) titles.push_back(Args(tab)->tabs[i].title);
    return titles;
}

// The theme is reached through the construct, so the layout must have been given one by
// wNewConstruct or by drawing before this is called. TitleWidth has the same precondition.
Rgb Shade(Widget *tab, int percent) {
    return ColourRgb(Darker(tab->construct->theme->fillColor, percent));
}

int TitleWidth(Widget *tab, const char *title) {
    return nSDL_GetStringWidth(tab->construct->theme->tabFont, title);
}

TEST_F(TabTest, NewTabLayoutIsEmptyWithItsCursorOutsideTheChooser) {
    Widget *tab = wTab();
    ASSERT_NE(tab, nullptr);
    TabArgs *args = Args(tab);
    EXPECT_TRUE(args->count == 0 && args->children == nullptr && args->tabs == nullptr);
    EXPECT_EQ(args->current, 0);
    EXPECT_EQ(args->cursor, -1);
    EXPECT_EQ(args->visibleCount, 0);
    EXPECT_EQ(wTab_GetCurrentWidget(tab), nullptr);
    EXPECT_EQ(wTab_GetCurrentTab(tab), -1);
    EXPECT_EQ(wTab_GetCurrentTabTitle(tab), nullptr);
    // With no tabs, activation returns 0 at once and needs neither a script nor a construct.
    EXPECT_EQ(ActivateTabLayout(tab), 0);
    Dispose(tab);
}

TEST_F(TabTest, SetTabAppendsPastTheEndReplacesInsideAndRefusesBadArguments) {
    Widget *tab = wTab();
    Widget *first = ButtonPage(), *second = ButtonPage(), *third = ButtonPage();
    char title[] = "First";
    EXPECT_EQ(wTab_AddTab(tab, title, first), 1);
    // Overwriting the caller's buffer after the add proves that the layout keeps its own copy of
    // the title. "Gone!" is as long as "First", so it fits the array.
    strcpy(title, "Gone!");
    // Index 1 equals the count at this point, so the call appends. The closable argument 5 is
    // stored as 1, as the check on tabs[1] shows: the flag is normalised, not copied.
    EXPECT_EQ(wTab_SetExTab(tab, "Second", second, 1, 5), 1) << "past the end appends";
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(Args(tab)->tabs[1].closable, 1);
    EXPECT_TRUE(first->parent == tab && second->parent == tab);
    // The construct must exist before the replacement, because a page taken out of the tabs stays
    // tied to it until the screen closes. That is why the test does not dispose of `first` itself.
    ASSERT_NE(wNewConstruct(tab), nullptr);
    wConstruct_DontSaveImage(tab->construct);
    EXPECT_EQ(wTab_SetTab(tab, "Third", third, 0), 1) << "an index inside replaces";
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"Third", "Second"}));
    EXPECT_EQ(Args(tab)->children[0], third);
    EXPECT_EQ(Args(tab)->tabs[0].closable, 0);
    EXPECT_EQ(first->construct, tab->construct) << "the replaced page is freed with the screen";

    // Refusals change nothing.
    Widget *stray = ButtonPage();
    Widget *label = wLabel("label", 0);
    EXPECT_EQ(wTab_SetTab(tab, "x", stray, -2), 0);
    EXPECT_EQ(wTab_AddTab(tab, nullptr, stray), 0);
    EXPECT_EQ(wTab_AddTab(tab, "x", nullptr), 0);
    EXPECT_EQ(wTab_AddTab(nullptr, "x", stray), 0);
    EXPECT_EQ(wTab_AddTab(label, "x", stray), 0);
    // The general calls for adding widgets are refused on a tab layout; pages come in through the
    // wTab calls, which also supply a title.
    EXPECT_EQ(wAddWidget(tab, stray), 0);
    EXPECT_EQ(wPlaceWidget(tab, stray, 0), 0);
    EXPECT_EQ(Args(tab)->count, 2);
    // A refused page keeps a null parent and still belongs to the caller, so `stray` is disposed
    // of separately below.
    EXPECT_EQ(stray->parent, nullptr);
    wCloseConstruct(tab);
    Dispose(stray);
    Dispose(label);
}

TEST_F(TabTest, OutOfMemoryLeavesNoLayoutAndNoHalfTab) {
    Widget *made = nullptr;
    // The walk repeats the call with a later allocation failing each time, until one pass
    // succeeds, and returns the number of allocations that pass needed. The second function clears
    // up between passes, so a layout made by one pass does not leak into the next.
    long clean = WalkAllocationFailures(
        [&](long) {
            made = wTab();
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    EXPECT_EQ(clean, 2) << "the record and args";

    Widget *tab = Tabs({{"A", false}});
    Widget *page = ButtonPage();
    clean = WalkAllocationFailures([&](long) {
        // The same page is offered on every pass. This works because a failed add leaves it
        // without a parent, and no clean-up function is needed: the pass that succeeds ends the
        // walk with the page attached.
        const int result = wTab_AddExTab(tab, "Walk", page, 1);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Args(tab)->count, 1) << "count unchanged";
            EXPECT_EQ(page->parent, nullptr);
        } else {
            EXPECT_EQ(result, 1);
        }
    });
    EXPECT_EQ(clean, 3) << "the title copy and the two arrays";
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"A", "Walk"}));
    Dispose(tab);
}

TEST_F(TabTest, GettersAndTitlesFollowTheCurrentTabAndIgnoreOtherKinds) {
    Widget *tab = Tabs({{"A", false}, {"B", false}});
    Widget *second = Args(tab)->children[1];
    // Setting the field directly stands in for a change of tab by key, so the getters can be
    // tested without a script or a screen.
    Args(tab)->current = 1;
    EXPECT_EQ(wTab_GetCurrentWidget(tab), second);
    EXPECT_EQ(wTab_GetCurrentTab(tab), 1);
    EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), "B");
    wTab_SetTabTitle(tab, 0, "A longer title");
    // From the layout's own title: copied before the old one is freed.
    wTab_SetTabTitle(tab, 1, Args(tab)->tabs[0].title + 2);
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"A longer title", "longer title"}));
    // With two tabs, -1 and 2 are the nearest indices outside the range. These calls, the null
    // title and the failed copy that follow must leave both titles as they were.
    for (int index : {-1, 2}) wTab_SetTabTitle(tab, index, "x");
    wTab_SetTabTitle(tab, 0, nullptr);
    padkit_FailAllocation(1);
    wTab_SetTabTitle(tab, 0, "lost");
    padkit_FailAllocation(0);
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"A longer title", "longer title"}));

    Widget *label = wLabel("a label whose record is smaller", 0);
    // The label's args are compared byte by byte, since a setter that wrote through them as
    // TabArgs without checking the widget's kind would damage them or write past their end.
    LabelArgs before = *static_cast<LabelArgs *>(label->args);
    wTab_SetTabTitle(label, 0, "x");
    EXPECT_EQ(memcmp(&before, label->args, sizeof before), 0);
    EXPECT_EQ(wTab_GetCurrentWidget(label), nullptr);
    EXPECT_EQ(wTab_GetCurrentTab(label), -1);
    EXPECT_EQ(wTab_GetCurrentTabTitle(label), nullptr);
    EXPECT_EQ(wTab_GetCurrentTab(nullptr), -1);
    DrawTabLayout(label);
    EXPECT_EQ(ActivateTabLayout(label), 0);
    // Closing a label as if it were a tab layout must leave it intact, because it is still
    // disposed of below.
    CloseTabLayout(label);
    Dispose(label);
    Dispose(tab);
}

TEST_F(TabTest, StripDrawsEachTabAtItsWidthWithTheCurrentOneOpenIntoThePage) {
    Widget *tab = Tabs({{"Alpha", false}, {"Beta", true}, {"Gamma", false}});
    wDrawConstruct(tab, nullptr);
    Theme *theme = tab->construct->theme;
    // These centre the default layout of 160 by 190 on a 320 by 240 screen: (320 - 160) / 2 = 80
    // and (240 - 190) / 2 = 25.
    const int X = 80, Y = 25;
    // A closable tab is 7 pixels wider than its title alone.
    const int f[] = {TitleWidth(tab, "Alpha"), TitleWidth(tab, "Beta") + 7, TitleWidth(tab, "Gamma")};
    // The first tab starts one pixel inside the layout and the next ones follow at their width
    // plus 7. With widths of 20 and 30 the tabs would start at 81, 108 and 145.
    const int left[] = {X + 1, X + 1 + f[0] + 7, X + 1 + f[0] + 7 + f[1] + 7};
    EXPECT_EQ(Args(tab)->visibleCount, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Args(tab)->tabs[i].left, left[i]);
        const Rgb fill = ColourRgb(i == 0 ? theme->currentTabColor : theme->tabColor);
        // The scanned box takes in the tab and the rows around it, so fill that spills over would
        // show. For a tab at 81 with width 20, the fill runs from column 82 to 103 and the shadow
        // stands at 105, short of the next tab at 108.
        const SDL_Rect seen = ScreenInk(SDL_Rect{static_cast<Sint16>(left[i]), Y, static_cast<Uint16>(f[i] + 4), 12}, fill);
        EXPECT_TRUE(SameRect(seen, SDL_Rect{static_cast<Sint16>(left[i] + 1), Y + 2, static_cast<Uint16>(f[i] + 2), 8}))
            << RectText(seen);
        EXPECT_EQ(ScreenPixel(left[i], Y + 1), Shade(tab, 50)) << "outline";
        EXPECT_EQ(ScreenPixel(left[i] + f[i] + 4, Y + 5), Shade(tab, 60)) << "shadow";
    }
    // The page frame, its shadow, and the opening under the current tab.
    EXPECT_EQ(ScreenPixel(X, Y + 100), Shade(tab, 50));
    EXPECT_EQ(ScreenPixel(X + 158, Y + 100), Shade(tab, 50));
    EXPECT_EQ(ScreenPixel(X + 159, Y + 100), Shade(tab, 60));
    EXPECT_EQ(ScreenPixel(X + 100, Y + 189), Shade(tab, 60));
    EXPECT_EQ(ScreenPixel(X + 100, Y + 10), Shade(tab, 50));
    // Row Y + 10 is the top line of the page frame. Under the current tab it has a lighter or
    // darker shade than the outline, from the first fill column to the last; the outline shade
    // returns one column later.
    for (int x : {left[0] + 1, left[0] + f[0] + 2}) EXPECT_EQ(ScreenPixel(x, Y + 10), Shade(tab, 25));
    EXPECT_EQ(ScreenPixel(left[0] + f[0] + 3, Y + 10), Shade(tab, 50));
    wCloseConstruct(tab);
}

TEST_F(TabTest, PageAreaDependsOnWhetherThePageIsALayout) {
    struct Case {
        int type;
        SDL_Rect area;
    } cases[] = {{WIDGET_BASIC_LAYOUT, {81, 36, 157, 177}}, {WIDGET_LABEL, {82, 37, 155, 175}}};
    for (const Case &c : cases) {
        Widget *tab = wTab();
        Widget *page = Filler(c.type);
        // The flag is set along with the type, so that the patch counts as a layout in both
        // respects. A layout page gets the whole inside of the frame; another page is set in by
        // one pixel on each side, hence 157 by 177 against 155 by 175.
        page->isLayout = c.type == WIDGET_BASIC_LAYOUT;
        ASSERT_EQ(wTab_AddTab(tab, "Page", page), 1);
        wDrawConstruct(tab, nullptr);
        EXPECT_TRUE(SameRect(page->rect, c.area)) << RectText(page->rect);
        EXPECT_EQ(DrawsOf(page), 1);
        EXPECT_EQ(ScreenPixel(c.area.x, c.area.y), Stored(90, 30, 150));
        // The layout can take the focus even when its page is a passive label.
        EXPECT_EQ(tab->dynamism, 1);
        wCloseConstruct(tab);
    }
}

TEST_F(TabTest, TabsThatDoNotFitAreLeftOutAndTheLastVisibleBecomesCurrent) {
    Widget *tab = Tabs({{"First", false}, {"Second", false}, {"Third", false}});
    ASSERT_NE(wNewConstruct(tab), nullptr);
    wDrawConstruct(tab, nullptr);
    // Room for the first two tabs only.
    const int w = 1 + TitleWidth(tab, "First") + 7 + TitleWidth(tab, "Second") + 7;
    wSetPosition(tab, 10, 10, w, 100);
    // The current tab is set to the one about to be left out, so the next draw has to move it to
    // the last visible tab, index 1.
    Args(tab)->current = 2;
    wDrawConstruct(tab, nullptr);
    EXPECT_EQ(Args(tab)->visibleCount, 2);
    EXPECT_EQ(Args(tab)->current, 1);
    EXPECT_EQ(wTab_GetCurrentWidget(tab), Args(tab)->children[1]);
    // The tab that became current is drawn so; nothing lies right of it.
    const int left1 = 10 + 1 + TitleWidth(tab, "First") + 7;
    EXPECT_EQ(Args(tab)->tabs[1].left, left1);
    const SDL_Rect current = ScreenInk(SDL_Rect{10, 10, static_cast<Uint16>(w), 12},
                                       ColourRgb(tab->construct->theme->currentTabColor));
    EXPECT_TRUE(SameRect(current, SDL_Rect{static_cast<Sint16>(left1 + 1), 12,
                                           static_cast<Uint16>(TitleWidth(tab, "Second") + 2), 8}))
        << RectText(current);
    // Not even the first tab fits: no focus.
    wSetPosition(tab, 10, 10, TitleWidth(tab, "First") + 3, 100);
    wDrawConstruct(tab, nullptr);
    EXPECT_EQ(Args(tab)->visibleCount, 0);
    EXPECT_EQ(tab->dynamism, 0);
    wCloseConstruct(tab);
}

// The strip's last pixel: a tab fits while its end plus the gap after it
// stays left of the layout's right edge.
TEST_F(TabTest, ATabFitsUpToTheStripsLastPixelAndNotOneBeyond) {
    Widget *tab = Tabs({{"First", false}, {"Second", true}});
    ASSERT_NE(wNewConstruct(tab), nullptr);
    wDrawConstruct(tab, nullptr);
    const int first = TitleWidth(tab, "First"), second = TitleWidth(tab, "Second") + 7;
    // The second tab starts at 1 + first + 7 from the left edge.
    const int exact = 1 + first + 7 + second + 3 + 1;
    struct Case {
        int w, visible;
    } cases[] = {{exact, 2}, {exact - 1, 1}, {1 + first + 3 + 1, 1}, {1 + first + 3, 0}};
    for (const Case &c : cases) {
        if (c.w < 20) continue;  // no page area below 20: the strip is not drawn
        wSetPosition(tab, 10, 10, c.w, 100);
        wDrawConstruct(tab, nullptr);
        EXPECT_EQ(Args(tab)->visibleCount, c.visible) << "width " << c.w;
        EXPECT_EQ(tab->dynamism, c.visible > 0 ? 1 : 0) << "width " << c.w;
    }
    wCloseConstruct(tab);
}

TEST_F(TabTest, LayoutWithoutPageAreaOrTabsDrawsItsFrameOnlyAndTakesNoFocus) {
    struct Case {
        int w, h;
        bool tabs;
    } cases[] = {{19, 100, true}, {100, 15, true}, {160, 190, false}, {20, 16, true}};
    for (const Case &c : cases) {
        Widget *tab = wTab();
        Widget *page = Filler();
        if (c.tabs) {
            ASSERT_EQ(wTab_AddTab(tab, "", page), 1);
        }
        wSetPosition(tab, 20, 20, c.w, c.h);
        wDrawConstruct(tab, nullptr);
        const bool pageArea = c.tabs && c.w >= 20 && c.h >= 16;
        EXPECT_EQ(tab->dynamism, pageArea ? 1 : 0) << c.w << " x " << c.h;
        if (!pageArea) {
            EXPECT_EQ(DrawsOf(page), 0);
            // The outline; its shadow would lie past the rectangle.
            EXPECT_EQ(ScreenPixel(20, 20), Shade(tab, 50));
            EXPECT_EQ(ScreenPixel(20 + c.w - 1, 20 + c.h - 1), Shade(tab, 50));
            EXPECT_NE(ScreenPixel(20 + c.w, 21), Shade(tab, 60));
            EXPECT_NE(ScreenPixel(21, 20 + c.h), Shade(tab, 60));
        }
        wCloseConstruct(tab);
        if (!c.tabs) Dispose(page);
    }
}

TEST_F(TabTest, NothingIsPaintedOutsideALayoutOfAnySize) {
    // The width at which a single tab's shadow column falls just past the
    // layout's right edge: the tab fits, one pixel short.
    Widget *probe = Tabs({{"Tab", true}});
    wDrawConstruct(probe, nullptr);
    const int edge = TitleWidth(probe, "Tab") + 7 + 5;
    wCloseConstruct(probe);
    struct Case {
        int w, h;
        bool tabs;
    } cases[] = {
        {60, 40, false}, {19, 100, true}, {100, 15, true}, {1, 1, true},
        {1, 1, false},   {edge, 40, true}, {20, 16, true},
    };
    for (const Case &c : cases) {
        Widget *tab = c.tabs ? Tabs({{"Tab", true}}, [] { return Filler(); }) : wTab();
        wSetPosition(tab, 100, 100, c.w, c.h);
        long afterClose = -1;
        EXPECT_EQ(InkOutsideWidget(tab, Rgb{10, 200, 10}, &afterClose), 0) << c.w << " x " << c.h;
        EXPECT_EQ(afterClose, 0) << c.w << " x " << c.h;
    }
}

TEST_F(TabTest, APageTooBigForThePageAreaIsNeitherDrawnNorActivated) {
    // Tab A holds a button far higher than the page area, tab B one that
    // fits. A is left like a passive page: Esc ends the layout, Scratchpad
    // moves to B, which takes the focus.
    struct Case {
        const char *script;
        int result;
        const char *current;
        bool fittingFocused;
    } cases[] = {
        {"esc", 0, "A", false},
        {"enter", 1, "A", false},
        {"scratchpad ~50 esc", 0, "B", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        wKeys_Reset();
        ClearEvents();
        Widget *tab = wTab();
        Widget *tall = ButtonPage("tall"), *fitting = ButtonPage("fits");
        tall->heightMode = 0;
        tall->rect.h = 300;
        ASSERT_EQ(wTab_AddTab(tab, "A", tall), 1);
        ASSERT_EQ(wTab_AddTab(tab, "B", fitting), 1);
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 10, 200, 10));
        const Rgb ground = ScreenPixel(0, 0);
        wDrawConstruct(tab, nullptr);
        const std::string script = std::string(SCREEN_UP) + c.script;
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        EXPECT_EQ(wActivateConstruct(tab, nullptr), c.result);
        EXPECT_FALSE(wKeys_Exhausted());
        EXPECT_EQ(PixelsOutside(tab->rect, ground), 0);
        EXPECT_TRUE(EventsOf(tall).empty());
        EXPECT_EQ(!EventsOf(fitting).empty(), c.fittingFocused);
        EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), c.current);
        wConstruct_DontSaveImage(tab->construct);
        wCloseConstruct(tab);
    }
}

TEST_F(TabTest, APageTheRegistryCannotTakeStaysInItsTab) {
    // Replacing a page.
    Widget *tab = Tabs({{"A", false}, {"B", false}});
    ASSERT_NE(wNewConstruct(tab), nullptr);
    wConstruct_DontSaveImage(tab->construct);
    Widget *first = Args(tab)->children[0];
    Widget *replacement = ButtonPage();
    // The title's copy is made, the registry cannot grow.
    padkit_FailAllocationsFrom(2);
    EXPECT_EQ(wTab_SetTab(tab, "New", replacement, 0), 0);
    padkit_FailAllocation(0);
    EXPECT_EQ(Args(tab)->children[0], first);
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(first->construct, nullptr);
    EXPECT_EQ(replacement->parent, nullptr);
    EXPECT_EQ(wTab_SetTab(tab, "New", replacement, 0), 1);
    EXPECT_EQ(first->construct, tab->construct);
    wCloseConstruct(tab);

    // Closing a tab with Del: the page of tab B was never drawn, so it is
    // not registered yet.
    wKeys_Reset();
    tab = Tabs({{"A", false}, {"B", true}, {"C", false}});
    wDrawConstruct(tab, nullptr);
    wConstruct_DontSaveImage(tab->construct);
    Widget *closable = Args(tab)->children[1];
    ASSERT_EQ(closable->construct, nullptr);
    ASSERT_EQ(wKeys_Script(SCREEN_UP "+scratchpad right del -scratchpad"), 1);
    padkit_FailAllocationsFrom(1);
    EXPECT_EQ(ActivateTabLayout(tab), 2);
    padkit_FailAllocation(0);
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Args(tab)->children[1], closable);
    EXPECT_EQ(closable->construct, nullptr);
    wCloseConstruct(tab);
}

// Runs a root tab layout of three button pages (`closable` marks closable
// tabs) from tab `start` with `script`, then Esc; checks the result and
// reports the tabs left and the current one.
struct ChooserRun {
    std::vector<std::string> titles;
    std::string current;
    int count;
};
ChooserRun Choose(int start, const char *script, const char *closable = "---") {
    // Several runs share one test, so keys and events left from the previous run are dropped
    // first.
    wKeys_Reset();
    ClearEvents();
    // `closable` is read at indices 0 to 2 and must have at least three characters; anything but
    // 'c' leaves that tab not closable.
    Widget *tab = Tabs({{"A", closable[0] == 'c'}, {"B", closable[1] == 'c'}, {"C", closable[2] == 'c'}});
    Args(tab)->current = start;
    const std::string full = std::string(SCREEN_UP) + script + " ~50 esc";
    EXPECT_EQ(wKeys_Script(full.c_str()), 1);
    EXPECT_EQ(wActivateConstruct(tab, nullptr), 0) << script;
    // This shows that the run was ended by the Esc in the script and did not merely run out of
    // keys.
    EXPECT_FALSE(wKeys_Exhausted()) << script;
    const char *current = wTab_GetCurrentTabTitle(tab);
    // Both the titles and the current one are copied here, because the strings they come from are
    // freed with the layout below.
    ChooserRun run{Titles(tab), current ? current : "(no current tab)", Args(tab)->count};
    EXPECT_EQ(Args(tab)->cursor, -1) << "outside the chooser";
    wCloseConstruct(tab);
    return run;
}

TEST_F(TabTest, ChooserGoesToTheNextTabOnAPlainPressOrToTheChosenOne) {
    // The cursor starts on the current tab and wraps at both ends. A press with nothing in between
    // goes to the next tab, but once a key is used in the chooser, letting go selects the tab
    // under the cursor: "right left" ends on A, not B. Del on a tab that is not closable counts as
    // such a key, so that case stays on A too.
    struct Case {
        int start;
        const char *script;
        const char *current;
    } cases[] = {
        {0, "scratchpad", "B"},
        {2, "scratchpad", "A"},
        {0, "+scratchpad left -scratchpad", "C"},
        {0, "+scratchpad right right -scratchpad", "C"},
        {0, "+scratchpad right left -scratchpad", "A"},
        {0, "+scratchpad del -scratchpad", "A"},
        {1, "+var right -var", "C"},
    };
    for (const Case &c : cases) {
        ChooserRun run = Choose(c.start, c.script);
        EXPECT_EQ(run.current, c.current) << c.start << ": " << c.script;
        EXPECT_EQ(run.count, 3);
    }
}

TEST_F(TabTest, CursorHasItsOwnLookWhileScratchpadIsHeld) {
    Widget *tab = Tabs({{"A", false}, {"B", false}, {"C", false}});
    const std::string held = ShotFile("tab_cursor");
    // An old picture is removed first, so that LoadShot cannot succeed with one from an earlier
    // run.
    remove(held.c_str());
    // The picture must be taken while the key is down: letting go makes the cursor's tab current
    // and the cursor's look disappears.
    const std::string script = SCREEN_UP "+scratchpad right ~50 shot:" + held + " ~50 -scratchpad ~50 esc";
    ASSERT_EQ(wKeys_Script(script.c_str()), 1);
    EXPECT_EQ(wActivateConstruct(tab, nullptr), 0);
    SDL_Surface *shot = LoadShot(held);
    ASSERT_NE(shot, nullptr);
    Theme *theme = tab->construct->theme;
    // Row 5 of the layout lies within the tabs' fill, which covers rows 2 to 9, and the column
    // after a tab's left edge is its first fill column.
    const int y = 25 + 5;
    EXPECT_EQ(PixelAt(shot, Args(tab)->tabs[0].left + 1, y), ColourRgb(theme->currentTabColor));
    EXPECT_EQ(PixelAt(shot, Args(tab)->tabs[1].left + 1, y), ColourRgb(theme->cursorTabColor));
    EXPECT_EQ(PixelAt(shot, Args(tab)->tabs[2].left + 1, y), ColourRgb(theme->tabColor));
    // Let go: tab 1 is current.
    EXPECT_EQ(ScreenPixel(Args(tab)->tabs[1].left + 1, y), ColourRgb(theme->currentTabColor));
    EXPECT_EQ(ScreenPixel(Args(tab)->tabs[0].left + 1, y), ColourRgb(theme->tabColor));
    SDL_FreeSurface(shot);
    remove(held.c_str());
    wCloseConstruct(tab);
}

TEST_F(TabTest, DelClosesAClosableTabAndKeepsTheShownPageInRange) {
    struct Case {
        int start;
        const char *script;
        const char *closable;
        std::vector<std::string> titles;
        const char *current;
    } cases[] = {
        // After the current tab: the cursor stays on the one that followed.
        {0, "+scratchpad right del -scratchpad", "-c-", {"A", "C"}, "C"},
        // After the current tab, the last one.
        {0, "+scratchpad left del -scratchpad", "--c", {"A", "B"}, "B"},
        // The current tab: the next one is shown.
        {0, "+scratchpad del -scratchpad", "c--", {"B", "C"}, "B"},
        // The current tab, the last one: the new last one is shown.
        {2, "+scratchpad del -scratchpad", "--c", {"A", "B"}, "B"},
        // Before the current tab: the same page stays shown.
        {2, "+scratchpad left del -scratchpad", "-c-", {"A", "C"}, "C"},
        // ... and the cursor on the tab that followed the closed one.
        {2, "+scratchpad left left del -scratchpad", "c--", {"B", "C"}, "B"},
    };
    for (const Case &c : cases) {
        // The last case shows the renumbering: from tab 2, two moves left put the cursor on A at
        // index 0. Closing A shifts B and C to 0 and 1, the cursor stays at 0, and letting go
        // selects B. In the second case the cursor wraps to C at index 2; after the close only 0
        // and 1 remain, so it falls back to B.
        ChooserRun run = Choose(c.start, c.script, c.closable);
        EXPECT_EQ(run.titles, c.titles) << c.start << ": " << c.script;
        EXPECT_EQ(run.current, c.current) << c.start << ": " << c.script;
    }
}

// Every step of the chooser is on the display before the next key: the
// cursor moved by Left and Right, a tab closed by Del, the switch when the
// key is let go, and the strip put back when the cursor was let go on the
// shown tab; a passive page is shown while the layout waits for its key (a
// shot fails on whatever was drawn and never presented).
TEST_F(TabTest, EveryChooserStepIsPresentedBeforeTheNextKey) {
    struct Case {
        bool passive;
        const char *keys;  // each "|" takes a shot
        const char *current;
    } cases[] = {
        {false, "+scratchpad ~50 left ~50 | right ~50 | right ~50 | del ~50 | -scratchpad ~50 |", "C"},
        {false, "+scratchpad right ~50 | left ~50 | -scratchpad ~50 |", "A"},
        {true, "| var ~50 |", "B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        wKeys_Reset();
        Widget *tab = c.passive ? Tabs({{"A", false}, {"B", true}, {"C", false}, {"D", false}}, [] { return Filler(); })
                                : Tabs({{"A", false}, {"B", true}, {"C", false}, {"D", false}});
        std::vector<std::string> files;
        const std::string script = SCREEN_UP + ScriptWithShots(c.keys, "tab_step", &files) + " ~50 esc";
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        EXPECT_EQ(wActivateConstruct(tab, nullptr), 0);
        EXPECT_FALSE(wKeys_Exhausted());
        EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), c.current);
        // Each step changed the strip.
        SDL_Surface *last = nullptr;
        for (const std::string &file : files) {
            SDL_Surface *shot = LoadShot(file);
            ASSERT_NE(shot, nullptr) << file;
            remove(file.c_str());
            if (last) {
                EXPECT_GT(ImageMismatches(shot, last, 0, 0), 0) << file;
                SDL_FreeSurface(last);
            }
            last = shot;
        }
        SDL_FreeSurface(last);
        wCloseConstruct(tab);
    }
}

// Del on a tab after the shown one that is not the last: the cursor stays on
// the tab that followed it, which becomes current when the key is let go;
// the strip shows the cursor there while the key is held.
TEST_F(TabTest, DelAfterTheShownTabAndBeforeTheLastLeavesTheCursorOnTheNextTab) {
    struct Case {
        int start;
        const char *keys;
        std::vector<std::string> titles;
        const char *cursor, *current;
    } cases[] = {
        {0, "right", {"A", "C", "D"}, "C", "C"},
        {0, "right right", {"A", "B", "D"}, "D", "D"},
        {1, "right", {"A", "B", "D"}, "D", "D"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        wKeys_Reset();
        Widget *tab = Tabs({{"A", false}, {"B", true}, {"C", true}, {"D", false}});
        Args(tab)->current = c.start;
        const std::string held = ShotFile("tab_del_held");
        const std::string script = std::string(SCREEN_UP "+scratchpad ") + c.keys + " del ~50 shot:" + held +
                                   " -scratchpad ~50 esc";
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        EXPECT_EQ(wActivateConstruct(tab, nullptr), 0);
        EXPECT_EQ(Titles(tab), c.titles);
        EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), c.current);
        SDL_Surface *shot = LoadShot(held);
        ASSERT_NE(shot, nullptr);
        remove(held.c_str());
        Theme *theme = tab->construct->theme;
        for (int i = 0; i < Args(tab)->count; ++i) {
            const bool cursor = Args(tab)->tabs[i].title == std::string(c.cursor);
            const bool shown = i == (c.start < Args(tab)->count ? c.start : 0);
            const Rgb fill = ColourRgb(cursor ? theme->cursorTabColor
                                              : shown ? theme->currentTabColor : theme->tabColor);
            EXPECT_EQ(PixelAt(shot, Args(tab)->tabs[i].left + 1, 25 + 5), fill) << Args(tab)->tabs[i].title;
        }
        SDL_FreeSurface(shot);
        wCloseConstruct(tab);
    }
}

TEST_F(TabTest, DelOnTheLastTabInViewLeavesTheCursorOnTheNewLastTabInView) {
    // A, B and C fit; the wide tab after them does not, before C is closed or
    // after: the cursor, on C, comes back to B, and Left then reaches A.
    const char *wide = "WWWWWWWWWWWWWWWWWWWW";
    Widget *tab = Tabs({{"A", false}, {"B", false}, {"C", true}, {wide, false}});
    ASSERT_NE(wNewConstruct(tab), nullptr);
    wDrawConstruct(tab, nullptr);
    const int w = 1 + (TitleWidth(tab, "A") + 7) + (TitleWidth(tab, "B") + 7) + (TitleWidth(tab, "C") + 7 + 7) + 10;
    ASSERT_GT(TitleWidth(tab, wide), TitleWidth(tab, "C") + 7 + 10);
    wSetPosition(tab, 10, 10, w, 120);
    wDrawConstruct(tab, nullptr);
    ASSERT_EQ(Args(tab)->visibleCount, 3);
    ASSERT_EQ(wKeys_Script(SCREEN_UP "+scratchpad right right del ~50 left ~50 -scratchpad ~50 esc"), 1);
    EXPECT_EQ(wActivateConstruct(tab, nullptr), 0);
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"A", "B", wide}));
    EXPECT_EQ(Args(tab)->visibleCount, 2);
    EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), "A");
    wCloseConstruct(tab);
}

// The page's turn ending with 1 (Enter on it) ends the layout's turn with 1
// at once; 0 (Esc) likewise with 0.
TEST_F(TabTest, APageTurnOfOneOrLessEndsTheLayoutsTurnWithIt) {
    for (int result : {1, 0}) {
        wKeys_Reset();
        ClearEvents();
        Widget *tab = Tabs({{"A", false}, {"B", false}});
        ASSERT_EQ(wKeys_Script(result ? SCREEN_UP "enter" : SCREEN_UP "esc"), 1);
        EXPECT_EQ(wActivateConstruct(tab, nullptr), result);
        EXPECT_FALSE(wKeys_Exhausted()) << result;
        EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), "A");
        wCloseConstruct(tab);
    }
}

// A passive page is shown once and the layout then waits for its key,
// drawing nothing meanwhile.
TEST_F(TabTest, APassivePageWaitsForAKeyWithoutRedrawing) {
    Widget *tab = Tabs({{"A", false}, {"B", false}}, [] { return Filler(); });
    ASSERT_EQ(wKeys_Script(SCREEN_UP "~5000 esc"), 1);
    long drawsWhileWaiting = -1;
    const long flipsBefore = FlipCount();
    WatchFlips([&] { drawsWhileWaiting = DrawsOf(Args(tab)->children[0]); });
    EXPECT_EQ(wActivateConstruct(tab, nullptr), 0);
    WatchFlips(nullptr);
    EXPECT_EQ(FlipCount() - flipsBefore, 1) << "one picture for the whole wait";
    EXPECT_EQ(DrawsOf(Args(tab)->children[0]), drawsWhileWaiting);
    wCloseConstruct(tab);
}

// A pixmap page is centred in the page area both ways; other pages only
// across, at the area's top.
TEST_F(TabTest, APixmapPageIsCentredInThePageAreaBothWays) {
    const SDL_Rect area{82, 37, 155, 175};
    struct Case {
        bool pixmap;
        int w, h;
    } cases[] = {{true, 40, 30}, {true, 41, 31}, {true, 155, 175}, {false, 40, 30}};
    for (const Case &c : cases) {
        Widget *tab = wTab();
        Widget *page;
        if (c.pixmap) {
            SDL_Surface *image = NewSurface(c.w, c.h);
            ASSERT_NE(image, nullptr);
            page = wPixmapSurface(image);
        } else {
            page = NewPatch(0, 0, c.w, c.h);
        }
        ASSERT_NE(page, nullptr);
        page->widthMode = 0;
        page->heightMode = 0;
        ASSERT_EQ(wTab_AddTab(tab, "Page", page), 1);
        wDrawConstruct(tab, nullptr);
        const int x = area.x + (area.w - c.w) / 2;
        const int y = c.pixmap ? area.y + (area.h - c.h) / 2 : area.y;
        EXPECT_TRUE(SameRect(page->rect, SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y),
                                                  static_cast<Uint16>(c.w), static_cast<Uint16>(c.h)}))
            << c.w << " x " << c.h << ": " << RectText(page->rect);
        wCloseConstruct(tab);
    }
}

TEST_F(TabTest, ClosingTheOnlyTabLeavesAnEmptyUnfocusableLayout) {
    Widget *tab = Tabs({{"Only", true}});
    ASSERT_EQ(wKeys_Script(SCREEN_UP "+scratchpad del -scratchpad"), 1);
    wDrawConstruct(tab, nullptr);
    EXPECT_EQ(ActivateTabLayout(tab), 2);
    EXPECT_EQ(Args(tab)->count, 0);
    EXPECT_TRUE(Args(tab)->children == nullptr && Args(tab)->tabs == nullptr);
    EXPECT_EQ(tab->dynamism, 0);
    EXPECT_EQ(ScreenPixel(80 + 159, 26), Shade(tab, 50)) << "the frame of an empty layout";
    wCloseConstruct(tab);
}

TEST_F(TabTest, PassivePagesAreLeftWithEscEnterVarOrScratchpad) {
    struct Case {
        const char *script;
        int result;
        const char *current;
    } cases[] = {
        {"esc", 0, "A"},
        {"enter", 1, "A"},
        {"var ~50 esc", 0, "B"},
        {"scratchpad ~50 scratchpad ~50 esc", 0, "C"},
    };
    for (const Case &c : cases) {
        wKeys_Reset();
        // A passive page takes no keys, so the layout itself must handle Esc, Enter and the tab
        // keys.
        Widget *tab = Tabs({{"A", false}, {"B", false}, {"C", false}}, [] { return Filler(); });
        const std::string script = std::string(SCREEN_UP) + c.script;
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        EXPECT_EQ(wActivateConstruct(tab, nullptr), c.result) << c.script;
        EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), c.current) << c.script;
        wCloseConstruct(tab);
    }
}

TEST_F(TabTest, LayoutActivatedWithoutBeingDrawnMeasuresItsStripFirst) {
    // In a dialog it does not fit, the layout is activated undrawn: wide
    // enough for its tabs, or so narrow that none fits.
    struct Case {
        int w, h;
        const char *current;
    } cases[] = {{300, 100, "B"}, {15, 300, "A long title"}};
    // Pressing Scratchpad needs the number of visible tabs, which drawing would normally have
    // measured. At width 300 both tabs fit and the press goes from the first to B; at width 15
    // none fits and the current tab must stay as it is.
    for (const Case &c : cases) {
        wKeys_Reset();
        Widget *dialog = wDialog2("Tabs", "OK", "Cancel");
        Widget *tab = Tabs({{"A long title", false}, {"B", false}});
        wSetSize(tab, c.w, c.h);
        ASSERT_EQ(wAddWidget(dialog, tab), 1);
        ASSERT_EQ(wKeys_Script(SCREEN_UP "scratchpad ~50 esc"), 1);
        EXPECT_EQ(wActivateConstruct(dialog, nullptr), 0) << c.w;
        EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), c.current) << c.w;
        // The layout was added to the dialog and is freed with it, so its title has to be read
        // before this.
        wCloseConstruct(dialog);
    }
}

TEST_F(TabTest, RemovingAPageTakesItsWholeTabOut) {
    Widget *tab = Tabs({{"A", false}, {"B", false}, {"C", false}});
    ASSERT_NE(wNewConstruct(tab), nullptr);
    wConstruct_DontSaveImage(tab->construct);
    // The pages are remembered by pointer, since the indices of later tabs shift with each
    // removal.
    Widget *pages[3] = {Args(tab)->children[0], Args(tab)->children[1], Args(tab)->children[2]};
    Args(tab)->current = 2;
    // Removing the tab before the current one lowers the current index from 2 to 1, so that C
    // remains the tab shown.
    wRemoveWidget(pages[1]);
    EXPECT_EQ(Titles(tab), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(wTab_GetCurrentWidget(tab), pages[2]) << "the same page stays current";
    EXPECT_EQ(pages[1]->construct, tab->construct) << "still freed with the screen";
    wRemoveWidget(pages[1]);
    EXPECT_EQ(Args(tab)->count, 2) << "twice changes nothing";
    // This removes the tab that is both current and last, so the current index has to step back to
    // the one remaining tab, A.
    wRemoveWidget(pages[2]);
    EXPECT_STREQ(wTab_GetCurrentTabTitle(tab), "A");
    wRemoveWidget(pages[0]);
    EXPECT_EQ(Args(tab)->count, 0);
    EXPECT_TRUE(Args(tab)->children == nullptr && Args(tab)->tabs == nullptr);
    EXPECT_EQ(tab->dynamism, 0);
    // The removed pages still carry this construct and are freed here, so the test must not
    // dispose of them itself.
    wCloseConstruct(tab);
}

}  // namespace
