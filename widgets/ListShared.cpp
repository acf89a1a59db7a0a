// The pieces the list, the box list and the explorer share besides ListArgs
// and CloseList.
#include "widgets/ListShared.h"

#include "core/draw_support.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"

namespace padkit {

// Casts the args unchecked, so a caller must already know that the list is one of the three kinds,
// as wList_GetCurrentItem does through AnyListArgs.
Menu *ShownMenu(Widget *list) {
    ListArgs *args = static_cast<ListArgs *>(list->args);
    return list->type == kExplorerKind.type ? args->menu : args->currentMenu;
}

bool EntryMarked(void *entry) {
    if (IsItem(entry)) return static_cast<MenuItem *>(entry)->selected == 1;
    // Asked afresh at each call, so no stored mark has to be updated when a selection deeper down
    // changes.
    if (IsSubMenu(entry)) return wMenu_HasSelectedItemOrMenu(static_cast<Menu *>(entry)) == 1;
    return false;
}

Choice ChooseItem(ListArgs *args, Menu *menu, int index, const SelectionPolicy &policy) {
    MenuItem *item = AsItem(EntryAt(menu, index));
    if (!item) return Choice::kNone;
    const int max = args->maxSelectable;
    // 1. Single choice.
    if (max == 1) {
        // Clears from the top menu, not `menu`, since the earlier choice may sit in another
        // branch.
        if (policy.singleAlwaysClears || args->selectedCount != 0) wMenu_DeselectAll(args->menu);
        // wMenu_SelectItem toggles: without this test, an item still marked because the clearing
        // was skipped would be switched off.
        if (!item->selected) wMenu_SelectItem(menu, index);
        args->selectedCount = 1;
        return Choice::kChanged;
    }
    // 2. Modes that select nothing.
    if (max < 0 || (max == 0 && !policy.zeroIsUnlimited)) return Choice::kNone;
    // 3. Deselecting is always allowed; selecting up to the limit.
    if (item->selected) {
        wMenu_SelectItem(menu, index);
        args->selectedCount--;
        return Choice::kChanged;
    }
    // A max of 0 gets here only as "no limit", hence the test for max > 0. With max 3 and 3
    // selected, a fourth is refused before anything is touched.
    if (max > 0 && args->selectedCount >= max) return Choice::kRefused;
    wMenu_SelectItem(menu, index);
    args->selectedCount++;
    return Choice::kChanged;
}

bool StepCursor(ListArgs *args, int count, int rows, bool up, bool ctrl) {
    if (up) {
        if (args->first > 0) {
            if (args->cursor == 0)
                args->first--;
            else
                args->cursor--;
        } else if (args->cursor > 0) {
            args->cursor--;
        } else {
            if (ctrl) return false;
            args->cursor = rows - 1;
            // Wraps to the last entry: 10 entries in 4 rows give cursor 3 and first 6, so index 9.
            args->first = count - rows > 0 ? count - rows : 0;
        }
        return true;
    }
    // With 10 entries in 4 rows, first 2 and cursor 3 is index 5: the cursor stays on the bottom
    // row and first becomes 3.
    if (args->first + args->cursor < count - 1) {
        if (args->cursor < rows - 1)
            args->cursor++;
        else
            args->first++;
    } else {
        if (ctrl) return false;
        args->first = args->cursor = 0;
    }
    return true;
}

bool ReadArrow(Arrow *arrow) {
    // Ctrl first: a chord let go between two reads then shows no arrow at all
    // rather than an arrow without its Ctrl.
    arrow->ctrl = K_CTRL() != 0;
    arrow->up = K_UP() != 0;
    // Up wins when both arrows are down.
    return arrow->up || K_DOWN();
}

void WaitNextKey() {
    // The click is tested apart from Ctrl, so a held click is waited out even while Ctrl is down.
    WaitWhile([] { return K_CLICK() || (any_key_pressed() && !K_CTRL()); });
    wait_key_pressed();
}

void DrawEntry(SDL_Surface *screen, Theme *theme, void *entry, int x, int y, int arrowX,
               int arrowY) {
    const char *label = EntryLabel(entry);
    nSDL_Font *font = EntryMarked(entry) ? theme->markedItemFont : theme->itemFont;
    // A missing label or font skips only the text; a sub-menu still gets its arrow.
    if (label && font) DrawClippedStr(screen, font, x, y, label);
    if (IsSubMenu(entry) && theme->itemArrowImage) {
        SDL_Rect at = MakeRect(arrowX, arrowY, 5, 7);
        DrawSurface(theme->itemArrowImage, nullptr, screen, &at);
    }
}

}  // namespace padkit
