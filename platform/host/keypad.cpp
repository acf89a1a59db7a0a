// The handheld runtime's keypad calls on the desktop: the raw rows and the
// touchpad answer from the desktop keyboard of a real window, or from the key
// script (keyscript.h) when one is given or no window is open.
#include "padkit/platform.h"
#include "platform/host/keypad_internal.h"

using namespace padkit;
using namespace padkit::host;

namespace {

constexpr int kFirstRow = 0x10;
constexpr int kLastRow = 0x1e;

// One raw read of the keypad.
KeySet ReadKeypad() {
    if (ScriptDrives()) return ScriptRead();
    CountLiveRead();
    return LiveRead();
}

}  // namespace

extern "C" {

int hwtype(void) { return HardwareColour() ? 1 : 0; }

int _is_touchpad(void) { return HardwareTouchpad() ? 1 : 0; }

int touchpad_arrow_pressed(int code) {
    KeySet held = ReadKeypad();
    if (!HardwareTouchpad() || code < ZONE_UP || code > ZONE_CENTRE) return 0;
    return ZoneFor(held) == code ? 1 : 0;
}

int wPlatform_TouchpadPressed(int code) { return touchpad_arrow_pressed(code); }

unsigned short wPlatform_KeypadRow(int offset) {
    bool colour = HardwareColour();
    if (offset < kFirstRow || offset > kLastRow || (offset & 1)) return colour ? 0 : 0xFFFF;
    return RowFor(ReadKeypad(), offset, HardwareTouchpad(), colour);
}

int any_key_pressed(void) { return ReadKeypad().Any() ? 1 : 0; }

void wait_key_pressed(void) {
    if (ScriptDrives()) {
        ScriptWaitKey();
        return;
    }
    CountLiveRead();
    LiveWait(true);
}

void wait_no_key_pressed(void) {
    if (ScriptDrives()) {
        ScriptWaitNoKey();
        return;
    }
    CountLiveRead();
    LiveWait(false);
}

void wPlatform_ReleaseWait(int inside) { ScriptReleaseWait(inside != 0); }

}  // extern "C"
