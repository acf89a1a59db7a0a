// The handheld half's keypad facts, checked on the desktop as pure functions:
// the rows' addresses, what a row outside the keypad reads on each hardware
// (which the core's polarity rule must read as "no key"), and the runtime
// zone asked for each of the toolkit's touchpad zones.
#define PADKIT_DEVICE_STANDIN 1
#include "platform/device/keypad_rules.h"

#include <gtest/gtest.h>

using namespace padkit;
using namespace padkit::device;

namespace {

// The core's rule: pressed = bit XOR 1 XOR (colour hardware).
int Pressed(unsigned short row, int bit, bool colour) {
    return ((row >> bit) & 1) ^ 1 ^ (colour ? 1 : 0);
}

}  // namespace

TEST(DeviceKeypad, TheEightRowsLieAtTheirAddresses) {
    const struct {
        int offset;
        bool row;
        uintptr_t address;
    } cases[] = {
        {0x10, true, 0x900E0010}, {0x12, true, 0x900E0012}, {0x14, true, 0x900E0014},
        {0x16, true, 0x900E0016}, {0x18, true, 0x900E0018}, {0x1a, true, 0x900E001A},
        {0x1c, true, 0x900E001C}, {0x1e, true, 0x900E001E}, {0x0e, false, 0},
        {0x11, false, 0},         {0x1f, false, 0},         {0x20, false, 0},
        {0, false, 0},            {-2, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(IsRowOffset(c.offset), c.row);
        if (c.row) {
            EXPECT_EQ(RowAddress(c.offset), c.address);
        }
    }
}

TEST(DeviceKeypad, AnIdleRowShowsNoKeyHeldOnEitherHardware) {
    for (bool colour : {false, true}) {
        SCOPED_TRACE(colour);
        EXPECT_EQ(IdleRow(colour), colour ? 0x0000 : 0xFFFF);
        for (int bit = 0; bit < 16; ++bit) EXPECT_EQ(Pressed(IdleRow(colour), bit, colour), 0);
    }
}

TEST(DeviceKeypad, EachToolkitZoneAsksTheRuntimeForTheSameZone) {
    const struct {
        int zone;
        tpad_arrow_t arrow;
    } cases[] = {
        {ZONE_UP, TPAD_ARROW_UP},
        {ZONE_UP_RIGHT, TPAD_ARROW_UPRIGHT},
        {ZONE_RIGHT, TPAD_ARROW_RIGHT},
        {ZONE_RIGHT_DOWN, TPAD_ARROW_RIGHTDOWN},
        {ZONE_DOWN, TPAD_ARROW_DOWN},
        {ZONE_DOWN_LEFT, TPAD_ARROW_DOWNLEFT},
        {ZONE_LEFT, TPAD_ARROW_LEFT},
        {ZONE_LEFT_UP, TPAD_ARROW_LEFTUP},
        {ZONE_CENTRE, TPAD_ARROW_CLICK},
        {0, TPAD_ARROW_NONE},
        {10, TPAD_ARROW_NONE},
        {-1, TPAD_ARROW_NONE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(RuntimeArrow(c.zone), c.arrow);
    }
    // The toolkit's numbers are 1 ... 9, as platform.h documents them.
    EXPECT_EQ(ZONE_UP, 1);
    EXPECT_EQ(ZONE_CENTRE, 9);
}
