// The widget record and the construct: creation, the four registries of what
// dies with a screen, and the closing order.
#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "core/kind.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "platform/video.h"

namespace {

// Appends `item` to a registry unless it is null or already there. The array
// grows by exactly one entry; when it cannot, the registry is left as it was.
template <typename T>
int RegistryAdd(T **&array, int &count, T *item) {
    if (!item) return 0;
    for (int i = 0; i < count; ++i)
        if (array[i] == item) return 0;
    void *grown = padkit_realloc(array, sizeof(T *) * (count + 1));
    if (!grown) return 0;
    array = static_cast<T **>(grown);
    array[count++] = item;
    return 1;
}

// Forgets the first entry equal to `item` (the slot becomes null, the count
// stays, the item goes back to the caller).
template <typename T>
int RegistryRemove(T **array, int count, T *item) {
    if (!item) return 0;
    for (int i = 0; i < count; ++i) {
        if (array[i] == item) {
            array[i] = nullptr;
            return 1;
        }
    }
    return 0;
}

// ---- The closing pass ----
//
// While wCloseConstruct runs, a hand-over must never fail: a close slot has
// no way to report it, and what it hands over would belong to no one. The
// pass therefore keeps, without allocating, whatever the registries cannot
// take:
// - a widget is queued through its `parent` field (no longer read once its
//   container is closing) and closed after the registry's widgets;
// - a font, surface, element or menu is held in a bin: the pass starts with
//   two bins of its own, and the record of every widget it closes becomes one
//   more bin instead of being freed at once. A widget's close hands over at
//   most PADKIT_HANDOVER_MAX objects, and every record holds at least that
//   many, so the bins never run out.
// Held objects and queued widgets are refused when handed over again, as
// registered ones are, so each is released once, at the end of the pass.

// Objects one bin holds: what fits in a widget record besides the chain.
constexpr int kHeldPerBin =
    static_cast<int>((sizeof(Widget) - 2 * sizeof(void *)) / (sizeof(void *) + 1));

struct HeldBin {
    HeldBin *next;
    int used;
    void *items[kHeldPerBin];
    unsigned char releases[kHeldPerBin];  // index in gReleases
};
static_assert(sizeof(HeldBin) <= sizeof(Widget), "a closed record must hold a bin");
static_assert(kHeldPerBin >= PADKIT_HANDOVER_MAX, "a bin holds one widget's hand-overs");

struct ClosingPass {
    Construct *construct;
    ClosingPass *outer;  // a pass running when this one began (nested closes)
    // Two widgets may be closing at once (a dialog and one of its buttons):
    // their hand-overs fit here before their records become bins.
    HeldBin own[2];
    HeldBin *retired;  // closed records, freed when the pass ends
    Widget *queueHead;
    Widget *queueTail;
    // The registries are never grown: every hand-over is queued or held (a
    // tree freed without allocating, padkit_DiscardTree).
    bool noGrowth;
};

ClosingPass *gPass;

// The release functions of held objects, by the index a bin stores.
constexpr int kReleaseSlots = 16;
void (*gReleases[kReleaseSlots])(void *);

int ReleaseIndex(void (*release)(void *)) {
    for (int i = 0; i < kReleaseSlots; ++i) {
        if (gReleases[i] == release) return i;
        if (!gReleases[i]) {
            gReleases[i] = release;
            return i;
        }
    }
    return -1;
}

void ReleaseFont(void *font) { nSDL_FreeFont(static_cast<nSDL_Font *>(font)); }
void ReleaseSurface(void *surface) { SDL_FreeSurface(static_cast<SDL_Surface *>(surface)); }
void ReleaseBlock(void *block) { free(block); }

ClosingPass *PassOf(const Construct *construct) {
    for (ClosingPass *pass = gPass; pass; pass = pass->outer)
        if (construct && pass->construct == construct) return pass;
    return nullptr;
}

// Calls act(bin) for the pass's own bins, then for every retired record.
template <typename Act>
void ForEachBin(ClosingPass *pass, Act act) {
    act(&pass->own[0]);
    act(&pass->own[1]);
    for (HeldBin *bin = pass->retired; bin; bin = bin->next) act(bin);
}

// The slot holding `object`, as a bin and an index; bin null when none.
struct HeldSlot {
    HeldBin *bin;
    int index;
};

HeldSlot FindHeld(ClosingPass *pass, const void *object) {
    HeldSlot found = {nullptr, 0};
    ForEachBin(pass, [&](HeldBin *bin) {
        for (int i = 0; i < bin->used && !found.bin; ++i)
            if (bin->items[i] == object) found = {bin, i};
    });
    return found;
}

int Hold(ClosingPass *pass, void *object, void (*release)(void *)) {
    const int index = ReleaseIndex(release);
    HeldBin *room = nullptr;
    ForEachBin(pass, [&](HeldBin *bin) {
        if (!room && bin->used < kHeldPerBin) room = bin;
    });
    // Only a kind breaking the PADKIT_HANDOVER_MAX rule gets here: the object
    // stays the caller's. Released at once, it could still be reachable (a
    // shared one), or be handed over and released again.
    if (!room || index < 0) return 0;
    room->items[room->used] = object;
    room->releases[room->used] = static_cast<unsigned char>(index);
    ++room->used;
    return 1;
}

int Unhold(ClosingPass *pass, const void *object) {
    HeldSlot slot = FindHeld(pass, object);
    if (!slot.bin) return 0;
    HeldBin *bin = slot.bin;
    --bin->used;
    bin->items[slot.index] = bin->items[bin->used];
    bin->releases[slot.index] = bin->releases[bin->used];
    return 1;
}

bool IsRetired(ClosingPass *pass, const Widget *widget) {
    for (HeldBin *bin = pass->retired; bin; bin = bin->next)
        if (static_cast<const void *>(bin) == static_cast<const void *>(widget)) return true;
    return false;
}

// The record of a widget the pass has closed becomes an empty bin.
void Retire(ClosingPass *pass, Widget *widget) {
    memset(widget, 0, sizeof(Widget));
    HeldBin *bin = reinterpret_cast<HeldBin *>(widget);
    bin->next = pass->retired;
    pass->retired = bin;
}

void Enqueue(ClosingPass *pass, Widget *widget) {
    widget->parent = nullptr;
    if (pass->queueTail)
        pass->queueTail->parent = widget;
    else
        pass->queueHead = widget;
    pass->queueTail = widget;
}

// Takes `widget` out of the queue; 0 when it is not there.
int Unqueue(ClosingPass *pass, const Widget *widget) {
    Widget *before = nullptr;
    for (Widget *w = pass->queueHead; w; before = w, w = w->parent) {
        if (w != widget) continue;
        if (before)
            before->parent = w->parent;
        else
            pass->queueHead = w->parent;
        if (pass->queueTail == w) pass->queueTail = before;
        w->parent = nullptr;
        return 1;
    }
    return 0;
}

Widget *Dequeue(ClosingPass *pass) {
    Widget *widget = pass->queueHead;
    if (!widget) return nullptr;
    pass->queueHead = widget->parent;
    if (!pass->queueHead) pass->queueTail = nullptr;
    return widget;
}

// Releases what the bins hold, then frees the retired records.
void EndPass(ClosingPass *pass) {
    ForEachBin(pass, [](HeldBin *bin) {
        for (int i = 0; i < bin->used; ++i) gReleases[bin->releases[i]](bin->items[i]);
        bin->used = 0;
    });
    while (HeldBin *bin = pass->retired) {
        pass->retired = bin->next;
        free(bin);
    }
}

bool Has(void *const *array, int count, const void *item) {
    for (int i = 0; i < count; ++i)
        if (array[i] == item) return true;
    return false;
}

// A font, surface or element handed over: registered, or held by the
// closing pass when the registry cannot grow.
template <typename T>
int AddForeign(Construct *construct, T **&array, int &count, T *item, void (*release)(void *)) {
    if (!construct || !item) return 0;
    if (Has(reinterpret_cast<void *const *>(array), count, item)) return 0;
    ClosingPass *pass = PassOf(construct);
    if (pass && FindHeld(pass, item).bin) return 0;
    if (!(pass && pass->noGrowth) && RegistryAdd(array, count, item)) return 1;
    if (!pass) return 0;
    return Hold(pass, item, release);
}

template <typename T>
int RemoveForeign(Construct *construct, T **array, int count, T *item) {
    if (!construct || !item) return 0;
    if (RegistryRemove(array, count, item)) return 1;
    ClosingPass *pass = PassOf(construct);
    return pass ? Unhold(pass, item) : 0;
}

// The descriptor of each kind id, recorded as widgets are made from them, so
// that the core can ask a widget's kind for its flags.
constexpr int kKindSlots = 32;
const KindDescriptor *gKinds[kKindSlots];

// The removals kinds named with padkit_SetChildRemover, by kind id, with the
// descriptor they were named for: a widget of the same id made from another
// descriptor does not use them.
struct ChildRemover {
    const KindDescriptor *kind;
    void (*remove)(Widget *container, Widget *child);
};
ChildRemover gRemovers[kKindSlots];

bool HasWidget(const Construct *construct, const Widget *widget) {
    for (int i = 0; i < construct->widgetCount; ++i)
        if (construct->widgets[i] == widget) return true;
    return false;
}

}  // namespace

extern "C" {

// ---- Helpers of core/internal.h ----

Widget *padkit_NewWidgetOf(const KindDescriptor *kind) {
    if (!kind) return nullptr;
    Widget *widget = static_cast<Widget *>(padkit_calloc(1, sizeof(Widget)));
    if (!widget) return nullptr;
    if (kind->argsSize > 0) {
        widget->args = padkit_calloc(1, kind->argsSize);
        if (!widget->args) {
            free(widget);
            return nullptr;
        }
    }
    widget->type = kind->type;
    widget->rect = kind->rect;
    widget->displayBounds = kind->displayBounds;
    widget->widthMode = kind->widthMode;
    widget->heightMode = kind->heightMode;
    widget->dynamism = kind->dynamism;
    widget->isLayout = kind->isLayout;
    widget->drawFn = kind->drawFn;
    widget->activateFn = kind->activateFn;
    widget->closeFn = kind->closeFn;
    widget->addFn = kind->addFn;
    if (kind->type >= 0 && kind->type < kKindSlots) gKinds[kind->type] = kind;
    return widget;
}

Widget *padkit_DiscardWidget(Widget *widget) {
    if (widget) {
        free(widget->args);
        free(widget);
    }
    return nullptr;
}

const KindDescriptor *padkit_KindOf(const Widget *widget) {
    if (!widget || widget->type < 0 || widget->type >= kKindSlots) return nullptr;
    return gKinds[widget->type];
}

void padkit_SetChildRemover(const KindDescriptor *kind, void (*remove)(Widget *container, Widget *child)) {
    if (!kind || kind->type < 0 || kind->type >= kKindSlots) return;
    gRemovers[kind->type] = ChildRemover{remove ? kind : nullptr, remove};
}

int padkit_KindHas(const Widget *widget, unsigned flags) {
    const KindDescriptor *kind = padkit_KindOf(widget);
    return kind && (kind->flags & flags) == flags ? 1 : 0;
}

Construct *padkit_Construct(Widget *widget) {
    for (Widget *w = widget; w; w = w->parent)
        if (w->construct) return w->construct;
    return nullptr;
}

SDL_Surface *padkit_Screen(Widget *widget) {
    Construct *construct = padkit_Construct(widget);
    if (construct && construct->screen) return construct->screen;
    return wPlatform_Screen();
}

Theme *padkit_Theme(Widget *widget) {
    Construct *construct = padkit_Construct(widget);
    return construct ? construct->theme : nullptr;
}

Widget *padkit_RegistryRoot(Construct *construct) {
    return construct && construct->widgetCount > 0 ? construct->widgets[0] : nullptr;
}

int padkit_HasSingleChild(Widget *widget) { return padkit_KindHas(widget, KIND_SINGLE_CHILD); }

Widget **padkit_SingleChild(Widget *widget) {
    if (!padkit_HasSingleChild(widget) || !widget->args) return nullptr;
    // Window and dialog records both begin with their child.
    return static_cast<Widget **>(widget->args);
}

LayoutArgs *padkit_LayoutArgs(Widget *widget) {
    if (!widget || !widget->isLayout || !widget->args || padkit_HasSingleChild(widget)) return nullptr;
    return static_cast<LayoutArgs *>(widget->args);
}

// ---- Video ----

SDL_Surface *wInitSDL(void) {
    int bpp = hwtype() != 0 ? 16 : 8;
    SDL_Surface *screen = padkit_PlatformOpenScreen(PADKIT_SCREEN_W, PADKIT_SCREEN_H, bpp);
    // The handheld has no pointer: a desktop's mouse cursor must not be drawn
    // into the screen the toolkit paints.
    if (screen) SDL_ShowCursor(SDL_DISABLE);
    wPlatform_PrepareScreen(screen);
    return screen;
}

// ---- Construct ----

Construct *wNewConstruct(Widget *root) {
    if (!root) return nullptr;
    Construct *construct = static_cast<Construct *>(padkit_calloc(1, sizeof(Construct)));
    if (!construct) return nullptr;
    construct->widgets = static_cast<Widget **>(padkit_malloc(sizeof(Widget *)));
    if (!construct->widgets) {
        free(construct);
        return nullptr;
    }
    construct->screen = wPlatform_Screen();
    construct->theme = nullptr;
    construct->saveImage = 1;
    construct->savedImage = nullptr;
    construct->singleActivable = 1;
    construct->widgets[0] = root;
    construct->widgetCount = 1;
    // A navigation key held as the very first widget is activated moves the
    // focus from somewhere inside the screen rather than from a stale place.
    construct->activeRect = root->rect;
    root->construct = construct;
    return construct;
}

Construct *wGetConstruct(Widget *widget) { return widget ? widget->construct : nullptr; }

void wConstruct_SaveImage(Construct *construct) {
    if (construct) construct->saveImage = 1;
}

void wConstruct_DontSaveImage(Construct *construct) {
    if (construct) construct->saveImage = 0;
}

void wConstruct_SetCustomTheme(Construct *construct, Theme *theme) {
    if (!construct || !theme || construct->theme == theme) return;
    // A theme the client keeps (bit 16 on the root) is the client's to close.
    Widget *root = padkit_RegistryRoot(construct);
    if (!root || wIsFreedArg(root, FREED_THEME)) wCloseTheme(construct->theme);
    construct->theme = theme;
}

int wAddWidgetToConstruct(Construct *construct, Widget *widget) {
    if (!construct || !widget) return 0;
    // The registry and the retired records are searched before the widget is
    // read: during the closing pass a container may hand over a child that
    // has already been closed.
    if (HasWidget(construct, widget)) return 0;
    ClosingPass *pass = PassOf(construct);
    if (pass && IsRetired(pass, widget)) return 0;
    if (widget->construct == construct) return 0;
    if (!(pass && pass->noGrowth) && RegistryAdd(construct->widgets, construct->widgetCount, widget)) {
        widget->construct = construct;
        return 1;
    }
    if (!pass) return 0;
    // No room while closing: the pass closes it after the registry's widgets.
    widget->construct = construct;
    Enqueue(pass, widget);
    return 1;
}

int wAddFontToConstruct(Construct *construct, nSDL_Font *font) {
    return construct ? AddForeign(construct, construct->fonts, construct->fontCount, font, ReleaseFont)
                     : 0;
}

int wAddSurfaceToConstruct(Construct *construct, SDL_Surface *surface) {
    return construct ? AddForeign(construct, construct->surfaces, construct->surfaceCount, surface,
                                  ReleaseSurface)
                     : 0;
}

int wAddEltToConstruct(Construct *construct, void *block) {
    return construct ? AddForeign(construct, construct->elts, construct->eltCount, block, ReleaseBlock)
                     : 0;
}

int wRemoveWidgetFromConstruct(Construct *construct, Widget *widget) {
    if (!construct || !widget) return 0;
    if (!RegistryRemove(construct->widgets, construct->widgetCount, widget)) {
        // A widget the closing pass queued is given back as a registered one.
        ClosingPass *pass = PassOf(construct);
        if (!pass || !Unqueue(pass, widget)) return 0;
    }
    widget->construct = nullptr;
    return 1;
}

int wRemoveFontFromConstruct(Construct *construct, nSDL_Font *font) {
    return construct ? RemoveForeign(construct, construct->fonts, construct->fontCount, font) : 0;
}

int wRemoveSurfaceFromConstruct(Construct *construct, SDL_Surface *surface) {
    return construct ? RemoveForeign(construct, construct->surfaces, construct->surfaceCount, surface)
                     : 0;
}

int wRemoveEltFromConstruct(Construct *construct, void *block) {
    return construct ? RemoveForeign(construct, construct->elts, construct->eltCount, block) : 0;
}

// ---- Hand-over helpers of core/internal.h ----

int padkit_KeepWidget(Construct *construct, Widget *widget) {
    if (!construct || !widget) return 1;
    if (HasWidget(construct, widget) || widget->construct == construct) return 1;
    return wAddWidgetToConstruct(construct, widget);
}

int padkit_Closing(Construct *construct) { return PassOf(construct) ? 1 : 0; }

int padkit_HasElt(Construct *construct, void *block) {
    return construct && Has(construct->elts, construct->eltCount, block) ? 1 : 0;
}

int padkit_GrowElts(Construct *construct, int n) {
    if (!construct || n < 0) return -1;
    const int at = construct->eltCount;
    if (n == 0) return at;
    if (ClosingPass *pass = PassOf(construct))
        if (pass->noGrowth) return -1;
    void *grown = padkit_realloc(construct->elts, sizeof(void *) * (at + n));
    if (!grown) return -1;
    construct->elts = static_cast<void **>(grown);
    for (int i = at; i < at + n; ++i) construct->elts[i] = nullptr;
    construct->eltCount = at + n;
    return at;
}

int padkit_Hold(Construct *construct, void *object, void (*release)(void *)) {
    ClosingPass *pass = PassOf(construct);
    if (!pass || !object || !release) return 0;
    return FindHeld(pass, object).bin ? 1 : Hold(pass, object, release);
}

int padkit_IsHeld(Construct *construct, const void *object) {
    ClosingPass *pass = PassOf(construct);
    return pass && object && FindHeld(pass, object).bin ? 1 : 0;
}

int padkit_Unhold(Construct *construct, const void *object) {
    ClosingPass *pass = PassOf(construct);
    return pass && object ? Unhold(pass, object) : 0;
}

// ---- Widget fields ----

void wSetFreedArgs(Widget *widget, int mask) {
    if (widget) widget->freedArgs = mask;
}

int wIsFreedArg(Widget *widget, int bit) {
    if (!widget || bit <= 0) return 0;
    return (widget->freedArgs / bit) % 2 == 0 ? 1 : 0;
}

void wSetCustomArgs(Widget *widget, void *data, void (*releaseFunction)(void *)) {
    if (!widget) return;
    widget->customArgs = data;
    widget->customArgsFree = releaseFunction;
}

// ---- Closing ----

void wCloseWidget(Widget *widget) {
    if (!widget) return;
    ClosingPass *pass = PassOf(widget->construct);
    // 1. The own background goes to the construct, so that a background shared
    //    by several widgets is freed once.
    if (widget->background && wIsFreedArg(widget, FREED_BACKGROUNDS)) {
        wAddEltToConstruct(widget->construct, widget->background);
        wAddSurfaceToConstruct(widget->construct, widget->background->image);
    }
    // 2. What the kind owns, mostly handed to the construct as well.
    if (widget->closeFn) widget->closeFn(widget);
    // 3. The kind record.
    free(widget->args);
    // 4. Client data.
    if (widget->customArgs) {
        if (widget->customArgsFree)
            widget->customArgsFree(widget->customArgs);
        else
            free(widget->customArgs);
    }
    // 5. The record; in the closing pass it holds what finds no registry
    //    room until the pass ends.
    if (pass)
        Retire(pass, widget);
    else
        free(widget);
}

namespace {

// Steps 3 to 7 of wCloseConstruct: closes the registry's widgets (and, first,
// `first` when not null, a root queued instead of registered), then frees
// the registries and what the pass held. Without `first` the registries may
// grow as close functions hand things over; with it nothing is allocated.
void CloseEverything(Construct *construct, Widget *first) {
    // Close functions of containers append their children, so the array and
    // the count are read afresh each time. Closed entries stay in place: they
    // keep a child that was closed early from being registered, and closed,
    // a second time. Widgets the registry had no room for are queued and
    // closed after it.
    ClosingPass pass = {};
    pass.construct = construct;
    pass.outer = gPass;
    pass.noGrowth = first != nullptr;
    gPass = &pass;
    if (first) {
        first->construct = construct;
        Enqueue(&pass, first);
    }
    int next = 0;
    for (;;) {
        if (next < construct->widgetCount) {
            Widget *widget = construct->widgets[next++];
            if (widget) wCloseWidget(widget);
        } else if (Widget *queued = Dequeue(&pass)) {
            wCloseWidget(queued);
        } else {
            break;
        }
    }
    // The registries, after the widgets whose close filled them.
    free(construct->widgets);
    for (int i = 0; i < construct->fontCount; ++i)
        if (construct->fonts[i]) nSDL_FreeFont(construct->fonts[i]);
    free(construct->fonts);
    for (int i = 0; i < construct->surfaceCount; ++i)
        if (construct->surfaces[i]) SDL_FreeSurface(construct->surfaces[i]);
    free(construct->surfaces);
    for (int i = 0; i < construct->eltCount; ++i) free(construct->elts[i]);
    free(construct->elts);
    // What the registries had no room for, then the retired records.
    gPass = pass.outer;
    EndPass(&pass);
}

}  // namespace

void padkit_DiscardTree(Widget *root) {
    // A tree already handed to a construct belongs to it.
    if (!root || root->construct) return;
    // A construct of the call's own, whose registries stay empty: the pass
    // queues every widget and holds every resource handed over, so nothing
    // is allocated and nothing can be lost for want of memory.
    Construct construct = {};
    CloseEverything(&construct, root);
}

void wCloseConstruct(Widget *root) {
    if (!root || !root->construct) return;
    Construct *construct = root->construct;
    // 1. Read before anything is freed.
    const Uint8 saveImage = construct->saveImage;
    const int themeIsOurs = wIsFreedArg(root, FREED_THEME);
    // 2. Put back what lay under the screen.
    if (construct->savedImage) {
        if (saveImage == 1 && construct->screen) {
            Widget *first = padkit_RegistryRoot(construct);
            padkit_RestoreUnder(construct, (first ? first : root)->rect);
        }
        padkit::GiveBackCopy(construct->savedImage);
        construct->savedImage = nullptr;
    }
    // 3. to 7.
    CloseEverything(construct, nullptr);
    // 8. The theme, unless the client keeps it.
    if (themeIsOurs) wCloseTheme(construct->theme);
    // 9. Show the restored screen.
    if (saveImage == 1 && construct->screen) padkit_Present(construct->screen);
    // 10. The record.
    free(construct);
    // 11. The key that closed this screen must not act on the next one:
    //     Enter, Up and Down, and also Esc and Click, which end most screens
    //     (an Esc still held would cancel the next screen as soon as it
    //     starts). A program that opens and closes screens without waiting
    //     for a key is not waiting here either (the key script must not run
    //     out on it).
    wPlatform_ReleaseWait(1);
    padkit::WaitWhile([] { return K_ENTER() || K_UP() || K_DOWN() || K_ESC() || K_CLICK(); });
    wPlatform_ReleaseWait(0);
}

void wRemoveWidget(Widget *widget) {
    if (!widget || !widget->parent) return;
    Widget *parent = widget->parent;
    // 1. Still freed with the construct once out of the tree; when the
    //    registry cannot take it, it stays where it is rather than belong to
    //    no one.
    if (!padkit_KeepWidget(parent->construct, widget)) return;
    // 2. A window or a dialog holds one child. Only that child is taken out:
    //    removing a widget twice must not drop a child placed since.
    if (Widget **child = padkit_SingleChild(parent)) {
        if (*child == widget) *child = nullptr;
        return;
    }
    // A kind that keeps more per child than the header takes it out itself.
    const KindDescriptor *kind = padkit_KindOf(parent);
    if (kind && gRemovers[kind->type].kind == kind) {
        gRemovers[kind->type].remove(parent, widget);
        return;
    }
    // 3. Other containers.
    LayoutArgs *layout = padkit_LayoutArgs(parent);
    if (!layout || layout->count <= 0 || !layout->children) return;
    int at = -1;
    for (int i = 0; i < layout->count; ++i) {
        if (layout->children[i] == widget) {
            at = i;
            break;
        }
    }
    if (at < 0) return;
    // Slots and cells keep their places: only this one becomes empty.
    if (padkit_KindHas(parent, KIND_FIXED_SLOTS)) {
        layout->children[at] = nullptr;
        return;
    }
    for (int i = at; i + 1 < layout->count; ++i) layout->children[i] = layout->children[i + 1];
    --layout->count;
    if (layout->count == 0) {
        free(layout->children);
        layout->children = nullptr;
    }
    // An empty container starts again at its first slot, as a new one does,
    // rather than at index -1.
    if (layout->current >= layout->count) layout->current = layout->count > 0 ? layout->count - 1 : 0;
}

}  // extern "C"
