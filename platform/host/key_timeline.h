// The desktop keyboard's presses as the handheld's loops must see them. A
// desktop key can go down and up between two looks of a loop (fast typing
// takes 20 to 30 ms a key), and the next key often goes down before the last
// one is let go; a loop that waits for every key to be up would then lose
// it, and a key that overtook the others (Enter after a quick word) would
// act before them. So every key event (characters, modifiers, arrows,
// Enter, Esc) waits in one queue, in the order the keyboard gave it, and
// the keys shown change one step at a time: a press is shown for at least
// kMinPressMs before anything else changes, a release for at least kGapMs.
// A step's time counts from the first look at the keys after it, so a loop
// that was busy meanwhile still sees all of it: nothing typed is lost and
// nothing acts out of turn.
//
// Keys combine as a user means them: Shift and Ctrl stay down across the
// keys typed under them, and two direction keys make a diagonal. Any other
// press ends the presses shown before it (a typist's rolled keys): they are
// let go, for a release step, before it shows. Not part of the public API.
#ifndef PADKIT_PLATFORM_HOST_KEY_TIMELINE_H
#define PADKIT_PLATFORM_HOST_KEY_TIMELINE_H

#include <stdint.h>

#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {

class KeyTimeline {
public:
    // Shortest time a press is shown down, and a release up: a loop that
    // reads a few dozen keys between 1 ms naps sees each many times over,
    // and a burst of typed characters shows at about 20 ms a character.
    static constexpr uint32_t kMinPressMs = 12;
    static constexpr uint32_t kGapMs = 6;
    // Key events waiting to be shown (more than five seconds of typing).
    static constexpr int kQueueSize = 512;

    // A desktop key that holds `key` went down or up at `now` (ms). Several
    // desktop keys may hold the same handheld key; it is down until all of
    // them are up.
    void Down(int key, uint32_t now);
    void Up(int key, uint32_t now);
    // The handheld keys shown down at `now`; times must not go backwards.
    KeySet Shown(uint32_t now);
    // True while key events wait to be shown.
    bool Pending() const { return count_ > 0; }

private:
    struct Event {
        int key;
        bool down;
    };
    static bool Combines(int shown, int pressed);
    void Push(int key, bool down, uint32_t now);
    // Takes the next step whose time has come; false when there is none.
    bool Step(uint32_t now);
    // True while the step shown last has not had its time.
    bool Waiting(uint32_t now) const;

    Event queue_[kQueueSize] = {};
    int first_ = 0;
    int count_ = 0;
    int held_[kKeyCount] = {};   // desktop keys holding each key, as far as shown
    KeySet shown_;
    uint32_t nextStep_ = 0;      // no timed step before this
};

}  // namespace host
}  // namespace padkit

#endif
