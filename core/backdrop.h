// Backgrounds already on the screen. A container paints its background over
// its rectangle, then draws its children, and each child without a
// background of its own paints the same background again through its own
// rectangle. While nothing else has drawn there, that second painting puts
// every pixel back to the value it already has: a background paints each
// pixel from its own fields and the rectangle it is painted for alone (a
// fill, a gradient line, a halo ring, an image over its fill colour),
// whatever was under it. A container that knows what it has drawn so far
// hands what it painted down to such a child, and the child leaves the
// painting out. Not part of the public API.
#ifndef PADKIT_CORE_BACKDROP_H
#define PADKIT_CORE_BACKDROP_H

#include <SDL/SDL.h>

#include "padkit/widgets.h"

namespace padkit {

// One background as painted: on `screen`, for `paintRect` (the rectangle
// its gradient or halo spans), and holding the pixels of `area`. A null
// screen stands for none.
struct Backdrop {
    SDL_Surface *screen = nullptr;
    const Background *background = nullptr;
    Background fields{};  // the background's fields when it was painted
    SDL_Rect paintRect{};
    SDL_Rect area{};
};

// What painting `background` for `paintRect` over `area` (already cut to
// the clip in force) would leave on `screen`, as a backdrop.
Backdrop Painted(SDL_Surface *screen, const Background *background, const SDL_Rect &paintRect,
                 const SDL_Rect &area);

// Whether `backdrop` already holds that painting: the same screen, the same
// background with the same fields, the same rectangle painted for, and
// `area` inside the pixels it holds. An empty area is held by any backdrop
// of the same painting.
bool Holds(const Backdrop &backdrop, SDL_Surface *screen, const Background *background,
           const SDL_Rect &paintRect, const SDL_Rect &area);

// The drawing core's side. Right before calling the drawing function of a
// widget's own kind, the core records what it left behind the widget (or
// nothing), and forgets it when that function returns.
void RecordBackdrop(const Widget *widget, const Backdrop &backdrop);
void ForgetBackdrop();
// The backdrop handed down to `widget` by its container, taken: the slot is
// empty afterwards, whoever it was meant for. None when it was meant for
// another widget or nothing was handed down.
Backdrop TakeHandedDown(const Widget *widget);

// A container's drawing as seen from its backdrop. Made first thing in the
// container's own drawing function, it takes what the core painted behind
// the container; the container then tells it what it draws itself (Drew)
// and draws its children through it (Draw). A child whose rectangle, as the
// clip shows it, lies inside the backdrop and touches nothing drawn since
// gets the backdrop handed down. A child that may draw outside its own
// rectangle ends the hand-downs for the children after it.
class BackdropKeeper {
public:
    explicit BackdropKeeper(Widget *container);
    BackdropKeeper(const BackdropKeeper &) = delete;
    BackdropKeeper &operator=(const BackdropKeeper &) = delete;
    // The container drew, or may have drawn, inside `rect`.
    void Drew(const SDL_Rect &rect);
    // The container drew its one-pixel outline along `rect`.
    void DrewOutline(const SDL_Rect &rect);
    // wDrawWidget(child), with the backdrop handed down when nothing drawn
    // since it was painted can show inside the child's rectangle.
    void Draw(Widget *child);

private:
    static constexpr int kDrawnMax = 8;
    bool Touched(const SDL_Rect &rect) const;
    Backdrop backdrop_;
    SDL_Rect drawn_[kDrawnMax];
    int drawnCount_ = 0;
};

// Said by the drawing core at the end of every widget's drawing: whether
// all of it was kept inside the widget's rectangle (its own kind's drawing
// function, run under a clip to the rectangle, on the surface backgrounds
// are painted on).
void NoteDrawingConfined(bool confined);

// For tests: with hand-downs off every child paints its background again,
// as a drawing with no container's help does; and how many paintings were
// left out since the program started.
void EnableHandDowns(bool on);
long PaintingsLeftOut();

}  // namespace padkit

#endif
