/* Turning the keypad state into characters (code page 437).
 *
 * The keypad has separate letter, digit and punctuation keys; the readers
 * below say which one is held now, and the Shift and Ctrl forms turn it into
 * the character that the editing widgets type. A key press types:
 *   1. the letter held, else the digit, else the punctuation character, else
 *      255 when the punctuation key is held with Ctrl, else (multi-line text
 *      only) the paragraph mark when that key is held; else nothing (the
 *      punctuation key without Ctrl types nothing);
 *   2. then enshift of it when Shift is held;
 *   3. then enctrl of that when Ctrl is held.
 * So Shift+Ctrl+a gives 'A' (upper case has no Ctrl form). */
#ifndef PADKIT_TEXTINPUT_H
#define PADKIT_TEXTINPUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Paragraph mark: a forced line break in multi-line texts. */
#define PADKIT_PARAGRAPH_MARK 0x15

/* Readers: each tests its keys in a fixed order on the keypad kind present
 * (touchpad or not, either hardware polarity) and returns the character of
 * the first one held, or 0 when none is.
 * K_getAlphaKey: 'a' ... 'z' in that order, so a and b held give 'a'.
 * K_getNumericKey: '0' ... '9' in that order.
 * K_getPuncKey: space, '+', '-', '*', '/', ',', ':', ')', '(', '.', 0xFA
 * (centred dot), '=' in that order, so space and = held give the space. */
int K_getAlphaKey(void);
int K_getNumericKey(void);
int K_getPuncKey(void);

/* Shift form of a code, taken modulo 256 (so a plain char of 0x80 or more,
 * negative where char is signed, is the same character): a-z become A-Z; ( ) , become { } and the apostrophe;
 * 0-9 become the note, '<', '_', '>', heart, diamond, male sign, club, spade,
 * female sign (0x0D < _ > 0x03 0x04 0x0B 0x05 0x06 0x0C); '.' becomes the
 * double note 0x0E and 0xFA the inverted question mark 0xA8. Any other code
 * (upper-case letters, '+', 255, ...) is returned unchanged (as 0 ... 255).
 * No side effect. */
int enshift(int ch);

/* Ctrl form of a code, taken modulo 256 as for enshift (a negative plain
 * char is the same character 0x80 ... 0xFF); the result is 0 ... 255.
 * Plain forms: 0-9 become ':' 0xAE '"' 0xAF '~' '\' '&' '#' '@' 0x02;
 * ',' ';', '(' '[', ')' ']', '.' '!', 0xFA '?', 'c' 0x87, 'f' 0x9F, 'l' 0x9C,
 * 'n' 0xA4. Any other code without a chooser is returned unchanged and
 * nothing is drawn.
 * Chooser: for 'a', 'e', 'i', 'o', 'u', 'y' (accented letters) and 255 (the
 * 27 symbols 0xE0 ... 0xFA) a row of cells is drawn centred on the bottom of
 * the construct's screen, in the theme's symbolFontId face loaded in black;
 * it is meant to be called while Ctrl and the key are held. Each new press of
 * the same key while Ctrl is held moves the highlight to the next choice
 * (wrapping after the last; the press already held selects the first); when
 * Ctrl is released the screen under the box is put back and the highlighted
 * choice returned. If Ctrl is released before the first choice is reached,
 * the last choice is returned.
 * When there is no box to choose in (a null construct, a construct without
 * screen or theme, or when the surface that saves the screen or the font
 * cannot be made) nothing is drawn and the first choice is returned at once:
 * the same character as a single press would give. */
int enctrl(Construct *construct, int ch);

#ifdef __cplusplus
}
#endif
#endif
