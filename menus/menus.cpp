// Menus: titled trees of items and sub-menus, the data behind every list;
// editing, selection, release through a construct and the folder listings.
#include "padkit/menus.h"

#include <stdlib.h>
#include <string.h>
// The C libraries that tell a block's room: glibc's (the desktop) and
// newlib's (the handheld's).
#if defined(__GLIBC__) || defined(__NEWLIB__)
#define PADKIT_BLOCK_ROOM 1
#include <malloc.h>
#endif

#include "base/alloc.h"
#include "core/internal.h"
#include "files/EasyFiles_internal.h"
#include "menus/entries.h"
#include "padkit/EasyFiles.h"
#include "padkit/capacity.h"
#include "padkit/fastmsg.h"
#include "platform/folders.h"

namespace {

using padkit::AsItem;
using padkit::AsMenu;
using padkit::EntryAt;
using padkit::LabelSlot;

// Longest label of an item-list segment that a "|" ends (the last segment is
// taken whole).
constexpr size_t kSegmentMax = PADKIT_MENU_SEGMENT_MAX;

// Folder listings. The menu constructors and the explorer each word their
// report of an entry that is neither a file nor a folder in their own way.
constexpr char kDefaultFolder[] = "/documents";
constexpr size_t kPathSize = PADKIT_MENU_PATH_SIZE;
constexpr char kNeitherMessage[] = "ERREUR\nL'element n'est ni un fichier ni un dossier :\n%s";
constexpr char kExplorerNeitherMessage[] =
    "ERREUR\nLe chemin n'est ni un dossier ni un fichier :\n%s";

MenuItem *EntryItem(Menu *menu, int index) { return AsItem(EntryAt(menu, index)); }

// The bytes the allocator's block `items` holds, at least what was asked
// for it; 0 where the allocator does not tell.
size_t RoomOf(void **items) {
#ifdef PADKIT_BLOCK_ROOM
    return items ? malloc_usable_size(items) : 0;
#else
    (void)items;
    return 0;
#endif
}

// Appends `entry` to `items`; false (menu unchanged) when the array cannot
// grow. The array is any block of the allocator (a client may have made
// it): an entry goes in the room the block already has, else the block
// grows by half again, so that appending n entries one by one costs time in
// proportion to n. Where the allocator does not tell its blocks' room, the
// array grows by one slot at a time.
bool Append(Menu *menu, void *entry) {
    const size_t count = static_cast<size_t>(menu->count);
    if (RoomOf(menu->items) < sizeof(void *) * (count + 1)) {
#ifdef PADKIT_BLOCK_ROOM
        const size_t slots = count + 1 + (count < 8 ? 7 : count / 2);
#else
        const size_t slots = count + 1;
#endif
        void **grown = static_cast<void **>(padkit_realloc(menu->items, sizeof(void *) * slots));
        if (!grown) return false;
        menu->items = grown;
    }
    menu->items[menu->count++] = entry;
    return true;
}

// Appends an item labelled with the first `length` characters of `text`;
// false, with nothing kept, when memory runs out.
bool AddItemOf(Menu *menu, const char *text, size_t length) {
    char *label = static_cast<char *>(padkit_malloc(length + 1));
    if (!label) return false;
    memcpy(label, text, length);
    label[length] = 0;
    MenuItem *item = static_cast<MenuItem *>(padkit_malloc(sizeof(MenuItem)));
    if (!item) {
        free(label);
        return false;
    }
    item->kind = padkit::kItemEntry;
    item->text = label;
    item->selected = 0;
    if (!Append(menu, item)) {
        free(label);
        free(item);
        return false;
    }
    return true;
}

void CloseEntry(void *entry) {
    if (Menu *sub = AsMenu(entry)) {
        wMenu_Close(sub);
        return;
    }
    if (MenuItem *item = AsItem(entry)) {
        free(item->text);
        free(item);
    }
}

// Takes back the entries appended after the first `count`; the menu is then
// as it was before them (an array that was null is null again).
void TruncateTo(Menu *menu, int count) {
    while (menu->count > count) CloseEntry(menu->items[--menu->count]);
    if (menu->count == 0) {
        free(menu->items);
        menu->items = nullptr;
    }
}

bool IsSelfOrAncestor(const Menu *candidate, const Menu *menu) {
    for (const Menu *m = menu; m; m = m->parent)
        if (m == candidate) return true;
    return false;
}

// ---- handing a menu to a construct ----

void UnregisterBlock(Construct *construct, void *block) {
    if (block) wRemoveEltFromConstruct(construct, block);
}

void ReleaseMenu(void *menu) { wMenu_Close(static_cast<Menu *>(menu)); }

// The blocks of a menu tree, in one order for registering and unregistering:
// the record, its entry array, its title, then each entry (a sub-menu the
// same way, an item as its record and its text).
template <typename Act>
void ForEachBlock(Menu *menu, Act act) {
    act(menu);
    act(menu->items);
    act(menu->title);
    for (int i = 0; i < menu->count; ++i) {
        if (Menu *sub = AsMenu(menu->items[i])) {
            ForEachBlock(sub, act);
        } else if (MenuItem *item = AsItem(menu->items[i])) {
            act(item);
            act(item->text);
        }
    }
}

// ---- folder listings ----

enum class EntryKind { File, Folder };

// Lists `folder` (a path that fits kPathSize) through the bounded listing and
// hands each file and folder to `visit(name, fullPath, kind)` in listing order.
// An entry that is neither is reported with `neither` (a wFastMsg format
// taking the full path) and left out. An entry whose full path does not fit
// kPathSize is left out: it is never shortened. False when the array of names
// cannot be allocated (nothing is then listed); an unreadable folder lists
// nothing and is no failure.
template <typename Visit>
bool VisitFolder(const char *folder, const char *pattern, const char *neither, Visit visit) {
    char **names = static_cast<char **>(padkit_calloc(PADKIT_LISTING_MAX, sizeof(char *)));
    if (!names) return false;
    const int count = padkit_ListFolder(folder, pattern, names, PADKIT_LISTING_MAX, nullptr);
    char full[kPathSize];
    for (int i = 0; i < count; ++i) {
        if (padkit_JoinPath(full, sizeof full, folder, names[i])) {
            if (isFile(full))
                visit(names[i], full, EntryKind::File);
            else if (isFolder(full))
                visit(names[i], full, EntryKind::Folder);
            else
                wFastMsg(neither, full);
        }
        free(names[i]);
    }
    free(names);
    return true;
}

// The folder path of a listing: `folder`, or the documents folder when it is
// null or empty; null when it does not fit the listing's path buffers.
const char *ListingFolder(const char *folder) {
    const char *path = folder && *folder ? folder : kDefaultFolder;
    return strlen(path) < kPathSize ? path : nullptr;
}

// True when the entry at `full` is a symbolic link itself (not followed).
// The handheld's file system has no links, so there it is always false.
bool IsLink(const char *full) {
    namespace folders = padkit::folders;
    return folders::EntryAt(folders::kWorkingFolder, full, nullptr) == folders::Entry::Link;
}

// Fills `menu` from the folder at `path`, which stands `level` folders below
// the listing's top: files become items, folders within `depth` sub-menus.
void AddFolderToMenu(Menu *menu, const char *path, const char *pattern, int depth, int level) {
    VisitFolder(path, pattern, kNeitherMessage, [&](const char *name, const char *full, EntryKind kind) {
        if (kind == EntryKind::File) {
            wMenu_AddItem(menu, name);
            return;
        }
        // A folder one level past the limit leaves no trace.
        if (depth > 0 && depth <= level + 1) return;
        Menu *sub = wMenu(name);
        if (!sub) return;
        // A link to a folder is shown but never entered: a link to the folder
        // itself or to one above it would make the tree endless (or, with a
        // depth, double the work at every level).
        if (!IsLink(full)) AddFolderToMenu(sub, full, pattern, depth, level + 1);
        wMenu_AddMenu(menu, sub);
        if (sub->parent != menu) wMenu_Close(sub);
    });
}

}  // namespace

extern "C" {

// ---- construction and editing ----

Menu *wMenu(const char *title) {
    Menu *menu = static_cast<Menu *>(padkit_malloc(sizeof(Menu)));
    if (!menu) return nullptr;
    menu->kind = padkit::kSubMenuEntry;
    menu->title = nullptr;
    if (title) {
        menu->title = padkit_strdup(title);
        if (!menu->title) {
            free(menu);
            return nullptr;
        }
    }
    menu->count = 0;
    menu->items = nullptr;
    menu->selectedCount = 0;
    menu->parent = nullptr;
    return menu;
}

void wMenu_SetTitle(Menu *menu, const char *title) {
    if (!menu || !title) return;
    char *copy = padkit_strdup(title);
    if (!copy) return;
    free(menu->title);
    menu->title = copy;
}

Menu *wMenu_AddItem(Menu *menu, const char *text) {
    if (!menu) menu = wMenu(nullptr);
    if (!menu || !text) return menu;
    AddItemOf(menu, text, strlen(text));
    return menu;
}

Menu *wMenu_AddItemList(Menu *menu, const char *list) {
    if (!menu) menu = wMenu(nullptr);
    if (!menu || !list) return menu;
    const int before = menu->count;
    bool added = true;
    const char *rest = list;

    // 1. Each segment that a "|" ends, cut to its first 127 characters.
    for (const char *bar = strchr(rest, '|'); added && bar; bar = strchr(rest, '|')) {
        const size_t length = static_cast<size_t>(bar - rest);
        added = AddItemOf(menu, rest, length < kSegmentMax ? length : kSegmentMax);
        rest = bar + 1;
    }
    // 2. The last segment, whole.
    if (added) added = AddItemOf(menu, rest, strlen(rest));

    if (!added) TruncateTo(menu, before);
    return menu;
}

Menu *wMenu_NewItemList(const char *title, const char *list) {
    Menu *menu = wMenu(title);
    if (!menu) return nullptr;
    wMenu_AddItemList(menu, list);
    // A list always gives at least one item; none means memory ran out.
    if (list && menu->count == 0) {
        wMenu_Close(menu);
        return nullptr;
    }
    return menu;
}

void wMenu_SetItem(Menu *menu, const char *text, int index) {
    if (!menu || !text || index < 0) return;
    if (index >= menu->count) {
        wMenu_AddItem(menu, text);
        return;
    }
    char *copy = padkit_strdup(text);
    if (!copy) return;
    char **label = LabelSlot(menu->items[index]);
    if (!label) {
        free(copy);
        return;
    }
    free(*label);
    *label = copy;
}

Menu *wMenu_AddMenu(Menu *menu, Menu *sub) {
    if (!menu) menu = wMenu(nullptr);
    if (!menu || !sub) return menu;
    // A menu that already has a parent belongs to it, and a menu cannot hold
    // itself: either would free a menu twice or never stop walking.
    if (sub->parent || IsSelfOrAncestor(sub, menu)) return menu;
    if (Append(menu, sub)) sub->parent = menu;
    return menu;
}

Menu *wMenu_FileList(const char *title, const char *folder, const char *pattern, int depth) {
    Menu *menu = wMenu(title);
    if (!menu) return nullptr;
    if (const char *path = ListingFolder(folder)) AddFolderToMenu(menu, path, pattern, depth, 0);
    return menu;
}

Menu *wMenu_FolderList(const char *title, const char *folder, const char *pattern) {
    Menu *menu = wMenu(title);
    if (!menu) return nullptr;
    const char *path = ListingFolder(folder);
    if (!path) return menu;
    VisitFolder(path, pattern, kNeitherMessage, [&](const char *name, const char *, EntryKind kind) {
        if (kind == EntryKind::Folder) wMenu_AddItem(menu, name);
    });
    return menu;
}

Menu *explorerMenu(const char *folder, const char *pattern) {
    // 1. The title keeps the pattern, so that every folder is listed alike.
    Menu *menu = wMenu(pattern);
    if (!menu) return nullptr;
    if (!folder) return menu;

    // 2. Matching files and every sub-folder, in listing order: files become
    //    items, folders empty sub-menus (markers).
    bool listed = VisitFolder(folder, pattern, kExplorerNeitherMessage,
                              [&](const char *name, const char *, EntryKind kind) {
                                  if (kind == EntryKind::File) {
                                      wMenu_AddItem(menu, name);
                                      return;
                                  }
                                  Menu *marker = wMenu(name);
                                  if (!marker) return;
                                  wMenu_AddMenu(menu, marker);
                                  if (marker->parent != menu) wMenu_Close(marker);
                              });
    if (!listed) {
        wMenu_Close(menu);
        return nullptr;
    }
    return menu;
}

void wMenu_Close(Menu *menu) {
    if (!menu) return;
    for (int i = 0; i < menu->count; ++i) CloseEntry(menu->items[i]);
    free(menu->items);
    free(menu->title);
    free(menu);
}

// ---- handing a menu to a construct ----

int wAddMenuToConstruct(Construct *construct, Menu *menu) {
    if (!construct || !menu) return 0;
    // Inside a tree the closing pass holds whole, it is released with it.
    for (const Menu *m = menu; m; m = m->parent)
        if (padkit_IsHeld(construct, m)) return 1;
    // 1. Room for every block not registered yet, at once, so that the menu
    // is handed over whole or not at all.
    int missing = 0;
    ForEachBlock(menu, [&](void *block) {
        if (block && !padkit_HasElt(construct, block)) ++missing;
    });
    int at = padkit_GrowElts(construct, missing);
    if (at < 0) {
        if (!padkit_Closing(construct)) return 0;
        // 2. Closing and no room: the pass holds the tree whole and closes it
        // at its end, so none of its blocks may stay registered or held.
        ForEachBlock(menu, [&](void *block) {
            if (block && block != menu) UnregisterBlock(construct, block);
        });
        UnregisterBlock(construct, menu);
        return padkit_Hold(construct, menu, ReleaseMenu);
    }
    // 3. The blocks, into the room made; a sub-menu held whole until now is
    // released as blocks instead.
    ForEachBlock(menu, [&](void *block) {
        if (!block || padkit_HasElt(construct, block)) return;
        padkit_Unhold(construct, block);
        construct->elts[at++] = block;
    });
    return 1;
}

int wRemoveMenuFromConstruct(Construct *construct, Menu *menu) {
    if (!construct || !menu) return 0;
    if (padkit_Unhold(construct, menu)) return 1;
    if (!wRemoveEltFromConstruct(construct, menu)) return 0;
    ForEachBlock(menu, [construct, menu](void *block) {
        if (block != menu) UnregisterBlock(construct, block);
    });
    return 1;
}

// ---- selection and queries ----

void wMenu_SelectItem(Menu *menu, int index) {
    MenuItem *item = EntryItem(menu, index);
    if (!item) return;
    if (item->selected == 0) {
        item->selected = 1;
        ++menu->selectedCount;
    } else {
        item->selected = 0;
        --menu->selectedCount;
    }
}

int wMenu_IsSelected(Menu *menu, int index) {
    MenuItem *item = EntryItem(menu, index);
    return item ? item->selected : 0;
}

void wMenu_DeselectAll(Menu *menu) {
    if (!menu) return;
    menu->selectedCount = 0;
    for (int i = 0; i < menu->count; ++i)
        if (MenuItem *item = AsItem(menu->items[i])) item->selected = 0;
    for (int i = 0; i < menu->count; ++i)
        if (Menu *sub = AsMenu(menu->items[i])) wMenu_DeselectAll(sub);
}

int wMenu_HasSelectedItemOrMenu(Menu *menu) {
    if (!menu) return 0;
    if (menu->selectedCount != 0) return 1;
    for (int i = 0; i < menu->count; ++i)
        if (Menu *sub = AsMenu(menu->items[i]))
            if (wMenu_HasSelectedItemOrMenu(sub)) return 1;
    return 0;
}

int wMenu_GetSelectedItem(Menu *menu) {
    if (!menu) return -1;
    for (int i = 0; i < menu->count; ++i)
        if (MenuItem *item = AsItem(menu->items[i]))
            if (item->selected) return i;
    return -1;
}

char *wMenu_GetSelectedStr(Menu *menu) {
    if (!menu) return nullptr;
    // The menu's own items win over those of its sub-menus, whatever the order.
    const int own = wMenu_GetSelectedItem(menu);
    if (own >= 0) return AsItem(menu->items[own])->text;
    for (int i = 0; i < menu->count; ++i)
        if (Menu *sub = AsMenu(menu->items[i]))
            if (char *text = wMenu_GetSelectedStr(sub)) return text;
    return nullptr;
}

int wMenu_GetItemFromStr(Menu *menu, const char *text) {
    if (!menu || !text) return -1;
    for (int i = 0; i < menu->count; ++i)
        if (MenuItem *item = AsItem(menu->items[i]))
            if (item->text && strcmp(item->text, text) == 0) return i;
    return -1;
}

}  // extern "C"
