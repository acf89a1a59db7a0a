// padkit-look: one look of the gallery, live in a web page.
//
//   padkit-look NAME     shows the look NAME of docs/gallery/ on its
//                        hardware and prints the keys that make its picture
//
// The page's keyboard drives the screen, or the page's ?keys= script. Exit
// status 0 once the screen ends, 2 for a name no look has.
#include <stdio.h>

#include "tools/gallery/gallery.h"

int main(int argc, char **argv) {
    const gallery::Look *look = argc > 1 ? gallery::FindLook(argv[1]) : nullptr;
    if (!look) {
        fprintf(stderr, "usage: padkit-look NAME (a look of the gallery)\n");
        return 2;
    }
    printf("%s: the picture is taken at shot: in \"%s\"\n", look->name, look->keys);
    if (look->screen == gallery::kGrey)
        wKeys_SetHardware(0, 0);
    else
        wKeys_SetHardware(1, 1);
    if (!wInitSDL()) return 1;
    look->show();
    SDL_Quit();
    return 0;
}
