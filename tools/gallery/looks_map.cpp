// Looks of the map and the table: a map idle, with its cursor and a
// selection, scrolled with both bars; a table that fits, one that scrolls
// (faded bar, then scrolling), and on the grey screen.
#include "tools/gallery/gallery.h"

namespace {

// A 24 x 24 tile: a coloured square on a light ground.
SDL_Surface *Tile(int i) {
    SDL_Surface *tile = SDL_CreateRGBSurface(0, 24, 24, 16, 0, 0, 0, 0);
    if (!tile) return nullptr;
    SDL_FillRect(tile, nullptr, SDL_MapRGB(tile->format, 240, 240, 230));
    SDL_Rect inner = {3, 3, 18, 18};
    SDL_FillRect(tile, &inner,
                 SDL_MapRGB(tile->format, static_cast<Uint8>(40 * i), static_cast<Uint8>(200 - 20 * i), 160));
    return tile;
}

Widget *Tiles(int visibleColumns, int columns, int visibleRows, int rows, int count) {
    Widget *map = wMap(visibleColumns, columns, visibleRows, rows, 2, 1);
    for (int i = 0; i < count; ++i) wMap_AddElement(map, Tile(i), nullptr);
    return map;
}

Widget *SmallMap() { return Tiles(4, 4, 2, 2, 7); }
Widget *ScrolledMap() { return Tiles(3, 5, 2, 4, 17); }

Widget *SmallTable() {
    return wTable(3, 3, "-s-s-s -s-i-f -s-i-f", "Name", "Qty", "Price", "Pen", 3, 1.5, "Ink", -12,
                  0.25);
}

Widget *LongTable() {
    return wTable(2, 3, "-s-i -s-i -s-i -s-i -s-i -s-i", "one", 1, "two", 2, "three", 3, "four", 4,
                  "five", 5, "six", 6);
}

const gallery::Look kLooks[] = {
    {"map-idle", [] { gallery::Draw(SmallMap()); }, "shot:"},
    {"map-cursor-selected", [] { gallery::Run(SmallMap()); }, "~50 right click down shot: esc"},
    {"map-scrolled", [] { gallery::Run(ScrolledMap()); }, "~50 right right right down down shot: esc"},
    {"table-fits", [] { gallery::Draw(SmallTable()); }, "shot:"},
    {"table-faded-bar", [] { gallery::Draw(gallery::DialogOf("Table", {LongTable()})); }, "shot:"},
    {"table-scrolling", [] { gallery::Run(LongTable()); }, "~50 down down shot: esc"},
    {"table-grey", [] { gallery::Draw(SmallTable()); }, "shot:", gallery::kGrey},
};
PADKIT_GALLERY_LOOKS(kLooks);

}  // namespace
