/* The emulated handheld's runtime, as the toolkit's device half asks for it:
 * the hardware kind, the touchpad and the key waits. The keypad rows
 * themselves are a memory page at 0x900E0000 that the program reads with its
 * own loads (0x10, 0x12, ... 0x1e). Behind the calls is the desktop's key
 * script (PADKIT_KEYS, PADKIT_HW), so that a run here is the run a desktop
 * test makes. */
#ifndef PADKIT_EMULATED_OS_H
#define PADKIT_EMULATED_OS_H

#include <dirent.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 0 on the grey-scale model, 1 on colour ones. Does not read the keypad. */
int hwtype(void);
/* 1 when the keypad has a touchpad, else 0. Does not read the keypad. */
int _is_touchpad(void);

/* The touchpad's zones: a 3 x 3 grid around the centre click. */
typedef enum {
    TPAD_ARROW_NONE,
    TPAD_ARROW_UP,
    TPAD_ARROW_UPRIGHT,
    TPAD_ARROW_RIGHT,
    TPAD_ARROW_RIGHTDOWN,
    TPAD_ARROW_DOWN,
    TPAD_ARROW_DOWNLEFT,
    TPAD_ARROW_LEFT,
    TPAD_ARROW_LEFTUP,
    TPAD_ARROW_CLICK
} tpad_arrow_t;
/* 1 while the touchpad is pressed down in the zone of `arrow`, else 0 (also
 * for TPAD_ARROW_NONE, another value, or a keypad without touchpad). One
 * read of the keypad. */
int touchpad_arrow_pressed(tpad_arrow_t arrow);

/* 1 while some key is down. One read of the keypad. */
int any_key_pressed(void);
/* Return once some key is down, or once none is. */
void wait_key_pressed(void);
void wait_no_key_pressed(void);

#ifdef __cplusplus
}
#endif
#endif
