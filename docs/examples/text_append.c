#include <stdio.h>
#include <string.h>

#include "padkit.h"

int main(void) {
    wInitSDL();
    Widget *list = wText("Milk, eggs", 3, 60);
    /* The cursor starts at 0, before "Milk": put it at the end so that
     * typing adds to the text. */
    ((TextArgs *)list->args)->cursor = (int)strlen(wText_GetText(list));
    int result = wActivateConstruct(list, NULL);   /* keeps the widgets */
    printf("%s\n", wText_GetText(list));
    wCloseConstruct(list);
    SDL_Quit();
    return result == 1 ? 0 : 1;
}
