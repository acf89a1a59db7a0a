// The desktop's screen: the video driver wInitSDL chooses with and without a
// display, and the window's title. Each choice runs in a child process with
// the environment it needs and an alarm, so that a program waiting on a
// terminal's keyboard fails the test instead of hanging it.
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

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

TEST(DesktopDeathTest, WithoutDisplayOrDriverTheScreenIsHeadlessAndEscUnwindsIt) {
    EXPECT_EXIT(OpenAndRun(nullptr, nullptr, "dummy"), ::testing::ExitedWithCode(0), "");
}

TEST(DesktopDeathTest, AnUnreachableDisplayFallsBackToTheDummyDriver) {
    // Nothing listens on display 87 of the loopback address: the connection
    // is refused at once.
    EXPECT_EXIT(OpenAndRun(nullptr, "127.0.0.1:87", "dummy"), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(OpenAndRun(nullptr, ":87", "dummy"), ::testing::ExitedWithCode(0), "");
}

TEST(DesktopDeathTest, TheDriverTheUserNamesIsKept) {
    EXPECT_EXIT(OpenAndRun("dummy", "127.0.0.1:87", "dummy"), ::testing::ExitedWithCode(0), "");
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

}  // namespace
