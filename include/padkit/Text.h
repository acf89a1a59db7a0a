/* Text: a multi-line text in a framed box of a fixed number of visible rows,
 * with a vertical scroll bar when the text needs more rows. Editable or
 * read-only (the body of the message boxes). */
#ifndef PADKIT_TEXT_H
#define PADKIT_TEXT_H

#include "textbody.h"
#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TextArgs {
    char *text;            /* the widget's own buffer of maxChars + 1 bytes */
    const char *voidStr;   /* shown for an empty text, or null; the caller's */
    int maxChars;          /* capacity of the buffer, terminator excluded */
    int visibleRows;       /* rows shown at once */
    Uint8 editable;        /* 1 editable, 0 read-only */
    nSDL_Font *font;       /* null: the theme's font */
    TextBody body;         /* the current layout (rows owned) */
    int length;            /* length of text at the last layout */
    int cursor;            /* index into text, 0 ... length; 0 at creation,
                            * so typing goes before the initial text: set it
                            * to the text's length (or more) to add to it */
    int firstRow;          /* first visible row */
    int cursorRow;         /* cursor's row counted from firstRow */
    int cursorColumn;      /* cursor's column in its row */
    Uint8 scrollBar;       /* 1 when the layout leaves room for the bar */
    Uint8 state;           /* 0 idle, 1 focused, 2 editing */
} TextArgs;

/* New multi-line text of `rows` visible rows (fewer than 1 count as 1, more
 * than fit a rectangle as many as fit) holding at most `maxChars` characters
 * (a negative count is 0). The initial text (null: empty) is copied into the
 * widget's own buffer with runs of spaces collapsed: a space that follows a
 * space or a paragraph mark is skipped, and the copy stops after maxChars
 * characters. `font` (null: the theme's font) is only referenced and freed
 * with the construct unless freedArgs has bit 1; `voidStr`, the hint shown
 * while the text is empty, is only referenced, the caller keeps it alive.
 * The rectangle is 160 x (10 rows + 6) centred on the screen (x 80); width
 * mode 1, height mode 0; editable, activable. Null when memory runs out
 * (nothing kept). */
Widget *wExText(const char *text, int rows, int maxChars, nSDL_Font *font, const char *voidStr);
/* wExText(text, rows, maxChars, null, null). */
Widget *wText(const char *text, int rows, int maxChars);
/* A read-only text: wExText with maxChars the length of `text` (null: the
 * empty text), then wText_SetUnEditable. A read-only text that fits its rows,
 * or is empty, stops taking the focus at its first layout. */
Widget *wExUnEditableText(const char *text, int rows, nSDL_Font *font, const char *voidStr);
/* wExUnEditableText(text, rows, null, null). */
Widget *wUnEditableText(const char *text, int rows);

/* Accessors: each does nothing for a null widget or another kind (setters
 * that return the widget return null then, getters null or 0). None of them
 * redraws; the text is laid out again at the next drawing. */

/* Replaces the text by `str`, without collapsing spaces; null empties it;
 * `str` may lie in the widget's own buffer. An editable text keeps at most
 * maxChars characters of it; a read-only text given a longer string takes a
 * new buffer of its length and maxChars becomes that length (when that
 * buffer cannot be allocated nothing changes). The old layout is dropped and
 * a cursor beyond the new text is put at its end. */
void wText_SetText(Widget *widget, const char *str);
/* The widget's own buffer (not a copy), or null. */
char *wText_GetText(Widget *widget);
/* A copy of the text that the caller frees, or null when it cannot be
 * allocated. */
char *wText_GetAllocatedText(Widget *widget);
/* Sets the hint (only referenced); returns the widget. */
Widget *wText_SetVoidStr(Widget *widget, const char *str);
/* Sets the font (null: the theme's); returns the widget. The replaced font
 * is not released. */
Widget *wText_SetFont(Widget *widget, nSDL_Font *font);
/* Makes the text editable and able to take the focus again; returns the
 * widget. */
Widget *wText_SetEditable(Widget *widget);
/* Makes the text read-only; returns the widget. */
Widget *wText_SetUnEditable(Widget *widget);
/* 1 editable, 0 read-only (and for a null widget or another kind). */
int wText_IsEditable(Widget *widget);
/* Resizes the buffer to `max` + 1 bytes (a negative max is 0): a longer text
 * is cut at max characters, the old layout is dropped and the cursor kept
 * within the text. 1 on success; 0 when the buffer cannot be resized or for
 * a null widget or another kind (nothing changes then). */
int wText_SetMaxChars(Widget *widget, int max);

/* The layout step, run at every drawing and after every edit: lays the text
 * out at the widget's width less 8 pixels, or less 15 leaving room for the
 * scroll bar when the visible rows cannot hold it (estimated at visibleRows
 * x (width / 5 + 1) characters, and checked after the first layout), then
 * places the cursor's row and column and the first visible row so that the
 * cursor's row is visible. A cursor beyond the laid-out text goes to its end.
 * A read-only text, which shows no cursor, keeps its first visible row where
 * it was scrolled to (cut to the rows there are): its cursor goes to that
 * row's start when the cursor's row is out of view.
 * A read-only text that is empty or fits its rows stops taking the focus
 * (dynamism 0). Without a font (no theme yet) the text has no rows. After a
 * character typed or erased by the editor, the rows are made from those of
 * the layout before, from the edited row until they fall back into step
 * with them; they are the rows a layout of the whole text gives. */
void TextingProcess(Widget *widget);
/* The drawing of the current layout: the fill of the state (idle: the whole
 * rectangle; focused and editing: inside a 2-pixel margin), the scroll bar
 * (veiled at half alpha while not editing), the idle frame, the visible rows
 * from (X + 3, Y + 4) 10 pixels apart or, for an empty text, the hint in the
 * theme's hintFont, and in editing the 1 x 9 cursor. Drawn inside the
 * widget's rectangle. Nothing without a theme. (The editor shows a press by
 * drawing again only the rows that changed and the cursor's, when the text
 * has no callback and nothing else was drawn or flipped since it last
 * showed it: the screen is the same as this drawing gives.) */
void DrawingProcess(Widget *widget);

/* Slots: draw is the layout step and then the drawing; close frees the
 * buffer and the rows and hands the font to the construct unless freedArgs
 * has bit 1. */
void DrawText(Widget *widget);
/* The key loop of a text holding the focus. Focused (state 1): Click opens
 * editing; the arrows, Menu, Tab, Scratchpad, Enter and Esc hand the focus
 * back; another key is event 4. Editing (state 2), entered at once when the
 * text is alone on its screen (the construct's singleActivable), sends
 * event 3 on entry, then: a typed character (the paragraph key types the
 * paragraph mark) is inserted at the cursor with event 2, except a space at
 * the start of a row or after a space (a space typed before a space moves
 * over it); Del erases the character before the cursor, and the spaces that
 * would then follow a space or a paragraph mark, with event 2; the arrows
 * move the cursor between rows and columns, or scroll a read-only text; Enter
 * and Click send event 3; any other key event 4. Enter, Click, Esc, Menu,
 * Tab, Doc and Scratchpad go back to Focused; a lone text gives 1 from
 * editing at once (its Click sends event 3 a second time, as a key of its
 * own). Returns 1 with state 0 for the generic loop to read the keys held,
 * or the first callback answer other than 1, state left as it was; 0 for a
 * null widget or another kind. */
int ActivateText(Widget *widget);
/* Close slot: frees the buffer and the rows and hands the font to the
 * construct unless freedArgs has bit 1. */
void CloseText(Widget *widget);

#ifdef __cplusplus
}
#endif
#endif
