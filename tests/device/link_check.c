/* A handheld program in C, as small as can be: a screen, a dialog, the
 * open box. It is only linked, never run: the link proves that the toolkit
 * needs nothing beyond newlib, the SDL port and the runtime. */
#include "padkit.h"

int main(void) {
    char chosen[PADKIT_BOX_RESULT_SIZE];
    SDL_Surface *screen = wInitSDL();
    if (!screen) return 1;
    Widget *dialog = wDialog2("padkit", "OK", "Cancel");
    wAddWidget(dialog, wLabel("Linked for the handheld", 1));
    wExecConstruct(dialog, NULL);
    wOpenBox("/documents", "*.bmp*", chosen);
    SDL_Quit();
    return 1;
}
