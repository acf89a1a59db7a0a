#include "padkit.h"

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Hello", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *button = wButton("A button", 0);
    wSetHeight(button, 17);   /* else it takes all the height it is offered */
    wAddWidget(dialog, layout);
    wAddWidget(layout, wLabel("A label", 1));
    wAddWidget(layout, button);
    int confirmed = wExecConstruct(dialog, NULL);   /* 1 Enter, 0 Esc */
    SDL_Quit();
    return confirmed;
}
