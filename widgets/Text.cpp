// Text: a multi-line text laid out by the text engine in a framed box of
// fixed visible rows, scrolled by its cursor.
#include "padkit/Text.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "core/keysets.h"
#include "core/present.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "padkit/scrollbar.h"
#include "padkit/textinput.h"
#include "text/measure.h"
#include "text/relayout.h"
#include "text/typed.h"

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
    DrawText, ActivateText, CloseText, nullptr, 0,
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

// The last layout made, and the edit the editor made since: the next
// layout of that text, at the same width in the same font, starts from the
// rows it had (Relayout) instead of laying the whole text out again. The
// rows, their count and the text's buffer must be those the layout left:
// a setter that changes the text drops the rows, which ends that.
struct LastLayout {
    const TextArgs *args = nullptr;
    const TextRow *rows = nullptr;
    int count = 0;
    const char *text = nullptr;
    const nSDL_Font *font = nullptr;
    int charSpacing = 0;
    Uint8 monospaced = 0;
    int width = 0;
    // The edit since: `removed` characters at `at` replaced by `inserted`.
    bool edited = false;
    int at = 0, removed = 0, inserted = 0;
} lastLayout;

void Edited(const TextArgs *args, int at, int removed, int inserted) {
    LastLayout &last = lastLayout;
    if (last.args != args || last.edited) {
        // Two edits without a layout between them: lay out whole.
        last.args = nullptr;
        return;
    }
    last.edited = true;
    last.at = at;
    last.removed = removed;
    last.inserted = inserted;
}

// Lays the text out at `width` into args->body: from the rows of the last
// layout when the editor's last edit allows it, else whole.
void LayOut(TextArgs *args, nSDL_Font *font, int width) {
    LastLayout &last = lastLayout;
    const bool again = last.args == args && last.edited && args->body.rows == last.rows &&
                       args->body.count == last.count && args->text == last.text && font == last.font &&
                       font && font->charSpacing == last.charSpacing && font->monospaced == last.monospaced &&
                       width == last.width;
    if (!again || !padkit::Relayout(font, width, args->text, &args->body, last.at, last.removed, last.inserted)) {
        DropRows(args);
        args->body = getTextBody(font, width, args->text);
    }
    last.args = args;
    last.rows = args->body.rows;
    last.count = args->body.count;
    last.text = args->text;
    last.font = font;
    last.charSpacing = font ? font->charSpacing : 0;
    last.monospaced = font ? font->monospaced : 0;
    last.width = width;
    last.edited = false;
}

// What the editor showed last of the text it edits, for its next showing
// to draw again only the rows that changed: the rows shown, the cursor and
// everything else the drawing was made from.
constexpr int kShownRows = 16;
constexpr int kShownChars = 160;

struct ShownRow {
    bool present;
    int length;
    char chars[kShownChars];
};

struct Shown {
    const Widget *widget = nullptr;
    SDL_Rect rect, clip;
    const Theme *theme;
    const nSDL_Font *font;
    const SDL_Surface *screen;
    Uint32 fill, cursorColour;
    int firstRow, total, cursorRow, visibleRows, charSpacing;
    long long cursorX;
    Uint8 scrollBar, monospaced;
    unsigned long presents;  // padkit_PresentCount() once it was shown
    ShownRow rows[kShownRows];
} shown;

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

    // A cursor at either end of an editable text decides its view; a
    // read-only text keeps its own (below).
    if (args->editable && args->cursor == end) {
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
    if (args->editable && args->cursor <= 0) {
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

    // A read-only text shows no cursor: its view is where the user scrolled
    // it, and stays there. The cursor only marks the row the next scroll
    // starts from; when its row is out of view (an index at the end of a cut
    // row belongs to the row above) it goes to the view's first row.
    if (!args->editable) {
        args->firstRow = Clamp(args->firstRow, 0, n > V ? n - V : 0);
        if (i >= args->firstRow && i < args->firstRow + V) {
            args->cursorRow = i - args->firstRow;
        } else {
            args->cursor = StartOf(args, args->firstRow);
            args->cursorRow = 0;
            args->cursorColumn = 0;
        }
        return;
    }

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


// ---- Editing ----

// The key loop of a text that has the focus, in its two levels: Focused
// (state 1), where the focus keys pass the focus on, and Editing (state 2),
// where keys type, erase and move the cursor. Every row index it reads is
// checked against the row count first, so that a layout cut short (its rows
// array could not grow) or one left stale by a client's callback is never
// read beyond its end.
void DrawEditedText(Widget *widget);
void NoteTextShown();
void Remember(Widget *widget, const TextArgs *args, const Theme *theme, const nSDL_Font *font,
              SDL_Surface *screen, const SDL_Rect &clip);

class Editor {
public:
    // What a level ended with: give `result` back, go on editing, or leave
    // editing for the Focused level.
    enum class End { kReturn, kEdit, kLeave };

    Editor(Widget *widget, TextArgs *args)
        : widget_(widget), args_(args), screen_(padkit_Screen(widget)) {
        Construct *construct = padkit_Construct(widget);
        single_ = construct && construct->singleActivable;
    }

    int Run() {
        // Entry. The layout comes before the first drawing: the rows may be
        // stale or missing.
        args_->state = 1;
        End end = End::kEdit;
        if (!single_) {
            TextingProcess(widget_);
            Show();
            end = Focused();
        }
        for (;;) {
            if (end == End::kReturn) return result_;
            end = Editing();
            if (end == End::kReturn) return result_;
            // Leave.
            args_->state = 1;
            Show();
            padkit::WaitWhile([] { return K_ESC() || K_CLICK(); });
            end = Focused();
        }
    }

private:
    void Show() {
        DrawEditedText(widget_);
        padkit_Present(screen_);
        NoteTextShown();
    }

    // Ends a level with `result`; `state` stays as it is.
    End Return(int result) {
        result_ = result;
        return End::kReturn;
    }
    // Ends the activation with 1 for the generic loop, which reads the keys
    // still held.
    End Done() {
        args_->state = 0;
        return Return(1);
    }

    // Sends `event`; true when the answer ends the activation.
    bool Refused(int event) {
        result_ = wExecCallback(widget_, event);
        return result_ != 1;
    }

    End Focused() {
        for (;;) {
            // 1.
            if (K_ESC()) return Done();
            // 2.
            wait_key_pressed();
            // 3.
            if (padkit::TurnEndingKeyHeld()) return Done();
            // 4.
            if (K_CLICK()) return End::kEdit;
            // 5.
            if (any_key_pressed()) {
                if (Refused(EVENT_KEY)) return End::kReturn;
                Show();
                wait_no_key_pressed();
            }
        }
    }

    End Editing() {
        args_->state = 2;
        if (Refused(EVENT_ACTION)) return End::kReturn;
        TextingProcess(widget_);
        last_ = padkit::CharacterKeys{};
        for (;;) {
            // 1.
            Show();
            padkit::WaitWhile(K_CLICK);
            // 2. A character typed under Shift or Ctrl waits only for its own
            //    key, so that the next one can be typed under the same
            //    modifier.
            if (last_.letter && padkit::ModifierHeld()) padkit::WaitWhile(K_getAlphaKey);
            if (last_.digit && padkit::ModifierHeld()) padkit::WaitWhile(K_getNumericKey);
            if (last_.punctuation && padkit::ModifierHeld()) padkit::WaitWhile(K_getPuncKey);
            if (last_.paragraph && padkit::ModifierHeld()) padkit::WaitWhile(K_PARAGRAPH);
            // 3. A plain key types once however long it is held.
            padkit::WaitWhile([] { return any_key_pressed() && !padkit::ModifierHeld(); });
            wait_key_pressed();
            // 4. The keys that end editing.
            if (K_ENTER() || K_CLICK()) {
                if (Refused(EVENT_ACTION)) return End::kReturn;
                if (!single_) {
                    TextingProcess(widget_);
                    return End::kLeave;
                }
                if (K_ENTER()) return Done();
                // A lone text's Click goes on to the key's own branch.
            } else if (padkit::EditingEndKeyHeld()) {
                return single_ ? Done() : End::kLeave;
            }
            // 5.
            if (!KeyPressed()) return End::kReturn;
            // 6.
            if (K_ESC()) return End::kLeave;
        }
    }

    // Step 5 of an editing pass: the first branch that applies to the keys
    // held. False when a callback's answer ends the activation.
    bool KeyPressed() {
        const padkit::CharacterKeys keys = padkit::ReadCharacterKeys(true);
        last_ = keys;
        const bool del = K_DEL() != 0;
        const bool rows = args_->body.count > 0;
        const int raw = padkit::RawCharacter(keys);
        // a. Typing.
        if (raw && args_->editable && args_->length < args_->maxChars) return Type(raw);
        // b. Erasing.
        if (del && args_->cursor != 0 && rows) return Erase();
        // c to f. The arrows.
        if (rows && K_UP()) return Up(), true;
        if (rows && K_DOWN()) return Down(), true;
        if (rows && K_LEFT()) return Left(), true;
        if (rows && K_RIGHT()) return Right(), true;
        // g. Any other key, also the typing keys of a full or read-only text
        //    and the arrows of a text without rows. Letting go of a modifier
        //    alone is no key.
        if (padkit::ModifierHeld() || !any_key_pressed()) return true;
        if (Refused(K_CLICK() || K_ENTER() ? EVENT_ACTION : EVENT_KEY)) return false;
        TextingProcess(widget_);
        wait_no_key_pressed();
        return true;
    }

    // The cursor lies within the text: the edits below move characters from
    // it to the end.
    bool CursorInText() const { return args_->cursor >= 0 && args_->cursor <= args_->length; }

    bool Type(int raw) {
        const int c = padkit::ShapeCharacter(padkit_Construct(widget_), raw);
        // A zero (nothing chosen) would end the text rather than extend it.
        if (c == 0) return true;
        if (!CursorInText()) {
            TextingProcess(widget_);
            return true;
        }
        char *text = args_->text;
        const int at = args_->cursor;
        if (c == ' ') {
            // No space at the start of a row, no double space, and a space
            // typed before a space steps over it.
            if (args_->cursorColumn == 0) return true;
            if (at > 0 && text[at - 1] == ' ') return true;
            if (at < args_->length && text[at] == ' ') {
                Right();
                return true;
            }
        }
        memmove(text + at + 1, text + at, static_cast<size_t>(args_->length - at));
        text[at] = static_cast<char>(c);
        args_->cursor += 1;
        args_->length += 1;
        text[args_->length] = '\0';
        Edited(args_, at, 0, 1);
        if (Refused(EVENT_CHANGE)) return false;
        TextingProcess(widget_);
        return true;
    }

    // Removes the character at `at`, the rest of the text moving down.
    void RemoveAt(int at) {
        memmove(args_->text + at, args_->text + at + 1, static_cast<size_t>(args_->length - at));
        args_->length -= 1;
    }

    bool Erase() {
        if (!args_->editable) return true;
        if (!CursorInText()) {
            TextingProcess(widget_);
            return true;
        }
        RemoveAt(args_->cursor - 1);
        args_->cursor -= 1;
        // No double space and no space after a paragraph mark remains.
        const char *text = args_->text;
        const int at = args_->cursor;
        int removed = 1;
        if (at != 0 && (text[at - 1] == ' ' || text[at - 1] == PADKIT_PARAGRAPH_MARK))
            for (; at < args_->length && text[at] == ' '; ++removed) RemoveAt(at);
        Edited(args_, at, removed, 0);
        if (Refused(EVENT_CHANGE)) return false;
        TextingProcess(widget_);
        return true;
    }

    bool HasRow(int k) const { return k >= 0 && k < args_->body.count; }
    int LengthOf(int k) const { return args_->body.rows[k].length; }
    // Rows k and k + 1 (both present) follow each other with no separator.
    bool Joined(int k) const {
        const TextRow *rows = args_->body.rows;
        return rows[k + 1].start == rows[k].start + rows[k].length;
    }
    int Row() const { return args_->firstRow + args_->cursorRow; }

    void Up() {
        TextArgs *t = args_;
        const int a = Row();
        if (!HasRow(a)) return;
        if (t->editable && a == 0) {
            t->cursor = 0;
            t->cursorColumn = 0;
            return;
        }
        // A read-only text at its top, or a view that cannot move up.
        if ((!t->editable && t->firstRow == 0) || !HasRow(a - 1)) return;
        if (t->editable && t->cursorRow > 0)
            t->cursorRow -= 1;
        else
            t->firstRow -= 1;  // a read-only text always scrolls the view
        const int n = a - 1;
        t->cursor -= LengthOf(n) + 1;
        if (LengthOf(n) < t->cursorColumn) {
            t->cursor -= t->cursorColumn - LengthOf(n);
            t->cursorColumn = LengthOf(n);
        }
        if (Joined(n)) t->cursor += 1;
    }

    void Down() {
        TextArgs *t = args_;
        const int count = t->body.count, V = t->visibleRows;
        if (!t->editable && !(count > V && count > t->firstRow + V)) return;
        const int a = Row();
        if (!HasRow(a)) return;
        if (a == count - 1) {
            // The cursor goes to the end of the text.
            t->cursor += LengthOf(a) - t->cursorColumn;
            t->cursorColumn = LengthOf(a);
            return;
        }
        t->cursor += LengthOf(a) + 1;
        if (t->editable && t->cursorRow != V - 1)
            t->cursorRow += 1;
        else
            t->firstRow += 1;
        const int m = a + 1;
        if (LengthOf(m) < t->cursorColumn) {
            t->cursor -= t->cursorColumn - LengthOf(m);
            t->cursorColumn = LengthOf(m);
        }
        if (Joined(a)) t->cursor -= 1;
    }

    void Left() {
        TextArgs *t = args_;
        if (!t->editable || t->cursor <= 0) return;
        const int a = Row();
        if (!HasRow(a)) return;
        if (t->cursorColumn > 0) {
            t->cursor -= 1;
            t->cursorColumn -= 1;
            return;
        }
        // To the end of the previous row; across a cut the same index is
        // that end.
        if (!HasRow(a - 1)) return;
        if (!Joined(a - 1)) t->cursor -= 1;
        if (t->cursorRow == 0)
            t->firstRow -= 1;
        else
            t->cursorRow -= 1;
        t->cursorColumn = LengthOf(a - 1);
    }

    void Right() {
        TextArgs *t = args_;
        if (!t->editable || t->cursor >= t->length) return;
        const int a = Row();
        if (!HasRow(a)) return;
        if (t->cursorColumn < LengthOf(a)) {
            t->cursor += 1;
            t->cursorColumn += 1;
            return;
        }
        // To the start of the next row; across a cut the same index is that
        // start.
        if (!HasRow(a + 1)) return;
        if (!Joined(a)) t->cursor += 1;
        if (t->cursorRow == t->visibleRows - 1)
            t->firstRow += 1;
        else
            t->cursorRow += 1;
        t->cursorColumn = 0;
    }

    Widget *widget_;
    TextArgs *args_;
    SDL_Surface *screen_;
    bool single_ = false;
    int result_ = 1;
    // The character readers of the last pass, for the release of step 2.
    padkit::CharacterKeys last_{};
};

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
    nSDL_Font *font = TextFont(widget, args);
    const int W = widget->rect.w;
    const long long capacity = static_cast<long long>(V) * (W / kPixelsPerChar + 1);
    if (capacity >= args->length) {
        args->scrollBar = 0;
        LayOut(args, font, W - kPlainMargin);
        if (args->body.count > V) {
            args->scrollBar = 1;
            LayOut(args, font, W - kBarMargin);
        }
    } else {
        args->scrollBar = 1;
        LayOut(args, font, W - kBarMargin);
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
    // What is drawn here is what the text shows from now on.
    shown.widget = nullptr;
    TextArgs *args = ArgsOf(widget);
    Theme *theme = padkit_Theme(widget);
    if (!args || !theme) return;
    SDL_Surface *screen = padkit_Screen(widget);
    const SDL_Rect rect = widget->rect;
    const int X = rect.x, Y = rect.y, W = rect.w, H = rect.h;
    SDL_Rect outside;
    SDL_GetClipRect(screen, &outside);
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
    Remember(widget, args, theme, font, screen, outside);
}

void DrawText(Widget *widget) {
    TextingProcess(widget);
    DrawingProcess(widget);
}

}  // extern "C"

namespace {

bool SameRect(const SDL_Rect &a, const SDL_Rect &b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The fills and the cursor's place, as DrawingProcess makes them.
Uint32 EditingFill(const Theme *theme) { return Or(theme->activeFillColor, theme->fillColor); }
Uint32 CursorColour(const Theme *theme) { return Or(theme->cursorColor, theme->lineColor); }
long long CursorX(const TextArgs *args, const nSDL_Font *font) {
    const int row = args->firstRow + args->cursorRow;
    const bool onRow = row >= 0 && row < args->body.count;
    const char *chars = onRow ? args->body.rows[row].start : args->text;
    const int available = onRow ? args->body.rows[row].length : static_cast<int>(strlen(args->text));
    return padkit::PartWidth(font, chars, Clamp(args->cursorColumn, 0, available));
}
int BarTotal(const TextArgs *args) {
    const int V = args->visibleRows;
    return args->firstRow + V > args->body.count ? args->firstRow + V : args->body.count;
}

// Whether visible row i of the text shows what `row` recorded.
bool ShowsAsBefore(const TextArgs *args, int i, const ShownRow &row) {
    const int k = args->firstRow + i;
    const bool present = k < args->body.count;
    if (present != row.present) return false;
    if (!present) return true;
    const TextRow &now = args->body.rows[k];
    return now.length == row.length && memcmp(now.start, row.chars, static_cast<size_t>(now.length)) == 0;
}

// Whether the editing drawing of the text can be made by drawing again
// only some of its rows over the last one the editor showed: the same
// widget, place, theme, font, screen and clip, the same view and scroll
// bar, no flip since (no client code drew), every visible row short enough
// to be recorded and inside the row's width.
bool RowsSuffice(Widget *widget, const TextArgs *args, const Theme *theme, const nSDL_Font *font,
                 SDL_Surface *screen) {
    const Shown &last = shown;
    if (last.widget != widget || args->state != 2 || !args->editable || !args->text[0] || !font ||
        widget->callback || last.presents != padkit_PresentCount())
        return false;
    SDL_Rect clip;
    SDL_GetClipRect(screen, &clip);
    if (!SameRect(last.rect, widget->rect) || !SameRect(last.clip, clip) || last.theme != theme ||
        last.font != font || last.screen != screen || last.fill != EditingFill(theme) ||
        last.cursorColour != CursorColour(theme) || last.firstRow != args->firstRow ||
        last.visibleRows != args->visibleRows || last.charSpacing != font->charSpacing ||
        last.monospaced != font->monospaced ||
        last.scrollBar != args->scrollBar || (args->scrollBar && last.total != BarTotal(args)))
        return false;
    const int V = args->visibleRows, W = widget->rect.w;
    if (V > kShownRows) return false;
    const int width = W - (args->scrollBar ? kBarMargin : kPlainMargin);
    for (int i = 0; i < V && args->firstRow + i < args->body.count; ++i) {
        const TextRow &row = args->body.rows[args->firstRow + i];
        if (row.length > kShownChars || padkit::PartWidth(font, row.start, row.length) >= width) return false;
    }
    return true;
}

// Records what the text shows now (after a drawing in the editing state
// under the clip `clip`).
void Remember(Widget *widget, const TextArgs *args, const Theme *theme, const nSDL_Font *font,
              SDL_Surface *screen, const SDL_Rect &clip) {
    Shown &last = shown;
    last.widget = nullptr;
    const int V = args->visibleRows;
    if (args->state != 2 || !font || V > kShownRows) return;
    for (int i = 0; i < V; ++i) {
        const int k = args->firstRow + i;
        ShownRow &row = last.rows[i];
        row.present = k < args->body.count;
        row.length = row.present ? args->body.rows[k].length : 0;
        if (row.length > kShownChars) return;
        if (row.present) memcpy(row.chars, args->body.rows[k].start, static_cast<size_t>(row.length));
    }
    last.widget = widget;
    last.rect = widget->rect;
    last.clip = clip;
    last.theme = theme;
    last.font = font;
    last.screen = screen;
    last.fill = EditingFill(theme);
    last.cursorColour = CursorColour(theme);
    last.firstRow = args->firstRow;
    last.total = BarTotal(args);
    last.cursorRow = args->cursorRow;
    last.cursorX = CursorX(args, font);
    last.scrollBar = args->scrollBar;
    last.visibleRows = V;
    last.charSpacing = font->charSpacing;
    last.monospaced = font->monospaced;
}

// Draws visible row i of an editing text again over its band, the cursor
// too when it stands there: what DrawingProcess draws there, the fill, the
// row and the cursor, and nothing else (the scroll bar lies to the right of
// the band).
void DrawRowBand(Widget *widget, const TextArgs *args, const Theme *theme, nSDL_Font *font, SDL_Surface *screen,
                 int i) {
    const int X = widget->rect.x, Y = widget->rect.y, W = widget->rect.w, H = widget->rect.h;
    const int right = args->scrollBar ? X + W - 10 : X + W - 2;
    int top = Y + 3 + kRowPitch * i, bottom = top + kRowPitch;
    if (top < Y + 2) top = Y + 2;
    if (bottom > Y + H - 2) bottom = Y + H - 2;
    if (bottom <= top || right <= X + 2) return;
    padkit::ClipScope clip(screen, padkit::MakeRect(X + 2, top, right - X - 2, bottom - top));
    if (clip.empty()) return;
    DrawFillRectXY(screen, X + 2, top, right - X - 2, bottom - top, EditingFill(theme));
    const int k = args->firstRow + i;
    if (k < args->body.count) DrawTextRow(screen, font, X + kTextX, Y + kTextY + kRowPitch * i, &args->body.rows[k]);
    if (i == args->cursorRow)
        DrawFillRectXY(screen, static_cast<int>(X + CursorX(args, font) + kTextX), Y + 3 + kRowPitch * i, 1,
                       kCursorH, CursorColour(theme));
}

// The editor's drawing of its text: the rows that changed since it last
// showed it when that suffices, else the whole drawing.
void DrawEditedText(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    Theme *theme = args ? padkit_Theme(widget) : nullptr;
    if (!args || !theme) return;
    SDL_Surface *screen = padkit_Screen(widget);
    nSDL_Font *font = TextFont(widget, args);
    if (!screen || !RowsSuffice(widget, args, theme, font, screen)) {
        DrawingProcess(widget);
        return;
    }
    const long long cursorX = CursorX(args, font);
    for (int i = 0; i < args->visibleRows; ++i) {
        const bool cursorHere = i == args->cursorRow || i == shown.cursorRow;
        const bool cursorMoved = args->cursorRow != shown.cursorRow || cursorX != shown.cursorX;
        if (!ShowsAsBefore(args, i, shown.rows[i]) || (cursorHere && cursorMoved))
            DrawRowBand(widget, args, theme, font, screen, i);
    }
    Remember(widget, args, theme, font, screen, shown.clip);
}

// Notes that the editor showed its text: no flip came since.
void NoteTextShown() { shown.presents = padkit_PresentCount(); }

}  // namespace

extern "C" {

int ActivateText(Widget *widget) {
    TextArgs *args = ArgsOf(widget);
    if (!args || !args->text) return 0;
    return Editor(widget, args).Run();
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
