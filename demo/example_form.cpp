// The form example: a scrolled layout over more fields than the screen holds.
#include "demo/example_form.h"

#include "padkit.h"

namespace {

// Appends `child` to the layout, or frees it when the layout cannot take it.
void AddOrDrop(Widget *layout, Widget *child) {
    if (!child || wAddWidget(layout, child)) return;
    Construct *alone = wNewConstruct(child);
    if (!alone) return;
    wConstruct_DontSaveImage(alone);
    wCloseConstruct(child);
}

struct Field {
    const char *label;  // null: a section title
    const char *text;
    int kind;
    int max;
};

const Field kFields[] = {
    {nullptr, "Identity", 0, 0},
    {"Name :", "Ada", 3, 24},
    {"First name :", "", 3, 24},
    {"Age :", "36", 1, 150},
    {nullptr, "Address", 0, 0},
    {"Street :", "", 0, 32},
    {"Town :", "", 3, 24},
    {"Post code :", "", 1, 99999},
    {nullptr, "Contact", 0, 0},
    {"Phone :", "", 1, 999999999},
    {"Mail :", "", 0, 32},
    {nullptr, "Enter saves, Esc leaves", 0, 0},
};

}  // namespace

extern "C" int padkit_ShowFormExample(void) {
    Widget *form = wScrolledLayout();
    if (!form) return -1;
    wSetPosition(form, 0, 0, 320, 240);
    for (const Field &field : kFields) {
        Widget *row = field.label ? wRequest(field.label, field.text, field.kind, field.max)
                                  : wLabel(field.text, 1);
        // Every row keeps the height of one line: ten of them overflow the
        // screen.
        if (row) {
            row->heightMode = 0;
            row->rect.h = 24;
        }
        AddOrDrop(form, row);
    }
    // The Esc that closed the previous screen must not close this one.
    wait_no_key_pressed();
    return wExecConstruct(form, nullptr);
}
