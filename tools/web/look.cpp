// padkit-look: one look of the gallery, live in a web page.
//
//   padkit-look NAME     shows the look NAME of docs/gallery/ on its
//                        hardware and prints the keys that make its picture
//
// The page's keyboard drives the screen, or the page's ?keys= script. A look
// that is only drawn, never run (its keys are a bare `shot:`), closes as
// soon as it is drawn; its picture is then shown again until the program
// ends. Exit status 0 once the screen ends, 2 for a name no look has.
#include <stdio.h>
#include <string.h>

#include "padkit/platform.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr const char *kDrawnShot = "/tmp/padkit-look.bmp";

// Shows the picture a drawn look's shot kept.
void ShowAgain(SDL_Surface *screen) {
    SDL_Surface *picture = SDL_LoadBMP(kDrawnShot);
    if (!picture) return;
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    SDL_FreeSurface(picture);
    wPlatform_Show(screen);
}

}  // namespace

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
    SDL_Surface *screen = wInitSDL();
    if (!screen) return 1;
    const bool drawn = strcmp(look->keys, "shot:") == 0;
    if (drawn) wKeys_Script((std::string("shot:") + kDrawnShot).c_str());
    look->show();
    if (drawn) ShowAgain(screen);
    SDL_Quit();
    return 0;
}
