/* Progress bar: a framed bar filled with a gradient up to a value out of a
 * maximum, horizontal (kind 21, filling from the left) or vertical (kind 22,
 * filling from the bottom). An active bar is also a slider. */
#ifndef PADKIT_PROGRESSBAR_H
#define PADKIT_PROGRESSBAR_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ProgressBarArgs {
    int maximum;        /* value of a full bar */
    int value;          /* drawn clamped to 0 .. maximum */
    Uint32 startColor;  /* fill colour at the start (left, bottom) */
    Uint32 endColor;    /* fill colour toward the far end */
} ProgressBarArgs;

/* New horizontal bar, or null when memory runs out (nothing kept). Nothing
 * is clamped: the value is drawn clamped to 0 .. maximum. A maximum of 0 or
 * less draws an empty bar, puts the slider's cursor at the start and never
 * lets the slider change the value. Rectangle: x 110, 100 wide, 20 high when
 * active else 14, centred vertically (y 110 or 113); takes the width a layout
 * offers. `active` nonzero makes it take the focus (a slider). */
Widget *wExProgressBar(int maximum, int value, Uint32 startColor, Uint32 endColor, Uint8 active);
/* wExProgressBar with `active` 1 and 0. */
Widget *wActiveProgressBar(int maximum, int value, Uint32 startColor, Uint32 endColor);
Widget *wProgressBar(int maximum, int value, Uint32 startColor, Uint32 endColor);
/* The same, vertical: 20 wide when active else 14, 100 high, x 150 or 153,
 * y 70; takes the height a layout offers. */
Widget *wExProgressBarV(int maximum, int value, Uint32 startColor, Uint32 endColor, Uint8 active);
Widget *wActiveProgressBarV(int maximum, int value, Uint32 startColor, Uint32 endColor);
Widget *wProgressBarV(int maximum, int value, Uint32 startColor, Uint32 endColor);

/* `value` and `maximum`; 0 for a null widget or another kind. */
int wPBar_GetValue(Widget *bar);
int wPBar_GetMax(Widget *bar);
/* Store the value or the maximum as given (no clamping, no redraw); nothing
 * for a null widget or another kind. Return the bar. */
Widget *wPBar_SetValue(Widget *bar, int value);
Widget *wPBar_SetMax(Widget *bar, int maximum);
/* Stores both fill colours (pixel values of the video surface); returns the
 * bar. Nothing for a null widget or another kind. */
Widget *wPBar_SetColors(Widget *bar, Uint32 startColor, Uint32 endColor);

/* Draw slot, both kinds: the bar in pixel value 0 with an outline in
 * Darker(startColor, 15), filled with a gradient from startColor (left or
 * bottom) toward endColor. A bar that is active or shows its frame keeps 3
 * pixels around it for the focus frame (an active one 6 along its length);
 * room that would go negative is 0. Products are taken in 64 bits, so
 * maxima up to INT_MAX fill exactly. */
void DrawProgressBar(Widget *bar);
/* Activate slot, both kinds. The click key enters the value mode (event 3);
 * there Right and Left (Up and Down on a vertical bar) change the value by
 * one within 0 .. maximum (event 2 at each change; holding Ctrl repeats),
 * the other focus keys end the turn (result 1), and click, Enter or Esc
 * leave the value mode. When the bar is the only focusable widget of its
 * screen it starts in the value mode, where Enter and Esc end the turn.
 * The 9 x 9 cursor is cut at the widget's rectangle when the bar is lower
 * or narrower than it.
 * Keys it does not handle fire event 4: outside the value mode on every
 * pass while such a key is held, in the value mode once per press. A
 * callback result other than 1 ends the activation with it. */
int ActivateProgressBar(Widget *bar);

#ifdef __cplusplus
}
#endif
#endif
