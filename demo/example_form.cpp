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
    {nullptr, "Notes", 0, 0},
};

// Rows and capacity of the notes text below the fields.
constexpr int kNoteRows = 3;
constexpr int kNoteChars = 200;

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
    // A text to write notes in: Click edits it, Enter or Esc ends the
    // editing.
    AddOrDrop(form, wExText("", kNoteRows, kNoteChars, nullptr, "Click, then type a note"));
    Widget *hint = wLabel("Enter saves, Esc leaves", 1);
    if (hint) {
        hint->heightMode = 0;
        hint->rect.h = 24;
    }
    AddOrDrop(form, hint);
    // The Esc that closed the previous screen must not close this one.
    wait_no_key_pressed();
    const int result = wExecConstruct(form, nullptr);
    // A confirmed form asks before it is kept: 1 for "Oui", 0 for "Non".
    if (result != 1) return result;
    return wInputMsg("Form", "Save the form?");
}
