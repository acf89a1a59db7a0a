#include <stdio.h>
#include <string.h>

#include "padkit.h"

/* A program's main screen: a window with a title, a menu opened by the Menu
 * key, and its content. Enter does not end a window; Esc does (0), and so
 * does a callback answer of 0, as "Quit" gives here (a root window given an
 * answer above 1 starts again). */
static int OnWindow(Widget *widget, int event) {
    if (widget->type == WIDGET_LIST && event == 3) {   /* a menu entry chosen */
        const char *chosen = wList_GetSelectedStr(widget);
        printf("menu %s\n", chosen);
        if (strcmp(chosen, "Quit") == 0) return 0;     /* ends the window with 0 */
    }
    return 1;
}

static int OnButton(Widget *button, int event) {
    if (event == 3) printf("clicked %s\n", ((ButtonArgs *)button->args)->text);
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *window = wExWindow("Notes", NULL, wMenu_NewItemList("Menu", "New|Open|Quit"));
    Widget *layout = wBasicLayout(0);
    const char *names[] = {"Shopping", "Ideas"};
    wConnect(window, OnWindow);   /* the menu's events come here too */
    wAddWidget(window, layout);
    for (int i = 0; i < 2; ++i) {
        Widget *button = wButton(names[i], 0);
        wSetHeight(button, 17);
        wConnect(button, OnButton);
        wAddWidget(layout, button);
    }
    int result = wExecConstruct(window, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
