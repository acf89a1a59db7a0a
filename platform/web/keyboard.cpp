// The page's keys as the handheld's keypad: the keyboard's key events and
// the on-screen keypad's buttons (page.js queues both, by the key script's
// key names). The toolkit's loops poll and wait as on the handheld; here
// the polls and waits yield to the browser (emscripten_sleep, with
// -sASYNCIFY), which is when the page's events arrive and the canvas is
// painted.
#include <string.h>

#include <emscripten.h>

#include <SDL/SDL.h>

#include "platform/host/key_timeline.h"
#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {
namespace {

// Reads without change after which a polling loop yields, and the yields:
// short while the keys changed lately, longer once nothing changed for
// kSettleMs. No yield can hide a press: the keys shown change only at a look
// (key_timeline.h), and each change then stays for its step's time, which
// the short yields divide several times over.
constexpr unsigned kReadsPerNap = 64;
constexpr unsigned kBusyNapMs = 1;
constexpr unsigned kIdleNapMs = 20;
constexpr unsigned kSettleMs = 250;
// Yield between looks while waiting for a key or for none.
constexpr unsigned kWaitNapMs = 2;
static_assert(kBusyNapMs * 4 <= KeyTimeline::kGapMs && kWaitNapMs * 2 <= KeyTimeline::kGapMs,
              "a loop must look several times a step");

KeyTimeline timeline;
unsigned readsUnchanged = 0;
KeySet lastSeen;
uint32_t lastChange = 0;
bool napped = true;  // the next read follows a yield

uint32_t Now() { return static_cast<uint32_t>(emscripten_get_now()); }

void Nap(unsigned busy) {
    emscripten_sleep(Now() - lastChange < kSettleMs ? busy : kIdleNapMs);
    napped = true;
}

void Saw(const KeySet &held) {
    if (held == lastSeen) return;
    lastSeen = held;
    lastChange = Now();
}

}  // namespace
}  // namespace host
}  // namespace padkit

// The next key event the page queued: its key's name into `name` (`size`
// bytes) and 1 for down or 0 for up into `down`; 0 when none is waiting.
EM_JS(int, padkit_web_next_key, (char *name, int size, int *down), {
    var event = Module.padkitKeys.shift();
    if (!event) return 0;
    stringToUTF8(event[0], name, size);
    HEAP32[down >> 2] = event[1] ? 1 : 0;
    return 1;
});

namespace padkit {
namespace host {
namespace {

// Takes the events queued since the last look into the timeline.
void Pump() {
    char name[16];
    int down = 0;
    while (padkit_web_next_key(name, sizeof name, &down)) {
        const int key = FindKey(name, strlen(name));
        if (key < 0) continue;
        if (down)
            timeline.Down(key, Now());
        else
            timeline.Up(key, Now());
    }
}

}  // namespace

bool LiveKeyboardOpen() { return SDL_GetVideoSurface() != nullptr; }

KeySet LiveRead() {
    if (napped) Pump();
    napped = false;
    KeySet held = timeline.Shown(Now());
    if (held != lastSeen) {
        Saw(held);
        readsUnchanged = 0;
    } else if (++readsUnchanged % kReadsPerNap == 0) {
        Nap(kBusyNapMs);
    }
    return held;
}

void LiveWait(bool anyKey) {
    for (;;) {
        Pump();
        KeySet held = timeline.Shown(Now());
        Saw(held);
        if (held.Any() == anyKey) return;
        Nap(kWaitNapMs);
    }
}

}  // namespace host
}  // namespace padkit
