/* Button: push or toggle, acting on the click key. */
#ifndef PADKIT_BUTTON_H
#define PADKIT_BUTTON_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ButtonArgs {
    const char *text;              /* the caller's text, not copied */
    int mode;                      /* < 0 push, 0 toggle released, > 0 pressed look */
    nSDL_Font *font;
    nSDL_Font *pressedFont;
    Background *background;
    Background *pressedBackground;
} ButtonArgs;

/* New text button, or null when memory runs out (nothing kept). The text is
 * the caller's (not copied; it must outlive the button; null draws no
 * caption). modeArgument 0 makes a push button, 1 a released toggle button,
 * 2 a pressed toggle button: the stored mode is modeArgument - 1 (INT_MIN
 * stays INT_MIN, a push button, instead of overflowing). Rectangle:
 * (characters + 1) x 8 wide, 17 high, y 111, centred horizontally on the
 * screen (x rounded down), with width and height mode 1: a container that
 * fits it (wFindBounds) gives it the whole width and height it offers, so
 * in a basic layout a lone button fills the rest of the layout. Call
 * wSetHeight(button, 17) (height mode 0) to keep it one line high, and
 * wSetWidth to keep its width. Activable; fonts and backgrounds null (the
 * theme's). */
Widget *wButton(const char *text, int modeArgument);
/* Picture button: a wButton without text that, when both images are given,
 * keeps its own size (the first image's size + 6 on each axis, centred on the
 * screen) and paints `image` in the released look and `pressedImage` in the
 * pressed look (image backgrounds of kind 5). The images then become the
 * button's: they are released with its backgrounds at close. When either
 * image is null the result is the plain 8 x 17 button and the images stay the
 * caller's. Null when memory runs out; the images stay the caller's then. */
Widget *wButtonImage(SDL_Surface *image, SDL_Surface *pressedImage, int modeArgument);
/* Stores the pointer (not copied); null removes the caption. */
void wButton_SetText(Widget *button, const char *text);
/* Stores `mode` as it is (no - 1): below 0 push, 0 released toggle, above 0
 * pressed look. */
void wButton_SetMode(Widget *button, int mode);
/* The mode, or 0 for a null widget or another kind. */
int wButton_GetMode(Widget *button);
/* Fonts of the released and pressed looks (null: the theme's). Replaced fonts
 * are not released; the ones set are registered at close unless freedArgs has
 * bit 1. */
void wButton_SetFont(Widget *button, nSDL_Font *font, nSDL_Font *pressedFont);
/* Fills of the released and pressed looks (null: the theme's). Replaced
 * backgrounds are not released; the ones set (and their images) are
 * registered at close unless freedArgs has bit 8, so a background shared by
 * several buttons is freed once. */
void wButton_SetBackground(Widget *button, Background *background, Background *pressedBackground);
/* All setters ignore a null widget and other kinds, and none redraws. */

/* Draw slot (also used by dialogs): a one-pixel frame in the theme's
 * lineColor at 2 pixels in, the fill inside it and the centred caption; the
 * outer two pixel rings are left to the background behind and to the focus
 * frame. */
void DrawButton(Widget *button);
/* Activate slot. Acts on the click key only: a toggle button flips its mode,
 * redraws and fires event 3 (a result other than 1 ends the activation with
 * it); a push button is drawn pressed while the click key is held and fires
 * event 3 once after the release, then is drawn released. Enter, Esc and the
 * focus keys (Up, Down, Left, Right, Menu, Tab, Scratchpad) end its turn
 * (result 1, read again by the generic loop); other keys, Doc among them,
 * fire event 4 on each pass while they are down. */
int ActivateButton(Widget *button);
/* Close slot: registers the two backgrounds with their images (unless bit 8)
 * and the two fonts (unless bit 1) with the construct. The text is the
 * caller's and is not released. */
void CloseButton(Widget *button);

#ifdef __cplusplus
}
#endif
#endif
