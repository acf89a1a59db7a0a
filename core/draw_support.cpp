// Small drawing pieces every kind shares.
#include "core/draw_support.h"

#include <stdlib.h>
#include <string.h>

#include "base/alloc.h"
#include "padkit/capacity.h"
#include "padkit/general.h"

namespace padkit {

void DrawTextIn(SDL_Surface *surface, const SDL_Rect &box, nSDL_Font *font, int x, int y,
                const char *text) {
    ClipScope scope(surface, box);
    if (!scope.empty()) DrawClippedStr(surface, font, x, y, text);
}

ClipScope::ClipScope(SDL_Surface *surface, const SDL_Rect &rect)
    : surface_(surface), old_{0, 0, 0, 0}, inside_{0, 0, 0, 0} {
    // A null surface leaves inside_ all zero, so empty() is true and DrawTextIn draws nothing.
    if (!surface_) return;
    SDL_GetClipRect(surface_, &old_);
    // Nested scopes can only narrow: a clip spanning x 0 to 100 and a rect at x 80, 50 wide, leave
    // x 80, 20 wide.
    IntersectRects(&inside_, &old_, &rect);
    SDL_SetClipRect(surface_, &inside_);
    // SDL clips the rectangle it is given to the surface: read back what is
    // really in force.
    SDL_GetClipRect(surface_, &inside_);
}

ClipScope::~ClipScope() {
    // Each scope puts back the clip it found, so scopes on one surface must end in reverse order.
    if (surface_) SDL_SetClipRect(surface_, &old_);
}

namespace {

// A rectangle in int, where no position or size wraps round 16 bits.
struct Span {
    int x, y, w, h;
};

Span Meet(const Span &a, const Span &b) {
    const int x = a.x > b.x ? a.x : b.x, y = a.y > b.y ? a.y : b.y;
    const long right = static_cast<long>(a.x) + a.w < static_cast<long>(b.x) + b.w
                           ? static_cast<long>(a.x) + a.w
                           : static_cast<long>(b.x) + b.w;
    const long bottom = static_cast<long>(a.y) + a.h < static_cast<long>(b.y) + b.h
                            ? static_cast<long>(a.y) + a.h
                            : static_cast<long>(b.y) + b.h;
    if (right <= x || bottom <= y) return Span{x, y, 0, 0};
    return Span{x, y, static_cast<int>(right - x), static_cast<int>(bottom - y)};
}

bool SameLayout(const SDL_PixelFormat *a, const SDL_PixelFormat *b) {
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == b->Amask;
}

// The copy itself, of rectangles already inside both surfaces.
void CopyInside(SDL_Surface *from, int fromX, int fromY, SDL_Surface *to, int toX, int toY, int w,
                int h) {
    if (!SameLayout(from->format, to->format)) {
        if (fromX > 32767 || fromY > 32767 || toX > 32767 || toY > 32767) return;
        // The rectangles are cut already: the blit must not cut them to the
        // clip in force again.
        SDL_Rect clip;
        SDL_GetClipRect(to, &clip);
        SDL_SetClipRect(to, nullptr);
        SDL_Rect source = MakeRect(fromX, fromY, w, h);
        SDL_Rect target = MakeRect(toX, toY, w, h);
        SDL_UpperBlit(from, &source, to, &target);
        SDL_SetClipRect(to, &clip);
        return;
    }
    if (SDL_LockSurface(from) != 0) return;
    if (SDL_LockSurface(to) != 0) {
        SDL_UnlockSurface(from);
        return;
    }
    const long bytes = from->format->BytesPerPixel;
    // A surface whose row length wrapped round its 16 bits holds less than
    // its width says: nothing is copied from or into it.
    if (from->pitch < from->w * bytes || to->pitch < to->w * bytes) {
        SDL_UnlockSurface(to);
        SDL_UnlockSurface(from);
        return;
    }
    const Uint8 *source = static_cast<const Uint8 *>(from->pixels);
    Uint8 *target = static_cast<Uint8 *>(to->pixels);
    if (source && target)
        for (long row = 0; row < h; ++row)
            memmove(target + (toY + row) * to->pitch + toX * bytes,
                    source + (fromY + row) * from->pitch + fromX * bytes,
                    static_cast<size_t>(w * bytes));
    SDL_UnlockSurface(to);
    SDL_UnlockSurface(from);
}

// Copies given back (GiveBackCopy) and kept for the next copy of the same
// size and layout: SDL makes a surface zero-filled, which costs as much as
// a fill of its area, and every screen copies what lies under it. The last
// two given back are kept, the newer first, none over a 32-bit screen's
// bytes; they are released at exit.
constexpr int kKeptCopies = 2;
constexpr long kKeptBytes = 4L * PADKIT_SCREEN_W * PADKIT_SCREEN_H;
SDL_Surface *keptCopies[kKeptCopies];

void ReleaseKeptCopies() {
    for (SDL_Surface *&copy : keptCopies) {
        if (copy) SDL_FreeSurface(copy);
        copy = nullptr;
    }
}

bool SameFormat(const SDL_PixelFormat *a, const SDL_PixelFormat *b) {
    return a->BitsPerPixel == b->BitsPerPixel && SameLayout(a, b) && !a->palette == !b->palette;
}

// A kept copy of w x h in the layout of `screen`, taken out of the keeping;
// null when none fits.
SDL_Surface *TakeKeptCopy(SDL_Surface *screen, int w, int h) {
    for (SDL_Surface *&copy : keptCopies) {
        if (!copy || copy->w != w || copy->h != h || !SameFormat(copy->format, screen->format)) continue;
        SDL_Surface *found = copy;
        copy = nullptr;
        // As a new surface: no clip, key or alpha of its last owner (per-pixel
        // alpha only with an alpha mask).
        SDL_SetClipRect(found, nullptr);
        SDL_SetColorKey(found, 0, 0);
        SDL_SetAlpha(found, found->format->Amask ? SDL_SRCALPHA : 0, 255);
        return found;
    }
    return nullptr;
}

}  // namespace

SDL_Surface *NewCopySurface(SDL_Surface *screen, int w, int h) {
    if (!screen) return padkit_NewSurface(w, h);
    const SDL_PixelFormat *f = screen->format;
    // SDL 1.2 keeps a row's length in 16 bits: a wider surface would be made
    // with a row too short for its pixels.
    if (w <= 0 || h <= 0 || static_cast<long>(w) * f->BytesPerPixel > 65532) return nullptr;
    if (padkit_AllocationFails()) return nullptr;
    SDL_Surface *copy =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (copy && f->palette && copy->format->palette)
        SDL_SetPalette(copy, SDL_LOGPAL, f->palette->colors, 0, f->palette->ncolors);
    return copy;
}

SDL_Surface *CopyOfScreen(SDL_Surface *screen, const SDL_Rect &area) {
    if (!screen) return NewCopySurface(screen, area.w, area.h);
    const SDL_PixelFormat *f = screen->format;
    if (area.w == 0 || area.h == 0 || static_cast<long>(area.w) * f->BytesPerPixel > 65532) return nullptr;
    SDL_Surface *copy = TakeKeptCopy(screen, area.w, area.h);
    if (!copy) {
        copy = NewCopySurface(screen, area.w, area.h);
    } else if (padkit_AllocationFails()) {
        // Asked as a new copy would ask, so that a walk of allocation
        // failures meets the same failures whatever was kept.
        GiveBackCopy(copy);
        return nullptr;
    } else {
        if (f->palette && copy->format->palette)
            SDL_SetPalette(copy, SDL_LOGPAL, f->palette->colors, 0, f->palette->ncolors);
        // What lies off the screen stays zero, as in a new surface.
        if (area.x < 0 || area.y < 0 || area.x + area.w > screen->w || area.y + area.h > screen->h)
            SDL_FillRect(copy, nullptr, 0);
    }
    if (copy) CopyPixels(screen, area.x, area.y, area.w, area.h, copy, 0, 0, false);
    return copy;
}

void GiveBackCopy(SDL_Surface *copy) {
    if (!copy) return;
    // A copy someone else holds a reference to, or one too large to keep,
    // is freed (or its reference given back) at once.
    if (copy->refcount != 1 || (copy->flags & ~(SDL_SRCCOLORKEY | SDL_SRCALPHA)) != SDL_SWSURFACE ||
        static_cast<long>(copy->h) * copy->pitch > kKeptBytes) {
        SDL_FreeSurface(copy);
        return;
    }
    static bool released = false;
    if (!released) released = atexit(ReleaseKeptCopies) == 0;
    if (!released) {
        SDL_FreeSurface(copy);
        return;
    }
    if (keptCopies[kKeptCopies - 1]) SDL_FreeSurface(keptCopies[kKeptCopies - 1]);
    for (int i = kKeptCopies - 1; i > 0; --i) keptCopies[i] = keptCopies[i - 1];
    keptCopies[0] = copy;
}

void CopyPixels(SDL_Surface *from, int fromX, int fromY, int w, int h, SDL_Surface *to, int toX,
                int toY, bool withinClip) {
    if (!from || !to || w <= 0 || h <= 0) return;
    // The part inside `from`, moved with it on `to` ...
    const Span source = Meet(Span{fromX, fromY, w, h}, Span{0, 0, from->w, from->h});
    const long atX = static_cast<long>(toX) + (source.x - fromX);
    const long atY = static_cast<long>(toY) + (source.y - fromY);
    if (source.w <= 0 || atX > 1L << 30 || atX < -(1L << 30) || atY > 1L << 30 || atY < -(1L << 30)) return;
    // ... then the part of that inside `to`.
    SDL_Rect limit = {0, 0, static_cast<Uint16>(to->w), static_cast<Uint16>(to->h)};
    if (withinClip) SDL_GetClipRect(to, &limit);
    const Span target = Meet(Span{static_cast<int>(atX), static_cast<int>(atY), source.w, source.h},
                             Span{limit.x, limit.y, limit.w, limit.h});
    if (target.w <= 0) return;
    CopyInside(from, source.x + static_cast<int>(target.x - atX), source.y + static_cast<int>(target.y - atY),
               to, target.x, target.y, target.w, target.h);
}

SavedArea::SavedArea(SDL_Surface *screen, const SDL_Rect &rect)
    : screen_(screen), rect_(rect), copy_(nullptr) {
    if (!screen_ || rect.w == 0 || rect.h == 0) return;
    copy_ = CopyOfScreen(screen_, rect);
}

void SavedArea::Take() {
    if (!copy_) return;
    CopyPixels(screen_, rect_.x, rect_.y, rect_.w, rect_.h, copy_, 0, 0, false);
}

SavedArea::~SavedArea() {
    GiveBackCopy(copy_);
}

void SavedArea::Restore() {
    if (!copy_) return;
    CopyPixels(copy_, 0, 0, copy_->w, copy_->h, screen_, rect_.x, rect_.y, false);
}

void SavedArea::RestorePart(const SDL_Rect &part) {
    if (!copy_) return;
    SDL_Rect cut;
    IntersectRects(&cut, &part, &rect_);
    if (cut.w == 0 || cut.h == 0) return;
    CopyPixels(copy_, cut.x - rect_.x, cut.y - rect_.y, cut.w, cut.h, screen_, cut.x, cut.y, false);
}

void SavedArea::RestoreAt(int x, int y) {
    if (!copy_) return;
    CopyPixels(copy_, 0, 0, copy_->w, copy_->h, screen_, x, y, true);
}

void SavedArea::RestoreBlended(Uint8 alpha) {
    if (!copy_) return;
    // SDL blends no palette surface onto a palette screen: the copy of such
    // a screen is blended through a 16-bit one.
    SDL_Surface *blended = copy_;
    if (copy_->format->palette) {
        blended = padkit_NewSurface(copy_->w, copy_->h);
        if (!blended) return;
        SDL_BlitSurface(copy_, nullptr, blended, nullptr);
    }
    SDL_SetAlpha(blended, SDL_SRCALPHA, alpha);
    SDL_Rect to = rect_;
    SDL_BlitSurface(blended, nullptr, screen_, &to);
    if (blended != copy_)
        SDL_FreeSurface(blended);
    else
        SDL_SetAlpha(copy_, 0, 255);
}

bool Focusable(Widget *child) { return child && child->dynamism && wIsActivable(child); }

int FirstFocusable(Widget **children, int count, int from) {
    if (!children) return -1;
    // A negative start counts as 0; one at or past count finds nothing.
    for (int i = from < 0 ? 0 : from; i < count; ++i)
        if (Focusable(children[i])) return i;
    return -1;
}

// The container must not be null.
SDL_Rect FocusReference(Widget *container) {
    return container->construct ? container->construct->activeRect : container->rect;
}

}  // namespace padkit
