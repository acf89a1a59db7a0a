// The open and save boxes' folder label: the folder being browsed, shortened
// from the left to fit. Shared with the benchmarks, which run the same
// callback's work. Not public API.
#ifndef PADKIT_DIALOGS_FOLDERLABEL_H
#define PADKIT_DIALOGS_FOLDERLABEL_H

#include "padkit/widgets.h"

namespace padkit {

// Cuts `text` in place when it is not narrower than `room` pixels in `font`:
// it becomes "... " followed by its longest tail that starts at a "/" (not
// its first character) and is, with the "... ", narrower than `room`; a text
// without such a tail is left whole. Measured in one walk from the end, with
// the widths nSDL_GetStringWidth gives.
void ShortenFolder(nSDL_Font *font, int room, char *text);

// Writes into `label` the folder `explorer` shows ("/" for the empty path),
// shortened to the label's width less 3 in `font`; `scratch` has room for
// PADKIT_BOX_RESULT_SIZE bytes. True when the label's text changed (and so
// must be drawn again), false when it already read so or a widget is null.
bool ShowFolderIn(Widget *label, nSDL_Font *font, Widget *explorer, char *scratch);

}  // namespace padkit

#endif
