/* Basic layout: children stacked top to bottom, focus by Up, Down and Tab. */
#ifndef PADKIT_BASICLAYOUT_H
#define PADKIT_BASICLAYOUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* New empty layout (args: LayoutArgs, the container header), or null when
 * memory runs out (nothing kept). Rectangle (80, 25, 160, 190), taking the
 * area a container offers (width and height modes 1). `displayBounds` 1 draws
 * its focus frame around it after each drawing. It is activable exactly when
 * one of its children was drawn activable at its last drawing. */
Widget *wBasicLayout(int displayBounds);

/* Add slot (through wPlaceWidget / wAddWidget): place -1, or a place at or
 * past the end, appends the child; 0 <= place < count replaces the child
 * there, which is handed to the layout's construct so that it is still freed
 * with it (while the layout has no construct yet, the replaced child goes back
 * to the caller). 0, and no change, for a null layout or child, a place below
 * -1, when the array cannot grow, or when the construct's registry cannot
 * take the replaced child. Shared by the horizontal and scrolled
 * layouts. */
int AddBasicLayout(Widget *layout, Widget *child, int place);
/* Draw slot: stacks the children from 3 pixels inside the top edge, one
 * pixel apart, each centred horizontally and fitted by its size modes;
 * children that do not fit are placed but not drawn, and the next one still
 * starts below them. Clears the construct's singleActivable when it draws its
 * second activable child. */
void DrawBasicLayout(Widget *layout);
/* Activate slot. Entered with Down, Up, Right or Left held, the focus goes to
 * the nearest child in that direction (none there: the child that last had
 * it, or the first focusable one when that child cannot take it); with Tab
 * held, to the first focusable child; else to the child that last had it
 * (when still focusable) or the first focusable one. Up and Down move between children by geometry, Tab to
 * the next focusable child in order; past the last one, and on Left, Right,
 * Menu, Doc and Scratchpad, the layout returns 2 (the focus leaves it).
 * Results of 1 or less come up unchanged; a child result of 3 activates the
 * same child again. 0 for a layout without children. */
int ActivateBasicLayout(Widget *layout);
/* Close slot: registers every child with the construct and frees the array. */
void CloseBasicLayout(Widget *layout);

#ifdef __cplusplus
}
#endif
#endif
