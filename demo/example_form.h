// The scrolled form the demo shows after the compass screen (--example).
#ifndef PADKIT_DEMO_EXAMPLE_FORM_H
#define PADKIT_DEMO_EXAMPLE_FORM_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows a full-screen scrolled layout holding a form of a dozen fields
 * (section labels and requests), taller than the screen; Up and Down move
 * through the fields and scroll over the labels. Runs until Enter (1) or Esc
 * (0). Everything it made is freed when it returns; -1 when the layout cannot
 * be made. Needs the video mode (wInitSDL). */
int padkit_ShowFormExample(void);

#ifdef __cplusplus
}
#endif
#endif
