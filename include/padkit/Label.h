/* Label: one text in one font, aligned in its rectangle. */
#ifndef PADKIT_LABEL_H
#define PADKIT_LABEL_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LabelArgs {
    char *text;        /* the label's own copy */
    nSDL_Font *font;   /* null: the theme's font */
    int alignment;     /* 4 x vertical + horizontal */
} LabelArgs;

/* New label, or null when memory runs out (nothing kept). The text is copied
 * (a null text counts as empty); `font` (null: the theme's font) is only
 * referenced, and it is freed with the construct when the label closes unless
 * freedArgs has bit 1. Alignment = 4 x vertical + horizontal: horizontal =
 * alignment % 4 (1 centred, 2 right, anything else left); vertical: 4..7
 * centred, 8..11 bottom, anything else top. So 0 is top left, 5 centred,
 * 10 bottom right. The rectangle is one line centred on the screen: width =
 * the text's width in `font` (8 pixels a character without font) + 6, height
 * 14, y 113. Passive (dynamism 0); wSetDynamism makes it take the focus like
 * any leaf without key loop. */
Widget *wExLabel(const char *text, int alignment, nSDL_Font *font);
/* wExLabel(text, alignment, null). */
Widget *wLabel(const char *text, int alignment);
/* Replaces the label's copy by a copy of `text` (which may be the label's own
 * text). Nothing for a null argument or another kind, or when the copy cannot
 * be made (the old text stays). */
void wLabel_SetText(Widget *label, const char *text);
/* Sets the font; a null font is ignored. The replaced font is not released. */
void wLabel_SetFont(Widget *label, nSDL_Font *font);
/* Sets the alignment (4 x vertical + horizontal, as for wExLabel). */
void wLabel_SetAlignment(Widget *label, int alignment);
/* The label's own text (still owned by the label), or null for a null widget
 * or another kind. None of the setters redraws. */
char *wLabel_GetText(Widget *label);

/* Slots: draw paints the text only (the background is the generic drawing's);
 * close frees the copy and registers the font unless freedArgs has bit 1. */
void DrawLabel(Widget *label);
void CloseLabel(Widget *label);

#ifdef __cplusplus
}
#endif
#endif
