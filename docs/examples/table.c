#include <stdio.h>

#include "padkit.h"

/* A table of three columns, four rows in view, six rows in all: it scrolls,
 * so it takes the focus; click starts scrolling, Up and Down move the rows
 * by one, click, Enter or Esc stop. The table sends no events. The first
 * row is no fixed header: it scrolls away with the others. */
int main(void) {
    wInitSDL();
    Widget *dialog = wDialog1("Scores", "OK");
    Widget *table = wTable(3, 4, "-s-s-s", "Name", "Games", "Mean");
    const char *names[] = {"Ann", "Bob", "Cyd", "Dan", "Eve"};
    for (int i = 0; i < 5; ++i) {
        wTable_AddString(table, names[i]);   /* the caller's text, not copied */
        wTable_AddInt(table, 10 + 3 * i);
        wTable_AddFloat(table, 2.5f * i);    /* 0 shows as an empty cell */
    }
    wAddWidget(dialog, table);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
