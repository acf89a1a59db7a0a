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
                            const std::string &what) {
        Watched() = Watch();
        Watched().root = root;
        Watched().box = box;
        FlipHook() = CompareWithFullRepaint;
        // As listtest::Drive, but the screen stays open for the caller.
        wKeys_Reset();
        wKeys_SetHardware(1, 1);
        wKeys_Script(("~50 " + script + " esc").c_str());
        wActivateConstruct(root, nullptr);
        FlipHook() = nullptr;
        const Watch seen = Watched();
        Watched() = Watch();
        EXPECT_GE(seen.compared, frames) << what;
        EXPECT_EQ(seen.different, 0) << what << ": " << seen.first;
    }
};

// The open box's pieces, as wOpenBox assembles them, over a folder of
// `entries` files, with the box's own label callback.
struct OpenBox {
    Widget *dialog = nullptr;
    Widget *label = nullptr;
    Widget *explorer = nullptr;
    nSDL_Font *font = nullptr;
    char text[PADKIT_BOX_RESULT_SIZE];
};

OpenBox *current = nullptr;

int ChangeLabel(Widget *widget, int event) {
    if (current && widget == current->explorer && event == EVENT_CHANGE &&
        padkit::ShowFolderIn(current->label, current->font, current->explorer, current->text))
        wDrawWidget(current->label);
    return 1;
}

void Build(OpenBox &box, const std::string &folder) {
    box.dialog = wDialog2("Open", "Open", "Cancel");
    Widget *layout = wBasicLayout(0);
    box.font = nSDL_LoadFont(2, 10, 32, 70);
    box.label = wExLabel("", 0, box.font);
    box.explorer = wBoxExplorer(folder.c_str(), "*.bmp*", 10);
    Widget *field = wRequest("Files :", "*.bmp*", 0, 32);
    wSetDynamism(field, 0);
    wAddWidget(box.dialog, layout);
    wAddWidget(layout, box.label);
    wAddWidget(layout, box.explorer);
    wAddWidget(layout, field);
    wSetWidth(box.dialog, 300);
    wSetHeight(box.dialog, 210);
    wConnect(box.explorer, ChangeLabel);
    current = &box;
    wDrawConstruct(box.dialog, nullptr);
    ChangeLabel(box.explorer, EVENT_CHANGE);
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
        Build(box, folder);
        ExpectFullRepaints(box.dialog, box.explorer, c.keys, c.frames, c.what);
        wCloseConstruct(box.dialog);
        current = nullptr;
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
    Build(box, folder);
    EXPECT_EQ(strncmp(wLabel_GetText(box.label), "... ", 4), 0);
    ExpectFullRepaints(box.dialog, box.explorer, listtest::Times(5, "down"), 5, "20 levels deep");
    wCloseConstruct(box.dialog);
    current = nullptr;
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
