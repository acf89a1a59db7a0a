// The desktop keyboard's key events, shown in order one step at a time.
#include "platform/host/key_timeline.h"

namespace padkit {
namespace host {
namespace {

bool Modifier(int key) { return key == kKeyShift || key == kKeyCtrl; }
bool Direction(int key) { return key >= kKeyUp && key <= kKeyUpLeft; }

}  // namespace

// Whether a key shown down stays down when `pressed` goes down.
bool KeyTimeline::Combines(int shown, int pressed) {
    return shown == pressed || Modifier(shown) || Modifier(pressed) ||
           (Direction(shown) && Direction(pressed));
}

void KeyTimeline::Down(int key, uint32_t now) { Push(key, true, now); }
void KeyTimeline::Up(int key, uint32_t now) { Push(key, false, now); }

void KeyTimeline::Push(int key, bool down, uint32_t now) {
    if (key < 0 || key >= kKeyCount) return;
    // A full queue shows its oldest step at once rather than lose an event
    // (a lost release would leave a key down).
    for (int i = 0; count_ == kQueueSize && i < 2; ++i) {
        nextStep_ = now;
        Step(now);
    }
    if (count_ == kQueueSize) return;
    queue_[(first_ + count_++) % kQueueSize] = {key, down};
}

// A step waits at most kMinPressMs; counted so, a clock that wrapped round
// meanwhile cannot hold the keys back.
bool KeyTimeline::Waiting(uint32_t now) const {
    const uint32_t left = nextStep_ - now;
    return left != 0 && left <= kMinPressMs;
}

bool KeyTimeline::Step(uint32_t now) {
    while (count_ > 0) {
        const Event e = queue_[first_];
        if (e.down) {
            // A second desktop key of a key shown adds nothing to see.
            if (!shown_.Has(e.key)) {
                if (Waiting(now)) return false;
                // The presses this one ends are let go first, for a step.
                KeySet ended;
                for (int key = 0; key < kKeyCount; ++key)
                    if (shown_.Has(key) && !Combines(key, e.key)) ended.Add(key);
                if (ended.Any()) {
                    for (int key = 0; key < kKeyCount; ++key)
                        if (ended.Has(key)) shown_.Remove(key);
                    nextStep_ = now + kGapMs;
                    return true;
                }
                shown_.Add(e.key);
                nextStep_ = now + kMinPressMs;
                ++held_[e.key];
                first_ = (first_ + 1) % kQueueSize;
                --count_;
                return true;
            }
            ++held_[e.key];
        } else if (held_[e.key] > 0) {
            // The last desktop key of a key shown down lets it go, for a
            // step; a key another press ended is up already.
            if (held_[e.key] == 1 && shown_.Has(e.key)) {
                if (Waiting(now)) return false;
                shown_.Remove(e.key);
                held_[e.key] = 0;
                nextStep_ = now + kGapMs;
                first_ = (first_ + 1) % kQueueSize;
                --count_;
                return true;
            }
            --held_[e.key];
        }
        first_ = (first_ + 1) % kQueueSize;
        --count_;
    }
    return false;
}

KeySet KeyTimeline::Shown(uint32_t now) {
    // One step at a time: the keys it shows stay for the step's time from
    // this look on.
    Step(now);
    return shown_;
}

}  // namespace host
}  // namespace padkit
