/* Scrolled layout: a basic layout whose stack of children may be taller than
 * the layout; it shows a vertical window onto the stack, with a scroll bar
 * when the stack overflows. */
#ifndef PADKIT_SCROLLEDLAYOUT_H
#define PADKIT_SCROLLEDLAYOUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The record behind a scrolled layout's `args`: the container header of the
 * basic layout, then how many pixels the stack is moved up (never below 0). */
typedef struct ScrolledArgs {
    int count;
    Widget **children;
    int current;      /* the focused child, -1 while the layout is passive */
    int scrollOffset;
} ScrolledArgs;

/* New empty scrolled layout (args: ScrolledArgs, current 0, scrollOffset 0),
 * or null when memory runs out (nothing kept). Rectangle (80, 25, 160, 190),
 * taking the area a container offers (width and height modes 1), focus frame
 * drawn around it (displayBounds 1). Children are added with wAddWidget /
 * wPlaceWidget through the basic layout's add slot (AddBasicLayout) and
 * closed by its close slot. */
Widget *wScrolledLayout(void);

/* Draw slot. The children are stacked one pixel apart from 3 pixels inside
 * the top edge, each centred horizontally and keeping its height; a child 5
 * pixels short of the layout's height or taller is cut to the height less 6
 * for good. The stack overflows when it is, with its margins, as high as the
 * layout or higher: the children then lose 9 pixels of width to the scroll
 * bar. The stack is moved up by scrollOffset, which is changed so that the
 * current child is fully visible (strictly inside the band 2 pixels within
 * the edges) and so that a scrolled stack never ends more than 3 pixels above
 * the bottom edge. Only the children that reach into the band are drawn, and
 * nothing is drawn outside (X + 2, Y + 2, W - 4, H - 4) nor outside the clip
 * already in force. Only the drawn children that can take the focus count
 * toward the construct's singleActivable: a field alone in the band is alone
 * on its screen, whatever waits scrolled out of it. The layout can take the
 * focus when the stack overflows or a drawn child that can is fully
 * visible. */
void DrawScrolledLayout(Widget *layout);
/* Activate slot. Entered with Down or Tab, Up, Right or Left held, the focus
 * goes to the nearest child that way; else (or when none is there) to the
 * current child while it can take the focus, else to the first child that can
 * among the fully visible ones. Without one the layout is passive: Up and
 * Down scroll child by child (one step per press), Enter gives 1, Esc 0, any
 * other key leaves. Up and Down move the focus between fully visible children
 * that can take it and scroll over those that cannot; a child revealed at an
 * edge takes the focus when it can, and ends fully visible. Past the first or
 * last child the layout returns 2; leaving from the passive state makes the
 * whole layout the reference of the next focus move. Results of 1 or less
 * come up unchanged, a child result of 3 activates it again. 0 for a null or
 * wrong widget and for a layout without children. */
int ActivateScrolledLayout(Widget *layout);

#ifdef __cplusplus
}
#endif
#endif
