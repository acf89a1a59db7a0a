// Soak: every kind of screen the toolkit has, driven by thousands of random
// keys from a fixed seed. Each screen must end (the scripted keypad stops a
// program that still wants keys after its Esc taps, which fails the test),
// put the screen back as it found it, and keep nothing (the sanitizer build
// checks for leaks at exit).
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "padkit.h"
#include "padkit/keyscript.h"
#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

// Each entry has an equal chance, so a name listed twice is drawn twice as often: the four
// directions and click have 2 chances in 39, the others 1. A "+" joins keys pressed together.
const char *const kKeys[] = {
    "up", "down", "left", "right", "up", "down", "left", "right", "click", "click", "tab",
    "enter", "esc", "menu", "del", "doc", "var", "punc", "scratchpad", "return", "upright",
    "downleft", "a", "b", "z", "0", "1", "7", "space", "period", "minus", "shift+a",
    "shift+del", "ctrl+up", "ctrl+down", "ctrl+punc", "ctrl+del", "shift+click", "enter+click"};
// Taken from the array, so a new name needs no other change here. It does change the modulus in
// RandomKeys, and with it the scripts that the fixed seed produces.
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
// Keys per kind of screen (fewer for the kinds added later, which are many),
// and at most per run of one screen.
constexpr int kKeysPerKind = 2500;
constexpr int kKeysPerLaterKind = 1000;
// Soak draws 1 to 120 keys for a run. Many short runs start and close a screen more often than one
// long run would.
constexpr int kKeysPerRun = 120;

// More rows than a text of three shows.
const char *const kStory =
    "Une longue histoire sur plusieurs lignes, qui ne tient pas dans la boite\n"
    "et qui continue encore un peu\npour que le texte defile vers le bas.";

// Fixture for the soak tests. A test passes Soak a function that builds a screen, runs it and lets
// it go; Soak calls it once per run, with a new key script and a new background each time. The
// random choices come from the one engine below, so the order of draws is part of what the seed
// reproduces.
class SoakTest : public ScreenTest {
protected:
    // The base class goes first because it sets up the screen. An ASSERT that fails here returns
    // from SetUp, and googletest then skips the test body.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_FALSE(tmp.root().empty());
        // The explorers start on "tree", named from the temporary folder, so
        // that going up ends at the empty path instead of listing whatever
        // the system's temporary folder holds.
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        // The working directory belongs to the whole process. The relative names below, and the
        // "tree" that the tests pass to the explorers and file boxes, resolve against it.
        ASSERT_EQ(chdir(tmp.root().c_str()), 0);
        MakeFolder("tree");
        MakeFolder("tree/pics");
        MakeFolder("tree/pics/deep");
        // The pattern "*.bmp*" used by some tests matches three of these names and leaves out
        // b.txt, so filtered and unfiltered listings of "tree" differ.
        for (const char *name : {"a.bmp.tns", "b.txt", "pics/c.bmp", "pics/deep/d.bmp.tns"})
            Touch(std::string("tree/") + name);
    }
    // Leaves the temporary folder while it still exists: tmp is a member, destroyed with the
    // fixture after TearDown has returned.
    void TearDown() override {
        EXPECT_EQ(chdir(previous), 0);
        ScreenTest::TearDown();
    }

    // Random keys, short presses (each long enough for every loop's pass).
    std::string RandomKeys(int count) {
        std::string script = SCREEN_UP;
        for (int i = 0; i < count; ++i) {
            script += kKeys[random() % kKeyCount];
            // Appends a press length from 100 to 499 and the space that parts the tokens, as in
            // "left@250 ". The key and its length are drawn in separate statements, so the key
            // always uses the earlier random number.
            script += "@" + std::to_string(100 + random() % 400) + " ";
        }
        return script;
    }

    // Runs `screen` again and again on random keys until the kind has had
    // `keys` keys; after each run the screen must be what it was before.
    void Soak(const char *kind, const std::function<void()> &screen, int keys = kKeysPerKind) {
        SCOPED_TRACE(kind);
        int runs = 0;
        // Counts keys, not runs. The last run may overshoot: with 2499 of 2500 keys given, one
        // more run of up to 120 keys still starts.
        for (int given = 0; given < keys; ++runs) {
            const int count = 1 + static_cast<int>(random() % kKeysPerRun);
            given += count;
            // Clears the keypad state of the previous run before the hardware and the new script
            // are set, so that no run depends on how the one before it ended.
            wKeys_Reset();
            wKeys_SetHardware(static_cast<int>(random() % 2), static_cast<int>(random() % 2));
            // Inside the loop this string hides the parameter of the same name. The failure
            // message below prints the script, while the check after the loop uses the number
            // again.
            const std::string keys = RandomKeys(count);
            ASSERT_EQ(wKeys_Script(keys.c_str()), 1);
            // The run number shifts the colours, so pixels left over from an earlier run do not
            // match the new background by chance.
            Paint(runs);
            // Copied after painting and before the screen runs, in the display's own pixel format,
            // so the comparison loses nothing to a colour conversion. The copy belongs to this
            // function.
            SDL_Surface *before = SDL_ConvertSurface(screen_(), screen_()->format, SDL_SWSURFACE);
            ASSERT_NE(before, nullptr);
            screen();
            // The result is kept and the copy freed before the ASSERT, which returns from Soak on
            // failure and would otherwise leak the surface. That return ends this kind only; the
            // test goes on to its next Soak call.
            const int changed = Changed(before);
            SDL_FreeSurface(before);
            ASSERT_EQ(changed, 0) << "run " << runs << ": pixels left on the screen by " << keys;
        }
        // With at most 120 keys a run, 2500 keys take at least 21 runs, and 2500 / 120 is 20. A
        // total that is an exact multiple, such as 240, could be used up in just two runs and
        // would not pass this strict comparison.
        EXPECT_GT(runs, keys / kKeysPerRun);
    }

    // Asks SDL each time instead of keeping a pointer, so it stays right after a test has closed
    // the display and opened another.
    static SDL_Surface *screen_() { return SDL_GetVideoSurface(); }

    // A pattern that any pixel left behind shows against.
    void Paint(int seed) {
        SDL_Surface *s = screen_();
        for (int y = 0; y < s->h; y += 4)
            for (int x = 0; x < s->w; x += 4) {
                SDL_Rect cell = {static_cast<Sint16>(x), static_cast<Sint16>(y), 4, 4};
                // Red varies with x and the seed, green with y and blue with both, each wrapped to
                // 0..255. For x = 4, y = 8 and seed 1 the cell is (13, 40, 12).
                SDL_FillRect(s, &cell, SDL_MapRGB(s->format, (x * 3 + seed) & 255, (y * 5) & 255, (x ^ y) & 255));
            }
    }

    // Returns the number of pixels that differ from the copy. Every pixel is compared, although
    // the pattern is painted in cells of 4 by 4.
    int Changed(SDL_Surface *before) {
        int n = 0;
        for (int y = 0; y < PADKIT_SCREEN_H; ++y)
            for (int x = 0; x < PADKIT_SCREEN_W; ++x)
                if (PixelAt(before, x, y) != ScreenPixel(x, y)) {
                    // The count goes on after the third report, so a wholly spoilt screen gives
                    // three positions and a true total instead of thousands of messages.
                    if (n++ < 3) ADD_FAILURE() << "left at (" << x << ", " << y << ")";
                }
        return n;
    }

    // Runs a widget as the only child of a dialog, or alone.
    static void InDialog(Widget *widget, bool dialog) {
        ASSERT_NE(widget, nullptr);
        if (!dialog) {
            wExecConstruct(widget, nullptr);
            return;
        }
        Widget *root = wDialog2("Soak", "OK", "Annuler");
        Widget *layout = wBasicLayout(0);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(layout, nullptr);
        ASSERT_EQ(wAddWidget(root, layout), 1);
        // The tested widget sits between a label and a button, so in a dialog it shares the space
        // and the keys with other children.
        ASSERT_EQ(wAddWidget(layout, wLabel("Soak", 0)), 1);
        ASSERT_EQ(wAddWidget(layout, widget), 1);
        ASSERT_EQ(wAddWidget(layout, wButton("Bouton", 1)), 1);
        wExecConstruct(root, nullptr);
    }

    // A plain 16-bit picture of `w` x `h`, or null.
    static SDL_Surface *Picture(int w, int h) {
        // Zero masks make SDL choose its usual layout for 16 bits. The caller owns the surface
        // until it hands it to a widget.
        SDL_Surface *picture = SDL_CreateRGBSurface(0, w, h, 16, 0, 0, 0, 0);
        if (picture != nullptr) SDL_FillRect(picture, nullptr, static_cast<Uint32>(w * 7 + h));
        return picture;
    }

    // `count` buttons added to `layout`; one the layout refuses is freed.
    static Widget *Filled(Widget *layout, int count) {
        for (int i = 0; i < count; ++i) Add(layout, wButton("Bouton", 1));
        return layout;
    }

    // Settles who owns the child: the layout once wAddWidget has accepted it, otherwise nobody, so
    // it is freed at once. Callers may therefore offer more children than a layout can hold.
    static void Add(Widget *layout, Widget *child) {
        if (!wAddWidget(layout, child)) Dispose(child);
    }

    // A map with `count` pictures of `side` pixels; one it refuses is freed.
    static Widget *FilledMap(Widget *map, int count, int side) {
        for (int i = 0; i < count; ++i) {
            SDL_Surface *picture = Picture(side, side);
            wMap_AddElement(map, picture, nullptr);
            // Whether the map took the picture is read back from the map itself: element i must
            // exist and hold this very surface. The index fits because elements are added in
            // order, one per pass.
            const MapElement *added = wMap_GetElementStruct(map, i);
            if (added == nullptr || added->image != picture) SDL_FreeSurface(picture);
        }
        return map;
    }

    // Gives 0 to n - 1; n must be above zero, since it is the divisor.
    int Below(int n) { return static_cast<int>(random() % n); }
    bool Coin() { return random() % 2 != 0; }

    // Draw callback for the panel test. It fills exactly the panel's own area, through a local
    // rectangle because SDL_FillRect may write the clipped area back into it.
    static void Scribble(Widget *panel) {
        SDL_Rect area = wPanel_GetArea(panel);
        SDL_FillRect(wGetConstruct(panel)->screen, &area, 0x1234);
    }

    // Twelve items and a submenu of three. The tests that give the menu to a list or a window
    // leave it to that widget, while those that open it with wPopupXY close it themselves.
    static Menu *Tree() {
        Menu *menu = wMenu_NewItemList("Menu", "un|deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze");
        wMenu_AddMenu(menu, wMenu_NewItemList("Sous-menu", "a|b|c"));
        return menu;
    }

    // Hides the C library's random() inside the fixture, so the draws depend on the seed alone.
    // The shift leaves 31 bits of the engine's 32: the value fits a 32-bit long without turning
    // negative, and a remainder is never below zero.
    long random() { return static_cast<long>(engine() >> 1); }

    // googletest builds a new fixture for each test, so each one starts at the same point of the
    // sequence whatever ran before it. Within a test, an added or removed draw changes all the
    // later ones.
    std::mt19937 engine{20261220};
    char previous[4096];
    TempFolder tmp{"padkit-soak"};
};

TEST_F(SoakTest, EveryKindOfScreenSurvivesRandomKeys) {
    const std::string folder = "tree";
    // Only gives the argument of InDialog a readable name: "dialog" puts the widget in a dialog,
    // "!dialog" runs it alone.
    const bool dialog = true;
    Soak("label", [&] { InDialog(wLabel("Une étiquette", 1), !dialog); });
    Soak("button", [&] { InDialog(wButton("Bouton", 2), dialog); });
    Soak("dialog", [&] { InDialog(wLabel("Rien", 0), dialog); });
    Soak("request", [&] { InDialog(wExRequest("Nom :", "abc", static_cast<int>(random() % 5), 12, "vide"), dialog); });
    Soak("list", [&] { InDialog(wExList(Tree(), 4, static_cast<int>(random() % 3)), dialog); });
    Soak("box list", [&] { InDialog(wBoxList(Tree(), 5, static_cast<int>(random() % 3)), dialog); });
    Soak("explorer", [&] { InDialog(wBoxExplorer(folder.c_str(), nullptr, 5), dialog); });
    Soak("explorer alone", [&] { InDialog(wBoxExplorer(folder.c_str(), "*.bmp*", 5), !dialog); });
    Soak("transient message", [] { wFastMsg("Message %d\nsur deux lignes", 2); });
    Soak("open box", [&] {
        char result[PADKIT_BOX_RESULT_SIZE];
        wOpenBox(folder.c_str(), "*.bmp*", result);
    });
    Soak("save box", [&] {
        // Declared inside the function, so each run proposes "nom" again and not the name the
        // previous run left in the buffer.
        char buffer[PADKIT_BOX_RESULT_SIZE] = "nom";
        wSaveBox(folder.c_str(), buffer);
    });
}

TEST_F(SoakTest, EveryLayoutSurvivesRandomKeys) {
    const int keys = kKeysPerLaterKind;
    Soak("window", [&] {
        Widget *window = wExWindow("Fenetre", nullptr, Tree());
        // Inside these functions a failed ASSERT leaves the current run only; Soak then still
        // compares the screen.
        ASSERT_NE(window, nullptr);
        wAddWidget(window, Filled(wBasicLayout(0), 3));
        wExecConstruct(window, nullptr);
    }, keys);
    Soak("bare window", [&] {
        // Drawn in declarations, which are evaluated from left to right. Draws made as arguments
        // of one call have no fixed order, so the same seed could build different screens with
        // different compilers.
        const bool titled = Coin(), empty = Coin(), content = Coin(), label = Coin();
        Widget *window = wExWindow(titled ? "T" : nullptr, nullptr, empty ? wMenu_NewItemList("M", "") : Tree());
        ASSERT_NE(window, nullptr);
        if (content) wAddWidget(window, label ? wLabel("x", 0) : wText(kStory, 3, 200));
        wExecConstruct(window, nullptr);
    }, keys);
    Soak("tab layout", [&] {
        Widget *tab = wTab();
        ASSERT_NE(tab, nullptr);
        wTab_AddTab(tab, "Un", Filled(wBasicLayout(0), 2));
        wTab_AddExTab(tab, "Deux", wButton("Bouton", 1), 1);
        wTab_AddExTab(tab, "Trois", wText("abc", 2, 5), Coin());
        InDialog(tab, Coin());
    }, keys);
    Soak("horizontal layout", [&] { InDialog(Filled(wHorizontalLayout(0), 3), Coin()); }, keys);
    Soak("cardinal layout", [&] {
        Widget *layout = wCardinalLayout(0);
        ASSERT_NE(layout, nullptr);
        // Fills every slot but the east one, so the layout is also run with a gap.
        for (int slot = 0; slot < 5; ++slot)
            if (slot != CARDINAL_EAST) wPlaceWidget(layout, wButton("Bouton", 1), slot);
        InDialog(layout, Coin());
    }, keys);
    // Five buttons in a grid of 2 by 3 leave one cell empty.
    Soak("grid layout", [&] { InDialog(Filled(wGridLayout(2, 3, 0), 5), Coin()); }, keys);
    Soak("cardinal layout in a tab", [&] {
        // A check box in a narrow east column, redrawn by its own callback,
        // in a tab layout filling a window of any size, down to one lower
        // than its title strip.
        Widget *window = wWindow(Coin() ? "W" : nullptr);
        Widget *tab = wTab();
        Widget *layout = wCardinalLayout(Below(2));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(layout, nullptr);
        Widget *east = wCheck("c", 0);
        wConnect(east, [](Widget *w, int) {
            wDrawWidget(w);
            return 1;
        });
        // Set straight in the layout's record, before the layout is first drawn.
        static_cast<CardinalArgs *>(layout->args)->eastSize = 17;
        wPlaceWidget(layout, east, CARDINAL_EAST);
        wPlaceWidget(layout, wButton("Bouton", 1), CARDINAL_CENTRE);
        // A layout that is not put in a tab has no owner and must be freed here. When this coin
        // and the next both fail, the tab layout runs with no tab at all.
        if (Coin()) wTab_AddExTab(tab, "Cardinal", layout, Coin());
        else Dispose(layout);
        if (Coin()) wTab_AddTab(tab, "Autre", wButton("b", 0));
        wAddWidget(window, tab);
        // Half of the placed windows draw their height from 0 to 39 and the others from 0 to 139,
        // so very low windows come up often. Without this call the window keeps its own size.
        if (Coin()) wSetPosition(window, Below(100), Below(100), Below(220), Coin() ? Below(40) : Below(140));
        wExecConstruct(window, nullptr);
    }, keys);
    Soak("scrolled layout", [&] {
        Widget *layout = wScrolledLayout();
        ASSERT_NE(layout, nullptr);
        wSetSize(layout, 160, 90);
        for (int i = 0; i < 5; ++i) Add(layout, wExRequest("Nom :", "abc", 0, 12, "vide"));
        Add(layout, wText(kStory, 3, 200));
        Add(layout, wButton("Bouton", 1));
        InDialog(layout, Coin());
    }, keys);
    Soak("scrolled layout of any height", [&] {
        Widget *layout = wScrolledLayout();
        ASSERT_NE(layout, nullptr);
        const int w = 100 + Below(100), h = 40 + Below(100);
        wSetSize(layout, w, h);
        // The bound is drawn once, in the initialiser, and gives 0 to 7 children, so an empty
        // layout is run too.
        for (int i = Below(8); i > 0; --i) {
            // Drawn once and then compared, so each pass adds one child of one kind.
            const int kind = Below(5);
            if (kind == 0) Add(layout, wExRequest("N", "abc", 0, 12, "vide"));
            if (kind == 1) Add(layout, wText(kStory, 2, 200));
            if (kind == 2) {
                Widget *pixmap = wPixmapSurface(Picture(200, 200));
                wSetSize(pixmap, 50, 30);
                Add(layout, pixmap);
            }
            if (kind == 3) Add(layout, wCheck("c", 0));
            if (kind == 4) Add(layout, Filled(wHorizontalLayout(0), 2));
        }
        InDialog(layout, Coin());
    }, keys);
    Soak("layouts in tabs in a window", [&] {
        Widget *window = wExWindow("W", nullptr, Coin() ? Tree() : nullptr);
        Widget *tab = wTab();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(tab, nullptr);
        Widget *scrolled = wScrolledLayout();
        for (int i = 0; i < 4; ++i) Add(scrolled, wText(kStory, 2, 200));
        wTab_AddExTab(tab, "S", scrolled, Coin());
        const int columns = 1 + Below(4), rows = 1 + Below(4), bounds = Below(2);
        Widget *grid = wGridLayout(columns, rows, bounds);
        // Up to nine children for a grid that may have a single cell; Add frees those the grid
        // refuses.
        for (int i = Below(10); i > 0; --i) Add(grid, Coin() ? wCheck("c", 0) : wExProgressBar(9, 3, 0, 0xFFFF, 1));
        wTab_AddExTab(tab, "G", grid, Coin());
        Widget *cardinal = wCardinalLayout(Below(2));
        // A coin for each slot, so any set of slots may be filled, from none to all five.
        for (int slot = 0; slot < 5; ++slot)
            if (Coin()) wPlaceWidget(cardinal, wButton("b", 1), slot);
        wTab_AddExTab(tab, "C", cardinal, Coin());
        Widget *row = wHorizontalLayout(Below(2));
        wTab_AddExTab(tab, "H", Filled(row, Below(12)), Coin());
        // Drawn ahead of the call below, which has a Coin() of its own among its arguments, to
        // keep the order of the two draws fixed.
        const int toggle = Below(2);
        wTab_AddExTab(tab, "M", FilledMap(wMap(2, 4, 2, 4, 1, toggle), 10, 10), Coin());
        wAddWidget(window, tab);
        wExecConstruct(window, nullptr);
    }, keys);
}

TEST_F(SoakTest, EveryLaterLeafSurvivesRandomKeys) {
    const int keys = kKeysPerLaterKind;
    Soak("panel", [&] {
        Widget *panel = wPanel_Connect(wPanel(1), Scribble);
        ASSERT_NE(panel, nullptr);
        wSetSize(panel, 80, 40);
        wSetDynamism(panel, 1);
        InDialog(panel, Coin());
    }, keys);
    Soak("check box", [&] {
        const Uint8 ticked = static_cast<Uint8>(Below(2));
        InDialog(wCheck("Case", ticked), Coin());
    }, keys);
    Soak("progress bar", [&] {
        const Uint8 active = static_cast<Uint8>(Below(2));
        // Goes up to 119 against the 100 passed first, so some runs start with a value beyond it.
        // The slider below does the same with 59 against 50.
        const int value = Below(120);
        InDialog(wExProgressBar(100, value, 0xF800, 0x001F, active), Coin());
    }, keys);
    Soak("slider", [&] {
        const Uint8 active = static_cast<Uint8>(Below(2));
        const int value = Below(60);
        InDialog(wExProgressBarV(50, value, 0x07E0, 0xFFE0, active), Coin());
    }, keys);
    Soak("pixmap", [&] {
        Widget *pixmap = wPixmapSurface(Picture(300, 200));
        ASSERT_NE(pixmap, nullptr);
        wSetSize(pixmap, 90, 60);
        InDialog(pixmap, Coin());
    }, keys);
    Soak("pixmap of any size", [&] {
        // Picture and widget sizes are drawn apart, so the picture may be larger than its widget
        // in one direction and smaller in the other.
        const int iw = 1 + Below(400), ih = 1 + Below(300), w = 1 + Below(200), h = 1 + Below(150);
        Widget *pixmap = wPixmapSurface(Picture(iw, ih));
        ASSERT_NE(pixmap, nullptr);
        wSetSize(pixmap, w, h);
        InDialog(pixmap, Coin());
    }, keys);
    Soak("map", [&] {
        const int toggle = Below(2);
        InDialog(FilledMap(wMap(3, 5, 2, 4, 2, toggle), 17, 16), Coin());
    }, keys);
    Soak("map of any shape", [&] {
        // The numbers shown and the numbers held are independent: a map may be asked to show four
        // columns and have only one. With 0 to 11 pictures it may also be empty or offered more
        // than it has cells for.
        const int shown = 1 + Below(4), columns = 1 + Below(6), shownRows = 1 + Below(3), rows = 1 + Below(5);
        const int spacing = Below(3), toggle = Below(2), count = Below(12), side = 4 + Below(20);
        InDialog(FilledMap(wMap(shown, columns, shownRows, rows, spacing, toggle), count, side), Coin());
    }, keys);
    Soak("table", [&] {
        Widget *table = wTable(3, 3, "-s-s-s", "un", "deux", "trois");
        ASSERT_NE(table, nullptr);
        // Each pass adds three cells, one for each of the three columns, so the table ends with
        // twenty full rows.
        for (int i = 0; i < 20; ++i) {
            wTable_AddInt(table, i);
            wTable_AddFloat(table, i / 3.0f);
            wTable_AddString(table, "case");
        }
        InDialog(table, Coin());
    }, keys);
    Soak("table of any shape", [&] {
        const int columns = 1 + Below(4), rows = 1 + Below(4);
        Widget *table = wTable(columns, rows, "");
        ASSERT_NE(table, nullptr);
        // Adds 0 to 14 cells whatever the number of columns, so the last row is often only partly
        // filled.
        for (int i = Below(15); i > 0; --i) wTable_AddString(table, "une case assez longue");
        InDialog(table, Coin());
    }, keys);
}

TEST_F(SoakTest, TextsAndMessagesSurviveRandomKeys) {
    const int keys = kKeysPerLaterKind;
    const bool dialog = true;
    Soak("text", [&] { InDialog(wText(kStory, 3, 200), !dialog); }, keys);
    Soak("text in a dialog", [&] { InDialog(wText(kStory, 3, 200), dialog); }, keys);
    Soak("full text", [&] {
        const int rows = 1 + Below(3);
        InDialog(wText("abc def", rows, 8), Coin());
    }, keys);
    Soak("empty text", [&] { InDialog(wExText("", 2, 3, nullptr, "vide"), Coin()); }, keys);
    Soak("read-only text", [&] { InDialog(wUnEditableText(kStory, 3), !dialog); }, keys);
    Soak("read-only text in a dialog", [&] { InDialog(wUnEditableText(kStory, 3), dialog); }, keys);
    Soak("popup", [&] {
        Menu *menu = Tree();
        const bool centred = Coin();
        // Either both coordinates are -1, which asks for a centred popup, or both are drawn from 0
        // to 199.
        const int x = centred ? -1 : Below(200), y = centred ? -1 : Below(200);
        int index = 0;
        wPopupXY(menu, x, y, &index);
        wMenu_Close(menu);
    }, keys);
    Soak("popup of any menu anywhere", [&] {
        // The menu and its submenu may each be empty, and the position may lie much farther right
        // and down than in the test above.
        Menu *menu = Coin() ? wMenu_NewItemList("M", "") : Tree();
        if (Coin()) wMenu_AddMenu(menu, wMenu_NewItemList("S", ""));
        const int x = Below(330), y = Below(250);
        int index = 0;
        wPopupXY(menu, x, y, &index);
        wMenu_Close(menu);
    }, keys);
    Soak("message", [] { wShowMsg("Titre", "Un message\nsur plusieurs\nlignes\n4\n5\n6\n7"); }, keys);
    Soak("question", [] { wInputMsg("Titre", "Vraiment ?"); }, keys);
    // Four messages in a row use up one script, so the later ones start with whatever keys the
    // earlier ones left. Titles and texts are very long, null or empty.
    Soak("long and empty messages", [] {
        wShowMsg(kStory, kStory);
        wInputMsg(kStory, "x\n\n\n\n\n\n\n\n\n\n\n\ny");
        wShowMsg(nullptr, nullptr);
        wInputMsg("", "");
    }, keys);
}

// The 8-bit screen of the grey-scale hardware: what each screen covered
// comes back there exactly too.
TEST_F(SoakTest, ScreensOnTheGreyScreenPutItBackToo) {
    // The base class has already opened a display. The hardware has to be chosen before wInitSDL
    // opens the new one, and the inherited pointer must be replaced, since SDL_Quit frees the
    // surface it pointed to. Soak goes on changing the hardware setting between runs, but the
    // surface stays at 8 bits because nothing opens the display again.
    SDL_Quit();
    wKeys_Reset();
    wKeys_SetHardware(0, 0);
    screen = wInitSDL();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->format->BitsPerPixel, 8);
    const int keys = kKeysPerLaterKind / 2;
    const std::string folder = "tree";
    Soak("dialog", [&] { InDialog(wButton("Bouton", 2), true); }, keys);
    Soak("list", [&] { InDialog(wExList(Tree(), 4, static_cast<int>(random() % 3)), true); }, keys);
    Soak("transient message", [] { wFastMsg("Message %d\nsur deux lignes", 2); }, keys);
    Soak("request", [&] { InDialog(wExRequest("Nom :", "abc", static_cast<int>(random() % 5), 12, "vide"), true); }, keys);
    Soak("popup", [&] {
        Menu *menu = Tree();
        int index = 0;
        wPopupXY(menu, Below(200), Below(200), &index);
        wMenu_Close(menu);
    }, keys);
    Soak("question", [] { wInputMsg("Titre", "Vraiment ?"); }, keys);
    Soak("map", [&] { InDialog(FilledMap(wMap(3, 5, 2, 4, 2, Below(2)), 17, 16), Coin()); }, keys);
    Soak("table", [&] {
        Widget *table = wTable(3, 3, "-s-s-s", "un", "deux", "trois");
        ASSERT_NE(table, nullptr);
        // Twenty cells in three columns give six full rows and one row of two.
        for (int i = 0; i < 20; ++i) wTable_AddInt(table, i);
        InDialog(table, Coin());
    }, keys);
    Soak("open box", [&] {
        char result[PADKIT_BOX_RESULT_SIZE];
        wOpenBox(folder.c_str(), "*.bmp*", result);
    }, keys);
}

}  // namespace
