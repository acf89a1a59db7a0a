/* Panel: an empty rectangle the client paints itself, inside the toolkit's
 * screens. */
#ifndef PADKIT_PANEL_H
#define PADKIT_PANEL_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* New blank panel (no args, no slots), or null when memory runs out.
 * Rectangle (80, 25, 160, 190), taking the area a container offers; passive
 * until the client calls wSetDynamism (its keys then reach the callback as
 * EVENT_KEY). `displayBounds` 1 draws the focus frame around it after each
 * drawing. Data for the drawing function goes in customArgs
 * (wSetCustomArgs). */
Widget *wPanel(int displayBounds);
/* Installs `drawFunction` as the panel's drawing, called after its
 * background is painted whenever it is drawn; a null function leaves it
 * blank. Returns `panel`; another kind's widget is left as it is. */
Widget *wPanel_Connect(Widget *panel, void (*drawFunction)(Widget *panel));
/* The rectangle the drawing may use: the panel's, inset by 2 pixels on every
 * side when displayBounds is nonzero so that the focus frame stays visible
 * (sizes never below 0); (0, 0, 0, 0) for null or another kind. */
SDL_Rect wPanel_GetArea(Widget *panel);

#ifdef __cplusplus
}
#endif
#endif
