// Windows: construction and its allocation walk, the title and its setters,
// the content area under the strip, the frame and strip drawn over the
// content, the icon, the activation loop (Enter re-activates, Esc cancels,
// a focus leaving the content, keys without content, the Menu key's
// drop-down) and what the window hands over at close. Also the demo's example
// window.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

// The demo's sources are not part of the library: the example is compiled
// into this test.
#include "demo/example_window.cpp"

namespace {

using WindowTest = ScreenTest;

// The cast is unchecked, so this may be used on windows only; other widgets keep a different
// record in args, a label its LabelArgs.
WindowArgs *Args(Widget *window) { return static_cast<WindowArgs *>(window->args); }

// A passive child that takes whatever area the window offers.
Widget *Filler() {
    Widget *patch = NewPatch(0, 0, 10, 10);
    // With both modes at 1 the 10 by 10 size above is only a starting value: under a title the
    // window stretches the patch to 318 by 224. The patch must also stay unable to take the focus,
    // as some tests rely on content that cannot be activated.
    patch->widthMode = 1;
    patch->heightMode = 1;
    SetPatchColour(patch, 90, 30, 150);
    return patch;
}

// An activable child: a push button of its own size.
Widget *FocusChild() {
    Widget *button = wButton("inside", 0);
    // An EXPECT, because googletest's fatal assertions work only in functions that return void.
    EXPECT_NE(button, nullptr);
    button->widthMode = 0;
    button->heightMode = 0;
    // Events are recorded per widget, so EventsOf can later tell this button from another one or
    // from the window.
    wConnect(button, RecordEvent);
    return button;
}

Menu *ThreeItems() {
    // The number of items matters: the drop-down test expects a popup 32 pixels high, which is the
    // height of three rows. The menu belongs to the caller until a window takes it over.
    Menu *menu = wMenu("Menu");
    wMenu_AddItem(menu, "New");
    wMenu_AddItem(menu, "Open");
    wMenu_AddItem(menu, "Quit");
    return menu;
}

// An 11 x 11 picture in the embedded layout: green, with pure red corners
// that must not show.
struct Icon {
    Uint16 words[4 + 121];
    Icon() {
        words[0] = 0x2A00;
        words[1] = 11;
        words[2] = 11;
        words[3] = 0;
        for (int i = 0; i < 121; ++i) words[4 + i] = 0x07E0;
        // Pixels are stored row by row, 11 to a row, so the corners are 0, 10, 10 * 11 = 110 and
        // 110 + 10 = 120. The four header words come before them.
        for (int corner : {0, 10, 110, 120}) words[4 + corner] = 0xF800;
    }
};

TEST_F(WindowTest, NewWindowCoversTheScreenAndKeepsItsMenuInAListOfSizeZero) {
    char title[] = "Mine";
    Menu *menu = ThreeItems();
    Widget *window = wExWindow(title, nullptr, menu);
    ASSERT_NE(window, nullptr);
    // Overwriting the caller's buffer shows that the window keeps its own copy of the title and
    // not the pointer.
    strcpy(title, "Gone");
    EXPECT_STREQ(Args(window)->title, "Mine");
    EXPECT_EQ(Args(window)->child, nullptr);
    EXPECT_EQ(Args(window)->titleBackground, nullptr);
    EXPECT_EQ(Args(window)->icon, nullptr);
    Widget *list = wWindow_GetList(window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->type, WIDGET_LIST);
    EXPECT_EQ(static_cast<ListArgs *>(list->args)->menu, menu);
    EXPECT_TRUE(list->rect.w == 0 && list->rect.h == 0);
    // The menu is not closed here: the window's list took it over and frees it together with the
    // window.
    Dispose(window);

    Widget *plain = wWindow(nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Args(plain)->title, nullptr);
    EXPECT_EQ(wWindow_GetList(plain), nullptr);
    EXPECT_EQ(wWindow_GetList(nullptr), nullptr);
    Dispose(plain);
}

TEST_F(WindowTest, ConstructorOutOfMemoryGivesNullAndLeavesTheMenuToTheCaller) {
    Icon icon;
    Widget *made = nullptr;
    // Each attempt gets a fresh menu, made while no failure is armed.
    Menu *menu = ThreeItems();
    // The walk takes two callbacks. The first makes the attempt while a failure may be armed; the
    // second checks and cleans up, and makes the next menu, whose allocations must neither fail
    // nor be counted.
    long clean = WalkAllocationFailures(
        [&](long) {
            made = wExWindow("walk", icon.words, menu);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            // Tells who owns the menu. A finished window took it and frees it in Dispose, while a
            // failed constructor left it with the caller. The two checks also show that a window
            // is not returned with its icon or list missing.
            if (made) {
                EXPECT_NE(Args(made)->icon, nullptr);
                EXPECT_NE(wWindow_GetList(made), nullptr);
                Dispose(made);
            } else {
                wMenu_Close(menu);
            }
            made = nullptr;
            menu = ThreeItems();
        });
    // The second callback makes a new menu after each attempt, so one that no window took is left
    // after the last.
    wMenu_Close(menu);
    EXPECT_EQ(clean, 6) << "the record and args, the title, the icon, the list's record and args";
}

TEST_F(WindowTest, DataThatIsNoPictureGivesAWindowWithoutIcon) {
    // Another tag; no width, a width past what a surface holds, no height.
    const struct {
        int word;
        Uint16 value;
    } cases[] = {{0, 0x1200}, {1, 0}, {1, 32768}, {2, 0}};
    for (const auto &c : cases) {
        Icon icon;
        icon.words[c.word] = c.value;
        Widget *window = wExWindow("T", icon.words, nullptr);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Args(window)->icon, nullptr) << "word " << c.word << " = " << c.value;
        wDrawConstruct(window, nullptr);
        wCloseConstruct(window);
    }
}

TEST_F(WindowTest, SetTitleReplacesAddsOrKeepsTheTitle) {
    Widget *window = wWindow(nullptr);
    ASSERT_NE(window, nullptr);
    wWindow_SetTitle(window, "Added");
    EXPECT_STREQ(Args(window)->title, "Added");
    wWindow_SetTitle(window, "A longer title than before");
    EXPECT_STREQ(Args(window)->title, "A longer title than before");
    // From the window's own title: copied before the old one is freed.
    wWindow_SetTitle(window, Args(window)->title + 9);
    EXPECT_STREQ(Args(window)->title, "title than before");
    wWindow_SetTitle(window, nullptr);
    EXPECT_STREQ(Args(window)->title, "title than before");
    // Armed for this one call: the next allocation fails, and passing 0 afterwards disarms it so
    // that the rest of the test runs normally.
    padkit_FailAllocation(1);
    wWindow_SetTitle(window, "lost");
    padkit_FailAllocation(0);
    EXPECT_STREQ(Args(window)->title, "title than before") << "the old title stays";
    wWindow_SetTitle(nullptr, "x");
    Dispose(window);
}

TEST_F(WindowTest, SettersAndSlotsIgnoreWidgetsOfAnotherKind) {
    Widget *label = wLabel("label", 0);
    ASSERT_NE(label, nullptr);
    // A copy of the record's bytes to compare with afterwards. A setter that took the label for a
    // window would write through the wrong record type and change them.
    LabelArgs before = *static_cast<LabelArgs *>(label->args);
    Background *background = wBackgroundColor(RGB(1, 2, 3), 0, 0);
    wWindow_SetTitle(label, "a title much longer than the label's record");
    wWindow_SetTitleBackground(label, background);
    EXPECT_EQ(memcmp(&before, label->args, sizeof before), 0);
    EXPECT_EQ(wWindow_GetList(label), nullptr);
    Widget *stray = Filler();
    // A refused child stays with the caller. That is why stray can be offered again to the real
    // window below and has to be disposed of by the test itself.
    EXPECT_EQ(AddWindow(label, stray, -1), 0);
    DrawWindow(label);
    EXPECT_EQ(ActivateWindow(label), 0);
    CloseWindow(label);
    DrawWindow(nullptr);
    CloseWindow(nullptr);
    Widget *window = wWindow("T");
    wWindow_SetTitleBackground(window, nullptr);
    EXPECT_EQ(Args(window)->titleBackground, nullptr);
    EXPECT_EQ(AddWindow(window, nullptr, -1), 0);
    // Refused for its position this time, as neither the window nor the child is at fault;
    // position 2 in the next line is refused in the same way.
    EXPECT_EQ(AddWindow(window, stray, 0), 0);
    EXPECT_EQ(wPlaceWidget(window, stray, 2), 0);
    Dispose(stray);
    Dispose(window);
    Dispose(label);
    // Neither the label nor the window took the background, so it is still the test's to free.
    free(background);
}

TEST_F(WindowTest, ContentAreaLiesUnderTheTitleStripOrFillsTheFrame) {
    struct Case {
        // The screen is 320 by 240 with a frame one pixel wide, which leaves 318 across. Without a
        // title the height is 240 - 2 = 238. With one, the strip takes rows 1 to 13 and a frame
        // line row 14, so the content starts at row 15 and is 240 - 15 - 1 = 224 high.
        const char *title;
        SDL_Rect area;
    } cases[] = {{"Title", {1, 15, 318, 224}}, {nullptr, {1, 1, 318, 238}}};
    for (const Case &c : cases) {
        Widget *window = wWindow(c.title);
        Widget *child = Filler();
        ASSERT_EQ(wAddWidget(window, child), 1);
        EXPECT_EQ(child->parent, window);
        wDrawConstruct(window, nullptr);
        EXPECT_TRUE(SameRect(child->rect, c.area)) << RectText(child->rect);
        EXPECT_EQ(DrawsOf(child), 1);
        // The content's own pixels, inside the frame.
        EXPECT_EQ(ScreenPixel(c.area.x, c.area.y), Stored(90, 30, 150));
        // The last content pixel in both cases: 15 + 224 - 1 and 1 + 238 - 1 are both 238.
        EXPECT_EQ(ScreenPixel(318, 238), Stored(90, 30, 150));
        wCloseConstruct(window);
    }
}

TEST_F(WindowTest, ContentOfItsOwnSizeIsCentredAndDrawnEvenWhereItCannotTakeTheFocus) {
    Widget *window = wWindow("Title");
    Widget *child = NewPatch(0, 0, 40, 20);
    ASSERT_EQ(wAddWidget(window, child), 1);
    wDrawConstruct(window, nullptr);
    // The patch is centred within the content area, not on the screen: x is 1 + 139 = 140 and y is
    // 15 + 102 = 117.
    EXPECT_TRUE(SameRect(child->rect, SDL_Rect{1 + (318 - 40) / 2, 15 + (224 - 20) / 2, 40, 20}));
    wCloseConstruct(window);

    Widget *other = wWindow("Title");
    Widget *small = NewPatch(0, 0, 5, 5);
    ASSERT_EQ(wAddWidget(other, small), 1);
    wDrawConstruct(other, nullptr);
    EXPECT_EQ(wIsActivable(small), 0);
    EXPECT_EQ(DrawsOf(small), 1);
    wCloseConstruct(other);
}

TEST_F(WindowTest, FrameAndTitleStripAreDrawnOverTheContent) {
    for (bool own : {false, true}) {
        Widget *window = wWindow("Centred title");
        if (own) wWindow_SetTitleBackground(window, wBackgroundColor(RGB(10, 200, 10), 0, 0));
        // A child drawn over the whole window: the frame and strip cover it.
        Widget *child = NewPatch(0, 0, 320, 240);
        SetPatchColour(child, 90, 30, 150);
        ASSERT_EQ(wAddWidget(window, child), 1);
        wDrawConstruct(window, nullptr);
        // Two opposite corners of the frame, a point on its left side, and one on the line at row
        // 14 that separates the strip from the content.
        for (SDL_Rect p : {SDL_Rect{0, 0, 0, 0}, SDL_Rect{319, 239, 0, 0}, SDL_Rect{0, 120, 0, 0},
                           SDL_Rect{200, 14, 0, 0}})
            EXPECT_EQ(ScreenPixel(p.x, p.y), Stored(0, 0, 0)) << "frame at " << p.x << ", " << p.y;
        if (own) {
            EXPECT_EQ(ScreenPixel(1, 1), Stored(10, 200, 10));
            EXPECT_EQ(ScreenPixel(318, 13), Stored(10, 200, 10));
        } else {
            EXPECT_EQ(ScreenPixel(1, 1), Stored(0, 0, 0)) << "first row of the theme's strip";
            EXPECT_NE(ScreenPixel(1, 13), Stored(90, 30, 150));
        }
        EXPECT_EQ(ScreenPixel(1, 15), Stored(90, 30, 150));
        nSDL_Font *font = window->construct->theme->titleFont;
        // The title's box is centred on the full 320 pixels and starts at row 3. White pixels
        // cover only part of that box, so TextInk supplies where the ink lies within it, and the
        // offsets are added before comparing with what the strip shows.
        const int tw = nSDL_GetStringWidth(font, "Centred title");
        const SDL_Rect glyphs = TextInk(font, "Centred title", Stored(255, 255, 255));
        const SDL_Rect seen = ScreenInk(SDL_Rect{1, 1, 318, 13}, Stored(255, 255, 255));
        EXPECT_TRUE(SameRect(seen, SDL_Rect{static_cast<Sint16>((320 - tw) / 2 + glyphs.x),
                                            static_cast<Sint16>(3 + glyphs.y), glyphs.w, glyphs.h}))
            << RectText(seen);
        wCloseConstruct(window);
    }
}

TEST_F(WindowTest, IconShowsInTheStripWithItsRedKeyedOutAndNotWithoutTitle) {
    // On the colour screen and on the 8-bit grey screen: the key is the
    // icon's own red, whatever the screen's format.
    for (bool grey : {false, true}) {
        if (grey) {
            // The simulated hardware has to be set before wInitSDL runs again, because that call
            // picks the screen's depth. The new surface replaces the fixture's screen pointer,
            // which the pixel helpers then read.
            wKeys_SetHardware(0, 1);
            screen = wInitSDL();
            ASSERT_EQ(screen->format->BitsPerPixel, 8);
        }
        for (const char *title : {"Title", static_cast<const char *>(nullptr)}) {
            Icon icon;
            Widget *window = wExWindow(title, icon.words, nullptr);
            ASSERT_NE(window, nullptr);
            ASSERT_NE(Args(window)->icon, nullptr);
            Widget *child = Filler();
            ASSERT_EQ(wAddWidget(window, child), 1);
            wDrawConstruct(window, nullptr);
            const Rgb green = Stored(0, 255, 0);
            if (title) {
                // The icon's top left pixel lands at 2, 2, so it covers columns and rows 2 to 12.
                // The points 7, 7 and 11, 11 are green inside it, while 2, 2 and 12, 2 are red
                // corners that must show the strip instead.
                EXPECT_EQ(ScreenPixel(7, 7), green) << (grey ? "grey" : "colour");
                EXPECT_EQ(ScreenPixel(11, 11), green);
                EXPECT_NE(ScreenPixel(2, 2), Stored(255, 0, 0)) << "the key does not show";
                EXPECT_NE(ScreenPixel(2, 2), green);
                EXPECT_NE(ScreenPixel(12, 2), green);
            } else {
                EXPECT_EQ(ScreenInk(SDL_Rect{0, 0, 20, 20}, green).w, 0) << "no icon without title";
            }
            wCloseConstruct(window);
        }
    }
}

TEST_F(WindowTest, EnterInTheContentActivatesItAgainAndEscEndsWithZero) {
    Widget *window = wWindow("Title");
    Widget *child = FocusChild();
    ASSERT_EQ(wAddWidget(window, child), 1);
    EXPECT_EQ(RunScreen(window, SCREEN_UP "enter enter esc"), 0);
    // One focus event for the first activation and one for each of the two Enter keys; a window
    // that ended on Enter would give fewer.
    EXPECT_EQ(EventsOf(child), (std::vector<int>{EVENT_FOCUS, EVENT_FOCUS, EVENT_FOCUS}));
    EXPECT_FALSE(wKeys_Exhausted());
}

TEST_F(WindowTest, DownOnTheLowestWidgetLeavesWithTwoAndARootWindowIsEnteredAgain) {
    Widget *window = wWindow("Title");
    Widget *layout = wBasicLayout(0);
    ASSERT_EQ(wAddWidget(window, layout), 1);
    Widget *top = FocusChild(), *bottom = FocusChild();
    ASSERT_EQ(wAddWidget(layout, top), 1);
    ASSERT_EQ(wAddWidget(layout, bottom), 1);
    ASSERT_EQ(wKeys_Script(SCREEN_UP "down down"), 1);
    wDrawConstruct(window, nullptr);
    // Called directly, without the loop that re-enters a root, so the raw answer is visible. The
    // first Down moves from the top button to the bottom one, the second leaves the window with 2.
    EXPECT_EQ(ActivateWindow(window), 2);
    ClearEvents();
    wKeys_Reset();
    // As the root it is entered again: the focus stays on the lowest widget.
    EXPECT_EQ(RunScreen(window, SCREEN_UP "down esc"), 0);
    // Events were cleared in between, so these belong to the second run alone. It begins on the
    // bottom button, where the first run ended; Down leaves it, and re-entering the root gives it
    // the focus back, without a visit to the top one.
    EXPECT_EQ(EventsOf(bottom), (std::vector<int>{EVENT_FOCUS, EVENT_LEAVE, EVENT_FOCUS}));
    EXPECT_TRUE(EventsOf(top).empty());
}

TEST_F(WindowTest, WithoutActivableContentAHeldKeyIsEventFourOnEveryPassAndEscEndsWithOne) {
    // A pass of the window's loop reads the keypad far fewer than 50 times,
    // so a key held for 5,000 reads gives well over 100 events; Esc pressed
    // while the key is still held ends the window all the same.
    struct Case {
        const char *script;
        int leastEvents, mostEvents;
    } cases[] = {
        {"a@5000 esc", 100, 5002},
        {"+a ~5000 esc -a", 100, 5002},
        {"~10 esc", 0, 1},
    };
    for (bool child : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.script) + (child ? ", passive child" : ", no child"));
            ClearEvents();
            wKeys_Reset();
            Widget *window = wWindow(child ? "T" : nullptr);
            if (child) {
                ASSERT_EQ(wAddWidget(window, Filler()), 1);
            }
            wConnect(window, RecordEvent);
            const long flips = FlipCount();
            EXPECT_EQ(RunScreen(window, c.script), 1);
            EXPECT_FALSE(wKeys_Exhausted());
            std::vector<int> events = EventsOf(window);
            ASSERT_GE(events.size(), 2u);
            EXPECT_EQ(events.front(), EVENT_FOCUS);
            EXPECT_EQ(events.back(), EVENT_LEAVE);
            events = std::vector<int>(events.begin() + 1, events.end() - 1);
            const int count = static_cast<int>(events.size());
            EXPECT_GE(count, c.leastEvents);
            EXPECT_LE(count, c.mostEvents);
            EXPECT_EQ(std::count(events.begin(), events.end(), EVENT_KEY), count);
            EXPECT_GE(FlipCount() - flips, count) << "shown after each event";
        }
    // A callback's other answer ends the window with it (a root would be
    // entered again after an answer above 1).
    ClearEvents();
    wKeys_Reset();
    Widget *window = wWindow("T");
    wConnect(window, RecordEvent);
    AnswerNext(EVENT_KEY, -3);
    EXPECT_EQ(RunScreen(window, SCREEN_UP "a"), -3);
}

// Runs a window holding an activable child and a menu with `script`, with a
// screenshot taken where the script says "SHOT"; returns the result and fills
// `popupFrame` with the popup's frame colour.
struct MenuRun {
    int result;
    // Belongs to the caller, who frees it with SDL_FreeSurface. A run whose script has no SHOT
    // takes no picture.
    SDL_Surface *shot;
    Rgb frame;
};
MenuRun RunMenu(const char *title, Menu *menu, const std::string &script, int answer = 0) {
    const std::string shot = ShotFile("window_menu");
    // A file left by an earlier run would otherwise be loaded as this run's picture whenever the
    // script takes none.
    remove(shot.c_str());
    std::string full = script;
    const size_t at = full.find("SHOT");
    // Only the four letters are replaced, so the keys and pauses around them keep their places.
    // The path is put in here because the callers do not know it.
    if (at != std::string::npos) full.replace(at, 4, "shot:" + shot);
    Widget *window = wExWindow(title, nullptr, menu);
    EXPECT_EQ(wAddWidget(window, FocusChild()), 1);
    wConnect(window, RecordEvent);
    if (answer) AnswerNext(EVENT_ACTION, answer);
    EXPECT_EQ(wKeys_Script(full.c_str()), 1);
    MenuRun run;
    run.result = wActivateConstruct(window, nullptr);
    // Has to be read before wCloseConstruct, as the theme is reached through the window's
    // construct.
    run.frame = ColourRgb(Darker(window->construct->theme->fillColor, 60));
    wCloseConstruct(window);
    run.shot = LoadShot(shot);
    remove(shot.c_str());
    return run;
}

TEST_F(WindowTest, MenuOpensTheDropDownUnderTheStripAtXOneAndResumesOnOne) {
    struct Case {
        const char *title;
        int top;
    } cases[] = {{"Title", 15}, {nullptr, 1}};
    for (const Case &c : cases) {
        // Key script and recorded events are shared by the whole program, so each round has to
        // start by clearing both.
        wKeys_Reset();
        ClearEvents();
        // Esc closes the drop-down with 1: the window goes on, and Esc in
        // the content then ends it.
        MenuRun run = RunMenu(c.title, ThreeItems(), SCREEN_UP "menu ~50 SHOT ~50 esc ~50 esc");
        EXPECT_EQ(run.result, 0);
        ASSERT_NE(run.shot, nullptr);
        // Three rows: 32 high, 110 wide, framed.
        EXPECT_EQ(PixelAt(run.shot, 1, c.top), run.frame);
        EXPECT_EQ(PixelAt(run.shot, 110, c.top + 31), run.frame);
        EXPECT_EQ(PixelAt(run.shot, 50, c.top), run.frame);
        EXPECT_NE(PixelAt(run.shot, 111, c.top + 10), run.frame);
        EXPECT_NE(PixelAt(run.shot, 50, c.top - 1), run.frame) << (c.title ? "under the strip" : "");
        SDL_FreeSurface(run.shot);
        EXPECT_FALSE(wKeys_Exhausted());
    }
}

TEST_F(WindowTest, ResultOfTheDropDownOtherThanOneEndsTheWindowAndAnEmptyMenuResumes) {
    // The list took the window's callback: a choice's event reaches it.
    MenuRun chosen = RunMenu("Title", ThreeItems(), SCREEN_UP "menu ~50 click", -5);
    EXPECT_EQ(chosen.result, -5);
    SDL_FreeSurface(chosen.shot);

    wKeys_Reset();
    // The empty menu is not shown: the Esc goes to the content and ends the
    // window, the Enter after it is never read.
    MenuRun empty = RunMenu("Title", wMenu("Empty"), SCREEN_UP "menu ~50 SHOT ~50 esc ~50 enter");
    EXPECT_EQ(empty.result, 0);
    ASSERT_NE(empty.shot, nullptr);
    EXPECT_NE(PixelAt(empty.shot, 1, 15), empty.frame) << "a drop-down was drawn";
    EXPECT_FALSE(wKeys_Exhausted());
    SDL_FreeSurface(empty.shot);
}

TEST_F(WindowTest, MenuIsKeptByTheClientWithBitTwoSetAtAnyTimeBeforeClosing) {
    // Never drawn; drawn with the bit; the bit set after the last drawing.
    for (int when : {0, 1, 2}) {
        Menu *menu = ThreeItems();
        Widget *window = wExWindow("T", nullptr, menu);
        // Setting the bit again further down changes nothing, so case 1 shares the rest of its
        // path with case 2. What counts is the bit's state when the window is closed.
        if (when == 1) wSetFreedArgs(window, FREED_MENU);
        if (when == 0) {
            wSetFreedArgs(window, FREED_MENU);
            Dispose(window);
        } else {
            wDrawConstruct(window, nullptr);
            // The list is a widget outside the content, so it needs its own links to the window
            // and the construct; they are in place once the window has been drawn.
            EXPECT_EQ(wWindow_GetList(window)->parent, window);
            EXPECT_EQ(wWindow_GetList(window)->construct, window->construct);
            wSetFreedArgs(window, FREED_MENU);
            wCloseConstruct(window);
        }
        // Still the client's: the sanitizers see a double free otherwise.
        EXPECT_STREQ(menu->title, "Menu");
        wMenu_Close(menu);
    }
    // Without the bit the window's list frees it.
    Widget *window = wExWindow("T", nullptr, ThreeItems());
    wDrawConstruct(window, nullptr);
    wCloseConstruct(window);
}

TEST_F(WindowTest, TitleBackgroundIsKeptByTheClientWithBit8) {
    SDL_Surface *image = NewSurface(4, 4);
    Background *background = wBackgroundImage(image, 6);
    Widget *window = wWindow("T");
    wWindow_SetTitleBackground(window, background);
    // Set before drawing and kept until closing, so the background outlives the window. The record
    // and the image it refers to are separate, and the test frees each of them itself.
    wSetFreedArgs(window, FREED_BACKGROUNDS);
    wDrawConstruct(window, nullptr);
    wCloseConstruct(window);
    EXPECT_EQ(background->image, image) << "still alive";
    free(background);
    SDL_FreeSurface(image);
}

TEST_F(WindowTest, ASecondChildReplacesTheFirstWhichIsFreedWithTheScreen) {
    Widget *window = wWindow("T");
    Widget *first = Filler(), *second = Filler();
    ASSERT_EQ(wAddWidget(window, first), 1);
    // The construct is made while the first child is still in place, so that child belongs to the
    // screen when it is replaced.
    ASSERT_NE(wNewConstruct(window), nullptr);
    EXPECT_EQ(wAddWidget(window, second), 1);
    EXPECT_EQ(Args(window)->child, second);
    // The replaced child must still be alive to be read here. It is no longer reachable from the
    // window, and closing the construct is what frees it, so the test does not dispose of it.
    EXPECT_EQ(first->construct, window->construct);
    wConstruct_DontSaveImage(window->construct);
    wCloseConstruct(window);
}

TEST_F(WindowTest, AChildTheRegistryCannotTakeIsNotReplaced) {
    Widget *window = wWindow("T");
    Widget *first = Filler(), *second = Filler();
    ASSERT_EQ(wAddWidget(window, first), 1);
    ASSERT_NE(wNewConstruct(window), nullptr);
    padkit_FailAllocationsFrom(1);
    EXPECT_EQ(wAddWidget(window, second), 0);
    padkit_FailAllocation(0);
    EXPECT_EQ(Args(window)->child, first);
    EXPECT_EQ(first->construct, nullptr);
    // With memory again the replacement takes place; the leak checker sees
    // that neither child is lost.
    EXPECT_EQ(wAddWidget(window, second), 1);
    EXPECT_EQ(first->construct, window->construct);
    wConstruct_DontSaveImage(window->construct);
    wCloseConstruct(window);
}

TEST_F(WindowTest, NothingIsPaintedOutsideAWindowLowerThanItsTitleStrip) {
    struct Case {
        const char *title;
        int w, h;
        bool icon, child;
    } cases[] = {
        {"Title", 100, 10, true, true},
        {"A title far too long for the window that shows it", 60, 14, false, true},
        {"Title", 100, 2, true, false},
        {"Title", 1, 1, false, true},
        {nullptr, 30, 1, false, true},
    };
    Icon icon;
    for (const Case &c : cases) {
        Widget *window = wExWindow(c.title, c.icon ? icon.words : nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        wSetPosition(window, 100, 100, c.w, c.h);
        if (c.child) {
            ASSERT_EQ(wAddWidget(window, Filler()), 1);
        }
        long afterClose = -1;
        EXPECT_EQ(InkOutsideWidget(window, Rgb{10, 200, 10}, &afterClose), 0) << c.w << "x" << c.h;
        EXPECT_EQ(afterClose, 0) << c.w << "x" << c.h;
    }
}

TEST_F(WindowTest, ExampleWindowShowsItsTabsAndMenu) {
    struct Case {
        const char *script;
        int result;
    } cases[] = {
        {SCREEN_UP "esc", 0},
        {SCREEN_UP "scratchpad ~50 esc", 0},
        {SCREEN_UP "menu ~50 esc ~50 esc", 0},
        {SCREEN_UP "+scratchpad left del -scratchpad ~50 esc", 0},
    };
    for (const Case &c : cases) {
        wKeys_Reset();
        // The keys must be in place before the call, because padkit_ShowExampleWindow builds the
        // window, runs it to its end and only then returns the result. In the menu case the first
        // Esc closes the drop-down and the second the window.
        ASSERT_EQ(wKeys_Script(c.script), 1);
        EXPECT_EQ(padkit_ShowExampleWindow(), c.result) << c.script;
        EXPECT_FALSE(wKeys_Exhausted()) << c.script;
    }
}

}  // namespace
