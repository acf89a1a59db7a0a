#include <stdio.h>

#include "padkit.h"

/* An editable text and a read-only one. Click opens the editor (event 3):
 * the cursor starts at the beginning of the text, keys are typed at the
 * cursor (event 2), the arrows move it, Enter or click close the editor
 * (event 3). The read-only text only scrolls. */
static int OnText(Widget *text, int event) {
    if (event == 2) printf("text \"%s\"\n", wText_GetText(text));
    if (event == 3) printf("action\n");
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Note", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *note = wExText("Milk and bread", 3, 200, NULL, "write here");
    Widget *help = wUnEditableText("Click the note to edit it. Enter or click ends the"
                                   " editing; Esc cancels the screen. This help is longer"
                                   " than its rows, so it takes the focus and scrolls.", 3);
    wConnect(note, OnText);
    wAddWidget(dialog, layout);
    wAddWidget(layout, note);
    wAddWidget(layout, help);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
