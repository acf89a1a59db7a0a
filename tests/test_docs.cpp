// The README and the documents under docs/ say what a user types and
// writes: every code example is a file under docs/examples/ that the build
// compiles as a C program and these tests run, and every command is run as
// written (with the demo the build made standing for ./run.sh, which would
// build it first).
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/child.h"
#include "support/padkit_test.h"

namespace {

const std::string kSource = PADKIT_SOURCE_DIR;
const std::string kBinary = PADKIT_BINARY_DIR;

std::string ReadFile(const std::string &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FilesIn(const std::string &folder, const std::string &suffix) {
    std::vector<std::string> files;
    DIR *dir = opendir(folder.c_str());
    if (!dir) return files;
    while (dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(folder + "/" + name);
    }
    closedir(dir);
    return files;
}

// The README, every document under docs/ and the kinds' pages.
std::vector<std::string> Documents() {
    std::vector<std::string> documents = {kSource + "/README.md"};
    for (const std::string &file : FilesIn(kSource + "/docs", ".md")) documents.push_back(file);
    for (const std::string &file : FilesIn(kSource + "/docs/kinds", ".md")) documents.push_back(file);
    return documents;
}

// The fenced blocks of `language` in a Markdown text, without their fences.
std::vector<std::string> Blocks(const std::string &text, const std::string &language) {
    std::vector<std::string> blocks;
    std::istringstream lines(text);
    std::string line, block;
    bool inside = false, wanted = false;
    while (std::getline(lines, line)) {
        if (line.compare(0, 3, "```") == 0) {
            if (inside && wanted) blocks.push_back(block);
            wanted = !inside && line.substr(3) == language;
            inside = !inside;
            block.clear();
            continue;
        }
        if (inside) block += line + "\n";
    }
    return blocks;
}

std::string Replace(std::string text, const std::string &from, const std::string &to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(Documents, EveryCodeExampleIsAnExampleFileAndEveryExampleFileIsShown) {
    std::vector<std::string> examples = FilesIn(kSource + "/docs/examples", ".c");
    ASSERT_FALSE(examples.empty());
    std::vector<bool> shown(examples.size(), false);
    for (const std::string &document : Documents()) {
        for (const std::string &block : Blocks(ReadFile(document), "c")) {
            bool found = false;
            for (size_t i = 0; i < examples.size(); ++i)
                if (ReadFile(examples[i]) == block) found = shown[i] = true;
            EXPECT_TRUE(found) << document << " shows code that is no file of docs/examples:\n" << block;
        }
    }
    for (size_t i = 0; i < examples.size(); ++i) EXPECT_TRUE(shown[i]) << examples[i] << " is shown nowhere";
}

ChildSetup Headless(const std::string &keys) {
    ChildSetup setup;
    setup.set = {"SDL_VIDEODRIVER=dummy", "PADKIT_KEYS=" + keys};
    setup.unset = {"PADKIT_HW", "DISPLAY"};
    return setup;
}

TEST(Documents, TheMinimalScreenEndsAsItsCommentSaysWithAButtonOneLineHigh) {
    const std::string program = kBinary + "/doc_hello";
    EXPECT_EQ(RunChild({program}, Headless("enter")).status, 1);
    EXPECT_EQ(RunChild({program}, Headless("esc")).status, 0);

    TempFolder folder("padkit-docs");
    const std::string shot = folder / "hello.bmp";
    ChildRun run = RunChild({program}, Headless("shot:" + shot + " esc"));
    EXPECT_EQ(run.status, 0) << run.errors;
    SDL_Surface *picture = SDL_LoadBMP(shot.c_str());
    ASSERT_NE(picture, nullptr) << run.errors;
    // The focused button spans the line under the label; the dialog's
    // background shows below it, not more of the button.
    const Rgb button = PixelAt(picture, 160, 72);
    EXPECT_NE(PixelAt(picture, 160, 120), button);
    EXPECT_NE(PixelAt(picture, 160, 86), button);
    SDL_FreeSurface(picture);
}

TEST(Documents, TheScriptedExampleSwitchesTheSecondButtonOnAndConfirms) {
    ChildSetup setup = Headless("");
    ChildRun run = RunChild({kBinary + "/doc_scripted"}, setup);
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_EQ(run.output, "result 1, music on\n");
}

// The answers of docs/howto.md, each run with the keys its text gives.
struct HowToRun {
    const char *program;
    const char *keys;
    const char *printed;
    int status;
};
const HowToRun kHowToRuns[] = {
    {"window_menu", "menu down click menu down down click", "chose Save\nchose Quit\nresult 0\n", 0},
    {"map_cursor", "right click right click esc", "clicked element 1\nclicked element 2\n", 0},
    {"text_append", "comma space b r e a d enter", "Milk, eggs, bread\n", 0},
    {"table_titles", "down down down enter", "", 0},
};

TEST(Documents, TheHowToExamplesDoWhatTheirAnswersSay) {
    const std::string howto = ReadFile(kSource + "/docs/howto.md");
    for (const HowToRun &c : kHowToRuns) {
        SCOPED_TRACE(c.program);
        EXPECT_NE(howto.find(std::string("`") + c.keys + "`"), std::string::npos) << "the keys are not in the text";
        ChildRun run = RunChild({kBinary + "/doc_" + c.program}, Headless(c.keys));
        EXPECT_EQ(run.status, c.status) << run.errors;
        EXPECT_EQ(run.output, c.printed);
    }
}

TEST(Documents, TheTableExamplesTitlesStayInViewWhenItsRowsScroll) {
    TempFolder folder("padkit-docs");
    const std::string before = folder / "before.bmp", after = folder / "after.bmp";
    ChildRun run = RunChild({kBinary + "/doc_table_titles"},
                            Headless("shot:" + before + " down down down shot:" + after + " enter"));
    ASSERT_EQ(run.status, 0) << run.errors;
    SDL_Surface *first = SDL_LoadBMP(before.c_str()), *scrolled = SDL_LoadBMP(after.c_str());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(scrolled, nullptr);
    // The titles' line is the same; the table's rows under it are not.
    int titles = 0, rows = 0;
    for (int x = 40; x < 280; ++x) {
        for (int y = 50; y < 60; ++y) titles += PixelAt(first, x, y) != PixelAt(scrolled, x, y);
        for (int y = 64; y < 100; ++y) rows += PixelAt(first, x, y) != PixelAt(scrolled, x, y);
    }
    EXPECT_EQ(titles, 0);
    EXPECT_GT(rows, 0);
    SDL_FreeSurface(first);
    SDL_FreeSurface(scrolled);
}

// Every line of the documents' shell blocks, run from a fresh folder (with
// a build/ folder for the screenshots the commands name) with the demo the
// build made in place of ./run.sh. ./test.sh is this suite itself, the
// benchmark commands are left to the performance runs, the build and
// install commands to scripts/check_install.sh, the other scripts to
// test.sh and CI, and the source generators of tools/ to their authors.
TEST(Documents, EveryCommandRunsAsWritten) {
    int commands = 0;
    for (const std::string &document : Documents()) {
        for (const std::string &block : Blocks(ReadFile(document), "sh")) {
            std::istringstream lines(block);
            std::string line;
            while (std::getline(lines, line)) {
                while (!line.empty() && line.back() == '\\') {
                    std::string next;
                    if (!std::getline(lines, next)) break;
                    line = line.substr(0, line.size() - 1) + next;
                }
                std::string command = line.substr(0, line.find(" #"));
                if (command.find_first_not_of(' ') == std::string::npos || command[0] == '#') continue;
                if (command.find("./test.sh") != std::string::npos) continue;
                // The benchmarks take minutes and are no part of the suite;
                // building, installing and the scripts under scripts/ are
                // run by test.sh and CI themselves (check_install.sh,
                // device-check.sh, fuzz/run.sh) or rewrite the committed
                // pictures, and the generators under tools/ rewrite committed
                // sources. A web server runs until it is stopped; the web
                // pages' tests serve the site the same way.
                if (command.find("padkit-bench") != std::string::npos ||
                    command.find("-m http.server") != std::string::npos ||
                    command.find("callgrind") != std::string::npos || command.compare(0, 6, "bench/") == 0 ||
                    command.compare(0, 6, "cmake ") == 0 || command.compare(0, 4, "gcc ") == 0 ||
                    command.compare(0, 8, "scripts/") == 0 || command.compare(0, 5, "fuzz/") == 0 ||
                    command.compare(0, 14, "python3 tools/") == 0)
                    continue;
                SCOPED_TRACE(document + ": " + line);
                ++commands;
                TempFolder folder("padkit-command");
                MakeFolder(folder / "build");
                command = Replace(command, "build/padkit-demo", "./run.sh");
                command = Replace(command, "./run.sh", PADKIT_DEMO_PATH);
                ChildSetup setup;
                setup.unset = {"SDL_VIDEODRIVER", "DISPLAY", "PADKIT_KEYS", "PADKIT_HW", "PADKIT_DOCUMENTS"};
                setup.folder = folder.root();
                ChildRun run = RunChild({"/bin/sh", "-c", command}, setup);
                EXPECT_TRUE(run.exited) << run.errors;
                // The demo ends with status 1, as the handheld's programs do.
                EXPECT_EQ(run.status, 1) << run.errors;
                EXPECT_EQ(run.output.find('\033'), std::string::npos) << "escape codes on the terminal";
                for (size_t at = command.find("shot:"); at != std::string::npos; at = command.find("shot:", at + 1)) {
                    std::string file = command.substr(at + 5, command.find_first_of(" \"", at) - at - 5);
                    struct stat st;
                    EXPECT_EQ(stat((folder.root() + "/" + file).c_str(), &st), 0) << "no picture " << file;
                }
            }
        }
    }
    EXPECT_GE(commands, 7);
}

// ---- The kinds' examples ----
//
// Each kind's page shows one program of docs/examples/ that prints what its
// callbacks receive. Each is run here with the keys of a row of the page's
// key table and must print what the page says, with a picture of its screen
// taken on the way into the build folder (doc-shots/NAME.bmp) to look at.
// FOLDER in the output stands for the folder given as argument, which holds
// notes/a.txt and picture.bmp (which a "*.txt" filter hides): one entry
// whatever order the file system lists them in.
struct ExampleRun {
    const char *name;
    bool folder;       // the program is given FOLDER as its argument
    const char *keys;  // the script, with one bare `shot:`
    const char *output;
};

const ExampleRun kExampleRuns[] = {
    {"label", false, "shot: enter", ""},
    {"button", false, "click down click shot: click enter",
     "clicked, mode -1\nclicked, mode 1\nclicked, mode 0\nresult 1\n"},
    {"check", false, "click down click shot: enter", "ticked 0\nticked 1\nresult 1\n"},
    {"progressbar", false, "click right right left shot: click down click left esc enter",
     "action\nvalue 4\nvalue 5\nvalue 4\naction\naction\nvalue 4\nresult 1\n"},
    {"pixmap", false, "right right down shot: click enter", "scroll mode\nscroll mode\nresult 1\n"},
    {"map", false, "right right right click down click shot: enter",
     "element 3 selected 1\nelement 7 selected 1\nresult 1\n"},
    {"list", false, "click down click down click click down down click shot: enter enter",
     "chosen Banana, 1 selected\nchosen Cream, 1 selected\nchosen Nuts, 2 selected\n"
     "chosen Nuts, 2 selected\nresult 1\n"},
    {"boxlist", true, "click down down click down click shot: esc right click click click enter",
     "chose /Towns/Lyon\nclicked a.txt in FOLDER/notes\nresult 1\n"},
    {"request", false, "a n n del click down del 4 1 shot: enter",
     "text \"A\"\ntext \"An\"\ntext \"Ann\"\ntext \"An\"\nvalidated \"An\"\n"
     "text \"3\"\ntext \"34\"\nvalidated \"34\"\nresult 1\n"},
    {"text", false, "click t w o space click down click down down shot: enter",
     "action\ntext \"tMilk and bread\"\ntext \"twMilk and bread\"\ntext \"twoMilk and bread\"\n"
     "text \"two Milk and bread\"\naction\nresult 1\n"},
    {"table", false, "down down shot: enter", "result 1\n"},
    {"basiclayout", false, "down down up tab tab shot: enter",
     "focus First\nfocus Second\nfocus Third\nfocus Second\nfocus Third\nfocus First\nresult 1\n"},
    {"horizontallayout", false, "right right left tab tab shot: enter",
     "focus Left\nfocus Middle\nfocus Right\nfocus Middle\nfocus Right\nfocus Left\nresult 1\n"},
    {"cardinallayout", false, "down left right right up tab shot: enter",
     "focus North\nfocus Centre\nfocus West\nfocus Centre\nfocus East\nfocus North\nfocus South\n"
     "result 1\n"},
    {"gridlayout", false, "right right down left tab shot: enter",
     "focus 1\nfocus 2\nfocus 3\nfocus 6\nfocus 5\nfocus 6\nresult 1\n"},
    {"scrolledlayout", false, "down down down down down down down down click shot: enter",
     "Night 1\nresult 1\n"},
    {"tablayout", false, "click scratchpad click down click shot: enter",
     "Sound: Music 1\nScreen: Night 1\nScreen: Large 0\nresult 1\n"},
    {"window", false, "click enter down click menu down shot: click menu down down click",
     "clicked Shopping\nclicked Ideas\nmenu Open\nmenu Quit\nresult 0\n"},
    {"dialog", false, "n e w shot: enter", "result 1\n"},
    {"panel", false, "4 1 shot: 5 enter", "bar 4\nbar 1\nbar 5\nresult 1\n"},
    {"dialogs", true, "click esc down down enter enter shot: enter",
     "question 0\npopup Blue\nopen 1 \"FOLDER/notes\"\n"},
    // Single rows of the key tables: Enter neither clicks nor ticks; Esc
    // leaves an inner mode without cancelling the screen, and cancels from
    // a field or a dialog; a lone map shows its cursor at once and Enter
    // ends it; Enter does not end a window; a plain Scratchpad press shows
    // the next tab, wrapping.
    {"button", false, "shot: enter", "result 1\n"},
    {"check", false, "shot: enter", "result 1\n"},
    {"progressbar", false, "click shot: esc esc", "action\nresult 0\n"},
    {"pixmap", false, "shot: esc", "scroll mode\nresult 0\n"},
    {"map", false, "click shot: enter", "element 0 selected 1\nresult 1\n"},
    {"list", false, "click shot: esc enter", "result 1\n"},
    {"boxlist", true, "click shot: esc enter", "result 1\n"},
    {"boxlist", true, "shot: click enter", "chose /Sea\nresult 1\n"},
    {"request", false, "a shot: esc", "text \"A\"\nresult 0\n"},
    {"text", false, "click shot: esc enter", "action\nresult 1\n"},
    {"tablayout", false, "scratchpad scratchpad shot: click enter", "Sound: Music 1\nresult 1\n"},
    {"window", false, "enter click shot: esc", "clicked Shopping\nresult 0\n"},
    {"dialog", false, "shot: esc", "result 0\n"},
    {"panel", false, "shot: esc", "result 0\n"},
};

TEST(KindExamples, EachPrintsWhatItsPageSaysAndTakesItsPicture) {
    mkdir((kBinary + "/doc-shots").c_str(), 0755);   // kept from earlier runs
    std::map<std::string, int> runs;
    for (const ExampleRun &example : kExampleRuns) {
        SCOPED_TRACE(example.name);
        // NAME.bmp for the run its page shows, NAME-2.bmp... for the others.
        const int runNumber = ++runs[example.name];
        const std::string suffix = runNumber == 1 ? "" : "-" + std::to_string(runNumber);
        TempFolder folder("padkit-example");
        Touch(folder / "picture.bmp");
        MakeFolder(folder / "notes");
        Touch(folder / "notes/a.txt");
        const std::string shot = kBinary + "/doc-shots/" + example.name + suffix + ".bmp";
        remove(shot.c_str());
        std::vector<std::string> argv = {kBinary + "/doc_" + example.name};
        if (example.folder) argv.push_back(folder.root());
        ChildRun run = RunChild(argv, Headless(Replace(example.keys, "shot:", "shot:" + shot)));
        EXPECT_TRUE(run.exited) << run.errors;
        EXPECT_EQ(run.status, example.name == std::string("label") ? 1 : 0) << run.errors;
        EXPECT_EQ(run.output, Replace(example.output, "FOLDER", folder.root()));
        EXPECT_EQ(run.errors, "");
        SDL_Surface *picture = SDL_LoadBMP(shot.c_str());
        ASSERT_NE(picture, nullptr) << "no picture " << shot;
        EXPECT_EQ(picture->w, 320);
        EXPECT_EQ(picture->h, 240);
        SDL_FreeSurface(picture);
    }
}

TEST(KindExamples, EveryExampleIsRunAndEveryKindPageShowsItsOwn) {
    for (const std::string &file : FilesIn(kSource + "/docs/examples", ".c")) {
        std::string name = file.substr(file.rfind('/') + 1);
        name = name.substr(0, name.size() - 2);
        if (name == "hello" || name == "scripted") continue;  // run by the tests above
        bool run = false;
        for (const ExampleRun &example : kExampleRuns) run = run || name == example.name;
        for (const HowToRun &howTo : kHowToRuns) run = run || name == howTo.program;
        EXPECT_TRUE(run) << file << " is run by no test";
    }
    for (const ExampleRun &example : kExampleRuns) {
        const std::string page = kSource + "/docs/kinds/" + example.name + ".md";
        const std::vector<std::string> blocks = Blocks(ReadFile(page), "c");
        EXPECT_EQ(blocks.size(), 1u) << page << " should show one program";
        if (blocks.size() == 1) {
            EXPECT_EQ(blocks[0], ReadFile(kSource + "/docs/examples/" + example.name + ".c")) << page;
        }
    }
}

// ---- Links ----

// The targets of the Markdown links [text](target) and pictures
// ![text](target) of a text, with whether each is a picture.
struct Link {
    std::string target;
    bool picture;
};

std::vector<Link> Links(const std::string &text) {
    std::vector<Link> links;
    bool fenced = false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, 3, "```") == 0) fenced = !fenced;
        if (fenced) continue;
        for (size_t at = line.find("]("); at != std::string::npos; at = line.find("](", at + 2)) {
            const size_t end = line.find(')', at + 2);
            if (end == std::string::npos) break;
            const size_t open = line.rfind('[', at);
            const bool picture = open != std::string::npos && open > 0 && line[open - 1] == '!';
            links.push_back({line.substr(at + 2, end - at - 2), picture});
        }
    }
    return links;
}

TEST(Documents, TheGuideAndTheReadmeLinkEveryKindPage) {
    const std::vector<Link> guide = Links(ReadFile(kSource + "/docs/guide.md"));
    const std::vector<Link> readme = Links(ReadFile(kSource + "/README.md"));
    for (const std::string &page : FilesIn(kSource + "/docs/kinds", ".md")) {
        const std::string name = page.substr(page.rfind('/') + 1);
        bool inGuide = false, inReadme = false;
        for (const Link &link : guide) inGuide = inGuide || link.target == "kinds/" + name;
        for (const Link &link : readme) inReadme = inReadme || link.target == "docs/kinds/" + name;
        EXPECT_TRUE(inGuide) << "docs/guide.md does not link " << name;
        EXPECT_TRUE(inReadme) << "README.md does not link " << name;
    }
}

// The pictures the documents may show besides the gallery's: each is made by
// a script (scripts/screenshots.sh, scripts/gallery.sh; docs/web.png is the
// page the browser tests of tests/web/ take a picture of).
const char *const kScriptPictures[] = {"docs/demo.png", "docs/gallery.png", "docs/hello.png", "docs/web.png"};

TEST(Documents, EveryRelativeLinkPointsAtAFileAndEveryPictureIsMadeByTheGalleryOrAScript) {
    int checked = 0;
    for (const std::string &document : Documents()) {
        const std::string folder = document.substr(0, document.rfind('/'));
        for (const Link &link : Links(ReadFile(document))) {
            std::string target = link.target.substr(0, link.target.find('#'));
            if (target.empty() || target.find("://") != std::string::npos || target.compare(0, 7, "mailto:") == 0)
                continue;
            ++checked;
            SCOPED_TRACE(document + ": " + link.target);
            struct stat st;
            const std::string path = folder + "/" + target;
            EXPECT_EQ(stat(path.c_str(), &st), 0) << "no such file";
            if (!link.picture) continue;
            // The path from the source folder, without "./" or "../" steps.
            std::vector<std::string> parts;
            std::istringstream steps(path.substr(kSource.size() + 1));
            for (std::string step; std::getline(steps, step, '/');) {
                if (step == "..") {
                    if (!parts.empty()) parts.pop_back();
                } else if (step != "." && !step.empty()) {
                    parts.push_back(step);
                }
            }
            std::string relative;
            for (const std::string &part : parts) relative += (relative.empty() ? "" : "/") + part;
            bool made = parts.size() == 3 && parts[0] == "docs" && parts[1] == "gallery" &&
                        relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".png") == 0;
            for (const char *picture : kScriptPictures) made = made || relative == picture;
            EXPECT_TRUE(made) << relative << " is no picture of the gallery nor of a script";
        }
    }
    EXPECT_GE(checked, 7);
}

}  // namespace
