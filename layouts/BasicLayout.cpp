// Basic layout: the generic container. Children are stacked from top to
// bottom, each centred horizontally, and the focus moves among them with Up,
// Down and Tab; Left and Right leave the layout so that an enclosing
// horizontal layout can take them.
#include "padkit/BasicLayout.h"

#include <stdlib.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/keys.h"

using namespace padkit;

namespace {

// Directions of wFindNextWidget.
enum { kLeft = 0, kRight = 1, kDown = 2, kUp = 3 };
// Room between the layout's edges and its children.
constexpr int kMargin = 3;

// A stack of children filling the area it is offered; activable only while
// a drawn child is.
constexpr KindDescriptor kBasicLayoutKind = {
    WIDGET_BASIC_LAYOUT, sizeof(LayoutArgs), 1, {80, 25, 160, 190}, 1, 1, 0, 0,
    DrawBasicLayout, ActivateBasicLayout, CloseBasicLayout, AddBasicLayout, 0,
};

LayoutArgs *ArgsOf(Widget *layout) {
    return padkit_ArgsOf<LayoutArgs>(layout, kBasicLayoutKind);
}

// The first focusable child from index `from` on, or -1.
int FirstFocusable(const LayoutArgs *args, int from) {
    return padkit::FirstFocusable(args->children, args->count, from);
}

int Next(Widget *layout, const LayoutArgs *args, int direction) {
    return wFindNextWidget(args->children, args->count, direction, FocusReference(layout));
}

}  // namespace

extern "C" {

Widget *wBasicLayout(int displayBounds) {
    Widget *layout = padkit_NewWidgetOf(&kBasicLayoutKind);
    if (!layout) return nullptr;
    layout->displayBounds = displayBounds;
    return layout;
}

void DrawBasicLayout(Widget *layout) {
    LayoutArgs *args = ArgsOf(layout);
    if (!args) return;

    // 1. Activable again only if a drawn child is.
    layout->dynamism = 0;
    const int X = layout->rect.x, Y = layout->rect.y, W = layout->rect.w, H = layout->rect.h;
    int top = Y + kMargin;
    int height = H - 2 * kMargin;
    int activableDrawn = 0;
    Widget *previous = nullptr;

    for (int i = 0; i < args->count; ++i) {
        Widget *child = args->children[i];
        if (!child) continue;
        // 2. One pixel below the previous child, whether or not it was drawn.
        if (previous) {
            const int step = previous->rect.h + 1;
            top += step;
            height -= step;
        }
        SDL_Rect area = MakeRect(X + kMargin, top, W - 2 * kMargin, height);
        wFindBounds(child, area, 1, 0);
        previous = child;

        // 3. Children that do not fit are neither drawn nor counted.
        if (!wIsActivable(child)) continue;
        wDrawWidget(child);
        if (!child->construct || !child->dynamism) continue;
        Construct *construct = child->construct;
        if (construct->singleActivable && ++activableDrawn >= 2) construct->singleActivable = 0;
        layout->dynamism |= child->dynamism;
    }
}

int ActivateBasicLayout(Widget *layout) {
    LayoutArgs *args = ArgsOf(layout);
    // 1. Nothing to activate.
    if (!args || args->count == 0 || !args->children) return 0;

    // 2. Entry by the key still down when the focus arrives.
    int target;
    if (K_DOWN()) target = Next(layout, args, kDown);
    else if (K_UP()) target = Next(layout, args, kUp);
    else if (K_RIGHT()) target = Next(layout, args, kRight);
    else if (K_LEFT()) target = Next(layout, args, kLeft);
    else if (!K_TAB() && args->current >= 0 && args->current < args->count &&
             Focusable(args->children[args->current]))
        target = args->current;
    else
        target = FirstFocusable(args, 0);
    // An arrow held on entry that finds nothing in its direction keeps the
    // child at `current`; when that child cannot take the focus (a fresh
    // layout opening on a label), the first one that can takes it, otherwise
    // an arrow still held from the previous screen would end this one at once.
    const bool currentFocusable = args->current >= 0 && args->current < args->count &&
                                  Focusable(args->children[args->current]);
    if (target == -1 && !currentFocusable) target = FirstFocusable(args, 0);

    for (;;) {
        // 3. The child's turn; Enter, Esc, refusals and client values of 1
        // or less go up unchanged.
        if (target >= 0 && target < args->count) args->current = target;
        if (args->current < 0 || args->current >= args->count) args->current = 0;
        const int result = wActivateWidget(args->children[args->current]);
        if (result <= 1) return result;

        // 4. The focus tries to leave the child.
        if (K_UP()) {
            target = Next(layout, args, kUp);
            if (target == -1) return 2;
        } else if (K_DOWN()) {
            target = Next(layout, args, kDown);
            if (target == -1) return 2;
        } else if (K_TAB()) {
            target = FirstFocusable(args, args->current + 1);
            if (target == -1) return 2;
        } else if (result == 3) {
            target = args->current;
        } else {
            // Left, Right, Menu, Doc, Scratchpad and client values.
            return 2;
        }
    }
}

void CloseBasicLayout(Widget *layout) {
    LayoutArgs *args = ArgsOf(layout);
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
    LayoutArgs *args = ArgsOf(layout);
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
