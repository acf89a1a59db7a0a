// The 8-bit screen of the grey-scale hardware: its palette of greys, and the
// toolkit's 16-bit scratch surfaces, glyphs and pictures landing on it. Each
// scene is drawn once on the 16-bit colour screen and once on the 8-bit grey
// one; every pixel of the grey screen must show about the grey of the colour
// pixel (SDL takes 16-bit blits to 8 bits through 3-3-2 colour cubes, hence
// the tolerance), so a glyph drawn without its colour key, a scratch surface
// read in the wrong format or a picture left out all show.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "list_helpers.h"
#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

// Largest difference between a grey pixel and the mean of the colour pixel.
constexpr int kTolerance = 32;

std::vector<Rgb> Pixels(SDL_Surface *surface) {
    std::vector<Rgb> out;
    for (int y = 0; y < PADKIT_SCREEN_H; ++y)
        for (int x = 0; x < PADKIT_SCREEN_W; ++x) out.push_back(PixelAt(surface, x, y));
    return out;
}

class GreyScreenTest : public ScreenTest {
protected:
    // Sets the video mode afresh for colour (16-bit) or grey (8-bit) hardware.
    void Restart(bool colour) {
        SDL_Quit();
        wKeys_Reset();
        wKeys_SetHardware(colour ? 1 : 0, 0);
        screen = wInitSDL();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->format->BitsPerPixel, colour ? 16 : 8);
    }

    std::string ShotFile() const { return ShotPath("greyscreen"); }

    // Runs `build`'s root with `keys` (a script holding one "shot:" that
    // records the scene) and gives the screenshot's pixels.
    std::vector<Rgb> Scene(bool colour, Widget *(*build)(), const std::string &keys) {
        Restart(colour);
        const std::string file = ShotFile();
        remove(file.c_str());
        std::string script = keys;
        script.replace(script.find("SHOT"), 4, "shot:" + file);
        RunScreen(build(), script.c_str());
        SDL_Surface *shot = SDL_LoadBMP(file.c_str());
        remove(file.c_str());
        EXPECT_NE(shot, nullptr) << "no screenshot for " << keys;
        if (!shot) return {};
        std::vector<Rgb> pixels = Pixels(shot);
        SDL_FreeSurface(shot);
        return pixels;
    }

    // The scene on both screens, compared pixel by pixel; `feature` is where
    // the scene's subject (popup, chooser) lies, which must not be flat.
    void ExpectSameSceneInGrey(Widget *(*build)(), const std::string &keys, SDL_Rect feature) {
        const std::vector<Rgb> colour = Scene(true, build, keys);
        const std::vector<Rgb> grey = Scene(false, build, keys);
        ASSERT_EQ(colour.size(), grey.size());
        ASSERT_FALSE(colour.empty());
        int wrong = 0, distinct = 0;
        for (size_t i = 0; i < colour.size(); ++i) {
            const Rgb c = colour[i], g = grey[i];
            ASSERT_TRUE(g.r == g.g && g.g == g.b) << "not grey at " << i % 320 << "," << i / 320;
            const int mean = (c.r + c.g + c.b) / 3;
            if (std::abs(g.r - mean) > kTolerance) {
                if (wrong++ < 5)
                    ADD_FAILURE() << "at " << i % 320 << "," << i / 320 << ": colour " << c
                                  << ", grey " << g.r;
            }
            const int x = static_cast<int>(i % 320), y = static_cast<int>(i / 320);
            const bool inFeature = x > feature.x && x < feature.x + feature.w && y >= feature.y &&
                                   y < feature.y + feature.h;
            if (inFeature && colour[i] != colour[i - 1]) ++distinct;
        }
        EXPECT_EQ(wrong, 0);
        // The subject has text and frames, not one flat colour.
        EXPECT_GT(distinct, 40);
    }
};

Widget *MessageDialog() {
    Widget *dialog = wDialog2("Grey screen", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    wAddWidget(layout, wLabel("A label on eight bits", 1));
    wAddWidget(layout, wButton("A button", 0));
    return dialog;
}

Widget *OpenList() {
    Widget *list = wList(listtest::Items("Fruit", {"Apple", "Pear", "Quince", "Medlar"}));
    wSetPosition(list, 100, 100, 120, 17);
    return list;
}

Widget *EmptyRequest() {
    Widget *request = wRequest("Name", "", 0, 10);
    wSetPosition(request, 10, 20, 300, 17);
    return request;
}

}  // namespace

TEST_F(GreyScreenTest, GreyHardwareGetsAnEightBitScreenOfGreys) {
    Restart(false);
    const SDL_Palette *palette = screen->format->palette;
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->ncolors, 256);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(palette->colors[i].r, i);
        EXPECT_EQ(palette->colors[i].g, i);
        EXPECT_EQ(palette->colors[i].b, i);
    }
    const struct {
        Uint8 r, g, b;
        Uint32 index;
    } colours[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {90, 90, 90, 90}, {255, 0, 0, 85},
                   {30, 60, 90, 60}};
    for (const auto &c : colours) EXPECT_EQ(RGB(c.r, c.g, c.b), c.index);
}

// Colours made for the 16-bit screen reach the grey one when a program
// changes the mode under a screen it built: a value past the palette reads
// as the index an 8-bit pixel stores of it, as a fill of it shows, and never
// past the palette's end.
TEST_F(GreyScreenTest, ColoursPastThePaletteReadAsTheIndexAPixelStores) {
    Restart(false);
    const Uint32 values[] = {0x1234, 0xFFFF, 0xF81F, 0x7FFFFFFF, 0xFFFFFFFF};
    for (Uint32 value : values) {
        SCOPED_TRACE(value);
        const Uint8 stored = static_cast<Uint8>(value);
        EXPECT_EQ(Red(value), stored);
        EXPECT_EQ(Green(value), stored);
        EXPECT_EQ(Blue(value), stored);
        EXPECT_EQ(Darker(value, 50), RGB(stored / 2 + stored % 2, stored / 2 + stored % 2, stored / 2 + stored % 2));
    }
    // A gradient and a halo between such colours, as a theme made before the
    // change paints them.
    SDL_Rect area = {10, 10, 100, 60};
    FillHGradientRect(screen, area, 0xF800, 0x07E0);
    // From index 0x00 toward 0xE0: row 59 of 60 is 59 * 224 / 60.
    EXPECT_EQ(PixelAt(screen, 50, 10), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(screen, 50, 69), (Rgb{220, 220, 220}));
    FillVGradientRect(screen, area, 0xFFFF, 0x001F);
    GradientHalo(screen, area, 30, 0x1234, 0xFFFF);
}

TEST_F(GreyScreenTest, ColourHardwareKeepsItsSixteenBitScreen) {
    Restart(true);
    EXPECT_EQ(screen->format->palette, nullptr);
    EXPECT_EQ(screen->format->Rmask, 0xF800u);
}

TEST_F(GreyScreenTest, ADialogLooksTheSameInGrey) {
    ExpectSameSceneInGrey(MessageDialog, SCREEN_UP "SHOT esc", SDL_Rect{0, 0, 320, 240});
}

TEST_F(GreyScreenTest, AListPopupLooksTheSameInGrey) {
    ExpectSameSceneInGrey(OpenList, SCREEN_UP "click SHOT esc esc", SDL_Rect{100, 118, 120, 60});
}

TEST_F(GreyScreenTest, TheCharacterChooserLooksTheSameInGrey) {
    ExpectSameSceneInGrey(EmptyRequest, SCREEN_UP "+ctrl e SHOT -ctrl esc", SDL_Rect{0, 225, 320, 13});
}
