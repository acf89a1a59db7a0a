/* Menus: titled trees of items and sub-menus, the data behind every list. */
#ifndef PADKIT_MENUS_H
#define PADKIT_MENUS_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Menu Menu;

/* Both entry records start with their kind (1 menu, 2 item) and their label. */
struct Menu {
    int kind;            /* always 1 */
    char *title;         /* own copy, or null */
    int count;
    void **items;        /* entries: Menu* or MenuItem*, told apart by kind */
    int selectedCount;
    Menu *parent;
};

typedef struct MenuItem {
    int kind;            /* always 2 */
    char *text;          /* own copy */
    Uint8 selected;
} MenuItem;

Menu *wMenu(const char *title);
void wMenu_SetTitle(Menu *menu, const char *title);
Menu *wMenu_AddItem(Menu *menu, const char *text);
Menu *wMenu_AddItemList(Menu *menu, const char *list);
Menu *wMenu_NewItemList(const char *title, const char *list);
void wMenu_SetItem(Menu *menu, const char *text, int index);
Menu *wMenu_AddMenu(Menu *menu, Menu *sub);
Menu *wMenu_FileList(const char *title, const char *folder, const char *pattern, int depth);
Menu *wMenu_FolderList(const char *title, const char *folder, const char *pattern);
void wMenu_Close(Menu *menu);

int wAddMenuToConstruct(Construct *construct, Menu *menu);
int wRemoveMenuFromConstruct(Construct *construct, Menu *menu);

void wMenu_SelectItem(Menu *menu, int index);
int wMenu_IsSelected(Menu *menu, int index);
void wMenu_DeselectAll(Menu *menu);
int wMenu_HasSelectedItemOrMenu(Menu *menu);
int wMenu_GetSelectedItem(Menu *menu);
char *wMenu_GetSelectedStr(Menu *menu);
int wMenu_GetItemFromStr(Menu *menu, const char *text);

#ifdef __cplusplus
}
#endif
#endif
