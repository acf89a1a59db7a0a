// Named sets of keys that end a kind's own key loop. Each kind's loop reads
// the set its description gives it; the generic loop's navigation keys
// (K_NAVIGATION) also hold Doc, which on the touchpad keypad is a key of its
// own that the leaves pass to their callback instead. Not part of the public
// API.
#ifndef PADKIT_CORE_KEYSETS_H
#define PADKIT_CORE_KEYSETS_H

#include "padkit/keys.h"

namespace padkit {

// Menu, Tab or Scratchpad: the keys that leave a browsing or scrolling mode
// at once.
inline bool LeavingKeyHeld() { return K_MENU() || K_TAB() || K_SCRATCHPAD(); }

// Up, Down, Left, Right, Menu, Tab or Scratchpad: the keys with which a leaf
// hands the focus back to its container.
inline bool FocusKeyHeld() { return K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || LeavingKeyHeld(); }

// The focus keys or Enter: a closed list's turn ends on them (Esc it reads
// on its own).
inline bool FocusOrEnterHeld() { return FocusKeyHeld() || K_ENTER(); }

// The focus keys, Enter or Esc: the keys that end most leaves' turns, which
// the generic loop then reads as a focus move, a confirmation or a cancel.
inline bool TurnEndingKeyHeld() { return FocusOrEnterHeld() || K_ESC(); }

// Menu, Tab, Doc, Scratchpad or Esc: the keys that end the editing of a
// multi-line text (its arrows move the cursor, so they are not among them).
inline bool EditingEndKeyHeld() { return LeavingKeyHeld() || K_DOC() || K_ESC(); }

// Shift or Ctrl: while one is held, several characters can be typed without
// letting it go.
inline bool ModifierHeld() { return K_CTRL() || K_SHIFT(); }

}  // namespace padkit

#endif
