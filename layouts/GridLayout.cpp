// Grid layout: cells filled row by row, automatic columns and rows sharing
// the room the fixed ones leave, as evenly as whole pixels allow.
#include "padkit/GridLayout.h"

#include <limits.h>
#include <stdint.h>
#include <stdlib.h>

#include "core/backdrop.h"
#include "core/draw_support.h"
#include "core/internal.h"
#include "layouts/LayoutShared.h"

using namespace padkit;

namespace {

// Room between the grid's edges and its cells.
constexpr int kMargin = 3;

constexpr Direction kCellArrows[] = {kDown, kUp, kRight, kLeft};

// Cells in a 160 x 190 rectangle, filling the area it is offered; activable
// only while a drawn widget is. Removal moves the later cells down one place.
constexpr KindDescriptor kGridLayoutKind = {
    WIDGET_GRID_LAYOUT, sizeof(GridArgs), 1, {80, 25, 160, 190}, 1, 1, 0, 0,
    DrawGridLayout, ActivateGridLayout, CloseGridLayout, AddGridLayout, 0,
};

GridArgs *ArgsOf(Widget *grid) { return padkit_ArgsOf<GridArgs>(grid, kGridLayoutKind); }

// The k-th (from 1) of n parts into which F pixels are split, the later parts
// taking the remainder: 151 in 2 gives 75 then 76. Divisions truncate toward
// zero, as they do for a negative F. Worked on F's quotient and remainder by
// n, so that k x F never has to be formed: F may be as large as a column of
// INT_MAX pixels makes it.
long long Share(int k, long long F, int n) {
    const long long a = F / n, b = F % n;
    return a + (k * b) / n + ((1LL - k) * b) / n;
}

// The room the automatic sizes share: `extent` less the fixed sizes, two
// pixels a cell and the margins, with how many sizes are automatic.
long long FreeRoom(int extent, const int *sizes, int n, int *automatic) {
    long long room = extent - 2LL * n - 5;
    *automatic = 0;
    for (int i = 0; i < n; ++i) {
        room -= sizes[i];
        if (sizes[i] == 0) ++*automatic;
    }
    return room;
}

int ToInt(long long value) {
    return static_cast<int>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}

}  // namespace

extern "C" {

Widget *wGridLayout(int columns, int rows, int displayBounds) {
    if (columns < 1 || rows < 1) return nullptr;
    // Every cell index must fit an int.
    if (static_cast<long long>(columns) * rows > INT_MAX) return nullptr;
    Widget *grid = padkit_NewWidgetOf(&kGridLayoutKind);
    if (!grid) return nullptr;
    GridArgs *args = static_cast<GridArgs *>(grid->args);
    args->columns = columns;
    args->rows = rows;
    args->columnWidths = static_cast<int *>(padkit_calloc(static_cast<size_t>(columns), sizeof(int)));
    args->rowHeights = args->columnWidths
                           ? static_cast<int *>(padkit_calloc(static_cast<size_t>(rows), sizeof(int)))
                           : nullptr;
    if (!args->rowHeights) return padkit_Discard(grid, args->columnWidths);
    grid->displayBounds = displayBounds;
    return grid;
}

void wGrid_SetColumnSize(Widget *grid, int index, int size) {
    GridArgs *args = ArgsOf(grid);
    if (!args || index < 0 || size < 0 || index >= args->columns) return;
    args->columnWidths[index] = size;
}

void wGrid_SetRowSize(Widget *grid, int index, int size) {
    GridArgs *args = ArgsOf(grid);
    if (!args || index < 0 || size < 0 || index >= args->rows) return;
    args->rowHeights[index] = size;
}

int AddGridLayout(Widget *grid, Widget *widget, int place) {
    GridArgs *args = ArgsOf(grid);
    if (!args || !widget) return 0;
    if (place == -1) place = args->count;
    if (place < 0 || static_cast<long long>(place) >= static_cast<long long>(args->columns) * args->rows)
        return 0;
    if (place < args->count) {
        // Replace: the old widget is still freed with the construct. It is
        // registered first: when the registry cannot grow, nothing changes.
        Widget *old = args->children[place];
        if (old && old != widget && !padkit_KeepWidget(grid->construct, old)) return 0;
        args->children[place] = widget;
        return 1;
    }
    const size_t cells = static_cast<size_t>(place) + 1;
    if (cells > SIZE_MAX / sizeof(Widget *)) return 0;
    Widget **grown = static_cast<Widget **>(padkit_realloc(args->children, cells * sizeof(Widget *)));
    if (!grown) return 0;
    for (int i = args->count; i < place; ++i) grown[i] = nullptr;
    grown[place] = widget;
    args->children = grown;
    args->count = place + 1;
    return 1;
}

void DrawGridLayout(Widget *grid) {
    // The grid draws nothing but its children.
    padkit::BackdropKeeper behind(grid);
    GridArgs *args = ArgsOf(grid);
    if (!args) return;

    // 1. Activable again only if a drawn widget is.
    grid->dynamism = 0;
    const int X = grid->rect.x, Y = grid->rect.y;

    // 2. The room the automatic columns and rows share.
    int nc, nr;
    const long long FW = FreeRoom(grid->rect.w, args->columnWidths, args->columns, &nc);
    const long long FH = FreeRoom(grid->rect.h, args->rowHeights, args->rows, &nr);

    // 3. The offsets advance over every cell, empty or not.
    long long xo = 0, yo = 0;
    int k = 1, q = 1;
    int activableDrawn = 0;
    for (int i = 0; i < args->count; ++i) {
        const int j = i % args->columns, r = i / args->columns;
        if (j == 0) {
            if (i > 0) {
                const int h = args->rowHeights[r - 1];
                if (h > 0) {
                    yo += h + 2LL;
                } else {
                    yo += Share(q, FH, nr) + 2;
                    ++q;
                }
            }
            xo = 0;
            k = 1;
        } else {
            const int w = args->columnWidths[j - 1];
            if (w > 0) {
                xo += w + 2LL;
            } else {
                xo += Share(k, FW, nc) + 2;
                ++k;
            }
        }

        // 4. The widget, centred in its cell.
        Widget *c = args->children[i];
        if (!c) continue;
        const long long cw = args->columnWidths[j] > 0 ? args->columnWidths[j] : Share(k, FW, nc) + 1;
        const long long ch = args->rowHeights[r] > 0 ? args->rowHeights[r] : Share(q, FH, nr) + 1;
        wFindBounds(c, MakeRect(ToInt(X + kMargin + xo), ToInt(Y + kMargin + yo), ToInt(cw), ToInt(ch)), 1, 1);
        if (!wIsActivable(c)) continue;
        behind.Draw(c);
        if (NoteDrawnChild(c, &activableDrawn)) grid->dynamism |= c->dynamism;
    }
}

int ActivateGridLayout(Widget *grid) {
    GridArgs *args = ArgsOf(grid);
    if (!args) return 0;
    return RunLayoutFocus(grid, reinterpret_cast<LayoutArgs *>(args), {kCellArrows, 4});
}

void CloseGridLayout(Widget *grid) {
    GridArgs *args = ArgsOf(grid);
    if (!args) return;
    for (int i = 0; i < args->count; ++i)
        if (args->children[i]) wAddWidgetToConstruct(grid->construct, args->children[i]);
    free(args->children);
    free(args->columnWidths);
    free(args->rowHeights);
    args->children = nullptr;
    args->columnWidths = nullptr;
    args->rowHeights = nullptr;
    args->count = 0;
}

}  // extern "C"
