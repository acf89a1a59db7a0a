#include "support/test_widgets.h"

#include <stdlib.h>

#include "core/internal.h"
#include "core/kind.h"

namespace {

struct PatchArgs {
    Uint32 colour;
    // Stays 0 until SetPatchColour, so an uncoloured patch counts its drawings without touching
    // the screen.
    int painted;
    int draws;
};

struct BoxArgs {
    LayoutArgs header;  // first, as every container's
    int draws;
    int activations;
};

struct FrameArgs {
    Widget *child;  // first, as a window's or dialog's
    int draws;
    int activations;
};

void DrawPatch(Widget *patch) {
    PatchArgs *args = static_cast<PatchArgs *>(patch->args);
    ++args->draws;
    if (args->painted) DrawFillRect(padkit_Screen(patch), &patch->rect, args->colour);
}

int AddBox(Widget *box, Widget *child, int place) {
    LayoutArgs *h = &static_cast<BoxArgs *>(box->args)->header;
    // With two children, place 1 replaces the second, while -1 and 2 both append. The old child is
    // registered first, because overwriting the entry drops the box's pointer to it.
    if (place >= 0 && place < h->count) {
        wAddWidgetToConstruct(box->construct, h->children[place]);
        h->children[place] = child;
        return 1;
    }
    // The result goes to a temporary, so a failed growth returns 0 with the old array and count
    // still in place.
    void *grown = padkit_realloc(h->children, sizeof(Widget *) * (h->count + 1));
    if (!grown) return 0;
    h->children = static_cast<Widget **>(grown);
    h->children[h->count++] = child;
    return 1;
}

void DrawBox(Widget *box) {
    BoxArgs *args = static_cast<BoxArgs *>(box->args);
    ++args->draws;
    for (int i = 0; i < args->header.count; ++i) wDrawWidget(args->header.children[i]);
}

int ActivateBox(Widget *box) {
    BoxArgs *args = static_cast<BoxArgs *>(box->args);
    ++args->activations;
    LayoutArgs *h = &args->header;
    // With three children, current may be 0 to 2; any other value answers 0 without indexing the
    // array. The activation has been counted by then.
    if (h->count == 0 || h->current < 0 || h->current >= h->count) return 0;
    return wActivateWidget(h->children[h->current]);
}

void CloseBox(Widget *box) {
    LayoutArgs *h = &static_cast<BoxArgs *>(box->args)->header;
    // The children are registered while the array can still be read; it is freed only afterwards.
    for (int i = 0; i < h->count; ++i) wAddWidgetToConstruct(box->construct, h->children[i]);
    free(h->children);
    h->children = nullptr;
}

int AddFrame(Widget *frame, Widget *child, int place) {
    // A frame has one place, so only -1 is accepted; any other place answers 0 and keeps the
    // present child.
    if (place != -1) return 0;
    FrameArgs *args = static_cast<FrameArgs *>(frame->args);
    wAddWidgetToConstruct(frame->construct, args->child);
    args->child = child;
    return 1;
}

void DrawFrame(Widget *frame) {
    FrameArgs *args = static_cast<FrameArgs *>(frame->args);
    ++args->draws;
    wDrawWidget(args->child);
}

int ActivateFrame(Widget *frame) {
    FrameArgs *args = static_cast<FrameArgs *>(frame->args);
    ++args->activations;
    // A frame without a child answers 0, yet the run is still counted.
    return args->child ? wActivateWidget(args->child) : 0;
}

void CloseFrame(Widget *frame) {
    wAddWidgetToConstruct(frame->construct, static_cast<FrameArgs *>(frame->args)->child);
}

// The flags of the real kinds that the core asks about.
unsigned FlagsOfKind(int type) {
    switch (type) {
    case WIDGET_WINDOW: return KIND_SINGLE_CHILD;
    case WIDGET_DIALOG: return KIND_SINGLE_CHILD | KIND_DIALOG;
    case WIDGET_TAB_LAYOUT: return KIND_OWN_CHILDREN;
    case WIDGET_LIST: return KIND_HIDDEN_WITHOUT_BOUNDS;
    case WIDGET_PIXMAP: return KIND_ANY_SIZE;
    default: return 0;
    }
}

}  // namespace

Widget *NewBareWidget(int type, size_t argsSize) {
    // One descriptor per kind id, kept for the program's life as the core
    // expects of descriptors; only the args size changes between calls.
    static KindDescriptor kinds[32];
    // Ids 0 to 31 have a table entry; any other gives null before the table is touched.
    if (type < 0 || type >= 32) return nullptr;
    KindDescriptor &kind = kinds[type];
    kind.type = type;
    kind.argsSize = argsSize;
    kind.flags = FlagsOfKind(type);
    return padkit_NewWidgetOf(&kind);
}

Widget *NewPatch(int x, int y, int w, int h, int type) {
    Widget *patch = NewBareWidget(type, sizeof(PatchArgs));
    if (!patch) return nullptr;
    wSetPosition(patch, x, y, w, h);
    patch->drawFn = DrawPatch;
    patch->activateFn = nullptr;
    patch->closeFn = nullptr;
    patch->addFn = nullptr;
    return patch;
}

void SetPatchColour(Widget *patch, Uint8 r, Uint8 g, Uint8 b) {
    PatchArgs *args = static_cast<PatchArgs *>(patch->args);
    args->colour = RGB(r, g, b);
    args->painted = 1;
}

int DrawsOf(Widget *widget) {
    if (widget->drawFn == DrawPatch) return static_cast<PatchArgs *>(widget->args)->draws;
    if (widget->drawFn == DrawBox) return static_cast<BoxArgs *>(widget->args)->draws;
    if (widget->drawFn == DrawFrame) return static_cast<FrameArgs *>(widget->args)->draws;
    return -1;
}

int ActivationsOf(Widget *widget) {
    // The activate slot tells the args struct apart; a patch, or a box whose slot was cleared,
    // gives -1.
    if (widget->activateFn == ActivateBox) return static_cast<BoxArgs *>(widget->args)->activations;
    if (widget->activateFn == ActivateFrame) return static_cast<FrameArgs *>(widget->args)->activations;
    return -1;
}

Widget *NewBox(int x, int y, int w, int h, int type) {
    Widget *box = NewBareWidget(type, sizeof(BoxArgs));
    if (!box) return nullptr;
    wSetPosition(box, x, y, w, h);
    box->isLayout = 1;
    box->drawFn = DrawBox;
    box->activateFn = ActivateBox;
    box->closeFn = CloseBox;
    box->addFn = AddBox;
    return box;
}

Widget *NewFrame(int type, int x, int y, int w, int h) {
    Widget *frame = NewBareWidget(type, sizeof(FrameArgs));
    if (!frame) return nullptr;
    wSetPosition(frame, x, y, w, h);
    frame->isLayout = 1;
    frame->drawFn = DrawFrame;
    frame->activateFn = ActivateFrame;
    frame->closeFn = CloseFrame;
    frame->addFn = AddFrame;
    return frame;
}
