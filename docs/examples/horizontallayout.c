#include <stdio.h>

#include "padkit.h"

/* Three buttons side by side in a horizontal layout, under a label in a
 * basic layout. Left and Right move the focus between the buttons, Tab to
 * the next one in order; Up and Down leave the row. */
static int OnFocus(Widget *button, int event) {
    if (event == 1) printf("focus %s\n", ((ButtonArgs *)button->args)->text);
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Row", "OK", "Cancel");
    Widget *column = wBasicLayout(0);
    Widget *row = wHorizontalLayout(0);
    wSetHeight(row, 23);   /* else the row takes the rest of the column */
    const char *names[] = {"Left", "Middle", "Right"};
    wAddWidget(dialog, column);
    wAddWidget(column, wLabel("Pick one:", 0));
    wAddWidget(column, row);
    for (int i = 0; i < 3; ++i) {
        Widget *button = wButton(names[i], 0);
        wSetSize(button, 70, 17);   /* else the first takes the whole row */
        wConnect(button, OnFocus);
        wAddWidget(row, button);
    }
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
