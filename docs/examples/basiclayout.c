#include <stdio.h>

#include "padkit.h"

/* Three buttons stacked in a basic layout. Up and Down move the focus by
 * geometry, Tab to the next button in order; each button's callback gets
 * event 1 when the focus arrives. */
static int OnFocus(Widget *button, int event) {
    if (event == 1) printf("focus %s\n", ((ButtonArgs *)button->args)->text);
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Stack", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    const char *names[] = {"First", "Second", "Third"};
    wAddWidget(dialog, layout);
    for (int i = 0; i < 3; ++i) {
        Widget *button = wButton(names[i], 0);
        wSetHeight(button, 17);   /* one line, else the first fills the layout */
        wConnect(button, OnFocus);
        wAddWidget(layout, button);
    }
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
