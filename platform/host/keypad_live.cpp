// The desktop keyboard as the handheld's keypad, when a real window is open.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <SDL/SDL.h>

#include "base/alloc.h"

#include "platform/host/key_recorder.h"
#include "platform/host/key_timeline.h"
#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {
namespace {

// Reads between two looks at SDL's events.
constexpr unsigned kReadsPerPump = 8;
// Reads without change after which a polling loop naps.
constexpr unsigned kReadsPerNap = 64;
// The naps: short while the keys changed lately (a user typing), long once
// nothing changed for kSettleMs. No nap can hide a press: the keys shown
// change only at a look (key_timeline.h), and each change then stays for
// its step's time, which the short naps divide many times over; the first
// change turns the naps short again. Waking fifty times a second keeps an
// idle screen well under 1 % of a core (bench/idle.sh).
constexpr Uint32 kBusyNapMs = 1;
constexpr Uint32 kIdleNapMs = 20;
constexpr Uint32 kSettleMs = 250;
// Sleep between looks while waiting for a key or for none, while busy.
constexpr Uint32 kWaitNapMs = 2;
static_assert(kBusyNapMs * 4 <= KeyTimeline::kGapMs && kWaitNapMs * 2 <= KeyTimeline::kGapMs,
              "a loop must look several times a step");

struct DesktopKey {
    SDLKey desktop;
    int key;
};

// The desktop keys and the handheld keys they hold (docs/keypad.md shows the
// same table). Several desktop keys may hold the same handheld key.
constexpr DesktopKey kDesktopKeys[] = {
    {SDLK_ESCAPE, kKeyEsc},
    {SDLK_RETURN, kKeyEnter},
    {SDLK_KP_ENTER, kKeyEnter},
    {SDLK_F8, kKeyReturn},
    {SDLK_F1, kKeyMenu},
    {SDLK_MENU, kKeyMenu},
    {SDLK_TAB, kKeyTab},
    {SDLK_LCTRL, kKeyCtrl},
    {SDLK_RCTRL, kKeyCtrl},
    {SDLK_LSHIFT, kKeyShift},
    {SDLK_RSHIFT, kKeyShift},
    {SDLK_BACKSPACE, kKeyDel},
    {SDLK_DELETE, kKeyDel},
    {SDLK_F4, kKeyVar},
    {SDLK_F3, kKeyHome},
    {SDLK_HOME, kKeyHome},
    {SDLK_F2, kKeyDoc},
    {SDLK_F6, kKeyPunc},
    {SDLK_F5, kKeyScratchpad},
    {SDLK_F7, kKeyClick},
    {SDLK_INSERT, kKeyClick},
    {SDLK_KP5, kKeyClick},
    {SDLK_UP, kKeyUp},
    {SDLK_KP8, kKeyUp},
    {SDLK_DOWN, kKeyDown},
    {SDLK_KP2, kKeyDown},
    {SDLK_LEFT, kKeyLeft},
    {SDLK_KP4, kKeyLeft},
    {SDLK_RIGHT, kKeyRight},
    {SDLK_KP6, kKeyRight},
    {SDLK_KP9, kKeyUpRight},
    {SDLK_KP3, kKeyDownRight},
    {SDLK_KP1, kKeyDownLeft},
    {SDLK_KP7, kKeyUpLeft},
    {SDLK_SPACE, kKeyFirstPunctuation + 0},
    {SDLK_PLUS, kKeyFirstPunctuation + 1},
    {SDLK_KP_PLUS, kKeyFirstPunctuation + 1},
    {SDLK_QUOTE, kKeyFirstPunctuation + 1},
    {SDLK_MINUS, kKeyFirstPunctuation + 2},
    {SDLK_KP_MINUS, kKeyFirstPunctuation + 2},
    {SDLK_ASTERISK, kKeyFirstPunctuation + 3},
    {SDLK_KP_MULTIPLY, kKeyFirstPunctuation + 3},
    {SDLK_BACKSLASH, kKeyFirstPunctuation + 3},
    {SDLK_SLASH, kKeyFirstPunctuation + 4},
    {SDLK_KP_DIVIDE, kKeyFirstPunctuation + 4},
    {SDLK_COMMA, kKeyFirstPunctuation + 5},
    {SDLK_COLON, kKeyFirstPunctuation + 6},
    {SDLK_SEMICOLON, kKeyFirstPunctuation + 6},
    {SDLK_RIGHTPAREN, kKeyFirstPunctuation + 7},
    {SDLK_RIGHTBRACKET, kKeyFirstPunctuation + 7},
    {SDLK_LEFTPAREN, kKeyFirstPunctuation + 8},
    {SDLK_LEFTBRACKET, kKeyFirstPunctuation + 8},
    {SDLK_PERIOD, kKeyFirstPunctuation + 9},
    {SDLK_KP_PERIOD, kKeyFirstPunctuation + 9},
    {SDLK_BACKQUOTE, kKeyFirstPunctuation + 10},
    {SDLK_EQUALS, kKeyFirstPunctuation + 11},
    {SDLK_KP_EQUALS, kKeyFirstPunctuation + 11},
};

// The handheld key a desktop key holds, or -1.
int HandheldKey(SDLKey desktop) {
    for (const DesktopKey &k : kDesktopKeys)
        if (k.desktop == desktop) return k.key;
    if (desktop >= SDLK_a && desktop <= SDLK_z) return kKeyLetterA + (desktop - SDLK_a);
    if (desktop >= SDLK_0 && desktop <= SDLK_9) return kKeyDigit0 + (desktop - SDLK_0);
    return -1;
}

// The clock the keyboard reads and naps by: SDL's, or a test's.
Uint32 SdlNow() { return SDL_GetTicks(); }
void SdlSleep(Uint32 ms) { SDL_Delay(ms); }
Uint32 (*now)() = SdlNow;
void (*napFor)(Uint32) = SdlSleep;
bool forcedOpen = false;

// PADKIT_RECORD: the file the run is written to at exit, as a key script.
KeyRecorder recorder;
char *recordFile = nullptr;
bool recordChecked = false;

void WriteRecording() {
    if (!recordFile) return;
    char *script = recorder.Script();
    FILE *f = script ? fopen(recordFile, "w") : nullptr;
    if (!f || fprintf(f, "%s\n", script) < 0 || fclose(f) != 0)
        fprintf(stderr, "padkit: the keys could not be recorded in %s\n", recordFile);
    free(script);
    free(recordFile);
    recordFile = nullptr;
    recorder.Clear();
}

// Starts recording at the first look at the keyboard when PADKIT_RECORD
// names a file.
void CheckRecording() {
    if (recordChecked) return;
    recordChecked = true;
    const char *file = getenv("PADKIT_RECORD");
    if (!file || !*file) return;
    recordFile = padkit_strdup(file);
    static bool registered = false;
    if (recordFile && !registered) registered = atexit(WriteRecording) == 0;
}

KeyTimeline timeline;
unsigned readsSincePump = 0;
unsigned readsUnchanged = 0;
KeySet lastSeen;
Uint32 lastChange = 0;  // ms
bool napped = true;     // the next read follows a nap

// Sleeps `busy` ms, or the idle nap once nothing changed for a while.
void Nap(Uint32 busy) { napFor(now() - lastChange < kSettleMs ? busy : kIdleNapMs); }

// Notes when the keys shown last changed.
void Saw(const KeySet &held) {
    if (held == lastSeen) return;
    lastSeen = held;
    lastChange = now();
}

// Closing the window: the screens running are cancelled as Esc cancels
// them, each in turn, so that the program's code after them runs (it may
// save what was typed); a program still reading the keypad kCloseGraceMs
// after the close (it keeps opening screens) is ended.
constexpr Uint32 kCloseGraceMs = 2000;
bool closing = false;
Uint32 closedAt = 0;

[[noreturn]] void EndProgram() {
    SDL_Quit();
    exit(0);
}

// Lets SDL update the keyboard state and drains its queue (a full queue
// would drop the window's close request). After a close, keys pressed no
// longer reach the program; keys let go still do, so none stays down.
void Pump() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
        if (event.type == SDL_QUIT && !closing) {
            closing = true;
            closedAt = now();
        }
        if (event.type != SDL_KEYUP && (closing || event.type != SDL_KEYDOWN)) continue;
        int key = HandheldKey(event.key.keysym.sym);
        if (event.type == SDL_KEYDOWN)
            timeline.Down(key, now());
        else
            timeline.Up(key, now());
    }
}

// The keys as the loops must see them: every key event in the keyboard's
// order, one step at a time (key_timeline.h). Once the window is closed,
// the keys typed before the close, then Esc taps (a press and a release)
// for as long as the program reads the keypad, up to the grace time.
KeySet FromKeyboard() {
    if (closing) {
        if (now() - closedAt > kCloseGraceMs) EndProgram();
        if (!timeline.Pending()) {
            timeline.Down(kKeyEsc, now());
            timeline.Up(kKeyEsc, now());
        }
    }
    return timeline.Shown(now());
}

}  // namespace

bool LiveKeyboardOpen() {
    if (!SDL_GetVideoSurface()) return false;
    if (forcedOpen) return true;
    char name[32];
    if (!SDL_VideoDriverName(name, sizeof name)) return false;
    return strcmp(name, "dummy") != 0;
}

KeySet LiveRead() {
    // Once settled, a loop's pass between two naps takes microseconds: one
    // look at the events after each nap serves it.
    CheckRecording();
    const bool settled = now() - lastChange >= kSettleMs;
    if (napped || (!settled && readsSincePump % kReadsPerPump == 0)) Pump();
    ++readsSincePump;
    napped = false;
    KeySet held = FromKeyboard();
    if (held != lastSeen) {
        Saw(held);
        readsUnchanged = 0;
    } else if (++readsUnchanged % kReadsPerNap == 0) {
        Nap(kBusyNapMs);
        napped = true;
    }
    if (recordFile) recorder.Read(held);
    return held;
}

void LiveWait(bool anyKey) {
    CheckRecording();
    for (;;) {
        Pump();
        KeySet held = FromKeyboard();
        Saw(held);
        // As the scripted keypad's waits: what does not satisfy the wait is
        // skipped, the first tick that does is read.
        if (held.Any() == anyKey) {
            if (recordFile) recorder.Read(held);
            return;
        }
        if (recordFile) recorder.Looked(held);
        Nap(kWaitNapMs);
    }
}

void SetLiveClock(uint32_t (*clock)(), void (*nap)(uint32_t)) {
    now = clock ? clock : SdlNow;
    napFor = nap ? nap : SdlSleep;
    timeline = KeyTimeline();
    closing = false;
    lastSeen = KeySet();
    lastChange = now();
    readsSincePump = readsUnchanged = 0;
    napped = true;
}

void ForceLiveKeyboard(bool on) { forcedOpen = on; }

void RecordTo(const char *file) {
    recorder.Clear();
    free(recordFile);
    recordFile = file ? padkit_strdup(file) : nullptr;
    recordChecked = file != nullptr;
}

char *RecordedScript() { return recorder.Script(); }

}  // namespace host
}  // namespace padkit
