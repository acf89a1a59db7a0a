// The open and save boxes, run end to end on folder trees made for each test:
// the results of confirming and cancelling, the widgets each box shows, the
// folder label and its shortening, the name field of the save box, the bound
// of the result, a box opened while another one waits, the screen put back
// when a box closes, and running out of memory.
#include <fcntl.h>
#include <ftw.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/theme_images.h"
#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

// ---- Folder trees ----

int RemoveEntry(const char *path, const struct stat *, int, struct FTW *) { return remove(path); }

// Keys that move the explorer's cursor from the first entry down `n` rows.
std::string Downs(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "down ";
    return keys;
}

// Position of `name` in the listing the explorer makes of `folder` (the
// platform lists folders in no fixed order); -1 when it is not listed.
int IndexIn(const std::string &folder, const char *pattern, const std::string &name) {
    Menu *menu = explorerMenu(folder.c_str(), pattern);
    if (!menu) return -1;
    int found = -1;
    for (int i = 0; i < menu->count && found < 0; ++i) {
        const void *entry = menu->items[i];
        // An item's label is its text, a sub-menu's its title.
        const char *label = static_cast<const MenuItem *>(entry)->kind == 2
                                ? static_cast<const MenuItem *>(entry)->text
                                : static_cast<const Menu *>(entry)->title;
        if (label && name == label) found = i;
    }
    wMenu_Close(menu);
    return found;
}

// The colour a font draws with: any pixel of a glyph that is not its key.
Rgb InkOf(nSDL_Font *font) {
    for (int c : {'A', 'a', '/', '*'}) {
        SDL_Surface *glyph = font->glyphs[c];
        if (!glyph) continue;
        Uint32 key = glyph->format->colorkey;
        SDL_LockSurface(glyph);
        for (int y = 0; y < glyph->h; ++y)
            for (int x = 0; x < glyph->w; ++x) {
                const Uint8 *row = static_cast<const Uint8 *>(glyph->pixels) + y * glyph->pitch;
                Uint32 pixel = glyph->format->BytesPerPixel == 2 ? reinterpret_cast<const Uint16 *>(row)[x]
                                                                 : reinterpret_cast<const Uint32 *>(row)[x];
                if (pixel != key) {
                    SDL_UnlockSurface(glyph);
                    Uint8 r, g, b;
                    SDL_GetRGB(pixel, glyph->format, &r, &g, &b);
                    return Stored(r, g, b);
                }
            }
        SDL_UnlockSurface(glyph);
    }
    return {-1, -1, -1};
}

// Whether `area` of `shot` holds `text` drawn at (x, y) in `font` and no other
// ink of that font's colour: the pixels of the ink colour must be exactly
// those the text makes.
::testing::AssertionResult ShowsText(SDL_Surface *shot, nSDL_Font *font, int x, int y, SDL_Rect area,
                                     const std::string &text) {
    if (!shot) return ::testing::AssertionFailure() << "no screenshot";
    const Rgb ink = InkOf(font);
    SDL_Surface *alone = SDL_ConvertSurface(shot, shot->format, SDL_SWSURFACE);
    const Uint8 ground = ink.r + ink.g + ink.b > 384 ? 0 : 255;
    SDL_FillRect(alone, nullptr, SDL_MapRGB(alone->format, ground, ground, ground));
    DrawClippedStr(alone, font, x, y, text.c_str());
    int wrong = 0, inked = 0;
    for (int py = area.y; py < area.y + area.h; ++py)
        for (int px = area.x; px < area.x + area.w; ++px) {
            bool expected = PixelAt(alone, px, py) == ink;
            inked += expected;
            wrong += expected != (PixelAt(shot, px, py) == ink);
        }
    SDL_FreeSurface(alone);
    if (inked == 0) return ::testing::AssertionFailure() << "\"" << text << "\" leaves no ink there";
    if (wrong != 0)
        return ::testing::AssertionFailure()
               << wrong << " pixels of " << RectText(area) << " differ from \"" << text << "\"";
    return ::testing::AssertionSuccess();
}

// Pixels that differ between two surfaces over the whole screen.
int ScreenDifferences(SDL_Surface *a, SDL_Surface *b) {
    int n = 0;
    for (int y = 0; y < PADKIT_SCREEN_H; ++y)
        for (int x = 0; x < PADKIT_SCREEN_W; ++x) n += PixelAt(a, x, y) != PixelAt(b, x, y);
    return n;
}

// Where the boxes stand on the 320 x 240 screen: the 300 x 210 dialog at
// (10, 15), its layout's area from (14, 33) on; the label on top, the
// explorer one pixel below it, the pattern field one pixel below that.
constexpr int kInnerX = 14, kInnerW = 292;
const SDL_Rect kLabel = {kInnerX, 33, kInnerW, 14};
constexpr int kLabelTextX = kInnerX + 3, kLabelTextY = 33 + 3;
constexpr int kExplorerY = 48;
constexpr int kFieldY = kExplorerY + 12 * 10 + 4 + 1;

// One box run with a key script, on a fresh keypad.
enum class Box { Open, Save };

struct Outcome {
    int result = -1;
    std::string text;
    bool exhausted = false;
};

// A test's folders: `tree` holds what the boxes browse, `shots` the
// screenshots (kept apart so that they never show in a listing).
class BoxTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        char pattern[] = "/tmp/padkit-boxes-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        tree = root + "/tree";
        shots = root + "/shots";
        ASSERT_EQ(mkdir(tree.c_str(), 0700), 0);
        ASSERT_EQ(mkdir(shots.c_str(), 0700), 0);
        labelFont = nSDL_LoadFont(2, 10, 32, 70);
        ASSERT_NE(labelFont, nullptr);
        theme = wDefaultTheme();
        ASSERT_NE(theme, nullptr);
    }
    void TearDown() override {
        AfterNextShot(nullptr);
        if (theme) wCloseTheme(theme);
        nSDL_FreeFont(labelFont);
        if (!cwd.empty()) {
            EXPECT_EQ(chdir(cwd.c_str()), 0);
        }
        if (!root.empty()) {
            EXPECT_EQ(nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS), 0);
        }
        ScreenTest::TearDown();
    }

    // Makes folder `relative` of the tree (and the folders above it).
    std::string Folder(const std::string &relative) {
        std::string path = tree;
        size_t start = 0;
        while (start <= relative.size()) {
            size_t slash = relative.find('/', start);
            if (slash == std::string::npos) slash = relative.size();
            path += "/" + relative.substr(start, slash - start);
            mkdir(path.c_str(), 0700);
            start = slash + 1;
        }
        struct stat st;
        EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
        return path;
    }
    // Makes an empty file `relative` of the tree.
    std::string File(const std::string &relative) {
        std::string path = tree + "/" + relative;
        int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0600);
        EXPECT_GE(fd, 0) << path;
        if (fd >= 0) close(fd);
        return path;
    }
    // The tree most tests browse:
    //   pics/photo.bmp.tns  pics/readme.txt.tns  pics/sunset.bmp.tns
    //   logo.bmp.tns  notes.txt.tns  empty/
    void Documents() {
        Folder("pics");
        Folder("empty");
        for (const char *file : {"pics/photo.bmp.tns", "pics/readme.txt.tns", "pics/sunset.bmp.tns",
                                 "logo.bmp.tns", "notes.txt.tns"})
            File(file);
    }

    // Keys that bring the cursor from the top onto `name` in `folder`.
    std::string To(const std::string &folder, const char *pattern, const std::string &name) {
        int index = IndexIn(folder, pattern, name);
        EXPECT_GE(index, 0) << name << " is not listed in " << folder;
        return Downs(index < 0 ? 0 : index);
    }

    // Makes the tree the working folder (put back at the end of the test),
    // so that a box can start on a folder named without "/".
    void EnterTree() {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        cwd = here;
        ASSERT_EQ(chdir(tree.c_str()), 0);
    }

    std::string ShotPath(const std::string &name) { return shots + "/" + name + ".bmp"; }
    std::string Shot(const std::string &name) { return "shot:" + ShotPath(name) + " "; }
    SDL_Surface *Picture(const std::string &name) { return LoadShot(ShotPath(name)); }

    // Runs one box from `folder` with `keys` (after the pause a screen needs
    // to come up); `initial` is what the buffer holds on entry.
    Outcome RunBox(Box box, const std::string &folder, const char *pattern, const std::string &keys,
                   const std::string &initial = "") {
        wKeys_Reset();
        wKeys_SetHardware(1, 1);
        EXPECT_EQ(wKeys_Script((std::string(SCREEN_UP) + keys).c_str()), 1) << keys;
        // Exactly the documented size, so that a write past it is caught.
        std::unique_ptr<char[]> buffer(new char[PADKIT_BOX_RESULT_SIZE]);
        snprintf(buffer.get(), PADKIT_BOX_RESULT_SIZE, "%s", initial.c_str());
        Outcome run;
        run.result = box == Box::Open ? wOpenBox(folder.c_str(), pattern, buffer.get())
                                      : wSaveBox(folder.c_str(), buffer.get());
        run.text = buffer.get();
        run.exhausted = wKeys_Exhausted() != 0;
        return run;
    }

    // Every allocation of a whole box run fails in turn, the font, the
    // screen's saved image, the theme and the listings included: the box
    // gives 0 or its result, and the sanitizer build reports anything kept.
    // A run walks over a hundred allocations (the theme's among them). The
    // theme's glyphs and pictures are made afresh for every run, so that
    // their first making is walked too.
    void WalkRun(Box box, const char *pattern, const std::string &keys) {
        wCloseTheme(theme);
        theme = nullptr;
        const long made = WalkAllocationFailures([&](long failing) {
            padkit_ReleaseSharedTheme();
            Outcome run = RunBox(box, tree, pattern, keys, "draft");
            EXPECT_TRUE(run.result == 0 || run.result == 1) << failing;
            if (run.result == 1) {
                EXPECT_EQ(run.text.compare(0, tree.size(), tree), 0) << failing << ": " << run.text;
            } else {
                EXPECT_EQ(run.text, "") << failing;
            }
        });
        EXPECT_GT(made, 100);
    }

    // Whether the label of the box in screenshot `name` reads `text`.
    ::testing::AssertionResult LabelReads(const std::string &name, const std::string &text) {
        SDL_Surface *shot = Picture(name);
        ::testing::AssertionResult shown = ShowsText(shot, labelFont, kLabelTextX, kLabelTextY, kLabel, text);
        if (shot) SDL_FreeSurface(shot);
        return shown;
    }

    std::string root, tree, shots, cwd;
    nSDL_Font *labelFont = nullptr;
    Theme *theme = nullptr;
};

// ---- Confirming ----

struct ConfirmCase {
    const char *what;
    const char *start;  // relative to the tree ("" for the tree itself)
    const char *pattern;
    // Steps: a name moves the cursor onto that entry of the folder shown,
    // "open" clicks the entry under the cursor, "up" goes to the parent.
    std::vector<std::string> steps;
    const char *expected;  // relative to the tree
};

TEST_F(BoxTest, ConfirmingTheOpenBoxGivesTheFolderShownAndTheEntryUnderTheCursor) {
    Documents();
    const ConfirmCase cases[] = {
        {"a file of the starting folder", "pics", "*.bmp*", {"photo.bmp.tns"}, "pics/photo.bmp.tns"},
        {"a folder entry", "", "*.bmp*", {"pics"}, "pics"},
        {"a file of a folder opened on the way",
         "",
         "*.bmp*",
         {"pics", "open", "sunset.bmp.tns"},
         "pics/sunset.bmp.tns"},
        {"a file after going up", "pics", nullptr, {"up", "notes.txt.tns"}, "notes.txt.tns"},
        {"a folder entry from a start ending in a slash", "/", "*", {"pics"}, "pics"},
        {"an empty folder, which is itself the result", "", nullptr, {"empty", "open"}, "empty"},
    };
    for (const ConfirmCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = tree + (c.start[0] && c.start[0] != '/' ? "/" : "") + c.start;
        std::string shown = folder, under, keys;
        for (const std::string &step : c.steps) {
            if (step == "open") {
                keys += "click ";
                shown = (shown.back() == '/' ? shown : shown + "/") + under;
            } else if (step == "up") {
                keys += "left ";
                shown = shown.substr(0, shown.rfind('/'));
            } else {
                keys += To(shown, c.pattern, step);
                under = step;
            }
        }
        Outcome run = RunBox(Box::Open, folder, c.pattern, keys + "enter");
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.text, tree + "/" + c.expected);
        EXPECT_FALSE(run.exhausted);
    }
}

// ---- Cancelling ----

TEST_F(BoxTest, EscGivesZeroAndAnEmptyResultInBothBoxes) {
    Documents();
    struct Case {
        const char *what;
        Box box;
        std::string keys;
    } cases[] = {
        {"open box, at once", Box::Open, "esc"},
        {"open box, in a folder opened on the way", Box::Open, To(tree, "*.bmp*", "pics") + "click esc"},
        {"save box, from the name field", Box::Save, "x esc"},
        // In the save box Esc first takes the explorer back to its outer mode.
        {"save box, after picking a name in the explorer", Box::Save,
         "up click " + To(tree, nullptr, "logo.bmp.tns") + "click esc esc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome run = RunBox(c.box, tree, "*.bmp*", c.keys, "draft");
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.text, "");
        EXPECT_FALSE(run.exhausted);
    }
}

// ---- What the open box shows ----

TEST_F(BoxTest, OpenBoxShowsThePatternFieldUnderTenRowsOnlyForARealPattern) {
    Documents();
    struct Case {
        const char *pattern;
        bool field;
    } cases[] = {{"*.bmp*", true}, {"*.txt*", true}, {"*", false}, {nullptr, false}, {"", false}};
    const Rgb fill = ColourRgb(theme->activeFillColor);
    const Rgb cursor = ColourRgb(Darker(theme->itemCursorColor, 15));
    const Rgb fieldFrame = ColourRgb(Darker(theme->fillColor, 60));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern ? c.pattern : "(null)");
        Outcome run = RunBox(Box::Open, tree, c.pattern, Shot("open") + "esc");
        EXPECT_EQ(run.result, 0);
        SDL_Surface *shot = Picture("open");
        ASSERT_NE(shot, nullptr);
        // The explorer is browsed at once: its first row under the cursor, the
        // rest of its rows in the browsing fill, down to its last row.
        const int rows = c.field ? 10 : 12;
        SDL_Rect column = {kInnerX + 200, kExplorerY, 1, 12 * 13 + 4};
        SDL_Rect cursorInk = InkBox(shot, column, cursor);
        SDL_Rect fillInk = InkBox(shot, column, fill);
        EXPECT_TRUE(SameRect(cursorInk, SDL_Rect{kInnerX + 200, kExplorerY + 2, 1, 12}))
            << RectText(cursorInk);
        EXPECT_TRUE(SameRect(fillInk, SDL_Rect{kInnerX + 200, kExplorerY + 14, 1,
                                               static_cast<Uint16>(12 * rows + 4 - 4 - 12)}))
            << RectText(fillInk);
        // The field: its label on the left, the pattern in its box, and
        // nothing of a field's frame when there is none.
        SDL_Rect below = {kInnerX, static_cast<Sint16>(kExplorerY + 12 * rows + 4), kInnerW,
                          static_cast<Uint16>(225 - (kExplorerY + 12 * rows + 4))};
        SDL_Rect frame = InkBox(shot, below, fieldFrame);
        if (c.field) {
            // A labelled field keeps 3/5 of its width for its box, which ends
            // 3 pixels before its right edge.
            const int boxW = 3 * kInnerW / 5, boxX = kInnerX + kInnerW - boxW - 3;
            EXPECT_TRUE(SameRect(frame, SDL_Rect{boxX, kFieldY + 3, boxW, 14})) << RectText(frame);
            SDL_Rect labelPart = {kInnerX, kFieldY + 3, boxX - kInnerX, 14};
            SDL_Rect boxPart = {static_cast<Sint16>(boxX + 1), kFieldY + 4, static_cast<Uint16>(boxW - 2),
                                12};
            EXPECT_TRUE(ShowsText(shot, theme->font, kInnerX + 3, kFieldY + 6, labelPart, "Files :"));
            EXPECT_TRUE(ShowsText(shot, theme->fieldFont, boxX + 2, kFieldY + 6, boxPart, c.pattern));
            // The check can tell another pattern apart.
            EXPECT_FALSE(ShowsText(shot, theme->fieldFont, boxX + 2, kFieldY + 6, boxPart, "*.jpg*"));
        } else {
            EXPECT_EQ(frame.w, 0) << RectText(frame);
        }
        SDL_FreeSurface(shot);
    }
}

// ---- The folder label ----

TEST_F(BoxTest, FolderLabelIsShortenedFromTheLeftWhenTooWide) {
    // Two long folder names and a short one below them: the path is much
    // wider than the label, the tail from the second long name on fits.
    const std::string first = "a-first-folder-with-a-long-name", second = "then-a-second-long-one";
    const std::string deep = Folder(first + "/" + second + "/end");
    const std::string wide = Folder("one-folder-name-far-too-wide-for-any-label-of-the-box-at-all");
    const int room = kLabel.w - 3;
    const int dots = nSDL_GetStringWidth(labelFont, "... ");
    // The tree is built so that the rule has one answer.
    ASSERT_GE(nSDL_GetStringWidth(labelFont, ("/" + first + "/" + second + "/end").c_str()) + dots, room);
    ASSERT_LT(nSDL_GetStringWidth(labelFont, ("/" + second + "/end").c_str()) + dots, room);
    ASSERT_GE(nSDL_GetStringWidth(labelFont, wide.substr(wide.rfind('/')).c_str()) + dots, room);
    ASSERT_LT(nSDL_GetStringWidth(labelFont, tree.c_str()), room - 1);
    struct Case {
        const char *what;
        std::string folder;
        std::string label;
    } cases[] = {
        {"narrow enough", tree, tree},
        {"too wide", deep, "... /" + second + "/end"},
        {"too wide even from its last slash", wide, wide},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome run = RunBox(Box::Open, c.folder, nullptr, Shot("label") + "esc");
        EXPECT_EQ(run.result, 0);
        EXPECT_TRUE(LabelReads("label", c.label));
    }
}

TEST_F(BoxTest, FolderLabelFollowsTheFolderBrowsed) {
    Documents();
    const std::string first = "a-first-folder-with-a-long-name", second = "then-a-second-long-one";
    Folder("pics/" + first + "/" + second);
    const int room = kLabel.w - 3, dots = nSDL_GetStringWidth(labelFont, "... ");
    ASSERT_GE(nSDL_GetStringWidth(labelFont, ("/" + first + "/" + second).c_str()) + dots, room);
    ASSERT_LT(nSDL_GetStringWidth(labelFont, ("/" + second).c_str()) + dots, room);
    // Into the deep folder and back up, in both boxes; the save box's label
    // changes while its explorer has the focus.
    struct Case {
        Box box;
        const char *enter;  // keys that give the explorer the focus
    } cases[] = {{Box::Open, ""}, {Box::Save, "up click "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box == Box::Open ? "open box" : "save box");
        std::string keys = std::string(c.enter) + Shot("start") + To(tree, nullptr, "pics") + "click " +
                           Shot("pics") + To(tree + "/pics", nullptr, first) + "click click " + Shot("deep") +
                           "left left " + Shot("back") + "esc esc";
        Outcome run = RunBox(c.box, tree, nullptr, keys, "name");
        EXPECT_EQ(run.result, 0);
        EXPECT_TRUE(LabelReads("start", tree));
        EXPECT_TRUE(LabelReads("pics", tree + "/pics"));
        EXPECT_TRUE(LabelReads("deep", "... /" + second));
        EXPECT_TRUE(LabelReads("back", tree + "/pics"));
    }
}

TEST_F(BoxTest, EmptyPathIsShownAndConfirmedAsTheSlash) {
    Documents();
    // Going up cuts the path at its last "/": from a folder named without
    // one, Left reaches the empty path, whose listing is empty.
    EnterTree();
    struct Case {
        const char *what;
        const char *folder;
        const char *keys;
    } cases[] = {{"started there", "", ""}, {"reached by going up", "pics", "left "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome run = RunBox(Box::Open, c.folder, nullptr, c.keys + Shot("top") + "enter");
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.text, "/");
        EXPECT_TRUE(LabelReads("top", "/"));
    }
}

// ---- The save box's name ----

TEST_F(BoxTest, SaveBoxTypesIntoTheNameFieldFirstStartingFromTheBuffer) {
    Documents();
    const std::string longName = "a-name-of-forty-characters-is-too-long-x";
    ASSERT_EQ(longName.size(), 40u);
    struct Case {
        const char *what;
        std::string initial;
        const char *keys;
        std::string name;
    } cases[] = {
        {"typed after the initial name", "draft", "x y ", "draftxy"},
        {"the initial name alone", "draft", "", "draft"},
        {"typed into an empty field", "", "n o t e ", "note"},
        {"an initial name cut to 31 characters", longName, "", longName.substr(0, 31)},
        // A full field takes no more letters.
        {"nothing typed past 31 characters", longName, "z ", longName.substr(0, 31)},
        {"an empty name", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome run = RunBox(Box::Save, tree, nullptr, std::string(c.keys) + "enter", c.initial);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.text, tree + "/" + c.name);
        EXPECT_FALSE(run.exhausted);
    }
}

TEST_F(BoxTest, ClickingAFileInTheSaveBoxProposesItsName) {
    Documents();
    const std::string longName = "a-file-name-of-forty-characters-long.tns";
    ASSERT_EQ(longName.size(), 40u);
    File("pics/" + longName);
    const std::string pics = tree + "/pics";
    struct Case {
        const char *what;
        std::string keys;
        std::string expected;
    } cases[] = {
        {"a file of the starting folder", "up click " + To(tree, nullptr, "logo.bmp.tns") + "click enter",
         tree + "/logo.bmp.tns"},
        {"a file of a folder opened on the way",
         "up click " + To(tree, nullptr, "pics") + "click " + To(pics, nullptr, "photo.bmp.tns") +
             "click enter",
         pics + "/photo.bmp.tns"},
        {"a long file name, cut to the field's 31 characters",
         "up click " + To(tree, nullptr, "pics") + "click " + To(pics, nullptr, longName) + "click enter",
         pics + "/" + longName.substr(0, 31)},
        // Back in the field, the proposed name can be typed on.
        {"the proposed name typed on",
         "up click " + To(tree, nullptr, "logo.bmp.tns") + "click esc down x enter", tree + "/logo.bmp.tnsx"},
        // A folder opens on a click: the name stays.
        {"a click on a folder", "up click " + To(tree, nullptr, "empty") + "click enter",
         tree + "/empty/draft"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome run = RunBox(Box::Save, tree, nullptr, c.keys, "draft");
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.text, c.expected);
        EXPECT_FALSE(run.exhausted);
    }
}

// ---- The bound of the result ----

TEST_F(BoxTest, DeepestFolderTheExplorerEntersGivesItsWholeResult) {
    // A chain of folders, each holding only the next one, down to the
    // deepest path the explorer enters; the last folder holds a file whose
    // full path is as long as a listing classifies.
    std::string chain, deepest = tree, keys;
    for (int depth = 0; deepest.size() + 1 + 40 <= PADKIT_EXPLORER_PATH_MAX - 2; ++depth) {
        const std::string name = "d" + std::to_string(depth) + std::string(34, 'x');
        chain += (chain.empty() ? "" : "/") + name;
        deepest += "/" + name;
        keys += "click ";
    }
    const std::string last(PADKIT_EXPLORER_PATH_MAX - deepest.size() - 1, 'f');
    deepest = Folder(chain + "/" + last);
    keys += "click ";
    ASSERT_EQ(deepest.size(), static_cast<size_t>(PADKIT_EXPLORER_PATH_MAX));
    const std::string file(PADKIT_ELEMENTS_PATH_MAX - deepest.size() - 1, 'g');
    File(chain + "/" + last + "/" + file);

    // The open box reaches the file; the save box adds a name of 31
    // characters to the deepest folder.
    Outcome open = RunBox(Box::Open, tree, nullptr, keys + "enter");
    EXPECT_EQ(open.result, 1);
    EXPECT_EQ(open.text, deepest + "/" + file);
    const std::string name(31, 'n');
    Outcome save = RunBox(Box::Save, tree, nullptr, "up click " + keys + "enter", name);
    EXPECT_EQ(save.result, 1);
    EXPECT_EQ(save.text, deepest + "/" + name);
}

TEST_F(BoxTest, ResultThatWouldNotFitIsRefusedRatherThanCut) {
    // Long starting folders: the tree spelt with "/." repeated (and a last
    // "/" to reach an odd length), which the platform takes for the tree.
    auto spelt = [this](size_t length) {
        std::string path = tree;
        while (path.size() + 2 <= length) path += "/.";
        if (path.size() < length) path += "/";
        return path;
    };
    // The name that makes the save box's result `length` characters long.
    auto nameFor = [](const std::string &folder, size_t length) {
        return std::string(length - folder.size() - (folder.back() == '/' ? 0 : 1), 'n');
    };
    const size_t most = PADKIT_BOX_RESULT_SIZE - 1;
    const std::string start = spelt(490), longest = spelt(PADKIT_LIST_PATH_SIZE - 1),
                      tooLong = spelt(PADKIT_LIST_PATH_SIZE);
    ASSERT_LE(nameFor(start, most + 1).size(), 31u);
    struct Case {
        const char *what;
        Box box;
        std::string folder;
        std::string name;
        int result;
        std::string text;
        bool shown;
    } cases[] = {
        {"a save box result of the largest size", Box::Save, start, nameFor(start, most), 1,
         start + (start.back() == '/' ? "" : "/") + nameFor(start, most), true},
        {"a save box result one character larger", Box::Save, start, nameFor(start, most + 1), 0, "", true},
        // An empty folder there (its entries' paths are too long to list):
        // the result is the folder itself.
        {"an open box on the longest folder it reports", Box::Open, longest, "", 1, longest, true},
        {"an open box on a longer folder", Box::Open, tooLong, "", 0, "", false},
        {"a save box on a longer folder", Box::Save, tooLong, "name", 0, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const long flips = FlipCount();
        Outcome run = RunBox(c.box, c.folder, nullptr, "enter", c.name);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.text, c.text);
        EXPECT_EQ(FlipCount() != flips, c.shown);
    }
}

// ---- Two boxes at once ----

TEST_F(BoxTest, BoxOpenedWhileAnotherWaitsLeavesItsLabelAndResultAlone) {
    Documents();
    Folder("other");
    const std::string pics = tree + "/pics", other = tree + "/other";
    struct Case {
        const char *what;
        Box outer, inner;
        std::string innerKeys;  // after the inner box's pause
        std::string innerResult;
        std::string outerKeys;  // once the inner box has closed
        std::string outerResult;
    } cases[] = {
        {"a save box over an open box", Box::Open, Box::Save, "x enter", other + "/draftx",
         To(tree, "*.bmp*", "pics") + "click " + Shot("outer") + To(pics, "*.bmp*", "photo.bmp.tns") +
             "enter",
         pics + "/photo.bmp.tns"},
        {"an open box over a save box", Box::Save, Box::Open, "enter", other,
         To(tree, nullptr, "pics") + "click " + Shot("outer") + To(pics, nullptr, "photo.bmp.tns") +
             "click enter",
         pics + "/photo.bmp.tns"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome inner;
        // The outer box is waiting for a key when the first shot is taken;
        // the inner box then runs on the keys that follow.
        AfterNextShot([&] {
            std::unique_ptr<char[]> buffer(new char[PADKIT_BOX_RESULT_SIZE]);
            strcpy(buffer.get(), "draft");
            inner.result = c.inner == Box::Open ? wOpenBox(other.c_str(), nullptr, buffer.get())
                                                : wSaveBox(other.c_str(), buffer.get());
            inner.text = buffer.get();
        });
        std::string keys = (c.outer == Box::Save ? "up click " : "") + Shot("before") + SCREEN_UP +
                           Shot("inner") + c.innerKeys + " " + Shot("after") + c.outerKeys;
        Outcome outer = RunBox(c.outer, tree, c.outer == Box::Open ? "*.bmp*" : nullptr, keys, "name");
        EXPECT_EQ(inner.result, 1);
        EXPECT_EQ(inner.text, c.innerResult);
        EXPECT_EQ(outer.result, 1);
        EXPECT_EQ(outer.text, c.outerResult);
        EXPECT_FALSE(outer.exhausted);
        // Each label showed its own box's folder, and the outer box was put
        // back as it was when the inner one closed.
        EXPECT_TRUE(LabelReads("before", tree));
        EXPECT_TRUE(LabelReads("inner", other));
        EXPECT_TRUE(LabelReads("outer", pics));
        SDL_Surface *before = Picture("before");
        SDL_Surface *after = Picture("after");
        ASSERT_NE(before, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(ScreenDifferences(before, after), 0);
        SDL_FreeSurface(before);
        SDL_FreeSurface(after);
    }
}

// ---- The screen ----

// Paints every pixel of the screen with a pattern no widget draws.
void PaintPattern(SDL_Surface *screen) {
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x) {
            SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(screen, &dot,
                         SDL_MapRGB(screen->format, (x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
        }
    SDL_Flip(screen);
}

TEST_F(BoxTest, ScreenIsPutBackWhenABoxCloses) {
    Documents();
    struct Case {
        const char *what;
        Box box;
        const char *keys;
        int result;
    } cases[] = {{"open box cancelled", Box::Open, "esc", 0},
                 {"open box confirmed", Box::Open, "enter", 1},
                 {"save box confirmed", Box::Save, "x enter", 1},
                 {"save box cancelled from its explorer", Box::Save, "up click esc esc", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PaintPattern(screen);
        SDL_Surface *painted = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
        ASSERT_NE(painted, nullptr);
        Outcome run = RunBox(c.box, tree, "*.bmp*", Shot("open") + c.keys, "draft");
        EXPECT_EQ(run.result, c.result);
        // The box was there, over the pattern, and is gone.
        SDL_Surface *open = Picture("open");
        ASSERT_NE(open, nullptr);
        EXPECT_GT(ScreenDifferences(open, painted), 300 * 210 / 2);
        EXPECT_EQ(PixelAt(open, 5, 5), PixelAt(painted, 5, 5));
        EXPECT_EQ(ScreenDifferences(screen, painted), 0);
        SDL_FreeSurface(open);
        SDL_FreeSurface(painted);
    }
}

// ---- The callbacks ----

TEST_F(BoxTest, ExplorerCallbacksIgnoreWidgetsThatAreNotABoxsExplorer) {
    Documents();
    // An explorer of the client's own, connected to the boxes' callbacks and
    // browsed into a folder and onto a file with a click: the callbacks have
    // no box there and only answer 1.
    using Callback = int (*)(Widget *, int);
    for (Callback callback : {CB_ChangeLabel, CB_Explorer}) {
        Widget *explorer = wBoxExplorer(tree.c_str(), nullptr, 8);
        ASSERT_NE(explorer, nullptr);
        wConnect(explorer, callback);
        wKeys_Reset();
        wKeys_SetHardware(1, 1);
        std::string keys = std::string(SCREEN_UP) + To(tree, nullptr, "pics") + "click " +
                           To(tree + "/pics", nullptr, "photo.bmp.tns") + "click enter";
        EXPECT_EQ(RunScreen(explorer, keys.c_str()), 1);
        EXPECT_FALSE(wKeys_Exhausted());
        for (int event = 1; event <= 5; ++event) {
            EXPECT_EQ(callback(nullptr, event), 1);
        }
        Widget *label = wLabel("client", 0);
        for (int event = 1; event <= 5; ++event) EXPECT_EQ(callback(label, event), 1);
        EXPECT_STREQ(wLabel_GetText(label), "client");
        Dispose(label);
    }
}

// ---- Memory ----

// Allocations that making the widgets of a box takes: its explorer, its
// field, the label's font, the dialog, the layout, the label, and putting
// them together.
long AllocationsOfTheWidgets(Box box, const std::string &folder, const char *pattern) {
    const bool field = box == Box::Save || (pattern && pattern[0] && strcmp(pattern, "*") != 0);
    padkit_FailAllocation(0);
    Widget *explorer = wBoxExplorer(folder.c_str(), box == Box::Open ? pattern : nullptr, field ? 10 : 12);
    Widget *request = !field             ? nullptr
                      : box == Box::Open ? wRequest("Files :", pattern, 0, 32)
                                         : wRequest(nullptr, "draft", 3, 31);
    nSDL_Font *font = nSDL_LoadFont(2, 10, 32, 70);
    Widget *dialog = wDialog2("Open", "Open", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *label = wExLabel("", 0, font);
    wAddWidget(dialog, layout);
    wAddWidget(layout, label);
    wAddWidget(layout, explorer);
    if (request) wAddWidget(layout, request);
    const long made = padkit_AllocationCount();
    Dispose(dialog);
    return made;
}

TEST_F(BoxTest, BoxWhoseWidgetsCannotAllBeMadeShowsNothingGivesZeroAndKeepsNothing) {
    Documents();
    struct Case {
        const char *what;
        Box box;
        const char *pattern;
    } cases[] = {{"open box with its field", Box::Open, "*.bmp*"},
                 {"open box without field", Box::Open, nullptr},
                 {"save box", Box::Save, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Allocation 1, 2, 3 ... of the box's widgets fails in turn. A listing
        // short of memory still makes its explorer, with fewer entries; any
        // other failure leaves the box unmade, shown nowhere.
        const long widgets = AllocationsOfTheWidgets(c.box, tree, c.pattern);
        int unmade = 0;
        for (long failing = 1; failing <= widgets; ++failing) {
            SCOPED_TRACE(failing);
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 40, 120));
            const long flips = FlipCount();
            padkit_FailAllocation(failing);
            Outcome run = RunBox(c.box, tree, c.pattern, "enter", "draft");
            EXPECT_TRUE(padkit_AllocationFailed());
            padkit_FailAllocation(0);
            if (FlipCount() == flips) {
                ++unmade;
                EXPECT_EQ(run.result, 0);
                EXPECT_EQ(run.text, "");
                EXPECT_EQ(ScreenPixel(160, 120), Stored(200, 40, 120));
            } else {
                EXPECT_EQ(run.result, 1);
                EXPECT_EQ(run.text.compare(0, tree.size(), tree), 0) << run.text;
            }
        }
        EXPECT_GT(unmade, 5);
    }
}

// Whole box runs walked allocation by allocation (BoxTest::WalkRun).
TEST_F(BoxTest, OpenBoxRunFromStartToEndKeepsNothingWhateverAllocationFails) {
    Documents();
    WalkRun(Box::Open, "*.bmp*", To(tree, "*.bmp*", "pics") + "click enter");
}

// The save box's run, the same way.
TEST_F(BoxTest, SaveBoxRunFromStartToEndKeepsNothingWhateverAllocationFails) {
    Documents();
    WalkRun(Box::Save, nullptr, "enter");
}

}  // namespace
