/* Grid layout: children in a fixed number of columns and rows, filled row by
 * row. Each column and row is of fixed pixel size or automatic; automatic ones
 * share what the fixed ones leave. */
#ifndef PADKIT_GRIDLAYOUT_H
#define PADKIT_GRIDLAYOUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct GridArgs {
    int count;          /* cells in use: highest occupied cell + 1 */
    Widget **children;  /* cell i: row i / columns, column i % columns; empty: null */
    int current;        /* cell that has or last had the focus */
    int columns;        /* at least 1 */
    int rows;           /* at least 1 */
    int *columnWidths;  /* `columns` fixed widths, 0 automatic */
    int *rowHeights;    /* `rows` fixed heights, 0 automatic */
} GridArgs;

/* New empty grid of `columns` x `rows` automatic cells, or null when either
 * is below 1, when columns x rows does not fit an int, or when memory runs
 * out (nothing kept). Rectangle (80, 25, 160, 190), taking the area a
 * container offers; `displayBounds` 1 draws its focus frame around it after
 * each drawing. */
Widget *wGridLayout(int columns, int rows, int displayBounds);
/* Sets column `index`'s width (row `index`'s height) in pixels; 0 makes it
 * automatic again. Nothing for a null grid, another kind, a negative index or
 * size, or an index past the columns (rows). */
void wGrid_SetColumnSize(Widget *grid, int index, int size);
void wGrid_SetRowSize(Widget *grid, int index, int size);

/* Add slot (wAddWidget / wPlaceWidget): place -1 is the next cell in row
 * order (cell `count`). A place below `count` replaces that cell's widget,
 * which is handed to the construct (without a construct yet it goes back to
 * the caller); a place at or past `count` grows the cells to place + 1, the
 * ones between left empty. 0, and no change, for a null grid or widget, a
 * place below -1 or not below columns x rows, or when memory runs out (also
 * when the construct's registry cannot grow to take a replaced widget). */
int AddGridLayout(Widget *grid, Widget *widget, int place);
/* wRemoveWidget on a cell's widget moves every later cell, empty or not, down
 * one place in row order and lowers `count` by one, as in the stacking
 * layouts: the widgets after it each take the cell before theirs. */
/* Draw slot: automatic cells are one pixel wider (higher) than their share of
 * the free room and one pixel apart, fixed cells take exactly their size and
 * are two apart, inside a 3-pixel margin; each widget is fitted centred in
 * its cell (sizes that would be negative are 0) and drawn when it fits. The
 * grid is activable exactly when a drawn widget is. */
void DrawGridLayout(Widget *grid);
/* Activate slot: arrows move between cells by geometry and Tab in cell order;
 * past the edge the grid returns 2. Entry as the cardinal layout's: an empty
 * cell is never activated, 0 when no cell can take the focus. */
int ActivateGridLayout(Widget *grid);
/* Close slot: hands every cell's widget to the construct and frees the cells
 * and the size arrays. */
void CloseGridLayout(Widget *grid);

#ifdef __cplusplus
}
#endif
#endif
