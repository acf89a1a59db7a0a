#include <stdio.h>

#include "padkit.h"

/* A dialog of 200 x 100 around one input field. Enter confirms (1) and Esc
 * cancels (0) from anywhere inside, also while the field is being typed
 * in; the two buttons only picture those keys and never take the focus. */
int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Rename", "OK", "Cancel");   /* the texts are the caller's */
    Widget *name = wRequest("Name", "notes", 3, 16);
    wSetSize(dialog, 200, 100);   /* centred on the screen */
    wAddWidget(dialog, name);     /* one child: a layout to hold more */
    int result = wExecConstruct(dialog, NULL);   /* frees the dialog and the field */
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
