/* The text engine: a text laid out in rows for a pixel width and a font, and
 * the drawing of a range of those rows. The multi-line text widget lays its
 * text out again after every change (after its editor's edits, from the rows
 * it had). */
#ifndef PADKIT_TEXTBODY_H
#define PADKIT_TEXTBODY_H

#include <SDL/SDL.h>

#include "nsdl.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One laid-out row: `length` characters from `start`, which points into the
 * laid-out text (an empty row has length 0 and stands where the row is). */
typedef struct TextRow {
    char *start;
    int length;
} TextRow;

/* The rows of a layout: `rows` is null when there are none. The array comes
 * from the toolkit's allocator and belongs to the caller, who frees it with
 * free(); the rows point into the text, so a body is valid only while its
 * text is unchanged. */
typedef struct TextBody {
    TextRow *rows;
    int count;
} TextBody;

/* Lays `text` out in rows narrower than `width` pixels in `font` (a string
 * is measured as nSDL_GetStringWidth measures it; it fits when it is
 * strictly narrower than `width`). Rows are filled greedily word by word and
 * wrapped at spaces: a wrap consumes exactly one space, further spaces stay
 * at the start of the next row. The paragraph mark 0x15 and the line feed
 * 0x0A end a row (the platform draws and measures a line feed as a new line,
 * so a row may not hold one); a mark that opens the text or follows another
 * mark gives an empty row at that mark, and a final mark, or a wrap at a
 * final space, gives an empty row at the end of the text. A word too wide
 * for a row on its own is cut between characters into rows that follow each
 * other with no separator; every row takes at least one character, even one
 * wider than `width`, so the layout always ends. Between two rows lies
 * either nothing (a cut) or exactly one space or mark.
 * No rows (rows null, count 0) for a null or empty text, a null font or a
 * width below 20. When the rows array cannot grow, the rows made so far are
 * returned (count says how many). The text is neither copied nor changed. */
TextBody getTextBody(nSDL_Font *font, int width, const char *text);

/* Draws the `row->length` characters of `row` at (x, y) with DrawClippedStr,
 * without writing into the text (which may be a constant). Nothing for a
 * null argument or a row of length 0 or less. */
void DrawTextRow(SDL_Surface *surface, nSDL_Font *font, int x, int y, TextRow *row);

/* Draws rows first, first + 1, ... of `body`, at most `count` and never past
 * the last, the i-th drawn one at (x, y + 10 i). Nothing when count <= 0,
 * the body is null or has no rows, first < 0 or first > body->count. */
void DrawTextBody(SDL_Surface *surface, nSDL_Font *font, int x, int y, TextBody *body, int first,
                  int count);

#ifdef __cplusplus
}
#endif
#endif
