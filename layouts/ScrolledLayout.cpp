// Scrolled layout: the basic layout's stack seen through a vertical window.
// It shares the basic layout's add and close slots; its record is the basic
// layout's header followed by the scroll offset, so it is allocated as its
// own kind rather than made from the basic layout's smaller record.
#include "padkit/ScrolledLayout.h"

#include <limits.h>

#include "core/backdrop.h"
#include "core/draw_support.h"
#include "core/internal.h"
#include "core/present.h"
#include "layouts/LayoutShared.h"
#include "padkit/BasicLayout.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "padkit/scrollbar.h"

using namespace padkit;

namespace {

// Room between the layout's edges and the stack.
constexpr int kMargin = 3;
// Width the scroll bar takes from the stack when it overflows.
constexpr int kBarRoom = 9;

// A 64-bit length as an int, clamped.
int ToInt(long long value) {
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

// An offset as stored: never below 0 (a stack pushed down would leave an
// empty band above it), never past what an int holds.
int ClampOffset(long long offset) {
    return static_cast<int>(offset < 0 ? 0 : offset > INT_MAX ? INT_MAX : offset);
}

// Strictly inside its parent's band, 2 pixels within the edges.
bool FullyVisible(const Widget *child) {
    if (!child || !child->parent) return false;
    const SDL_Rect &p = child->parent->rect;
    return p.y + 2 < child->rect.y && child->rect.y + child->rect.h + 2 < p.y + p.h;
}

// Where child `index` starts in the unscrolled stack; computed from the
// heights in 64 bits, since a stack may be longer than a rectangle's
// coordinates reach.
long long StackedTop(const Widget *layout, const ScrolledArgs *args, int index) {
    long long top = layout->rect.y + kMargin;
    bool first = true;
    for (int i = 0; i < index; ++i) {
        const Widget *child = args->children[i];
        if (!child) continue;
        top += child->rect.h + (first ? 0 : 1);
        first = false;
    }
    // One pixel between `index` and the child before it.
    return first ? top : top + 1;
}

// Places every child with its top at its stacked position less `offset`,
// centred across `width` and keeping its own height.
void PlaceStack(Widget *layout, ScrolledArgs *args, int width, long long offset) {
    const int X = layout->rect.x, Y = layout->rect.y, H = layout->rect.h;
    long long top = Y + kMargin;
    long long height = H - 2 * kMargin;
    Widget *previous = nullptr;
    for (int i = 0; i < args->count; ++i) {
        Widget *child = args->children[i];
        if (!child) continue;
        if (previous) {
            const int step = previous->rect.h + 1;
            top += step;
            height -= step;
        }
        const long long y = top - offset;
        const int heightMode = child->heightMode;
        child->heightMode = 0;
        wFindBounds(child, MakeRect(X + kMargin, ToInt(y), width, ToInt(height)), 1, 0);
        child->heightMode = heightMode;
        previous = child;
    }
}

// Moves every child's y, and the construct's focus reference, by `delta`.
void MoveStack(Widget *layout, ScrolledArgs *args, long long delta) {
    for (int i = 0; i < args->count; ++i)
        if (Widget *child = args->children[i]) child->rect.y = ClampToSint16(ToInt(child->rect.y + delta));
    if (Construct *construct = padkit_Construct(layout))
        construct->activeRect.y = ClampToSint16(ToInt(construct->activeRect.y + delta));
}

ScrolledArgs *ArgsOf(Widget *layout) { return padkit_ArgsOf<ScrolledArgs>(layout, kScrolledLayoutKind); }

// What the activation does next.
enum class Step { kActivate, kPassive, kLeave };

int NextToward(Widget *layout, ScrolledArgs *args, Direction direction) {
    return wFindNextWidget(args->children, args->count, direction, FocusReference(layout));
}

int FirstFullyVisible(const ScrolledArgs *args) {
    for (int i = 0; i < args->count; ++i)
        if (FullyVisible(args->children[i])) return i;
    return -1;
}

int LastFullyVisible(const ScrolledArgs *args) {
    for (int i = args->count - 1; i >= 0; --i)
        if (FullyVisible(args->children[i])) return i;
    return -1;
}

// Reveals child `index` by moving the stack to `offset`. The new focus is
// chosen before the redraw: drawn first, the layout would move the window
// back to the child that had the focus.
Step Reveal(Widget *layout, ScrolledArgs *args, int index, long long offset) {
    const int newOffset = ClampOffset(offset);
    MoveStack(layout, args, static_cast<long long>(args->scrollOffset) - newOffset);
    args->scrollOffset = newOffset;
    if (Focusable(args->children[index]))
        args->current = index;
    else if (args->current < 0 || !FullyVisible(args->children[args->current]))
        args->current = -1;
    wDrawWidget(layout);
    padkit_Present(padkit_Screen(layout));
    return args->current >= 0 ? Step::kActivate : Step::kPassive;
}

Step ScrollUp(Widget *layout, ScrolledArgs *args) {
    const int first = FirstFullyVisible(args);
    if (first <= 0 || !args->children[first - 1]) return Step::kLeave;
    const int Y = layout->rect.y;
    return Reveal(layout, args, first - 1, StackedTop(layout, args, first - 1) - Y - kMargin);
}

Step ScrollDown(Widget *layout, ScrolledArgs *args) {
    const int last = LastFullyVisible(args);
    if (last < 0 || last == args->count - 1 || !args->children[last + 1]) return Step::kLeave;
    const int Y = layout->rect.y, H = layout->rect.h;
    const Widget *next = args->children[last + 1];
    return Reveal(layout, args, last + 1,
                  StackedTop(layout, args, last + 1) + next->rect.h - Y - H + kMargin);
}

// Up (step -1) or Down (step +1) from the current child: the next fully
// visible child that can take the focus gets it; a child that is not fully
// visible is scrolled into view; past the end the layout is left.
Step MoveOrScroll(Widget *layout, ScrolledArgs *args, int step) {
    const int end = step < 0 ? 0 : args->count - 1;
    if (args->current == end) return Step::kLeave;
    if (args->current < 0) return step < 0 ? ScrollUp(layout, args) : ScrollDown(layout, args);
    for (int i = args->current + step; i >= 0 && i < args->count; i += step) {
        Widget *child = args->children[i];
        if (!FullyVisible(child)) return step < 0 ? ScrollUp(layout, args) : ScrollDown(layout, args);
        if (Focusable(child)) {
            args->current = i;
            return Step::kActivate;
        }
    }
    return Step::kLeave;
}

// The focus on arrival: the child the held key points to, else the current
// one, else the first focusable child of the visible run, else passive.
Step Enter(Widget *layout, ScrolledArgs *args) {
    int target;
    if (K_DOWN() || K_TAB()) target = NextToward(layout, args, kDown);
    else if (K_UP()) target = NextToward(layout, args, kUp);
    else if (K_RIGHT()) target = NextToward(layout, args, kRight);
    else if (K_LEFT()) target = NextToward(layout, args, kLeft);
    else target = args->current;
    if (target != -1 && target != args->current) {
        args->current = target;
        return Step::kActivate;
    }
    if (args->current == -1) return Step::kPassive;
    if (Focusable(args->children[args->current])) return Step::kActivate;
    args->current = -1;
    for (int i = FirstFullyVisible(args); i >= 0 && i < args->count && FullyVisible(args->children[i]); ++i) {
        if (Focusable(args->children[i])) {
            args->current = i;
            return Step::kActivate;
        }
    }
    return Step::kPassive;
}

}  // namespace

namespace padkit {

// A window onto a stack of children; activable when the stack overflows or
// a child that can take the focus is fully visible.
constexpr KindDescriptor kScrolledLayoutKind = {
    WIDGET_SCROLLED_LAYOUT, sizeof(ScrolledArgs), 1, {80, 25, 160, 190}, 1, 1, 0, 1,
    DrawScrolledLayout, ActivateScrolledLayout, CloseBasicLayout, AddBasicLayout, 0,
};

}  // namespace padkit

extern "C" {

Widget *wScrolledLayout(void) { return padkit_NewWidgetOf(&kScrolledLayoutKind); }

void DrawScrolledLayout(Widget *layout) {
    // The children are drawn before the scroll bar, with nothing else.
    padkit::BackdropKeeper behind(layout);
    ScrolledArgs *args = ArgsOf(layout);
    if (!args) return;
    const int X = layout->rect.x, Y = layout->rect.y, W = layout->rect.w, H = layout->rect.h;
    SDL_Surface *screen = padkit_Screen(layout);

    // 1. Nothing leaves the band, nor the clip already in force.
    ClipScope band(screen, MakeRect(X + 2, Y + 2, W - 4, H - 4));

    // 2. The offset of the last drawing; the field is rewritten below.
    const long long stored = args->scrollOffset;
    args->scrollOffset = 0;

    // 3. Heights, content height and overflow.
    const int cut = H - 2 * kMargin < 0 ? 0 : H - 2 * kMargin;
    long long total = 5;
    int shown = 0;
    for (int i = 0; i < args->count; ++i) {
        Widget *child = args->children[i];
        if (!child) continue;
        if (child->rect.h + 5 >= H) child->rect.h = static_cast<Uint16>(cut);
        total += child->rect.h + (shown ? 1 : 0);
        ++shown;
    }
    const bool overflows = total >= H;
    const int width = W - 2 * kMargin - (overflows ? kBarRoom : 0);
    layout->dynamism = overflows ? 1 : 0;

    // 4, 5. The stack, moved up by the stored offset.
    long long offset = stored;
    PlaceStack(layout, args, width, offset);

    // 6. The current child fully visible: left where it is when it already
    // is, else at offset 0 if that shows it, else just above the bottom edge.
    const bool hasCurrent = args->current >= 0 && args->current < args->count;
    Widget *focused = hasCurrent ? args->children[args->current] : nullptr;
    if (focused && !FullyVisible(focused)) {
        offset = 0;
        PlaceStack(layout, args, width, offset);
        if (!FullyVisible(focused)) {
            offset = StackedTop(layout, args, args->current) + focused->rect.h + kMargin - (Y + H);
            offset = ClampOffset(offset);
            PlaceStack(layout, args, width, offset);
        }
    }

    // 7. A scrolled stack ends 3 pixels above the bottom edge, not higher.
    // The stack's last pixel is at Y + total - 3 - offset.
    if (shown > 0 && offset != 0 && Y + total - 2 - offset + kMargin < Y + H) {
        offset = ClampOffset(total + 1 - H);
        PlaceStack(layout, args, width, offset);
    }
    args->scrollOffset = ClampOffset(offset);

    // 8. The children that reach into the band are drawn. Only those count
    // toward singleActivable: a field alone in view is edited at once, even
    // with a button below the fold.
    int activable = 0;
    for (int i = 0; i < args->count; ++i) {
        Widget *child = args->children[i];
        if (!child) continue;
        if (child->rect.y + child->rect.h <= Y + 2 || child->rect.y > Y + H - 4) continue;
        behind.Draw(child);
        if (!NoteDrawnChild(child, &activable)) continue;
        if (!layout->dynamism && FullyVisible(child)) layout->dynamism = 1;
    }

    // 9. The scroll bar.
    if (overflows)
        DrawVScrollBar(screen, padkit_Theme(layout), layout,
                       ToInt(total + 1), args->scrollOffset);
    // 10. The clip is put back as the band goes out of scope.
}

int ActivateScrolledLayout(Widget *layout) {
    ScrolledArgs *args = ArgsOf(layout);
    // 1.
    if (!args || args->count <= 0 || !args->children) return 0;
    if (args->current >= args->count) args->current = args->count - 1;
    if (args->current < -1) args->current = -1;

    // 2, 3. Where the focus arrives.
    Step step = Enter(layout, args);
    int result = 2;
    bool passive = false;
    for (;;) {
        if (step == Step::kActivate) {
            // 4. The current child's turn.
            result = wActivateWidget(args->children[args->current]);
            if (result <= 1) return result;
            passive = false;
        } else if (step == Step::kPassive) {
            // 5. One press, one step, however long the key is held.
            padkit_Present(padkit_Screen(layout));
            wait_no_key_pressed();
            wait_key_pressed();
            if (K_ENTER()) return 1;
            if (K_ESC()) return 0;
            result = 2;
            passive = true;
        }
        // 6. The keys.
        if (K_UP())
            step = MoveOrScroll(layout, args, -1);
        else if (K_DOWN() || K_TAB())
            step = MoveOrScroll(layout, args, +1);
        else
            step = Step::kLeave;
        if (step != Step::kLeave) continue;

        // 10. Leaving, unless the child asked to run again.
        if (result == 3) {
            step = args->current >= 0 ? Step::kActivate : Step::kPassive;
            continue;
        }
        if (passive) {
            // The enclosing layout moves the focus from the layout as a whole.
            if (Construct *construct = padkit_Construct(layout)) construct->activeRect = layout->rect;
        }
        return 2;
    }
}

}  // extern "C"
