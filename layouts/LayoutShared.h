// What the layouts with several children share: the focus loop that moves
// between children by geometry and Tab, and the bookkeeping of the children
// a drawing shows. Not part of the public API.
#ifndef PADKIT_LAYOUTS_LAYOUTSHARED_H
#define PADKIT_LAYOUTS_LAYOUTSHARED_H

#include "core/kind.h"
#include "padkit/widgets.h"

namespace padkit {

// The basic layout's kind and the ones built on its record (the scrolled
// layout's record starts with the same header).
extern const KindDescriptor kBasicLayoutKind;
extern const KindDescriptor kHorizontalLayoutKind;
extern const KindDescriptor kScrolledLayoutKind;

// The container header of a basic, horizontal or scrolled layout, else null.
LayoutArgs *StackArgs(Widget *layout);

// Directions of wFindNextWidget.
enum Direction { kLeft = 0, kRight = 1, kDown = 2, kUp = 3 };

// The arrows that move the focus inside a layout, in the order they are
// tested after a child's turn; the other arrows leave the layout (result 2).
struct FocusArrows {
    const Direction *order;
    int count;
};

// The activation of a layout whose children lie in `args`:
// 1. Entered with Down, Up, Right or Left held (tested in that order), the
//    focus goes to the nearest child that way; with Tab held, to the first
//    focusable child; else to `current` while it can take the focus, else to
//    the first focusable child. When the held arrow finds nothing and
//    `current` cannot take the focus, the first focusable child takes it.
// 2. The child's result R of 1 or less comes up unchanged.
// 3. After R >= 2: an arrow of `arrows` that is down moves to the nearest
//    child that way (none: 2); else Tab moves to the next focusable child in
//    order (none: 2); else R = 3 runs the same child again; else 2.
// 0 without children, and when the child to run is an empty slot and no
// child can take the focus (an empty slot is never activated).
int RunLayoutFocus(Widget *layout, LayoutArgs *args, FocusArrows arrows);

// The drawing of the stacking layouts: each child one pixel after the
// previous (whether or not that one was drawn) inside a 3-pixel margin, top
// to bottom and centred horizontally, or left to right and centred
// vertically when `sideBySide`; fitted by its size modes in the room left
// (never below 0), drawn when it fits. The layout's dynamism becomes that of
// its drawn children, with the singleActivable bookkeeping.
void DrawStack(Widget *layout, LayoutArgs *args, bool sideBySide);

// After drawing `child` of `layout` that was drawn activable: while the
// construct's singleActivable is set, the second such child a drawing counts
// in `drawn` clears it. Returns 1 when the child counts (it was drawn and can
// take the focus), else 0.
int NoteDrawnChild(Widget *child, int *drawn);
// Counts one more activable child of a drawing in `counted`: while the
// construct's singleActivable is set, the second one clears it. A null
// construct is ignored.
void CountActivable(Construct *construct, int *counted);

}  // namespace padkit

#endif
