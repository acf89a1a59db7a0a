/* Scroll bars drawn inside a widget's rectangle. */
#ifndef PADKIT_SCROLLBAR_H
#define PADKIT_SCROLLBAR_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Theme;
struct Widget;

/* Vertical bar inside the right edge of widget->rect for content `total`
 * pixels long shown from pixel `position`; a total of 0 gives a one-pixel
 * thumb at the top. Nothing for a null surface, theme or widget. */
void DrawVScrollBar(SDL_Surface *surface, struct Theme *theme, struct Widget *widget, int total, int position);
/* Horizontal bar inside the bottom edge, the same with the axes exchanged. */
void DrawHScrollBar(SDL_Surface *surface, struct Theme *theme, struct Widget *widget, int total, int position);

#ifdef __cplusplus
}
#endif
#endif
