/* Request: a one-line input field with an optional label (kind 15).
 *
 * Characters are only appended at the end and only Del (erase the last one)
 * edits them. The field's kind filters what may be typed:
 *   0  any character while the text is shorter than max
 *   1  decimal digits forming a value of at most max (no sign; a leading
 *      zero is replaced by the next digit)
 *   2  ASCII digits and letters while the text is shorter than max
 *   3  identifier: ASCII letters; after the first character also digits,
 *      space, '_', '-' and '.'
 *   4  name: ASCII letters, a lower-case first letter made upper case; after
 *      the first character also '-', space, the apostrophe and the accented
 *      letters 0x81-0x9A and 0xA0-0xA4 (code page 437)
 *   any other kind accepts nothing.
 * No text ever outgrows its buffer: max characters (kinds other than 1), or
 * the number of decimal digits of max (kind 1). A negative max is kept as 0:
 * a kind-1 field then admits only "0" and the other kinds admit nothing.
 * max and kind must not be changed after construction.
 *
 * Drawing needs the construct's theme; without one the field draws nothing
 * but can still be typed in. */
#ifndef PADKIT_REQUEST_H
#define PADKIT_REQUEST_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RequestArgs {
    char *label;   /* own copy, or null for no label */
    char *voidStr; /* own copy of the hint shown in an empty box, or null */
    char *text;    /* own input buffer, zero-terminated */
    Sint32 kind;   /* input filter (above) */
    Sint32 max;    /* kind 1: the largest value; others: the most characters */
} RequestArgs;

/* A new Request at (120, 110), 80 x 20, taking the width of its container.
 * label and voidStr are copied when not null. The buffer starts with as many
 * characters of text (none for null) as it holds; the kind does not filter
 * this initial text. Null when memory runs out; nothing allocated is kept. */
Widget *wExRequest(const char *label, const char *text, int kind, int max, const char *voidStr);
/* wExRequest without hint. */
Widget *wRequest(const char *label, const char *text, int kind, int max);

/* 1 when *c may be appended to the field's text, else 0; for kind 4 a
 * lower-case first letter is turned into upper case in *c. 0 for a null or
 * non-Request widget, a null c, or the code 0. */
int isCompatible(Widget *widget, char *c);

/* Accessors. Each ignores a null widget and a widget of another kind (getters
 * then give null or 0). */

/* The label becomes a copy of str (the empty label for null; the field keeps
 * its labelled layout). If the copy cannot be made the old label stays. */
void wRequest_SetStr(Widget *widget, const char *str);
/* The hint becomes a copy of str (empty, so never shown, for null). If the
 * copy cannot be made the old hint stays. */
void wRequest_SetVoidStr(Widget *widget, const char *str);
/* Kinds other than 1: the text becomes the first max characters of str (the
 * empty text for null), unfiltered. Kind 1: nothing (use wRequest_SetInt). */
void wRequest_SetText(Widget *widget, const char *str);
/* The field's own buffer (do not free it). */
char *wRequest_GetText(Widget *widget);
/* A new copy of the text that the caller frees, or null. */
char *wRequest_GetAllocatedText(Widget *widget);
/* Kind 1 with a non-empty text: the value of the digits it begins with;
 * otherwise 0. */
int wRequest_GetInt(Widget *widget);
/* Kind 1 only: the text becomes value in decimal ("%u"), or max when value is
 * not below max compared as unsigned numbers (so a negative value gives max). */
void wRequest_SetInt(Widget *widget, int value);

/* Slots.
 * DrawRequest: the label, the box, and the text (its beginning and a right
 * triangle when too wide) or the hint of an empty field.
 * ActivateRequest: the editing loop. The box shows the end of the text (a
 * left triangle when it is too wide) and a cursor. A plain key types once
 * however long it is held; with Shift or Ctrl held several characters can be
 * typed without releasing the modifier. Del and Click act once per press.
 * Each accepted character and each Del sends event 2; Click sends event 3;
 * another key held without Ctrl or Shift, event 4 (Ctrl or Shift pressed
 * and let go alone sends nothing); a callback result other than
 * 1 ends the loop with that result. Up, Down, Left, Right, Menu, Tab,
 * Scratchpad, Esc and Enter end it with 1, except that whenever Enter is held
 * as the loop ends the result is that of event 3 (the input was validated).
 * A refused character changes nothing and sends nothing.
 * CloseRequest: frees the text, label and hint. */
void DrawRequest(Widget *widget);
int ActivateRequest(Widget *widget);
void CloseRequest(Widget *widget);

#ifdef __cplusplus
}
#endif
#endif
