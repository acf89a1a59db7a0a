/* Ready-made dialogs: the transient message (fastmsg.h), the file boxes, the
 * message box, the question and the popup chooser. */
#ifndef PADKIT_DIALOGS_H
#define PADKIT_DIALOGS_H

#include "fastmsg.h"
#include "menus.h"
#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* File-open box: a 300 x 210 dialog "Open" with the buttons "Open" and
 * "Cancel" around a label showing the folder being browsed, a box explorer
 * starting at `folder` and, for a pattern other than null, "" and "*", a
 * display-only field "Files :" showing the pattern that filters the file
 * names (folders always show). Returns 1 when the user confirms (Enter) and 0
 * when he cancels (Esc).
 *
 * On confirmation `result` holds the folder shown, "/" (unless that folder is
 * empty or already ends with "/") and the entry under the cursor, a file or a
 * folder. When the folder shown is empty the result is that folder itself
 * ("/" above the top folder). On cancellation `result` is empty. `result`
 * must hold PADKIT_BOX_RESULT_SIZE bytes (capacity.h): the box never writes
 * more; it is also the scratch of the folder label while the box is shown.
 * A confirmed path that would not fit is not cut (it would name another
 * entry): the result is then empty and the box gives 0. A null `result`, or
 * a `folder` of PADKIT_LIST_PATH_SIZE characters or more (longer than the
 * explorer's folder query reports), shows nothing and gives 0. When the
 * box's widgets cannot all be made it shows nothing, frees what was made and
 * gives 0. */
int wOpenBox(const char *folder, const char *pattern, char *result);

/* File-save box: a dialog "Save" ("Save", "Cancel") with the folder label, a
 * box explorer starting at `folder` (no filter) and a name field (letters
 * first, then letters, digits, space, "_", "-", "." up to 31 characters)
 * which has the focus first and starts with the name in `buffer`. Clicking a
 * file of the explorer copies its name into the field. Returns 1 on
 * confirmation, with `buffer` = folder, "/" (same rule) and the name; 0 on
 * cancellation, with `buffer` empty. `buffer` must hold
 * PADKIT_BOX_RESULT_SIZE bytes and start as a terminated text. A name left
 * empty is confirmed too: `buffer` is then the folder and its "/" (a
 * folder, not a file), so check the name after the "/" before writing. As for the
 * open box, a path that would not fit gives 0 and an empty `buffer`, and so
 * do a `folder` too long to report and widgets that cannot all be made (then
 * nothing is shown). */
int wSaveBox(const char *folder, char *buffer);

/* The explorer callbacks of the open and save boxes. Each acts only for the
 * explorer of the box call that connected it (the call's own record is
 * reached through the explorer), so boxes opened from a callback of another
 * box do not disturb it; on any other widget or event they do nothing. Both
 * return 1. */
int CB_ChangeLabel(Widget *widget, int event);
int CB_Explorer(Widget *widget, int event);

/* Message box: a dialog 92 pixels high titled `title`, with one button "OK"
 * under a read-only text of 4 rows showing `message` as it stands (a null
 * message shows as empty; "%s" and the like show literally), which scrolls
 * with the arrows when the message needs more rows. Drawn with FastTheme.
 * Returns 1 for Enter and for Esc (a one-button dialog confirms both), and -1
 * when the theme, a widget or the screen cannot be made (nothing is shown and
 * nothing kept). */
int wShowMsg(const char *title, const char *message);
/* Question: the same with the buttons "Oui" (confirm) and "Non" (cancel);
 * returns 1 for Enter, 0 for Esc, -1 as wShowMsg. */
int wInputMsg(const char *title, const char *message);

/* Popup chooser: a box list 180 pixels wide of as many rows as `menu` has
 * entries (at most 8; an empty menu shows 8 empty rows), with its top left
 * corner at (x, y) when both are 0 or more, else centred on the screen,
 * browsed at once: Up and Down move, Click or Right open a sub-menu, Left goes
 * back up, Click or Enter on an item choose it, Enter on a sub-menu entry
 * chooses that entry, Esc cancels. Returns the menu that holds the chosen
 * entry and writes its index to *index; on Esc returns null with *index -1.
 * The menu stays the caller's. A null `index` is allowed (nothing is written
 * there). A null menu, or a box or screen that cannot be made, gives null
 * (index -1) and keeps nothing. */
Menu *wPopupXY(Menu *menu, int x, int y, int *index);
/* wPopupXY(menu, -1, -1, index): the popup centred on the screen. */
Menu *wPopup(Menu *menu, int *index);
/* The popup's box callback: on EVENT_ACTION from any non-null widget it
 * returns 0, which ends that widget's activation, and when the widget is the
 * box of a popup call it also marks that call's choice; a null widget or any
 * other event gives 1 and changes nothing. */
int CB_Click(Widget *widget, int event);

#ifdef __cplusplus
}
#endif
#endif
