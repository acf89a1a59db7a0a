// The README and the documents under docs/ say what a user types and
// writes: every code example is a file under docs/examples/ that the build
// compiles as a C program and these tests run, and every command is run as
// written (with the demo the build made standing for ./run.sh, which would
// build it first).
#include <dirent.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <fstream>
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

// The README and every document under docs/.
std::vector<std::string> Documents() {
    std::vector<std::string> documents = {kSource + "/README.md"};
    for (const std::string &file : FilesIn(kSource + "/docs", ".md")) documents.push_back(file);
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
TEST(Documents, TheHowToExamplesDoWhatTheirAnswersSay) {
    const struct {
        const char *program;
        const char *keys;
        const char *printed;
        int status;
    } cases[] = {
        {"window_menu", "menu down click menu down down click", "chose Save\nchose Quit\nresult 0\n", 0},
        {"map_cursor", "right click right click esc", "clicked element 1\nclicked element 2\n", 0},
        {"text_append", "comma space b r e a d enter", "Milk, eggs, bread\n", 0},
        {"table_titles", "down down down enter", "", 0},
    };
    const std::string howto = ReadFile(kSource + "/docs/howto.md");
    for (const auto &c : cases) {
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
                // sources.
                if (command.find("padkit-bench") != std::string::npos ||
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

}  // namespace
