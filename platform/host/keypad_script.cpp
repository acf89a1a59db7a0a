// The scripted keypad: a queue of stretches of virtual time, each with the
// keys held during it, consumed one tick per raw keypad read.
#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <SDL/SDL.h>

#include "padkit/keyscript.h"
#include "padkit/platform.h"
#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {
namespace {

// Lengths in ticks (raw reads). A pass of a typing loop reads about 60 keys,
// so a press is seen by hundreds of passes, and the gap after it lets every
// "wait until released" loop see the key up.
constexpr unsigned long kPressTicks = PADKIT_KEYS_PRESS_TICKS;
constexpr unsigned long kReleaseTicks = PADKIT_KEYS_RELEASE_TICKS;
// Reads past the end of the script, with nothing held, after which the
// program is taken to be waiting for keys the script does not have.
constexpr unsigned long kIdleLimit = PADKIT_KEYS_IDLE_LIMIT;
// Reads past the end made only to see keys up (wait_no_key_pressed, the waits
// marked by wPlatform_ReleaseWait) after which the program is taken to be
// stuck in a loop of release waits.
constexpr unsigned long kReleaseLimit = PADKIT_KEYS_RELEASE_LIMIT;
// Esc taps given to an exhausted program before it is stopped.
constexpr int kMaxEscTaps = PADKIT_KEYS_ESC_TAPS;
// Longest count accepted in `name@N` and `~N`.
constexpr unsigned long kMaxCount = 100000000;
// Exit statuses: a bad PADKIT_KEYS or PADKIT_HW, and a program that would not
// end on Esc.
constexpr int kBadEnvironmentStatus = 2;
constexpr int kStuckStatus = 3;

// A stretch of time with `keys` held, or (with `shot` set) the point at which
// the screen is saved; a shot takes no time. `shot` is the stretch's own copy
// of the file name (malloc'd).
struct Stretch {
    KeySet keys;
    unsigned long length = 0;
    char *shot = nullptr;
    unsigned long serial = 0;  // told apart from every other stretch queued
};

unsigned long lastSerial = 0;

// Stretches in order, consumed from the front. Plain C memory, so that the
// library needs no C++ runtime: C programs link it with the C compiler.
struct Queue {
    Stretch *items = nullptr;
    size_t first = 0;  // the front's index
    size_t count = 0;
    size_t capacity = 0;
};

bool Empty(const Queue &q) { return q.count == 0; }
Stretch &Front(Queue &q) { return q.items[q.first]; }

// Appends `s`, which the queue then owns (its shot included). False when
// memory runs out; `s` is then still the caller's.
bool Push(Queue *q, const Stretch &s) {
    if (q->first + q->count == q->capacity) {
        if (q->first > 0) {
            // Reuse the room the consumed stretches left at the start.
            memmove(q->items, q->items + q->first, q->count * sizeof(Stretch));
            q->first = 0;
        } else {
            size_t grown = q->capacity ? 2 * q->capacity : 16;
            void *items = realloc(q->items, grown * sizeof(Stretch));
            if (!items) return false;
            q->items = static_cast<Stretch *>(items);
            q->capacity = grown;
        }
    }
    q->items[q->first + q->count] = s;
    q->items[q->first + q->count++].serial = ++lastSerial;
    return true;
}

// Removes the front stretch; its shot becomes the caller's.
Stretch Pop(Queue *q) {
    Stretch s = q->items[q->first++];
    if (--q->count == 0) q->first = 0;
    return s;
}

void Clear(Queue *q) {
    for (size_t i = 0; i < q->count; ++i) free(q->items[q->first + i].shot);
    free(q->items);
    *q = Queue();
}

struct ScriptState {
    bool ready = false;      // the environment has been read
    bool colour = true;
    bool touchpad = true;
    bool given = false;      // a script was given since the last reset
    bool exhausted = true;   // no script: already exhausted
    int escTaps = 0;
    unsigned long ticks = 0;
    unsigned long idle = 0;  // reads with nothing queued, since the last tap
    unsigned long releaseIdle = 0;  // release reads with nothing queued
    bool releaseWait = false;       // inside a wPlatform_ReleaseWait
    Queue queue;
    KeySet heldAtEnd;        // keys held by +name at the end of the queue
    // The stretch the reads came from since tick runFrom (0: the last read
    // came from none).
    unsigned long runSerial = 0;
    unsigned long runFrom = 0;
};

ScriptState state;

void ReadEnvironment();

void EnsureReady() {
    if (!state.ready) ReadEnvironment();
}

// --- Parsing ---------------------------------------------------------------

bool ParseCount(const char *text, size_t length, unsigned long *count) {
    if (length == 0 || length > 9) return false;
    unsigned long n = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
        n = n * 10 + static_cast<unsigned long>(text[i] - '0');
    }
    if (n > kMaxCount) return false;
    *count = n;
    return true;
}

bool PushTime(Queue *out, const KeySet &keys, unsigned long length) {
    if (length == 0) return true;
    Stretch s;
    s.keys = keys;
    s.length = length;
    return Push(out, s);
}

// One token into `out`, with the held keys in `held`. False when the token is
// not understood.
bool ParseToken(const char *token, size_t length, Queue *out, KeySet *held) {
    if (length > 5 && strncasecmp(token, "shot:", 5) == 0) {
        Stretch s;
        s.keys = *held;
        s.shot = strndup(token + 5, length - 5);
        if (s.shot && Push(out, s)) return true;
        free(s.shot);
        return false;
    }
    if (token[0] == '~') {
        unsigned long n;
        if (!ParseCount(token + 1, length - 1, &n)) return false;
        return PushTime(out, *held, n);
    }
    if (token[0] == '+' || token[0] == '-') {
        int key = FindKey(token + 1, length - 1);
        if (key < 0) return false;
        if (token[0] == '+') {
            held->Add(key);
            return true;
        }
        if (!held->Has(key)) return false;
        held->Remove(key);
        return PushTime(out, *held, kReleaseTicks);
    }
    // Chord: name+name+...[@N]
    unsigned long press = kPressTicks;
    const char *at = static_cast<const char *>(memchr(token, '@', length));
    size_t names = length;
    if (at) {
        names = static_cast<size_t>(at - token);
        if (!ParseCount(at + 1, length - names - 1, &press) || press == 0) return false;
    }
    KeySet chord;
    size_t start = 0;
    for (size_t i = 0; i <= names; ++i) {
        if (i < names && token[i] != '+') continue;
        int key = FindKey(token + start, i - start);
        if (key < 0) return false;
        chord.Add(key);
        start = i + 1;
    }
    return PushTime(out, held->With(chord), press) && PushTime(out, *held, kReleaseTicks);
}

// The token a script was refused for: where it starts in the script and
// how long it is.
struct BadToken {
    const char *start = nullptr;
    size_t length = 0;
};

// Parses the whole script into `out`, false when a token is not understood or
// memory runs out (`bad` then holds the token). `firstTimed` receives the
// index of the first stretch that takes time (out->count when none does) and
// `firstHeld` the keys held when it begins.
bool Parse(const char *script, Queue *out, KeySet *held, size_t *firstTimed, KeySet *firstHeld,
           BadToken *bad) {
    *firstTimed = SIZE_MAX;
    const char *p = script;
    for (;;) {
        while (*p && isspace(static_cast<unsigned char>(*p))) ++p;
        if (!*p) {
            if (*firstTimed == SIZE_MAX) *firstTimed = out->count;
            return true;
        }
        const char *start = p;
        while (*p && !isspace(static_cast<unsigned char>(*p))) ++p;
        KeySet before = *held;
        size_t from = out->count;
        if (!ParseToken(start, static_cast<size_t>(p - start), out, held)) {
            bad->start = start;
            bad->length = static_cast<size_t>(p - start);
            return false;
        }
        for (size_t i = from; i < out->count && *firstTimed == SIZE_MAX; ++i) {
            if (out->items[out->first + i].shot) continue;
            *firstTimed = i;
            *firstHeld = before;
        }
    }
}

void TakeShotsLeftAtExit();

// Appends a whole script to the queue, or nothing of it (false) when a token
// is not understood (`bad` then holds it) or memory runs out.
bool Append(const char *script, BadToken *bad) {
    Queue parsed;
    KeySet held = state.heldAtEnd;
    KeySet firstHeld;
    size_t firstTimed = 0;
    if (!Parse(script, &parsed, &held, &firstTimed, &firstHeld, bad)) {
        Clear(&parsed);
        return false;
    }
    // Room for the opening gap and every stretch, so that the queue takes
    // the whole script or none of it.
    Queue &queue = state.queue;
    size_t needed = queue.count + parsed.count + 1;
    if (queue.capacity < needed) {
        void *items = realloc(queue.items, needed * sizeof(Stretch));
        if (!items) {
            Clear(&parsed);
            return false;
        }
        queue.items = static_cast<Stretch *>(items);
        queue.capacity = needed;
    }
    // A key already down when a screen starts is ignored until released, so
    // a script that starts while nothing is queued begins with the release
    // gap every key leaves after it: its first key is a fresh press. Shots
    // before its first key or pause still see the screen as it first reads
    // the keypad; keys held with +name before that key or pause are down
    // through the gap, so a script can still start with a key held. A script
    // of held keys alone ("+enter") holds them through that gap.
    if (firstTimed == parsed.count) firstHeld = held;
    const bool gap = Empty(queue) && (firstTimed < parsed.count || firstHeld.Any());
    bool shots = false;
    for (size_t i = 0; i <= parsed.count; ++i) {
        if (gap && i == firstTimed) {
            Stretch opening;
            opening.keys = firstHeld;
            opening.length = kReleaseTicks;
            Push(&queue, opening);
        }
        if (i == parsed.count) break;
        shots = shots || parsed.items[parsed.first + i].shot;
        Push(&queue, parsed.items[parsed.first + i]);
    }
    free(parsed.items);
    static bool atExit = false;
    if (shots && !atExit) atExit = atexit(TakeShotsLeftAtExit) == 0;
    state.heldAtEnd = held;
    state.given = true;
    state.exhausted = false;
    state.escTaps = 0;
    state.idle = 0;
    state.releaseIdle = 0;
    return true;
}

// --- Environment -----------------------------------------------------------

// "colour" / "color" / "grey" / "gray", optionally followed by "+touchpad" or
// "+keys". Colour alone has the touchpad, grey alone the keys.
bool ParseHardware(const char *text, bool *colour, bool *touchpad) {
    const char *plus = strchr(text, '+');
    size_t kind = plus ? static_cast<size_t>(plus - text) : strlen(text);
    auto is = [](const char *s, size_t n, const char *word) {
        return strlen(word) == n && strncasecmp(s, word, n) == 0;
    };
    if (is(text, kind, "colour") || is(text, kind, "color")) {
        *colour = true;
        *touchpad = true;
    } else if (is(text, kind, "grey") || is(text, kind, "gray")) {
        *colour = false;
        *touchpad = false;
    } else {
        return false;
    }
    if (!plus) return true;
    const char *pad = plus + 1;
    if (strcasecmp(pad, "touchpad") == 0) {
        *touchpad = true;
    } else if (strcasecmp(pad, "keys") == 0) {
        *touchpad = false;
    } else {
        return false;
    }
    return true;
}

void ReadEnvironment() {
    state.ready = true;
    ++hardwareChanges;
    const char *hw = getenv("PADKIT_HW");
    if (hw && *hw && !ParseHardware(hw, &state.colour, &state.touchpad)) {
        fprintf(stderr,
                "padkit: PADKIT_HW=\"%s\" is not understood; use colour, grey, "
                "colour+keys, grey+touchpad, colour+touchpad or grey+keys\n",
                hw);
        exit(kBadEnvironmentStatus);
    }
    const char *keys = getenv("PADKIT_KEYS");
    BadToken bad;
    if (keys && *keys && !Append(keys, &bad)) {
        if (!bad.start) {
            fprintf(stderr, "padkit: PADKIT_KEYS could not be taken: out of memory\n");
        } else {
            int number = 1;  // the bad token's place among the tokens
            for (const char *p = keys; p < bad.start; ++p)
                if (!isspace(static_cast<unsigned char>(*p)) &&
                    (p == keys || isspace(static_cast<unsigned char>(p[-1]))))
                    ++number;
            fprintf(stderr,
                    "padkit: PADKIT_KEYS: token %d, \"%.*s\" (at character %d), is not "
                    "understood\n",
                    number, static_cast<int>(bad.length), bad.start,
                    static_cast<int>(bad.start - keys) + 1);
        }
        exit(kBadEnvironmentStatus);
    }
}

// --- Time ------------------------------------------------------------------

void TakeShot(const char *file) {
    if (!SaveShot(file))
        fprintf(stderr, "padkit: the key script could not save the screen as %s\n", file);
}

// Removes the front stretch. When the script runs out with keys still held,
// they are let go with a release gap, like any other release.
// Gives the front's shot (the caller frees it), null when it has none.
char *PopFront() {
    Stretch front = Pop(&state.queue);
    if (Empty(state.queue) && front.keys.Any()) {
        Stretch gap;
        gap.length = kReleaseTicks;
        Push(&state.queue, gap);  // the room the front left
        state.heldAtEnd = KeySet();
    }
    return front.shot;
}

void TakeShots() {
    while (!Empty(state.queue) && Front(state.queue).shot) {
        char *file = PopFront();
        TakeShot(file);
        free(file);
    }
}

// The last screen the program showed once the script's last key had come
// and only shots and time without keys were left after it: a shot after the
// key that ends the program is taken from it at exit, when the program may
// have closed the screen.
SDL_Surface *lastShown = nullptr;

void ForgetLastShown() {
    if (lastShown) SDL_FreeSurface(lastShown);
    lastShown = nullptr;
}

bool OnlyShotsLeft() {
    bool shot = false;
    for (size_t i = 1; i < state.queue.count; ++i) {
        const Stretch &s = state.queue.items[state.queue.first + i];
        if (s.keys.Any()) return false;
        shot = shot || s.shot;
    }
    return shot;
}

void TakeShotsLeftAtExit() {
    SDL_Surface *screen = SDL_GetVideoSurface() ? wPlatform_Screen() : lastShown;
    while (!Empty(state.queue)) {
        char *file = PopFront();
        if (file && screen) {
            if (SDL_SaveBMP(screen, file) != 0)
                fprintf(stderr, "padkit: the key script could not save the screen as %s\n", file);
        } else if (file) {
            fprintf(stderr, "padkit: the key script's shot:%s was not reached: the program ended "
                            "without showing a screen after the keys before it\n", file);
        }
        free(file);
    }
    ForgetLastShown();
}

[[noreturn]] void Stop() {
    fprintf(stderr,
            "padkit: the key script is exhausted and the program still wants keys "
            "after %d Esc taps; stopping it\n",
            kMaxEscTaps);
    SDL_Quit();
    exit(kStuckStatus);
}

void TapEsc() {
    KeySet esc;
    esc.Add(kKeyEsc);
    Stretch press;
    press.keys = esc;
    press.length = kPressTicks;
    Push(&state.queue, press);
    Stretch gap;
    gap.length = kReleaseTicks;
    Push(&state.queue, gap);
    ++state.escTaps;
    state.idle = 0;
}

// A read with nothing queued: nothing is held. A long idle stretch past the
// end means the program waits for keys the script does not have.
void ReadNothing() {
    state.runSerial = 0;
    ++state.ticks;
    ++state.idle;
    if (state.idle <= kIdleLimit) return;
    if (!state.exhausted) {
        state.exhausted = true;
        state.idle = 0;
        return;
    }
    // Exhausted, and still reading without taking the Esc taps offered.
    Stop();
}

// A read with nothing queued made only to see keys up: nothing is held, and
// the program is not waiting for a key, so it neither exhausts the script nor
// starts an Esc tap. Only an endless loop of them stops the program.
void ReadReleased() {
    state.runSerial = 0;
    ++state.ticks;
    if (++state.releaseIdle > kReleaseLimit) Stop();
}

// The program wants more keys than are queued: give it an Esc tap, or stop
// it when it has had all of them.
void WantMore() {
    state.exhausted = true;
    if (state.escTaps >= kMaxEscTaps) Stop();
    TapEsc();
}

}  // namespace

unsigned hardwareChanges = 0;

bool HardwareColour() {
    EnsureReady();
    return state.colour;
}

bool HardwareTouchpad() {
    EnsureReady();
    return state.touchpad;
}

bool ScriptDrives() {
    EnsureReady();
    if (state.given) return true;
    if (LiveKeyboardOpen()) return false;
    // A screen without window or script: the user sees nothing and types
    // nothing, so say why the screens end at once.
    static bool told = false;
    if (!told && SDL_GetVideoSurface()) {
        told = true;
        fprintf(stderr,
                "padkit: running headless with no key script (PADKIT_KEYS): every screen is "
                "cancelled with Esc\n");
    }
    return true;
}

void CountLiveRead() { ++state.ticks; }

void ScriptShowing(SDL_Surface *screen) {
    if (!state.given || !screen || !OnlyShotsLeft()) return;
    ForgetLastShown();
    lastShown = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
}

void ScriptReleaseWait(bool inside) { state.releaseWait = inside; }

bool ScriptReadIfDriving(KeySet *keys) {
    // The common case first: a script given, a stretch of time queued and
    // read before, read one more tick.
    if (state.ready && state.given && !Empty(state.queue)) {
        Stretch &front = Front(state.queue);
        if (!front.shot && front.serial == state.runSerial && front.length > 1) {
            ++state.ticks;
            state.releaseIdle = 0;
            --front.length;
            *keys = front.keys;
            return true;
        }
    }
    if (!ScriptDrives()) return false;
    *keys = ScriptRead();
    return true;
}

KeySet ScriptRead() {
    EnsureReady();
    if (!Empty(state.queue) && Front(state.queue).shot) TakeShots();
    if (Empty(state.queue) && state.releaseWait) {
        ReadReleased();
        return KeySet();
    }
    if (Empty(state.queue) && state.exhausted && state.escTaps < kMaxEscTaps) TapEsc();
    if (Empty(state.queue)) {
        ReadNothing();
        return KeySet();
    }
    Stretch &front = Front(state.queue);
    KeySet keys = front.keys;
    if (front.serial != state.runSerial) {
        state.runSerial = front.serial;
        state.runFrom = state.ticks;
    }
    ++state.ticks;
    state.releaseIdle = 0;
    if (--front.length == 0) free(PopFront());
    return keys;
}

void ScriptRepeatPass(unsigned long start) {
    if (Empty(state.queue) || state.ticks <= start) return;
    Stretch &front = Front(state.queue);
    // Every read since `start` came from the front, which holds the same
    // keys for `length` more reads.
    if (front.serial != state.runSerial || state.runFrom > start) return;
    const unsigned long pass = state.ticks - start;
    const unsigned long skipped = front.length / pass * pass;
    state.ticks += skipped;
    front.length -= skipped;
    if (front.length == 0) free(PopFront());
}

void ScriptWaitKey() {
    EnsureReady();
    for (;;) {
        TakeShots();
        if (Empty(state.queue)) {
            WantMore();
            continue;
        }
        Stretch &front = Front(state.queue);
        if (front.keys.Any()) break;
        state.ticks += front.length;
        free(PopFront());
    }
    ScriptRead();
}

void ScriptWaitNoKey() {
    EnsureReady();
    for (;;) {
        TakeShots();
        if (Empty(state.queue)) {
            ReadReleased();
            return;
        }
        Stretch &front = Front(state.queue);
        if (!front.keys.Any()) break;
        state.ticks += front.length;
        free(PopFront());
    }
    ScriptRead();
}

}  // namespace host
}  // namespace padkit

using namespace padkit::host;

extern "C" {

void wKeys_SetHardware(int colour, int touchpad) {
    EnsureReady();
    state.colour = colour != 0;
    state.touchpad = touchpad != 0;
    ++hardwareChanges;
}

int wKeys_Script(const char *script) {
    if (!script) return 0;
    EnsureReady();
    BadToken bad;
    return Append(script, &bad) ? 1 : 0;
}

int wKeys_Exhausted(void) {
    EnsureReady();
    return state.exhausted ? 1 : 0;
}

void wKeys_Reset(void) {
    Clear(&state.queue);
    ForgetLastShown();
    state = ScriptState();
    ReadEnvironment();
}

unsigned long wKeys_Ticks(void) {
    EnsureReady();
    return state.ticks;
}

}  // extern "C"
