/* List: a one-line drop-down chooser over a menu, and the selection queries
 * shared with box lists and explorers. */
#ifndef PADKIT_LIST_H
#define PADKIT_LIST_H

#include "widgets.h"
#include "menus.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ListArgs {
    Menu *menu;
    int maxSelectable;
    int visibleRows;
    int first;
    int cursor;
    int selectedCount;
    union {
        Menu *currentMenu;  /* lists and box lists */
        char *path;         /* box explorers: own copy of the folder shown */
    };
    Uint8 state;
} ListArgs;

Widget *wExList(Menu *menu, int visibleRows, int maxSelectable);
Widget *wList(Menu *menu);
void wList_SetMenu(Widget *list, Menu *menu);

void DrawList(Widget *list);
int ActivateList(Widget *list);
void CloseList(Widget *list);
int OpenMenu(Widget *list, Menu *menu, int x, int xAlt, int minWidth, int y);

/* Path buffers hold at least PADKIT_LIST_PATH_SIZE bytes (capacity.h). */
Menu *wList_GetCurrentItem(Widget *list, int *index);
char *wList_GetCurrentStr(Widget *list);
void wList_GetCurrentPath(Widget *list, char *buffer);
Menu *wList_GetSelectedItem(Widget *list, int *index);
char *wList_GetSelectedStr(Widget *list);
void wList_GetPath(Widget *list, char *buffer);
int wList_GetNumberOfSelectedItems(Widget *list);
int wList_GetSelectedItems(Widget *list, Menu **menus, int *indices);
int wList_GetSelectedStrings(Widget *list, char **strings);
int wList_GetPaths(Widget *list, char **paths);
void wList_DeselectAll(Widget *list);
int wList_SelectItem(Widget *list, Menu *menu, int index);
int wList_SelectItemStr(Widget *list, const char *text);
int wList_SelectPath(Widget *list, const char *path);
void wList_SetMaxSelectableItem(Widget *list, int n);

#ifdef __cplusplus
}
#endif
#endif
