// Random shapes: trees of grids, tab layouts, basic layouts, tables, maps
// and buttons, nested three deep, each of any size and place (or of the size
// its container gives it), shown full-screen under random key scripts on
// every kind of keypad. Nothing crashes or touches memory outside the screen
// (the sanitizers), every run ends (an exhausted script taps Esc; a screen
// that never let go would stop the program), nothing leaks, and the screen
// under comes back whole when the tree closes.
#include <SDL/SDL.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit.h"
#include "padkit/keyscript.h"

namespace {

const char *const kTokens[] = {"up",    "down", "left",  "right", "up",   "down", "left", "right", "click",
                               "click", "tab",  "enter", "esc",   "menu", "del",  "doc",  "a",     "~1",
                               "~300",  "up@3", "right@9000", "ctrl+up", "shift+click", "enter+click"};
constexpr unsigned kTokenCount = sizeof kTokens / sizeof kTokens[0];

// A size anywhere from nothing to well past the screen.
int Extent(fuzz::Input &in) {
    switch (in.Below(4)) {
    case 0: return static_cast<int>(in.Below(12));
    case 1: return static_cast<int>(in.Below(330));
    case 2: return static_cast<int>(in.Below(2000));
    default: return static_cast<int>(in.Below(256)) * 256 + static_cast<int>(in.Below(256));
    }
}

// Gives the widget a rectangle of its own, or leaves it to its container.
void Shape(fuzz::Input &in, Widget *widget) {
    if (!widget) return;
    switch (in.Below(3)) {
    case 0: break;
    case 1: wSetSize(widget, Extent(in), Extent(in)); break;
    default:
        wSetPosition(widget, static_cast<int>(in.Below(700)) - 350, static_cast<int>(in.Below(600)) - 300,
                     Extent(in), Extent(in));
        break;
    }
}

Widget *Node(fuzz::Input &in, int depth);

// Frees a tree that was never shown.
void Discard(Widget *tree) {
    wConstruct_DontSaveImage(wNewConstruct(tree));
    wCloseConstruct(tree);
}

// Adds `child` to `layout`; a child the layout refuses is freed.
void Add(Widget *layout, Widget *child) {
    if (child && !wAddWidget(layout, child)) Discard(child);
}

Widget *Grid(fuzz::Input &in, int depth) {
    const int columns = 1 + static_cast<int>(in.Below(4)), rows = 1 + static_cast<int>(in.Below(4));
    Widget *grid = wGridLayout(columns, rows, static_cast<int>(in.Below(2)));
    if (!grid) return nullptr;
    for (int i = 0; i < columns; ++i)
        if (in.Below(3) == 0) wGrid_SetColumnSize(grid, i, Extent(in));
    for (int i = 0; i < rows; ++i)
        if (in.Below(3) == 0) wGrid_SetRowSize(grid, i, Extent(in));
    for (int n = static_cast<int>(in.Below(columns * rows + 1)); n > 0; --n) Add(grid, Node(in, depth + 1));
    return grid;
}

Widget *Tabs(fuzz::Input &in, int depth) {
    Widget *tab = wTab();
    if (!tab) return nullptr;
    static const char *const kTitles[] = {"Un", "Deux", "Un titre bien plus long", ""};
    for (int n = static_cast<int>(in.Below(4)); n > 0; --n) {
        Widget *page = Node(in, depth + 1);
        if (page && !wTab_AddExTab(tab, kTitles[in.Below(4)], page, static_cast<Uint8>(in.Below(2)))) Discard(page);
    }
    return tab;
}

Widget *Basic(fuzz::Input &in, int depth) {
    Widget *layout = wBasicLayout(static_cast<int>(in.Below(2)));
    if (!layout) return nullptr;
    for (int n = 1 + static_cast<int>(in.Below(3)); n > 0; --n) Add(layout, Node(in, depth + 1));
    return layout;
}

Widget *Table(fuzz::Input &in) {
    Widget *table = wTable(1 + static_cast<int>(in.Below(4)), 1 + static_cast<int>(in.Below(5)), nullptr);
    if (!table) return nullptr;
    for (int n = static_cast<int>(in.Below(24)); n > 0; --n) {
        if (in.Below(2))
            wTable_AddInt(table, in.Int32());
        else
            wTable_AddString(table, in.Below(4) ? "cellule" : "une cellule bien trop longue pour sa colonne");
    }
    return table;
}

Widget *Map(fuzz::Input &in) {
    const int vc = 1 + static_cast<int>(in.Below(4)), vr = 1 + static_cast<int>(in.Below(4));
    Widget *map = wMap(vc, vc + static_cast<int>(in.Below(3)), vr, vr + static_cast<int>(in.Below(3)),
                       static_cast<int>(in.Below(8)), static_cast<int>(in.Below(2)));
    if (!map) return nullptr;
    for (int n = static_cast<int>(in.Below(16)); n > 0; --n) {
        const int side = 1 + static_cast<int>(in.Below(48));
        SDL_Surface *picture = SDL_CreateRGBSurface(0, side, 1 + static_cast<int>(in.Below(48)), 16, 0, 0, 0, 0);
        if (!picture) continue;
        SDL_FillRect(picture, nullptr, static_cast<Uint32>(side * 977));
        const int before = static_cast<MapArgs *>(map->args)->elementCount;
        wMap_AddElement(map, picture, nullptr);
        // A picture the map did not take stays ours.
        if (static_cast<MapArgs *>(map->args)->elementCount == before) SDL_FreeSurface(picture);
    }
    return map;
}

Widget *Node(fuzz::Input &in, int depth) {
    const unsigned kind = depth >= 3 ? 3 + in.Below(3) : in.Below(6);
    Widget *widget = nullptr;
    switch (kind) {
    case 0: widget = Grid(in, depth); break;
    case 1: widget = Tabs(in, depth); break;
    case 2: widget = Basic(in, depth); break;
    case 3: widget = Table(in); break;
    case 4: widget = Map(in); break;
    default: widget = wButton(in.Below(2) ? "Bouton" : "", static_cast<int>(in.Below(3))); break;
    }
    Shape(in, widget);
    return widget;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::StartScreens();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    fuzz::FreshKeypad(in);
    // The tree first, from the front of the input; the keys from the rest.
    Widget *root = wBasicLayout(0);
    if (!root) abort();
    wSetPosition(root, 0, 0, PADKIT_SCREEN_W, PADKIT_SCREEN_H);
    Add(root, Node(in, 0));
    std::string script = "~50";
    for (int i = 0; i < 120 && !in.empty(); ++i) script += std::string(" ") + kTokens[in.Below(kTokenCount)];
    if (!wKeys_Script(script.c_str())) abort();

    SDL_Surface *screen = SDL_GetVideoSurface();
    for (int y = 0; y < screen->h; ++y) {
        SDL_Rect row = {0, static_cast<Sint16>(y), static_cast<Uint16>(screen->w), 1};
        SDL_FillRect(screen, &row, SDL_MapRGB(screen->format, 5 * y, 255 - y, 2 * y));
    }
    SDL_Surface *before = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    if (!before) return 0;
    wExecConstruct(root, nullptr);
    FUZZ_CHECK(memcmp(before->pixels, screen->pixels, static_cast<size_t>(screen->pitch) * screen->h) == 0);
    SDL_FreeSurface(before);
    return 0;
}
