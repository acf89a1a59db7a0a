// The message box and the question: their results for Enter and Esc, odd
// messages, and allocation failures.
#include <string>

#include "screen_helpers.h"

namespace {

using MessageTest = ScreenTest;

// One row of the table below: a dialog, the key that closes it and the value it must return. Both
// dialogs take a title and a message, so one function pointer type serves for either.
struct ResultCase {
    const char *name;
    int (*run)(const char *, const char *);
    const char *key;
    int result;
};

TEST_F(MessageTest, QuestionConfirmsWithEnterAndCancelsWithEscMessageConfirmsBoth) {
    const ResultCase cases[] = {
        {"question, Enter", wInputMsg, "enter", 1},
        {"question, Esc", wInputMsg, "esc", 0},
        {"message, Enter", wShowMsg, "enter", 1},
        {"message, Esc", wShowMsg, "esc", 1},
    };
    for (const ResultCase &c : cases) {
        wKeys_Reset();
        wKeys_Script((std::string(SCREEN_UP) + c.key).c_str());
        EXPECT_EQ(c.run("Title", "Do you really want to?"), c.result) << c.name;
        // The right result is not enough: the dialog must also have returned without exhausting
        // the script.
        EXPECT_FALSE(wKeys_Exhausted()) << c.name;
    }
}

TEST_F(MessageTest, DialogIsNinetyTwoHighCentredAndPutsTheScreenBack) {
    // A plain red ground tells box from surroundings: a pixel still red in the picture was not
    // covered.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 0));
    const std::string shot = ShotFile("message");
    // The shot comes before Enter because the box is gone from the screen once wShowMsg returns.
    wKeys_Script((std::string(SCREEN_UP) + "shot:" + shot + " enter").c_str());
    EXPECT_EQ(wShowMsg("Title", "Hello"), 1);
    SDL_Surface *picture = LoadShot(shot);
    ASSERT_NE(picture, nullptr);
    const Rgb red = Stored(255, 0, 0);
    // Centred vertically: (240 - 92) / 2 = 74 to 165.
    EXPECT_EQ(PixelAt(picture, 160, 73), red);
    // Testing both sides of each edge pins position and height together: rows 74 and 165 are
    // covered, 73 and 166 are not, and 166 - 74 = 92.
    EXPECT_NE(PixelAt(picture, 160, 74), red);
    EXPECT_NE(PixelAt(picture, 160, 165), red);
    EXPECT_EQ(PixelAt(picture, 160, 166), red);
    SDL_FreeSurface(picture);
    // Row 120 lies within 74 to 165, so the box covered this pixel; red again means the ground was
    // restored.
    EXPECT_EQ(ScreenPixel(160, 120), red);
}

// A message of more than four rows shows its first four; the arrows bring
// the rest in.
TEST_F(MessageTest, AMessageOfMoreThanFourRowsShowsFourAndScrolls) {
    // The two texts differ only in rows five and six, so their pictures can differ only where one
    // of those rows is visible.
    const char *messages[] = {"one\ntwo\nthree\nfour\nfive\nsix", "one\ntwo\nthree\nfour\nFIVE\nSIX"};
    SDL_Surface *pictures[2][2];
    for (int m = 0; m < 2; ++m) {
        wKeys_Reset();
        const std::string first = ShotFile("message_top"), down = ShotFile("message_down");
        wKeys_Script((std::string(SCREEN_UP) + "shot:" + first + " down ~50 shot:" + down + " enter").c_str());
        EXPECT_EQ(wShowMsg("Title", messages[m]), 1);
        pictures[m][0] = LoadShot(first);
        pictures[m][1] = LoadShot(down);
        ASSERT_TRUE(pictures[m][0] && pictures[m][1]);
        remove(first.c_str());
        remove(down.c_str());
    }
    EXPECT_EQ(ImageMismatches(pictures[0][0], pictures[1][0], 0, 0), 0) << "the fifth row is not shown";
    EXPECT_GT(ImageMismatches(pictures[0][1], pictures[1][1], 0, 0), 0) << "until the text scrolls";
    // Same message before and after the arrow: the picture itself must change.
    EXPECT_GT(ImageMismatches(pictures[0][0], pictures[0][1], 0, 0), 0);
    for (auto &pair : pictures)
        for (SDL_Surface *picture : pair) SDL_FreeSurface(picture);
}

TEST_F(MessageTest, NullAndFormatLikeMessagesAreShownAsTheyStand) {
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile. The second text would make printf read arguments that were not passed.
    for (const char *message : {static_cast<const char *>(nullptr), "100%s %d %%", ""}) {
        wKeys_Reset();
        wKeys_Script(SCREEN_UP "esc");
        EXPECT_EQ(wInputMsg(nullptr, message), 0);
    }
}

TEST_F(MessageTest, OutOfMemoryGivesMinusOneOrARunAndLeaksNothing) {
    for (int (*run)(const char *, const char *) : {wShowMsg, wInputMsg}) {
        WalkAllocationFailures([&](long failing) {
            // Keys are scripted anew inside the callback, since each run uses them up.
            wKeys_Reset();
            wKeys_Script(SCREEN_UP "enter");
            const int result = run("Title", "A message");
            // With no failed allocation Enter must give 1; after a failure the dialog may either
            // give up with -1 or still run and return 1.
            if (!padkit_AllocationFailed())
                EXPECT_EQ(result, 1);
            else
                EXPECT_TRUE(result == -1 || result == 1) << "allocation " << failing << ": " << result;
        });
    }
}

}  // namespace
