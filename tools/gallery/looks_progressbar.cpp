// Looks of the progress bar: passive bars empty, half and full, a slider
// focused and in its value mode, vertical bars, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

Widget *Bars() {
    const Uint32 a = RGB(40, 160, 60), b = RGB(220, 230, 90);
    return gallery::DialogOf(
        "Progress bars", {wProgressBar(100, 0, a, b), wProgressBar(100, 50, a, b),
                          wProgressBar(100, 100, a, b), wActiveProgressBar(10, 3, a, b)});
}

Widget *Vertical() {
    const Uint32 a = RGB(200, 60, 40), b = RGB(250, 200, 80);
    Widget *layout = wHorizontalLayout(0);
    gallery::Add(layout, wProgressBarV(10, 7, a, b));
    gallery::Add(layout, wActiveProgressBarV(10, 4, a, b));
    return layout;
}

void ShowBars() { gallery::Run(Bars()); }

const gallery::Look kLooks[] = {
    {"progressbar-idle", [] { gallery::Draw(Bars()); }, "shot:"},
    {"progressbar-slider-focused", ShowBars, "~50 shot: esc"},
    {"progressbar-slider-value-mode", ShowBars, "~50 click right right shot: esc esc"},
    {"progressbar-vertical", [] { gallery::Run(Vertical()); }, "~50 up shot: esc"},
    {"progressbar-grey", ShowBars, "~50 click shot: esc esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
