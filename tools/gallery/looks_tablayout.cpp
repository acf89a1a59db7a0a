// Looks of the tab layout: three pages (the last closable), the chooser's
// cursor while Scratchpad is held, the next page after a press, tabs that do
// not all fit, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

Widget *Page(const char *text, const char *button) {
    return gallery::LayoutOf({wLabel(text, 1), gallery::Sized(wButton(button, 0), 0, 17)});
}

// Three tabs, the last one closable, in a layout of `width`.
Widget *Tabs(int width = 160) {
    Widget *tab = wTab();
    if (!tab) return nullptr;
    wSetSize(tab, width, 150);
    wTab_AddTab(tab, "Welcome", Page("The first page", "First"));
    wTab_AddTab(tab, "Keys", Page("Scratchpad: next tab", "Second"));
    wTab_AddExTab(tab, "Notes", Page("Scratchpad + Del closes", "Third"), 1);
    return tab;
}

const gallery::Look kLooks[] = {
    {"tab-pages", [] { gallery::Run(Tabs()); }, "~50 shot: esc"},
    {"tab-chooser-cursor", [] { gallery::Run(Tabs()); },
     "~50 +scratchpad right ~50 shot: -scratchpad ~50 esc"},
    {"tab-next-page", [] { gallery::Run(Tabs()); }, "~50 scratchpad ~50 shot: esc"},
    {"tab-too-narrow", [] { gallery::Draw(Tabs(80)); }, "shot:"},
    {"tab-grey", [] { gallery::Run(Tabs()); }, "~50 shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
