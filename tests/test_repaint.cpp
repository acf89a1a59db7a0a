// Frames drawn by the shortcuts of the browsing loops are the frames a full
// repaint draws. At every flip while the watched box is browsing, the screen
// as the toolkit left it is compared with the whole tree drawn again (root,
// then the focus frame of the box), over a table of states: folders and
// menus with and without scroll bar, the cursor at the top, in the middle, at
// the bottom and scrolling, the open box's folder label, and callbacks that
// draw.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/internal.h"
#include "dialogs/boxes.h"
#include "dialogs/folderlabel.h"
#include "list_helpers.h"
#include "padkit/List.h"

namespace {

// What the flip hook compares, while set.
struct Watch {
    Widget *root = nullptr;
    Widget *box = nullptr;
    int compared = 0;   // frames compared
    int different = 0;  // of them, frames that differ from the full repaint
    std::string first;  // where the first difference was
};

Watch &Watched() {
    static Watch watch;
    return watch;
}

// Compares the screen with a full repaint of the watched tree, then puts
// the toolkit's own frame back, so that the next frame builds on it.
void CompareWithFullRepaint(SDL_Surface *screen) {
    Watch &w = Watched();
    if (!w.root || !screen) return;
    ListArgs *args = static_cast<ListArgs *>(w.box->args);
    if (args->state != 2) return;
    SDL_Surface *shown = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    ASSERT_NE(shown, nullptr);
    wDrawWidget(w.root);
    wDrawBounds(w.box);
    const int differences = listtest::Differences(shown, screen, listtest::Rect(0, 0, screen->w, screen->h));
    ++w.compared;
    if (differences > 0 && w.different++ == 0)
        w.first = "frame " + std::to_string(w.compared) + " (first " + std::to_string(args->first) +
                  ", cursor " + std::to_string(args->cursor) + "): " + std::to_string(differences) + " pixels";
    SDL_BlitSurface(shown, nullptr, screen, nullptr);
    SDL_FreeSurface(shown);
}


class RepaintTest : public ScreenTest {
protected:
    void TearDown() override {
        Watched() = Watch();
        ScreenTest::TearDown();
    }

    // Runs `root` with `script` while watching `box`; expects every frame
    // compared to be the full repaint's, and at least `frames` of them.
    void ExpectFullRepaints(Widget *root, Widget *box, const std::string &script, int frames,
                            const std::string &what, bool touchpad = true) {
        Watched() = Watch();
        Watched().root = root;
        Watched().box = box;
        WatchFlips([] { CompareWithFullRepaint(SDL_GetVideoSurface()); });
        // As listtest::Drive, but the screen stays open for the caller.
        wKeys_Reset();
        wKeys_SetHardware(1, touchpad ? 1 : 0);
        wKeys_Script(("~50 " + script + " esc").c_str());
        wActivateConstruct(root, nullptr);
        WatchFlips(nullptr);
        const Watch seen = Watched();
        Watched() = Watch();
        EXPECT_GE(seen.compared, frames) << what;
        EXPECT_EQ(seen.different, 0) << what << ": " << seen.first;
    }
};

// The open box as wOpenBox builds it over `folder`, with its own label
// callback, not run.
struct OpenBox {
    padkit::FileBox files{};
    Widget *dialog = nullptr;
    Widget *label = nullptr;
    Widget *explorer = nullptr;
    char text[PADKIT_BOX_RESULT_SIZE];
};

bool Build(OpenBox &box, const std::string &folder) {
    box.files.buffer = box.text;
    box.dialog = padkit::PrepareOpenBox(&box.files, folder.c_str(), "*.bmp*");
    box.label = box.files.label;
    box.explorer = box.files.explorer;
    return box.dialog != nullptr;
}

// A folder `name` of `entries` pictures under `root`.
std::string Pictures(const TempFolder &root, const std::string &name, int entries) {
    const std::string folder = root / name;
    MakeFolder(folder);
    for (int i = 0; i < entries; ++i) {
        char file[32];
        snprintf(file, sizeof file, "/picture%03d.bmp.tns", i);
        Touch(folder + file);
    }
    return folder;
}

TEST_F(RepaintTest, TheOpenBoxShowsAtEveryCursorMoveWhatAFullRepaintShows) {
    TempFolder root("padkit-repaint");
    struct Case {
        const char *what;
        int entries;
        std::string keys;
        int frames;
    } cases[] = {
        {"few entries, no scroll bar, down and up", 5, listtest::Times(7, "down") + " " + listtest::Times(7, "up"), 14},
        {"50 entries: top, middle, bottom, scrolling, wrapping", 50, listtest::Times(55, "down"), 55},
        {"50 entries, up from the top", 50, listtest::Times(12, "up"), 12},
        {"an empty folder", 0, listtest::Times(3, "down"), 0},
    };
    int made = 0;
    for (const Case &c : cases) {
        const std::string folder = Pictures(root, "folder" + std::to_string(made++), c.entries);
        OpenBox box;
        ASSERT_TRUE(Build(box, folder));
        ExpectFullRepaints(box.dialog, box.explorer, c.keys, c.frames, c.what);
        wCloseConstruct(box.dialog);
    }
}

TEST_F(RepaintTest, ADeepFolderLabelIsShortenedAndShownAsAFullRepaintShowsIt) {
    TempFolder root("padkit-repaint");
    std::string folder = root.root();
    // Deep, but within the explorer's longest path.
    for (int level = 0; level < 20; ++level) {
        folder += "/level" + std::to_string(level);
        MakeFolder(folder);
    }
    for (int i = 0; i < 3; ++i) Touch(folder + "/p" + std::to_string(i) + ".bmp");
    OpenBox box;
    ASSERT_TRUE(Build(box, folder));
    EXPECT_EQ(strncmp(wLabel_GetText(box.label), "... ", 4), 0);
    ExpectFullRepaints(box.dialog, box.explorer, listtest::Times(5, "down"), 5, "20 levels deep");
    wCloseConstruct(box.dialog);
}

// ---- The shortening of the folder label ----

// The shortening as measured before, every tail again: the longest tail from
// a "/" after the first character that fits with "... ".
std::string ShortenedByEveryTail(nSDL_Font *font, int room, std::string text) {
    if (room > nSDL_GetStringWidth(font, text.c_str())) return text;
    const int dots = nSDL_GetStringWidth(font, "... ");
    for (size_t tail = 1; tail < text.size(); ++tail) {
        if (text[tail] != '/') continue;
        if (nSDL_GetStringWidth(font, text.c_str() + tail) + dots < room) return "... " + text.substr(tail);
    }
    return text;
}

TEST_F(RepaintTest, ShorteningInOneWalkGivesWhatMeasuringEveryTailGives) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_VGA, 0, 0, 0);
    ASSERT_NE(font, nullptr);
    const char *texts[] = {"/", "documents", "/documents/pics", "/a/bb/ccc/dddd/eeeee/ffffff/ggggggg",
                           "/documents/a very long folder name/and another one/pics",
                           "//double//slashes//", "/two\nlines/in/a/name/x", "/wide/WWWWWWWW\n/n/m",
                           "no/slash/at/start/but/deep/enough/to/be/cut/at/last"};
    const int spacings[][2] = {{0, 0}, {-3, 0}, {2, 1}, {-9, 0}};
    for (const auto &spacing : spacings)
        for (int mono = 0; mono < 2; ++mono) {
            nSDL_SetFontSpacing(font, spacing[0], spacing[1]);
            nSDL_EnableFontMonospaced(font, Uint8(mono));
            for (const char *text : texts)
                for (int room = -5; room < 300; room += 7) {
                    char shortened[PADKIT_BOX_RESULT_SIZE];
                    snprintf(shortened, sizeof shortened, "%s", text);
                    padkit::ShortenFolder(font, room, shortened);
                    EXPECT_EQ(shortened, ShortenedByEveryTail(font, room, text))
                        << "room " << room << ", spacing " << spacing[0] << ", monospaced " << mono;
                }
        }
    nSDL_FreeFont(font);
}

}  // namespace

// ---- The background behind a framed box ----

// A screen of changing pixels, so that a pixel left unpainted shows.
void Pattern(SDL_Surface *screen) {
    for (int y = 0; y < screen->h; ++y) {
        SDL_Rect row = {0, Sint16(y), Uint16(screen->w), 1};
        SDL_FillRect(screen, &row, SDL_MapRGB(screen->format, Uint8(y * 5), Uint8(200 - y), Uint8(y * 11)));
    }
}

TEST_F(RepaintTest, AFramedBoxDrawnWithoutItsBackgroundShowsWhatItShowsDrawnWithIt) {
    struct Size {
        int w, h;
    } sizes[] = {{120, 64}, {5, 5}, {4, 30}, {30, 4}, {3, 3}};
    int compared = 0;
    for (int items : {3, 30})
        for (const Size &size : sizes)
            for (int state = 0; state < 3; ++state)
                for (int first : {0, 7})
                    for (int bounds : {0, 1, -1})
                        for (bool background : {false, true}) {
                            Widget *root = wBasicLayout(0);
                            Widget *list = wBoxList(listtest::Numbered("M", items), 5, 1);
                            ASSERT_TRUE(wAddWidget(root, list));
                            // The screen frees the background with the layout.
                            if (background) wSetBackground(root, wBackgroundColor(RGB(200, 10, 10), RGB(10, 200, 10), 1));
                            wDrawConstruct(root, nullptr);
                            wSetPosition(list, 40, 30, size.w, size.h);
                            ListArgs *args = listtest::Args(list);
                            args->state = state;
                            args->first = items > 5 ? first : 0;
                            list->displayBounds = bounds;
                            // Drawn with the background: the plain steps.
                            Pattern(screen);
                            wDrawBackground(list);
                            list->drawFn(list);
                            wDrawBounds(list);
                            SDL_Surface *expected = listtest::CopyScreen();
                            Pattern(screen);
                            padkit_DrawFramed(list);
                            EXPECT_EQ(listtest::Differences(expected, screen, listtest::Rect(0, 0, 320, 240)), 0)
                                << items << " items, " << size.w << " x " << size.h << ", state " << state
                                << ", first " << first << ", bounds " << bounds << ", own background "
                                << background;
                            SDL_FreeSurface(expected);
                            ++compared;
                            wConstruct_DontSaveImage(wGetConstruct(root));
                            wCloseConstruct(root);
                        }
    EXPECT_EQ(compared, 360);
}

// ---- Cursor moves of box lists ----

// A menu of `n` items with a sub-menu every fourth entry and every third
// item selected (so marked), labelled `label` and a number.
Menu *Mixed(int n, const char *label) {
    Menu *menu = wMenu("M");
    for (int i = 0; i < n; ++i) {
        const std::string text = label + std::to_string(i);
        if (i % 4 == 3)
            wMenu_AddMenu(menu, wMenu(text.c_str()));
        else
            wMenu_AddItem(menu, text.c_str());
    }
    for (int i = 0; i < menu->count; i += 3)
        if (static_cast<MenuItem *>(menu->items[i])->kind == 2) static_cast<MenuItem *>(menu->items[i])->selected = 1;
    return menu;
}

// A client's callback that draws inside the box at every change: the box is
// drawn whole after it, which covers it.
int DrawsInside(Widget *widget, int event) {
    if (event == EVENT_CHANGE)
        DrawFillRectXY(SDL_GetVideoSurface(), widget->rect.x + 4, widget->rect.y + 4, 20, 30, RGB(255, 0, 255));
    return 1;
}

TEST_F(RepaintTest, BoxListCursorMovesShowWhatAFullRepaintShows) {
    const std::string walk = listtest::Times(12, "down") + listtest::Times(3, "up") + listtest::Times(20, "down") +
                             listtest::Times(25, "up");
    struct Case {
        const char *what;
        int items;
        const char *label;
        bool outer;  // a second activable widget: Click enters the box
        int (*callback)(Widget *, int);
    } cases[] = {
        {"few items, inner mode", 4, "Item ", false, nullptr},
        {"many items, scroll bar, inner mode", 30, "Item ", false, nullptr},
        {"many items, outer mode", 30, "Item ", true, nullptr},
        {"few items, outer mode", 5, "Item ", true, nullptr},
        {"a client callback that draws", 30, "Item ", false, DrawsInside},
        {"labels of two lines", 30, "Two\nlines ", false, nullptr},
        {"a recording callback", 30, "Item ", true, RecordEvent},
    };
    // Choosing and moving at once, in a single choice that moves the marks
    // (on the keypad whose click and arrows are keys of their own).
    {
        Widget *root = wBasicLayout(0);
        Widget *list = wBoxList(listtest::Numbered("M", 30), 6, 1);
        ASSERT_TRUE(wAddWidget(root, list));
        wDrawConstruct(root, nullptr);
        ExpectFullRepaints(root, list, "down down click " + listtest::Times(4, "click+up") + "down click+down",
                           8, "choosing while moving", false);
        wCloseConstruct(root);
    }
    for (const Case &c : cases) {
        Widget *root = wBasicLayout(0);
        Widget *list = wBoxList(Mixed(c.items, c.label), 6, 0);
        ASSERT_TRUE(wAddWidget(root, list));
        if (c.outer) {
            ASSERT_TRUE(wAddWidget(root, wButton("B", 0)));
        }
        wConnect(list, c.callback);
        wDrawConstruct(root, nullptr);
        ExpectFullRepaints(root, list, (c.outer ? "click " : "") + walk, 60, c.what);
        wCloseConstruct(root);
    }
}

// A theme whose item font is taller than a row, and one whose sub-menu
// marker is: entries reach into their neighbours' rows.
TEST_F(RepaintTest, EntriesReachingIntoOtherRowsShowWhatAFullRepaintShows) {
    for (int tall = 0; tall < 2; ++tall) {
        Theme *theme = wDefaultTheme();
        ASSERT_NE(theme, nullptr);
        if (tall == 0) {
            SDL_Surface *big = SDL_CreateRGBSurface(0, 5, 16, 16, 0xF800, 0x07E0, 0x001F, 0);
            SDL_FillRect(big, nullptr, SDL_MapRGB(big->format, 0, 0, 255));
            SDL_FreeSurface(theme->itemArrowImage);
            theme->itemArrowImage = big;
        } else {
            // Every glyph of the item font 14 high, inked in stripes.
            for (int c = 0; c < 256; ++c) {
                SDL_Surface *glyph = SDL_CreateRGBSurface(0, 8, 14, 16, 0xF800, 0x07E0, 0x001F, 0);
                for (int y = 0; y < 14; y += 2) {
                    SDL_Rect stripe = {0, Sint16(y), Uint16(1 + c % 7), 1};
                    SDL_FillRect(glyph, &stripe, SDL_MapRGB(glyph->format, 200, Uint8(c), 0));
                }
                SDL_SetColorKey(glyph, SDL_SRCCOLORKEY, 0);
                SDL_FreeSurface(theme->itemFont->glyphs[c]);
                theme->itemFont->glyphs[c] = glyph;
            }
        }
        Widget *root = wBasicLayout(0);
        Widget *list = wBoxList(Mixed(20, "Item "), 6, 0);
        ASSERT_TRUE(wAddWidget(root, list));
        wDrawConstruct(root, theme);
        ExpectFullRepaints(root, list, listtest::Times(8, "down") + listtest::Times(8, "up"), 16,
                           tall ? "tall glyphs" : "tall marker");
        wCloseConstruct(root);
    }
}
