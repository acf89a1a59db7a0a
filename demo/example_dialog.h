// The example dialog the demo shows for its --example option.
#ifndef PADKIT_DEMO_EXAMPLE_DIALOG_H
#define PADKIT_DEMO_EXAMPLE_DIALOG_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows a dialog titled "Example" with the buttons OK and Cancel, holding a
 * basic layout of labels, a push button and a toggle button, and runs it until
 * Enter (1) or Esc (0). Everything it made is freed when it returns; -1 when
 * the dialog itself cannot be made. Needs the video mode (wInitSDL). */
int padkit_ShowExampleDialog(void);

#ifdef __cplusplus
}
#endif
#endif
