#include <stdio.h>

#include "padkit.h"

/* A box list of a menu with a sub-menu, and a box explorer of the folder
 * named on the command line (else the current folder). Click enters a box;
 * in it Up and Down move (event 2), click on an item chooses it (event 3),
 * click or Right opens a sub-menu or folder, Left goes back up, Enter or Esc
 * leave the box. */
static int OnBox(Widget *box, int event) {
    char path[PADKIT_LIST_PATH_SIZE] = "";
    if (event != 3) return 1;
    if (box->type == WIDGET_BOX_EXPLORER) {
        wList_GetCurrentPath(box, path);   /* the folder shown */
        printf("clicked %s in %s\n", wList_GetCurrentStr(box), path);
    } else {
        wList_GetPath(box, path);          /* the chosen item's path */
        printf("chose %s\n", path);
    }
    return 1;
}

int main(int argc, char **argv) {
    wInitSDL();
    Menu *menu = wMenu_NewItemList("Pictures", "Sea|Hills");
    wMenu_AddMenu(menu, wMenu_NewItemList("Towns", "Paris|Lyon"));
    Widget *dialog = wDialog2("Browse", "OK", "Cancel");
    Widget *layout = wHorizontalLayout(0);
    Widget *box = wBoxList(menu, 5, 1);   /* 5 rows, single choice */
    Widget *explorer = wBoxExplorer(argc > 1 ? argv[1] : ".", "*.txt", 5);
    wSetWidth(box, 100);
    wSetWidth(explorer, 110);
    wConnect(box, OnBox);
    wConnect(explorer, OnBox);
    wAddWidget(dialog, layout);
    wAddWidget(layout, box);
    wAddWidget(layout, explorer);
    int result = wExecConstruct(dialog, NULL);   /* the menus are freed here */
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
