/* A one-screen preview of the default theme, for the demo's --preview
 * option. */
#ifndef PADKIT_DEMO_PREVIEW_H
#define PADKIT_DEMO_PREVIEW_H

#ifdef __cplusplus
extern "C" {
#endif

/* Builds a default theme and paints, on the current video surface, its six
 * backgrounds with their names, its colours as swatches, all its pictures
 * and the faces 0, 2 and 4 with letters, digits, accented letters and
 * symbols; flips the screen, waits until a key is pressed and released,
 * closes the theme and returns 0. The screen is left as painted. Returns -1,
 * having drawn nothing, without a video mode or when the theme cannot be
 * built. */
int padkit_ShowThemePreview(void);

#ifdef __cplusplus
}
#endif
#endif
