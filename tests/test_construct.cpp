// The widget record, the construct, its registries and the closing order.
#include <stdlib.h>

#include <string>
#include <vector>

#include "base/alloc.h"
#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/keyscript.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

namespace {

using ConstructTest = ScreenTest;

// Filled in by the release functions of client data, which run inside the
// closing pass while the construct is still alive.
std::vector<void *> released;
// Tests set these before the close, and CountBackgroundEntries reads them during it. A count still
// at -1 afterwards means that the release function never ran, which differs from finding no entry.
Construct *watched = nullptr;
int backgroundEntries = -1;
Background *watchedBackground = nullptr;

// It records the address and frees nothing, so the client data may be a stack variable or the
// widget's own address used as a marker.
void NoteRelease(void *data) { released.push_back(data); }

// Counts the registered copies of `watchedBackground` at the moment the
// last widget of the pass is released.
void CountBackgroundEntries(void *data) {
    backgroundEntries = 0;
    for (int i = 0; i < watched->eltCount; ++i)
        if (watched->elts[i] == watchedBackground) ++backgroundEntries;
    // With a release function in place, freeing the data is that function's job, so the tests hand
    // it a small heap block.
    free(data);
}

// Only addresses are compared, so the item may already have been freed.
bool Holds(const std::vector<void *> &list, void *item) {
    for (void *p : list)
        if (p == item) return true;
    return false;
}

void FillScreen(Uint8 r, Uint8 g, Uint8 b) { DrawFillRect(SDL_GetVideoSurface(), nullptr, RGB(r, g, b)); }

// The depth is chosen when the video starts, so SDL has to be shut down before the hardware
// setting changes and started again afterwards. The last three lines bring the colour screen back
// for the tests that follow.
TEST_F(ConstructTest, InitSdlUsesSixteenBitsOnColourHardwareAndEightOnGrey) {
    struct Case {
        int colour;
        int bits;
    } cases[] = {{1, 16}, {0, 8}};
    for (const Case &c : cases) {
        SDL_Quit();
        wKeys_SetHardware(c.colour, c.colour);
        SDL_Surface *video = wInitSDL();
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->w, 320);
        EXPECT_EQ(video->h, 240);
        EXPECT_EQ(video->format->BitsPerPixel, c.bits) << "colour " << c.colour;
        EXPECT_EQ(video->flags & SDL_FULLSCREEN, 0u);
    }
    SDL_Quit();
    wKeys_SetHardware(1, 1);
    ASSERT_NE(wInitSDL(), nullptr);
}

TEST_F(ConstructTest, NewConstructHoldsTheRootAloneWithItsDefaults) {
    Widget *root = NewPatch(10, 20, 30, 40);
    Construct *c = wNewConstruct(root);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->screen, SDL_GetVideoSurface());
    EXPECT_EQ(c->theme, nullptr);
    EXPECT_EQ(c->saveImage, 1);
    EXPECT_EQ(c->savedImage, nullptr);
    EXPECT_EQ(c->singleActivable, 1);
    ASSERT_EQ(c->widgetCount, 1);
    EXPECT_EQ(c->widgets[0], root);
    EXPECT_EQ(c->fontCount + c->surfaceCount + c->eltCount, 0);
    // The unused registries are null pointers rather than empty arrays, so code that walks them
    // has to go by the counts.
    EXPECT_TRUE(c->fonts == nullptr && c->surfaces == nullptr && c->elts == nullptr);
    EXPECT_EQ(root->construct, c);
    EXPECT_EQ(wGetConstruct(root), c);
    EXPECT_EQ(c->activeRect.x, 10);
    EXPECT_EQ(c->activeRect.h, 40);
    EXPECT_EQ(wNewConstruct(nullptr), nullptr);
    EXPECT_EQ(wGetConstruct(nullptr), nullptr);
    wCloseConstruct(root);
}

TEST_F(ConstructTest, RegistriesRefuseNullsAndDuplicatesAndGrowByOne) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Widget *child = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    // Adding also writes the widget's construct field, and that field alone is enough to have a
    // widget refused later, as the claimed one below shows.
    EXPECT_EQ(wAddWidgetToConstruct(c, child), 1);
    EXPECT_EQ(child->construct, c);
    EXPECT_EQ(wAddWidgetToConstruct(c, child), 0);
    EXPECT_EQ(wAddWidgetToConstruct(c, root), 0);
    EXPECT_EQ(c->widgetCount, 2);

    // A widget whose construct field already names the construct is refused
    // even though it is not in the array.
    Widget *claimed = NewPatch(0, 0, 10, 10);
    claimed->construct = c;
    EXPECT_EQ(wAddWidgetToConstruct(c, claimed), 0);
    EXPECT_EQ(c->widgetCount, 2);
    claimed->construct = nullptr;
    // This widget never entered the registry, so closing the construct would not free it.
    wCloseWidget(claimed);

    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    SDL_Surface *surface = padkit_NewSurface(4, 4);
    void *block = padkit_malloc(16);
    ASSERT_TRUE(font && surface && block);
    EXPECT_EQ(wAddFontToConstruct(c, font), 1);
    EXPECT_EQ(wAddFontToConstruct(c, font), 0);
    EXPECT_EQ(wAddSurfaceToConstruct(c, surface), 1);
    EXPECT_EQ(wAddSurfaceToConstruct(c, surface), 0);
    EXPECT_EQ(wAddEltToConstruct(c, block), 1);
    EXPECT_EQ(wAddEltToConstruct(c, block), 0);
    EXPECT_EQ(c->fontCount, 1);
    EXPECT_EQ(c->surfaceCount, 1);
    EXPECT_EQ(c->eltCount, 1);

    EXPECT_EQ(wAddWidgetToConstruct(nullptr, child), 0);
    EXPECT_EQ(wAddWidgetToConstruct(c, nullptr), 0);
    EXPECT_EQ(wAddFontToConstruct(c, nullptr), 0);
    EXPECT_EQ(wAddSurfaceToConstruct(nullptr, surface), 0);
    EXPECT_EQ(wAddEltToConstruct(c, nullptr), 0);
    // Fonts, surfaces and blocks registered here are freed by the close.
    wCloseConstruct(root);
}

// Removal from the registry clears the slot instead of moving later entries down, so widgetCount
// stays 2 and index 1 holds null. Code that walks the registry has to expect such gaps.
TEST_F(ConstructTest, RemovedWidgetLeavesANullSlotThatTheCloseSkips) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Widget *kept = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    ASSERT_EQ(wAddWidgetToConstruct(c, kept), 1);
    EXPECT_EQ(wRemoveWidgetFromConstruct(c, kept), 1);
    EXPECT_EQ(c->widgetCount, 2);
    EXPECT_EQ(c->widgets[1], nullptr);
    // The cleared field is what lets the widget be registered again, since a widget that still
    // names a construct is refused by it.
    EXPECT_EQ(kept->construct, nullptr);
    EXPECT_EQ(wRemoveWidgetFromConstruct(c, kept), 0);
    EXPECT_EQ(wRemoveWidgetFromConstruct(c, nullptr), 0);
    // The widget's own address serves as its client data, so finding it in `released` means that
    // this widget was closed.
    wSetCustomArgs(kept, kept, NoteRelease);
    released.clear();
    wCloseConstruct(root);
    EXPECT_FALSE(Holds(released, kept));
    // Still ours: it can be registered with a new screen and freed there.
    Widget *next = NewPatch(0, 0, 10, 10);
    ASSERT_EQ(wAddWidgetToConstruct(wNewConstruct(next), kept), 1);
    wCloseConstruct(next);
    EXPECT_TRUE(Holds(released, kept));
}

TEST_F(ConstructTest, RemovedFontSurfaceAndBlockGoBackToTheCaller) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_VGA, 0, 0, 0);
    SDL_Surface *surface = padkit_NewSurface(4, 4);
    void *block = padkit_malloc(8);
    wAddFontToConstruct(c, font);
    wAddSurfaceToConstruct(c, surface);
    wAddEltToConstruct(c, block);
    EXPECT_EQ(wRemoveFontFromConstruct(c, font), 1);
    EXPECT_EQ(wRemoveSurfaceFromConstruct(c, surface), 1);
    EXPECT_EQ(wRemoveEltFromConstruct(c, block), 1);
    EXPECT_EQ(wRemoveFontFromConstruct(c, font), 0);
    EXPECT_EQ(wRemoveSurfaceFromConstruct(c, surface), 0);
    EXPECT_EQ(wRemoveEltFromConstruct(c, block), 0);
    // The count includes the emptied slot. A second removal finds nothing and answers 0.
    EXPECT_EQ(c->fontCount, 1);
    EXPECT_EQ(c->fonts[0], nullptr);
    wCloseConstruct(root);
    // Had the close freed them, these would be used after free.
    EXPECT_EQ(nSDL_DrawString(screen, font, 0, 0, "A"), 0);
    EXPECT_EQ(surface->w, 4);
    nSDL_FreeFont(font);
    SDL_FreeSurface(surface);
    free(block);
}

// The flags work the other way round from what their names suggest: a set bit means that the
// client keeps the resource, and wIsFreedArg then answers 0. Without flags it answers 1 for each
// of the five; for a null widget it answers 0.
TEST_F(ConstructTest, IsFreedArgIsOneUntilTheClientKeepsTheResource) {
    Widget *w = NewPatch(0, 0, 10, 10);
    const int bits[] = {FREED_FONTS, FREED_MENU, FREED_IMAGE, FREED_BACKGROUNDS, FREED_THEME};
    for (int bit : bits) EXPECT_EQ(wIsFreedArg(w, bit), 1) << "bit " << bit;
    wSetFreedArgs(w, FREED_BACKGROUNDS);
    for (int bit : bits) EXPECT_EQ(wIsFreedArg(w, bit), bit == FREED_BACKGROUNDS ? 0 : 1) << "bit " << bit;
    wSetFreedArgs(w, FREED_FONTS | FREED_THEME);
    EXPECT_EQ(wIsFreedArg(w, FREED_FONTS), 0);
    EXPECT_EQ(wIsFreedArg(w, FREED_MENU), 1);
    EXPECT_EQ(wIsFreedArg(w, FREED_THEME), 0);
    EXPECT_EQ(wIsFreedArg(nullptr, FREED_FONTS), 0);
    wCloseWidget(w);
}

// Both widgets hand the same background over at close. The registry refuses the second copy, so
// one entry is left and the background is freed once; two entries would free it twice.
TEST_F(ConstructTest, BackgroundSharedByTwoWidgetsIsFreedOnce) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *a = NewPatch(10, 10, 50, 20);
    Widget *b = NewPatch(10, 40, 50, 20);
    Background *shared = wBackgroundColor(RGB(1, 2, 3), RGB(4, 5, 6), 1);
    ASSERT_TRUE(root && a && b && shared);
    wSetBackground(a, shared);
    wSetBackground(b, shared);
    wAddWidget(root, a);
    wAddWidget(root, b);
    wDrawConstruct(root, nullptr);
    // b is closed last; when it releases its data both backgrounds were
    // handed over.
    watched = root->construct;
    watchedBackground = shared;
    backgroundEntries = -1;
    // The block only gives the release function something to free; the count is taken at the
    // moment `b` lets go of it.
    wSetCustomArgs(b, padkit_malloc(4), CountBackgroundEntries);
    wCloseConstruct(root);
    EXPECT_EQ(backgroundEntries, 1);
}

TEST_F(ConstructTest, BackgroundKeptByTheClientIsNotRegistered) {
    Widget *root = NewPatch(0, 0, 50, 50);
    Background *own = wBackgroundColor(RGB(1, 2, 3), 0, 0);
    wSetBackground(root, own);
    wSetFreedArgs(root, FREED_BACKGROUNDS);
    wDrawConstruct(root, nullptr);
    watched = root->construct;
    watchedBackground = own;
    backgroundEntries = -1;
    wSetCustomArgs(root, padkit_malloc(4), CountBackgroundEntries);
    wCloseConstruct(root);
    EXPECT_EQ(backgroundEntries, 0);
    // The flag keeps the background out of the registry, so it outlives the close and has to be
    // freed here.
    free(own);
}

// Only the root is registered when the close begins. The pass has to go on through entries added
// while it runs: root, then inner, then leaf. Fixing the count at the start would lose both
// children.
TEST_F(ConstructTest, ChildThatWasNeverDrawnIsStillFreed) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *inner = NewBox(10, 10, 100, 100);
    Widget *leaf = NewPatch(20, 20, 30, 30);
    wAddWidget(root, inner);
    wAddWidget(inner, leaf);
    wSetCustomArgs(leaf, leaf, NoteRelease);
    wSetCustomArgs(inner, inner, NoteRelease);
    ASSERT_NE(wNewConstruct(root), nullptr);
    released.clear();
    wCloseConstruct(root);
    // The root registered the inner box, whose close registered the leaf.
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0], inner);
    EXPECT_EQ(released[1], leaf);
}

TEST_F(ConstructTest, ClientDataIsReleasedByItsFunctionOrByFree) {
    Widget *root = NewBox(0, 0, 320, 240);
    Widget *withFunction = NewPatch(0, 0, 10, 10);
    Widget *withFree = NewPatch(0, 0, 10, 10);
    // The token lives on the stack, so the library must not free it as well: a release function
    // replaces free rather than preceding it.
    int token = 0;
    wSetCustomArgs(withFunction, &token, NoteRelease);
    wSetCustomArgs(withFree, padkit_malloc(32), nullptr);  // leaks unless freed
    wAddWidget(root, withFunction);
    wAddWidget(root, withFree);
    wNewConstruct(root);
    released.clear();
    wCloseConstruct(root);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], &token);
}

TEST_F(ConstructTest, ThemeOfARootWithBitSixteenStaysUsableAfterClose) {
    Theme *theme = wDefaultTheme();
    ASSERT_NE(theme, nullptr);
    Widget *root = NewPatch(0, 0, 100, 100);
    wSetFreedArgs(root, FREED_THEME);
    wDrawConstruct(root, theme);
    wCloseConstruct(root);
    // A white screen makes any other pixel in the area searched below count as ink, so drawing
    // with the font has to leave a visible trace, not merely return 0.
    FillScreen(255, 255, 255);
    EXPECT_EQ(nSDL_DrawString(screen, theme->font, 0, 0, "MMMM"), 0);
    bool inked = false;
    for (int x = 0; x < 32 && !inked; ++x)
        for (int y = 0; y < 8 && !inked; ++y) inked = ScreenPixel(x, y) != Stored(255, 255, 255);
    EXPECT_TRUE(inked);
    wCloseTheme(theme);
}

// With the flag set, the close puts the green back and flips once. Without it the root's red stays
// and no flip happens.
TEST_F(ConstructTest, SaveImageDecidesWhetherTheScreenUnderTheRootComesBack) {
    struct Case {
        int saveImage;
        Rgb underRoot;
        long flipsAtClose;
    } cases[] = {{1, Stored(0, 200, 0), 1}, {0, Stored(200, 0, 0), 0}};
    for (const Case &c : cases) {
        FillScreen(0, 200, 0);
        Widget *root = NewPatch(50, 60, 100, 80);
        SetPatchColour(root, 200, 0, 0);
        wDrawConstruct(root, nullptr);
        ASSERT_EQ(ScreenPixel(60, 70), Stored(200, 0, 0));
        // Clearing the flag after drawing is still in time, because it is consulted at the close.
        if (!c.saveImage) wConstruct_DontSaveImage(root->construct);
        long before = FlipCount();
        wCloseConstruct(root);
        EXPECT_EQ(ScreenPixel(60, 70), c.underRoot) << "saveImage " << c.saveImage;
        // This is the root's last pixel, 50 + 100 - 1 and 60 + 80 - 1, so the restored area has to
        // reach the far corner. The next check looks one pixel left of the root, which keeps the
        // green in both cases.
        EXPECT_EQ(ScreenPixel(149, 139), c.underRoot) << "saveImage " << c.saveImage;
        EXPECT_EQ(ScreenPixel(49, 70), Stored(0, 200, 0));
        EXPECT_EQ(FlipCount() - before, c.flipsAtClose) << "saveImage " << c.saveImage;
    }
}

TEST_F(ConstructTest, RootsFromFarOutsideThatReachTheScreenPutItBack) {
    // Rectangles starting at the most negative row an SDL rectangle holds
    // and reaching into the screen, and ones moved there and back. (A copy
    // as wide cannot be made: an SDL surface's row is at most 65535 bytes.)
    const SDL_Rect cases[] = {{0, -32768, 50, 32868}, {-100, -32768, 200, 32778}, {30, -32700, 40, 32800}};
    for (const SDL_Rect &r : cases) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y << ", " << r.w << ", " << r.h);
        FillScreen(0, 200, 0);
        Widget *root = NewPatch(r.x, r.y, r.w, r.h);
        SetPatchColour(root, 200, 0, 0);
        wDrawConstruct(root, nullptr);
        const int x = r.x + r.w - 1, y = r.y + r.h - 1;  // the root's last pixel, on the screen
        ASSERT_EQ(ScreenPixel(x, y), Stored(200, 0, 0));
        wCloseConstruct(root);
        EXPECT_EQ(ScreenPixel(x, y), Stored(0, 200, 0));
        EXPECT_EQ(ScreenPixel(0, 0), Stored(0, 200, 0));

        root = NewPatch(10, 10, 40, 40);
        SetPatchColour(root, 200, 0, 0);
        wDrawConstruct(root, nullptr);
        wMoveConstructR(root, r);
        ASSERT_EQ(ScreenPixel(x, y), Stored(200, 0, 0));
        wMoveConstruct(root, 100, 100, 20, 20);
        EXPECT_EQ(ScreenPixel(x, y), Stored(0, 200, 0));
        EXPECT_EQ(ScreenPixel(20, 20), Stored(0, 200, 0));
        wCloseConstruct(root);
        EXPECT_EQ(ScreenPixel(110, 110), Stored(0, 200, 0));
    }
}

// Writes a pattern of bytes, different for each `seed`, over the whole
// screen (palette indices on the grey screen).
void PaintBytes(SDL_Surface *video, int seed) {
    ASSERT_EQ(SDL_LockSurface(video), 0);
    Uint8 *pixels = static_cast<Uint8 *>(video->pixels);
    for (int y = 0; y < video->h; ++y)
        for (int x = 0; x < video->w * video->format->BytesPerPixel; ++x)
            pixels[y * video->pitch + x] = static_cast<Uint8>(x * 7 + y * 13 + seed * 101 + (x * y >> 5));
    SDL_UnlockSurface(video);
}

// Whether two surfaces of one size and layout hold the same bytes, palette
// colours, clip, key and alpha.
::testing::AssertionResult SameCopy(SDL_Surface *a, SDL_Surface *b) {
    if (!a || !b) return ::testing::AssertionFailure() << "no copy";
    if (a->w != b->w || a->h != b->h || a->format->BitsPerPixel != b->format->BitsPerPixel)
        return ::testing::AssertionFailure() << "sizes or formats differ";
    if ((a->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) != (b->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) ||
        a->format->alpha != b->format->alpha || a->format->colorkey != b->format->colorkey)
        return ::testing::AssertionFailure() << "keys or alphas differ";
    if (a->clip_rect.x != b->clip_rect.x || a->clip_rect.y != b->clip_rect.y ||
        a->clip_rect.w != b->clip_rect.w || a->clip_rect.h != b->clip_rect.h)
        return ::testing::AssertionFailure() << "clips differ";
    if (!a->format->palette != !b->format->palette ||
        (a->format->palette && memcmp(a->format->palette->colors, b->format->palette->colors,
                                      sizeof(SDL_Color) * a->format->palette->ncolors) != 0))
        return ::testing::AssertionFailure() << "palettes differ";
    for (int y = 0; y < a->h; ++y)
        if (memcmp(static_cast<Uint8 *>(a->pixels) + y * a->pitch, static_cast<Uint8 *>(b->pixels) + y * b->pitch,
                   a->w * a->format->BytesPerPixel) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    return ::testing::AssertionSuccess();
}

// A copy of the screen under a screen is taken from the copies given back
// by the screens before it when one has its size: whatever the earlier
// screen's copy held or was set to, and however it was given back, the new
// copy holds exactly what a new surface with the screen's pixels holds
// (zero off the screen, the screen's palette, no clip, key or alpha), and
// the screen comes back exactly at the close.
TEST_F(ConstructTest, CopiesKeptBetweenScreensHoldWhatANewCopyHolds) {
    enum Mode { kColour, kColour32, kGrey };
    enum Way { kClosed, kSavedArea, kMoved, kHeldByClient };
    const SDL_Rect rects[] = {{40, 30, 120, 80}, {-20, -10, 120, 80}, {250, 200, 120, 80}};
    for (Mode mode : {kColour, kColour32, kGrey}) {
        SDL_Quit();
        wKeys_SetHardware(mode == kGrey ? 0 : 1, 0);
        screen = mode == kColour32 ? (SDL_Init(SDL_INIT_VIDEO), SDL_SetVideoMode(320, 240, 32, SDL_SWSURFACE))
                                   : wInitSDL();
        ASSERT_NE(screen, nullptr);
        for (const SDL_Rect &r : rects)
            for (Way way : {kClosed, kSavedArea, kMoved, kHeldByClient}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << ", way " << way << ", at " << r.x << ", " << r.y);
                // 1. An earlier screen of the same size gives its copy back,
                //    changed by its owner first.
                PaintBytes(screen, 1);
                SDL_Surface *held = nullptr;
                if (way == kSavedArea) {
                    padkit::SavedArea area(screen, r);
                    ASSERT_TRUE(area.ok());
                    area.RestoreBlended(100);
                } else {
                    Widget *earlier = NewPatch(way == kMoved ? 0 : r.x, way == kMoved ? 0 : r.y, r.w, r.h);
                    wDrawConstruct(earlier, nullptr);
                    if (way == kMoved) wMoveConstructR(earlier, r);
                    SDL_Surface *copy = earlier->construct->savedImage;
                    ASSERT_NE(copy, nullptr);
                    SDL_Rect corner = {0, 0, 5, 5};
                    SDL_SetClipRect(copy, &corner);
                    SDL_SetColorKey(copy, SDL_SRCCOLORKEY, 3);
                    SDL_SetAlpha(copy, SDL_SRCALPHA, 60);
                    if (way == kHeldByClient) {
                        held = copy;
                        ++held->refcount;
                    }
                    wCloseConstruct(earlier);
                }
                // 2. The palette changes on the grey screen (what a client
                //    may do); other pixels lie under the next screen.
                if (mode == kGrey) {
                    SDL_Color colours[256];
                    for (int i = 0; i < 256; ++i)
                        colours[i] = {static_cast<Uint8>(255 - i), static_cast<Uint8>(i), static_cast<Uint8>(i / 2), 0};
                    SDL_SetPalette(screen, SDL_LOGPAL, colours, 0, 256);
                }
                PaintBytes(screen, 2);
                SDL_Surface *expected = padkit::NewCopySurface(screen, r.w, r.h);
                ASSERT_NE(expected, nullptr);
                padkit::CopyPixels(screen, r.x, r.y, r.w, r.h, expected, 0, 0, false);
                SDL_Surface *under = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
                ASSERT_NE(under, nullptr);
                // 3. The next screen's copy, and the screen after its close.
                Widget *next = NewPatch(r.x, r.y, r.w, r.h);
                wDrawConstruct(next, nullptr);
                EXPECT_NE(next->construct->savedImage, held);
                EXPECT_TRUE(SameCopy(next->construct->savedImage, expected));
                wCloseConstruct(next);
                EXPECT_TRUE(SameCopy(screen, under));
                if (held) {
                    // The client's reference still holds the earlier screen.
                    EXPECT_EQ(held->refcount, 1);
                    PaintBytes(screen, 1);
                    SDL_Surface *earlier = padkit::NewCopySurface(screen, r.w, r.h);
                    padkit::CopyPixels(screen, r.x, r.y, r.w, r.h, earlier, 0, 0, false);
                    SDL_SetClipRect(earlier, &held->clip_rect);
                    SDL_SetColorKey(earlier, SDL_SRCCOLORKEY, 3);
                    SDL_SetAlpha(earlier, SDL_SRCALPHA, 60);
                    if (mode == kGrey) SDL_SetPalette(earlier, SDL_LOGPAL, held->format->palette->colors, 0, 256);
                    EXPECT_TRUE(SameCopy(held, earlier));
                    SDL_FreeSurface(earlier);
                    SDL_FreeSurface(held);
                }
                SDL_FreeSurface(under);
                SDL_FreeSurface(expected);
            }
    }
}

TEST_F(ConstructTest, SaveImageSettersToggleTheFlag) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    wConstruct_DontSaveImage(c);
    EXPECT_EQ(c->saveImage, 0);
    wConstruct_SaveImage(c);
    EXPECT_EQ(c->saveImage, 1);
    wConstruct_SaveImage(nullptr);
    wConstruct_DontSaveImage(nullptr);
    wCloseConstruct(root);
}

TEST_F(ConstructTest, CloseWaitsUntilEnterUpDownEscAndClickAreReleased) {
    const char *keys[] = {"enter", "up", "down", "esc", "click"};
    for (const char *key : keys) {
        wKeys_Reset();
        Widget *root = NewPatch(0, 0, 10, 10);
        wNewConstruct(root);
        std::string script = std::string("+") + key + " ~5000 -" + key;
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        wCloseConstruct(root);
        EXPECT_GE(wKeys_Ticks(), 5000u) << key;
        EXPECT_EQ(K_ENTER() | K_UP() | K_DOWN() | K_ESC() | K_CLICK(), 0) << key;
    }
}

using ConstructDeathTest = ConstructTest;

// EXPECT_EXIT runs the block in a child process, so the exit calls end only that child. Code 5
// means that a construct could not be made, 4 that an Esc tap was missing, and 0 that all taps
// were still there after the closes.
TEST_F(ConstructDeathTest, ScreensThatNeverWaitForAKeyNeverExhaustTheKeypad) {
    // Headless without a script: the keypad is exhausted from the start and
    // has its Esc taps for the reads that want keys. The release waits of
    // forty thousand closes must neither use them up nor end the program.
    EXPECT_EXIT(
        {
            wKeys_Reset();
            for (int i = 0; i < 40000; ++i) {
                Widget *root = NewPatch(0, 0, 10, 10);
                if (!wNewConstruct(root)) exit(5);
                wCloseConstruct(root);
            }
            for (int tap = 1; tap <= PADKIT_KEYS_ESC_TAPS; ++tap) {
                // Waiting for the release after each tap makes the next round need a new tap
                // instead of reading the same one again.
                wait_key_pressed();
                if (!K_ESC()) exit(4);
                wait_no_key_pressed();
            }
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Left is still down after the close and the clock has not reached its release at 5000, so the
// wait covers only Enter, Up and Down.
TEST_F(ConstructTest, CloseDoesNotWaitForOtherKeys) {
    Widget *root = NewPatch(0, 0, 10, 10);
    wNewConstruct(root);
    ASSERT_EQ(wKeys_Script("+left ~5000 -left"), 1);
    wCloseConstruct(root);
    EXPECT_LT(wKeys_Ticks(), 5000u);
    EXPECT_EQ(K_LEFT(), 1);
}

TEST_F(ConstructTest, CustomThemeReplacesTheThemeAndClosesTheOldOne) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    Theme *first = wDefaultTheme();
    Theme *second = wDefaultTheme();
    wConstruct_SetCustomTheme(c, first);  // replaces none
    EXPECT_EQ(c->theme, first);
    wConstruct_SetCustomTheme(c, first);  // already attached: kept open
    EXPECT_EQ(c->theme, first);
    // A null theme is ignored: it neither detaches the current theme nor closes it.
    wConstruct_SetCustomTheme(c, nullptr);
    EXPECT_EQ(c->theme, first);
    wConstruct_SetCustomTheme(c, second);  // first is closed (else it leaks)
    EXPECT_EQ(c->theme, second);
    wCloseConstruct(root);
}

TEST_F(ConstructTest, CustomThemeNeverClosesAThemeTheClientKeeps) {
    Widget *root = NewPatch(0, 0, 10, 10);
    // The flag is read from the root, and it has to be set before the first replacement, since
    // from then on a replaced theme would be closed.
    wSetFreedArgs(root, FREED_THEME);
    Construct *c = wNewConstruct(root);
    Theme *kept = wDefaultTheme();
    Theme *other = wDefaultTheme();
    wConstruct_SetCustomTheme(c, kept);
    wConstruct_SetCustomTheme(c, other);
    wCloseConstruct(root);
    EXPECT_EQ(nSDL_DrawString(screen, kept->font, 0, 0, "A"), 0);
    wCloseTheme(kept);
    // The flag covers whatever theme is attached, so the one still in place at the close stays
    // open too and both are closed here.
    wCloseTheme(other);
}

// ---- Hand-overs when memory runs out ----

// How often each client data block was released.
std::vector<int> releaseCounts;
// The client data points to the widget's number, which picks the counter to raise. The numbers
// therefore have to stay where they are until the close is over.
void CountRelease(void *data) { ++releaseCounts[*static_cast<int *>(data)]; }

// A tree of nested boxes that hands most of itself over at close: `boxes`
// boxes in a chain, each holding `leaves` patches; every widget has its own
// background (every second one shared with its neighbour) and client data
// that counts its release. Only the root is registered.
struct HandOverTree {
    Widget *root = nullptr;
    std::vector<int> ids;
    int widgets = 0;

    HandOverTree(int boxes, int leaves) {
        // Client data points into this vector, and growing it would move the numbers and leave
        // those pointers dangling. The space is reserved up front: 4 boxes with 6 leaves need 4 *
        // 7 = 28.
        ids.reserve(boxes * (leaves + 1));
        Background *shared = nullptr;
        Widget *holder = nullptr;
        for (int b = 0; b < boxes; ++b) {
            Widget *box = NewBox(0, 0, 320, 240);
            Adopt(box, shared);
            if (holder) wAddWidget(holder, box);
            else root = box;
            for (int l = 0; l < leaves; ++l) {
                Widget *leaf = NewPatch(0, 0, 10, 10);
                Adopt(leaf, shared);
                wAddWidget(box, leaf);
            }
            holder = box;
        }
        // The counters can be sized only now that the number of widgets is known, and must be in
        // place before the close raises them.
        releaseCounts.assign(widgets, 0);
        wNewConstruct(root);
    }

    // `shared` is a reference, so the background made for an even number is still there for the
    // odd one after it. The pairs may cross boxes: with 6 leaves the second box is number 7 and
    // shares with number 6, the last leaf of the first box.
    void Adopt(Widget *widget, Background *&shared) {
        if (widgets % 2 == 0) {
            shared = wBackgroundImage(padkit_NewSurface(4, 4), 1);
        }
        wSetBackground(widget, shared);
        ids.push_back(widgets++);
        wSetCustomArgs(widget, &ids.back(), CountRelease);
    }
};

TEST_F(ConstructTest, ClosingWithNoMemoryLeftReleasesEveryWidgetAndBackgroundOnce) {
    // From the first allocation of the close on, nothing can be allocated:
    // every registry addition of the pass finds no room.
    HandOverTree tree(4, 6);
    // Failures are switched on only after the tree is complete, so number 1 is the first
    // allocation made by the close.
    padkit_FailAllocationsFrom(1);
    wCloseConstruct(tree.root);
    const bool ranOut = padkit_AllocationFailed();
    padkit_FailAllocation(0);
    // Without this check the test would also pass if the close never asked for memory, and would
    // then show nothing about a shortage.
    EXPECT_TRUE(ranOut);
    for (int i = 0; i < tree.widgets; ++i) EXPECT_EQ(releaseCounts[i], 1) << "widget " << i;
    // The sanitizer build reports a background or image lost or freed twice.
}

// Each round builds a new tree and lets the n-th allocation of its close fail, once alone and once
// with all later ones. The loop ends at the first n that the close no longer reaches, after that
// undisturbed close has been checked as well.
TEST_F(ConstructTest, ClosingReleasesEverythingOnceWhicheverAllocationFails) {
    for (bool forGood : {false, true}) {
        for (long n = 1;; ++n) {
            HandOverTree tree(3, 3);
            if (forGood)
                padkit_FailAllocationsFrom(n);
            else
                padkit_FailAllocation(n);
            wCloseConstruct(tree.root);
            const bool reached = padkit_AllocationFailed();
            padkit_FailAllocation(0);
            for (int i = 0; i < tree.widgets; ++i)
                ASSERT_EQ(releaseCounts[i], 1) << "widget " << i << " failing " << n << " for good " << forGood;
            if (!reached) break;
        }
    }
}

TEST_F(ConstructTest, WhatTheClosingPassHoldsIsRefusedAgainAndGivenBackByRemoval) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    SDL_Surface *surface = padkit_NewSurface(4, 4);
    void *block = padkit_malloc(8);
    void *returned = padkit_malloc(8);
    ASSERT_TRUE(font && surface && block && returned);
    struct Probe {
        Construct *c;
        nSDL_Font *font;
        SDL_Surface *surface;
        void *block, *returned;
        std::vector<int> results;
    } probe = {c, font, surface, block, returned, {}};
    // The release function has to be a plain function pointer, so its lambda cannot capture
    // anything; a static pointer lets it reach the probe.
    static Probe *current;
    current = &probe;
    // Runs inside the pass, while the root's client data is released.
    wSetCustomArgs(root, &probe, [](void *) {
        Probe &p = *current;
        // With no memory the registries cannot grow, so an accepted item has to be kept by the
        // pass itself, and that store must also be searched for duplicates.
        padkit_FailAllocationsFrom(1);
        p.results = {wAddFontToConstruct(p.c, p.font),       wAddFontToConstruct(p.c, p.font),
                     wAddSurfaceToConstruct(p.c, p.surface), wAddSurfaceToConstruct(p.c, p.surface),
                     wAddEltToConstruct(p.c, p.block),       wAddEltToConstruct(p.c, p.block),
                     wAddEltToConstruct(p.c, p.returned),    wRemoveEltFromConstruct(p.c, p.returned),
                     wRemoveEltFromConstruct(p.c, p.returned)};
        padkit_FailAllocation(0);
    });
    wCloseConstruct(root);
    // In pairs, font, surface and block are taken once and refused the second time. The last block
    // is taken, given back by the first removal and no longer found by the second.
    const std::vector<int> expected = {1, 0, 1, 0, 1, 0, 1, 1, 0};
    EXPECT_EQ(probe.results, expected);
    // `returned` was given back: still ours to free. The rest went with the
    // pass (the sanitizer build reports a leak or a double free).
    free(returned);
}

// The same for a widget the pass queues for want of registry room: once
// given back it is the caller's again, and the pass does not close it.
TEST_F(ConstructTest, AWidgetTheClosingPassQueuesIsGivenBackByRemoval) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    Widget *kept = NewPatch(0, 0, 10, 10);
    Widget *queued = NewPatch(0, 0, 10, 10);
    ASSERT_TRUE(c && kept && queued);
    struct Probe {
        Construct *c;
        // `kept` is queued ahead of `queued`, so taking it out must not lose the entry behind it.
        Widget *kept, *queued;
        std::vector<int> results;
    } probe = {c, kept, queued, {}};
    static Probe *current;
    current = &probe;
    wSetCustomArgs(root, &probe, [](void *) {
        Probe &p = *current;
        padkit_FailAllocationsFrom(1);
        p.results = {wAddWidgetToConstruct(p.c, p.kept),        wAddWidgetToConstruct(p.c, p.queued),
                     wAddWidgetToConstruct(p.c, p.kept),        wRemoveWidgetFromConstruct(p.c, p.kept),
                     wRemoveWidgetFromConstruct(p.c, p.kept)};
        padkit_FailAllocation(0);
    });
    wCloseConstruct(root);
    // Both widgets are taken, the repeated `kept` is refused, its removal succeeds and a second
    // removal finds nothing.
    const std::vector<int> expected = {1, 1, 0, 1, 0};
    EXPECT_EQ(probe.results, expected);
    // `kept` was given back: still ours to close. `queued` went with the pass.
    EXPECT_EQ(kept->construct, nullptr);
    wCloseWidget(kept);
}

// Far more hand-overs than one widget may make, with no memory left: what
// the pass has no room for stays the caller's, however often it is handed
// over, and all the rest is released once (the sanitizer build reports a
// double free or a leak).
std::vector<SDL_Surface *> manySurfaces;
// The first 40 answers belong to the first offers, the next 40 to the repeated ones in the same
// order, so entries i and i + 40 speak of the same surface.
std::vector<int> manyResults;
Construct *manyConstruct = nullptr;

TEST_F(ConstructTest, HandOversBeyondWhatThePassCanHoldStayTheCallers) {
    Widget *root = NewPatch(0, 0, 10, 10);
    manyConstruct = wNewConstruct(root);
    ASSERT_NE(manyConstruct, nullptr);
    manySurfaces.clear();
    manyResults.clear();
    for (int i = 0; i < 40; ++i) {
        manySurfaces.push_back(padkit_NewSurface(4, 4));
        ASSERT_NE(manySurfaces.back(), nullptr);
    }
    wSetCustomArgs(root, &manySurfaces, [](void *) {
        padkit_FailAllocationsFrom(1);
        for (SDL_Surface *s : manySurfaces) manyResults.push_back(wAddSurfaceToConstruct(manyConstruct, s));
        for (SDL_Surface *s : manySurfaces) manyResults.push_back(wAddSurfaceToConstruct(manyConstruct, s));
        padkit_FailAllocation(0);
    });
    wCloseConstruct(root);
    ASSERT_EQ(manyResults.size(), 80u);
    int kept = 0;
    for (size_t i = 0; i < manySurfaces.size(); ++i) {
        // A repeated offer is refused for either of two reasons: the pass already holds the
        // surface, or there is still no room for it.
        EXPECT_EQ(manyResults[i + manySurfaces.size()], 0) << i;
        // An answer of 0 leaves the ownership with the caller, so just these surfaces are freed
        // here; the others were freed with the pass.
        if (manyResults[i] == 0) {
            ++kept;
            SDL_FreeSurface(manySurfaces[i]);
        }
    }
    // Some surfaces have to be refused and some accepted, otherwise one of the two outcomes would
    // go untested.
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 40);
}

// A widget taken out of its box is freed through the registry from then on. If the registry cannot
// take it, nobody would own it, so the removal is given up and the box keeps the child.
TEST_F(ConstructTest, RemovingAWidgetTheRegistryCannotTakeLeavesItInPlace) {
    Widget *box = NewBox(0, 0, 320, 240);
    Widget *a = NewPatch(0, 0, 10, 10);
    Widget *b = NewPatch(0, 0, 10, 10);
    wAddWidget(box, a);
    wAddWidget(box, b);
    Construct *c = wNewConstruct(box);
    padkit_FailAllocationsFrom(1);
    wRemoveWidget(a);
    padkit_FailAllocation(0);
    LayoutArgs *h = static_cast<LayoutArgs *>(box->args);
    ASSERT_EQ(h->count, 2);
    EXPECT_EQ(h->children[0], a);
    EXPECT_EQ(c->widgetCount, 1);
    // With memory again the removal goes through.
    wRemoveWidget(a);
    EXPECT_EQ(h->count, 1);
    EXPECT_EQ(a->construct, c);
    wCloseConstruct(box);
}

// ---- Removing a widget from its container ----

struct Removal {
    const char *name;
    int children;
    int current;
    int removed;  // index of the child taken out
    int countAfter;
    int currentAfter;
};

// The current index is not shifted when an earlier child goes, only limited to the last one left.
// With 3 children and current 1, removing child 0 leaves 1, which now names the former child 2;
// with current 2 it would lie past the end and becomes 1. An empty box has current 0.
TEST_F(ConstructTest, RemoveWidgetClosesTheGapAndKeepsCurrentInRange) {
    const Removal cases[] = {
        {"only child", 1, 0, 0, 0, 0},
        {"before current", 3, 1, 0, 2, 1},
        {"before current, last", 3, 2, 0, 2, 1},
        {"after current", 3, 0, 2, 2, 0},
        {"the current last", 3, 2, 2, 2, 1},
    };
    for (const Removal &c : cases) {
        Widget *box = NewBox(0, 0, 320, 240);
        std::vector<Widget *> kids;
        for (int i = 0; i < c.children; ++i) {
            kids.push_back(NewPatch(0, 0, 10, 10));
            ASSERT_EQ(wAddWidget(box, kids.back()), 1);
        }
        wNewConstruct(box);
        LayoutArgs *h = static_cast<LayoutArgs *>(box->args);
        h->current = c.current;
        Widget *gone = kids[c.removed];
        wRemoveWidget(gone);
        EXPECT_EQ(h->count, c.countAfter) << c.name;
        EXPECT_EQ(h->current, c.currentAfter) << c.name;
        if (c.countAfter == 0) {
            // The array itself is given up with the last child, so children may be read only while
            // count is above 0.
            EXPECT_EQ(h->children, nullptr) << c.name;
        }
        std::vector<Widget *> rest;
        for (int i = 0; i < c.children; ++i)
            if (i != c.removed) rest.push_back(kids[i]);
        for (int i = 0; i < h->count; ++i) EXPECT_EQ(h->children[i], rest[i]) << c.name;
        // Still freed with the screen, and still knows where it was.
        EXPECT_EQ(gone->construct, box->construct) << c.name;
        EXPECT_EQ(gone->parent, box) << c.name;
        wCloseConstruct(box);
    }
}

TEST_F(ConstructTest, RemovingAWidgetTwiceChangesNothingTheSecondTime) {
    Widget *box = NewBox(0, 0, 320, 240);
    Widget *a = NewPatch(0, 0, 10, 10);
    Widget *b = NewPatch(0, 0, 10, 10);
    wAddWidget(box, a);
    wAddWidget(box, b);
    wNewConstruct(box);
    wRemoveWidget(a);
    LayoutArgs *h = static_cast<LayoutArgs *>(box->args);
    ASSERT_EQ(h->count, 1);
    // The first removal registered the widget, so the count is taken here. It must not grow when
    // the second call meets a widget that still names the box as its parent.
    int registered = box->construct->widgetCount;
    wRemoveWidget(a);
    EXPECT_EQ(h->count, 1);
    EXPECT_EQ(h->children[0], b);
    EXPECT_EQ(box->construct->widgetCount, registered);
    wCloseConstruct(box);
}

TEST_F(ConstructTest, RemovingTheChildOfAWindowOrDialogTakesOnlyThatChild) {
    const int kinds[] = {WIDGET_WINDOW, WIDGET_DIALOG};
    for (int kind : kinds) {
        Widget *frame = NewFrame(kind, 0, 0, 320, 240);
        Widget *first = NewPatch(0, 0, 10, 10);
        Widget *second = NewPatch(0, 0, 10, 10);
        wNewConstruct(frame);
        ASSERT_EQ(wAddWidget(frame, first), 1);
        wRemoveWidget(first);
        // Window and dialog arguments both begin with the child pointer, so reading args as a
        // pointer to a widget pointer serves both kinds. A field placed before it would break
        // this.
        Widget **child = static_cast<Widget **>(frame->args);
        EXPECT_EQ(*child, nullptr) << kind;
        ASSERT_EQ(wAddWidget(frame, second), 1);
        // `first` still names the frame as its parent after its removal. The call therefore has to
        // compare the child itself, or it would throw out `second`.
        wRemoveWidget(first);
        EXPECT_EQ(*child, second) << kind;
        wCloseConstruct(frame);
    }
}

TEST_F(ConstructTest, RemovingAWidgetWithoutParentDoesNothing) {
    Widget *lone = NewPatch(0, 0, 10, 10);
    wRemoveWidget(lone);
    wRemoveWidget(nullptr);
    EXPECT_EQ(lone->construct, nullptr);
    wCloseWidget(lone);
}

// Every registry gives 0 for a null construct or a null item and stays as it
// was, outside the closing pass and inside it (where a hand-over would
// otherwise be held by the pass).
TEST_F(ConstructTest, EveryRegistryGivesZeroForANullEitherWay) {
    Widget *root = NewPatch(0, 0, 10, 10);
    Construct *c = wNewConstruct(root);
    Widget *widget = NewPatch(0, 0, 10, 10);
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    SDL_Surface *surface = padkit_NewSurface(4, 4);
    void *block = padkit_malloc(8);
    Menu *menu = wMenu("M");
    ASSERT_TRUE(c && widget && font && surface && block && menu);
    struct Registry {
        const char *name;
        int (*add)(Construct *, bool item);
    };
    static Widget *aWidget;
    static nSDL_Font *aFont;
    static SDL_Surface *aSurface;
    static void *aBlock;
    static Menu *aMenu;
    aWidget = widget, aFont = font, aSurface = surface, aBlock = block, aMenu = menu;
    static const Registry registries[] = {
        {"widgets", [](Construct *to, bool item) { return wAddWidgetToConstruct(to, item ? aWidget : nullptr); }},
        {"fonts", [](Construct *to, bool item) { return wAddFontToConstruct(to, item ? aFont : nullptr); }},
        {"surfaces", [](Construct *to, bool item) { return wAddSurfaceToConstruct(to, item ? aSurface : nullptr); }},
        {"blocks", [](Construct *to, bool item) { return wAddEltToConstruct(to, item ? aBlock : nullptr); }},
        {"menus", [](Construct *to, bool item) { return wAddMenuToConstruct(to, item ? aMenu : nullptr); }},
    };
    static Construct *construct;
    construct = c;
    auto sizes = [] {
        return std::vector<int>{construct->widgetCount, construct->fontCount,
                                construct->surfaceCount, construct->eltCount};
    };
    const std::vector<int> empty = sizes();
    for (const Registry &r : registries) {
        EXPECT_EQ(r.add(nullptr, true), 0) << r.name;
        EXPECT_EQ(r.add(c, false), 0) << r.name;
    }
    EXPECT_EQ(sizes(), empty);
    EXPECT_EQ(aWidget->construct, nullptr);

    // Inside the pass, with no memory for the registries to grow.
    static std::vector<int> inPass;
    inPass.clear();
    wSetCustomArgs(root, &inPass, [](void *) {
        padkit_FailAllocationsFrom(1);
        for (const Registry &r : registries) inPass.push_back(r.add(construct, false));
        padkit_FailAllocation(0);
    });
    wCloseConstruct(root);
    EXPECT_EQ(inPass, std::vector<int>(5, 0));
    wCloseWidget(widget);
    nSDL_FreeFont(font);
    SDL_FreeSurface(surface);
    free(block);
    wMenu_Close(menu);
}

// A widget outside every construct (no construct of its own nor of an
// ancestor) is not drawn and joins none.
TEST_F(ConstructTest, AWidgetOutsideEveryConstructIsNotDrawn) {
    Widget *lone = NewPatch(10, 10, 20, 20);
    Widget *box = NewBox(40, 40, 100, 100);
    Widget *child = NewPatch(50, 50, 20, 20);
    ASSERT_TRUE(lone && box && child);
    SetPatchColour(lone, 200, 0, 0);
    SetPatchColour(child, 200, 0, 0);
    ASSERT_EQ(wAddWidget(box, child), 1);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    for (Widget *w : {lone, child, box}) wDrawWidget(w);
    EXPECT_EQ(PixelsOutside(SDL_Rect{0, 0, 0, 0}, Stored(0, 0, 0)), 0);
    EXPECT_EQ(DrawsOf(lone) + DrawsOf(child), 0);
    EXPECT_TRUE(lone->construct == nullptr && child->construct == nullptr && box->construct == nullptr);
    wCloseWidget(lone);
    Dispose(box);
}

TEST_F(ConstructTest, NullArgumentsAreIgnored) {
    wCloseConstruct(nullptr);
    wCloseWidget(nullptr);
    wSetFreedArgs(nullptr, 3);
    wSetCustomArgs(nullptr, nullptr, nullptr);
    wConstruct_SetCustomTheme(nullptr, nullptr);
    Widget *lone = NewPatch(0, 0, 10, 10);
    wCloseConstruct(lone);  // no construct: nothing happens
    // Reading the type after the close shows that a widget without a construct was left alone, and
    // it is freed by wCloseWidget next.
    EXPECT_EQ(lone->type, WIDGET_LABEL);
    wCloseWidget(lone);
}

}  // namespace

// ---- The key that ends one screen and the next screen ----

namespace {

int nextActions = 0;

// Ends the first window with the click or Enter that acts on its list.
int EndOnAction(Widget *, int event) { return event == EVENT_ACTION ? 0 : 1; }
// Counts what reaches the second window's list; an action ends it with -5.
int CountAction(Widget *, int event) {
    if (event != EVENT_ACTION) return 1;
    ++nextActions;
    return -5;
}

Menu *Items() { return wMenu_NewItemList("Items", "one|two|three"); }

// A window holding a box list (which takes the focus at once) with `callback`.
Widget *ListWindow(int (*callback)(Widget *, int)) {
    Widget *window = wWindow("Window");
    Widget *list = wBoxList(Items(), 3, 0);
    wConnect(list, callback);
    wAddWidget(window, list);
    return window;
}

// The first screens, each ended by the key scripted for it.
void FirstWindow() { wExecConstruct(ListWindow(EndOnAction), nullptr); }
void FirstPopup() {
    Menu *menu = Items();
    int index;
    wPopup(menu, &index);
    wMenu_Close(menu);
}

int NextWindow() { return wExecConstruct(ListWindow(CountAction), nullptr); }
int NextQuestion() { return wInputMsg("Next", "Really?"); }
int NextMessage() { return wShowMsg("Next", "Hello"); }

}  // namespace

TEST_F(ConstructTest, TheKeyThatEndsAScreenNeverActsOnTheNextOne) {
    const struct Case {
        const char *name;
        void (*first)();
        const char *ending;  // the key that ends the first screen
        int (*next)();
        const char *answer;  // the key then given to the next screen
        int result;          // what the next screen gives for it
        int actions;         // list actions the next window sees
    } cases[] = {
        {"window, Esc; window", FirstWindow, "esc", NextWindow, "click", -5, 1},
        {"window, Enter; window", FirstWindow, "enter", NextWindow, "esc", 0, 0},
        {"window, Click; window", FirstWindow, "click", NextWindow, "esc", 0, 0},
        {"window, Esc; question", FirstWindow, "esc", NextQuestion, "enter", 1, 0},
        {"window, Enter; question", FirstWindow, "enter", NextQuestion, "esc", 0, 0},
        {"window, Click; question", FirstWindow, "click", NextQuestion, "esc", 0, 0},
        {"popup, Esc; message", FirstPopup, "esc", NextMessage, "enter", 1, 0},
        {"popup, Enter; message", FirstPopup, "enter", NextMessage, "esc", 1, 0},
        {"popup, Click; message", FirstPopup, "click", NextMessage, "esc", 1, 0},
        {"popup, Esc; question", FirstPopup, "esc", NextQuestion, "enter", 1, 0},
        {"popup, Enter; question", FirstPopup, "enter", NextQuestion, "esc", 0, 0},
        {"popup, Click; question", FirstPopup, "click", NextQuestion, "esc", 0, 0},
    };
    // The next screen's key comes after the ending key's release gap and a
    // pause: a screen that ends sooner took the first screen's key.
    constexpr unsigned long kPause = 3000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wKeys_Reset();
        const std::string script =
            std::string("~50 ") + c.ending + " ~" + std::to_string(kPause) + " " + c.answer;
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        c.first();
        const unsigned long ended = wKeys_Ticks();
        nextActions = 0;
        EXPECT_EQ(c.next(), c.result);
        EXPECT_GE(wKeys_Ticks() - ended, PADKIT_KEYS_RELEASE_TICKS + kPause);
        EXPECT_EQ(nextActions, c.actions);
        EXPECT_FALSE(wKeys_Exhausted());
    }
}
