// Button: a framed, filled rectangle with a caption or a picture, acting on
// the click key. Push buttons look pressed while the key is held and act on
// release; toggle buttons flip between released and pressed at each click.
#include "padkit/Button.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/keysets.h"
#include "core/internal.h"
#include "padkit/capacity.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"

namespace {

constexpr int kCellWidth = 8;
constexpr int kHeight = 17;
// The look a push button has while the click key is held.
constexpr int kHeldMode = 2;

// Activable, 17 high, filling the width and height it is offered.
constexpr KindDescriptor kButtonKind = {
    WIDGET_BUTTON, sizeof(ButtonArgs), 0, {0, 111, 0, kHeight}, 1, 1, 1, 0,
    DrawButton, ActivateButton, CloseButton, nullptr, KIND_DRAWS_INSIDE,
};

ButtonArgs *ArgsOf(Widget *button) { return padkit_ArgsOf<ButtonArgs>(button, kButtonKind); }

// value / 2 rounded toward minus infinity.
int HalfDown(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

// Registers a background the button owns, with its image.
void RegisterBackground(Construct *construct, Background *background) {
    if (!background) return;
    wAddEltToConstruct(construct, background);
    wAddSurfaceToConstruct(construct, background->image);
}

}  // namespace

extern "C" {

Widget *wButton(const char *text, int modeArgument) {
    Widget *button = padkit_NewWidgetOf(&kButtonKind);
    if (!button) return nullptr;
    ButtonArgs *args = static_cast<ButtonArgs *>(button->args);
    args->text = text;
    // The lowest argument stays the lowest mode, a push button, rather than
    // overflowing.
    args->mode = modeArgument == INT_MIN ? INT_MIN : modeArgument - 1;

    const size_t characters = text ? strlen(text) : 0;
    button->rect.w = static_cast<Uint16>((characters + 1) * kCellWidth);
    button->rect.x = static_cast<Sint16>(HalfDown(PADKIT_SCREEN_W - button->rect.w));
    return button;
}

Widget *wButtonImage(SDL_Surface *image, SDL_Surface *pressedImage, int modeArgument) {
    Widget *button = wButton(nullptr, modeArgument);
    if (!button || !image || !pressedImage) return button;
    Background *released = wBackgroundImage(image, 5);
    Background *pressed = released ? wBackgroundImage(pressedImage, 5) : nullptr;
    if (!pressed) {
        // The images stay the caller's.
        return padkit_Discard(button, released);
    }
    ButtonArgs *args = static_cast<ButtonArgs *>(button->args);
    args->background = released;
    args->pressedBackground = pressed;
    button->widthMode = 0;
    button->heightMode = 0;
    button->rect.w = static_cast<Uint16>(image->w + 6);
    button->rect.h = static_cast<Uint16>(image->h + 6);
    button->rect.x = static_cast<Sint16>((PADKIT_SCREEN_W - button->rect.w) / 2);
    button->rect.y = static_cast<Sint16>((PADKIT_SCREEN_H - button->rect.h) / 2);
    return button;
}

void wButton_SetText(Widget *button, const char *text) {
    ButtonArgs *args = ArgsOf(button);
    if (args) args->text = text;
}

void wButton_SetMode(Widget *button, int mode) {
    ButtonArgs *args = ArgsOf(button);
    if (args) args->mode = mode;
}

int wButton_GetMode(Widget *button) {
    ButtonArgs *args = ArgsOf(button);
    return args ? args->mode : 0;
}

void wButton_SetFont(Widget *button, nSDL_Font *font, nSDL_Font *pressedFont) {
    ButtonArgs *args = ArgsOf(button);
    if (!args) return;
    args->font = font;
    args->pressedFont = pressedFont;
}

void wButton_SetBackground(Widget *button, Background *background, Background *pressedBackground) {
    ButtonArgs *args = ArgsOf(button);
    if (!args) return;
    args->background = background;
    args->pressedBackground = pressedBackground;
}

void DrawButton(Widget *button) {
    ButtonArgs *args = ArgsOf(button);
    if (!args) return;
    SDL_Surface *screen = padkit_Screen(button);
    Theme *theme = padkit_Theme(button);
    const bool pressed = args->mode > 0;
    const int X = button->rect.x, Y = button->rect.y, W = button->rect.w, H = button->rect.h;
    // The outer two rings belong to the background behind and the focus frame.
    if (W < 6 || H < 6) return;

    // 1. Frame.
    if (theme) DrawRectXY(screen, X + 2, Y + 2, W - 4, H - 4, theme->lineColor);

    // 2. Fill.
    Background *fill = pressed ? args->pressedBackground : args->background;
    if (!fill && theme) fill = pressed ? theme->buttonPressedBackground : theme->buttonBackground;
    SDL_Rect inner = padkit::MakeRect(X + 3, Y + 3, W - 6, H - 6);
    wBG_Draw(fill, &inner);

    // 3. Caption.
    if (!args->text) return;
    nSDL_Font *font = pressed ? args->pressedFont : args->font;
    if (!font && theme) font = pressed ? theme->buttonPressedFont : theme->buttonFont;
    if (!font) return;
    const int x = X + 2 + ((W - 4) - nSDL_GetStringWidth(font, args->text)) / 2;
    const int y = Y + 3 + 1 + ((H - 6) - nSDL_GetStringHeight(font, args->text)) / 2;
    padkit::DrawTextIn(screen, inner, font, x, y, args->text);
}

int ActivateButton(Widget *button) {
    ButtonArgs *args = ArgsOf(button);
    if (!args) return 1;
    SDL_Surface *screen = padkit_Screen(button);
    padkit_Present(screen);
    for (;;) {
        const unsigned long pass = wPlatform_KeypadClock();
        // Enter, Esc and the focus keys end the turn: the generic loop reads
        // them again and makes 1, 0 or 2. Doc is not one of them: it is an
        // unhandled key, and the button keeps the focus.
        if (padkit::TurnEndingKeyHeld()) return 1;

        if (K_CLICK()) {
            if (args->mode >= 0) {
                // Toggle: the callback already sees the new mode.
                args->mode = args->mode == 0 ? 1 : 0;
                DrawButton(button);
                int result = wExecCallback(button, EVENT_ACTION);
                if (result != 1) return result;
                padkit_Present(screen);
                padkit::WaitWhile(K_CLICK);
                if (K_ESC()) return 1;
            } else {
                // Push: pressed while held, the action on release.
                args->mode = kHeldMode;
                DrawButton(button);
                padkit_Present(screen);
                padkit::WaitWhile(K_CLICK);
                args->mode = -1;
                int result = wExecCallback(button, EVENT_ACTION);
                if (result != 1) return result;
                DrawButton(button);
                padkit_Present(screen);
            }
            continue;
        }

        if (any_key_pressed()) {
            // A key that ends the turn or clicks may have come down since the
            // tests above: the next pass takes it.
            if (padkit::TurnEndingKeyHeld() || K_CLICK()) continue;
            // Sent again on each pass while the key stays down.
            int result = wExecCallback(button, EVENT_KEY);
            if (result != 1) return result;
            padkit_Present(screen);
        } else {
            // Nothing held: the pass only read keys.
            wPlatform_RepeatPass(pass);
        }
    }
}

void CloseButton(Widget *button) {
    ButtonArgs *args = ArgsOf(button);
    if (!args) return;
    Construct *construct = button->construct;
    if (wIsFreedArg(button, FREED_BACKGROUNDS)) {
        RegisterBackground(construct, args->background);
        RegisterBackground(construct, args->pressedBackground);
    }
    if (wIsFreedArg(button, FREED_FONTS)) {
        wAddFontToConstruct(construct, args->font);
        wAddFontToConstruct(construct, args->pressedFont);
    }
}

}  // extern "C"
