#include <stdio.h>

#include "padkit.h"

/* A panel the program paints itself: five bars, the digit keys 1 to 5
 * picking one. The panel is made activable, so its keys other than the
 * focus keys reach its callback as event 4, once per press; the panel is
 * drawn again after every callback. */
static int position = 2;

static void DrawBars(Widget *panel) {
    SDL_Rect area = wPanel_GetArea(panel);   /* inside the focus frame */
    SDL_Surface *screen = wGetConstruct(panel)->screen;
    for (int i = 0; i < 5; ++i) {
        SDL_Rect bar = {(Sint16)(area.x + 10 + 40 * i), (Sint16)(area.y + 10), 30, (Uint16)(area.h - 20)};
        DrawFillRect(screen, &bar, i == position ? RGB(220, 60, 60) : RGB(90, 90, 160));
    }
}

static int OnPanel(Widget *panel, int event) {
    (void)panel;
    int digit = K_getNumericKey();   /* '0' to '9', or 0 */
    if (event == 4 && digit >= '1' && digit <= '5') {
        position = digit - '1';
        printf("bar %d\n", position + 1);
    }
    return 1;
}

int main(void) {
    wInitSDL();
    Widget *dialog = wDialog2("Bars", "OK", "Cancel");
    Widget *panel = wPanel(0);
    wPanel_Connect(panel, DrawBars);
    wSetDynamism(panel, 1);   /* takes the focus, its keys reach the callback */
    wConnect(panel, OnPanel);
    wAddWidget(dialog, panel);
    int result = wExecConstruct(dialog, NULL);
    SDL_Quit();
    printf("result %d\n", result);
    return 0;
}
