// Looks of the button: push and toggle buttons idle, focused, held down,
// toggled on, a caption cut by a narrow button, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

// One line high each: a button alone takes the height its layout offers.
Widget *Buttons() {
    using gallery::Sized;
    return gallery::LayoutOf({Sized(wButton("Push", 0), 0, 17), Sized(wButton("Toggle", 1), 0, 17),
                              Sized(wButton("Pressed", 2), 0, 17),
                              Sized(wButton("A caption too long", 0), 60, 17),
                              Sized(wButton("Tall", 0), 0, 60)});
}

void ShowButtons() {
    gallery::Run(Buttons());
}

const gallery::Look kLooks[] = {
    {"button-idle", [] { gallery::Draw(Buttons()); }, "shot:"},
    {"button-focused", ShowButtons, "~50 shot: esc"},
    {"button-held", ShowButtons, "~50 +click ~300 shot: -click esc"},
    {"button-toggled-on", ShowButtons, "~50 down click shot: esc"},
    {"button-grey", ShowButtons, "~50 down shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
