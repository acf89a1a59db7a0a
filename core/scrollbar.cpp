// Vertical and horizontal scroll bars. Both are one algorithm written along
// an axis: "along" is the bar's length (y for the vertical bar, x for the
// horizontal one), "across" its thickness.
#include "padkit/scrollbar.h"

#include "padkit/general.h"
#include "padkit/theme.h"
#include "padkit/widgets.h"

namespace {

constexpr int kEnds = 22;  // both arrows with their margins
constexpr int kArrow = 7;

struct Thumb {
    int start, length;
};

// Step 1: the thumb on the inner track, which starts at `trackStart` and is
// `track` pixels long: start = trackStart + position x track / total, length
// = shown x track / total + 1, cut at the track's end. Divisions are signed
// and truncate, in 64 bits so that long contents cannot overflow. A total of
// 0 counts both quotients as 0: a one-pixel thumb at the top. The thumb is
// kept on the track at both ends, so a position outside the content never
// paints beyond it.
Thumb PlaceThumb(int trackStart, int track, int shown, int total, int position) {
    const long long t = total;
    const long long offset = t == 0 ? 0 : static_cast<long long>(position) * track / t;
    const long long size = t == 0 ? 0 : static_cast<long long>(shown) * track / t;
    long long first = trackStart + offset, last = first + size + 1;  // last is excluded
    const long long end = trackStart + track;
    if (first < trackStart) first = trackStart;
    if (last > end) last = end;
    if (last < first) last = first;
    return {static_cast<int>(first), static_cast<int>(last - first)};
}

SDL_Rect Rect(int x, int y, int w, int h) {
    return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
            static_cast<Uint16>(h)};
}

void Blit(SDL_Surface *image, SDL_Surface *surface, int x, int y) {
    SDL_Rect at = Rect(x, y, 0, 0);
    DrawSurface(image, nullptr, surface, &at);
}

// Keeps the drawing inside the widget's rectangle (within the surface's own
// clip rectangle) while it lives: the arrows of a widget thinner or shorter
// than them would otherwise land outside it, where nobody repaints.
class ClipToWidget {
public:
    ClipToWidget(SDL_Surface *surface, const Widget *widget) : surface_(surface) {
        SDL_GetClipRect(surface_, &previous_);
        SDL_Rect own = widget->rect;
        const int left = own.x > previous_.x ? own.x : previous_.x;
        const int top = own.y > previous_.y ? own.y : previous_.y;
        const int right = own.x + own.w < previous_.x + previous_.w ? own.x + own.w : previous_.x + previous_.w;
        const int bottom = own.y + own.h < previous_.y + previous_.h ? own.y + own.h : previous_.y + previous_.h;
        SDL_Rect clip = Rect(left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0);
        SDL_SetClipRect(surface_, &clip);
    }
    ~ClipToWidget() { SDL_SetClipRect(surface_, &previous_); }
    ClipToWidget(const ClipToWidget &) = delete;
    ClipToWidget &operator=(const ClipToWidget &) = delete;

private:
    SDL_Surface *surface_;
    SDL_Rect previous_;
};

}  // namespace

extern "C" {

void DrawVScrollBar(SDL_Surface *surface, Theme *theme, Widget *widget, int total, int position) {
    if (!surface || !theme || !widget) return;
    const int X = widget->rect.x, Y = widget->rect.y, W = widget->rect.w, H = widget->rect.h;
    const int L = H - kEnds;
    const ClipToWidget clip(surface, widget);

    // 2. The arrows at both ends.
    Blit(theme->upArrowImage, surface, X + W - 10, Y + 3);
    Blit(theme->downArrowImage, surface, X + W - 10, Y + H - 10);

    // 3. No room for a track.
    if (H <= kEnds) return;

    // 1. The thumb (placed here, where its track is known to exist).
    const Thumb thumb = PlaceThumb(Y + 11, L, H, total, position);

    // 4. The track and the inner track.
    DrawFillRectXY(surface, X + W - 10, Y + 10, kArrow, H - 20, theme->boundsColor);
    DrawFillRectXY(surface, X + W - 9, Y + 11, 5, L, theme->lineColor);

    // 5. The thumb, shaded from its left column.
    if (thumb.length > 0)
        FillVGradientRect(surface, Rect(X + W - 9, thumb.start, 5, thumb.length),
                          theme->boundsInnerColor, theme->fillColor);
}

void DrawHScrollBar(SDL_Surface *surface, Theme *theme, Widget *widget, int total, int position) {
    if (!surface || !theme || !widget) return;
    const int X = widget->rect.x, Y = widget->rect.y, W = widget->rect.w, H = widget->rect.h;
    const int L = W - kEnds;
    const ClipToWidget clip(surface, widget);

    // 2. The arrows at both ends.
    Blit(theme->leftArrowImage, surface, X + 3, Y + H - 10);
    Blit(theme->rightArrowImage, surface, X + W - 10, Y + H - 10);

    // 3. No room for a track.
    if (W <= kEnds) return;

    // 1. The thumb.
    const Thumb thumb = PlaceThumb(X + 11, L, W, total, position);

    // 4. The track and the inner track.
    DrawFillRectXY(surface, X + 10, Y + H - 10, W - 20, kArrow, theme->boundsColor);
    DrawFillRectXY(surface, X + 11, Y + H - 9, L, 5, theme->lineColor);

    // 5. The thumb, shaded from its top row.
    if (thumb.length > 0)
        FillHGradientRect(surface, Rect(thumb.start, Y + H - 9, thumb.length, 5),
                          theme->boundsInnerColor, theme->fillColor);
}

}  // extern "C"
