// Helpers shared by the toolkit's kinds; not part of the public API.
#ifndef PADKIT_CORE_INTERNAL_H
#define PADKIT_CORE_INTERNAL_H

#include "padkit/widgets.h"
#include "core/alloc.h"

#ifdef __cplusplus
extern "C" {
#endif

// A new widget record of kind `type` with every field zero or null except
// `type`, and a zero-filled args record of `argsSize` bytes (none when 0).
// Null when either cannot be allocated (nothing kept).
Widget *padkit_NewWidget(int type, size_t argsSize);

// The screen a widget draws on: its construct's screen, else the video surface.
SDL_Surface *padkit_Screen(Widget *widget);
// The theme a widget draws with: its construct's theme, or null.
Theme *padkit_Theme(Widget *widget);

#ifdef __cplusplus
}
#endif
#endif
