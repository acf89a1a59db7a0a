/* The handheld's runtime as the toolkit sees it: hardware kind, the raw keypad
 * and the key waits. The host build answers from the desktop keyboard of a
 * real window or from the key script (keyscript.h); the device build (built
 * with PADKIT_DEVICE defined) reads the real keypad and takes hwtype,
 * _is_touchpad and the key waits from the handheld's runtime, which provides
 * them under these names. The web build (a page, platform/web/) answers as
 * the host build does, with the page's keyboard and on-screen keypad for the
 * window's keyboard. Every call reads the keypad afresh: nothing is
 * queued. */
#ifndef PADKIT_PLATFORM_H
#define PADKIT_PLATFORM_H

#ifdef __cplusplus
extern "C" {
#endif

/* 0 on the grey-scale hardware (a held key's bit reads 0), 1 on colour
 * hardware (a held key's bit reads 1). Does not read the keypad. */
int hwtype(void);

/* 1 when the keypad has a touchpad, else 0. Does not read the keypad. */
int _is_touchpad(void);

/* 1 while the touchpad is pressed down in the zone of `code`: 1 up,
 * 2 up-right, 3 right, 4 right-down, 5 down, 6 down-left, 7 left, 8 left-up,
 * 9 centre (a 3 x 3 grid). 0 otherwise, for other codes and on a keypad
 * without touchpad. One raw read. The toolkit asks through this call, which
 * keeps the zone numbers above on both builds. */
int wPlatform_TouchpadPressed(int code);

#ifndef PADKIT_DEVICE
/* The same answer under the handheld runtime's name, on the desktop. On the
 * handheld the runtime's own touchpad_arrow_pressed, which numbers the zones
 * its own way, is declared by the runtime's headers instead. */
int touchpad_arrow_pressed(int code);
#endif

/* Raw keypad row at `offset` (0x10, 0x12, ... 0x1e), exactly as the hardware
 * shows it, polarity included: on colour hardware a held key's bit is 1 and
 * the others 0, on the grey-scale hardware a held key's bit is 0 and the
 * others 1. One raw read. For any other offset, 0 on colour hardware and
 * 0xFFFF on grey-scale hardware (no key held), without reading. */
unsigned short wPlatform_KeypadRow(int offset);

struct SDL_Surface;
/* The toolkit's screen, 320 x 240, that every widget draws on and every
 * screenshot saves: the video surface itself on the handheld and in a
 * desktop window of the handheld's size. With PADKIT_SCALE=2 or 3 the
 * desktop window is 2 or 3 times larger and this is a surface of the
 * toolkit's own, of the same format, that wPlatform_Show copies into the
 * window. Null while no video mode is set. */
struct SDL_Surface *wPlatform_Screen(void);

/* Shows `screen` on the display (SDL_Flip); the toolkit's screen of a
 * scaled window is first copied into the window by whole pixels (nearest
 * neighbour). In a web page the screen is copied into the page's canvas,
 * and the call now and then yields to the browser. Returns 1 once flipped,
 * 0 for a null screen or when SDL refuses the flip. */
int wPlatform_Show(struct SDL_Surface *screen);

/* Readies a screen surface just made by the video mode: on the desktop an
 * 8-bit screen gets 256 greys (colour i is grey level i), as the grey-scale
 * handheld shows, instead of SDL's colour palette; other screens and a null
 * one are left alone. On the handheld the SDL port's own screen is kept as
 * it is. */
void wPlatform_PrepareScreen(struct SDL_Surface *screen);

/* 1 while some key is down (the touchpad counts only when pressed down). One
 * raw read. */
int any_key_pressed(void);
/* Returns once some key is down. On the desktop it sleeps between looks, in
 * a web page it yields to the browser between them; scripted, it skips
 * ahead in virtual time. */
void wait_key_pressed(void);
/* Returns once no key is down, in the same way. */
void wait_no_key_pressed(void);
/* Brackets a loop of raw reads that only waits for keys to be released:
 * wPlatform_ReleaseWait(1) before it, wPlatform_ReleaseWait(0) after it.
 * Nothing changes on the handheld; scripted, the reads in between are not
 * taken for a program waiting for a key past the end of the script. Never
 * fails. */
void wPlatform_ReleaseWait(int inside);

/* The keypad's clock, for wPlatform_RepeatPass: the raw reads made so far,
 * the ticks the waits skipped included, on the desktop's scripted keypad; 0
 * elsewhere. */
unsigned long wPlatform_KeypadClock(void);
/* Called by a key loop at the end of a pass that only read keys, acted on
 * none and whose reads and answers depend on the keys held alone, with the
 * clock read at the pass's start. Scripted, when every read of that pass
 * fell inside one stretch of the script, the passes that stretch still holds
 * whole would read the very same answers: the clock moves on by them at
 * once, as if the loop had made them, so that the loop sees the same ticks
 * and the same keys from then on. Nothing happens on the handheld and on the
 * desktop keyboard. Never fails. */
void wPlatform_RepeatPass(unsigned long start);

#ifdef __cplusplus
}
#endif
#endif
