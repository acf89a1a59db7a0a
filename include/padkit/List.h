/* List: a one-line drop-down chooser over a menu, and the selection queries
 * shared with box lists and explorers. */
#ifndef PADKIT_LIST_H
#define PADKIT_LIST_H

#include "widgets.h"
#include "menus.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The record behind the `args` of a list (type 17), a box list (18) and a box
 * explorer (19). */
typedef struct ListArgs {
    Menu *menu;          /* top menu; the list's unless freedArgs bit 2 is set */
    int maxSelectable;   /* 1 single choice, 0 no limit, n at most n, < 0 none */
    int visibleRows;     /* popup rows (0 or less: all); rows of a box */
    int first;           /* entry on the first visible row */
    int cursor;          /* cursor row from `first`; current entry first + cursor */
    int selectedCount;   /* selected items in the whole tree */
    /* One slot: currentMenu for lists and box lists (the menu being
     * browsed), path for box explorers (own copy of the folder shown). An
     * unnamed union is C11 and C++; GCC and clang take it in C99 too (their
     * __extension__ keeps -pedantic-errors quiet); other C99 compilers get
     * currentMenu alone, where a box explorer's path is
     * (char *)args->currentMenu. */
#if defined(__GNUC__) || defined(__cplusplus) || \
    (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L)
#ifdef __GNUC__
    __extension__
#endif
    union {
        Menu *currentMenu;
        char *path;
    };
#else
    Menu *currentMenu;
#endif
    Uint8 state;         /* list: 1 while activated; box: 0 idle, 1 outer, 2 inner */
} ListArgs;

/* ---- Constructors ---- */

/* A new list over `menu` (x 120, y 110, 80 x 20), or null when `menu` is null
 * or memory runs out (nothing kept). The menu's flags are left as they are
 * and selectedCount starts at 0. A visibleRows of 0 or less shows every entry
 * in the popup (within its 234-pixel height limit). */
Widget *wExList(Menu *menu, int visibleRows, int maxSelectable);
/* wExList(menu, 0, 1): every entry in the popup, single choice. */
Widget *wList(Menu *menu);

/* ---- Accessors ---- */

/* Gives a list or a box list (not an explorer) a new menu. The old one is
 * handed to the list's construct, or freed when the list has none, whatever
 * freedArgs says; passing the list's own menu again keeps it and only resets
 * the selection. The new menu's items are all deselected and selectedCount
 * becomes 0. When the current entry lies past the new menu's end the cursor
 * goes to its last entry (to row 0 of an empty menu). Nothing for null
 * arguments, another kind, or a menu that has a parent (a sub-menu belongs
 * to its parent's tree). Nothing either, when the construct's registry
 * cannot take the old menu: the list keeps it and the new menu stays with
 * the caller. */
void wList_SetMenu(Widget *list, Menu *menu);

/* ---- Slot functions ---- */

/* Draws the title and the value box: "-" when nothing is selected (also when
 * selectedCount says something is but no item of the tree is flagged), the
 * first selected label, or that label followed by ",..." for several. */
void DrawList(Widget *list);
/* The list's key loop: only Click opens the popup; Enter and the navigation
 * keys return 1 for the generic loop; other keys fire event 4. The popup
 * opens with its cursor on its first entry, whatever is selected. */
int ActivateList(Widget *list);
/* Close slot of lists, box lists and explorers: hands the top menu to the
 * construct unless freedArgs bit 2 is set, frees an explorer's path. */
void CloseList(Widget *list);
/* Runs the popup of `menu` at (x, y) and returns its result; sub-menus open
 * through it as well. Returns 99 without showing anything for a null list or
 * menu, an empty menu, a list without screen or theme, or when the surface
 * that saves the screen under the popup cannot be made (as for an empty
 * menu, the list then stays active). */
int OpenMenu(Widget *list, Menu *menu, int x, int xAlt, int minWidth, int y);

/* ---- Selection and paths ----
 *
 * Path buffers (sizes in padkit/capacity.h): wList_GetCurrentPath and wList_GetPath write into a buffer of
 * at least PADKIT_LIST_PATH_SIZE (512) bytes, and every buffer of the array
 * given to wList_GetPaths must have that size. A path that would need more
 * than PADKIT_LIST_PATH_SIZE - 1 characters is never cut: the buffer gets the
 * empty text instead, so a shortened path cannot name another entry. A
 * sub-menu without title counts as an empty label in paths. */

/* The menu being browsed (the top menu of an explorer); *index (when index
 * is not null) is -1 first, then first + cursor when that names an entry.
 * Null for a null or wrong widget or no current menu. */
Menu *wList_GetCurrentItem(Widget *list, int *index);
/* Label of the current entry (the menu's own copy), or null. */
char *wList_GetCurrentStr(Widget *list);
/* An explorer's folder path; for a list or box list with a non-empty top menu
 * "/" and the titles from the top menu down to the current menu (untitled
 * menus add nothing). The buffer is untouched for an empty or null top menu,
 * a null buffer or a wrong widget. */
void wList_GetCurrentPath(Widget *list, char *buffer);
/* Single choice (maxSelectable 1 and selectedCount 1) only: the menu holding
 * the selected item, its index in *index (-1 first); null otherwise. */
Menu *wList_GetSelectedItem(Widget *list, int *index);
/* The same search giving the selected item's text; null otherwise. */
char *wList_GetSelectedStr(Widget *list);
/* Empties `buffer` (for any non-null list), then in single choice writes the
 * selected item's path, for example "/Images/photo.bmp". */
void wList_GetPath(Widget *list, char *buffer);
/* selectedCount; -1 for a null or wrong widget. */
int wList_GetNumberOfSelectedItems(Widget *list);
/* The three array queries number the selected items: the top menu's own in
 * index order, then each sub-menu's in turn, depth-first. When something is
 * selected the first maxSelectable slots are reset (when it is positive) and
 * then filled; at most maxSelectable entries are written when it is
 * positive, else at most wList_GetNumberOfSelectedItems entries, so arrays
 * of that size are never overrun. 1 when something was selected; 0 (arrays
 * untouched) when nothing is, for an empty top menu or a wrong widget. */
int wList_GetSelectedItems(Widget *list, Menu **menus, int *indices);
int wList_GetSelectedStrings(Widget *list, char **strings);
int wList_GetPaths(Widget *list, char **paths);
/* Deselects the whole tree; selectedCount 0. */
void wList_DeselectAll(Widget *list);
/* Selects item `index` of `menu` (null: the top menu), toggling it outside
 * single choice. -1 for a null or wrong widget, no top menu, an index out of
 * range, or a menu that does not belong to the list's tree; 0 when
 * maxSelectable is negative, the entry is a sub-menu, or the limit refuses
 * a new item; else 1. */
int wList_SelectItem(Widget *list, Menu *menu, int index);
/* Selects the first item labelled `text`: the top menu's own items first,
 * then each sub-menu depth-first. 1 when found, 0 when not (also for a null
 * text) or when maxSelectable is negative, -1 for a null or wrong widget. */
int wList_SelectItemStr(Widget *list, const char *text);
/* Selects the item named by a path of labels ("Images/a.bmp" or
 * "/Images/a.bmp"); the caller's text is not changed. 1 when found, 0 when
 * not (a path ending on a sub-menu) or maxSelectable is negative, -1 for a
 * null or wrong widget, a null path, a path shorter than 2 characters ("/"
 * alone) or no top menu. */
int wList_SelectPath(Widget *list, const char *path);
/* maxSelectable = n (a negative n counts as 0); the selection is cleared
 * first when it holds more than the new value. */
void wList_SetMaxSelectableItem(Widget *list, int n);

#ifdef __cplusplus
}
#endif
#endif
