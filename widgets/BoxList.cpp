// The box list and the box explorer: a menu, or a folder of the file system,
// browsed inline in a framed box of rows. Both are lists underneath: they
// share ListArgs, wExList and CloseList with the drop-down list.
#include "padkit/BoxList.h"

#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include "core/draw_support.h"
#include "core/keysets.h"
#include "core/internal.h"
#include "files/EasyFiles_internal.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/capacity.h"
#include "padkit/platform.h"
#include "padkit/scrollbar.h"
#include "widgets/ListShared.h"

using namespace padkit;

namespace {

ListArgs *BoxOf(Widget *list) {
    return padkit_ArgsOf<ListArgs>(list, kBoxListKind, kExplorerKind);
}

// Rows shown at once: the box's rows, or fewer when the menu is shorter.
int RowsShown(ListArgs *args, Menu *menu) {
    int count = menu ? menu->count : 0;
    return args->visibleRows < count ? args->visibleRows : count;
}

// What a drawing of the box depends on besides its rectangle: the menu
// shown, the colours of its state, and the width of the text area (the
// scroll bar, when there is one, takes 10 pixels of it).
struct BoxLook {
    Menu *menu;
    int count;
    Uint32 fill;
    Uint32 cursorColour;
    bool scrolls;
    int textW;
};

BoxLook LookOf(Widget *list, ListArgs *args, Theme *theme) {
    BoxLook look;
    look.menu = ShownMenu(list);
    look.count = look.menu ? look.menu->count : 0;
    look.fill = args->state == 1   ? theme->selectFillColor
                : args->state == 2 ? theme->activeFillColor
                                   : theme->idleFillColor;
    if (look.fill == 0) look.fill = theme->fillColor;
    look.cursorColour = Darker(theme->itemCursorColor, 15);
    look.scrolls = look.count > args->visibleRows;
    look.textW = list->rect.w - (look.scrolls ? 14 : 4);
    return look;
}

SDL_Rect TextArea(Widget *list, const BoxLook &look) {
    return MakeRect(list->rect.x + 2, list->rect.y + 2, look.textW, list->rect.h - 4);
}

// The rows shown, each with the cursor's ground under the cursor's row, in
// order, clipped as the caller has set.
void DrawRows(SDL_Surface *screen, Theme *theme, Widget *list, ListArgs *args, const BoxLook &look) {
    const int x = list->rect.x, y = list->rect.y, textW = look.textW;
    const int rows = RowsShown(args, look.menu);
    for (int i = 0; i < rows; ++i) {
        void *entry = EntryAt(look.menu, args->first + i);
        if (!entry) break;
        if (i == args->cursor && args->state == 2)
            DrawFillRectXY(screen, x + 2, y + 2 + 12 * i, textW, 12, look.cursorColour);
        DrawEntry(screen, theme, entry, x + 3, y + 4 + 12 * i,
                  look.scrolls ? x + 2 + textW - 17 : x + 2 + textW - 8, y + 5 + 12 * i);
    }
}

// The explorer's path after opening `name`: the full path of the entry
// (padkit_JoinPath). Null when it would pass PADKIT_EXPLORER_PATH_MAX or
// memory runs out.
char *EnteredPath(const char *path, const char *name) {
    const size_t size = strlen(path) + 1 + strlen(name) + 1;
    char *out = static_cast<char *>(padkit_malloc(size));
    if (!out) return nullptr;
    if (!padkit_JoinPath(out, size, path, name) || strlen(out) > PADKIT_EXPLORER_PATH_MAX) {
        free(out);
        return nullptr;
    }
    return out;
}

// The path one folder up: cut at the last "/" (empty when there is none, and
// for a top-level folder such as "/documents"). Slashes that end the path are
// not folder separators: "docs/pics/" goes up to "docs", as "docs/pics" does.
// Null when memory runs out.
char *ParentPath(const char *path) {
    size_t end = strlen(path);
    while (end > 0 && path[end - 1] == '/') --end;
    size_t length = 0;
    for (size_t i = 0; i < end; ++i)
        if (path[i] == '/') length = i;
    char *out = static_cast<char *>(padkit_malloc(length + 1));
    if (!out) return nullptr;
    memcpy(out, path, length);
    out[length] = '\0';
    return out;
}

// Lists `path` afresh with the old listing's pattern and makes it the shown
// folder. On failure (no memory) the explorer stays where it was and `path`
// is freed; false.
bool ShowFolder(ListArgs *args, char *path) {
    if (!path) return false;
    Menu *listing = explorerMenu(path, args->menu ? args->menu->title : nullptr);
    if (!listing) {
        free(path);
        return false;
    }
    wMenu_Close(args->menu);
    args->menu = listing;
    free(args->path);
    args->path = path;
    args->first = args->cursor = 0;
    return true;
}

// The half-transparent veil over the scroll bar of a box that is not being
// browsed: an 11-pixel-wide column of the box's fill, blitted at alpha 128.
// The last one made is kept for the next drawing of that height and colour
// (a screen draws its boxes again and again; cursor moves while browsing
// have none). Null when it cannot be made: the box is then drawn without
// veil. The kept one is the toolkit's and lives until the program ends.
SDL_Surface *Veil(int height, Uint32 fill) {
    static SDL_Surface *kept = nullptr;
    static Uint8 keptRgb[3];
    if (height <= 0) return nullptr;
    // Red, Green and Blue read the fill in the video mode of the moment.
    const Uint8 rgb[3] = {Red(fill), Green(fill), Blue(fill)};
    if (kept && kept->h == height && memcmp(rgb, keptRgb, sizeof rgb) == 0) return kept;
    SDL_Surface *veil = padkit_NewSurface(11, height);
    if (!veil) return nullptr;
    SDL_FillRect(veil, nullptr, SDL_MapRGB(veil->format, rgb[0], rgb[1], rgb[2]));
    SDL_SetAlpha(veil, SDL_SRCALPHA, 128);
    SDL_FreeSurface(kept);
    kept = veil;
    memcpy(keptRgb, rgb, sizeof rgb);
    return kept;
}

int Leave(ListArgs *args, int result) {
    args->state = 0;
    return result;
}

void DrawFocused(Widget *list) {
    padkit_DrawFramed(list);
    padkit_Present(padkit_Screen(list));
}

// What the browsing loop does at its next pass: draw the box and show it,
// only show it (the callback's turn has just drawn it, or the rows a cursor
// move changed), or nothing.
enum class Show { kDraw, kFlip, kNothing };

// The box as the screen shows it, drawn whole (or so kept) by the browsing
// loop: while `valid`, its pixels are those of a whole drawing of the box
// browsing `menu` from `first` with the cursor on `cursor`.
struct Shown {
    bool valid;
    Menu *menu;
    int count;
    int first;
    int cursor;
    Theme *theme;
    SDL_Rect rect;
    int visibleRows;
    int displayBounds;
};

// What the screen shows once the box has been drawn whole as it is now.
Shown ShownNow(Widget *list, ListArgs *args) {
    Menu *menu = ShownMenu(list);
    return {args->state == 2, menu, menu ? menu->count : 0, args->first, args->cursor,
            padkit_Theme(list), list->rect, args->visibleRows, list->displayBounds};
}

// Whether the box, which the screen shows as `shown`, differs from it only
// by the cursor's row among the rows shown: then drawing that row and the
// one the cursor left gives what a whole drawing gives. Nothing else of a
// drawing depends on the cursor: the scroll bar and the frame stand outside
// the text area, where the rows are.
bool OnlyCursorMoved(Widget *list, ListArgs *args, const Shown &shown) {
    const Shown now = ShownNow(list, args);
    const bool sameRect = now.rect.x == shown.rect.x && now.rect.y == shown.rect.y &&
                          now.rect.w == shown.rect.w && now.rect.h == shown.rect.h;
    return shown.valid && now.valid && now.menu == shown.menu && now.count == shown.count &&
           now.first == shown.first && now.theme == shown.theme && sameRect &&
           now.visibleRows == shown.visibleRows && now.displayBounds == shown.displayBounds &&
           now.cursor != shown.cursor;
}

// wExecCallback that also says what the next pass must show.
int Notify(Widget *list, int event, Show *show) {
    int drew = 0;
    int result = padkit_ExecCallback(list, event, &drew);
    *show = drew ? Show::kFlip : Show::kDraw;
    return result;
}

bool SingleActivable(Widget *list) { return list->construct && list->construct->singleActivable; }

// Where a turn goes next.
enum class Next {
    kGoOn,    // the pass goes on to its next step
    kStay,    // the pass ends; browsing goes on
    kOuter,   // browsing ends: back to outer mode
    kLeave,   // the turn ends with `result`
};
struct Pass {
    Next next;
    int result;
    Show show;
};
constexpr Pass kGoOn = {Next::kGoOn, 1, Show::kDraw};
constexpr Pass kStayStill = {Next::kStay, 1, Show::kNothing};
Pass LeaveWith(int result) { return {Next::kLeave, result, Show::kDraw}; }

// The entry under the cursor in the menu shown, read at each pass.
struct Cursor {
    Menu *menu;
    int count;
    int current;
    void *entry;
};

Cursor ReadCursor(Widget *list, ListArgs *args) {
    Menu *menu = ShownMenu(list);
    const int current = args->first + args->cursor;
    return {menu, menu ? menu->count : 0, current, EntryAt(menu, current)};
}

// Outer mode: the focused look until Click enters the box (kGoOn), a key
// the box does not handle is offered (kStay) or the turn ends (kLeave).
Pass OuterTurn(Widget *list, ListArgs *args) {
    // 1. Esc hands over to the generic loop.
    if (K_ESC()) return LeaveWith(1);
    // 2. Focused look; wait for a key.
    args->state = 1;
    DrawFocused(list);
    wait_key_pressed();
    // 3. Navigation, Enter and Esc leave; Click enters the box.
    if (TurnEndingKeyHeld()) return LeaveWith(1);
    if (K_CLICK()) return kGoOn;
    int result = wExecCallback(list, EVENT_KEY);
    if (result != 1) return LeaveWith(result);
    DrawFocused(list);
    wait_no_key_pressed();
    return kStayStill;
}

// Step d: Click, or Enter on an item outside a dialog or in single choice,
// opens a sub-menu (*open) or chooses the item.
Pass ChooseStep(Widget *list, ListArgs *args, const Cursor &at, bool *open, bool *chose) {
    const bool click = K_CLICK() != 0;
    if (!at.entry || !(click || (K_ENTER() && IsItem(at.entry) &&
                                 (!wHasDialogParent(list) || args->maxSelectable == 1))))
        return kGoOn;
    if (IsSubMenu(at.entry)) {
        *open = true;
        return kGoOn;
    }
    // At the limit nothing happens, and no event.
    if (ChooseItem(args, at.menu, at.current, kBoxSelection) == Choice::kRefused) return kStayStill;
    *chose = true;
    int result = wExecCallback(list, EVENT_ACTION);
    return result != 1 ? LeaveWith(result) : kGoOn;
}

// Step e: leaving, moving, opening, going up, other keys.
Pass KeyStep(Widget *list, ListArgs *args, const Cursor &at, bool *open, bool *up, bool *changed) {
    const bool explorer = list->type == kExplorerKind.type;
    if (K_ENTER() || K_ESC()) {
        if (SingleActivable(list)) return LeaveWith(1);
        WaitWhile(K_ESC);
        return {Next::kOuter, 1, Show::kDraw};
    }
    Arrow arrow;
    if (at.entry && ReadArrow(&arrow)) {
        if (!StepCursor(args, at.count, RowsShown(args, at.menu), arrow.up, arrow.ctrl))
            return kStayStill;
        *changed = true;
    } else if (at.entry && K_RIGHT()) {
        if (!IsSubMenu(at.entry)) return kStayStill;
        *open = true;
    } else if (K_LEFT()) {
        if (explorer) {
            *up = true;
        } else if (at.menu && at.menu->parent) {
            args->currentMenu = at.menu->parent;
            args->first = args->cursor = 0;
            *changed = true;
        } else {
            return kStayStill;
        }
    } else if (any_key_pressed()) {
        // Any other key, a Click still down after step d included.
        Show show;
        int result = Notify(list, EVENT_KEY, &show);
        if (result != 1) return LeaveWith(result);
        WaitWhile(K_ESC);
        return {Next::kStay, 1, show};
    } else {
        return {Next::kStay, 1, Show::kDraw};
    }
    return kGoOn;
}

// Step f: opening the entry under the cursor or, for an explorer, going up.
// Too long a path, or no memory: the explorer stays in its folder.
Pass MoveStep(Widget *list, ListArgs *args, const Cursor &at, bool open) {
    if (list->type != kExplorerKind.type) {
        args->currentMenu = static_cast<Menu *>(at.entry);
        args->first = args->cursor = 0;
        return kGoOn;
    }
    const char *path = args->path ? args->path : "";
    char *next = open ? EnteredPath(path, LabelText(at.entry)) : ParentPath(path);
    return ShowFolder(args, next) ? kGoOn : kStayStill;
}

// Step g: the value changed; Esc held from the callback's turn leaves. A
// move of the cursor alone (`moved`), when no client code runs in the
// callback's turn, is shown by its two rows; after any client code the box
// is drawn whole, so that what the client drew is shown as it was made.
Pass ChangedStep(Widget *list, ListArgs *args, const Shown &shown, bool moved) {
    Show show;
    int result;
    int quiet = 0;
    if (moved && OnlyCursorMoved(list, args, shown)) {
        int drew = 0;
        result = padkit_ExecQuietCallback(list, EVENT_CHANGE, &drew, &quiet);
        // In place of the whole drawing that ends a callback's turn.
        if (quiet) DrawBoxCursorRows(list, shown.cursor);
        show = quiet || drew ? Show::kFlip : Show::kDraw;
    } else {
        result = Notify(list, EVENT_CHANGE, &show);
    }
    if (result != 1) return LeaveWith(result);
    if (K_ESC()) {
        WaitWhile(K_ESC);
        return {Next::kOuter, 1, Show::kDraw};
    }
    return {Next::kStay, 1, show};
}

// One pass of the browsing loop, for the key just pressed; `shown` is what
// the screen shows of the box.
Pass BrowseKey(Widget *list, ListArgs *args, const Shown &shown) {
    const Cursor at = ReadCursor(list, args);
    // c. Keys that leave the box at once.
    if (LeavingKeyHeld()) return LeaveWith(1);
    bool open = false, up = false, changed = false, chose = false;
    Pass pass = ChooseStep(list, args, at, &open, &chose);
    if (pass.next == Next::kGoOn && !open) pass = KeyStep(list, args, at, &open, &up, &changed);
    if (pass.next == Next::kGoOn && (open || up)) {
        pass = MoveStep(list, args, at, open);
        changed = true;
    }
    if (pass.next != Next::kGoOn) return pass;
    if (!changed) return {Next::kStay, 1, Show::kDraw};
    return ChangedStep(list, args, shown, !chose && !open && !up);
}

// Inner mode: browsing until the turn ends (kLeave) or outer mode is due.
Pass Browse(Widget *list, ListArgs *args) {
    // 1. Browsing starts.
    args->state = 2;
    Show show;
    int result = Notify(list, EVENT_CHANGE, &show);
    if (result != 1) return LeaveWith(result);

    // 2. An empty box list has nothing to browse; an explorer can still go up
    //    from an empty folder.
    if (list->type != kExplorerKind.type && (!args->menu || args->menu->count == 0)) {
        WaitWhile(K_CLICK);
        return {Next::kOuter, 1, Show::kDraw};
    }

    // 3. The browsing loop: show the box, wait for the next key, act on it.
    //    What the screen shows of the box is followed from frame to frame.
    Shown shown = {};
    for (;;) {
        if (show == Show::kDraw)
            DrawFocused(list);
        else if (show == Show::kFlip)
            padkit_Present(padkit_Screen(list));
        if (show != Show::kNothing) shown = ShownNow(list, args);
        WaitNextKey();
        Pass pass = BrowseKey(list, args, shown);
        if (pass.next == Next::kLeave || pass.next == Next::kOuter) return pass;
        show = pass.show;
    }
}

}  // namespace

namespace padkit {

// The box list: rows of entries drawn in place, activable. Its drawing fills
// the inside of its frame first (DrawBoxList, step 2).
constexpr KindDescriptor kBoxListKind = {
    WIDGET_BOX_LIST, sizeof(ListArgs), 0, {120, 0, 80, 0}, 1, 0, 1, 0,
    DrawBoxList, ActivateBoxList, CloseList, nullptr, KIND_FILLS_INSIDE_FRAME | KIND_DRAWS_INSIDE,
};

// The explorer: a box list over a folder, which it lists and browses.
constexpr KindDescriptor kExplorerKind = {
    WIDGET_BOX_EXPLORER, sizeof(ListArgs), 0, {120, 0, 80, 0}, 1, 0, 1, 0,
    DrawBoxList, ActivateBoxList, CloseList, nullptr, KIND_FILLS_INSIDE_FRAME | KIND_DRAWS_INSIDE,
};

// Whether every entry shown draws inside its own row of 12 pixels, as
// DrawRows places it: a label of one line whose glyphs are at most 10 high
// (drawn from 2 pixels below the row's top) and a marker at most 9 high
// (from 3 below). Then no entry reaches into another's row.
bool EntriesStayInTheirRows(Theme *theme, ListArgs *args, const BoxLook &look) {
    const int rows = RowsShown(args, look.menu);
    for (int i = 0; i < rows; ++i) {
        void *entry = EntryAt(look.menu, args->first + i);
        if (!entry) break;
        const char *label = EntryLabel(entry);
        nSDL_Font *font = EntryMarked(entry) ? theme->markedItemFont : theme->itemFont;
        if (label && font)
            for (const unsigned char *c = reinterpret_cast<const unsigned char *>(label); *c; ++c) {
                const SDL_Surface *glyph = font->glyphs[*c];
                if (*c == '\n' || (glyph && glyph->h > 10)) return false;
            }
        if (IsSubMenu(entry) && theme->itemArrowImage && theme->itemArrowImage->h > 9) return false;
    }
    return true;
}

// After a move of the cursor alone from row `from` of a browsing box: those
// pixels of a whole drawing that the move changes, drawn again. They lie in
// the old and the new cursor rows of the text area, where DrawBoxList draws
// the ground, the cursor's ground on the cursor's row, and the row's entry,
// which stays inside it. Entries that might reach beyond their rows get the
// whole drawing instead.
void DrawBoxCursorRows(Widget *list, int from) {
    ListArgs *args = BoxOf(list);
    Theme *theme = padkit_Theme(list);
    SDL_Surface *screen = padkit_Screen(list);
    if (!args || !theme || !screen) return;
    const BoxLook look = LookOf(list, args, theme);
    if (args->state != 2 || !EntriesStayInTheirRows(theme, args, look)) {
        padkit_DrawFramed(list);
        return;
    }
    const int x = list->rect.x, y = list->rect.y;
    ClipScope text(screen, TextArea(list, look));
    for (int row : {from, args->cursor}) {
        void *entry = EntryAt(look.menu, args->first + row);
        if (row < 0 || row >= RowsShown(args, look.menu) || !entry) continue;
        ClipScope clip(screen, MakeRect(x + 2, y + 2 + 12 * row, look.textW, 12));
        if (clip.empty()) continue;
        // The cursor's ground covers the row as the ground under it does.
        const SDL_Rect &inside = clip.clip();
        DrawFillRectXY(screen, inside.x, inside.y, inside.w, inside.h,
                       row == args->cursor ? look.cursorColour : look.fill);
        DrawEntry(screen, theme, entry, x + 3, y + 4 + 12 * row,
                  look.scrolls ? x + 2 + look.textW - 17 : x + 2 + look.textW - 8, y + 5 + 12 * row);
    }
}

}  // namespace padkit

extern "C" {

// ---- Constructors ----

// Both box kinds: `rows` rows of 12 pixels and a 2-pixel frame, centred
// vertically on the screen (rounded down, also for boxes taller than it).
Widget *NewBox(const KindDescriptor &kind, Menu *menu, int rows, int maxSelectable) {
    if (!menu) return nullptr;
    if (rows <= 0) rows = 8;
    Widget *list = NewList(kind, menu, rows, maxSelectable);
    if (!list) return nullptr;
    list->rect.h = static_cast<Uint16>(12 * rows + 4);
    int top = PADKIT_SCREEN_H - list->rect.h;
    list->rect.y = static_cast<Sint16>(top >= 0 ? top / 2 : -((-top + 1) / 2));
    return list;
}

Widget *wBoxList(Menu *menu, int rows, int maxSelectable) {
    return NewBox(kBoxListKind, menu, rows, maxSelectable);
}

Widget *wBoxExplorer(const char *folder, const char *pattern, int rows) {
    if (!folder) folder = "";
    Menu *menu = explorerMenu(folder, pattern);
    if (!menu) return nullptr;
    Widget *list = NewBox(kExplorerKind, menu, rows, 0);
    char *path = list ? padkit_strdup(folder) : nullptr;
    if (!path) {
        padkit_DiscardWidget(list);
        wMenu_Close(menu);
        return nullptr;
    }
    static_cast<ListArgs *>(list->args)->path = path;
    return list;
}

// ---- Slot functions ----

void DrawBoxList(Widget *list) {
    ListArgs *args = BoxOf(list);
    Theme *theme = padkit_Theme(list);
    SDL_Surface *screen = padkit_Screen(list);
    if (!args || !theme || !screen) return;
    const int x = list->rect.x, y = list->rect.y, w = list->rect.w, h = list->rect.h;
    // Nothing reaches outside the box, however narrow: the veil and its
    // edge, placed from the right side, would pass the left one.
    ClipScope inside(screen, list->rect);
    // 1. Colours.
    const BoxLook look = LookOf(list, args, theme);

    // 2. Ground, and the frame of an idle box.
    DrawFillRectXY(screen, x + 2, y + 2, w - 4, h - 4, look.fill);
    if (args->state == 0) DrawRectXY(screen, x + 1, y + 1, w - 2, h - 2, theme->boundsColor);

    // 3. Scroll bar, veiled while the box is not being browsed.
    if (look.scrolls) {
        DrawVScrollBar(screen, theme, list, 12 * look.count + 4, 12 * args->first);
        if (args->state != 2) {
            SDL_Surface *veil = Veil(h - 4, look.fill);
            if (veil) {
                SDL_Rect at = MakeRect(x + w - 11, y + 2, 11, h - 4);
                DrawSurface(veil, nullptr, screen, &at);
            }
            DrawFillRectXY(screen, x + w - 12, y + 2, 1, h - 4, theme->boundsInnerColor);
        }
    }

    // 4. Clip to the text area.
    ClipScope clip(screen, TextArea(list, look));

    // 5. Rows.
    DrawRows(screen, theme, list, args, look);

    // 6. An empty menu being browsed still shows where the cursor is.
    if (look.count == 0 && args->state == 2)
        DrawFillRectXY(screen, x + 2, y + 2, look.textW, 12, look.cursorColour);
}

int ActivateBoxList(Widget *list) {
    ListArgs *args = BoxOf(list);
    if (!args) return 0;
    // The only activable widget of its screen browses at once.
    bool inner = SingleActivable(list) && args->menu && args->menu->count > 0;
    for (;;) {
        if (!inner) {
            Pass outer = OuterTurn(list, args);
            if (outer.next == Next::kLeave) return Leave(args, outer.result);
            if (outer.next != Next::kGoOn) continue;
        }
        inner = false;
        Pass inside = Browse(list, args);
        if (inside.next == Next::kLeave) return Leave(args, inside.result);
    }
}

}  // extern "C"
