#include <stdio.h>

#include "padkit.h"

/* A button in each of the five regions of a cardinal layout. The four
 * arrows move the focus between regions by geometry, Tab in slot order
 * (north, south, west, east, centre). */
static int OnFocus(Widget *button, int event) {
    if (event == 1) printf("focus %s\n", ((ButtonArgs *)button->args)->text);
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Compass", "OK", "Cancel");
    Widget *compass = wCardinalLayout(0);
    const char *names[] = {"North", "South", "West", "East", "Centre"};
    const int slots[] = {CARDINAL_NORTH, CARDINAL_SOUTH, CARDINAL_WEST, CARDINAL_EAST,
                         CARDINAL_CENTRE};
    wAddWidget(dialog, compass);
    for (int i = 0; i < 5; ++i) {
        Widget *button = wButton(names[i], 0);   /* fills its region */
        wConnect(button, OnFocus);
        wPlaceWidget(compass, button, slots[i]);  /* wAddWidget is refused here */
    }
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
