// The two halves of wFastMsg that need no screen: the toolkit's own message
// formatter and the wrapping of the text into box lines. Not public API.
#ifndef PADKIT_DIALOGS_FASTMSG_H
#define PADKIT_DIALOGS_FASTMSG_H

#include <stdarg.h>

#include "padkit/nsdl.h"

namespace padkit {

// Widest line of the transient message, in pixels.
constexpr int kFastMsgLineWidth = 220;

// Formats `format` with the directives %u, %i, %c and %s; a "%" followed by
// anything else (or by the end) is kept as typed, and the character after it
// is ordinary text, so "%d" gives "%d" and "%%" gives "%%". A null %s
// argument gives "(null)"; a %c of 0 adds nothing. The result is a new block
// (padkit_malloc) that grows as needed; when it cannot grow, the text
// formatted so far is returned. Null for a null format or when not even the
// first buffer can be had.
char *FormatMessage(const char *format, va_list args);

// One line of a wrapped text: `length` bytes from `start`.
struct TextLine {
    int start;
    int length;
};

// Wraps `text` into lines of at most `maxWidth` pixels measured in `font`,
// breaking at spaces and newlines (see fastmsg.cpp). Writes at most
// `capacity` lines into `lines` (which may be null when capacity is 0) and
// returns how many lines the text has. The text is measured in place: bytes
// are terminated for a moment and put back, so it must be writable; it is
// unchanged on return.
int WrapLines(nSDL_Font *font, char *text, int maxWidth, TextLine *lines, int capacity);

// Lines the text can give at the most: every break point ends one line or two.
int MaxWrappedLines(const char *text);

}  // namespace padkit

#endif
