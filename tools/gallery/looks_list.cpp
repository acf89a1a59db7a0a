// Looks of the list: closed with nothing chosen and with a choice, focused,
// its popup open, a sub-menu open beside it, several items chosen, and the
// popup on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

Menu *Fruits() {
    Menu *menu = wMenu_NewItemList("Fruit", "Apple|Banana|Cherry|Date|Elderberry");
    Menu *more = wMenu_NewItemList("More", "Fig|Grape|Honeydew melon");
    if (!wMenu_AddMenu(menu, more)) wMenu_Close(more);
    wMenu_AddItem(menu, "Kiwi");
    return menu;
}

Widget *Lists(int maxSelectable) {
    Widget *plain = wExList(Fruits(), 0, maxSelectable);
    Widget *chosen = wList(Fruits());
    wList_SelectItemStr(chosen, "Cherry");
    return gallery::DialogOf("Lists", {wLabel("Choose a fruit", 1), plain, chosen});
}

void ShowSingle() {
    gallery::Run(Lists(1));
}
void ShowMultiple() {
    gallery::Run(Lists(0));
}

const gallery::Look kLooks[] = {
    {"list-idle", [] { gallery::Draw(Lists(1)); }, "shot:"},
    {"list-focused", ShowSingle, "~50 shot: esc"},
    {"list-popup", ShowSingle, "~50 click down shot: esc esc"},
    {"list-submenu", ShowSingle, "~50 click up up right shot: esc esc esc"},
    {"list-several-chosen", ShowMultiple, "~50 click click down down click esc shot: esc"},
    {"list-popup-grey", ShowSingle, "~50 click down shot: esc esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
