/* The handheld's runtime as the toolkit sees it: hardware kind, the raw keypad
 * and the key waits. The host build answers from a desktop keyboard or from a
 * key script (keyscript.h); the device build reads the real keypad. */
#ifndef PADKIT_PLATFORM_H
#define PADKIT_PLATFORM_H

#ifdef __cplusplus
extern "C" {
#endif

/* 0 on the grey-scale hardware (a held key's bit reads 0), nonzero on colour
 * hardware (a held key's bit reads 1). */
int hwtype(void);

/* Nonzero when the keypad has a touchpad. */
int _is_touchpad(void);

/* Nonzero when the touchpad is pressed down in the zone of `code`: 1 up,
 * 2 up-right, 3 right, 4 right-down, 5 down, 6 down-left, 7 left, 8 left-up,
 * 9 centre. 0 for other codes and on a keypad without touchpad. */
int touchpad_arrow_pressed(int code);

/* Raw keypad row at `offset` (0x10, 0x12, ... 0x1e), exactly as the hardware
 * shows it, polarity included. 0 is returned for other offsets on colour
 * hardware and 0xFFFF on grey-scale hardware (no key held). */
unsigned short wPlatform_KeypadRow(int offset);

/* 1 while some key is down (touchpad contact counts only when pressed). */
int any_key_pressed(void);
/* Returns once some key is down. */
void wait_key_pressed(void);
/* Returns once no key is down. */
void wait_no_key_pressed(void);

#ifdef __cplusplus
}
#endif
#endif
