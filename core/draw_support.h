// Small drawing pieces every kind shares: rectangles made without wrapping,
// a clip that narrows the clip in force, a copy of the screen under a
// rectangle, waits for keys to be let go, and the focus helpers of the
// layouts. Not part of the public API.
#ifndef PADKIT_CORE_DRAW_SUPPORT_H
#define PADKIT_CORE_DRAW_SUPPORT_H

#include <limits.h>

#include <SDL/SDL.h>

#include "padkit/platform.h"
#include "padkit/widgets.h"

namespace padkit {

// A 64-bit result clamped into int, for sizes and places worked out wider
// than int so that extreme values cannot overflow.
inline int ClampToInt(long long value) {
    return static_cast<int>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}
// A value clamped into an SDL rectangle's signed 16-bit position.
inline Sint16 ClampToSint16(int value) {
    return static_cast<Sint16>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
}
// A value clamped into an SDL rectangle's unsigned 16-bit size: a negative
// size is 0, never a huge one.
inline Uint16 ClampToUint16(int value) {
    return static_cast<Uint16>(value < 0 ? 0 : value > 65535 ? 65535 : value);
}
// The rectangle (x, y, w, h) with every field clamped as above.
inline SDL_Rect MakeRect(int x, int y, int w, int h) {
    return SDL_Rect{ClampToSint16(x), ClampToSint16(y), ClampToUint16(w), ClampToUint16(h)};
}

// Narrows the clip rectangle of `surface` to `rect` intersected with the
// clip in force for the scope's life, then puts the old clip back. Drawing
// inside a scrolled band or a tab page thus never reaches outside it. A null
// surface is left alone.
class ClipScope {
public:
    ClipScope(SDL_Surface *surface, const SDL_Rect &rect);
    ~ClipScope();
    ClipScope(const ClipScope &) = delete;
    ClipScope &operator=(const ClipScope &) = delete;
    // The clip in force inside the scope.
    const SDL_Rect &clip() const { return inside_; }
    // 1 when nothing can be drawn inside the scope (an empty clip).
    bool empty() const { return inside_.w == 0 || inside_.h == 0; }

private:
    SDL_Surface *surface_;
    SDL_Rect old_;
    SDL_Rect inside_;
};

// The pixel values FillHGradientRect and FillVGradientRect give the `count`
// lines of a gradient from `colourA` toward `colourB` on `surface`, first
// line first, into out[0 .. count - 1]. Nothing for a null surface or `out`.
void GradientColours(SDL_Surface *surface, Uint32 colourA, Uint32 colourB, int count, Uint32 *out);

// DrawClippedStr clipped to `box` as well as to the clip in force: the text
// of a widget never paints outside the widget (or the part of it given).
void DrawTextIn(SDL_Surface *surface, const SDL_Rect &box, nSDL_Font *font, int x, int y,
                const char *text);

// A surface of w x h in the format of `screen` (its palette too), made
// through the allocation failure hook, for copies of the screen's pixels
// that must come back exactly: a 16-bit copy of the 8-bit grey screen would
// come back through SDL's 3-3-2 reduction. A 16-bit one without a screen.
// Null when it cannot be made or has no area.
SDL_Surface *NewCopySurface(SDL_Surface *screen, int w, int h);

// A copy of what `screen` shows under `area`, in a surface of the area's
// size made as NewCopySurface makes one (what lies off the screen is zero),
// or null when none can be made. It may be a copy given back earlier
// (GiveBackCopy) of the same size and format, which saves SDL's zero-filling
// of a new surface; the allocation failure hook is asked either way. Without
// a screen, a zero 16-bit surface.
SDL_Surface *CopyOfScreen(SDL_Surface *screen, const SDL_Rect &area);

// Frees a copy of CopyOfScreen, or keeps it for the next one of its size
// (the last two given back are kept, and released at exit); a surface with
// another reference, of preallocated pixels or larger than a 32-bit
// screen is freed at once. Null is ignored.
void GiveBackCopy(SDL_Surface *copy);

// Copies the w x h pixels at (fromX, fromY) of `from` to (toX, toY) of `to`,
// cut to `from` and to `to` (to its clip rectangle when `withinClip`). The
// cutting is worked out in int, so a rectangle that starts far outside a
// surface (past what an SDL rectangle's 16 bits hold) and reaches into it
// is copied too. Surfaces of one pixel layout are copied byte for byte (a
// palette screen keeps its indices); others go through SDL's blit, which
// is skipped when a position does not fit its 16 bits.
void CopyPixels(SDL_Surface *from, int fromX, int fromY, int w, int h, SDL_Surface *to, int toX,
                int toY, bool withinClip);

// The pixels of `screen` under a rectangle, copied when made and put back by
// Restore (which does not flip). A rectangle of no area, a null screen or a
// copy that cannot be allocated gives an empty SavedArea whose Restore does
// nothing; ok() tells. The copy is freed with the SavedArea.
class SavedArea {
public:
    SavedArea(SDL_Surface *screen, const SDL_Rect &rect);
    ~SavedArea();
    SavedArea(const SavedArea &) = delete;
    SavedArea &operator=(const SavedArea &) = delete;
    bool ok() const { return copy_ != nullptr; }
    // Copies the screen under the rectangle again (after a redraw).
    void Take();
    // Puts the pixels back where they were taken, whatever the clip.
    void Restore();
    // Puts back only those under `part` (screen coordinates; what lies
    // outside the saved rectangle is left alone), whatever the clip. Where
    // nothing was drawn over the rest since the copy was taken, this leaves
    // the screen as Restore does.
    void RestorePart(const SDL_Rect &part);
    // Puts the pixels at (x, y) instead, within the clip in force.
    void RestoreAt(int x, int y);
    // Lays the pixels back over the screen at per-surface `alpha`, within
    // the clip in force (what was drawn since shows through).
    void RestoreBlended(Uint8 alpha);

private:
    SDL_Surface *screen_;
    SDL_Rect rect_;
    SDL_Surface *copy_;
};

// Busy-waits while `held()` answers nonzero (a key poll of the platform
// layer, or a test of several), so that a key pressed once acts once.
// `held` reads keys and nothing else, so the passes that would only read
// the same answers again are left to the keypad (wPlatform_RepeatPass).
template <typename Held>
inline void WaitWhile(Held held) {
    for (;;) {
        const unsigned long pass = wPlatform_KeypadClock();
        if (!held()) return;
        wPlatform_RepeatPass(pass);
    }
}

// 1 when the child exists, can take the focus and lies where it can be
// focused (wIsActivable).
bool Focusable(Widget *child);
// The first focusable child of `children` from index `from` on, or -1.
int FirstFocusable(Widget **children, int count, int from);
// The rectangle the focus moves from in `container`: the construct's
// activeRect (the last leaf whose turn started), else the container's own.
SDL_Rect FocusReference(Widget *container);

}  // namespace padkit

#endif
