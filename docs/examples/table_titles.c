#include "padkit.h"

int main(void) {
    wInitSDL();
    /* A table has no header row: its first row scrolls away with the rest.
     * Titles that stay in view are a label above it. */
    Widget *dialog = wDialog1("Scores", "OK");
    Widget *layout = wBasicLayout(0);
    Widget *titles = wLabel("Name             Score", 0);
    wSetHeight(titles, 12);
    Widget *table = wTable(2, 3, "-s-i-s-i-s-i-s-i-s-i", "Ann", 12, "Bob", 9, "Cy", 7, "Di", 5, "Ed", 3);
    wAddWidget(dialog, layout);
    wAddWidget(layout, titles);
    wAddWidget(layout, table);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    return result == 1 ? 0 : 1;
}
