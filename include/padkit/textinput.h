/* Turning the keypad state into characters (code page 437). */
#ifndef PADKIT_TEXTINPUT_H
#define PADKIT_TEXTINPUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Paragraph mark: a forced line break in multi-line texts. */
#define PADKIT_PARAGRAPH_MARK 0x15

int K_getAlphaKey(void);
int K_getNumericKey(void);
int K_getPuncKey(void);
int enshift(int ch);
int enctrl(Construct *construct, int ch);

#ifdef __cplusplus
}
#endif
#endif
