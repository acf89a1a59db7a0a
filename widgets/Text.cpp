// Text: a multi-line text laid out by the text engine in a framed box of
// fixed visible rows, scrolled by its cursor.
#include "padkit/Text.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/general.h"
#include "padkit/scrollbar.h"
#include "padkit/textinput.h"
#include "text/measure.h"

namespace {

// Pixels between the tops of two rows (the text engine's row pitch).
constexpr int kRowPitch = 10;
// Rectangle height beyond the rows.
constexpr int kBoxPadding = 6;
// Most rows whose rectangle height fits an SDL rectangle.
constexpr int kMostRows = (65535 - kBoxPadding) / kRowPitch;
// Room the layout leaves at the right, without and with the scroll bar.
constexpr int kPlainMargin = 8;
constexpr int kBarMargin = 15;
// Characters a row is taken to hold per pixel of width, for the estimate.
constexpr int kPixelsPerChar = 5;
// Where the text starts inside the rectangle.
constexpr int kTextX = 3;
constexpr int kTextY = 4;
constexpr int kCursorH = 9;

// Activable, editable, width mode 1; rectangle set from the row count.
constexpr KindDescriptor kTextKind = {
    WIDGET_TEXT, sizeof(TextArgs), 0, {80, 0, 160, 0}, 1, 0, 1, 0,
    DrawText, nullptr, CloseText, nullptr, 0,
};

TextArgs *ArgsOf(Widget *widget) { return padkit_ArgsOf<TextArgs>(widget, kTextKind); }

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

void DropRows(TextArgs *args) {
    free(args->body.rows);
    args->body = TextBody{nullptr, 0};
}

// After the text changed under the layout: the rows pointed into the old
// text, and a cursor beyond the new one goes to its end.
void TextChanged(TextArgs *args) {
    DropRows(args);
    args->length = static_cast<int>(strlen(args->text));
    args->cursor = Clamp(args->cursor, 0, args->length);
}

nSDL_Font *TextFont(Widget *widget, const TextArgs *args) {
    if (args->font) return args->font;
    Theme *theme = padkit_Theme(widget);
    return theme ? theme->font : nullptr;
}

// Index of a row's first character in the text.
int StartOf(const TextArgs *args, int row) {
    return static_cast<int>(args->body.rows[row].start - args->text);
}

// Step 5: the cursor's row i, column and the view, for a layout of n > 0
// rows.
void PlaceCursor(TextArgs *args) {
    const TextRow *rows = args->body.rows;
    const int n = args->body.count, V = args->visibleRows;
    // A layout cut short (its rows array could not grow) ends before the
    // text: the cursor goes no further than its last row.
    const int end = StartOf(args, n - 1) + rows[n - 1].length;
    args->cursor = Clamp(args->cursor, 0, end);

    if (args->cursor == end) {
        if (V > n) {
            args->cursorRow = n - 1;
            args->firstRow = 0;
        } else {
            args->firstRow = n - V;
            args->cursorRow = V - 1;
        }
        args->cursorColumn = rows[n - 1].length;
        return;
    }
    if (args->cursor <= 0) {
        args->firstRow = 0;
        args->cursorRow = 0;
        args->cursorColumn = 0;
        return;
    }
    // Find the row: a cursor at the very end of a row belongs to it, also
    // when the next row follows without a separator.
    int i = 0;
    long offset = 0;
    for (;; ++i) {
        offset += rows[i].length;
        if (i + 1 >= n || args->cursor <= offset) break;
        if (rows[i + 1].start != rows[i].start + rows[i].length) ++offset;
    }
    args->cursorColumn = static_cast<int>(args->cursor - (offset - rows[i].length));

    // The view follows from where the cursor was.
    if (args->cursorRow >= i) {
        args->firstRow = 0;
        args->cursorRow = i;
    } else if (args->cursorRow == V - 1) {
        args->firstRow = i - args->cursorRow;
    } else {
        args->cursorRow = i - args->firstRow;
    }
    if (args->firstRow != 0 && V > n) {
        args->firstRow = 0;
        args->cursorRow = i;
    }
    // A view left over from an earlier text can miss the row: move it the
    // least that shows the row.
    if (args->cursorRow < 0 || args->cursorRow >= V) {
        args->firstRow = args->cursorRow < 0 ? i : i - V + 1;
        args->cursorRow = i - args->firstRow;
    }
}

// A new buffer of `maxChars` + 1 zeroed bytes, or null (also when the size
// would not fit).
char *NewBuffer(int maxChars) {
    if (static_cast<size_t>(maxChars) >= SIZE_MAX) return nullptr;
    return static_cast<char *>(padkit_calloc(static_cast<size_t>(maxChars) + 1, 1));
}

// Copies `text` into `buffer` of `maxChars` characters, skipping a space that
// follows a space or a paragraph mark of `text`; the copied length.
int CollapsingCopy(char *buffer, int maxChars, const char *text) {
    int stored = 0;
    for (int i = 0; text && text[i] && stored < maxChars; ++i) {
        const char before = i > 0 ? text[i - 1] : '\0';
        if (text[i] == ' ' && (before == ' ' || before == PADKIT_PARAGRAPH_MARK)) continue;
        buffer[stored++] = text[i];
    }
    buffer[stored] = '\0';
    buffer[maxChars] = '\0';
    return stored;
}

// Fills of the states; a theme colour of 0 is unset and takes its fallback.
Uint32 Or(Uint32 colour, Uint32 fallback) { return colour ? colour : fallback; }

// The half-transparent veil of the state's fill over the whole rectangle:
// it dims the scroll bar while the text is not being edited. Skipped when
// its surface cannot be made.
void DrawVeil(SDL_Surface *screen, const SDL_Rect &rect, Uint32 fill) {
    SDL_Surface *veil = padkit_NewSurface(rect.w, rect.h);
    if (!veil) return;
    SDL_FillRect(veil, nullptr, SDL_MapRGB(veil->format, Red(fill), Green(fill), Blue(fill)));
    SDL_SetAlpha(veil, SDL_SRCALPHA, 128);
    SDL_Rect at = rect;
    DrawSurface(veil, nullptr, screen, &at);
    SDL_FreeSurface(veil);
}

}  // namespace

extern "C" {

Widget *wExText(const char *text, int rows, int maxChars, nSDL_Font *font, const char *voidStr) {
    Widget *widget = padkit_NewWidgetOf(&kTextKind);
    if (!widget) return nullptr;
    TextArgs *args = static_cast<TextArgs *>(widget->args);
    args->maxChars = maxChars < 0 ? 0 : maxChars;
    args->text = NewBuffer(args->maxChars);
    if (!args->text) return padkit_DiscardWidget(widget);
    args->length = CollapsingCopy(args->text, args->maxChars, text);
    args->voidStr = voidStr;
    args->visibleRows = Clamp(rows, 1, kMostRows);
    args->editable = 1;
    args->font = font;

    const int h = kRowPitch * args->visibleRows + kBoxPadding;
    widget->rect.h = static_cast<Uint16>(h);
    widget->rect.y = static_cast<Sint16>((PADKIT_SCREEN_H - h) / 2);
    return widget;
}

Widget *wText(const char *text, int rows, int maxChars) {
    return wExText(text, rows, maxChars, nullptr, nullptr);
}

Widget *wExUnEditableText(const char *text, int rows, nSDL_Font *font, const char *voidStr) {
    if (!text) text = "";
    const size_t length = strlen(text);
    if (length > INT32_MAX) return nullptr;
    return wText_SetUnEditable(wExText(text, rows, static_cast<int>(length), font, voidStr));
}

Widget *wUnEditableText(const char *text, int rows) {
    return wExUnEditableText(text, rows, nullptr, nullptr);
}

void wText_SetText(Widget *widget, const char *str) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return;
    const size_t length = str ? strlen(str) : 0;
    if (!args->editable && length > static_cast<size_t>(args->maxChars)) {
        // A read-only text grows to hold the whole string.
        if (length > INT32_MAX) return;
        char *grown = NewBuffer(static_cast<int>(length));
        if (!grown) return;
        memcpy(grown, str, length);
        free(args->text);
        args->text = grown;
        args->maxChars = static_cast<int>(length);
    } else {
        // memmove: `str` may lie in the buffer itself.
        const size_t n = length < static_cast<size_t>(args->maxChars) ? length : args->maxChars;
        if (n) memmove(args->text, str, n);
        args->text[n] = '\0';
    }
    TextChanged(args);
}

char *wText_GetText(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    return args ? args->text : nullptr;
}

char *wText_GetAllocatedText(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    return args ? padkit_strdup(args->text) : nullptr;
}

Widget *wText_SetVoidStr(Widget *widget, const char *str) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return nullptr;
    args->voidStr = str;
    return widget;
}

Widget *wText_SetFont(Widget *widget, nSDL_Font *font) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return nullptr;
    args->font = font;
    return widget;
}

Widget *wText_SetEditable(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return nullptr;
    args->editable = 1;
    widget->dynamism = 1;
    return widget;
}

Widget *wText_SetUnEditable(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return nullptr;
    args->editable = 0;
    return widget;
}

int wText_IsEditable(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    return args ? args->editable : 0;
}

int wText_SetMaxChars(Widget *widget, int max) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return 0;
    if (max < 0) max = 0;
    void *block = padkit_realloc(args->text, static_cast<size_t>(max) + 1);
    if (!block) return 0;
    args->text = static_cast<char *>(block);
    args->text[max] = '\0';
    args->maxChars = max;
    TextChanged(args);
    return 1;
}

void TextingProcess(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return;
    // Step 1.
    args->length = static_cast<int>(strlen(args->text));
    const int V = args->visibleRows;
    // Step 2: an empty text has no rows, and read-only nothing to focus.
    if (args->length == 0) {
        DropRows(args);
        args->cursor = args->cursorColumn = args->cursorRow = args->firstRow = 0;
        args->scrollBar = 0;
        if (!args->editable) widget->dynamism = 0;
        return;
    }
    // Step 3: without the bar when the rows are estimated to hold the text
    // and really do.
    DropRows(args);
    nSDL_Font *font = TextFont(widget, args);
    const int W = widget->rect.w;
    const long long capacity = static_cast<long long>(V) * (W / kPixelsPerChar + 1);
    if (capacity >= args->length) {
        args->scrollBar = 0;
        args->body = getTextBody(font, W - kPlainMargin, args->text);
        if (args->body.count > V) {
            DropRows(args);
            args->scrollBar = 1;
            args->body = getTextBody(font, W - kBarMargin, args->text);
        }
    } else {
        args->scrollBar = 1;
        args->body = getTextBody(font, W - kBarMargin, args->text);
    }
    // Steps 4 and 5.
    if (args->body.count == 0) {
        args->cursor = args->cursorColumn = args->cursorRow = args->firstRow = 0;
    } else {
        PlaceCursor(args);
    }
    // Step 6: a read-only text that fits has nothing to scroll.
    if (!args->editable && V >= args->body.count) widget->dynamism = 0;
}

void DrawingProcess(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    Theme *theme = padkit_Theme(widget);
    if (!args || !theme) return;
    SDL_Surface *screen = padkit_Screen(widget);
    const SDL_Rect rect = widget->rect;
    const int X = rect.x, Y = rect.y, W = rect.w, H = rect.h;
    padkit::ClipScope clip(screen, rect);
    if (clip.empty()) return;
    const Uint32 idle = Or(theme->idleFillColor, theme->fillColor);
    const Uint32 select = Or(theme->selectFillColor, theme->fillColor);
    const Uint32 active = Or(theme->activeFillColor, theme->fillColor);
    const int V = args->visibleRows;

    // Step 1: the fill of the state.
    if (args->state == 0) {
        SDL_Rect whole = rect;
        DrawFillRect(screen, &whole, idle);
    } else {
        DrawFillRectXY(screen, X + 2, Y + 2, W - 4, H - 4, args->state == 1 ? select : active);
    }
    // Step 2: the scroll bar, veiled while not editing.
    if (args->scrollBar) {
        const int rows = args->firstRow + V > args->body.count ? args->firstRow + V : args->body.count;
        DrawVScrollBar(screen, theme, widget, kRowPitch * rows + kBoxPadding, kRowPitch * args->firstRow);
        if (args->state == 0 || args->state == 1) {
            DrawVeil(screen, rect, args->state == 0 ? idle : select);
            if (args->state == 1) wDrawBounds(widget);
        }
    }
    // Step 3: the idle frame.
    if (args->state == 0) DrawRectXY(screen, X + 1, Y + 1, W - 2, H - 2, theme->boundsColor);
    // Step 4: the rows, or the hint of an empty text.
    nSDL_Font *font = TextFont(widget, args);
    if (args->text[0]) {
        DrawTextBody(screen, font, X + kTextX, Y + kTextY, &args->body, args->firstRow, V);
    } else if (args->voidStr) {
        DrawClippedStr(screen, theme->hintFont, X + kTextX, Y + kTextY, args->voidStr);
    }
    // Step 5: the cursor while editing.
    if (args->state == 2 && args->editable && font) {
        const int row = args->firstRow + args->cursorRow;
        const bool onRow = row >= 0 && row < args->body.count;
        const char *chars = onRow ? args->body.rows[row].start : args->text;
        const int available = onRow ? args->body.rows[row].length : static_cast<int>(strlen(args->text));
        const int column = Clamp(args->cursorColumn, 0, available);
        const long long p = padkit::PartWidth(font, chars, column);
        DrawFillRectXY(screen, static_cast<int>(X + p + kTextX), Y + 3 + kRowPitch * args->cursorRow,
                       1, kCursorH, Or(theme->cursorColor, theme->lineColor));
    }
}

void DrawText(Widget *widget) {
    TextingProcess(widget);
    DrawingProcess(widget);
}

void CloseText(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    if (!args) return;
    free(args->text);
    args->text = nullptr;
    DropRows(args);
    // The registry refuses a null font and one already registered.
    if (wIsFreedArg(widget, FREED_FONTS)) wAddFontToConstruct(widget->construct, args->font);
}

}  // extern "C"
