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

const char *const kKeys[] = {
    "up", "down", "left", "right", "up", "down", "left", "right", "click", "click", "tab",
    "enter", "esc", "menu", "del", "doc", "var", "punc", "scratchpad", "return", "upright",
    "downleft", "a", "b", "z", "0", "1", "7", "space", "period", "minus", "shift+a",
    "shift+del", "ctrl+up", "ctrl+down", "ctrl+punc", "ctrl+del", "shift+click", "enter+click"};
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
// Keys per kind of screen, and at most per run of one screen.
constexpr int kKeysPerKind = 2500;
constexpr int kKeysPerRun = 120;

class SoakTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_FALSE(tmp.root().empty());
        // The explorers start on "tree", named from the temporary folder, so
        // that going up ends at the empty path instead of listing whatever
        // the system's temporary folder holds.
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(tmp.root().c_str()), 0);
        MakeFolder("tree");
        MakeFolder("tree/pics");
        MakeFolder("tree/pics/deep");
        for (const char *name : {"a.bmp.tns", "b.txt", "pics/c.bmp", "pics/deep/d.bmp.tns"})
            Touch(std::string("tree/") + name);
    }
    void TearDown() override {
        EXPECT_EQ(chdir(previous), 0);
        ScreenTest::TearDown();
    }

    // Random keys, short presses (each long enough for every loop's pass).
    std::string RandomKeys(int count) {
        std::string script = SCREEN_UP;
        for (int i = 0; i < count; ++i) {
            script += kKeys[random() % kKeyCount];
            script += "@" + std::to_string(100 + random() % 400) + " ";
        }
        return script;
    }

    // Runs `screen` again and again on random keys until the kind has had
    // its keys; after each run the screen must be what it was before.
    void Soak(const char *kind, const std::function<void()> &screen) {
        SCOPED_TRACE(kind);
        int runs = 0;
        for (int given = 0; given < kKeysPerKind; ++runs) {
            const int count = 1 + static_cast<int>(random() % kKeysPerRun);
            given += count;
            wKeys_Reset();
            wKeys_SetHardware(static_cast<int>(random() % 2), static_cast<int>(random() % 2));
            const std::string keys = RandomKeys(count);
            ASSERT_EQ(wKeys_Script(keys.c_str()), 1);
            Paint(runs);
            SDL_Surface *before = SDL_ConvertSurface(screen_(), screen_()->format, SDL_SWSURFACE);
            ASSERT_NE(before, nullptr);
            screen();
            const int changed = Changed(before);
            SDL_FreeSurface(before);
            ASSERT_EQ(changed, 0) << "run " << runs << ": pixels left on the screen by " << keys;
        }
        EXPECT_GT(runs, 20);
    }

    static SDL_Surface *screen_() { return SDL_GetVideoSurface(); }

    // A pattern that any pixel left behind shows against.
    void Paint(int seed) {
        SDL_Surface *s = screen_();
        for (int y = 0; y < s->h; y += 4)
            for (int x = 0; x < s->w; x += 4) {
                SDL_Rect cell = {static_cast<Sint16>(x), static_cast<Sint16>(y), 4, 4};
                SDL_FillRect(s, &cell, SDL_MapRGB(s->format, (x * 3 + seed) & 255, (y * 5) & 255, (x ^ y) & 255));
            }
    }

    int Changed(SDL_Surface *before) {
        int n = 0;
        for (int y = 0; y < PADKIT_SCREEN_H; ++y)
            for (int x = 0; x < PADKIT_SCREEN_W; ++x)
                if (PixelAt(before, x, y) != ScreenPixel(x, y)) {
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
        ASSERT_EQ(wAddWidget(layout, wLabel("Soak", 0)), 1);
        ASSERT_EQ(wAddWidget(layout, widget), 1);
        ASSERT_EQ(wAddWidget(layout, wButton("Bouton", 1)), 1);
        wExecConstruct(root, nullptr);
    }

    static Menu *Tree() {
        Menu *menu = wMenu_NewItemList("Menu", "un|deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze");
        wMenu_AddMenu(menu, wMenu_NewItemList("Sous-menu", "a|b|c"));
        return menu;
    }

    long random() { return static_cast<long>(engine() >> 1); }

    std::mt19937 engine{20261220};
    char previous[4096];
    TempFolder tmp{"padkit-soak"};
};

TEST_F(SoakTest, EveryKindOfScreenSurvivesRandomKeys) {
    const std::string folder = "tree";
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
        char buffer[PADKIT_BOX_RESULT_SIZE] = "nom";
        wSaveBox(folder.c_str(), buffer);
    });
}

}  // namespace
