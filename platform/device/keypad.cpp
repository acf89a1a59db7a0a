// The handheld's keypad: raw rows read from the hardware, the touchpad asked
// of the runtime. hwtype, _is_touchpad, any_key_pressed, wait_key_pressed and
// wait_no_key_pressed are the runtime's own and are not defined again here.
#include "padkit/platform.h"
#include "platform/device/keypad_rules.h"

using namespace padkit::device;

extern "C" {

unsigned short wPlatform_KeypadRow(int offset) {
    if (!IsRowOffset(offset)) return IdleRow(hwtype() != 0);
    // The row is a hardware register: every read must reach it.
    return *reinterpret_cast<volatile const unsigned short *>(RowAddress(offset));
}

void wPlatform_PrepareScreen(struct SDL_Surface *screen) { (void)screen; }

// The handheld's release waits are plain reads of the keypad: nothing to mark.
void wPlatform_ReleaseWait(int inside) { (void)inside; }

// The handheld's keypad is read in real time: every pass is made.
unsigned long wPlatform_KeypadClock(void) { return 0; }

void wPlatform_RepeatPass(unsigned long start) { (void)start; }

int wPlatform_TouchpadPressed(int code) {
    const tpad_arrow_t arrow = RuntimeArrow(code);
    if (arrow == TPAD_ARROW_NONE || !_is_touchpad()) return 0;
    return touchpad_arrow_pressed(arrow) ? 1 : 0;
}

}  // extern "C"
