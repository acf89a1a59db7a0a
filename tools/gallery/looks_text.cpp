// Looks of the multi-line text: an editable text, a read-only one with its
// veiled scroll bar, an empty one with its hint, the focus frame, the editing
// fill with its cursor as the editor draws it, a custom font, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

const char kLong[] =
    "A read-only text longer than its three rows: the scroll bar at the right is "
    "veiled while the text is not being edited, and the rows below the third are "
    "reached by scrolling it down.";

// An editable text, a read-only one that scrolls and an empty one with a
// hint, the first one in `state`.
Widget *Texts(Uint8 state = 0) {
    Widget *first = wText("An editable text  of two rows.", 2, 100);
    if (first) {
        TextArgs *args = static_cast<TextArgs *>(first->args);
        args->state = state;
        args->cursor = 2;  // after "An"
    }
    return gallery::DialogOf("Texts", {first, wUnEditableText(kLong, 3),
                                       wExText("", 2, 50, nullptr, "Type a note here")});
}

// A text and a label in the converted 5 x 7 face.
void ShowCustomFont() {
    nSDL_Font *font = nSDL_LoadCustomFontChecked(padkit_Fixed5x7, padkit_Fixed5x7_size, 33, 16, 33);
    nSDL_Font *labelFont =
        nSDL_LoadCustomFontChecked(padkit_Fixed9x15, padkit_Fixed9x15_size, 33, 16, 33);
    gallery::Draw(gallery::DialogOf(
        "Custom fonts", {wExLabel("Fixed 9 x 15", 0, labelFont),
                         wExText("A text in the Fixed 5 x 7 face, converted from misc-fixed.", 3,
                                 100, font, nullptr)}));
}

const gallery::Look kLooks[] = {
    {"text-idle", [] { gallery::Draw(Texts()); }, "shot:"},
    {"text-focused", [] { gallery::Run(Texts()); }, "~50 shot: esc"},
    {"text-editing", [] { gallery::Draw(Texts(2)); }, "shot:"},
    {"text-custom-font", ShowCustomFont, "shot:"},
    {"text-grey", [] { gallery::Draw(Texts()); }, "shot:", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
