// The emulated handheld's start: the environment the emulator was given
// (newlib's starts empty) and SDL's one video driver, before the program's
// main and before its first SDL_Init.
#include <stdlib.h>
#include <string.h>

#include "platform/device/emulated/runtime/linux.h"

using namespace padkit::emulated;

namespace {

// Copies each NAME=VALUE of /proc/self/environ into newlib's environment.
void TakeEnvironment() {
    const long file = LinuxCall(kOpen, reinterpret_cast<long>("/proc/self/environ"), kLinuxReadOnly);
    if (file < 0) return;
    size_t size = 0, capacity = 4096;
    char *text = static_cast<char *>(malloc(capacity + 1));
    while (text) {
        const long got = LinuxCall(kRead, file, reinterpret_cast<long>(text + size), static_cast<long>(capacity - size));
        if (got <= 0) break;
        size += static_cast<size_t>(got);
        if (size == capacity) {
            capacity *= 2;
            char *grown = static_cast<char *>(realloc(text, capacity + 1));
            if (!grown) free(text);
            text = grown;
        }
    }
    LinuxCall(kClose, file);
    if (!text) return;
    text[size] = '\0';
    for (char *entry = text; entry < text + size; entry += strlen(entry) + 1) {
        char *equals = strchr(entry, '=');
        if (!equals || equals == entry) continue;
        *equals = '\0';
        setenv(entry, equals + 1, 1);
    }
    free(text);
}

__attribute__((constructor(102))) void Start() {
    TakeEnvironment();
    // The dummy driver is the only one built; SDL still wants it named.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
