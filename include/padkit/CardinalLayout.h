/* Cardinal layout: five regions like the points of a compass, a band along
 * the top (north), one along the bottom (south), a column on the left (west),
 * one on the right (east) and the centre, which takes what is left. Each
 * region holds at most one widget; empty regions take no room. */
#ifndef PADKIT_CARDINALLAYOUT_H
#define PADKIT_CARDINALLAYOUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Slots of wPlaceWidget on a cardinal layout. */
enum { CARDINAL_NORTH = 0, CARDINAL_SOUTH = 1, CARDINAL_WEST = 2, CARDINAL_EAST = 3, CARDINAL_CENTRE = 4 };

typedef struct CardinalArgs {
    int count;          /* always 5 */
    Widget **children;  /* slot 0 north, 1 south, 2 west, 3 east, 4 centre; empty: null */
    int current;        /* slot that has or last had the focus */
    int northSize;      /* height of the north band with its margin; 0 automatic */
    int southSize;      /* height of the south band; 0 automatic */
    int westSize;       /* width of the west column; 0 automatic */
    int eastSize;       /* width of the east column; 0 automatic */
} CardinalArgs;

/* New layout with five empty slots, or null when memory runs out (nothing
 * kept). Rectangle (40, 20, 240, 200), taking the area a container offers;
 * `displayBounds` 1 draws its focus frame around it after each drawing. The
 * four sizes start at 0: bands of the larger of 20 and H / 8, columns of the
 * larger of 20 and W / 8. */
Widget *wCardinalLayout(int displayBounds);

/* Add slot, reached through wPlaceWidget(layout, widget, slot): puts the
 * widget in slot 0 to 4 (CARDINAL_ names); the widget it replaces is handed to
 * the layout's construct, so that it is still freed with it (without a
 * construct yet it goes back to the caller). 0 for a null layout or widget
 * and for any other slot, -1 included: wAddWidget cannot add to a cardinal
 * layout; 0 with nothing changed when the construct's registry cannot grow
 * to take the replaced widget. */
int AddCardinalLayout(Widget *layout, Widget *widget, int slot);
/* Draw slot: places the regions in slot order. North and south take the
 * whole inner width (a widget that does not fill across keeps its width when
 * it fits) and their band's height (a widget that does not fill down makes
 * the band its height + 3); west and east take their column's width (or make
 * it theirs + 3) and the height between the bands; the centre takes what is
 * left, or is centred in it when it does not fill and fits. Sizes that would
 * be negative in a small layout are 0. Draws the widgets that fit; the layout
 * is activable exactly when a drawn widget is. */
void DrawCardinalLayout(Widget *layout);
/* Activate slot: all four arrows move between regions by geometry and Tab in
 * slot order; past the edge the layout returns 2. Entered with an arrow held,
 * the nearest region that way takes the focus (none there: the slot that last
 * had it, or the first focusable one); with Tab, the first focusable slot.
 * An empty slot is never activated: 0 when no region can take the focus.
 * Results of 1 or less come up unchanged; 3 activates the same widget again. */
int ActivateCardinalLayout(Widget *layout);
/* Close slot: hands every slot's widget to the construct, frees the array. */
void CloseCardinalLayout(Widget *layout);

#ifdef __cplusplus
}
#endif
#endif
