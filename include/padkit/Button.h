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

/* modeArgument 0 push button, 1 released toggle, 2 pressed toggle (mode is
 * modeArgument - 1). Null when memory runs out. */
Widget *wButton(const char *text, int modeArgument);
Widget *wButtonImage(SDL_Surface *image, SDL_Surface *pressedImage, int modeArgument);
void wButton_SetText(Widget *button, const char *text);
void wButton_SetMode(Widget *button, int mode);
int wButton_GetMode(Widget *button);
void wButton_SetFont(Widget *button, nSDL_Font *font, nSDL_Font *pressedFont);
void wButton_SetBackground(Widget *button, Background *background, Background *pressedBackground);

void DrawButton(Widget *button);
int ActivateButton(Widget *button);
void CloseButton(Widget *button);

#ifdef __cplusplus
}
#endif
#endif
