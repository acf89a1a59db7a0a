// The desktop keyboard's presses as the handheld's loops must see them. A
// desktop key can go down and up between two looks of a loop (fast typing
// takes 20 to 30 ms a key), and a second key can go down while the first is
// held; a loop that waits for every key to be up would then lose it. So
// every press is shown down for at least kMinPressMs, and the character keys
// (letters, digits, punctuation, space) are shown one press at a time, each
// after a release gap of kGapMs: nothing typed is lost. Other keys (arrows,
// modifiers, Enter, Esc...) are shown while held, for at least kMinPressMs,
// and combine freely (Shift with a letter, two arrows for a diagonal). Not
// part of the public API.
#ifndef PADKIT_PLATFORM_HOST_KEY_TIMELINE_H
#define PADKIT_PLATFORM_HOST_KEY_TIMELINE_H

#include <stdint.h>

#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {

class KeyTimeline {
public:
    // Shortest time a press is shown down, and the gap shown up between two
    // character presses: a loop that reads a few dozen keys between 1 ms
    // naps sees both many times over.
    static constexpr uint32_t kMinPressMs = 50;
    static constexpr uint32_t kGapMs = 30;

    // A desktop key that holds `key` went down or up at `now` (ms). Several
    // desktop keys may hold the same handheld key.
    void Down(int key, uint32_t now);
    void Up(int key, uint32_t now);
    // The handheld keys shown down at `now`; times must not go backwards.
    KeySet Shown(uint32_t now);

private:
    static bool IsCharacter(int key);
    void Advance(uint32_t now);

    int held_[kKeyCount] = {};          // desktop keys holding each key
    uint32_t shownUntil_[kKeyCount] = {};  // a short press stays shown until then
    // Character presses waiting for their turn, in order.
    int waiting_[2 * kKeyCount] = {};
    int waitingCount_ = 0;
    int current_ = -1;                  // the character press shown, or -1
    uint32_t currentFrom_ = 0;
    bool currentUp_ = false;            // its desktop key has gone up
    uint32_t currentUpAt_ = 0;          // when
    uint32_t gapUntil_ = 0;             // no character shown before this
};

}  // namespace host
}  // namespace padkit

#endif
