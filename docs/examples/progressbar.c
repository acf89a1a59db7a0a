#include <stdio.h>

#include "padkit.h"

/* A progress bar that only shows a value, and two sliders (active bars):
 * click enters its value mode, Left and Right step the value (event 2 at
 * each step), click, Enter or Esc leave the mode. */
static int OnSlider(Widget *bar, int event) {
    if (event == 2) printf("value %d\n", wPBar_GetValue(bar));
    if (event == 3) printf("action\n");   /* entering the mode; click or Enter in it */
    return 1;
}

int main(void) {
    SDL_Surface *screen = wInitSDL();
    Uint32 start = SDL_MapRGB(screen->format, 40, 160, 40);
    Uint32 end = SDL_MapRGB(screen->format, 200, 240, 120);
    Widget *dialog = wDialog2("Volume", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *done = wProgressBar(10, 7, start, end);          /* 7 out of 10 */
    Widget *volume = wActiveProgressBar(10, 3, start, end);  /* sliders */
    Widget *bass = wActiveProgressBar(10, 5, start, end);
    wConnect(volume, OnSlider);
    wConnect(bass, OnSlider);
    wAddWidget(dialog, layout);
    wAddWidget(layout, wLabel("Done", 0));
    wAddWidget(layout, done);
    wAddWidget(layout, wLabel("Volume", 0));
    wAddWidget(layout, volume);
    wAddWidget(layout, wLabel("Bass", 0));
    wAddWidget(layout, bass);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
