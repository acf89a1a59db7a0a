// The open box as its function builds it, before it runs: for programs that
// measure or test the box without a user at the keys (the benchmarks, the
// repaint tests). Not public API.
#ifndef PADKIT_DIALOGS_BOXES_H
#define PADKIT_DIALOGS_BOXES_H

#include "padkit/widgets.h"

namespace padkit {

// What the open and save boxes' callbacks reach through the explorer's
// customArgs: the label's font, the label, the caller's result buffer (also
// scratch for the label's text), the save box's name field, the explorer.
struct FileBox {
    nSDL_Font *font;
    Widget *label;
    char *buffer;
    Widget *field;
    Widget *explorer;
};

// The open box over `folder`, listing the files that match `pattern`, built
// as wOpenBox builds it: its label callback (CB_ChangeLabel) connected, the
// dialog drawn once and the label filled, not run. `box` is filled in and
// must outlive the dialog; its buffer, set by the caller, holds
// PADKIT_BOX_RESULT_SIZE characters. The dialog is closed with
// wCloseConstruct. Null when the folder is too long for the explorer or a
// piece cannot be made (nothing kept).
Widget *PrepareOpenBox(FileBox *box, const char *folder, const char *pattern);

}  // namespace padkit

#endif
