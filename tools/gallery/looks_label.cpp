// Looks of the label: its alignments, a text longer than its rectangle, a
// font of its own, inside a dialog, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

Widget *Wide(const char *text, int alignment, int width, int height) {
    Widget *label = wLabel(text, alignment);
    wSetSize(label, width, height);
    return label;
}

Widget *Alignments() {
    return gallery::LayoutOf({
        Wide("Top left", 0, 150, 24),
        Wide("Centred", 5, 150, 24),
        Wide("Bottom right", 10, 150, 24),
        wExLabel("Bold face", 1, nSDL_LoadFont(NSDL_FONT_VGA, 200, 20, 20)),
        wExLabel("Small face", 1, nSDL_LoadFont(NSDL_FONT_TINYTYPE, 20, 20, 160)),
        Wide("A text far longer than its rectangle is cut", 0, 150, 14),
    });
}

const gallery::Look kLooks[] = {
    {"label-alignments", [] { gallery::Draw(Alignments()); }, "shot:"},
    {"label-in-dialog",
     [] {
         gallery::Run(gallery::DialogOf(
             "Labels",
             {wLabel("A label in a dialog", 1), wLabel("\x82\x85\x87\x81\x94 code page 437", 1)}));
     },
     "~50 shot: esc"},
    {"label-grey", [] { gallery::Draw(Alignments()); }, "shot:", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
