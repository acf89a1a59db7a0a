// Placement, rectangles, the fit rules of wFindBounds, and drawing: what is
// painted behind a widget, the focus frame, and whole constructs.
#include <vector>

#include "core/internal.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

namespace {

using GeometryTest = ScreenTest;

// Gives the whole screen one known colour, so that pixels still showing it later prove that
// nothing painted there.
void FillScreen(Uint8 r, Uint8 g, Uint8 b) { DrawFillRect(SDL_GetVideoSurface(), nullptr, RGB(r, g, b)); }

// The casts keep a negative x or y, but a negative w or h would wrap to a large unsigned value, so
// callers must pass sizes of zero or more.
SDL_Rect Rect(int x, int y, int w, int h) {
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

// y1 is exclusive: Column(70, 90, 110) reads the 20 rows 90 to 109. With y1 at or below y0 the
// result is empty.
std::vector<Rgb> Column(int x, int y0, int y1) {
    std::vector<Rgb> out;
    for (int y = y0; y < y1; ++y) out.push_back(ScreenPixel(x, y));
    return out;
}

// ---- Placement ----

TEST_F(GeometryTest, PlaceWidgetRefusesWhatCannotHoldTheChild) {
    Widget *box = NewBox(0, 0, 320, 240);
    Widget *tab = NewBox(0, 0, 320, 240, WIDGET_TAB_LAYOUT);
    Widget *slotless = NewBox(0, 0, 320, 240);
    // Only the slot is cleared on an otherwise ordinary box, so this row's refusal can come from
    // nothing but the missing slot.
    slotless->addFn = nullptr;
    Widget *leaf = NewPatch(0, 0, 10, 10);
    Widget *child = NewPatch(0, 0, 10, 10);
    struct Case {
        const char *name;
        Widget *container;
        Widget *child;
        int place;
    } refused[] = {
        {"null container", nullptr, child, -1}, {"null child", box, nullptr, -1},
        {"place below -1", box, child, -2},     {"leaf", leaf, child, -1},
        {"tab layout", tab, child, -1},         {"no add slot", slotless, child, -1},
    };
    for (const Case &c : refused) {
        EXPECT_EQ(wPlaceWidget(c.container, c.child, c.place), 0) << c.name;
        // This reads the test's own `child`, not `c.child`, which is null in one of the rows.
        EXPECT_EQ(child->parent, nullptr) << c.name;
    }
    EXPECT_EQ(wLayout_GetNumberOfChilds(box), 0);
    EXPECT_EQ(wLayout_GetNumberOfChilds(tab), 0);
    // Each placement was refused, so no widget owns another and each has to be closed by itself.
    for (Widget *w : {box, tab, slotless, leaf, child}) wCloseWidget(w);
}

TEST_F(GeometryTest, PlaceWidgetHandsThePlaceToTheAddSlotAndAdoptsTheChild) {
    Widget *box = NewBox(0, 0, 320, 240);
    Widget *a = NewPatch(0, 0, 10, 10);
    Widget *b = NewPatch(0, 0, 10, 10);
    EXPECT_EQ(wAddWidget(box, a), 1);
    EXPECT_EQ(a->parent, box);
    EXPECT_EQ(wPlaceWidget(box, b, 0), 1);  // the box replaces slot 0
    EXPECT_EQ(b->parent, box);
    EXPECT_EQ(wLayout_GetNumberOfChilds(box), 1);
    // The count stays 1 because `b` took over the slot of `a` instead of being appended behind it.
    EXPECT_EQ(wLayout_GetChildsList(box)[0], b);
    // An add slot that refuses leaves the child without parent.
    Widget *frame = NewFrame(WIDGET_DIALOG, 0, 0, 320, 240);
    Widget *c = NewPatch(0, 0, 10, 10);
    EXPECT_EQ(wPlaceWidget(frame, c, 0), 0);
    EXPECT_EQ(c->parent, nullptr);
    // `a` lost its slot to `b`, and the frame and `c` have no parent, so closing from the box down
    // could not reach them. Registering them with the box's construct hands them to the
    // wCloseConstruct below.
    wNewConstruct(box);
    wAddWidgetToConstruct(box->construct, a);
    wAddWidgetToConstruct(box->construct, frame);
    wAddWidgetToConstruct(box->construct, c);
    wCloseConstruct(box);
}

// ---- Rectangles ----

TEST_F(GeometryTest, SetWidthAndHeightCentreTheWidgetOnTheScreen) {
    // The start is (screen - size) / 2 on a screen of 320 by 240. Size 101 gives 219 / 2 = 109 and
    // 139 / 2 = 69, with the half dropped; size 320 gives x 0 and y -80 / 2 = -40, so a widget
    // taller than the screen overhangs it evenly.
    struct Case {
        int size;
        int x;  // for that width
        int y;  // for that height
    } cases[] = {{101, 109, 69}, {100, 110, 70}, {320, 0, -40}, {0, 160, 120}};
    for (const Case &c : cases) {
        Widget *w = NewPatch(5, 5, 5, 5);
        // Both modes start at 1 so that the zeros checked below must come from wSetSize.
        w->widthMode = w->heightMode = 1;
        wSetSize(w, c.size, c.size);
        EXPECT_EQ(w->rect.w, c.size);
        EXPECT_EQ(w->rect.x, c.x) << "width " << c.size;
        EXPECT_EQ(w->rect.h, c.size);
        EXPECT_EQ(w->rect.y, c.y) << "height " << c.size;
        EXPECT_EQ(w->widthMode, 0);
        EXPECT_EQ(w->heightMode, 0);
        wCloseWidget(w);
    }
}

TEST_F(GeometryTest, PositionSettersSetTheRectangleAndModes) {
    Widget *w = NewPatch(1, 2, 3, 4);
    w->widthMode = 1;
    w->heightMode = 2;
    // wSetSpot moves only the corner: the size and the modes have to survive it, unlike with
    // wSetPosition below, which also puts both modes back to 0.
    wSetSpot(w, 30, 40);
    EXPECT_EQ(w->rect.x, 30);
    EXPECT_EQ(w->rect.y, 40);
    EXPECT_EQ(w->rect.w, 3);
    EXPECT_EQ(w->widthMode, 1);
    wSetPosition(w, -5, 6, 70, 80);
    SDL_Rect r = wGetPosition(w);
    EXPECT_EQ(r.x, -5);
    EXPECT_EQ(r.y, 6);
    EXPECT_EQ(r.w, 70);
    EXPECT_EQ(r.h, 80);
    EXPECT_EQ(w->widthMode + w->heightMode, 0);
    w->widthMode = 1;
    wSetPositionR(w, Rect(7, 8, 9, 10));
    // The sum covers all four fields at once: 7 + 8 + 9 + 10 = 34.
    EXPECT_EQ(w->rect.x + w->rect.y + w->rect.w + w->rect.h, 34);
    EXPECT_EQ(w->widthMode, 0);
    SDL_Rect zero = wGetPosition(nullptr);
    // The bitwise OR is 0 only when every field is 0, so a null widget yields an empty rectangle
    // at the origin.
    EXPECT_EQ(zero.x | zero.y | zero.w | zero.h, 0);
    wCloseWidget(w);
}

// One row states the rule for either axis: `mode` goes to widthMode or heightMode, `extent` to the
// width or height, and `centre` to the matching flag of wFindBounds.
struct Fit {
    int mode;
    int extent;
    int centre;
    // Centred, this is 10 + (80 - extent) / 2. Extent 60 gives 10 + 10 = 20; extent 103 gives 10 +
    // (-23 / 2) = 10 - 11 = -1, where rounding down would give -2.
    int start;       // expected start
    int extentAfter; // expected extent
};

// Area from 10 to 90 on the axis under test.
const Fit kFits[] = {
    {0, 60, 0, 10, 60},   // kept, at the start
    {0, 60, 1, 20, 60},   // kept, centred
    {0, 103, 1, -1, 103}, // wider: overhangs, truncating toward zero
    {0, 103, 0, 10, 103},
    {1, 30, 1, 10, 80},   // takes the area
    {1, 130, 0, 10, 80},
    {2, 100, 0, 10, 80},  // too wide: takes the area whatever the centring
    {2, 100, 1, 10, 80},
    {2, 60, 1, 20, 60},   // fits: kept and centred
    {2, 60, 0, 10, 60},
    {2, 80, 1, 10, 80},
};

TEST_F(GeometryTest, FindBoundsFitsEachAxisByItsMode) {
    // The area is the same on both axes, which lets a single table serve the horizontal and the
    // vertical pass.
    const SDL_Rect area = Rect(10, 10, 80, 80);
    for (const Fit &f : kFits) {
        // Horizontal: the other axis is left at its start.
        Widget *w = NewPatch(0, 0, f.extent, 20);
        w->widthMode = f.mode;
        wFindBounds(w, area, f.centre, 0);
        EXPECT_EQ(w->rect.x, f.start) << "mode " << f.mode << " w " << f.extent << " centre " << f.centre;
        EXPECT_EQ(w->rect.w, f.extentAfter) << "mode " << f.mode << " w " << f.extent;
        EXPECT_EQ(w->rect.y, 10);
        EXPECT_EQ(w->rect.h, 20);
        // Vertical, the same rules with the other fields.
        wSetPosition(w, 0, 0, 20, f.extent);
        // This has to follow wSetPosition, which resets both modes. The width mode of the first
        // half is gone by then, so the width is kept and x rests at the area's start.
        w->heightMode = f.mode;
        wFindBounds(w, area, 0, f.centre);
        EXPECT_EQ(w->rect.y, f.start) << "mode " << f.mode << " h " << f.extent << " centre " << f.centre;
        EXPECT_EQ(w->rect.h, f.extentAfter) << "mode " << f.mode << " h " << f.extent;
        EXPECT_EQ(w->rect.x, 10);
        wCloseWidget(w);
    }
    // There is no result to check here: a null widget just has to be accepted without a crash.
    wFindBounds(nullptr, area, 1, 1);
}

// ---- Drawing one widget ----

TEST_F(GeometryTest, DrawWidgetRegistersThroughTheNearestAncestorWithAConstruct) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *inner = NewBox(10, 10, 200, 200);
    Widget *leaf = NewPatch(20, 20, 30, 30);
    wAddWidget(root, inner);
    wAddWidget(inner, leaf);
    wDrawWidget(leaf);  // nobody has a construct yet
    EXPECT_EQ(DrawsOf(leaf), 0);
    EXPECT_EQ(leaf->construct, nullptr);
    // Unlike wDrawWidget above, this creates the construct when the root has none, so the leaf's
    // first counted draw happens here.
    wDrawConstruct(root, nullptr);  // the boxes draw, and so register, their children
    EXPECT_EQ(inner->construct, root->construct);
    EXPECT_EQ(leaf->construct, root->construct);
    EXPECT_EQ(DrawsOf(leaf), 1);
    wCloseConstruct(root);

    // A widget drawn on its own is registered, not its parents.
    Widget *top = NewBox(0, 0, 320, 240);
    Widget *middle = NewBox(10, 10, 200, 200);
    Widget *bottom = NewPatch(20, 20, 30, 30);
    wAddWidget(top, middle);
    wAddWidget(middle, bottom);
    wNewConstruct(top);
    // wNewConstruct sets no theme, and widgets of a construct without one are not drawn, so the
    // draw count below would stay 0 without this line.
    top->construct->theme = wDefaultTheme();
    wDrawWidget(bottom);
    EXPECT_EQ(bottom->construct, top->construct);
    // The search for a construct climbed from `bottom` past `middle` to `top` and left nothing
    // behind on the way.
    EXPECT_EQ(middle->construct, nullptr);
    EXPECT_EQ(DrawsOf(bottom), 1);
    wCloseConstruct(top);
}

TEST_F(GeometryTest, DrawingTheRootStartsACountOfActivableChildren) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *leaf = NewPatch(20, 20, 30, 30);
    wAddWidget(root, leaf);
    wDrawConstruct(root, nullptr);
    Construct *c = root->construct;
    // Zeroed by hand so that the value read after each redraw shows what that redraw did: the leaf
    // alone leaves it at 0, while the root sets it afresh.
    c->singleActivable = 0;
    wDrawWidget(leaf);
    EXPECT_EQ(c->singleActivable, 0);
    wDrawWidget(root);
    EXPECT_EQ(c->singleActivable, 1);
    wCloseConstruct(root);
}

TEST_F(GeometryTest, ConstructWithoutThemeDrawsNothing) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *leaf = NewPatch(20, 20, 30, 30);
    SetPatchColour(leaf, 200, 0, 0);
    wSetDynamism(leaf, 1);
    wAddWidget(root, leaf);
    wNewConstruct(root);
    FillScreen(0, 0, 200);
    // Each drawing function is called directly, because a root that draws nothing would not show
    // whether the others check for a theme themselves.
    wDrawWidget(root);
    wDrawWidget(leaf);
    wDrawBounds(leaf);
    wDrawBackground(leaf);
    EXPECT_EQ(DrawsOf(root), 0);
    EXPECT_EQ(DrawsOf(leaf), 0);
    // A step of 7 is finer than the leaf's 30 by 30 pixels, so several samples fall inside it.
    // ASSERT stops at the first wrong pixel instead of reporting hundreds.
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 320; x += 7) ASSERT_EQ(ScreenPixel(x, y), Stored(0, 0, 200)) << x << "," << y;
    wCloseConstruct(root);
}

// ---- Backgrounds ----

TEST_F(GeometryTest, ChildWithoutBackgroundShowsItsSliceOfTheParentsGradient) {
    // The child starts 50 rows below the parent's top, halfway down the gradient, so a slice of
    // the parent's gradient and a gradient of the child's own would look clearly different.
    Widget *parent = NewBox(40, 40, 200, 100);
    Widget *child = NewPatch(60, 90, 50, 20);
    Background *gradient = wBackgroundColor(RGB(0, 0, 0), RGB(250, 250, 250), 1);
    wSetBackground(parent, gradient);
    wAddWidget(parent, child);
    wDrawConstruct(parent, nullptr);

    // Green cannot occur in a gradient from black to near white, so pixels left unpainted stand
    // out from painted ones.
    FillScreen(10, 200, 10);
    wDrawBackground(child);
    std::vector<Rgb> painted = Column(70, 90, 110);
    // Only the child's rectangle is painted.
    EXPECT_EQ(ScreenPixel(59, 95), Stored(10, 200, 10));
    // The child covers x 60 to 109 and y 90 to 109. The four probes lie one pixel outside its
    // left, right, top and bottom edges.
    EXPECT_EQ(ScreenPixel(110, 95), Stored(10, 200, 10));
    EXPECT_EQ(ScreenPixel(70, 89), Stored(10, 200, 10));
    EXPECT_EQ(ScreenPixel(70, 110), Stored(10, 200, 10));
    // The rows are the parent's rows 50 to 69, not a gradient of 20 rows.
    EXPECT_NE(painted.front(), Stored(0, 0, 0));
    FillScreen(10, 200, 10);
    // The reference is the gradient painted over the parent's full rectangle; the child's column
    // must match it row for row.
    SDL_Rect whole = parent->rect;
    wBG_Draw(gradient, &whole);
    EXPECT_EQ(painted, Column(70, 90, 110));
    // The clip rectangle is given back.
    SDL_Rect clip;
    // Were the clip still narrowed to the child, whatever is drawn next would be cut off at its
    // edges.
    SDL_GetClipRect(screen, &clip);
    EXPECT_EQ(clip.w, 320);
    EXPECT_EQ(clip.h, 240);
    wCloseConstruct(parent);
}

TEST_F(GeometryTest, RootWithoutBackgroundShowsTheThemesBar) {
    Widget *root = NewBox(20, 30, 100, 60);
    Widget *child = NewPatch(40, 50, 30, 30);
    wAddWidget(root, child);
    wDrawConstruct(root, nullptr);
    Theme *theme = root->construct->theme;
    ASSERT_NE(theme, nullptr);
    // The colours expected below hold for this kind of background only, so another kind ends the
    // test here.
    ASSERT_EQ(theme->background->kind, 4);
    // The bar's first row is its first colour, its middle row its second.
    EXPECT_EQ(ScreenPixel(25, 30), Stored(99, 162, 181));
    // The root starts at y 30 and is 60 high, so its middle row is 30 + 60 / 2 = 60. Column 25
    // lies left of the child, where only the root painted.
    EXPECT_EQ(ScreenPixel(25, 60), Stored(214, 235, 235));
    // The child shows the bar of the root's rectangle.
    std::vector<Rgb> behindChild = Column(50, 50, 80);
    // Wiping the screen makes the second reading depend on the reference bar alone, not on what
    // the first drawing left.
    FillScreen(0, 0, 0);
    SDL_Rect rootRect = root->rect;
    wBG_Draw(theme->background, &rootRect);
    EXPECT_EQ(behindChild, Column(50, 50, 80));
    wCloseConstruct(root);
}

TEST_F(GeometryTest, OwnBackgroundCoversTheWidgetsRectangle) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *child = NewPatch(30, 40, 20, 10);
    wSetBackground(child, wBackgroundColor(RGB(0, 250, 0), 0, 0));
    wAddWidget(root, child);
    wDrawConstruct(root, nullptr);
    // Wipes what wDrawConstruct painted, so the green found below can only come from the direct
    // call.
    FillScreen(0, 0, 0);
    wDrawBackground(child);
    EXPECT_EQ(ScreenPixel(30, 40), Stored(0, 250, 0));
    // The last covered pixel is (30 + 20 - 1, 40 + 10 - 1) = (49, 49), and x 50 is the first
    // column outside.
    EXPECT_EQ(ScreenPixel(49, 49), Stored(0, 250, 0));
    EXPECT_EQ(ScreenPixel(50, 49), Stored(0, 0, 0));
    wCloseConstruct(root);
}

// ---- Focus frame ----

TEST_F(GeometryTest, FocusFrameIsTwoRingsInTheThemesBoundsColours) {
    // A displayBounds of 1 frames the leaf on every draw, 0 leaves the frame to an explicit
    // wDrawBounds, and -1 suppresses it even then.
    struct Case {
        int displayBounds;
        bool framedByDraw;
        bool framedByDrawBounds;
    } cases[] = {{1, true, true}, {0, false, true}, {-1, false, false}};
    for (const Case &c : cases) {
        Widget *root = NewBox(0, 0, 320, 240);
        Widget *leaf = NewPatch(100, 100, 40, 30);
        SetPatchColour(leaf, 250, 250, 250);
        leaf->displayBounds = c.displayBounds;
        wAddWidget(root, leaf);
        wDrawConstruct(root, nullptr);
        Theme *theme = root->construct->theme;
        const Rgb outer = ColourRgb(theme->boundsColor), inner = ColourRgb(theme->boundsInnerColor);
        const Rgb plain = Stored(250, 250, 250);
        // Pass 0 checks what wDrawConstruct left on the screen; pass 1 repaints the leaf and then
        // asks for the frame explicitly.
        for (int pass = 0; pass < 2; ++pass) {
            bool framed = pass == 0 ? c.framedByDraw : c.framedByDrawBounds;
            if (pass == 1) {
                wDrawWidget(leaf);
                wDrawBounds(leaf);
            }
            const char *how = pass == 0 ? "drawn" : "wDrawBounds";
            // The leaf covers x 100 to 139 and y 100 to 129, and the outer ring runs along those
            // edges. The inner ring lies one pixel further in, at 101 to 138 and 101 to 128, which
            // makes (102, 102) the first pixel inside both.
            EXPECT_EQ(ScreenPixel(100, 100), framed ? outer : plain) << c.displayBounds << " " << how;
            EXPECT_EQ(ScreenPixel(139, 129), framed ? outer : plain) << c.displayBounds << " " << how;
            EXPECT_EQ(ScreenPixel(120, 129), framed ? outer : plain) << c.displayBounds << " " << how;
            EXPECT_EQ(ScreenPixel(101, 101), framed ? inner : plain) << c.displayBounds << " " << how;
            EXPECT_EQ(ScreenPixel(138, 128), framed ? inner : plain) << c.displayBounds << " " << how;
            EXPECT_EQ(ScreenPixel(101, 115), framed ? inner : plain) << c.displayBounds << " " << how;
            EXPECT_EQ(ScreenPixel(102, 102), plain) << c.displayBounds << " " << how;
        }
        wCloseConstruct(root);
    }
}

TEST_F(GeometryTest, DisplayBoundsLeavesAnActivableLeafAlone) {
    Widget *activable = NewPatch(0, 0, 20, 20);
    wSetDynamism(activable, 1);
    Widget *passive = NewPatch(0, 0, 20, 20);
    Widget *box = NewBox(0, 0, 20, 20);
    // Being activable is not enough for wDisplayBounds to leave a widget alone: this box is a
    // container, so its field is set like that of the passive leaf.
    box->dynamism = 1;
    wDisplayBounds(activable, 1);
    wDisplayBounds(passive, 1);
    wDisplayBounds(box, 1);
    EXPECT_EQ(activable->displayBounds, 0);
    EXPECT_EQ(passive->displayBounds, 1);
    EXPECT_EQ(box->displayBounds, 1);
    wDisplayBounds(nullptr, 1);
    for (Widget *w : {activable, passive, box}) wCloseWidget(w);
}

// ---- Whole constructs ----

TEST_F(GeometryTest, DrawConstructTwiceTakesTheScreenOnceAndKeepsItsTheme) {
    // The green is what the construct must save from under its red root, so the two can be told
    // apart in the saved image.
    FillScreen(0, 200, 0);
    Theme *theme = wDefaultTheme();
    Widget *root = NewPatch(50, 50, 60, 40);
    SetPatchColour(root, 200, 0, 0);
    // Flips are counted from here, so only the draws of this test enter the difference below.
    long flips = FlipCount();
    wDrawConstruct(root, theme);
    Construct *c = root->construct;
    ASSERT_NE(c, nullptr);
    SDL_Surface *saved = c->savedImage;
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 60);
    EXPECT_EQ(saved->h, 40);
    EXPECT_EQ(saved->format->BitsPerPixel, 16);
    EXPECT_EQ(ScreenPixel(60, 60), Stored(200, 0, 0));
    wDrawConstruct(root, theme);
    EXPECT_EQ(c->savedImage, saved);
    // Pixel (10, 10) of the saved image is (60, 60) on the screen. Had the second draw saved the
    // screen again, the root's own red would be here.
    EXPECT_EQ(PixelAt(saved, 10, 10), Stored(0, 200, 0));
    EXPECT_EQ(c->theme, theme);
    EXPECT_EQ(FlipCount() - flips, 2);
    wDrawConstruct(root, nullptr);  // no theme asked: the current one stays
    EXPECT_EQ(c->theme, theme);
    EXPECT_EQ(nSDL_DrawString(screen, theme->font, 0, 0, "A"), 0);  // still open
    wCloseConstruct(root);
}

TEST_F(GeometryTest, DrawConstructWithAnotherThemeReplacesTheCurrentOne) {
    Widget *root = NewPatch(50, 50, 60, 40);
    wDrawConstruct(root, nullptr);
    // This pointer is good only until the next draw, which closes the theme it refers to.
    Theme *first = root->construct->theme;
    ASSERT_NE(first, nullptr);
    Theme *second = wDefaultTheme();
    wDrawConstruct(root, second);  // the default theme is closed (else it leaks)
    EXPECT_EQ(root->construct->theme, second);
    // `second` belongs to the construct since the draw above, so it must not be closed separately.
    wCloseConstruct(root);
}

TEST_F(GeometryTest, MoveConstructUncoversTheOldPlaceAndSavesTheNewOne) {
    FillScreen(0, 200, 0);
    Widget *root = NewPatch(10, 10, 50, 50);
    SetPatchColour(root, 200, 0, 0);
    wDrawConstruct(root, nullptr);
    long flips = FlipCount();
    // The size changes along with the place, so the old saved image of 50 by 50 cannot be reused
    // for the new rectangle.
    wMoveConstruct(root, 100, 120, 60, 40);
    EXPECT_EQ(ScreenPixel(20, 20), Stored(0, 200, 0));
    EXPECT_EQ(ScreenPixel(110, 130), Stored(200, 0, 0));
    EXPECT_EQ(root->rect.x, 100);
    EXPECT_EQ(root->rect.w, 60);
    SDL_Surface *saved = root->construct->savedImage;
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 60);
    EXPECT_EQ(saved->h, 40);
    // The saved image has to hold the ground below the new place, not the root; the next move and
    // the close both paint it back.
    EXPECT_EQ(PixelAt(saved, 5, 5), Stored(0, 200, 0));
    // A move paints without flipping, so showing the result is up to the caller.
    EXPECT_EQ(FlipCount(), flips);
    wMoveConstructR(root, Rect(0, 0, 20, 20));
    EXPECT_EQ(ScreenPixel(110, 130), Stored(0, 200, 0));
    EXPECT_EQ(ScreenPixel(5, 5), Stored(200, 0, 0));
    wCloseConstruct(root);
    EXPECT_EQ(ScreenPixel(5, 5), Stored(0, 200, 0));
}

TEST_F(GeometryTest, MoveConstructWithoutSavedScreenOnlyMovesTheRoot) {
    Widget *root = NewPatch(10, 10, 50, 50);
    // A construct that was never drawn has no saved image, so the move has nothing to put back and
    // must not take one either.
    wNewConstruct(root);
    wMoveConstruct(root, 30, 40, 20, 10);
    EXPECT_EQ(root->rect.x, 30);
    EXPECT_EQ(root->rect.y, 40);
    EXPECT_EQ(root->rect.w, 20);
    EXPECT_EQ(root->rect.h, 10);
    EXPECT_EQ(root->construct->savedImage, nullptr);
    Widget *lone = NewPatch(10, 10, 50, 50);
    wMoveConstruct(lone, 30, 40, 20, 10);  // no construct: nothing
    EXPECT_EQ(lone->rect.x, 10);
    wCloseWidget(lone);
    wCloseConstruct(root);
}

TEST_F(GeometryTest, NullRootsAndWidgetsDrawNothing) {
    FillScreen(0, 0, 200);
    wDrawConstruct(nullptr, nullptr);
    wDrawWidget(nullptr);
    wDrawBounds(nullptr);
    wDrawBackground(nullptr);
    wMoveConstruct(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(ScreenPixel(0, 0), Stored(0, 0, 200));
    // Compared with zero and not with an earlier reading, so nothing in this test may flip before
    // this point.
    EXPECT_EQ(FlipCount(), 0);
}

}  // namespace
