/* Map: a grid of pictures (elements) with a cursor, a window of which is
 * shown and scrolled as the cursor moves: an icon view, palette or tile
 * chooser. The click key presses the element under the cursor or, in the
 * toggle-selection mode, selects and deselects it. */
#ifndef PADKIT_MAP_H
#define PADKIT_MAP_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Largest element picture a map takes. */
#define PADKIT_MAP_PICTURE_MAX_W 300
#define PADKIT_MAP_PICTURE_MAX_H 220

typedef struct MapElement {
    SDL_Surface *image;          /* never null */
    SDL_Surface *selectedImage;  /* shown while selected; null: drawn darkened */
    int selected;                /* 1 selected, 0 not */
} MapElement;

typedef struct MapArgs {
    int visibleColumns;   /* columns shown at once, at least 1 */
    int columns;          /* elements per row, at least visibleColumns */
    int visibleRows;      /* rows shown at once, at least 1 */
    int rows;             /* most rows, at least visibleRows */
    int spacing;          /* pixels between neighbouring cells */
    int elementCount;     /* element i: row i / columns, column i % columns */
    MapElement *elements;
    int toggleSelection;  /* nonzero: clicks toggle selections; 0: they press */
    int cellWidth;        /* the largest picture width and height */
    int cellHeight;
    int firstColumn;      /* grid cell shown top left */
    int firstRow;
    /* The cursor's cell, relative to the window: the element under the
     * cursor is (firstRow + cursorRow) * columns + firstColumn +
     * cursorColumn (map->args is this record), the one a click presses
     * with event 3. */
    int cursorColumn;
    int cursorRow;
    int focused;          /* 1 while the cursor is shown */
} MapArgs;

/* New empty map, or null when memory runs out. Each of the first four
 * arguments below 1 counts as 1; `columns` is raised to `visibleColumns` and
 * `rows` to `visibleRows` when smaller. Passive and of no size until the
 * first element is added. */
Widget *wMap(int visibleColumns, int columns, int visibleRows, int rows, int spacing,
             int toggleSelection);
/* Appends an element showing `image` (`selected`, or null, while selected);
 * the pictures stay the caller's until the map is closed, when they are
 * handed to the construct (unless freedArgs has FREED_IMAGE), each surface
 * freed once even when several elements share it. Nothing happens for a null
 * image, a picture wider than PADKIT_MAP_PICTURE_MAX_W or higher than
 * PADKIT_MAP_PICTURE_MAX_H, a full map (columns x rows elements), or when
 * memory runs out. The cells grow to the largest picture; the map is resized
 * (with room for its scroll bars), centred on the screen and becomes
 * activable. */
void wMap_AddElement(Widget *map, SDL_Surface *image, SDL_Surface *selected);
/* Replaces both pictures of element `index` when `image` is not null; the
 * pictures replaced go back to the caller (they are no longer freed with the
 * map). The cells are not resized. Nothing for an index out of range. */
void wMap_SetElementImage(Widget *map, int index, SDL_Surface *image, SDL_Surface *selected);
/* The element record at `index`, or null for null, another kind or an index
 * out of range. It stays valid until the next wMap_AddElement (which may move
 * the elements) or the map's close. */
MapElement *wMap_GetElementStruct(Widget *map, int index);
/* 1 when the element is selected; always 0 outside the toggle-selection
 * mode, for an index out of range, null or another kind. */
int wMap_IsElementSelected(Widget *map, int index);
/* In the toggle-selection mode, select or deselect one element or all; no
 * redraw. Nothing in the press mode or for an index out of range. */
void wMap_SelectElement(Widget *map, int index);
void wMap_UnselectElement(Widget *map, int index);
void wMap_SelectAll(Widget *map);
void wMap_UnselectAll(Widget *map);
/* Draws element `index` in its cell when the window shows it, the ground
 * under both its pictures first (so a colour-keyed picture shows the map's
 * fill through, and nothing of a larger other look stays around it), then
 * its picture, darkened when selected without a picture of its own, cut at
 * the map's rectangle (a picture larger than its cell, or a cell past a
 * rectangle smaller than the grid). Nothing for a negative index or one
 * past the last element. */
void wMap_DrawElement(Widget *map, int index);

/* Draw slot: the fill, the shown elements, the scroll bars when the grid is
 * larger than the window, the frame (doubled while the cursor is shown);
 * nothing of it reaches outside the map's rectangle. */
void DrawMap(Widget *map);
/* Activate slot. Idle: Up, Down, Left, Right, Menu, Tab, Scratchpad, Enter
 * and Esc end the turn (1), the click key shows the cursor; a map that is
 * alone on its screen shows the cursor at once. With the cursor: arrows move
 * it (scrolling the window), the click key presses or toggles the element
 * (event 3), other keys fire event 3; event 2 is fired before each key wait;
 * Menu, Tab, Doc, Scratchpad, Enter and Esc hide the cursor again (or end
 * the turn when the map is alone). The click that shows the cursor only
 * shows it: the next click acts. A callback answer other than 1 hides the
 * cursor and becomes the result. An empty map never shows a cursor, and the
 * cursor is cut at the map's rectangle less its scroll bars. */
int ActivateMap(Widget *map);
/* Close slot: hands the pictures to the construct (unless FREED_IMAGE) and
 * frees the elements. */
void CloseMap(Widget *map);

#ifdef __cplusplus
}
#endif
#endif
