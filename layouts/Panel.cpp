// Panel: a bare widget whose drawing is the client's.
#include "padkit/Panel.h"

#include "core/draw_support.h"
#include "core/internal.h"

namespace {

// No record and no slot of its own until the client connects a drawing.
constexpr KindDescriptor kPanelKind = {
    WIDGET_PANEL, 0, 0, {80, 25, 160, 190}, 1, 1, 0, 0, nullptr, nullptr, nullptr, nullptr, 0,
};

bool IsPanel(const Widget *widget) { return widget && widget->type == kPanelKind.type; }

}  // namespace

extern "C" {

Widget *wPanel(int displayBounds) {
    Widget *panel = padkit_NewWidgetOf(&kPanelKind);
    if (!panel) return nullptr;
    panel->displayBounds = displayBounds;
    return panel;
}

Widget *wPanel_Connect(Widget *panel, void (*drawFunction)(Widget *panel)) {
    if (IsPanel(panel)) panel->drawFn = drawFunction;
    return panel;
}

SDL_Rect wPanel_GetArea(Widget *panel) {
    if (!IsPanel(panel)) return SDL_Rect{0, 0, 0, 0};
    SDL_Rect area = wGetPosition(panel);
    if (panel->displayBounds == 0) return area;
    return padkit::MakeRect(area.x + 2, area.y + 2, area.w - 4, area.h - 4);
}

}  // extern "C"
