// The host keypad's pieces: the handheld keys it can press, the raw rows and
// touchpad zone a set of held keys shows, the desktop keyboard and the key
// script. Not part of the public API.
#ifndef PADKIT_PLATFORM_HOST_KEYPAD_INTERNAL_H
#define PADKIT_PLATFORM_HOST_KEYPAD_INTERNAL_H

#include <stddef.h>
#include <stdint.h>

#include "platform/keymatrix.h"

struct SDL_Surface;

namespace padkit {
namespace host {

// Every handheld key the host can hold down, in the order of the script's
// key names.
enum KeyId {
    kKeyEsc, kKeyEnter, kKeyReturn, kKeyMenu, kKeyTab, kKeyCtrl, kKeyShift,
    kKeyDel, kKeyVar, kKeyHome, kKeyDoc, kKeyPunc, kKeyScratchpad, kKeyClick,
    kKeyUp, kKeyDown, kKeyLeft, kKeyRight,
    kKeyUpRight, kKeyDownRight, kKeyDownLeft, kKeyUpLeft,
    kKeyLetterA,
    kKeyDigit0 = kKeyLetterA + 26,
    kKeyFirstPunctuation = kKeyDigit0 + 10,  // space, plus, ... equal
    kKeyCount = kKeyFirstPunctuation + 12
};

// A set of held keys.
struct KeySet {
    uint64_t bits[2] = {0, 0};
    void Add(int key) { bits[key / 64] |= uint64_t{1} << (key % 64); }
    void Remove(int key) { bits[key / 64] &= ~(uint64_t{1} << (key % 64)); }
    bool Has(int key) const { return (bits[key / 64] >> (key % 64)) & 1; }
    bool Any() const { return bits[0] != 0 || bits[1] != 0; }
    KeySet With(const KeySet &o) const {
        KeySet s;
        s.bits[0] = bits[0] | o.bits[0];
        s.bits[1] = bits[1] | o.bits[1];
        return s;
    }
    bool operator==(const KeySet &o) const { return bits[0] == o.bits[0] && bits[1] == o.bits[1]; }
    bool operator!=(const KeySet &o) const { return !(*this == o); }
};

// The key called `name` (the first `length` characters, compared without
// regard to case), or -1.
int FindKey(const char *name, size_t length);
// The script's name of `key` (lower case), or null for no key.
const char *KeyName(int key);

// Row `offset` (0x10 ... 0x1e) as the hardware shows it while `held` is down:
// on colour hardware a held key's bit is 1 and every other bit 0, on the
// grey-scale hardware the reverse. On the touchpad keypad the arrows,
// diagonals and click are touchpad zones, not row bits.
unsigned short RowFor(const KeySet &held, int offset, bool touchpad, bool colour);

// The touchpad zone (1 ... 9) the held keys press on the touchpad keypad, or
// 0 when none of the arrows, diagonals or click is held. The pad has one
// contact, so several held direction keys add up: up with right is zone 2,
// up with down cancels out to the centre.
int ZoneFor(const KeySet &held);

// The hardware chosen for the run (the key script's or PADKIT_HW's).
bool HardwareColour();
bool HardwareTouchpad();
// Counts the changes of the hardware chosen, so that what depends on it can
// tell it is still the same without asking.
extern unsigned hardwareChanges;

// The desktop keyboard of a real SDL window.
// True while a video mode is set on a driver other than "dummy".
bool LiveKeyboardOpen();
// The handheld keys held on the desktop keyboard now. Pumps SDL's events now
// and then (once the window is closed, Esc taps cancel the screens, and a
// program still reading keys two seconds later is ended) and naps after a run of
// reads that saw no change (1 ms, 20 ms once nothing changed for a quarter
// of a second), so polling loops leave the CPU alone.
KeySet LiveRead();
// Returns once some key is held (`anyKey`) or once none is, pumping events
// and sleeping between looks.
void LiveWait(bool anyKey);

// PADKIT_RECORD=FILE, read at the first look at the live keyboard: the run
// is written to FILE at exit as a key script (key_recorder.h).

// Test hooks of the live keyboard. The clock it reads and naps by (null:
// SDL's); a test's nap may push the SDL key events that are due. Also starts
// the keyboard afresh: nothing held, nothing waiting.
void SetLiveClock(uint32_t (*now)(), void (*nap)(uint32_t));
// Takes the keyboard as open on any driver once a video mode is set, so that
// SDL events pushed on the dummy driver drive the screens.
void ForceLiveKeyboard(bool on);
// Records the run from now on into `file`, written at exit, as PADKIT_RECORD
// does; null stops and forgets, and PADKIT_RECORD is read again at the next
// look at the keyboard.
void RecordTo(const char *file);
// What was recorded so far as a key script (malloc'd), or null.
char *RecordedScript();

// The scripted keypad: each call is one raw read (one tick).
KeySet ScriptRead();
// When the script drives the keypad (ScriptDrives), one raw read into
// `keys` and true; else false, and nothing read.
bool ScriptReadIfDriving(KeySet *keys);
void ScriptWaitKey();
void ScriptWaitNoKey();
// Marks the reads that follow as made only to see keys up (true) or as
// ordinary reads again (false).
void ScriptReleaseWait(bool inside);
// Keeps the toolkit's screen for the script's `shot:NAME`: on the desktop a
// BMP file at the path NAME; on the web the page's picture of that name,
// and the same BMP file where it can be written. False when there is no
// screen or it cannot be kept.
bool SaveShot(const char *name);
// wPlatform_RepeatPass on the scripted keypad.
void ScriptRepeatPass(unsigned long start);
// True when the keypad is driven by a script: one was given, or no live
// keyboard is open.
bool ScriptDrives();
// Counts one raw read of the live keyboard in the tick total.
void CountLiveRead();
// The program shows `screen` (the toolkit's, at a flip). Once only shots are
// left in the script, the script keeps a copy: shots still left when the
// program ends (a shot after the key that ends it) are taken from it.
void ScriptShowing(SDL_Surface *screen);

}  // namespace host
}  // namespace padkit

#endif
