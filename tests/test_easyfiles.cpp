// File, folder and configuration helpers, on real folders made under /tmp.
#include <gtest/gtest.h>

#include <dirent.h>
#include <ftw.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <atomic>
#if defined(_GLIBCXX_HAS_GTHREADS)
#include <thread>
#endif
#include <string>
#include <vector>

#include "padkit.h"
#include "base/alloc.h"
#include "files/EasyFiles_internal.h"
#include "support/padkit_test.h"

namespace {

// Whatever a file helper opens, it closes: each test ends with the
// descriptors it began with.
class FileHelperTest : public ::testing::Test {
protected:
    // Runs before the test body and stores the count that TearDown compares with. A derived
    // fixture that overrides SetUp has to call this one first, as LinkedTree does; otherwise
    // before_ stays -1 and the comparison fails even when nothing leaked.
    void SetUp() override { before_ = OpenDescriptors(); }
    // Runs after the body's local objects are gone but before the fixture's own members are
    // destroyed. A descriptor held by a member therefore still counts here, which is why
    // ConfigFile closes its stream before it calls this.
    void TearDown() override { EXPECT_EQ(OpenDescriptors(), before_) << "descriptors left open"; }

private:
    int before_ = -1;
};

using FileQueries = FileHelperTest;
using FileRemove = FileHelperTest;
using FolderListing = FileHelperTest;
using FolderSize = FileHelperTest;
using FolderRemove = FileHelperTest;

// A fatal assertion may stand only in a function returning void, and it leaves this helper, not
// the calling test: on a path that cannot be opened the test is marked failed and goes on. An
// existing file is replaced. The length comes from the string, so an empty content makes an empty
// file.
void WriteFile(const std::string &path, const std::string &content) {
    FILE *file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    fwrite(content.data(), 1, content.size(), file);
    fclose(file);
}


// Uses lstat, so a symbolic link counts as existing on its own, even when its target is missing.
// With stat, the tests that remove a link and keep its target could not tell the two apart.
bool Exists(const std::string &path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// Takes over the names a listing handed out: each is copied and then freed, so the slots hold
// dangling pointers afterwards and may be refilled but not read. A count of -1 from a failed
// listing gives an empty vector.
std::vector<std::string> Take(char **names, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(names[i]);
        free(names[i]);
    }
    return out;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The folder's entries as the platform lists them, without "." and "..".
std::vector<std::string> PlatformOrder(const std::string &path) {
    // Nothing is sorted here: the tests compare a helper's result with this sequence entry by
    // entry, which relies on the folder not changing between the two scans. A folder that cannot
    // be opened gives an empty list.
    std::vector<std::string> out;
    DIR *folder = opendir(path.c_str());
    if (!folder) return out;
    while (const dirent *entry = readdir(folder)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") out.push_back(name);
    }
    closedir(folder);
    return out;
}

// The size of the link itself, which for a symbolic link is the length of the path it holds, not
// the size of what it points to. Gives -1 when the entry cannot be examined.
long LinkSize(const std::string &path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// A folder path of exactly `length` characters below `base`, made of nested
// folders (each name within the file system's limit).
std::string MakeDeepFolder(const std::string &base, size_t length) {
    // Each round adds a slash and a name until the length is met exactly. From 15 characters to
    // 417, the first round has room for 401 and adds a name of 200 (216 in all), and the second
    // has room for exactly 200. The length must exceed the base by at least two, since a slash
    // alone names the folder that is already there, and mkdir then fails.
    std::string path = base;
    char letter = 'a';
    while (path.size() < length) {
        size_t room = length - path.size() - 1;  // characters after the "/"
        size_t take = std::min<size_t>(room, 200);
        // With room for 201, a name of 200 would leave one character, enough for a slash but not
        // for a name after it. Taking 198 instead leaves room for a last name of two characters.
        if (room - take > 0 && room - take < 2) take -= 2;  // leave room for "/" and a name
        path += "/" + std::string(take, letter++);
        // The empty string reports the failure; callers compare the size of the result with the
        // length they asked for before they use it.
        if (mkdir(path.c_str(), 0755) != 0) return "";
    }
    return path;
}

// ---- matchPattern ----

struct MatchCase {
    const char *name;
    const char *pattern;
    int result;
};

// The rows pin down rules that differ from shell patterns. Without a "*" a pattern need only match
// the start of the name, so "abc" accepts "abcdef". A "*" takes at least one character and stops
// at the first place where the text after it fits, without trying a later one: in "axxbyb", "a*b"
// stops at the first "b", "yb" is left over and the result is 0, while the second "*" of "a*b*"
// takes that rest.
constexpr MatchCase kMatchCases[] = {
    {"photo.bmp", "*.bmp", 1},
    {"photo.bmp.tns", "*.bmp", 0},
    {"photo.bmp.tns", "*.bmp*", 1},
    {"photo.bmp", "*.bmp*", 1},
    {"a.bmp.bmp", "*.bmp", 0},
    {"PHOTO.BMP.tns", "*.bmp*", 0},
    {"abcdef", "abc", 1},
    {"abc", "abcd", 0},
    {"abc", "abc*", 0},
    {"abcd", "abc*", 1},
    {"abc", "", 1},
    {"", "*", 0},
    {"abc", "a?", 1},
    {"ab", "a??", 0},
    {"abcc", "*c", 0},
    {"aab", "*ab", 1},
    {"axxbyb", "a*b", 0},
    {"axxbyb", "a*b*", 1},
    {"hello", "*.*", 0},
    {"a", "?*", 0},
};

TEST(MatchPattern, GivesTheToolkitsResultForEveryRowOfItsTable) {
    for (const MatchCase &c : kMatchCases)
        EXPECT_EQ(matchPattern(c.name, c.pattern), c.result)
            << "name \"" << c.name << "\" pattern \"" << c.pattern << "\"";
}

// A null pattern decides before the name is looked at, so even a null name matches it. With a
// pattern present a null name fails, also for "", which every real name in the table above would
// satisfy as an empty prefix.
TEST(MatchPattern, MatchesEverythingWithANullPatternAndNothingWithANullName) {
    EXPECT_EQ(matchPattern("abc", nullptr), 1);
    EXPECT_EQ(matchPattern(nullptr, nullptr), 1);
    EXPECT_EQ(matchPattern(nullptr, "*"), 0);
    EXPECT_EQ(matchPattern(nullptr, ""), 0);
}

// "ab" against "a*?" matches although one character is left after the "a", so "*?" together can be
// met by a single character. For "photo.bm" the "?" of "*.b?p" uses up the "m" and nothing remains
// for the "p".
TEST(MatchPattern, TakesQuestionMarksInsideAWildcardRunAndAfterTheAnchor) {
    constexpr MatchCase cases[] = {
        {"abcd", "a*?d", 1},   // "?" after "*" takes "b"; "d" anchors at the end
        {"ab", "a*?", 1},
        {"a", "a*?", 0},       // the first "*" needs a character
        {"photo.bmp", "*.b?p", 1},
        {"photo.bap", "*.b?p", 1},
        {"photo.bm", "*.b?p", 0},
    };
    for (const MatchCase &c : cases)
        EXPECT_EQ(matchPattern(c.name, c.pattern), c.result)
            << "name \"" << c.name << "\" pattern \"" << c.pattern << "\"";
}

// ---- kinds, sizes, times, file removal ----

TEST_F(FileQueries, TellFilesFromFoldersAndOtherEntries) {
    TempFolder tmp{"padkit-files"};
    ASSERT_FALSE(tmp.root().empty());
    WriteFile(tmp / "file.txt", "0123456789");
    MakeFolder(tmp / "sub");
    // The FIFO covers an entry that exists but is neither kind, so both questions must answer 0.
    // The two links below show that the answers follow a link to its target.
    ASSERT_EQ(mkfifo((tmp / "pipe").c_str(), 0644), 0);
    ASSERT_EQ(symlink((tmp / "file.txt").c_str(), (tmp / "to-file").c_str()), 0);
    ASSERT_EQ(symlink((tmp / "sub").c_str(), (tmp / "to-sub").c_str()), 0);

    struct Case {
        std::string path;
        int file, folder;
    };
    const Case cases[] = {
        {tmp / "file.txt", 1, 0}, {tmp / "sub", 0, 1},    {tmp / "pipe", 0, 0},
        {tmp / "to-file", 1, 0},  {tmp / "to-sub", 0, 1}, {tmp / "missing", 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isFile(c.path.c_str()), c.file) << c.path;
        EXPECT_EQ(isFolder(c.path.c_str()), c.folder) << c.path;
    }
    EXPECT_EQ(isFile(nullptr), 0);
    EXPECT_EQ(isFolder(nullptr), 0);
}

TEST_F(FileQueries, ReportSizeAndTimesOrMinusOneWhenStatFails) {
    TempFolder tmp{"padkit-files"};
    const std::string path = tmp / "ten.bin";
    WriteFile(path, "0123456789");
    // The fields are access time, then modification time. The two values differ so that helpers
    // reading the wrong one would be noticed. The times are set after the file is written, because
    // writing would change the modification time again.
    struct utimbuf times = {1000000, 2000000};
    ASSERT_EQ(utime(path.c_str(), &times), 0);

    EXPECT_EQ(file_GetSize(path.c_str()), 10);
    EXPECT_EQ(file_GetaTime(path.c_str()), 1000000);
    EXPECT_EQ(file_GetmTime(path.c_str()), 2000000);

    const std::string missing = tmp / "missing";
    EXPECT_EQ(file_GetSize(missing.c_str()), -1);
    EXPECT_EQ(file_GetaTime(missing.c_str()), -1);
    EXPECT_EQ(file_GetmTime(missing.c_str()), -1);
    EXPECT_EQ(file_GetSize(nullptr), -1);
}

TEST_F(FileRemove, RemovesARegularFileAndRefusesEverythingElse) {
    TempFolder tmp{"padkit-files"};
    WriteFile(tmp / "gone.txt", "x");
    MakeFolder(tmp / "sub");
    ASSERT_EQ(mkfifo((tmp / "pipe").c_str(), 0644), 0);

    EXPECT_EQ(file_Remove((tmp / "gone.txt").c_str()), 0);
    EXPECT_FALSE(Exists(tmp / "gone.txt"));

    // Each refusal is checked twice, by its result and by the entry still being there, since a
    // helper that removed the entry and then reported -1 would pass the first check alone.
    EXPECT_EQ(file_Remove((tmp / "sub").c_str()), -1);
    EXPECT_TRUE(Exists(tmp / "sub"));
    EXPECT_EQ(file_Remove((tmp / "pipe").c_str()), -1);
    EXPECT_TRUE(Exists(tmp / "pipe"));
    EXPECT_EQ(file_Remove((tmp / "missing").c_str()), -1);
    EXPECT_EQ(file_Remove(nullptr), -1);
}

TEST_F(FileRemove, RemovesALinkToAFileAndKeepsItsTarget) {
    TempFolder tmp{"padkit-files"};
    WriteFile(tmp / "target.txt", "keep me");
    ASSERT_EQ(symlink((tmp / "target.txt").c_str(), (tmp / "link").c_str()), 0);

    // The link is accepted because it leads to a regular file, yet what disappears is the link.
    // The target keeps the 7 bytes of "keep me".
    EXPECT_EQ(file_Remove((tmp / "link").c_str()), 0);
    EXPECT_FALSE(Exists(tmp / "link"));
    EXPECT_EQ(file_GetSize((tmp / "target.txt").c_str()), 7);
}

// ---- listings ----

TEST_F(FolderListing, CountsNoEntriesInAnEmptyFolder) {
    TempFolder tmp{"padkit-files"};
    EXPECT_EQ(folder_GetNumberOfElements(tmp.root().c_str()), 0);
}

TEST_F(FolderListing, CountsEveryEntryButDotAndDotDot) {
    TempFolder tmp{"padkit-files"};
    WriteFile(tmp / "a", "");
    WriteFile(tmp / ".hidden", "");
    MakeFolder(tmp / "sub");
    // The hidden file and the folder count like the plain file, which makes 3. The failures below
    // give -1, so that a folder that cannot be read is distinct from an empty one, which gives 0.
    EXPECT_EQ(folder_GetNumberOfElements(tmp.root().c_str()), 3);
    EXPECT_EQ(folder_GetNumberOfElements((tmp / "missing").c_str()), -1);
    EXPECT_EQ(folder_GetNumberOfElements((tmp / "a").c_str()), -1);
    EXPECT_EQ(folder_GetNumberOfElements(nullptr), -1);
}

TEST_F(FolderListing, KeepsMatchingFilesAndEveryFolder) {
    TempFolder tmp{"padkit-files"};
    WriteFile(tmp / "a.bmp.tns", "");
    WriteFile(tmp / "b.txt.tns", "");
    MakeFolder(tmp / "pics");

    // folder_GetElements is given no capacity, so the array must have room for PADKIT_LISTING_MAX
    // names. The caller owns each name returned and frees it, here through Take, before the array
    // is used for the next listing.
    char *names[PADKIT_LISTING_MAX] = {};
    int count = folder_GetElements(tmp.root().c_str(), "*.bmp*", names);
    ASSERT_EQ(count, 2);
    // "pics" does not match "*.bmp*" but stays, because the pattern applies to files and not to
    // folders. Both sides are in sorted order since the listing comes in whatever order the file
    // system gives.
    EXPECT_EQ(Sorted(Take(names, count)), (std::vector<std::string>{"a.bmp.tns", "pics"}));

    count = folder_GetElements(tmp.root().c_str(), nullptr, names);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(Sorted(Take(names, count)),
              (std::vector<std::string>{"a.bmp.tns", "b.txt.tns", "pics"}));
}

TEST_F(FolderListing, KeepsTheOrderOfThePlatformsListing) {
    TempFolder tmp{"padkit-files"};
    for (const char *name : {"delta", "alpha", "charlie", "bravo", "echo", "zulu", "kilo"})
        WriteFile(tmp / name, "");
    char *names[PADKIT_LISTING_MAX] = {};
    int count = folder_GetElements(tmp.root().c_str(), nullptr, names);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(Take(names, count), PlatformOrder(tmp.root()));
}

TEST_F(FolderListing, RefusesNullArgumentsAndFoldersThatCannotBeOpened) {
    TempFolder tmp{"padkit-files"};
    WriteFile(tmp / "file", "");
    char *names[PADKIT_LISTING_MAX] = {};
    EXPECT_EQ(folder_GetElements(nullptr, nullptr, names), -1);
    EXPECT_EQ(folder_GetElements(tmp.root().c_str(), nullptr, nullptr), -1);
    EXPECT_EQ(folder_GetElements((tmp / "missing").c_str(), nullptr, names), -1);
    EXPECT_EQ(folder_GetElements((tmp / "file").c_str(), nullptr, names), -1);
    // None of the four failed calls may have written to the array; a name stored before a failure
    // was noticed would show up here and have no owner.
    EXPECT_EQ(names[0], nullptr);
}

TEST_F(FolderListing, ListingThatRunsOutOfMemoryLeavesNamesOutAndKeepsNothing) {
    TempFolder tmp;
    for (const char *name : {"a.bmp", "b.txt", "c.bmp"}) Touch(tmp / name);
    MakeFolder(tmp / "sub");
    std::vector<std::string> whole;
    WalkAllocationFailures([&](long failing) {
        // The array is left uninitialized on purpose of the loop below: slots from count upwards
        // must not be read, and with a count of -1 the loop does not run at all.
        char *names[PADKIT_LISTING_MAX];
        const int count = folder_GetElements(tmp.root().c_str(), "*.bmp", names);
        std::vector<std::string> got;
        for (int i = 0; i < count; ++i) {
            got.push_back(names[i]);
            free(names[i]);
        }
        std::sort(got.begin(), got.end());
        if (!padkit_AllocationFailed()) {
            EXPECT_EQ(got, (std::vector<std::string>{"a.bmp", "c.bmp", "sub"}));
            // Remembers the complete listing outside the lambda. Without the size check after the
            // walk, the test would also pass if no run had ever got through without a failed
            // allocation.
            whole = got;
        } else {
            // The listing itself may fail (-1) or leave the name out.
            EXPECT_GE(count, -1) << failing;
            // A full result has 3 names, as "b.txt" is filtered out, so a failed allocation has to
            // cost at least one of them. The names that do arrive must still be whole and belong
            // to the filtered set.
            EXPECT_LT(count, 3) << failing;
            for (const std::string &name : got)
                EXPECT_TRUE(name == "a.bmp" || name == "c.bmp" || name == "sub") << name;
        }
    });
    EXPECT_EQ(whole.size(), 3u);
}

TEST_F(FolderListing, StoresAtMostTheListingMaximum) {
    TempFolder tmp{"padkit-files"};
    const int made = PADKIT_LISTING_MAX + 40;
    for (int i = 0; i < made; ++i) WriteFile(tmp / ("f" + std::to_string(i)), "");

    // The vector has a slot for each file made and one more, well beyond the listing's maximum. A
    // listing that ran past its limit would write into these null slots, where the loop below
    // finds it, instead of corrupting memory.
    std::vector<char *> names(made + 1, nullptr);
    int count = folder_GetElements(tmp.root().c_str(), nullptr, names.data());
    EXPECT_EQ(count, PADKIT_LISTING_MAX);
    for (int i = count; i <= made; ++i) EXPECT_EQ(names[i], nullptr) << "slot " << i;
    // The names kept must be the first PADKIT_LISTING_MAX in the platform's order, not just any
    // selection of that size.
    std::vector<std::string> expected = PlatformOrder(tmp.root());
    expected.resize(PADKIT_LISTING_MAX);
    EXPECT_EQ(Take(names.data(), count), expected);
}

TEST_F(FolderListing, BoundedFormStopsAtItsCapacityAndCountsWhatItLeftOut) {
    TempFolder tmp{"padkit-files"};
    for (const char *name : {"a", "b", "c", "d", "e"}) WriteFile(tmp / name, "");
    char *names[3] = {};
    // The value -7 is one no listing would report, which shows whether the count was written. With
    // five files and room for three it becomes 2; for a folder that cannot be opened it must stay
    // as it was.
    int omitted = -7;
    int count = padkit_ListFolder(tmp.root().c_str(), nullptr, names, 3, &omitted);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(omitted, 2);
    std::vector<std::string> expected = PlatformOrder(tmp.root());
    expected.resize(3);
    EXPECT_EQ(Take(names, count), expected);

    omitted = -7;
    EXPECT_EQ(padkit_ListFolder((tmp / "missing").c_str(), nullptr, names, 3, &omitted), -1);
    EXPECT_EQ(omitted, -7);
}

TEST_F(FolderListing, LeavesOutAnEntryWhoseFullPathDoesNotFit) {
    TempFolder tmp{"padkit-files"};
    // One character is set aside for the slash. With a root of 20 characters the name gets the
    // limit less 21, and 20 + 1 + that name is the limit again. Both names must also be within the
    // file system's own limit for a single name, or the folders cannot be made.
    const size_t fits = PADKIT_ELEMENTS_PATH_MAX - tmp.root().size() - 1;
    const std::string longest(fits, 'k');        // full path of exactly the limit
    const std::string tooLong(fits + 1, 'l');    // one character more
    MakeFolder(tmp / longest);
    MakeFolder(tmp / tooLong);
    WriteFile(tmp / "short.txt", "");

    char *names[PADKIT_LISTING_MAX] = {};
    int omitted = -1;
    int count = padkit_ListFolder(tmp.root().c_str(), "*.txt", names, PADKIT_LISTING_MAX, &omitted);
    ASSERT_EQ(count, 2);
    // The folder with the longer name is the one left out, and it is counted rather than dropped
    // silently. The pattern plays no part in that, as folders pass it anyway.
    EXPECT_EQ(omitted, 1);
    EXPECT_EQ(Sorted(Take(names, count)), (std::vector<std::string>{longest, "short.txt"}));
}

// An empty folder does not end with a slash and so receives one, which turns a bare name into a
// path from the root. The root itself already ends with one and gets no second.
TEST(PathJoin, AddsASlashOnlyWhenTheFolderDoesNotEndWithOne) {
    struct Case {
        const char *folder, *name, *joined;
    };
    constexpr Case cases[] = {
        {"/documents", "a.tns", "/documents/a.tns"},
        {"/documents/", "a.tns", "/documents/a.tns"},
        {"/", "a.tns", "/a.tns"},
        {"", "a.tns", "/a.tns"},
    };
    char buffer[64];
    for (const Case &c : cases) {
        EXPECT_EQ(padkit_JoinPath(buffer, sizeof buffer, c.folder, c.name), 1) << c.folder;
        EXPECT_STREQ(buffer, c.joined);
    }
}

TEST(PathJoin, EmptiesTheBufferInsteadOfShorteningAPath) {
    char buffer[8];
    memset(buffer, 'x', sizeof buffer);
    // "/ab", a slash and "cde" make 7 characters, and the terminating zero fills the eighth byte.
    // One more letter needs 9 bytes, so the call fails and leaves an empty string: a shortened
    // path could name a different, existing entry.
    EXPECT_EQ(padkit_JoinPath(buffer, 8, "/ab", "cde"), 1);  // 7 characters fit
    EXPECT_STREQ(buffer, "/ab/cde");
    EXPECT_EQ(padkit_JoinPath(buffer, 8, "/ab", "cdef"), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(padkit_JoinPath(buffer, 8, nullptr, "a"), 0);
    EXPECT_EQ(padkit_JoinPath(buffer, 8, "/", nullptr), 0);
    EXPECT_EQ(padkit_JoinPath(nullptr, 8, "/", "a"), 0);
}

// ---- folder sizes ----

TEST_F(FolderSize, AddsEveryFileOfTheFolderAndItsSubFolders) {
    TempFolder tmp{"padkit-files"};
    WriteFile(tmp / "ten", std::string(10, 'x'));
    WriteFile(tmp / "twenty", std::string(20, 'x'));
    MakeFolder(tmp / "sub");
    WriteFile(tmp / "sub/five", std::string(5, 'x'));
    // 10 + 20 + 5 = 35, so the folders' own sizes on disk add nothing to the total.
    EXPECT_EQ(folder_GetSize(tmp.root().c_str()), 35);
    EXPECT_EQ(folder_GetSize((tmp / "sub").c_str()), 5);
    EXPECT_EQ(folder_GetSize((tmp / "missing").c_str()), -1);
    EXPECT_EQ(folder_GetSize(nullptr), -1);
}

TEST_F(FolderSize, CountsALinkItselfAndNeverItsTarget) {
    TempFolder tmp{"padkit-files"};
    MakeFolder(tmp / "outside");
    WriteFile(tmp / "outside/big", std::string(1000, 'x'));
    MakeFolder(tmp / "tree");
    WriteFile(tmp / "tree/ten", std::string(10, 'x'));
    const std::string toOutside = tmp / "tree/to-outside";
    const std::string toParent = tmp / "tree/loop";
    const std::string dangling = tmp / "tree/dangling";
    ASSERT_EQ(symlink((tmp / "outside").c_str(), toOutside.c_str()), 0);
    // This link leads to a folder that contains the tree, so a walk that followed it would come
    // round to the same link again. The dangling one below has no target to measure, but its own
    // size can still be read.
    ASSERT_EQ(symlink(tmp.root().c_str(), toParent.c_str()), 0);
    ASSERT_EQ(symlink((tmp / "nowhere").c_str(), dangling.c_str()), 0);

    EXPECT_EQ(folder_GetSize((tmp / "tree").c_str()),
              10 + LinkSize(toOutside) + LinkSize(toParent) + LinkSize(dangling));
}

TEST_F(FolderSize, FailsWhenAFullPathDoesNotFit) {
    TempFolder tmp{"padkit-files"};
    // A folder whose path leaves room for "/.." but not for a longer name: a
    // shortened join would measure the parent folder instead.
    const std::string deep = MakeDeepFolder(tmp.root(), PADKIT_SIZE_PATH_MAX - 3);
    // Appending "/..x" gives four characters more, one over the limit, while "/ok" lands exactly
    // on it. The check on the length matters because MakeDeepFolder returns an empty string on
    // failure.
    ASSERT_EQ(deep.size(), static_cast<size_t>(PADKIT_SIZE_PATH_MAX - 3));
    WriteFile(tmp / "elsewhere", std::string(100, 'x'));
    WriteFile(deep + "/..x", "1234");
    // One entry that cannot be reached fails the whole measurement; a total that left it out would
    // look like a valid, smaller size.
    EXPECT_EQ(folder_GetSize(deep.c_str()), -1);

    // A name one character shorter fits and is counted.
    ASSERT_EQ(remove((deep + "/..x").c_str()), 0);
    WriteFile(deep + "/ok", "1234");
    EXPECT_EQ(folder_GetSize(deep.c_str()), 4);
}

// ---- folder removal ----

TEST_F(FolderRemove, RemovesANestedTreeWhole) {
    TempFolder tmp{"padkit-files"};
    const std::string tree = tmp / "tree";
    MakeFolder(tree);
    WriteFile(tree + "/a.txt", "a");
    MakeFolder(tree + "/empty");
    MakeFolder(tree + "/sub");
    WriteFile(tree + "/sub/b.txt", "b");
    MakeFolder(tree + "/sub/deeper");
    WriteFile(tree + "/sub/deeper/c.txt", "c");

    EXPECT_EQ(folder_Remove(tree.c_str()), 0);
    EXPECT_FALSE(Exists(tree));
    // The parent folder is empty again, so the removal left neither a part of the tree nor
    // anything of its own beside it.
    EXPECT_EQ(folder_GetNumberOfElements(tmp.root().c_str()), 0);
}

TEST_F(FolderRemove, RefusesWhatIsNotAFolderAndRemovesNothing) {
    TempFolder tmp{"padkit-files"};
    WriteFile(tmp / "file.txt", "data");
    MakeFolder(tmp / "real");
    WriteFile(tmp / "real/inside", "data");
    // isFolder answers 1 for a link to a folder, but folder_Remove has to refuse it: neither the
    // link nor the contents of "real" may go.
    ASSERT_EQ(symlink((tmp / "real").c_str(), (tmp / "link").c_str()), 0);

    for (const std::string &path : {tmp / "file.txt", tmp / "link", tmp / "missing"})
        EXPECT_EQ(folder_Remove(path.c_str()), -1) << path;
    EXPECT_EQ(folder_Remove(""), -1);
    EXPECT_EQ(folder_Remove(nullptr), -1);
    EXPECT_EQ(file_GetSize((tmp / "file.txt").c_str()), 4);
    EXPECT_EQ(file_GetSize((tmp / "real/inside").c_str()), 4);
    EXPECT_TRUE(Exists(tmp / "link"));
}

// A name without a slash is an entry of the working folder.
TEST_F(FolderRemove, TakesABareNameInTheWorkingFolder) {
    TempFolder tmp{"padkit-files"};
    char here[PATH_MAX];
    // The working folder belongs to the whole process, so it is saved here and restored at the
    // end, before the temporary folder is destroyed. A fatal assertion added in between would
    // return early and leave the later tests in a folder that no longer exists.
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(tmp.root().c_str()), 0);
    for (const char *name : {"bare", "bare//"}) {
        SCOPED_TRACE(name);
        MakeFolder("bare");
        MakeFolder("bare/sub");
        WriteFile("bare/sub/a.txt", "a");
        WriteFile("kept", "k");
        EXPECT_EQ(folder_Remove(name), 0);
        EXPECT_FALSE(Exists(tmp / "bare"));
        EXPECT_TRUE(Exists(tmp / "kept"));
    }
    WriteFile("plain", "p");
    EXPECT_EQ(folder_Remove("plain"), -1) << "a file";
    EXPECT_EQ(folder_Remove("missing"), -1);
    EXPECT_TRUE(Exists(tmp / "plain"));
    EXPECT_EQ(chdir(here), 0);
}

TEST_F(FolderRemove, RemovesLinksThemselvesAndLeavesTheirTargetsIntact) {
    TempFolder tmp{"padkit-files"};
    MakeFolder(tmp / "outside");
    WriteFile(tmp / "outside/precious.txt", "precious");
    MakeFolder(tmp / "outside/nested");
    WriteFile(tmp / "outside/nested/also.txt", "also");
    const std::string tree = tmp / "tree";
    MakeFolder(tree);
    WriteFile(tree + "/own.txt", "own");
    ASSERT_EQ(symlink((tmp / "outside").c_str(), (tree + "/to-outside").c_str()), 0);
    ASSERT_EQ(symlink((tmp / "outside/precious.txt").c_str(), (tree + "/to-file").c_str()), 0);
    // The link points at the folder that holds both the tree and "outside"; a removal that
    // followed it would delete the canary files by a second route.
    ASSERT_EQ(symlink(tmp.root().c_str(), (tree + "/loop").c_str()), 0);

    EXPECT_EQ(folder_Remove(tree.c_str()), 0);
    EXPECT_FALSE(Exists(tree));
    EXPECT_EQ(file_GetSize((tmp / "outside/precious.txt").c_str()), 8);
    EXPECT_EQ(file_GetSize((tmp / "outside/nested/also.txt").c_str()), 4);
}

TEST_F(FolderRemove, LeavesOtherEntriesInPlaceAndSaysSo) {
    TempFolder tmp{"padkit-files"};
    const std::string tree = tmp / "tree";
    MakeFolder(tree);
    WriteFile(tree + "/a.txt", "a");
    ASSERT_EQ(mkfifo((tree + "/pipe").c_str(), 0644), 0);

    // The FIFO makes the call fail, but "a.txt" must be gone whichever of the two is listed first,
    // so the removal carries on past an entry it leaves and reports the failure at the end.
    EXPECT_NE(folder_Remove(tree.c_str()), 0);
    EXPECT_TRUE(Exists(tree + "/pipe"));
    EXPECT_FALSE(Exists(tree + "/a.txt"));
}

TEST_F(FolderRemove, LeavesAnEntryWhoseFullPathDoesNotFitAndSaysSo) {
    TempFolder tmp{"padkit-files"};
    // A folder whose path leaves room for "/.." but not for the entry's whole
    // name: a shortened join would name the folder's parent.
    const std::string folder = MakeDeepFolder(tmp.root(), PADKIT_REMOVE_PATH_MAX - 3);
    ASSERT_EQ(folder.size(), static_cast<size_t>(PADKIT_REMOVE_PATH_MAX - 3));
    WriteFile(folder + "/ok", "s");
    MakeFolder(folder + "/..kept");
    WriteFile(folder + "/..kept/inside", "inside");
    WriteFile(tmp / "beside.txt", "beside");

    // "/ok" brings the path exactly to the limit and is removed. "/..kept" is four characters over
    // it, and cut to the limit it would read "/..". The entry therefore stays with its contents,
    // and the call reports that the folder was not emptied.
    EXPECT_NE(folder_Remove(folder.c_str()), 0);
    EXPECT_FALSE(Exists(folder + "/ok"));
    EXPECT_EQ(file_GetSize((folder + "/..kept/inside").c_str()), 6);
    EXPECT_EQ(file_GetSize((tmp / "beside.txt").c_str()), 6);
}

TEST_F(FolderRemove, RemovesTheFirstListingMaximumOfAHugeFolderAndSaysTheRestStays) {
    TempFolder tmp{"padkit-files"};
    const std::string tree = tmp / "tree";
    MakeFolder(tree);
    const int made = PADKIT_LISTING_MAX + 3;
    for (int i = 0; i < made; ++i) WriteFile(tree + "/f" + std::to_string(i), "");

    // A single call works on one listing of the folder, at most PADKIT_LISTING_MAX entries, so
    // three of the files remain and the folder with them. The second call finds just those three
    // and can finish.
    EXPECT_NE(folder_Remove(tree.c_str()), 0);
    EXPECT_EQ(folder_GetNumberOfElements(tree.c_str()), 3);
    EXPECT_EQ(folder_Remove(tree.c_str()), 0);
    EXPECT_FALSE(Exists(tree));
}

// A tree with a link to a folder outside it, and canaries out there that no
// removal inside the tree may touch.
class LinkedTree : public FileHelperTest {
protected:
    void SetUp() override {
        // The base class counts the descriptors first. The temporary folder is a member, so it
        // already exists at this point and outlives TearDown.
        FileHelperTest::SetUp();
        MakeFolder(tmp / "outside");
        MakeFolder(tmp / "outside/sub");
        WriteFile(tmp / "outside/canary", "x");
        WriteFile(tmp / "outside/sub/canary", "y");
        // Same names as the files of the swapped folder below, so that a
        // removal by path that passes through the link would hit them.
        for (int i = 0; i < kFiles; ++i) WriteFile(tmp / ("outside/f" + std::to_string(i)), "c");
        MakeFolder(tmp / "tree");
        // The target is relative to the folder holding the link, so it leads from "tree" to
        // "outside" beside it. The race test uses the same text inside "race", which works because
        // that folder also sits directly in the temporary one.
        ASSERT_EQ(symlink("../outside", (tmp / "tree/link").c_str()), 0);
    }
    // Looks for the names without following links. A missing file means that some removal went
    // through a link.
    bool OutsideIntact() {
        for (int i = 0; i < kFiles; ++i)
            if (!Exists(tmp / ("outside/f" + std::to_string(i)))) return false;
        return Exists(tmp / "outside/canary") && Exists(tmp / "outside/sub/canary");
    }
    static constexpr int kFiles = 64;
    TempFolder tmp{"padkit-files"};
};

TEST_F(LinkedTree, RemovalRefusesALinkToAFolderWrittenWithATrailingForm) {
    const std::string link = tmp / "tree/link";
    // With each of these endings the system resolves the link while walking the path: "link/"
    // already means the outside folder, and "link/sub/.." goes into it and back. A check of the
    // last component alone would see a real folder, so the link has to be recognized in spite of
    // the ending.
    for (const std::string suffix : {"/", "//", "/.", "/./", "/sub/..", "/sub/../"}) {
        EXPECT_EQ(folder_Remove((link + suffix).c_str()), -1) << suffix;
        EXPECT_TRUE(OutsideIntact()) << suffix;
        EXPECT_TRUE(Exists(link)) << suffix;
    }
}

TEST_F(LinkedTree, RemovalTakesAFolderWrittenWithTrailingSlashes) {
    MakeFolder(tmp / "tree/real");
    WriteFile(tmp / "tree/real/file", "z");
    EXPECT_EQ(folder_Remove((tmp / "tree/real//").c_str()), 0);
    EXPECT_FALSE(Exists(tmp / "tree/real"));
    EXPECT_EQ(folder_Remove((tmp / "tree/").c_str()), 0);
    EXPECT_FALSE(Exists(tmp / "tree"));
    EXPECT_TRUE(OutsideIntact());
}

TEST_F(LinkedTree, SizeOfTheTreeCountsTheLinkNotWhatItNames) {
    // The link is the tree's sole entry, so the total is its own size: 10 bytes for "../outside".
    EXPECT_EQ(folder_GetSize((tmp / "tree/").c_str()), LinkSize(tmp / "tree/link"));
}

#if defined(_GLIBCXX_HAS_GTHREADS)  // a C++ library with threads
// A second thread keeps swapping a folder of the tree for a link to the
// outside folder while the tree is removed: whichever moment the removal
// looks, it never enters the link, so the canaries survive every round.
TEST_F(LinkedTree, RemovalNeverEntersAFolderSwappedForALinkDuringTheWalk) {
    const std::string tree = tmp / "race";
    const std::string sub = tree + "/sub";
    const std::string aside = tmp / "aside";
    for (int round = 0; round < 100; ++round) {
        MakeFolder(tree);
        MakeFolder(sub);
        for (int i = 0; i < kFiles; ++i) WriteFile(sub + "/f" + std::to_string(i), "f");
        std::atomic<bool> done{false};
        std::thread swapper([&] {
            for (int swap = 0; swap < 4000 && !done; ++swap) {
                // The rename fails while the removal has already taken the folder, or the whole
                // tree, and the round of the loop is skipped. When it succeeds, the name is free
                // for the link, which stands there until the unlink; the folder is then moved back
                // so that the next swap can begin.
                if (rename(sub.c_str(), aside.c_str()) != 0) continue;
                symlink("../outside", sub.c_str());
                unlink(sub.c_str());
                rename(aside.c_str(), sub.c_str());
            }
        });
        // The result is ignored because it depends on timing: the removal may finish or may find
        // the folder moved away. What has to hold in either case is that the outside files
        // survive.
        folder_Remove(tree.c_str());
        done = true;
        // The join comes before the assertion, which may return from the test: destroying a thread
        // that is still joinable ends the program. It also ensures that nothing is being renamed
        // while the outside files are checked and the leftovers cleared.
        swapper.join();
        ASSERT_TRUE(OutsideIntact()) << "round " << round;
        // Whatever the race left behind goes before the next round.
        unlink(sub.c_str());
        ASSERT_EQ(RemoveTree(tree), 0);
        ASSERT_EQ(RemoveTree(aside), 0);
    }
}
#endif

// ---- configuration files ----

class ConfigFile : public FileHelperTest {
protected:
    // The stream is also kept in the fixture, which closes it in TearDown. A test that opens a
    // second file has to close the first and reset the member itself, otherwise the first stream
    // is lost and counted as a leak.
    FILE *Open(const std::string &content) {
        WriteFile(tmp / "settings.cfg", content);
        file = fopen((tmp / "settings.cfg").c_str(), "r");
        return file;
    }
    void TearDown() override {
        // The stream is closed before the base class counts descriptors; in the other order each
        // test that left its file open for the fixture would be reported as a leak.
        if (file) fclose(file);
        file = nullptr;
        FileHelperTest::TearDown();
    }
    TempFolder tmp{"padkit-files"};
    FILE *file = nullptr;
};

// Turns a missing value into "(null)" so that it differs from a key with nothing after its "=",
// which gives an empty string. The helper's copy is freed here.
std::string StrOf(FILE *file, const char *key) {
    char *value = cfgFile_GetStr(file, key);
    if (!value) return "(null)";
    std::string out = value;
    free(value);
    return out;
}

struct CfgCase {
    const char *content;
    const char *key;
    // -1 when the key is not found, and 0 when the value does not start with a digit, so "Test"
    // and "-5" both give 0.
    int integer;      // cfgFile_GetInt
    const char *text; // cfgFile_GetStr, "(null)" when not found
};

// Keys are compared character for character, spaces and case included, and the first matching line
// wins. The number stops at the first non-digit, and 4294967297, which is 2^32 + 1, wraps to 1.
// The text keeps a carriage return but ends at a tab or at the byte 0xff, so "a b\tc" gives "a b".
const CfgCase kCfgCases[] = {
    {"width=320\nname=Test\n", "width", 320, "320"},
    {"width=320\nname=Test\n", "name", 0, "Test"},
    {"width=320\nname=Test\n", "height", -1, "(null)"},
    {" width=5\n", "width", -1, "(null)"},
    {"width =5\n", "width", -1, "(null)"},
    {"width =5\n", "width ", 5, "5"},
    {"Width=5\n", "width", -1, "(null)"},
    {"# comment\n\nother=1\nkey=2\n", "key", 2, "2"},
    {"key=1\nkey=2\n", "key", 1, "1"},
    {"key=42", "key", 42, "42"},
    {"name=Test\r\nn=12\r\n", "name", 0, "Test\r"},
    {"name=Test\r\nn=12\r\n", "n", 12, "12\r"},
    {"n=12abc\n", "n", 12, "12abc"},
    {"n=-5\n", "n", 0, "-5"},
    {"n=\n", "n", 0, ""},
    {"n=4294967297\n", "n", 1, "4294967297"},
    {"t=a b\tc\n", "t", 0, "a b"},
    {"t=a\xff" "b\n", "t", 0, "a"},
    {"t=\xe9t\xe9\x0b!\n", "t", 0, "\xe9t\xe9\x0b!"},
    {"=7\n", "", 7, "7"},
    {"abcdefghijklmnopqrstuvwxyz0123=30\n", "abcdefghijklmnopqrstuvwxyz0123", 30, "30"},
    // A key longer than 30 characters is never looked for, not even through
    // its first 30 characters.
    {"abcdefghijklmnopqrstuvwxyz0123=30\n", "abcdefghijklmnopqrstuvwxyz01234", -1, "(null)"},
    {"abcdefghijklmnopqrstuvwxyz01234=31\n", "abcdefghijklmnopqrstuvwxyz01234", -1, "(null)"},
};

TEST_F(ConfigFile, FindsValuesByTheirKeyAtTheStartOfALine) {
    for (const CfgCase &c : kCfgCases) {
        ASSERT_NE(Open(c.content), nullptr);
        EXPECT_EQ(cfgFile_GetInt(file, c.key), c.integer) << "key \"" << c.key << "\" in " << c.content;
        EXPECT_EQ(StrOf(file, c.key), c.text) << "key \"" << c.key << "\" in " << c.content;
        // The stream is closed and the member cleared before the next row opens its own file;
        // clearing it also keeps TearDown from closing the last one a second time.
        fclose(file);
        file = nullptr;
    }
}

TEST_F(ConfigFile, ReadsLongLinesInChunksEachOfWhichCanMatch) {
    // 2 + 125 characters fill the first 127-character chunk of the line; the
    // next chunk of the same line begins with "width=".
    const std::string line = "x=" + std::string(125, 'a') + "width=9\nwidth=3\n";
    ASSERT_NE(Open(line), nullptr);
    // The lookup of the number reaches the second chunk and takes its 9. The whole first line has
    // 134 characters, so the text lookup below sees it as one piece beginning with "x=" and moves
    // on to the next line.
    EXPECT_EQ(cfgFile_GetInt(file, "width"), 9);
    // Texts are read in chunks of 511, so the same line is one chunk there.
    EXPECT_EQ(StrOf(file, "width"), "3");
}

TEST_F(ConfigFile, AnswersTwoLookupsInARowFromTheTopOfTheFile) {
    ASSERT_NE(Open("width=320\nname=Test\n"), nullptr);
    // "name" is on the last line, so this lookup leaves the stream beyond "width". The next one
    // can succeed only by going back to the start of the file.
    EXPECT_EQ(StrOf(file, "name"), "Test");
    EXPECT_EQ(cfgFile_GetInt(file, "width"), 320);
    EXPECT_EQ(cfgFile_GetInt(file, "width"), 320);
    EXPECT_EQ(StrOf(file, "name"), "Test");
}

TEST_F(ConfigFile, FindsNothingWithoutAFileOrAKey) {
    ASSERT_NE(Open("width=320\n"), nullptr);
    EXPECT_EQ(cfgFile_GetInt(nullptr, "width"), -1);
    EXPECT_EQ(cfgFile_GetStr(nullptr, "width"), nullptr);
    EXPECT_EQ(cfgFile_GetInt(file, nullptr), -1);
    EXPECT_EQ(cfgFile_GetStr(file, nullptr), nullptr);
}

TEST_F(ConfigFile, GivesNullWhenTheCopyCannotBeAllocated) {
    ASSERT_NE(Open("name=Test\n"), nullptr);
    padkit_FailAllocation(1);
    EXPECT_EQ(cfgFile_GetStr(file, "name"), nullptr);
    // The forced failure is switched off before the second lookup, which then finds the value
    // through the same stream: the failed copy did not spoil the file for later calls.
    padkit_FailAllocation(0);
    EXPECT_EQ(StrOf(file, "name"), "Test");
}

}  // namespace
