// Helpers of the layout tests: buttons that keep their size and record their
// events, labels painted in a colour, and the order in which buttons took the
// focus.
#ifndef PADKIT_TESTS_LAYOUT_HELPERS_H
#define PADKIT_TESTS_LAYOUT_HELPERS_H

#include <vector>

#include "screen_helpers.h"

// A push button of w x h that keeps its size and records its events.
inline Widget *FixedButton(int w, int h, const char *text = "b") {
    Widget *button = wButton(text, 0);
    EXPECT_NE(button, nullptr);
    button->widthMode = 0;
    button->heightMode = 0;
    button->rect.w = static_cast<Uint16>(w);
    button->rect.h = static_cast<Uint16>(h);
    wConnect(button, RecordEvent);
    return button;
}

// A passive leaf of w x h with the given size modes, on a plain ground.
inline Widget *Block(int w, int h, int widthMode, int heightMode) {
    Widget *label = wLabel("", 0);
    EXPECT_NE(label, nullptr);
    label->rect.w = static_cast<Uint16>(w);
    label->rect.h = static_cast<Uint16>(h);
    label->widthMode = widthMode;
    label->heightMode = heightMode;
    wSetBackground(label, wBackgroundColor(RGB(10, 200, 10), 0, 0));
    return label;
}

// The widgets among `candidates` that took the focus, in order.
inline std::vector<Widget *> FocusOrder(const std::vector<Widget *> &candidates) {
    std::vector<Widget *> out;
    for (const RecordedEvent &e : RecordedEvents()) {
        if (e.event != EVENT_FOCUS) continue;
        for (Widget *w : candidates)
            if (e.widget == w) out.push_back(w);
    }
    return out;
}

// Draws `root` on the screen (giving it a construct and the default theme)
// so that a layout's activate slot can be called directly and its result
// read: a root's result of 2 would otherwise enter it again.
inline void Show(Widget *root) { wDrawConstruct(root, nullptr); }

#endif
