// The toolkit's one allocation path. Every block it hands out comes from
// malloc/realloc, so clients may free records with free(); tests arm a
// failure to walk every allocation of a constructor.
#ifndef PADKIT_BASE_ALLOC_H
#define PADKIT_BASE_ALLOC_H

#include <stdarg.h>
#include <stddef.h>
#include <SDL/SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

void *padkit_malloc(size_t size);
// Zero-filled block.
void *padkit_calloc(size_t count, size_t size);
// As realloc: on failure the old block is left as it was and null returned.
void *padkit_realloc(void *block, size_t size);
// Copy of a text, or null for a null text or when memory runs out.
char *padkit_strdup(const char *text);
// Formats like vsnprintf: into `local` (of `size` bytes) when the text fits
// there, else into a new block of the right size, so a text of any length is
// formatted whole. The text, or null when formatting or the allocation fails;
// the caller frees a result that is not `local`. `args` is left unused (it
// is copied for each try).
char *padkit_VFormat(char *local, size_t size, const char *format, va_list args);
// 16-bit surface of w x h with default masks, through the same failure hook.
// Null when it cannot be made, and for a width or height of 0 or less (no
// allocation is then counted): callers test for null before setting alpha or
// a colour key or locking it, which SDL 1.2 does not check.
SDL_Surface *padkit_NewSurface(int w, int h);
// Counts one allocation and answers whether it must fail. For allocations
// made by other libraries (fonts, surfaces) on the toolkit's behalf.
int padkit_AllocationFails(void);

// Test hook: the n-th allocation from now fails (n >= 1); 0 disarms.
void padkit_FailAllocation(long n);
// Test hook: the n-th allocation from now and every later one fail, as when
// memory has run out for good (n >= 1); padkit_FailAllocation(0) disarms.
void padkit_FailAllocationsFrom(long n);
// Allocations counted since the last padkit_FailAllocation call.
long padkit_AllocationCount(void);
// 1 once the armed failure has happened.
int padkit_AllocationFailed(void);

#ifdef __cplusplus
}
#endif
#endif
