// Cardinal layout: five fixed regions placed in slot order (north, south,
// west, east, centre); the bands and columns take room only when their slot
// holds a widget.
#include "padkit/CardinalLayout.h"

#include <stdlib.h>

#include "core/backdrop.h"
#include "core/draw_support.h"
#include "core/internal.h"
#include "layouts/LayoutShared.h"

using namespace padkit;

namespace {

constexpr int kSlots = 5;
// Room between the layout's edges and its regions.
constexpr int kMargin = 3;
// The smallest automatic band or column.
constexpr int kMinimumBand = 20;

constexpr Direction kCompassArrows[] = {kDown, kUp, kRight, kLeft};

// Five regions in a 240 x 200 rectangle, filling the area it is offered;
// activable only while a drawn widget is. Removal empties a slot.
constexpr KindDescriptor kCardinalLayoutKind = {
    WIDGET_CARDINAL_LAYOUT, sizeof(CardinalArgs), 1, {40, 20, 240, 200}, 1, 1, 0, 0,
    DrawCardinalLayout, ActivateCardinalLayout, CloseCardinalLayout, AddCardinalLayout,
    KIND_FIXED_SLOTS,
};

CardinalArgs *ArgsOf(Widget *layout) {
    return padkit_ArgsOf<CardinalArgs>(layout, kCardinalLayoutKind);
}

int Automatic(int size, int extent) {
    if (size != 0) return size;
    return extent / 8 > kMinimumBand ? extent / 8 : kMinimumBand;
}

// The running state of one drawing: the room the bands and columns took.
struct Place {
    int X, Y, W, H;
    int north, south, west, east;  // working sizes
    int t = 0, v = 0, l = 0, u = 0;  // top offset, vertical use, left offset, horizontal use
};

// North and south: the inner width, and the band's height.
void PlaceBand(Place &p, Widget *c, bool north) {
    int w = c->rect.w, h = c->rect.h;
    if (c->widthMode || w + 5 >= p.W) w = p.W - 2 * kMargin;
    int &band = north ? p.north : p.south;
    if (c->heightMode) h = band - 3;
    else band = h + 3;
    int y;
    if (north) {
        y = p.Y + kMargin;
        p.t = band - 1;
        p.v = band - 1;
    } else {
        y = p.Y + p.H - band;
        p.v += band - 1;
    }
    c->rect = MakeRect(p.X + kMargin, y, w, h);
}

// West and east: the column's width, and the height between the bands.
void PlaceColumn(Place &p, Widget *c, bool west) {
    int w = c->rect.w, h = c->rect.h;
    int &column = west ? p.west : p.east;
    if (c->widthMode) w = column - 3;
    else column = w + 3;
    if (c->heightMode || h + p.v + 5 >= p.H) h = p.H - 2 * kMargin - p.v;
    int x;
    if (west) {
        x = p.X + kMargin;
        p.l = column - 1;
        p.u = column - 1;
    } else {
        x = p.X + p.W - column;
        p.u += column - 1;
    }
    c->rect = MakeRect(x, p.Y + kMargin + p.t, w, h);
}

// The centre: what is left, or centred in it.
void PlaceCentre(const Place &p, Widget *c) {
    int x = p.X + kMargin + p.l, w = c->rect.w;
    if (c->widthMode || w + 5 >= p.W - p.u) w = p.W - 2 * kMargin - p.u;
    else x = p.X + 1 + p.l + (p.W - p.u - w) / 2;
    int y = p.Y + kMargin + p.t, h = c->rect.h;
    if (c->heightMode || h + 5 >= p.H - p.v) h = p.H - 2 * kMargin - p.v;
    else y = p.Y + 1 + p.t + (p.H - p.v - h) / 2;
    c->rect = MakeRect(x, y, w, h);
}

}  // namespace

extern "C" {

Widget *wCardinalLayout(int displayBounds) {
    Widget *layout = padkit_NewWidgetOf(&kCardinalLayoutKind);
    if (!layout) return nullptr;
    CardinalArgs *args = static_cast<CardinalArgs *>(layout->args);
    args->children = static_cast<Widget **>(padkit_calloc(kSlots, sizeof(Widget *)));
    if (!args->children) return padkit_DiscardWidget(layout);
    args->count = kSlots;
    layout->displayBounds = displayBounds;
    return layout;
}

int AddCardinalLayout(Widget *layout, Widget *widget, int slot) {
    CardinalArgs *args = ArgsOf(layout);
    // Taken as unsigned: -1 (wAddWidget's place) is no slot.
    if (!args || !args->children || !widget || static_cast<unsigned>(slot) >= kSlots) return 0;
    // The replaced widget is still freed with the construct. It is
    // registered first: when the registry cannot grow, nothing changes.
    Widget *old = args->children[slot];
    if (old && old != widget && !padkit_KeepWidget(layout->construct, old)) return 0;
    args->children[slot] = widget;
    return 1;
}

void DrawCardinalLayout(Widget *layout) {
    // The layout draws nothing but its children.
    padkit::BackdropKeeper behind(layout);
    CardinalArgs *args = ArgsOf(layout);
    if (!args || !args->children) return;

    // 1. Activable again only if a drawn widget is; the working sizes.
    layout->dynamism = 0;
    Place p;
    p.X = layout->rect.x, p.Y = layout->rect.y, p.W = layout->rect.w, p.H = layout->rect.h;
    p.north = Automatic(args->northSize, p.H);
    p.south = Automatic(args->southSize, p.H);
    p.west = Automatic(args->westSize, p.W);
    p.east = Automatic(args->eastSize, p.W);

    // 2. and 3. The regions in slot order.
    int activableDrawn = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        Widget *c = args->children[slot];
        if (!c) continue;
        switch (slot) {
        case CARDINAL_NORTH: PlaceBand(p, c, true); break;
        case CARDINAL_SOUTH: PlaceBand(p, c, false); break;
        case CARDINAL_WEST: PlaceColumn(p, c, true); break;
        case CARDINAL_EAST: PlaceColumn(p, c, false); break;
        default: PlaceCentre(p, c); break;
        }
        if (!wIsActivable(c)) continue;
        behind.Draw(c);
        if (NoteDrawnChild(c, &activableDrawn)) layout->dynamism = 1;
    }
}

int ActivateCardinalLayout(Widget *layout) {
    CardinalArgs *args = ArgsOf(layout);
    if (!args) return 0;
    return RunLayoutFocus(layout, reinterpret_cast<LayoutArgs *>(args), {kCompassArrows, 4});
}

void CloseCardinalLayout(Widget *layout) {
    CardinalArgs *args = ArgsOf(layout);
    if (!args || !args->children) return;
    for (int slot = 0; slot < kSlots; ++slot)
        if (args->children[slot]) wAddWidgetToConstruct(layout->construct, args->children[slot]);
    free(args->children);
    args->children = nullptr;
}

}  // extern "C"
