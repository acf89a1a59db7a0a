/* Ready-made dialogs: the transient message (fastmsg.h) and the file boxes. */
#ifndef PADKIT_DIALOGS_H
#define PADKIT_DIALOGS_H

#include "fastmsg.h"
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

#ifdef __cplusplus
}
#endif
#endif
