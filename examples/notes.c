/* A notes list: reads its notes from a configuration file of key=value
 * lines (the first argument, else notes.cfg):
 *     title=My notes
 *     count=3
 *     note1=Buy milk
 *     ...
 * shows them in a list beside a field for a new note's name, and on OK
 * prints the note chosen in the list and the new name. */
#include <stdio.h>
#include <stdlib.h>

#include "padkit.h"

/* The notes of `file` as a menu titled by its "title" key; null when the
 * file holds no notes or memory runs out. */
static Menu *ReadNotes(FILE *file) {
    char *title = cfgFile_GetStr(file, "title");
    Menu *notes = wMenu(title ? title : "Notes");
    free(title);
    int count = cfgFile_GetInt(file, "count");
    for (int i = 1; notes && i <= count; ++i) {
        char key[16];
        snprintf(key, sizeof key, "note%d", i);
        char *note = cfgFile_GetStr(file, key);
        if (note) wMenu_AddItem(notes, note);   /* the menu keeps a copy */
        free(note);
    }
    if (notes && notes->count == 0) {
        wMenu_Close(notes);
        return NULL;
    }
    return notes;
}

int main(int argc, char **argv) {
    FILE *file = fopen(argc > 1 ? argv[1] : "notes.cfg", "r");
    Menu *notes = file ? ReadNotes(file) : NULL;
    if (file) fclose(file);
    if (!notes) {
        fprintf(stderr, "notes: no notes to show\n");
        return 2;
    }
    wInitSDL();
    Widget *dialog = wDialog2("Notes", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *list = wList(notes);   /* the list frees the menu at close */
    Widget *name = wRequest("New", "", 0, 24);
    wAddWidget(dialog, layout);
    wAddWidget(layout, list);
    wAddWidget(layout, name);

    int confirmed = wActivateConstruct(dialog, NULL);
    if (confirmed == 1) {
        const char *chosen = wList_GetCurrentStr(list);
        printf("chosen=%s new=%s\n", chosen ? chosen : "", wRequest_GetText(name));
    }
    wCloseConstruct(dialog);
    SDL_Quit();
    return confirmed == 1 ? 0 : 1;
}
