// Looks of the request: idle with a label, an empty field's hint, a long text
// cut at the end, editing (cursor after the text, and the end of a long
// text), the character chooser open, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

Widget *Fields() {
    return gallery::DialogOf(
        "Requests", {wRequest("Name :", "Ada", 0, 20), wExRequest("Age :", "", 1, 150, "years"),
                     wRequest("Note :", "A text longer than the box can show", 0, 60),
                     wRequest(nullptr, "No label", 0, 20)});
}

void ShowFields() {
    gallery::Run(Fields());
}

const gallery::Look kLooks[] = {
    {"request-idle", [] { gallery::Draw(Fields()); }, "shot:"},
    {"request-editing", ShowFields, "~50 l o shot: esc"},
    {"request-editing-long", ShowFields, "~50 down down shot: esc"},
    {"request-hint-gone", ShowFields, "~50 down 4 shot: esc"},
    {"request-chooser", ShowFields, "~50 +ctrl e e ~300 shot: -ctrl esc"},
    {"request-grey", ShowFields, "~50 l o shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
