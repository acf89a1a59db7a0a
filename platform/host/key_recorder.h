// The live keyboard's run written down as a key script (PADKIT_RECORD), so
// that a manual run becomes a test. What is written is what the screens'
// loops saw: the keys each raw read showed, in ticks of the scripted keypad
// (one read, one tick), so the script replays the same keys at the same
// reads. A wait counts as the script's waits do: it skips what it does not
// wait for and reads the first tick that satisfies it.
//
// The script language adds a release gap (PADKIT_KEYS_RELEASE_TICKS) after
// every release and before the first key; where the run let go sooner, the
// replay's gap is longer than the run's, and keys let go together are let
// go one after the other. Not part of the public API.
#ifndef PADKIT_PLATFORM_HOST_KEY_RECORDER_H
#define PADKIT_PLATFORM_HOST_KEY_RECORDER_H

#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {

class KeyRecorder {
public:
    ~KeyRecorder() { Clear(); }

    // `reads` raw reads (or the read a wait returns with) saw `held`.
    void Read(const KeySet &held, unsigned long reads = 1);
    // A wait looked at `held`, which it does not wait for: no tick.
    void Looked(const KeySet &held);
    // The run so far as a script: a new text (malloc'd) the caller frees;
    // null when memory ran out while recording or now.
    char *Script() const;
    // Forgets the run.
    void Clear();

private:
    struct Stretch {
        KeySet keys;
        unsigned long length;
    };
    void Start(const KeySet &held, unsigned long length);

    Stretch *stretches_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
    bool failed_ = false;  // a stretch could not be kept
};

}  // namespace host
}  // namespace padkit

#endif
