/* Scroll bars drawn inside a widget's rectangle. */
#ifndef PADKIT_SCROLLBAR_H
#define PADKIT_SCROLLBAR_H

#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Theme;
struct Widget;

/* Vertical bar inside the right edge of widget->rect (X, Y, W, H) for
 * content `total` pixels long of which the widget shows H pixels from pixel
 * `position`: the theme's up and down arrows at (X + W - 10, Y + 3) and
 * (X + W - 10, Y + H - 10); when H > 22 also the track (X + W - 10, Y + 10,
 * 7, H - 20) in boundsColor, the inner track (X + W - 9, Y + 11, 5, L = H -
 * 22) in lineColor and the thumb from Y + 11 + position x L / total, H x L /
 * total + 1 long (truncating divisions) and cut at the track's end, shaded
 * from boundsInnerColor (left) toward fillColor. A total of 0 gives a
 * one-pixel thumb at the top; the thumb never leaves the inner track, whatever
 * the position. Null arrow pictures are skipped; nothing at all for a null
 * surface, theme or widget. */
void DrawVScrollBar(SDL_Surface *surface, struct Theme *theme, struct Widget *widget, int total, int position);
/* Horizontal bar inside the bottom edge, the same with the axes exchanged:
 * left and right arrows at (X + 3, Y + H - 10) and (X + W - 10, Y + H - 10),
 * a track only when W > 22, the thumb shaded from its top row. */
void DrawHScrollBar(SDL_Surface *surface, struct Theme *theme, struct Widget *widget, int total, int position);

#ifdef __cplusplus
}
#endif
#endif
