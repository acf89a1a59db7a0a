// Looks of the window: titled with an icon and content, the Menu key's
// drop-down open, without title, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

// An 11 x 11 picture in the embedded layout: a blue disc on pure red, which
// is transparent.
Uint16 *Icon() {
    static Uint16 words[4 + 121];
    words[0] = 0x2A00;
    words[1] = 11;
    words[2] = 11;
    words[3] = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            words[4 + 11 * y + x] = (x - 5) * (x - 5) + (y - 5) * (y - 5) <= 25 ? 0x21DF : 0xF800;
    return words;
}

Menu *FileMenu() {
    Menu *menu = wMenu("File");
    wMenu_AddItem(menu, "New");
    wMenu_AddItem(menu, "Open...");
    wMenu_AddItem(menu, "Quit");
    return menu;
}

Widget *Content() {
    return gallery::LayoutOf({wLabel("The main screen of a program", 1),
                              gallery::Sized(wButton("Push button", 0), 0, 17),
                              wLabel("Menu: the window's menu", 1)});
}

Widget *Titled() {
    Widget *window = wExWindow("Application", Icon(), FileMenu());
    return gallery::Add(window, Content());
}

Widget *Untitled() { return gallery::Add(wWindow(nullptr), Content()); }

const gallery::Look kLooks[] = {
    {"window-titled", [] { gallery::Run(Titled()); }, "~50 shot: esc"},
    {"window-menu-open", [] { gallery::Run(Titled()); }, "~50 menu ~50 down shot: esc ~50 esc"},
    {"window-untitled", [] { gallery::Run(Untitled()); }, "~50 shot: esc"},
    {"window-grey", [] { gallery::Run(Titled()); }, "~50 shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
