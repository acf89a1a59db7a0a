// The desktop keyboard's presses in time: shortest press and one character
// at a time.
#include "platform/host/key_timeline.h"

namespace padkit {
namespace host {

bool KeyTimeline::IsCharacter(int key) { return key >= kKeyLetterA && key < kKeyCount; }

void KeyTimeline::Down(int key, uint32_t now) {
    if (key < 0 || key >= kKeyCount) return;
    if (held_[key]++ > 0) return;
    shownUntil_[key] = now + kMinPressMs;
    if (!IsCharacter(key)) return;
    Advance(now);
    // A press while another character (or this one's last press) is shown
    // waits for its turn; the queue holds two turns of every key.
    if (current_ < 0 && waitingCount_ == 0 && static_cast<int32_t>(now - gapUntil_) >= 0) {
        current_ = key;
        currentFrom_ = now;
        currentUp_ = false;
    } else if (waitingCount_ < static_cast<int>(sizeof waiting_ / sizeof waiting_[0])) {
        waiting_[waitingCount_++] = key;
    }
}

void KeyTimeline::Up(int key, uint32_t now) {
    if (key < 0 || key >= kKeyCount || held_[key] == 0) return;
    if (--held_[key] > 0) return;
    if (key == current_ && !currentUp_) {
        currentUp_ = true;
        currentUpAt_ = now;
    }
    Advance(now);
}

void KeyTimeline::Advance(uint32_t now) {
    for (;;) {
        // 1. The character shown ends once it was shown long enough and its
        //    key is up; a gap follows.
        if (current_ >= 0) {
            if (!currentUp_) return;
            uint32_t end = currentFrom_ + kMinPressMs;
            if (static_cast<int32_t>(currentUpAt_ - end) > 0) end = currentUpAt_;
            if (static_cast<int32_t>(now - end) < 0) return;
            gapUntil_ = end + kGapMs;
            current_ = -1;
        }
        // 2. After the gap, the next waiting press has its turn. It is shown
        //    from now on, the moment the keypad is looked at, so a loop that
        //    was busy meanwhile still sees all of it.
        if (waitingCount_ == 0 || static_cast<int32_t>(now - gapUntil_) < 0) return;
        current_ = waiting_[0];
        for (int i = 1; i < waitingCount_; ++i) waiting_[i - 1] = waiting_[i];
        --waitingCount_;
        currentFrom_ = now;
        // A key let go while it waited is shown for the shortest press.
        currentUp_ = held_[current_] == 0;
        currentUpAt_ = currentFrom_;
    }
}

KeySet KeyTimeline::Shown(uint32_t now) {
    Advance(now);
    KeySet shown;
    for (int key = 0; key < kKeyLetterA; ++key)
        if (held_[key] > 0 || static_cast<int32_t>(shownUntil_[key] - now) > 0) shown.Add(key);
    if (current_ >= 0) shown.Add(current_);
    return shown;
}

}  // namespace host
}  // namespace padkit
