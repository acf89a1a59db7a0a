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

// Room between the layout's edges and its children.
constexpr int kMargin = 3;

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
    if (!args) return;

    // 1. Activable again only if a drawn child is.
    layout->dynamism = 0;
    const int X = layout->rect.x, Y = layout->rect.y, W = layout->rect.w, H = layout->rect.h;
    int left = X + kMargin;
    int width = W - 2 * kMargin;
    int activableDrawn = 0;
    Widget *previous = nullptr;

    for (int i = 0; i < args->count; ++i) {
        Widget *child = args->children[i];
        if (!child) continue;
        // 2. One pixel right of the previous child, whether or not it was
        // drawn.
        if (previous) {
            const int step = previous->rect.w + 1;
            left += step;
            width -= step;
        }
        wFindBounds(child, MakeRect(left, Y + kMargin, width, H - 2 * kMargin), 0, 1);
        previous = child;

        // 3. Children that do not fit are neither drawn nor counted.
        if (!wIsActivable(child)) continue;
        wDrawWidget(child);
        if (NoteDrawnChild(child, &activableDrawn)) layout->dynamism |= child->dynamism;
    }
}

int ActivateHorizontalLayout(Widget *layout) {
    LayoutArgs *args = padkit_ArgsOf<LayoutArgs>(layout, kHorizontalLayoutKind);
    return RunLayoutFocus(layout, args, {kRowArrows, 2});
}

}  // extern "C"
