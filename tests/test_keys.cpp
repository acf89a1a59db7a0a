// Keypad predicates against the raw rows, on both keypad kinds and both
// hardware polarities, driven by the scripted keypad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "padkit.h"
#include "padkit/keyscript.h"

namespace {

// The value of an enumerator is both an index into kPredicates and a bit number in the masks that
// Bits and PredicatesTrue build. The order here must therefore match that table, and
// PREDICATE_COUNT (20) has to stay last and within the bits of an unsigned.
enum Predicate {
    ESC, ENTER, PARAGRAPH, MENU, TAB, CTRL, SHIFT, CAPS, DEL, VAR, HOME, DOC, PUNC,
    SCRATCHPAD, CLICK, UP, LEFT, DOWN, RIGHT, NAVIGATION, PREDICATE_COUNT
};

struct PredicateFn {
    const char *name;
    int (*fn)(void);
};
// Indexed by Predicate, so an entry out of order would report one predicate's answer under
// another's name. An enumerator added without an entry here leaves a null fn, which PredicatesTrue
// would call.
const PredicateFn kPredicates[PREDICATE_COUNT] = {
    {"K_ESC", K_ESC}, {"K_ENTER", K_ENTER}, {"K_PARAGRAPH", K_PARAGRAPH}, {"K_MENU", K_MENU},
    {"K_TAB", K_TAB}, {"K_CTRL", K_CTRL}, {"K_SHIFT", K_SHIFT}, {"K_CAPS", K_CAPS},
    {"K_DEL", K_DEL}, {"K_VAR", K_VAR}, {"K_HOME", K_HOME}, {"K_DOC", K_DOC},
    {"K_PUNC", K_PUNC}, {"K_SCRATCHPAD", K_SCRATCHPAD}, {"K_CLICK", K_CLICK}, {"K_UP", K_UP},
    {"K_LEFT", K_LEFT}, {"K_DOWN", K_DOWN}, {"K_RIGHT", K_RIGHT},
    {"K_NAVIGATION", K_NAVIGATION},
};

// Folds a list of predicates into one mask: Bits({MENU, NAVIGATION}) sets bits 3 and 19 and gives
// 0x80008.
unsigned Bits(std::initializer_list<Predicate> list) {
    unsigned mask = 0;
    for (Predicate p : list) mask |= 1u << p;
    return mask;
}

// Where a key shows: a row bit, or (row 0) a touchpad zone given as `bit`.
struct Place {
    // An even offset from 0x10 to 0x1e for a row, 0 for a touchpad zone, or -1 when nothing is
    // expected to show.
    int row;
    int bit;
};
// Row 0 lies outside the offsets ExpectOnly walks, so a zone can't be mistaken for a row bit.
constexpr Place Zone(int zone) { return {0, zone}; }

// One key on both keypad kinds. The name doubles as the script token that presses the key, so it
// must be one the keypad script understands.
struct KeyCase {
    const char *name;
    Place touchpad;
    unsigned touchpadPredicates;
    Place other;
    unsigned otherPredicates;
};

// The keys the predicates read, with what each makes true on either keypad.
const std::vector<KeyCase> &NamedKeyCases() {
    // Shift and del trade places between the two keypads: {0x1e, 8} is shift on one and del on the
    // other, and {0x1a, 9} the reverse. Without a touchpad, doc and punc share {0x1c, 10}, so both
    // entries expect the same four predicates. Tab is listed as colour hardware answers it;
    // CheckCases adjusts it for grey.
    static const std::vector<KeyCase> cases = {
        {"esc", {0x1c, 7}, Bits({ESC}), {0x1c, 7}, Bits({ESC})},
        {"enter", {0x10, 1}, Bits({ENTER}), {0x10, 1}, Bits({ENTER})},
        {"return", {0x10, 0}, Bits({PARAGRAPH}), {0x10, 0}, Bits({PARAGRAPH})},
        {"menu", {0x1c, 5}, Bits({MENU, NAVIGATION}), {0x1c, 5}, Bits({MENU, NAVIGATION})},
        {"tab", {0x1c, 9}, Bits({TAB, NAVIGATION}), {0x1c, 9}, Bits({TAB, NAVIGATION})},
        {"ctrl", {0x1e, 9}, Bits({CTRL}), {0x1e, 9}, Bits({CTRL})},
        {"shift", {0x1e, 8}, Bits({SHIFT, CAPS}), {0x1a, 9}, Bits({SHIFT, CAPS})},
        {"del", {0x1a, 9}, Bits({DEL}), {0x1e, 8}, Bits({DEL})},
        {"var", {0x1a, 1}, Bits({VAR}), {0x1a, 7}, Bits({VAR})},
        {"home", {0x1c, 10}, Bits({HOME}), {0x1c, 3}, Bits({HOME})},
        {"doc", {0x1c, 3}, Bits({DOC, NAVIGATION}), {0x1c, 10},
         Bits({DOC, PUNC, SCRATCHPAD, NAVIGATION})},
        {"punc", {0x10, 8}, Bits({PUNC}), {0x1c, 10}, Bits({DOC, PUNC, SCRATCHPAD, NAVIGATION})},
        {"scratchpad", {0x1a, 10}, Bits({SCRATCHPAD, NAVIGATION}), {0x12, 9},
         Bits({SCRATCHPAD, NAVIGATION})},
        {"click", Zone(9), Bits({CLICK}), {0x1c, 1}, Bits({CLICK})},
        {"up", Zone(1), Bits({UP, NAVIGATION}), {0x1e, 0}, Bits({UP, NAVIGATION})},
        {"upright", Zone(2), Bits({UP, RIGHT, NAVIGATION}), {0x1e, 1},
         Bits({UP, RIGHT, NAVIGATION})},
        {"right", Zone(3), Bits({RIGHT, NAVIGATION}), {0x1e, 2}, Bits({RIGHT, NAVIGATION})},
        {"downright", Zone(4), Bits({DOWN, RIGHT, NAVIGATION}), {0x1e, 3},
         Bits({DOWN, RIGHT, NAVIGATION})},
        {"down", Zone(5), Bits({DOWN, NAVIGATION}), {0x1e, 4}, Bits({DOWN, NAVIGATION})},
        {"downleft", Zone(6), Bits({DOWN, LEFT, NAVIGATION}), {0x1e, 5},
         Bits({DOWN, LEFT, NAVIGATION})},
        {"left", Zone(7), Bits({LEFT, NAVIGATION}), {0x1e, 6}, Bits({LEFT, NAVIGATION})},
        {"upleft", Zone(8), Bits({UP, LEFT, NAVIGATION}), {0x1e, 7},
         Bits({UP, LEFT, NAVIGATION})},
    };
    return cases;
}

// The character keys: positions written out here from the hardware's key
// map, so that a slip in the shared table shows. None of them is a key the
// predicates read, except the touchpad keypad's colon, which is Home's key.
const std::vector<KeyCase> &CharacterKeyCases() {
    // A mask of 0 is a real expectation here: CheckCases then demands that no predicate answers 1
    // while the key is down.
    static const std::vector<KeyCase> cases = {
        {"a", {0x18, 6}, 0, {0x1c, 6}, 0}, {"b", {0x18, 5}, 0, {0x1c, 4}, 0},
        {"c", {0x18, 4}, 0, {0x1c, 2}, 0}, {"d", {0x18, 2}, 0, {0x1a, 8}, 0},
        {"e", {0x18, 1}, 0, {0x1a, 6}, 0}, {"f", {0x18, 0}, 0, {0x1a, 4}, 0},
        {"g", {0x16, 6}, 0, {0x1a, 2}, 0}, {"h", {0x16, 5}, 0, {0x18, 8}, 0},
        {"i", {0x16, 4}, 0, {0x18, 6}, 0}, {"j", {0x16, 2}, 0, {0x18, 4}, 0},
        {"k", {0x16, 1}, 0, {0x18, 2}, 0}, {"l", {0x16, 0}, 0, {0x16, 8}, 0},
        {"m", {0x14, 6}, 0, {0x16, 6}, 0}, {"n", {0x14, 5}, 0, {0x16, 4}, 0},
        {"o", {0x14, 4}, 0, {0x16, 2}, 0}, {"p", {0x14, 2}, 0, {0x14, 8}, 0},
        {"q", {0x14, 1}, 0, {0x14, 6}, 0}, {"r", {0x14, 0}, 0, {0x14, 4}, 0},
        {"s", {0x12, 6}, 0, {0x14, 2}, 0}, {"t", {0x12, 5}, 0, {0x12, 8}, 0},
        {"u", {0x12, 4}, 0, {0x12, 6}, 0}, {"v", {0x12, 2}, 0, {0x12, 4}, 0},
        {"w", {0x12, 1}, 0, {0x12, 2}, 0}, {"x", {0x12, 0}, 0, {0x10, 8}, 0},
        {"y", {0x10, 6}, 0, {0x10, 6}, 0}, {"z", {0x10, 5}, 0, {0x10, 4}, 0},
        {"0", {0x10, 7}, 0, {0x10, 7}, 0}, {"1", {0x12, 7}, 0, {0x12, 7}, 0},
        {"2", {0x1c, 4}, 0, {0x12, 5}, 0}, {"3", {0x12, 3}, 0, {0x12, 3}, 0},
        {"4", {0x14, 7}, 0, {0x14, 7}, 0}, {"5", {0x1a, 6}, 0, {0x14, 5}, 0},
        {"6", {0x14, 3}, 0, {0x14, 3}, 0}, {"7", {0x16, 7}, 0, {0x16, 7}, 0},
        {"8", {0x1c, 6}, 0, {0x16, 5}, 0}, {"9", {0x16, 3}, 0, {0x16, 3}, 0},
        {"space", {0x10, 4}, 0, {0x10, 2}, 0}, {"plus", {0x1c, 2}, 0, {0x12, 1}, 0},
        {"minus", {0x1a, 2}, 0, {0x14, 1}, 0}, {"times", {0x18, 8}, 0, {0x16, 1}, 0},
        {"divide", {0x16, 8}, 0, {0x18, 1}, 0}, {"comma", {0x1e, 10}, 0, {0x12, 0}, 0},
        {"colon", {0x1c, 10}, Bits({HOME}), {0x16, 0}, 0},
        {"rparen", {0x1a, 3}, 0, {0x1a, 3}, 0}, {"lparen", {0x1a, 5}, 0, {0x1a, 5}, 0},
        {"period", {0x1a, 4}, 0, {0x10, 5}, 0}, {"dot", {0x10, 3}, 0, {0x10, 3}, 0},
        {"equal", {0x18, 7}, 0, {0x1e, 10}, 0},
    };
    return cases;
}

struct Hardware {
    int colour;
    int touchpad;
    const char *label;
};
// All four combinations, because the two settings act independently: colour decides the polarity
// of the rows, touchpad decides where the keys sit.
constexpr Hardware kHardware[] = {
    {1, 1, "colour with touchpad"},
    {1, 0, "colour with keys"},
    {0, 1, "grey with touchpad"},
    {0, 0, "grey with keys"},
};

class KeysTest : public ::testing::Test {
protected:
    // The keypad's state outlives a test, so it is reset on both sides to keep one test's script
    // and hardware out of the next.
    void SetUp() override { wKeys_Reset(); }
    void TearDown() override { wKeys_Reset(); }

    // Starts a fresh keypad of hardware `hw` with `script` and waits for its
    // first press.
    static void Press(const Hardware &hw, const char *script) {
        // The reset comes first because it also chooses the hardware again and drops the old
        // script; done later, it would undo the two calls below.
        wKeys_Reset();
        wKeys_SetHardware(hw.colour, hw.touchpad);
        // A failed ASSERT returns from Press but not from the test that called it, so the caller's
        // checks still run, with no key waited for.
        ASSERT_EQ(wKeys_Script(script), 1) << script;
        // Returns at the first read that finds the key down. An unadorned press lasts 2000 reads,
        // which leaves ample room for the few dozen reads the checks make before the key goes up.
        wait_key_pressed();
    }

    // Calls the predicates one after another, and their reads move virtual time on, so the key
    // must stay down for the whole sweep. An answer counts as true when it is exactly 1; another
    // non-zero value would show up as a failure.
    static unsigned PredicatesTrue() {
        unsigned mask = 0;
        for (int p = 0; p < PREDICATE_COUNT; ++p)
            if (kPredicates[p].fn() == 1) mask |= 1u << p;
        return mask;
    }

    // Turns a mask into text so that a failed comparison prints predicate names instead of
    // numbers: 0x80008 becomes "K_MENU K_NAVIGATION".
    static std::string Names(unsigned mask) {
        std::string out;
        for (int p = 0; p < PREDICATE_COUNT; ++p)
            if (mask & (1u << p)) out += std::string(out.empty() ? "" : " ") + kPredicates[p].name;
        return out.empty() ? "(none)" : out;
    }

    // Checks that the keypad shows exactly `at` held: one row bit in the
    // hardware's polarity, or one touchpad zone.
    static void ExpectOnly(const Hardware &hw, Place at, const std::string &what) {
        // Colour rows rest at 0 and a held key sets its bit; grey rows rest at all ones and a held
        // key clears it.
        unsigned short idle = hw.colour ? 0x0000 : 0xFFFF;
        for (int row = 0x10; row <= 0x1e; row += 2) {
            unsigned short expected = idle;
            // Flipping the bit serves both polarities. For esc, row 0x1c bit 7, colour gives
            // 0x0000 ^ 0x80 = 0x0080 and grey gives 0xFFFF ^ 0x80 = 0xFF7F.
            if (at.row == row) expected ^= static_cast<unsigned short>(1u << at.bit);
            EXPECT_EQ(wPlatform_KeypadRow(row), expected)
                << what << ": row 0x" << std::hex << row;
        }
        // When the key is a row bit, at.row is not 0 and the nine zones are all expected to read
        // 0.
        for (int zone = 1; zone <= 9; ++zone)
            EXPECT_EQ(touchpad_arrow_pressed(zone), (at.row == 0 && at.bit == zone) ? 1 : 0)
                << what << ": zone " << zone;
    }

    static void CheckCases(const std::vector<KeyCase> &cases) {
        for (const Hardware &hw : kHardware) {
            for (const KeyCase &c : cases) {
                std::string what = std::string(c.name) + " on " + hw.label;
                Press(hw, c.name);
                unsigned expected = hw.touchpad ? c.touchpadPredicates : c.otherPredicates;
                // The grey-scale hardware never reports Tab.
                if (!hw.colour && (expected & Bits({TAB}))) expected &= ~Bits({TAB, NAVIGATION});
                // Compared before the raw rows, while the same press is still down.
                EXPECT_EQ(Names(PredicatesTrue()), Names(expected)) << what;
                // The place is not adjusted for grey hardware: tab's row bit must still show
                // there, although K_TAB answers 0.
                ExpectOnly(hw, hw.touchpad ? c.touchpad : c.other, what);
            }
        }
    }
};

TEST_F(KeysTest, EveryPredicateReadsItsKeyOnBothKeypadsAndBothPolarities) {
    CheckCases(NamedKeyCases());
}

TEST_F(KeysTest, EveryCharacterKeyShowsAtItsRowAndBitOnBothKeypadsAndBothPolarities) {
    CheckCases(CharacterKeyCases());
}

TEST_F(KeysTest, NoPredicateIsTrueAndRowsShowTheIdlePolarityWhileNothingIsHeld) {
    for (const Hardware &hw : kHardware) {
        wKeys_Reset();
        wKeys_SetHardware(hw.colour, hw.touchpad);
        // Press can't be used here, as it waits for a key. A pause gives the keypad a script with
        // nothing pressed; with no script at all it would count as exhausted and begin tapping Esc
        // at the first read.
        ASSERT_EQ(wKeys_Script("~500"), 1);
        EXPECT_EQ(Names(PredicatesTrue()), Names(0)) << hw.label;
        // Row -1 matches neither a row nor the zones, so everything is expected idle and the bit
        // is never shifted by.
        ExpectOnly(hw, {-1, -1}, hw.label);
    }
}

TEST_F(KeysTest, TheSharedKeyOfTheKeypadWithoutTouchpadIsDocPuncAndScratchpad) {
    Press({1, 0, ""}, "doc");
    EXPECT_EQ(wPlatform_KeypadRow(0x1c), 1u << 10);
    EXPECT_EQ(K_DOC(), 1);
    EXPECT_EQ(K_PUNC(), 1);
    EXPECT_EQ(K_SCRATCHPAD(), 1);
    // On the touchpad keypad this same bit is Home, so a predicate that ignored the keypad kind
    // would answer 1 here.
    EXPECT_EQ(K_HOME(), 0);
}

TEST_F(KeysTest, UpRightMakesUpAndRightTrueButNotLeftOrDownOnBothKeypads) {
    for (const Hardware &hw : kHardware) {
        Press(hw, "upright");
        EXPECT_EQ(K_UP(), 1) << hw.label;
        EXPECT_EQ(K_RIGHT(), 1) << hw.label;
        EXPECT_EQ(K_LEFT(), 0) << hw.label;
        EXPECT_EQ(K_DOWN(), 0) << hw.label;
    }
}

TEST_F(KeysTest, TheTouchpadCentreMakesOnlyClickTrue) {
    Press({1, 1, ""}, "click");
    // NAVIGATION is absent from the expected mask: the centre is a zone like the arrows, but it
    // doesn't move the focus.
    EXPECT_EQ(Names(PredicatesTrue()), Names(Bits({CLICK})));
    EXPECT_EQ(touchpad_arrow_pressed(9), 1);
}

TEST_F(KeysTest, ClickIsRow1cBit1OnTheKeypadWithoutTouchpad) {
    for (int colour = 0; colour <= 1; ++colour) {
        Press({colour, 0, ""}, "click");
        EXPECT_EQ(K_CLICK(), 1);
        // Bit 1 is 0x0002 when set on colour; cleared from 0xFFFF on grey it leaves 0xFFFD.
        EXPECT_EQ(wPlatform_KeypadRow(0x1c), colour ? 0x0002 : 0xFFFD);
        EXPECT_EQ(touchpad_arrow_pressed(9), 0);
    }
}

TEST_F(KeysTest, TabIsNeverReportedOnGreyHardwareAndReadsNoKeypad) {
    for (int touchpad = 0; touchpad <= 1; ++touchpad) {
        Press({0, touchpad, ""}, "tab");
        // Bit 9 cleared leaves 0xFDFF. This shows that the 0 from K_TAB below comes from the
        // hardware check and not from a key that is up.
        EXPECT_EQ(wPlatform_KeypadRow(0x1c), 0xFFFF & ~(1u << 9)) << "the key is down";
        unsigned long before = wKeys_Ticks();
        EXPECT_EQ(K_TAB(), 0);
        // A raw read costs one tick, so an unchanged count proves that K_TAB answered without
        // reading.
        EXPECT_EQ(wKeys_Ticks(), before) << "K_TAB read the keypad on grey hardware";
        EXPECT_EQ(K_NAVIGATION(), 0);
    }
    // The counterpart on colour hardware, where the same token does make K_TAB true.
    Press({1, 1, ""}, "tab");
    EXPECT_EQ(K_TAB(), 1);
}

TEST_F(KeysTest, CapsAndShiftAlwaysAgree) {
    for (const Hardware &hw : kHardware) {
        // Del is included because it sits where the other keypad has shift, and the chord because
        // shift must be seen beside another key.
        for (const char *script : {"shift", "a", "del", "ctrl", "shift+a"}) {
            Press(hw, script);
            EXPECT_EQ(K_CAPS(), K_SHIFT()) << script << " on " << hw.label;
        }
    }
}

// Each arrow predicate makes its three tests in order and stops at the first
// that holds; every test is one raw read.
TEST_F(KeysTest, ArrowPredicatesTestTheDiagonalsAndTheArrowInOrderAndStopAtTheFirstHit) {
    struct Case {
        const char *held;
        int (*predicate)(void);
        unsigned long reads;
    };
    // The reads give the order of the tests. K_UP tries upright, up, then upleft, so these cost 1,
    // 2 and 3 reads. With enter held none of the three matches, and the full 3 are spent.
    const Case cases[] = {
        {"upright", K_UP, 1},     {"up", K_UP, 2},          {"upleft", K_UP, 3},
        {"upleft", K_LEFT, 1},    {"left", K_LEFT, 2},      {"downleft", K_LEFT, 3},
        {"downright", K_DOWN, 1}, {"down", K_DOWN, 2},      {"downleft", K_DOWN, 3},
        {"upright", K_RIGHT, 1},  {"right", K_RIGHT, 2},    {"downright", K_RIGHT, 3},
        {"enter", K_UP, 3},       {"enter", K_RIGHT, 3},
    };
    for (const Hardware &hw : kHardware) {
        for (const Case &c : cases) {
            Press(hw, c.held);
            unsigned long before = wKeys_Ticks();
            // The answer is dropped on purpose, since the tick count is what is measured here.
            c.predicate();
            EXPECT_EQ(wKeys_Ticks() - before, c.reads) << c.held << " on " << hw.label;
        }
    }
}

TEST_F(KeysTest, ScratchpadTestsItsFirstKeyFirstAndAnswersToEither) {
    for (const Hardware &hw : kHardware) {
        // The first key: "scratchpad" on the touchpad keypad, "doc" (the
        // shared key) on the other.
        Press(hw, hw.touchpad ? "scratchpad" : "doc");
        unsigned long before = wKeys_Ticks();
        EXPECT_EQ(K_SCRATCHPAD(), 1) << hw.label;
        EXPECT_EQ(wKeys_Ticks() - before, 1u) << hw.label;
    }
    // The second key on the keypad without touchpad is row 0x12 bit 9.
    Press({1, 0, ""}, "scratchpad");
    // The first test, on row 0x1c bit 10, misses and the second hits, hence 2 reads below.
    unsigned long before = wKeys_Ticks();
    EXPECT_EQ(K_SCRATCHPAD(), 1);
    EXPECT_EQ(wKeys_Ticks() - before, 2u);
}

TEST_F(KeysTest, PredicatesFollowAHardwareChangeAtTheNextRead) {
    Press({1, 1, ""}, "shift");
    EXPECT_EQ(K_SHIFT(), 1);
    EXPECT_EQ(wPlatform_KeypadRow(0x1e), 1u << 8);
    // No reset here: the script goes on and shift stays held, so the same press must now appear at
    // the other keypad's place and in the other polarity.
    wKeys_SetHardware(0, 0);
    EXPECT_EQ(K_SHIFT(), 1);
    EXPECT_EQ(wPlatform_KeypadRow(0x1a), 0xFFFF & ~(1u << 9));
    // Fully idle, because shift has left this row; its old bit 8 belongs to del on this keypad.
    EXPECT_EQ(wPlatform_KeypadRow(0x1e), 0xFFFF);
}

TEST_F(KeysTest, NavigationIsTrueForEachKeyThatMovesTheFocusAndNoOther) {
    const char *moving[] = {"up", "down", "left", "right", "menu", "tab", "doc", "scratchpad"};
    for (const char *key : moving) {
        Press({1, 1, ""}, key);
        EXPECT_EQ(K_NAVIGATION(), 1) << key;
    }
    // Click and enter act on the focus without moving it, and the plain characters stand for keys
    // that no predicate reads.
    const char *still[] = {"esc", "enter", "click", "shift", "var", "home", "a", "5"};
    for (const char *key : still) {
        Press({1, 1, ""}, key);
        EXPECT_EQ(K_NAVIGATION(), 0) << key;
    }
}

TEST_F(KeysTest, OtherRowOffsetsShowNoKeyInTheHardwaresPolarity) {
    for (const Hardware &hw : kHardware) {
        Press(hw, "enter");
        unsigned short idle = hw.colour ? 0x0000 : 0xFFFF;
        // These are the values around the valid range, an odd one and a negative one. Enter sits
        // in row 0x10, so rounding 0x11 down to its row would show enter's bit and fail.
        for (int offset : {0x00, 0x0e, 0x11, 0x20, -2})
            EXPECT_EQ(wPlatform_KeypadRow(offset), idle) << hw.label << " offset " << offset;
    }
}

TEST_F(KeysTest, TouchpadZonesReadZeroOnTheKeypadWithoutTouchpadAndForOtherCodes) {
    Press({1, 0, ""}, "up");
    // Up is held, but on this keypad it is a bit of row 0x1e, so no zone may report it.
    for (int zone = 0; zone <= 10; ++zone) EXPECT_EQ(touchpad_arrow_pressed(zone), 0) << zone;
    Press({1, 1, ""}, "up");
    // Zone 1 is being touched now, so these zeros come from the codes being outside 1 to 9.
    EXPECT_EQ(touchpad_arrow_pressed(0), 0);
    EXPECT_EQ(touchpad_arrow_pressed(10), 0);
    EXPECT_EQ(touchpad_arrow_pressed(-1), 0);
}

}  // namespace
