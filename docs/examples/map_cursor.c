#include <stdio.h>

#include "padkit.h"

/* The element under the cursor, from the map's record (padkit/Map.h). */
static int CursorElement(Widget *map) {
    MapArgs *m = (MapArgs *)map->args;
    return (m->firstRow + m->cursorRow) * m->columns + m->firstColumn + m->cursorColumn;
}

static int OnMap(Widget *map, int event) {
    /* 3: the element under the cursor was pressed with the click key. */
    if (event == 3) printf("clicked element %d\n", CursorElement(map));
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *map = wMap(3, 3, 1, 1, 4, 0);   /* one row of three squares */
    const Uint32 colours[] = {RGB(200, 40, 40), RGB(40, 200, 40), RGB(40, 40, 200)};
    for (int i = 0; i < 3; ++i) {
        SDL_Surface *square = NewSurface(24, 24);
        DrawFillRect(square, NULL, colours[i]);
        wMap_AddElement(map, square, NULL);   /* the map frees it */
    }
    wConnect(map, OnMap);
    wExecConstruct(map, NULL);
    SDL_Quit();
    return 0;
}
