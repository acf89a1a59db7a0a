#include <stdio.h>

#include "padkit.h"

/* A push button and a toggle button. The callback is told 1 when a button
 * takes the focus, 3 when it is clicked and 5 when the focus leaves it. */
static int OnButton(Widget *button, int event) {
    if (event == 3) printf("clicked, mode %d\n", wButton_GetMode(button));
    return 1;
}

static Widget *Button(const char *text, int mode) {
    Widget *button = wButton(text, mode);   /* 0 push, 1 toggle off, 2 toggle on */
    wSetHeight(button, 17);   /* else it fills the height the layout offers */
    wConnect(button, OnButton);
    return button;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Buttons", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    wAddWidget(layout, Button("Push", 0));
    wAddWidget(layout, Button("Toggle", 1));
    int result = wExecConstruct(dialog, NULL);   /* 1 Enter, 0 Esc */
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
