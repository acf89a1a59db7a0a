// The scrolled form the demo shows after the compass screen (--example).
#ifndef PADKIT_DEMO_EXAMPLE_FORM_H
#define PADKIT_DEMO_EXAMPLE_FORM_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows a full-screen scrolled layout holding a form of a dozen fields
 * (section labels, requests and a text for notes), taller than the screen;
 * Up and Down move through the fields and scroll over the labels. Runs until
 * Enter or Esc (0); after Enter asks "Save the form?" with wInputMsg and
 * gives its answer (1 "Oui", 0 "Non"; -1 when the question cannot be shown).
 * Everything it made is freed when it returns; -1 when the layout cannot be
 * made. Needs the video mode (wInitSDL). */
int padkit_ShowFormExample(void);

#ifdef __cplusplus
}
#endif
#endif
