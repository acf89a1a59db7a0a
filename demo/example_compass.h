// The compass example the demo shows after the example dialog (--example).
#ifndef PADKIT_DEMO_EXAMPLE_COMPASS_H
#define PADKIT_DEMO_EXAMPLE_COMPASS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows a full-screen cardinal layout: a title north, a row of two buttons
 * south, a panel drawing a small bar chart west and a 3 x 3 grid of toggle
 * buttons in the centre; runs it until Enter (1) or Esc (0). Everything it
 * made is freed when it returns; -1 when the layout cannot be made. Needs the
 * video mode (wInitSDL). */
int padkit_ShowCompassExample(void);

#ifdef __cplusplus
}
#endif
#endif
