// The three programs of examples/, run headless as a user would start them:
// each with a key script and a screenshot, checked by what it prints and
// shows.
#include <string>

#include "support/child.h"
#include "support/padkit_test.h"

namespace {

// The programs come from the build tree, the documents they open from the source tree.
const std::string kExamples = std::string(PADKIT_BINARY_DIR) + "/examples/";
const std::string kSource = PADKIT_SOURCE_DIR;

// The key script travels in the environment, so `arguments` holds just what a user would type
// after the program's name. The program's own path goes first in the list of words.
ChildRun RunExample(const std::string &name, const std::string &keys,
                    const std::vector<std::string> &arguments = {}) {
    ChildSetup setup;
    setup.set = {"SDL_VIDEODRIVER=dummy", "PADKIT_KEYS=" + keys};
    // Taken out of the child's environment, so that the shell the tests are started from does not
    // change the result.
    setup.unset = {"PADKIT_HW", "DISPLAY"};
    std::vector<std::string> words = {kExamples + "example_" + name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunChild(words, setup);
}

// One row of the table below. In its rows, status 0 goes with a printed choice, while 1 (left with
// esc) and 2 (no notes file) go with empty output. `printed` is compared whole, the newline at its
// end included.
struct ExampleRun {
    const char *what;
    const char *program;
    std::string keys;
    std::vector<std::string> arguments;
    int status;
    std::string printed;
};

TEST(Examples, EachProgramPrintsWhatItsKeysChose) {
    const std::string documents = kSource + "/demo/documents";
    const std::string notes = kSource + "/examples/notes.cfg";
    const ExampleRun runs[] = {
        {"settings saved", "settings", "del del del b o b down del 8 down down click enter", {}, 0,
         "name=Bob volume=8 sound=on music=on\n"},
        {"settings cancelled", "settings", "down esc", {}, 1, ""},
        {"a picture picked", "picker", "right down right down right enter enter", {documents}, 0,
         documents + "/pics/sunset.bmp.tns\n"},
        {"no picture picked", "picker", "esc", {documents}, 1, ""},
        {"a note chosen and a name typed", "notes", "click down click down t e a enter", {notes}, 0,
         "chosen=Call Bob new=tea\n"},
        {"the notes cancelled", "notes", "esc", {notes}, 1, ""},
        {"no notes file", "notes", "enter", {kSource + "/examples/none.cfg"}, 2, ""},
    };
    for (const ExampleRun &run : runs) {
        SCOPED_TRACE(run.what);
        ChildRun ended = RunExample(run.program, run.keys, run.arguments);
        // EXPECT and not ASSERT, so one failing program does not keep the later rows from running.
        EXPECT_TRUE(ended.exited) << ended.errors;
        EXPECT_EQ(ended.status, run.status) << ended.errors;
        EXPECT_EQ(ended.output, run.printed);
    }
}

// The picker paints the picture chosen, each of its pixels a square: the
// sunset's 16 x 8 pixels become squares of 20 across the whole width.
TEST(Examples, ThePickerShowsThePictureScaledByWholePixels) {
    TempFolder folder("padkit-examples");
    const std::string shot = folder / "picker.bmp";
    const std::string documents = kSource + "/demo/documents";
    // The shot stands between the two enters: the first opens the picture, the second ends the
    // program.
    ChildRun ended = RunExample("picker", "right down right down right enter shot:" + shot + " enter", {documents});
    ASSERT_EQ(ended.status, 0) << ended.errors;
    SDL_Surface *screen = SDL_LoadBMP(shot.c_str());
    ASSERT_NE(screen, nullptr);
    // SDL_LoadBMP goes by the file's contents, so the .tns ending does not matter.
    SDL_Surface *picture = SDL_LoadBMP((documents + "/pics/sunset.bmp.tns").c_str());
    ASSERT_NE(picture, nullptr);
    // 16 * 20 = 320 fills the width, and 8 * 20 = 160 leaves 80 rows, so the picture starts at row
    // 40.
    const int scale = 20, top = (240 - 8 * scale) / 2;
    // Corners of the picture, away from the name's box in the middle.
    for (int y : {0, 7})
        for (int x : {0, 15}) {
            // Half a square is added to sample its middle: pixel (15, 7) is read at (310, 190).
            const Rgb painted = PixelAt(screen, x * scale + scale / 2, top + y * scale + scale / 2);
            const Rgb original = PixelAt(picture, x, y);
            // The three channel differences are summed. The margin leaves room for a screen with
            // fewer bits per channel: cutting to 5, 6 and 5 bits loses at most 7 + 3 + 7 = 17.
            EXPECT_LE(abs(painted.r - original.r) + abs(painted.g - original.g) + abs(painted.b - original.b), 24)
                << "pixel " << x << ", " << y;
        }
    EXPECT_EQ(PixelAt(screen, 160, top - 1), (Rgb{0, 0, 0})) << "black above the picture";
    SDL_FreeSurface(picture);
    SDL_FreeSurface(screen);
}

}  // namespace
