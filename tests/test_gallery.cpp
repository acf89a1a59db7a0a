// Golden pictures: every look of the gallery (tools/gallery/looks_*.cpp) is
// shot and compared pixel for pixel with its reference docs/gallery/NAME.png.
//
// A difference fails with the count of differing pixels and writes into the
// build folder, under gallery-failures/, the picture as drawn (NAME.png) and
// the reference with the changed pixels marked in red (NAME-diff.png).
//
// After an intended change of drawing, regenerate the references and the
// README's contact sheet with
//     scripts/gallery.sh
// and commit the changed pictures with the change, so that the reviewer sees
// them in the diff.
//
// Adding a kind's looks: write tools/gallery/looks_KIND.cpp with a table of
// looks (name, a function that shows the screen, the key script with one bare
// `shot:`) and PADKIT_GALLERY_LOOKS(table), run scripts/gallery.sh, commit
// the new pictures. docs/gallery.md has an example. Nothing here changes.
#include <dirent.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/padkit_test.h"
#include "tools/gallery/gallery.h"

namespace gallery {
// Failure reports name the look rather than its bytes.
void PrintTo(const Look &look, std::ostream *out) {
    *out << look.name;
}
}  // namespace gallery

namespace {

using gallery::Picture;

const std::string kReferences = PADKIT_SOURCE_DIR "/docs/gallery";
const std::string kSheet = PADKIT_SOURCE_DIR "/docs/gallery.png";
const std::string kFailures = PADKIT_BINARY_DIR "/gallery-failures";

// Returns the names without their ending, sorted because readdir promises no order. A folder that
// cannot be opened gives an empty list, the same as a folder without pictures.
std::vector<std::string> PngNames(const std::string &folder) {
    std::vector<std::string> names;
    if (DIR *listing = opendir(folder.c_str())) {
        while (const dirent *entry = readdir(listing)) {
            const std::string name = entry->d_name;
            // Longer than 4 characters, so a file called just ".png" does not yield an empty name.
            // The comparison respects case: "a.PNG" is passed over.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
                names.push_back(name.substr(0, name.size() - 4));
        }
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Compares a picture with the reference of that name in `references`. On a
// difference, writes the picture and the marked reference into `failures`
// and names them in the message.
::testing::AssertionResult MatchesReference(const std::string &name, const Picture &actual,
                                            const std::string &references,
                                            const std::string &failures) {
    Picture expected;
    const std::string reference = references + "/" + name + ".png";
    const std::string unreadable = gallery::ReadPng(reference, &expected);
    // -1 marks a reference that could not be read. It cannot be mistaken for 0, the one value that
    // means a match, so a missing reference takes the failure path.
    const long differing = unreadable.empty() ? gallery::CountDifferences(expected, actual) : -1;
    const std::string drawn = failures + "/" + name + ".png";
    const std::string marked = failures + "/" + name + "-diff.png";
    if (differing == 0) {
        // What an earlier failing run left there no longer applies.
        remove(drawn.c_str());
        remove(marked.c_str());
        return ::testing::AssertionSuccess();
    }

    // The result is not looked at because the folder usually exists already. If it could not be
    // made, writing the picture fails and that error ends up in the message. The parent folder
    // must exist, since mkdir creates one level.
    mkdir(failures.c_str(), 0755);
    // Holds the first writing error, or stays empty. The marked picture is attempted only if this
    // one was written, so a later success cannot cover an earlier error.
    std::string written = gallery::WritePng(drawn, actual);
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!unreadable.empty()) {
        failure << "no reference for the look \"" << name << "\" (" << unreadable << ")";
    } else {
        if (written.empty())
            written = gallery::WritePng(marked, gallery::DifferencePicture(expected, actual));
        failure << differing << (differing == 1 ? " pixel" : " pixels") << " of \"" << name
                << (differing == 1 ? "\" differs from " : "\" differ from ") << reference << " ("
                << actual.w << " x " << actual.h << " drawn, " << expected.w << " x " << expected.h
                << " expected); marked in " << marked;
    }
    failure << "; drawn: " << drawn;
    // A writing error is added to the report and does not replace it, so the difference itself
    // still gets named.
    if (!written.empty()) failure << " (not written: " << written << ")";
    return failure
           << ". If the change is intended, run scripts/gallery.sh and commit the pictures.";
}

// ---- Every look against its reference ----

class GoldenPicture : public ::testing::TestWithParam<gallery::Look> {};

TEST_P(GoldenPicture, MatchesItsReferencePixelForPixel) {
    const gallery::Look &look = GetParam();
    Picture picture;
    const std::string error = gallery::Shoot(look, &picture);
    // Stops here on an error, because a refused look leaves an empty picture and the comparisons
    // below would add misleading failures.
    ASSERT_EQ(error, "") << look.name;
    EXPECT_EQ(picture.w, 320);
    EXPECT_EQ(picture.h, 240);
    EXPECT_TRUE(MatchesReference(look.name, picture, kReferences, kFailures));
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "two-words"
// becomes "two_words". Two looks cannot collide through this, since the pattern checked in
// GalleryLooks admits no underscore in a look's name.
std::string TestName(const ::testing::TestParamInfo<gallery::Look> &info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Gallery, GoldenPicture, ::testing::ValuesIn(gallery::Looks()), TestName);

TEST(GalleryReferences, EveryReferenceBelongsToALookAndEveryLookHasOne) {
    std::set<std::string> looks;
    for (const gallery::Look &look : gallery::Looks()) looks.insert(look.name);
    std::vector<std::string> references = PngNames(kReferences);
    for (const std::string &name : references)
        EXPECT_TRUE(looks.count(name))
            << kReferences << "/" << name
            << ".png is no look's picture any more: run scripts/gallery.sh";
    // The loop shows that each file belongs to a look. File names in one folder are distinct, so
    // equal counts then leave no look without a file, and the check needs no second loop. Names
    // missing here also fail in GoldenPicture.
    EXPECT_EQ(references.size(), looks.size());
}

TEST(GalleryLooks, NamesAreDistinctFileNamesOfLowerCaseWordsAndDigits) {
    // regex_match must cover the whole name. "list-2" passes, while "2-list", "List", "list--a"
    // and "list-" do not: the first word starts with a letter, and each hyphen needs something
    // after it.
    const std::regex pattern("[a-z][a-z0-9]*(-[a-z0-9]+)*");
    std::set<std::string> seen;
    for (const gallery::Look &look : gallery::Looks()) {
        EXPECT_TRUE(std::regex_match(look.name, pattern)) << look.name;
        EXPECT_TRUE(seen.insert(look.name).second) << "two looks named " << look.name;
        EXPECT_NE(look.show, nullptr) << look.name;
    }
    // Without this, a program in which no look was registered would pass, as the loop above would
    // have nothing to check.
    EXPECT_FALSE(seen.empty());
}

TEST(GalleryContactSheet, GathersEveryReferenceInNameOrder) {
    std::vector<std::pair<std::string, Picture>> pictures;
    // PngNames sorts, and that order is the order in which the pictures go into the sheet. The
    // sheet is built from the reference files, not from freshly shot looks, so a changed look does
    // not fail here until its reference is replaced.
    for (const std::string &name : PngNames(kReferences)) {
        Picture picture;
        ASSERT_EQ(gallery::ReadPng(kReferences + "/" + name + ".png", &picture), "");
        pictures.emplace_back(name, picture);
    }
    Picture sheet;
    ASSERT_EQ(gallery::MakeContactSheet(pictures, &sheet), "");
    // The name and folder combine to docs/gallery.png, one level above the references, so the
    // sheet is not itself picked up as a look's picture.
    EXPECT_TRUE(MatchesReference("gallery", sheet, PADKIT_SOURCE_DIR "/docs", kFailures))
        << "the contact sheet is not the references' one";
}

// ---- The failure report ----

struct TemporaryFolders {
    // Two folders, because the reference and the drawn picture share the file name look.png and
    // would overwrite each other in one.
    TempFolder references{"padkit-gallery-references"};
    TempFolder failures{"padkit-gallery-failures"};
};

// Gives each pixel its own colour at the sizes used here. Green follows x and blue follows y; both
// wrap at 256, as 37 x 7 = 259 becomes 3, but the factors 7 and 5 are odd, so no value repeats
// within 256 steps. Shifted or swapped pixels therefore show up in a comparison.
Picture Checkers(int w, int h) {
    Picture picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8 *p = picture.At(x, y);
            p[0] = (x + y) % 2 ? 200 : 10;
            p[1] = static_cast<Uint8>(x * 7);
            p[2] = static_cast<Uint8>(y * 5);
        }
    return picture;
}

bool Exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

TEST(GalleryFailure, OneChangedPixelFailsWithItsCountAndWritesTheDrawnAndMarkedPictures) {
    TemporaryFolders folders;
    const Picture reference = Checkers(32, 24);
    ASSERT_EQ(gallery::WritePng(folders.references / "look.png", reference), "");
    EXPECT_TRUE(
        MatchesReference("look", reference, folders.references.root(), folders.failures.root()));
    EXPECT_FALSE(Exists(folders.failures / "look.png")) << "nothing written for a match";

    Picture changed = reference;
    // The smallest possible change: green at x = 5 is 35 and becomes 34. It must still count, so
    // the comparison allows no tolerance.
    changed.At(5, 7)[1] ^= 1;
    ::testing::AssertionResult result =
        MatchesReference("look", changed, folders.references.root(), folders.failures.root());
    ASSERT_FALSE(result);
    const std::string message = result.message();
    // Checks the singular wording too, which the message uses for a count of exactly 1.
    EXPECT_NE(message.find("1 pixel of \"look\" differs from " + folders.references / "look.png"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(folders.failures / "look.png"), std::string::npos) << message;
    EXPECT_NE(message.find(folders.failures / "look-diff.png"), std::string::npos) << message;

    Picture drawn, marked;
    ASSERT_EQ(gallery::ReadPng(folders.failures / "look.png", &drawn), "");
    EXPECT_EQ(gallery::CountDifferences(drawn, changed), 0);
    ASSERT_EQ(gallery::ReadPng(folders.failures / "look-diff.png", &marked), "");
    // Counts pure red over the whole picture, so a mark in a wrong place or a second mark fails as
    // well. The two checks after the loop then tie the single mark to the pixel that was changed.
    long red = 0;
    for (int y = 0; y < marked.h; ++y)
        for (int x = 0; x < marked.w; ++x) {
            const Uint8 *p = marked.At(x, y);
            red += p[0] == 255 && p[1] == 0 && p[2] == 0;
        }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(marked.At(5, 7)[0], 255);
    EXPECT_EQ(marked.At(5, 7)[1], 0);
}

// With nothing to compare against there is no marked picture, but the drawn one is still written,
// so a new look can be inspected before it has a reference.
TEST(GalleryFailure, AMissingReferenceFailsAndStillWritesTheDrawnPicture) {
    TemporaryFolders folders;
    ::testing::AssertionResult result = MatchesReference(
        "new-look", Checkers(8, 8), folders.references.root(), folders.failures.root());
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("no reference for the look \"new-look\""),
              std::string::npos)
        << result.message();
    EXPECT_TRUE(Exists(folders.failures / "new-look.png"));
}

TEST(GalleryFailure, AMatchRemovesWhatAnEarlierFailureWrote) {
    TemporaryFolders folders;
    const Picture reference = Checkers(6, 6);
    ASSERT_EQ(gallery::WritePng(folders.references / "look.png", reference), "");
    Picture changed = reference;
    changed.At(0, 0)[2] ^= 8;
    // Has to fail, as this is what leaves the files behind. The check that the marked picture
    // exists gives meaning to its absence at the end.
    ASSERT_FALSE(
        MatchesReference("look", changed, folders.references.root(), folders.failures.root()));
    ASSERT_TRUE(Exists(folders.failures / "look-diff.png"));
    EXPECT_TRUE(
        MatchesReference("look", reference, folders.references.root(), folders.failures.root()));
    EXPECT_FALSE(Exists(folders.failures / "look.png"));
    EXPECT_FALSE(Exists(folders.failures / "look-diff.png"));
}

// ---- Pictures and PNG files ----

TEST(GalleryPng, PicturesComeBackExactlyWhateverTheirNumberOfColours) {
    struct Case {
        const char *what;
        Picture picture;
    };
    // PNG can pack pixels of few colours several to a byte. A width of 9 then leaves the last byte
    // of a row partly used, which a width of 8 or 16 would not try out.
    Picture two(9, 5), many = Checkers(64, 48);
    two.At(3, 2)[0] = 255;
    Picture sixteen(16, 3);
    // Blue runs 0, 16, 32 and so on up to 16 x 15 = 240, which still fits in a byte, so the
    // sixteen values stay distinct.
    for (int x = 0; x < 16; ++x) sixteen.At(x, 1)[2] = static_cast<Uint8>(16 * x);
    const Case cases[] = {{"two colours", two}, {"sixteen colours", sixteen}, {"thousands", many}};
    TempFolder folder("padkit-gallery-png");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(gallery::WritePng(folder / "p.png", c.picture), "");
        Picture back;
        ASSERT_EQ(gallery::ReadPng(folder / "p.png", &back), "");
        EXPECT_EQ(back.w, c.picture.w);
        EXPECT_EQ(back.h, c.picture.h);
        // Compares the raw bytes, so the result does not depend on CountDifferences being right.
        EXPECT_EQ(back.rgb, c.picture.rgb);
    }
}

TEST(GalleryPng, AFileThatIsNoPngIsAnErrorNamingItAndLeavesNoPicture) {
    TempFolder folder("padkit-gallery-png");
    FILE *text = fopen((folder / "text.png").c_str(), "wb");
    ASSERT_NE(text, nullptr);
    fputs("not a picture at all", text);
    fclose(text);
    Picture truncated = Checkers(40, 40);
    ASSERT_EQ(gallery::WritePng(folder / "cut.png", truncated), "");
    // A PNG opens with an 8 byte signature and a 25 byte header chunk, 33 bytes together. Cutting
    // at 60 leaves those intact, so the reader accepts the start and meets the error later, when
    // it may already have set a size.
    ASSERT_EQ(truncate((folder / "cut.png").c_str(), 60), 0);
    for (const char *name : {"missing.png", "text.png", "cut.png"}) {
        SCOPED_TRACE(name);
        // Starts with content, so the empty picture checked below shows that ReadPng cleared it
        // and did not merely leave it alone.
        Picture picture = Checkers(2, 2);
        const std::string error = gallery::ReadPng(folder / name, &picture);
        EXPECT_NE(error.find(folder / name), std::string::npos) << error;
        EXPECT_EQ(picture.w, 0);
        EXPECT_TRUE(picture.rgb.empty());
    }
    EXPECT_NE(gallery::WritePng(folder / "empty.png", Picture()), "");
    // WritePng reports a missing folder and does not create it, which is why MatchesReference
    // makes the failures folder first.
    EXPECT_NE(gallery::WritePng(folder / "no-such-folder/p.png", truncated), "");
}

TEST(GalleryPng, PicturesOfDifferentSizesDifferEverywhere) {
    EXPECT_EQ(gallery::CountDifferences(Checkers(4, 3), Checkers(4, 3)), 0);
    // The two share a 3 x 3 corner of equal pixels, yet all 12 count. With unequal sizes the
    // result is the pixel count of the larger picture, so 4 x 3 against 5 x 3 gives 15.
    EXPECT_EQ(gallery::CountDifferences(Checkers(4, 3), Checkers(3, 4)), 12);
    EXPECT_EQ(gallery::CountDifferences(Checkers(4, 3), Checkers(5, 3)), 15);
    const Picture marked = gallery::DifferencePicture(Checkers(4, 3), Checkers(5, 3));
    EXPECT_EQ(marked.w, 5);
    EXPECT_EQ(marked.At(4, 0)[0], 255) << "a column only one picture has is marked";
    // Checkers has green 0 at this place, so a value above 0 shows that a shared pixel comes out
    // in a different shade, neither copied unchanged nor painted pure red.
    EXPECT_NE(marked.At(0, 0)[1], 0) << "a pixel both pictures share is not";
}

// ---- Shooting ----

void ShowNothing() {}
void ShowPassiveLabel() {
    gallery::Run(wLabel("Passive", 1));
}

TEST(GalleryShoot, LooksWithoutShowOrExactlyOneBareShotOrEndingBeforeItAreRefused) {
    struct Case {
        gallery::Look look;
        // A fragment that must occur somewhere in the message, not the full text.
        const char *error;
    };
    const Case cases[] = {
        {{"no-shot", ShowPassiveLabel, "~50 esc"}, "one bare shot:, not 0"},
        {{"two-shots", ShowPassiveLabel, "shot: ~50 shot: esc"}, "one bare shot:, not 2"},
        {{"named-shot", ShowPassiveLabel, "shot:/tmp/x.bmp esc"}, "names its own shot file"},
        {{"bad-key", ShowPassiveLabel, "shot: nosuchkey"}, "key script is refused"},
        {{"never-reached", ShowNothing, "shot: esc"}, "never reached its shot:"},
        {{"no-show", nullptr, "shot: esc"}, "no show function"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.look.name);
        // Filled beforehand, so a width of 0 afterwards shows that a refused look empties the
        // picture it was given.
        Picture picture = Checkers(2, 2);
        const std::string error = gallery::Shoot(c.look, &picture);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(picture.w, 0);
    }
}

TEST(GalleryShoot, TheGreyScreenIsEightBitsAndTheColourScreenSixteen) {
    // Static, so that the lambda can write to it without a capture. A lambda without captures
    // converts to a plain function pointer.
    static int depth;
    const auto show = [] {
        depth = SDL_GetVideoSurface()->format->BitsPerPixel;
        gallery::Run(wLabel("x", 1));
    };
    for (gallery::Screen screen : {gallery::kColour, gallery::kGrey}) {
        // Reset on each round, so that the depth seen in the round before cannot pass for this one
        // if show is not called.
        depth = 0;
        Picture picture;
        ASSERT_EQ(gallery::Shoot({"depth", show, "~50 shot: esc", screen}, &picture), "");
        EXPECT_EQ(depth, screen == gallery::kGrey ? 8 : 16);
    }
}

TEST(GalleryListing, FoldersAreListedInNameOrderInTheGallerysPrograms) {
    TempFolder folder("padkit-gallery-listing");
    // Created out of order, with digits and an upper case letter among them, so that a listing in
    // creation order would not match.
    for (const char *name : {"m", "zeta", "a", "b2", "b10", "Upper"}) Touch(folder / name);
    std::vector<char *> names(PADKIT_LISTING_MAX, nullptr);
    int count = folder_GetElements(folder.root().c_str(), nullptr, names.data());
    // Must hold before going on, because count is used below as an offset into names and as the
    // limit for freeing.
    ASSERT_EQ(count, 6);
    std::vector<std::string> listed(names.begin(), names.begin() + count);
    // The entries were allocated for the caller, who frees them. That can happen here because
    // listed already holds copies.
    for (int i = 0; i < count; ++i) free(names[i]);
    // The order is by character code: "Upper" comes before the lower case names, and "b10" before
    // "b2" because 1 sorts before 2.
    EXPECT_EQ(listed, (std::vector<std::string>{"Upper", "a", "b10", "b2", "m", "zeta"}));
}

}  // namespace
