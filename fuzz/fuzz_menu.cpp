// Random menu operations against a model of the menu rules: labels, the
// 127-character cut of item-list segments, appending at count, toggled
// selections and their count, sub-menus, and every query, checked after each
// step on every menu of the tree.
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "padkit/menus.h"

namespace {

// Declared ahead because an Entry owns a Node while a Node holds its entries by value.
struct Node;
// One line of a menu. When sub is set, label and selected keep their defaults and the title lives
// in sub->title; otherwise selected is 0 or 1.
struct Entry {
    std::string label;
    int selected = 0;
    std::unique_ptr<Node> sub;  // set for a sub-menu
};
struct Node {
    std::string title;
    std::vector<Entry> entries;
    // Counts this node's own selected items, not those of its sub-menus.
    int selectedCount = 0;
};

void AddItem(Node &n, const std::string &text) {
    Entry e;
    e.label = text;
    n.entries.push_back(std::move(e));
}

// A selection at any depth counts: a node whose own count is 0 still answers true when a nested
// menu has a selected item.
bool HasSelected(const Node &n) {
    if (n.selectedCount != 0) return true;
    for (const Entry &e : n.entries)
        if (e.sub && HasSelected(*e.sub)) return true;
    return false;
}

// The items of a menu come before its sub-menus, whatever their order in entries: if a sub-menu
// holding a selected "x" is followed by a selected item "y", the answer is "y". The result points
// into the model, and is null when nothing is selected.
const std::string *SelectedStr(const Node &n) {
    for (const Entry &e : n.entries)
        if (!e.sub && e.selected) return &e.label;
    for (const Entry &e : n.entries)
        if (e.sub)
            if (const std::string *s = SelectedStr(*e.sub)) return s;
    return nullptr;
}

void DeselectAll(Node &n) {
    n.selectedCount = 0;
    for (Entry &e : n.entries) {
        e.selected = 0;
        if (e.sub) DeselectAll(*e.sub);
    }
}

// The menu and the model agree, here and in every sub-menu.
void Compare(Menu *m, const Node &n, Menu *parent) {
    FUZZ_CHECK(m->kind == 1);
    FUZZ_CHECK(m->parent == parent);
    FUZZ_CHECK(std::string(m->title ? m->title : "") == n.title);
    // Has to hold before the loop below, which indexes the model's entries up to m->count.
    FUZZ_CHECK(m->count == static_cast<int>(n.entries.size()));
    FUZZ_CHECK(m->selectedCount == n.selectedCount);
    int firstSelected = -1;
    for (int i = 0; i < m->count; ++i) {
        const Entry &e = n.entries[i];
        if (e.sub) {
            Menu *sub = static_cast<Menu *>(m->items[i]);
            FUZZ_CHECK(sub->kind == 1);
            FUZZ_CHECK(wMenu_IsSelected(m, i) == 0);
            Compare(sub, *e.sub, m);
        } else {
            MenuItem *item = static_cast<MenuItem *>(m->items[i]);
            FUZZ_CHECK(item->kind == 2);
            FUZZ_CHECK(e.label == item->text);
            FUZZ_CHECK(wMenu_IsSelected(m, i) == e.selected);
            if (e.selected && firstSelected < 0) firstSelected = i;
            // A lookup by text gives the first item with that label, so with items "a", "b", "a"
            // the last one must resolve to 0. Sub-menus are passed over, even under an equal
            // title.
            int firstSame = -1;
            for (int j = 0; j < m->count && firstSame < 0; ++j)
                if (!n.entries[j].sub && n.entries[j].label == e.label) firstSame = j;
            FUZZ_CHECK(wMenu_GetItemFromStr(m, item->text) == firstSame);
        }
    }
    FUZZ_CHECK(wMenu_GetSelectedItem(m) == firstSelected);
    FUZZ_CHECK(wMenu_HasSelectedItemOrMenu(m) == (HasSelected(n) ? 1 : 0));
    const std::string *expected = SelectedStr(n);
    const char *got = wMenu_GetSelectedStr(m);
    FUZZ_CHECK((got != nullptr) == (expected != nullptr));
    if (got) FUZZ_CHECK(*expected == got);
    // One past the end and -1 must both read as not selected.
    FUZZ_CHECK(wMenu_IsSelected(m, m->count) == 0 && wMenu_IsSelected(m, -1) == 0);
}

// Three draws in four use the bound 6, which makes equal labels likely; the fourth uses 200,
// enough to pass the 127-character cut.
std::string Label(fuzz::Input &in) {
    std::string text = in.Text(in.Below(4) == 0 ? 200 : 6);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    Menu *top = wMenu("top");
    if (!top) return 0;
    Node model;
    model.title = "top";
    // The menu being edited, and its model.
    std::vector<std::pair<Menu *, Node *>> path = {{top, &model}};
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        Menu *m = path.back().first;
        Node &n = *path.back().second;
        const int count = static_cast<int>(n.entries.size());
        switch (in.Below(9)) {
        case 0: {
            const std::string text = Label(in);
            FUZZ_CHECK(wMenu_AddItem(m, text.c_str()) == m);
            AddItem(n, text);
            break;
        }
        case 1: {
            std::string list = Label(in);
            for (int k = in.Below(4); k > 0; --k) list += "|" + Label(in);
            FUZZ_CHECK(wMenu_AddItemList(m, list.c_str()) == m);
            size_t from = 0;
            // Each segment that ends at a bar is cut to 127 characters, while the last one is
            // added whole after the loop. So "a||b" gives "a", "" and "b", and an empty list gives
            // one empty item. A bar drawn inside a label splits it too.
            for (size_t bar; (bar = list.find('|', from)) != std::string::npos; from = bar + 1)
                AddItem(n, list.substr(from, bar - from).substr(0, 127));
            AddItem(n, list.substr(from));
            break;
        }
        case 2: {
            const std::string text = Label(in);
            const int index = static_cast<int>(in.Below(static_cast<unsigned>(count) + 2));
            wMenu_SetItem(m, text.c_str(), index);
            // The index can reach count + 1, and past the end it appends without a gap: with 3
            // entries, index 4 fills entry 3. On a sub-menu the text becomes its title; on an item
            // it replaces the label and leaves the selection as it was.
            if (index >= count) {
                AddItem(n, text);
            } else if (n.entries[index].sub) {
                n.entries[index].sub->title = text;
            } else {
                n.entries[index].label = text;
            }
            break;
        }
        case 3:
        case 4: {
            const int index = static_cast<int>(in.Below(static_cast<unsigned>(count) + 1));
            wMenu_SelectItem(m, index);
            // An index equal to count, or one naming a sub-menu, must change nothing. A toggle
            // moves the count by one, which keeps it equal to the number of set flags.
            if (index < count && !n.entries[index].sub) {
                Entry &e = n.entries[index];
                e.selected = e.selected ? 0 : 1;
                n.selectedCount += e.selected ? 1 : -1;
            }
            break;
        }
        case 5:
            wMenu_DeselectAll(m);
            DeselectAll(n);
            break;
        case 6: {
            // Caps the tree at six menus deep, which bounds the recursion of Compare and its
            // helpers. The break leaves the switch, so the step is still compared.
            if (path.size() >= 6) break;
            const std::string title = Label(in);
            Menu *sub = wMenu(title.c_str());
            if (!sub) abort();
            FUZZ_CHECK(wMenu_AddMenu(m, sub) == m);
            Entry e;
            e.sub.reset(new Node);
            e.sub->title = title;
            n.entries.push_back(std::move(e));
            // Adding it again, or adding an ancestor, is refused.
            wMenu_AddMenu(sub, top);
            // The results are ignored and the model is left alone, so a call that did change the
            // tree shows up in the comparison ending this step.
            wMenu_AddMenu(m, sub);
            break;
        }
        case 7: {  // go into a sub-menu, or back up
            const int index = static_cast<int>(in.Below(static_cast<unsigned>(count) + 1));
            if (index < count && n.entries[index].sub) {
                // The Node pointer survives growth of the entries vector: the Node sits on the
                // heap and only the unique_ptr to it moves.
                path.push_back({static_cast<Menu *>(m->items[index]), n.entries[index].sub.get()});
            } else if (path.size() > 1) {
                path.pop_back();
            }
            break;
        }
        case 8: {
            const std::string title = Label(in);
            wMenu_SetTitle(m, title.c_str());
            n.title = title;
            break;
        }
        }
        Compare(top, model, nullptr);
    }
    wMenu_Close(top);
    return 0;
}
