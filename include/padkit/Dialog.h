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

/* New dialog at (40, 30, 240, 180), activable, or null when memory runs out
 * (nothing kept, also when the title copy or a button cannot be made). The
 * title is copied; null gives no title strip. A non-null confirmText makes
 * the confirm button and a non-null cancelText the cancel button: push
 * buttons (wButton with mode argument 0) that refer to the caller's texts,
 * which must outlive the dialog. The buttons are not children and never take
 * the focus; the dialog frees them itself when it closes. */
Widget *wDialog2(const char *title, const char *confirmText, const char *cancelText);
/* wDialog2(title, buttonText, null). */
Widget *wDialog1(const char *title, const char *buttonText);
/* Replaces the title by a copy of `title` (which may be the dialog's own);
 * a dialog without title gets one. When the copy cannot be made the old
 * title stays. Nothing for a null argument or a widget of another kind. */
void wDialog_SetTitle(Widget *dialog, const char *title);
/* Paints the title strip with `background` instead of the theme's
 * titleBackground. The dialog owns it: it is freed (with its image) when the
 * dialog closes, unless freedArgs has bit 8. A replaced background is not
 * released. Nothing for a null argument or a widget of another kind. */
void wDialog_SetTitleBackground(Widget *dialog, Background *background);

/* Add slot: a dialog holds one child. Place -1 only (else 0); a second child
 * replaces the first, which is handed to the construct so that it is still
 * freed (without a construct yet it goes back to the caller). 0 for null
 * arguments, and 0 with no change when the construct's registry cannot take
 * the replaced child. */
int AddDialog(Widget *dialog, Widget *widget, int place);
/* Draw slot: a one-pixel frame and a line at Y + 14 in the theme's
 * frameColor (the line also without title); the centred title over the strip
 * (X + 1, Y + 1, W - 2, 13); the buttons at Y + H - 21, 18 high: two of
 * 36 W / 100 at X + 7 W / 100 and X + 57 W / 100, or one of 72 W / 100 at
 * X + 14 W / 100 (a cancel button without confirm button is not shown); the
 * child centred in (X + 1, Y + 15 or Y + 1 without title, W - 2, H - 38 or
 * H - 24 without title, + 22 without buttons), drawn only when it fits. The
 * buttons always wear the theme's dialog-button backgrounds (which the theme
 * owns). */
void DrawDialog(Widget *dialog);
/* Activate slot. Runs the child (again and again while its result is above
 * 1) until Enter or Esc is down or the child ends with 1 or less. Enter
 * confirms (1); Esc cancels (0) when there are two buttons and confirms (1)
 * with fewer. The button of the key is shown pressed until the key is
 * released. When nothing inside can take the focus, an Enter already held as
 * the dialog starts is first waited out. A child result of 1 or less with
 * neither key down is the dialog's result. */
int ActivateDialog(Widget *dialog);
/* Close slot: frees the title copy, registers the child and (unless bit 8)
 * the title background with its image, and frees the two buttons completely,
 * registering what their own close registers (fonts, client data). */
void CloseDialog(Widget *dialog);

#ifdef __cplusplus
}
#endif
#endif
