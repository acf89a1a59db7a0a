#include <stdio.h>

#include "padkit.h"
#include "padkit/keyscript.h"   /* the desktop build's scripted keypad */

static int musicOn = 0;

static int OnMusic(Widget *widget, int event) {
    if (event == 3) musicOn = wButton_GetMode(widget) > 0;   /* 3: clicked */
    return 1;
}

static Widget *Toggle(const char *text) {
    Widget *button = wButton(text, 1);   /* 1: a toggle button, released */
    wSetHeight(button, 17);
    return button;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Settings", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *music = Toggle("Music");
    wConnect(music, OnMusic);
    wAddWidget(dialog, layout);
    wAddWidget(layout, Toggle("Sound"));
    wAddWidget(layout, music);

    wKeys_SetHardware(1, 1);          /* colour hardware, touchpad keypad */
    wKeys_Script("down click enter"); /* to Music, switch it on, confirm */
    int result = wExecConstruct(dialog, NULL);
    if (wKeys_Exhausted()) { /* the screen wanted more keys than scripted */ }
    wKeys_Reset();
    SDL_Quit();
    printf("result %d, music %s\n", result, musicOn ? "on" : "off");
    return result == 1 && musicOn ? 0 : 1;
}
