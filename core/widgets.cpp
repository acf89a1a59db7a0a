// The widget record and the construct: creation, the four registries of what
// dies with a screen, and the closing order.
#include <stdlib.h>

#include "core/internal.h"
#include "core/kind.h"
#include "padkit/keys.h"
#include "padkit/platform.h"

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

// The descriptor of each kind id, recorded as widgets are made from them, so
// that the core can ask a widget's kind for its flags.
constexpr int kKindSlots = 32;
const KindDescriptor *gKinds[kKindSlots];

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
    return SDL_GetVideoSurface();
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    int bpp = hwtype() != 0 ? 16 : 8;
    SDL_Surface *screen = SDL_SetVideoMode(PADKIT_SCREEN_W, PADKIT_SCREEN_H, bpp, 0);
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
    construct->screen = SDL_GetVideoSurface();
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
    // The registry is searched before the widget is read: during the closing
    // pass a container may hand over a child that has already been freed.
    if (HasWidget(construct, widget)) return 0;
    if (widget->construct == construct) return 0;
    if (!RegistryAdd(construct->widgets, construct->widgetCount, widget)) return 0;
    widget->construct = construct;
    return 1;
}

int wAddFontToConstruct(Construct *construct, nSDL_Font *font) {
    if (!construct) return 0;
    return RegistryAdd(construct->fonts, construct->fontCount, font);
}

int wAddSurfaceToConstruct(Construct *construct, SDL_Surface *surface) {
    if (!construct) return 0;
    return RegistryAdd(construct->surfaces, construct->surfaceCount, surface);
}

int wAddEltToConstruct(Construct *construct, void *block) {
    if (!construct) return 0;
    return RegistryAdd(construct->elts, construct->eltCount, block);
}

int wRemoveWidgetFromConstruct(Construct *construct, Widget *widget) {
    if (!construct || !RegistryRemove(construct->widgets, construct->widgetCount, widget)) return 0;
    widget->construct = nullptr;
    return 1;
}

int wRemoveFontFromConstruct(Construct *construct, nSDL_Font *font) {
    return construct ? RegistryRemove(construct->fonts, construct->fontCount, font) : 0;
}

int wRemoveSurfaceFromConstruct(Construct *construct, SDL_Surface *surface) {
    return construct ? RegistryRemove(construct->surfaces, construct->surfaceCount, surface) : 0;
}

int wRemoveEltFromConstruct(Construct *construct, void *block) {
    return construct ? RegistryRemove(construct->elts, construct->eltCount, block) : 0;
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
    // 5. The record.
    free(widget);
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
            SDL_Rect at = (first ? first : root)->rect;
            SDL_BlitSurface(construct->savedImage, nullptr, construct->screen, &at);
        }
        SDL_FreeSurface(construct->savedImage);
        construct->savedImage = nullptr;
    }
    // 3. Close the widgets. Close functions of containers append their
    //    children, so the array and the count are read afresh each time.
    //    Closed entries stay in place: they keep a child that was freed early
    //    from being registered, and freed, a second time.
    for (int i = 0; i < construct->widgetCount; ++i) {
        Widget *widget = construct->widgets[i];
        if (widget) wCloseWidget(widget);
    }
    // 4. to 7. The registries, after the widgets whose close filled them.
    free(construct->widgets);
    for (int i = 0; i < construct->fontCount; ++i)
        if (construct->fonts[i]) nSDL_FreeFont(construct->fonts[i]);
    free(construct->fonts);
    for (int i = 0; i < construct->surfaceCount; ++i)
        if (construct->surfaces[i]) SDL_FreeSurface(construct->surfaces[i]);
    free(construct->surfaces);
    for (int i = 0; i < construct->eltCount; ++i) free(construct->elts[i]);
    free(construct->elts);
    // 8. The theme, unless the client keeps it.
    if (themeIsOurs) wCloseTheme(construct->theme);
    // 9. Show the restored screen.
    if (saveImage == 1 && construct->screen) SDL_Flip(construct->screen);
    // 10. The record.
    free(construct);
    // 11. The key that closed this screen must not act on the next one. A
    //     program that opens and closes screens without waiting for a key is
    //     not waiting here either (the key script must not run out on it).
    wPlatform_ReleaseWait(1);
    while (K_ENTER() || K_UP() || K_DOWN()) {
    }
    wPlatform_ReleaseWait(0);
}

void wRemoveWidget(Widget *widget) {
    if (!widget || !widget->parent) return;
    Widget *parent = widget->parent;
    // 1. Still freed with the construct once out of the tree.
    wAddWidgetToConstruct(parent->construct, widget);
    // 2. A window or a dialog holds one child. Only that child is taken out:
    //    removing a widget twice must not drop a child placed since.
    if (Widget **child = padkit_SingleChild(parent)) {
        if (*child == widget) *child = nullptr;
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
