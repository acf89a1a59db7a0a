// Looks of the pixmap: an image that fits, a large one with its bars dimmed
// while focused, scrolled in its scroll mode, and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

// A picture of w x h: diagonal bands of colour, so that a scrolled window
// shows where it is.
SDL_Surface *Bands(int w, int h) {
    SDL_Surface *image = NewSurface(w, h);
    if (!image) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Rect pixel = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            const int band = (x + y) / 12;
            SDL_FillRect(image, &pixel,
                         SDL_MapRGB(image->format, (band * 50) & 255, (band * 90 + x) & 255,
                                    (200 - y) & 255));
        }
    return image;
}

Widget *Small() { return gallery::DialogOf("Picture", {wPixmapSurface(Bands(60, 40))}); }

Widget *Large() {
    Widget *pixmap = wPixmapSurface(Bands(400, 300));
    if (pixmap) wSetPosition(pixmap, 60, 50, 200, 140);
    return pixmap;
}

const gallery::Look kLooks[] = {
    {"pixmap-fits", [] { gallery::Draw(Small()); }, "shot:"},
    {"pixmap-scrolling", [] { gallery::Run(Large()); }, "~50 shot: esc"},
    {"pixmap-scrolled", [] { gallery::Run(Large()); }, "~50 right@200 down@100 shot: esc"},
    {"pixmap-grey", [] { gallery::Run(Large()); }, "~50 right@60 shot: esc", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
