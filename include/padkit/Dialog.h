/* Dialog: framed box with an optional title, one child and up to two buttons
 * that picture the Enter and Esc keys. */
#ifndef PADKIT_DIALOG_H
#define PADKIT_DIALOG_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DialogArgs {
    Widget *child;
    char *title;
    Background *titleBackground;
    Widget *confirmButton;
    Widget *cancelButton;
} DialogArgs;

Widget *wDialog2(const char *title, const char *confirmText, const char *cancelText);
Widget *wDialog1(const char *title, const char *buttonText);
void wDialog_SetTitle(Widget *dialog, const char *title);
void wDialog_SetTitleBackground(Widget *dialog, Background *background);

int AddDialog(Widget *dialog, Widget *widget, int place);
void DrawDialog(Widget *dialog);
int ActivateDialog(Widget *dialog);
void CloseDialog(Widget *dialog);

#ifdef __cplusplus
}
#endif
#endif
