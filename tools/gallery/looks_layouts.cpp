// Looks of the horizontal, cardinal and grid layouts and the panel: a row
// of buttons, the five regions with the focus in the centre, a grid of
// toggle buttons with one ticked, and a panel drawing its own picture.
#include "tools/gallery/gallery.h"

namespace {

Widget *FixedButton(const char *text, int w) {
    Widget *button = wButton(text, 0);
    if (button) button->widthMode = 0;
    return gallery::Sized(button, w, 17);
}

Widget *Row() {
    Widget *row = wHorizontalLayout(1);
    for (const char *text : {"One", "Two", "Three"}) gallery::Add(row, FixedButton(text, 60));
    return gallery::DialogOf("Horizontal layout", {gallery::Sized(row, 0, 40)});
}

// Paints a small bar chart in its area.
void Chart(Widget *panel) {
    static const int kBars[] = {30, 55, 40, 80, 65};
    SDL_Rect area = wPanel_GetArea(panel);
    SDL_Surface *screen = SDL_GetVideoSurface();
    DrawFillRect(screen, &area, RGB(250, 250, 240));
    const int step = area.w / 5;
    for (int i = 0; i < 5; ++i) {
        const int h = kBars[i] * (area.h - 4) / 100;
        DrawFillRectXY(screen, area.x + i * step + 2, area.y + area.h - 2 - h, step - 3, h,
                       RGB(40 + 40 * i, 90, 200 - 30 * i));
    }
}

Widget *Grid() {
    Widget *grid = wGridLayout(3, 2, 0);
    for (const char *text : {"1", "2", "3", "4", "5", "6"}) gallery::Add(grid, wButton(text, 1));
    return grid;
}

Widget *Compass() {
    Widget *layout = wCardinalLayout(0);
    wSetPosition(layout, 0, 0, 320, 240);
    wPlaceWidget(layout, wLabel("North: a title", 1), CARDINAL_NORTH);
    wPlaceWidget(layout, wButton("South", 0), CARDINAL_SOUTH);
    wPlaceWidget(layout, wPanel_Connect(wPanel(0), Chart), CARDINAL_WEST);
    wPlaceWidget(layout, gallery::Sized(wLabel("East", 1), 50, 0), CARDINAL_EAST);
    wPlaceWidget(layout, Grid(), CARDINAL_CENTRE);
    return layout;
}

Widget *Panel() {
    Widget *panel = wPanel_Connect(wPanel(1), Chart);
    return gallery::DialogOf("Panel", {panel});
}

const gallery::Look kLooks[] = {
    {"horizontallayout-focused", [] { gallery::Run(Row()); }, "~50 right shot: esc"},
    {"cardinallayout-centre", [] { gallery::Run(Compass()); }, "~50 up click shot: esc"},
    {"gridlayout-grey", [] { gallery::Run(Compass()); }, "~50 up shot: esc", gallery::kGrey},
    {"panel-framed", [] { gallery::Draw(Panel()); }, "shot:"},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
