// The 8-bit screen of the grey-scale hardware: its palette of greys, and the
// toolkit's 16-bit scratch surfaces, glyphs and pictures landing on it. Each
// scene is drawn once on the 16-bit colour screen and once on the 8-bit grey
// one; every pixel of the grey screen must show about the grey of the colour
// pixel, so a glyph drawn without its colour key, a scratch surface read in
// the wrong format or a picture left out all show. Pictures take the grey
// rule exactly; a fill keeps only 5, 6 and 5 bits of its colour on the
// 16-bit screen, whose mean is then up to 6 below the grey of the full
// colour on the grey one, hence the tolerance.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "list_helpers.h"
#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

// Largest difference between a grey pixel and the mean of the colour pixel.
constexpr int kTolerance = 6;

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

// A red-to-blue gradient of 16-bit pixels: row y is (31 - y / 2, 0, y / 2)
// in 5-6-5, whose components add up to 255 on every row, so that the grey
// rule makes it one grey, 85.
SDL_Surface *RedToBlue(int w, int h) {
    SDL_Surface *picture = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint16 *>(picture->pixels)[y * picture->pitch / 2 + x] =
                static_cast<Uint16>((31 - y / 2) << 11 | (y / 2));
    return picture;
}

// Pictures of more than 8 bits drawn on the grey screen show each pixel by
// the toolkit's grey rule, (r + g + b) / 3, keeping the colour key and the
// alpha; SDL's own quantisation drew the gradient in stripes of 85, 73, 89,
// 77...
TEST_F(GreyScreenTest, PicturesShowEachPixelByTheGreyRule) {
    Restart(false);
    const Uint32 grey40 = RGB(40, 40, 40);
    struct Case {
        const char *what;
        void (*prepare)(SDL_Surface *picture);
        int (*expected)(int x, int y);  // the grey at (x, y) of the picture
    };
    const Case cases[] = {
        {"opaque", [](SDL_Surface *) {}, [](int, int) { return 85; }},
        {"colour-keyed rows",
         [](SDL_Surface *p) { SDL_SetColorKey(p, SDL_SRCCOLORKEY, static_cast<Uint16>(31 << 11)); },
         [](int, int y) { return y < 2 ? 40 : 85; }},
        {"at half strength", [](SDL_Surface *p) { SDL_SetAlpha(p, SDL_SRCALPHA, 128); },
         [](int, int) { return 40 + (85 - 40) * 128 / 255; }},
        {"at full strength", [](SDL_Surface *p) { SDL_SetAlpha(p, SDL_SRCALPHA, 255); },
         [](int, int) { return 85; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DrawFillRect(screen, nullptr, grey40);
        SDL_Surface *picture = RedToBlue(40, 64);
        c.prepare(picture);
        // Drawn in part, cut by the screen's edge as SDL cuts a blit.
        SDL_Rect part = {4, 0, 36, 64};
        SDL_Rect at = {300, 100, 0, 0};
        EXPECT_EQ(DrawSurface(picture, &part, screen, &at), 0);
        EXPECT_EQ(at.x, 300);
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 20; ++x)
                if (PixelAt(screen, 300 + x, 100 + y) != (Rgb{c.expected(x, y), c.expected(x, y), c.expected(x, y)}) &&
                    wrong++ < 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << PixelAt(screen, 300 + x, 100 + y);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(PixelAt(screen, 299, 100), (Rgb{40, 40, 40})) << "drawn left of its place";
        EXPECT_EQ(PixelAt(screen, 300, 164), (Rgb{40, 40, 40})) << "drawn below its part";
        SDL_FreeSurface(picture);
    }
}

// The same gradient in a pixmap, the way a program shows a picture.
TEST_F(GreyScreenTest, APixmapOfAGradientOfOneGreyIsOneGrey) {
    Restart(false);
    Widget *pixmap = wPixmapSurface(RedToBlue(64, 64));
    wSetPosition(pixmap, 100, 80, 64, 64);
    wDrawConstruct(pixmap, nullptr);
    for (int y = 82; y < 142; ++y) EXPECT_EQ(PixelAt(screen, 120, y), (Rgb{85, 85, 85})) << "row " << y;
    wCloseConstruct(pixmap);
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

// What a screen covered comes back exactly on the grey screen, as on the
// colour one: every pixel keeps the palette index it had, for each of the
// ways the toolkit copies the screen and puts it back.
TEST_F(GreyScreenTest, WhatAScreenCoveredComesBackExactly) {
    const struct Case {
        const char *name;
        void (*run)();
    } cases[] = {
        {"message", [] { wShowMsg("Title", "A message"); }},
        {"question", [] { wInputMsg("Title", "A question?"); }},
        {"popup", [] {
             Menu *menu = listtest::Items("Fruit", {"Apple", "Pear", "Quince"});
             int index;
             wPopup(menu, &index);
             wMenu_Close(menu);
         }},
        {"transient message", [] { wFastMsg("A transient message"); }},
        {"moved dialog", [] {
             Widget *root = MessageDialog();
             wDrawConstruct(root, nullptr);
             wMoveConstruct(root, 5, 5, 200, 100);
             wCloseConstruct(root);
         }},
    };
    for (bool colour : {false, true}) {
        Restart(colour);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (colour ? ", colour" : ", grey"));
            // Every grey level, in columns, on rows of different levels.
            for (int y = 0; y < PADKIT_SCREEN_H; ++y)
                for (int x = 0; x < PADKIT_SCREEN_W; ++x) {
                    const Uint8 level = static_cast<Uint8>(x + 37 * (y / 8));
                    SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
                    SDL_FillRect(screen, &dot, SDL_MapRGB(screen->format, level, level, level));
                }
            SDL_Surface *before = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
            ASSERT_NE(before, nullptr);
            wKeys_Reset();
            wKeys_SetHardware(colour ? 1 : 0, 0);
            ASSERT_EQ(wKeys_Script("~50 enter"), 1);
            c.run();
            long changed = 0;
            ASSERT_EQ(SDL_LockSurface(screen), 0);
            for (int y = 0; y < PADKIT_SCREEN_H; ++y)
                changed += memcmp(static_cast<Uint8 *>(before->pixels) + y * before->pitch,
                                  static_cast<Uint8 *>(screen->pixels) + y * screen->pitch,
                                  PADKIT_SCREEN_W * screen->format->BytesPerPixel) != 0;
            SDL_UnlockSurface(screen);
            SDL_FreeSurface(before);
            EXPECT_EQ(changed, 0) << "rows changed";
        }
    }
}
