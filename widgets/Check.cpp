// Check box: an 11 x 11 box, ticked or empty, beside the caller's text. The
// click key toggles it; the focus keys, Enter and Esc end its turn.
#include "padkit/Check.h"

#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "core/present.h"
#include "padkit/Button.h"
#include "padkit/capacity.h"
#include "padkit/general.h"
#include "padkit/keys.h"

namespace {

constexpr int kCharWidth = 7;
constexpr int kBoxRoom = 16;  // the box and its margins, beside the text
constexpr int kHeight = 17;
constexpr int kBox = 11;
constexpr int kMargin = 3;

// Activable, one line high, taking the width a layout offers.
constexpr KindDescriptor kCheckKind = {
    WIDGET_CHECK, sizeof(CheckArgs), 0, {0, 111, 0, kHeight}, 1, 0, 1, 0,
    DrawCheck, ActivateCheck, nullptr, nullptr, KIND_DRAWS_INSIDE,
};

CheckArgs *ArgsOf(Widget *check) { return padkit_ArgsOf<CheckArgs>(check, kCheckKind); }

bool BoxOnTheRight(const CheckArgs *args) { return (args->alignment & 3) != 0; }

// Where the box goes: 14 pixels in from the right end, or 3 from the left.
// In a box narrower than that it stays at the left edge.
SDL_Rect BoxRect(Widget *check, const CheckArgs *args) {
    const int X = check->rect.x, W = check->rect.w;
    int x = X + kMargin;
    if (BoxOnTheRight(args)) x = X + (W - kMargin - kBox > 0 ? W - kMargin - kBox : 0);
    return padkit::MakeRect(x, check->rect.y + kMargin, kBox, kBox);
}

// The box's picture, cut at the widget's edges like everything the check box
// draws.
void DrawBox(Widget *check, const CheckArgs *args) {
    Theme *theme = padkit_Theme(check);
    if (!theme) return;
    SDL_Surface *screen = padkit_Screen(check);
    padkit::ClipScope clip(screen, check->rect);
    if (clip.empty()) return;
    SDL_Rect at = BoxRect(check, args);
    DrawSurface(args->ticked ? theme->checkedImage : theme->uncheckedImage, nullptr, screen, &at);
}

// The keys that end the box's turn. Doc is not one of them: on the touchpad
// keypad it is a key of its own, which the box ignores like any other.
bool EndsTurn() {
    return K_ESC() || K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() ||
           K_SCRATCHPAD() || K_ENTER();
}

}  // namespace

extern "C" {

Widget *wExCheck(const char *text, Uint8 ticked, int alignment) {
    if (!text) return nullptr;
    Widget *check = padkit_NewWidgetOf(&kCheckKind);
    if (!check) return nullptr;
    CheckArgs *args = static_cast<CheckArgs *>(check->args);
    args->text = text;
    args->alignment = alignment;
    args->ticked = ticked;
    const int width = kCharWidth * static_cast<int>(strlen(text)) + kBoxRoom;
    check->rect.w = padkit::ClampToUint16(width);
    check->rect.x = padkit::ClampToSint16((PADKIT_SCREEN_W - check->rect.w) / 2);
    return check;
}

Widget *wCheck(const char *text, Uint8 ticked) { return wExCheck(text, ticked, 0); }

int wCheck_IsChecked(Widget *widget) {
    if (CheckArgs *args = ArgsOf(widget)) return args->ticked;
    if (!widget || widget->type != WIDGET_BUTTON) return 0;
    const int mode = wButton_GetMode(widget);
    return mode >= 0 ? static_cast<Uint8>(mode) : 0;
}

Widget *wCheck_Set(Widget *widget, int value) {
    if (CheckArgs *args = ArgsOf(widget)) {
        args->ticked = static_cast<Uint8>(value);
    } else if (widget && widget->type == WIDGET_BUTTON && wButton_GetMode(widget) >= 0) {
        wButton_SetMode(widget, value);
    }
    return widget;
}

void DrawCheck(Widget *check) {
    CheckArgs *args = ArgsOf(check);
    Theme *theme = padkit_Theme(check);
    if (!args || !theme) return;
    const int X = check->rect.x, Y = check->rect.y, H = check->rect.h;

    // 1-2. The text beside the box, placed by the vertical half of alignment.
    const int x = BoxOnTheRight(args) ? X + kMargin : X + kMargin + kBoxRoom;
    const int a = args->alignment;
    int y = Y + 5;
    if (theme->font) {
        const int h = nSDL_GetStringHeight(theme->font, args->text);
        if (a >= 4 && a <= 7) y = Y + (H - h) / 2;
        else if (a >= 8 && a <= 11) y = Y + H - kMargin - h;
        // 3. The text, then the box. A text wider than the widget or of
        // several lines is cut at the widget's edges.
        padkit::DrawTextIn(padkit_Screen(check), check->rect, theme->font, x, y, args->text);
    }
    DrawBox(check, args);
}

int ActivateCheck(Widget *check) {
    CheckArgs *args = ArgsOf(check);
    if (!args) return 1;
    SDL_Surface *screen = padkit_Screen(check);
    // 1. Show the focus frame the generic loop drew.
    padkit_Present(screen);
    for (;;) {
        const unsigned long pass = wPlatform_KeypadClock();
        // 2. The generic loop reads these keys again and makes 1, 0 or 2.
        if (EndsTurn()) return 1;
        // 3. Toggle once per press; the callback already sees the new state.
        if (K_CLICK()) {
            args->ticked = args->ticked == 0 ? 1 : 0;
            DrawBox(check, args);
            const int result = wExecCallback(check, EVENT_ACTION);
            if (result != 1) return result;
            padkit_Present(screen);
            padkit::WaitWhile(K_CLICK);
            if (K_ESC()) return 1;
        } else {
            // 4. Any other key is ignored: the pass only read keys.
            wPlatform_RepeatPass(pass);
        }
    }
}

}  // extern "C"
