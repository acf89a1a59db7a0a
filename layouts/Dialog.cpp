// Dialog: a framed box with an optional title strip, one content widget and
// up to two push buttons along its bottom edge. The buttons are not children
// that take the focus: they picture the Enter and Esc keys and look pressed
// while the key is held.
#include "padkit/Dialog.h"

#include <stdlib.h>
#include <string.h>

#include "core/backdrop.h"
#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/Button.h"
#include "padkit/general.h"
#include "padkit/keys.h"

namespace {

constexpr int kTitleLine = 14;    // the line under the title strip, from the top
constexpr int kButtonRise = 21;   // the buttons' top, from the bottom edge
constexpr int kButtonHeight = 18;
constexpr int kPressedMode = 2;
constexpr int kReleasedMode = 0;

// One child, filling the area it is offered; what lies inside is "in a
// dialog".
constexpr KindDescriptor kDialogKind = {
    WIDGET_DIALOG, sizeof(DialogArgs), 1, {40, 30, 240, 180}, 1, 1, 1, 0,
    DrawDialog, ActivateDialog, CloseDialog, AddDialog, KIND_SINGLE_CHILD | KIND_DIALOG,
};

DialogArgs *ArgsOf(Widget *dialog) { return padkit_ArgsOf<DialogArgs>(dialog, kDialogKind); }

Uint16 NotNegative(int value) { return static_cast<Uint16>(value < 0 ? 0 : value); }

// The dialog's buttons are in no registry: it frees them itself, through the
// generic close so that their fonts, own background and client data go the
// usual way. Their fills are the theme's (the drawing gives them the theme's
// dialog-button backgrounds), so they are taken off first: the theme frees
// them.
void DestroyButton(Widget *dialog, Widget *button) {
    if (!button) return;
    wButton_SetBackground(button, nullptr, nullptr);
    button->construct = dialog->construct;
    wCloseWidget(button);
}

// Shows a button pressed (when there is one), waits while `held` answers 1,
// then shows it released.
void ShowPressed(Widget *button, SDL_Surface *screen, int (*held)(void)) {
    // A dialog too small for its buttons shows none of them outside itself.
    padkit::ClipScope inside(screen, button && button->parent ? button->parent->rect : SDL_Rect{0, 0, 0, 0});
    if (button) {
        wButton_SetMode(button, kPressedMode);
        DrawButton(button);
        padkit_Present(screen);
    }
    padkit::WaitWhile(held);
    if (button) {
        wButton_SetMode(button, kReleasedMode);
        DrawButton(button);
        padkit_Present(screen);
    }
}

int EscOrEnter(void) { return K_ESC() || K_ENTER(); }

void PlaceButton(Widget *button, Widget *dialog, int x, int y, int w) {
    button->construct = dialog->construct;
    button->parent = dialog;
    button->rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), NotNegative(w), kButtonHeight};
}

}  // namespace

extern "C" {

Widget *wDialog2(const char *title, const char *confirmText, const char *cancelText) {
    Widget *dialog = padkit_NewWidgetOf(&kDialogKind);
    if (!dialog) return nullptr;
    DialogArgs *args = static_cast<DialogArgs *>(dialog->args);
    args->title = title ? padkit_strdup(title) : nullptr;
    args->confirmButton = confirmText ? wButton(confirmText, 0) : nullptr;
    args->cancelButton = cancelText ? wButton(cancelText, 0) : nullptr;
    if ((title && !args->title) || (confirmText && !args->confirmButton) ||
        (cancelText && !args->cancelButton)) {
        // The buttons were made here and own nothing yet.
        padkit_DiscardWidget(args->confirmButton);
        padkit_DiscardWidget(args->cancelButton);
        return padkit_Discard(dialog, args->title);
    }
    return dialog;
}

Widget *wDialog1(const char *title, const char *buttonText) {
    return wDialog2(title, buttonText, nullptr);
}

void wDialog_SetTitle(Widget *dialog, const char *title) {
    DialogArgs *args = ArgsOf(dialog);
    if (!args || !title) return;
    // A fresh copy first: `title` may be the dialog's own title.
    char *copy = padkit_strdup(title);
    if (!copy) return;
    free(args->title);
    args->title = copy;
}

void wDialog_SetTitleBackground(Widget *dialog, Background *background) {
    DialogArgs *args = ArgsOf(dialog);
    if (args && background) args->titleBackground = background;
}

void DrawDialog(Widget *dialog) {
    // What is drawn over the dialog's background, so that the buttons and
    // the content need not paint it again where nothing has.
    padkit::BackdropKeeper behind(dialog);
    DialogArgs *args = ArgsOf(dialog);
    if (!args) return;
    SDL_Surface *screen = padkit_Screen(dialog);
    Theme *theme = padkit_Theme(dialog);
    const int X = dialog->rect.x, Y = dialog->rect.y, W = dialog->rect.w, H = dialog->rect.h;
    // Its own key loop redraws it too: a dialog too small for its title
    // strip and buttons paints nothing outside itself either way.
    padkit::ClipScope inside(screen, dialog->rect);

    // 1. The buttons wear the theme's dialog-button fills.
    if (theme) {
        wButton_SetBackground(args->confirmButton, theme->confirmButtonBackground,
                              theme->buttonPressedBackground);
        wButton_SetBackground(args->cancelButton, theme->cancelButtonBackground,
                              theme->buttonPressedBackground);
    }

    // 2. and 3. The frame and the line under the title strip, title or not.
    if (theme) {
        DrawRect(screen, &dialog->rect, theme->frameColor);
        DrawFillRectXY(screen, X, Y + kTitleLine, W, 1, theme->frameColor);
        behind.DrewOutline(dialog->rect);
        behind.Drew(padkit::MakeRect(X, Y + kTitleLine, W, 1));
    }

    // 4. The title strip: the dialog's own background when the client set
    // one, else the theme's.
    int contentTop = Y + 1;
    if (args->title) {
        SDL_Rect strip = {static_cast<Sint16>(X + 1), static_cast<Sint16>(Y + 1), NotNegative(W - 2),
                          kTitleLine - 1};
        Background *fill = args->titleBackground;
        if (!fill && theme) fill = theme->titleBackground;
        wBG_Draw(fill, &strip);
        behind.Drew(strip);
        if (theme && theme->titleFont) {
            const int width = nSDL_GetStringWidth(theme->titleFont, args->title);
            padkit::DrawTextIn(screen, strip, theme->titleFont, X + (W - width) / 2, Y + 3, args->title);
        }
        contentTop = Y + kTitleLine + 1;
    }

    // 5. The buttons, by percentages of the width.
    if (args->confirmButton) {
        const int y = Y + H - kButtonRise;
        if (args->cancelButton) {
            PlaceButton(args->confirmButton, dialog, X + 7 * W / 100, y, 36 * W / 100);
            PlaceButton(args->cancelButton, dialog, X + 57 * W / 100, y, 36 * W / 100);
            behind.Draw(args->confirmButton);
            behind.Draw(args->cancelButton);
        } else {
            PlaceButton(args->confirmButton, dialog, X + 14 * W / 100, y, 72 * W / 100);
            behind.Draw(args->confirmButton);
        }
    }

    // 6. The content, centred in what is left.
    int contentHeight = args->title ? H - 38 : H - 24;
    if (!args->confirmButton) contentHeight += 22;
    if (args->child) {
        SDL_Rect content = {static_cast<Sint16>(X + 1), static_cast<Sint16>(contentTop),
                            NotNegative(W - 2), NotNegative(contentHeight)};
        wFindBounds(args->child, content, 1, 1);
        if (wIsActivable(args->child)) behind.Draw(args->child);
    }
}

int ActivateDialog(Widget *dialog) {
    DialogArgs *args = ArgsOf(dialog);
    if (!args) return 0;
    SDL_Surface *screen = padkit_Screen(dialog);

    // 1. Nothing inside takes the focus: the Enter that opened the dialog
    // must not confirm it at once.
    if (!args->child || !args->child->dynamism) {
        padkit_Present(screen);
        padkit::WaitWhile(K_ENTER);
    }

    // 2. The child's turns, until Esc or Enter or a result of 1 or less.
    int result = 2;
    for (;;) {
        const unsigned long pass = wPlatform_KeypadClock();
        if (K_ESC() || K_ENTER()) break;
        if (args->child && args->child->dynamism) {
            result = wActivateWidget(args->child);
            if (result <= 1) break;
        } else {
            // Nothing to take the focus: the pass only read keys.
            wPlatform_RepeatPass(pass);
        }
    }

    // 3. The key that ended it, shown on its button.
    const bool esc = K_ESC();
    if (esc && args->confirmButton && args->cancelButton) {
        ShowPressed(args->cancelButton, screen, K_ESC);
        return 0;
    }
    if (esc || K_ENTER()) {
        ShowPressed(args->confirmButton, screen, EscOrEnter);
        return 1;
    }
    return result;
}

void CloseDialog(Widget *dialog) {
    DialogArgs *args = ArgsOf(dialog);
    if (!args) return;
    Construct *construct = dialog->construct;
    free(args->title);
    args->title = nullptr;
    if (args->child) wAddWidgetToConstruct(construct, args->child);
    if (args->titleBackground && wIsFreedArg(dialog, FREED_BACKGROUNDS)) {
        wAddEltToConstruct(construct, args->titleBackground);
        wAddSurfaceToConstruct(construct, args->titleBackground->image);
    }
    DestroyButton(dialog, args->confirmButton);
    DestroyButton(dialog, args->cancelButton);
    args->confirmButton = nullptr;
    args->cancelButton = nullptr;
}

int AddDialog(Widget *dialog, Widget *widget, int place) {
    DialogArgs *args = ArgsOf(dialog);
    if (!args || !widget || place != -1) return 0;
    // One child at a time: the replaced one is still freed with the construct
    // (refused, changing nothing, when the registry cannot take it; without a
    // construct yet it goes back to the caller).
    if (args->child && args->child != widget && !padkit_KeepWidget(dialog->construct, args->child))
        return 0;
    args->child = widget;
    return 1;
}

}  // extern "C"
