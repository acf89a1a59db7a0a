/* Ready-made dialogs: the transient message and the file boxes. */
#ifndef PADKIT_DIALOGS_H
#define PADKIT_DIALOGS_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Shows a formatted message (%u %i %c %s) until a key is pressed and
 * released, then restores the screen. A null format shows nothing. */
void wFastMsg(const char *format, ...);

/* The result buffers hold at least PADKIT_BOX_RESULT_SIZE bytes. */
int wOpenBox(const char *folder, const char *pattern, char *result);
int wSaveBox(const char *folder, char *buffer);
int CB_ChangeLabel(Widget *widget, int event);
int CB_Explorer(Widget *widget, int event);

#ifdef __cplusplus
}
#endif
#endif
