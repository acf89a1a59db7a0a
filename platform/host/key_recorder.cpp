// Writing down the live keyboard's run as a key script.
#include "platform/host/key_recorder.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "base/alloc.h"
#include "padkit/keyscript.h"

namespace padkit {
namespace host {
namespace {

constexpr unsigned long kPressTicks = PADKIT_KEYS_PRESS_TICKS;
constexpr unsigned long kReleaseTicks = PADKIT_KEYS_RELEASE_TICKS;
// Longest count the script accepts; longer pauses are written in pieces.
constexpr unsigned long kMaxCount = 100000000;

// A growing text; `failed` once memory ran out.
struct Text {
    char *chars = nullptr;
    size_t length = 0;
    size_t capacity = 0;
    bool failed = false;
};

void Append(Text *t, const char *piece) {
    const size_t n = strlen(piece);
    if (t->failed) return;
    if (t->length + n + 1 > t->capacity) {
        size_t capacity = t->capacity ? t->capacity : 256;
        while (t->length + n + 1 > capacity) capacity *= 2;
        char *grown = static_cast<char *>(padkit_realloc(t->chars, capacity));
        if (!grown) {
            t->failed = true;
            return;
        }
        t->chars = grown;
        t->capacity = capacity;
    }
    memcpy(t->chars + t->length, piece, n + 1);
    t->length += n;
}

// One token, after a blank unless it is the first.
void Token(Text *t, const char *token) {
    if (t->length > 0) Append(t, " ");
    Append(t, token);
}

// "~N" tokens for `ticks` with nothing new pressed.
void Pause(Text *t, unsigned long ticks) {
    while (ticks > 0) {
        const unsigned long piece = ticks < kMaxCount ? ticks : kMaxCount;
        char token[16];
        snprintf(token, sizeof token, "~%lu", piece);
        Token(t, token);
        ticks -= piece;
    }
}

// "+name" or "-name" for each key of `keys`.
void Each(Text *t, const KeySet &keys, char sign) {
    for (int k = 0; k < kKeyCount; ++k) {
        if (!keys.Has(k)) continue;
        char token[24];
        snprintf(token, sizeof token, "%c%s", sign, KeyName(k));
        Token(t, token);
    }
}

KeySet Minus(const KeySet &a, const KeySet &b) {
    KeySet s;
    s.bits[0] = a.bits[0] & ~b.bits[0];
    s.bits[1] = a.bits[1] & ~b.bits[1];
    return s;
}

int Count(const KeySet &keys) {
    int n = 0;
    for (int k = 0; k < kKeyCount; ++k) n += keys.Has(k) ? 1 : 0;
    return n;
}

}  // namespace

void KeyRecorder::Start(const KeySet &held, unsigned long length) {
    if (failed_) return;
    if (count_ == capacity_) {
        const int capacity = capacity_ ? 2 * capacity_ : 64;
        Stretch *grown =
            static_cast<Stretch *>(padkit_realloc(stretches_, static_cast<size_t>(capacity) * sizeof(Stretch)));
        if (!grown) {
            failed_ = true;
            return;
        }
        stretches_ = grown;
        capacity_ = capacity;
    }
    stretches_[count_++] = Stretch{held, length};
}

void KeyRecorder::Read(const KeySet &held, unsigned long reads) {
    if (reads == 0) return;
    if (count_ > 0 && stretches_[count_ - 1].keys == held)
        stretches_[count_ - 1].length += reads;
    else
        Start(held, reads);
}

void KeyRecorder::Looked(const KeySet &held) {
    if (count_ == 0 || stretches_[count_ - 1].keys != held) Start(held, 1);
}

void KeyRecorder::Clear() {
    free(stretches_);
    stretches_ = nullptr;
    count_ = capacity_ = 0;
    failed_ = false;
}

char *KeyRecorder::Script() const {
    if (failed_) return nullptr;
    Text t;
    Append(&t, "");
    // Empty ticks the language has already given: the script's opening gap,
    // then the gap after each release.
    unsigned long gap = kReleaseTicks;
    KeySet held;  // keys held with "+name"
    for (int i = 0; i < count_; ++i) {
        const Stretch &s = stretches_[i];
        // 1. Nothing down: what the last gap did not cover.
        if (!s.keys.Any()) {
            if (s.length > gap) Pause(&t, s.length - gap);
            gap = 0;
            continue;
        }
        // 2. A press alone between two empty stretches (or the end): one
        //    token, "a+b@N", which brings its own release gap.
        const bool alone = i > 0 && !stretches_[i - 1].keys.Any() &&
                           (i + 1 == count_ || !stretches_[i + 1].keys.Any()) && !held.Any();
        if (alone) {
            char token[256] = "";
            for (int k = 0; k < kKeyCount; ++k) {
                if (!s.keys.Has(k)) continue;
                if (token[0]) strncat(token, "+", sizeof token - strlen(token) - 1);
                strncat(token, KeyName(k), sizeof token - strlen(token) - 1);
            }
            if (s.length != kPressTicks && s.length <= kMaxCount) {
                char count[16];
                snprintf(count, sizeof count, "@%lu", s.length);
                strncat(token, count, sizeof token - strlen(token) - 1);
            }
            if (s.length <= kMaxCount && Count(s.keys) * 12 < static_cast<int>(sizeof token)) {
                Token(&t, token);
                gap = kReleaseTicks;
                continue;
            }
        }
        // 3. Keys held across others: let go what is no longer down (each
        //    release brings a release gap with the rest still held), hold
        //    what is new, and pause for the rest of the stretch.
        unsigned long given = 0;
        const KeySet gone = Minus(held, s.keys);
        if (gone.Any()) {
            Each(&t, gone, '-');
            held = Minus(held, gone);
            if (held == s.keys) given = kReleaseTicks;
        }
        const KeySet fresh = Minus(s.keys, held);
        Each(&t, fresh, '+');
        held = s.keys;
        // Keys held before the script's first tick are down through its
        // opening gap.
        if (i == 0) given = kReleaseTicks;
        if (s.length > given) Pause(&t, s.length - given);
        gap = 0;
        // 4. The end of the keys held: let them all go.
        if (i + 1 == count_ || !stretches_[i + 1].keys.Any()) {
            Each(&t, held, '-');
            held = KeySet();
            gap = kReleaseTicks;
        }
    }
    if (t.failed) {
        free(t.chars);
        return nullptr;
    }
    return t.chars;
}

}  // namespace host
}  // namespace padkit
