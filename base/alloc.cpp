/*
 * Puts a counter in front of the C heap and SDL's surface maker, so that a chosen request can be
 * refused. An allocating call first asks padkit_AllocationFails, directly or through
 * padkit_malloc, and a refusal returns null before any memory is touched. The count and the arming
 * are shared by all callers, so arming starts a new count.
 */
#include "base/alloc.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {
long armedAt = 0;   // allocation number that fails, 0 when disarmed
long counted = 0;   // allocations since arming
bool failed = false;
bool failRest = false;  // every allocation from armedAt on fails
}  // namespace

extern "C" {

int padkit_AllocationFails(void) {
    ++counted;
    // Armed with 3, requests 1 and 2 pass and 3 fails; 4 passes again unless failRest is set.
    if (armedAt > 0 && (counted == armedAt || (failRest && counted > armedAt))) {
        failed = true;
        return 1;
    }
    return 0;
}

void *padkit_malloc(size_t size) {
    if (padkit_AllocationFails()) return nullptr;
    // malloc(0) may return null, which callers would take for a failure, so at least one byte is
    // asked for.
    return malloc(size ? size : 1);
}

void *padkit_calloc(size_t count, size_t size) {
    if (padkit_AllocationFails()) return nullptr;
    return calloc(count ? count : 1, size ? size : 1);
}

void *padkit_realloc(void *block, size_t size) {
    if (padkit_AllocationFails()) return nullptr;
    // A size of 0 could free the block in some C libraries; 1 keeps it a plain resize.
    return realloc(block, size ? size : 1);
}

char *padkit_strdup(const char *text) {
    if (!text) return nullptr;
    size_t n = strlen(text) + 1;
    char *copy = static_cast<char *>(padkit_malloc(n));
    if (copy) memcpy(copy, text, n);
    return copy;
}

char *padkit_VFormat(char *local, size_t size, const char *format, va_list args) {
    va_list again;
    // vsnprintf uses up the list it is given, so each pass needs its own copy.
    va_copy(again, args);
    const int length = vsnprintf(local, size, format, again);
    va_end(again);
    if (length < 0) return nullptr;
    // The length leaves out the terminator: with size 16, 15 characters fit and 16 do not.
    if (static_cast<size_t>(length) < size) return local;
    // Too long for the first buffer: format again into one of the right size.
    const size_t needed = static_cast<size_t>(length) + 1;
    char *text = static_cast<char *>(padkit_malloc(needed));
    if (!text) return nullptr;
    va_copy(again, args);
    const int written = vsnprintf(text, needed, format, again);
    va_end(again);
    if (written < 0) {
        free(text);
        return nullptr;
    }
    return text;
}

SDL_Surface *padkit_NewSurface(int w, int h) {
    // SDL would make a surface without pixels, which its calls then read.
    if (w <= 0 || h <= 0) return nullptr;
    if (padkit_AllocationFails()) return nullptr;
    return SDL_CreateRGBSurface(0, w, h, 16, 0, 0, 0, 0);
}

void padkit_FailAllocation(long n) {
    armedAt = n > 0 ? n : 0;
    counted = 0;
    failed = false;
    failRest = false;
}

void padkit_FailAllocationsFrom(long n) {
    padkit_FailAllocation(n);
    // Set after the call above, which clears it; an n of 0 or less leaves both off.
    failRest = armedAt > 0;
}

long padkit_AllocationCount(void) { return counted; }

int padkit_AllocationFailed(void) { return failed ? 1 : 0; }

}  // extern "C"
