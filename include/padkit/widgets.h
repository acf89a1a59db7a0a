/* The widget record, the construct (the context of one screen and the registry
 * of what dies with it), geometry and drawing, activation, focus and
 * callbacks. */
#ifndef PADKIT_WIDGETS_H
#define PADKIT_WIDGETS_H

#include <SDL/SDL.h>
#include "background.h"
#include "nsdl.h"
#include "theme.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Kind ids (Widget.type). */
enum {
    WIDGET_PANEL = 1,
    WIDGET_LABEL = 2,
    WIDGET_TABLE = 3,
    WIDGET_PIXMAP = 4,
    WIDGET_WINDOW = 5,
    WIDGET_BASIC_LAYOUT = 6,
    WIDGET_CARDINAL_LAYOUT = 7,
    WIDGET_GRID_LAYOUT = 8,
    WIDGET_TAB_LAYOUT = 9,
    WIDGET_HORIZONTAL_LAYOUT = 10,
    WIDGET_DIALOG = 11,
    WIDGET_SCROLLED_LAYOUT = 12,
    WIDGET_CHECK = 13,
    WIDGET_BUTTON = 14,
    WIDGET_REQUEST = 15,
    WIDGET_TEXT = 16,
    WIDGET_LIST = 17,
    WIDGET_BOX_LIST = 18,
    WIDGET_BOX_EXPLORER = 19,
    WIDGET_MAP = 20,
    WIDGET_PROGRESS_BAR = 21,
    WIDGET_PROGRESS_BAR_V = 22
};

/* freedArgs bits: a set bit means the client keeps that resource. */
enum {
    FREED_FONTS = 1,
    FREED_MENU = 2,
    FREED_IMAGE = 4,
    FREED_BACKGROUNDS = 8,
    FREED_THEME = 16
};

/* Callback events (second argument of a widget's callback). */
enum {
    EVENT_FOCUS = 1,   /* about to take the focus; not 1 refuses it */
    EVENT_CHANGE = 2,  /* the value changed */
    EVENT_ACTION = 3,  /* the widget's action happened */
    EVENT_KEY = 4,     /* a key the widget does not handle; ancestors asked too */
    EVENT_LEAVE = 5    /* losing the focus; not 1 becomes the result */
};

/* Activation results: -2 redraw all and restart (from callbacks), -1 no
 * widget, 0 cancelled or cannot take the focus, 1 confirmed, 2 the focus
 * leaves, 3 activate the same child again (from callbacks). */

typedef struct Widget Widget;
typedef struct Construct Construct;

/* Slot contracts:
 * - drawFn(widget): paints the kind's content over its background, which the
 *   generic drawing has painted; never flips the screen.
 * - activateFn(widget): the kind's key loop. A leaf returns 1 when it sees
 *   Enter, Esc or a navigation key (the generic loop reads them) and any other
 *   value to end its activation with that value. A container returns the
 *   activation result of its children's loop.
 * - closeFn(widget): releases what the kind owns besides `args`, mostly by
 *   registering it with the widget's construct (fonts, surfaces, elements,
 *   menus, children); `args` and the record are freed afterwards.
 * - addFn(container, child, place): inserts a child, 1 on success, 0 else. */
struct Widget {
    SDL_Rect rect;
    int displayBounds;
    int widthMode;
    int heightMode;
    Background *background;
    int dynamism;
    int isLayout;
    int (*callback)(Widget *widget, int event);
    void *customArgs;
    void (*customArgsFree)(void *data);
    int freedArgs;
    int type;
    Construct *construct;
    Widget *parent;
    void *args;
    void (*drawFn)(Widget *widget);
    int (*activateFn)(Widget *widget);
    void (*closeFn)(Widget *widget);
    int (*addFn)(Widget *container, Widget *child, int place);
};

/* Header at the start of every container's args record except window and
 * dialog (whose records start with their single `child`). */
typedef struct LayoutArgs {
    int count;
    Widget **children;
    int current;
} LayoutArgs;

struct Construct {
    SDL_Surface *screen;
    Theme *theme;
    Uint8 saveImage;
    SDL_Surface *savedImage;
    Uint8 singleActivable;
    Widget **widgets;
    int widgetCount;
    nSDL_Font **fonts;
    int fontCount;
    SDL_Surface **surfaces;
    int surfaceCount;
    void **elts;
    int eltCount;
    SDL_Rect activeRect;
};

/* ---- Widget record and construct ---- */

/* Starts SDL's video and sets 320 x 240 at 16 bits per pixel (8 on the
 * grey-scale hardware); returns the screen surface or null. */
SDL_Surface *wInitSDL(void);

/* A new construct whose registry holds `root` in slot 0; null for a null root
 * or when memory runs out (nothing kept). Its activeRect starts as the root's
 * rectangle. */
Construct *wNewConstruct(Widget *root);
Construct *wGetConstruct(Widget *widget);
void wConstruct_SaveImage(Construct *construct);
void wConstruct_DontSaveImage(Construct *construct);
/* Closes the current theme and takes `theme` (both non-null and different). */
void wConstruct_SetCustomTheme(Construct *construct, Theme *theme);

/* Registry additions: 1 when added; 0 for null arguments, an item already
 * registered, or when the registry cannot grow (it is then unchanged). */
int wAddWidgetToConstruct(Construct *construct, Widget *widget);
int wAddFontToConstruct(Construct *construct, nSDL_Font *font);
int wAddSurfaceToConstruct(Construct *construct, SDL_Surface *surface);
int wAddEltToConstruct(Construct *construct, void *block);
/* Registry removals: the first entry equal to the item becomes null (not
 * freed); 1 when found, else 0. */
int wRemoveWidgetFromConstruct(Construct *construct, Widget *widget);
int wRemoveFontFromConstruct(Construct *construct, nSDL_Font *font);
int wRemoveSurfaceFromConstruct(Construct *construct, SDL_Surface *surface);
int wRemoveEltFromConstruct(Construct *construct, void *block);

void wSetFreedArgs(Widget *widget, int mask);
/* 1 when the toolkit releases the resource of `bit` (the bit is clear); 0 when
 * the client keeps it or the widget is null. */
int wIsFreedArg(Widget *widget, int bit);
/* Client data released at close by `releaseFunction`, or by free when null. */
void wSetCustomArgs(Widget *widget, void *data, void (*releaseFunction)(void *));

/* Releases one widget (called by wCloseConstruct). */
void wCloseWidget(Widget *widget);
/* Restores the screen, frees everything registered with the root's construct
 * and the construct, then waits until Enter, Up and Down are released. The
 * root and every registered widget are gone afterwards: using them is the
 * caller's fault. */
void wCloseConstruct(Widget *root);
/* Takes a widget out of its container and registers it with the container's
 * construct so that it is still freed. */
void wRemoveWidget(Widget *widget);

/* ---- Geometry and drawing ---- */

/* 1 when the container took the child (place -1 appends), else 0. */
int wPlaceWidget(Widget *container, Widget *child, int place);
int wAddWidget(Widget *container, Widget *child);

void wSetWidth(Widget *widget, int width);
void wSetHeight(Widget *widget, int height);
void wSetSize(Widget *widget, int width, int height);
void wSetSpot(Widget *widget, int x, int y);
void wSetPosition(Widget *widget, int x, int y, int width, int height);
void wSetPositionR(Widget *widget, SDL_Rect rect);
/* The widget's rectangle, zeros for null. */
SDL_Rect wGetPosition(Widget *widget);
/* Fits the widget into `area` by its size modes, centred on the asked axes. */
void wFindBounds(Widget *widget, SDL_Rect area, int centreH, int centreV);

void wDrawWidget(Widget *widget);
void wDrawBounds(Widget *widget);
void wDisplayBounds(Widget *widget, int value);
void wDrawConstruct(Widget *root, Theme *theme);
void wMoveConstruct(Widget *root, int x, int y, int width, int height);
void wMoveConstructR(Widget *root, SDL_Rect rect);

void wSetBackground(Widget *widget, Background *background);
void wDrawBackground(Widget *widget);

/* ---- Activation, focus and callbacks ---- */

void wConnect(Widget *widget, int (*callback)(Widget *widget, int event));
void wSetDynamism(Widget *widget, int value);
int wExecCallback(Widget *widget, int event);
int wActivateWidget(Widget *widget);
int wActivateConstruct(Widget *root, Theme *theme);
int wExecConstruct(Widget *root, Theme *theme);
int wIsActivable(Widget *widget);
/* Direction 0 left, 1 right, 2 down, 3 up; -1 when no child qualifies. */
int wFindNextWidget(Widget **children, int count, int direction, SDL_Rect reference);
int wHasDialogParent(Widget *widget);
void wSetActiveWidget(Widget *widget);
/* The leaf that has or last had the focus under `widget`. A container without
 * children (or a window or dialog without child) gives the container itself. */
Widget *wGetActiveWidget(Widget *widget);
int wLayout_GetNumberOfChilds(Widget *widget);
Widget **wLayout_GetChildsList(Widget *widget);
int wLayout_GetCurrentChild(Widget *widget);

#ifdef __cplusplus
}
#endif
#endif
