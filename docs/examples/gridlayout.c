#include <stdio.h>

#include "padkit.h"

/* Six buttons in a grid of three columns and two rows, filled row by row;
 * the first column is 60 pixels wide, the others share the rest. The arrows
 * move the focus by geometry, Tab in cell order. */
static int OnFocus(Widget *button, int event) {
    if (event == 1) printf("focus %s\n", ((ButtonArgs *)button->args)->text);
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Keys", "OK", "Cancel");
    Widget *grid = wGridLayout(3, 2, 0);
    const char *names[] = {"1", "2", "3", "4", "5", "6"};
    wGrid_SetColumnSize(grid, 0, 60);
    wAddWidget(dialog, grid);
    for (int i = 0; i < 6; ++i) {
        Widget *button = wButton(names[i], 0);   /* fills its cell */
        wConnect(button, OnFocus);
        wAddWidget(grid, button);   /* the next cell in row order */
    }
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
