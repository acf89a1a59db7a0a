/* Keypad predicates: 1 while the key is down, else 0. Each call reads the
 * keypad afresh (no caching, no debouncing), on either keypad kind and either
 * hardware polarity; a caller that must not see one press twice waits for
 * the release itself. Character keys are read by textinput.h. */
#ifndef PADKIT_KEYS_H
#define PADKIT_KEYS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Esc, the key that cancels a screen, and Enter, the key that confirms it. */
int K_ESC(void);
int K_ENTER(void);
/* The Return (new line) key. */
int K_PARAGRAPH(void);
/* The Menu key (a window opens its menu with it). */
int K_MENU(void);
/* Always 0 on the grey-scale hardware (hwtype() 0), without reading. */
int K_TAB(void);
/* The Ctrl and Shift modifiers of the typed characters (textinput.h). */
int K_CTRL(void);
int K_SHIFT(void);
/* The same key as K_SHIFT. */
int K_CAPS(void);
/* Del (erases in the editors, closes a closable tab), Var (a tab layout's
 * chooser, as Scratchpad), Home and Doc. */
int K_DEL(void);
int K_VAR(void);
int K_HOME(void);
int K_DOC(void);
/* The punctuation key. */
int K_PUNC(void);
/* Either of the two Scratchpad keys, the first tested first. On the keypad
 * without touchpad the first is the key that also makes K_DOC and K_PUNC
 * true. */
int K_SCRATCHPAD(void);
/* The touchpad's centre zone, or the click key of the other keypad. On the
 * desktop keyboard: F7, Insert or keypad 5 (docs/keypad.md). */
int K_CLICK(void);
/* Arrows: a diagonal counts for both of its directions (up-right makes K_UP
 * and K_RIGHT true). Each tests the first diagonal, the arrow, then the
 * second diagonal, and stops at the first that is down. */
int K_UP(void);
int K_LEFT(void);
int K_DOWN(void);
int K_RIGHT(void);

/* 1 while one of Up, Down, Left, Right, Menu, Tab, Doc, Scratchpad is down:
 * the keys that move the focus. */
int K_NAVIGATION(void);

#ifdef __cplusplus
}
#endif
#endif
