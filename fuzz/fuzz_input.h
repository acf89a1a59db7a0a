// Reading a fuzzer's input as a stream of small values, and the check that
// stops a run when a property fails (libFuzzer then keeps the input).
#ifndef PADKIT_FUZZ_INPUT_H
#define PADKIT_FUZZ_INPUT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "padkit.h"
#include "padkit/keyscript.h"
#include "padkit/nsdl.h"

namespace fuzz {

// Consumes the input front to back; past its end every value is 0.
class Input {
public:
    Input(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A value from 0 to n - 1 (n >= 1).
    unsigned Below(unsigned n) { return Byte() % n; }
    int32_t Int32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        return static_cast<int32_t>(v);
    }
    // Up to `most` bytes, stopping at a 0 byte (which is consumed): a text.
    std::string Text(size_t most) {
        std::string out;
        while (out.size() < most && !empty()) {
            uint8_t c = Byte();
            if (c == 0) break;
            out.push_back(static_cast<char>(c));
        }
        return out;
    }
    // Everything left.
    std::string Rest() {
        std::string out(reinterpret_cast<const char *>(data_ + at_), size_ - at_);
        at_ = size_;
        return out;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

// A target that runs whole screens: the dummy video driver, no key script
// from the environment, the video mode set once for the target's life.
inline void StartScreens() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("PADKIT_KEYS", "", 1);
    if (!wInitSDL()) abort();
}

// Each run starts on a fresh scripted keypad of any hardware.
inline void FreshKeypad(Input &in) {
    wKeys_Reset();
    const int colour = static_cast<int>(in.Below(2));
    wKeys_SetHardware(colour, static_cast<int>(in.Below(2)));
}

// The three built-in faces (0, 2 and 4) in white, loaded once for a
// target's life; a face that cannot be loaded stops the run.
inline void LoadBuiltInFaces(nSDL_Font *(&fonts)[3]) {
    const int ids[3] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) {
        fonts[i] = nSDL_LoadFont(ids[i], 255, 255, 255);
        if (!fonts[i]) abort();
    }
}

}  // namespace fuzz

// A failed property: report it and abort, so libFuzzer saves the input.
#define FUZZ_CHECK(condition)                                                     \
    do {                                                                          \
        if (!(condition)) {                                                       \
            fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__,   \
                    #condition);                                                  \
            abort();                                                              \
        }                                                                         \
    } while (0)

#endif
