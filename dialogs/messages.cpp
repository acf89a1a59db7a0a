// Ready-made dialogs: the message box, the yes/no question and the popup
// chooser, each run as its own screen.
#include "padkit/dialogs.h"

#include "core/internal.h"
#include "padkit/capacity.h"
#include "padkit/BoxList.h"
#include "padkit/Dialog.h"
#include "padkit/Text.h"

// ---- Popup chooser ----

namespace {

// The popup call's chosen-flag, on the call's stack and reached through the
// box's customArgs: a popup opened from a callback of another popup never
// sets the other's flag.
struct Popup {
    Widget *box;
    int chosen;
};

// The record belongs to the popup call, not to the box.
void KeepPopup(void *) {}

Popup *PopupOf(Widget *widget) {
    if (!widget || widget->customArgsFree != KeepPopup) return nullptr;
    Popup *popup = static_cast<Popup *>(widget->customArgs);
    return popup && popup->box == widget ? popup : nullptr;
}

}  // namespace

int CB_Click(Widget *widget, int event) {
    if (!widget || event != EVENT_ACTION) return 1;
    // Only the box of a popup call has a chosen-flag to set.
    if (Popup *popup = PopupOf(widget)) popup->chosen = 1;
    // 0 ends the box list's activation.
    return 0;
}

Menu *wPopupXY(Menu *menu, int x, int y, int *index) {
    // 1.
    if (index) *index = -1;
    if (!menu) return nullptr;
    // 2. As many rows as entries, at most PADKIT_POPUP_ROWS.
    const int rows = menu->count < PADKIT_POPUP_ROWS ? menu->count : PADKIT_POPUP_ROWS;
    Widget *box = wBoxList(menu, rows, 0);
    if (!box) return nullptr;
    wSetWidth(box, PADKIT_POPUP_W);
    if (x >= 0 && y >= 0) wSetSpot(box, x, y);
    // 3. The menu stays the caller's.
    wSetFreedArgs(box, box->freedArgs | FREED_MENU);
    Popup popup = {box, 0};
    wSetCustomArgs(box, &popup, KeepPopup);
    wConnect(box, CB_Click);
    // 4.
    const int r = wActivateConstruct(box, nullptr);
    if (!box->construct) {
        // No construct could be made: the box is still the caller's alone.
        padkit_DiscardTree(box);
        return nullptr;
    }
    // 5.
    Menu *result = (r == 1 || popup.chosen) ? wList_GetCurrentItem(box, index) : nullptr;
    // 6.
    wCloseConstruct(box);
    return result;
}

Menu *wPopup(Menu *menu, int *index) { return wPopupXY(menu, -1, -1, index); }

// ---- Message and question ----

namespace {

// Height of the message and question dialogs.
constexpr int kMessageHeight = 92;
// Rows of their read-only text.
constexpr int kMessageRows = 4;

// A dialog titled `title` with the buttons `confirm` (and `cancel`, when not
// null) around a read-only text of `message`, run with a fast theme. -1 when
// the theme, a widget or the construct cannot be made; nothing is kept.
int RunMessage(const char *title, const char *message, const char *confirm, const char *cancel) {
    Theme *theme = FastTheme();
    Widget *dialog = cancel ? wDialog2(title, confirm, cancel) : wDialog1(title, confirm);
    // The message is shown as it stands: it is never a format.
    Widget *body = wUnEditableText(message ? message : "", kMessageRows);
    const bool built = theme && dialog && body && wAddWidget(dialog, body);
    // The construct is made here, so that a failure leaves the tree ours to
    // free rather than half handed over.
    if (!built || !wNewConstruct(dialog)) {
        wCloseTheme(theme);
        if (body && !body->parent) padkit_DiscardTree(body);
        padkit_DiscardTree(dialog);
        return -1;
    }
    wSetHeight(dialog, kMessageHeight);
    return wExecConstruct(dialog, theme);
}

}  // namespace

int wShowMsg(const char *title, const char *message) { return RunMessage(title, message, "OK", nullptr); }

int wInputMsg(const char *title, const char *message) { return RunMessage(title, message, "Oui", "Non"); }
