// A larger desktop window: with PADKIT_SCALE the window is 2 or 3 times the
// handheld's screen, the toolkit still draws on a 320 x 240 screen of its
// own, each flip copies it into the window by whole pixels, and screenshots
// stay 320 x 240 and the same as in an unscaled window.
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/padkit_test.h"

namespace {

// Opens the toolkit's screen under several PADKIT_SCALE values and compares the surface the
// toolkit draws on with the window SDL shows. OpenScaled sets the environment and the hardware
// before wInitSDL, then the tests fetch the window with SDL_GetVideoSurface and check it directly
// or through MismatchesScaled. The loops call SDL_Quit at the end of each pass, so the next scale
// starts from a closed display and no surface pointer may be kept across passes.
Widget *DialogWithButton() {
    Widget *dialog = wDialog2("Scaled", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    wAddWidget(layout, wLabel("A label", 1));
    wAddWidget(layout, wButton("A button", 0));
    return dialog;
}

// Opens the screen with PADKIT_SCALE set to `scale` (null: unset), on
// colour (16 bits) or grey-scale (8 bits) hardware.
SDL_Surface *OpenScaled(const char *scale, bool colour) {
    // SDL picks its video driver while initialising, so this has to precede wInitSDL; the dummy
    // driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    scale ? setenv("PADKIT_SCALE", scale, 1) : unsetenv("PADKIT_SCALE");
    wKeys_Reset();
    wKeys_SetHardware(colour ? 1 : 0, 1);
    SDL_Surface *screen = wInitSDL();
    // The scale has done its work once wInitSDL returns; removing it keeps it from reaching a
    // later open.
    unsetenv("PADKIT_SCALE");
    return screen;
}

// Pixels of the window that differ from the toolkit screen's pixel they
// show, each screen pixel covering a k x k square.
long MismatchesScaled(SDL_Surface *screen, SDL_Surface *window, int k) {
    long wrong = 0;
    // Integer division maps a k x k block to one screen pixel: with k = 3, window columns 0 to 2
    // read screen column 0, and column 959 reads 319.
    for (int y = 0; y < window->h; ++y)
        for (int x = 0; x < window->w; ++x)
            if (PixelAt(window, x, y) != PixelAt(screen, x / k, y / k)) ++wrong;
    return wrong;
}

std::string FileBytes(const std::string &path) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened yields an empty string,
    // not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ScaleTest : public ::testing::Test {
protected:
    // Also runs after a failed ASSERT, which leaves the test body before its own SDL_Quit.
    void TearDown() override {
        unsetenv("PADKIT_SCALE");
        SDL_Quit();
        wKeys_Reset();
    }
};

}  // namespace

TEST_F(ScaleTest, TheWindowIsScaledAndTheToolkitDrawsOnA320x240ScreenOfItsOwn) {
    for (const char *scale : {"2", "3"}) {
        SCOPED_TRACE(scale);
        const int k = scale[0] - '0';
        SDL_Surface *screen = OpenScaled(scale, true);
        ASSERT_NE(screen, nullptr);
        SDL_Surface *window = SDL_GetVideoSurface();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->w, 320 * k);
        EXPECT_EQ(window->h, 240 * k);
        EXPECT_NE(screen, window);
        EXPECT_EQ(screen, wPlatform_Screen());
        EXPECT_EQ(screen->w, 320);
        EXPECT_EQ(screen->h, 240);
        EXPECT_EQ(screen->format->BitsPerPixel, window->format->BitsPerPixel);
        Widget *dialog = DialogWithButton();
        Construct *construct = wNewConstruct(dialog);
        ASSERT_NE(construct, nullptr);
        EXPECT_EQ(construct->screen, screen);
        wCloseConstruct(dialog);
        SDL_Quit();
    }
}

TEST_F(ScaleTest, AnyOtherScaleGivesAWindowOfTheScreensSize) {
    // "1" is the plain size, "4" lies above the largest scale and "x" is no number.
    for (const char *scale : {"1", "4", "x", ""}) {
        SCOPED_TRACE(scale);
        SDL_Surface *screen = OpenScaled(scale, true);
        ASSERT_NE(screen, nullptr);
        // Unscaled, there is no second surface: the toolkit draws straight on the window.
        EXPECT_EQ(screen, SDL_GetVideoSurface());
        EXPECT_EQ(screen->w, 320);
        EXPECT_EQ(screen->h, 240);
        SDL_Quit();
    }
}

TEST_F(ScaleTest, ThePresentedPictureIsTheScreenScaledPixelByPixel) {
    for (bool colour : {true, false}) {
        for (const char *scale : {"2", "3"}) {
            SCOPED_TRACE(std::string(colour ? "colour " : "grey ") + scale);
            SDL_Surface *screen = OpenScaled(scale, colour);
            ASSERT_NE(screen, nullptr);
            SDL_Surface *window = SDL_GetVideoSurface();
            Widget *dialog = DialogWithButton();
            // Only the growth of the count matters, as opening the screen may already have
            // presented something.
            const unsigned long before = padkit_PresentCount();
            wDrawConstruct(dialog, nullptr);
            EXPECT_GT(padkit_PresentCount(), before);
            // Something was drawn, and the window shows it.
            EXPECT_NE(PixelAt(screen, 160, 120), PixelAt(screen, 0, 0));
            EXPECT_EQ(MismatchesScaled(screen, window, scale[0] - '0'), 0);
            wCloseConstruct(dialog);
            SDL_Quit();
        }
    }
}

TEST_F(ScaleTest, AGreyScreenShowsItsGreysInTheScaledWindow) {
    SDL_Surface *screen = OpenScaled("2", false);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->format->BitsPerPixel, 8);
    // The fill colour is not grey, so equal channels in the window show that the 8-bit screen
    // turned it into one.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 10, 10));
    ASSERT_EQ(padkit_Present(screen), 1);
    // At scale 2, window pixel (5, 5) shows screen pixel (2, 2), as 5 / 2 is 2.
    const Rgb shown = PixelAt(SDL_GetVideoSurface(), 5, 5);
    EXPECT_EQ(shown.r, shown.g);
    EXPECT_EQ(shown.g, shown.b);
    EXPECT_EQ(shown, PixelAt(screen, 2, 2));
}

TEST_F(ScaleTest, ScreenshotsAre320x240AndTheSameAtEveryScale) {
    TempFolder folder("padkit-scale");
    ASSERT_FALSE(folder.root().empty());
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile. Null stands for the unscaled run, whose file is named shot-1.
    for (const char *scale : {static_cast<const char *>(nullptr), "2", "3"}) {
        SCOPED_TRACE(scale ? scale : "1");
        ASSERT_NE(OpenScaled(scale, true), nullptr);
        const std::string shot = folder / (std::string("shot-") + (scale ? scale : "1") + ".bmp");
        EXPECT_EQ(RunScreen(DialogWithButton(), ("down shot:" + shot + " esc").c_str()), 0);
        SDL_Surface *saved = SDL_LoadBMP(shot.c_str());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->w, 320);
        EXPECT_EQ(saved->h, 240);
        SDL_FreeSurface(saved);
        SDL_Quit();
    }
    const std::string unscaled = FileBytes(folder / "shot-1.bmp");
    // Checked first, because missing files would all read as empty and compare equal.
    EXPECT_FALSE(unscaled.empty());
    EXPECT_EQ(FileBytes(folder / "shot-2.bmp"), unscaled);
    EXPECT_EQ(FileBytes(folder / "shot-3.bmp"), unscaled);
}
