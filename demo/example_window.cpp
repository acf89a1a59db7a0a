// The example window: an application's main screen, with a menu and pages
// under tabs.
#include "demo/example_window.h"

#include "padkit.h"

namespace {

// Frees a widget that was made but could not be placed.
void Drop(Widget *widget) {
    if (!widget) return;
    Construct *alone = wNewConstruct(widget);
    if (!alone) return;
    wConstruct_DontSaveImage(alone);
    wCloseConstruct(widget);
}

// Adds `child` to the layout, or frees it when the layout cannot take it.
void AddOrDrop(Widget *layout, Widget *child) {
    if (child && !wAddWidget(layout, child)) Drop(child);
}

// A page of labels and, when `button` is given, a push button.
Widget *Page(const char *const *lines, int count, const char *button) {
    Widget *page = wBasicLayout(0);
    if (!page) return nullptr;
    for (int i = 0; i < count; ++i) AddOrDrop(page, wLabel(lines[i], 1));
    if (button) {
        Widget *push = wButton(button, 0);
        wSetHeight(push, 17);
        AddOrDrop(page, push);
    }
    return page;
}

// Puts a page under a tab, or frees it when the tab cannot be added.
void AddPage(Widget *tabs, const char *title, Widget *page, Uint8 closable) {
    if (page && !wTab_AddExTab(tabs, title, page, closable)) Drop(page);
}

}  // namespace

extern "C" int padkit_ShowExampleWindow(void) {
    Menu *menu = wMenu("Example");
    wMenu_AddItem(menu, "About padkit");
    wMenu_AddItem(menu, "Quit");
    Widget *window = wExWindow("Example window", nullptr, menu);
    if (!window) {
        wMenu_Close(menu);
        return -1;
    }
    Widget *tabs = wTab();
    if (tabs && !wAddWidget(window, tabs)) {
        Drop(tabs);
        tabs = nullptr;
    }
    if (tabs) {
        static const char *const kWelcome[] = {"Pages under tabs", "Scratchpad: next tab",
                                               "Scratchpad + Left/Right: choose"};
        static const char *const kKeys[] = {"Menu: the window's menu", "Esc: leave"};
        static const char *const kNotes[] = {"This tab can be closed:", "Scratchpad + Del"};
        AddPage(tabs, "Welcome", Page(kWelcome, 3, "Push button"), 0);
        AddPage(tabs, "Keys", Page(kKeys, 2, nullptr), 0);
        AddPage(tabs, "Notes", Page(kNotes, 2, "Another button"), 1);
    }
    return wExecConstruct(window, nullptr);
}
