// Helpers shared by the toolkit's kinds; not part of the public API.
#ifndef PADKIT_CORE_INTERNAL_H
#define PADKIT_CORE_INTERNAL_H

#include "padkit/capacity.h"
#include "padkit/widgets.h"
#include "base/alloc.h"
#include "core/present.h"
#include "core/kind.h"

#ifdef __cplusplus
extern "C" {
#endif

// The construct a widget belongs to: its own, else the nearest ancestor's;
// null when none has one (the widget has never been shown).
Construct *padkit_Construct(Widget *widget);
// The screen a widget draws on: its construct's screen (padkit_Construct),
// else the toolkit's screen (wPlatform_Screen).
SDL_Surface *padkit_Screen(Widget *widget);
// The theme a widget draws with: its construct's theme (padkit_Construct), or
// null. Null also when the default theme could not be allocated; drawing then
// does nothing.
Theme *padkit_Theme(Widget *widget);

// The registry's root (slot 0), or null for a null construct or once the root
// has been taken out of the registry.
Widget *padkit_RegistryRoot(Construct *construct);

// ---- Hand-overs (see the registry functions in padkit/widgets.h) ----

// Makes sure the construct will free `widget`: 1 when it is registered now
// or was already (or queued by the closing pass), and also when `construct`
// or `widget` is null (the widget then stays with the caller); 0 only when
// the registry cannot grow outside the closing pass, nothing changed. Sites
// that take a widget out of a tree call it first and change nothing on 0.
int padkit_KeepWidget(Construct *construct, Widget *widget);
// 1 while wCloseConstruct of `construct` is closing its widgets.
int padkit_Closing(Construct *construct);
// 1 when `block` stands in the element registry.
int padkit_HasElt(Construct *construct, void *block);
// Appends `n` null entries to the element registry at once and gives the
// index of the first, to be filled by the caller; -1, nothing changed, when
// the array cannot grow (or for a null construct or negative n).
int padkit_GrowElts(Construct *construct, int n);
// During the closing pass of `construct`: keeps `object` until the pass
// ends, then calls release(object), once however often it is held; 1. Gives
// 0 outside the pass (nothing kept), for null arguments, or when the pass
// has no room left (a kind breaking the PADKIT_HANDOVER_MAX rule): the
// object then stays the caller's.
int padkit_Hold(Construct *construct, void *object, void (*release)(void *));
// 1 when the closing pass of `construct` holds `object`.
int padkit_IsHeld(Construct *construct, const void *object);
// Gives a held object back to the caller: 1 when it was held, else 0.
int padkit_Unhold(Construct *construct, const void *object);

// Frees a tree that was never run nor drawn (no construct on its root), as
// wCloseConstruct would, without allocating anything: every widget, font,
// surface and element its close functions hand over is released once, also
// when memory has run out for good. Nothing is drawn, flipped or waited for.
// A null root, or one that already has a construct, is left alone. The
// failure paths of the ready-made screens free what they built with it.
void padkit_DiscardTree(Widget *root);

// The construct's copy of the screen under `area` (the root's rectangle):
// padkit_SaveUnder makes savedImage, of the rectangle's size and in the
// screen's own format (palette included), so that the pixels come back
// exactly on any screen, and copies what the screen shows of the rectangle
// into it (savedImage stays null when it cannot be made). padkit_RestoreUnder
// puts it back at `area`, within the screen's clip rectangle. Both work out
// the part on the screen in int: a rectangle that starts far outside the
// screen and reaches into it is copied too.
void padkit_SaveUnder(Construct *construct, SDL_Rect area);
void padkit_RestoreUnder(Construct *construct, SDL_Rect area);

// Steps shared by wDrawConstruct and wActivateConstruct: gives the root a
// construct, copies the screen under the root once, and attaches `theme` (a
// new default theme when neither the construct nor the caller has one). The
// construct, or null when the root is null or no construct could be made. A
// copy or default theme that could not be allocated is tried again next time.
Construct *padkit_PrepareConstruct(Widget *root, Theme *theme);

// wDrawWidget(widget) followed by wDrawBounds(widget), as a focused leaf is
// shown. The background behind the widget is left out when the widget's
// drawing and the frame cover it whole (KIND_FILLS_INSIDE_FRAME): the same
// pixels, without painting the background first.
void padkit_DrawFramed(Widget *widget);

// wExecCallback that also tells, through `drew` (when not null), whether its
// last step drew the widget again (and framed an activable leaf): 1 when it
// did, 0 when the callback was skipped or the widget is hidden. A loop that
// is about to draw the same widget can then only show the screen.
int padkit_ExecCallback(Widget *widget, int event, int *drew);

// Declares `callback` one of the toolkit's own callbacks that draw nothing of
// the widget they are connected to (the open and save boxes' folder-label
// callbacks draw the label only). Kept for the whole program; null, or more
// than PADKIT_OUTSIDE_DRAWERS_MAX callbacks, are ignored.
void padkit_DeclareOutsideDrawing(int (*callback)(Widget *widget, int event));

// The callback's turn of a widget that can show a change itself at less cost
// than a whole drawing. When no client code can run (the widget has no
// callback or a declared one, and the event is not 4, which goes on to the
// ancestors' callbacks), the callback runs, nothing else is drawn and
// *quiet is 1: the caller shows the change. Otherwise it is
// padkit_ExecCallback(widget, event, drew) with *quiet 0. `drew` and `quiet`
// may be null.
int padkit_ExecQuietCallback(Widget *widget, int event, int *drew, int *quiet);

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
