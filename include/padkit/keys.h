/* Keypad predicates: 1 while the key is down, else 0. Each call reads the
 * keypad afresh, on either keypad kind and either hardware polarity. */
#ifndef PADKIT_KEYS_H
#define PADKIT_KEYS_H

#ifdef __cplusplus
extern "C" {
#endif

int K_ESC(void);
int K_ENTER(void);
int K_PARAGRAPH(void);
int K_MENU(void);
/* Always 0 on the grey-scale hardware. */
int K_TAB(void);
int K_CTRL(void);
int K_SHIFT(void);
int K_CAPS(void);
int K_DEL(void);
int K_VAR(void);
int K_HOME(void);
int K_DOC(void);
int K_PUNC(void);
int K_SCRATCHPAD(void);
int K_CLICK(void);
/* Arrows: a diagonal counts for both of its directions. */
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
