// Reading one key of the matrix the way the hardware shows it.
#ifndef PADKIT_CORE_KEYREAD_H
#define PADKIT_CORE_KEYREAD_H

#include "padkit/platform.h"
#include "platform/keymatrix.h"

namespace padkit {

// 1 while the key at `at` is down. On the grey-scale hardware a held key's
// bit reads 0, on colour hardware 1: pressed = bit XOR 1 XOR (hwtype() != 0).
inline int PositionHeld(KeyPosition at) {
    int bit = (wPlatform_KeypadRow(at.row) >> at.bit) & 1;
    return bit ^ 1 ^ (hwtype() != 0 ? 1 : 0);
}

// 1 while the key is down on the keypad kind present (asked afresh).
inline int KeyHeld(const KeyBinding &key) {
    return PositionHeld(_is_touchpad() ? key.touchpad : key.other);
}

}  // namespace padkit

#endif
