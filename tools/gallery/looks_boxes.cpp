// Looks of the open and save boxes, over a fixed folder tree shown by a
// relative path: the open box's first folder, a sub-folder and a folder with
// nothing that matches, the save box with its proposed name and after a
// click on a file, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

void ShowOpen() {
    const gallery::Tree tree = gallery::Documents();
    char result[PADKIT_BOX_RESULT_SIZE] = "";
    DrawFillRect(SDL_GetVideoSurface(), nullptr, RGB(125, 212, 96));
    wOpenBox("docs", "*.bmp*", result);
}

void ShowSave() {
    const gallery::Tree tree = gallery::Documents();
    char buffer[PADKIT_BOX_RESULT_SIZE] = "report.txt";
    DrawFillRect(SDL_GetVideoSurface(), nullptr, RGB(125, 212, 96));
    wSaveBox("docs", buffer);
}

const gallery::Look kLooks[] = {
    {"openbox", ShowOpen, "~50 shot: esc"},
    {"openbox-subfolder", ShowOpen, "~50 down down down right shot: esc"},
    {"openbox-empty-folder", ShowOpen, "~50 right shot: esc"},
    {"savebox", ShowSave, "~50 shot: esc"},
    {"savebox-file-clicked", ShowSave, "~50 up click down click shot: esc"},
    {"openbox-grey", ShowOpen, "~50 shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
