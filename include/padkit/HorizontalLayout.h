/* Horizontal layout: children side by side from left to right, focus by
 * Left, Right and Tab; Up and Down leave it. */
#ifndef PADKIT_HORIZONTALLAYOUT_H
#define PADKIT_HORIZONTALLAYOUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* New empty horizontal layout (args: LayoutArgs, the container header, as the
 * basic layout's), or null when memory runs out (nothing kept). Rectangle
 * (80, 25, 160, 190), taking the area a container offers; `displayBounds` 1
 * draws its focus frame around it after each drawing. Children are added
 * with wAddWidget / wPlaceWidget in left-to-right order, through the basic
 * layout's add slot (AddBasicLayout), and closed by its close slot. */
Widget *wHorizontalLayout(int displayBounds);

/* Draw slot: places the children from 3 pixels inside the left edge, one
 * pixel apart, each centred vertically and fitted by its size modes in the
 * room left (never below 0); children that do not fit are placed but neither
 * drawn nor counted, and the next one still starts right of them. Clears the
 * construct's singleActivable when it draws its second activable child. The
 * layout is activable exactly when a drawn child is. */
void DrawHorizontalLayout(Widget *layout);
/* Activate slot: entered with an arrow held, the focus goes to the nearest
 * child that way (none there: the child that last had it, or the first
 * focusable one when that child cannot take it); with Tab held, to the first
 * focusable child; else to the child that last had it when it still can take
 * the focus. Left and Right move between children by geometry, Tab to the
 * next focusable child in order; past the ends, and on Up, Down, Menu, Doc
 * and Scratchpad, the layout returns 2. Results of 1 or less come up
 * unchanged; a child result of 3 activates the same child again. 0 without
 * children. */
int ActivateHorizontalLayout(Widget *layout);

#ifdef __cplusplus
}
#endif
#endif
