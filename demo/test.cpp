// The demo: paints the screen and opens the file-open box on the documents
// folder, filtered to bitmap files, then shows the chosen picture until a key
// is pressed.
//
//   padkit-demo [FOLDER]     browse FOLDER (else $PADKIT_DOCUMENTS, else the
//                            sample documents shipped beside the demo)
//   padkit-demo --preview    show the default theme's pictures and faces
//   padkit-demo --example    show an example dialog, the compass screen, an
//                            example window, then a scrolled form
//
// Without a display the demo runs headless on SDL's dummy driver; keys then
// come from PADKIT_KEYS. On the handheld it takes no argument and browses
// "/documents". A confirmed choice is printed on standard output (the
// handheld shows nothing). Like the handheld's programs it ends with status 1.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "padkit.h"
#include "demo/example_compass.h"
#include "demo/example_dialog.h"
#include "demo/example_form.h"
#include "demo/example_window.h"
#include "demo/preview.h"

#ifndef PADKIT_SOURCE_DIR
#define PADKIT_SOURCE_DIR "."
#endif

namespace {

// On the handheld the documents live in "/documents"; a desktop has none.
const char *DocumentsFolder(int argc, char **argv) {
#ifdef PADKIT_DEVICE
    (void)argc;
    (void)argv;
    return "/documents";
#else
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-') return argv[i];
    const char *fromEnvironment = getenv("PADKIT_DOCUMENTS");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return PADKIT_SOURCE_DIR "/demo/documents";
#endif
}

// Shows the chosen picture until a key is pressed; nothing when the choice
// is not a picture the pixmap can load (a folder, a damaged file).
void ShowPicture(const char *path) {
    Widget *picture = wPixmapBMP(path);
    if (!picture) return;
    wDrawConstruct(picture, NULL);
    wait_key_pressed();
    wCloseConstruct(picture);
}

bool HasOption(int argc, char **argv, const char *option) {
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], option) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    SDL_Surface *screen = wInitSDL();
    if (HasOption(argc, argv, "--preview")) {
        padkit_ShowThemePreview();
    } else if (HasOption(argc, argv, "--example")) {
        padkit_ShowExampleDialog();
        padkit_ShowCompassExample();
        padkit_ShowExampleWindow();
        padkit_ShowFormExample();
    } else {
        char buffer[PADKIT_BOX_RESULT_SIZE];
        buffer[0] = '\0';
        if (screen) DrawFillRect(screen, NULL, SDL_MapRGB(screen->format, 125, 212, 96));
        // The choice, for the desktop's terminal, then the picture itself.
        if (wOpenBox(DocumentsFolder(argc, argv), "*.bmp*", buffer) == 1) {
            printf("%s\n", buffer);
            ShowPicture(buffer);
        }
    }
    SDL_Quit();
    return 1;
}
