// Looks of the basic layout: its frame of bounds, the focus moved down, and
// children that no longer fit.
#include "tools/gallery/gallery.h"

namespace {

Widget *Framed() {
    Widget *layout = wBasicLayout(1);
    gallery::Add(layout, wLabel("Stacked from the top", 1));
    // Width 0 leaves the button's width alone; only the height is fixed, at 17.
    gallery::Add(layout, gallery::Sized(wButton("First", 0), 0, 17));
    gallery::Add(layout, gallery::Sized(wButton("Second", 0), 0, 17));
    gallery::Add(layout, wLabel("One pixel apart", 1));
    return layout;
}

Widget *Overflowing() {
    Widget *layout = wBasicLayout(1);
    // Fourteen buttons of 17 pixels take 238 of the screen's 240, so the gaps between them alone
    // push the last past the bottom.
    for (const char *text : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                             "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen"}) {
        gallery::Add(layout, gallery::Sized(wButton(text, 0), 0, 17));
    }
    return layout;
}

const gallery::Look kLooks[] = {
    {"basiclayout-bounds", [] { gallery::Run(Framed()); }, "~50 shot: esc"},
    {"basiclayout-focus-down", [] { gallery::Run(Framed()); }, "~50 down shot: esc"},
    {"basiclayout-overflow", [] { gallery::Run(Overflowing()); }, "~50 shot: esc"},
};
// Register copies the entries but not their strings, which are literals and so last as long as the
// program.
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
