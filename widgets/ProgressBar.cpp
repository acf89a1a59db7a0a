// Progress bar: a value out of a maximum shown as a gradient-filled part of a
// framed bar, horizontal or vertical; an active bar is also a slider. Both
// kinds share the record, the drawing and the key loop.
#include "padkit/ProgressBar.h"

#include "core/draw_support.h"
#include "core/internal.h"
#include "core/present.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"

namespace {

constexpr int kFrameRoom = 3;   // around the bar, for the focus frame
constexpr int kSliderRoom = 6;  // along an active bar, for half the cursor
constexpr int kCursor = 9;

// Horizontal: x 110, 100 wide, taking the width a layout offers; the
// constructor sets the height and y from the active flag.
constexpr KindDescriptor kBarKind = {
    WIDGET_PROGRESS_BAR, sizeof(ProgressBarArgs), 0, {110, 0, 100, 0}, 1, 0, 0, 0,
    DrawProgressBar, ActivateProgressBar, nullptr, nullptr, KIND_DRAWS_INSIDE,
};
// Vertical: y 70, 100 high, taking the height a layout offers.
constexpr KindDescriptor kBarVKind = {
    WIDGET_PROGRESS_BAR_V, sizeof(ProgressBarArgs), 0, {0, 70, 0, 100}, 0, 1, 0, 0,
    DrawProgressBar, ActivateProgressBar, nullptr, nullptr, KIND_DRAWS_INSIDE,
};

ProgressBarArgs *ArgsOf(Widget *bar) {
    return padkit_ArgsOf<ProgressBarArgs>(bar, kBarKind, kBarVKind);
}

bool Vertical(const Widget *bar) { return bar->type == WIDGET_PROGRESS_BAR_V; }

Widget *NewBar(const KindDescriptor &kind, int maximum, int value, Uint32 startColor,
               Uint32 endColor, Uint8 active) {
    Widget *bar = padkit_NewWidgetOf(&kind);
    if (!bar) return nullptr;
    ProgressBarArgs *args = static_cast<ProgressBarArgs *>(bar->args);
    args->maximum = maximum;
    args->value = value;
    args->startColor = startColor;
    args->endColor = endColor;
    bar->dynamism = active;
    return bar;
}

// The bar inside the widget: the whole rectangle for a passive bar without
// frame, else 3 pixels in, and an active bar 6 in along its length. Room
// that would go negative is 0.
SDL_Rect BarRect(Widget *bar) {
    const int X = bar->rect.x, Y = bar->rect.y, W = bar->rect.w, H = bar->rect.h;
    if (bar->dynamism == 0 && bar->displayBounds == 0) return bar->rect;
    int along = bar->dynamism ? kSliderRoom : kFrameRoom;
    const int inX = Vertical(bar) ? kFrameRoom : along;
    const int inY = Vertical(bar) ? along : kFrameRoom;
    return padkit::MakeRect(X + inX, Y + inY, W - 2 * inX, H - 2 * inY);
}

// The value clamped to 0 .. maximum.
long long Shown(const ProgressBarArgs *args) {
    if (args->value < 0 || args->maximum <= 0) return 0;
    return args->value > args->maximum ? args->maximum : args->value;
}

// How many of `length` pixels the shown value fills: v x length / maximum in
// 64 bits (a maximum near INT_MAX overflows an int); none for a maximum of 0
// or less and for no room.
int Filled(const ProgressBarArgs *args, int length) {
    if (args->maximum <= 0 || length <= 0) return 0;
    return static_cast<int>(Shown(args) * length / args->maximum);
}

void DrawFocusFrame(Widget *bar, const ProgressBarArgs *args) {
    SDL_Surface *screen = padkit_Screen(bar);
    DrawRect(screen, &bar->rect, Darker(args->startColor, 15));
    DrawRectXY(screen, bar->rect.x + 1, bar->rect.y + 1, bar->rect.w - 2, bar->rect.h - 2,
               Darker(args->endColor, 25));
}

void DrawCursor(Widget *bar, const ProgressBarArgs *args) {
    Theme *theme = padkit_Theme(bar);
    if (!theme) return;
    const SDL_Rect B = BarRect(bar);
    int x, y;
    if (Vertical(bar)) {
        x = B.x + 1 + (B.w - 2 - kCursor) / 2;
        y = B.y + B.h - 6 - Filled(args, B.h - 2);
    } else {
        x = B.x + 1 + Filled(args, B.w - 2) - 5;
        y = B.y + 1 + (B.h - 2 - kCursor) / 2;
    }
    // A bar too low or too narrow for the 9 x 9 cursor shows the part of it
    // that fits.
    SDL_Surface *screen = padkit_Screen(bar);
    padkit::ClipScope clip(screen, bar->rect);
    if (clip.empty()) return;
    SDL_Rect at = padkit::MakeRect(x, y, kCursor, kCursor);
    DrawSurface(Vertical(bar) ? theme->progressCursorVImage : theme->progressCursorImage, nullptr, screen, &at);
}

// The focus keys other than the slider's own, which end the turn from the
// frame state.
bool FocusKey() {
    return K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() || K_SCRATCHPAD();
}

}  // namespace

extern "C" {

Widget *wExProgressBar(int maximum, int value, Uint32 startColor, Uint32 endColor, Uint8 active) {
    Widget *bar = NewBar(kBarKind, maximum, value, startColor, endColor, active);
    if (!bar) return nullptr;
    bar->rect.h = active ? 20 : 14;
    bar->rect.y = static_cast<Sint16>((PADKIT_SCREEN_H - bar->rect.h) / 2);
    return bar;
}

Widget *wActiveProgressBar(int maximum, int value, Uint32 startColor, Uint32 endColor) {
    return wExProgressBar(maximum, value, startColor, endColor, 1);
}

Widget *wProgressBar(int maximum, int value, Uint32 startColor, Uint32 endColor) {
    return wExProgressBar(maximum, value, startColor, endColor, 0);
}

Widget *wExProgressBarV(int maximum, int value, Uint32 startColor, Uint32 endColor, Uint8 active) {
    Widget *bar = NewBar(kBarVKind, maximum, value, startColor, endColor, active);
    if (!bar) return nullptr;
    bar->rect.w = active ? 20 : 14;
    bar->rect.x = active ? 150 : 153;
    return bar;
}

Widget *wActiveProgressBarV(int maximum, int value, Uint32 startColor, Uint32 endColor) {
    return wExProgressBarV(maximum, value, startColor, endColor, 1);
}

Widget *wProgressBarV(int maximum, int value, Uint32 startColor, Uint32 endColor) {
    return wExProgressBarV(maximum, value, startColor, endColor, 0);
}

int wPBar_GetValue(Widget *bar) {
    ProgressBarArgs *args = ArgsOf(bar);
    return args ? args->value : 0;
}

int wPBar_GetMax(Widget *bar) {
    ProgressBarArgs *args = ArgsOf(bar);
    return args ? args->maximum : 0;
}

Widget *wPBar_SetValue(Widget *bar, int value) {
    if (ProgressBarArgs *args = ArgsOf(bar)) args->value = value;
    return bar;
}

Widget *wPBar_SetMax(Widget *bar, int maximum) {
    if (ProgressBarArgs *args = ArgsOf(bar)) args->maximum = maximum;
    return bar;
}

Widget *wPBar_SetColors(Widget *bar, Uint32 startColor, Uint32 endColor) {
    if (ProgressBarArgs *args = ArgsOf(bar)) {
        args->startColor = startColor;
        args->endColor = endColor;
    }
    return bar;
}

void DrawProgressBar(Widget *bar) {
    ProgressBarArgs *args = ArgsOf(bar);
    if (!args) return;
    SDL_Surface *screen = padkit_Screen(bar);
    SDL_Rect B = BarRect(bar);

    // 1. The empty bar and its outline.
    DrawFillRect(screen, &B, 0);
    DrawRect(screen, &B, Darker(args->startColor, 15));

    // 2. The fill: columns from the start colour on the left, or rows from
    // the start colour at the bottom.
    if (Vertical(bar)) {
        const int f = Filled(args, B.h - 2);
        FillHGradientRect(screen, padkit::MakeRect(B.x + 1, B.y + B.h - 1 - f, B.w - 2, f),
                          args->endColor, args->startColor);
    } else {
        FillVGradientRect(screen,
                          padkit::MakeRect(B.x + 1, B.y + 1, Filled(args, B.w - 2), B.h - 2),
                          args->startColor, args->endColor);
    }
}

int ActivateProgressBar(Widget *bar) {
    ProgressBarArgs *args = ArgsOf(bar);
    if (!args) return 1;
    SDL_Surface *screen = padkit_Screen(bar);
    Construct *construct = padkit_Construct(bar);
    const bool single = construct && construct->singleActivable;
    int (*increase)(void) = Vertical(bar) ? K_UP : K_RIGHT;
    int (*decrease)(void) = Vertical(bar) ? K_DOWN : K_LEFT;

    enum Step { kFrame, kLeave, kValue, kShow, kWait, kKey, kChanged, kAfter };
    Step step = kFrame;
    int result = 1;
    for (;;) {
        switch (step) {
        case kFrame:
            // 1. Frame state: the focus frame, then a key.
            DrawFocusFrame(bar, args);
            if (single) {
                step = kValue;
                break;
            }
            padkit_Present(screen);
            wait_key_pressed();
            if (FocusKey() || K_ENTER() || K_ESC()) return 1;
            if (K_CLICK()) {
                step = kValue;
                break;
            }
            // The slider does nothing with the key: the callback hears of
            // it again on each pass while it stays down.
            result = wExecCallback(bar, EVENT_KEY);
            if (result != 1) return result;
            wDrawWidget(bar);
            break;
        case kLeave:
            // 2. Out of the value mode. The key that left it must be let go
            // first: a click still down would enter again at once, an Esc
            // would cancel the screen.
            wait_no_key_pressed();
            wDrawWidget(bar);
            step = kFrame;
            break;
        case kValue:
            // 3. Into the value mode.
            result = wExecCallback(bar, EVENT_ACTION);
            if (result != 1) return result;
            step = kShow;
            break;
        case kShow:
            // 4.
            wDrawWidget(bar);
            DrawFocusFrame(bar, args);
            DrawCursor(bar, args);
            padkit_Present(screen);
            step = kWait;
            break;
        case kWait:
            // 5. Ctrl held repeats a change as fast as the loop runs.
            if (!K_CTRL()) padkit::WaitWhile(any_key_pressed);
            wait_key_pressed();
            step = kKey;
            break;
        case kKey:
            // 6. In this order.
            if (increase()) {
                const bool room = args->maximum > 0 && Shown(args) < args->maximum;
                if (room) ++args->value;
                step = room ? kChanged : kWait;
            } else if (decrease()) {
                const bool room = args->maximum > 0 && Shown(args) > 0;
                if (room) --args->value;
                step = room ? kChanged : kWait;
            } else if (!K_CTRL() && FocusKey()) {
                return 1;
            } else if (K_ESC()) {
                if (single) return 1;
                step = kLeave;
            } else if (K_CTRL()) {
                step = kAfter;
            } else {
                result = wExecCallback(bar, K_CLICK() || K_ENTER() ? EVENT_ACTION : EVENT_KEY);
                if (result != 1) return result;
                step = kAfter;
            }
            break;
        case kChanged:
            // 7.
            result = wExecCallback(bar, EVENT_CHANGE);
            if (result != 1) return result;
            step = kAfter;
            break;
        case kAfter:
            // 8. After a change or an action.
            if (K_CTRL()) {
                step = kShow;
            } else if (K_CLICK()) {
                if (single && K_ENTER()) return 1;
                step = single ? kShow : kLeave;
            } else if (K_ENTER()) {
                if (single) return 1;
                step = kLeave;
            } else {
                step = kShow;
            }
            break;
        }
    }
}

}  // extern "C"
