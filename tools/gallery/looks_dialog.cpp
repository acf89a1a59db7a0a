// Looks of the dialog: two buttons, one button, Enter held on the confirm
// button, a title longer than the bar, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

Widget *Example() {
    return gallery::DialogOf("Example", {wLabel("Widgets driven by the keypad", 1),
                                         gallery::Sized(wButton("Push button", 0), 0, 17),
                                         gallery::Sized(wButton("Toggle button", 1), 0, 17),
                                         wLabel("Enter: OK    Esc: Cancel", 1)});
}

Widget *OneButton() {
    Widget *dialog = wDialog1("Notice", "Close");
    // If the dialog could not be made, Add frees the layout and the null returned below is ignored
    // by Run.
    gallery::Add(dialog, gallery::LayoutOf({wLabel("A dialog with one button", 1)}));
    return dialog;
}

Widget *LongTitle() {
    Widget *dialog =
        wDialog2("A title much longer than the title bar of this small dialog", "Yes", "No");
    // The title's 59 characters would have little more than 3 pixels each in a width of 200, so it
    // has to be cut.
    wSetSize(dialog, 200, 100);
    gallery::Add(dialog, gallery::LayoutOf({wLabel("Small", 1)}));
    return dialog;
}

// In dialog-enter-held, +enter presses the key without letting go and ~300 lets time pass before
// the shot. The release comes after it, and no esc follows because Enter itself confirms the
// dialog.
const gallery::Look kLooks[] = {
    {"dialog-two-buttons", [] { gallery::Run(Example()); }, "~50 shot: esc"},
    {"dialog-one-button", [] { gallery::Run(OneButton()); }, "~50 shot: esc"},
    {"dialog-enter-held", [] { gallery::Run(Example()); }, "~50 +enter ~300 shot: -enter"},
    {"dialog-long-title", [] { gallery::Run(LongTitle()); }, "~50 shot: esc"},
    {"dialog-grey", [] { gallery::Run(Example()); }, "~50 down shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
