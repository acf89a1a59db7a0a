// The device keypad's facts as pure functions: where the rows live, what a
// row outside the keypad reads, and which runtime zone answers for each of
// the toolkit's touchpad zones. Kept apart from the reads so the desktop
// tests can check them without the hardware.
#ifndef PADKIT_PLATFORM_DEVICE_KEYPAD_RULES_H
#define PADKIT_PLATFORM_DEVICE_KEYPAD_RULES_H

#include <stdint.h>

#include "platform/device/runtime.h"
#include "platform/keymatrix.h"

namespace padkit {
namespace device {

// The eight 16-bit keypad rows sit at this base plus 0x10, 0x12, ... 0x1e.
constexpr uintptr_t kKeypadBase = 0x900E0000u;
constexpr int kFirstRow = 0x10;
constexpr int kLastRow = 0x1e;

// True for the offset of one of the eight rows.
constexpr bool IsRowOffset(int offset) {
    return offset >= kFirstRow && offset <= kLastRow && (offset & 1) == 0;
}

// The address of the row at `offset` (an IsRowOffset one).
constexpr uintptr_t RowAddress(int offset) { return kKeypadBase + static_cast<uintptr_t>(offset); }

// What a row with no key held reads: every bit 0 on colour hardware, every
// bit 1 on the grey-scale hardware, whose keys pull their bits low.
constexpr unsigned short IdleRow(bool colour) { return colour ? 0x0000 : 0xFFFF; }

// The runtime's zone for the toolkit's zone `code` (1 up ... 8 left-up, 9
// centre); TPAD_ARROW_NONE for any other code.
constexpr tpad_arrow_t RuntimeArrow(int code) {
    switch (code) {
    case ZONE_UP: return TPAD_ARROW_UP;
    case ZONE_UP_RIGHT: return TPAD_ARROW_UPRIGHT;
    case ZONE_RIGHT: return TPAD_ARROW_RIGHT;
    case ZONE_RIGHT_DOWN: return TPAD_ARROW_RIGHTDOWN;
    case ZONE_DOWN: return TPAD_ARROW_DOWN;
    case ZONE_DOWN_LEFT: return TPAD_ARROW_DOWNLEFT;
    case ZONE_LEFT: return TPAD_ARROW_LEFT;
    case ZONE_LEFT_UP: return TPAD_ARROW_LEFTUP;
    case ZONE_CENTRE: return TPAD_ARROW_CLICK;
    default: return TPAD_ARROW_NONE;
    }
}

}  // namespace device
}  // namespace padkit

#endif
