// Selection and paths of lists: where the cursor stands, what is selected,
// and selecting from a program.
#include "list_helpers.h"

using namespace listtest;

namespace {

// Fixture for tests that build lists without showing them. Lists handed to Keep() collect in made,
// and TearDown() frees each of them by hand with its arguments and menu tree. Tracking is reset
// both before and after a test, so recorded events and handlers belong to one test only.
class ListSelectionTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetTracking();
    }
    void TearDown() override {
        for (Widget *list : made) {
            // The menu is reached through the list's args, so it has to be closed before args is
            // freed, and args before the list that points to it.
            wMenu_Close(Args(list)->menu);
            free(list->args);
            free(list);
        }
        ResetTracking();
        ScreenTest::TearDown();
    }
    // A list that is never shown; the fixture frees it and its menu.
    Widget *Keep(Widget *list) {
        // Ownership passes to the fixture here. Keep a list only once, as a second entry would
        // make TearDown() free it twice.
        made.push_back(list);
        return list;
    }
    std::vector<Widget *> made;
};

// "Files": readme, Images (a.bmp, photo.bmp), Docs (a.bmp, Old (x)).
Menu *Files(const char *title = "Files") {
    // Many tests below rely on these positions: readme is 0, Images 1 and Docs 2 in the top menu,
    // and inside Docs a.bmp is 0 and Old is 1. Further items are appended from index 3.
    Menu *menu = wMenu(title);
    wMenu_AddItem(menu, "readme");
    wMenu_AddMenu(menu, Items("Images", {"a.bmp", "photo.bmp"}));
    Menu *docs = Items("Docs", {"a.bmp"});
    wMenu_AddMenu(docs, Items("Old", {"x"}));
    wMenu_AddMenu(menu, docs);
    return menu;
}
// The cast is unchecked, so index must name a sub-menu entry. In Files() 1 and 2 qualify, while 0
// is the plain item readme.
Menu *Sub(Menu *menu, int index) { return static_cast<Menu *>(menu->items[index]); }

}  // namespace

// ---- Single choice ----

TEST_F(ListSelectionTest, SingleChoiceGivesTheHoldingMenuItsIndexAndThePath) {
    Widget *list = Keep(wList(Files()));
    Menu *top = Args(list)->menu;
    ASSERT_EQ(wList_SelectPath(list, "/Images/photo.bmp"), 1);
    // 99 is no valid index here, so the later check for 1 proves that the query wrote its output.
    int index = 99;
    // The returned menu is the one whose items include the selection, here Images, and the index
    // counts within that menu: photo.bmp is its second item, so 1.
    EXPECT_EQ(wList_GetSelectedItem(list, &index), Sub(top, 1));
    EXPECT_EQ(index, 1);
    EXPECT_STREQ(wList_GetSelectedStr(list), "photo.bmp");
    char path[PADKIT_LIST_PATH_SIZE] = "junk";
    wList_GetPath(list, path);
    EXPECT_STREQ(path, "/Images/photo.bmp");
    // A second selection replaces the first, which is why the count at the end is still 1 and the
    // path names only x.
    ASSERT_EQ(wList_SelectPath(list, "/Docs/Old/x"), 1);
    wList_GetPath(list, path);
    EXPECT_STREQ(path, "/Docs/Old/x");
    EXPECT_EQ(wList_GetNumberOfSelectedItems(list), 1);
}

TEST_F(ListSelectionTest, AnUntitledSubMenuIsAnEmptyComponentOfAnItemsPath) {
    struct Case {
        bool underDocs;
        const char *path;
    } cases[] = {{false, "//x"}, {true, "/Docs//x"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        Menu *top = wMenu("Files");
        Menu *untitled = Items(nullptr, {"x"});
        if (c.underDocs) {
            Menu *docs = wMenu("Docs");
            wMenu_AddMenu(docs, untitled);
            wMenu_AddMenu(top, docs);
        } else {
            wMenu_AddMenu(top, untitled);
        }
        Widget *list = Keep(wList(top));
        ASSERT_EQ(wList_SelectItem(list, untitled, 0), 1);
        char path[PADKIT_LIST_PATH_SIZE] = "junk";
        wList_GetPath(list, path);
        EXPECT_STREQ(path, c.path);
    }
}

TEST_F(ListSelectionTest, CurrentPathOfAClosedListIsTheTopTitleOrEmpty) {
    struct Case {
        const char *title;
        const char *path;
    } cases[] = {{"Files", "/Files"}, {nullptr, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        Widget *list = Keep(wList(Files(c.title)));
        // The selection lies inside Images, yet the expected path stays at the top menu. The
        // current path follows the cursor, not the selection.
        ASSERT_EQ(wList_SelectPath(list, "/Images/a.bmp"), 1);
        // The old text shows that a menu without a title really empties the buffer instead of
        // leaving it alone.
        char path[PADKIT_LIST_PATH_SIZE] = "junk";
        wList_GetCurrentPath(list, path);
        EXPECT_STREQ(path, c.path);
    }
}

TEST_F(ListSelectionTest, SingleChoiceQueriesFindNothingInMultipleChoice) {
    // A limit of 0 allows several selections without a cap. The single-choice queries then report
    // nothing even when exactly one item is selected, and reset their outputs to -1 and an empty
    // string.
    Widget *list = Keep(wExList(Files(), 0, 0));
    ASSERT_EQ(wList_SelectPath(list, "/Images/a.bmp"), 1);
    ASSERT_EQ(wList_GetNumberOfSelectedItems(list), 1);
    int index = 99;
    EXPECT_EQ(wList_GetSelectedItem(list, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(wList_GetSelectedStr(list), nullptr);
    char path[PADKIT_LIST_PATH_SIZE] = "junk";
    wList_GetPath(list, path);
    EXPECT_STREQ(path, "");
}

// ---- The array queries ----

TEST_F(ListSelectionTest, ArrayQueriesNumberTheTopItemsFirstThenEachSubMenuDepthFirst) {
    Widget *list = Keep(wExList(Files(), 0, 0));
    Menu *top = Args(list)->menu;
    // The selection order differs on purpose from the expected output order, so results listed in
    // order of selection would fail.
    for (const char *p : {"/Docs/Old/x", "/Images/a.bmp", "/readme", "/Docs/a.bmp"})
        ASSERT_EQ(wList_SelectPath(list, p), 1);
    ASSERT_EQ(wList_GetNumberOfSelectedItems(list), 4);
    Menu *menus[4];
    int indices[4];
    char *strings[4];
    char buffers[4][PADKIT_LIST_PATH_SIZE];
    // Paths are composed text and need a buffer from the caller for each entry, whereas the
    // strings query only fills in pointers.
    char *paths[4] = {buffers[0], buffers[1], buffers[2], buffers[3]};
    EXPECT_EQ(wList_GetSelectedItems(list, menus, indices), 1);
    EXPECT_EQ(wList_GetSelectedStrings(list, strings), 1);
    EXPECT_EQ(wList_GetPaths(list, paths), 1);
    Menu *docs = Sub(top, 2);
    const Menu *expectMenus[] = {top, Sub(top, 1), docs, Sub(docs, 1)};
    // Every index is 0 because each selected item is the first entry of its own menu. Only the
    // menu pointers tell the four apart.
    const int expectIndices[] = {0, 0, 0, 0};
    const char *expectStrings[] = {"readme", "a.bmp", "a.bmp", "x"};
    const char *expectPaths[] = {"/readme", "/Images/a.bmp", "/Docs/a.bmp", "/Docs/Old/x"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(menus[k], expectMenus[k]);
        EXPECT_EQ(indices[k], expectIndices[k]);
        EXPECT_STREQ(strings[k], expectStrings[k]);
        EXPECT_STREQ(paths[k], expectPaths[k]);
    }
}

TEST_F(ListSelectionTest, SelectedItemsWithoutIndicesStillGivesOneMenuPerItem) {
    Widget *list = Keep(wExList(Files(), 0, 3));
    Menu *top = Args(list)->menu;
    ASSERT_EQ(wList_SelectPath(list, "/Images/photo.bmp"), 1);
    ASSERT_EQ(wList_SelectPath(list, "/readme"), 1);
    Menu *menus[3] = {top, top, top};
    EXPECT_EQ(wList_GetSelectedItems(list, menus, nullptr), 1);
    EXPECT_EQ(menus[0], top);
    EXPECT_EQ(menus[1], Sub(top, 1));
    // The third of the maxSelectable slots is reset, its path emptied.
    EXPECT_EQ(menus[2], nullptr);
    EXPECT_EQ(wList_GetSelectedItems(list, nullptr, nullptr), 1);
    char buffers[3][PADKIT_LIST_PATH_SIZE] = {"junk", "junk", "junk"};
    char *paths[3] = {buffers[0], buffers[1], buffers[2]};
    EXPECT_EQ(wList_GetPaths(list, paths), 1);
    EXPECT_STREQ(paths[1], "/Images/photo.bmp");
    EXPECT_STREQ(paths[2], "");
}

TEST_F(ListSelectionTest, ArrayQueriesLeaveTheArraysAloneWhenNothingIsSelected) {
    // Two ways to have no selection: a menu with items of which none is chosen, and a menu with no
    // items at all.
    for (Menu *menu : {Files(), wMenu("empty")}) {
        Widget *list = Keep(wExList(menu, 0, 2));
        Menu *menus[2] = {menu, menu};
        int indices[2] = {7, 7};
        char *strings[2] = {nullptr, nullptr};
        char buffer[PADKIT_LIST_PATH_SIZE] = "junk";
        // Both entries share one buffer, so a write through either of them would destroy the text
        // checked below.
        char *paths[2] = {buffer, buffer};
        EXPECT_EQ(wList_GetSelectedItems(list, menus, indices), 0);
        EXPECT_EQ(wList_GetSelectedStrings(list, strings), 0);
        EXPECT_EQ(wList_GetPaths(list, paths), 0);
        EXPECT_EQ(menus[0], menu);
        EXPECT_EQ(indices[1], 7);
        EXPECT_STREQ(buffer, "junk");
    }
    // With a count of zero the array is not needed, so null is accepted. A null list gives 0 here,
    // unlike the selecting calls, which give -1.
    EXPECT_EQ(wList_GetSelectedStrings(Keep(wExList(Files(), 0, 0)), nullptr), 0);
    EXPECT_EQ(wList_GetPaths(nullptr, nullptr), 0);
}

TEST_F(ListSelectionTest, ArrayQueriesNeverWriteMoreEntriesThanTheCountGiven) {
    // A client flags three items behind the list's back; the list counts one.
    Widget *list = Keep(wExList(Files(), 0, 0));
    Menu *top = Args(list)->menu;
    ASSERT_EQ(wList_SelectPath(list, "/readme"), 1);
    // Selecting through the menu sets the item's flag but leaves the list's own count at 1, so
    // three flags now stand against room for one entry.
    wMenu_SelectItem(Sub(top, 1), 0);
    wMenu_SelectItem(Sub(top, 1), 1);
    ASSERT_EQ(wList_GetNumberOfSelectedItems(list), 1);
    // The second slot holds top because a surplus entry would be Images, which the check below
    // would notice.
    Menu *menus[2] = {nullptr, top};
    int indices[2] = {-5, -5};
    EXPECT_EQ(wList_GetSelectedItems(list, menus, indices), 1);
    EXPECT_EQ(menus[0], top);
    EXPECT_EQ(menus[1], top);
    EXPECT_EQ(indices[1], -5);
}

TEST_F(ListSelectionTest, PathsTooLongForTheirBufferAreLeftEmptyNeverCut) {
    // A slash and 600 letters already exceed the path buffer, before any item label is added.
    std::string longTitle(600, 'L');
    Menu *menu = wMenu(longTitle.c_str());
    wMenu_AddMenu(menu, Items(longTitle.c_str(), {"deep"}));
    wMenu_AddItem(menu, "flat");
    Widget *list = Keep(wExList(menu, 0, 0));
    ASSERT_EQ(wList_SelectPath(list, "flat"), 1);
    ASSERT_EQ(wList_SelectItem(list, Sub(menu, 0), 0), 1);
    struct Guarded {
        char text[PADKIT_LIST_PATH_SIZE];
        // Sits directly behind the text, so writing past the path buffer changes these bytes.
        char canary[16];
    } buffers[2];
    for (Guarded &g : buffers) memset(&g, 'C', sizeof g);
    char *paths[2] = {buffers[0].text, buffers[1].text};
    // The call still succeeds when one path does not fit. That path becomes empty but keeps its
    // slot, so entries stay aligned with those of the other array queries.
    EXPECT_EQ(wList_GetPaths(list, paths), 1);
    EXPECT_STREQ(paths[0], "/flat");
    EXPECT_STREQ(paths[1], "");
    // The canary has no terminating zero, so it is compared by length and not as a C string.
    for (Guarded &g : buffers) EXPECT_EQ(std::string(g.canary, 16), std::string(16, 'C'));

    // The current path holds the top menu's title: too long as well.
    Guarded current;
    memset(&current, 'C', sizeof current);
    wList_GetCurrentPath(list, current.text);
    EXPECT_STREQ(current.text, "");
    EXPECT_EQ(std::string(current.canary, 16), std::string(16, 'C'));

    // In single choice, the path of the deep item.
    Widget *single = Keep(wList(wMenu_AddMenu(wMenu(nullptr), Items(longTitle.c_str(), {"deep"}))));
    ASSERT_EQ(wList_SelectItemStr(single, "deep"), 1);
    // Filled again because the buffer is already empty from the previous check, which would hide a
    // call that writes nothing.
    memset(&current, 'C', sizeof current);
    wList_GetPath(single, current.text);
    EXPECT_STREQ(current.text, "");
    EXPECT_EQ(std::string(current.canary, 16), std::string(16, 'C'));
}

// ---- Selecting ----

struct SelectCase {
    const char *name;
    // 1 means single choice, 0 several without a limit, a larger number several up to that limit,
    // and a negative number that nothing can be selected.
    int maxSelectable;
    std::vector<int> before;  // top-menu items selected first (indices)
    int menuIndex;            // -1: null menu (the top), else the sub-menu at that index
    int index;
    // 1 when the selection was changed or confirmed, 0 when the item exists but is refused, -1
    // when the index is out of range.
    int result;
    int selectedAfter;        // selectedCount afterwards
    int flagAfter;            // the item's flag afterwards (-1: not checked)
};

TEST_F(ListSelectionTest, SelectItemFollowsTheModeAndTheLimit) {
    // In multiple choice, selecting toggles. With items 0 and 3 chosen at a limit of 2, item 4 is
    // refused and the count stays 2, but item 3 is accepted because it is switched off, leaving 1.
    // In single choice, selecting the chosen item again keeps it.
    const SelectCase cases[] = {
        {"single twice stays", 1, {3}, -1, 3, 1, 1, 1},
        {"single moves", 1, {3}, -1, 0, 1, 1, 1},
        {"toggle on", 0, {}, -1, 0, 1, 1, 1},
        {"toggle off", 0, {0}, -1, 0, 1, 0, 0},
        {"third refused at 2", 2, {0, 3}, -1, 4, 0, 2, 0},
        {"deselect at limit", 2, {0, 3}, -1, 3, 1, 1, 0},
        {"in a sub-menu", 0, {}, 1, 1, 1, 1, 1},
        {"sub-menu entry", 0, {}, -1, 1, 0, 0, -1},
        {"index too large", 0, {}, -1, 5, -1, 0, -1},
        {"negative index", 0, {}, -1, -1, -1, 0, -1},
        {"no selection at all", -1, {}, -1, 0, 0, 0, 0},
    };
    for (const SelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        // readme, Images, Docs, one, two
        Menu *menu = Files();
        // The added items take indices 3 and 4, which makes 5 the first index out of range.
        wMenu_AddItem(menu, "one");
        wMenu_AddItem(menu, "two");
        Widget *list = Keep(wExList(menu, 0, c.maxSelectable));
        // Must list each index once in multiple choice, since a repeat would switch the item off
        // again.
        for (int i : c.before) ASSERT_EQ(wList_SelectItem(list, nullptr, i), 1);
        Menu *target = c.menuIndex < 0 ? nullptr : Sub(menu, c.menuIndex);
        EXPECT_EQ(wList_SelectItem(list, target, c.index), c.result);
        EXPECT_EQ(wList_GetNumberOfSelectedItems(list), c.selectedAfter);
        if (c.flagAfter >= 0) {
            // A null target stands for the top menu in the list call, but the flag query needs the
            // real menu.
            EXPECT_EQ(wMenu_IsSelected(target ? target : menu, c.index), c.flagAfter);
        }
    }
}

TEST_F(ListSelectionTest, SingleChoiceSelectionKeepsOneItemInTheWholeTree) {
    Widget *list = Keep(wList(Files()));
    Menu *top = Args(list)->menu;
    ASSERT_EQ(wList_SelectPath(list, "/Images/a.bmp"), 1);
    ASSERT_EQ(wList_SelectPath(list, "/Docs/Old/x"), 1);
    // Moving the selection from Images to Old has to clear the flag and the counter in the menu
    // left behind, not just the list's total.
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(Sub(top, 1)), 0);
    EXPECT_EQ(Sub(top, 1)->selectedCount, 0);
    EXPECT_EQ(wList_GetNumberOfSelectedItems(list), 1);
}

TEST_F(ListSelectionTest, SelectItemRefusesBadWidgetsAndForeignMenus) {
    // This menu belongs to no list, so the list must find that it is outside its tree and leave
    // its flags unchanged.
    Menu *foreign = Items("foreign", {"a"});
    Widget *list = Keep(wList(Files()));
    EXPECT_EQ(wList_SelectItem(list, foreign, 0), -1);
    EXPECT_EQ(wMenu_IsSelected(foreign, 0), 0);
    EXPECT_EQ(wList_SelectItem(nullptr, nullptr, 0), -1);
    Widget *other = Keep(wList(Files()));
    // Only the type tag changes; the widget keeps its list arguments. It is set back below, so the
    // fixture gets a proper list to free.
    other->type = WIDGET_LABEL;
    EXPECT_EQ(wList_SelectItem(other, nullptr, 0), -1);
    EXPECT_EQ(wList_GetNumberOfSelectedItems(other), -1);
    EXPECT_EQ(wList_GetNumberOfSelectedItems(nullptr), -1);
    EXPECT_EQ(wList_SelectItemStr(other, "readme"), -1);
    EXPECT_EQ(wList_SelectPath(other, "/readme"), -1);
    other->type = WIDGET_LIST;
    // Never attached to a list, so the fixture does not know of it and the test closes it itself.
    wMenu_Close(foreign);
}

struct PathCase {
    const char *path;
    // 1 when an item was selected, 0 when the path leads to no selectable item, -1 when the path
    // is rejected outright, as for the empty and one-character ones in the table.
    int result;
    const char *selected;  // path of the one selected item afterwards, or ""
};

TEST_F(ListSelectionTest, SelectPathFollowsLabelsWithOrWithoutTheLeadingSlash) {
    // Only the last label may name an item, and those before it must name sub-menus. So /Images
    // fails because it ends on a sub-menu, and /readme/a.bmp because it tries to enter an item.
    const PathCase cases[] = {
        {"Images/a.bmp", 1, "/Images/a.bmp"},
        {"/Images/a.bmp", 1, "/Images/a.bmp"},
        {"/Docs/Old/x", 1, "/Docs/Old/x"},
        {"/Images", 0, ""},
        {"/Images/", 0, ""},
        {"/Images/nothing", 0, ""},
        {"/readme/a.bmp", 0, ""},
        {"/dup", 1, "/dup"},
        {"/", -1, ""},
        {"", -1, ""},
        {"x", -1, ""},
    };
    for (const PathCase &c : cases) {
        SCOPED_TRACE(c.path);
        // A sub-menu and an item share the label "dup": the kind decides.
        Menu *menu = Files();
        wMenu_AddMenu(menu, Items("dup", {"inner"}));
        // The item comes after the sub-menu of the same name, so a search that stopped at the
        // first matching label would fail on /dup.
        wMenu_AddItem(menu, "dup");
        Widget *list = Keep(wList(menu));
        // A writable copy including the terminator, so the check after the call can show that the
        // caller's text comes back unchanged.
        std::vector<char> text(c.path, c.path + strlen(c.path) + 1);
        EXPECT_EQ(wList_SelectPath(list, text.data()), c.result);
        EXPECT_STREQ(text.data(), c.path);
        char path[PADKIT_LIST_PATH_SIZE];
        wList_GetPath(list, path);
        EXPECT_STREQ(path, c.selected);
    }
    EXPECT_EQ(wList_SelectPath(nullptr, "/readme"), -1);
    EXPECT_EQ(wList_SelectPath(Keep(wList(Files())), nullptr), -1);
    EXPECT_EQ(wList_SelectPath(Keep(wExList(Files(), 0, -1)), "/readme"), 0);
}

TEST_F(ListSelectionTest, SelectItemStrPrefersTheTopMenuOverAnEarlierSubMenu) {
    Menu *menu = wMenu(nullptr);
    wMenu_AddMenu(menu, Items("Early", {"same", "only"}));
    wMenu_AddItem(menu, "same");
    Widget *list = Keep(wExList(menu, 0, 0));
    // The sub-menu is entry 0 and holds its own "same", but the top menu's items are searched
    // first, so entry 1 wins.
    EXPECT_EQ(wList_SelectItemStr(list, "same"), 1);
    EXPECT_EQ(wMenu_IsSelected(menu, 1), 1);
    EXPECT_EQ(wMenu_IsSelected(Sub(menu, 0), 0), 0);
    EXPECT_EQ(wList_SelectItemStr(list, "only"), 1);
    EXPECT_EQ(wMenu_IsSelected(Sub(menu, 0), 1), 1);
    // A sub-menu's label is not an item, so it counts as not found, just like an unknown or null
    // string.
    EXPECT_EQ(wList_SelectItemStr(list, "Early"), 0);
    EXPECT_EQ(wList_SelectItemStr(list, "missing"), 0);
    EXPECT_EQ(wList_SelectItemStr(list, nullptr), 0);
    EXPECT_EQ(wList_SelectItemStr(nullptr, "same"), -1);
    EXPECT_EQ(wList_GetNumberOfSelectedItems(list), 2);
    EXPECT_EQ(wList_SelectItemStr(Keep(wExList(Files(), 0, -3)), "readme"), 0);
}

TEST_F(ListSelectionTest, SetMaxSelectableStoresNegativeAsZeroAndClearsWhatNoLongerFits) {
    // Each case starts with two items selected. Lowering the limit to 1 clears both instead of
    // picking one to keep, 0 also clears, and 2 or 5 leaves them as they are.
    struct Case {
        int n;
        int stored;
        int selectedAfter;
    } cases[] = {{-5, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 2, 2}, {5, 5, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        Widget *list = Keep(wExList(Files(), 0, 3));
        ASSERT_EQ(wList_SelectPath(list, "/readme"), 1);
        ASSERT_EQ(wList_SelectPath(list, "/Images/a.bmp"), 1);
        wList_SetMaxSelectableItem(list, c.n);
        EXPECT_EQ(Args(list)->maxSelectable, c.stored);
        EXPECT_EQ(wList_GetNumberOfSelectedItems(list), c.selectedAfter);
        // The flags in the tree must agree with the list's count, or later queries would find
        // items that are no longer counted.
        EXPECT_EQ(wMenu_HasSelectedItemOrMenu(Args(list)->menu), c.selectedAfter > 0 ? 1 : 0);
    }
}

TEST_F(ListSelectionTest, DeselectAllClearsTheWholeTree) {
    Widget *list = Keep(wExList(Files(), 0, 0));
    ASSERT_EQ(wList_SelectPath(list, "/Docs/Old/x"), 1);
    ASSERT_EQ(wList_SelectPath(list, "/readme"), 1);
    wList_DeselectAll(list);
    EXPECT_EQ(wList_GetNumberOfSelectedItems(list), 0);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(Args(list)->menu), 0);
    wList_DeselectAll(nullptr);
}

// ---- Where the cursor stands ----

TEST_F(ListSelectionTest, CurrentQueriesFollowThePopupThatIsOpen) {
    // Not passed to Keep(), which is for lists that are never shown; this one is driven through
    // its popups.
    Widget *list = wList(Files());
    wConnect(list, Track);
    struct Now {
        Menu *menu;
        int index;
        // Label and path are copied while the handler runs, so the checks after the drive do not
        // depend on pointers into the list.
        std::string label;
        std::string path;
    };
    std::vector<Now> seen;
    // Captures seen by reference and runs during the drive, so each query is made while a popup is
    // open.
    OnEvent() = [&](Widget *widget, int event) {
        if (event != 2) return;
        Now now;
        now.menu = wList_GetCurrentItem(widget, &now.index);
        const char *label = wList_GetCurrentStr(widget);
        now.label = label ? label : "(null)";
        char path[PADKIT_LIST_PATH_SIZE] = "untouched";
        wList_GetCurrentPath(widget, path);
        now.path = path;
        seen.push_back(now);
    };
    // Open, down to Images, into it, down to photo.bmp, back with Left.
    Drive(list, "click down right down left esc enter");
    // Stops the test if the number of events is wrong, because the loop below indexes five
    // entries.
    ASSERT_EQ(seen.size(), 5u);
    // One entry for each of the first five inputs. Left returns from photo.bmp to the parent
    // popup, where the cursor is still on Images at index 1.
    const char *labels[] = {"readme", "Images", "a.bmp", "photo.bmp", "Images"};
    const int indices[] = {0, 1, 0, 1, 1};
    const char *paths[] = {"/Files", "/Files", "/Files/Images", "/Files/Images", "/Files"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(seen[k].label, labels[k]);
        EXPECT_EQ(seen[k].index, indices[k]);
        EXPECT_EQ(seen[k].path, paths[k]);
    }
    // The third and fourth events share the Images menu, while the second and fifth belong to the
    // top menu.
    EXPECT_EQ(seen[2].menu, seen[3].menu);
    EXPECT_NE(seen[1].menu, seen[2].menu);
    EXPECT_EQ(seen[4].menu, seen[0].menu);
}

TEST_F(ListSelectionTest, CurrentQueriesGiveNothingForBadWidgetsAndEmptyMenus) {
    int index = 5;
    EXPECT_EQ(wList_GetCurrentItem(nullptr, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(wList_GetCurrentStr(nullptr), nullptr);
    char path[PADKIT_LIST_PATH_SIZE] = "untouched";
    wList_GetCurrentPath(nullptr, path);
    EXPECT_STREQ(path, "untouched");

    Widget *empty = Keep(wList(wMenu("Empty")));
    // Set again because the previous query left -1 in it, which is also the value expected next.
    index = 5;
    // An empty menu is still returned as the current one; only the index shows that there is no
    // item under the cursor.
    EXPECT_EQ(wList_GetCurrentItem(empty, &index), Args(empty)->menu);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(wList_GetCurrentStr(empty), nullptr);
    wList_GetCurrentPath(empty, path);
    // Even with a title, an empty menu leaves the buffer as it was, so callers must not take its
    // content for a fresh result.
    EXPECT_STREQ(path, "untouched");
    wList_GetCurrentPath(empty, nullptr);

    Widget *list = Keep(wList(Files()));
    EXPECT_EQ(wList_GetCurrentItem(list, nullptr), Args(list)->menu);
    // A list that was never opened has its cursor on the first item.
    EXPECT_STREQ(wList_GetCurrentStr(list), "readme");
    wList_GetPath(nullptr, path);
    EXPECT_STREQ(path, "untouched");
}
