// Small drawing pieces every kind shares.
#include "core/draw_support.h"

#include "base/alloc.h"
#include "padkit/general.h"

namespace padkit {

void DrawTextIn(SDL_Surface *surface, const SDL_Rect &box, nSDL_Font *font, int x, int y,
                const char *text) {
    ClipScope scope(surface, box);
    if (!scope.empty()) DrawClippedStr(surface, font, x, y, text);
}

ClipScope::ClipScope(SDL_Surface *surface, const SDL_Rect &rect)
    : surface_(surface), old_{0, 0, 0, 0}, inside_{0, 0, 0, 0} {
    if (!surface_) return;
    SDL_GetClipRect(surface_, &old_);
    IntersectRects(&inside_, &old_, &rect);
    SDL_SetClipRect(surface_, &inside_);
    // SDL clips the rectangle it is given to the surface: read back what is
    // really in force.
    SDL_GetClipRect(surface_, &inside_);
}

ClipScope::~ClipScope() {
    if (surface_) SDL_SetClipRect(surface_, &old_);
}

SavedArea::SavedArea(SDL_Surface *screen, const SDL_Rect &rect)
    : screen_(screen), rect_(rect), copy_(nullptr) {
    if (!screen_ || rect.w == 0 || rect.h == 0) return;
    copy_ = padkit_NewSurface(rect.w, rect.h);
    Take();
}

void SavedArea::Take() {
    if (!copy_) return;
    SDL_Rect from = rect_;
    SDL_BlitSurface(screen_, &from, copy_, nullptr);
}

SavedArea::~SavedArea() {
    if (copy_) SDL_FreeSurface(copy_);
}

void SavedArea::Restore() { RestorePart(rect_); }

void SavedArea::RestorePart(const SDL_Rect &part) {
    if (!copy_) return;
    SDL_Rect cut;
    IntersectRects(&cut, &part, &rect_);
    if (cut.w == 0 || cut.h == 0) return;
    SDL_Rect clip;
    SDL_GetClipRect(screen_, &clip);
    SDL_SetClipRect(screen_, nullptr);
    SDL_Rect from = MakeRect(cut.x - rect_.x, cut.y - rect_.y, cut.w, cut.h);
    SDL_Rect to = cut;
    SDL_BlitSurface(copy_, &from, screen_, &to);
    SDL_SetClipRect(screen_, &clip);
}

void SavedArea::RestoreAt(int x, int y) {
    if (!copy_) return;
    SDL_Rect to = MakeRect(x, y, rect_.w, rect_.h);
    SDL_BlitSurface(copy_, nullptr, screen_, &to);
}

void SavedArea::RestoreBlended(Uint8 alpha) {
    if (!copy_) return;
    SDL_SetAlpha(copy_, SDL_SRCALPHA, alpha);
    SDL_Rect to = rect_;
    SDL_BlitSurface(copy_, nullptr, screen_, &to);
    SDL_SetAlpha(copy_, 0, 255);
}

bool Focusable(Widget *child) { return child && child->dynamism && wIsActivable(child); }

int FirstFocusable(Widget **children, int count, int from) {
    if (!children) return -1;
    for (int i = from < 0 ? 0 : from; i < count; ++i)
        if (Focusable(children[i])) return i;
    return -1;
}

SDL_Rect FocusReference(Widget *container) {
    return container->construct ? container->construct->activeRect : container->rect;
}

}  // namespace padkit
