// Test-only kinds built on the core alone, for tests that need widgets before
// (or without) the real kinds: a leaf that paints a colour, a container that
// stacks nothing and simply holds its children, and a one-child frame.
#ifndef PADKIT_TEST_WIDGETS_H
#define PADKIT_TEST_WIDGETS_H

#include "padkit.h"

// A widget record of kind `type` with everything zero or null but its kind,
// and a zero-filled args record of `argsSize` bytes (none for 0). It carries
// the core's behaviour flags of the real kind `type` (single child for window
// and dialog, own children for the tab layout...), so that a stand-in
// behaves as that kind does in the core. Null when memory runs out.
Widget *NewBareWidget(int type, size_t argsSize);

// Leaf of kind `type` (a label's id unless told otherwise), not activable,
// displayBounds 0. When drawn it fills its rectangle with its colour (if one
// was set with SetPatchColour) and counts the drawing. Null when memory runs
// out.
Widget *NewPatch(int x, int y, int w, int h, int type = WIDGET_LABEL);
void SetPatchColour(Widget *patch, Uint8 r, Uint8 g, Uint8 b);
// Drawings of a patch, box or frame so far.
int DrawsOf(Widget *widget);
// Activations (runs of the activate slot) of a box or frame so far.
int ActivationsOf(Widget *widget);

// Container (basic layout id unless told otherwise, container header first in its args) at the
// given rectangle, not activable. Add: place -1 or past the end appends, a
// place inside replaces (the old child goes to the construct). Draw: draws
// every child where it stands, without fitting. Activate: activates the child
// at `current` and returns its result (0 without children). Close: registers
// every child, as real containers do. Null when memory runs out.
Widget *NewBox(int x, int y, int w, int h, int type = WIDGET_BASIC_LAYOUT);

// One-child container whose args start with `child`, of kind `type` (window
// or dialog id). Add replaces the child; draw, activate and close as a box.
Widget *NewFrame(int type, int x, int y, int w, int h);

#endif
