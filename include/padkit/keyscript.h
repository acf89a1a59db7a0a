/* The scripted keypad of the desktop build: client programs and tests drive
 * screens with it, headless and without waiting on real time.
 * docs/keypad.md describes it with examples.
 *
 * Script text: tokens separated by blanks.
 *   name        press the key for PADKIT_KEYS_PRESS_TICKS, then release it
 *               for PADKIT_KEYS_RELEASE_TICKS
 *   a+b         press the keys together, then release them together
 *   name@N      (or a+b@N) press for N ticks (N >= 1), then the release gap
 *   +name       hold the key through the following tokens, also those of
 *               later wKeys_Script calls
 *   -name       release a held key, followed by the release gap; refused
 *               when the key is not held
 *   ~N          N ticks (N >= 0) with no key down except held ones
 *   shot:FILE   save the toolkit's screen (wPlatform_Screen: 320 x 240 at
 *               any window scale) as a BMP file at the first keypad read
 *               once the script gets here; a file that cannot be written
 *               is reported on stderr. Shots still to come when the program
 *               ends (after the key that ends it) are taken at exit, from
 *               the screen or else from the last one shown after the
 *               script's last key; one never shown is named on stderr
 * Counts are decimal, at most 100000000.
 *
 * A script given while no keys are still to come starts with a release gap
 * of PADKIT_KEYS_RELEASE_TICKS before its first key or pause, so that its
 * first key is a fresh press for the screen that is starting (a key already
 * down then is ignored until released); shots before it are taken at the
 * first read, and keys held with +name before it are down through the gap
 * (a script of held keys alone, "+enter", holds them through it). A script
 * appended to keys still to come follows them.
 *
 * Key names (case-insensitive): esc enter return (the paragraph key) menu tab
 * ctrl shift del var home doc punc scratchpad click up down left right
 * upright downright downleft upleft, the letters a-z, the digits 0-9, and
 * space plus minus times divide comma colon rparen lparen period dot (the key
 * that types 0xFA) equal. Each sets its key's row bit on the chosen keypad
 * kind; on the touchpad keypad the arrows, diagonals and click touch the
 * touchpad instead, and direction keys held together touch the zone between
 * them (up+right is the up-right zone). "scratchpad" is the Scratchpad key
 * that is nothing else (row 0x1a bit 10 with touchpad, row 0x12 bit 9
 * without); on the keypad without touchpad, "doc" and "punc" are the key at
 * row 0x1c bit 10, which is also the first Scratchpad key.
 *
 * Time is virtual: each raw read of the keypad (wPlatform_KeypadRow,
 * touchpad_arrow_pressed, any_key_pressed) is one tick. wait_key_pressed and
 * wait_no_key_pressed skip ahead to the first tick that satisfies them and
 * read it. A key released and pressed again always shows a release gap. When
 * the script runs out, held keys are let go (with a release gap) and nothing
 * is down.
 *
 * End of the script: when the program waits for a key past the end, or keeps
 * reading for more than PADKIT_KEYS_IDLE_LIMIT ticks past it with nothing
 * down, the keypad is marked exhausted (wKeys_Exhausted) and from then on
 * taps Esc (a press and a release gap) whenever it has nothing else, up to
 * PADKIT_KEYS_ESC_TAPS taps, so that every screen unwinds. A program that
 * still waits for keys after the last tap (or reads for more than
 * PADKIT_KEYS_IDLE_LIMIT ticks after it) is ended with a message on stderr
 * and exit status 3. Only reads that wait for a key count: wait_no_key_pressed
 * and the release waits the toolkit marks (wPlatform_ReleaseWait, as when a
 * screen closes) see nothing down past the end without exhausting the script
 * or starting a tap; a program that makes more than PADKIT_KEYS_RELEASE_LIMIT
 * of them in a row past the end is ended in the same way.
 *
 * With no script given and no real window open (video driver "dummy", or no
 * video mode), the keypad is an empty script that is already exhausted: the
 * first read sees an Esc tap. With a real window and no script the desktop
 * keyboard is the keypad (docs/keypad.md has its table).
 *
 * Environment, read at the first use of the keypad and again by wKeys_Reset:
 *   PADKIT_KEYS  a script, appended as by wKeys_Script; empty means none.
 *   PADKIT_HW    the hardware: "colour" (or "color": colour with touchpad),
 *                "grey" (or "gray": grey-scale with keys), optionally
 *                followed by "+touchpad" or "+keys", case-insensitive;
 *                empty means colour with touchpad.
 *   PADKIT_RECORD  a file: a run on the desktop keyboard is written there at
 *                exit as a script (docs/keypad.md, "Recording a run").
 * A value not understood ends the program with a message on stderr and exit
 * status 2; for PADKIT_KEYS the message quotes the token not understood and
 * its place. */
#ifndef PADKIT_KEYSCRIPT_H
#define PADKIT_KEYSCRIPT_H

/* Ticks a key stays down for a plain `name` or `a+b` token. */
#define PADKIT_KEYS_PRESS_TICKS 2000
/* Ticks with the key up after every press and after `-name`. */
#define PADKIT_KEYS_RELEASE_TICKS 2000
/* Reads past the end with nothing down after which the script is exhausted. */
#define PADKIT_KEYS_IDLE_LIMIT 10000
/* Release reads past the end, in a row, after which the program is ended. */
#define PADKIT_KEYS_RELEASE_LIMIT 10000000
/* Esc taps given to an exhausted program before it is ended. */
#define PADKIT_KEYS_ESC_TAPS 64

#ifdef __cplusplus
extern "C" {
#endif

/* Chooses the simulated hardware: colour nonzero for colour hardware
 * (hwtype() 1), 0 for grey-scale (hwtype() 0); touchpad nonzero for the
 * touchpad keypad. Takes effect at the next read, also for the desktop
 * keyboard. Default: PADKIT_HW, else colour with touchpad. */
void wKeys_SetHardware(int colour, int touchpad);

/* Appends a script (see above) to the keys still to come and switches the
 * keypad to scripted input, also when a real window is open. Clears the
 * exhaustion mark and the Esc tap count; an Esc tap in progress finishes
 * first. Returns 1, or 0 for a null script or when a token is not understood
 * (then nothing of that script is appended). */
int wKeys_Script(const char *script);

/* 1 once the program asked for keys past the end of the script (and at once
 * when no script was given), until the next wKeys_Script. */
int wKeys_Exhausted(void);

/* Forgets the script, the held keys, the tick count, the exhaustion mark and
 * the hardware choice, then reads PADKIT_HW and PADKIT_KEYS again. */
void wKeys_Reset(void);

/* Raw reads of the keypad since the last reset, counting the ticks skipped
 * by the waits; for tests that check how long a loop saw a key. */
unsigned long wKeys_Ticks(void);

#ifdef __cplusplus
}
#endif
#endif
