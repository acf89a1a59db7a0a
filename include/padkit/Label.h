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

/* New label (text copied; a null text counts as empty), or null when memory
 * runs out. Alignment: horizontal = alignment % 4 (1 centred, 2 right, else
 * left); vertical: 4..7 centred, 8..11 bottom, else top. */
Widget *wExLabel(const char *text, int alignment, nSDL_Font *font);
Widget *wLabel(const char *text, int alignment);
void wLabel_SetText(Widget *label, const char *text);
void wLabel_SetFont(Widget *label, nSDL_Font *font);
void wLabel_SetAlignment(Widget *label, int alignment);
/* The label's own text (still owned by the label), or null. */
char *wLabel_GetText(Widget *label);

void DrawLabel(Widget *label);
void CloseLabel(Widget *label);

#ifdef __cplusplus
}
#endif
#endif
