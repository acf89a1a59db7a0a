// The list: a one-line drop-down chooser. A title on the left, a value box on
// the right, and cascading popups over a menu that open on Click.
#include "padkit/List.h"

#include <stdlib.h>

#include "core/internal.h"
#include "padkit/capacity.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "padkit/scrollbar.h"
#include "widgets/ListShared.h"

using namespace padkit;

namespace {

ListArgs *ListOf(Widget *list) { return padkit_ArgsOf<ListArgs>(list, kListKind); }

// The value box, shared by drawing and activation: B = 3W / 5 wide, or
// W - t - 9 when a title of width t leaves no room; W - 6 without title. Its
// left edge L is X + W - B - 3 in both cases. A title wider than the list
// leaves a box of width 0 rather than a negative one.
void ValueBox(Widget *list, Theme *theme, int *left, int *width) {
    ListArgs *args = static_cast<ListArgs *>(list->args);
    int w = list->rect.w;
    const char *title = args->menu ? args->menu->title : nullptr;
    int box;
    if (title) {
        int t = theme ? nSDL_GetStringWidth(theme->font, title) : 0;
        box = 3 * w / 5;
        if (box + t + 8 >= w) box = w - t - 9;
    } else {
        box = w - 6;
    }
    if (box < 0) box = 0;
    *width = box;
    *left = list->rect.x + w - box - 3;
}

SDL_Rect Rect(int x, int y, int w, int h) {
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    return r;
}

// Puts the screen saved under a popup back in place (not flipped) and frees
// the copy. The clip is opened on the popup so that all of it comes back.
void ClosePopup(SDL_Surface *screen, SDL_Surface *saved, SDL_Rect popup) {
    SDL_Rect clip;
    SDL_GetClipRect(screen, &clip);
    SDL_SetClipRect(screen, &popup);
    DrawSurface(saved, nullptr, screen, &popup);
    SDL_SetClipRect(screen, &clip);
    SDL_FreeSurface(saved);
}

}  // namespace

namespace padkit {

// A drop-down list: one value box, activable, filling the width it is offered.
constexpr KindDescriptor kListKind = {
    WIDGET_LIST, sizeof(ListArgs), 0, {120, 110, 80, 20}, 1, 0, 1, 0,
    DrawList, ActivateList, CloseList, nullptr, KIND_HIDDEN_WITHOUT_BOUNDS,
};

Widget *NewList(const KindDescriptor &kind, Menu *menu, int visibleRows, int maxSelectable) {
    Widget *list = padkit_NewWidgetOf(&kind);
    if (!list) return nullptr;
    ListArgs *args = static_cast<ListArgs *>(list->args);
    args->menu = menu;
    args->currentMenu = menu;
    args->maxSelectable = maxSelectable;
    args->visibleRows = visibleRows;
    return list;
}

}  // namespace padkit

extern "C" {

// ---- Constructors ----

Widget *wExList(Menu *menu, int visibleRows, int maxSelectable) {
    if (!menu) return nullptr;
    return NewList(kListKind, menu, visibleRows, maxSelectable);
}

Widget *wList(Menu *menu) { return wExList(menu, 0, 1); }

// ---- Accessors ----

void wList_SetMenu(Widget *list, Menu *menu) {
    ListArgs *args = padkit_ArgsOf<ListArgs>(list, kListKind, kBoxListKind);
    if (!args || !menu) return;
    Menu *old = args->menu;
    if (old && old != menu) {
        if (list->construct)
            wAddMenuToConstruct(list->construct, old);
        else
            wMenu_Close(old);
    }
    args->selectedCount = 0;
    args->menu = menu;
    args->currentMenu = menu;
    wMenu_DeselectAll(menu);
    if (args->first == 0 && args->cursor == 0) return;
    if (args->first + args->cursor < menu->count) return;
    int rows = args->visibleRows > 0 && args->visibleRows < menu->count ? args->visibleRows
                                                                         : menu->count;
    args->cursor = rows > 0 ? rows - 1 : 0;
    args->first = menu->count - rows > 0 ? menu->count - rows : 0;
}

// ---- Slot functions ----

void DrawList(Widget *list) {
    ListArgs *args = ListOf(list);
    Theme *theme = padkit_Theme(list);
    SDL_Surface *screen = padkit_Screen(list);
    if (!args || !theme || !screen) return;
    int x = list->rect.x, y = list->rect.y, h = list->rect.h;

    // 1. Colours.
    Uint32 fill = args->state == 1 ? theme->activeFillColor : theme->idleFillColor;
    if (fill == 0) fill = theme->fillColor;
    Uint32 frame = Darker(theme->fillColor, 60);

    // 2. Title.
    if (args->menu && args->menu->title && theme->font)
        DrawClippedStr(screen, theme->font, x + 3, y + 6, args->menu->title);

    // 3. Value box.
    int left, box;
    ValueBox(list, theme, &left, &box);
    DrawFillRectXY(screen, left, y + 3, box, 14, fill);
    DrawRectXY(screen, left, y + 3, box, 14, frame);

    // 4. Arrow, at half opacity while the list is idle.
    if (theme->itemArrowImage) {
        SDL_Rect at = Rect(left + box - 8, y + 6, 5, 7);
        if (args->state == 0) SDL_SetAlpha(theme->itemArrowImage, SDL_SRCALPHA, 128);
        DrawSurface(theme->itemArrowImage, nullptr, screen, &at);
        if (args->state == 0) SDL_SetAlpha(theme->itemArrowImage, SDL_SRCALPHA, 255);
    }

    // 5. Value.
    if (!theme->itemFont) return;
    const char *chosen = args->selectedCount != 0 ? wMenu_GetSelectedStr(args->menu) : nullptr;
    if (!chosen) {
        DrawClippedStr(screen, theme->itemFont, left + 2 + (box - 4) / 2, y + 6, "-");
        return;
    }
    SDL_Rect clip;
    SDL_GetClipRect(screen, &clip);
    SDL_Rect valueClip = Rect(left + 2, y, box - 11 > 0 ? box - 11 : 0, h);
    SDL_SetClipRect(screen, &valueClip);
    if (args->selectedCount == 1)
        nSDL_DrawString(screen, theme->itemFont, left + 2, y + 6, "%s", chosen);
    else
        nSDL_DrawString(screen, theme->itemFont, left + 2, y + 6, "%s,...", chosen);
    SDL_SetClipRect(screen, &clip);
}

int ActivateList(Widget *list) {
    ListArgs *args = ListOf(list);
    if (!args) return 0;
    SDL_Surface *screen = padkit_Screen(list);

    // 1. Focused look; displayBounds comes back after each popup.
    args->state = 1;
    int bounds = list->displayBounds;
    for (;;) {
        // 2. Draw, show, wait for a key.
        DrawList(list);
        SDL_Flip(screen);
        wait_key_pressed();
        if (K_CLICK() && args->menu && args->menu->count > 0) {
            // a. Open the popup over the value box; callbacks fired from it
            //    must not redraw the list over the popup.
            int left, box;
            ValueBox(list, padkit_Theme(list), &left, &box);
            list->displayBounds = -1;
            int result = OpenMenu(list, args->menu, list->rect.x + list->rect.w - box - 2, 0, box,
                                  list->rect.y + 4);
            list->displayBounds = bounds;
            wDrawBounds(list);
            if (result != 1 && result != 99) {
                args->state = 0;
                return result;
            }
            // The click that made a choice is still down: it must not open
            // the popup again.
            while (K_ESC() || K_LEFT() || K_ENTER() || K_CLICK()) {
            }
        } else if (K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() ||
                   K_SCRATCHPAD() || K_ENTER()) {
            // b. The generic loop moves the focus or confirms.
            args->state = 0;
            return 1;
        } else {
            // c. A key the list does not handle.
            int result = wExecCallback(list, EVENT_KEY);
            if (result != 1) {
                args->state = 0;
                return result;
            }
            SDL_Flip(screen);
            // One press is one event: the key must be let go before the next
            // one counts (Esc is still seen by step 3).
            if (!K_ESC()) wait_no_key_pressed();
        }
        // 3. Esc hands over to the generic loop, which cancels.
        if (K_ESC()) {
            args->state = 0;
            return 1;
        }
    }
}

int OpenMenu(Widget *list, Menu *menu, int x, int xAlt, int minWidth, int y) {
    // 1. Nothing to show.
    if (!list || !menu || menu->count <= 0 || !menu->items || !list->args) return 99;
    ListArgs *args = static_cast<ListArgs *>(list->args);
    SDL_Surface *screen = padkit_Screen(list);
    Theme *theme = padkit_Theme(list);
    if (!screen || !theme) return 99;
    const int screenW = screen->w, screenH = screen->h;

    // 2. Colours.
    Uint32 frame = Darker(theme->fillColor, 60);
    Uint32 bar = Darker(theme->itemCursorColor, 15);

    // 3. Rows; every popup opens at its top.
    const int count = menu->count;
    int rows = args->visibleRows > 0 && args->visibleRows < count ? args->visibleRows : count;
    args->currentMenu = menu;
    args->first = args->cursor = 0;

    // 4. Height, within the limit and the screen.
    int height = 10 * rows + 2;
    while (height > PADKIT_POPUP_MAX_H) {
        height -= 10;
        rows--;
    }
    if (y + height > screenH) y = screenH - height;
    const bool scrolls = rows < count;

    // 5. Width: the widest label in either item font.
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const char *label = EntryLabel(menu->items[i]);
        if (!label) continue;
        int plain = nSDL_GetStringWidth(theme->itemFont, label);
        int marked = nSDL_GetStringWidth(theme->markedItemFont, label);
        int w = plain > marked ? plain : marked;
        if (w > widest) widest = w;
    }
    int width = widest + (scrolls ? 17 : 10);
    if (width < minWidth) width = minWidth;
    if (width > screenW) width = screenW;

    // 6. Position: to the right, else left of xAlt, else against the right edge.
    if (x + width > screenW) {
        x = xAlt - width;
        if (x <= 0) x = screenW - width;
    }
    SDL_Rect popup = Rect(x, y, width, height);

    // 7. Save the screen under the popup; without that copy it is not opened.
    SDL_Surface *saved = padkit_NewSurface(width, height);
    if (!saved) return 99;
    DrawSurface(screen, &popup, saved, nullptr);

    // 8. The popup opens; a callback may keep it closed.
    int opened = wExecCallback(list, EVENT_CHANGE);
    if (opened != 1) {
        SDL_FreeSurface(saved);
        return opened;
    }

    bool redraw = true;
    for (;;) {
        // 9. Draw the rows, the cursor bar and the scroll bar.
        if (redraw) {
            SDL_Rect clip;
            SDL_GetClipRect(screen, &clip);
            SDL_SetClipRect(screen, &popup);
            DrawFillRect(screen, &popup, theme->itemCursorColor);
            DrawRect(screen, &popup, frame);
            for (int i = 0; i < rows; ++i) {
                void *entry = EntryAt(menu, args->first + i);
                if (!entry) break;
                if (i == args->cursor) DrawFillRectXY(screen, x + 1, y + 1 + 10 * i, width - 2, 10, bar);
                DrawEntry(screen, theme, entry, x + 2, y + 2 + 10 * i,
                          scrolls ? x + width - 17 : x + width - 8, y + 2 + 10 * i);
            }
            if (scrolls) {
                Widget box = {};
                box.rect = popup;
                DrawVScrollBar(screen, theme, &box, 10 * count + 2, 10 * args->first);
            }
            SDL_SetClipRect(screen, &clip);
        }
        redraw = true;

        // 10. Show it and wait for the next key.
        SDL_Flip(screen);
        WaitNextKey();

        // 11. Dispatch.
        const int current = args->first + args->cursor;
        void *entry = EntryAt(menu, current);
        bool openSub = false;
        bool moved = false;
        Arrow arrow;
        const bool click = K_CLICK() != 0;
        const bool enter = K_ENTER() != 0;
        if (click || enter) {
            if (enter && args->maxSelectable != 1) {
                // Enter confirms a multiple choice without changing it.
                int result = wExecCallback(list, EVENT_ACTION);
                ClosePopup(screen, saved, popup);
                return result;
            }
            if (IsSubMenu(entry)) {
                openSub = true;
            } else if (args->maxSelectable == 1) {
                // A single choice replaces the previous one anywhere in the
                // tree and closes every level.
                if (args->selectedCount != 0) wMenu_DeselectAll(args->menu);
                if (!wMenu_IsSelected(menu, current)) wMenu_SelectItem(menu, current);
                args->selectedCount = 1;
                ClosePopup(screen, saved, popup);
                return wExecCallback(list, K_CLICK() || K_ENTER() ? EVENT_ACTION : EVENT_CHANGE);
            } else {
                if (args->maxSelectable >= 0) {
                    if (wMenu_IsSelected(menu, current)) {
                        wMenu_SelectItem(menu, current);
                        args->selectedCount--;
                    } else if (args->selectedCount != 0 &&
                               args->selectedCount == args->maxSelectable) {
                        // The limit is reached: nothing happens, no event.
                        redraw = false;
                        continue;
                    } else {
                        wMenu_SelectItem(menu, current);
                        args->selectedCount++;
                    }
                }
                int result = wExecCallback(list, EVENT_ACTION);
                if (result != 1) {
                    ClosePopup(screen, saved, popup);
                    return result;
                }
            }
        } else if (ReadArrow(&arrow)) {
            if (!StepCursor(args, count, rows, arrow.up, arrow.ctrl)) {
                redraw = false;
                continue;
            }
            moved = true;
        } else if (IsSubMenu(entry) && K_RIGHT()) {
            openSub = true;
        } else if (K_LEFT()) {
            ClosePopup(screen, saved, popup);
            return 1;
        }

        // 12. A sub-menu opens to the right, overlapping by 3 pixels; it comes
        //     back to this level when it was left with Left.
        if (openSub) {
            const int first = args->first, cursor = args->cursor;
            int result = OpenMenu(list, static_cast<Menu *>(entry), x + width - 3, x, minWidth,
                                  y + 10 * cursor);
            args->currentMenu = menu;
            args->first = first;
            args->cursor = cursor;
            if (K_ESC() || K_ENTER() || (K_CLICK() && args->maxSelectable == 1) || result != 1) {
                ClosePopup(screen, saved, popup);
                return result;
            }
            moved = true;
        }

        // 13. The cursor moved or a sub-menu closed.
        if (moved) {
            int result = wExecCallback(list, EVENT_CHANGE);
            if (result != 1) {
                ClosePopup(screen, saved, popup);
                return result;
            }
        }

        // 14. Esc closes this level (and, through step 12, every level).
        if (K_ESC()) {
            ClosePopup(screen, saved, popup);
            return 1;
        }
    }
}

void CloseList(Widget *list) {
    ListArgs *args = AnyListArgs(list);
    if (!args) return;
    // A list closed outside any construct frees its menu itself.
    if (wIsFreedArg(list, FREED_MENU) == 1 && args->menu) {
        if (list->construct)
            wAddMenuToConstruct(list->construct, args->menu);
        else
            wMenu_Close(args->menu);
    }
    if (list->type == kExplorerKind.type) {
        free(args->path);
        args->path = nullptr;
    }
}

}  // extern "C"
