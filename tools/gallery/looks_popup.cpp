// Looks of the popup chooser: a long menu with its scroll bar, and a short
// one placed at a point.
#include <string>

#include "tools/gallery/gallery.h"

namespace {

Menu *Numbered(int n) {
    Menu *menu = wMenu("Popup");
    for (int i = 1; i <= n; ++i) wMenu_AddItem(menu, ("Entry " + std::to_string(i)).c_str());
    return menu;
}

void ShowPopup(int entries, int x, int y) {
    Menu *menu = Numbered(entries);
    int index;
    wPopupXY(menu, x, y, &index);
    wMenu_Close(menu);
}

const gallery::Look kLooks[] = {
    {"popup-long", [] { ShowPopup(20, -1, -1); }, "~50 down down down down down down down down down shot: esc"},
    {"popup-placed", [] { ShowPopup(3, 10, 20); }, "~50 down shot: esc"},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
