// Geometry and drawing: placing children, fitting rectangles, painting a
// widget with what lies behind it, and showing or moving a whole construct.
#include <stdlib.h>

#include "core/backdrop.h"
#include "core/draw_support.h"
#include "core/kind.h"
#include "core/internal.h"
#include "padkit/general.h"
#include "padkit/platform.h"

namespace {

SDL_Rect MakeRect(int x, int y, int w, int h) {
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

int ScreenWidth() {
    SDL_Surface *video = wPlatform_Screen();
    return video ? video->w : PADKIT_SCREEN_W;
}

int ScreenHeight() {
    SDL_Surface *video = wPlatform_Screen();
    return video ? video->h : PADKIT_SCREEN_H;
}

// One axis of wFindBounds: start and extent of the widget against the area's.
void FitAxis(Sint16 &start, Uint16 &extent, int mode, Sint16 areaStart, Uint16 areaExtent, int centre) {
    if (mode == 1 || (mode == 2 && extent > areaExtent)) {
        extent = areaExtent;
        start = areaStart;
        return;
    }
    // Signed and truncating: a wider widget overhangs both sides when centred.
    if (centre)
        start = static_cast<Sint16>(areaStart + (static_cast<int>(areaExtent) - static_cast<int>(extent)) / 2);
    else
        start = areaStart;
}

}  // namespace

extern "C" {

void padkit_SaveUnder(Construct *construct, SDL_Rect area) {
    if (!construct) return;
    construct->savedImage = padkit::CopyOfScreen(construct->screen, area);
}

void padkit_RestoreUnder(Construct *construct, SDL_Rect area) {
    if (!construct || !construct->savedImage || !construct->screen) return;
    SDL_Surface *saved = construct->savedImage;
    // Within the clip in force, as a blit would be.
    padkit::CopyPixels(saved, 0, 0, saved->w, saved->h, construct->screen, area.x, area.y, true);
}

}  // extern "C"

namespace {

// Whether the frame drawn after `widget` (when `framed`) and its own drawing
// cover its whole rectangle, so that the background painted first would be
// painted over everywhere: the kind fills the inside of the frame, the frame
// is drawn with both rings (displayBounds not -1), both on the surface the
// background goes to.
bool CoveredWhole(Widget *widget, bool framed) {
    if (!framed || widget->displayBounds == -1 || !padkit_KindHas(widget, KIND_FILLS_INSIDE_FRAME)) return false;
    if (widget->rect.w <= 4 || widget->rect.h <= 4) return false;
    SDL_Surface *video = wPlatform_Screen();
    return video && padkit_Screen(widget) == video;
}

// What wDrawBackground paints for a widget: `background` for `paintRect`,
// seen through the widget's own rectangle (`windowed`) when it is an
// ancestor's or the theme's. Nothing to paint when `background` is null.
struct BackgroundPlan {
    Background *background = nullptr;
    SDL_Rect paintRect{};
    bool windowed = false;
};

BackgroundPlan PlanBackground(Widget *widget) {
    BackgroundPlan plan;
    // 1. The widget's own background.
    if (widget->background) {
        plan.background = widget->background;
        plan.paintRect = widget->rect;
        return plan;
    }
    // 2. The nearest ancestor's, else the theme's behind the topmost ancestor.
    Widget *owner = widget->parent;
    while (owner && !owner->background) owner = owner->parent;
    if (owner) {
        plan.background = owner->background;
    } else {
        owner = widget;
        while (owner->parent) owner = owner->parent;
        Theme *theme = padkit_Theme(widget);
        plan.background = theme ? theme->background : nullptr;
    }
    // 3. The owner's whole rectangle through the widget's window, so that
    //    gradients, halos and tiles run on across all the children.
    plan.paintRect = owner->rect;
    plan.windowed = true;
    return plan;
}

// The pixels a plan paints: the widget's rectangle, cut to the clip in force.
SDL_Rect PlanArea(SDL_Surface *video, const Widget *widget) {
    SDL_Rect clip, area;
    SDL_GetClipRect(video, &clip);
    IntersectRects(&area, &clip, &widget->rect);
    return area;
}

void PaintPlan(SDL_Surface *video, Widget *widget, const BackgroundPlan &plan) {
    SDL_Rect area = plan.paintRect;
    if (!plan.windowed) {
        wBG_Draw(plan.background, &area);
        return;
    }
    padkit::ClipScope window(video, widget->rect);
    wBG_Draw(plan.background, &area);
}

// Paints the widget's background unless `given` already holds it there;
// gives what lies behind the widget afterwards (none when nothing was
// painted).
padkit::Backdrop PaintBackground(Widget *widget, const padkit::Backdrop &given) {
    SDL_Surface *video = wPlatform_Screen();
    if (!video) return padkit::Backdrop();
    const BackgroundPlan plan = PlanBackground(widget);
    if (!plan.background) return padkit::Backdrop();
    const SDL_Rect area = PlanArea(video, widget);
    if (!padkit::Holds(given, video, plan.background, plan.paintRect, area)) PaintPlan(video, widget, plan);
    return padkit::Painted(video, plan.background, plan.paintRect, area);
}

// Whether the widget is drawn by its own kind's drawing function, which
// keeps inside the widget's rectangle (KIND_DRAWS_INSIDE), on the surface
// backgrounds are painted on. Such a drawing is run under a clip to the
// rectangle, so that what it draws can be known to stay there. A rectangle
// whose right or bottom edge passes 32768 is not kept so: a line drawn past
// 32767 wraps round the 16-bit coordinates, onto the screen left of or above
// the widget, and the clip would cut away what the kind and its frame have
// always drawn there.
bool DrawsInside(Widget *widget) {
    const KindDescriptor *kind = padkit_KindOf(widget);
    if (!kind || !(kind->flags & KIND_DRAWS_INSIDE) || widget->drawFn != kind->drawFn) return false;
    if (widget->rect.x + widget->rect.w > 32768 || widget->rect.y + widget->rect.h > 32768) return false;
    SDL_Surface *video = wPlatform_Screen();
    return video && padkit_Screen(widget) == video;
}

// wDrawWidget, with the frame drawn at its end when `framed`.
void DrawWidget(Widget *widget, bool framed) {
    // What the container handed down is for this drawing only.
    const padkit::Backdrop given = padkit::TakeHandedDown(widget);
    // 1. Nothing to draw.
    if (!widget) return;
    // 2. Register through the nearest ancestor that has a construct; a widget
    //    outside every construct is not drawn.
    if (!widget->construct) {
        Construct *owner = padkit_Construct(widget->parent);
        if (!owner || !wAddWidgetToConstruct(owner, widget)) return;
    }
    // Without a theme (the default one could not be made) nothing is drawn.
    if (!widget->construct->theme) return;
    // 3. The root's drawing starts a new count of activable children.
    if (padkit_RegistryRoot(widget->construct) == widget) widget->construct->singleActivable = 1;
    // 4. to 6. Background (unless nothing of it would show, or it is there
    //    already), content, frame.
    framed = framed || widget->displayBounds == 1;
    padkit::Backdrop behind;
    if (!CoveredWhole(widget, framed)) behind = PaintBackground(widget, given);
    const bool inside = DrawsInside(widget);
    {
        padkit::ClipScope keep(inside ? padkit_Screen(widget) : nullptr, widget->rect);
        if (widget->drawFn) {
            // Only the kind's own drawing is told what lies behind it.
            const KindDescriptor *kind = padkit_KindOf(widget);
            if (kind && widget->drawFn == kind->drawFn) padkit::RecordBackdrop(widget, behind);
            widget->drawFn(widget);
            padkit::ForgetBackdrop();
        }
        if (framed) wDrawBounds(widget);
    }
    padkit::NoteDrawingConfined(inside);
}

}  // namespace

void padkit_DrawFramed(Widget *widget) { DrawWidget(widget, true); }

extern "C" {

// ---- Placement ----

int wPlaceWidget(Widget *container, Widget *child, int place) {
    if (!container || !child || place < -1) return 0;
    // Tab pages are added with the tab layout's own functions.
    if (!container->isLayout || padkit_KindHas(container, KIND_OWN_CHILDREN) || !container->addFn)
        return 0;
    if (!container->addFn(container, child, place)) return 0;
    child->parent = container;
    return 1;
}

int wAddWidget(Widget *container, Widget *child) { return wPlaceWidget(container, child, -1); }

// ---- Rectangles ----

void wSetWidth(Widget *widget, int width) {
    if (!widget) return;
    widget->widthMode = 0;
    widget->rect.w = static_cast<Uint16>(width);
    widget->rect.x = static_cast<Sint16>((ScreenWidth() - width) / 2);
}

void wSetHeight(Widget *widget, int height) {
    if (!widget) return;
    widget->heightMode = 0;
    widget->rect.h = static_cast<Uint16>(height);
    widget->rect.y = static_cast<Sint16>((ScreenHeight() - height) / 2);
}

void wSetSize(Widget *widget, int width, int height) {
    wSetWidth(widget, width);
    wSetHeight(widget, height);
}

void wSetSpot(Widget *widget, int x, int y) {
    if (!widget) return;
    widget->rect.x = static_cast<Sint16>(x);
    widget->rect.y = static_cast<Sint16>(y);
}

void wSetPosition(Widget *widget, int x, int y, int width, int height) {
    if (!widget) return;
    widget->rect = MakeRect(x, y, width, height);
    widget->widthMode = 0;
    widget->heightMode = 0;
}

void wSetPositionR(Widget *widget, SDL_Rect rect) { wSetPosition(widget, rect.x, rect.y, rect.w, rect.h); }

SDL_Rect wGetPosition(Widget *widget) { return widget ? widget->rect : MakeRect(0, 0, 0, 0); }

void wFindBounds(Widget *widget, SDL_Rect area, int centreH, int centreV) {
    if (!widget) return;
    FitAxis(widget->rect.x, widget->rect.w, widget->widthMode, area.x, area.w, centreH);
    FitAxis(widget->rect.y, widget->rect.h, widget->heightMode, area.y, area.h, centreV);
}

// ---- Drawing ----

void wDrawWidget(Widget *widget) { DrawWidget(widget, false); }

void wDrawBounds(Widget *widget) {
    if (!widget || widget->displayBounds == -1) return;
    Theme *theme = padkit_Theme(widget);
    if (!theme) return;
    SDL_Surface *screen = padkit_Screen(widget);
    SDL_Rect outer = widget->rect;
    DrawRect(screen, &outer, theme->boundsColor);
    // The inner ring exists only where there is room for it.
    if (widget->rect.w > 2 && widget->rect.h > 2) {
        SDL_Rect inner = MakeRect(widget->rect.x + 1, widget->rect.y + 1, widget->rect.w - 2, widget->rect.h - 2);
        DrawRect(screen, &inner, theme->boundsInnerColor);
    }
}

void wDisplayBounds(Widget *widget, int value) {
    if (!widget) return;
    // An activable leaf shows its frame while it has the focus, not by choice.
    if (widget->isLayout || widget->dynamism == 0) widget->displayBounds = value;
}

void wSetBackground(Widget *widget, Background *background) {
    if (widget) widget->background = background;
}

void wDrawBackground(Widget *widget) {
    if (!widget) return;
    SDL_Surface *video = wPlatform_Screen();
    const BackgroundPlan plan = PlanBackground(widget);
    // An own background is painted even without a video mode's screen at
    // hand here: wBG_Draw looks for it itself.
    if (!plan.background || (plan.windowed && !video)) return;
    PaintPlan(video, widget, plan);
}

// ---- Constructs ----

Construct *padkit_PrepareConstruct(Widget *root, Theme *theme) {
    if (!root) return nullptr;
    // 1. The construct.
    Construct *construct = root->construct;
    if (!construct) construct = wNewConstruct(root);
    if (!construct) return nullptr;
    // 2. The screen as it was before the construct appeared, taken once.
    if (!construct->savedImage) padkit_SaveUnder(construct, root->rect);
    // 3. The theme: the caller's, else the one attached, else a default one.
    if (!construct->theme)
        construct->theme = theme ? theme : wDefaultTheme();
    else
        wConstruct_SetCustomTheme(construct, theme);
    return construct;
}

void wDrawConstruct(Widget *root, Theme *theme) {
    Construct *construct = padkit_PrepareConstruct(root, theme);
    if (!construct) return;
    // 4. Draw from the registry's root and show it.
    wDrawWidget(padkit_RegistryRoot(construct));
    if (construct->screen) padkit_Present(construct->screen);
}

void wMoveConstruct(Widget *root, int x, int y, int width, int height) {
    if (!root || !root->construct) return;
    Construct *construct = root->construct;
    SDL_Rect moved = MakeRect(x, y, width, height);
    if (construct->savedImage) {
        // 1. Uncover the old place, then keep what lies under the new one.
        padkit_RestoreUnder(construct, root->rect);
        root->rect = moved;
        padkit::GiveBackCopy(construct->savedImage);
        construct->savedImage = nullptr;
        padkit_SaveUnder(construct, root->rect);
    } else {
        // 2. Nothing was saved yet: only the rectangle changes.
        root->rect = moved;
    }
    // 3. Redrawn at its new place; the caller flips.
    wDrawWidget(root);
}

void wMoveConstructR(Widget *root, SDL_Rect rect) { wMoveConstruct(root, rect.x, rect.y, rect.w, rect.h); }

}  // extern "C"
