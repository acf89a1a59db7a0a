/* The scripted keypad of the desktop build: client programs and tests drive
 * screens with it, headless and without waiting on real time.
 *
 * Script text: tokens separated by blanks.
 *   name        press the key, then release it
 *   a+b         press the keys together, then release them
 *   +name       hold the key through the following tokens; -name releases it
 *   name@N      hold the key for N ticks
 *   ~N          N ticks with no key down (held keys stay held)
 *   shot:FILE   save the screen surface as a BMP file when the script gets here
 * Key names (case-insensitive): esc enter return menu tab ctrl shift del var
 * home doc punc scratchpad click up down left right upright downright downleft
 * upleft a-z 0-9 space plus minus times divide comma colon rparen lparen
 * period dot equal.
 *
 * Time is virtual: each raw read of the keypad (a row or a touchpad zone) is
 * one tick; wait_key_pressed and wait_no_key_pressed skip ahead to the first
 * tick that satisfies them. When a program asks for more keys than the script
 * holds, the script is marked exhausted and Esc is tapped a bounded number of
 * times so that every screen unwinds; past that bound the program ends with a
 * message on stderr. The environment variables PADKIT_KEYS (a script) and
 * PADKIT_HW ("colour", "grey", with "+touchpad" or "+keys") are read at the
 * first use of the keypad. */
#ifndef PADKIT_KEYSCRIPT_H
#define PADKIT_KEYSCRIPT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Chooses the simulated hardware: colour nonzero for colour hardware
 * (hwtype() 1), 0 for grey-scale (hwtype() 0); touchpad nonzero for the
 * touchpad keypad. Default: colour with touchpad. */
void wKeys_SetHardware(int colour, int touchpad);

/* Appends a script (see above) to the keys still to come and switches the
 * keypad to scripted input. Returns 1, or 0 when a token is not understood
 * (nothing of that script is appended). */
int wKeys_Script(const char *script);

/* 1 once the program asked for keys past the end of the script. */
int wKeys_Exhausted(void);

/* Forgets the script, the held keys, the tick count and the exhaustion mark. */
void wKeys_Reset(void);

/* Ticks (raw reads) so far, for tests that check a loop saw a key. */
unsigned long wKeys_Ticks(void);

#ifdef __cplusplus
}
#endif
#endif
