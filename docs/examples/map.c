#include <stdio.h>

#include "padkit.h"

/* A palette of eight colours, four a row, three columns in view. The click
 * key shows the cursor; then the arrows move it (the window scrolls) and
 * click selects or deselects the colour under it (event 3). */
static int OnMap(Widget *map, int event) {
    MapArgs *args = map->args;
    int index = (args->firstRow + args->cursorRow) * args->columns + args->firstColumn + args->cursorColumn;
    if (event == 3) printf("element %d selected %d\n", index, wMap_IsElementSelected(map, index));
    return 1;   /* event 2 comes before every key wait of the cursor mode */
}

static SDL_Surface *Swatch(int r, int g, int b) {
    SDL_Surface *swatch = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 16, 0, 0, 0, 0);
    SDL_FillRect(swatch, NULL, SDL_MapRGB(swatch->format, r, g, b));
    return swatch;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Colours", "OK", "Cancel");
    Widget *map = wMap(3, 4, 2, 2, 4, 1);   /* 3 of 4 columns, 2 rows, toggling */
    for (int i = 0; i < 8; ++i)
        wMap_AddElement(map, Swatch(i & 1 ? 255 : 60, i & 2 ? 200 : 40, i & 4 ? 255 : 80), NULL);
    wConnect(map, OnMap);
    wAddWidget(dialog, map);
    int result = wExecConstruct(dialog, NULL);   /* the pictures are freed here */
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
