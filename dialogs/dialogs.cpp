// Ready-made dialogs: the transient message, the open and save boxes and the
// popup chooser.
#include "padkit/dialogs.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "core/alloc.h"
#include "dialogs/fastmsg.h"
#include "padkit/capacity.h"
#include "padkit/general.h"
#include "padkit/platform.h"
#include "padkit/BasicLayout.h"
#include "padkit/BoxList.h"
#include "padkit/Dialog.h"
#include "padkit/Label.h"
#include "padkit/Request.h"
#include "padkit/Text.h"

namespace padkit {
namespace {

// Room kept for one formatted number: "-2147483648" and its NUL.
constexpr size_t kNumberRoom = 12;
// Slack added whenever the text buffer has to grow.
constexpr size_t kGrowthSlack = 64;

// The text being formatted. Once a growth fails the text is frozen.
struct TextBuffer {
    char *data;
    size_t length;
    size_t capacity;
    bool frozen;
};

// Room for `extra` more bytes and the NUL; the buffer grows to the needed size
// plus the slack. False (and frozen) when it cannot grow.
bool Reserve(TextBuffer &text, size_t extra) {
    if (text.frozen) return false;
    size_t needed = text.length + extra + 1;
    if (needed <= text.capacity) return true;
    size_t grown = needed + kGrowthSlack;
    char *bigger = static_cast<char *>(padkit_realloc(text.data, grown));
    if (!bigger) {
        text.frozen = true;
        return false;
    }
    text.data = bigger;
    text.capacity = grown;
    return true;
}

void Append(TextBuffer &text, const char *bytes, size_t count) {
    if (!Reserve(text, count)) return;
    memcpy(text.data + text.length, bytes, count);
    text.length += count;
    text.data[text.length] = '\0';
}

// A number argument (an int) as "%u" or "%i" would print it.
void AppendNumber(TextBuffer &text, char directive, int value) {
    if (!Reserve(text, kNumberRoom)) return;
    int written = directive == 'u'
                      ? snprintf(text.data + text.length, kNumberRoom, "%u", static_cast<unsigned int>(value))
                      : snprintf(text.data + text.length, kNumberRoom, "%i", value);
    if (written > 0) text.length += static_cast<size_t>(written);
    text.data[text.length] = '\0';
}

// Width of text[start, end) in the font.
int MeasureSpan(nSDL_Font *font, char *text, int start, int end) {
    char kept = text[end];
    text[end] = '\0';
    int width = nSDL_GetStringWidth(font, text + start);
    text[end] = kept;
    return width;
}

}  // namespace

char *FormatMessage(const char *format, va_list args) {
    if (!format) return nullptr;
    TextBuffer text = {static_cast<char *>(padkit_malloc(PADKIT_FASTMSG_BUFFER)), 0,
                       PADKIT_FASTMSG_BUFFER, false};
    if (!text.data) return nullptr;
    text.data[0] = '\0';
    const char *at = format;
    while (*at && !text.frozen) {
        if (*at != '%') {
            const char *next = strchr(at, '%');
            size_t run = next ? static_cast<size_t>(next - at) : strlen(at);
            Append(text, at, run);
            at += run;
            continue;
        }
        switch (at[1]) {
        case 'u':
        case 'i':
            AppendNumber(text, at[1], va_arg(args, int));
            at += 2;
            break;
        case 'c': {
            char c = static_cast<char>(va_arg(args, int));
            // A NUL would end the text early.
            if (c != '\0') Append(text, &c, 1);
            at += 2;
            break;
        }
        case 's': {
            const char *s = va_arg(args, const char *);
            if (!s) s = "(null)";
            Append(text, s, strlen(s));
            at += 2;
            break;
        }
        default:
            // Not a directive: the "%" shows as typed and the character after
            // it is ordinary text, even another "%".
            Append(text, "%", 1);
            ++at;
            if (*at) Append(text, at++, 1);
            break;
        }
    }
    return text.data;
}

int MaxWrappedLines(const char *text) {
    int breaks = 0;
    for (const char *c = text; c && *c; ++c)
        if (*c == ' ' || *c == '\n') ++breaks;
    return 2 * breaks + 2;
}

int WrapLines(nSDL_Font *font, char *text, int maxWidth, TextLine *lines, int capacity) {
    int count = 0;
    auto emit = [&](int start, int end) {
        if (count < capacity) lines[count] = {start, end - start};
        ++count;
    };
    int lineStart = 0;
    int lastSpace = -1;  // last space accepted in the current line, -1 none
    int at = 0;
    for (; text[at]; ++at) {
        const char c = text[at];
        if (c != ' ' && c != '\n') continue;
        if (MeasureSpan(font, text, lineStart, at) <= maxWidth) {
            // Fits: a newline ends the line, a space may become its end later.
            if (c == '\n') {
                emit(lineStart, at);
                lineStart = at + 1;
                lastSpace = -1;
            } else {
                lastSpace = at;
            }
        } else if (lastSpace >= 0) {
            // Too wide: end the line at its last accepted space (dropped).
            emit(lineStart, lastSpace);
            if (c == ' ') {
                lineStart = lastSpace + 1;
                lastSpace = at;
            } else {
                emit(lastSpace + 1, at);
                lineStart = at + 1;
                lastSpace = -1;
            }
        } else {
            // One word wider than the line: it stands alone, clipped.
            emit(lineStart, at);
            lineStart = at + 1;
            lastSpace = -1;
        }
    }
    // The rest is the last line, split once more at its accepted space when it
    // is too wide.
    if (lastSpace >= 0 && MeasureSpan(font, text, lineStart, at) > maxWidth) {
        emit(lineStart, lastSpace);
        emit(lastSpace + 1, at);
    } else {
        emit(lineStart, at);
    }
    return count;
}

}  // namespace padkit

namespace {

constexpr int kBoxWidth = 226;
constexpr int kLineHeight = 10;
// More lines than this cannot be seen anyway; the box stays within the
// 16-bit coordinates of a rectangle.
constexpr int kMostLines = 3000;

}  // namespace

extern "C" void wFastMsg(const char *format, ...) {
    if (!format) return;
    SDL_Surface *screen = SDL_GetVideoSurface();
    if (!screen) return;

    // 1. Formatting.
    va_list args;
    va_start(args, format);
    char *text = padkit::FormatMessage(format, args);
    va_end(args);
    char empty[1] = {'\0'};
    char *shown = text ? text : empty;

    // 2. Wrapping.
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_TINYTYPE, 35, 0, 0);
    int capacity = padkit::MaxWrappedLines(shown);
    padkit::TextLine single;
    padkit::TextLine *lines =
        static_cast<padkit::TextLine *>(padkit_malloc(sizeof(padkit::TextLine) * capacity));
    if (!lines) capacity = 1;
    padkit::TextLine *spans = lines ? lines : &single;
    int count = padkit::WrapLines(font, shown, padkit::kFastMsgLineWidth, spans, capacity);
    if (count > kMostLines) count = kMostLines;
    int drawn = count < capacity ? count : capacity;

    // 3. The box and the screen under it.
    const int height = kLineHeight * count + 6;
    const int x = (screen->w - kBoxWidth) / 2;
    const int y = (screen->h - height) / 2;
    SDL_Rect box = {static_cast<Sint16>(x), static_cast<Sint16>(y), kBoxWidth,
                    static_cast<Uint16>(height)};
    SDL_Surface *saved = padkit_NewSurface(kBoxWidth, height);

    // 4. Drawing, only when what it covers can be put back.
    if (saved) {
        DrawSurface(screen, &box, saved, nullptr);
        SDL_Rect clip;
        SDL_GetClipRect(screen, &clip);
        SDL_SetClipRect(screen, &box);
        DrawFillRect(screen, &box, RGB(250, 190, 146));
        DrawRect(screen, &box, RGB(136, 0, 21));
        DrawRectXY(screen, x + 1, y + 1, kBoxWidth - 2, height - 2, RGB(207, 22, 22));
        // A word wider than the box is cut at the frames rather than drawn
        // over them.
        SDL_Rect inside = {static_cast<Sint16>(x + 2), static_cast<Sint16>(y + 2), kBoxWidth - 4,
                           static_cast<Uint16>(height - 4)};
        SDL_SetClipRect(screen, &inside);
        for (int i = 0; font && i < drawn; ++i) {
            char *line = shown + spans[i].start;
            char kept = line[spans[i].length];
            line[spans[i].length] = '\0';
            int width = nSDL_GetStringWidth(font, line);
            DrawClippedStr(screen, font, (screen->w - width) / 2, y + 4 + kLineHeight * i, line);
            line[spans[i].length] = kept;
        }
        SDL_SetClipRect(screen, &clip);
    }
    SDL_Flip(screen);
    free(lines);
    free(text);
    nSDL_FreeFont(font);

    // 5. The key waits: a key already down when the message appears does not
    // count.
    wait_no_key_pressed();
    wait_key_pressed();
    wait_no_key_pressed();

    // 6. Restoring. The covered area is put back only now, so the surface
    // holds the message for as long as it is on show; the next flip shows the
    // restored picture.
    if (saved) {
        DrawSurface(saved, nullptr, screen, &box);
        SDL_FreeSurface(saved);
    }
    SDL_Flip(screen);
}

// ---- Open and save boxes ----

namespace {

// What a box's explorer callback needs; it lives on the box call's stack and
// is reached through the explorer's customArgs, so two boxes (one opened from
// a callback of the other) never share it.
struct FileBox {
    nSDL_Font *font;
    Widget *label;
    char *buffer;      // the caller's result buffer, scratch for the label text
    Widget *field;     // the save box's name field
    Widget *explorer;
};

// The record belongs to the box call, not to the explorer.
void KeepFileBox(void *) {}

FileBox *FileBoxOf(Widget *widget) {
    if (!widget || widget->customArgsFree != KeepFileBox) return nullptr;
    FileBox *box = static_cast<FileBox *>(widget->customArgs);
    return box && box->explorer == widget ? box : nullptr;
}

// Writes into the label the folder the explorer shows, shortened from the
// left with "... " when it is wider than the label.
void ShowFolder(FileBox *box) {
    char *text = box->buffer;
    wList_GetCurrentPath(box->explorer, text);
    if (!text[0]) strcpy(text, "/");
    int room = box->label->rect.w - 3;
    if (!(room > nSDL_GetStringWidth(box->font, text))) {
        int dots = nSDL_GetStringWidth(box->font, "... ");
        for (char *tail = text + 1; *tail; ++tail) {
            if (*tail != '/') continue;
            if (nSDL_GetStringWidth(box->font, tail) + dots < room) {
                memmove(text + 4, tail, strlen(tail) + 1);
                memcpy(text, "... ", 4);
                break;
            }
        }
    }
    wLabel_SetText(box->label, text);
}

// result = folder + "/" (unless the folder is empty or ends with "/") + name.
// When that does not fit in the result buffer the result is empty and false
// returned: a path cut short would name another file.
bool JoinResult(char *result, const char *folder, const char *name) {
    size_t n = strlen(folder);
    const char *slash = (n == 0 || folder[n - 1] == '/') ? "" : "/";
    int length = snprintf(result, PADKIT_BOX_RESULT_SIZE, "%s%s%s", folder, slash, name ? name : "");
    if (length >= 0 && length < PADKIT_BOX_RESULT_SIZE) return true;
    result[0] = '\0';
    return false;
}

// Whether the explorer's folder queries can report `folder`: a longer path
// reads as the empty one, and the result would lose its folder.
bool FolderFits(const char *folder) { return !folder || strlen(folder) < PADKIT_LIST_PATH_SIZE; }

// Frees a tree that never ran (a box whose widgets could not all be made).
void DiscardTree(Widget *root) {
    if (!root) return;
    Construct *construct = wNewConstruct(root);
    if (!construct) return;
    wConstruct_DontSaveImage(construct);
    wCloseConstruct(root);
}

// Builds the dialog common to both boxes. On failure (a widget not made, or
// an append short of memory) everything made is freed and false returned.
bool BuildFileBox(FileBox *box, Widget **dialogOut, const char *title, const char *confirm,
                  Widget *explorer, Widget *extra, bool wantExtra) {
    box->font = nSDL_LoadFont(2, 10, 32, 70);
    Widget *dialog = wDialog2(title, confirm, "Cancel");
    Widget *layout = wBasicLayout(0);
    box->label = box->font ? wExLabel("", 0, box->font) : nullptr;
    box->explorer = explorer;
    box->field = extra;
    bool built = dialog && layout && box->label && explorer && (extra || !wantExtra);
    built = built && wAddWidget(dialog, layout) && wAddWidget(layout, box->label) &&
            wAddWidget(layout, explorer) && (!extra || wAddWidget(layout, extra));
    if (!built) {
        // A piece in the tree goes with its root; a piece left out goes alone.
        // The label owns the font from its creation on.
        if (!box->label) nSDL_FreeFont(box->font);
        Widget *pieces[] = {extra, explorer, box->label, layout, dialog};
        for (Widget *piece : pieces)
            if (piece && !piece->parent) DiscardTree(piece);
        return false;
    }
    wSetWidth(dialog, 300);
    wSetHeight(dialog, 210);
    wSetCustomArgs(explorer, box, KeepFileBox);
    *dialogOut = dialog;
    return true;
}

}  // namespace

int CB_ChangeLabel(Widget *widget, int event) {
    FileBox *box = FileBoxOf(widget);
    if (box && event == EVENT_CHANGE) {
        ShowFolder(box);
        wDrawWidget(box->label);
    }
    return 1;
}

int CB_Explorer(Widget *widget, int event) {
    FileBox *box = FileBoxOf(widget);
    if (!box) return 1;
    if (event == EVENT_CHANGE) {
        ShowFolder(box);
        box->buffer[0] = '\0';
        wDrawWidget(box->label);
    } else if (event == EVENT_ACTION && box->field) {
        const char *name = wList_GetCurrentStr(widget);
        if (name) {
            wRequest_SetText(box->field, name);
            wDrawWidget(box->field);
        }
    }
    return 1;
}

int wOpenBox(const char *folder, const char *pattern, char *result) {
    if (!result) return 0;
    result[0] = '\0';
    if (!FolderFits(folder)) return 0;
    bool showPattern = pattern && pattern[0] && strcmp(pattern, "*") != 0;
    FileBox box{};
    box.buffer = result;
    // 1. The widgets, in the order they stand in the layout.
    Widget *explorer = wBoxExplorer(folder, pattern, showPattern ? 10 : 12);
    Widget *field = showPattern ? wRequest("Files :", pattern, 0, 32) : nullptr;
    if (field) wSetDynamism(field, 0);
    Widget *dialog = nullptr;
    if (!BuildFileBox(&box, &dialog, "Open", "Open", explorer, field, showPattern)) return 0;
    // 2. The label follows the folder being browsed.
    wConnect(explorer, CB_ChangeLabel);
    // 3. Shown once so that the label knows its width, then filled.
    wDrawConstruct(dialog, nullptr);
    CB_ChangeLabel(explorer, EVENT_CHANGE);
    // 4. Run.
    int r = wActivateConstruct(dialog, nullptr);
    if (r == 0) {
        result[0] = '\0';
    } else {
        char folderPath[PADKIT_LIST_PATH_SIZE];
        folderPath[0] = '\0';
        wList_GetCurrentPath(explorer, folderPath);
        const char *entry = wList_GetCurrentStr(explorer);
        if (entry) {
            if (!JoinResult(result, folderPath, entry)) r = 0;
        } else {  // an empty folder: the folder itself was confirmed
            snprintf(result, PADKIT_BOX_RESULT_SIZE, "%s", folderPath[0] ? folderPath : "/");
        }
    }
    wCloseConstruct(dialog);
    return r;
}

int wSaveBox(const char *folder, char *buffer) {
    if (!buffer) return 0;
    if (!FolderFits(folder)) {
        buffer[0] = '\0';
        return 0;
    }
    FileBox box{};
    box.buffer = buffer;
    Widget *explorer = wBoxExplorer(folder, nullptr, 10);
    Widget *field = wRequest(nullptr, buffer, 3, 31);
    Widget *dialog = nullptr;
    if (!BuildFileBox(&box, &dialog, "Save", "Save", explorer, field, true)) {
        buffer[0] = '\0';
        return 0;
    }
    wConnect(explorer, CB_Explorer);
    // The name is what the user came to type.
    wSetActiveWidget(field);
    wDrawConstruct(dialog, nullptr);
    CB_Explorer(explorer, EVENT_CHANGE);
    int r = wActivateConstruct(dialog, nullptr);
    if (r == 0) {
        buffer[0] = '\0';
    } else {
        char folderPath[PADKIT_LIST_PATH_SIZE];
        folderPath[0] = '\0';
        wList_GetCurrentPath(explorer, folderPath);
        if (!JoinResult(buffer, folderPath, wRequest_GetText(field))) r = 0;
    }
    wCloseConstruct(dialog);
    return r;
}

// ---- Popup chooser ----

namespace {

// The popup call's chosen-flag, on the call's stack and reached through the
// box's customArgs: a popup opened from a callback of another popup never
// sets the other's flag.
struct Popup {
    Widget *box;
    int chosen;
};

// The record belongs to the popup call, not to the box.
void KeepPopup(void *) {}

Popup *PopupOf(Widget *widget) {
    if (!widget || widget->customArgsFree != KeepPopup) return nullptr;
    Popup *popup = static_cast<Popup *>(widget->customArgs);
    return popup && popup->box == widget ? popup : nullptr;
}

}  // namespace

int CB_Click(Widget *widget, int event) {
    Popup *popup = PopupOf(widget);
    if (!popup || event != EVENT_ACTION) return 1;
    popup->chosen = 1;
    // 0 ends the box list's activation.
    return 0;
}

Menu *wPopupXY(Menu *menu, int x, int y, int *index) {
    // 1.
    if (index) *index = -1;
    if (!menu) return nullptr;
    // 2. As many rows as entries, at most PADKIT_POPUP_ROWS.
    const int rows = menu->count < PADKIT_POPUP_ROWS ? menu->count : PADKIT_POPUP_ROWS;
    Widget *box = wBoxList(menu, rows, 0);
    if (!box) return nullptr;
    wSetWidth(box, PADKIT_POPUP_W);
    if (x >= 0 && y >= 0) wSetSpot(box, x, y);
    // 3. The menu stays the caller's.
    wSetFreedArgs(box, box->freedArgs | FREED_MENU);
    Popup popup = {box, 0};
    wSetCustomArgs(box, &popup, KeepPopup);
    wConnect(box, CB_Click);
    // 4.
    const int r = wActivateConstruct(box, nullptr);
    if (!box->construct) {
        // No construct could be made: the box is still the caller's alone.
        wCloseWidget(box);
        return nullptr;
    }
    // 5.
    Menu *result = (r == 1 || popup.chosen) ? wList_GetCurrentItem(box, index) : nullptr;
    // 6.
    wCloseConstruct(box);
    return result;
}

Menu *wPopup(Menu *menu, int *index) { return wPopupXY(menu, -1, -1, index); }

// ---- Message and question ----

namespace {

// Height of the message and question dialogs.
constexpr int kMessageHeight = 92;
// Rows of their read-only text.
constexpr int kMessageRows = 4;

// A dialog titled `title` with the buttons `confirm` (and `cancel`, when not
// null) around a read-only text of `message`, run with a fast theme. -1 when
// the theme, a widget or the construct cannot be made; nothing is kept.
int RunMessage(const char *title, const char *message, const char *confirm, const char *cancel) {
    Theme *theme = FastTheme();
    Widget *dialog = cancel ? wDialog2(title, confirm, cancel) : wDialog1(title, confirm);
    // The message is shown as it stands: it is never a format.
    Widget *body = wUnEditableText(message ? message : "", kMessageRows);
    const bool built = theme && dialog && body && wAddWidget(dialog, body);
    // The construct is made here, so that a failure leaves the tree ours to
    // free rather than half handed over.
    if (!built || !wNewConstruct(dialog)) {
        wCloseTheme(theme);
        if (body && !body->parent) DiscardTree(body);
        DiscardTree(dialog);
        return -1;
    }
    wSetHeight(dialog, kMessageHeight);
    return wExecConstruct(dialog, theme);
}

}  // namespace

int wShowMsg(const char *title, const char *message) { return RunMessage(title, message, "OK", nullptr); }

int wInputMsg(const char *title, const char *message) { return RunMessage(title, message, "Oui", "Non"); }
