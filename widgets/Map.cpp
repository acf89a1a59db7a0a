// Map: a grid of pictures with a cursor. The window of `visibleColumns` x
// `visibleRows` cells scrolls as the cursor moves; the cursor is a halo drawn
// over a copy of the map taken without it, so moving it only puts that copy
// back and draws the halo again.
#include "padkit/Map.h"

#include <algorithm>
#include <limits.h>
#include <stdlib.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "padkit/scrollbar.h"

using namespace padkit;

namespace {

// Room between the map's edges and its cells, and a scroll bar's width.
constexpr int kMargin = 5;
constexpr int kBar = 9;

// Passive and of no size until its first element; no add slot.
constexpr KindDescriptor kMapKind = {
    WIDGET_MAP, sizeof(MapArgs), 0, {160, 120, 0, 0}, 0, 0, 0, 0,
    DrawMap, ActivateMap, CloseMap, nullptr, KIND_DRAWS_INSIDE,
};

MapArgs *ArgsOf(Widget *map) { return padkit_ArgsOf<MapArgs>(map, kMapKind); }

int AtLeastOne(int value) { return value < 1 ? 1 : value; }

// The distance from one cell to the next across and down, in 64 bits: a
// spacing near INT_MAX or INT_MIN must not overflow on the way to a clamped
// rectangle.
long long PitchX(const MapArgs *args) { return static_cast<long long>(args->cellWidth) + args->spacing; }
long long PitchY(const MapArgs *args) { return static_cast<long long>(args->cellHeight) + args->spacing; }

// The last used row (at most the last row there is).
int LastRow(const MapArgs *args) {
    const int row = (args->elementCount - 1) / args->columns;
    return row < args->rows - 1 ? row : args->rows - 1;
}

bool NeedsVerticalBar(const MapArgs *args) {
    return args->elementCount > 0 && (args->elementCount - 1) / args->columns >= args->visibleRows;
}

bool NeedsHorizontalBar(const MapArgs *args) {
    return args->elementCount > args->visibleColumns && args->columns > args->visibleColumns;
}

MapElement *ElementAt(MapArgs *args, int index) {
    if (index < 0 || index >= args->elementCount || !args->elements) return nullptr;
    return &args->elements[index];
}

// The picture an element shows now.
SDL_Surface *PictureOf(const MapElement *element) {
    return element->selected && element->selectedImage ? element->selectedImage : element->image;
}

// Where element `index`'s picture stands on the screen (`picture`, or the
// one it shows now when null), or false when the window does not show it.
bool PicturePlace(Widget *map, MapArgs *args, int index, SDL_Rect *place, SDL_Surface *picture = nullptr) {
    MapElement *element = ElementAt(args, index);
    if (!element || !element->image) return false;
    const int column = index % args->columns, row = index / args->columns;
    if (column < args->firstColumn || column >= args->firstColumn + args->visibleColumns) return false;
    if (row < args->firstRow || row >= args->firstRow + args->visibleRows) return false;
    if (!picture) picture = PictureOf(element);
    const long long x = map->rect.x + kMargin + static_cast<long long>(column - args->firstColumn) * PitchX(args) +
                        (args->cellWidth - picture->w) / 2;
    const long long y = map->rect.y + kMargin + static_cast<long long>(row - args->firstRow) * PitchY(args) +
                        (args->cellHeight - picture->h) / 2;
    *place = MakeRect(ClampToInt(x), ClampToInt(y), picture->w, picture->h);
    return true;
}

int CursorIndex(const MapArgs *args) {
    return (args->firstRow + args->cursorRow) * args->columns + args->firstColumn + args->cursorColumn;
}

// The part of the map the cursor is drawn over: the widget's rectangle less
// its scroll bars.
SDL_Rect CursorArea(const Widget *map, const MapArgs *args) {
    SDL_Rect area = map->rect;
    if (NeedsVerticalBar(args)) area.w = ClampToUint16(area.w - kBar);
    if (NeedsHorizontalBar(args)) area.h = ClampToUint16(area.h - kBar);
    return area;
}

// The rectangle of the halo around the cursor element's picture; false when
// the window shows no picture there.
bool CursorRing(Widget *map, MapArgs *args, SDL_Rect *ring) {
    SDL_Rect place;
    if (!PicturePlace(map, args, CursorIndex(args), &place)) return false;
    *ring = MakeRect(place.x - 3, place.y - 3, place.w + 6, place.h + 6);
    return true;
}

// The halo's frames, from the ring's edge in: its three colours and the
// dark outline over the picture's edge.
constexpr int kHaloFrames = 4;

// The halo around the cursor element's picture, cut at the cursor's area:
// putting the area's copy back erases all of it, and so does EraseCursor.
void DrawCursor(Widget *map, MapArgs *args) {
    Theme *theme = padkit_Theme(map);
    SDL_Rect ring;
    if (!theme || !CursorRing(map, args, &ring)) return;
    SDL_Surface *screen = padkit_Screen(map);
    ClipScope clip(screen, CursorArea(map, args));
    if (clip.empty()) return;
    GradientHalo(screen, ring, kHaloFrames - 1, theme->mapCursorColor, 0);
}

// Erases the halo drawn around `ring` by putting back the copy of the map
// under its frames, when nothing else was drawn over the map since the copy
// was taken: the four strips along the ring's edges, as wide as the frames.
// Inside them lies the picture the halo does not touch.
void EraseCursor(SavedArea &saved, const SDL_Rect &ring) {
    const int x = ring.x, y = ring.y, w = ring.w, h = ring.h, t = kHaloFrames;
    if (w <= 2 * t || h <= 2 * t) {
        saved.RestorePart(ring);
        return;
    }
    saved.RestorePart(MakeRect(x, y, w, t));
    saved.RestorePart(MakeRect(x, y + h - t, w, t));
    saved.RestorePart(MakeRect(x, y + t, t, h - 2 * t));
    saved.RestorePart(MakeRect(x + w - t, y + t, t, h - 2 * t));
}

// The frame shown while the map has the focus.
void DrawFocusFrame(Widget *map) {
    Theme *theme = padkit_Theme(map);
    if (!theme) return;
    SDL_Surface *screen = padkit_Screen(map);
    DrawRect(screen, &map->rect, Contrasted(theme->fillColor, 60));
    DrawRectXY(screen, map->rect.x + 1, map->rect.y + 1, map->rect.w - 2, map->rect.h - 2,
               Contrasted(theme->fillColor, 50));
}

void Present(Widget *map) {
    if (SDL_Surface *screen = padkit_Screen(map)) padkit_Present(screen);
}

// Moves the cursor one step; true when the window scrolled (the map must be
// drawn again), false when only the cursor moved or nothing happened.
bool MoveCursor(MapArgs *args, int direction) {
    const int n = args->elementCount;
    const int last = n - 1;
    const int lr = LastRow(args);
    bool scrolled = false;
    switch (direction) {
    case 3:  // Up
        if (args->cursorRow > 0) {
            --args->cursorRow;
        } else if (args->firstRow > 0) {
            --args->firstRow;
            scrolled = true;
        } else {
            args->firstColumn = 0;
            args->cursorColumn = 0;
            scrolled = true;
        }
        break;
    case 2:  // Down
        if (CursorIndex(args) >= last) break;
        if (args->firstRow + args->cursorRow >= lr) {
            // The last used row: the last element.
            const int shown = n < args->columns ? n : args->columns;
            const int c = last % shown;
            if (c < args->visibleColumns) {
                args->firstColumn = 0;
                args->cursorColumn = c;
            } else {
                args->firstColumn = c + 1 - args->visibleColumns;
                args->cursorColumn = args->visibleColumns - 1;
            }
            scrolled = true;
        } else if (args->cursorRow == args->visibleRows - 1) {
            ++args->firstRow;
            scrolled = true;
        } else {
            ++args->cursorRow;
        }
        if (CursorIndex(args) > last) {
            args->cursorColumn = last - args->firstColumn - (args->firstRow + args->cursorRow) * args->columns;
            if (args->cursorColumn < 0) {
                args->firstColumn += args->cursorColumn;
                args->cursorColumn = 0;
                scrolled = true;
            }
        }
        break;
    case 0:  // Left
        if (args->cursorColumn > 0) {
            --args->cursorColumn;
        } else if (args->firstColumn > 0) {
            --args->firstColumn;
            scrolled = true;
        } else if (args->firstRow + args->cursorRow > 0) {
            // The end of the previous row.
            if (args->cursorRow > 0) --args->cursorRow;
            else --args->firstRow;
            args->firstColumn = args->columns - args->visibleColumns;
            args->cursorColumn = args->visibleColumns - 1;
            scrolled = true;
        }
        break;
    default:  // Right
        if (CursorIndex(args) >= last) break;
        if (args->firstColumn + args->cursorColumn >= args->columns - 1) {
            // The start of the next row.
            if (args->cursorRow < args->visibleRows - 1) ++args->cursorRow;
            else ++args->firstRow;
            args->firstColumn = 0;
            args->cursorColumn = 0;
            scrolled = true;
        } else if (args->cursorColumn == args->visibleColumns - 1) {
            ++args->firstColumn;
            scrolled = true;
        } else {
            ++args->cursorColumn;
        }
        break;
    }
    return scrolled;
}

// How the cursor mode ended.
enum class Left { kByKey, kByAnswer, kByEsc };

bool EndsCursorMode() {
    return K_MENU() || K_TAB() || K_DOC() || K_SCRATCHPAD() || K_ENTER() || K_ESC();
}

// Steps 5 to 9: the cursor mode, until a key of the first group, a callback
// answer other than 1 (kept in `result`) or Esc after a scroll.
Left RunCursor(Widget *map, MapArgs *args, SavedArea &saved, int *result) {
    bool redraw = true;
    bool entering = true;
    // Whether the screen differs from the map's copy by the cursor's halo
    // alone. A pressed element drawn back leaves more: it covers the halo's
    // inner frame, and its pressed picture may reach past its own.
    bool haloOnly = true;
    for (;;) {
        // 5. and 6. The map without cursor, its copy, then the cursor.
        if (redraw) {
            DrawMap(map);
            saved.Take();
            DrawCursor(map, args);
            redraw = false;
            haloOnly = true;
        }

        // 7. The key.
        if (!K_CLICK()) {
            const int answer = wExecCallback(map, EVENT_CHANGE);
            if (answer != 1) {
                *result = answer;
                return Left::kByAnswer;
            }
            // A client callback has the map drawn again, without the
            // cursor: show it over the new picture.
            if (map->callback) {
                saved.Take();
                DrawCursor(map, args);
            }
        }
        Present(map);
        // The click that entered the mode only enters it: it must not press
        // or toggle the element under the cursor as well.
        if (entering) WaitWhile(K_CLICK);
        entering = false;
        wait_key_pressed();
        if (EndsCursorMode()) return Left::kByKey;

        MapElement *element = ElementAt(args, CursorIndex(args));
        if (K_CLICK()) {
            if (!element) {
                WaitWhile(K_CLICK);
                continue;
            }
            if (args->toggleSelection) {
                element->selected = element->selected ? 0 : 1;
                const int answer = wExecCallback(map, EVENT_ACTION);
                if (answer != 1) {
                    *result = answer;
                    return Left::kByAnswer;
                }
                saved.Restore();
                wMap_DrawElement(map, CursorIndex(args));
                saved.Take();
                DrawCursor(map, args);
                Present(map);
                // One toggle per click, however long it is held.
                WaitWhile(K_CLICK);
            } else {
                element->selected = 1;
                haloOnly = false;
                wMap_DrawElement(map, CursorIndex(args));
                Present(map);
                WaitWhile(K_CLICK);
                element->selected = 0;
                const int answer = wExecCallback(map, EVENT_ACTION);
                if (answer != 1) {
                    *result = answer;
                    return Left::kByAnswer;
                }
                wMap_DrawElement(map, CursorIndex(args));
            }
            continue;
        }

        int direction = -1;
        if (K_UP()) direction = 3;
        else if (K_DOWN()) direction = 2;
        else if (K_LEFT()) direction = 0;
        else if (K_RIGHT()) direction = 1;
        if (direction >= 0) {
            // 8. A move within the window only moves the halo. One press
            // moves one cell: the loop would otherwise run on while the
            // arrow is held.
            SDL_Rect ring;
            const bool ringShown = CursorRing(map, args, &ring);
            if (!MoveCursor(args, direction)) {
                // Without client code, when nothing but the old halo has
                // been drawn over the map since its copy was taken, erasing
                // the halo alone leaves what putting back the whole copy
                // leaves. A callback may have drawn anything, anywhere.
                if (map->callback || !haloOnly)
                    saved.Restore();
                else if (ringShown)
                    EraseCursor(saved, ring);
                haloOnly = true;
                DrawCursor(map, args);
                wait_no_key_pressed();
                continue;
            }
        } else {
            const int answer = wExecCallback(map, EVENT_ACTION);
            if (answer != 1) {
                *result = answer;
                return Left::kByAnswer;
            }
        }

        // 9. After a scroll or another key, once per press.
        if (K_ESC()) return Left::kByEsc;
        wait_no_key_pressed();
        redraw = true;
    }
}

// Step 3: the idle wait; true when the click key asks for the cursor.
bool WaitIdle(Widget *map, const MapArgs *args) {
    Present(map);
    for (;;) {
        if (K_ESC()) return false;
        wait_key_pressed();
        if (K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() || K_SCRATCHPAD() ||
            K_ENTER() || K_ESC())
            return false;
        // An empty map has no element for a cursor to stand on.
        if (K_CLICK() && args->elementCount > 0) return true;
    }
}

}  // namespace

extern "C" {

Widget *wMap(int visibleColumns, int columns, int visibleRows, int rows, int spacing,
             int toggleSelection) {
    Widget *map = padkit_NewWidgetOf(&kMapKind);
    if (!map) return nullptr;
    MapArgs *args = static_cast<MapArgs *>(map->args);
    args->visibleColumns = AtLeastOne(visibleColumns);
    args->columns = AtLeastOne(columns);
    args->visibleRows = AtLeastOne(visibleRows);
    args->rows = AtLeastOne(rows);
    if (args->columns < args->visibleColumns) args->columns = args->visibleColumns;
    if (args->rows < args->visibleRows) args->rows = args->visibleRows;
    args->spacing = spacing;
    args->toggleSelection = toggleSelection;
    return map;
}

void wMap_AddElement(Widget *map, SDL_Surface *image, SDL_Surface *selected) {
    MapArgs *args = ArgsOf(map);
    // 1. Pictures that do not fit a cell, and a full map.
    if (!args || !image) return;
    SDL_Surface *const pictures[] = {image, selected};
    for (SDL_Surface *picture : pictures)
        if (picture && (picture->w > PADKIT_MAP_PICTURE_MAX_W || picture->h > PADKIT_MAP_PICTURE_MAX_H))
            return;
    if (static_cast<long long>(args->elementCount) >= static_cast<long long>(args->columns) * args->rows)
        return;

    // 2. The new element.
    MapElement *grown = static_cast<MapElement *>(
        padkit_realloc(args->elements, sizeof(MapElement) * (static_cast<size_t>(args->elementCount) + 1)));
    if (!grown) return;
    args->elements = grown;
    grown[args->elementCount++] = MapElement{image, selected, 0};

    // 3. The cells take the largest picture.
    for (SDL_Surface *picture : pictures) {
        if (!picture) continue;
        if (picture->w > args->cellWidth) args->cellWidth = picture->w;
        if (picture->h > args->cellHeight) args->cellHeight = picture->h;
    }

    // 4. The widget's size, with room for the bars it needs.
    long long w = args->visibleColumns * PitchX(args) - args->spacing + 2 * kMargin;
    long long h = args->visibleRows * PitchY(args) - args->spacing + 2 * kMargin;
    if (NeedsVerticalBar(args)) w += kBar;
    if (NeedsHorizontalBar(args)) h += kBar;
    const int width = ClampToUint16(ClampToInt(w)), height = ClampToUint16(ClampToInt(h));
    map->rect = MakeRect((PADKIT_SCREEN_W - width) / 2, (PADKIT_SCREEN_H - height) / 2, width, height);
    map->dynamism = 1;
}

void wMap_SetElementImage(Widget *map, int index, SDL_Surface *image, SDL_Surface *selected) {
    MapArgs *args = ArgsOf(map);
    MapElement *element = args ? ElementAt(args, index) : nullptr;
    if (!element || !image) return;
    element->image = image;
    element->selectedImage = selected;
}

MapElement *wMap_GetElementStruct(Widget *map, int index) {
    MapArgs *args = ArgsOf(map);
    return args ? ElementAt(args, index) : nullptr;
}

int wMap_IsElementSelected(Widget *map, int index) {
    MapArgs *args = ArgsOf(map);
    if (!args || !args->toggleSelection) return 0;
    MapElement *element = ElementAt(args, index);
    return element ? element->selected & 0xFF : 0;
}

void wMap_SelectElement(Widget *map, int index) {
    MapArgs *args = ArgsOf(map);
    if (!args || !args->toggleSelection) return;
    if (MapElement *element = ElementAt(args, index)) element->selected = 1;
}

void wMap_UnselectElement(Widget *map, int index) {
    MapArgs *args = ArgsOf(map);
    if (!args || !args->toggleSelection) return;
    if (MapElement *element = ElementAt(args, index)) element->selected = 0;
}

void wMap_SelectAll(Widget *map) {
    MapArgs *args = ArgsOf(map);
    if (!args || !args->toggleSelection) return;
    for (int i = 0; i < args->elementCount; ++i) args->elements[i].selected = 1;
}

void wMap_UnselectAll(Widget *map) {
    MapArgs *args = ArgsOf(map);
    if (!args || !args->toggleSelection) return;
    for (int i = 0; i < args->elementCount; ++i) args->elements[i].selected = 0;
}

void wMap_DrawElement(Widget *map, int index) {
    MapArgs *args = ArgsOf(map);
    SDL_Rect place;
    if (!args || !PicturePlace(map, args, index, &place)) return;
    SDL_Surface *screen = padkit_Screen(map);
    Theme *theme = padkit_Theme(map);
    MapElement *element = &args->elements[index];
    // A picture larger than its cell, or a cell past a rectangle smaller
    // than the grid, is cut at the map's edges.
    ClipScope clip(screen, map->rect);
    if (clip.empty()) return;
    // The ground first: a colour-keyed picture drawn again over its own
    // darkened look must show the fill, not the dark, through its holes, and
    // a picture drawn over its other look, when that is larger, must not
    // leave that look's edges around it.
    if (theme) {
        SDL_Rect ground = place, other;
        SDL_Surface *otherLook = element->selected ? element->image : element->selectedImage;
        if (element->selectedImage && PicturePlace(map, args, index, &other, otherLook)) {
            const int left = std::min(ground.x, other.x), top = std::min(ground.y, other.y);
            const int right = std::max(ground.x + ground.w, other.x + other.w);
            const int bottom = std::max(ground.y + ground.h, other.y + other.h);
            ground = MakeRect(left, top, right - left, bottom - top);
        }
        DrawFillRect(screen, &ground, theme->fillColor);
    }
    SDL_Rect at = place;
    DrawSurface(PictureOf(element), nullptr, screen, &at);
    if (element->selected && !element->selectedImage) {
        SDL_Surface *veil = padkit_NewSurface(place.w, place.h);
        if (!veil) return;
        SDL_FillRect(veil, nullptr, 0);
        SDL_SetAlpha(veil, SDL_SRCALPHA, 128);
        at = place;
        DrawSurface(veil, nullptr, screen, &at);
        SDL_FreeSurface(veil);
    }
}

void DrawMap(Widget *map) {
    MapArgs *args = ArgsOf(map);
    Theme *theme = padkit_Theme(map);
    if (!args || !theme) return;
    SDL_Surface *screen = padkit_Screen(map);
    ClipScope clip(screen, map->rect);
    if (clip.empty()) return;

    // 1. The fill and the shown elements.
    DrawFillRect(screen, &map->rect, theme->fillColor);
    for (int i = 0; i < args->elementCount; ++i) wMap_DrawElement(map, i);

    // 2. The scroll bars; with both, each is drawn inside what the other
    // leaves.
    const bool vertical = NeedsVerticalBar(args), horizontal = NeedsHorizontalBar(args);
    const SDL_Rect whole = map->rect;
    if (vertical) {
        const int lr = (args->elementCount - 1) / args->columns;
        const int shownRows = args->rows < lr + 1 ? args->rows : lr + 1;
        if (horizontal) map->rect.h = ClampToUint16(whole.h - kBar);
        DrawVScrollBar(screen, theme, map,
                       ClampToInt(shownRows * PitchY(args) + 2 * kMargin - args->spacing),
                       ClampToInt(args->firstRow * PitchY(args)));
        map->rect = whole;
    }
    if (horizontal) {
        const int shownColumns = args->elementCount < args->columns ? args->elementCount : args->columns;
        if (vertical) map->rect.w = ClampToUint16(whole.w - kBar);
        DrawHScrollBar(screen, theme, map,
                       ClampToInt(shownColumns * PitchX(args) + 2 * kMargin - args->spacing),
                       ClampToInt(args->firstColumn * PitchX(args)));
        map->rect = whole;
    }

    // 3. The frame.
    if (args->focused) {
        DrawFocusFrame(map);
    } else {
        DrawRect(screen, &map->rect, Contrasted(theme->fillColor, 50));
    }
}

int ActivateMap(Widget *map) {
    MapArgs *args = ArgsOf(map);
    if (!args) return 0;
    int result = 1;

    // 1. The map without its bars is what the cursor is drawn over.
    SavedArea saved(padkit_Screen(map), CursorArea(map, args));
    DrawFocusFrame(map);

    // 2. Alone on its screen, the map shows its cursor at once.
    Construct *construct = padkit_Construct(map);
    const bool alone = construct && construct->singleActivable && args->elementCount > 0;
    bool cursor = alone;
    for (;;) {
        // 3. Idle.
        if (!cursor && !WaitIdle(map, args)) break;
        cursor = false;

        // 4. The cursor mode.
        result = wExecCallback(map, EVENT_CHANGE);
        if (result != 1) break;
        args->focused = 1;
        const Left left = RunCursor(map, args, saved, &result);

        // 10. A key of the first group ends the turn of a map alone on its
        // screen; otherwise the cursor goes and the map waits idle again.
        if (left == Left::kByKey && alone) break;
        args->focused = 0;
        saved.Restore();
        Present(map);
        WaitWhile(K_ESC);
    }

    // 11.
    args->focused = 0;
    return result;
}

void CloseMap(Widget *map) {
    MapArgs *args = ArgsOf(map);
    if (!args || !args->elements) return;
    if (wIsFreedArg(map, FREED_IMAGE)) {
        for (int i = 0; i < args->elementCount; ++i) {
            wAddSurfaceToConstruct(map->construct, args->elements[i].image);
            wAddSurfaceToConstruct(map->construct, args->elements[i].selectedImage);
        }
    }
    free(args->elements);
    args->elements = nullptr;
}

}  // extern "C"
