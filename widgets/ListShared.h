// What the list, the box list and the explorer share besides ListArgs and
// CloseList: reading menu entries, the cursor step, the key wait of the
// browsing loops and the drawing of one row. Not part of the public API.
#ifndef PADKIT_WIDGETS_LISTSHARED_H
#define PADKIT_WIDGETS_LISTSHARED_H

#include "core/kind.h"
#include "padkit/List.h"
#include "padkit/theme.h"

namespace padkit {

// The three kinds that share ListArgs and CloseList.
extern const KindDescriptor kListKind;
extern const KindDescriptor kBoxListKind;
extern const KindDescriptor kExplorerKind;

// The ListArgs of a list, box list or explorer; null for anything else.
inline ListArgs *AnyListArgs(Widget *list) {
    return padkit_ArgsOf<ListArgs>(list, kListKind, kBoxListKind, kExplorerKind);
}

// A new list of `kind` showing `menu` (not null), with its cursor on the
// first entry; null when memory runs out (the menu stays the caller's).
Widget *NewList(const KindDescriptor &kind, Menu *menu, int visibleRows, int maxSelectable);

// Entries start with their kind: 1 sub-menu, 2 item.
inline bool IsSubMenu(const void *entry) {
    return entry && *static_cast<const int *>(entry) == 1;
}
inline bool IsItem(const void *entry) {
    return entry && *static_cast<const int *>(entry) == 2;
}

// The label of an entry: an item's text or a sub-menu's title (may be null).
inline char *EntryLabel(void *entry) {
    if (IsSubMenu(entry)) return static_cast<Menu *>(entry)->title;
    if (IsItem(entry)) return static_cast<MenuItem *>(entry)->text;
    return nullptr;
}

// The same, with the empty text for an untitled sub-menu.
inline const char *LabelText(void *entry) {
    const char *label = EntryLabel(entry);
    return label ? label : "";
}

// Entry `index` of `menu`, or null when there is none.
inline void *EntryAt(Menu *menu, int index) {
    if (!menu || !menu->items || index < 0 || index >= menu->count) return nullptr;
    return menu->items[index];
}

// The menu a list or box list shows: its current menu, an explorer's top menu.
Menu *ShownMenu(Widget *list);

// 1 for a selected item or a sub-menu with a selection somewhere inside:
// such entries are drawn in the marked font.
bool EntryMarked(void *entry);

// Moves the cursor one entry up or down over `count` entries shown in `rows`
// rows, scrolling at the window's edges and wrapping around at the menu's
// ends. With Ctrl down the ends do not wrap: false, nothing moved.
bool StepCursor(ListArgs *args, int count, int rows, bool up, bool ctrl);

// Up or Down with the state of Ctrl, read once so that every later test of
// the same pass sees the same keys. False when neither arrow is down.
struct Arrow {
    bool up = false;
    bool ctrl = false;
};
bool ReadArrow(Arrow *arrow);

// Waits until the click is up and either no key or Ctrl is down, then until a
// key is down. Holding Ctrl thus skips the wait for release, so a held arrow
// moves the cursor at every pass.
void WaitNextKey();

// Draws one row: the entry's label at (x, y) in the marked or the plain item
// font and, for a sub-menu, the item arrow at (arrowX, arrowY).
void DrawEntry(SDL_Surface *screen, Theme *theme, void *entry, int x, int y, int arrowX,
               int arrowY);

}  // namespace padkit

#endif
