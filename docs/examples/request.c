#include <stdio.h>

#include "padkit.h"

/* Two input fields: a name (kind 4: letters, the first made upper case) and
 * an age (kind 1: digits making a value of at most 130). Keys type at the
 * end of the text and Del erases the last character (event 2 each time);
 * click validates (event 3). */
static int OnField(Widget *field, int event) {
    if (event == 2) printf("text \"%s\"\n", wRequest_GetText(field));
    if (event == 3) printf("validated \"%s\"\n", wRequest_GetText(field));
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("You", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *name = wExRequest("Name", "", 4, 20, "your name");   /* a hint while empty */
    Widget *age = wRequest("Age", "30", 1, 130);
    wConnect(name, OnField);
    wConnect(age, OnField);
    wAddWidget(dialog, layout);
    wAddWidget(layout, name);
    wAddWidget(layout, age);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
