// The compass example: the cardinal, grid and horizontal layouts and a panel
// that draws its own picture, in one screen.
#include "demo/example_compass.h"

#include "padkit.h"

namespace {

// Puts `child` in `slot` of the layout, or frees it when the layout cannot
// take it.
void PlaceOrDrop(Widget *layout, Widget *child, int slot) {
    if (!child || wPlaceWidget(layout, child, slot)) return;
    Construct *alone = wNewConstruct(child);
    if (!alone) return;
    wConstruct_DontSaveImage(alone);
    wCloseConstruct(child);
}

// A small bar chart in the panel's area.
void DrawChart(Widget *panel) {
    static const int kBars[] = {30, 55, 40, 80, 65};
    SDL_Rect area = wPanel_GetArea(panel);
    SDL_Surface *screen = SDL_GetVideoSurface();
    DrawFillRect(screen, &area, RGB(250, 250, 240));
    const int n = static_cast<int>(sizeof kBars / sizeof kBars[0]);
    const int step = area.w / n;
    for (int i = 0; i < n; ++i) {
        const int h = kBars[i] * (area.h - 4) / 100;
        DrawFillRectXY(screen, area.x + i * step + 2, area.y + area.h - 2 - h, step - 3, h,
                       RGB(40 + 40 * i, 90, 200 - 30 * i));
    }
}

// A push button of its own width, in a row that would give it all the room.
Widget *RowButton(const char *text) {
    Widget *button = wButton(text, 0);
    if (button) {
        button->widthMode = 0;
        button->rect.w = 90;
    }
    return button;
}

}  // namespace

extern "C" int padkit_ShowCompassExample(void) {
    Widget *layout = wCardinalLayout(0);
    if (!layout) return -1;
    wSetPosition(layout, 0, 0, 320, 240);
    PlaceOrDrop(layout, wLabel("Compass: arrows move everywhere", 1), CARDINAL_NORTH);

    Widget *row = wHorizontalLayout(0);
    if (row) {
        row->heightMode = 0;
        row->rect.h = 24;
        wAddWidget(row, RowButton("OK"));
        wAddWidget(row, RowButton("Cancel"));
    }
    PlaceOrDrop(layout, row, CARDINAL_SOUTH);

    Widget *chart = wPanel_Connect(wPanel(0), DrawChart);
    if (chart) {
        chart->widthMode = 0;
        chart->rect.w = 70;
    }
    PlaceOrDrop(layout, chart, CARDINAL_WEST);

    static const char *const kNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    Widget *grid = wGridLayout(3, 3, 0);
    for (const char *name : kNames)
        if (grid) wAddWidget(grid, wButton(name, 1));
    PlaceOrDrop(layout, grid, CARDINAL_CENTRE);
    return wExecConstruct(layout, nullptr);
}
