/* Menus: titled trees of items and sub-menus, the data behind every list.
 *
 * A menu owns its title, its entry array, every entry record, every label and
 * (recursively) its sub-menus; wMenu_Close frees the whole tree. Every block
 * comes from the toolkit's allocator and is free()-compatible. Menus are plain
 * data: they are built, searched, selected and freed without a screen.
 *
 * All functions accept a null menu: the adding functions then work on a new
 * untitled menu, the others do nothing and return 0, -1 or null as stated.
 * Indexes count from 0. Returned texts are the menu's own copies, valid until
 * the entry changes or the menu is freed; the caller must not free them. */
#ifndef PADKIT_MENUS_H
#define PADKIT_MENUS_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Menu Menu;

/* Both entry records start with their kind (1 menu, 2 item) and their label. */
struct Menu {
    int kind;            /* always 1 */
    char *title;         /* own copy, or null */
    int count;
    void **items;        /* entries: Menu* or MenuItem*, told apart by kind */
    int selectedCount;
    Menu *parent;
};

typedef struct MenuItem {
    int kind;            /* always 2 */
    char *text;          /* own copy */
    Uint8 selected;
} MenuItem;

/* ---- Construction and editing ---- */

/* A new empty menu titled with a copy of `title` (null: untitled). Null when
 * memory runs out; nothing allocated is kept. */
Menu *wMenu(const char *title);
/* Replaces the title with a copy of `title`, freeing the old one. Nothing
 * happens when either argument is null, or when the copy cannot be allocated
 * (the old title stays). */
void wMenu_SetTitle(Menu *menu, const char *title);
/* Appends an unselected item labelled with a copy of `text` and returns the
 * menu. A null menu is first replaced by a new untitled one (null when that
 * cannot be made), which is returned; a null text adds nothing. When memory
 * runs out nothing is added and the menu is returned unchanged. */
Menu *wMenu_AddItem(Menu *menu, const char *text);
/* Appends one item per "|"-separated segment of `list` and returns the menu
 * (a null menu as for wMenu_AddItem; a null list adds nothing). A segment that
 * a "|" ends is cut to its first 127 characters; the last segment is taken
 * whole. Empty segments give empty labels: "a||b" gives "a", "" and "b"; "a|"
 * gives "a" and ""; "" gives one empty item. All or nothing: when memory runs
 * out, no item of `list` is added and the menu is as it was. */
Menu *wMenu_AddItemList(Menu *menu, const char *list);
/* wMenu_AddItemList(wMenu(title), list); null when memory runs out (nothing
 * kept). */
Menu *wMenu_NewItemList(const char *title, const char *list);
/* When `index` is below count, the label of entry `index` (an item's text or
 * a sub-menu's title) becomes a copy of `text`; the old label is freed, or
 * kept when the copy cannot be allocated. When `index` is count or more:
 * wMenu_AddItem(menu, text). Nothing happens for a null menu or text or a
 * negative index. */
void wMenu_SetItem(Menu *menu, const char *text, int index);
/* Appends `sub` as an entry, sets its parent to `menu` and takes ownership of
 * it; returns the menu (a null menu as for wMenu_AddItem; a null sub adds
 * nothing). `sub` is not attached, and stays the caller's, when the entry
 * array cannot grow, when it already has a parent (it belongs to that menu),
 * or when it is `menu` itself or one of its ancestors; check sub->parent to
 * know. */
Menu *wMenu_AddMenu(Menu *menu, Menu *sub);

/* Folder listings. The folder is `folder`, or "/documents" when it is null or
 * empty. Entries come in the platform's listing order (no sorting), through
 * folder_GetElements: files whose name matches `pattern` (matchPattern) and
 * every folder. At most PADKIT_LISTING_MAX entries of a folder are listed; a
 * larger folder shows its first ones and nothing more is said. Paths are
 * handled in buffers of 512 characters: a folder whose path is longer than
 * 511 characters gives an empty menu, and an entry whose full path does not
 * fit (or is longer than PADKIT_ELEMENTS_PATH_MAX, see folder_GetElements) is
 * left out; a path is never shortened. An entry that is neither a file nor a
 * folder is reported with wFastMsg("ERREUR\nL'element n'est ni un fichier ni
 * un dossier :\n%s", fullPath), which waits for a key, and left out. A folder
 * that cannot be read gives an empty menu. Null only when the menu record
 * cannot be made; entries that cannot be allocated are left out. */

/* A menu titled `title` holding every matching file of the folder as an item,
 * and its sub-folders as sub-menus (titled with their names, filled the same
 * way) down to `depth` levels of folders shown: 1 lists the folder's own files
 * only, 2 adds its sub-folders as sub-menus of their files, n shows n levels,
 * 0 or less every level. A folder within the limit is a sub-menu even when
 * nothing in it matches; one beyond the limit leaves no trace. A symbolic
 * link to a folder is a sub-menu titled with its name that is never entered
 * (always empty), so links to the folder itself or to a folder above it
 * cannot make the listing endless. */
Menu *wMenu_FileList(const char *title, const char *folder, const char *pattern, int depth);
/* A menu titled `title` holding one plain item per sub-folder of the folder,
 * labelled with its name; files are skipped, so `pattern` (which never
 * filters folders) changes nothing. */
Menu *wMenu_FolderList(const char *title, const char *folder, const char *pattern);
/* A new menu titled `pattern` listing one folder for the box explorer: files
 * that match `pattern` (null: all) as items, every folder as an empty
 * sub-menu (a marker), in listing order; at most PADKIT_LISTING_MAX entries,
 * and entries whose full path passes PADKIT_ELEMENTS_PATH_MAX characters are
 * left out. Entries that are neither files nor folders are reported with
 * wFastMsg("ERREUR\nLe chemin n'est ni un dossier ni un fichier :\n%s"),
 * which waits for a key, and left out. An unreadable folder (or a null one)
 * gives an empty menu; null when memory runs out for the menu or for the
 * listing's array of names (nothing kept). */
Menu *explorerMenu(const char *folder, const char *pattern);

/* Frees the menu and everything it owns: each label, item record and
 * sub-menu (recursively), the entry array, the title and the record. */
void wMenu_Close(Menu *menu);

/* ---- Handing a menu to a construct ---- */

/* Registers every block of the menu tree with the construct's element
 * registry, so that wCloseConstruct frees the whole menu: the menu record,
 * its entry array, its title, and each entry (a sub-menu in the same way,
 * recursively; an item's record and its text). Blocks already registered
 * are left as they are. The menu is handed over whole or not at all: 1 when
 * the construct now owns the whole tree; 0 for a null argument or, outside
 * the closing pass, when the registry cannot grow (nothing is registered
 * then and the menu stays with the caller). During the closing pass it
 * never fails for want of memory: the pass then holds the tree and closes
 * it with wMenu_Close at its end (see the registry functions in
 * padkit/widgets.h).
 * Once handed over, the menu belongs to the construct: editing it (which may
 * free or move registered blocks) or closing it is the caller's fault until
 * wRemoveMenuFromConstruct takes it back. */
int wAddMenuToConstruct(Construct *construct, Menu *menu);
/* Takes a menu back from the construct: when the menu record is registered,
 * removes it and exactly the set of blocks wAddMenuToConstruct registers
 * (entry array, title, entries, labels, sub-menus recursively), frees
 * nothing, and returns 1; the menu is the caller's again. 0, touching
 * nothing, when either argument is null or the record is not registered. */
int wRemoveMenuFromConstruct(Construct *construct, Menu *menu);

/* ---- Selection and queries ----
 * The direct entries of a menu are those of its own `items`. */

/* Toggles the selection of direct item `index`: 0 becomes 1 (selectedCount
 * rises by 1), any other value becomes 0 (selectedCount falls by 1). Nothing
 * happens when `index` is outside 0 to count - 1 or names a sub-menu entry. */
void wMenu_SelectItem(Menu *menu, int index);
/* The `selected` flag of direct item `index`; 0 for a sub-menu entry, an index
 * outside 0 to count - 1, or a null menu. */
int wMenu_IsSelected(Menu *menu, int index);
/* Clears every selection flag and selectedCount, in the menu and recursively
 * in its sub-menus. */
void wMenu_DeselectAll(Menu *menu);
/* 1 when selectedCount is not 0, else when some sub-menu (recursively) has a
 * selected item by the same rule; else 0 (also for null). */
int wMenu_HasSelectedItemOrMenu(Menu *menu);
/* Index of the first selected direct item; -1 when none (sub-menus are not
 * searched), for an empty or a null menu. */
int wMenu_GetSelectedItem(Menu *menu);
/* The text of the first selected direct item; when none, the first result of
 * the same search in each sub-menu in order (recursively). The menu's own
 * items always win over those of its sub-menus, whatever their order. Null
 * when nothing is selected. */
char *wMenu_GetSelectedStr(Menu *menu);
/* Index of the first direct item whose text equals `text` (byte-wise); -1 when
 * none or `text` is null. Sub-menu titles are not compared. */
int wMenu_GetItemFromStr(Menu *menu, const char *text);

#ifdef __cplusplus
}
#endif
#endif
