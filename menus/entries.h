// Reading the entries of a menu: every entry starts with its kind, 1 for a
// sub-menu and 2 for an item. Shared by the menu model and the lists that
// browse it; not part of the public API.
#ifndef PADKIT_MENUS_ENTRIES_H
#define PADKIT_MENUS_ENTRIES_H

#include "padkit/menus.h"

namespace padkit {

constexpr int kSubMenuEntry = 1;
constexpr int kItemEntry = 2;

inline bool IsSubMenu(const void *entry) {
    return entry && *static_cast<const int *>(entry) == kSubMenuEntry;
}
inline bool IsItem(const void *entry) {
    return entry && *static_cast<const int *>(entry) == kItemEntry;
}

// The entry as a sub-menu or as an item; null when it is the other kind.
inline Menu *AsMenu(void *entry) { return IsSubMenu(entry) ? static_cast<Menu *>(entry) : nullptr; }
inline MenuItem *AsItem(void *entry) {
    return IsItem(entry) ? static_cast<MenuItem *>(entry) : nullptr;
}

// Where an entry keeps its label: a sub-menu's title or an item's text;
// null for a null entry.
inline char **LabelSlot(void *entry) {
    if (Menu *sub = AsMenu(entry)) return &sub->title;
    if (MenuItem *item = AsItem(entry)) return &item->text;
    return nullptr;
}

// The label of an entry (may be null).
inline char *EntryLabel(void *entry) {
    char **slot = LabelSlot(entry);
    return slot ? *slot : nullptr;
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

}  // namespace padkit

#endif
