// Looks of the box list and the box explorer: idle, browsing, scrolled down a
// long menu, items chosen, a sub-menu, an empty menu, and an explorer inside
// a folder and a sub-folder.
#include "tools/gallery/gallery.h"

namespace {

Menu *Planets() {
    // Eleven names and the sub-menu make twelve entries, more than the 8 that Box asks for, so the
    // list has something to scroll.
    Menu *menu = wMenu_NewItemList(
        "Planets", "Mercury|Venus|Earth|Mars|Jupiter|Saturn|Uranus|Neptune|Pluto|Ceres|Eris");
    Menu *moons = wMenu_NewItemList("Moons", "Moon|Phobos|Deimos");
    // A refused sub-menu still belongs to this function and must be closed here.
    if (!wMenu_AddMenu(menu, moons)) wMenu_Close(moons);
    return menu;
}

Widget *Box(int maxSelectable) {
    Widget *box = wBoxList(Planets(), 8, maxSelectable);
    return gallery::DialogOf("Box list", {wLabel("Browse with the arrows", 1), box});
}

void ShowSingle() {
    gallery::Run(Box(1));
}
void ShowMultiple() {
    // 0 lifts the limit of one choice, which boxlist-chosen needs for its several clicks.
    gallery::Run(Box(0));
}

void ShowEmpty() {
    gallery::Run(gallery::DialogOf("Box list", {wLabel("An empty menu", 1),
                                                wBoxList(wMenu("Nothing"), 4, 1)}));
}

void ShowExplorer() {
    // Must outlive Run: "docs" is relative to the folder the tree makes current.
    const gallery::Tree tree = gallery::Documents();
    Widget *explorer = wBoxExplorer("docs", "*", 8);
    gallery::Run(gallery::DialogOf("Explorer", {wLabel("docs", 1), explorer}));
}

// Scripts that click into the list end with a second esc, and the sub-menu's with a third, so that
// each open level is left and the show function returns.
const gallery::Look kLooks[] = {
    {"boxlist-idle", [] { gallery::Draw(Box(1)); }, "shot:"},
    {"boxlist-browsing", ShowSingle, "~50 click down down shot: esc esc"},
    {"boxlist-scrolled", ShowSingle, "~50 click up up up shot: esc esc"},
    {"boxlist-chosen", ShowMultiple, "~50 click click down down click down shot: esc esc"},
    {"boxlist-submenu", ShowSingle, "~50 click up right down shot: esc esc esc"},
    {"boxlist-empty", ShowEmpty, "~50 shot: esc"},
    {"explorer-folder", ShowExplorer, "~50 down shot: esc"},
    {"explorer-subfolder", ShowExplorer, "~50 up right shot: esc"},
    {"boxlist-grey", ShowSingle, "~50 click down down shot: esc esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
