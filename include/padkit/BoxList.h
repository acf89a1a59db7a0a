/* Box list and box explorer: a menu (or a folder) browsed inline. */
#ifndef PADKIT_BOXLIST_H
#define PADKIT_BOXLIST_H

#include "List.h"
#include "capacity.h"

#ifdef __cplusplus
extern "C" {
#endif


/* ---- Constructors ---- */

/* A box list of `rows` rows (0 or less: 8), 12 x rows + 4 high, centred
 * vertically on the 240-pixel screen, x 120, w 80. maxSelectable 1 is single
 * choice, 2 or more a limit, 0 or negative selects nothing (clicks only fire
 * event 3). Null for a null menu or when memory runs out (nothing kept). */
Widget *wBoxList(Menu *menu, int rows, int maxSelectable);
/* A box explorer over `folder` (a null folder counts as the empty path, whose
 * listing is empty), listing files that match `pattern` (null: all) and
 * every sub-folder; it selects nothing. Null when memory runs out (nothing
 * kept). Entries that are neither files nor folders are reported with
 * wFastMsg, which waits for a key, and left out. */
Widget *wBoxExplorer(const char *folder, const char *pattern, int rows);

/* ---- Slot functions ---- */

/* Draws the rows of the menu shown with the cursor bar while browsing, marked
 * entries in the marked font, sub-menu arrows, and a scroll bar (veiled
 * unless browsing) when the menu has more entries than rows. */
void DrawBoxList(Widget *list);
/* Outer mode (focused, waiting for Click) and inner mode (browsing); the inner
 * mode starts at once when the box is the construct's only activable widget
 * and its top menu has entries. Enter on an item acts like Click, except in a
 * dialog outside single choice, where it is left to the dialog. An explorer
 * opens folders (not past PADKIT_EXPLORER_PATH_MAX) and goes up with Left;
 * when the new folder's menu cannot be made it stays where it is. */
int ActivateBoxList(Widget *list);

#ifdef __cplusplus
}
#endif
#endif
