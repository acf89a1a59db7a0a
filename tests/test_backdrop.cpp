// A background is not painted twice over the same pixels. Containers hand
// the background they painted down to children that would paint it again;
// the screen drawn so is the screen drawn with every child painting its own,
// over a table of trees, among them trees where something has drawn over a
// child's rectangle first. And the kinds that say their drawing stays inside
// their rectangle keep to it, at every size and in every state tried, so the
// clip the core puts around them changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/backdrop.h"
#include "core/internal.h"
#include "core/kind.h"
#include "list_helpers.h"
#include "padkit/List.h"
#include "padkit/ScrolledLayout.h"

namespace {

class BackdropTest : public ScreenTest {
protected:
    void TearDown() override {
        padkit::EnableHandDowns(true);
        ScreenTest::TearDown();
    }
};

// A screen of changing pixels, so that a pixel left unpainted shows; `turn`
// gives another pattern, so that no colour drawn can hide by matching both.
void Pattern(SDL_Surface *screen, int turn) {
    SDL_SetClipRect(screen, nullptr);
    for (int y = 0; y < screen->h; ++y) {
        SDL_Rect row = {0, Sint16(y), Uint16(screen->w), 1};
        SDL_FillRect(screen, &row,
                     SDL_MapRGB(screen->format, Uint8(y * 5 + turn * 90), Uint8(200 - y), Uint8(y * 11 + turn)));
    }
}

// Pixels that changed outside `rect` when `draw` ran, over both patterns.
int ChangedOutside(SDL_Surface *screen, SDL_Rect rect, const std::function<void()> &draw) {
    int changed = 0;
    for (int turn = 0; turn < 2; ++turn) {
        Pattern(screen, turn);
        SDL_Surface *before = listtest::CopyScreen();
        draw();
        SDL_SetClipRect(screen, nullptr);
        SDL_Rect inside;
        const SDL_Rect all = listtest::Rect(0, 0, screen->w, screen->h);
        IntersectRects(&inside, &rect, &all);
        changed += listtest::Differences(before, screen, all) - listtest::Differences(before, screen, inside);
        SDL_FreeSurface(before);
    }
    return changed;
}

struct InsideCase {
    const char *name;
    std::function<Widget *()> make;
    // The states to draw it in: each call sets the next one and gives false
    // when there are no more.
    std::function<bool(Widget *, int)> state;
};

// The screen after `draw`, over the first pattern; freed with SDL_FreeSurface.
SDL_Surface *DrawnOver(SDL_Surface *screen, const std::function<void()> &draw) {
    Pattern(screen, 0);
    draw();
    SDL_SetClipRect(screen, nullptr);
    return listtest::CopyScreen();
}

bool OneState(Widget *, int n) { return n == 0; }

bool ListStates(Widget *list, int n) {
    if (n >= 6) return false;
    ListArgs *args = listtest::Args(list);
    args->state = n % 3;
    args->first = n < 3 || !args->menu || args->menu->count < 10 ? 0 : 7;
    args->cursor = n % 2;
    return true;
}

// Empty, half and full.
bool BarStates(Widget *bar, int n) {
    if (n >= 3) return false;
    wPBar_SetValue(bar, n * 5);
    return true;
}

// A client drawing that stands in for a label's own and calls it, after
// painting a bar from the label's top to 20 pixels below its bottom.
void PastTheBottomThenLabel(Widget *label) {
    SDL_Surface *video = SDL_GetVideoSurface();
    SDL_Rect bar = listtest::Rect(label->rect.x + 4, label->rect.y, 30, label->rect.h + 20);
    SDL_FillRect(video, &bar, SDL_MapRGB(video->format, 250, 0, 250));
    DrawLabel(label);
}

// Ticked and not, with the box at either end and the text at the top,
// the middle and the bottom.
bool CheckStates(Widget *check, int n) {
    static const int alignments[] = {0, 1, 5, 8};
    if (n >= 4) return false;
    wCheck_Set(check, n % 2);
    static_cast<CheckArgs *>(check->args)->alignment = alignments[n];
    return true;
}

// A 16-bit picture of one colour.
SDL_Surface *Tile(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface *tile = SDL_CreateRGBSurface(0, w, h, 16, 0, 0, 0, 0);
    SDL_FillRect(tile, nullptr, SDL_MapRGB(tile->format, r, g, b));
    return tile;
}

// Seven pictures in rows of three, two rows and two columns shown; the
// second picture is replaced by one far larger than its cell.
Widget *MapOfTiles() {
    Widget *map = wMap(2, 3, 2, 3, 2, 0);
    for (int i = 0; i < 7; ++i) wMap_AddElement(map, Tile(16, 12, 200, Uint8(i * 30), 40), nullptr);
    MapElement *second = wMap_GetElementStruct(map, 1);
    SDL_FreeSurface(second->image);  // replaced pictures are not the map's to free
    wMap_SetElementImage(map, 1, Tile(90, 70, 20, 20, 220), nullptr);
    return map;
}

// The window scrolled or not, focused or not, an element selected or not.
bool MapStates(Widget *map, int n) {
    if (n >= 4) return false;
    MapArgs *args = static_cast<MapArgs *>(map->args);
    args->firstColumn = n % 2;
    args->firstRow = n / 2;
    args->focused = n % 2;
    args->elements[1].selected = args->elements[4].selected = n < 2;
    return true;
}

const InsideCase kInside[] = {
    {"label", [] { return wLabel("Files in the folder", 0); }, OneState},
    {"right label", [] { return wLabel("Right\nand two lines", 2); }, OneState},
    {"button", [] { return wButton("Cancel", 0); }, OneState},
    {"list", [] { return wList(listtest::Numbered("L", 4)); }, ListStates},
    {"box list", [] { return wBoxList(listtest::Numbered("M", 3), 5, 1); }, ListStates},
    {"scrolling box list", [] { return wBoxList(listtest::Numbered("M", 30), 5, 1); }, ListStates},
    {"explorer", [] { return wBoxExplorer("/", nullptr, 4); }, ListStates},
    {"progress bar", [] { return wProgressBar(10, 4, RGB(200, 0, 0), RGB(0, 0, 200)); }, BarStates},
    {"vertical progress bar", [] { return wProgressBarV(10, 4, RGB(200, 0, 0), RGB(0, 0, 200)); },
     BarStates},
    {"active progress bar", [] { return wActiveProgressBar(10, 4, RGB(200, 0, 0), RGB(0, 0, 200)); },
     BarStates},
    {"one-letter check box", [] { return wCheck("W", 1); }, CheckStates},
    {"check box of two long lines", [] { return wCheck("Sound and music\nfor every screen", 1); },
     CheckStates},
    {"map", MapOfTiles, MapStates},
    {"table", [] { return wTable(3, 2, "-i-s-f-i", 1, "two", 3.5, -4); }, OneState},
    {"scrolling table", [] { return wTable(2, 3, "-i-i-i-i-i-i-i-i-i", 1, 2, 3, 4, 5, 6, 7, 8, 9); },
     OneState},
};

// Widgets of those kinds whose drawing a client replaced: the core draws
// them as it draws any client drawing, without a clip.
const InsideCase kStandIns[] = {
    {"label drawn by a client past its bottom",
     [] {
         Widget *label = wLabel("client", 0);
         label->drawFn = PastTheBottomThenLabel;
         return label;
     },
     OneState},
};

}  // namespace

struct Size {
    int w, h;
};

// Draws each case's widget, alone in a layout, at every size, with and
// without its frame, in each of its states: `check` is called for each,
// and the count of calls given.
int DrawEveryWay(const std::vector<InsideCase> &cases, const std::vector<Size> &sizes,
                 const std::function<void(Widget *, int bounds, const std::string &what)> &check) {
    int drawn = 0;
    for (const InsideCase &c : cases) {
        SCOPED_TRACE(c.name);
        Widget *root = wBasicLayout(0);
        Widget *widget = c.make();
        EXPECT_TRUE(wAddWidget(root, widget));
        wDrawConstruct(root, nullptr);
        for (const Size &size : sizes)
            for (int bounds : {0, 1})
                for (int n = 0; c.state(widget, n); ++n) {
                    wSetPosition(widget, 10, 20, size.w, size.h);
                    widget->displayBounds = bounds;
                    check(widget, bounds,
                          std::to_string(size.w) + " x " + std::to_string(size.h) + ", bounds " +
                              std::to_string(bounds) + ", state " + std::to_string(n));
                    ++drawn;
                }
        wConstruct_DontSaveImage(wGetConstruct(root));
        wCloseConstruct(root);
    }
    return drawn;
}

TEST_F(BackdropTest, KindsThatSayTheyDrawInsideTheirRectangleDo) {
    const std::vector<InsideCase> cases(std::begin(kInside), std::end(kInside));
    for (const InsideCase &c : cases) {
        Widget *widget = c.make();
        EXPECT_TRUE(padkit_KindHas(widget, KIND_DRAWS_INSIDE)) << c.name;
        Dispose(widget);
    }
    const int drawn = DrawEveryWay(
        cases, {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {4, 30}, {30, 4}, {11, 9}, {40, 12}, {80, 20}, {120, 64}, {300, 200}},
        [&](Widget *widget, int bounds, const std::string &what) {
            const int outside = ChangedOutside(screen, widget->rect, [&] {
                widget->drawFn(widget);
                if (bounds) wDrawBounds(widget);
            });
            EXPECT_EQ(outside, 0) << what;
        });
    EXPECT_GT(drawn, 300);
}

// The core's drawing of such a kind, under its clip, against the same
// drawing without it: the background, the widget's drawing function and the
// frame, each as it draws itself. Rectangles that pass 32767 are among them:
// a line drawn there wraps round to the far side of the 16-bit range, onto
// the screen left of or above the widget. So are widgets of those kinds
// drawn by a client.
TEST_F(BackdropTest, TheClipAroundKindsThatDrawInsideChangesNoPixel) {
    std::vector<InsideCase> cases(std::begin(kInside), std::end(kInside));
    cases.insert(cases.end(), std::begin(kStandIns), std::end(kStandIns));
    const int drawn = DrawEveryWay(
        cases, {{0, 0}, {3, 3}, {11, 9}, {40, 12}, {120, 64}, {65535, 30}, {30, 65535}, {65530, 65530}},
        [&](Widget *widget, int bounds, const std::string &what) {
            SDL_Surface *plain = DrawnOver(screen, [&] {
                wDrawBackground(widget);
                widget->drawFn(widget);
                if (bounds) wDrawBounds(widget);
            });
            SDL_Surface *core = DrawnOver(screen, [&] { wDrawWidget(widget); });
            EXPECT_EQ(listtest::Differences(plain, core, listtest::Rect(0, 0, 320, 240)), 0) << what;
            SDL_FreeSurface(plain);
            SDL_FreeSurface(core);
        });
    EXPECT_GT(drawn, 200);
}

namespace {

// ---- Trees drawn with and without hand-downs ----

// A client drawing that paints a bar from its panel's left edge to 80 pixels
// below its bottom: over whatever the layout places next.
void DrawPastTheBottom(Widget *panel) {
    SDL_Rect bar = listtest::Rect(panel->rect.x, panel->rect.y, 20, panel->rect.h + 80);
    SDL_FillRect(SDL_GetVideoSurface(), &bar, SDL_MapRGB(SDL_GetVideoSurface()->format, 250, 250, 0));
}

Widget *Panel(int w, int h) {
    Widget *panel = wPanel(0);
    wPanel_Connect(panel, DrawPastTheBottom);
    panel->widthMode = panel->heightMode = 0;
    panel->rect.w = Uint16(w);
    panel->rect.h = Uint16(h);
    return panel;
}

// The open box's widgets, over the root folder.
Widget *OpenBox() {
    Widget *dialog = wDialog2("Open", "Open", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    wAddWidget(layout, wLabel("/some/folder", 0));
    wAddWidget(layout, wBoxExplorer("/", nullptr, 10));
    wAddWidget(layout, wRequest("Files :", "*", 0, 32));
    wSetSize(dialog, 300, 210);
    return dialog;
}

// A label, a client panel drawing past its bottom, and a label and a button
// under its bar.
Widget *ClientPastItsBottom() {
    Widget *layout = wBasicLayout(0);
    wAddWidget(layout, wLabel("before", 0));
    wAddWidget(layout, Panel(120, 20));
    wAddWidget(layout, wLabel("under the bar", 0));
    wAddWidget(layout, wButton("under it too", 0));
    return layout;
}

// A dialog with a label taller than the room between its title and its
// buttons, centred there, so that it reaches over both.
Widget *TallDialog() {
    Widget *dialog = wDialog2("Tall", "OK", "Cancel");
    Widget *label = wLabel("tall\nlabel\nof\nmany\nlines", 0);
    wAddWidget(dialog, label);
    wSetSize(dialog, 200, 60);
    label->heightMode = 0;
    label->rect.h = 50;
    return dialog;
}

// A window holding a layout of a grid (a client panel drawing past its
// bottom, a button, a label under the panel, a label) and a cardinal layout
// of five labels.
Widget *WindowOfLayouts() {
         Widget *window = wWindow("Window");
         Widget *outer = wBasicLayout(0);
         wAddWidget(window, outer);
         Widget *grid = wGridLayout(2, 2, 0);
         grid->heightMode = 0;
         grid->rect.h = 110;
         wAddWidget(outer, grid);
         wAddWidget(grid, Panel(30, 12));
         wAddWidget(grid, wButton("a", 0));
         wAddWidget(grid, wLabel("under the panel's bar", 0));
         wAddWidget(grid, wLabel("b", 0));
         Widget *compass = wCardinalLayout(0);
         wAddWidget(outer, compass);
         const char *texts[] = {"north", "south", "west", "east", "centre"};
         for (int slot = 0; slot < 5; ++slot) wPlaceWidget(compass, wLabel(texts[slot], 0), slot);
         return window;
     }

// A client drawing that stands in for a kind's own and calls it: a band
// across the layout first, over where its children go.
void BandThenLayout(Widget *layout) {
    SDL_Surface *video = SDL_GetVideoSurface();
    SDL_Rect band = listtest::Rect(layout->rect.x, layout->rect.y + 10, layout->rect.w, 30);
    SDL_FillRect(video, &band, SDL_MapRGB(video->format, 0, 250, 250));
    DrawBasicLayout(layout);
}

// A dialog of a layout drawn by BandThenLayout, holding a label drawn by
// PastTheBottomThenLabel, a label and a button.
Widget *ClientsCallingTheKinds() {
    Widget *dialog = wDialog2("Clients", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    layout->drawFn = BandThenLayout;
    Widget *first = wLabel("first", 0);
    first->drawFn = PastTheBottomThenLabel;
    wAddWidget(layout, first);
    wAddWidget(layout, wLabel("second", 0));
    wAddWidget(layout, wButton("third", 0));
    return dialog;
}

struct TreeCase {
    const char *name;
    std::function<Widget *()> make;
    bool handsDown;  // whether some painting must be left out
};

const TreeCase kTrees[] = {
    {"the open box", OpenBox, true},
    {"the open box, the dialog with a background of its own",
     [] {
         Widget *dialog = OpenBox();
         wSetBackground(dialog, wBackgroundColor(RGB(250, 20, 20), RGB(20, 20, 250), 2));
         return dialog;
     },
     true},
    {"a layout with a halo of its own in a dialog",
     [] {
         Widget *dialog = wDialog2("Halo", "OK", "Cancel");
         Widget *layout = wBasicLayout(0);
         wAddWidget(dialog, layout);
         wSetBackground(layout, wBackgroundColor(RGB(250, 200, 20), RGB(20, 90, 250), 3));
         wAddWidget(layout, wLabel("one", 0));
         wAddWidget(layout, wButton("two", 0));
         wAddWidget(layout, wCheck("three", 1));
         return dialog;
     },
     true},
    {"a child with its container's background as its own",
     [] {
         Widget *layout = wBasicLayout(0);
         Background *shared = wBackgroundColor(RGB(250, 20, 20), RGB(20, 20, 250), 1);
         wSetBackground(layout, shared);
         Widget *label = wLabel("own", 0);
         wAddWidget(layout, label);
         wAddWidget(layout, wLabel("after", 0));
         // The label paints the same gradient over its own rectangle, a
         // different picture: it must paint it.
         label->background = wBackgroundColor(RGB(250, 20, 20), RGB(20, 20, 250), 1);
         return layout;
     },
     true},
    {"a client drawing past its bottom, over the next children", ClientPastItsBottom, true},
    {"a dialog whose content is taller than its room, over the title and the buttons", TallDialog, true},
    {"nested layouts, side by side and stacked",
     [] {
         Widget *outer = wBasicLayout(0);
         Widget *row = wHorizontalLayout(0);
         wAddWidget(outer, wLabel("top", 0));
         wAddWidget(outer, row);
         wAddWidget(row, wButton("left", 0));
         wAddWidget(row, wLabel("middle", 0));
         wAddWidget(row, wCheck("right", 0));
         wAddWidget(outer, wRequest("Name", "x", 0, 8));
         return outer;
     },
     true},
    {"a window holding a layout, a grid and a cardinal layout", WindowOfLayouts, true},
    {"a scrolled layout, scrolled to cut its children at both edges",
     [] {
         Widget *scrolled = wScrolledLayout();
         for (int i = 0; i < 9; ++i) {
             Widget *child = i % 3 == 1 ? wButton("press", 0) : wLabel("line\nof two", 0);
             child->heightMode = 0;
             child->rect.h = 30;
             wAddWidget(scrolled, child);
         }
         wAddWidget(scrolled, Panel(40, 20));
         wAddWidget(scrolled, wLabel("after the panel", 0));
         static_cast<ScrolledArgs *>(scrolled->args)->scrollOffset = 45;
         return scrolled;
     },
     true},
    {"a layout and a label drawn by clients that call the kinds' own drawing", ClientsCallingTheKinds, true},
    {"a label on the dialog's right edge, over its outline",
     [] {
         Widget *dialog = wDialog2("Edge", "OK", "Cancel");
         Widget *label = wLabel("on the edge", 0);
         wAddWidget(dialog, label);
         wSetSize(dialog, 200, 100);
         // One pixel wider than the room inside the outline, it is centred
         // from the room's left and ends on the outline's right column.
         label->widthMode = 0;
         label->rect.w = 199;
         return dialog;
     },
     true},
    {"a label on the bottom edge of a dialog without buttons, over its outline",
     [] {
         Widget *dialog = wDialog2("Edge", nullptr, nullptr);
         Widget *label = wLabel("on the edge", 0);
         wAddWidget(dialog, label);
         wSetSize(dialog, 200, 100);
         // One pixel taller than the room under the title line: it ends on
         // the outline's bottom row.
         label->heightMode = 0;
         label->rect.h = 100 - 15;
         return dialog;
     },
     false},
    {"many children, past the keeper's room for what it has seen drawn",
     [] {
         Widget *layout = wBasicLayout(0);
         for (int i = 0; i < 14; ++i) wAddWidget(layout, wLabel(i % 2 ? "odd" : "even", 0));
         return layout;
     },
     true},
};

}  // namespace

TEST_F(BackdropTest, HandedDownBackgroundsGiveTheScreenEveryChildPaintingItsOwnGives) {
    const SDL_Rect clips[] = {listtest::Rect(0, 0, 320, 240), listtest::Rect(60, 40, 150, 110),
                              listtest::Rect(0, 100, 320, 7)};
    for (const TreeCase &c : kTrees)
        for (const SDL_Rect &clip : clips) {
            SCOPED_TRACE(std::string(c.name) + ", clip " + std::to_string(clip.x) + " " +
                         std::to_string(clip.y) + " " + std::to_string(clip.w) + " " + std::to_string(clip.h));
            Widget *root = c.make();
            ASSERT_NE(root, nullptr);
            wDrawConstruct(root, nullptr);
            auto draw = [&] {
                SDL_SetClipRect(screen, &clip);
                wDrawWidget(root);
            };
            padkit::EnableHandDowns(false);
            const long before = padkit::PaintingsLeftOut();
            SDL_Surface *plain = DrawnOver(screen, draw);
            EXPECT_EQ(padkit::PaintingsLeftOut(), before);
            padkit::EnableHandDowns(true);
            SDL_Surface *fast = DrawnOver(screen, draw);
            const long leftOut = padkit::PaintingsLeftOut() - before;
            EXPECT_EQ(listtest::Differences(plain, fast, listtest::Rect(0, 0, 320, 240)), 0);
            if (c.handsDown && clip.w == 320 && clip.h == 240) {
                EXPECT_GT(leftOut, 0);
            }
            SDL_FreeSurface(plain);
            SDL_FreeSurface(fast);
            wConstruct_DontSaveImage(wGetConstruct(root));
            wCloseConstruct(root);
        }
}

// What a child may not skip: the parts drawn over before it, shown by
// counting the paintings left out in trees where the answer is known.
TEST_F(BackdropTest, OnlyChildrenNothingHasDrawnOverSkipTheirPainting) {
    struct Count {
        const char *name;
        std::function<Widget *()> make;
        long leftOut;
    } counts[] = {
        // Both buttons, the layout, the label and the field; the explorer
        // draws its own ground and is handed it too.
        {"the open box", OpenBox, 6},
        // The layout, the grid, the grid's panel and nothing after it in the
        // grid; not the cardinal layout either, after the grid (a container,
        // whose drawing is not known to keep inside it), but its five labels
        // inside it.
        {"a window of layouts", WindowOfLayouts, 8},
        // The first label and the panel's own background: the panel's
        // drawing is client code, after which nothing is known.
        {"a client drawing past its bottom", ClientPastItsBottom, 2},
        // The buttons; the label reaches over the title strip and them.
        {"a dialog whose content is taller than its room", TallDialog, 2},
    };
    for (const Count &c : counts) {
        SCOPED_TRACE(c.name);
        Widget *root = c.make();
        wDrawConstruct(root, nullptr);
        const long before = padkit::PaintingsLeftOut();
        wDrawWidget(root);
        EXPECT_EQ(padkit::PaintingsLeftOut() - before, c.leftOut);
        wConstruct_DontSaveImage(wGetConstruct(root));
        wCloseConstruct(root);
    }
}
