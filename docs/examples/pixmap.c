#include <stdio.h>

#include "padkit.h"

/* A picture larger than its widget: the pixmap shows a window onto it with
 * scroll bars and takes the focus; the click key enters the scroll mode
 * (event 2), where the arrows move the window, and click leaves it. */
static int OnPixmap(Widget *pixmap, int event) {
    PixmapArgs *args = pixmap->args;
    if (event == 2) printf("scroll mode\n");
    if (event == 3) printf("action at %d,%d\n", args->scrollX, args->scrollY);
    return 1;
}

/* A 240 x 160 picture of coloured squares, made here instead of loaded. */
static SDL_Surface *Squares(void) {
    SDL_Surface *picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 240, 160, 16, 0, 0, 0, 0);
    for (int y = 0; y < 160; y += 20)
        for (int x = 0; x < 240; x += 20) {
            SDL_Rect square = {(Sint16)x, (Sint16)y, 20, 20};
            SDL_FillRect(picture, &square, SDL_MapRGB(picture->format, x, y + 60, 255 - x));
        }
    return picture;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Picture", "OK", "Cancel");
    Widget *pixmap = wPixmapSurface(Squares());   /* the surface is the pixmap's now */
    wSetSize(pixmap, 120, 90);                    /* a window onto the picture */
    wConnect(pixmap, OnPixmap);
    wAddWidget(dialog, pixmap);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
