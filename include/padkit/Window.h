/* Window: the full-screen frame of an application's main screen, with an
 * optional title strip and icon, one content widget and an optional drop-down
 * menu opened with the Menu key. */
#ifndef PADKIT_WINDOW_H
#define PADKIT_WINDOW_H

#include "widgets.h"
#include "menus.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct WindowArgs {
    Widget *child;               /* the content, null until one is added */
    char *title;                 /* own copy; null: no title strip */
    Background *titleBackground; /* the client's strip fill, or null */
    SDL_Surface *icon;           /* 11 x 11 picture left in the strip, or null */
    Widget *menuList;            /* zero-size list showing the menu, or null */
} WindowArgs;

/* ---- Constructors ---- */

/* A new window over the whole screen (0, 0, 320, 240), activable, or null
 * when memory runs out; nothing is kept then, and `menu` stays the caller's.
 * The title is copied (null: no title strip). `iconData`, when not null, is a
 * picture in the embedded 16-bit layout (nSDL_LoadImage) whose pure red
 * pixels are transparent; data that is not such a picture gives no icon. A
 * non-null `menu` is shown by a list of size 0 (wWindow_GetList) when Menu is
 * pressed; the window's list owns it unless the window's freedArgs has bit 2
 * when it is drawn or closed. */
Widget *wExWindow(const char *title, Uint16 *iconData, Menu *menu);
/* wExWindow(title, null, null). */
Widget *wWindow(const char *title);

/* ---- Accessors ---- */

/* Replaces the title by a copy of `title` (which may be the window's own); a
 * window without title gets one. When the copy cannot be made the old title
 * stays. Nothing for a null argument or a widget of another kind. */
void wWindow_SetTitle(Widget *window, const char *title);
/* Paints the title strip with `background` instead of the theme's
 * titleBackground. The window owns it: it is freed (with its image) when the
 * window closes, unless freedArgs has bit 8. A replaced background is not
 * released. Nothing for a null argument or a widget of another kind. */
void wWindow_SetTitleBackground(Widget *window, Background *background);
/* The list that shows the window's menu, so that the client can read its
 * selection (List.h); null without menu, for null or another kind.
 * Acting on a menu choice: connect a callback to the window (wConnect) before
 * it runs; the window hands it to this list, so a choice comes to it as
 * event 3 from the list (the widget given is the list, of type WIDGET_LIST),
 * and wList_GetSelectedStr(widget) names the item (wList_DeselectAll makes
 * the next choice start afresh). Answer 1 to go on, 0 to end the window (a
 * root window is entered again after an answer above 1). docs/howto.md has
 * an example. */
Widget *wWindow_GetList(Widget *window);

/* ---- Slot functions ---- */

/* Add slot: a window holds one child. Place -1 only (else 0); a second child
 * replaces the first, which is handed to the construct so that it is still
 * freed (without a construct yet it goes back to the caller). 0 for null
 * arguments or another kind, and 0 with nothing changed (the first child
 * stays) when the construct's registry cannot grow to take it. */
int AddWindow(Widget *window, Widget *child, int place);
/* Draw slot: the child fitted and centred in (X + 1, Y + 15, W - 2, H - 16)
 * with a title, (X + 1, Y + 1, W - 2, H - 2) without, and drawn; then over it
 * a one-pixel frame in the theme's frameColor and, with a title, the line at
 * Y + 14, the strip (X + 1, Y + 1, W - 2, 13), the title centred at Y + 3 in
 * the theme's titleFont and the icon at (X + 2, Y + 2). The first drawing
 * registers the menu list with the construct. Nothing is drawn outside the
 * window's rectangle (nor outside the clip in force), also for a window
 * lower than its title strip. */
void DrawWindow(Widget *window);
/* Activate slot. Runs the content again and again: Enter does not end the
 * window. Esc in the content gives 0; a focus that leaves the content gives
 * 2 (a root window is then entered again). Menu opens the drop-down menu at
 * (X + 1, under the strip), 110 pixels wide at least; the window goes on when
 * the menu closes with 1 (or was empty) and ends with any other result of it.
 * Without activable content a key other than Enter is sent as event 4 on
 * every pass while it is held, not once per press (an answer other than 1
 * ends the window with it), and Esc ends it with 1. */
int ActivateWindow(Widget *window);
/* Close slot: frees the title copy, registers the child, the menu list (with
 * the window's freedArgs, so bit 2 keeps the menu), the icon and (unless bit
 * 8) the title background with its image. */
void CloseWindow(Widget *window);

#ifdef __cplusplus
}
#endif
#endif
