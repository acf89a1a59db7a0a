// Showing the screen: every flip goes through one function, and a program
// without a video mode (no wInitSDL, or one that failed) runs its screens to
// the same results as with one, drawing and flipping nothing.
#include <dirent.h>
#include <string.h>

#include <fstream>
#include <sstream>

#include <functional>
#include <string>
#include <vector>

#include "support/padkit_test.h"

namespace {

// One run's findings. The text stays empty for screens that give none, so the runs with and
// without a video mode can be compared in the same way for every case.
struct Outcome {
    int result;
    std::string text;  // what the screen gave back, where it gives a text
};

// One screen with its keys and expected result. run is a function and not a ready widget because
// each case runs twice, and each run has to build its own widgets.
struct ScreenCase {
    const char *name;
    const char *script;
    int expected;
    std::function<Outcome()> run;
};

Outcome Result(int result, const std::string &text = "") { return {result, text}; }

Widget *DialogWithButton() {
    Widget *dialog = wDialog2("Hello", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    wAddWidget(layout, wLabel("A label", 1));
    wAddWidget(layout, wButton("A button", 0));
    return dialog;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The lambdas capture nothing and can be run again at will.
const std::vector<ScreenCase> &Cases() {
    static const std::vector<ScreenCase> cases = {
        {"dialog confirmed", "enter", 1, [] { return Result(wExecConstruct(DialogWithButton(), nullptr)); }},
        {"dialog cancelled", "esc", 0, [] { return Result(wExecConstruct(DialogWithButton(), nullptr)); }},
        {"passive root", "a b enter", 1, [] { return Result(wExecConstruct(wLabel("Passive", 0), nullptr)); }},
        {"window", "esc", 0,
         [] {
             Widget *window = wWindow("Window");
             wAddWidget(window, wButton("Inside", 0));
             return Result(wExecConstruct(window, nullptr));
         }},
        {"list", "down down enter", 1,
         [] {
             Widget *list = wList(wMenu_NewItemList("Fruit", "apple,pear,plum"));
             // wActivateConstruct is used here, not wExecConstruct, because the list must still
             // exist when its current entry is read. The entry is copied into a std::string before
             // wCloseConstruct, and a null pointer becomes "" since a std::string must not be
             // built from null.
             int result = wActivateConstruct(list, nullptr);
             std::string current = wList_GetCurrentStr(list) ? wList_GetCurrentStr(list) : "";
             wCloseConstruct(list);
             return Result(result, current);
         }},
        {"request typed into", "h i enter", 1,
         [] {
             Widget *field = wRequest("Name", "", 0, 10);
             int result = wActivateConstruct(field, nullptr);
             std::string text = wRequest_GetText(field) ? wRequest_GetText(field) : "";
             wCloseConstruct(field);
             return Result(result, text);
         }},
        {"open box", "enter", 1,
         [] {
             // Starts as an empty string, so a box that writes nothing still leaves a valid text
             // to compare.
             char result[PADKIT_BOX_RESULT_SIZE] = "";
             int confirmed = wOpenBox(PADKIT_SOURCE_DIR "/demo/documents/pics", "*.bmp*", result);
             return Result(confirmed, result);
         }},
        {"save box", "enter", 1,
         [] {
             char buffer[PADKIT_BOX_RESULT_SIZE] = "";
             int confirmed = wSaveBox(PADKIT_SOURCE_DIR "/demo/documents", buffer);
             return Result(confirmed, buffer);
         }},
    };
    return cases;
}

Outcome RunCase(const ScreenCase &c) {
    wKeys_Reset();
    EXPECT_EQ(wKeys_Script(c.script), 1);
    Outcome outcome = c.run();
    // The screen has to end through the keys it was given, not because the script ran dry.
    EXPECT_FALSE(wKeys_Exhausted()) << c.name;
    return outcome;
}

class PresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video starts, so it is set before any wInitSDL. The
        // dummy driver needs no display. No mode is set here: a test that wants one calls wInitSDL
        // itself.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        wKeys_Reset();
        wKeys_SetHardware(1, 1);
        padkit_FailAllocation(0);
    }
    void TearDown() override {
        SDL_Quit();
        wKeys_Reset();
    }
};

TEST_F(PresentTest, ANullScreenIsNeitherDrawnNorFlipped) {
    unsigned long before = padkit_PresentCount();
    EXPECT_EQ(padkit_Present(nullptr), 0);
    EXPECT_EQ(padkit_PresentCount(), before);
}

TEST_F(PresentTest, EveryFlipIsCounted) {
    SDL_Surface *screen = wInitSDL();
    ASSERT_NE(screen, nullptr);
    unsigned long before = padkit_PresentCount();
    EXPECT_EQ(padkit_Present(screen), 1);
    Widget *label = wLabel("Shown", 0);
    wDrawConstruct(label, nullptr);
    // One flip comes from the direct padkit_Present and one from wDrawConstruct. The count is
    // compared with an earlier reading because SetUp does not reset it.
    EXPECT_EQ(padkit_PresentCount(), before + 2);
    wConstruct_DontSaveImage(wGetConstruct(label));
    wCloseConstruct(label);
}

// Each screen without a video mode takes its keys and gives the same result
// and text as the same screen on a real one.
TEST_F(PresentTest, ScreensRunToTheirResultsWithoutAVideoMode) {
    for (const ScreenCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        // Proves that the SDL_Quit of the previous turn took the video mode down; otherwise the
        // headless half would run on a real screen.
        ASSERT_EQ(SDL_GetVideoSurface(), nullptr);
        unsigned long flips = padkit_PresentCount();
        Outcome headless = RunCase(c);
        EXPECT_EQ(headless.result, c.expected);
        EXPECT_EQ(padkit_PresentCount(), flips) << "nothing is flipped without a screen";

        ASSERT_NE(wInitSDL(), nullptr);
        Outcome shown = RunCase(c);
        SDL_Quit();
        EXPECT_EQ(shown.result, c.expected);
        EXPECT_EQ(headless.text, shown.text);
    }
}

// The library's sources, folder by folder, flip only through padkit_Present:
// a kind that calls SDL_Flip itself would crash without a video mode again.
TEST(PresentSources, NoSourceOfTheLibraryFlipsByItself) {
    int read = 0;
    for (const char *folder : {"core", "layouts", "widgets", "text", "menus", "files", "dialogs",
                               "platform/host", "platform/device"}) {
        const std::string path = std::string(PADKIT_SOURCE_DIR) + "/" + folder;
        DIR *dir = opendir(path.c_str());
        ASSERT_NE(dir, nullptr) << path;
        while (dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            // The length test must come first: for ".." the unsigned size() - 4 would wrap round
            // to a huge position and compare would throw.
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".cpp") != 0) continue;
            if (name == "present.cpp") continue;
            std::ifstream in(path + "/" + name);
            std::stringstream text;
            text << in.rdbuf();
            ++read;
            EXPECT_EQ(text.str().find("SDL_Flip("), std::string::npos) << folder << "/" << name;
        }
        closedir(dir);
    }
    // Guards against a hollow pass: with empty folders the loop above would find nothing to object
    // to.
    EXPECT_GT(read, 20);
}

TEST_F(PresentTest, AMessageWithoutAVideoModeReturnsAtOnce) {
    wKeys_Script("enter");
    wFastMsg("no screen %u", 1u);
    // The key clock still stands at 0, so the message waited for nothing.
    EXPECT_EQ(wKeys_Ticks(), 0u);
}

}  // namespace
