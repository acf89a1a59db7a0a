// The desktop keyboard as the handheld's keypad, when a real window is open.
#include <stdlib.h>
#include <string.h>

#include <SDL/SDL.h>

#include "platform/host/key_timeline.h"
#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {
namespace {

// Reads between two looks at SDL's events.
constexpr unsigned kReadsPerPump = 8;
// Reads without change after which a polling loop sleeps 1 ms.
constexpr unsigned kReadsPerNap = 64;
// Sleep between looks while waiting for a key or for none.
constexpr Uint32 kWaitNapMs = 5;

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

KeyTimeline timeline;
unsigned readsSincePump = 0;
unsigned readsUnchanged = 0;
KeySet lastSeen;

// Lets SDL update the keyboard state and drains its queue (a full queue
// would drop the window's close request). Closing the window ends the
// program.
void Pump() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
        if (event.type == SDL_QUIT) {
            SDL_Quit();
            exit(0);
        }
        if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) continue;
        int key = HandheldKey(event.key.keysym.sym);
        if (event.type == SDL_KEYDOWN)
            timeline.Down(key, SDL_GetTicks());
        else
            timeline.Up(key, SDL_GetTicks());
    }
}

// The keys as the loops must see them: each press down for a shortest time,
// typed characters one after another (key_timeline.h).
KeySet FromKeyboard() { return timeline.Shown(SDL_GetTicks()); }

}  // namespace

bool LiveKeyboardOpen() {
    if (!SDL_GetVideoSurface()) return false;
    char name[32];
    if (!SDL_VideoDriverName(name, sizeof name)) return false;
    return strcmp(name, "dummy") != 0;
}

KeySet LiveRead() {
    if (readsSincePump++ % kReadsPerPump == 0) Pump();
    KeySet held = FromKeyboard();
    if (held != lastSeen) {
        lastSeen = held;
        readsUnchanged = 0;
    } else if (++readsUnchanged % kReadsPerNap == 0) {
        SDL_Delay(1);
    }
    return held;
}

void LiveWait(bool anyKey) {
    for (;;) {
        Pump();
        if (FromKeyboard().Any() == anyKey) return;
        SDL_Delay(kWaitNapMs);
    }
}

}  // namespace host
}  // namespace padkit
