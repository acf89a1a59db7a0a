// Running screens: callbacks and their events, the leaf and container loops,
// passive roots, and the results that travel up to the construct.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/internal.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

namespace {

using ActivationTest = ScreenTest;

// ---- Callbacks that answer a fixed value and note who they were given ----

std::vector<Widget *> given;

// The answer is a template parameter because a callback is a plain function pointer and cannot
// carry a value of its own. Each value used gives a separate function, and all of them note the
// widget in the same list.
template <int Value>
int Answers(Widget *widget, int) {
    given.push_back(widget);
    return Value;
}

using Callback = int (*)(Widget *, int);

// Samples two pixels on the diagonal from the top left corner: for a widget at 20, 20 they are
// (20, 20) for the outer line and (21, 21) for the inner one. Both must match the theme, so a fill
// of another colour counts as no frame.
bool Framed(Widget *widget) {
    Theme *theme = padkit_Theme(widget);
    return ScreenPixel(widget->rect.x, widget->rect.y) == ColourRgb(theme->boundsColor) &&
           ScreenPixel(widget->rect.x + 1, widget->rect.y + 1) == ColourRgb(theme->boundsInnerColor);
}

// A root box holding `leaf`, drawn with the default theme.
Widget *ShowInBox(Widget *leaf) {
    Widget *root = NewBox(0, 0, 320, 240);
    wAddWidget(root, leaf);
    wDrawConstruct(root, nullptr);
    return root;
}

// ---- wExecCallback ----

struct Combining {
    const char *name;
    Callback own;
    Callback parent;
    Callback grandparent;
    // Expected outcome of the whole chain. In these cases 1 means "not handled" and gives way to
    // the next ancestor's answer, another value stays once given, and an ancestor's 0 overrides
    // it. So 1, 7, 0 ends as 0, while 1, 6, 9 ends as 6.
    int result;
};

// Builds a fresh chain of three for each case, leaf inside parent inside grandparent, and sends
// the key event straight to the leaf without running a loop. A null callback in the table leaves
// that level without an answer.
TEST_F(ActivationTest, UnhandledKeyAsksEveryAncestorAndCombinesTheAnswers) {
    const Combining cases[] = {
        {"own 5, ancestor 0", Answers<5>, Answers<0>, nullptr, 0},
        {"own 1, ancestor 7", Answers<1>, Answers<7>, nullptr, 7},
        {"no callbacks at all", nullptr, nullptr, nullptr, 1},
        {"own 5 stays against 7", Answers<5>, Answers<7>, nullptr, 5},
        {"no own callback, ancestor 7", nullptr, Answers<7>, nullptr, 7},
        {"own 1, parent 7, grandparent 0", Answers<1>, Answers<7>, Answers<0>, 0},
        {"own 1, parent 1, grandparent 6", Answers<1>, Answers<1>, Answers<6>, 6},
        {"own 1, parent 6, grandparent 9", Answers<1>, Answers<6>, Answers<9>, 6},
    };
    for (const Combining &c : cases) {
        Widget *grandparent = NewBox(0, 0, 320, 240);
        Widget *parent = NewBox(10, 10, 200, 200);
        Widget *leaf = NewPatch(20, 20, 30, 30);
        wAddWidget(grandparent, parent);
        wAddWidget(parent, leaf);
        wConnect(leaf, c.own);
        wConnect(parent, c.parent);
        wConnect(grandparent, c.grandparent);
        wDrawConstruct(grandparent, nullptr);
        // Emptied before the call so that the loop below checks only the widgets passed during
        // this one event.
        given.clear();
        EXPECT_EQ(wExecCallback(leaf, EVENT_KEY), c.result) << c.name;
        // Each ancestor is told about the widget, not about itself.
        for (Widget *w : given) EXPECT_EQ(w, leaf) << c.name;
        // Closing the outermost box is enough: the close slot of each box registers its children
        // with the construct, which takes the parent and the leaf along.
        wCloseConstruct(grandparent);
    }
}

TEST_F(ActivationTest, OnlyUnhandledKeysReachTheAncestors) {
    Widget *parent = NewBox(0, 0, 320, 240);
    Widget *leaf = NewPatch(20, 20, 30, 30);
    wAddWidget(parent, leaf);
    // The parent answers 0 so that asking it would show twice: the result would become 0 instead
    // of 1, and the list would hold two entries instead of one.
    wConnect(parent, Answers<0>);
    wConnect(leaf, Answers<1>);
    wDrawConstruct(parent, nullptr);
    const int events[] = {EVENT_FOCUS, EVENT_CHANGE, EVENT_ACTION, EVENT_LEAVE};
    for (int event : events) {
        given.clear();
        EXPECT_EQ(wExecCallback(leaf, event), 1) << event;
        EXPECT_EQ(given.size(), 1u) << event;
    }
    wCloseConstruct(parent);
}

TEST_F(ActivationTest, EventsWithoutCallbackAnswerOneWithoutRedrawing) {
    Widget *leaf = NewPatch(20, 20, 30, 30);
    Widget *root = ShowInBox(leaf);
    const int quiet[] = {EVENT_FOCUS, EVENT_CHANGE, EVENT_ACTION, EVENT_LEAVE};
    for (int event : quiet) {
        int draws = DrawsOf(leaf);
        EXPECT_EQ(wExecCallback(leaf, event), 1) << event;
        EXPECT_EQ(DrawsOf(leaf), draws) << event;
    }
    // An unhandled key is still shown: ancestors may have changed the widget.
    int draws = DrawsOf(leaf);
    EXPECT_EQ(wExecCallback(leaf, EVENT_KEY), 1);
    EXPECT_EQ(DrawsOf(leaf), draws + 1);
    // Without a widget the answer is the neutral 1, the same as for a widget that has no callback.
    EXPECT_EQ(wExecCallback(nullptr, EVENT_ACTION), 1);
    wCloseConstruct(root);
}

TEST_F(ActivationTest, CallbackRedrawsTheWidgetAndItsFrameExceptOnLeaving) {
    struct Case {
        int event;
        bool framed;
    } cases[] = {{EVENT_FOCUS, true}, {EVENT_CHANGE, true}, {EVENT_ACTION, true}, {EVENT_KEY, true},
                 {EVENT_LEAVE, false}};
    for (const Case &c : cases) {
        Widget *leaf = NewPatch(20, 20, 30, 30);
        // The fill covers both pixels that Framed samples. A redraw therefore wipes an earlier
        // frame, and what Framed sees afterwards comes from this event alone.
        SetPatchColour(leaf, 250, 250, 250);
        wSetDynamism(leaf, 1);
        wConnect(leaf, Answers<1>);
        Widget *root = ShowInBox(leaf);
        // The first drawing must not show a frame already, or the check after the event would
        // prove nothing.
        ASSERT_FALSE(Framed(leaf));
        int draws = DrawsOf(leaf);
        wExecCallback(leaf, c.event);
        // The leaf is drawn once more for each event, leaving included; the cases differ only in
        // whether a frame follows that drawing.
        EXPECT_EQ(DrawsOf(leaf), draws + 1) << c.event;
        EXPECT_EQ(Framed(leaf), c.framed) << c.event;
        wCloseConstruct(root);
    }
}

TEST_F(ActivationTest, CallbackDoesNotFrameAWidgetThatCannotTakeTheFocus) {
    Widget *leaf = NewPatch(20, 20, 30, 30);
    SetPatchColour(leaf, 250, 250, 250);
    // The patch gets a callback but no dynamism, which is the one difference from the previous
    // test. It is redrawn like the others, without the frame.
    wConnect(leaf, Answers<1>);
    Widget *root = ShowInBox(leaf);
    wExecCallback(leaf, EVENT_ACTION);
    // One drawing from showing the box and one from the callback's turn.
    EXPECT_EQ(DrawsOf(leaf), 2);
    EXPECT_FALSE(Framed(leaf));
    wCloseConstruct(root);
}

TEST_F(ActivationTest, EmptyWidgetsAndFramelessListsAreNotRedrawn) {
    // A width of 0 is enough to make the patch empty, although its height is 30.
    Widget *flat = NewPatch(20, 20, 0, 30);
    Widget *list = NewPatch(20, 60, 30, 30, WIDGET_LIST);
    // The two lists differ in this field alone: this one has -1, the other keeps the 0 it was
    // built with. Only the list with 0 is drawn a second time.
    list->displayBounds = -1;
    Widget *framedList = NewPatch(20, 100, 30, 30, WIDGET_LIST);
    for (Widget *w : {flat, list, framedList}) wConnect(w, Answers<3>);
    Widget *root = NewBox(0, 0, 320, 240);
    for (Widget *w : {flat, list, framedList}) wAddWidget(root, w);
    wDrawConstruct(root, nullptr);
    // Skipping the redraw must not skip the callback, so all three still have to answer 3.
    for (Widget *w : {flat, list, framedList}) EXPECT_EQ(wExecCallback(w, EVENT_CHANGE), 3);
    EXPECT_EQ(DrawsOf(flat), 1);
    EXPECT_EQ(DrawsOf(list), 1);
    EXPECT_EQ(DrawsOf(framedList), 2);
    wCloseConstruct(root);
}

// ---- The leaf loop ----

TEST_F(ActivationTest, NullAndPassiveWidgetsAreNotActivated) {
    // Null gives -1 and a passive leaf gives 0, so a caller can tell them apart. The passive leaf
    // does not even get a focus event, though it has a callback.
    EXPECT_EQ(wActivateWidget(nullptr), -1);
    Widget *leaf = NewPatch(20, 20, 30, 30);
    wConnect(leaf, RecordEvent);
    Widget *root = ShowInBox(leaf);
    EXPECT_EQ(wActivateWidget(leaf), 0);
    EXPECT_TRUE(EventsOf(leaf).empty());
    wCloseConstruct(root);
}

// One run of a single leaf as root: the keypad script, the value the screen ends with, and the
// events its callback must have received, in order.
struct LeafRun {
    const char *script;
    int result;
    std::vector<int> events;
};

// Enter is itself offered as a key before it ends the run, so "a b enter" gives three key events
// after the focus. The eight navigation keys of the first case give none. Esc pressed during the
// run is offered too, but one already down when the focus arrives ends the run with just the focus
// event.
TEST_F(ActivationTest, LeafRootIgnoresNavigationKeysAndEndsWithEnterOrEsc) {
    const LeafRun cases[] = {
        {"~10 down tab left right up menu doc scratchpad enter", 1, {EVENT_FOCUS, EVENT_KEY}},
        {"~10 a b enter", 1, {EVENT_FOCUS, EVENT_KEY, EVENT_KEY, EVENT_KEY}},
        // A key already down when the focus arrives is let go first.
        {"+a ~2000 -a b enter", 1, {EVENT_FOCUS, EVENT_KEY, EVENT_KEY}},
        {"+esc ~2000 -esc", 0, {EVENT_FOCUS}},
        {"~10 down esc", 0, {EVENT_FOCUS, EVENT_KEY}},
    };
    for (const LeafRun &c : cases) {
        // Keypad and event log are shared by all cases, so both are emptied first; otherwise keys
        // or events from the case before could be counted in this one.
        wKeys_Reset();
        ClearEvents();
        Widget *root = NewPatch(20, 20, 30, 30);
        wSetDynamism(root, 1);
        wConnect(root, RecordEvent);
        EXPECT_EQ(RunScreen(root, c.script), c.result) << c.script;
        EXPECT_EQ(EventsOf(root), c.events) << c.script;
    }
}

TEST_F(ActivationTest, LeafRootEndsWithTheValueOfItsKeyCallback) {
    Widget *root = NewPatch(20, 20, 30, 30);
    wSetDynamism(root, 1);
    wConnect(root, RecordEvent);
    // The answers are used in order: 1 for the "a" lets the loop go on, 9 for the "b" ends it.
    // Enter is never reached, which is why only two key events are recorded.
    AnswerNext(EVENT_KEY, 1);
    AnswerNext(EVENT_KEY, 9);
    EXPECT_EQ(RunScreen(root, "~10 a b enter"), 9);
    EXPECT_EQ(EventsOf(root), (std::vector<int>{EVENT_FOCUS, EVENT_KEY, EVENT_KEY}));
}

TEST_F(ActivationTest, EveryNavigationKeyHandsTheFocusBackToTheContainer) {
    const char *keys[] = {"up", "down", "left", "right", "menu", "tab", "doc", "scratchpad"};
    for (const char *key : keys) {
        wKeys_Reset();
        ClearEvents();
        Widget *leaf = NewPatch(40, 50, 30, 20);
        SetPatchColour(leaf, 250, 250, 250);
        wSetDynamism(leaf, 1);
        wConnect(leaf, RecordEvent);
        Widget *root = ShowInBox(leaf);
        ASSERT_EQ(wKeys_Script((std::string("~10 ") + key).c_str()), 1);
        // The leaf is activated directly, not through its root, because 2 is the answer meant for
        // the container. A run of the whole screen would act on it and enter the box again, hiding
        // it from the test.
        EXPECT_EQ(wActivateWidget(leaf), 2) << key;
        EXPECT_EQ(EventsOf(leaf), (std::vector<int>{EVENT_FOCUS, EVENT_LEAVE})) << key;
        EXPECT_FALSE(Framed(leaf)) << key;  // the frame went with the focus
        // The leaf's rectangle stays recorded in the construct after it has left, so that the
        // container knows where the move started.
        SDL_Rect active = root->construct->activeRect;
        EXPECT_TRUE(active.x == 40 && active.y == 50 && active.w == 30 && active.h == 20) << key;
        wCloseConstruct(root);
    }
}

TEST_F(ActivationTest, LeafShowsItsFrameWhileItHasTheFocus) {
    Widget *leaf = NewPatch(40, 50, 30, 20);
    SetPatchColour(leaf, 250, 250, 250);
    wSetDynamism(leaf, 1);
    Widget *root = ShowInBox(leaf);
    ASSERT_FALSE(Framed(leaf));
    ASSERT_EQ(wKeys_Script("~10 a enter"), 1);
    // The frame is checked from inside the loop, through the key callback.
    static bool framedDuringLoop;
    // Static so that the lambda can use it without a capture, which a conversion to a plain
    // function pointer forbids. It is set again here because a static keeps its value if the test
    // runs twice in one process.
    framedDuringLoop = false;
    wConnect(leaf, [](Widget *w, int event) {
        // The focus event is skipped, so the flag is set only from events sent once the loop is
        // running. Each later event overwrites it, and the value from the last one is what the
        // test sees.
        if (event == EVENT_FOCUS) return 1;
        framedDuringLoop = Framed(w);
        return 1;
    });
    EXPECT_EQ(wActivateWidget(leaf), 1);
    EXPECT_TRUE(framedDuringLoop);
    wCloseConstruct(root);
}

// Any answer other than 1 ends the activation with that very value, 0 as well as 5 or 8. A refused
// focus brings no leave event, and a refused leave replaces the 2 that a navigation key would
// give.
TEST_F(ActivationTest, FocusAndLeaveCallbacksCanRefuseWithTheirValue) {
    struct Case {
        int event;
        int answer;
        const char *script;
        std::vector<int> events;
    } cases[] = {
        {EVENT_FOCUS, 0, "enter", {EVENT_FOCUS}},
        {EVENT_FOCUS, 5, "enter", {EVENT_FOCUS}},
        {EVENT_LEAVE, 0, "~10 down", {EVENT_FOCUS, EVENT_LEAVE}},
        {EVENT_LEAVE, 8, "~10 down", {EVENT_FOCUS, EVENT_LEAVE}},
    };
    for (const Case &c : cases) {
        wKeys_Reset();
        ClearEvents();
        Widget *leaf = NewPatch(40, 50, 30, 20);
        wSetDynamism(leaf, 1);
        wConnect(leaf, RecordEvent);
        Widget *root = ShowInBox(leaf);
        // A marker that differs from the leaf's own x of 40, so a reference moved to the leaf
        // would show as 40 instead of 7.
        root->construct->activeRect.x = 7;
        AnswerNext(c.event, c.answer);
        ASSERT_EQ(wKeys_Script(c.script), 1);
        EXPECT_EQ(wActivateWidget(leaf), c.answer) << c.event << " " << c.answer;
        EXPECT_EQ(EventsOf(leaf), c.events) << c.event << " " << c.answer;
        // A refused focus does not move the reference of spatial moves.
        if (c.event == EVENT_FOCUS) {
            EXPECT_EQ(root->construct->activeRect.x, 7);
        }
        wCloseConstruct(root);
    }
}

// An activate slot that waits for a key and answers the next queued value (1
// when none is queued).
std::deque<int> slotAnswers;
// Counts entries into the slot, which tells a loop that calls it again from one that ended after
// the first answer.
int slotCalls = 0;
int WaitThenAnswer(Widget *) {
    ++slotCalls;
    // Returns as soon as a key is down and does not consume it, so after an answer of 1 the loop
    // can still read that same key.
    wait_key_pressed();
    if (slotAnswers.empty()) return 1;
    int value = slotAnswers.front();
    slotAnswers.pop_front();
    return value;
}

// With "a enter" the slot wakes for the "a" and answers 1, the loop finds nothing to do with that
// key and calls the slot again, and Enter then ends the run: two calls. A queued 7 ends it after
// the first call. With 1 then 0 queued, the "a" passes and the "b" ends the run with 0.
TEST_F(ActivationTest, LeafActivateSlotReturnsOneToLetTheLoopReadTheKeys) {
    struct Case {
        const char *script;
        std::deque<int> answers;
        int result;
        int calls;
    } cases[] = {
        {"~10 enter", {}, 1, 1},
        {"~10 down", {}, 2, 1},
        {"~10 a enter", {}, 1, 2},
        {"~10 a", {7}, 7, 1},
        {"~10 a b", {1, 0}, 0, 2},
    };
    for (const Case &c : cases) {
        wKeys_Reset();
        Widget *leaf = NewPatch(40, 50, 30, 20);
        wSetDynamism(leaf, 1);
        leaf->activateFn = WaitThenAnswer;
        Widget *root = ShowInBox(leaf);
        slotAnswers = c.answers;
        slotCalls = 0;
        ASSERT_EQ(wKeys_Script(c.script), 1);
        EXPECT_EQ(wActivateWidget(leaf), c.result) << c.script;
        EXPECT_EQ(slotCalls, c.calls) << c.script;
        wCloseConstruct(root);
    }
}

// ---- Containers ----

TEST_F(ActivationTest, ContainerRootWhoseChildLeavesIsEnteredAgain) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *leaf = NewPatch(40, 50, 30, 20);
    root->dynamism = 1;
    wSetDynamism(leaf, 1);
    wAddWidget(root, leaf);
    wConnect(root, RecordEvent);
    wConnect(leaf, RecordEvent);
    // Three entries follow from this script: "down" makes the leaf leave, the root runs its slot
    // again, "up" does the same, and Enter ends the third run with 1.
    ASSERT_EQ(wKeys_Script("~10 down up enter"), 1);
    EXPECT_EQ(wActivateConstruct(root, nullptr), 1);
    EXPECT_EQ(ActivationsOf(root), 3);
    // Enter comes last, offered as a key the leaf does not handle: once to the
    // leaf's callback and once to its root's (which is told about the leaf).
    EXPECT_EQ(EventsOf(leaf), (std::vector<int>{1, 5, 1, 5, 1, 4, 4}));
    // The root is told of its focus and leaving once each, although its slot ran three times: the
    // repeated entries happen inside a single activation.
    EXPECT_EQ(EventsOf(root), (std::vector<int>{EVENT_FOCUS, EVENT_LEAVE}));
    wCloseConstruct(root);
}

TEST_F(ActivationTest, InnerContainerHandsALeavingFocusUp) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *inner = NewBox(10, 10, 200, 200);
    Widget *leaf = NewPatch(40, 50, 30, 20);
    inner->dynamism = 1;
    wSetDynamism(leaf, 1);
    wAddWidget(root, inner);
    wAddWidget(inner, leaf);
    wDrawConstruct(root, nullptr);
    ASSERT_EQ(wKeys_Script("~10 down"), 1);
    // The inner box is not the root, so the 2 from its leaf is passed on as its own result and its
    // slot runs once. A root would have started over at this point.
    EXPECT_EQ(wActivateWidget(inner), 2);
    EXPECT_EQ(ActivationsOf(inner), 1);
    wCloseConstruct(root);
}

// The focus answer is asked before the slot runs, so a refusal leaves the activation count at 0.
// The leave answer is asked afterwards, so the slot has run once and its result of 1 is replaced
// by 8.
TEST_F(ActivationTest, ContainerCallbacksFrameItsActivation) {
    struct Case {
        const char *name;
        int event;
        int answer;
        int result;
        int activations;
    } cases[] = {
        {"focus refused", EVENT_FOCUS, 4, 4, 0},
        {"leave answer replaces the result", EVENT_LEAVE, 8, 8, 1},
        {"plain confirm", EVENT_ACTION, 1, 1, 1},
    };
    for (const Case &c : cases) {
        wKeys_Reset();
        ClearEvents();
        Widget *root = NewBox(0, 0, 320, 240);
        Widget *leaf = NewPatch(40, 50, 30, 20);
        root->dynamism = 1;
        wSetDynamism(leaf, 1);
        wAddWidget(root, leaf);
        wConnect(root, RecordEvent);
        wDrawConstruct(root, nullptr);
        AnswerNext(c.event, c.answer);
        ASSERT_EQ(wKeys_Script("~10 enter"), 1);
        EXPECT_EQ(wActivateWidget(root), c.result) << c.name;
        EXPECT_EQ(ActivationsOf(root), c.activations) << c.name;
        wCloseConstruct(root);
    }
}

TEST_F(ActivationTest, ContainerWithoutActivateSlotConfirmsAtOnce) {
    Widget *root = NewBox(0, 0, 320, 240);
    root->dynamism = 1;
    root->activateFn = nullptr;
    wConnect(root, RecordEvent);
    wDrawConstruct(root, nullptr);
    // The tick count is taken just before the call; finding it unchanged afterwards shows that the
    // container confirmed without waiting for a key. No script is loaded, and no event reaches the
    // callback either.
    unsigned long ticks = wKeys_Ticks();
    EXPECT_EQ(wActivateWidget(root), 1);
    EXPECT_EQ(wKeys_Ticks(), ticks);
    EXPECT_TRUE(EventsOf(root).empty());
    wCloseConstruct(root);
}

// ---- Constructs ----

TEST_F(ActivationTest, ExecCallbackReportsWhetherItDrewTheWidgetAgain) {
    // A loop about to draw the same widget only shows the screen when the
    // callback's turn already drew it; the report must match the drawing.
    struct Case {
        const char *what;
        bool callback;
        int event;
        int w;
        // Used for two checks: the value the function must report and the number of drawings the
        // event must cause. A zero width keeps both at 0 even with a callback.
        int drew;
    } cases[] = {
        {"callback, change", true, EVENT_CHANGE, 30, 1},
        {"no callback, change", false, EVENT_CHANGE, 30, 0},
        {"no callback, unhandled key", false, EVENT_KEY, 30, 1},
        {"callback, no width", true, EVENT_CHANGE, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Widget *root = NewPatch(20, 20, c.w, 30);
        if (c.callback) wConnect(root, RecordEvent);
        wDrawConstruct(root, nullptr);
        const int before = DrawsOf(root);
        // Starts at a value no case expects, so a report that was never written fails the
        // comparison.
        int drew = -1;
        EXPECT_EQ(padkit_ExecCallback(root, c.event, &drew), 1);
        EXPECT_EQ(drew, c.drew);
        EXPECT_EQ(DrawsOf(root) - before, c.drew);
        // The report is optional: null must be accepted and must not change the answer.
        EXPECT_EQ(padkit_ExecCallback(root, c.event, nullptr), 1);
        wCloseConstruct(root);
    }
}

// The root has no dynamism and therefore runs the passive loop. Its key is down from the start, so
// the screen must end without showing anything: no flip, no event, and just the one drawing made
// while preparing it.
TEST_F(ActivationTest, PassiveRootWithAKeyAlreadyDownEndsBeforeAnyFlip) {
    struct Case {
        const char *script;
        int result;
    } cases[] = {{"+enter ~100 -enter", 1}, {"+esc ~100 -esc", 0}};
    for (const Case &c : cases) {
        wKeys_Reset();
        Widget *root = NewPatch(20, 20, 30, 30);
        wConnect(root, RecordEvent);
        ASSERT_EQ(wKeys_Script(c.script), 1);
        long flips = FlipCount();
        EXPECT_EQ(wActivateConstruct(root, nullptr), c.result) << c.script;
        EXPECT_EQ(FlipCount(), flips) << c.script;
        EXPECT_TRUE(EventsOf(root).empty());
        EXPECT_EQ(DrawsOf(root), 1);
        wCloseConstruct(root);
    }
}

TEST_F(ActivationTest, PassiveRootSendsAKeyEventOnEveryPassWhileAKeyIsHeldUntilEscOrEnter) {
    // A pass of the passive loop reads the keypad far fewer than 50 times, so
    // a key held for 5,000 reads gives well over 100 events; Esc or Enter
    // pressed while another key is still held ends the screen all the same.
    struct Case {
        const char *script;
        int result;
        int leastEvents, mostEvents;
        int lastFlip;  // 1 when the loop waits again after the last event
    } cases[] = {
        {"a@5000 enter", 1, 100, 5000, 1},
        {"+a ~5000 esc -a", 0, 100, 5000, 0},
        {"+b ~5000 enter -b", 1, 100, 5000, 0},
        {"~10 enter", 1, 0, 0, 1},
    };
    for (const Case &c : cases) {
        wKeys_Reset();
        ClearEvents();
        Widget *root = NewPatch(20, 20, 30, 30);
        wConnect(root, RecordEvent);
        ASSERT_EQ(wKeys_Script(c.script), 1);
        long flips = FlipCount();
        EXPECT_EQ(wActivateConstruct(root, nullptr), c.result) << c.script;
        // Proves that a key ended the loop while the script still had something left, not that the
        // keys ran out.
        EXPECT_FALSE(wKeys_Exhausted()) << c.script;
        const std::vector<int> events = EventsOf(root);
        const int count = static_cast<int>(events.size());
        EXPECT_GE(count, c.leastEvents) << c.script;
        EXPECT_LE(count, c.mostEvents) << c.script;
        // The count of key events must equal the count of all events, so no focus or leave event
        // has slipped in for a passive root.
        EXPECT_EQ(std::count(events.begin(), events.end(), EVENT_KEY), count) << c.script;
        // Shown before each wait, redrawn after each key; a key that ends
        // the screen while another is held is seen before the next flip.
        EXPECT_EQ(FlipCount() - flips, static_cast<long>(count) + c.lastFlip) << c.script;
        // One drawing from the preparation and two for each key event: 100 events would give 201.
        EXPECT_EQ(DrawsOf(root), 1 + 2 * count) << c.script;
        wCloseConstruct(root);
    }
}

TEST_F(ActivationTest, MinusTwoRedrawsAndRestartsAlongTheRecordedPath) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *first = NewPatch(10, 10, 30, 20);
    Widget *inner = NewBox(50, 50, 200, 150);
    Widget *p = NewPatch(60, 60, 30, 20);
    Widget *q = NewPatch(60, 100, 30, 20);
    root->dynamism = inner->dynamism = 1;
    for (Widget *w : {first, p, q}) {
        wSetDynamism(w, 1);
        wConnect(w, RecordEvent);
    }
    wAddWidget(root, first);
    wAddWidget(root, inner);
    wAddWidget(inner, p);
    wAddWidget(inner, q);
    // Makes the path root, inner, q the active one. Both boxes start with current at 0, so without
    // this call the focus would go to the first patch.
    wSetActiveWidget(q);
    // Only the first focus of q answers -2. That value travels up through both boxes, the screen
    // is drawn again and the same path is followed a second time; the focus then gets the usual
    // answer and Enter ends the run. Hence two drawings of the root, two activations of each box
    // and two focus events for q.
    AnswerNext(EVENT_FOCUS, -2);
    ASSERT_EQ(wKeys_Script("~10 enter"), 1);
    EXPECT_EQ(wActivateConstruct(root, nullptr), 1);
    EXPECT_EQ(DrawsOf(root), 2);
    EXPECT_EQ(EventsOf(q), (std::vector<int>{EVENT_FOCUS, EVENT_FOCUS, EVENT_KEY}));
    EXPECT_TRUE(EventsOf(first).empty());
    EXPECT_TRUE(EventsOf(p).empty());
    EXPECT_EQ(ActivationsOf(root), 2);
    EXPECT_EQ(ActivationsOf(inner), 2);
    wCloseConstruct(root);
}

std::vector<void *> released;
void NoteRelease(void *data) { released.push_back(data); }

TEST_F(ActivationTest, ExecConstructClosesTheScreenWhateverTheResult) {
    // The focus callback gives each value in turn. With 1 the run continues until Enter and ends
    // with 1 as well; the others end it at the focus. The -1 matters because it is also the answer
    // for a null root, yet here the screen must still be closed.
    const int answers[] = {1, 0, -1, 6};
    for (int answer : answers) {
        wKeys_Reset();
        ClearEvents();
        released.clear();
        Widget *root = NewPatch(20, 20, 30, 30);
        wSetDynamism(root, 1);
        wConnect(root, RecordEvent);
        int marker = 0;
        wSetCustomArgs(root, &marker, NoteRelease);
        AnswerNext(EVENT_FOCUS, answer);
        EXPECT_EQ(RunScreen(root, "~10 enter"), answer);
        // The release function must run exactly once: an empty list would mean the screen stayed
        // open, two entries that its data was released twice.
        ASSERT_EQ(released.size(), 1u) << answer;
        EXPECT_EQ(released[0], &marker);
    }
    EXPECT_EQ(wExecConstruct(nullptr, nullptr), -1);
    EXPECT_EQ(wActivateConstruct(nullptr, nullptr), -1);
}

TEST_F(ActivationTest, ActivateConstructDoesNotCloseTheConstruct) {
    Widget *root = NewPatch(20, 20, 30, 30);
    wSetDynamism(root, 1);
    ASSERT_EQ(wKeys_Script("~10 enter"), 1);
    // Contrast with the previous test: the saved image and the theme must still be there after the
    // run, so closing is left to the caller, as the last line does.
    EXPECT_EQ(wActivateConstruct(root, nullptr), 1);
    ASSERT_NE(root->construct, nullptr);
    EXPECT_NE(root->construct->savedImage, nullptr);
    EXPECT_NE(root->construct->theme, nullptr);
    wCloseConstruct(root);
}

}  // namespace
