#include <stdio.h>

#include "padkit.h"

/* Two drop-down lists: click opens the popup (event 2), Up and Down move in
 * it (event 2 at each move), click or Enter chooses (event 3). The first
 * list takes one choice; the second any number, click toggling each item
 * and Enter closing the popup. */
static int OnList(Widget *list, int event) {
    if (event == 3) printf("chosen %s, %d selected\n", wList_GetCurrentStr(list),
                           wList_GetNumberOfSelectedItems(list));
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Order", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *fruit = wList(wMenu_NewItemList("Fruit", "Apple|Banana|Cherry"));
    Widget *extras = wExList(wMenu_NewItemList("Extras", "Cream|Sugar|Nuts"), 0, 0);
    wConnect(fruit, OnList);
    wConnect(extras, OnList);
    wAddWidget(dialog, layout);
    wAddWidget(layout, fruit);
    wAddWidget(layout, extras);
    int result = wExecConstruct(dialog, NULL);   /* the menus are freed here */
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
