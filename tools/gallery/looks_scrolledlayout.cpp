// Looks of the scrolled layout: a stack that overflows with its scroll bar,
// the focus moved down past the bottom edge, and the passive state scrolled
// over labels.
#include "tools/gallery/gallery.h"

namespace {

Widget *Form() {
    Widget *layout = wScrolledLayout();
    for (const char *text : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                             "Ten", "Eleven", "Twelve"}) {
        gallery::Add(layout, gallery::Sized(wButton(text, 0), 0, 17));
    }
    return layout;
}

Widget *Labels() {
    Widget *layout = wScrolledLayout();
    for (const char *text : {"Nothing here", "takes the focus:", "Up and Down", "scroll the window",
                             "one line", "at a time,", "each line", "revealed at", "the edge", "it",
                             "came", "from."}) {
        gallery::Add(layout, gallery::Sized(wLabel(text, 1), 0, 20));
    }
    return layout;
}

const gallery::Look kLooks[] = {
    {"scrolledlayout-top", [] { gallery::Run(Form()); }, "~50 shot: esc"},
    {"scrolledlayout-focus-down",
     [] { gallery::Run(Form()); }, "~50 down down down down down down down down down down down shot: esc"},
    {"scrolledlayout-passive", [] { gallery::Run(Labels()); }, "~50 down down down shot: esc"},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace

