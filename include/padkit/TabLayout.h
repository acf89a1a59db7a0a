/* Tab layout: one page at a time under a strip of titled tabs. Holding
 * Scratchpad (or Var) turns the keypad into a tab chooser: Left and Right
 * move a cursor over the tabs, Del closes a closable tab, and letting go
 * shows the chosen tab, or the next one after a plain press. */
#ifndef PADKIT_TABLAYOUT_H
#define PADKIT_TABLAYOUT_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TabEntry {
    char *title;    /* own copy */
    Uint8 closable; /* nonzero: a close mark, and Del closes it */
    int left;       /* screen x of the tab at the last drawing */
} TabEntry;

/* The record behind a tab layout's args; it starts with the container
 * header, `children` holding one page per tab. */
typedef struct TabArgs {
    int count;
    Widget **children;
    int current;      /* the tab whose page is shown */
    int cursor;       /* the chooser's tab; -1 outside the chooser */
    int visibleCount; /* tabs that fitted in the strip at the last drawing */
    TabEntry *tabs;   /* parallel to children */
} TabArgs;

/* ---- Constructors ---- */

/* A new empty tab layout at (80, 25, 160, 190), taking the area a container
 * offers, or null when memory runs out (nothing kept). Pages come only
 * through the wTab_ functions: wAddWidget and wPlaceWidget refuse it. */
Widget *wTab(void);

/* ---- Accessors ---- */

/* Puts `page` under a tab titled with a copy of `title`: place -1, or a place
 * at or past the end, appends a tab; 0 <= place < count replaces the page and
 * title of that tab (the old page is handed to the construct so that it is
 * still freed; without a construct yet it goes back to the caller). The page
 * gets the layout as parent. 1 on success; 0, and nothing changed, for a null
 * layout, title or page, another kind, a place below -1 or when memory runs
 * out, also when the construct's registry cannot grow to take the replaced
 * page (it then stays in its tab). */
int wTab_SetExTab(Widget *tab, const char *title, Widget *page, Uint8 closable, int place);
/* wTab_SetExTab(tab, title, page, 0, place). */
int wTab_SetTab(Widget *tab, const char *title, Widget *page, int place);
/* wTab_SetExTab(tab, title, page, closable, -1). */
int wTab_AddExTab(Widget *tab, const char *title, Widget *page, Uint8 closable);
/* wTab_AddExTab(tab, title, page, 0). */
int wTab_AddTab(Widget *tab, const char *title, Widget *page);
/* The page of the current tab; null without tabs, for null or another kind. */
Widget *wTab_GetCurrentWidget(Widget *tab);
/* The index of the current tab; -1 without tabs, for null or another kind. */
int wTab_GetCurrentTab(Widget *tab);
/* The title of the current tab (the layout's copy); null without tabs, for
 * null or another kind. */
char *wTab_GetCurrentTabTitle(Widget *tab);
/* Replaces the title of tab `index` by a copy of `title` (which may be a
 * title of the layout's own). When the copy cannot be made the old title
 * stays. Nothing for a null argument, another kind or an index out of
 * range. */
void wTab_SetTabTitle(Widget *tab, int index, const char *title);

/* ---- Slot functions ---- */

/* Draw slot. With tabs, at least 20 x 16: the strip of tabs along the top
 * (those that do not fit are left out, and the last one that fits becomes
 * current when the current one does not), the page frame below it, and the
 * current page fitted into it and drawn when it fits. Otherwise only a frame,
 * and the layout cannot take the focus; nor can it when not even the first
 * tab fits. Nothing is drawn outside the layout's rectangle (nor outside the
 * clip in force): the frame's shadow, which lies past it, does not show. */
void DrawTabLayout(Widget *tab);
/* Activate slot. Runs the current page; Esc and Enter in it (results of 1 or
 * less) come up unchanged. Holding Scratchpad (or Var once the page's turn
 * has ended) runs the chooser; afterwards the layout returns 2, so that the
 * enclosing layouts start over on the new page, or runs the page again after
 * a client result of 3. 0 without tabs. A page too big for the page area,
 * which the drawing leaves out, is not activated either: the layout reads
 * the keys itself as for a passive page (Esc 0, Enter 1, Scratchpad or Var
 * the chooser, an arrow, Menu or Tab 2 when it has a parent). Del on a
 * closable tab whose page the construct's registry cannot take (memory runs
 * out) leaves the tab as it is. */
int ActivateTabLayout(Widget *tab);
/* Close slot: registers every page with the construct and frees the titles
 * and both arrays. */
void CloseTabLayout(Widget *tab);

#ifdef __cplusplus
}
#endif
#endif
