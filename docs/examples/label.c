#include "padkit.h"

/* Three labels in a dialog: alignment 0 top left, 5 centred, 10 bottom
 * right. A label never takes the focus, so Enter or Esc ends the screen. */
int main(void) {
    wInitSDL();
    Widget *dialog = wDialog1("Labels", "OK");
    Widget *layout = wBasicLayout(0);
    Widget *left = wLabel("Top left", 0);
    Widget *centre = wLabel("Centred", 5);
    Widget *right = wLabel("Bottom right", 10);
    wAddWidget(dialog, layout);
    wAddWidget(layout, left);
    wAddWidget(layout, centre);
    wAddWidget(layout, right);
    wLabel_SetText(centre, "Centred, changed");   /* the label keeps a copy */
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    return result;   /* 1: Enter or Esc (one button confirms both) */
}
