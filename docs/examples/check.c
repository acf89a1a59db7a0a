#include <stdio.h>

#include "padkit.h"

/* Two check boxes; the click key ticks or clears the focused one, and its
 * callback gets event 3 after the change. */
static int OnCheck(Widget *check, int event) {
    if (event == 3) printf("ticked %d\n", wCheck_IsChecked(check));
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Options", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *sound = wCheck("Sound", 1);     /* ticked */
    Widget *music = wExCheck("Music", 0, 1); /* box at the right */
    wConnect(sound, OnCheck);
    wConnect(music, OnCheck);
    wAddWidget(dialog, layout);
    wAddWidget(layout, sound);
    wAddWidget(layout, music);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
