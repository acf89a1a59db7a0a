// The handheld runtime's keypad calls on the desktop: the raw rows and the
// touchpad answer from the desktop keyboard of a real window, or from the key
// script (keyscript.h) when one is given or no window is open.
#include "padkit/keyscript.h"
#include "padkit/platform.h"
#include "platform/host/keypad_internal.h"

using namespace padkit;
using namespace padkit::host;

namespace {

constexpr int kFirstRow = 0x10;
constexpr int kLastRow = 0x1e;

// One raw read of the keypad.
KeySet ReadKeypad() {
    KeySet keys;
    if (ScriptReadIfDriving(&keys)) return keys;
    CountLiveRead();
    return LiveRead();
}

// The hardware chosen, as last asked: asked again only once it changed.
struct Hardware {
    unsigned changes = 0;  // hardwareChanges when asked
    bool colour = true, touchpad = true;
} hardware;

const Hardware &HardwareNow() {
    if (hardware.changes == 0 || hardware.changes != hardwareChanges) {
        // Asking reads the environment first when it was not read yet.
        hardware.colour = HardwareColour();
        hardware.touchpad = HardwareTouchpad();
        hardware.changes = hardwareChanges;
    }
    return hardware;
}

// What a set of held keys shows: the eight rows and the touchpad zone. A
// polling loop reads the same keys over and over, so the last set's are
// kept and worked out again only when the keys or the hardware change.
struct Shown {
    KeySet keys;
    unsigned hardware = 0;  // hardwareChanges when made
    bool touchpad = false, colour = false, made = false;
    unsigned rowsMade = 0;  // bit i: rows[i] is worked out
    unsigned short rows[(kLastRow - kFirstRow) / 2 + 1];
    int zone = 0;
};

Shown shown;

__attribute__((noinline)) void Show(const KeySet &keys) {
    const bool touchpad = HardwareNow().touchpad, colour = HardwareNow().colour;
    shown.keys = keys;
    shown.hardware = hardwareChanges;
    shown.touchpad = touchpad;
    shown.colour = colour;
    shown.rowsMade = 0;
    shown.zone = ZoneFor(keys);
    if (!keys.Any()) {
        // Nothing held (every gap between presses): every row is at rest.
        for (unsigned short &row : shown.rows) row = colour ? 0 : 0xFFFF;
        shown.rowsMade = ~0u;
    }
    shown.made = true;
}

inline Shown &ShownBy(const KeySet &keys) {
    if (!shown.made || shown.keys != keys || shown.hardware != hardwareChanges) Show(keys);
    return shown;
}

// One raw read of the touchpad zone `code`.
inline int TouchpadPressed(int code) {
    const Shown &held = ShownBy(ReadKeypad());
    if (!held.touchpad || code < ZONE_UP || code > ZONE_CENTRE) return 0;
    return held.zone == code ? 1 : 0;
}

}  // namespace

extern "C" {

int hwtype(void) { return HardwareNow().colour ? 1 : 0; }

int _is_touchpad(void) { return HardwareNow().touchpad ? 1 : 0; }

int touchpad_arrow_pressed(int code) { return TouchpadPressed(code); }

int wPlatform_TouchpadPressed(int code) { return TouchpadPressed(code); }

unsigned short wPlatform_KeypadRow(int offset) {
    if (offset < kFirstRow || offset > kLastRow || (offset & 1)) return HardwareColour() ? 0 : 0xFFFF;
    Shown &held = ShownBy(ReadKeypad());
    const int i = (offset - kFirstRow) / 2;
    if (!(held.rowsMade & (1u << i))) {
        held.rows[i] = RowFor(held.keys, offset, held.touchpad, held.colour);
        held.rowsMade |= 1u << i;
    }
    return held.rows[i];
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

unsigned long wPlatform_KeypadClock(void) { return ScriptDrives() ? wKeys_Ticks() : 0; }

void wPlatform_RepeatPass(unsigned long start) {
    if (ScriptDrives()) ScriptRepeatPass(start);
}

}  // extern "C"
