// What the list, the box list and the explorer share besides ListArgs and
// CloseList: the selection rule, the cursor step, the key wait of the
// browsing loops and the drawing of one row (menu entries are read with
// menus/entries.h). Not part of the public API.
#ifndef PADKIT_WIDGETS_LISTSHARED_H
#define PADKIT_WIDGETS_LISTSHARED_H

#include "core/kind.h"
#include "menus/entries.h"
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

// The menu a list or box list shows: its current menu, an explorer's top menu.
Menu *ShownMenu(Widget *list);

// 1 for a selected item or a sub-menu with a selection somewhere inside:
// such entries are drawn in the marked font.
bool EntryMarked(void *entry);

// How a kind reads maxSelectable when an item is chosen: 1 is single choice
// everywhere and a negative value selects nothing; 0 is no limit for the
// popup and for a program, and selects nothing in a box list.
struct SelectionPolicy {
    bool zeroIsUnlimited;
    // Single choice clears the whole tree even when the list counts no
    // selection (a program's choice); otherwise only when it counts one.
    bool singleAlwaysClears;
};
constexpr SelectionPolicy kPopupSelection = {true, false};
constexpr SelectionPolicy kBoxSelection = {false, false};
constexpr SelectionPolicy kProgramSelection = {true, true};

// What choosing an item did.
enum class Choice {
    kNone,     // not an item, or a mode that selects nothing
    kRefused,  // the limit is reached: nothing changed, no event is due
    kChanged,  // selected, deselected or made the single choice
};

// The one selection rule of the list family: item `index` of `menu` (a menu
// of the list's tree) is chosen under `policy`. Single choice makes it the
// only selected item (it stays selected when it already was); otherwise it
// is toggled, and selecting past maxSelectable is refused. The list's
// selectedCount follows.
Choice ChooseItem(ListArgs *args, Menu *menu, int index, const SelectionPolicy &policy);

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

// The box list's drawing of a move of its cursor alone from row `from`
// (BoxList.cpp): the two rows it changes, as a whole drawing draws them.
void DrawBoxCursorRows(Widget *list, int from);

}  // namespace padkit

#endif
