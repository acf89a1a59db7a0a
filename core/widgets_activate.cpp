// Activation, focus and callbacks: the blocking loops that run a screen, the
// client's callbacks, the fit rules and the spatial focus search.
#include <stdlib.h>

#include "core/internal.h"
#include "padkit/keys.h"
#include "padkit/platform.h"

namespace {

int Abs(int v) { return v < 0 ? -v : v; }

// The generic loop of a leaf that has the focus (wActivateWidget, leaf part).
int RunLeaf(Widget *widget) {
    for (;;) {
        // a. Esc cancels.
        if (K_ESC()) return 0;
        // b. The key that brought the focus here must not act again.
        wait_no_key_pressed();
        // c. The kind's own loop, or a wait for the next key.
        if (widget->activateFn) {
            int result = widget->activateFn(widget);
            if (result != 1) return result;
        } else {
            wait_key_pressed();
            if (!K_NAVIGATION()) {
                int result = wExecCallback(widget, EVENT_KEY);
                if (result != 1) return result;
            }
        }
        // d. A navigation key hands the focus to the container; a root keeps it.
        if (K_NAVIGATION()) {
            if (!widget->parent) continue;
            int result = wExecCallback(widget, EVENT_LEAVE);
            if (result != 1) return result;
            wDrawWidget(widget);  // removes the frame
            return 2;
        }
        // e. Enter confirms.
        if (K_ENTER()) return 1;
    }
}

// The loop of a root that cannot take the focus, such as a message.
int RunPassive(Widget *root) {
    for (;;) {
        if (K_ESC()) return 0;
        if (K_ENTER()) return 1;
        padkit_Present(padkit_Screen(root));
        wait_key_pressed();
        if (K_ESC()) return 0;
        if (K_ENTER()) return 1;
        // Sent again on each pass while the key stays down, as every leaf
        // does: a client may move something for as long as a key is held.
        // Esc or Enter pressed meanwhile still ends the screen at the next
        // pass.
        wExecCallback(root, EVENT_KEY);
        wDrawWidget(root);
    }
}

}  // namespace

extern "C" {

void wConnect(Widget *widget, int (*callback)(Widget *widget, int event)) {
    if (widget) widget->callback = callback;
}

void wSetDynamism(Widget *widget, int value) {
    if (!widget) return;
    widget->dynamism = value;
    // An activable leaf shows its frame only while it has the focus.
    if (!widget->isLayout && value) widget->displayBounds = 0;
}

int wExecCallback(Widget *widget, int event) { return padkit_ExecCallback(widget, event, nullptr); }

int padkit_ExecCallback(Widget *widget, int event, int *drew) {
    if (drew) *drew = 0;
    // 1. No widget, nothing to refuse.
    if (!widget) return 1;
    // 2. The widget's own callback.
    int result = 1;
    if (widget->callback)
        result = widget->callback(widget, event);
    else if (event != EVENT_KEY)
        return 1;
    // 3. An unhandled key is offered to every ancestor: the first answer other
    //    than 1 is kept, except that a 0 (cancel) always wins.
    if (event == EVENT_KEY) {
        for (Widget *up = widget->parent; up; up = up->parent) {
            if (!up->callback) continue;
            int answer = up->callback(widget, EVENT_KEY);
            if (result == 1)
                result = answer;
            else if (answer == 0)
                result = 0;
        }
    }
    // 4. Show what the callback may have changed.
    bool hidden = widget->rect.w == 0 || widget->rect.h == 0 ||
                  (widget->displayBounds == -1 && padkit_KindHas(widget, KIND_HIDDEN_WITHOUT_BOUNDS));
    if (!hidden) {
        if (event != EVENT_LEAVE && widget->dynamism && !widget->isLayout)
            padkit_DrawFramed(widget);
        else
            wDrawWidget(widget);
        if (drew) *drew = 1;
    }
    // 5.
    return result;
}

namespace {

// The callbacks declared with padkit_DeclareOutsideDrawing: code of the
// toolkit, the same for every screen of the program.
int (*outsideDrawers[PADKIT_OUTSIDE_DRAWERS_MAX])(Widget *, int);

bool DrawsOutside(int (*callback)(Widget *, int)) {
    for (auto *known : outsideDrawers)
        if (known == callback) return true;
    return false;
}

}  // namespace

void padkit_DeclareOutsideDrawing(int (*callback)(Widget *widget, int event)) {
    if (!callback || DrawsOutside(callback)) return;
    for (auto *&slot : outsideDrawers)
        if (!slot) {
            slot = callback;
            return;
        }
}

int padkit_ExecQuietCallback(Widget *widget, int event, int *drew, int *quiet) {
    if (quiet) *quiet = 0;
    if (!widget || event == EVENT_KEY || (widget->callback && !DrawsOutside(widget->callback)))
        return padkit_ExecCallback(widget, event, drew);
    if (drew) *drew = 0;
    if (quiet) *quiet = 1;
    return widget->callback ? widget->callback(widget, event) : 1;
}

int wActivateWidget(Widget *widget) {
    // 1. No widget, or one that cannot take the focus.
    if (!widget) return -1;
    if (!widget->dynamism) return 0;
    // 2. A container runs its children's loop.
    if (widget->isLayout) {
        if (!widget->activateFn) return 1;
        int result = wExecCallback(widget, EVENT_FOCUS);
        if (result != 1) return result;
        int a = widget->activateFn(widget);
        // The focus cannot leave the root: it comes back in.
        while (!widget->parent && a > 1) a = widget->activateFn(widget);
        int b = wExecCallback(widget, EVENT_LEAVE);
        return b == 1 ? a : b;
    }
    // 3. A leaf takes the focus and becomes the reference of spatial moves.
    int result = wExecCallback(widget, EVENT_FOCUS);
    if (result != 1) return result;
    wDrawBounds(widget);
    if (Construct *construct = padkit_Construct(widget)) construct->activeRect = widget->rect;
    return RunLeaf(widget);
}

int wActivateConstruct(Widget *root, Theme *theme) {
    Construct *construct = padkit_PrepareConstruct(root, theme);
    if (!construct) return -1;
    Widget *top = padkit_RegistryRoot(construct);
    if (!top) return -1;
    for (;;) {
        // 1. The whole screen.
        wDrawWidget(top);
        // 2. An activable root; -2 from a callback redraws and starts again
        //    along the path the containers' current indices record.
        if (top->dynamism) {
            int result = wActivateWidget(top);
            if (result == -2) continue;
            return result;
        }
        // 3. A passive screen.
        return RunPassive(top);
    }
}

int wExecConstruct(Widget *root, Theme *theme) {
    int result = wActivateConstruct(root, theme);
    // Whatever the result, a construct that was made is closed: a callback
    // answering -1 must not leave the screen up and its widgets unfreed.
    if (root && root->construct) wCloseConstruct(root);
    return result;
}

int wIsActivable(Widget *widget) {
    if (!widget) return 0;
    const int x = widget->rect.x, y = widget->rect.y, w = widget->rect.w, h = widget->rect.h;
    Widget *parent = widget->parent;
    if (!parent) return x + w <= PADKIT_SCREEN_W && y + h <= PADKIT_SCREEN_H ? 1 : 0;
    // Inside a container: a usable size (a pixmap may be any size) ...
    if (!padkit_KindHas(widget, KIND_ANY_SIZE)) {
        if (w <= 9 || h <= 9 || w > PADKIT_SCREEN_W || h > PADKIT_SCREEN_H) return 0;
    }
    // ... and wholly inside the container.
    const int px = parent->rect.x, py = parent->rect.y, pw = parent->rect.w, ph = parent->rect.h;
    if (x < px || y < py || x + w > px + pw || y + h > py + ph) return 0;
    return 1;
}

int wFindNextWidget(Widget **children, int count, int direction, SDL_Rect reference) {
    if (!children || count <= 0 || direction < 0 || direction > 3) return -1;
    const int rx = reference.x, ry = reference.y, rw = reference.w, rh = reference.h;
    int bestDistance = 999, bestOffset = 999, bestSize = 0, found = -1;
    for (int i = 0; i < count; ++i) {
        Widget *child = children[i];
        // 1. Empty slots and widgets that cannot take the focus.
        if (!child || !child->dynamism || !wIsActivable(child)) continue;
        const int x = child->rect.x, y = child->rect.y, w = child->rect.w, h = child->rect.h;
        // 2. The focused widget itself, or a container around it.
        if (x <= rx && x + w >= rx + rw && y <= ry && y + h >= ry + rh) continue;
        // 3. Distance along the move, spans across it.
        int distance, s, e, rs, re;
        if (direction >= 2) {
            distance = direction == 2 ? y - (ry + rh) : ry - (y + h);
            s = x, e = w, rs = rx, re = rw;
        } else {
            distance = direction == 1 ? x - (rx + rw) : rx - (x + w);
            s = y, e = h, rs = ry, re = rh;
        }
        // 4. Offset from the reference's middle, in half pixels.
        int offset = 0;
        if (!(s <= rs && s + e >= rs + re)) {
            const int middle2 = 2 * rs + re;
            const int toEnd = Abs(2 * (s + e) - middle2);
            const int toStart = Abs(2 * s - middle2);
            const int slack = toEnd - re / 20;
            offset = (toEnd == 0 || slack < 0) ? 0 : (toStart < slack ? toStart : slack);
        }
        // 5. Nearest wins; within 3 pixels the better aligned one; on a tie of
        //    alignment the one wider across the move by more than 4 pixels.
        const bool aligned = offset <= re || bestOffset > re;
        const bool ahead = distance > 0 && distance <= bestDistance + 3;
        const bool better = distance + 3 < bestDistance ||
                            (offset <= bestOffset && (offset + 2 < bestOffset || e - 4 > bestSize));
        if (aligned && ahead && better) {
            bestDistance = distance;
            bestOffset = offset;
            bestSize = e;
            found = i;
        }
    }
    // 6.
    return found;
}

int wHasDialogParent(Widget *widget) {
    if (!widget) return 0;
    for (Widget *up = widget->parent; up; up = up->parent)
        if (padkit_KindHas(up, KIND_DIALOG)) return 1;
    return 0;
}

void wSetActiveWidget(Widget *widget) {
    if (!widget || !widget->dynamism) return;
    Widget *child = widget;
    for (Widget *up = widget->parent; up; child = up, up = up->parent) {
        LayoutArgs *layout = padkit_LayoutArgs(up);
        if (!layout || !layout->children) continue;
        for (int i = 0; i < layout->count; ++i) {
            if (layout->children[i] == child) {
                layout->current = i;
                break;
            }
        }
    }
}

Widget *wGetActiveWidget(Widget *widget) {
    Widget *at = widget;
    while (at && at->isLayout) {
        Widget *next = nullptr;
        if (padkit_HasSingleChild(at)) {
            Widget **child = padkit_SingleChild(at);
            next = child ? *child : nullptr;
        } else if (LayoutArgs *layout = padkit_LayoutArgs(at)) {
            if (layout->children && layout->current >= 0 && layout->current < layout->count)
                next = layout->children[layout->current];
        }
        // A container with nothing to descend to answers for itself.
        if (!next) return at;
        at = next;
    }
    return at;
}

int wLayout_GetNumberOfChilds(Widget *widget) {
    LayoutArgs *layout = padkit_LayoutArgs(widget);
    return layout ? layout->count : -1;
}

Widget **wLayout_GetChildsList(Widget *widget) {
    LayoutArgs *layout = padkit_LayoutArgs(widget);
    return layout ? layout->children : nullptr;
}

int wLayout_GetCurrentChild(Widget *widget) {
    LayoutArgs *layout = padkit_LayoutArgs(widget);
    return layout ? layout->current : -1;
}

}  // extern "C"
