// Basic layout: the generic container. Children are stacked from top to
// bottom, each centred horizontally, and the focus moves among them with Up,
// Down and Tab; Left and Right leave the layout so that an enclosing
// horizontal layout can take them.
#include "padkit/BasicLayout.h"

#include <stdlib.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "layouts/LayoutShared.h"

using namespace padkit;

namespace {

constexpr Direction kStackArrows[] = {kUp, kDown};

}  // namespace

namespace padkit {

// A stack of children filling the area it is offered; activable only while
// a drawn child is.
constexpr KindDescriptor kBasicLayoutKind = {
    WIDGET_BASIC_LAYOUT, sizeof(LayoutArgs), 1, {80, 25, 160, 190}, 1, 1, 0, 0,
    DrawBasicLayout, ActivateBasicLayout, CloseBasicLayout, AddBasicLayout, 0,
};

LayoutArgs *StackArgs(Widget *layout) {
    return padkit_ArgsOf<LayoutArgs>(layout, kBasicLayoutKind, kHorizontalLayoutKind, kScrolledLayoutKind);
}

}  // namespace padkit

extern "C" {

Widget *wBasicLayout(int displayBounds) {
    Widget *layout = padkit_NewWidgetOf(&kBasicLayoutKind);
    if (!layout) return nullptr;
    layout->displayBounds = displayBounds;
    return layout;
}

void DrawBasicLayout(Widget *layout) {
    LayoutArgs *args = padkit_ArgsOf<LayoutArgs>(layout, kBasicLayoutKind);
    if (args) DrawStack(layout, args, false);
}

int ActivateBasicLayout(Widget *layout) {
    LayoutArgs *args = padkit_ArgsOf<LayoutArgs>(layout, kBasicLayoutKind);
    return RunLayoutFocus(layout, args, {kStackArrows, 2});
}

void CloseBasicLayout(Widget *layout) {
    LayoutArgs *args = StackArgs(layout);
    if (!args || !args->children) return;
    // The construct's closing loop closes the children; those registered
    // already are refused by the registry.
    for (int i = 0; i < args->count; ++i)
        if (args->children[i]) wAddWidgetToConstruct(layout->construct, args->children[i]);
    free(args->children);
    args->children = nullptr;
    args->count = 0;
}

int AddBasicLayout(Widget *layout, Widget *child, int place) {
    LayoutArgs *args = StackArgs(layout);
    if (!args || !child || place < -1) return 0;
    if (place == -1 || place >= args->count) {
        Widget **grown = static_cast<Widget **>(
            padkit_realloc(args->children, sizeof(Widget *) * (args->count + 1)));
        if (!grown) return 0;
        grown[args->count] = child;
        args->children = grown;
        ++args->count;
        return 1;
    }
    // Replace: the old child is still freed with the construct (refused,
    // changing nothing, when the registry cannot take it). Without a
    // construct yet it goes back to the caller.
    Widget *old = args->children[place];
    if (old && old != child && !padkit_KeepWidget(layout->construct, old)) return 0;
    args->children[place] = child;
    return 1;
}

}  // extern "C"
