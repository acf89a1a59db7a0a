// Looks of the transient message: a short text, and a long one broken into
// lines with a word cut at the frames, each over a painted screen.
#include "tools/gallery/gallery.h"

namespace {

void Ground() {
    SDL_Surface *screen = SDL_GetVideoSurface();
    FillVGradientRect(screen, SDL_Rect{0, 0, 320, 240}, RGB(40, 90, 160), RGB(200, 230, 250));
}

const gallery::Look kLooks[] = {
    {"fastmsg-short",
     [] {
         Ground();
         wFastMsg("Saved %s", "notes.txt");
     },
     "shot: enter"},
    {"fastmsg-long",
     [] {
         Ground();
         wFastMsg(
             "%u files could not be listed in %s: "
             "Averyveryveryveryveryveryverylongwordwithoutanyspaceatall is cut.",
             3, "/documents/pics");
     },
     "shot: enter"},
    {"fastmsg-grey",
     [] {
         Ground();
         wFastMsg("Saved %s", "notes.txt");
     },
     "shot: enter", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
