// Helpers shared by the toolkit's kinds; not part of the public API.
#ifndef PADKIT_CORE_INTERNAL_H
#define PADKIT_CORE_INTERNAL_H

#include "padkit/capacity.h"
#include "padkit/widgets.h"
#include "core/alloc.h"
#include "core/kind.h"

#ifdef __cplusplus
extern "C" {
#endif

// The construct a widget belongs to: its own, else the nearest ancestor's;
// null when none has one (the widget has never been shown).
Construct *padkit_Construct(Widget *widget);
// The screen a widget draws on: its construct's screen (padkit_Construct),
// else the video surface.
SDL_Surface *padkit_Screen(Widget *widget);
// The theme a widget draws with: its construct's theme (padkit_Construct), or
// null. Null also when the default theme could not be allocated; drawing then
// does nothing.
Theme *padkit_Theme(Widget *widget);

// The registry's root (slot 0), or null for a null construct or once the root
// has been taken out of the registry.
Widget *padkit_RegistryRoot(Construct *construct);

// Steps shared by wDrawConstruct and wActivateConstruct: gives the root a
// construct, copies the screen under the root once, and attaches `theme` (a
// new default theme when neither the construct nor the caller has one). The
// construct, or null when the root is null or no construct could be made. A
// copy or default theme that could not be allocated is tried again next time.
Construct *padkit_PrepareConstruct(Widget *root, Theme *theme);

// 1 for the kinds whose args record starts with a single `child` (window and
// dialog) instead of the container header.
int padkit_HasSingleChild(Widget *widget);
// Where a window or dialog keeps its child (the first field of its args
// record); null for other kinds or without args.
Widget **padkit_SingleChild(Widget *widget);
// The container header of a container other than window and dialog; null
// for leaves, windows, dialogs and containers without args.
LayoutArgs *padkit_LayoutArgs(Widget *widget);

#ifdef __cplusplus
}
#endif
#endif
