// Looks of the check box: unticked and ticked, the box on either side,
// focused, ticked by a click, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

Widget *Boxes() {
    return gallery::DialogOf("Check boxes", {wCheck("Unticked", 0), wCheck("Ticked", 1),
                                             wExCheck("Box on the right", 1, 1)});
}

void ShowBoxes() { gallery::Run(Boxes()); }

const gallery::Look kLooks[] = {
    {"check-idle", [] { gallery::Draw(Boxes()); }, "shot:"},
    {"check-focused", ShowBoxes, "~50 shot: esc"},
    {"check-ticked-by-click", ShowBoxes, "~50 click shot: esc"},
    {"check-grey", ShowBoxes, "~50 down shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
