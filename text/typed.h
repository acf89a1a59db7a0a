// The typed-character rule shared by the editing widgets (the request field
// and the multi-line text): which character a key press types, given the
// keys held now. Not part of the public API.
#ifndef PADKIT_TEXT_TYPED_H
#define PADKIT_TEXT_TYPED_H

#include "padkit/widgets.h"

namespace padkit {

// Code given to Ctrl held with the punctuation key; enctrl turns it into one
// of the symbols of its chooser, so it is never stored in a text.
constexpr int kCtrlPunctuation = 255;

// The three character readers and the two extra keys, read once.
struct CharacterKeys {
    int letter;       // K_getAlphaKey
    int digit;        // K_getNumericKey
    int punctuation;  // K_getPuncKey
    bool ctrlPunc;    // K_PUNC and K_CTRL both held
    bool paragraph;   // K_PARAGRAPH held (read only when asked for)
};

// Reads the letter, digit and punctuation readers, then whether the
// punctuation key is held with Ctrl and, when `withParagraph`, the paragraph
// key.
CharacterKeys ReadCharacterKeys(bool withParagraph);

// The raw character of a reading: the letter, else the digit, else the
// punctuation character, else kCtrlPunctuation, else the paragraph mark when
// it was read; 0 when no character key is held. The punctuation key without
// Ctrl types nothing.
int RawCharacter(const CharacterKeys &keys);

// Shift, then Ctrl, applied to a raw character as the keypad shows them now:
// enshift when Shift is held, then enctrl(construct, ...) when Ctrl is held
// (which may run the character chooser on the construct's screen).
int ShapeCharacter(Construct *construct, int raw);

// The whole rule: the character that the keys held now type, or 0 for none.
int TypedCharacter(Construct *construct, bool withParagraph);

}  // namespace padkit

#endif
