// Backgrounds already on the screen, and their hand-down from a container to
// its children.
#include "core/backdrop.h"

#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/general.h"

namespace padkit {

namespace {

// The widget a backdrop was recorded for or handed to, with it. The toolkit
// draws on one thread.
struct Slot {
    const Widget *widget = nullptr;
    Backdrop backdrop;
};
Slot recorded, handed;
bool lastConfined = false;
bool handDowns = true;
long leftOut = 0;

bool SameFields(const Background &a, const Background &b) {
    return a.colourA == b.colourA && a.colourB == b.colourB && a.image == b.image && a.kind == b.kind;
}

bool SameRect(const SDL_Rect &a, const SDL_Rect &b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Empty(const SDL_Rect &r) { return r.w == 0 || r.h == 0; }

// Whether `inner` lies inside `outer`.
bool Inside(const SDL_Rect &inner, const SDL_Rect &outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Meet(const SDL_Rect &a, const SDL_Rect &b) {
    return !Empty(a) && !Empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

// The smallest rectangle holding both (an empty one holds nothing).
SDL_Rect Union(const SDL_Rect &a, const SDL_Rect &b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const int x = a.x < b.x ? a.x : b.x, y = a.y < b.y ? a.y : b.y;
    const int right = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
    const int bottom = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
    return MakeRect(x, y, right - x, bottom - y);
}

// `rect` as the clip in force on `screen` shows it.
SDL_Rect Shown(SDL_Surface *screen, const SDL_Rect &rect) {
    SDL_Rect clip, shown;
    SDL_GetClipRect(screen, &clip);
    IntersectRects(&shown, &clip, &rect);
    return shown;
}

}  // namespace

Backdrop Painted(SDL_Surface *screen, const Background *background, const SDL_Rect &paintRect,
                 const SDL_Rect &area) {
    Backdrop backdrop;
    if (!screen || !background) return backdrop;
    backdrop.screen = screen;
    backdrop.background = background;
    backdrop.fields = *background;
    backdrop.paintRect = paintRect;
    backdrop.area = area;
    return backdrop;
}

bool Holds(const Backdrop &backdrop, SDL_Surface *screen, const Background *background,
           const SDL_Rect &paintRect, const SDL_Rect &area) {
    if (!backdrop.screen || backdrop.screen != screen || !background || backdrop.background != background)
        return false;
    if (!SameFields(backdrop.fields, *background) || !SameRect(backdrop.paintRect, paintRect)) return false;
    if (!Empty(area) && !Inside(area, backdrop.area)) return false;
    ++leftOut;
    return true;
}

void RecordBackdrop(const Widget *widget, const Backdrop &backdrop) {
    recorded.widget = widget;
    recorded.backdrop = backdrop;
}

void ForgetBackdrop() { recorded = Slot(); }

Backdrop TakeHandedDown(const Widget *widget) {
    const Slot slot = handed;
    handed = Slot();
    return slot.widget == widget ? slot.backdrop : Backdrop();
}

BackdropKeeper::BackdropKeeper(Widget *container) : drawn_{} {
    // Only what was recorded for this very container, and only once: a
    // drawing function called again later, or from elsewhere, starts with
    // nothing known.
    if (recorded.widget == container && container) backdrop_ = recorded.backdrop;
    ForgetBackdrop();
}

void BackdropKeeper::Drew(const SDL_Rect &rect) {
    if (!backdrop_.screen || Empty(rect)) return;
    if (drawnCount_ < kDrawnMax)
        drawn_[drawnCount_++] = rect;
    else
        // Out of room: the last one grows to hold this one too, which only
        // ever refuses more.
        drawn_[kDrawnMax - 1] = Union(drawn_[kDrawnMax - 1], rect);
}

void BackdropKeeper::DrewOutline(const SDL_Rect &rect) {
    if (Empty(rect)) return;
    Drew(MakeRect(rect.x, rect.y, rect.w, 1));
    Drew(MakeRect(rect.x, rect.y + rect.h - 1, rect.w, 1));
    Drew(MakeRect(rect.x, rect.y, 1, rect.h));
    Drew(MakeRect(rect.x + rect.w - 1, rect.y, 1, rect.h));
}

bool BackdropKeeper::Touched(const SDL_Rect &rect) const {
    for (int i = 0; i < drawnCount_; ++i)
        if (Meet(drawn_[i], rect)) return true;
    return false;
}

void BackdropKeeper::Draw(Widget *child) {
    if (!child) return;
    // Where the child is placed now, which is where its drawing is kept.
    const SDL_Rect placed = child->rect;
    if (backdrop_.screen && handDowns) {
        const SDL_Rect shown = Shown(backdrop_.screen, placed);
        if (Inside(shown, backdrop_.area) && !Touched(shown)) {
            handed.widget = child;
            handed.backdrop = backdrop_;
        }
    }
    lastConfined = false;
    wDrawWidget(child);
    // Nothing must be left for a widget drawn later.
    handed = Slot();
    if (!backdrop_.screen) return;
    if (lastConfined)
        Drew(placed);
    else
        backdrop_ = Backdrop();
}

void NoteDrawingConfined(bool confined) { lastConfined = confined; }

void EnableHandDowns(bool on) { handDowns = on; }
long PaintingsLeftOut() { return leftOut; }

}  // namespace padkit
