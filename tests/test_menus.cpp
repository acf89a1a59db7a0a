// The menu model: editing, selection, folder listings on real folders made
// under /tmp, and release through a construct.
#include <gtest/gtest.h>

#include <dirent.h>
#include <malloc.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "padkit.h"
#include "base/alloc.h"
#include "core/internal.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

namespace {

// ---- helpers ----




MenuItem *ItemAt(Menu *menu, int index) { return static_cast<MenuItem *>(menu->items[index]); }
// Neither this cast nor the one in ItemAt looks at the record's kind, so the caller must already
// know what sits at that index. In a SampleTree only index 2 may be read this way.
Menu *SubAt(Menu *menu, int index) { return static_cast<Menu *>(menu->items[index]); }

// Both record types start with an int kind, so an untyped entry can be told apart by reading its
// first int: 1 is a sub-menu, anything else is read as an item. An untitled sub-menu gives
// "(null)", because a std::string must not be built from a null pointer.
std::string LabelAt(Menu *menu, int index) {
    void *entry = menu->items[index];
    const char *label = *static_cast<int *>(entry) == 1 ? static_cast<Menu *>(entry)->title
                                                        : static_cast<MenuItem *>(entry)->text;
    return label ? label : "(null)";
}

// Keeps the menu's own order and stays on one level: a sub-menu shows up as its title alone. Tests
// about order or indexes use this, while Describe sorts and goes down the whole tree.
std::vector<std::string> Labels(Menu *menu) {
    std::vector<std::string> out;
    for (int i = 0; i < menu->count; ++i) out.push_back(LabelAt(menu, i));
    return out;
}

// The tree in a canonical form, entries sorted by label: items as their text,
// sub-menus as title{entries}. Also checks the records' kinds and parents.
std::string Describe(Menu *menu) {
    // Sub-menus are described first and sorted afterwards as finished strings, so each level ends
    // up in a fixed order. The sample tree x, y, sub, z, w comes out as
    // top{sub{s0,s1,s2,s3},w,x,y,z}. The order in which a folder is read is not specified, so
    // without the sort the expected strings for listings could not be constants.
    std::vector<std::string> parts;
    for (int i = 0; i < menu->count; ++i) {
        void *entry = menu->items[i];
        if (*static_cast<int *>(entry) == 1) {
            // A failed check here does not stop the walk, so a wrong parent is reported by
            // whichever test asked for the description, along with any difference in the text.
            EXPECT_EQ(SubAt(menu, i)->parent, menu);
            parts.push_back(Describe(SubAt(menu, i)));
        } else {
            EXPECT_EQ(ItemAt(menu, i)->kind, 2);
            parts.push_back(ItemAt(menu, i)->text);
        }
    }
    std::sort(parts.begin(), parts.end());
    std::string out = menu->title ? menu->title : "";
    out += "{";
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out + "}";
}

// The folder's entries as the platform lists them, without "." and "..".
std::vector<std::string> PlatformOrder(const std::string &path) {
    // A folder that can't be opened gives an empty vector, the same as an empty folder. Comparing
    // a listing with this result relies on the folder staying unchanged between the two reads.
    std::vector<std::string> out;
    DIR *folder = opendir(path.c_str());
    if (!folder) return out;
    while (const dirent *entry = readdir(folder)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") out.push_back(name);
    }
    closedir(folder);
    return out;
}

// top{x, y, sub{s0, s1, s2, s3}, z, w}: a small tree for the queries.
Menu *SampleTree() {
    // The indexes used throughout the tests follow from the order of these calls: x is 0, y is 1,
    // sub is 2, z is 3 and w is 4. Closing top also frees sub, which it adopts here, so callers
    // close only the returned menu.
    Menu *top = wMenu_NewItemList("top", "x|y");
    wMenu_AddMenu(top, wMenu_NewItemList("sub", "s0|s1|s2|s3"));
    wMenu_AddItemList(top, "z|w");
    return top;
}

// Non-null entries of a construct's element registry.
int Registered(Construct *construct) {
    // The registry may hold null slots within eltCount, so eltCount itself is not the number of
    // registered blocks.
    int n = 0;
    for (int i = 0; i < construct->eltCount; ++i)
        if (construct->elts[i]) ++n;
    return n;
}

bool IsRegistered(Construct *construct, const void *block) {
    for (int i = 0; i < construct->eltCount; ++i)
        if (construct->elts[i] == block) return true;
    return false;
}

// Every block of a menu tree: record, array, title, items and their texts.
void Blocks(Menu *menu, std::vector<const void *> &out) {
    // For a SampleTree this gives 22 blocks: three for top (record, array, title), three for sub,
    // and two for each of the eight items. The array and title are skipped when null, so an empty
    // untitled menu adds its record only. Item texts are not checked for null, because adding a
    // null text makes no item.
    out.push_back(menu);
    if (menu->items) out.push_back(menu->items);
    if (menu->title) out.push_back(menu->title);
    for (int i = 0; i < menu->count; ++i) {
        if (*static_cast<int *>(menu->items[i]) == 1) {
            Blocks(SubAt(menu, i), out);
        } else {
            out.push_back(ItemAt(menu, i));
            out.push_back(ItemAt(menu, i)->text);
        }
    }
}

// ---- construction and editing ----

TEST(MenuModel, NewMenuIsEmptyWithACopyOfItsTitle) {
    // A writable array rather than a literal, so that changing its first letter afterwards shows
    // whether the menu holds its own copy or points at the caller's memory.
    char title[] = "Title";
    Menu *menu = wMenu(title);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->kind, 1);
    ASSERT_NE(menu->title, nullptr);
    EXPECT_NE(menu->title, title);
    title[0] = 'X';
    EXPECT_STREQ(menu->title, "Title");
    EXPECT_EQ(menu->count, 0);
    EXPECT_EQ(menu->items, nullptr);
    EXPECT_EQ(menu->selectedCount, 0);
    EXPECT_EQ(menu->parent, nullptr);
    wMenu_Close(menu);

    // A null title stays null and is not turned into an empty string, which is why LabelAt and
    // Describe both have to allow for it.
    Menu *untitled = wMenu(nullptr);
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(untitled->title, nullptr);
    wMenu_Close(untitled);
}

// The return values are part of the contract: 0 for the yes or no queries and the construct calls,
// -1 where an index is expected, and null where a text is expected. The functions that add are
// left out because they answer a null menu by making one, as the next test shows.
TEST(MenuModel, NullMenusAreIgnoredByEveryFunctionThatDoesNotAdd) {
    wMenu_SetTitle(nullptr, "t");
    wMenu_SetItem(nullptr, "t", 0);
    wMenu_SelectItem(nullptr, 0);
    wMenu_DeselectAll(nullptr);
    wMenu_Close(nullptr);
    EXPECT_EQ(wMenu_IsSelected(nullptr, 0), 0);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(nullptr), 0);
    EXPECT_EQ(wMenu_GetSelectedItem(nullptr), -1);
    EXPECT_EQ(wMenu_GetSelectedStr(nullptr), nullptr);
    EXPECT_EQ(wMenu_GetItemFromStr(nullptr, "t"), -1);
    EXPECT_EQ(wAddMenuToConstruct(nullptr, nullptr), 0);
    EXPECT_EQ(wRemoveMenuFromConstruct(nullptr, nullptr), 0);
}

TEST(MenuModel, AddingToANullMenuMakesANewUntitledMenu) {
    Menu *one = wMenu_AddItem(nullptr, "x");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->title, nullptr);
    EXPECT_EQ(Labels(one), (std::vector<std::string>{"x"}));
    wMenu_Close(one);

    // Even with nothing to add, a null menu still yields a new empty one, so the caller has to
    // close the result in this case too.
    Menu *none = wMenu_AddItem(nullptr, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->title, nullptr);
    EXPECT_EQ(none->count, 0);
    wMenu_Close(none);

    Menu *list = wMenu_AddItemList(nullptr, "a|b");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"a", "b"}));
    wMenu_Close(list);

    Menu *sub = wMenu("sub");
    Menu *holder = wMenu_AddMenu(nullptr, sub);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->title, nullptr);
    ASSERT_EQ(holder->count, 1);
    // The sub-menu is adopted by pointer, not copied. From here on holder owns it, and closing
    // holder frees both, so sub must not be closed as well.
    EXPECT_EQ(holder->items[0], sub);
    EXPECT_EQ(sub->parent, holder);
    wMenu_Close(holder);
}

TEST(MenuModel, AddItemAppendsAnUnselectedCopy) {
    Menu *menu = wMenu("m");
    char text[] = "first";
    EXPECT_EQ(wMenu_AddItem(menu, text), menu);
    // A null text is skipped but the menu is still returned, which keeps chained calls working.
    // That is why three calls leave a count of 2.
    EXPECT_EQ(wMenu_AddItem(menu, nullptr), menu);
    wMenu_AddItem(menu, "second");
    ASSERT_EQ(menu->count, 2);
    MenuItem *item = ItemAt(menu, 0);
    EXPECT_EQ(item->kind, 2);
    EXPECT_NE(item->text, text);
    EXPECT_STREQ(item->text, "first");
    EXPECT_EQ(item->selected, 0);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"first", "second"}));
    wMenu_Close(menu);
}

TEST(MenuModel, ItemListMakesOneItemPerSegmentEmptyOnesIncluded) {
    // A list with n bars makes n + 1 items, so "a|" gives "a" and an empty item, "|" gives two
    // empty items and "" gives one. A null list is different from an empty one and adds nothing,
    // as the end of the test checks.
    struct Case {
        const char *list;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"a|b|c", {"a", "b", "c"}}, {"a||b", {"a", "", "b"}}, {"a|", {"a", ""}},
        {"", {""}},                 {"|", {"", ""}},          {"single", {"single"}},
    };
    for (const Case &c : cases) {
        // The item placed beforehand shows that a list is appended to what the menu already holds
        // instead of replacing it.
        Menu *menu = wMenu_AddItem(wMenu(nullptr), "before");
        EXPECT_EQ(wMenu_AddItemList(menu, c.list), menu);
        std::vector<std::string> expected = {"before"};
        expected.insert(expected.end(), c.labels.begin(), c.labels.end());
        EXPECT_EQ(Labels(menu), expected) << "list \"" << c.list << "\"";
        wMenu_Close(menu);
    }
    Menu *menu = wMenu(nullptr);
    wMenu_AddItemList(menu, nullptr);
    EXPECT_EQ(menu->count, 0);
    wMenu_Close(menu);
}

TEST(MenuModel, ItemListCutsSegmentsEndedByABarButNeverTheLast) {
    // The lengths sit around a limit of 127 characters for a segment that a bar ends: 200 is cut
    // to 127, 127 is kept whole and 128 loses one character. The last segment has no bar after it
    // and keeps all of its 200.
    const std::string a200(200, 'a'), b200(200, 'b'), c127(127, 'c'), d128(128, 'd');
    const std::string list = a200 + "|" + c127 + "|" + d128 + "|" + b200;
    Menu *menu = wMenu_AddItemList(nullptr, list.c_str());
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{std::string(127, 'a'), c127,
                                                       std::string(127, 'd'), b200}));
    wMenu_Close(menu);
}

TEST(MenuModel, NewItemListIsATitledMenuOfTheList) {
    Menu *menu = wMenu_NewItemList("Colours", "red|green");
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->title, "Colours");
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"red", "green"}));
    wMenu_Close(menu);

    // Title and list may both be null, and the result is then an empty untitled menu rather than a
    // null pointer.
    Menu *empty = wMenu_NewItemList(nullptr, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->title, nullptr);
    EXPECT_EQ(empty->count, 0);
    wMenu_Close(empty);
}

TEST(MenuModel, SetTitleReplacesTheTitleWithACopy) {
    Menu *menu = wMenu(nullptr);
    wMenu_SetTitle(menu, "one");
    EXPECT_STREQ(menu->title, "one");
    wMenu_SetTitle(menu, "two");
    EXPECT_STREQ(menu->title, "two");
    // A null title is ignored, so this function can't be used to make a titled menu untitled
    // again.
    wMenu_SetTitle(menu, nullptr);
    EXPECT_STREQ(menu->title, "two");
    wMenu_Close(menu);
}

TEST(MenuModel, SetItemRenamesItemsAndSubMenusAndAppendsFromCountOn) {
    Menu *menu = SampleTree();  // x, y, sub, z, w
    // Starting from five entries, index 5 appends "at count", and 99 then appends at index 6
    // without leaving a gap. Index -1 and a null text change nothing, so y keeps its name. On a
    // sub-menu entry the call changes the title and keeps the record in place.
    wMenu_SetItem(menu, "X", 0);
    wMenu_SetItem(menu, "SUB", 2);
    EXPECT_STREQ(SubAt(menu, 2)->title, "SUB");
    wMenu_SetItem(menu, "at count", menu->count);
    wMenu_SetItem(menu, "far past", 99);
    wMenu_SetItem(menu, "negative", -1);
    wMenu_SetItem(menu, nullptr, 1);
    EXPECT_EQ(Labels(menu),
              (std::vector<std::string>{"X", "y", "SUB", "z", "w", "at count", "far past"}));
    wMenu_Close(menu);
}

TEST(MenuModel, AddMenuAdoptsOnlyAMenuThatBelongsToNoOther) {
    // Ownership must stay a tree, because closing a menu frees all that is below it. A menu held
    // by two parents, or one placed below itself, would be freed twice or walked without end.
    Menu *top = wMenu("top");
    Menu *other = wMenu("other");
    Menu *sub = wMenu("sub");
    EXPECT_EQ(wMenu_AddMenu(top, sub), top);
    EXPECT_EQ(sub->parent, top);
    EXPECT_EQ(wMenu_AddMenu(top, nullptr), top);

    // Already owned, itself, or an ancestor: refused, nothing changes.
    wMenu_AddMenu(other, sub);
    wMenu_AddMenu(sub, sub);
    // Here top has no parent, so a check for an existing owner alone would let it through. Only
    // looking up the chain from the receiving menu finds that top is already above sub.
    wMenu_AddMenu(sub, top);
    EXPECT_EQ(other->count, 0);
    EXPECT_EQ(sub->count, 0);
    EXPECT_EQ(top->count, 1);
    EXPECT_EQ(sub->parent, top);
    EXPECT_EQ(top->parent, nullptr);
    wMenu_Close(top);
    // The refused adoption left other without a sub-menu, so it is still a tree of its own and is
    // closed separately.
    wMenu_Close(other);
}

// ---- selection and queries ----

TEST(MenuSelection, SelectingTwiceRestoresTheItemAndTheCount) {
    // Selecting is a toggle, and selectedCount has to move with the flags: 1 after entry 1, 2
    // after entry 3, and back to 1 when entry 1 is selected again. Selecting one item does not
    // clear another.
    Menu *menu = SampleTree();
    wMenu_SelectItem(menu, 1);
    EXPECT_EQ(wMenu_IsSelected(menu, 1), 1);
    EXPECT_EQ(menu->selectedCount, 1);
    wMenu_SelectItem(menu, 3);
    EXPECT_EQ(menu->selectedCount, 2);
    wMenu_SelectItem(menu, 1);
    EXPECT_EQ(wMenu_IsSelected(menu, 1), 0);
    EXPECT_EQ(menu->selectedCount, 1);
    wMenu_Close(menu);
}

TEST(MenuSelection, IndexesOutsideTheMenuAndSubMenuEntriesChangeNothing) {
    Menu *menu = SampleTree();  // entry 2 is a sub-menu
    // The first index, 5, is one past the last entry, the case a wrong comparison would let
    // through. Index 2 is within range but names a sub-menu, whose record has no selected flag to
    // toggle.
    for (int index : {menu->count, -1, 99, 2}) {
        wMenu_SelectItem(menu, index);
        EXPECT_EQ(menu->selectedCount, 0) << "index " << index;
        EXPECT_EQ(wMenu_IsSelected(menu, index), 0) << "index " << index;
    }
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(menu), 0);
    wMenu_Close(menu);
}

TEST(MenuSelection, AnyNonZeroFlagCountsAsSelectedAndTogglesToZero) {
    Menu *menu = SampleTree();
    ItemAt(menu, 0)->selected = 5;
    // The flag was written directly, so the count is set by hand to agree with it. The toggle can
    // then bring both back to 0.
    menu->selectedCount = 1;
    // The query hands back the stored flag as it is, here 5, so callers should test for non-zero
    // and not compare with 1.
    EXPECT_EQ(wMenu_IsSelected(menu, 0), 5);
    EXPECT_EQ(wMenu_GetSelectedItem(menu), 0);
    wMenu_SelectItem(menu, 0);
    EXPECT_EQ(ItemAt(menu, 0)->selected, 0);
    EXPECT_EQ(menu->selectedCount, 0);
    wMenu_Close(menu);
}

TEST(MenuSelection, DeselectAllClearsEveryLevel) {
    // Items are selected on both levels so that the call must go down into sub as well. Both the
    // flags and each menu's own selectedCount are checked, since clearing one without the other
    // would leave them disagreeing.
    Menu *menu = SampleTree();
    Menu *sub = SubAt(menu, 2);
    wMenu_SelectItem(menu, 0);
    wMenu_SelectItem(menu, 4);
    wMenu_SelectItem(sub, 1);
    wMenu_SelectItem(sub, 3);
    wMenu_DeselectAll(menu);
    EXPECT_EQ(menu->selectedCount, 0);
    EXPECT_EQ(sub->selectedCount, 0);
    for (int i = 0; i < menu->count; ++i) EXPECT_EQ(wMenu_IsSelected(menu, i), 0);
    for (int i = 0; i < sub->count; ++i) EXPECT_EQ(wMenu_IsSelected(sub, i), 0);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(menu), 0);
    wMenu_Close(menu);
}

TEST(MenuSelection, FindsAnItemSelectedThreeSubMenusDeep) {
    Menu *top = wMenu_NewItemList("top", "a|b");
    Menu *one = wMenu_NewItemList("one", "c");
    Menu *two = wMenu_NewItemList("two", "d");
    Menu *three = wMenu_NewItemList("three", "e|f");
    // AddMenu returns the receiving menu, so the nested calls all add to top: first the empty
    // menu, then one, and the null changes nothing. The empty menu comes before one, so the search
    // has to get past a sub-menu with nothing in it.
    wMenu_AddMenu(wMenu_AddMenu(wMenu_AddMenu(top, wMenu("empty")), one), nullptr);
    wMenu_AddMenu(one, two);
    wMenu_AddMenu(two, three);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(top), 0);

    wMenu_SelectItem(three, 1);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(top), 1);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(two), 1);
    // selectedCount and GetSelectedItem speak of direct items only, so they give 0 and -1 for top.
    // HasSelectedItemOrMenu and GetSelectedStr go down through the sub-menus and do find f.
    EXPECT_EQ(top->selectedCount, 0);
    EXPECT_EQ(wMenu_GetSelectedItem(top), -1);
    EXPECT_STREQ(wMenu_GetSelectedStr(top), "f");
    wMenu_Close(top);
}

TEST(MenuSelection, TheMenusOwnItemsWinOverThoseOfItsSubMenus) {
    Menu *top = wMenu("top");
    Menu *sub = wMenu_NewItemList("sub", "s0|s1");
    // The sub-menu comes before the items on purpose. A search that simply followed entry order
    // would still return s0 once t3 is selected, so the result t3 shows that direct items are
    // looked at before any sub-menu.
    wMenu_AddMenu(top, sub);  // entry 0
    wMenu_AddItemList(top, "t1|t2|t3");
    wMenu_SelectItem(sub, 0);
    EXPECT_STREQ(wMenu_GetSelectedStr(top), "s0");
    wMenu_SelectItem(top, 3);
    EXPECT_STREQ(wMenu_GetSelectedStr(top), "t3");
    EXPECT_EQ(wMenu_GetSelectedItem(top), 3);
    EXPECT_STREQ(wMenu_GetSelectedStr(sub), "s0");
    wMenu_DeselectAll(top);
    EXPECT_EQ(wMenu_GetSelectedStr(top), nullptr);
    EXPECT_EQ(wMenu_GetSelectedItem(top), -1);
    wMenu_Close(top);
}

TEST(MenuSelection, GetSelectedItemGivesTheFirstSelectedDirectItem) {
    Menu *menu = SampleTree();
    EXPECT_EQ(wMenu_GetSelectedItem(menu), -1);
    // Entry 4 is selected before entry 1, yet the answer is 1: the lowest index wins, not the
    // earliest selection.
    wMenu_SelectItem(menu, 4);
    wMenu_SelectItem(menu, 1);
    EXPECT_EQ(wMenu_GetSelectedItem(menu), 1);
    Menu *empty = wMenu(nullptr);
    EXPECT_EQ(wMenu_GetSelectedItem(empty), -1);
    wMenu_Close(empty);
    wMenu_Close(menu);
}

TEST(MenuSelection, GetItemFromStrComparesItemsOnlyAndByteWise) {
    Menu *menu = SampleTree();  // x, y, sub, z, w
    // The entries are now x, y, sub, z, w, y, Z. Looking for "y" gives 1 and not the later 5, and
    // "Z" gives 6 and not 3, because case matters. Sub-menu titles and the items inside them are
    // not searched.
    wMenu_AddItemList(menu, "y|Z");
    EXPECT_EQ(wMenu_GetItemFromStr(menu, "y"), 1);
    EXPECT_EQ(wMenu_GetItemFromStr(menu, "Z"), 6);
    EXPECT_EQ(wMenu_GetItemFromStr(menu, "sub"), -1);
    EXPECT_EQ(wMenu_GetItemFromStr(menu, "s0"), -1);
    EXPECT_EQ(wMenu_GetItemFromStr(menu, "x "), -1);
    EXPECT_EQ(wMenu_GetItemFromStr(menu, nullptr), -1);
    wMenu_Close(menu);
}

// ---- running out of memory ----

TEST(MenuMemory, AddItemThatRunsOutLeavesTheMenuUnchanged) {
    Menu *menu = wMenu_NewItemList("m", "a|b");
    // All runs of the walk share one menu, so an entry left behind by a failed run would show up
    // in the next check. AddItem returns the menu whether or not it could add, so only
    // padkit_AllocationFailed tells the two cases apart.
    int added = 0;
    WalkAllocationFailures([&](long failing) {
        EXPECT_EQ(wMenu_AddItem(menu, "new"), menu) << "failing " << failing;
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(Labels(menu), (std::vector<std::string>{"a", "b"})) << "failing " << failing;
        } else {
            ++added;
        }
    });
    // Only the run without a failed allocation may add the item.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"a", "b", "new"}));
    wMenu_Close(menu);
}

TEST(MenuMemory, ItemListThatRunsOutAddsNothingOfTheList) {
    // The empty string stands for a menu that starts without entries and therefore has no array
    // yet, whereas "a" gives one whose array already exists. The two starting points take
    // different numbers of allocations.
    for (const char *start : {"", "a"}) {
        Menu *menu = wMenu("m");
        if (*start) wMenu_AddItem(menu, start);
        // Taken before the walk, because a list is added whole or not at all: if memory runs out
        // at z, then x and y must be gone again as well.
        const std::vector<std::string> before = Labels(menu);
        long made = WalkAllocationFailures([&](long failing) {
            EXPECT_EQ(wMenu_AddItemList(menu, "x|y|z"), menu);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(Labels(menu), before) << "failing " << failing;
                if (before.empty()) {
                    // With no entries before the call, even the array made for the list must be
                    // given back, so that the menu is again as wMenu left it.
                    EXPECT_EQ(menu->items, nullptr) << "failing " << failing;
                }
            }
        });
        // Three texts, three records, and the array made (8 entries, which
        // then hold the three that follow "a" without growing); where the
        // allocator does not tell a block's room, the array grows by one
        // entry at each item.
#ifdef __GLIBC__
        EXPECT_EQ(made, *start ? 6 : 7);
#else
        // Here each of the three items costs its text, its record and one growth of the array,
        // whether or not the menu had an entry before.
        EXPECT_EQ(made, 9);
#endif
        std::vector<std::string> after = before;
        after.insert(after.end(), {"x", "y", "z"});
        EXPECT_EQ(Labels(menu), after);
        wMenu_Close(menu);
    }
}

// Items added one by one: two blocks each (text and record) and an entries
// array that grows by half again when full, not at every item.
TEST(MenuMemory, AddingItemsOneByOneGrowsTheArrayNowAndThen) {
    Menu *menu = wMenu("m");
    padkit_FailAllocation(0);  // counts from here
    for (int i = 0; i < 1000; ++i) wMenu_AddItem(menu, "item");
    const long made = padkit_AllocationCount();
    EXPECT_EQ(menu->count, 1000);
#ifdef __GLIBC__
    // Starting at 8 entries and growing by half (8, 12, 18, 27, 40 and so on up to 1021), about 13
    // arrays are enough for 1000 items. The allowance of 20 therefore leaves some room, while
    // growing at every item would need about 1000 more blocks.
    EXPECT_LE(made, 2 * 1000 + 20);
#else
    // The allocator does not tell a block's room: one growth an item.
    EXPECT_EQ(made, 3 * 1000);
#endif
    wMenu_Close(menu);
}

TEST(MenuMemory, ConstructorsGiveNullAndKeepNothing) {
    // A constructor that runs out returns null, unlike the functions that add, which return the
    // menu they were given. Close accepts null, so it can follow in both cases without a branch.
    WalkAllocationFailures([](long failing) {
        Menu *menu = wMenu("title");
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(menu, nullptr) << "failing " << failing;
        }
        wMenu_Close(menu);
    });
    WalkAllocationFailures([](long failing) {
        Menu *menu = wMenu_NewItemList("title", "a|b");
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(menu, nullptr) << "failing " << failing;
        } else {
            EXPECT_EQ(Labels(menu), (std::vector<std::string>{"a", "b"}));
        }
        wMenu_Close(menu);
    });
}

TEST(MenuMemory, EditorsThatRunOutKeepTheOldState) {
    // One tree serves all three walks. The old name must survive every failed run, which means the
    // new copy has to be made before the old text is released.
    Menu *menu = SampleTree();
    Menu *sub = wMenu("extra");
    WalkAllocationFailures([&](long failing) {
        wMenu_SetTitle(menu, "renamed");
        EXPECT_STREQ(menu->title, padkit_AllocationFailed() ? "top" : "renamed") << failing;
    });
    WalkAllocationFailures([&](long failing) {
        wMenu_SetItem(menu, "X", 0);
        EXPECT_EQ(LabelAt(menu, 0), padkit_AllocationFailed() ? "x" : "X") << failing;
    });
    WalkAllocationFailures([&](long failing) {
        wMenu_SetItem(menu, "SUB", 2);
        EXPECT_EQ(LabelAt(menu, 2), padkit_AllocationFailed() ? "sub" : "SUB") << failing;
    });

    // The entries array is filled up, so that the next entry must grow it.
    while (malloc_usable_size(menu->items) >= sizeof(void *) * static_cast<size_t>(menu->count + 1))
        wMenu_AddItem(menu, "filler");
    // Read after the filling loop, because the number of fillers depends on how much room the
    // allocator gave the array.
    const int count = menu->count;
    // Adopting a menu copies neither its record nor its title, so with the array full the first
    // allocation of the call is the growth itself, and that is the one made to fail.
    padkit_FailAllocation(1);
    wMenu_AddMenu(menu, sub);
    padkit_FailAllocation(0);
    EXPECT_EQ(menu->count, count);
    EXPECT_EQ(sub->parent, nullptr);  // still the caller's
    // Since the adoption failed, closing the menu would not reach sub, and it has to be closed on
    // its own.
    wMenu_Close(sub);
    wMenu_Close(menu);
}

// ---- handing a menu to a construct ----

class MenuConstruct : public ScreenTest {
protected:
    // The base set-up has to run before the panel is made. An ASSERT that fails here skips the
    // test body, but gtest still calls TearDown, which is why root starts as null and is tested
    // there.
    void SetUp() override {
        ScreenTest::SetUp();
        root = NewBareWidget(WIDGET_PANEL, 0);
        ASSERT_NE(root, nullptr);
        construct = wNewConstruct(root);
        ASSERT_NE(construct, nullptr);
    }
    void TearDown() override {
        // A test that has already closed the construct leaves root null, so this closes only what
        // is still open, and does so before the base class takes down its own set-up.
        if (root) wCloseConstruct(root);
        ScreenTest::TearDown();
    }
    // Closes the construct now, so that a test can check what is left after.
    void CloseConstruct() {
        wCloseConstruct(root);
        // Without this reset TearDown would close the same root a second time. A test must not use
        // construct after this call.
        root = nullptr;
        construct = nullptr;
    }
    Widget *root = nullptr;
    Construct *construct = nullptr;
};

TEST_F(MenuConstruct, RegistersEveryBlockOfTheTreeLabelsAndTitlesIncluded) {
    Menu *menu = SampleTree();
    // This sub-menu has neither title nor array, so it adds one block to the 22 of the sample
    // tree, and 23 are expected. It also shows that no null pointer gets registered for the
    // missing parts.
    wMenu_AddMenu(SubAt(menu, 2), wMenu(nullptr));  // an untitled, empty sub-menu
    std::vector<const void *> blocks;
    Blocks(menu, blocks);

    EXPECT_EQ(wAddMenuToConstruct(construct, menu), 1);
    // Equal counts together with the membership check of each block mean that the tree was
    // registered completely and that nothing else was.
    EXPECT_EQ(Registered(construct), static_cast<int>(blocks.size()));
    for (const void *block : blocks) EXPECT_TRUE(IsRegistered(construct, block));

    // A second hand-over is refused block by block and changes nothing.
    EXPECT_EQ(wAddMenuToConstruct(construct, menu), 1);
    EXPECT_EQ(Registered(construct), static_cast<int>(blocks.size()));
    EXPECT_EQ(wAddMenuToConstruct(construct, nullptr), 0);
    EXPECT_EQ(wAddMenuToConstruct(nullptr, menu), 0);
    CloseConstruct();  // frees the menu: the sanitizer build reports any leak
}

TEST_F(MenuConstruct, AHandOverThatCannotGrowTheRegistryRegistersNothing) {
    Menu *menu = SampleTree();
    // The comparison uses eltCount rather than the non-null entries, so that even an empty slot
    // added by the failed call would be noticed.
    const int before = construct->eltCount;
    // Every allocation from the first one on fails, not just a single one, so a second attempt
    // inside the call can't succeed either.
    padkit_FailAllocationsFrom(1);
    EXPECT_EQ(wAddMenuToConstruct(construct, menu), 0);
    padkit_FailAllocation(0);
    EXPECT_EQ(construct->eltCount, before);
    EXPECT_FALSE(IsRegistered(construct, menu));
    // Still the caller's, whole.
    EXPECT_EQ(wAddMenuToConstruct(construct, menu), 1);
    CloseConstruct();
}

TEST_F(MenuConstruct, ClosingTheConstructFreesAHandedOverFolderListing) {
    TempFolder tmp{"padkit-menus"};
    MakeFolder(tmp / "sub");
    Touch(tmp / "a.bmp");
    Touch(tmp / "sub/b.bmp");
    // Depth 0 lists all levels, so the tree handed over includes a sub-menu that was built from
    // the folder sub. After the hand-over the menu must not be closed by hand as well, or its
    // blocks would be freed twice.
    Menu *menu = wMenu_FileList("files", tmp.root().c_str(), nullptr, 0);
    ASSERT_EQ(Describe(menu), "files{a.bmp,sub{b.bmp}}");
    EXPECT_EQ(wAddMenuToConstruct(construct, menu), 1);
    CloseConstruct();
}

TEST_F(MenuConstruct, RemovingTakesBackExactlyWhatWasRegistered) {
    Menu *menu = SampleTree();
    // A block that belongs to no menu, taken from the kit's own allocator because the construct
    // will free it. It shows that a removal leaves other registrations alone: 23 entries go down
    // to 1.
    void *client = padkit_malloc(8);
    ASSERT_EQ(wAddEltToConstruct(construct, client), 1);
    ASSERT_EQ(wAddMenuToConstruct(construct, menu), 1);

    EXPECT_EQ(wRemoveMenuFromConstruct(construct, menu), 1);
    EXPECT_EQ(Registered(construct), 1);
    EXPECT_TRUE(IsRegistered(construct, client));
    // A second removal finds nothing of the menu, returns 0 and leaves the client's block in
    // place.
    EXPECT_EQ(wRemoveMenuFromConstruct(construct, menu), 0);
    EXPECT_EQ(Registered(construct), 1);

    CloseConstruct();  // frees the client block, nothing of the menu
    // Reading the labels after the construct is gone shows that removal gave ownership back. Had a
    // block stayed registered, it would already be freed here.
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"x", "y", "sub", "z", "w"}));
    EXPECT_EQ(Labels(SubAt(menu, 2)), (std::vector<std::string>{"s0", "s1", "s2", "s3"}));
    wMenu_Close(menu);  // and the menu is freed once, here
}

TEST_F(MenuConstruct, RemovingAMenuThatWasNeverRegisteredTouchesNothing) {
    Menu *menu = SampleTree();
    Menu *other = wMenu_NewItemList("other", "o");
    // The construct now owns other and frees it in TearDown, while menu stays with the test and is
    // closed at the end. The registry holds five blocks: record, array, title, one item and its
    // text.
    ASSERT_EQ(wAddMenuToConstruct(construct, other), 1);
    const int registered = Registered(construct);
    // Even a registered block of another menu is left alone.
    EXPECT_EQ(wRemoveMenuFromConstruct(construct, menu), 0);
    EXPECT_EQ(Registered(construct), registered);
    EXPECT_EQ(wRemoveMenuFromConstruct(nullptr, other), 0);
    EXPECT_EQ(Registered(construct), registered);
    wMenu_Close(menu);
}

// ---- folder listings ----

// tmp/listed:
//   a.bmp.tns  b.txt.tns  c.bmp
//   pics/   d.bmp.tns  e.txt  deep/  f.bmp.tns  deeper/  g.bmp
//   empty/
//   docs/   h.txt
class FolderListing : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // An empty root would turn the paths below into absolute ones such as /listed, so the
        // set-up stops before it creates anything.
        ASSERT_FALSE(tmp.root().empty());
        folder = tmp / "listed";
        MakeFolder(folder);
        for (const char *name : {"a.bmp.tns", "b.txt.tns", "c.bmp"}) Touch(folder + "/" + name);
        MakeFolder(folder + "/pics");
        Touch(folder + "/pics/d.bmp.tns");
        Touch(folder + "/pics/e.txt");
        MakeFolder(folder + "/pics/deep");
        Touch(folder + "/pics/deep/f.bmp.tns");
        MakeFolder(folder + "/pics/deep/deeper");
        Touch(folder + "/pics/deep/deeper/g.bmp");
        MakeFolder(folder + "/empty");
        MakeFolder(folder + "/docs");
        Touch(folder + "/docs/h.txt");
    }
    std::string FileList(const char *pattern, int depth) {
        Menu *menu = wMenu_FileList("t", folder.c_str(), pattern, depth);
        // A null menu becomes a text that matches no expected tree, so the comparison fails with a
        // readable message instead of crashing in Describe.
        if (!menu) return "(null)";
        std::string out = Describe(menu);
        wMenu_Close(menu);
        return out;
    }
    TempFolder tmp{"padkit-menus"};
    std::string folder;
};

TEST_F(FolderListing, FileListShowsAsManyLevelsOfFoldersAsItsDepth) {
    struct Case {
        int depth;
        const char *tree;
    };
    // Depth 1 leaves sub-folders out altogether. Depth 2 adds them with their files but without
    // deep inside pics, and depth 3 adds deep without deeper. Zero, negative values and a depth
    // beyond the tree all show everything. The pattern filters files only, so docs and empty stay
    // as empty sub-menus.
    constexpr Case cases[] = {
        {1, "t{a.bmp.tns,c.bmp}"},
        {2, "t{a.bmp.tns,c.bmp,docs{},empty{},pics{d.bmp.tns}}"},
        {3, "t{a.bmp.tns,c.bmp,docs{},empty{},pics{d.bmp.tns,deep{f.bmp.tns}}}"},
        {0, "t{a.bmp.tns,c.bmp,docs{},empty{},pics{d.bmp.tns,deep{deeper{g.bmp},f.bmp.tns}}}"},
        {-3, "t{a.bmp.tns,c.bmp,docs{},empty{},pics{d.bmp.tns,deep{deeper{g.bmp},f.bmp.tns}}}"},
        {9, "t{a.bmp.tns,c.bmp,docs{},empty{},pics{d.bmp.tns,deep{deeper{g.bmp},f.bmp.tns}}}"},
    };
    for (const Case &c : cases) EXPECT_EQ(FileList("*.bmp*", c.depth), c.tree) << "depth " << c.depth;
    EXPECT_EQ(FileList(nullptr, 1), "t{a.bmp.tns,b.txt.tns,c.bmp}");
    EXPECT_EQ(wKeys_Ticks(), 0u);  // no message waited for a key
}

TEST_F(FolderListing, FileListKeepsThePlatformsOrder) {
    Menu *menu = wMenu_FileList("t", folder.c_str(), nullptr, 0);
    std::vector<std::string> expected = PlatformOrder(folder);
    // Labels is used here because Describe would sort the entries and hide the order. Files and
    // folders must also appear mixed as the platform gives them, not grouped by kind.
    EXPECT_EQ(Labels(menu), expected);
    wMenu_Close(menu);
}

TEST_F(FolderListing, FolderListHoldsOnePlainItemPerSubFolderWhateverThePattern) {
    // The cast gives all three values the type const char *, as a bare nullptr beside string
    // literals would leave the loop's list without a single type.
    for (const char *pattern : {static_cast<const char *>(nullptr), "*.bmp*", "nothing"}) {
        Menu *menu = wMenu_FolderList("dirs", folder.c_str(), pattern);
        ASSERT_NE(menu, nullptr);
        // Names without braces mean plain items: had they been sub-menus, Describe would have
        // written docs{}. Even a pattern that matches no name leaves the three folders in.
        EXPECT_EQ(Describe(menu), "dirs{docs,empty,pics}") << (pattern ? pattern : "null");
        for (int i = 0; i < menu->count; ++i) EXPECT_EQ(ItemAt(menu, i)->kind, 2);
        wMenu_Close(menu);
    }
    // The folder docs holds just a file, so there is nothing to list, and the result is an empty
    // menu with its title, not null.
    Menu *none = wMenu_FolderList("none", (folder + "/docs").c_str(), nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_STREQ(none->title, "none");
    EXPECT_EQ(none->count, 0);
    wMenu_Close(none);
}

TEST_F(FolderListing, AFolderThatCannotBeReadGivesAnEmptyTitledMenu) {
    // One path does not exist and the other is a regular file. Neither can be opened as a folder,
    // and the caller still gets a menu it has to close.
    for (const std::string &path : {tmp / "missing", folder + "/c.bmp"}) {
        Menu *files = wMenu_FileList("f", path.c_str(), nullptr, 0);
        ASSERT_NE(files, nullptr) << path;
        EXPECT_STREQ(files->title, "f");
        EXPECT_EQ(files->count, 0);
        wMenu_Close(files);
        Menu *folders = wMenu_FolderList("d", path.c_str(), nullptr);
        ASSERT_NE(folders, nullptr) << path;
        EXPECT_EQ(folders->count, 0);
        wMenu_Close(folders);
    }
}

TEST_F(FolderListing, NullOrEmptyFolderMeansTheDocumentsFolder) {
    // The explicit path serves as the reference, so the test does not depend on what that folder
    // contains. Only the agreement between the results is checked.
    Menu *documents = wMenu_FileList("t", "/documents", "*.bmp*", 2);
    const std::string expected = Describe(documents);
    wMenu_Close(documents);
    for (const char *given : {static_cast<const char *>(nullptr), ""}) {
        Menu *menu = wMenu_FileList("t", given, "*.bmp*", 2);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Describe(menu), expected);
        wMenu_Close(menu);
    }
    Menu *folders = wMenu_FolderList("t", "/documents", nullptr);
    const std::string expectedFolders = Describe(folders);
    wMenu_Close(folders);
    folders = wMenu_FolderList("t", nullptr, nullptr);
    EXPECT_EQ(Describe(folders), expectedFolders);
    wMenu_Close(folders);
}

TEST_F(FolderListing, AFolderOfMoreThanTheListingMaximumShowsItsFirstEntries) {
    const std::string big = tmp / "big";
    MakeFolder(big);
    // Twenty files more than the limit. Which of them are kept depends on the order of reading, so
    // the expected names come from PlatformOrder cut to the limit and not from the numbers in the
    // names.
    for (int i = 0; i < PADKIT_LISTING_MAX + 20; ++i) Touch(big + "/f" + std::to_string(i));
    Menu *menu = wMenu_FileList("big", big.c_str(), nullptr, 1);
    std::vector<std::string> expected = PlatformOrder(big);
    expected.resize(PADKIT_LISTING_MAX);
    EXPECT_EQ(Labels(menu), expected);
    wMenu_Close(menu);
}

TEST_F(FolderListing, AFolderPathTooLongForTheBuffersIsNeverShortened) {
    // A folder of 515 characters, and a decoy at its first 511 characters,
    // which a shortened path would list instead.
    std::string path = tmp.root();
    // The length is spread over several folders because a single name is commonly limited to 255
    // bytes.
    path += "/" + std::string(200, 'a');
    MakeFolder(path);
    path += "/" + std::string(200, 'b');
    MakeFolder(path);
    // Must be built before path gets its own last part. With a root of 20 characters, path is 422
    // long here, so the decoy ends in 511 - 422 - 1 = 88 letters c and the real folder in 92. The
    // decoy is then exactly the first 511 characters of the real path. The subtraction is
    // unsigned, so the root must be short enough for it not to wrap.
    const std::string decoy = path + "/" + std::string(511 - path.size() - 1, 'c');
    path += "/" + std::string(515 - path.size() - 1, 'c');
    ASSERT_EQ(path.size(), 515u);
    ASSERT_EQ(decoy.size(), 511u);
    MakeFolder(path);
    MakeFolder(decoy);
    Touch(path + "/real.bmp");
    Touch(decoy + "/decoy.bmp");
    // Gives the folder listing something to find as well, since it would show nothing for a decoy
    // that held only a file.
    MakeFolder(decoy + "/decoy-folder");

    Menu *files = wMenu_FileList("t", path.c_str(), nullptr, 0);
    // The expected answer is the empty titled menu of an unreadable folder: neither real.bmp nor
    // anything from the decoy.
    EXPECT_EQ(Describe(files), "t{}");
    wMenu_Close(files);
    Menu *folders = wMenu_FolderList("t", path.c_str(), nullptr);
    EXPECT_EQ(Describe(folders), "t{}");
    wMenu_Close(folders);
}

// Sub-menus of a tree, the menu itself not counted.
int SubMenuCount(Menu *menu) {
    // Each sub-menu counts as 1 plus whatever it holds, so a real folder with one link inside
    // contributes 2.
    int n = 0;
    for (int i = 0; i < menu->count; ++i)
        if (*static_cast<int *>(menu->items[i]) == 1) n += 1 + SubMenuCount(SubAt(menu, i));
    return n;
}

TEST_F(FolderListing, ListingsThatRunOutOfMemoryLeaveEntriesOutAndKeepNothing) {
    // The complete results are taken before any allocation is made to fail, and serve as the
    // measure for the run that goes through.
    const std::string full = FileList(nullptr, 0);
    Menu *allFolders = wMenu_FolderList("t", folder.c_str(), nullptr);
    const std::string fullFolders = Describe(allFolders);
    wMenu_Close(allFolders);
    struct Case {
        const char *what;
        std::function<Menu *()> list;
        std::string whole;
    };
    const Case cases[] = {
        {"file list", [&] { return wMenu_FileList("t", folder.c_str(), nullptr, 0); }, full},
        {"folder list", [&] { return wMenu_FolderList("t", folder.c_str(), nullptr); }, fullFolders}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT inside the lambda leaves only that run, not the whole test, so the walk goes
        // on with the next failing allocation.
        WalkAllocationFailures([&](long failing) {
            Menu *menu = c.list();
            if (!padkit_AllocationFailed()) {
                ASSERT_NE(menu, nullptr);
                EXPECT_EQ(Describe(menu), c.whole);
            } else if (failing <= 2) {
                // The record or its title.
                EXPECT_EQ(menu, nullptr) << failing;
            } else {
                ASSERT_NE(menu, nullptr) << failing;
                // Which entries are lost depends on the allocation that failed, so the contents
                // are not compared here. What must hold is that a menu with its title comes back
                // and can be closed.
                EXPECT_STREQ(menu->title, "t");
            }
            wMenu_Close(menu);
        });
    }
}

TEST_F(FolderListing, LinksToFoldersAreShownButNeverEntered) {
    // The folder sits about 230 characters deep, so that a listing that
    // entered its two links to itself would stop after a dozen levels at the
    // path bound (4,000 sub-menus and more), instead of running for ever at
    // depth 0: the count below tells the fault without waiting for it.
    std::string loop = tmp.root() + "/" + std::string(220 - tmp.root().size(), 'l');
    // The name is filled up with 220 minus the root's length in letters, and the slash makes the
    // whole path 221 characters long. This needs a root shorter than 220, as the subtraction is
    // unsigned.
    MakeFolder(loop);
    ASSERT_GE(loop.size(), 220u);
    Touch(loop + "/f.bmp");
    MakeFolder(loop + "/real");
    Touch(loop + "/real/g.bmp");
    // Link targets are resolved from the folder that holds the link: self leads back to the listed
    // folder, up leads from real to that same folder, and other leads to its neighbour real.
    ASSERT_EQ(symlink(".", (loop + "/self").c_str()), 0);
    ASSERT_EQ(symlink("..", (loop + "/real/up").c_str()), 0);
    ASSERT_EQ(symlink("real", (loop + "/other").c_str()), 0);

    for (int depth : {0, 3, 20}) {
        Menu *menu = wMenu_FileList("t", loop.c_str(), nullptr, depth);
        ASSERT_NE(menu, nullptr);
        // The four are other, real, self and the up inside real. The links stay empty at every
        // depth, although depths 3 and 20 would allow going further down.
        EXPECT_EQ(SubMenuCount(menu), 4) << "depth " << depth;
        EXPECT_EQ(Describe(menu), "t{f.bmp,other{},real{g.bmp,up{}},self{}}") << "depth " << depth;
        wMenu_Close(menu);
    }
    // The flat folder listing names links to folders as folders.
    Menu *folders = wMenu_FolderList("d", loop.c_str(), nullptr);
    EXPECT_EQ(Describe(folders), "d{other,real,self}");
    wMenu_Close(folders);
}

// Saves the screen while the message of an entry that is neither a file nor
// a folder waits for its key, and dismisses it.
void ScriptMessageShot(const std::string &shot) {
    // The idle tick lets the message see the key go down: a key already down
    // when it appears does not count.
    ASSERT_EQ(wKeys_Script(("shot:" + shot + " ~1 enter").c_str()), 1);
}

bool SameSurfaces(SDL_Surface *a, SDL_Surface *b) {
    // The sizes are compared before the pixels, so one pair of coordinates is valid for both
    // surfaces. A missing surface counts as different, even when both are missing.
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
    return true;
}

TEST_F(FolderListing, AnEntryThatIsNeitherFileNorFolderIsReportedAndLeftOut) {
    // A named pipe exists in the file system but is neither a regular file nor a folder. Its name
    // matches the pattern used below, so the pattern can't be the reason it is left out.
    const std::string pipe = folder + "/pipe.bmp";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // The shots go beside the listed folder and not inside it, where they would appear as another
    // entry in the listings being tested.
    MakeFolder(tmp / "shots");
    const std::string fromList = tmp / "shots/list.bmp";
    const std::string fromFolders = tmp / "shots/folders.bmp";
    const std::string expected = tmp / "shots/expected.bmp";

    ScriptMessageShot(fromList);
    Menu *menu = wMenu_FileList("t", folder.c_str(), "*.bmp*", 1);
    EXPECT_EQ(Describe(menu), "t{a.bmp.tns,c.bmp}");
    wMenu_Close(menu);
    EXPECT_FALSE(wKeys_Exhausted());

    // Each listing gets its own script and its own picture, so the message has to appear in both
    // functions. If it did not, no picture would be saved while it waits, and the load further
    // down would find no file.
    ScriptMessageShot(fromFolders);
    menu = wMenu_FolderList("t", folder.c_str(), nullptr);
    EXPECT_EQ(Describe(menu), "t{docs,empty,pics}");
    wMenu_Close(menu);
    EXPECT_FALSE(wKeys_Exhausted());

    // The same message shown directly, with the exact text and full path.
    ScriptMessageShot(expected);
    wFastMsg("ERREUR\nL'element n'est ni un fichier ni un dossier :\n%s", pipe.c_str());
    EXPECT_FALSE(wKeys_Exhausted());

    SDL_Surface *shown = SDL_LoadBMP(fromList.c_str());
    SDL_Surface *shownToo = SDL_LoadBMP(fromFolders.c_str());
    SDL_Surface *reference = SDL_LoadBMP(expected.c_str());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shownToo, nullptr);
    ASSERT_NE(reference, nullptr);
    // Equality alone would also hold if all three pictures showed an untouched screen, which is
    // why the reference is then compared with the screen as it is now.
    EXPECT_TRUE(SameSurfaces(shown, reference));
    EXPECT_TRUE(SameSurfaces(shownToo, reference));
    // And the message really covered part of the screen.
    EXPECT_FALSE(SameSurfaces(reference, screen));
    // The loaded surfaces belong to the test and are freed here. The screen surface was not loaded
    // by it and is left alone.
    SDL_FreeSurface(shown);
    SDL_FreeSurface(shownToo);
    SDL_FreeSurface(reference);
}

}  // namespace
