#include <stdio.h>

#include "padkit.h"

/* Two pages under tabs. Scratchpad (or Var) pressed and let go shows the
 * next tab; held, it is a tab chooser where Left and Right move the cursor
 * and letting go shows the tab under it. */
static Widget *tabs;

static int OnCheck(Widget *check, int event) {
    if (event == 3)
        printf("%s: %s %d\n", wTab_GetCurrentTabTitle(tabs), ((CheckArgs *)check->args)->text,
               wCheck_IsChecked(check));
    return 1;
}

static Widget *Connected(Widget *check) {
    wConnect(check, OnCheck);
    return check;
}

static Widget *Page(const char *a, const char *b) {
    Widget *page = wBasicLayout(0);
    wAddWidget(page, Connected(wCheck(a, 0)));
    wAddWidget(page, Connected(wCheck(b, 1)));
    return page;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Settings", "OK", "Cancel");
    tabs = wTab();
    wTab_AddTab(tabs, "Sound", Page("Music", "Effects"));   /* the title is copied */
    wTab_AddTab(tabs, "Screen", Page("Night", "Large"));
    wAddWidget(dialog, tabs);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
