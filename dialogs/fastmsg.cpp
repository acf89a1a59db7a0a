// The transient message: the toolkit's own formatter, the wrapping of the
// text into lines, and the box that shows it until a key is pressed. It uses
// no widget, so the kinds and the menus may show their errors with it.
#include "padkit/fastmsg.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "base/alloc.h"
#include "core/present.h"
#include "core/draw_support.h"
#include "dialogs/fastmsg.h"
#include "padkit/capacity.h"
#include "padkit/general.h"
#include "padkit/platform.h"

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
constexpr int kMostLines = PADKIT_FASTMSG_MAX_LINES;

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
    SDL_Rect box = padkit::MakeRect(x, y, kBoxWidth, height);
    padkit::SavedArea saved(screen, box);

    // 4. Drawing, only when what it covers can be put back.
    if (saved.ok()) {
        padkit::ClipScope boxClip(screen, box);
        DrawFillRect(screen, &box, RGB(250, 190, 146));
        DrawRect(screen, &box, RGB(136, 0, 21));
        DrawRectXY(screen, x + 1, y + 1, kBoxWidth - 2, height - 2, RGB(207, 22, 22));
        // A word wider than the box is cut at the frames rather than drawn
        // over them.
        padkit::ClipScope insideClip(screen, padkit::MakeRect(x + 2, y + 2, kBoxWidth - 4, height - 4));
        for (int i = 0; font && i < drawn; ++i) {
            char *line = shown + spans[i].start;
            char kept = line[spans[i].length];
            line[spans[i].length] = '\0';
            int width = nSDL_GetStringWidth(font, line);
            DrawClippedStr(screen, font, (screen->w - width) / 2, y + 4 + kLineHeight * i, line);
            line[spans[i].length] = kept;
        }
    }
    padkit_Present(screen);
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
    saved.Restore();
    padkit_Present(screen);
}
