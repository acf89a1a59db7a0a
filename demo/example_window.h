// The example window the demo shows for its --example option.
#ifndef PADKIT_DEMO_EXAMPLE_WINDOW_H
#define PADKIT_DEMO_EXAMPLE_WINDOW_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows a full-screen window titled "Example window" with a menu on the Menu
 * key, holding a tab layout of three pages (the third one closable), and runs
 * it until Esc (0). Everything it made is freed when
 * it returns; -1 when the window itself cannot be made. Needs the video mode
 * (wInitSDL). */
int padkit_ShowExampleWindow(void);

#ifdef __cplusplus
}
#endif
#endif
