// The desktop's screen: the video driver wInitSDL chooses with and without a
// display, and the window's title. Each choice runs in a child process with
// the environment it needs and an alarm, so that a program waiting on a
// terminal's keyboard fails the test instead of hanging it.
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/key_timeline.h"
#include "support/padkit_test.h"

namespace {

// Seconds a child may run before the alarm ends it.
constexpr unsigned kChildAlarm = 30;

std::string DriverName() {
    char name[32] = "";
    if (!SDL_VideoDriverName(name, sizeof name)) return "";
    return name;
}

// In the child: sets the environment (a null value unsets), opens the screen,
// runs a dialog with no key script (the Esc taps of an exhausted keypad must
// end it) and exits 0 when the driver was `expected` and the dialog ended
// cancelled, else 10 and over.
[[noreturn]] void OpenAndRun(const char *driver, const char *display, const char *expected) {
    alarm(kChildAlarm);
    driver ? setenv("SDL_VIDEODRIVER", driver, 1) : unsetenv("SDL_VIDEODRIVER");
    display ? setenv("DISPLAY", display, 1) : unsetenv("DISPLAY");
    unsetenv("PADKIT_KEYS");
    wKeys_Reset();
    if (!wInitSDL()) _exit(10);
    if (DriverName() != expected) _exit(11);
    const char *left = getenv("SDL_VIDEODRIVER");
    if (!left || strcmp(left, expected) != 0) _exit(12);
    Widget *dialog = wDialog2("Headless", "OK", "Cancel");
    wAddWidget(dialog, wButton("A button", 0));
    if (wExecConstruct(dialog, nullptr) != 0) _exit(13);
    SDL_Quit();
    _exit(0);
}

using DesktopDeathTest = ::testing::Test;

// What a headless run with no keys says on stderr, the whole of it: the
// reason there is no window (none when the user named the driver), then
// that the screens end at once.
std::string HeadlessMessages(const char *why) {
    std::string lines = "^";
    if (why) lines += std::string("padkit: ") + why + ": running headless, without a window\n";
    return lines + "padkit: running headless with no key script \\(PADKIT_KEYS\\): every screen is "
                   "cancelled with Esc\n$";
}

TEST(DesktopDeathTest, WithoutDisplayOrDriverTheScreenIsHeadlessAndEscUnwindsIt) {
    EXPECT_EXIT(OpenAndRun(nullptr, nullptr, "dummy"), ::testing::ExitedWithCode(0),
                HeadlessMessages("no display \\(DISPLAY is not set\\)"));
}

TEST(DesktopDeathTest, AnUnreachableDisplayFallsBackToTheDummyDriver) {
    // Nothing listens on display 87 of the loopback address: the connection
    // is refused at once.
    EXPECT_EXIT(OpenAndRun(nullptr, "127.0.0.1:87", "dummy"), ::testing::ExitedWithCode(0),
                HeadlessMessages("the display \"127.0.0.1:87\" cannot be reached"));
    EXPECT_EXIT(OpenAndRun(nullptr, ":87", "dummy"), ::testing::ExitedWithCode(0),
                HeadlessMessages("the display \":87\" cannot be reached"));
}

TEST(DesktopDeathTest, TheDriverTheUserNamesIsKept) {
    EXPECT_EXIT(OpenAndRun("dummy", "127.0.0.1:87", "dummy"), ::testing::ExitedWithCode(0),
                HeadlessMessages(nullptr));
}

TEST(DesktopDeathTest, AHeadlessRunWithKeysSaysNothingOfThem) {
    EXPECT_EXIT(
        {
            alarm(kChildAlarm);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("PADKIT_KEYS", "enter", 1);
            wKeys_Reset();
            if (!wInitSDL()) _exit(10);
            Widget *dialog = wDialog2("Headless", "OK", "Cancel");
            wAddWidget(dialog, wButton("A button", 0));
            _exit(wExecConstruct(dialog, nullptr) == 1 ? 0 : 13);
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST(DesktopDeathTest, ADriverThatCannotStartGivesNoScreen) {
    EXPECT_EXIT(
        {
            alarm(kChildAlarm);
            setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
            _exit(wInitSDL() == nullptr && SDL_GetVideoSurface() == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

class DesktopTest : public ScreenTest {};

TEST_F(DesktopTest, TheWindowIsNamedAfterTheProgram) {
    char *title = nullptr;
    char *icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, "test_desktop");
}

// ---- The desktop keyboard's presses in time ----

using padkit::host::KeySet;
using padkit::host::KeyTimeline;

constexpr int kA = padkit::host::kKeyLetterA;
constexpr int kB = padkit::host::kKeyLetterA + 1;
constexpr int kShift = padkit::host::kKeyShift;
constexpr int kUp = padkit::host::kKeyUp;
constexpr int kRight = padkit::host::kKeyRight;
constexpr int kEnter = padkit::host::kKeyEnter;

struct KeyEvent {
    uint32_t at;
    int key;
    bool down;
};
struct Probe {
    uint32_t at;
    std::vector<int> shown;
};
struct TimelineCase {
    const char *what;
    std::vector<KeyEvent> events;
    std::vector<Probe> probes;
};

std::vector<int> Keys(const KeySet &set) {
    std::vector<int> keys;
    for (int key = 0; key < padkit::host::kKeyCount; ++key)
        if (set.Has(key)) keys.push_back(key);
    return keys;
}

TEST(DesktopKeyboard, KeyEventsAreShownInTheKeyboardsOrderOneStepAtATime) {
    const uint32_t min = KeyTimeline::kMinPressMs, gap = KeyTimeline::kGapMs;
    const TimelineCase cases[] = {
        {"nothing pressed", {}, {{0, {}}, {1000, {}}}},
        {"a 5 ms tap", {{100, kA, true}, {105, kA, false}},
         {{101, {kA}}, {101 + min - 1, {kA}}, {101 + min, {}}}},
        {"a key held", {{0, kA, true}, {500, kA, false}}, {{0, {kA}}, {499, {kA}}, {500, {}}}},
        {"two letters typed 15 ms apart",
         {{0, kA, true}, {10, kA, false}, {15, kB, true}, {25, kB, false}},
         {{20, {kA}}, {20 + min, {}}, {20 + min + gap - 1, {}}, {20 + min + gap, {kB}},
          {20 + 2 * min + gap - 1, {kB}}, {20 + 2 * min + gap, {}}}},
        {"the second of two overlapping letters ends the first",
         {{0, kA, true}, {5, kB, true}, {10, kA, false}, {15, kB, false}},
         {{6, {kA}}, {6 + min, {}}, {6 + min + gap, {kB}}, {6 + 2 * min + gap, {}}}},
        {"Enter pressed while a letter is held comes after it",
         {{0, kA, true}, {5, kEnter, true}, {20, kA, false}, {30, kEnter, false}},
         {{6, {kA}}, {6 + min, {}}, {6 + min + gap, {kEnter}}, {6 + 2 * min + gap, {}}}},
        {"one letter typed twice fast",
         {{0, kA, true}, {5, kA, false}, {10, kA, true}, {15, kA, false}},
         {{12, {kA}}, {12 + min, {}}, {12 + min + gap, {kA}}, {12 + 2 * min + gap, {}}}},
        {"a loop busy between its looks still sees every step",
         {{0, kA, true}, {5, kA, false}, {6, kB, true}, {10, kB, false}},
         {{100, {kA}}, {200, {}}, {300, {kB}}, {400, {}}}},
        {"Shift with a letter", {{0, kShift, true}, {10, kA, true}},
         {{11, {kShift}}, {11 + min, {kA, kShift}}}},
        {"letters under Shift",
         {{0, kShift, true}, {5, kA, true}, {10, kA, false}, {12, kB, true}, {20, kB, false},
          {25, kShift, false}},
         {{30, {kShift}}, {30 + min, {kA, kShift}}, {30 + 2 * min, {kShift}},
          {30 + 2 * min + gap, {kB, kShift}}, {30 + 3 * min + gap, {kShift}},
          {30 + 3 * min + 2 * gap, {}}}},
        {"two arrows make a diagonal", {{0, kUp, true}, {2, kRight, true}},
         {{3, {kUp}}, {3 + min, {kUp, kRight}}}},
        {"a short arrow tap", {{0, kUp, true}, {1, kUp, false}},
         {{0, {kUp}}, {min - 1, {kUp}}, {min, {}}}},
    };
    for (const TimelineCase &c : cases) {
        KeyTimeline timeline;
        size_t next = 0;
        for (const Probe &probe : c.probes) {
            for (; next < c.events.size() && c.events[next].at <= probe.at; ++next) {
                const KeyEvent &e = c.events[next];
                e.down ? timeline.Down(e.key, e.at) : timeline.Up(e.key, e.at);
            }
            std::vector<int> expected = probe.shown;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(Keys(timeline.Shown(probe.at)), expected) << c.what << " at " << probe.at << " ms";
        }
    }
}

TEST(DesktopKeyboard, KeysTypedWhileTheProgramIsBusyPastTheQueuesSizeLoseNoRelease) {
    // B goes down, then A is typed until the queue is full, and then both
    // go up: the last two releases come to a full queue.
    KeyTimeline timeline;
    timeline.Down(kB, 0);
    for (int i = 0; i < (KeyTimeline::kQueueSize - 2) / 2; ++i) {
        timeline.Down(kA, 0);
        timeline.Up(kA, 0);
    }
    timeline.Down(kA, 0);
    timeline.Up(kA, 0);
    timeline.Up(kB, 0);
    // The steps are shown in turn; in the end no key is left down.
    uint32_t now = 0;
    const uint32_t last = 4u * KeyTimeline::kQueueSize * (KeyTimeline::kMinPressMs + KeyTimeline::kGapMs);
    for (; now < last && timeline.Pending(); ++now) timeline.Shown(now);
    EXPECT_FALSE(timeline.Pending());
    EXPECT_TRUE(Keys(timeline.Shown(now + 1000)).empty());
}

TEST(DesktopKeyboard, TwoDesktopKeysOfOneHandheldKeyHoldItUntilBothAreUp) {
    KeyTimeline timeline;
    timeline.Down(kUp, 0);    // the arrow key
    timeline.Down(kUp, 10);   // and keypad 8
    timeline.Up(kUp, 100);
    EXPECT_EQ(Keys(timeline.Shown(200)), std::vector<int>{kUp});
    timeline.Up(kUp, 300);
    EXPECT_TRUE(Keys(timeline.Shown(300)).empty());
}

}  // namespace
