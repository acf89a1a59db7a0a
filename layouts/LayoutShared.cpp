// The focus loop and drawing bookkeeping of the layouts with several
// children.
#include "layouts/LayoutShared.h"

#include "core/backdrop.h"
#include "core/draw_support.h"
#include "padkit/keys.h"

namespace padkit {
namespace {

bool InRange(const LayoutArgs *args, int index) { return index >= 0 && index < args->count; }

int Next(Widget *layout, const LayoutArgs *args, Direction direction) {
    return wFindNextWidget(args->children, args->count, direction, FocusReference(layout));
}

int (*const kArrowKeys[])(void) = {K_LEFT, K_RIGHT, K_DOWN, K_UP};

// 1. The child the focus goes to when it arrives, or -1.
int EntryTarget(Widget *layout, LayoutArgs *args) {
    int target;
    if (K_DOWN()) target = Next(layout, args, kDown);
    else if (K_UP()) target = Next(layout, args, kUp);
    else if (K_RIGHT()) target = Next(layout, args, kRight);
    else if (K_LEFT()) target = Next(layout, args, kLeft);
    else if (!K_TAB() && InRange(args, args->current) && Focusable(args->children[args->current]))
        return args->current;
    else
        return FirstFocusable(args->children, args->count, 0);
    // An arrow held on entry that finds nothing in its direction keeps the
    // child at `current`; when that child cannot take the focus (a fresh
    // layout opening on a label or an empty slot), the first one that can
    // takes it, otherwise an arrow still held from the previous screen would
    // end this one at once.
    const bool currentFocusable =
        InRange(args, args->current) && Focusable(args->children[args->current]);
    if (target == -1 && !currentFocusable) target = FirstFocusable(args->children, args->count, 0);
    return target;
}

}  // namespace

int RunLayoutFocus(Widget *layout, LayoutArgs *args, FocusArrows arrows) {
    if (!args || args->count <= 0 || !args->children) return 0;
    int target = EntryTarget(layout, args);
    for (;;) {
        // 2. The child's turn.
        if (InRange(args, target)) args->current = target;
        if (!InRange(args, args->current)) args->current = 0;
        Widget *child = args->children[args->current];
        if (!child) return 0;
        const int result = wActivateWidget(child);
        if (result <= 1) return result;

        // 3. The focus tries to leave the child.
        bool moved = false;
        for (int i = 0; i < arrows.count && !moved; ++i) {
            if (!kArrowKeys[arrows.order[i]]()) continue;
            target = Next(layout, args, arrows.order[i]);
            if (target == -1) return 2;
            moved = true;
        }
        if (moved) continue;
        if (K_TAB()) {
            target = FirstFocusable(args->children, args->count, args->current + 1);
            if (target == -1) return 2;
        } else if (result == 3) {
            target = args->current;
        } else {
            // The other arrows, Menu, Doc, Scratchpad and client values.
            return 2;
        }
    }
}

void DrawStack(Widget *layout, LayoutArgs *args, bool sideBySide) {
    constexpr int kMargin = 3;
    // The layout draws nothing but its children.
    BackdropKeeper behind(layout);
    // 1. Activable again only if a drawn child is.
    layout->dynamism = 0;
    const int X = layout->rect.x, Y = layout->rect.y, W = layout->rect.w, H = layout->rect.h;
    // The running edge and the room left along the stacking axis.
    int edge = (sideBySide ? X : Y) + kMargin;
    int room = (sideBySide ? W : H) - 2 * kMargin;
    int activableDrawn = 0;
    Widget *previous = nullptr;
    for (int i = 0; i < args->count; ++i) {
        Widget *child = args->children[i];
        if (!child) continue;
        // 2. One pixel past the previous child.
        if (previous) {
            const int step = (sideBySide ? previous->rect.w : previous->rect.h) + 1;
            edge += step;
            room -= step;
        }
        if (sideBySide)
            wFindBounds(child, MakeRect(edge, Y + kMargin, room, H - 2 * kMargin), 0, 1);
        else
            wFindBounds(child, MakeRect(X + kMargin, edge, W - 2 * kMargin, room), 1, 0);
        previous = child;

        // 3. Children that do not fit are neither drawn nor counted.
        if (!wIsActivable(child)) continue;
        behind.Draw(child);
        if (NoteDrawnChild(child, &activableDrawn)) layout->dynamism |= child->dynamism;
    }
}

int NoteDrawnChild(Widget *child, int *drawn) {
    if (!child->construct || !child->dynamism) return 0;
    CountActivable(child->construct, drawn);
    return 1;
}

void CountActivable(Construct *construct, int *counted) {
    if (construct && construct->singleActivable && ++*counted >= 2) construct->singleActivable = 0;
}

}  // namespace padkit
