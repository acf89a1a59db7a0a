// Where the focus may go: the fit rules, the spatial search, the recorded
// focus path and the container queries.
#include <vector>

#include "core/internal.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

namespace {

using FocusTest = ScreenTest;

// SDL 1.2 rectangles hold signed 16-bit places and unsigned 16-bit sizes, so every value is
// narrowed here by an explicit cast. Places may be negative, but a negative size would turn into a
// large one: -1 becomes 65535.
SDL_Rect Rect(int x, int y, int w, int h) {
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

// ---- Fit rules ----

struct FitCase {
    const char *name;
    SDL_Rect parent;  // w == 0: no parent
    SDL_Rect rect;
    int type;
    // The exact value wIsActivable must return, 1 or 0; it is compared as a number, not as a truth
    // value.
    int activable;
};

// Runs each case on a fresh widget. Limits come in pairs that differ by one pixel: in the box from
// x = 10, 200 wide, a child at 160 and 50 wide ends at 210 and fits, while one at 161 ends at 211
// and does not. The bottom works alike, since 61 + 50 = 111 passes 110.
TEST_F(FocusTest, IsActivableAppliesTheFitRules) {
    const SDL_Rect none = Rect(0, 0, 0, 0);
    const SDL_Rect box = Rect(10, 10, 200, 100);
    // Roots and children follow different rules. A root may start above or left of the screen and
    // be only 3 x 3, while a child must start inside its parent and, unless it is a pixmap,
    // measure at least 10 each way.
    const FitCase cases[] = {
        {"root filling the screen", none, Rect(0, 0, 320, 240), WIDGET_LABEL, 1},
        {"root one pixel too far right", none, Rect(1, 0, 320, 240), WIDGET_LABEL, 0},
        {"root one pixel too low", none, Rect(0, 1, 320, 240), WIDGET_LABEL, 0},
        {"root above and left of the screen", none, Rect(-10, -10, 20, 20), WIDGET_LABEL, 1},
        {"root of any small size", none, Rect(300, 200, 3, 3), WIDGET_LABEL, 1},
        {"child filling its parent", box, Rect(10, 10, 200, 100), WIDGET_LABEL, 1},
        {"child 9 wide", box, Rect(20, 20, 9, 50), WIDGET_BUTTON, 0},
        {"child 9 high", box, Rect(20, 20, 50, 9), WIDGET_BUTTON, 0},
        {"child 10 x 10", box, Rect(20, 20, 10, 10), WIDGET_BUTTON, 1},
        {"pixmap 5 x 5", box, Rect(20, 20, 5, 5), WIDGET_PIXMAP, 1},
        {"empty pixmap", box, Rect(20, 20, 0, 0), WIDGET_PIXMAP, 1},
        {"pixmap outside its parent", box, Rect(5, 20, 5, 5), WIDGET_PIXMAP, 0},
        {"child left of its parent", box, Rect(9, 20, 50, 50), WIDGET_LABEL, 0},
        {"child above its parent", box, Rect(20, 9, 50, 50), WIDGET_LABEL, 0},
        {"child ending at the parent's right edge", box, Rect(160, 20, 50, 50), WIDGET_LABEL, 1},
        {"child past the parent's right edge", box, Rect(161, 20, 50, 50), WIDGET_LABEL, 0},
        {"child past the parent's bottom", box, Rect(20, 61, 50, 50), WIDGET_LABEL, 0},
        {"child wider than the screen", Rect(0, 0, 400, 300), Rect(0, 0, 321, 50), WIDGET_LABEL, 0},
        {"child taller than the screen", Rect(0, 0, 400, 300), Rect(0, 0, 50, 241), WIDGET_LABEL, 0},
        {"negative places compare signed", Rect(-30, -30, 100, 100), Rect(-20, -20, 50, 50), WIDGET_LABEL, 1},
    };
    for (const FitCase &c : cases) {
        Widget *w = NewPatch(c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.type);
        Widget *parent = nullptr;
        // The parent is linked by hand rather than through wAddWidget, so it has no entry for the
        // child. That is why the two are closed separately below, the child first, while its
        // parent pointer still leads to a live widget.
        if (c.parent.w) {
            parent = NewBox(c.parent.x, c.parent.y, c.parent.w, c.parent.h);
            w->parent = parent;
        }
        EXPECT_EQ(wIsActivable(w), c.activable) << c.name;
        wCloseWidget(w);
        if (parent) wCloseWidget(parent);
    }
    EXPECT_EQ(wIsActivable(nullptr), 0);
}

// ---- Spatial search ----

struct Candidate {
    SDL_Rect rect;
    // Copied into the widget's field of the same name. With 0 the search must pass the candidate
    // over, however well it is placed.
    int dynamism;
    int type;
};

struct SearchCase {
    const char *name;
    // 0 is left, 1 right, 2 down and 3 up; other values are refused.
    int direction;
    std::vector<Candidate> children;  // a zero rectangle stands for a null entry
    // An index into children, null entries included, or -1 when nothing qualifies.
    int expected;
};

// Being a button, the candidate is subject to the 10-pixel minimum of the fit rules, which is how
// the 9-pixel-wide case comes to be skipped.
Candidate Focusable(int x, int y, int w, int h) { return {Rect(x, y, w, h), 1, WIDGET_BUTTON}; }
Candidate Passive(int x, int y, int w, int h) { return {Rect(x, y, w, h), 0, WIDGET_BUTTON}; }
Candidate Pixmap(int x, int y, int w, int h) { return {Rect(x, y, w, h), 1, WIDGET_PIXMAP}; }
// The zero width is what the test loop looks for; the other values are not used.
Candidate Empty() { return {Rect(0, 0, 0, 0), 0, 0}; }

// The reference: 60 wide, 20 high, from (100, 50) to (160, 70). Offsets are in
// half pixels from the reference's middle (2 x 100 + 60 = 260).
const SDL_Rect kReference = Rect(100, 50, 60, 20);

// Distance runs from the reference's edge to the candidate's facing edge: going down, a candidate
// at y = 80 is 80 - 70 = 10 away. An offset taken from the start is twice the start less 260, so x
// = 150 gives 300 - 260 = 40. Several pairs appear in both orders because a later candidate has to
// beat the best one so far, and a near tie leaves the earlier one in place.
const SearchCase kSearches[] = {
    // Distance 10 at offset 40 against distance 12 at offset 0: the aligned
    // one is within 3 pixels, so it wins, in either order.
    {"near but off-centre first", 2, {Focusable(150, 80, 60, 20), Focusable(100, 82, 60, 20)}, 1},
    {"aligned first", 2, {Focusable(100, 82, 60, 20), Focusable(150, 80, 60, 20)}, 0},
    // Distances 10 and 14 at the same offset: the nearer, in either order.
    {"nearer first", 2, {Focusable(100, 80, 60, 20), Focusable(100, 84, 60, 20)}, 0},
    {"farther first", 2, {Focusable(100, 84, 60, 20), Focusable(100, 80, 60, 20)}, 1},
    // Within 3 pixels and equally aligned: the one wider by more than 4.
    {"wider within 3 pixels", 2, {Focusable(100, 80, 60, 20), Focusable(95, 82, 70, 20)}, 1},
    {"wider first within 3 pixels", 2, {Focusable(95, 82, 70, 20), Focusable(100, 80, 60, 20)}, 0},
    // The edges of the tie-break: within 3 pixels the alignment and width
    // decide, at 4 the distance does; nearer by 3 is not nearer.
    {"3 pixels farther and wider", 2, {Focusable(100, 80, 60, 20), Focusable(95, 83, 70, 20)}, 1},
    {"4 pixels farther and wider", 2, {Focusable(100, 80, 60, 20), Focusable(95, 84, 70, 20)}, 0},
    {"3 pixels nearer, as wide", 2, {Focusable(100, 83, 60, 20), Focusable(100, 80, 60, 20)}, 0},
    {"4 pixels nearer, as wide", 2, {Focusable(100, 83, 60, 20), Focusable(100, 79, 60, 20)}, 1},
    // Offsets 42 and 40 are a tie, 42 and 38 are not.
    {"offset better by 2", 2, {Focusable(109, 80, 60, 20), Focusable(110, 81, 60, 20)}, 0},
    {"offset better by 4", 2, {Focusable(109, 80, 60, 20), Focusable(111, 81, 60, 20)}, 1},
    // An offset measured from the end less a twentieth of the extent (8 - 3).
    {"offset 5 from the end against 8 from the start", 2, {Focusable(126, 80, 60, 20), Focusable(74, 81, 60, 20)}, 1},
    // Wider by 4 is a tie, by 5 it is not.
    {"wider by 4", 2, {Focusable(100, 80, 60, 20), Focusable(98, 82, 64, 20)}, 0},
    {"wider by 5", 2, {Focusable(100, 80, 60, 20), Focusable(97, 82, 65, 20)}, 1},
    // An offset equal to the reference's extent (60) still counts as aligned.
    {"offset of the extent", 2, {Focusable(100, 120, 60, 20), Focusable(160, 80, 60, 20)}, 1},
    {"offset past the extent", 2, {Focusable(100, 120, 60, 20), Focusable(161, 80, 60, 20)}, 0},
    {"offset past the extent after one of the extent", 2, {Focusable(160, 80, 60, 20), Focusable(161, 75, 60, 20)}, 0},
    // Only what lies strictly beyond the reference in the move's direction.
    {"touching is not beyond", 2, {Focusable(100, 70, 60, 20)}, -1},
    {"one pixel beyond", 2, {Focusable(100, 71, 60, 20)}, 0},
    {"above is not below", 2, {Focusable(100, 20, 60, 20)}, -1},
    {"up", 3, {Focusable(100, 80, 60, 20), Focusable(100, 20, 60, 20)}, 1},
    {"left", 0, {Focusable(170, 50, 60, 20), Focusable(30, 50, 60, 20)}, 1},
    {"right", 1, {Focusable(30, 50, 60, 20), Focusable(170, 50, 60, 20)}, 1},
    // What is skipped.
    {"null entries", 2, {Empty(), Focusable(100, 80, 60, 20)}, 1},
    {"the reference itself", 2, {Focusable(100, 50, 60, 20), Focusable(100, 90, 60, 20)}, 1},
    {"the reference alone", 2, {Focusable(100, 50, 60, 20)}, -1},
    {"a container around the reference", 2, {Focusable(90, 40, 100, 100), Focusable(100, 150, 60, 20)}, 1},
    {"a widget that cannot take the focus", 2, {Passive(100, 80, 60, 20), Focusable(100, 100, 60, 20)}, 1},
    {"a button 9 pixels wide", 2, {Focusable(120, 80, 9, 20), Focusable(100, 100, 60, 20)}, 1},
    {"a 5 x 5 pixmap counts", 2, {Pixmap(120, 80, 5, 5)}, 0},
    // Far off to the side: chosen only while nothing better aligned is found.
    {"far off to the side, alone", 2, {Focusable(260, 80, 15, 20)}, 0},
    {"far off to the side after an aligned one", 2, {Focusable(100, 120, 60, 20), Focusable(260, 80, 15, 20)}, 0},
};

// Builds every candidate list under a parent as large as the screen. All the rectangles lie inside
// it, so of the fit rules only the minimum size can rule a candidate out, and the other results
// come from the search itself.
TEST_F(FocusTest, FindNextWidgetPicksByDistanceThenAlignmentThenWidth) {
    for (const SearchCase &c : kSearches) {
        Widget *parent = NewBox(0, 0, 320, 240);
        std::vector<Widget *> children;
        for (const Candidate &k : c.children) {
            if (k.rect.w == 0) {
                // The entry stays in the list so that the indices still match those of the case.
                children.push_back(nullptr);
                continue;
            }
            Widget *w = NewPatch(k.rect.x, k.rect.y, k.rect.w, k.rect.h, k.type);
            w->dynamism = k.dynamism;
            w->parent = parent;
            children.push_back(w);
        }
        // The reference is passed as a bare rectangle, not as a widget. A candidate standing in
        // exactly the same place therefore plays the part of the reference itself.
        EXPECT_EQ(wFindNextWidget(children.data(), static_cast<int>(children.size()), c.direction, kReference),
                  c.expected)
            << c.name;
        for (Widget *w : children) wCloseWidget(w);
        wCloseWidget(parent);
    }
}

// Changes one argument at a time from a call that is known to succeed.
TEST_F(FocusTest, FindNextWidgetRefusesBadArguments) {
    Widget *parent = NewBox(0, 0, 320, 240);
    Widget *below = NewPatch(100, 80, 60, 20);
    below->dynamism = 1;
    below->parent = parent;
    Widget *children[] = {below};
    // The control: with valid arguments the button is found. Each -1 below can then come only from
    // the argument that was altered.
    ASSERT_EQ(wFindNextWidget(children, 1, 2, kReference), 0);
    EXPECT_EQ(wFindNextWidget(nullptr, 1, 2, kReference), -1);
    EXPECT_EQ(wFindNextWidget(children, 0, 2, kReference), -1);
    EXPECT_EQ(wFindNextWidget(children, -1, 2, kReference), -1);
    EXPECT_EQ(wFindNextWidget(children, 1, -1, kReference), -1);
    EXPECT_EQ(wFindNextWidget(children, 1, 4, kReference), -1);
    wCloseWidget(below);
    wCloseWidget(parent);
}

// ---- The focus path ----

struct Tree {
    // Plain pointers into one tree. Closing the construct at the root ends the use of all six, so
    // the tests never close a member singly.
    Widget *root, *first, *dialog, *inner, *p, *q;
};

// root box [first, dialog [inner box [p, q]]], every leaf activable.
Tree BuildTree() {
    // Places are absolute, not relative to the parent: the inner box starts at (50, 60) and its
    // first leaf at (60, 70). Each child lies within its parent, as the fit rules demand of a
    // widget that is to take the focus.
    Tree t;
    t.root = NewBox(0, 0, 320, 240);
    t.first = NewPatch(10, 10, 50, 20);
    t.dialog = NewFrame(WIDGET_DIALOG, 40, 40, 240, 180);
    t.inner = NewBox(50, 60, 200, 140);
    t.p = NewPatch(60, 70, 50, 20);
    t.q = NewPatch(60, 100, 50, 20);
    for (Widget *w : {t.first, t.p, t.q}) wSetDynamism(w, 1);
    wAddWidget(t.root, t.first);
    // Insertion order gives the indices the tests rely on: the dialog is child 1 of the root, and
    // the second leaf added to the inner box is child 1 there.
    wAddWidget(t.root, t.dialog);
    wAddWidget(t.dialog, t.inner);
    wAddWidget(t.inner, t.p);
    wAddWidget(t.inner, t.q);
    // Called once the whole tree is linked, so that it covers every widget.
    wNewConstruct(t.root);
    return t;
}

// Follows the recorded path in both directions: setting a leaf must update every box above it, and
// reading from any container on the way must lead back to that leaf.
TEST_F(FocusTest, SetActiveWidgetRecordsThePathAndGetActiveWidgetFollowsIt) {
    Tree t = BuildTree();
    // Nothing has been set yet, so the path leads to the root's first child.
    EXPECT_EQ(wGetActiveWidget(t.root), t.first);
    wSetActiveWidget(t.q);
    // One call updates two levels: the leaf's index in the inner box, and the dialog's index in
    // the root. The dialog between them is a frame and keeps no index that could be read this way.
    EXPECT_EQ(wLayout_GetCurrentChild(t.inner), 1);
    EXPECT_EQ(wLayout_GetCurrentChild(t.root), 1);
    EXPECT_EQ(wGetActiveWidget(t.root), t.q);
    EXPECT_EQ(wGetActiveWidget(t.dialog), t.q);
    wSetActiveWidget(t.p);
    EXPECT_EQ(wGetActiveWidget(t.root), t.p);
    // A widget that cannot take the focus changes nothing.
    t.first->dynamism = 0;
    // Had the refused widget been recorded, the root's index would have dropped to 0.
    wSetActiveWidget(t.first);
    EXPECT_EQ(wLayout_GetCurrentChild(t.root), 1);
    // A null widget only has to be accepted without harm; the tree is closed right after.
    wSetActiveWidget(nullptr);
    wCloseConstruct(t.root);
}

TEST_F(FocusTest, GetActiveWidgetOfAContainerWithNothingToFollowIsTheContainer) {
    Widget *empty = NewBox(0, 0, 100, 100);
    Widget *childless = NewFrame(WIDGET_WINDOW, 0, 0, 100, 100);
    Widget *astray = NewBox(0, 0, 100, 100);
    Widget *leaf = NewPatch(0, 0, 20, 20);
    wAddWidget(astray, leaf);
    // Index 3 is written straight into the header, past the single child at index 0. Following it
    // would read beyond the list, so the box itself has to be the answer.
    static_cast<LayoutArgs *>(astray->args)->current = 3;
    EXPECT_EQ(wGetActiveWidget(empty), empty);
    EXPECT_EQ(wGetActiveWidget(childless), childless);
    EXPECT_EQ(wGetActiveWidget(astray), astray);
    EXPECT_EQ(wGetActiveWidget(leaf), leaf);
    EXPECT_EQ(wGetActiveWidget(nullptr), nullptr);
    // The box owns a leaf, so it is opened and closed as a construct. The two childless containers
    // are closed on their own.
    wNewConstruct(astray);
    wCloseConstruct(astray);
    wCloseWidget(empty);
    wCloseWidget(childless);
}

// The dialog counts for the leaf although a box lies between them, but not for itself, since a
// widget is not its own ancestor. A window above a widget does not count as a dialog.
TEST_F(FocusTest, HasDialogParentLooksAtEveryAncestor) {
    Tree t = BuildTree();
    Widget *window = NewFrame(WIDGET_WINDOW, 0, 0, 320, 240);
    Widget *framed = NewPatch(10, 10, 20, 20);
    wAddWidget(window, framed);
    EXPECT_EQ(wHasDialogParent(t.q), 1);
    EXPECT_EQ(wHasDialogParent(t.inner), 1);
    EXPECT_EQ(wHasDialogParent(t.dialog), 0);
    EXPECT_EQ(wHasDialogParent(t.first), 0);
    EXPECT_EQ(wHasDialogParent(framed), 0);
    EXPECT_EQ(wHasDialogParent(nullptr), 0);
    wCloseConstruct(t.root);
    wNewConstruct(window);
    wCloseConstruct(window);
}

// ---- Container queries ----

TEST_F(FocusTest, LayoutQueriesReadTheContainerHeaderOnly) {
    Widget *box = NewBox(0, 0, 100, 100);
    Widget *a = NewPatch(0, 0, 20, 20);
    Widget *b = NewPatch(0, 0, 20, 20);
    wAddWidget(box, a);
    wAddWidget(box, b);
    // Set to 1 because a 0 could not be told from an index that was never read.
    static_cast<LayoutArgs *>(box->args)->current = 1;
    EXPECT_EQ(wLayout_GetNumberOfChilds(box), 2);
    EXPECT_EQ(wLayout_GetCurrentChild(box), 1);
    ASSERT_NE(wLayout_GetChildsList(box), nullptr);
    EXPECT_EQ(wLayout_GetChildsList(box)[1], b);

    Widget *window = NewFrame(WIDGET_WINDOW, 0, 0, 100, 100);
    Widget *dialog = NewFrame(WIDGET_DIALOG, 0, 0, 100, 100);
    Widget *bare = NewBox(0, 0, 100, 100);
    // Keeps the box's header aside while the queries see a box of the right type without one; it
    // is put back before the box is closed.
    void *args = bare->args;
    bare->args = nullptr;
    // The cast gives the null the same type as the other entries, without which the braced list
    // has no single element type. Windows and dialogs are refused here too: the queries answer for
    // boxes only.
    for (Widget *w : {static_cast<Widget *>(nullptr), a, window, dialog, bare}) {
        EXPECT_EQ(wLayout_GetNumberOfChilds(w), -1);
        EXPECT_EQ(wLayout_GetChildsList(w), nullptr);
        EXPECT_EQ(wLayout_GetCurrentChild(w), -1);
    }
    bare->args = args;
    wNewConstruct(box);
    wCloseConstruct(box);
    for (Widget *w : {window, dialog, bare}) wCloseWidget(w);
}

}  // namespace
