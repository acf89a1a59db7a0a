/* Basic layout: children stacked top to bottom, focus by Up, Down and Tab. */
#ifndef PADKIT_BASICLAYOUT_H
#define PADKIT_BASICLAYOUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* New empty layout (args: LayoutArgs), or null when memory runs out. */
Widget *wBasicLayout(int displayBounds);

int AddBasicLayout(Widget *layout, Widget *child, int place);
void DrawBasicLayout(Widget *layout);
int ActivateBasicLayout(Widget *layout);
void CloseBasicLayout(Widget *layout);

#ifdef __cplusplus
}
#endif
#endif
