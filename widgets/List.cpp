// The list: a one-line drop-down chooser. A title on the left, a value box on
// the right, and cascading popups over a menu that open on Click.
#include "padkit/List.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/keysets.h"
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

// One level of a popup: the list and menu it shows and where it stands.
struct Popup {
    Widget *list;
    ListArgs *args;
    Menu *menu;
    SDL_Surface *screen;
    Theme *theme;
    int x, y, width, height;
    int rows;
    int minWidth;  // also the least width of its sub-menus' popups
    bool scrolls;
    SDL_Rect Rect() const { return MakeRect(x, y, width, height); }
};

// What bounds a text's width in a font: a line of c >= 1 characters is at
// most c advances of the widest glyph (8 when monospaced) and c - 1
// spacings wide, and a text is as wide as its widest line, never below 0.
struct WidthBound {
    bool none;  // a null font, which measures every text 0
    long long advance, spacing;
};

WidthBound BoundOf(const nSDL_Font *font) {
    if (!font) return {true, 0, 0};
    int advance = 8;
    if (!font->monospaced) {
        advance = 0;
        for (Uint8 w : font->glyphWidths)
            if (w > advance) advance = w;
    }
    return {false, advance, font->charSpacing};
}

// The number of characters up to which every text is surely no wider than
// `limit` (>= 0); SIZE_MAX when no text can be wider.
size_t LengthWithin(const WidthBound &b, long long limit) {
    if (b.none) return SIZE_MAX;
    if (limit < b.advance) return 0;
    const long long step = b.advance + b.spacing;
    if (step <= 0) return SIZE_MAX;
    const long long length = 1 + (limit - b.advance) / step;
    return static_cast<unsigned long long>(length) >= SIZE_MAX ? SIZE_MAX - 1 : static_cast<size_t>(length);
}

// The popup's width: the widest label, each measured in both item fonts and
// the larger taken, plus 10 (17 with the scroll bar), at least minWidth and
// at most the screen's width. A label that cannot be wider than the widest
// so far (or than what minWidth leaves room for) changes nothing and is not
// measured, which its length alone tells; once the popup is as wide as the
// screen the rest are not looked at.
int PopupWidth(const Popup &p, int screenW) {
    const int pad = p.scrolls ? 17 : 10;
    nSDL_Font *plainFont = p.theme->itemFont, *markedFont = p.theme->markedItemFont;
    // Two fonts whose widths and spacing are the same measure every text
    // alike (the default theme's item fonts differ in colour alone).
    const bool alike = plainFont && markedFont && plainFont->charSpacing == markedFont->charSpacing &&
                       plainFont->monospaced == markedFont->monospaced &&
                       memcmp(plainFont->glyphWidths, markedFont->glyphWidths, sizeof plainFont->glyphWidths) == 0;
    const WidthBound plainBound = BoundOf(plainFont), markedBound = BoundOf(markedFont);
    long long widest = p.minWidth - pad > 0 ? p.minWidth - pad : 0;
    size_t within = 0;  // the length up to which a label is no wider than `widest`
    const auto bound = [&] {
        const size_t plain = LengthWithin(plainBound, widest), marked = LengthWithin(markedBound, widest);
        within = plain < marked ? plain : marked;
    };
    bound();
    void **items = p.menu->items;
    const int count = p.menu->count;
    for (int i = 0; i < count && within != SIZE_MAX && widest + pad < screenW; ++i) {
        // Labels no wider than the widest so far are passed over at once.
        for (; i < count; ++i) {
            const char *label = EntryLabel(items[i]);
            if (label && strlen(label) > within) break;
        }
        if (i == count) break;
        const char *label = EntryLabel(items[i]);
        const int plain = nSDL_GetStringWidth(plainFont, label);
        const int marked = alike ? plain : nSDL_GetStringWidth(markedFont, label);
        const int w = plain > marked ? plain : marked;
        if (w <= widest) continue;
        widest = w;
        bound();
    }
    const long long width = widest + pad > p.minWidth ? widest + pad : p.minWidth;
    return static_cast<int>(width > screenW ? screenW : width);
}

// Rows, height (within the limit and the screen), width (the widest label in
// either item font) and position (to the right of x, else left of xAlt, else
// against the right edge). Every popup opens at its top.
void PlacePopup(Popup &p, int x, int xAlt, int y) {
    const int screenW = p.screen->w, screenH = p.screen->h;
    const int count = p.menu->count;
    int rows = p.args->visibleRows > 0 && p.args->visibleRows < count ? p.args->visibleRows : count;
    p.args->currentMenu = p.menu;
    p.args->first = p.args->cursor = 0;

    // Whole rows within the height limit (a row is 10 pixels, the frame 2).
    const int mostRows = (PADKIT_POPUP_MAX_H - 2) / 10;
    if (rows > mostRows) rows = mostRows;
    const int height = 10 * rows + 2;
    if (y + height > screenH) y = screenH - height;
    p.scrolls = rows < count;

    const int width = PopupWidth(p, screenW);

    if (x + width > screenW) {
        x = xAlt - width;
        if (x <= 0) x = screenW - width;
    }
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    p.rows = rows;
}

// The rows, the cursor bar and the scroll bar (not flipped).
void DrawPopup(const Popup &p) {
    Theme *theme = p.theme;
    SDL_Surface *screen = p.screen;
    SDL_Rect rect = p.Rect();
    ClipScope clip(screen, rect);
    DrawFillRect(screen, &rect, theme->itemCursorColor);
    DrawRect(screen, &rect, Darker(theme->fillColor, 60));
    const Uint32 bar = Darker(theme->itemCursorColor, 15);
    for (int i = 0; i < p.rows; ++i) {
        void *entry = EntryAt(p.menu, p.args->first + i);
        if (!entry) break;
        if (i == p.args->cursor) DrawFillRectXY(screen, p.x + 1, p.y + 1 + 10 * i, p.width - 2, 10, bar);
        DrawEntry(screen, theme, entry, p.x + 2, p.y + 2 + 10 * i,
                  p.scrolls ? p.x + p.width - 17 : p.x + p.width - 8, p.y + 2 + 10 * i);
    }
    if (p.scrolls) {
        Widget box = {};
        box.rect = rect;
        DrawVScrollBar(screen, theme, &box, 10 * p.menu->count + 2, 10 * p.args->first);
    }
}

// What one key did to a popup level.
enum class PopupStep {
    kRedraw,   // drawn again at the next pass
    kStill,    // nothing changed: neither drawn again nor Esc read
    kMoved,    // the cursor moved
    kOpenSub,  // the sub-menu under the cursor opens
    kClosed,   // the level is closed (screen put back) with `result`
};
struct PopupOutcome {
    PopupStep step;
    int result;
};

// Click or Enter on the entry under the cursor.
PopupOutcome ChooseInPopup(Popup &p, SavedArea &saved, void *entry, int current, bool enter) {
    Widget *list = p.list;
    if (enter && p.args->maxSelectable != 1) {
        // Enter confirms a multiple choice without changing it.
        int result = wExecCallback(list, EVENT_ACTION);
        saved.Restore();
        return {PopupStep::kClosed, result};
    }
    if (IsSubMenu(entry)) return {PopupStep::kOpenSub, 0};
    Choice choice = ChooseItem(p.args, p.menu, current, kPopupSelection);
    if (p.args->maxSelectable == 1) {
        // A single choice replaces the previous one anywhere in the tree and
        // closes every level.
        saved.Restore();
        return {PopupStep::kClosed,
                wExecCallback(list, K_CLICK() || K_ENTER() ? EVENT_ACTION : EVENT_CHANGE)};
    }
    if (choice == Choice::kRefused) return {PopupStep::kStill, 0};
    int result = wExecCallback(list, EVENT_ACTION);
    if (result != 1) {
        saved.Restore();
        return {PopupStep::kClosed, result};
    }
    return {PopupStep::kRedraw, 0};
}

// The key just pressed: choosing, moving, opening a sub-menu or going back.
PopupOutcome DispatchPopupKey(Popup &p, SavedArea &saved) {
    const int current = p.args->first + p.args->cursor;
    void *entry = EntryAt(p.menu, current);
    Arrow arrow;
    const bool click = K_CLICK() != 0;
    const bool enter = K_ENTER() != 0;
    if (click || enter) return ChooseInPopup(p, saved, entry, current, enter);
    if (ReadArrow(&arrow)) {
        if (!StepCursor(p.args, p.menu->count, p.rows, arrow.up, arrow.ctrl))
            return {PopupStep::kStill, 0};
        return {PopupStep::kMoved, 0};
    }
    if (IsSubMenu(entry) && K_RIGHT()) return {PopupStep::kOpenSub, 0};
    if (K_LEFT()) {
        saved.Restore();
        return {PopupStep::kClosed, 1};
    }
    return {PopupStep::kRedraw, 0};
}

// Opens the sub-menu under the cursor to the right, overlapping by 3
// pixels, and comes back to this level. True when this level must close too
// (the sub-menu was left otherwise than with Left), with its result.
bool OpenSubPopup(Popup &p, int *result) {
    const int first = p.args->first, cursor = p.args->cursor;
    Menu *sub = static_cast<Menu *>(EntryAt(p.menu, first + cursor));
    *result = OpenMenu(p.list, sub, p.x + p.width - 3, p.x, p.minWidth, p.y + 10 * cursor);
    p.args->currentMenu = p.menu;
    p.args->first = first;
    p.args->cursor = cursor;
    return K_ESC() || K_ENTER() || (K_CLICK() && p.args->maxSelectable == 1) || *result != 1;
}

// The key loop of one popup level, until it closes.
int RunPopup(Popup &p, SavedArea &saved) {
    bool redraw = true;
    for (;;) {
        // 1. Draw, show and wait for the next key.
        if (redraw) DrawPopup(p);
        padkit_Present(p.screen);
        WaitNextKey();

        // 2. Dispatch.
        PopupOutcome outcome = DispatchPopupKey(p, saved);
        if (outcome.step == PopupStep::kClosed) return outcome.result;
        redraw = outcome.step != PopupStep::kStill;
        if (!redraw) continue;

        // 3. A sub-menu closes this level too unless it was left with Left.
        if (outcome.step == PopupStep::kOpenSub) {
            int result;
            if (OpenSubPopup(p, &result)) {
                saved.Restore();
                return result;
            }
            outcome.step = PopupStep::kMoved;
        }

        // 4. The cursor moved or a sub-menu closed.
        if (outcome.step == PopupStep::kMoved) {
            int result = wExecCallback(p.list, EVENT_CHANGE);
            if (result != 1) {
                saved.Restore();
                return result;
            }
        }

        // 5. Esc closes this level (and, through step 3, every level).
        if (K_ESC()) {
            saved.Restore();
            return 1;
        }
    }
}

}  // namespace

namespace padkit {

// A drop-down list: one value box, activable, filling the width it is offered.
constexpr KindDescriptor kListKind = {
    WIDGET_LIST, sizeof(ListArgs), 0, {120, 110, 80, 20}, 1, 0, 1, 0,
    DrawList, ActivateList, CloseList, nullptr, KIND_HIDDEN_WITHOUT_BOUNDS | KIND_DRAWS_INSIDE,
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
    // A sub-menu belongs to its parent's tree: closing the old tree would
    // free it, and it would be freed again with the list.
    if (!args || !menu || menu->parent) return;
    Menu *old = args->menu;
    if (old && old != menu) {
        // The old menu is handed over first: when the construct cannot take
        // it, the list keeps it and the new one stays with the caller.
        if (list->construct) {
            if (!wAddMenuToConstruct(list->construct, old)) return;
        } else {
            wMenu_Close(old);
        }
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
    // Also when its key loop redraws it: nothing outside the list.
    ClipScope inside(screen, list->rect);

    // 1. Colours.
    Uint32 fill = args->state == 1 ? theme->activeFillColor : theme->idleFillColor;
    if (fill == 0) fill = theme->fillColor;
    Uint32 frame = Darker(theme->fillColor, 60);

    // 2. Title.
    if (args->menu && args->menu->title && theme->font)
        DrawTextIn(screen, list->rect, theme->font, x + 3, y + 6, args->menu->title);

    // 3. Value box.
    int left, box;
    ValueBox(list, theme, &left, &box);
    DrawFillRectXY(screen, left, y + 3, box, 14, fill);
    DrawRectXY(screen, left, y + 3, box, 14, frame);

    // 4. Arrow, at half opacity while the list is idle.
    if (theme->itemArrowImage) {
        SDL_Rect at = MakeRect(left + box - 8, y + 6, 5, 7);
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
    ClipScope clip(screen, MakeRect(left + 2, y, box - 11, h));
    if (args->selectedCount == 1)
        nSDL_DrawString(screen, theme->itemFont, left + 2, y + 6, "%s", chosen);
    else
        nSDL_DrawString(screen, theme->itemFont, left + 2, y + 6, "%s,...", chosen);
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
        padkit_Present(screen);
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
            WaitWhile([] { return K_ESC() || K_LEFT() || K_ENTER() || K_CLICK(); });
        } else if (FocusOrEnterHeld()) {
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
            // Sent again on each pass while the key stays down.
            padkit_Present(screen);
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
    Popup popup = {list, static_cast<ListArgs *>(list->args), menu, padkit_Screen(list),
                   padkit_Theme(list), 0, 0, 0, 0, 0, minWidth, false};
    if (!popup.screen || !popup.theme) return 99;

    // 2. Rows, height, width and position.
    PlacePopup(popup, x, xAlt, y);

    // 3. Save the screen under the popup; without that copy it is not opened.
    SavedArea saved(popup.screen, popup.Rect());
    if (!saved.ok()) return 99;

    // 4. The popup opens; a callback may keep it closed.
    int opened = wExecCallback(list, EVENT_CHANGE);
    if (opened != 1) return opened;
    return RunPopup(popup, saved);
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
