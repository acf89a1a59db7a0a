// The live desktop keyboard driven by a test: SDL key events pushed on the
// dummy driver at given times of a test clock, which the keyboard's naps
// advance. Nothing waits on real time, and a run that outlives its events by
// far is stopped instead of waiting for ever.
#ifndef PADKIT_TESTS_LIVE_HELPERS_H
#define PADKIT_TESTS_LIVE_HELPERS_H

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <vector>

#include <SDL/SDL.h>

#include "platform/host/keypad_internal.h"

namespace livetest {

// A desktop event at a time of the test clock (ms): a key going down or up,
// or (with `quit`) the window's close request.
struct KeyEvent {
    uint32_t at;
    bool down;
    SDLKey key;
    bool quit = false;
};

inline uint32_t clockNow = 0;
inline std::vector<KeyEvent> due;
inline size_t nextEvent = 0;

inline void Push(const KeyEvent &e) {
    SDL_Event event;
    memset(&event, 0, sizeof event);
    if (e.quit) {
        event.type = SDL_QUIT;
    } else {
        event.type = e.down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = e.down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = e.key;
    }
    SDL_PushEvent(&event);
}

inline uint32_t Now() { return clockNow; }

// Time after the last event at which Esc taps start (every kTapEvery ms),
// so that a run that wants more keys unwinds and its test fails on what it
// got; a run that outlives even them is stopped.
constexpr uint32_t kTapsAfter = 10000;
constexpr uint32_t kTapEvery = 500;
constexpr uint32_t kGiveUpAfter = 600000;
inline uint32_t nextTap = 0;

// A nap moves the clock on and delivers the events that came meanwhile.
inline void Nap(uint32_t ms) {
    clockNow += ms;
    while (nextEvent < due.size() && due[nextEvent].at <= clockNow) Push(due[nextEvent++]);
    if (nextEvent < due.size()) return;
    const uint32_t last = due.empty() ? 0 : due.back().at;
    if (clockNow > last + kGiveUpAfter) {
        fprintf(stderr, "the live run did not end on its keys\n");
        _exit(1);
    }
    if (clockNow < last + kTapsAfter || clockNow < nextTap) return;
    nextTap = clockNow + kTapEvery;
    Push({0, true, SDLK_ESCAPE});
    Push({0, false, SDLK_ESCAPE});
}

// Takes `events` (times from now on, in order) as the run's keyboard: the
// test clock starts at `start` ms and drives the live keyboard, open on the
// dummy driver.
inline void Start(std::vector<KeyEvent> events, uint32_t start = 1000) {
    due = std::move(events);
    nextEvent = 0;
    nextTap = 0;
    clockNow = start;
    for (KeyEvent &e : due) e.at += clockNow;
    padkit::host::SetLiveClock(Now, Nap);
    padkit::host::ForceLiveKeyboard(true);
}

// Back to SDL's clock and the scripted keypad.
inline void Stop() {
    padkit::host::ForceLiveKeyboard(false);
    padkit::host::SetLiveClock(nullptr, nullptr);
}

}  // namespace livetest

#endif
