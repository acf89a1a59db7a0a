// Horizontal layout: the basic layout on its side. It shares the basic
// layout's record, add slot and close slot; only drawing and the arrows that
// move the focus differ.
#include "padkit/HorizontalLayout.h"

#include "core/draw_support.h"
#include "core/internal.h"
#include "layouts/LayoutShared.h"
#include "padkit/BasicLayout.h"

using namespace padkit;

namespace {

constexpr Direction kRowArrows[] = {kLeft, kRight};

}  // namespace

namespace padkit {

// A row of children filling the area it is offered; activable only while a
// drawn child is.
constexpr KindDescriptor kHorizontalLayoutKind = {
    WIDGET_HORIZONTAL_LAYOUT, sizeof(LayoutArgs), 1, {80, 25, 160, 190}, 1, 1, 0, 0,
    DrawHorizontalLayout, ActivateHorizontalLayout, CloseBasicLayout, AddBasicLayout, 0,
};

}  // namespace padkit

extern "C" {

Widget *wHorizontalLayout(int displayBounds) {
    Widget *layout = padkit_NewWidgetOf(&kHorizontalLayoutKind);
    if (!layout) return nullptr;
    layout->displayBounds = displayBounds;
    return layout;
}

void DrawHorizontalLayout(Widget *layout) {
    LayoutArgs *args = padkit_ArgsOf<LayoutArgs>(layout, kHorizontalLayoutKind);
    if (args) DrawStack(layout, args, true);
}

int ActivateHorizontalLayout(Widget *layout) {
    LayoutArgs *args = padkit_ArgsOf<LayoutArgs>(layout, kHorizontalLayoutKind);
    return RunLayoutFocus(layout, args, {kRowArrows, 2});
}

}  // extern "C"
