// The file-open and file-save boxes: a dialog around a folder label, a box
// explorer and a field, built and run by one common path.
#include "padkit/dialogs.h"

#include <stdio.h>
#include <string.h>

#include "core/internal.h"
#include "dialogs/boxes.h"
#include "dialogs/folderlabel.h"
#include "files/EasyFiles_internal.h"
#include "platform/shared_fonts.h"
#include "padkit/capacity.h"
#include "padkit/BasicLayout.h"
#include "padkit/BoxList.h"
#include "padkit/Dialog.h"
#include "padkit/Label.h"
#include "padkit/Request.h"
#include "text/measure.h"

namespace padkit {

void ShortenFolder(nSDL_Font *font, int room, char *text) {
    if (!font || !text || !text[0]) return;
    // Widths of the tail from `c` on as nSDL_GetStringWidth measures it: the
    // widest of its lines, the first of which is the one being walked.
    long long line = 0, widestAfter = 0;
    int count = 0;
    auto tailWidth = [&] {
        const long long first = LineWidth(font, line, count);
        return first > widestAfter ? first : widestAfter;
    };
    const long long dots = nSDL_GetStringWidth(font, "... ");
    char *cut = nullptr;
    for (char *c = text + strlen(text) - 1;; --c) {
        if (*c == '\n') {
            const long long ended = LineWidth(font, line, count);
            if (ended > widestAfter) widestAfter = ended;
            line = 0;
            count = 0;
        } else {
            line += Advance(font, static_cast<unsigned char>(*c));
            ++count;
        }
        if (c == text) break;
        // The leftmost tail that fits wins.
        if (*c == '/' && tailWidth() + dots < room) cut = c;
    }
    if (room > tailWidth() || !cut) return;
    memmove(text + 4, cut, strlen(cut) + 1);
    memcpy(text, "... ", 4);
}

bool ShowFolderIn(Widget *label, nSDL_Font *font, Widget *explorer, char *scratch) {
    if (!label || !explorer || !scratch) return false;
    wList_GetCurrentPath(explorer, scratch);
    if (!scratch[0]) strcpy(scratch, "/");
    ShortenFolder(font, label->rect.w - 3, scratch);
    const char *shown = wLabel_GetText(label);
    if (shown && strcmp(shown, scratch) == 0) return false;
    wLabel_SetText(label, scratch);
    return true;
}

}  // namespace padkit

namespace {

using padkit::FileBox;

// A box's FileBox lives on the box call's stack and is reached through the
// explorer's customArgs, so two boxes (one opened from a callback of the
// other) never share it.

// The record belongs to the box call, not to the explorer.
void KeepFileBox(void *) {}

FileBox *FileBoxOf(Widget *widget) {
    if (!widget || widget->customArgsFree != KeepFileBox) return nullptr;
    FileBox *box = static_cast<FileBox *>(widget->customArgs);
    return box && box->explorer == widget ? box : nullptr;
}

// Writes into the label the folder the explorer shows, shortened from the
// left with "... " when it is wider than the label; true when its text
// changed.
bool ShowFolder(FileBox *box) { return padkit::ShowFolderIn(box->label, box->font, box->explorer, box->buffer); }

// result = the full path of `name` in `folder` (padkit_JoinPath), or the
// name alone when the folder is empty. When that does not fit in the result
// buffer the result is empty and false returned: a path cut short would name
// another file.
bool JoinResult(char *result, const char *folder, const char *name) {
    if (!name) name = "";
    if (!folder[0]) {
        size_t n = strlen(name);
        if (n >= PADKIT_BOX_RESULT_SIZE) {
            result[0] = '\0';
            return false;
        }
        memcpy(result, name, n + 1);
        return true;
    }
    return padkit_JoinPath(result, PADKIT_BOX_RESULT_SIZE, folder, name) == 1;
}

// Whether the explorer's folder queries can report `folder`: a longer path
// reads as the empty one, and the result would lose its folder.
bool FolderFits(const char *folder) { return !folder || strlen(folder) < PADKIT_LIST_PATH_SIZE; }

// Builds the dialog common to both boxes. On failure (a widget not made, or
// an append short of memory) everything made is freed and false returned.
bool BuildFileBox(FileBox *box, Widget **dialogOut, const char *title, const char *confirm,
                  Widget *explorer, Widget *extra, bool wantExtra) {
    box->font = padkit_LoadSharedFont(2, 10, 32, 70);
    Widget *dialog = wDialog2(title, confirm, "Cancel");
    Widget *layout = wBasicLayout(0);
    box->label = box->font ? wExLabel("", 0, box->font) : nullptr;
    box->explorer = explorer;
    box->field = extra;
    bool built = dialog && layout && box->label && explorer && (extra || !wantExtra);
    built = built && wAddWidget(dialog, layout) && wAddWidget(layout, box->label) &&
            wAddWidget(layout, explorer) && (!extra || wAddWidget(layout, extra));
    if (!built) {
        // A piece in the tree goes with its root; a piece left out goes alone.
        // The label owns the font from its creation on.
        if (!box->label) nSDL_FreeFont(box->font);
        Widget *pieces[] = {extra, explorer, box->label, layout, dialog};
        for (Widget *piece : pieces)
            if (piece && !piece->parent) padkit_DiscardTree(piece);
        return false;
    }
    wSetWidth(dialog, 300);
    wSetHeight(dialog, 210);
    wSetCustomArgs(explorer, box, KeepFileBox);
    *dialogOut = dialog;
    return true;
}

}  // namespace

int CB_ChangeLabel(Widget *widget, int event) {
    FileBox *box = FileBoxOf(widget);
    // A label that already reads so is not drawn again.
    if (box && event == EVENT_CHANGE && ShowFolder(box)) wDrawWidget(box->label);
    return 1;
}

int CB_Explorer(Widget *widget, int event) {
    FileBox *box = FileBoxOf(widget);
    if (!box) return 1;
    if (event == EVENT_CHANGE) {
        const bool changed = ShowFolder(box);
        box->buffer[0] = '\0';
        if (changed) wDrawWidget(box->label);
    } else if (event == EVENT_ACTION && box->field) {
        const char *name = wList_GetCurrentStr(widget);
        if (name) {
            wRequest_SetText(box->field, name);
            wDrawWidget(box->field);
        }
    }
    return 1;
}

namespace {

// The common start of both boxes: connects `callback` to the explorer,
// shows the dialog and fills the label.
void ShowFileBox(FileBox &box, Widget *dialog, int (*callback)(Widget *, int)) {
    // 1. The label follows the folder being browsed. Its callbacks draw the
    //    label and the field, never the explorer, which so shows a cursor
    //    move by the two rows it changes.
    padkit_DeclareOutsideDrawing(callback);
    wConnect(box.explorer, callback);
    // 2. Shown once so that the label knows its width, then filled.
    wDrawConstruct(dialog, nullptr);
    callback(box.explorer, EVENT_CHANGE);
}

// The common tail of both boxes: runs the dialog, writes the result and
// frees the tree. On confirmation the result is the folder shown joined with
// `name` of the entry under the cursor (open box) or of the name field (save
// box); an open box on an empty folder gives that folder itself. 0 (and an
// empty result) on cancellation or when the path does not fit.
int RunFileBox(FileBox &box, Widget *dialog, bool namesEntry) {
    // 3. Run.
    int r = wActivateConstruct(dialog, nullptr);
    // 4. The result, read before the tree goes.
    char *result = box.buffer;
    if (!dialog->construct) {
        // No construct could be made: the box did not run, and its tree is
        // still ours alone.
        result[0] = '\0';
        padkit_DiscardTree(dialog);
        return 0;
    }
    if (r == 0) {
        result[0] = '\0';
    } else {
        char folderPath[PADKIT_LIST_PATH_SIZE];
        folderPath[0] = '\0';
        wList_GetCurrentPath(box.explorer, folderPath);
        const char *name =
            namesEntry ? wList_GetCurrentStr(box.explorer) : wRequest_GetText(box.field);
        if (namesEntry && !name) {  // an empty folder: the folder itself was confirmed
            snprintf(result, PADKIT_BOX_RESULT_SIZE, "%s", folderPath[0] ? folderPath : "/");
        } else if (!JoinResult(result, folderPath, name)) {
            r = 0;
        }
    }
    wCloseConstruct(dialog);
    return r;
}

}  // namespace

Widget *padkit::PrepareOpenBox(FileBox *box, const char *folder, const char *pattern) {
    if (!box || !box->buffer || !FolderFits(folder)) return nullptr;
    bool showPattern = pattern && pattern[0] && strcmp(pattern, "*") != 0;
    // The widgets, in the order they stand in the layout.
    Widget *explorer = wBoxExplorer(folder, pattern, showPattern ? 10 : 12);
    Widget *field = showPattern ? wRequest("Files :", pattern, 0, 32) : nullptr;
    if (field) wSetDynamism(field, 0);
    Widget *dialog = nullptr;
    if (!BuildFileBox(box, &dialog, "Open", "Open", explorer, field, showPattern)) return nullptr;
    ShowFileBox(*box, dialog, CB_ChangeLabel);
    return dialog;
}

int wOpenBox(const char *folder, const char *pattern, char *result) {
    if (!result) return 0;
    result[0] = '\0';
    FileBox box{};
    box.buffer = result;
    Widget *dialog = padkit::PrepareOpenBox(&box, folder, pattern);
    if (!dialog) return 0;
    return RunFileBox(box, dialog, true);
}

int wSaveBox(const char *folder, char *buffer) {
    if (!buffer) return 0;
    if (!FolderFits(folder)) {
        buffer[0] = '\0';
        return 0;
    }
    FileBox box{};
    box.buffer = buffer;
    Widget *explorer = wBoxExplorer(folder, nullptr, 10);
    Widget *field = wRequest(nullptr, buffer, 3, 31);
    Widget *dialog = nullptr;
    if (!BuildFileBox(&box, &dialog, "Save", "Save", explorer, field, true)) {
        buffer[0] = '\0';
        return 0;
    }
    // The name is what the user came to type.
    wSetActiveWidget(field);
    ShowFileBox(box, dialog, CB_Explorer);
    return RunFileBox(box, dialog, false);
}
