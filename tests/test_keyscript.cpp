// The scripted keypad: script tokens, virtual time, waits, screen shots,
// exhaustion and the environment variables.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "padkit.h"
#include "padkit/keyscript.h"

namespace {

// Runs of one predicate's answer over `reads` calls: (answer, how many).
using Runs = std::vector<std::pair<int, unsigned long>>;

// Run-length encodes the answers: 0, 0, 1 becomes {{0, 2}, {1, 1}}. The counts are calls, and they
// equal ticks just when the predicate makes one raw read per call, as K_ENTER and any_key_pressed
// do.
Runs Trace(int (*predicate)(void), unsigned long reads) {
    Runs runs;
    for (unsigned long i = 0; i < reads; ++i) {
        int v = predicate();
        if (runs.empty() || runs.back().first != v)
            runs.push_back({v, 1});
        else
            ++runs.back().second;
    }
    return runs;
}

class KeyScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
    }
    void TearDown() override {
        Clean();
    }
    // The variables are set before the reset because wKeys_Reset is what reads them; the other way
    // round, a value left by one test would still shape the next keypad.
    static void Clean() {
        setenv("PADKIT_KEYS", "", 1);
        setenv("PADKIT_HW", "", 1);
        wKeys_Reset();
    }
    // A fresh keypad (colour, touchpad) with `script`.
    static void Start(const char *script) {
        // The reset also restores the default hardware, so a test that wants another kind must
        // call wKeys_SetHardware after Start.
        wKeys_Reset();
        ASSERT_EQ(wKeys_Script(script), 1) << script;
    }
};

using KeyScriptDeathTest = KeyScriptTest;

TEST_F(KeyScriptTest, ADefaultPressLasts2000ReadsAndEachReleaseGap2000) {
    Start("enter enter");
    // The opening gap, a press, its release gap, the second press, and then 3000 reads made of its
    // 2000-read gap and 1000 idle ones.
    EXPECT_EQ(Trace(K_ENTER, 11000), (Runs{{0, 2000}, {1, 2000}, {0, 2000}, {1, 2000}, {0, 3000}}));
}

// A key already down when a screen starts is ignored until released, so a
// script starting on an idle keypad leaves the release gap first; a script
// appended to keys still to come follows them directly.
TEST_F(KeyScriptTest, AScriptStartingOnAnIdleKeypadPressesItsFirstKeyAfterAReleaseGap) {
    struct Case {
        const char *first;
        const char *then;
        unsigned long reads;
        Runs runs;
    };
    const Case cases[] = {
        {"enter", nullptr, 4100, {{0, 2000}, {1, 2000}, {0, 100}}},
        {"enter@5", "enter@5", 4100, {{0, 2000}, {1, 5}, {0, 2000}, {1, 5}, {0, 90}}},
        {"~100", "enter", 4200, {{0, 2100}, {1, 2000}, {0, 100}}},
        {"+enter ~10 -enter", nullptr, 2100, {{1, 2010}, {0, 90}}},
        // held keys alone are held through the opening gap, then let go
        {"+enter", nullptr, 4100, {{1, 2000}, {0, 2100}}},
        {"+enter", "~10 -enter", 4100, {{1, 2010}, {0, 2090}}},
    };
    for (const Case &c : cases) {
        Start(c.first);
        if (c.then) {
            ASSERT_EQ(wKeys_Script(c.then), 1);
        }
        EXPECT_EQ(Trace(K_ENTER, c.reads), c.runs) << c.first;
    }
    // Past the end of the keys, a new script leaves the gap again.
    Start("enter@5");
    Trace(K_ENTER, 4005);
    ASSERT_EQ(wKeys_Script("enter@5"), 1);
    EXPECT_EQ(Trace(K_ENTER, 2010), (Runs{{0, 2000}, {1, 5}, {0, 5}}));
}

TEST_F(KeyScriptTest, AHeldKeyStaysDownThroughTheFollowingTokensUntilReleased) {
    // On the colour touchpad keypad a, b and c are bits 6, 5 and 4 of row 0x18.
    struct Case {
        const char *what;
        int (*predicate)(void);
        Runs runs;
    };
    // The script as a timeline in reads: a is down from 2000 to 4000, b from 6000 to 8000, shift
    // goes up at 10000, its gap and the pause end at 12100, and c is down until 14100. The traces
    // below are this one timeline seen through different keys.
    const Case cases[] = {
        // held from the first read, through the script's opening gap
        {"shift", K_SHIFT, {{1, 10000}, {0, 6100}}},
        {"a", [] { return (wPlatform_KeypadRow(0x18) >> 6) & 1; }, {{0, 2000}, {1, 2000}, {0, 12100}}},
        {"b", [] { return (wPlatform_KeypadRow(0x18) >> 5) & 1; }, {{0, 6000}, {1, 2000}, {0, 8100}}},
        // after -shift: its release gap, then the pause
        {"c", [] { return (wPlatform_KeypadRow(0x18) >> 4) & 1; }, {{0, 12100}, {1, 2000}, {0, 2000}}},
        {"any key", any_key_pressed, {{1, 10000}, {0, 2100}, {1, 2000}, {0, 2000}}},
    };
    for (const Case &c : cases) {
        // Started afresh for each case, because a trace uses up the virtual time it looks at.
        Start("+shift a b -shift ~100 c");
        EXPECT_EQ(Trace(c.predicate, 16100), c.runs) << c.what;
    }
}

TEST_F(KeyScriptTest, AChordPressesItsKeysTogether) {
    Start("a+b+shift");
    wait_key_pressed();
    // Both letters share a row, so their bits must appear in the same read: 0x40 | 0x20 = 0x60.
    EXPECT_EQ(wPlatform_KeypadRow(0x18), (1u << 6) | (1u << 5));
    EXPECT_EQ(K_SHIFT(), 1);
    wait_no_key_pressed();
    EXPECT_EQ(wPlatform_KeypadRow(0x18), 0u);
    EXPECT_EQ(K_SHIFT(), 0);
}

TEST_F(KeyScriptTest, NameAtNHoldsTheKeyForNReads) {
    Start("a@5 right@7");
    EXPECT_EQ(Trace(any_key_pressed, 4100), (Runs{{0, 2000}, {1, 5}, {0, 2000}, {1, 7}, {0, 88}}));
    Start("up+left@3");
    // Steps over the opening gap, so that the K_LEFT trace begins exactly at the press.
    EXPECT_EQ(Trace(any_key_pressed, PADKIT_KEYS_RELEASE_TICKS), (Runs{{0, 2000}}));
    // The @3 covers the whole chord, not just left. Up and left together touch the upleft zone,
    // which K_LEFT tests first, so its calls cost one read while the chord is down and the 3 reads
    // give three true answers.
    EXPECT_EQ(Trace(K_LEFT, 10), (Runs{{1, 3}, {0, 7}}));
}

TEST_F(KeyScriptTest, APauseKeepsEveryKeyUpExceptHeldOnes) {
    Start("~300 enter");
    // The pause adds to the opening gap: 2000 + 300 idle reads before enter.
    EXPECT_EQ(Trace(K_ENTER, 4400), (Runs{{0, 2300}, {1, 2000}, {0, 100}}));
    Start("+up ~50 -up");
    // The held key is down through both the gap and the pause, 2000 + 50 reads.
    EXPECT_EQ(Trace(any_key_pressed, 4100), (Runs{{1, 2050}, {0, 2050}}));
}

TEST_F(KeyScriptTest, WaitsSkipAheadToTheFirstReadThatSatisfiesThem) {
    Start("~5000 enter ~3000 esc");
    wait_key_pressed();
    // 2000 reads of gap and 5000 of pause are skipped, and the read that finds enter down is
    // counted too, giving 7001.
    EXPECT_EQ(wKeys_Ticks(), 7001u);
    EXPECT_EQ(K_ENTER(), 1);
    wait_no_key_pressed();
    // Enter was down for reads 7001 to 9000. The K_ENTER call fell inside that span, so it doesn't
    // delay the release.
    EXPECT_EQ(wKeys_Ticks(), 9001u);
    EXPECT_EQ(K_ENTER(), 0);
    wait_key_pressed();
    // After 9000 come the release gap to 11000 and the pause to 14000, so esc is first seen at
    // 14001.
    EXPECT_EQ(wKeys_Ticks(), 14001u);
    EXPECT_EQ(K_ESC(), 1);
    wait_key_pressed();  // already satisfied: one read
    // K_ESC made read 14002 and this wait made one more.
    EXPECT_EQ(wKeys_Ticks(), 14003u);
    EXPECT_EQ(wKeys_Exhausted(), 0);
}

TEST_F(KeyScriptTest, EveryRawReadIsOneTickAndTheHardwareQueriesAreNone) {
    struct Case {
        const char *what;
        void (*call)(void);
        unsigned long ticks;
    };
    // The last sum is the cost of finding nothing: four arrows at 3 reads, one read each for menu,
    // tab and doc, and 2 for scratchpad, 17 in total. A key that is down would end the search
    // sooner.
    const Case cases[] = {
        {"K_ESC", [] { K_ESC(); }, 1},
        {"wPlatform_KeypadRow", [] { wPlatform_KeypadRow(0x1c); }, 1},
        {"touchpad_arrow_pressed", [] { touchpad_arrow_pressed(9); }, 1},
        {"any_key_pressed", [] { any_key_pressed(); }, 1},
        {"hwtype", [] { hwtype(); }, 0},
        {"_is_touchpad", [] { _is_touchpad(); }, 0},
        {"K_NAVIGATION with nothing down", [] { K_NAVIGATION(); }, 3 * 4 + 3 + 2},
    };
    for (const Case &c : cases) {
        // A pause keeps the keys up without leaving the keypad exhausted, where an Esc tap could
        // be down.
        Start("~100");
        unsigned long before = wKeys_Ticks();
        c.call();
        EXPECT_EQ(wKeys_Ticks() - before, c.ticks) << c.what;
    }
}

TEST_F(KeyScriptTest, KeyNamesAreReadWithoutRegardToCase) {
    struct Case {
        const char *script;
        int (*predicate)(void);
    };
    // Hold and release in different case must still match, as in "+SHIFT ~5 -shift". "Return@4" is
    // down for 4 reads, enough for the wait and the one-read predicate after it.
    const Case cases[] = {
        {"ENTER", K_ENTER}, {"eNtEr", K_ENTER},       {"Esc", K_ESC},
        {"UpRight", K_UP},  {"UPRIGHT", K_RIGHT},     {"ScratchPad", K_SCRATCHPAD},
        {"CLICK", K_CLICK}, {"+SHIFT ~5 -shift", K_SHIFT}, {"Return@4", K_PARAGRAPH},
    };
    for (const Case &c : cases) {
        Start(c.script);
        wait_key_pressed();
        EXPECT_EQ(c.predicate(), 1) << c.script;
    }
    Start("A Z 7 SPACE");
    wait_key_pressed();
    // Just the A is looked at; that Start accepted the script already shows that the other names
    // were understood.
    EXPECT_EQ(wPlatform_KeypadRow(0x18), 1u << 6);
}

TEST_F(KeyScriptTest, AScriptWithATokenNotUnderstoodIsRefusedWhole) {
    const char *bad[] = {
        "bogus", "a+", "+", "-", "+a+b", "-enter", "~", "~x", "~-3", "a@0", "a@", "@3",
        "a@x", "shot:", "+nosuch", "a@99999999999", "~1234567890", "enter@2@3", "a++b",
        "esc esc enter nope",
    };
    for (const char *token : bad) {
        wKeys_Reset();
        // The valid esc in front shows whether the tokens before a bad one are dropped along with
        // it.
        std::string script = std::string("esc ") + token;
        EXPECT_EQ(wKeys_Script(script.c_str()), 0) << script;
        ASSERT_EQ(wKeys_Script("enter"), 1);
        wait_key_pressed();
        // Leftovers would show in the tick count: a kept hold ends the wait at read 1, a kept
        // pause delays enter beyond 2001. A kept esc press would itself be down at 2001, which the
        // two checks below catch.
        EXPECT_EQ(wKeys_Ticks(), PADKIT_KEYS_RELEASE_TICKS + 1u) << script << ": something of it was kept";
        EXPECT_EQ(K_ENTER(), 1) << script;
        EXPECT_EQ(K_ESC(), 0) << script;
    }
    EXPECT_EQ(wKeys_Script(nullptr), 0);
}

TEST_F(KeyScriptTest, ReleasingAKeyThatIsNotHeldIsRefusedButAHoldMaySpanScripts) {
    wKeys_Reset();
    EXPECT_EQ(wKeys_Script("-shift"), 0);
    EXPECT_EQ(wKeys_Script("+shift"), 1);
    EXPECT_EQ(wKeys_Script("a -shift"), 1);
    // Shift is down from read 1 through the opening gap, the press of a and its release gap, 3 *
    // 2000 reads; then the second script's -shift takes effect.
    EXPECT_EQ(Trace(K_SHIFT, 8000), (Runs{{1, 6000}, {0, 2000}}));
}

TEST_F(KeyScriptTest, AKeyHeldToTheEndIsLetGoWithAGapBeforeTheNextScriptPressesItAgain) {
    Start("+up ~10");
    // Nothing in the script releases up, so it goes up where the script ends, at 2000 + 10 reads.
    EXPECT_EQ(Trace(any_key_pressed, 2020), (Runs{{1, 2010}, {0, 10}}));
    ASSERT_EQ(wKeys_Script("up"), 1);
    // The 2000-read gap is counted from that release. Ten reads of it were already spent by the
    // trace above, which leaves 1990.
    EXPECT_EQ(Trace(any_key_pressed, 4000), (Runs{{0, 1990}, {1, 2000}, {0, 10}}));
}

TEST_F(KeyScriptTest, ArrowsTogetherTouchTheZoneBetweenThemOnTheTouchpad) {
    struct Case {
        const char *chord;
        int zone;
    };
    // A finger can touch one zone at a time, so a chord is folded into one: neighbouring arrows
    // give the diagonal, click adds nothing to an arrow, and opposite arrows end in the centre.
    const Case cases[] = {{"up+right", 2}, {"down+right", 4}, {"down+left", 6},
                          {"up+left", 8},  {"up+click", 1},   {"up+down", 9}};
    for (const Case &c : cases) {
        Start(c.chord);
        wait_key_pressed();
        for (int zone = 1; zone <= 9; ++zone)
            EXPECT_EQ(touchpad_arrow_pressed(zone), zone == c.zone ? 1 : 0)
                << c.chord << " zone " << zone;
    }
    // Separate arrow keys are separate bits.
    Start("up+right");
    // Set after Start, whose reset would otherwise bring the touchpad back.
    wKeys_SetHardware(1, 0);
    wait_key_pressed();
    // Bits 0 and 2 make 0x5; the diagonal's own bit 1 stays clear.
    EXPECT_EQ(wPlatform_KeypadRow(0x1e), (1u << 0) | (1u << 2));
}

TEST_F(KeyScriptTest, WithoutAScriptTheKeypadIsAlreadyExhaustedAndTapsEsc) {
    wKeys_Reset();
    EXPECT_EQ(wKeys_Exhausted(), 1);
    // Here the tap starts at the very first read, with no opening gap, and repeats every 4000
    // reads: 2000 down, 2000 up.
    EXPECT_EQ(Trace(K_ESC, 4001), (Runs{{1, 2000}, {0, 2000}, {1, 1}}));
}

TEST_F(KeyScriptTest, WaitingForAKeyPastTheEndMarksExhaustionAndTapsEsc) {
    Start("enter");
    wait_key_pressed();
    wait_no_key_pressed();
    EXPECT_EQ(wKeys_Exhausted(), 0);
    // Enter's release gap has begun, but running out of keys doesn't mark exhaustion yet; asking
    // for another key does.
    EXPECT_EQ(wKeys_Ticks(), 4001u);
    wait_key_pressed();
    EXPECT_EQ(wKeys_Exhausted(), 1);
    // The tap waits for enter's release gap to end at 6000, so the program sees a proper release
    // first.
    EXPECT_EQ(wKeys_Ticks(), 6001u);
    EXPECT_EQ(K_ESC(), 1);
    wait_no_key_pressed();
    EXPECT_EQ(K_ESC(), 0);
}

TEST_F(KeyScriptTest, PollingPast10000IdleReadsAfterTheEndMarksExhaustion) {
    Start("enter");
    // 6000 reads cover the opening gap, the press and its release gap; the other 10000 are the
    // idle reads still allowed.
    EXPECT_EQ(Trace(K_ESC, 6000 + 10000), (Runs{{0, 16000}}));
    EXPECT_EQ(wKeys_Exhausted(), 0);
    // The read that goes over the limit sets the mark but itself still answers 0. The tap begins
    // with the next read.
    EXPECT_EQ(Trace(K_ESC, 1), (Runs{{0, 1}}));
    EXPECT_EQ(wKeys_Exhausted(), 1);
    EXPECT_EQ(Trace(K_ESC, 2001), (Runs{{1, 2000}, {0, 1}}));
}

TEST_F(KeyScriptTest, WaitingForNoKeyPastTheEndNeitherExhaustsNorPressesEsc) {
    Start("enter");
    wait_key_pressed();
    // Nothing is down, so these waits are satisfied at once. A single wait_key_pressed here would
    // mark exhaustion instead.
    for (int i = 0; i < 100; ++i) wait_no_key_pressed();
    EXPECT_EQ(wKeys_Exhausted(), 0);
    EXPECT_EQ(K_ESC(), 0);
}

TEST_F(KeyScriptTest, MarkedReleaseWaitsPastTheEndNeitherExhaustNorTapEsc) {
    struct Case {
        const char *script;  // null: no script, already exhausted
        int exhaustedAfter;
    };
    constexpr Case cases[] = {{"enter", 0}, {nullptr, 1}};
    for (const Case &c : cases) {
        wKeys_Reset();
        if (c.script) {
            ASSERT_EQ(wKeys_Script(c.script), 1);
            wait_key_pressed();
            wait_no_key_pressed();
        }
        wPlatform_ReleaseWait(1);
        const unsigned long before = wKeys_Ticks();
        EXPECT_EQ(Trace(K_ESC, 3 * PADKIT_KEYS_IDLE_LIMIT), (Runs{{0, 3 * PADKIT_KEYS_IDLE_LIMIT}}))
            << (c.script ? c.script : "none");
        // Each of those reads is a tick of the clock all the same.
        EXPECT_EQ(wKeys_Ticks() - before, 3ul * PADKIT_KEYS_IDLE_LIMIT);
        for (int i = 0; i < 3 * PADKIT_KEYS_IDLE_LIMIT; ++i) wait_no_key_pressed();
        wPlatform_ReleaseWait(0);
        EXPECT_EQ(wKeys_Exhausted(), c.exhaustedAfter);
        // Every one of the Esc taps is still there for the reads that want keys.
        for (int tap = 1; tap <= PADKIT_KEYS_ESC_TAPS; ++tap) {
            wait_key_pressed();
            ASSERT_EQ(K_ESC(), 1) << "tap " << tap;
            wait_no_key_pressed();
        }
    }
}

TEST_F(KeyScriptTest, AnExhaustedKeypadTaps64TimesAndANewScriptClearsTheMark) {
    Start("");
    for (int tap = 1; tap <= 64; ++tap) {
        wait_key_pressed();
        ASSERT_EQ(K_ESC(), 1) << "tap " << tap;
        ASSERT_EQ(wKeys_Exhausted(), 1);
        wait_no_key_pressed();
    }
    // The 64 taps are used up at this point, so a script is still accepted at the last moment
    // before the program would be stopped.
    ASSERT_EQ(wKeys_Script("tab"), 1);
    EXPECT_EQ(wKeys_Exhausted(), 0);
    wait_key_pressed();
    EXPECT_EQ(K_TAB(), 1);
    wait_no_key_pressed();
    wait_key_pressed();
    // One tap more than 64 in total: it works because the new script also restarted the count.
    EXPECT_EQ(K_ESC(), 1) << "the taps start again";
}

TEST_F(KeyScriptDeathTest, AProgramThatWaitsForKeysPast64EscTapsIsStopped) {
    // EXPECT_EXIT runs the block in a child process, so the endless loop and the exit don't touch
    // the test program. It checks the exit code and matches the pattern against what was written
    // to stderr.
    EXPECT_EXIT(
        {
            wKeys_Reset();
            for (;;) {
                wait_key_pressed();
                wait_no_key_pressed();
            }
        },
        ::testing::ExitedWithCode(3), "exhausted.*64 Esc taps");
}

TEST_F(KeyScriptDeathTest, AProgramThatOnlyPollsPast64EscTapsIsStopped) {
    // K_ENTER never sees the Esc taps, yet its reads still carry time past the idle limit and then
    // through the taps, so a program that ignores Esc ends as well.
    EXPECT_EXIT(
        {
            wKeys_Reset();
            ASSERT_EQ(wKeys_Script("enter"), 1);
            for (;;) K_ENTER();
        },
        ::testing::ExitedWithCode(3), "exhausted");
}

TEST_F(KeyScriptDeathTest, AProgramThatOnlyWaitsForReleasePastTheEndIsStopped) {
    // A release wait brings on no taps, so the tap limit can't end this loop; the count of release
    // reads does.
    EXPECT_EXIT(
        {
            // Ten million release reads past the end, far more than any run of
            // screens makes.
            wKeys_Reset();
            for (;;) wait_no_key_pressed();
        },
        ::testing::ExitedWithCode(3), "exhausted");
}

TEST_F(KeyScriptTest, TheHardwareIsColourWithTouchpadByDefault) {
    wKeys_Reset();
    EXPECT_EQ(hwtype(), 1);
    EXPECT_EQ(_is_touchpad(), 1);
    wKeys_SetHardware(0, 0);
    EXPECT_EQ(hwtype(), 0);
    EXPECT_EQ(_is_touchpad(), 0);
    // Any non-zero setting is stored as 1, so callers may compare the answers with 1.
    wKeys_SetHardware(7, 3);
    EXPECT_EQ(hwtype(), 1);
    EXPECT_EQ(_is_touchpad(), 1);
}

TEST_F(KeyScriptTest, PadkitHwChoosesTheHardwareWhenTheKeypadIsReset) {
    struct Case {
        const char *value;
        int hw;
        int touchpad;
    };
    // A colour given alone implies a keypad: colour brings the touchpad, grey the separate keys. A
    // "+keys" or "+touchpad" suffix overrides that, and case doesn't matter.
    const Case cases[] = {
        {"colour", 1, 1},     {"color", 1, 1},         {"grey", 0, 0},
        {"gray", 0, 0},       {"colour+keys", 1, 0},   {"grey+touchpad", 0, 1},
        {"GREY+KEYS", 0, 0},  {"Colour+Touchpad", 1, 1}, {"", 1, 1},
    };
    for (const Case &c : cases) {
        // Set before the reset, which is when the variable is looked at.
        setenv("PADKIT_HW", c.value, 1);
        wKeys_Reset();
        EXPECT_EQ(hwtype(), c.hw) << c.value;
        EXPECT_EQ(_is_touchpad(), c.touchpad) << c.value;
    }
}

TEST_F(KeyScriptTest, PadkitKeysGivesTheScriptWhenTheKeypadIsReset) {
    setenv("PADKIT_KEYS", "~10 down", 1);
    setenv("PADKIT_HW", "grey", 1);
    wKeys_Reset();
    EXPECT_EQ(wKeys_Exhausted(), 0);
    wait_key_pressed();
    // 2000 reads of opening gap, 10 of pause, and the read that finds down pressed: the
    // environment's script is timed like any other.
    EXPECT_EQ(wKeys_Ticks(), 2011u);
    EXPECT_EQ(K_DOWN(), 1);
    // Bit 4 cleared from an idle 0xFFFF leaves 0xFFEF, the down key of the keypad without
    // touchpad, which "grey" chose.
    EXPECT_EQ(wPlatform_KeypadRow(0x1e), 0xFFFF & ~(1u << 4));
    // More keys may be added to the environment's.
    ASSERT_EQ(wKeys_Script("esc"), 1);
    wait_no_key_pressed();
    wait_key_pressed();
    EXPECT_EQ(K_ESC(), 1);
    EXPECT_EQ(wKeys_Exhausted(), 0);
}

TEST_F(KeyScriptTest, AnEmptyPadkitKeysMeansNoScript) {
    setenv("PADKIT_KEYS", "", 1);
    wKeys_Reset();
    EXPECT_EQ(wKeys_Exhausted(), 1);
}

TEST_F(KeyScriptDeathTest, APadkitKeysNotUnderstoodStopsTheProgramQuotingTheTokenAndItsPlace) {
    const struct {
        const char *keys;
        const char *message;
    } cases[] = {
        {"enter nosuchkey down", "PADKIT_KEYS: token 2, \"nosuchkey\" \\(at character 7\\), is not understood\n$"},
        {"  a\tb@0 c", "PADKIT_KEYS: token 2, \"b@0\" \\(at character 5\\), is not understood\n$"},
        {"-shift", "PADKIT_KEYS: token 1, \"-shift\" \\(at character 1\\), is not understood\n$"},
    };
    for (const auto &c : cases) {
        EXPECT_EXIT(
            {
                setenv("PADKIT_KEYS", c.keys, 1);
                wKeys_Reset();
            },
            ::testing::ExitedWithCode(2), c.message)
            << c.keys;
    }
}

TEST_F(KeyScriptDeathTest, APadkitHwNotUnderstoodStopsTheProgramWithAMessage) {
    // An unknown colour, an empty suffix, an unknown suffix and a suffix without a colour.
    for (const char *value : {"blue", "colour+", "grey+pad", "+keys"}) {
        EXPECT_EXIT(
            {
                setenv("PADKIT_HW", value, 1);
                wKeys_Reset();
            },
            ::testing::ExitedWithCode(2), "PADKIT_HW")
            << value;
    }
}

// Screen shots need a video surface.
class KeyScriptShotTest : public KeyScriptTest {
protected:
    void SetUp() override {
        KeyScriptTest::SetUp();
        // The dummy driver lets these tests run without a display. It has to be chosen before
        // SDL_Init, which reads the variable.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        // The depth of 16 matters: SavedPixel reads pixels as Uint16 in this surface's format.
        screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr);
        // An array and not a pointer to a literal, because mkdtemp writes the folder's final name
        // over the X's.
        char pattern[] = "/tmp/padkit_keyscriptXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The pictures go first, since rmdir refuses a folder that isn't empty. A listed file that
        // was never written does no harm here.
        for (const std::string &f : files) remove(f.c_str());
        rmdir(folder.c_str());
        SDL_Quit();
        KeyScriptTest::TearDown();
    }
    // Makes no file; it just records the path, so that TearDown removes whatever a shot saves
    // there.
    std::string File(const char *name) {
        files.push_back(folder + "/" + name);
        return files.back();
    }
    static bool Exists(const std::string &path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0;
    }
    // The colour of the saved picture's pixel (x, y).
    static Uint32 SavedPixel(const std::string &path, int x, int y, int *w, int *h) {
        SDL_Surface *saved = SDL_LoadBMP(path.c_str());
        // Wider than a 16-bit pixel, so a picture that fails to load can't equal a colour from
        // SDL_MapRGB. The sizes are left as the caller set them.
        if (!saved) return 0xFFFFFFFFu;
        *w = saved->w;
        *h = saved->h;
        // Brought to the screen's format, so that the pixel can be compared directly with
        // SDL_MapRGB's values whatever depth the file has.
        SDL_Surface *same = SDL_ConvertSurface(saved, SDL_GetVideoSurface()->format, SDL_SWSURFACE);
        SDL_FreeSurface(saved);
        SDL_LockSurface(same);
        // The pitch is in bytes and a pixel takes two, so half the pitch is the step between rows.
        // With a pitch of 640, pixel (310, 230) is at 230 * 320 + 310 = 73910.
        Uint32 pixel = static_cast<Uint16 *>(same->pixels)[y * same->pitch / 2 + x];
        SDL_UnlockSurface(same);
        SDL_FreeSurface(same);
        return pixel;
    }
    // Owned by SDL as its video surface, so SDL_Quit releases it and the tests must not free it.
    SDL_Surface *screen = nullptr;
    std::string folder;
    std::vector<std::string> files;
};

TEST_F(KeyScriptShotTest, AShotSavesTheScreenAsABmpWhenTheScriptGetsThere) {
    std::string shot = File("screen.bmp");
    Uint32 red = SDL_MapRGB(screen->format, 255, 0, 0);
    Uint32 blue = SDL_MapRGB(screen->format, 0, 0, 255);
    // Shown as a screen would show it: the test programs save what was
    // presented.
    SDL_FillRect(screen, nullptr, blue);
    SDL_Flip(screen);
    Start(("~10 shot:" + shot + " ~10").c_str());
    for (int i = 0; i < 2010; ++i) any_key_pressed();
    EXPECT_FALSE(Exists(shot)) << "saved before the script got there";
    SDL_Rect corner = {300, 220, 20, 20};
    SDL_FillRect(screen, &corner, red);
    SDL_Flip(screen);
    any_key_pressed();
    ASSERT_TRUE(Exists(shot));
    int w = 0, h = 0;
    EXPECT_EQ(SavedPixel(shot, 310, 230, &w, &h), red);
    EXPECT_EQ(SavedPixel(shot, 10, 10, &w, &h), blue);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
}

using KeyScriptShotDeathTest = KeyScriptShotTest;

// In the child: a program that ends on the script's last key with a shot
// still to come after it, as a replayed recording with a shot added at its
// end does: it shows `colour` in answer to the key, then ends, closing the
// screen first when `quits`.
[[noreturn]] void EndOnTheLastKey(const std::string &shot, Uint32 colour, bool quits) {
    wKeys_Reset();
    if (wKeys_Script(("esc shot:" + shot).c_str()) != 1) _exit(5);
    SDL_Surface *screen = SDL_GetVideoSurface();
    wait_key_pressed();
    if (!K_ESC()) _exit(6);
    SDL_FillRect(screen, nullptr, colour);
    wPlatform_Show(screen);
    if (quits) SDL_Quit();
    exit(0);
}

TEST_F(KeyScriptShotDeathTest, AShotAfterTheKeyThatEndsTheProgramIsTakenAsTheProgramEnds) {
    const Uint32 green = SDL_MapRGB(screen->format, 0, 255, 0);
    for (bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "the program closes its screen" : "the screen is open at exit");
        const std::string shot = File(quits ? "quit.bmp" : "open.bmp");
        EXPECT_EXIT(EndOnTheLastKey(shot, green, quits), ::testing::ExitedWithCode(0), "");
        ASSERT_TRUE(Exists(shot));
        int w = 0, h = 0;
        EXPECT_EQ(SavedPixel(shot, 160, 120, &w, &h), green);
        EXPECT_EQ(w, 320);
    }
}

TEST_F(KeyScriptShotDeathTest, AShotNeverReachedIsNamedOnStandardErrorAtExit) {
    const std::string shot = File("never.bmp");
    EXPECT_EXIT(
        {
            wKeys_Reset();
            wKeys_Script(("esc shot:" + shot).c_str());
            SDL_Quit();
            exit(0);
        },
        ::testing::ExitedWithCode(0), "shot:" + shot + " was not reached");
    EXPECT_FALSE(Exists(shot));
}

TEST_F(KeyScriptShotTest, AWaitThatSkipsPastAShotStillTakesIt) {
    std::string first = File("first.bmp");
    std::string second = File("second.bmp");
    Start(("~500 shot:" + first + " enter shot:" + second + " esc").c_str());
    // This jumps from the start to enter's press at read 2501, past the first shot, which must be
    // taken on the way and not lost with the skipped reads.
    wait_key_pressed();
    EXPECT_TRUE(Exists(first));
    EXPECT_FALSE(Exists(second));
    wait_no_key_pressed();  // enter's release gap comes before the second shot
    EXPECT_FALSE(Exists(second));
    wait_key_pressed();
    EXPECT_TRUE(Exists(second));
    EXPECT_EQ(K_ESC(), 1);
}

}  // namespace

namespace {

// A key loop's pass: the predicates in turn, stopping at the first that
// answers 1 (as `a() || b() || ...`); 0 ... 3 are K_ESC, K_ENTER, K_CLICK and
// K_UP (three reads on the touchpad).
int (*const kPass[])(void) = {K_ESC, K_ENTER, K_CLICK, K_UP};

// What the loop saw: at each pass that found a key, the tick and which one.
using Seen = std::vector<std::pair<unsigned long, int>>;

// Runs the loop until it sees Esc: each key found is waited out (a pass of
// one predicate while it holds), every pass that found nothing is followed
// by wPlatform_RepeatPass when `repeat`.
Seen RunLoop(bool repeat) {
    Seen seen;
    for (;;) {
        const unsigned long pass = wPlatform_KeypadClock();
        int found = -1;
        for (int i = 0; i < 4 && found < 0; ++i)
            if (kPass[i]()) found = i;
        if (found < 0) {
            if (repeat) wPlatform_RepeatPass(pass);
            continue;
        }
        seen.push_back({wKeys_Ticks(), found});
        if (found == 0) return seen;
        for (;;) {
            const unsigned long wait = wPlatform_KeypadClock();
            if (!kPass[found]()) break;
            if (repeat) wPlatform_RepeatPass(wait);
        }
    }
}

}  // namespace

// A loop that leaves the passes that would only read the same answers to
// the keypad sees every key at the very tick it sees it when it makes them
// all, and ends at the same tick, whatever the script: presses shorter and
// longer than a pass, keys the loop does not look for, held keys, chords,
// the end of the script and the Esc taps after it, on every hardware.
TEST_F(KeyScriptTest, RepeatedPassesSeeTheSameKeysAtTheSameTicksAsPassesMade) {
    const char *const scripts[] = {
        "enter click up esc",
        "enter@1 click@2 up@3 a@5 click@7 ~13 up@200 enter@19",
        "+shift a@30 ~100 enter@7 -shift click@41 b+click@3 up+right@50",
        "~0 up@9 ~1 up@9 enter@20000 click",
        "",
    };
    const int hardware[][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (const char *script : scripts) {
        for (const auto &hw : hardware) {
            Start(script);
            wKeys_SetHardware(hw[0], hw[1]);
            const Seen made = RunLoop(false);
            const unsigned long end = wKeys_Ticks();
            Start(script);
            wKeys_SetHardware(hw[0], hw[1]);
            EXPECT_EQ(RunLoop(true), made) << script << " on " << hw[0] << hw[1];
            EXPECT_EQ(wKeys_Ticks(), end) << script << " on " << hw[0] << hw[1];
            EXPECT_GT(made.size(), 0u);
        }
    }
}

// The passes are left out: a loop waiting through a release gap makes two
// of them, whatever the gap's length.
TEST_F(KeyScriptTest, ARepeatedPassSkipsTheWholePassesLeftInAStretch) {
    Start("~1000000 esc");
    unsigned long passes = 0;
    for (;;) {
        const unsigned long pass = wPlatform_KeypadClock();
        ++passes;
        if (K_ESC() || K_ENTER()) break;
        wPlatform_RepeatPass(pass);
    }
    // The opening gap and the pause: a pass and a skip each, then the pass
    // that straddles into the press, if the lengths leave one.
    EXPECT_LE(passes, 5u);
    // Passes of two reads from tick 0: the press's first tick is a pass's
    // first read, its Esc.
    EXPECT_EQ(wKeys_Ticks(), PADKIT_KEYS_RELEASE_TICKS + 1000000ul + 1);
}
