// Laying a text out again after an edit, from the rows it had before. Not
// part of the public API.
#ifndef PADKIT_TEXT_RELAYOUT_H
#define PADKIT_TEXT_RELAYOUT_H

#include "padkit/textbody.h"

namespace padkit {

// `body` holds getTextBody(font, width, ...) of the text `text` held before
// an edit that replaced `removed` characters at index `at` by `inserted`
// others (the characters before `at` stayed where they were, those after the
// edit moved by inserted - removed), its rows pointing into the same buffer.
// Makes it getTextBody(font, width, text) of the text now, row for row: the
// rows before the edit are kept up to the last one the layout resumes at
// having read nothing of the edit, the layout runs again from there until
// it falls back into step with the rows before, and these are moved. The
// array grows only when the rows are more. False, with `body` unchanged,
// when that cannot be done (no rows, an edit in the first row, more than a
// few dozen rows changed, memory): the caller lays the text out whole.
bool Relayout(nSDL_Font *font, int width, char *text, TextBody *body, int at, int removed, int inserted);

}  // namespace padkit

#endif
