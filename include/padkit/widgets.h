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

/* ---- Widget record and construct ----
 *
 * Every function ignores null arguments (returning 0, -1 or null where it
 * returns something) unless stated. A widget belongs to the client until its
 * tree is run or drawn; from then on the root's construct owns it, and after
 * wCloseConstruct (or wExecConstruct) the root and every registered widget
 * are freed: using them again is the client's fault and is not detected. */

/* Starts SDL's video and sets 320 x 240 with no flags, at 16 bits per pixel
 * on colour hardware (hwtype() nonzero) and 8 on grey-scale hardware, and
 * hides the mouse cursor (the handheld has no pointer); returns the screen
 * surface, or null when SDL cannot start or set the mode. On a desktop the
 * screen is a window named after the program on the driver SDL_VIDEODRIVER
 * names, else on X11 when DISPLAY is set, else (or when no window can be
 * opened) headless on SDL's dummy driver, never on a driver that draws into
 * the terminal; the driver chosen is left in SDL_VIDEODRIVER. Without a
 * screen (no wInitSDL, or a failed one) every screen still runs its key
 * loops and returns its results; nothing is drawn or shown. With
 * PADKIT_SCALE=2 or 3 the desktop window is that many times larger and the
 * surface returned is the toolkit's own 320 x 240 screen (wPlatform_Screen),
 * copied into the window by whole pixels each time it is shown. */
SDL_Surface *wInitSDL(void);

/* A new construct whose widget registry holds `root` in slot 0 and sets the
 * root's `construct`; screen = the toolkit's screen (wPlatform_Screen), no
 * theme, saveImage 1, singleActivable 1, the other registries empty. Its
 * activeRect starts as the root's rectangle. Null for a null root or when memory runs out (nothing is
 * kept and the root is left as it was). */
Construct *wNewConstruct(Widget *root);
/* The widget's `construct` (null until it is registered). */
Construct *wGetConstruct(Widget *widget);
/* saveImage 1: the screen under the root is restored and flipped at close. */
void wConstruct_SaveImage(Construct *construct);
/* saveImage 0: the screen is neither restored nor flipped at close. */
void wConstruct_DontSaveImage(Construct *construct);
/* When both are non-null and `theme` is not already attached, takes `theme`.
 * The theme it replaces is closed with wCloseTheme, unless the root's
 * freedArgs has FREED_THEME: a theme the client keeps is never closed by the
 * toolkit. */
void wConstruct_SetCustomTheme(Construct *construct, Theme *theme);

/* Registry additions: 1 when the item was appended; 0 for null arguments, an
 * item already registered (a widget also when its `construct` already names
 * this construct), or when the registry cannot grow (it is then unchanged and
 * the item stays with the caller). Shared things can therefore be handed over
 * any number of times and are freed once. wAddWidgetToConstruct also sets the
 * widget's `construct`.
 *
 * Hand-overs cannot lose an object:
 * - While wCloseConstruct closes the widgets (the closing pass, when close
 *   functions hand over what they own), an addition never fails for want of
 *   memory: when the registry cannot grow, the pass keeps the item itself,
 *   without allocating, and the result is 1. A widget is then closed after
 *   the registry's widgets; a font, surface or element is released at the end
 *   of the pass. Such an item is refused when handed over again and given
 *   back by the removals below, exactly as a registered one, so it too is
 *   released once. A kind's close function may rely on this for up to
 *   PADKIT_HANDOVER_MAX fonts, surfaces, elements and menus per widget
 *   (padkit/capacity.h); children do not count. Beyond, when the pass has
 *   no room left either, the result is 0 and the item stays the caller's.
 * - Outside the pass, the toolkit's own hand-overs (wRemoveWidget, replacing
 *   a child, wList_SetMenu) register first and change nothing when the
 *   registry cannot grow. */
int wAddWidgetToConstruct(Construct *construct, Widget *widget);
int wAddFontToConstruct(Construct *construct, nSDL_Font *font);
int wAddSurfaceToConstruct(Construct *construct, SDL_Surface *surface);
int wAddEltToConstruct(Construct *construct, void *block);
/* Registry removals: the first entry equal to the item becomes null (the
 * count is unchanged and the item is not freed: it goes back to the caller);
 * 1 when found, else 0 (also for a null construct or item).
 * wRemoveWidgetFromConstruct also clears the widget's `construct`. */
int wRemoveWidgetFromConstruct(Construct *construct, Widget *widget);
int wRemoveFontFromConstruct(Construct *construct, nSDL_Font *font);
int wRemoveSurfaceFromConstruct(Construct *construct, SDL_Surface *surface);
int wRemoveEltFromConstruct(Construct *construct, void *block);

/* Replaces freedArgs (FREED_ bits: set means the client keeps it). */
void wSetFreedArgs(Widget *widget, int mask);
/* 1 when the toolkit releases the resource of `bit` (the bit is clear); 0 when
 * the client keeps it, for a null widget and for a bit of 0 or less. */
int wIsFreedArg(Widget *widget, int bit);
/* Client data released at close by `releaseFunction`, or by free when null
 * (data without a release function must come from malloc). */
void wSetCustomArgs(Widget *widget, void *data, void (*releaseFunction)(void *));

/* Releases one widget (called by wCloseConstruct): hands its own background
 * and that background's image to the construct (unless FREED_BACKGROUNDS),
 * runs closeFn, frees args, the client data and the record (during the
 * closing pass, the record at the end of the pass). Called outside
 * wCloseConstruct, what the registries refuse for want of memory stays with
 * the caller. It frees one record, not a tree: a container's children are
 * handed to the construct. A tree that was never run nor drawn is freed
 * whole with
 *     wConstruct_DontSaveImage(wNewConstruct(root)); wCloseConstruct(root);
 * (nothing is drawn or flipped; the close still waits for Enter, Up, Down,
 * Esc and Click to be up). */
void wCloseWidget(Widget *widget);
/* Closes the root's construct: puts back the saved screen under the root (when
 * saveImage is 1), closes every registered widget (containers register their
 * children as they close, and those are closed in the same pass; removed slots
 * are skipped), frees every registered font, surface and element, the theme
 * unless the root has FREED_THEME, flips the screen (when saveImage is 1),
 * frees the construct (the saved screen copy is kept for the next screen of
 * its size and freed at exit, unless the client holds a reference of its own
 * to it), then waits until Enter, Up, Down, Esc and Click are all
 * released so that the key that closed this screen does not act on the next
 * one (an Esc still held would cancel it at once). Nothing for a null root or
 * a root without construct. */
void wCloseConstruct(Widget *root);
/* Takes a widget out of its parent container (nothing without parent) and
 * registers it with the container's construct, when it has one, so that it is
 * still freed; when that registry cannot grow, nothing changes (the widget
 * stays in its container). Later children move down one place; when `current` points past
 * the end it becomes the last child, or 0 once the container is empty (its
 * children array is then freed). A window or dialog loses its child only when
 * it is this widget, so removing a widget twice changes nothing the second
 * time. In a cardinal layout the widget's slot becomes empty and every other
 * widget keeps its place (`count` unchanged); a grid's later cells, empty
 * ones too, move down one place like any other children. The widget keeps
 * its `parent` and can be placed again. */
void wRemoveWidget(Widget *widget);

/* ---- Geometry and drawing ---- */

/* Hands the child to the container's add slot; 1 when it took the child (the
 * child's `parent` is then the container), else 0. Refused: null arguments, a
 * place below -1, a widget that is not a container, a tab layout (pages have
 * their own functions) and a container without add slot. Place -1 appends;
 * other places are the container's to interpret. */
int wPlaceWidget(Widget *container, Widget *child, int place);
/* wPlaceWidget(container, child, -1). */
int wAddWidget(Widget *container, Widget *child);

/* Width mode 0, w = width, and centred on the screen: x = (320 - width) / 2
 * (the toolkit screen's width). wSetHeight likewise with y; wSetSize both. */
void wSetWidth(Widget *widget, int width);
void wSetHeight(Widget *widget, int height);
void wSetSize(Widget *widget, int width, int height);
/* Sets x and y only. */
void wSetSpot(Widget *widget, int x, int y);
/* Sets the whole rectangle and both size modes to 0. */
void wSetPosition(Widget *widget, int x, int y, int width, int height);
void wSetPositionR(Widget *widget, SDL_Rect rect);
/* The widget's rectangle, zeros for null. */
SDL_Rect wGetPosition(Widget *widget);
/* Fits the widget into `area` by its size modes: 1 takes the area's extent and
 * start; 2 does so only when the widget is larger than the area; otherwise
 * (0, or 2 when it fits) the extent is kept and the widget starts at the
 * area's start, or is centred (signed, truncating: a wider mode-0 widget
 * overhangs both sides) on the axes asked for. */
void wFindBounds(Widget *widget, SDL_Rect area, int centreH, int centreV);

/* Draws one widget: registers it through its nearest ancestor with a
 * construct when it has none (a widget under no construct is not drawn),
 * paints what lies behind it, its content and, when displayBounds is 1, its
 * focus frame. The root's drawing sets singleActivable to 1. Never flips.
 * When the construct has no theme (the default theme could not be
 * allocated), nothing is drawn. */
void wDrawWidget(Widget *widget);
/* The focus frame on the widget's two outermost pixel rings: the rectangle in
 * the theme's boundsColor, the ring inside it in boundsInnerColor (only when
 * the widget is wider and higher than 2 pixels). Nothing when displayBounds
 * is -1 or without theme. */
void wDrawBounds(Widget *widget);
/* Sets displayBounds, for a container or a widget that cannot take the focus;
 * an activable leaf is left alone (its frame follows the focus). */
void wDisplayBounds(Widget *widget, int value);
/* Gives the root a construct when it has none, copies the screen under the
 * root the first time (into savedImage, of the root's size and in the
 * screen's own format, palette included, so that the pixels come back exactly
 * on the 8-bit grey screen too; the part of a root far above or left of the
 * screen that reaches it is copied as well; no copy is made of a root whose
 * rows SDL 1.2 cannot hold, over 65532 bytes, 32766 pixels on the 16-bit
 * screen), attaches `theme` (or a new default theme when the
 * construct has none and `theme` is null; a different `theme` replaces the
 * current one as wConstruct_SetCustomTheme does), draws the tree and flips the
 * screen. Nothing for a null root or when no construct can be made; a screen
 * copy or default theme that could not be allocated is tried again at the
 * next call. */
void wDrawConstruct(Widget *root, Theme *theme);
/* Moves a shown construct: puts back the screen under the old rectangle, saves
 * the screen under the new one (when a copy was taken before) and redraws the
 * root there; does not flip. Nothing for a null root or one without
 * construct. */
void wMoveConstruct(Widget *root, int x, int y, int width, int height);
void wMoveConstructR(Widget *root, SDL_Rect rect);

/* Sets the widget's own background (the previous one is neither freed nor
 * registered). */
void wSetBackground(Widget *widget, Background *background);
/* Paints what lies behind the widget: its own background over its rectangle;
 * else the nearest ancestor's background (or, without any, the theme's behind
 * the topmost ancestor) painted over that ancestor's whole rectangle but
 * clipped to the widget's, so gradients run on across all children. */
void wDrawBackground(Widget *widget);

/* ---- Activation, focus and callbacks ---- */

/* Sets the client callback (null removes it). What a callback draws (its
 * own widget is redrawn by wExecCallback; another one with wDrawWidget)
 * lands on the construct's screen surface and is shown by the next flip of
 * the loop that is running, not at once: a callback that must show it
 * before that flips the screen itself (SDL_Flip(wGetConstruct(w)->screen)). */
void wConnect(Widget *widget, int (*callback)(Widget *widget, int event));
/* Sets dynamism; an activable leaf then gets displayBounds 0. */
void wSetDynamism(Widget *widget, int value);
/* Runs the callbacks of `event` and returns their answer (1: carry on). A null
 * widget gives 1; without callback, events other than EVENT_KEY give 1 at once
 * and nothing is redrawn. For EVENT_KEY every ancestor's callback is asked too
 * (with this widget): while the answer so far is 1 an ancestor's answer
 * replaces it, otherwise an ancestor's 0 does. Then the widget is redrawn
 * (unless it is empty or a list with displayBounds -1), with its focus frame
 * when it is an activable leaf and the event is not EVENT_LEAVE. */
int wExecCallback(Widget *widget, int event);
/* Gives the widget the focus and runs it until it ends; returns the
 * activation result (-1 null, 0 cannot take the focus or cancelled...). A
 * container without activate slot gives 1; a root container whose loop gives
 * more than 1 is entered again. A leaf becomes the construct's activeRect and
 * runs the generic loop (without activate slot): a key already down when the
 * focus arrives is let go first; every key pressed then that is not a
 * navigation key, Enter and Esc included, is offered as EVENT_KEY (an answer
 * other than 1 ends the activation with it); then Esc gives 0, Enter 1 and a
 * navigation key 2 after EVENT_LEAVE (a root leaf ignores navigation keys). */
int wActivateWidget(Widget *widget);
/* Prepares the construct as wDrawConstruct does, draws the tree and activates
 * the root until a result other than -2 (which redraws and starts again);
 * a root that cannot take the focus is a passive screen that ends with Esc (0)
 * or Enter (1) and, while another key is held, sends EVENT_KEY and redraws the
 * root on every pass (a callback can move something for as long as the key
 * stays down; the callback's answer does not end the screen). Does not close
 * the construct. -1 for a null root or when no construct can be made (the
 * root then stays with the caller). */
int wActivateConstruct(Widget *root, Theme *theme);
/* wActivateConstruct, then wCloseConstruct whenever a construct exists (also
 * when a callback answered -1); returns the result. The root and its widgets
 * are freed afterwards, except when -1 came from a null root or a construct
 * that could not be made. */
int wExecConstruct(Widget *root, Theme *theme);
/* 1 when the widget can be drawn and focused where it is: a root must end
 * inside the 320 x 240 screen; a child must be 10 x 10 to 320 x 240 (a pixmap
 * any size) and lie wholly inside its parent. */
int wIsActivable(Widget *widget);
/* The index of the child the focus moves to from `reference` (containers pass
 * their construct's activeRect), or -1. Direction 0 left, 1 right, 2 down, 3
 * up; -1 for a null array, a count of 0 or less or another direction. Null
 * entries, widgets that cannot take the focus and widgets containing the
 * reference are skipped; only widgets strictly beyond it count. The nearest
 * wins unless another is within 3 pixels, then the better aligned (offset
 * differences of 2 half pixels or less tie), then the one wider across the
 * move by more than 4 pixels. */
int wFindNextWidget(Widget **children, int count, int direction, SDL_Rect reference);
/* 1 when some ancestor of the widget is a dialog, else 0. */
int wHasDialogParent(Widget *widget);
/* Makes the next activation of the tree start at this widget by setting the
 * `current` of every ancestor container (except windows and dialogs) to the
 * child on the path to it. Nothing for a widget that cannot take the focus. */
void wSetActiveWidget(Widget *widget);
/* The leaf that has or last had the focus under `widget`, following `child`
 * of windows and dialogs and `current` of other containers. A container
 * without children (or a window or dialog without child, or with `current`
 * outside its children) gives the container itself; null gives null. */
Widget *wGetActiveWidget(Widget *widget);
/* The container header's count, children and current; -1 (null for the list)
 * for a null widget, a leaf, a container without args, a window or a dialog. */
int wLayout_GetNumberOfChilds(Widget *widget);
Widget **wLayout_GetChildsList(Widget *widget);
int wLayout_GetCurrentChild(Widget *widget);

#ifdef __cplusplus
}
#endif
#endif
