/* Check box: an 11 x 11 box, ticked or empty, beside a text; the click key
 * toggles it. */
#ifndef PADKIT_CHECK_H
#define PADKIT_CHECK_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CheckArgs {
    const char *text;  /* the caller's text, not copied */
    int alignment;     /* box right when the two lowest bits are not both 0;
                          4..7 text centred vertically, 8..11 at the bottom */
    Uint8 ticked;      /* nonzero: ticked */
} CheckArgs;

/* New check box, or null for a null text or when memory runs out (nothing
 * kept). The text is the caller's (not copied; it must outlive the box).
 * `ticked` is kept as 8 bits; any nonzero value draws ticked. Alignment: the
 * box is at the right end when alignment's two lowest bits are not both 0,
 * else at the left; the text is centred vertically for 4..7, at the bottom
 * for 8..11, at the top otherwise. Rectangle: 7 x (length of the text) + 16
 * wide, 17 high, y 111, centred horizontally on the screen. Activable. */
Widget *wExCheck(const char *text, Uint8 ticked, int alignment);
/* wExCheck(text, ticked, 0): box at the left, text at the top. */
Widget *wCheck(const char *text, Uint8 ticked);
/* A check box's `ticked`; a toggle button's mode (as 8 bits), 0 for a push
 * button; 0 for a null widget or any other kind. */
int wCheck_IsChecked(Widget *widget);
/* Sets a check box's `ticked` (as 8 bits) or a toggle button's mode; nothing
 * for a push button, a null widget or another kind. Does not redraw. Returns
 * the widget. */
Widget *wCheck_Set(Widget *widget, int value);

/* Draw slot: the text in the theme's font and the theme's checkedImage or
 * uncheckedImage in the box, both cut at the widget's rectangle (a text
 * wider than it, or of several lines, shows only what fits). Nothing without
 * a theme. */
void DrawCheck(Widget *check);
/* Activate slot. The click key toggles the box, redraws the box and fires
 * event 3 (a result other than 1 ends the activation with it, after the
 * change); one press toggles once. Esc, Enter, Up, Down, Left, Right, Menu,
 * Tab and Scratchpad end its turn (result 1, read again by the generic loop);
 * other keys are ignored. */
int ActivateCheck(Widget *check);

#ifdef __cplusplus
}
#endif
#endif
