/* A settings form: a name, a volume and two switches in a dialog. Save
 * prints the settings on standard output; Cancel prints nothing. */
#include <stdio.h>

#include "padkit.h"

/* A toggle button one line high (a button otherwise takes all the height
 * its layout offers). */
static Widget *Switch(const char *text, int on) {
    Widget *button = wButton(text, on ? 2 : 1);
    wSetHeight(button, 17);
    return button;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Settings", "Save", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *name = wRequest("Name", "Ada", 4, 16);     /* kind 4: a name */
    Widget *volume = wRequest("Volume", "5", 1, 10);   /* kind 1: 0 to 10 */
    Widget *sound = Switch("Sound", 1);
    Widget *music = Switch("Music", 0);
    wAddWidget(dialog, layout);
    wAddWidget(layout, name);
    wAddWidget(layout, volume);
    wAddWidget(layout, sound);
    wAddWidget(layout, music);

    /* Activate, read the fields, then close: closing frees every widget. */
    int saved = wActivateConstruct(dialog, NULL);
    if (saved == 1)
        printf("name=%s volume=%d sound=%s music=%s\n", wRequest_GetText(name),
               wRequest_GetInt(volume), wButton_GetMode(sound) > 0 ? "on" : "off",
               wButton_GetMode(music) > 0 ? "on" : "off");
    wCloseConstruct(dialog);
    SDL_Quit();
    return saved == 1 ? 0 : 1;
}
