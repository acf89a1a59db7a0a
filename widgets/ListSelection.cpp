// Selection and paths of lists, box lists and explorers: where the cursor
// stands, what is selected, and selecting from a program.
#include <stdio.h>
#include <string.h>

#include "core/internal.h"
#include "padkit/List.h"
#include "padkit/capacity.h"
#include "widgets/ListShared.h"

using namespace padkit;

namespace {

// ListArgs of a list or box list; explorers too when `explorers` is set.
ListArgs *ArgsOf(Widget *list, bool explorers) {
    return explorers ? AnyListArgs(list) : padkit_ArgsOf<ListArgs>(list, kListKind, kBoxListKind);
}

// Writes into `buffer` (PADKIT_LIST_PATH_SIZE bytes) "/" and the title of
// each menu from `top` down to `menu`, then "/" and `leaf` when it is not
// null. The current path counts the top menu and leaves untitled menus out;
// an item's path starts below the top menu and gives an untitled sub-menu an
// empty component. A path that does not fit leaves the empty text.
void MenuPath(char *buffer, Menu *top, Menu *menu, const char *leaf, bool currentPath) {
    buffer[0] = '\0';
    auto counts = [&](Menu *m) { return currentPath ? m->title != nullptr : m != top; };
    size_t length = leaf ? 1 + strlen(leaf) : 0;
    for (Menu *m = menu; m; m = m->parent) {
        if (counts(m)) length += 1 + (m->title ? strlen(m->title) : 0);
        if (m == top) break;
    }
    if (length >= PADKIT_LIST_PATH_SIZE) return;
    // Fill from the end: the leaf, then each menu going up.
    size_t end = length;
    buffer[end] = '\0';
    auto prepend = [&](const char *text) {
        size_t n = text ? strlen(text) : 0;
        end -= n;
        memcpy(buffer + end, text ? text : "", n);
        buffer[--end] = '/';
    };
    if (leaf) prepend(leaf);
    for (Menu *m = menu; m; m = m->parent) {
        if (counts(m)) prepend(m->title);
        if (m == top) break;
    }
}

// The single-choice search: walks the top menu, entering the sub-menus that
// hold a selection, until a selected item. Null outside single choice.
Menu *SingleChoice(ListArgs *args, int *index) {
    if (args->maxSelectable != 1 || args->selectedCount != 1) return nullptr;
    Menu *menu = args->menu;
    int i = 0;
    while (menu && i < menu->count) {
        void *entry = EntryAt(menu, i);
        if (IsItem(entry) && static_cast<MenuItem *>(entry)->selected) {
            *index = i;
            return menu;
        }
        if (IsSubMenu(entry) && wMenu_HasSelectedItemOrMenu(static_cast<Menu *>(entry)) == 1) {
            menu = static_cast<Menu *>(entry);
            i = 0;
            continue;
        }
        ++i;
    }
    return nullptr;
}

// `prefix` + "/" + `label` into `out` (PADKIT_LIST_PATH_SIZE bytes): a menu
// path always separates its components, even after an empty one. False,
// with the empty text, when it does not fit.
bool JoinMenuPath(char *out, const char *prefix, const char *label) {
    int n = snprintf(out, PADKIT_LIST_PATH_SIZE, "%s/%s", prefix, label);
    if (n >= 0 && n < PADKIT_LIST_PATH_SIZE) return true;
    out[0] = '\0';
    return false;
}

// What the three array queries fill, and how far.
struct Collect {
    Menu **menus;
    int *indices;
    char **strings;
    char **paths;
    int limit;
    int found;
};

// Numbers the selected items of `menu`: its own in index order, then each
// sub-menu's in turn. `prefix` is the path of `menu` (null when it did not
// fit, so the paths below it are left empty).
void CollectSelected(Menu *menu, const char *prefix, Collect *c) {
    for (int i = 0; i < menu->count; ++i) {
        void *entry = EntryAt(menu, i);
        if (!IsItem(entry) || !static_cast<MenuItem *>(entry)->selected) continue;
        if (c->found >= c->limit) return;
        MenuItem *item = static_cast<MenuItem *>(entry);
        if (c->menus) c->menus[c->found] = menu;
        if (c->indices) c->indices[c->found] = i;
        if (c->strings) c->strings[c->found] = item->text;
        if (c->paths && c->paths[c->found]) {
            char *out = c->paths[c->found];
            if (!prefix || !JoinMenuPath(out, prefix, item->text)) out[0] = '\0';
        }
        c->found++;
    }
    for (int i = 0; i < menu->count; ++i) {
        void *entry = EntryAt(menu, i);
        if (!IsSubMenu(entry)) continue;
        Menu *sub = static_cast<Menu *>(entry);
        char subPrefix[PADKIT_LIST_PATH_SIZE];
        const char *next = nullptr;
        if (c->paths && prefix && JoinMenuPath(subPrefix, prefix, LabelText(sub))) next = subPrefix;
        CollectSelected(sub, next, c);
        if (c->found >= c->limit) return;
    }
}

int QuerySelected(Widget *list, Collect *c) {
    ListArgs *args = ArgsOf(list, false);
    if (!args || !args->menu || args->menu->count <= 0) return 0;
    if (wMenu_HasSelectedItemOrMenu(args->menu) != 1) return 0;
    int max = args->maxSelectable;
    for (int k = 0; k < max; ++k) {
        if (c->menus) c->menus[k] = nullptr;
        if (c->indices) c->indices[k] = -1;
        if (c->strings) c->strings[k] = nullptr;
        if (c->paths && c->paths[k]) c->paths[k][0] = '\0';
    }
    // Never more entries than the caller was told to provide.
    c->limit = max > 0 ? max : args->selectedCount;
    c->found = 0;
    CollectSelected(args->menu, "", c);
    return c->found > 0 ? 1 : 0;
}

// 1 when `menu` is the top menu or lies under it.
bool InTree(Menu *top, Menu *menu) {
    for (Menu *m = menu; m; m = m->parent)
        if (m == top) return true;
    return false;
}

// The first item labelled `text`: the menu's own items, then each sub-menu's.
Menu *FindLabel(Menu *menu, const char *text, int *index) {
    int i = wMenu_GetItemFromStr(menu, text);
    if (i >= 0) {
        *index = i;
        return menu;
    }
    for (int k = 0; k < menu->count; ++k) {
        void *entry = EntryAt(menu, k);
        if (!IsSubMenu(entry)) continue;
        Menu *found = FindLabel(static_cast<Menu *>(entry), text, index);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

extern "C" {

// ---- Where the cursor stands ----

Menu *wList_GetCurrentItem(Widget *list, int *index) {
    if (index) *index = -1;
    ListArgs *args = ArgsOf(list, true);
    if (!args) return nullptr;
    Menu *menu = ShownMenu(list);
    if (!menu) return nullptr;
    int current = args->first + args->cursor;
    if (index && current >= 0 && current < menu->count) *index = current;
    return menu;
}

char *wList_GetCurrentStr(Widget *list) {
    ListArgs *args = ArgsOf(list, true);
    if (!args) return nullptr;
    Menu *menu = ShownMenu(list);
    return EntryLabel(EntryAt(menu, args->first + args->cursor));
}

void wList_GetCurrentPath(Widget *list, char *buffer) {
    ListArgs *args = ArgsOf(list, true);
    if (!args || !buffer) return;
    if (list->type == kExplorerKind.type) {
        const char *path = args->path ? args->path : "";
        if (strlen(path) < PADKIT_LIST_PATH_SIZE)
            strcpy(buffer, path);
        else
            buffer[0] = '\0';
        return;
    }
    if (!args->menu || args->menu->count <= 0) return;
    MenuPath(buffer, args->menu, args->currentMenu ? args->currentMenu : args->menu, nullptr,
             true);
}

// ---- Single choice ----

Menu *wList_GetSelectedItem(Widget *list, int *index) {
    if (index) *index = -1;
    ListArgs *args = ArgsOf(list, false);
    if (!args) return nullptr;
    int found = -1;
    Menu *menu = SingleChoice(args, &found);
    if (menu && index) *index = found;
    return menu;
}

char *wList_GetSelectedStr(Widget *list) {
    ListArgs *args = ArgsOf(list, false);
    if (!args) return nullptr;
    int found = -1;
    Menu *menu = SingleChoice(args, &found);
    return menu ? EntryLabel(EntryAt(menu, found)) : nullptr;
}

void wList_GetPath(Widget *list, char *buffer) {
    if (!list || !buffer) return;
    buffer[0] = '\0';
    ListArgs *args = ArgsOf(list, false);
    if (!args) return;
    int found = -1;
    Menu *menu = SingleChoice(args, &found);
    if (menu) MenuPath(buffer, args->menu, menu, LabelText(EntryAt(menu, found)), false);
}

// ---- Any mode ----

int wList_GetNumberOfSelectedItems(Widget *list) {
    ListArgs *args = ArgsOf(list, false);
    return args ? args->selectedCount : -1;
}

int wList_GetSelectedItems(Widget *list, Menu **menus, int *indices) {
    Collect c = {menus, indices, nullptr, nullptr, 0, 0};
    return QuerySelected(list, &c);
}

int wList_GetSelectedStrings(Widget *list, char **strings) {
    if (!strings) return 0;
    Collect c = {nullptr, nullptr, strings, nullptr, 0, 0};
    return QuerySelected(list, &c);
}

int wList_GetPaths(Widget *list, char **paths) {
    if (!paths) return 0;
    Collect c = {nullptr, nullptr, nullptr, paths, 0, 0};
    return QuerySelected(list, &c);
}

void wList_DeselectAll(Widget *list) {
    ListArgs *args = ArgsOf(list, false);
    if (!args) return;
    wMenu_DeselectAll(args->menu);
    args->selectedCount = 0;
}

int wList_SelectItem(Widget *list, Menu *menu, int index) {
    // 1. Bad arguments, then what cannot be selected.
    ListArgs *args = ArgsOf(list, false);
    if (!args || !args->menu) return -1;
    if (!menu) menu = args->menu;
    if (index < 0 || index >= menu->count || !InTree(args->menu, menu)) return -1;
    void *entry = EntryAt(menu, index);
    if (args->maxSelectable < 0 || !IsItem(entry)) return 0;

    // 2. Single choice takes this item and no other, even when it already
    //    was; otherwise a toggle, refused past the limit.
    return ChooseItem(args, menu, index, kProgramSelection) == Choice::kChanged ? 1 : 0;
}

int wList_SelectItemStr(Widget *list, const char *text) {
    ListArgs *args = ArgsOf(list, false);
    if (!args) return -1;
    if (!text || !args->menu || args->maxSelectable < 0) return 0;
    int index = -1;
    Menu *menu = FindLabel(args->menu, text, &index);
    if (!menu) return 0;
    wList_SelectItem(list, menu, index);
    return 1;
}

int wList_SelectPath(Widget *list, const char *path) {
    // 1. Bad arguments.
    if (!list || !path || strlen(path) < 2) return -1;
    ListArgs *args = ArgsOf(list, false);
    if (!args || !args->menu) return -1;
    if (args->maxSelectable < 0) return 0;

    // 2. Skip a leading "/"; components are read in place, so the caller's
    //    text is never changed.
    const char *component = path[0] == '/' ? path + 1 : path;

    // 3. Walk down the tree, one component per level.
    Menu *menu = args->menu;
    for (;;) {
        const char *slash = strchr(component, '/');
        size_t length = slash ? static_cast<size_t>(slash - component) : strlen(component);
        const bool last = slash == nullptr;
        int match = -1;
        for (int i = 0; i < menu->count && match < 0; ++i) {
            void *entry = EntryAt(menu, i);
            if (last ? !IsItem(entry) : !IsSubMenu(entry)) continue;
            const char *label = LabelText(entry);
            if (strlen(label) == length && memcmp(label, component, length) == 0) match = i;
        }
        if (match < 0) return 0;
        if (last) {
            wList_SelectItem(list, menu, match);
            return 1;
        }
        menu = static_cast<Menu *>(EntryAt(menu, match));
        component = slash + 1;
    }
}

void wList_SetMaxSelectableItem(Widget *list, int n) {
    ListArgs *args = ArgsOf(list, false);
    if (!args) return;
    if (n < 0) n = 0;
    if (args->selectedCount > n) wList_DeselectAll(list);
    args->maxSelectable = n;
}

}  // extern "C"
