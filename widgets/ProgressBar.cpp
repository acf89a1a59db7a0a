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

// Where the cursor stands: at the fill's end, across the bar's middle.
SDL_Rect CursorRect(Widget *bar, const ProgressBarArgs *args) {
    const SDL_Rect B = BarRect(bar);
    if (Vertical(bar))
        return padkit::MakeRect(B.x + 1 + (B.w - 2 - kCursor) / 2, B.y + B.h - 6 - Filled(args, B.h - 2), kCursor,
                                kCursor);
    return padkit::MakeRect(B.x + 1 + Filled(args, B.w - 2) - 5, B.y + 1 + (B.h - 2 - kCursor) / 2, kCursor,
                            kCursor);
}

// The cursor's picture at `at`, within the clip in force.
void BlitCursor(Widget *bar, SDL_Rect at) {
    Theme *theme = padkit_Theme(bar);
    if (!theme) return;
    DrawSurface(Vertical(bar) ? theme->progressCursorVImage : theme->progressCursorImage, nullptr,
                padkit_Screen(bar), &at);
}

void DrawCursor(Widget *bar, const ProgressBarArgs *args) {
    // A bar too low or too narrow for the 9 x 9 cursor shows the part of it
    // that fits.
    padkit::ClipScope clip(padkit_Screen(bar), bar->rect);
    if (!clip.empty()) BlitCursor(bar, CursorRect(bar, args));
}

// ---- A step shown by drawing what it changes ----

// The longest bar whose steps are drawn so, in lines of its inside.
constexpr int kMostLines = 320;

// The inside of the bar, within its outline: the lines across it, columns
// from the left or rows from the bottom, are each one colour in the value
// mode's picture, but where the cursor lies over them.
SDL_Rect Inside(Widget *bar) {
    const SDL_Rect B = BarRect(bar);
    return padkit::MakeRect(B.x + 1, B.y + 1, B.w - 2, B.h - 2);
}

int LineCount(Widget *bar, const SDL_Rect &inside) { return Vertical(bar) ? inside.h : inside.w; }

SDL_Rect Line(Widget *bar, const SDL_Rect &inside, int i) {
    if (Vertical(bar)) return padkit::MakeRect(inside.x, inside.y + inside.h - 1 - i, inside.w, 1);
    return padkit::MakeRect(inside.x + i, inside.y, 1, inside.h);
}

// The lines of the inside that `rect` covers, [*from, *to).
void LinesUnder(Widget *bar, const SDL_Rect &inside, const SDL_Rect &rect, int *from, int *to) {
    if (Vertical(bar)) {
        *from = inside.y + inside.h - (rect.y + rect.h);
        *to = inside.y + inside.h - rect.y;
    } else {
        *from = rect.x - inside.x;
        *to = rect.x + rect.w - inside.x;
    }
}

bool Holds(const SDL_Rect &outer, const SDL_Rect &inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// What the value mode showed last, while nothing else has been drawn over
// the bar since: the fill's length, the cursor's place and the colour of
// every line of the inside (the fill's gradient, then the empty bar's 0).
struct LastShowing {
    bool valid = false;
    int fill = 0;
    SDL_Rect cursor{};
    Uint32 lines[kMostLines];
};

// The colours of the inside's `count` lines with a fill `fill` long, as the
// drawing paints them: FillVGradientRect's columns from the start colour on
// the left, FillHGradientRect's rows from the end colour at the top of the
// fill, so from the start colour at the bottom.
void LineColours(Widget *bar, const ProgressBarArgs *args, int count, int fill, Uint32 *lines) {
    SDL_Surface *screen = padkit_Screen(bar);
    for (int i = fill; i < count; ++i) lines[i] = 0;
    if (!Vertical(bar)) {
        padkit::GradientColours(screen, args->startColor, args->endColor, fill, lines);
        return;
    }
    padkit::GradientColours(screen, args->endColor, args->startColor, fill, lines);
    for (int i = 0, j = fill - 1; i < j; ++i, --j) {
        const Uint32 top = lines[i];
        lines[i] = lines[j];
        lines[j] = top;
    }
}

// Keeps what the whole drawing of the value mode shows in `shown`, when the
// bar can have its steps drawn alone: its inside is on the screen, no longer
// than kMostLines and holds the 9 x 9 cursor.
void Remember(Widget *bar, const ProgressBarArgs *args, LastShowing &shown) {
    SDL_Surface *screen = padkit_Screen(bar);
    const SDL_Rect inside = Inside(bar);
    const int count = LineCount(bar, inside);
    const SDL_Rect cursor = CursorRect(bar, args);
    shown.valid = screen && count <= kMostLines && inside.x >= 0 && inside.y >= 0 &&
                  inside.x + inside.w <= screen->w && inside.y + inside.h <= screen->h && Holds(inside, cursor);
    if (!shown.valid) return;
    shown.fill = Filled(args, count);
    shown.cursor = cursor;
    LineColours(bar, args, count, shown.fill, shown.lines);
}

// Shows a change of the value by drawing again only the lines of the inside
// whose colour changed and those under the old and the new cursor, then the
// cursor: the picture the whole drawing gives, since nothing but the fill
// and the cursor depends on the value. False, drawing nothing, when what was
// shown last is not known or the cursor leaves the inside.
bool ShowStep(Widget *bar, const ProgressBarArgs *args, LastShowing &shown) {
    if (!shown.valid) return false;
    const SDL_Rect inside = Inside(bar);
    const int count = LineCount(bar, inside);
    const SDL_Rect cursor = CursorRect(bar, args);
    if (!Holds(inside, cursor)) return false;
    const int fill = Filled(args, count);
    // The same fill is the same picture: the cursor stands at its end.
    if (fill == shown.fill) return true;
    Uint32 lines[kMostLines];
    LineColours(bar, args, count, fill, lines);
    int oldFrom, oldTo, newFrom, newTo;
    LinesUnder(bar, inside, shown.cursor, &oldFrom, &oldTo);
    LinesUnder(bar, inside, cursor, &newFrom, &newTo);
    SDL_Surface *screen = padkit_Screen(bar);
    // Past both fills and both cursors every line is the empty bar's.
    int end = fill > shown.fill ? fill : shown.fill;
    if (oldTo > end) end = oldTo;
    if (newTo > end) end = newTo;
    for (int i = 0; i < end; ++i) {
        const bool under = (i >= oldFrom && i < oldTo) || (i >= newFrom && i < newTo);
        if (lines[i] == shown.lines[i] && !under) continue;
        SDL_Rect line = Line(bar, inside, i);
        DrawFillRect(screen, &line, lines[i]);
        shown.lines[i] = lines[i];
    }
    shown.fill = fill;
    shown.cursor = cursor;
    // Inside the bar's rectangle, which DrawCursor would clip it to.
    BlitCursor(bar, cursor);
    return true;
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
    // The last picture of the value mode, while only the value has changed
    // since: no client code has run, nothing else was drawn.
    LastShowing shown;
    for (;;) {
        switch (step) {
        case kFrame:
            // 1. Frame state: the focus frame, then a key.
            shown.valid = false;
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
            // 4. A step of the value, with no client code run since the
            // last showing, draws only what it changes.
            if (bar->callback || !ShowStep(bar, args, shown)) {
                wDrawWidget(bar);
                DrawFocusFrame(bar, args);
                DrawCursor(bar, args);
                Remember(bar, args, shown);
            }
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
                // An unhandled key is offered to the ancestors too, and the
                // bar drawn again after them.
                const int event = K_CLICK() || K_ENTER() ? EVENT_ACTION : EVENT_KEY;
                if (event == EVENT_KEY) shown.valid = false;
                result = wExecCallback(bar, event);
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
