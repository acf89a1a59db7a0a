// Table: a grid of number and string cells with a fixed number of columns,
// showing `visibleRows` rows and scrolled one row at a time when it holds
// more.
#include "padkit/Table.h"

#include <limits.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/background.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "padkit/scrollbar.h"

using namespace padkit;

namespace {

constexpr int kColumnWidth = 60;
constexpr int kRowPitch = 12;
// Width the scroll bar adds to a table holding more rows than it shows.
constexpr int kBarRoom = 10;
// Longest text a cell shows: a string's first characters, or a number
// ("%d" of INT_MIN is 11 characters, "%g" of a float at most 13).
constexpr size_t kTextSize = PADKIT_TABLE_STRING_SHOWN + 1;

// Passive until it holds more rows than it shows; fills the width offered.
constexpr KindDescriptor kTableKind = {
    WIDGET_TABLE, sizeof(TableArgs), 0, {0, 0, 0, 0}, 1, 0, 0, 0,
    DrawTable, ActivateTable, CloseTable, nullptr, KIND_DRAWS_INSIDE,
};

TableArgs *ArgsOf(Widget *table) { return padkit_ArgsOf<TableArgs>(table, kTableKind); }

bool Scrolling(const Widget *table) { return table->dynamism != 0; }

// The width the cells share: room for the scroll bar when the table scrolls.
int Usable(const Widget *table) { return table->rect.w - (Scrolling(table) ? 16 : 6); }

int ShownRows(const Widget *table, const TableArgs *args) {
    return Scrolling(table) ? args->visibleRows : args->rowCount;
}

// The rectangle of column `c` in shown row `r`.
SDL_Rect CellRect(const Widget *table, const TableArgs *args, int c, int r) {
    const long long U1 = Usable(table) - 1;
    const long long left = c * U1 / args->columns, right = (c + 1LL) * U1 / args->columns;
    return MakeRect(ClampToInt(table->rect.x + 4 + left), ClampToInt(table->rect.y + 4LL + kRowPitch * r),
                    ClampToInt(right - left - 1), 11);
}

// The text a cell shows.
void CellText(const TableCell *cell, char *text) {
    text[0] = 0;
    switch (cell->kind) {
    case TABLE_INT:
        if (cell->value.i != 0) snprintf(text, kTextSize, "%d", cell->value.i);
        break;
    case TABLE_FLOAT:
        if (cell->value.f != 0.0f) snprintf(text, kTextSize, "%g", static_cast<double>(cell->value.f));
        break;
    default:
        if (cell->value.s) snprintf(text, kTextSize, "%.*s", PADKIT_TABLE_STRING_SHOWN, cell->value.s);
        break;
    }
}

// The table's size from its rows: 10 more pixels of width for the scroll
// bar of a table holding more rows than it shows.
void SetSize(Widget *table, const TableArgs *args) {
    const bool scrolls = args->visibleRows < args->rowCount;
    const long long w = static_cast<long long>(kColumnWidth) * args->columns + 5 + (scrolls ? kBarRoom : 0);
    const int rows = scrolls ? args->visibleRows : args->rowCount;
    const long long h = static_cast<long long>(kRowPitch) * rows + 7;
    table->rect.w = ClampToUint16(ClampToInt(w));
    table->rect.h = ClampToUint16(ClampToInt(h));
}

void Center(Widget *table, bool horizontally) {
    if (horizontally) table->rect.x = ClampToSint16((PADKIT_SCREEN_W - table->rect.w) / 2);
    table->rect.y = ClampToSint16((PADKIT_SCREEN_H - table->rect.h) / 2);
}

// The cells `format` lists, from `list`; false when one could not be added.
bool AddCells(Widget *table, const char *format, va_list list) {
    bool all = true;
    for (const char *p = format; p && *p; ++p) {
        if (p[0] != '-') continue;
        int added = 1;
        switch (p[1]) {
        case 'i': added = wTable_AddInt(table, va_arg(list, int)); break;
        case 'f': added = wTable_AddFloat(table, static_cast<float>(va_arg(list, double))); break;
        case 's': added = wTable_AddString(table, va_arg(list, const char *)); break;
        default: continue;
        }
        if (!added) all = false;
        ++p;
    }
    return all;
}

// Adds the cells of `format`, then sizes the table and centres it
// (horizontally too when `centreX`). When a cell cannot be added the table is
// discarded: without a construct the close frees the cells and hands nothing
// over, so the font stays the caller's. The table, or null.
Widget *FinishTable(Widget *table, const char *format, va_list list, bool centreX) {
    if (!AddCells(table, format, list)) {
        CloseTable(table);
        return padkit_DiscardWidget(table);
    }
    SetSize(table, static_cast<TableArgs *>(table->args));
    Center(table, centreX);
    return table;
}

// The shown rows' scroll bar: content H + 12 for each hidden row.
void DrawBar(Widget *table, const TableArgs *args, int position) {
    const long long content = table->rect.h + static_cast<long long>(kRowPitch) * (args->rowCount - args->visibleRows);
    DrawVScrollBar(padkit_Screen(table), padkit_Theme(table), table, ClampToInt(content), position);
}

// Moves the picture of the shown rows but one by a row (up or down), in
// place: line by line, in the order that reads every line before it is
// written over. False when it cannot be moved so: the rows are lower than
// the rectangle, or part of what would be moved into sight lies outside the
// rectangle, the clip in force or the screen, where what shows is not the
// table's picture; the caller then draws the rows instead.
bool MoveRows(Widget *table, const TableArgs *args, bool down) {
    if (args->visibleRows <= 1) return true;
    // Rows lower than the rectangle run over the grid's frame and past the
    // ends of its lines, whose picture would move with them.
    if (table->rect.h < kRowPitch * args->visibleRows + 7) return false;
    SDL_Surface *screen = padkit_Screen(table);
    if (!screen) return true;
    const int X = table->rect.x, Y = table->rect.y;
    const SDL_Rect from = MakeRect(X + 4, down ? Y + 4 : Y + 16, table->rect.w - 18,
                                   kRowPitch * (args->visibleRows - 1) - 1);
    const int shift = down ? kRowPitch : -kRowPitch;
    // Rows past a rectangle lower than them stay off the screen.
    SDL_Rect clip, inside, to, source;
    SDL_GetClipRect(screen, &clip);
    IntersectRects(&inside, &clip, &table->rect);
    const SDL_Rect moved = MakeRect(from.x, from.y + shift, from.w, from.h);
    IntersectRects(&to, &moved, &inside);
    if (to.w == 0 || to.h == 0) return true;
    const SDL_Rect wanted = MakeRect(to.x, to.y - shift, to.w, to.h);
    IntersectRects(&source, &wanted, &inside);
    if (source.w != wanted.w || source.h != wanted.h) return false;
    // Locked as SDL's own fills and blits lock it.
    if (SDL_LockSurface(screen) != 0) return false;
    if (!screen->pixels) {
        SDL_UnlockSurface(screen);
        return false;
    }
    const int bytes = screen->format->BytesPerPixel;
    Uint8 *pixels = static_cast<Uint8 *>(screen->pixels) + static_cast<ptrdiff_t>(to.x) * bytes;
    const size_t length = static_cast<size_t>(to.w) * bytes;
    for (int i = 0; i < to.h; ++i) {
        // Downwards from the bottom line, upwards from the top one.
        const int y = down ? to.y + to.h - 1 - i : to.y + i;
        memmove(pixels + static_cast<ptrdiff_t>(y) * screen->pitch,
                pixels + static_cast<ptrdiff_t>(y - shift) * screen->pitch, length);
    }
    SDL_UnlockSurface(screen);
    return true;
}

// The cells of row `row`, up to the last cell, or with `blanks` the whole
// row: the missing cells of an incomplete last row painted as the table's
// fill.
void WriteRow(Widget *table, const TableArgs *args, int row, bool blanks) {
    for (int c = 0; c < args->columns; ++c) {
        const long long index = static_cast<long long>(row) * args->columns + c;
        if (index > INT_MAX || (index >= args->count && !blanks)) break;
        WriteCell(table, static_cast<int>(index));
    }
}

// The row scrolled into sight, `row`, or every shown row for -1. A row
// scrolled in covers the picture of the row that was there, so its missing
// cells are painted too.
void WriteRows(Widget *table, const TableArgs *args, int row) {
    if (row >= 0) {
        WriteRow(table, args, row, true);
        return;
    }
    for (int r = 0; r < args->visibleRows; ++r) WriteRow(table, args, args->firstRow + r, true);
}

bool EndsScrolling() {
    return K_TAB() || K_SCRATCHPAD() || K_MENU() || K_CLICK() || K_ESC() || K_ENTER();
}

void Present(Widget *table) {
    if (SDL_Surface *screen = padkit_Screen(table)) padkit_Present(screen);
}

}  // namespace

extern "C" {

Widget *wExTable(int columns, int visibleRows, int align, nSDL_Font *font, const char *format, ...) {
    if (columns <= 0 || visibleRows <= 0) return nullptr;
    Widget *table = padkit_NewWidgetOf(&kTableKind);
    if (!table) return nullptr;
    TableArgs *args = static_cast<TableArgs *>(table->args);
    args->columns = columns;
    args->visibleRows = visibleRows;
    args->align = align;
    args->font = font;
    va_list list;
    va_start(list, format);
    table = FinishTable(table, format, list, true);
    va_end(list);
    return table;
}

Widget *wTable(int columns, int visibleRows, const char *format, ...) {
    Widget *table = wExTable(columns, visibleRows, 0, nullptr, nullptr);
    if (!table) return nullptr;
    // The width grows for the scroll bar but keeps the x of the table
    // without it.
    va_list list;
    va_start(list, format);
    table = FinishTable(table, format, list, false);
    va_end(list);
    return table;
}

int wTable_AddElement(Widget *table, int kind, const void *value, int align, nSDL_Font *font,
                      Background *background) {
    TableArgs *args = ArgsOf(table);
    if (!args || !value || kind < TABLE_INT || kind > TABLE_STRING) return 0;
    // 1. The cell.
    TableCell *cell = static_cast<TableCell *>(padkit_calloc(1, sizeof(TableCell)));
    if (!cell) return 0;
    cell->kind = kind;
    switch (kind) {
    case TABLE_INT: cell->value.i = *static_cast<const int *>(value); break;
    case TABLE_FLOAT: cell->value.f = *static_cast<const float *>(value); break;
    default: cell->value.s = *static_cast<const char *const *>(value); break;
    }
    cell->align = align;
    cell->font = font ? font : args->font;
    cell->background = background;

    // 2. and 3. Stored after the others.
    TableCell **grown = static_cast<TableCell **>(
        padkit_realloc(args->cells, sizeof(TableCell *) * (static_cast<size_t>(args->count) + 1)));
    if (!grown) {
        free(cell);
        return 0;
    }
    args->cells = grown;
    grown[args->count++] = cell;

    // 4. A cell past the rows begun begins a new one.
    if (static_cast<long long>(args->count) > static_cast<long long>(args->columns) * args->rowCount) {
        ++args->rowCount;
        if (args->rowCount > args->visibleRows)
            table->dynamism = 1;
        else
            table->rect.h = ClampToUint16(table->rect.h + kRowPitch);
    }
    return 1;
}

int wTable_AddExInt(Widget *table, int value, int align, nSDL_Font *font, Background *background) {
    return wTable_AddElement(table, TABLE_INT, &value, align, font, background);
}
int wTable_AddInt(Widget *table, int value) { return wTable_AddExInt(table, value, -1, nullptr, nullptr); }
int wTable_AddExFloat(Widget *table, float value, int align, nSDL_Font *font, Background *background) {
    return wTable_AddElement(table, TABLE_FLOAT, &value, align, font, background);
}
int wTable_AddFloat(Widget *table, float value) {
    return wTable_AddExFloat(table, value, -1, nullptr, nullptr);
}
int wTable_AddExString(Widget *table, const char *str, int align, nSDL_Font *font, Background *background) {
    return wTable_AddElement(table, TABLE_STRING, &str, align, font, background);
}
int wTable_AddString(Widget *table, const char *str) {
    return wTable_AddExString(table, str, -1, nullptr, nullptr);
}

void WriteCell(Widget *table, int index) {
    TableArgs *args = ArgsOf(table);
    Theme *theme = padkit_Theme(table);
    if (!args || !theme || index < 0) return;
    SDL_Surface *screen = padkit_Screen(table);

    // 1. Where the cell is, in the shown rows.
    const int row = index / args->columns, column = index % args->columns;
    const int r = row - args->firstRow;
    if (r < 0 || r >= ShownRows(table, args)) return;
    SDL_Rect rect = CellRect(table, args, column, r);
    // A cell past a rectangle lower than the rows is cut at its bottom.
    ClipScope inside(screen, table->rect);
    if (inside.empty()) return;

    // 2. No cell there.
    if (index >= args->count) {
        DrawFillRect(screen, &rect, theme->fillColor);
        return;
    }

    // 3. The ground.
    TableCell *cell = args->cells[index];
    if (cell->background)
        wBG_Draw(cell->background, &rect);
    else
        DrawFillRect(screen, &rect, theme->fillColor);

    // 4. and 5. The text, aligned and kept inside the cell.
    char text[kTextSize];
    CellText(cell, text);
    nSDL_Font *font = cell->font ? cell->font : theme->font;
    if (!font || !text[0]) return;
    const int t = nSDL_GetStringWidth(font, text);
    const int align = (cell->align == -1 ? args->align : cell->align) % 4;
    int x = rect.x + 2;
    if (align == 1) x = rect.x + 1 + (rect.w - t) / 2;
    else if (align == 2) x = rect.x + rect.w - 2 - t;
    ClipScope clip(screen, rect);
    if (!clip.empty()) DrawClippedStr(screen, font, x, rect.y + 2, text);
}

void DrawTable(Widget *table) {
    TableArgs *args = ArgsOf(table);
    Theme *theme = padkit_Theme(table);
    if (!args || !theme) return;
    SDL_Surface *screen = padkit_Screen(table);
    const int X = table->rect.x, Y = table->rect.y, W = table->rect.w, H = table->rect.h;
    const int U = Usable(table);
    // Rows past a rectangle lower than them are cut at its bottom.
    ClipScope clip(screen, table->rect);

    // 1. A drawing always shows the first rows.
    args->firstRow = 0;
    const int N = ShownRows(table, args);

    // 2. The frame of the grid area.
    SDL_Rect area = MakeRect(X + 3, Y + 3, U, H - 6);
    DrawRect(screen, &area, theme->lineColor);

    // 3. The cells of the shown rows.
    for (int row = 0; row < N; ++row) WriteRow(table, args, row, false);

    // 4. The grid lines.
    const Uint32 line = Contrasted(theme->lineColor, 40);
    for (int i = 1; i < args->columns; ++i)
        DrawFillRectXY(screen, ClampToInt(area.x + static_cast<long long>(i) * (U - 1) / args->columns),
                       area.y + 1, 1, area.h - 2, line);
    for (int j = 1; j < N; ++j) DrawFillRectXY(screen, area.x + 1, area.y + kRowPitch * j, U - 2, 1, line);

    // 5. The scroll bar, half faded while the table is not scrolled: the
    // strip under it is copied, the bar drawn, and the copy laid over it at
    // alpha 128.
    if (Scrolling(table)) {
        SavedArea strip(screen, MakeRect(X + W - 11, Y + 3, 8, H - 6));
        DrawBar(table, args, 0);
        strip.RestoreBlended(128);
    }
}

int ActivateTable(Widget *table) {
    TableArgs *args = ArgsOf(table);
    if (!args) return 1;
    Construct *construct = padkit_Construct(table);
    const bool alone = construct && construct->singleActivable;
    for (;;) {
        // 1. Waiting for the click key, unless the table is alone.
        if (!alone) {
            Present(table);
            for (;;) {
                wait_key_pressed();
                if (K_ESC() || K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() ||
                    K_SCRATCHPAD() || K_ENTER())
                    return 1;
                if (K_CLICK()) break;
            }
        }

        // 2. Scrolling.
        DrawBar(table, args, kRowPitch * args->firstRow);
        Present(table);
        WaitWhile(K_CLICK);
        for (;;) {
            wait_key_pressed();
            if (EndsScrolling()) break;
            if (K_UP() && args->firstRow > 0) {
                const bool moved = MoveRows(table, args, true);
                --args->firstRow;
                WriteRows(table, args, moved ? args->firstRow : -1);
            } else if (K_DOWN() && args->firstRow + args->visibleRows < args->rowCount) {
                const bool moved = MoveRows(table, args, false);
                ++args->firstRow;
                WriteRows(table, args, moved ? args->firstRow + args->visibleRows - 1 : -1);
            } else {
                continue;
            }
            DrawBar(table, args, kRowPitch * args->firstRow);
            Present(table);
            wait_no_key_pressed();
        }
        if (alone) return 1;

        // 3. Leaving scrolling: the first rows again, then the keys let go.
        wDrawWidget(table);
        wDrawBounds(table);
        if (K_CLICK() || K_ENTER() || K_ESC()) Present(table);
        while (K_CLICK() || K_ENTER() || K_ESC()) {
        }
    }
}

void CloseTable(Widget *table) {
    TableArgs *args = ArgsOf(table);
    if (!args) return;
    Construct *construct = table->construct;
    const bool backgrounds = wIsFreedArg(table, FREED_BACKGROUNDS) == 1;
    const bool fonts = wIsFreedArg(table, FREED_FONTS) == 1;
    for (int i = 0; i < args->count; ++i) {
        TableCell *cell = args->cells[i];
        // The record only: the picture of an image background stays the
        // caller's, who may show it in another screen or free it later.
        if (backgrounds) wAddEltToConstruct(construct, cell->background);
        if (fonts) wAddFontToConstruct(construct, cell->font);
        free(cell);
    }
    free(args->cells);
    args->cells = nullptr;
    args->count = 0;
    if (fonts) wAddFontToConstruct(construct, args->font);
}

}  // extern "C"
