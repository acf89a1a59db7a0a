// Basic layouts: stacking one pixel apart, the children that do not fit, the
// singleActivable bookkeeping, the add slot's append and replace, and the
// focus moves by Up, Down and Tab, with Left and Right leaving the layout.
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

// Buttons made by the test so far (compared by address only: they are freed
// when their screen closes).
std::vector<Widget *> madeButtons;

// Gives each test an empty madeButtons on top of the screen that ScreenTest prepares. The list is
// a global, so without the clearing it would still hold addresses of buttons freed by an earlier
// test.
class BasicLayoutTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        madeButtons.clear();
    }
};

// A leaf of the given height that paints itself in a colour of its own (a
// label with a plain background), keeping its own height.
Widget *Patch(int height, Uint8 r, Uint8 g, Uint8 b) {
    // Only the height is overridden. The width mode stays as wLabel set it, which lets a layout
    // stretch the patch; a test that wants a fixed width must also clear widthMode, as the narrow
    // patch below does.
    Widget *patch = wLabel("", 0);
    // EXPECT rather than ASSERT because the helper returns a value, and gtest's ASSERT macros need
    // a function returning void.
    EXPECT_NE(patch, nullptr);
    patch->rect.h = static_cast<Uint16>(height);
    wSetBackground(patch, wBackgroundColor(RGB(r, g, b), 0, 0));
    return patch;
}

// A push button that keeps its own size.
Widget *Button(const char *text) {
    Widget *button = wButton(text, 0);
    EXPECT_NE(button, nullptr);
    // With both modes at 0 the layout leaves rect.w and rect.h alone, so a test can set rect.h
    // itself to make a button that does not fit.
    button->widthMode = 0;
    button->heightMode = 0;
    wConnect(button, RecordEvent);
    // Focused() reports only buttons registered here, so a button made any other way would be
    // missing from its result.
    madeButtons.push_back(button);
    return button;
}

// Builds a layout holding the children in the order given. The layout then owns them: disposing of
// it, or closing its construct, frees them too, so callers free only the outermost layout.
Widget *Layout(std::initializer_list<Widget *> children) {
    Widget *layout = wBasicLayout(0);
    EXPECT_NE(layout, nullptr);
    for (Widget *child : children) EXPECT_EQ(wAddWidget(layout, child), 1);
    return layout;
}

// The buttons that received the focus, in order.
std::vector<Widget *> Focused() {
    // Filters the recorded events down to focus events on registered buttons, which drops those of
    // a layout connected to RecordEvent. If a new button reuses a freed one's address, that
    // address stands in madeButtons twice and each focus would count twice; loops that build
    // several screens therefore clear the list before making their buttons.
    std::vector<Widget *> out;
    for (const RecordedEvent &e : RecordedEvents()) {
        if (e.event != EVENT_FOCUS) continue;
        for (Widget *button : madeButtons)
            if (e.widget == button) out.push_back(e.widget);
    }
    return out;
}

TEST_F(BasicLayoutTest, NewLayoutIsAnEmptyContainerFillingItsArea) {
    for (int bounds : {0, 1}) {
        Widget *layout = wBasicLayout(bounds);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->displayBounds, bounds);
        LayoutArgs *args = static_cast<LayoutArgs *>(layout->args);
        EXPECT_EQ(args->count, 0);
        EXPECT_EQ(args->children, nullptr);
        EXPECT_EQ(args->current, 0);
        EXPECT_EQ(wLayout_GetNumberOfChilds(layout), 0);
        // This layout was never drawn and has no construct, so it is freed directly instead of
        // through wCloseConstruct.
        Dispose(layout);
    }
}

// The layout covers (80, 25), 160 by 190, with a margin of 3: the first child starts at (83, 28)
// and stretched children are 160 - 6 = 154 wide. Each next top is the previous top plus its height
// plus 1: 28 + 20 + 1 = 49, 49 + 30 + 1 = 80, 80 + 20 + 1 = 101. The narrow child keeps its 40
// pixels and is centred at 80 + (160 - 40) / 2 = 140.
TEST_F(BasicLayoutTest, ChildrenStackOnePixelApartAndCentreHorizontally) {
    Widget *a = Patch(20, 200, 0, 0), *b = Patch(30, 0, 200, 0), *c = Patch(20, 0, 0, 200);
    Widget *narrow = Patch(12, 200, 200, 0);
    narrow->widthMode = 0;
    narrow->rect.w = 40;
    Widget *layout = Layout({a, b, c, narrow});
    wDrawConstruct(layout, nullptr);
    struct Case {
        Widget *child;
        SDL_Rect rect;
        Rgb colour;
    } cases[] = {{a, {83, 28, 154, 20}, Stored(200, 0, 0)},
                 {b, {83, 49, 154, 30}, Stored(0, 200, 0)},
                 {c, {83, 80, 154, 20}, Stored(0, 0, 200)},
                 {narrow, {140, 101, 40, 12}, Stored(200, 200, 0)}};
    for (const Case &k : cases) {
        EXPECT_TRUE(SameRect(k.child->rect, k.rect)) << RectText(k.child->rect);
        EXPECT_EQ(ScreenInk(SDL_Rect{80, 25, 160, 190}, k.colour).y, k.rect.y) << "drawn where placed";
        // Each child has a colour of its own, so the bounding box of that colour on the screen is
        // the child's drawn area, to be compared with its rect.
        EXPECT_TRUE(SameRect(ScreenInk(SDL_Rect{80, 25, 160, 190}, k.colour), k.rect));
    }
    // Closing frees the children as well, so every read of a child's rect has to come before this.
    wCloseConstruct(layout);
}

TEST_F(BasicLayoutTest, ChildThatDoesNotFitIsPlacedButNotDrawnAndStillPushesTheNextDown) {
    // Too small (5 high), then too tall for what is left of the layout.
    Widget *first = Patch(20, 200, 0, 0), *tiny = Patch(5, 0, 200, 0), *third = Patch(20, 0, 0, 200);
    Widget *tall = Patch(150, 200, 0, 200), *last = Patch(10, 200, 200, 0);
    Widget *layout = Layout({first, tiny, third, tall, last});
    wDrawConstruct(layout, nullptr);
    const SDL_Rect area{80, 25, 160, 190};
    // The tops follow the stacking rule even for undrawn children: 28 + 20 + 1 = 49, 49 + 5 + 1 =
    // 55, 55 + 20 + 1 = 76, 76 + 150 + 1 = 227. The layout ends at 25 + 190 = 215, so the tall
    // child (76 + 150 = 226) overhangs it and the last one starts below it.
    EXPECT_EQ(tiny->rect.y, 49);
    EXPECT_EQ(ScreenInk(area, Stored(0, 200, 0)).w, 0) << "a 5-pixel child is not drawn";
    EXPECT_EQ(third->rect.y, 55) << "placed below the child that was not drawn";
    EXPECT_TRUE(SameRect(ScreenInk(area, Stored(0, 0, 200)), third->rect));
    EXPECT_EQ(tall->rect.y, 76);
    // The whole screen is searched, not just the layout's area, because a child drawn by mistake
    // would leave ink below the layout.
    EXPECT_EQ(ScreenInk(SDL_Rect{0, 0, 320, 240}, Stored(200, 0, 200)).w, 0) << "it would overhang";
    EXPECT_EQ(last->rect.y, 227);
    EXPECT_EQ(ScreenInk(SDL_Rect{0, 0, 320, 240}, Stored(200, 200, 0)).w, 0);
    // Never drawn, still freed with the construct (the sanitizer build checks).
    wCloseConstruct(layout);
}

TEST_F(BasicLayoutTest, LayoutIsActivableOnlyWhenItDrewAnActivableChild) {
    struct Case {
        const char *what;
        bool buttonFits;
        bool withButton;
        int dynamism;
    } cases[] = {{"labels only", false, false, 0},
                 {"a button that fits", true, true, 1},
                 {"a button that does not fit", false, true, 0}};
    for (const Case &c : cases) {
        Widget *layout = Layout({Patch(20, 1, 2, 3)});
        if (c.withButton) {
            Widget *button = Button("b");
            // Five pixels is the height the previous test shows to be too small to draw, so the
            // button is present in the layout but never drawn.
            if (!c.buttonFits) button->rect.h = 5;
            ASSERT_EQ(wAddWidget(layout, button), 1);
        }
        wDrawConstruct(layout, nullptr);
        EXPECT_EQ(layout->dynamism, c.dynamism) << c.what;
        wCloseConstruct(layout);
    }
}

// singleActivable starts at 1 and drops to 0 at the second activable child, counted across nested
// layouts. An inner layout does not count in addition to its button: a label plus a layout holding
// one button still gives 1, while a button plus that same layout gives 0.
TEST_F(BasicLayoutTest, SecondActivableChildClearsSingleActivable) {
    struct Case {
        const char *what;
        std::vector<int> kinds;  // 0 label, 1 button, 2 layout holding one button
        int single;
    } cases[] = {{"one button and one label", {1, 0}, 1},
                 {"two buttons", {1, 1}, 0},
                 {"labels only", {0, 0}, 1},
                 {"a button and a layout holding one", {1, 2}, 0},
                 {"one layout holding one button", {0, 2}, 1}};
    for (const Case &c : cases) {
        Widget *layout = wBasicLayout(0);
        ASSERT_NE(layout, nullptr);
        for (int kind : c.kinds) {
            Widget *child = kind == 0 ? Patch(20, 1, 1, 1) : kind == 1 ? Button("x") : Layout({Button("y")});
            // The inner layout gets a fixed height of 40 so that it takes a known part of the
            // outer one, with room for its button to be drawn.
            if (kind == 2) child->heightMode = 0, child->rect.h = 40;
            ASSERT_EQ(wAddWidget(layout, child), 1);
        }
        wDrawConstruct(layout, nullptr);
        EXPECT_EQ(layout->construct->singleActivable, c.single) << c.what;
        // Every drawing from the root starts again from 1.
        wDrawConstruct(layout, nullptr);
        EXPECT_EQ(layout->construct->singleActivable, c.single) << c.what << ", drawn again";
        wCloseConstruct(layout);
    }
}

TEST_F(BasicLayoutTest, PlaceInsideReplacesAndPlacePastTheEndAppends) {
    Widget *a = Patch(10, 1, 1, 1), *b = Patch(10, 2, 2, 2);
    Widget *layout = Layout({a, b});
    // The construct has to exist before the replacement: it is what takes over the replaced child.
    // Without one, the child goes back to the caller, as the next test shows.
    ASSERT_NE(wNewConstruct(layout), nullptr);
    Widget *c = Patch(10, 3, 3, 3), *d = Patch(10, 4, 4, 4);
    EXPECT_EQ(wPlaceWidget(layout, c, 0), 1);
    EXPECT_EQ(wLayout_GetNumberOfChilds(layout), 2);
    EXPECT_EQ(wLayout_GetChildsList(layout)[0], c);
    EXPECT_EQ(wLayout_GetChildsList(layout)[1], b);
    EXPECT_EQ(a->construct, layout->construct) << "the replaced child is still freed with the screen";
    // Position 5 is past the end of a list of two, so the child lands at index 2, directly after
    // the others, and no gap is left.
    EXPECT_EQ(wPlaceWidget(layout, d, 5), 1);
    EXPECT_EQ(wLayout_GetNumberOfChilds(layout), 3);
    EXPECT_EQ(wLayout_GetChildsList(layout)[2], d);
    EXPECT_EQ(d->parent, layout);
    wConstruct_DontSaveImage(layout->construct);
    wCloseConstruct(layout);
}

TEST_F(BasicLayoutTest, ReplacedChildGoesBackToTheCallerWhileThereIsNoConstruct) {
    Widget *a = Patch(10, 1, 1, 1);
    Widget *layout = Layout({a, Patch(10, 2, 2, 2)});
    // Position 0 replaces the first child. With no construct to register it in, that child belongs
    // to nobody but the test, hence the two separate Dispose calls below.
    EXPECT_EQ(AddBasicLayout(layout, Patch(10, 3, 3, 3), 0), 1);
    EXPECT_EQ(a->construct, nullptr);
    Dispose(layout);
    Dispose(a);  // the caller's to free
}

TEST_F(BasicLayoutTest, ReplacingWhenTheRegistryCannotGrowChangesNothing) {
    Widget *a = Patch(10, 1, 1, 1), *b = Patch(10, 2, 2, 2);
    Widget *layout = Layout({a, b});
    ASSERT_NE(wNewConstruct(layout), nullptr);
    // Made before allocations start failing, so that the failure can only hit the placing itself.
    Widget *c = Patch(10, 3, 3, 3);
    padkit_FailAllocationsFrom(1);
    EXPECT_EQ(wPlaceWidget(layout, c, 0), 0);
    padkit_FailAllocation(0);
    // A failed replacement is all or nothing: the old child keeps its slot and is not registered,
    // and the new one gets no parent. The same call then succeeds with the same widget once
    // allocations work again.
    EXPECT_EQ(wLayout_GetChildsList(layout)[0], a);
    EXPECT_EQ(a->construct, nullptr);
    EXPECT_EQ(c->parent, nullptr);
    EXPECT_EQ(wPlaceWidget(layout, c, 0), 1);
    EXPECT_EQ(a->construct, layout->construct);
    wConstruct_DontSaveImage(layout->construct);
    wCloseConstruct(layout);
}

TEST_F(BasicLayoutTest, AddRefusesNullArgumentsAndPlacesBelowMinusOne) {
    Widget *layout = Layout({Patch(10, 1, 1, 1)});
    Widget *child = Patch(10, 2, 2, 2);
    // -1 is a valid position, meaning append, so the first two refusals come from the null
    // argument alone; the third comes from the position -2.
    EXPECT_EQ(AddBasicLayout(layout, nullptr, -1), 0);
    EXPECT_EQ(AddBasicLayout(nullptr, child, -1), 0);
    EXPECT_EQ(AddBasicLayout(layout, child, -2), 0);
    EXPECT_EQ(wLayout_GetNumberOfChilds(layout), 1);
    Widget *label = wLabel("not a layout", 0);
    EXPECT_EQ(AddBasicLayout(label, child, -1), 0);
    // Given a widget that is not a layout, the draw and close functions leave it intact, so the
    // label still has to be freed below.
    DrawBasicLayout(label);
    CloseBasicLayout(label);
    EXPECT_EQ(ActivateBasicLayout(label), 0);
    DrawBasicLayout(nullptr);
    CloseBasicLayout(nullptr);
    EXPECT_EQ(ActivateBasicLayout(nullptr), 0);
    Dispose(label);
    // A refused child stays the caller's, so it is freed apart from the layout.
    Dispose(child);
    Dispose(layout);
}

TEST_F(BasicLayoutTest, FailedAppendLeavesTheLayoutUnchanged) {
    Widget *first = Patch(10, 1, 1, 1);
    Widget *layout = Layout({first});
    Widget *child = Patch(10, 2, 2, 2);
    // Only the append runs with a failing allocation, since the child exists already; passing 0
    // afterwards switches the failing off.
    padkit_FailAllocation(1);
    EXPECT_EQ(wAddWidget(layout, child), 0);
    padkit_FailAllocation(0);
    EXPECT_EQ(wLayout_GetNumberOfChilds(layout), 1);
    EXPECT_EQ(wLayout_GetChildsList(layout)[0], first);
    Dispose(layout);
    Dispose(child);
}

TEST_F(BasicLayoutTest, ConstructorOutOfMemoryGivesNullAndKeepsNothing) {
    Widget *made = nullptr;
    long clean = WalkAllocationFailures(
        [&](long) {
            made = wBasicLayout(0);
            // Null is required only in runs where an allocation really failed; a run that met no
            // failure returns a real layout.
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            // Reset so that a later clean-up cannot free the same layout twice.
            made = nullptr;
        });
    EXPECT_EQ(clean, 2);
}

TEST_F(BasicLayoutTest, EmptyLayoutActivatesToZero) {
    Widget *layout = wBasicLayout(0);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(ActivateBasicLayout(layout), 0);
    Dispose(layout);
}

// One key script, the focus order it must produce and the result of the screen. A button that gets
// the focus back appears again in the order: "up esc" gives {0, 0} because Up leaves the layout
// from its first child and the root returns to that child.
struct MoveCase {
    const char *script;
    std::vector<int> focus;  // indices of the buttons that got the focus
    int result;
};

TEST_F(BasicLayoutTest, UpDownAndTabMoveTheFocusAndTheRootTakesItBack) {
    const MoveCase cases[] = {
        {"enter", {0}, 1},
        {"down down up enter", {0, 1, 2, 1}, 1},
        // Down on the last child leaves the layout; the root takes the focus
        // back on that same child.
        {"down down down enter", {0, 1, 2, 2}, 1},
        {"up esc", {0, 0}, 0},
        // Tab from the last child leaves; entered with Tab held, the layout
        // starts at its first focusable child.
        {"tab tab tab enter", {0, 1, 2, 0}, 1},
        {"down tab esc", {0, 1, 2}, 0},
    };
    for (const MoveCase &c : cases) {
        ClearEvents();
        wKeys_Reset();
        // Must come before the new buttons are made, which may reuse the addresses of those freed
        // with the previous screen.
        madeButtons.clear();
        Widget *buttons[] = {Button("zero"), Button("one"), Button("two")};
        // The patch between the first two buttons cannot take the focus, so one Down has to skip
        // it and reach the button behind it.
        Widget *layout = Layout({buttons[0], Patch(12, 5, 5, 5), buttons[1], buttons[2]});
        const std::string script = std::string(SCREEN_UP) + c.script;
        EXPECT_EQ(RunScreen(layout, script.c_str()), c.result) << c.script;
        std::vector<Widget *> expected;
        for (int i : c.focus) expected.push_back(buttons[i]);
        EXPECT_EQ(Focused(), expected) << c.script;
        // The screen must end through the script's own last key, not because the keys ran out.
        EXPECT_FALSE(wKeys_Exhausted()) << c.script;
    }
}

TEST_F(BasicLayoutTest, ArrowHeldOnEntryFindingNothingFallsBackToTheFirstFocusableChild) {
    // The layout opens on a label: an arrow still held when the screen starts
    // must not end the screen through the label's refusal.
    for (const char *arrow : {"right", "left", "up", "down"}) {
        ClearEvents();
        wKeys_Reset();
        madeButtons.clear();
        Widget *button = Button("only");
        Widget *layout = Layout({wLabel("title", 0), button});
        // The arrow is pressed before the screen comes up, held for a while and released; only
        // then does Enter end the screen, with the button focused.
        const std::string script = std::string("+") + arrow + " ~2000 -" + arrow + " enter";
        EXPECT_EQ(RunScreen(layout, script.c_str()), 1) << arrow;
        EXPECT_EQ(Focused(), std::vector<Widget *>{button}) << arrow;
    }
}

TEST_F(BasicLayoutTest, FocusReturnsToTheChildThatLastHadIt) {
    Widget *buttons[] = {Button("zero"), Button("one")};
    Widget *layout = Layout({buttons[0], buttons[1]});
    ASSERT_EQ(wKeys_Script(SCREEN_UP "down enter"), 1);
    // Activated directly and not through RunScreen, because the layout has to survive for a second
    // activation; it is closed once, at the end.
    EXPECT_EQ(wActivateConstruct(layout, nullptr), 1);
    EXPECT_EQ(wLayout_GetCurrentChild(layout), 1);
    // Drops the first activation's focus events, so that the check below sees only where the
    // second one starts.
    ClearEvents();
    ASSERT_EQ(wKeys_Script(SCREEN_UP "enter"), 1);
    EXPECT_EQ(wActivateConstruct(layout, nullptr), 1);
    EXPECT_EQ(Focused(), std::vector<Widget *>{buttons[1]});
    wCloseConstruct(layout);
}

TEST_F(BasicLayoutTest, KeysThatDoNotMoveInsideLeaveTheInnerLayout) {
    // The inner layout's callback sees it take and lose the focus: a key that
    // leaves it makes it lose the focus and, the outer layout being the root,
    // take it again. (Doc is not among them: a button keeps it as a key of
    // its own.)
    const char *keys[] = {"left", "right", "menu", "scratchpad"};
    for (const char *key : keys) {
        ClearEvents();
        wKeys_Reset();
        madeButtons.clear();
        Widget *inner = Layout({Button("a"), Button("b")});
        inner->heightMode = 0;
        inner->rect.h = 60;
        wConnect(inner, RecordEvent);
        Widget *outer = Layout({inner});
        const std::string script = std::string(SCREEN_UP) + "down " + key + " enter";
        EXPECT_EQ(RunScreen(outer, script.c_str()), 1) << key;
        // The inner layout takes the focus on entry, loses it to the key, gets it back from the
        // root and loses it when Enter ends the screen. The Down between its two buttons gives it
        // no event. By now the screen is closed, so inner serves only as an address to compare.
        EXPECT_EQ(EventsOf(inner), (std::vector<int>{EVENT_FOCUS, EVENT_LEAVE, EVENT_FOCUS, EVENT_LEAVE}))
            << key;
        std::vector<Widget *> focus = Focused();
        // Fatal on purpose, since the next line indexes the vector. The three focuses are the
        // first button, the second after Down, and the second again after the key.
        ASSERT_EQ(focus.size(), 3u) << key;
        EXPECT_EQ(focus[1], focus[2]) << key << ": the focus comes back to the same button";
    }
}

TEST_F(BasicLayoutTest, DownPastTheInnerLayoutMovesToTheNextOuterChild) {
    Widget *a = Button("a"), *b = Button("b"), *c = Button("c");
    Widget *inner = Layout({a, b});
    inner->heightMode = 0;
    inner->rect.h = 60;
    Widget *outer = Layout({inner, c});
    EXPECT_EQ(RunScreen(outer, SCREEN_UP "down down up up enter"), 1);
    // The second Down leaves the inner layout from b and reaches c. Up from c enters the inner
    // layout again at b, the child that last had the focus, not at its first child, and one more
    // Up reaches a.
    EXPECT_EQ(Focused(), (std::vector<Widget *>{a, b, c, b, a}));
}

// An answer of 0 or -5 to the focus ends the screen with that value before the click is handled.
// After a focus answer of 1, a click answered with 3 gives the same button the focus again and
// Enter then ends with 1, while a click answered with 0 ends the screen with 0.
TEST_F(BasicLayoutTest, ResultsOfOneOrLessComeUpAndThreeActivatesTheSameChildAgain) {
    struct Case {
        int focusAnswer;   // the first button's answer to its first focus
        int actionAnswer;  // its answer to the click
        int result;
        std::vector<int> events;
    } cases[] = {
        {0, 1, 0, {EVENT_FOCUS}},
        {-5, 1, -5, {EVENT_FOCUS}},
        {1, 3, 1, {EVENT_FOCUS, EVENT_ACTION, EVENT_FOCUS}},
        {1, 0, 0, {EVENT_FOCUS, EVENT_ACTION}},
    };
    for (const Case &c : cases) {
        ClearEvents();
        wKeys_Reset();
        Widget *first = Button("first");
        Widget *layout = Layout({first, Button("second")});
        // Queued before the screen runs, because the first focus event arrives as soon as the
        // layout is activated.
        AnswerNext(EVENT_FOCUS, c.focusAnswer);
        AnswerNext(EVENT_ACTION, c.actionAnswer);
        EXPECT_EQ(RunScreen(layout, SCREEN_UP "click enter"), c.result);
        EXPECT_EQ(EventsOf(first), c.events) << c.focusAnswer << " " << c.actionAnswer;
    }
}

}  // namespace
