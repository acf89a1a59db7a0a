// Keypad predicates: each asks the keypad afresh which keypad kind is present
// and whether the key's bit means held on this hardware.
#include "padkit/keys.h"

#include "core/keyread.h"

using namespace padkit;

namespace {

// One test of an arrow predicate: a touchpad zone or a bit of row 0x1e.
struct ArrowTest {
    int zone;
    KeyPosition other;
};

// A direction is down while its own arrow or a diagonal next to it is; the
// three tests run in this order and stop at the first that holds.
constexpr ArrowTest kUpTests[3] = {
    {ZONE_UP_RIGHT, keys::kUpRightOther}, {ZONE_UP, keys::kUpOther}, {ZONE_LEFT_UP, keys::kLeftUpOther}};
constexpr ArrowTest kLeftTests[3] = {
    {ZONE_LEFT_UP, keys::kLeftUpOther}, {ZONE_LEFT, keys::kLeftOther}, {ZONE_DOWN_LEFT, keys::kDownLeftOther}};
constexpr ArrowTest kDownTests[3] = {
    {ZONE_RIGHT_DOWN, keys::kRightDownOther}, {ZONE_DOWN, keys::kDownOther}, {ZONE_DOWN_LEFT, keys::kDownLeftOther}};
constexpr ArrowTest kRightTests[3] = {
    {ZONE_UP_RIGHT, keys::kUpRightOther}, {ZONE_RIGHT, keys::kRightOther}, {ZONE_RIGHT_DOWN, keys::kRightDownOther}};

int Arrow(const ArrowTest (&tests)[3]) {
    for (const ArrowTest &t : tests) {
        // Each test asks for the keypad kind again, as the device code does.
        int down = _is_touchpad() ? (wPlatform_TouchpadPressed(t.zone) != 0) : PositionHeld(t.other);
        if (down) return 1;
    }
    return 0;
}

}  // namespace

extern "C" {

int K_ESC(void) { return KeyHeld(keys::kEsc); }
int K_ENTER(void) { return KeyHeld(keys::kEnter); }
int K_PARAGRAPH(void) { return KeyHeld(keys::kParagraph); }
int K_MENU(void) { return KeyHeld(keys::kMenu); }

int K_TAB(void) {
    // The grey-scale hardware never reports Tab.
    if (hwtype() == 0) return 0;
    return KeyHeld(keys::kTab);
}

int K_CTRL(void) { return KeyHeld(keys::kCtrl); }
int K_SHIFT(void) { return KeyHeld(keys::kShift); }
int K_CAPS(void) { return KeyHeld(keys::kShift); }
int K_DEL(void) { return KeyHeld(keys::kDel); }
int K_VAR(void) { return KeyHeld(keys::kVar); }
int K_HOME(void) { return KeyHeld(keys::kHome); }
int K_DOC(void) { return KeyHeld(keys::kDoc); }
int K_PUNC(void) { return KeyHeld(keys::kPunc); }

int K_SCRATCHPAD(void) {
    if (KeyHeld(keys::kScratchpad1)) return 1;
    return KeyHeld(keys::kScratchpad2);
}

int K_CLICK(void) {
    if (_is_touchpad()) return wPlatform_TouchpadPressed(ZONE_CENTRE) != 0 ? 1 : 0;
    return PositionHeld(keys::kClickOther);
}

int K_UP(void) { return Arrow(kUpTests); }
int K_LEFT(void) { return Arrow(kLeftTests); }
int K_DOWN(void) { return Arrow(kDownTests); }
int K_RIGHT(void) { return Arrow(kRightTests); }

int K_NAVIGATION(void) {
    return K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() || K_DOC() ||
           K_SCRATCHPAD();
}

}  // extern "C"
