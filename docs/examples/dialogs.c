#include <stdio.h>

#include "padkit.h"

/* The ready-made dialogs, one call each: a transient message, a question, a
 * popup chooser, a message box and the file-open box on the folder named on
 * the command line (else the current folder). */
int main(int argc, char **argv) {
    wInitSDL();
    wFastMsg("Loaded %i notes", 3);   /* waits for a key; only %u %i %s %c */

    int answer = wInputMsg("Quit", "Save the notes before leaving?");   /* 1 Oui, 0 Non */
    printf("question %d\n", answer);

    Menu *colours = wMenu_NewItemList("Colour", "Red|Green|Blue");
    int index;
    Menu *chosen = wPopup(colours, &index);   /* null and -1 on Esc */
    if (chosen) printf("popup %s\n", ((MenuItem *)chosen->items[index])->text);   /* an item here */
    else printf("popup none\n");
    wMenu_Close(colours);   /* the menu stays the caller's */

    wShowMsg("Done", "The notes are saved.");   /* 1 for Enter and Esc */

    char path[PADKIT_BOX_RESULT_SIZE];
    int opened = wOpenBox(argc > 1 ? argv[1] : ".", "*.txt", path);
    printf("open %d \"%s\"\n", opened, path);
    SDL_Quit();
    return 0;
}
