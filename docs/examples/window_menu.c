#include <stdio.h>
#include <string.h>

#include "padkit.h"

/* The window hands its callback to the list that shows its menu: a choice
 * comes as event 3 from that list (widget), whose selection names it. */
static int OnWindow(Widget *widget, int event) {
    if (widget->type != WIDGET_LIST || event != 3) return 1;
    const char *chosen = wList_GetSelectedStr(widget);
    if (!chosen) return 1;
    printf("chose %s\n", chosen);
    int quit = strcmp(chosen, "Quit") == 0;
    wList_DeselectAll(widget);   /* the next choice starts afresh */
    return quit ? 0 : 1;         /* 1: the window goes on; 0 ends it */
}

int main(void) {
    wInitSDL();
    Widget *window = wExWindow("Editor", NULL, wMenu_NewItemList("File", "Open|Save|Quit"));
    wAddWidget(window, wButton("Press Menu for the File menu", 0));
    wConnect(window, OnWindow);
    int result = wExecConstruct(window, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return result;
}
