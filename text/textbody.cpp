// The text engine: greedy word wrap of a text into rows of a pixel width, and
// the drawing of a range of rows.
#include "padkit/textbody.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "base/alloc.h"
#include "padkit/general.h"
#include "padkit/textinput.h"
#include "text/measure.h"
#include "text/relayout.h"

namespace {

// Narrowest width laid out: every platform glyph (8 pixels at the most)
// fits a row of it.
constexpr int kMinWidth = 20;
// Pixels between the tops of two drawn rows.
constexpr int kRowPitch = 10;
// Rows the array first has room for; it doubles when full.
constexpr int kFirstRows = 8;
// Characters of a row drawn at once (through a copy on the stack).
constexpr int kDrawChunk = 128;

// A mark that ends a row: the paragraph mark, or a line feed, which the
// platform would otherwise draw as a new line over the next row.
bool IsMark(char c) { return c == PADKIT_PARAGRAPH_MARK || c == '\n'; }
bool IsSeparator(char c) { return c == ' ' || c == '\0' || IsMark(c); }

// Appends rows to a body, the array growing geometrically so that a long
// text costs a few reallocations, not one per row.
class Rows {
public:
    explicit Rows(TextBody *body) : body_(body) {}
    // False when the array could not grow: the layout stops there.
    bool Add(const char *start, long length) {
        if (body_->count == capacity_) {
            const int grown = capacity_ ? 2 * capacity_ : kFirstRows;
            void *block = padkit_realloc(body_->rows, sizeof(TextRow) * static_cast<size_t>(grown));
            if (!block) return false;
            body_->rows = static_cast<TextRow *>(block);
            capacity_ = grown;
        }
        body_->rows[body_->count++] = TextRow{const_cast<char *>(start), static_cast<int>(length)};
        return true;
    }

private:
    TextBody *body_;
    int capacity_ = 0;
};

// Rows kept in a fixed array of the caller's: the layout stops when it is
// full.
class FixedRows {
public:
    FixedRows(TextRow *rows, int room) : rows_(rows), room_(room) {}
    bool Add(const char *start, long length) {
        if (count_ == room_) return false;
        rows_[count_++] = TextRow{const_cast<char *>(start), static_cast<int>(length)};
        return true;
    }
    int count() const { return count_; }

private:
    TextRow *rows_;
    int room_;
    int count_ = 0;
};

// What follows a laid-out row.
enum class Next { kRow, kAfterMark, kStop };

template <class Sink>
class Layout {
public:
    Layout(nSDL_Font *font, int width, Sink *rows)
        : font_(font), width_(width), monotone_(font->charSpacing >= 0), rows_(*rows) {}

    // Steps 2 and 3 of the wrap: rows from the start of `text` to its end.
    void Run(const char *text) {
        const char *p = text;
        Next next = Next::kRow;
        if (IsMark(*p)) {
            if (!rows_.Add(p, 0)) return;
            next = Next::kAfterMark;
            ++p;
        }
        while (next != Next::kStop)
            if (!Step(&p, &next)) return;
    }

    // The rows from `*p` in state `*next` (kRow: right after a wrap, or
    // kAfterMark: right after a mark) up to the next state the layout goes
    // through, which replaces them. The rows from a state on depend on the
    // text from there on alone. False when the rows cannot be kept.
    bool Step(const char **p, Next *next) {
        if (*next == Next::kAfterMark) {
            // Marks in a row give empty rows standing at them.
            for (; IsMark(**p); ++*p)
                if (!rows_.Add(*p, 0)) return false;
            if (!**p) {
                *next = Next::kStop;
                return rows_.Add(*p, 0);
            }
        }
        return Row(*p, p, next);
    }

private:
    bool Fits(long long sum, long long count) const {
        return padkit::LineWidth(font_, sum, count) < width_;
    }

    // Adds the advances of `first` (always part of the word, even a space)
    // and of the characters after it up to the next separator to `*sum`,
    // setting `*end` there. False as soon as the line of `count` characters
    // so far plus the word cannot fit: with advances that never shrink the
    // line, the walk stops at the width instead of measuring the whole rest.
    bool Word(const char *first, long long *sum, long long *count, const char **end) const {
        const char *c = first;
        do {
            *sum += padkit::Advance(font_, static_cast<unsigned char>(*c));
            ++*count;
            ++c;
            if (monotone_ && !Fits(*sum, *count)) return false;
        } while (!IsSeparator(*c));
        *end = c;
        return Fits(*sum, *count);
    }

    // Step 4 to 6 from `s`: emits the row (after the chunks of a word cut
    // between characters) and says where and how the layout goes on. False
    // when the array could not grow.
    bool Row(const char *s, const char **resume, Next *next) {
        // Step 4: a mark or the end right after a wrap.
        if (IsMark(*s)) {
            *resume = s + 1;
            *next = Next::kAfterMark;
            return rows_.Add(s, 0);
        }
        if (!*s) {
            *next = Next::kStop;
            return rows_.Add(s, 0);
        }
        long long sum = 0, count = 0;
        const char *e = nullptr;
        if (!Word(s, &sum, &count, &e)) {
            // Step 6, nothing accepted: cut the word between characters; each
            // chunk is the longest run that fits, at least one character.
            const char *chunk = s;
            sum = padkit::Advance(font_, static_cast<unsigned char>(*s));
            count = 1;
            const char *c = s + 1;
            for (; !IsSeparator(*c); ++c) {
                const long long advance = padkit::Advance(font_, static_cast<unsigned char>(*c));
                if (Fits(sum + advance, count + 1)) {
                    sum += advance;
                    ++count;
                    continue;
                }
                if (!rows_.Add(chunk, c - chunk)) return false;
                chunk = c;
                sum = advance;
                count = 1;
            }
            // The rest is the row's first word, taken even when it is one
            // character too wide on its own.
            s = chunk;
            e = c;
        }
        // Step 5: the words of s .. e are accepted; try the next one.
        while (*e == ' ') {
            const char *space = e;
            if (!Word(space, &sum, &count, &e)) {
                *resume = space + 1;
                *next = Next::kRow;
                return rows_.Add(s, space - s);
            }
        }
        *next = *e ? Next::kAfterMark : Next::kStop;
        *resume = *e ? e + 1 : e;
        return rows_.Add(s, e - s);
    }

    nSDL_Font *font_;
    int width_;
    bool monotone_;
    Sink &rows_;
};

// Rows a layout again after an edit may change before it falls back into
// step with the layout before (more: the text is laid out whole).
constexpr int kChangedRows = 64;

}  // namespace

namespace padkit {

bool Relayout(nSDL_Font *font, int width, char *text, TextBody *body, int at, int removed, int inserted) {
    if (!font || !text || !*text || width < kMinWidth || !body || !body->rows || body->count <= 0 || at < 0 ||
        removed < 0 || inserted < 0)
        return false;
    TextRow *rows = body->rows;
    const int n = body->count;
    const long delta = static_cast<long>(inserted) - removed;
    auto offset = [&](int i) { return static_cast<long>(rows[i].start - text); };

    // 1. The last row the layout resumes at having read nothing at or past
    //    `at`: right after a mark before `at`, or right after a wrap when
    //    the word it read past the row's end ends before `at`.
    int low = 0, high = n - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (offset(mid) <= at) low = mid; else high = mid - 1;
    }
    int j = low;
    Next state = Next::kRow;
    for (; j >= 1; --j) {
        const long start = offset(j), end = offset(j - 1) + rows[j - 1].length;
        if (start > at || start != end + 1) continue;
        if (IsMark(text[end])) {
            state = Next::kAfterMark;
            break;
        }
        if (text[end] != ' ') continue;
        long q = start;
        while (q < at && !IsSeparator(text[q])) ++q;
        if (q < at) {
            state = Next::kRow;
            break;
        }
    }
    if (j < 1) return false;

    // 2. Rows again from there until the layout reaches, in the text after
    //    the edit, a state the layout before went through: the rows from
    //    there on are the old ones, moved.
    TextRow changed[kChangedRows];
    FixedRows fresh(changed, kChangedRows);
    Layout<FixedRows> layout(font, width, &fresh);
    const char *p = rows[j].start;
    Next next = state;
    int k = j, inStep = -1;
    while (next != Next::kStop) {
        if (!layout.Step(&p, &next)) return false;
        const long now = p - text;
        if (next == Next::kStop || now < at + inserted + 1) continue;
        const long before = now - delta;
        while (k < n && offset(k) < before) ++k;
        if (k < n && offset(k) == before && offset(k - 1) + rows[k - 1].length == before - 1) {
            inStep = k;
            break;
        }
    }

    // 3. The rows kept, the rows made again, the rows moved.
    const int moved = inStep < 0 ? 0 : n - inStep;
    const int total = j + fresh.count() + moved;
    if (total > n) {
        void *grown = padkit_realloc(rows, sizeof(TextRow) * static_cast<size_t>(total));
        if (!grown) return false;
        rows = body->rows = static_cast<TextRow *>(grown);
    }
    if (moved > 0) {
        memmove(rows + j + fresh.count(), rows + inStep, sizeof(TextRow) * static_cast<size_t>(moved));
        for (int i = j + fresh.count(); i < total; ++i) rows[i].start += delta;
    }
    memcpy(rows + j, changed, sizeof(TextRow) * static_cast<size_t>(fresh.count()));
    body->count = total;
    return true;
}

long long PartWidth(const nSDL_Font *font, const char *s, int n) {
    if (!font || !s || n <= 0) return 0;
    long long sum = 0;
    for (int i = 0; i < n; ++i) sum += Advance(font, static_cast<unsigned char>(s[i]));
    return LineWidth(font, sum, n);
}

}  // namespace padkit

extern "C" {

TextBody getTextBody(nSDL_Font *font, int width, const char *text) {
    TextBody body = {nullptr, 0};
    if (!font || !text || !*text || width < kMinWidth) return body;
    Rows rows(&body);
    Layout<Rows>(font, width, &rows).Run(text);
    return body;
}

void DrawTextRow(SDL_Surface *surface, nSDL_Font *font, int x, int y, TextRow *row) {
    if (!surface || !font || !row || !row->start || row->length <= 0) return;
    // Through bounded copies: the row ends inside the text, with no
    // terminator of its own, and the text may be a constant.
    char part[kDrawChunk + 1];
    long long penX = x;
    for (int done = 0; done < row->length; done += kDrawChunk) {
        const int n = row->length - done < kDrawChunk ? row->length - done : kDrawChunk;
        for (int i = 0; i < n; ++i) part[i] = row->start[done + i];
        part[n] = '\0';
        if (penX < INT_MIN || penX > INT_MAX) break;
        DrawClippedStr(surface, font, static_cast<int>(penX), y, part);
        // The next part starts where the platform would have drawn it.
        for (int i = 0; i < n; ++i) penX += padkit::Advance(font, static_cast<unsigned char>(part[i]));
    }
}

void DrawTextBody(SDL_Surface *surface, nSDL_Font *font, int x, int y, TextBody *body, int first,
                  int count) {
    if (!body || !body->rows || count <= 0 || first < 0 || first > body->count) return;
    const int shown = count < body->count - first ? count : body->count - first;
    for (int i = 0; i < shown; ++i)
        DrawTextRow(surface, font, x, static_cast<int>(y + static_cast<long long>(kRowPitch) * i),
                    &body->rows[first + i]);
}

}  // extern "C"
