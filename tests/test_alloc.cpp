// Running out of memory in the core: every allocation of the widget and
// construct constructors, the registries and a screen's preparation is made
// to fail in turn; each failing run must leave things whole and leak nothing.
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "core/internal.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

namespace {

using AllocTest = ScreenTest;

// Gives the screen a known colour, so a pixel that still has it later shows that nothing was drawn
// there.
void FillScreen(Uint8 r, Uint8 g, Uint8 b) { DrawFillRect(SDL_GetVideoSurface(), nullptr, RGB(r, g, b)); }

TEST_F(AllocTest, NewWidgetGivesNullAndKeepsNothingWhenMemoryRunsOut) {
    long made = WalkAllocationFailures([](long failing) {
        Widget *w = NewBareWidget(WIDGET_BUTTON, 40);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(w, nullptr) << "allocation " << failing;
        } else {
            ASSERT_NE(w, nullptr);
            EXPECT_NE(w->args, nullptr);
        }
        // Runs after failed attempts too, so it must accept the null that they return.
        wCloseWidget(w);
    });
    // The widget record and its 40 bytes of args.
    EXPECT_EQ(made, 2);
}

TEST_F(AllocTest, NewConstructGivesNullAndLeavesTheRootAlone) {
    Widget *root = NewPatch(0, 0, 50, 50);
    long made = WalkAllocationFailures(
        [&](long failing) {
            Construct *c = wNewConstruct(root);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(c, nullptr) << "allocation " << failing;
                EXPECT_EQ(root->construct, nullptr) << "allocation " << failing;
            } else {
                EXPECT_EQ(root->construct, c);
            }
        },
        [&](long) {
            // After a failed attempt the root has no construct and is used again for the next one.
            // After a success, closing the construct takes the root with it, so a new one is
            // needed.
            if (!root->construct) return;
            wCloseConstruct(root);
            root = NewPatch(0, 0, 50, 50);
        });
    EXPECT_EQ(made, 2);
    // This root was made by the last clean-up and never got a construct, so it is closed as a
    // plain widget.
    wCloseWidget(root);
}

// One registry as the walk sees it.
struct Registry {
    // The four registries hold different types. Wrapping their functions and viewing each array as
    // untyped pointers lets one loop check them all by the same rules.
    const char *name;
    std::function<int(Construct *)> add;     // adds the item
    std::function<int(Construct *)> remove;  // takes it back
    std::function<int(Construct *)> count;
    std::function<void **(Construct *)> array;
};

TEST_F(AllocTest, RegistryAdditionsLeaveTheRegistryUnchangedWhenItCannotGrow) {
    Widget *root = NewPatch(0, 0, 50, 50);
    Construct *c = wNewConstruct(root);
    Widget *widget = NewPatch(0, 0, 10, 10);
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    SDL_Surface *surface = padkit_NewSurface(4, 4);
    void *block = padkit_malloc(8);
    ASSERT_TRUE(c && widget && font && surface && block);
    // Something already registered in each, so that a failed growth has an
    // array to keep.
    Widget *present = NewPatch(0, 0, 10, 10);
    wAddWidgetToConstruct(c, present);
    wAddFontToConstruct(c, nSDL_LoadFont(NSDL_FONT_VGA, 0, 0, 0));
    wAddSurfaceToConstruct(c, padkit_NewSurface(2, 2));
    wAddEltToConstruct(c, padkit_malloc(4));

    const Registry registries[] = {
        {"widgets", [&](Construct *k) { return wAddWidgetToConstruct(k, widget); },
         [&](Construct *k) { return wRemoveWidgetFromConstruct(k, widget); },
         [](Construct *k) { return k->widgetCount; },
         [](Construct *k) { return reinterpret_cast<void **>(k->widgets); }},
        {"fonts", [&](Construct *k) { return wAddFontToConstruct(k, font); },
         [&](Construct *k) { return wRemoveFontFromConstruct(k, font); },
         [](Construct *k) { return k->fontCount; },
         [](Construct *k) { return reinterpret_cast<void **>(k->fonts); }},
        {"surfaces", [&](Construct *k) { return wAddSurfaceToConstruct(k, surface); },
         [&](Construct *k) { return wRemoveSurfaceFromConstruct(k, surface); },
         [](Construct *k) { return k->surfaceCount; },
         [](Construct *k) { return reinterpret_cast<void **>(k->surfaces); }},
        {"elements", [&](Construct *k) { return wAddEltToConstruct(k, block); },
         [&](Construct *k) { return wRemoveEltFromConstruct(k, block); },
         [](Construct *k) { return k->eltCount; }, [](Construct *k) { return k->elts; }},
    };
    for (const Registry &r : registries) {
        // Shared by both lambdas: the attempt stores the answer and the clean-up takes the item
        // back only if it went in, so every attempt starts from the same registry.
        int added = 0;
        long made = WalkAllocationFailures(
            [&](long failing) {
                const int count = r.count(c);
                void **array = r.array(c);
                // A copy of the entries, because comparing the array's address and count alone
                // would miss an entry overwritten in place.
                std::vector<void *> entries(array, array + count);
                added = r.add(c);
                if (padkit_AllocationFailed()) {
                    EXPECT_EQ(added, 0) << r.name << ", allocation " << failing;
                    EXPECT_EQ(r.count(c), count) << r.name;
                    // The very same array must still be in place: a failed growth may neither free
                    // it nor store null over it.
                    EXPECT_EQ(r.array(c), array) << r.name;
                    EXPECT_EQ(std::vector<void *>(r.array(c), r.array(c) + count), entries) << r.name;
                } else {
                    EXPECT_EQ(added, 1) << r.name;
                    EXPECT_EQ(r.count(c), count + 1) << r.name;
                }
            },
            [&](long) {
                if (added) r.remove(c);
            });
        // Each addition makes a single allocation, the growth of the array.
        EXPECT_EQ(made, 1) << r.name;
    }
    // Taking the widget back must also clear its link to the construct, since the test closes it
    // on its own below.
    EXPECT_EQ(widget->construct, nullptr);
    wCloseConstruct(root);
    // The walk handed every item back.
    wCloseWidget(widget);
    nSDL_FreeFont(font);
    SDL_FreeSurface(surface);
    free(block);
}

// root box holding a patch with a background of its own
Widget *BuildScreen() {
    Widget *root = NewBox(40, 40, 200, 150);
    // The leaf covers x 60 to 109 and y 60 to 89 inside the box. The later checks rely on this:
    // (70, 70) lies in the leaf and (50, 50) in the box alone.
    Widget *leaf = NewPatch(60, 60, 50, 30);
    if (!root || !leaf) {
        ADD_FAILURE() << "test screen could not be built";
        return root;
    }
    SetPatchColour(leaf, 250, 0, 250);
    wSetBackground(leaf, wBackgroundColor(RGB(0, 0, 250), 0, 0));
    wSetDynamism(leaf, 1);
    wAddWidget(root, leaf);
    root->dynamism = 1;
    return root;
}

// Allocations made by `run` when nothing fails.
long CountAllocations(const std::function<void()> &run) {
    // Arming with 0 makes nothing fail and restarts the count, so the total has to be read before
    // the second call.
    padkit_FailAllocation(0);
    run();
    long made = padkit_AllocationCount();
    padkit_FailAllocation(0);
    return made;
}

// The allocation numbers at which a screen's preparation asks for the default
// theme: its first, second, middle and last allocation. (Every allocation of
// the theme itself is walked by the theme's own tests; here what matters is
// what the core does when the theme cannot be made.)
std::vector<long> DefaultThemeFailures() {
    Widget *probe = NewPatch(0, 0, 10, 10);
    // The construct, then the copy of the screen, come before the theme.
    long before = CountAllocations([&] { wNewConstruct(probe); }) + 1;
    wCloseConstruct(probe);
    // The glyphs and pictures every default theme shares are made by the
    // first one of the program: counted once they exist, as for the theme
    // of the screen below, whichever test runs first.
    wCloseTheme(wDefaultTheme());
    long theme = CountAllocations([] { wCloseTheme(wDefaultTheme()); });
    return {before + 1, before + 2, before + theme / 2, before + theme};
}

// What a failed preparation must leave: nothing drawn without a construct or
// theme; and the next call completes what the failed one could not.
void CheckFailedDraw(Widget *root, long failing, Rgb before) {
    // The pixels are judged only when the construct or its theme is missing. A later failure, such
    // as that of the leaf's entry, still allows the screen to be drawn, so the old colour cannot
    // be demanded then.
    if (!root->construct || !root->construct->theme) {
        EXPECT_EQ(ScreenPixel(70, 70), before) << "allocation " << failing;
        EXPECT_EQ(ScreenPixel(50, 50), before) << "allocation " << failing;
    }
}

// Draws the same root again with memory available. The construct, theme and saved image must then
// all exist and the leaf must show its colour, whatever the first attempt left undone.
void CheckRetriedDraw(Widget *root, Theme *theme, long failing) {
    wDrawConstruct(root, theme);
    ASSERT_NE(root->construct, nullptr) << "allocation " << failing;
    EXPECT_NE(root->construct->theme, nullptr) << "allocation " << failing;
    EXPECT_NE(root->construct->savedImage, nullptr) << "allocation " << failing;
    EXPECT_EQ(ScreenPixel(70, 70), Stored(250, 0, 250)) << "allocation " << failing;
}

TEST_F(AllocTest, DrawConstructThatRunsOutOfMemoryDrawsNothingOrAllAndTriesAgain) {
    // Made before the walk, so its allocations are not among those that fail. One theme serves all
    // attempts and is closed by the test at the end, so closing a construct must leave it alone;
    // that is why each new root gets the flag.
    Theme *theme = wDefaultTheme();
    Widget *root = BuildScreen();
    wSetFreedArgs(root, FREED_THEME);
    const Rgb before = Stored(0, 120, 0);
    long made = WalkAllocationFailures(
        [&](long failing) {
            // Repainted for each attempt, as the one before ended with a complete drawing.
            FillScreen(0, 120, 0);
            wDrawConstruct(root, theme);
            if (padkit_AllocationFailed()) {
                CheckFailedDraw(root, failing, before);
            } else {
                EXPECT_EQ(ScreenPixel(70, 70), Stored(250, 0, 250));
            }
        },
        [&](long failing) {
            // The retry uses the root of the failed attempt, before that root is closed and
            // replaced.
            CheckRetriedDraw(root, theme, failing);
            wCloseConstruct(root);
            root = BuildScreen();
            wSetFreedArgs(root, FREED_THEME);
        });
    // The construct and its widget array, the screen copy, the leaf's entry.
    EXPECT_EQ(made, 4);
    // The last clean-up built a root that was never drawn. It gets a construct so that the whole
    // tree can be closed through it.
    wNewConstruct(root);
    wCloseConstruct(root);
    wCloseTheme(theme);
}

TEST_F(AllocTest, DrawConstructWithoutDefaultThemeDrawsNothingUntilOneCanBeMade) {
    const Rgb before = Stored(0, 120, 0);
    for (long failing : DefaultThemeFailures()) {
        Widget *root = BuildScreen();
        FillScreen(0, 120, 0);
        padkit_FailAllocation(failing);
        wDrawConstruct(root, nullptr);
        EXPECT_TRUE(padkit_AllocationFailed()) << "allocation " << failing;
        // Disarmed before the checks, so that the retried drawing gets all the memory it asks for.
        padkit_FailAllocation(0);
        ASSERT_NE(root->construct, nullptr) << "allocation " << failing;
        // These failures come after the construct's own allocations, so the construct must exist
        // and only its theme may be missing.
        EXPECT_EQ(root->construct->theme, nullptr) << "allocation " << failing;
        CheckFailedDraw(root, failing, before);
        CheckRetriedDraw(root, nullptr, failing);
        wCloseConstruct(root);
    }
}

TEST_F(AllocTest, ActivateConstructThatRunsOutOfMemoryStillRunsOrGivesMinusOne) {
    Theme *theme = wDefaultTheme();
    Widget *root = BuildScreen();
    wSetFreedArgs(root, FREED_THEME);
    long made = WalkAllocationFailures(
        [&](long failing) {
            wKeys_Reset();
            wKeys_Script("~10 enter");
            int result = wActivateConstruct(root, theme);
            // Whether a construct exists separates the two permitted outcomes: without one the
            // answer is -1, while a failure further on still lets the script reach Enter and give
            // 1.
            if (!root->construct) {
                EXPECT_EQ(result, -1) << "allocation " << failing;
            } else {
                EXPECT_EQ(result, 1) << "allocation " << failing;
            }
        },
        [&](long) {
            if (!root->construct) return;  // still the caller's: try again
            wCloseConstruct(root);
            root = BuildScreen();
            wSetFreedArgs(root, FREED_THEME);
        });
    EXPECT_EQ(made, 4);
    // As in the drawing test, the unused last root needs a construct to be closed through.
    wNewConstruct(root);
    wCloseConstruct(root);
    wCloseTheme(theme);
}

// A missing theme does not stop a run: Enter must still end the screen with 1. The theme is
// checked to be null afterwards, so the run really went without one.
TEST_F(AllocTest, ActivateConstructWithoutDefaultThemeStillRunsTheScreen) {
    for (long failing : DefaultThemeFailures()) {
        wKeys_Reset();
        Widget *root = BuildScreen();
        wKeys_Script("~10 enter");
        padkit_FailAllocation(failing);
        EXPECT_EQ(wActivateConstruct(root, nullptr), 1) << "allocation " << failing;
        EXPECT_TRUE(padkit_AllocationFailed()) << "allocation " << failing;
        padkit_FailAllocation(0);
        ASSERT_NE(root->construct, nullptr);
        EXPECT_EQ(root->construct->theme, nullptr) << "allocation " << failing;
        wCloseConstruct(root);
    }
}

}  // namespace

TEST_F(AllocTest, SurfacesOfNoAreaAreRefusedWithoutCountingAnAllocation) {
    struct Size {
        int w, h;
    } refused[] = {{0, 5}, {5, 0}, {0, 0}, {-1, 5}, {5, -3}, {-4, -4}};
    for (const Size &size : refused) {
        SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
        padkit_FailAllocation(0);
        EXPECT_EQ(padkit_NewSurface(size.w, size.h), nullptr);
        EXPECT_EQ(NewSurface(size.w, size.h), nullptr);
        // The refusal must come before the allocator is asked, or such calls would shift the
        // numbers by which the walks above choose what fails.
        EXPECT_EQ(padkit_AllocationCount(), 0);
    }
    // One by one is the smallest size that has an area, and it must be accepted.
    SDL_Surface *one = NewSurface(1, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->w, 1);
    SDL_FreeSurface(one);
}

// ---- Trees that never ran, and the ready-made screens ----

namespace {

int discardReleases = 0;
void CountDiscardRelease(void *data) {
    ++discardReleases;
    free(data);
}

// A dialog around a layout of several kinds, each with client data that
// counts its release; `widgets` receives how many carry it.
Widget *ManyKinds(int *widgets) {
    Widget *dialog = wDialog2("Title", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *parts[] = {layout, wLabel("A label", 0), wButton("A button", 0),
                       wList(wMenu_NewItemList("Menu", "one|two|three")),
                       wUnEditableText("Some text", 2), wRequest("Name", "value", 0, 10)};
    *widgets = 0;
    if (!dialog) return nullptr;
    wSetCustomArgs(dialog, padkit_malloc(1), CountDiscardRelease);
    ++*widgets;
    wAddWidget(dialog, layout);
    for (Widget *part : parts) {
        if (!part) continue;
        wSetCustomArgs(part, padkit_malloc(1), CountDiscardRelease);
        ++*widgets;
        if (part != layout) wAddWidget(layout, part);
    }
    return dialog;
}

}  // namespace

TEST_F(AllocTest, DiscardingATreeThatNeverRanReleasesEveryWidgetOnceWithoutMemory) {
    int widgets = 0;
    Widget *tree = ManyKinds(&widgets);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(widgets, 7);
    discardReleases = 0;
    padkit_FailAllocationsFrom(1);
    padkit_DiscardTree(tree);
    const long asked = padkit_AllocationCount();
    padkit_FailAllocation(0);
    EXPECT_EQ(discardReleases, widgets);
    EXPECT_EQ(asked, 0);  // nothing was even asked for
    // A tree that belongs to a construct is the construct's to free.
    Widget *shown = NewPatch(0, 0, 10, 10);
    wNewConstruct(shown);
    padkit_DiscardTree(shown);
    EXPECT_NE(shown->construct, nullptr);
    wCloseConstruct(shown);
    padkit_DiscardTree(nullptr);
}

// Each ready-made screen is run while allocation n and every later one fail,
// for n = 1, 2, ... until a run makes fewer than n allocations: it gives its
// failure result or its ordinary one, and the sanitizer build reports any
// widget, font, surface or block it kept.
TEST_F(AllocTest, ReadyMadeScreensKeepNothingWhenMemoryRunsOutForGood) {
    TempFolder tmp("padkit-alloc");
    ASSERT_FALSE(tmp.root().empty());
    MakeFolder(tmp / "pics");
    Touch(tmp / "a.bmp");
    Touch(tmp / "b.txt");
    const std::string folder = tmp.root();
    Menu *menu = wMenu_NewItemList("Menu", "one|two|three");
    ASSERT_NE(menu, nullptr);
    char buffer[PADKIT_BOX_RESULT_SIZE];
    const struct Screen {
        const char *name;
        std::function<int()> run;
    } screens[] = {
        {"wShowMsg", [] { return wShowMsg("Title", "A message"); }},
        {"wInputMsg", [] { return wInputMsg("Title", "A question?"); }},
        {"wPopup", [&] {
             int index = -2;
             return wPopup(menu, &index) ? index : -1;
         }},
        {"wPopupXY", [&] {
             int index = -2;
             return wPopupXY(menu, 10, 20, &index) ? index : -1;
         }},
        {"wOpenBox", [&] { return wOpenBox(folder.c_str(), "*.bmp", buffer); }},
        {"wOpenBox without pattern", [&] { return wOpenBox(folder.c_str(), nullptr, buffer); }},
        {"wSaveBox", [&] {
             snprintf(buffer, sizeof buffer, "name");
             return wSaveBox(folder.c_str(), buffer);
         }},
        {"wFastMsg", [] {
             wFastMsg("Value %i: %s", 3, "ok");
             return 0;
         }},
    };
    for (const Screen &screen : screens) {
        long n = 1;
        for (;; ++n) {
            wKeys_Reset();
            ASSERT_EQ(wKeys_Script("~50 enter"), 1);
            padkit_FailAllocationsFrom(n);
            screen.run();
            const bool reached = padkit_AllocationFailed();
            padkit_FailAllocation(0);
            if (!reached) break;
        }
        EXPECT_GT(n, 2) << screen.name;
    }
    wMenu_Close(menu);
}
