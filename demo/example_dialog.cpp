// The example dialog: the first screens of the toolkit together in one
// construct.
#include "demo/example_dialog.h"

#include "padkit.h"

namespace {

// Adds `child` to the container, or frees it when the container cannot take
// it; true when the child was added.
bool AddOrDrop(Widget *container, Widget *child) {
    if (!child) return false;
    if (wAddWidget(container, child)) return true;
    Construct *alone = wNewConstruct(child);
    if (!alone) return false;
    wConstruct_DontSaveImage(alone);
    wCloseConstruct(child);
    return false;
}

// A button one line high that spans the layout's width.
Widget *LineButton(const char *text, int modeArgument) {
    Widget *button = wButton(text, modeArgument);
    wSetHeight(button, 17);
    return button;
}

}  // namespace

extern "C" int padkit_ShowExampleDialog(void) {
    Widget *dialog = wDialog2("Example", "OK", "Cancel");
    if (!dialog) return -1;
    Widget *layout = wBasicLayout(0);
    if (AddOrDrop(dialog, layout)) {
        AddOrDrop(layout, wLabel("Widgets driven by the keypad", 1));
        AddOrDrop(layout, wLabel("Tab or arrows: move the focus", 1));
        AddOrDrop(layout, LineButton("Push button", 0));
        AddOrDrop(layout, LineButton("Toggle button", 1));
        AddOrDrop(layout, wLabel("Click: press the focused button", 1));
        AddOrDrop(layout, wLabel("Enter: OK    Esc: Cancel", 1));
    }
    return wExecConstruct(dialog, nullptr);
}
