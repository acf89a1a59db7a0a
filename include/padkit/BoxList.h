/* Box list and box explorer: a menu (or a folder) browsed inline. */
#ifndef PADKIT_BOXLIST_H
#define PADKIT_BOXLIST_H

#include "List.h"

#ifdef __cplusplus
extern "C" {
#endif

Widget *wBoxList(Menu *menu, int rows, int maxSelectable);
Widget *wBoxExplorer(const char *folder, const char *pattern, int rows);
Menu *explorerMenu(const char *folder, const char *pattern);

void DrawBoxList(Widget *list);
int ActivateBoxList(Widget *list);

#ifdef __cplusplus
}
#endif
#endif
