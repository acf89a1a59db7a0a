// The demo program, run as a child process on the dummy video driver with a
// key script, over folder trees made for each test: its exit status after a
// cancel, a choice, a folder with nothing to show and a script that runs out;
// what its open box shows; and where it looks for the documents.
#include <fcntl.h>
#include <ftw.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/child.h"
#include "support/padkit_test.h"


namespace {

int RemoveEntry(const char *path, const struct stat *, int, struct FTW *) { return remove(path); }


// Where the demo's open box stands: the label of the folder at the top of
// the 300 x 210 dialog, the explorer of 10 rows below it, the pattern field
// below that.
constexpr int kInnerX = 14, kInnerW = 292;
const SDL_Rect kLabel = {kInnerX, 33, kInnerW, 14};
constexpr int kExplorerY = 48, kRows = 10;
constexpr int kFieldY = kExplorerY + 12 * kRows + 4 + 1;

class DemoTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        char pattern[] = "/tmp/padkit-demo-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        documents = root + "/documents";
        ASSERT_EQ(mkdir(documents.c_str(), 0700), 0);
        labelFont = nSDL_LoadFont(2, 10, 32, 70);
        ASSERT_NE(labelFont, nullptr);
        theme = wDefaultTheme();
        ASSERT_NE(theme, nullptr);
    }
    void TearDown() override {
        if (theme) wCloseTheme(theme);
        nSDL_FreeFont(labelFont);
        if (!root.empty()) {
            EXPECT_EQ(nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS), 0);
        }
        ScreenTest::TearDown();
    }

    // The documents most tests browse:
    //   photo.bmp.tns  logo.bmp.tns  notes.txt.tns  pics/sunset.bmp.tns
    void Documents() {
        ASSERT_EQ(mkdir((documents + "/pics").c_str(), 0700), 0);
        for (const char *file : {"photo.bmp.tns", "logo.bmp.tns", "notes.txt.tns", "pics/sunset.bmp.tns"})
            Touch(documents + "/" + file);
    }
    static void Touch(const std::string &path) {
        int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0) << path;
        close(fd);
    }

    // Keys that bring the explorer's cursor onto `name` in `folder`, listed
    // as the demo lists it (the platform lists folders in no fixed order).
    static std::string To(const std::string &folder, const std::string &name) {
        Menu *menu = explorerMenu(folder.c_str(), "*.bmp*");
        int index = -1;
        for (int i = 0; menu && i < menu->count && index < 0; ++i) {
            const MenuItem *item = static_cast<const MenuItem *>(menu->items[i]);
            const char *label =
                item->kind == 2 ? item->text : static_cast<const Menu *>(menu->items[i])->title;
            if (label && name == label) index = i;
        }
        wMenu_Close(menu);
        EXPECT_GE(index, 0) << name << " is not listed in " << folder;
        std::string keys;
        for (int i = 0; i < index; ++i) keys += "down ";
        return keys;
    }

    std::string ShotPath(const std::string &name) { return root + "/" + name + ".bmp"; }
    std::string Shot(const std::string &name) { return "shot:" + ShotPath(name) + " "; }

    // Runs the demo with `keys` (a script, or none at all when null),
    // `arguments`, and PADKIT_DOCUMENTS set to `documentsVariable` unless that
    // is null; waits for it to end.
    ChildRun RunDemo(const char *keys, const std::vector<std::string> &arguments,
                     const char *documentsVariable = nullptr) {
        ChildSetup setup;
        setup.set = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "PADKIT_HW=",
                     std::string("PADKIT_KEYS=") + (keys ? keys : "")};
        setup.unset = {"PADKIT_DOCUMENTS", "DISPLAY"};
        if (documentsVariable) setup.set.push_back(std::string("PADKIT_DOCUMENTS=") + documentsVariable);
        std::vector<std::string> words = {PADKIT_DEMO_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return RunChild(words, setup);
    }

    // Whether screenshot `name` holds `text` in `font` at (x, y) within
    // `area`, and no other ink of the font's colour there.
    ::testing::AssertionResult Shows(const std::string &name, nSDL_Font *font, int x, int y, SDL_Rect area,
                                     const std::string &text) {
        SDL_Surface *shot = LoadShot(ShotPath(name));
        if (!shot) return ::testing::AssertionFailure() << "no screenshot " << name;
        SDL_Surface *alone = SDL_ConvertSurface(shot, shot->format, SDL_SWSURFACE);
        const Rgb ink = InkOf(font);
        const Uint8 ground = ink.r + ink.g + ink.b > 384 ? 0 : 255;
        SDL_FillRect(alone, nullptr, SDL_MapRGB(alone->format, ground, ground, ground));
        DrawClippedStr(alone, font, x, y, text.c_str());
        int wrong = 0, inked = 0;
        for (int py = area.y; py < area.y + area.h; ++py)
            for (int px = area.x; px < area.x + area.w; ++px) {
                const bool expected = PixelAt(alone, px, py) == ink;
                inked += expected;
                wrong += expected != (PixelAt(shot, px, py) == ink);
            }
        SDL_FreeSurface(alone);
        SDL_FreeSurface(shot);
        if (!inked) return ::testing::AssertionFailure() << "\"" << text << "\" leaves no ink there";
        if (wrong) return ::testing::AssertionFailure() << wrong << " pixels differ from \"" << text << "\"";
        return ::testing::AssertionSuccess();
    }

    // Rows of the explorer in screenshot `name` that show an entry.
    int RowsWithEntries(const std::string &name) {
        SDL_Surface *shot = LoadShot(ShotPath(name));
        if (!shot) return -1;
        const Rgb ink = InkOf(theme->itemFont);
        int rows = 0;
        for (int row = 0; row < kRows; ++row) {
            int inked = 0;
            for (int y = kExplorerY + 2 + 12 * row; y < kExplorerY + 14 + 12 * row; ++y)
                for (int x = kInnerX + 2; x < kInnerX + kInnerW - 2; ++x) inked += PixelAt(shot, x, y) == ink;
            rows += inked > 0;
        }
        SDL_FreeSurface(shot);
        return rows;
    }

    // The colour a font draws with.
    static Rgb InkOf(nSDL_Font *font) {
        SDL_Surface *glyph = font->glyphs[int{'A'}];
        SDL_LockSurface(glyph);
        Rgb ink{-1, -1, -1};
        for (int y = 0; y < glyph->h && ink.r < 0; ++y)
            for (int x = 0; x < glyph->w && ink.r < 0; ++x) {
                const Uint8 *row = static_cast<const Uint8 *>(glyph->pixels) + y * glyph->pitch;
                Uint32 pixel = reinterpret_cast<const Uint16 *>(row)[x];
                if (pixel == glyph->format->colorkey) continue;
                Uint8 r, g, b;
                SDL_GetRGB(pixel, glyph->format, &r, &g, &b);
                ink = Stored(r, g, b);
            }
        SDL_UnlockSurface(glyph);
        return ink;
    }

    std::string root, documents;
    nSDL_Font *labelFont = nullptr;
    Theme *theme = nullptr;
};

// A run that ended as the demo ends: status 1, nothing on stderr (no
// sanitizer report, no stuck keypad).
// Ended with status 1, having said `said` (nothing by default) on stderr.
::testing::AssertionResult EndedNormally(const ChildRun &ending, const std::string &said = "") {
    if (!ending.exited) return ::testing::AssertionFailure() << "the demo did not exit";
    if (ending.status != 1)
        return ::testing::AssertionFailure() << "status " << ending.status << "; stderr:\n" << ending.errors;
    if (ending.errors != said) return ::testing::AssertionFailure() << "stderr:\n" << ending.errors;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(DemoTest, DemoEndsWithStatusOneAfterACancelOrAChoice) {
    Documents();
    const std::string pics = documents + "/pics";
    // The choice is printed on standard output; a cancel prints nothing.
    struct Case {
        const char *what;
        std::string keys;
        std::string printed;
    } cases[] = {
        {"cancelled at once", "esc", ""},
        {"a file chosen", To(documents, "photo.bmp.tns") + "enter", documents + "/photo.bmp.tns\n"},
        {"a folder chosen", To(documents, "pics") + "enter", pics + "\n"},
        {"a file chosen in a folder opened on the way",
         To(documents, "pics") + "click " + To(pics, "sunset.bmp.tns") + "enter", pics + "/sunset.bmp.tns\n"},
        {"cancelled in a folder opened on the way", To(documents, "pics") + "click esc", ""},
        {"cancelled above the top folder", "left left left esc", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ChildRun run = RunDemo(c.keys.c_str(), {documents});
        EXPECT_TRUE(EndedNormally(run));
        EXPECT_EQ(run.output, c.printed);
    }
}

TEST_F(DemoTest, DemoShowsTheChosenPictureUntilAKeyIsPressed) {
    const std::string sample = PADKIT_SOURCE_DIR "/demo/documents/photo.bmp.tns";
    std::ifstream in(sample, std::ios::binary);
    std::ofstream out(documents + "/photo.bmp.tns", std::ios::binary);
    out << in.rdbuf();
    out.close();
    const std::string keys = To(documents, "photo.bmp.tns") + "enter ~500 " + Shot("picture") + "a";
    EXPECT_TRUE(EndedNormally(RunDemo(keys.c_str(), {documents})));

    SDL_Surface *shot = LoadShot(ShotPath("picture"));
    SDL_Surface *picture = SDL_LoadBMP(sample.c_str());
    ASSERT_TRUE(shot && picture);
    // The picture's own size, centred on the screen.
    SDL_Surface *expected = SDL_ConvertSurface(picture, shot->format, SDL_SWSURFACE);
    EXPECT_EQ(ImageMismatches(shot, expected, (320 - 16) / 2, (240 - 12) / 2), 0);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(shot);
}

TEST_F(DemoTest, DemoPaintsTheScreenAndOpensTheBoxFilteredToBitmapFiles) {
    Documents();
    const std::string pics = documents + "/pics";
    std::string keys = Shot("open") + To(documents, "pics") + "click " + Shot("pics") + "esc";
    EXPECT_TRUE(EndedNormally(RunDemo(keys.c_str(), {documents})));
    SDL_Surface *open = LoadShot(ShotPath("open"));
    ASSERT_NE(open, nullptr);
    // The painted colour around the 300 x 210 dialog at (10, 15).
    for (SDL_Rect at : {SDL_Rect{2, 2, 1, 1}, SDL_Rect{315, 120, 1, 1}, SDL_Rect{160, 232, 1, 1}})
        EXPECT_EQ(PixelAt(open, at.x, at.y), Stored(125, 212, 96)) << RectText(at);
    EXPECT_NE(PixelAt(open, 160, 120), Stored(125, 212, 96));
    SDL_FreeSurface(open);
    // The folder, its two bitmap files and its folder, and the pattern.
    EXPECT_TRUE(Shows("open", labelFont, kInnerX + 3, kLabel.y + 3, kLabel, documents));
    EXPECT_EQ(RowsWithEntries("open"), 3);
    const int boxW = 3 * kInnerW / 5, boxX = kInnerX + kInnerW - boxW - 3;
    SDL_Rect box = {static_cast<Sint16>(boxX + 1), kFieldY + 4, static_cast<Uint16>(boxW - 2), 12};
    EXPECT_TRUE(Shows("open", theme->fieldFont, boxX + 2, kFieldY + 6, box, "*.bmp*"));
    SDL_Rect left = {kInnerX, kFieldY + 3, static_cast<Uint16>(boxX - kInnerX), 14};
    EXPECT_TRUE(Shows("open", theme->font, kInnerX + 3, kFieldY + 6, left, "Files :"));
    // In the folder opened, the same filter.
    EXPECT_TRUE(Shows("pics", labelFont, kInnerX + 3, kLabel.y + 3, kLabel, pics));
    EXPECT_EQ(RowsWithEntries("pics"), 1);
}

TEST_F(DemoTest, DemoWithNoMatchingFileStillOpensTheBoxAndCanBeCancelled) {
    Touch(documents + "/notes.txt.tns");
    Touch(documents + "/report.tns");
    std::string keys = Shot("empty") + "esc";
    EXPECT_TRUE(EndedNormally(RunDemo(keys.c_str(), {documents})));
    EXPECT_TRUE(Shows("empty", labelFont, kInnerX + 3, kLabel.y + 3, kLabel, documents));
    EXPECT_EQ(RowsWithEntries("empty"), 0);
}

TEST_F(DemoTest, DemoEndsWhenItsKeysRunOut) {
    Documents();
    // The keypad then taps Esc a bounded number of times: the box is
    // cancelled and the demo ends as usual, never stuck.
    // Without keys it says why the box ends at once.
    struct Case {
        const char *what;
        const char *keys;
        const char *said;
    } cases[] = {{"no key script at all", nullptr,
                  "padkit: running headless with no key script (PADKIT_KEYS): every screen is "
                  "cancelled with Esc\n"},
                 {"keys that leave the box waiting", "down", ""},
                 {"keys that leave it waiting in a folder", "click", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(EndedNormally(RunDemo(c.keys, {documents}), c.said));
    }
}

TEST_F(DemoTest, DemoBrowsesTheFolderGivenElseTheDocumentsVariableElseItsSamples) {
    Documents();
    const std::string other = root + "/other";
    ASSERT_EQ(mkdir(other.c_str(), 0700), 0);
    const std::string samples = std::string(PADKIT_SOURCE_DIR) + "/demo/documents";
    ASSERT_LT(nSDL_GetStringWidth(labelFont, samples.c_str()), kLabel.w - 4)
        << "the label would be shortened";
    struct Case {
        const char *what;
        std::vector<std::string> arguments;
        const char *variable;
        std::string shown;
    } cases[] = {
        {"the argument, before the variable", {documents}, other.c_str(), documents},
        {"the variable without argument", {}, other.c_str(), other},
        {"an empty variable, the samples", {}, "", samples},
        {"no variable, the samples", {}, nullptr, samples},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string keys = Shot("where") + "esc";
        EXPECT_TRUE(EndedNormally(RunDemo(keys.c_str(), c.arguments, c.variable)));
        EXPECT_TRUE(Shows("where", labelFont, kInnerX + 3, kLabel.y + 3, kLabel, c.shown));
    }
}
