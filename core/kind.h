// Kind descriptors: one constant record per kind of widget, from which every
// widget of that kind is made, and the few behaviour flags the core asks of a
// kind. The core reads these flags; it never tests a kind id. Not part of the
// public API.
#ifndef PADKIT_CORE_KIND_H
#define PADKIT_CORE_KIND_H

#include <stddef.h>
#include <stdlib.h>

#include "padkit/widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

// What the core needs to know of a kind beyond its slots.
enum {
    // The args record starts with a single `child` instead of the container
    // header (window, dialog).
    KIND_SINGLE_CHILD = 1 << 0,
    // Children come only through the kind's own functions: wPlaceWidget
    // refuses them (the tab layout's pages, which carry a title each).
    KIND_OWN_CHILDREN = 1 << 1,
    // Not redrawn after a callback while its displayBounds is -1 (a list that
    // stands for its popup).
    KIND_HIDDEN_WITHOUT_BOUNDS = 1 << 2,
    // Can take the focus at any size inside its parent (a pixmap scrolls).
    KIND_ANY_SIZE = 1 << 3,
    // Its descendants are "inside a dialog" (wHasDialogParent).
    KIND_DIALOG = 1 << 4,
    // Its children sit in fixed slots: a removed child leaves its slot empty
    // and the others where they are (the cardinal layout's five places).
    KIND_FIXED_SLOTS = 1 << 5,
    // Its drawing starts by filling, opaquely, its rectangle less two pixels
    // on every side, on its construct's screen, whenever the widget is more
    // than 4 pixels wide and high (the box lists' ground). With the focus
    // frame's two rings drawn after it, nothing of the background behind it
    // can show, and the core does not paint that background.
    KIND_FILLS_INSIDE_FRAME = 1 << 6,
    // Its drawing (the frame included) never reaches outside its rectangle
    // while the rectangle ends before 32768 on both axes, and calls no client
    // code. The core runs it under a clip to such a rectangle, so that a
    // container knows the neighbours' pixels untouched.
    KIND_DRAWS_INSIDE = 1 << 7,
};

// One kind of widget: the record every new widget of the kind starts from.
// Constructors then set only what depends on their arguments.
typedef struct KindDescriptor {
    int type;             // kind id (Widget.type)
    size_t argsSize;      // bytes of the kind record behind `args` (0: none)
    int isLayout;         // container flag
    SDL_Rect rect;        // default rectangle
    int widthMode;        // default size modes
    int heightMode;
    int dynamism;         // can take the focus by default
    int displayBounds;    // default focus-frame display
    void (*drawFn)(Widget *widget);
    int (*activateFn)(Widget *widget);
    void (*closeFn)(Widget *widget);
    int (*addFn)(Widget *container, Widget *child, int place);
    unsigned flags;       // KIND_ flags
} KindDescriptor;

// A new widget of `kind`: the record filled from the descriptor (everything
// else zero or null, freedArgs 0) with a zero-filled args record of
// kind->argsSize bytes. Null when either cannot be allocated (nothing kept)
// or `kind` is null. Both blocks come from the toolkit's allocator, so
// wCloseWidget releases them with free.
Widget *padkit_NewWidgetOf(const KindDescriptor *kind);

// The discard path of a constructor that fails half way: frees the widget's
// args record and the widget record, and gives null, so a constructor can end
// with `return padkit_DiscardWidget(widget);`. What the constructor itself
// allocated into args must be freed before (padkit_Discard does both);
// nothing the caller handed in is touched. Null is ignored.
Widget *padkit_DiscardWidget(Widget *widget);

// The descriptor a widget was made from; null for null or for a widget made
// without one.
const KindDescriptor *padkit_KindOf(const Widget *widget);
// 1 when the widget's kind has every flag of `flags`, else 0 (also for null).
int padkit_KindHas(const Widget *widget, unsigned flags);

// How wRemoveWidget takes a child out of a container of `kind`. A kind whose
// children come only through its own functions (KIND_OWN_CHILDREN) may keep
// more per child than the container header (the tab layout's titles), which
// the core cannot shift: it names its own removal here, for its descriptor.
// `remove` is called after the child has been registered with the
// container's construct. A later call replaces it, null forgets it; a
// container without one has its header shifted as any other. Nothing for a
// null kind or a kind id above 31.
void padkit_SetChildRemover(const KindDescriptor *kind, void (*remove)(Widget *container, Widget *child));

#ifdef __cplusplus
}

// The args record of `widget` as T when the widget is of one of `kinds`;
// null for null, another kind or a widget without args.
template <typename T, typename... Kinds>
T *padkit_ArgsOf(Widget *widget, const KindDescriptor &kind, const Kinds &...kinds) {
    if (!widget || !widget->args) return nullptr;
    const bool ours = widget->type == kind.type || ((widget->type == kinds.type) || ...);
    return ours ? static_cast<T *>(widget->args) : nullptr;
}

// Frees the blocks a constructor made (plain allocations; null ones are
// skipped), then discards the widget. Always null.
template <typename... Blocks>
Widget *padkit_Discard(Widget *widget, Blocks *...made) {
    (free(const_cast<void *>(static_cast<const void *>(made))), ...);
    return padkit_DiscardWidget(widget);
}
#endif

#endif
