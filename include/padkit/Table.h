/* Table: a grid of cells of integers, floating-point numbers or strings,
 * filled row by row, showing a fixed number of rows and scrolled one row at a
 * time when it holds more. Cells are neither selected nor edited. There is no
 * header row: the first row scrolls away with the others, so column titles
 * that must stay in view go in a label above the table (docs/howto.md). */
#ifndef PADKIT_TABLE_H
#define PADKIT_TABLE_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Cell kinds. */
enum { TABLE_INT = 0, TABLE_FLOAT = 1, TABLE_STRING = 2 };

/* Characters of a string cell that are shown at the most. */
#define PADKIT_TABLE_STRING_SHOWN 98

typedef struct TableCell {
    int kind;  /* TABLE_INT, TABLE_FLOAT or TABLE_STRING */
    /* The value; a string is the caller's (not copied: it must outlive the
     * table). A union, so that a pointer keeps its full width on 64-bit
     * desktops. */
    union {
        int i;
        float f;
        const char *s;
    } value;
    int align;               /* alignment, or -1 for the table's */
    nSDL_Font *font;         /* the cell's font (the table's when none given) */
    Background *background;  /* painted behind the cell, or null */
} TableCell;

typedef struct TableArgs {
    int columns;      /* at least 1 */
    int rowCount;     /* rows begun: a row counts from its first cell */
    int visibleRows;  /* rows shown at once, at least 1 */
    int firstRow;     /* first shown row; 0 after every drawing */
    int align;        /* default alignment */
    nSDL_Font *font;  /* default font, or null for the theme's */
    int count;        /* cells */
    TableCell **cells;
} TableArgs;

/* Alignments (of a cell or the table; the remainder of a division by 4, with
 * the value's sign, decides): 1 centred, 2 right, anything else left. */

/* New table of `columns` columns showing `visibleRows` rows, with the
 * default alignment and font (null: the theme's), and the initial cells that
 * `format` lists: each "-i", "-f" or "-s" takes an int, a double (stored as a
 * float) or a string from the arguments that follow; other characters are
 * skipped, and a null format adds nothing. The table is 60 pixels a column
 * + 5 wide (+ 10 more when it holds more rows than it shows, for its scroll
 * bar) and 12 a shown row + 7 high, centred on the screen; it can take the
 * focus only when it holds more rows than it shows. Null when `columns` or
 * `visibleRows` is 0 or less, or when memory runs out (nothing kept). */
Widget *wExTable(int columns, int visibleRows, int align, nSDL_Font *font, const char *format, ...);
/* wExTable with left alignment, no font and the cells of `format`; when it
 * scrolls it is 10 wider and keeps the x of the table without scroll bar. */
Widget *wTable(int columns, int visibleRows, const char *format, ...);
/* Appends a cell; 1 when added, 0 for null, another kind or when memory runs
 * out (the table unchanged). The short forms take the table's alignment and
 * font and no background. A cell's Background record and font are handed to
 * the construct at close unless freedArgs keeps them (FREED_BACKGROUNDS,
 * FREED_FONTS); the image of an image background is never released by the
 * table: it stays the caller's, who may use it in several screens in turn
 * and frees it when done. String values stay the caller's. A cell that
 * begins a row past the shown ones makes the table focusable; one that
 * begins a shown row makes it 12 pixels higher. */
int wTable_AddExInt(Widget *table, int value, int align, nSDL_Font *font, Background *background);
int wTable_AddInt(Widget *table, int value);
int wTable_AddExFloat(Widget *table, float value, int align, nSDL_Font *font, Background *background);
int wTable_AddFloat(Widget *table, float value);
int wTable_AddExString(Widget *table, const char *str, int align, nSDL_Font *font, Background *background);
int wTable_AddString(Widget *table, const char *str);
/* The common form: `value` points to an int, a float or a string pointer,
 * after `kind`. 0 also for a null value or an unknown kind. */
int wTable_AddElement(Widget *table, int kind, const void *value, int align, nSDL_Font *font,
                      Background *background);

/* Draws cell `index` where the shown rows put it: its background (or the
 * fill), then its text clipped to the cell. Integers show in decimal with "-"
 * for negatives and nothing for 0; floats with up to 6 significant digits
 * ("%g"), nothing for 0; strings their first PADKIT_TABLE_STRING_SHOWN
 * characters, nothing for null. A cell past the last one is filled. A cell
 * below the bottom of a rectangle lower than the rows is cut there. Nothing
 * for a negative index or a row that is not shown. */
void WriteCell(Widget *table, int index);
/* Draw slot: shows the first rows, the frame, the cells, the grid lines and,
 * when the table scrolls, its scroll bar half faded, all cut at the table's
 * rectangle (scrolling moves no row past its bottom either). */
void DrawTable(Widget *table);
/* Activate slot. The click key (or the focus, when the table is alone on its
 * screen) starts scrolling: Up and Down move the shown rows by one; Click,
 * Enter, Esc, Tab, Menu and Scratchpad stop scrolling (or end the turn when
 * the table is alone). A scroll moves the picture of the rows that stay in
 * place on the screen and draws the row that comes into sight, its missing
 * cells as the table's fill; when that picture is not all on the screen and
 * inside the clip in force, or the rows are lower than the rectangle, it
 * draws every shown row instead. Sends no events; returns 1 for the generic
 * loop to read the key that ended the turn. */
int ActivateTable(Widget *table);
/* Close slot: hands the cells' Background records (not their images) and
 * fonts and the table's font to the construct (unless freedArgs keeps them)
 * and frees the cells. */
void CloseTable(Widget *table);

#ifdef __cplusplus
}
#endif
#endif
