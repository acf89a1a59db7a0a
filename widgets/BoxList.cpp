// The box list and the box explorer: a menu, or a folder of the file system,
// browsed inline in a framed box of rows. Both are lists underneath: they
// share ListArgs, wExList and CloseList with the drop-down list.
#include "padkit/BoxList.h"

#include <stdlib.h>
#include <string.h>

#include "core/internal.h"
#include "files/EasyFiles_internal.h"
#include "padkit/EasyFiles.h"
#include "padkit/dialogs.h"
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

// The explorer's path after opening `name`: "/" and the name appended, the
// "/" left out when the path ends with one or the name starts with one. Null
// when the result would pass PADKIT_EXPLORER_PATH_MAX or memory runs out.
char *EnteredPath(const char *path, const char *name) {
    size_t pathLength = strlen(path), nameLength = strlen(name);
    bool slash = !(pathLength > 0 && path[pathLength - 1] == '/') && name[0] != '/';
    size_t length = pathLength + (slash ? 1 : 0) + nameLength;
    if (length > PADKIT_EXPLORER_PATH_MAX) return nullptr;
    char *out = static_cast<char *>(padkit_malloc(length + 1));
    if (!out) return nullptr;
    memcpy(out, path, pathLength);
    if (slash) out[pathLength] = '/';
    memcpy(out + pathLength + (slash ? 1 : 0), name, nameLength + 1);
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
// Made for each drawing (only drawings outside browsing have one, so cursor
// moves never pay for it). Null when it cannot be made: the box is then
// drawn without veil.
SDL_Surface *Veil(int height, Uint32 fill) {
    if (height <= 0) return nullptr;
    SDL_Surface *veil = padkit_NewSurface(11, height);
    if (!veil) return nullptr;
    // Red, Green and Blue read the fill in the video mode of the moment.
    SDL_FillRect(veil, nullptr, SDL_MapRGB(veil->format, Red(fill), Green(fill), Blue(fill)));
    SDL_SetAlpha(veil, SDL_SRCALPHA, 128);
    return veil;
}

int Leave(ListArgs *args, int result) {
    args->state = 0;
    return result;
}

void DrawFocused(Widget *list) {
    wDrawWidget(list);
    wDrawBounds(list);
    SDL_Flip(padkit_Screen(list));
}

// Whether a blit of `image` sets each pixel it covers regardless of what lay
// there (a plain or colour-keyed copy), so that blitting it twice leaves
// what blitting it once does.
bool BlitsAlike(const SDL_Surface *image) {
    return !image || (!(image->flags & SDL_SRCALPHA) && image->format->Amask == 0);
}

// Whether wExecCallback(list, event), which has just answered 1, drew the
// box and its focus frame just as the browsing loop is about to: it draws
// again, after the box's callback (and after any unhandled key, callback or
// not), a widget whose rectangle is not empty, and frames an activable leaf.
// (A callback that took itself off still got its drawing; the box is then
// only drawn once more.) A second drawing of the same browsing box would then
// change no pixel, so the loop only has to show it. Every step of that
// drawing sets its pixels to values that do not depend on what lies under
// them (fills, gradients, plain and colour-keyed blits) or draws inside the
// box's ground, which the drawing fills first (the text and its markers,
// clipped to the text area); so a second drawing sets every pixel to what
// the first did. The browsing box has no veil; only scroll-bar arrows with
// alpha, which may reach beyond the ground, would blend twice, and they get
// the second drawing.
bool DrawnByCallback(Widget *list, int event) {
    ListArgs *args = BoxOf(list);
    Theme *theme = padkit_Theme(list);
    if (!args || !theme || args->state != 2) return false;
    if (!list->callback && event != EVENT_KEY) return false;
    if (list->rect.w == 0 || list->rect.h == 0 || !list->dynamism || list->isLayout) return false;
    return BlitsAlike(theme->upArrowImage) && BlitsAlike(theme->downArrowImage);
}

// What the browsing loop does at its next pass: draw the box and show it,
// only show it (a callback has just drawn it), or nothing.
enum class Show { kDraw, kFlip, kNothing };

Show AfterCallback(Widget *list, int event) {
    return DrawnByCallback(list, event) ? Show::kFlip : Show::kDraw;
}

}  // namespace

namespace padkit {

// The box list: rows of entries drawn in place, activable.
constexpr KindDescriptor kBoxListKind = {
    WIDGET_BOX_LIST, sizeof(ListArgs), 0, {120, 0, 80, 0}, 1, 0, 1, 0,
    DrawBoxList, ActivateBoxList, CloseList, nullptr, 0,
};

// The explorer: a box list over a folder, which it lists and browses.
constexpr KindDescriptor kExplorerKind = {
    WIDGET_BOX_EXPLORER, sizeof(ListArgs), 0, {120, 0, 80, 0}, 1, 0, 1, 0,
    DrawBoxList, ActivateBoxList, CloseList, nullptr, 0,
};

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

Menu *explorerMenu(const char *folder, const char *pattern) {
    // 1. The title keeps the pattern, so that every folder is listed alike.
    Menu *menu = wMenu(pattern);
    if (!menu) return nullptr;

    // 2. Matching files and every sub-folder, in listing order.
    char *names[PADKIT_LISTING_MAX];
    int count = padkit_ListFolder(folder, pattern, names, PADKIT_LISTING_MAX, nullptr);

    // 3. Files become items, folders empty sub-menus; anything else is reported.
    for (int i = 0; i < count; ++i) {
        char full[PADKIT_ELEMENTS_PATH_MAX + 1];
        if (padkit_JoinPath(full, sizeof full, folder, names[i])) {
            if (isFile(full)) {
                wMenu_AddItem(menu, names[i]);
            } else if (isFolder(full)) {
                Menu *marker = wMenu(names[i]);
                int before = menu->count;
                if (marker) wMenu_AddMenu(menu, marker);
                if (marker && menu->count == before) wMenu_Close(marker);
            } else {
                wFastMsg("ERREUR\nLe chemin n'est ni un dossier ni un fichier :\n%s", full);
            }
        }
        free(names[i]);
    }
    return menu;
}

// ---- Slot functions ----

void DrawBoxList(Widget *list) {
    ListArgs *args = BoxOf(list);
    Theme *theme = padkit_Theme(list);
    SDL_Surface *screen = padkit_Screen(list);
    if (!args || !theme || !screen) return;
    const int x = list->rect.x, y = list->rect.y, w = list->rect.w, h = list->rect.h;
    Menu *menu = ShownMenu(list);
    const int count = menu ? menu->count : 0;

    // 1. Colours.
    Uint32 fill = args->state == 1   ? theme->selectFillColor
                  : args->state == 2 ? theme->activeFillColor
                                     : theme->idleFillColor;
    if (fill == 0) fill = theme->fillColor;
    Uint32 cursorColour = Darker(theme->itemCursorColor, 15);

    // 2. Ground, and the frame of an idle box.
    DrawFillRectXY(screen, x + 2, y + 2, w - 4, h - 4, fill);
    if (args->state == 0) DrawRectXY(screen, x + 1, y + 1, w - 2, h - 2, theme->boundsColor);

    // 3. Scroll bar, veiled while the box is not being browsed.
    const bool scrolls = count > args->visibleRows;
    int textW = w - 4;
    if (scrolls) {
        DrawVScrollBar(screen, theme, list, 12 * count + 4, 12 * args->first);
        if (args->state != 2) {
            SDL_Surface *veil = Veil(h - 4, fill);
            if (veil) {
                SDL_Rect at = {static_cast<Sint16>(x + w - 11), static_cast<Sint16>(y + 2), 11,
                               static_cast<Uint16>(h - 4)};
                DrawSurface(veil, nullptr, screen, &at);
                SDL_FreeSurface(veil);
            }
            DrawFillRectXY(screen, x + w - 12, y + 2, 1, h - 4, theme->boundsInnerColor);
        }
        textW = w - 14;
    }

    // 4. Clip to the text area.
    SDL_Rect clip;
    SDL_GetClipRect(screen, &clip);
    SDL_Rect text = {static_cast<Sint16>(x + 2), static_cast<Sint16>(y + 2),
                     static_cast<Uint16>(textW > 0 ? textW : 0), static_cast<Uint16>(h - 4)};
    SDL_SetClipRect(screen, &text);

    // 5. Rows.
    const int rows = RowsShown(args, menu);
    for (int i = 0; i < rows; ++i) {
        void *entry = EntryAt(menu, args->first + i);
        if (!entry) break;
        if (i == args->cursor && args->state == 2)
            DrawFillRectXY(screen, x + 2, y + 2 + 12 * i, textW, 12, cursorColour);
        DrawEntry(screen, theme, entry, x + 3, y + 4 + 12 * i,
                  scrolls ? x + 2 + textW - 17 : x + 2 + textW - 8, y + 5 + 12 * i);
    }

    // 6. An empty menu being browsed still shows where the cursor is.
    if (count == 0 && args->state == 2) DrawFillRectXY(screen, x + 2, y + 2, textW, 12, cursorColour);
    SDL_SetClipRect(screen, &clip);
}

int ActivateBoxList(Widget *list) {
    ListArgs *args = BoxOf(list);
    if (!args) return 0;
    const bool explorer = list->type == kExplorerKind.type;
    auto single = [list] { return list->construct && list->construct->singleActivable; };

    // The only activable widget of its screen browses at once.
    bool inner = single() && args->menu && args->menu->count > 0;
    for (;;) {
        if (!inner) {
            // Outer mode. 1. Esc hands over to the generic loop.
            if (K_ESC()) return Leave(args, 1);
            // 2. Focused look; wait for a key.
            args->state = 1;
            DrawFocused(list);
            wait_key_pressed();
            // 3. Navigation, Enter and Esc leave; Click enters the box.
            if (K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() ||
                K_SCRATCHPAD() || K_ENTER() || K_ESC())
                return Leave(args, 1);
            if (!K_CLICK()) {
                int result = wExecCallback(list, EVENT_KEY);
                if (result != 1) return Leave(args, result);
                DrawFocused(list);
                wait_no_key_pressed();
                continue;
            }
        }

        // Inner mode. 1. Browsing starts.
        args->state = 2;
        int result = wExecCallback(list, EVENT_CHANGE);
        if (result != 1) return Leave(args, result);

        // 2. An empty box list has nothing to browse; an explorer can still
        //    go up from an empty folder.
        if (!explorer && (!args->menu || args->menu->count == 0)) {
            while (K_CLICK()) {
            }
            inner = false;
            continue;
        }

        // 3. The browsing loop.
        Show show = AfterCallback(list, EVENT_CHANGE);
        for (;;) {
            // a. Show the box.
            Menu *menu = ShownMenu(list);
            const int count = menu ? menu->count : 0;
            const int current = args->first + args->cursor;
            void *entry = EntryAt(menu, current);
            if (show == Show::kDraw)
                DrawFocused(list);
            else if (show == Show::kFlip)
                SDL_Flip(padkit_Screen(list));
            show = Show::kDraw;

            // b. Next key.
            WaitNextKey();

            // c. Keys that leave the box at once.
            if (K_MENU() || K_TAB() || K_SCRATCHPAD()) return Leave(args, 1);

            // d. Click, or Enter on an item outside a dialog or in single choice.
            bool open = false;
            const bool click = K_CLICK() != 0;
            if (entry && (click || (K_ENTER() && IsItem(entry) &&
                                    (!wHasDialogParent(list) || args->maxSelectable == 1)))) {
                if (IsSubMenu(entry)) {
                    open = true;
                } else {
                    if (args->maxSelectable == 1) {
                        if (args->selectedCount != 0) wMenu_DeselectAll(args->menu);
                        if (!wMenu_IsSelected(menu, current)) wMenu_SelectItem(menu, current);
                        args->selectedCount = 1;
                    } else if (args->maxSelectable >= 2) {
                        if (wMenu_IsSelected(menu, current)) {
                            wMenu_SelectItem(menu, current);
                            args->selectedCount--;
                        } else if (args->selectedCount >= args->maxSelectable) {
                            // The limit is reached: nothing happens, no event.
                            show = Show::kNothing;
                            continue;
                        } else {
                            wMenu_SelectItem(menu, current);
                            args->selectedCount++;
                        }
                    }
                    result = wExecCallback(list, EVENT_ACTION);
                    if (result != 1) return Leave(args, result);
                }
            }

            // e. Then, in order: leaving, moving, opening, going up, other keys.
            bool up = false;
            bool changed = false;
            if (!open) {
                if (K_ENTER() || K_ESC()) {
                    if (single()) return Leave(args, 1);
                    while (K_ESC()) {
                    }
                    inner = false;
                    break;
                }
                Arrow arrow;
                if (entry && ReadArrow(&arrow)) {
                    if (!StepCursor(args, count, RowsShown(args, menu), arrow.up, arrow.ctrl)) {
                        show = Show::kNothing;
                        continue;
                    }
                    changed = true;
                } else if (entry && K_RIGHT()) {
                    if (!IsSubMenu(entry)) {
                        show = Show::kNothing;
                        continue;
                    }
                    open = true;
                } else if (K_LEFT()) {
                    if (explorer) {
                        up = true;
                    } else if (menu && menu->parent) {
                        args->currentMenu = menu->parent;
                        args->first = args->cursor = 0;
                        changed = true;
                    } else {
                        show = Show::kNothing;
                        continue;
                    }
                } else if (any_key_pressed()) {
                    // Any other key, a Click still down after step d included.
                    result = wExecCallback(list, EVENT_KEY);
                    if (result != 1) return Leave(args, result);
                    show = AfterCallback(list, EVENT_KEY);
                    while (K_ESC()) {
                    }
                    continue;
                } else {
                    continue;
                }
            }

            // f. Opening and going up.
            if (open || up) {
                if (!explorer) {
                    args->currentMenu = static_cast<Menu *>(entry);
                    args->first = args->cursor = 0;
                } else {
                    const char *path = args->path ? args->path : "";
                    char *next = open ? EnteredPath(path, LabelText(entry)) : ParentPath(path);
                    if (!ShowFolder(args, next)) {
                        // Too long a path, or no memory: stay in this folder.
                        show = Show::kNothing;
                        continue;
                    }
                }
                changed = true;
            }

            // g. The value changed.
            if (changed) {
                result = wExecCallback(list, EVENT_CHANGE);
                if (result != 1) return Leave(args, result);
                if (K_ESC()) {
                    while (K_ESC()) {
                    }
                    inner = false;
                    break;
                }
                show = AfterCallback(list, EVENT_CHANGE);
            }
        }
    }
}

}  // extern "C"
