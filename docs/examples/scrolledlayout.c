#include <stdio.h>

#include "padkit.h"

/* Twelve check boxes in a scrolled layout: more than its height shows, so
 * it draws a scroll bar and scrolls to keep the focused box in view as Down
 * and Up move the focus. */
static int OnCheck(Widget *check, int event) {
    if (event == 3) printf("%s %d\n", ((CheckArgs *)check->args)->text, wCheck_IsChecked(check));
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Options", "OK", "Cancel");
    Widget *scrolled = wScrolledLayout();
    const char *names[] = {"Sound", "Music", "Vibrate", "Clock", "Grid", "Hints",
                           "Timer", "Colour", "Night", "Large", "Fast", "Save"};
    wAddWidget(dialog, scrolled);
    for (int i = 0; i < 12; ++i) {
        Widget *check = wCheck(names[i], 0);
        wConnect(check, OnCheck);
        wAddWidget(scrolled, check);
    }
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
