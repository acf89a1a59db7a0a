// Request: a one-line input field with an optional label, filtered by kind.
#include "padkit/Request.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/keysets.h"
#include "core/internal.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "padkit/textinput.h"
#include "text/typed.h"

namespace {

enum RequestKind { KIND_ANY = 0, KIND_NUMBER = 1, KIND_ALNUM = 2, KIND_IDENTIFIER = 3, KIND_NAME = 4 };

constexpr int kBoxHeight = 14;

// Activable, one field high, filling the width it is offered.
constexpr KindDescriptor kRequestKind = {
    WIDGET_REQUEST, sizeof(RequestArgs), 0, {120, 110, 80, 20}, 1, 0, 1, 0,
    DrawRequest, ActivateRequest, CloseRequest, nullptr, 0,
};

RequestArgs *ArgsOf(Widget *widget) { return padkit_ArgsOf<RequestArgs>(widget, kRequestKind); }

// Decimal digits of a bound; 0 counts as one digit.
size_t DigitCount(Sint32 max) {
    size_t digits = 1;
    for (Sint32 v = max; v >= 10; v /= 10) ++digits;
    return digits;
}

// Characters the buffer holds besides its terminator.
size_t CapacityOf(Sint32 kind, Sint32 max) {
    return kind == KIND_NUMBER ? DigitCount(max) : static_cast<size_t>(max);
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(unsigned char c) { return IsUpper(c) || IsLower(c); }

// Value of the digits the text begins with (0 when it begins with none). The
// buffer of a number field holds at most ten digits, so this cannot overflow.
long long LeadingValue(const char *text) {
    long long value = 0;
    for (const char *p = text; IsDigit(static_cast<unsigned char>(*p)); ++p)
        value = 10 * value + (*p - '0');
    return value;
}

// Replaces *field by a new copy of `str` (empty for null). On failure the old
// text stays. A new block rather than a resize, so `str` may be *field itself.
void ReplaceCopy(char **field, const char *str) {
    const char *source = str ? str : "";
    size_t size = strlen(source) + 1;
    char *copy = static_cast<char *>(padkit_malloc(size));
    if (!copy) return;
    memcpy(copy, source, size);
    free(*field);
    *field = copy;
}

// Copies at most `capacity` characters of `str` (none for null) into `text`.
void FillBuffer(char *text, size_t capacity, const char *str) {
    // A bounded scan rather than strnlen, which strict C++17 does not declare
    // on every C library (the handheld's among them).
    size_t n = 0;
    if (str)
        while (n < capacity && str[n]) ++n;
    memmove(text, str ? str : "", n);
    text[n] = 0;
}

Widget *DiscardRequest(Widget *widget) {
    RequestArgs *args = static_cast<RequestArgs *>(widget->args);
    return padkit_Discard(widget, args->text, args->label, args->voidStr);
}

// Where the input box lies: left edge L and width B (the box is 14 high, from
// y + 3). With a label the box takes three fifths of the width, less when the
// label would not fit beside it, and ends 3 pixels before the right edge.
struct BoxPlace {
    int left;
    int width;
};

BoxPlace BoxOf(Widget *widget, const RequestArgs *args, Theme *theme) {
    const int x = widget->rect.x;
    const int w = widget->rect.w;
    if (!args->label) return {x + 3, w - 6};
    int labelWidth = theme ? nSDL_GetStringWidth(theme->font, args->label) : 0;
    int b = 3 * w / 5;
    if (labelWidth + b + 8 >= w) b = w - labelWidth - 9;
    return {x + w - b - 3, b};
}

int Width(nSDL_Font *font, const char *text) { return nSDL_GetStringWidth(font, text); }

// Width of the first `count` characters of `text`.
int PrefixWidth(nSDL_Font *font, char *text, size_t count) {
    char kept = text[count];
    text[count] = 0;
    int width = Width(font, text);
    text[count] = kept;
    return width;
}

void FillXY(SDL_Surface *screen, int x, int y, int w, int h, Uint32 colour) {
    if (w > 0 && h > 0) DrawFillRectXY(screen, x, y, w, h, colour);
}

// Draws text clipped to the box as well as to the screen's clip rectangle, so
// that a box too narrow for its text never spills over its neighbours.
void DrawInBox(SDL_Surface *screen, nSDL_Font *font, int x, int y, const char *text,
               const BoxPlace &box, int top) {
    if (!font || !text[0] || box.width <= 0) return;
    padkit::ClipScope clip(screen, padkit::MakeRect(box.left, top, box.width, kBoxHeight));
    DrawClippedStr(screen, font, x, y, text);
}

void DrawImage(SDL_Surface *screen, SDL_Surface *image, int x, int y) {
    if (!image) return;
    SDL_Rect at = padkit::MakeRect(x, y, 5, 7);
    DrawSurface(image, nullptr, screen, &at);
}

// The box while the field has the focus: the end of a long text behind a
// left triangle, and the cursor after the text.
void DrawEditing(Widget *widget, RequestArgs *args) {
    Theme *theme = padkit_Theme(widget);
    if (!theme) return;
    SDL_Surface *screen = padkit_Screen(widget);
    const BoxPlace box = BoxOf(widget, args, theme);
    const int L = box.left;
    const int B = box.width;
    const int Y = widget->rect.y;
    const Uint32 fill = theme->activeFillColor ? theme->activeFillColor : theme->fillColor;
    const Uint32 cursor = theme->cursorColor ? theme->cursorColor : theme->lineColor;
    nSDL_Font *font = theme->fieldFont;
    char *text = args->text;

    FillXY(screen, L + 1, Y + 4, B - 2, 12, fill);
    int t = Width(font, text);
    int cursorX;
    if (t < B - 6) {
        DrawInBox(screen, font, L + 2, Y + 6, text, box, Y + 3);
        cursorX = text[0] ? L + t + 3 : L + t + 2;
    } else {
        DrawImage(screen, theme->leftTriangleImage, L + 2, Y + 6);
        // The longest end narrower than B - 12.
        const char *end = text + strlen(text);
        for (const char *p = text; *p; ++p) {
            if (Width(font, p) < B - 12) {
                end = p;
                break;
            }
        }
        int s = Width(font, end);
        DrawInBox(screen, font, L + 7, Y + 6, end, box, Y + 3);
        cursorX = L + s + 8;
    }
    FillXY(screen, cursorX, Y + 5, 1, 9, cursor);
}

// Ends an activation with r, or with the action event's result when Enter is
// held (the field was validated).
int Finish(Widget *widget, int r) {
    if (K_ENTER()) return wExecCallback(widget, EVENT_ACTION);
    return r;
}


bool ModifierHeld() { return K_CTRL() || K_SHIFT(); }

}  // namespace

extern "C" {

Widget *wExRequest(const char *label, const char *text, int kind, int max, const char *voidStr) {
    // A negative bound admits nothing: it is kept as 0.
    if (max < 0) max = 0;
    Widget *widget = padkit_NewWidgetOf(&kRequestKind);
    if (!widget) return nullptr;
    RequestArgs *args = static_cast<RequestArgs *>(widget->args);
    args->kind = kind;
    args->max = max;
    const size_t capacity = CapacityOf(kind, max);
    args->text = static_cast<char *>(padkit_malloc(capacity + 1));
    if (!args->text) return DiscardRequest(widget);
    FillBuffer(args->text, capacity, text);
    if (label && !(args->label = padkit_strdup(label))) return DiscardRequest(widget);
    if (voidStr && !(args->voidStr = padkit_strdup(voidStr))) return DiscardRequest(widget);
    return widget;
}

Widget *wRequest(const char *label, const char *text, int kind, int max) {
    return wExRequest(label, text, kind, max, nullptr);
}

int isCompatible(Widget *widget, char *c) {
    RequestArgs *args = ArgsOf(widget);
    if (!args || !args->text || !c) return 0;
    const unsigned char ch = static_cast<unsigned char>(*c);
    // A zero would end the text rather than extend it.
    if (ch == 0) return 0;
    const char *text = args->text;
    const size_t n = strlen(text);
    const size_t max = static_cast<size_t>(args->max);

    switch (args->kind) {
    case KIND_ANY:
        return n < max;
    case KIND_NUMBER: {
        long long value = 10 * LeadingValue(text) + (ch - '0');
        if (value > args->max) return 0;
        if (!IsDigit(ch)) return 0;
        if (ch == '0' && strcmp(text, "0") == 0) return 0;
        // A text that begins with 0 is emptied before the digit goes in; any
        // other must still have room (an initial text is not filtered).
        size_t kept = text[0] == '0' ? 0 : n;
        return kept < DigitCount(args->max);
    }
    case KIND_ALNUM:
        if (n >= max) return 0;
        return IsDigit(ch) || IsLetter(ch);
    case KIND_IDENTIFIER:
        if (n >= max) return 0;
        if (IsLetter(ch)) return 1;
        if (n > 0) return IsDigit(ch) || ch == ' ' || ch == '_' || ch == '-' || ch == '.';
        return 0;
    case KIND_NAME:
        if (n >= max) return 0;
        if (IsUpper(ch)) return 1;
        if (IsLower(ch)) {
            if (n == 0) *c = static_cast<char>(ch - 0x20);
            return 1;
        }
        if (n > 0)
            return ch == '-' || ch == ' ' || ch == 0x27 || (ch >= 0x81 && ch <= 0x9A) ||
                   (ch >= 0xA0 && ch <= 0xA4);
        return 0;
    default:
        return 0;
    }
}

void wRequest_SetStr(Widget *widget, const char *str) {
    if (RequestArgs *args = ArgsOf(widget)) ReplaceCopy(&args->label, str);
}

void wRequest_SetVoidStr(Widget *widget, const char *str) {
    if (RequestArgs *args = ArgsOf(widget)) ReplaceCopy(&args->voidStr, str);
}

void wRequest_SetText(Widget *widget, const char *str) {
    RequestArgs *args = ArgsOf(widget);
    if (!args || !args->text || args->kind == KIND_NUMBER) return;
    FillBuffer(args->text, CapacityOf(args->kind, args->max), str);
}

char *wRequest_GetText(Widget *widget) {
    RequestArgs *args = ArgsOf(widget);
    return args ? args->text : nullptr;
}

char *wRequest_GetAllocatedText(Widget *widget) {
    RequestArgs *args = ArgsOf(widget);
    return args ? padkit_strdup(args->text) : nullptr;
}

int wRequest_GetInt(Widget *widget) {
    RequestArgs *args = ArgsOf(widget);
    if (!args || !args->text || args->kind != KIND_NUMBER || !args->text[0]) return 0;
    long long value = LeadingValue(args->text);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

void wRequest_SetInt(Widget *widget, int value) {
    RequestArgs *args = ArgsOf(widget);
    if (!args || !args->text || args->kind != KIND_NUMBER) return;
    unsigned int bound = static_cast<unsigned int>(args->max);
    unsigned int shown = static_cast<unsigned int>(value);
    if (shown >= bound) shown = bound;
    snprintf(args->text, DigitCount(args->max) + 1, "%u", shown);
}

void DrawRequest(Widget *widget) {
    RequestArgs *args = ArgsOf(widget);
    Theme *theme = padkit_Theme(widget);
    if (!args || !args->text || !theme) return;
    SDL_Surface *screen = padkit_Screen(widget);
    const BoxPlace box = BoxOf(widget, args, theme);
    const int X = widget->rect.x;
    const int Y = widget->rect.y;
    const int L = box.left;
    const int B = box.width;

    // 1. The label.
    if (args->label && theme->font)
        padkit::DrawTextIn(screen, widget->rect, theme->font, X + 3, Y + 6, args->label);

    // 2. The box.
    const Uint32 fill = theme->idleFillColor ? theme->idleFillColor : theme->fillColor;
    FillXY(screen, L, Y + 3, B, kBoxHeight, fill);
    if (B > 0) DrawRectXY(screen, L, Y + 3, B, kBoxHeight, Darker(theme->fillColor, 60));

    // 3. The text, or its beginning behind a right triangle.
    char *text = args->text;
    nSDL_Font *font = theme->fieldFont;
    if (text[0]) {
        int t = Width(font, text);
        if (t < B - 4) {
            DrawInBox(screen, font, L + 2, Y + 6, text, box, Y + 3);
        } else {
            DrawImage(screen, theme->rightTriangleImage, L + B - 7, Y + 6);
            // The shortest beginning at least B - 16 wide.
            size_t length = strlen(text);
            size_t cut = 1;
            while (cut < length && PrefixWidth(font, text, cut) < B - 16) ++cut;
            char kept = text[cut];
            text[cut] = 0;
            DrawInBox(screen, font, L + 2, Y + 6, text, box, Y + 3);
            text[cut] = kept;
        }
    } else if (args->voidStr && args->voidStr[0]) {
        // 4. The hint of an empty field, only when it fits.
        if (Width(theme->hintFont, args->voidStr) < B - 4)
            DrawInBox(screen, theme->hintFont, L + 2, Y + 6, args->voidStr, box, Y + 3);
    }
}

int ActivateRequest(Widget *widget) {
    RequestArgs *args = ArgsOf(widget);
    if (!args || !args->text) return 0;
    SDL_Surface *screen = padkit_Screen(widget);

    bool seen = false;       // a character key was seen
    int lastRaw = 0;         // its raw character
    padkit::CharacterKeys last{};
    int (*actionKey)(void) = nullptr;  // Del or Click, when one acted last

    for (;;) {
        // 1. The box as it looks while editing.
        DrawEditing(widget, args);
        if (screen) padkit_Present(screen);

        // 2. Release. A character typed with Ctrl or Shift held waits only for
        //    its own key, so that several can be typed under one modifier;
        //    anything else waits until every key is up. Del and Click act
        //    once per press even under a modifier.
        if (seen && ModifierHeld()) {
            if (last.letter) padkit::WaitWhile([&] { return K_getAlphaKey() == lastRaw; });
            if (last.digit) padkit::WaitWhile([&] { return K_getNumericKey() == lastRaw; });
            if (last.punctuation) padkit::WaitWhile([&] { return K_getPuncKey() == lastRaw; });
        }
        if (actionKey) {
            padkit::WaitWhile(actionKey);
            actionKey = nullptr;
        }
        if (!ModifierHeld() && any_key_pressed()) wait_no_key_pressed();
        wait_key_pressed();

        // 3. Keys that end the field's turn.
        if (padkit::TurnEndingKeyHeld()) return Finish(widget, 1);

        // 4. The key pressed.
        last = padkit::ReadCharacterKeys(false);
        const int raw = padkit::RawCharacter(last);
        if (raw) {
            seen = true;
            lastRaw = raw;
            char c = static_cast<char>(padkit::ShapeCharacter(wGetConstruct(widget), raw));
            if (isCompatible(widget, &c)) {
                char *text = args->text;
                if (args->kind == KIND_NUMBER && text[0] == '0') text[0] = 0;
                size_t n = strlen(text);
                text[n] = c;
                text[n + 1] = 0;
                int r = wExecCallback(widget, EVENT_CHANGE);
                if (r != 1) return Finish(widget, r);
            }
        } else if (K_DEL() && args->text[0]) {
            actionKey = K_DEL;
            args->text[strlen(args->text) - 1] = 0;
            int r = wExecCallback(widget, EVENT_CHANGE);
            if (r != 1) return Finish(widget, r);
        } else if (K_CLICK()) {
            actionKey = K_CLICK;
            int r = wExecCallback(widget, EVENT_ACTION);
            if (r != 1) return Finish(widget, r);
        } else if (!ModifierHeld() && any_key_pressed()) {
            // Only a key still held is unhandled: a modifier let go since the
            // wait above is no key at all.
            int r = wExecCallback(widget, EVENT_KEY);
            if (r != 1) return Finish(widget, r);
        }

        // 5. Esc ends the turn; the generic loop then cancels.
        if (K_ESC()) return Finish(widget, 1);
    }
}

void CloseRequest(Widget *widget) {
    RequestArgs *args = ArgsOf(widget);
    if (!args) return;
    free(args->text);
    free(args->label);
    free(args->voidStr);
    args->text = nullptr;
    args->label = nullptr;
    args->voidStr = nullptr;
}

}  // extern "C"
