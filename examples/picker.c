/* A file picker: chooses a bitmap in a folder (the first argument, else the
 * handheld's documents) with the open box, then shows the picture as large
 * as whole pixels allow, with its name, until a key is pressed. Prints the
 * path chosen; status 0 when a picture was shown. */
#include <stdio.h>
#include <string.h>

#include "padkit.h"

/* Paints `picture` centred on `screen`, each of its pixels a square of the
 * largest whole size that fits. */
static void ShowScaled(SDL_Surface *screen, SDL_Surface *picture) {
    int scale = screen->w / picture->w;
    if (screen->h / picture->h < scale) scale = screen->h / picture->h;
    if (scale < 1) scale = 1;
    int left = (screen->w - picture->w * scale) / 2;
    int top = (screen->h - picture->h * scale) / 2;
    SDL_Surface *same = SDL_ConvertSurface(picture, screen->format, SDL_SWSURFACE);
    if (!same) return;
    DrawFillRect(screen, NULL, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_LockSurface(same);
    const int bytes = same->format->BytesPerPixel;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            Uint32 colour = 0;
            memcpy(&colour, (Uint8 *)same->pixels + y * same->pitch + x * bytes, bytes);
            SDL_Rect square = {(Sint16)(left + x * scale), (Sint16)(top + y * scale),
                               (Uint16)scale, (Uint16)scale};
            SDL_FillRect(screen, &square, colour);
        }
    SDL_UnlockSurface(same);
    SDL_FreeSurface(same);
}

int main(int argc, char **argv) {
    SDL_Surface *screen = wInitSDL();
    char path[PADKIT_BOX_RESULT_SIZE] = "";
    int shown = 0;
    if (wOpenBox(argc > 1 ? argv[1] : "/documents", "*.bmp*", path) && isFile(path) == 1) {
        printf("%s\n", path);
        SDL_Surface *picture = SDL_LoadBMP(path);
        if (picture && screen) {
            ShowScaled(screen, picture);
            const char *name = strrchr(path, '/');
            wFastMsg("%s", name ? name + 1 : path);   /* waits for a key */
            shown = 1;
        }
        if (picture) SDL_FreeSurface(picture);
    }
    SDL_Quit();
    return shown ? 0 : 1;
}
