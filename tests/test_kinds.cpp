// Every kind's new record against the descriptor it was made from: the
// record's fields, slots and the behaviour flags the core reads.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "core/kind.h"
#include "padkit.h"
#include "support/padkit_test.h"

namespace {

using KindTest = ScreenTest;

// One row ties a constructor to the values its kind must have. They are written out by hand, not
// read from the descriptor, so changing a descriptor means changing its row too. Rows are filled
// by position, and two swapped ints would still compile.
struct KindCase {
    const char *name;
    // Gives a new widget at each call, which the calling test must close.
    Widget *(*make)();
    int type;
    // In the scrolled layout's row, 1, 1, 1, 0, 1 therefore reads: a layout, both modes 1,
    // dynamism 0, displayBounds 1.
    int isLayout, widthMode, heightMode, dynamism, displayBounds;
    void (*drawFn)(Widget *);
    int (*activateFn)(Widget *);
    void (*closeFn)(Widget *);
    int (*addFn)(Widget *, Widget *, int);
    unsigned flags;
    // Only x and w go unchecked when w is 0; y and h are compared in every row. The label's {0,
    // 113, 0, 14} still demands y 113 and height 14.
    SDL_Rect rect;  // w 0: computed from the constructor's arguments
};

// Builds a fresh menu at each call, so the list and the box list never share one. The tests don't
// release it themselves.
Menu *TwoItems() {
    Menu *menu = wMenu("T");
    wMenu_AddItem(menu, "a");
    wMenu_AddItem(menu, "b");
    return menu;
}

// Both looping tests know only the kinds listed here, so a kind without a row goes unchecked. Some
// kinds share functions: the box list and the explorer agree in all but name, maker and type, and
// the two progress bars have the same slots but swapped width and height modes.
const KindCase kCases[] = {
    {"label", [] { return wLabel("text", 0); }, WIDGET_LABEL, 0, 1, 0, 0, 0, DrawLabel, nullptr,
     CloseLabel, nullptr, KIND_DRAWS_INSIDE, {0, 113, 0, 14}},
    {"button", [] { return wButton("OK", 0); }, WIDGET_BUTTON, 0, 1, 1, 1, 0, DrawButton,
     ActivateButton, CloseButton, nullptr, KIND_DRAWS_INSIDE, {0, 111, 0, 17}},
    {"basic layout", [] { return wBasicLayout(0); }, WIDGET_BASIC_LAYOUT, 1, 1, 1, 0, 0,
     DrawBasicLayout, ActivateBasicLayout, CloseBasicLayout, AddBasicLayout, 0, {80, 25, 160, 190}},
    {"dialog", [] { return wDialog2("T", "OK", "Cancel"); }, WIDGET_DIALOG, 1, 1, 1, 1, 0,
     DrawDialog, ActivateDialog, CloseDialog, AddDialog, KIND_SINGLE_CHILD | KIND_DIALOG,
     {40, 30, 240, 180}},
    {"horizontal layout", [] { return wHorizontalLayout(0); }, WIDGET_HORIZONTAL_LAYOUT, 1, 1, 1,
     0, 0, DrawHorizontalLayout, ActivateHorizontalLayout, CloseBasicLayout, AddBasicLayout, 0,
     {80, 25, 160, 190}},
    {"cardinal layout", [] { return wCardinalLayout(0); }, WIDGET_CARDINAL_LAYOUT, 1, 1, 1, 0, 0,
     DrawCardinalLayout, ActivateCardinalLayout, CloseCardinalLayout, AddCardinalLayout,
     KIND_FIXED_SLOTS, {40, 20, 240, 200}},
    {"grid layout", [] { return wGridLayout(2, 3, 0); }, WIDGET_GRID_LAYOUT, 1, 1, 1, 0, 0,
     DrawGridLayout, ActivateGridLayout, CloseGridLayout, AddGridLayout, 0,
     {80, 25, 160, 190}},
    {"scrolled layout", [] { return wScrolledLayout(); }, WIDGET_SCROLLED_LAYOUT, 1, 1, 1, 0, 1,
     DrawScrolledLayout, ActivateScrolledLayout, CloseBasicLayout, AddBasicLayout, 0,
     {80, 25, 160, 190}},
    {"panel", [] { return wPanel(0); }, WIDGET_PANEL, 0, 1, 1, 0, 0, nullptr, nullptr, nullptr,
     nullptr, 0, {80, 25, 160, 190}},
    {"map", [] { return wMap(2, 3, 2, 3, 1, 0); }, WIDGET_MAP, 0, 0, 0, 0, 0, DrawMap, ActivateMap,
     CloseMap, nullptr, KIND_DRAWS_INSIDE, {160, 120, 0, 0}},
    {"table", [] { return wTable(2, 2, nullptr); }, WIDGET_TABLE, 0, 1, 0, 0, 0, DrawTable,
     ActivateTable, CloseTable, nullptr, KIND_DRAWS_INSIDE, {0, 116, 0, 7}},
    {"window", [] { return wWindow("T"); }, WIDGET_WINDOW, 1, 1, 1, 1, 0,
     DrawWindow, ActivateWindow, CloseWindow, AddWindow, KIND_SINGLE_CHILD, {0, 0, 320, 240}},
    {"tab layout", [] { return wTab(); }, WIDGET_TAB_LAYOUT, 1, 1, 1, 1, 0, DrawTabLayout,
     ActivateTabLayout, CloseTabLayout, nullptr, KIND_OWN_CHILDREN, {80, 25, 160, 190}},
    {"request", [] { return wRequest("L", "t", 0, 10); }, WIDGET_REQUEST, 0, 1, 0, 1, 0,
     DrawRequest, ActivateRequest, CloseRequest, nullptr, 0, {120, 110, 80, 20}},
    {"list", [] { return wList(TwoItems()); }, WIDGET_LIST, 0, 1, 0, 1, 0, DrawList, ActivateList,
     CloseList, nullptr, KIND_HIDDEN_WITHOUT_BOUNDS | KIND_DRAWS_INSIDE, {120, 110, 80, 20}},
    {"box list", [] { return wBoxList(TwoItems(), 3, 1); }, WIDGET_BOX_LIST, 0, 1, 0, 1, 0,
     DrawBoxList, ActivateBoxList, CloseList, nullptr, KIND_FILLS_INSIDE_FRAME | KIND_DRAWS_INSIDE, {120, 100, 80, 40}},
    {"explorer", [] { return wBoxExplorer("/", nullptr, 3); }, WIDGET_BOX_EXPLORER, 0, 1, 0, 1, 0,
     DrawBoxList, ActivateBoxList, CloseList, nullptr, KIND_FILLS_INSIDE_FRAME | KIND_DRAWS_INSIDE, {120, 100, 80, 40}},
    {"check box", [] { return wCheck("Box", 0); }, WIDGET_CHECK, 0, 1, 0, 1, 0, DrawCheck,
     ActivateCheck, nullptr, nullptr, KIND_DRAWS_INSIDE, {141, 111, 37, 17}},
    {"progress bar", [] { return wProgressBar(10, 1, 0, 0); }, WIDGET_PROGRESS_BAR, 0, 1, 0, 0, 0,
     DrawProgressBar, ActivateProgressBar, nullptr, nullptr, KIND_DRAWS_INSIDE, {110, 113, 100, 14}},
    {"vertical progress bar", [] { return wProgressBarV(10, 1, 0, 0); }, WIDGET_PROGRESS_BAR_V, 0, 0,
     1, 0, 0, DrawProgressBar, ActivateProgressBar, nullptr, nullptr, KIND_DRAWS_INSIDE, {153, 70, 14, 100}},
    {"pixmap", [] { return CreatePixmap(); }, WIDGET_PIXMAP, 0, 2, 2, 0, 0, DrawPixmap,
     ActivatePixmap, ClosePixmap, nullptr, KIND_ANY_SIZE, {0, 0, 0, 0}},
    {"text", [] { return wText("t", 3, 10); }, WIDGET_TEXT, 0, 1, 0, 1, 0, DrawText, ActivateText,
     CloseText, nullptr, 0, {80, 102, 160, 36}},
};

// Compares in two stages, first the table with the descriptor, then the descriptor with the new
// record. A failure in the first stage points at the kind's definition, one in the second at the
// code that fills the record.
TEST_F(KindTest, EveryKindsNewRecordIsItsDescriptors) {
    for (const KindCase &c : kCases) {
        // Names the row in each failure message, since all kinds pass through the same lines.
        SCOPED_TRACE(c.name);
        Widget *w = c.make();
        // An ASSERT leaves the whole test, so the rows after a failing one are not tried.
        ASSERT_NE(w, nullptr);
        const KindDescriptor *kind = padkit_KindOf(w);
        ASSERT_NE(kind, nullptr);
        // What the kind is.
        EXPECT_EQ(kind->type, c.type);
        EXPECT_EQ(w->type, c.type);
        EXPECT_EQ(kind->flags, c.flags);
        // The four slots are judged in one expression: a failure says that some slot differs, not
        // which.
        EXPECT_TRUE(kind->drawFn == c.drawFn && kind->activateFn == c.activateFn &&
                    kind->closeFn == c.closeFn && kind->addFn == c.addFn);
        EXPECT_EQ(kind->isLayout, c.isLayout);
        EXPECT_EQ(kind->widthMode, c.widthMode);
        EXPECT_EQ(kind->heightMode, c.heightMode);
        EXPECT_EQ(kind->dynamism, c.dynamism);
        EXPECT_EQ(kind->displayBounds, c.displayBounds);
        // The record starts as the descriptor says.
        EXPECT_TRUE(w->drawFn == kind->drawFn && w->activateFn == kind->activateFn &&
                    w->closeFn == kind->closeFn && w->addFn == kind->addFn);
        EXPECT_EQ(w->isLayout, kind->isLayout);
        EXPECT_EQ(w->widthMode, kind->widthMode);
        EXPECT_EQ(w->heightMode, kind->heightMode);
        EXPECT_EQ(w->dynamism, kind->dynamism);
        EXPECT_EQ(w->displayBounds, kind->displayBounds);
        // From here on, the fields that don't come from the descriptor: a new widget has no
        // background, callback, construct or parent yet.
        EXPECT_EQ(w->freedArgs, 0);
        EXPECT_EQ(w->background, nullptr);
        EXPECT_EQ(w->callback, nullptr);
        EXPECT_TRUE(w->construct == nullptr && w->parent == nullptr);
        // A kind that asks for no argument bytes must get a null args, not an empty block.
        if (kind->argsSize > 0) {
            ASSERT_NE(w->args, nullptr);
        } else {
            EXPECT_EQ(w->args, nullptr);
        }
        EXPECT_EQ(w->rect.y, c.rect.y);
        EXPECT_EQ(w->rect.h, c.rect.h);
        // These two depend on what the constructor was given, such as the width of a text, so they
        // are compared only where the row states a width.
        if (c.rect.w) {
            EXPECT_EQ(w->rect.x, c.rect.x);
            EXPECT_EQ(w->rect.w, c.rect.w);
        }
        wCloseWidget(w);
    }
}

// The core tells kinds apart by their flags: each is one bit of its own, so
// that no kind carries another's behaviour by accident.
TEST_F(KindTest, EveryFlagIsABitOfItsOwn) {
    // This list is kept by hand too: a new flag must be added here to be checked for overlap and
    // asked of every kind.
    const unsigned flags[] = {KIND_SINGLE_CHILD, KIND_OWN_CHILDREN, KIND_HIDDEN_WITHOUT_BOUNDS,
                              KIND_ANY_SIZE,     KIND_DIALOG,       KIND_FIXED_SLOTS,
                              KIND_FILLS_INSIDE_FRAME, KIND_DRAWS_INSIDE};
    unsigned seen = 0;
    for (unsigned flag : flags) {
        // Taking 1 from a single bit clears it and sets those below: 4 & 3 is 0, but 6 & 5 is 4.
        // Zero would pass this too, so it is ruled out first.
        EXPECT_TRUE(flag != 0 && (flag & (flag - 1)) == 0) << flag << " is not one bit";
        // Two flags with the same value would each pass the one-bit check; the bits gathered so
        // far reveal the second.
        EXPECT_EQ(seen & flag, 0u) << flag << " is another flag's bit";
        seen |= flag;
    }
    // And each kind answers for its own flags only.
    for (const KindCase &c : kCases) {
        Widget *w = c.make();
        ASSERT_NE(w, nullptr) << c.name;
        // Asks for absent flags as well as present ones. The answer must be exactly 0 or 1, not
        // the masked bit: a dialog gives 1 for KIND_SINGLE_CHILD and 0 for KIND_ANY_SIZE.
        for (unsigned flag : flags)
            EXPECT_EQ(padkit_KindHas(w, flag), (c.flags & flag) ? 1 : 0) << c.name << ", flag " << flag;
        wCloseWidget(w);
    }
}

// Uses descriptors made up for the test, so the result depends on no real kind's values.
TEST_F(KindTest, NewWidgetOfCopiesTheDescriptorAndZeroesTheRest) {
    // In order: type, 24 bytes of args, isLayout 1, the rectangle, widthMode 2, heightMode 1,
    // dynamism 1, displayBounds -1, four empty slots and the flags. The rectangle's numbers all
    // differ, so a mixed-up field shows.
    static const KindDescriptor kind = {
        WIDGET_PANEL, 24, 1, {1, 2, 3, 4}, 2, 1, 1, -1, nullptr, nullptr, nullptr, nullptr,
        KIND_ANY_SIZE,
    };
    Widget *w = padkit_NewWidgetOf(&kind);
    ASSERT_NE(w, nullptr);
    // Must be this very descriptor, not another one of type WIDGET_PANEL. The widget leads back to
    // it, so a descriptor has to outlive its widgets.
    EXPECT_EQ(padkit_KindOf(w), &kind);
    EXPECT_EQ(padkit_KindHas(w, KIND_ANY_SIZE), 1);
    // With several flags asked at once, having one of them is not enough.
    EXPECT_EQ(padkit_KindHas(w, KIND_ANY_SIZE | KIND_DIALOG), 0);
    EXPECT_TRUE(w->rect.x == 1 && w->rect.y == 2 && w->rect.w == 3 && w->rect.h == 4);
    EXPECT_TRUE(w->widthMode == 2 && w->heightMode == 1 && w->dynamism == 1 && w->isLayout == 1);
    EXPECT_EQ(w->displayBounds, -1);
    const unsigned char *bytes = static_cast<const unsigned char *>(w->args);
    // The bound is the descriptor's argsSize; change the two together, or the loop misses bytes or
    // reads past the block.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(bytes[i], 0);
    // The null result lets a caller discard a widget and return null in one expression.
    EXPECT_EQ(padkit_DiscardWidget(w), nullptr);

    static const KindDescriptor bare = {WIDGET_PANEL, 0, 0, {0, 0, 0, 0}, 0, 0, 0, 0,
                                        nullptr, nullptr, nullptr, nullptr, 0};
    Widget *none = padkit_NewWidgetOf(&bare);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->args, nullptr);
    padkit_DiscardWidget(none);
    EXPECT_EQ(padkit_NewWidgetOf(nullptr), nullptr);
    EXPECT_EQ(padkit_KindOf(nullptr), nullptr);
    // Without a widget the answer is 0, even when no flag is asked for.
    EXPECT_EQ(padkit_KindHas(nullptr, 0), 0);
}

// The descriptors below are not the ones the widgets were made from and have only their type
// filled in, so a match goes by type and not by address.
TEST_F(KindTest, ArgsOfChecksTheKind) {
    Widget *label = wLabel("x", 0);
    Widget *button = wButton("x", 0);
    ASSERT_TRUE(label && button);
    static const KindDescriptor labelKind = {WIDGET_LABEL, 0, 0, {0, 0, 0, 0}, 0, 0, 0, 0,
                                             nullptr, nullptr, nullptr, nullptr, 0};
    static const KindDescriptor buttonKind = {WIDGET_BUTTON, 0, 0, {0, 0, 0, 0}, 0, 0, 0, 0,
                                              nullptr, nullptr, nullptr, nullptr, 0};
    EXPECT_EQ(padkit_ArgsOf<LabelArgs>(label, labelKind), label->args);
    EXPECT_EQ(padkit_ArgsOf<LabelArgs>(button, labelKind), nullptr);
    // With several kinds listed, matching one is enough: the button fails the first and passes the
    // second.
    EXPECT_EQ(padkit_ArgsOf<void>(button, labelKind, buttonKind), button->args);
    EXPECT_EQ(padkit_ArgsOf<LabelArgs>(nullptr, labelKind), nullptr);
    wCloseWidget(label);
    wCloseWidget(button);
}

}  // namespace
