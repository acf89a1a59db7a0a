// Key-to-character mapping: the readers on both keypads and polarities, the
// Shift and Ctrl forms, the character chooser and the typed-character rule.
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/padkit_test.h"
#include "support/test_widgets.h"
#include "core/internal.h"
#include "text/typed.h"

namespace {

struct Hardware {
    int colour;
    int touchpad;
    const char *name;
};

constexpr Hardware kAllHardware[] = {
    {1, 1, "colour, touchpad"},
    {1, 0, "colour, arrow keys"},
    {0, 1, "grey, touchpad"},
    {0, 0, "grey, arrow keys"},
};

// `script` with its first chord ("a", "a+b", "a@N") held from the first
// read: a script's first press otherwise comes after a release gap.
std::string HeldFromTheStart(const std::string &script) {
    std::istringstream in(script);
    std::string token, out;
    bool done = false;
    while (in >> token) {
        bool chord = token[0] != '+' && token[0] != '-' && token[0] != '~' &&
                     token.compare(0, 5, "shot:") != 0;
        if (done || !chord) {
            out += token + " ";
            continue;
        }
        done = true;
        std::string names = token.substr(0, token.find('@'));
        std::string ticks = token.find('@') == std::string::npos
                                ? std::to_string(PADKIT_KEYS_PRESS_TICKS)
                                : token.substr(token.find('@') + 1);
        std::vector<std::string> keys;
        std::istringstream split(names);
        for (std::string key; std::getline(split, key, '+');) keys.push_back(key);
        for (const std::string &key : keys) out += "+" + key + " ";
        out += "~" + ticks + " ";
        for (const std::string &key : keys) out += "-" + key + " ";
    }
    return out;
}

// Forgets every key and holds `script` from the next read on.
void Hold(const Hardware &hw, const std::string &script) {
    wKeys_Reset();
    wKeys_SetHardware(hw.colour, hw.touchpad);
    if (!script.empty()) {
        ASSERT_EQ(wKeys_Script(HeldFromTheStart(script).c_str()), 1) << script;
    }
}

struct NamedKey {
    const char *name;
    int code;
};

constexpr NamedKey kPunctuationKeys[] = {
    {"space", 0x20}, {"plus", 0x2B},  {"minus", 0x2D},  {"times", 0x2A},
    {"divide", 0x2F}, {"comma", 0x2C}, {"colon", 0x3A},  {"rparen", 0x29},
    {"lparen", 0x28}, {"period", 0x2E}, {"dot", 0xFA},   {"equal", 0x3D},
};

// The chooser's box lies on rows 225 ... 237; everything near it is compared.
constexpr int kTop = 215;
constexpr int kBottom = 240;

// Paints the bottom of the screen with a pattern in which neighbouring pixels
// differ, so a restore that is off by one pixel shows.
void PaintPattern(SDL_Surface *screen) {
    for (int y = kTop; y < kBottom; ++y)
        for (int x = 0; x < 320; ++x)
            DrawFillRectXY(screen, x, y, 1, 1,
                           SDL_MapRGB(screen->format, (x * 7) & 255, (y * 13 + x) & 255,
                                      (x * y) & 255));
}

std::vector<Rgb> Bottom(SDL_Surface *surface) {
    std::vector<Rgb> out;
    for (int y = kTop; y < kBottom; ++y)
        for (int x = 0; x < 320; ++x) out.push_back(PixelAt(surface, x, y));
    return out;
}

// A bare root shown on the screen, so that its construct has a screen and a
// default theme for the chooser.
class ChooserTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        root = NewBareWidget(WIDGET_PANEL, 0);
        ASSERT_NE(root, nullptr);
        wSetPosition(root, 0, 0, 320, 40);
        wDrawConstruct(root, nullptr);
        construct = wGetConstruct(root);
        ASSERT_NE(construct, nullptr);
        ASSERT_NE(construct->theme, nullptr);
        PaintPattern(screen);
        SDL_Flip(screen);
        before = Bottom(screen);
    }
    // The bottom of the screen is as it was, on the drawing surface and on
    // the display.
    void ExpectRestored() {
        EXPECT_EQ(Bottom(screen), before) << "drawn";
        EXPECT_EQ(Bottom(PresentedScreen()), before) << "shown";
    }
    void TearDown() override {
        if (root) wCloseConstruct(root);
        ScreenTest::TearDown();
    }
    // Runs enctrl(construct, ch) with `script` held from its first read.
    int Choose(int ch, const std::string &script) {
        Hold(kAllHardware[0], script);
        return enctrl(construct, ch);
    }
    // The screen as the key script saw it at `shot:` (in the video format).
    SDL_Surface *LoadShot(const std::string &file) {
        SDL_Surface *loaded = SDL_LoadBMP(file.c_str());
        if (!loaded) return nullptr;
        SDL_Surface *converted = SDL_ConvertSurface(loaded, screen->format, 0);
        SDL_FreeSurface(loaded);
        remove(file.c_str());
        return converted;
    }
    Widget *root = nullptr;
    Construct *construct = nullptr;
    std::vector<Rgb> before;
};

}  // namespace

// ---- Readers ----------------------------------------------------------------

TEST(Readers, EachLetterKeyReadsAsItsLowerCaseLetterOnEveryKeypad) {
    for (const Hardware &hw : kAllHardware) {
        for (char c = 'a'; c <= 'z'; ++c) {
            SCOPED_TRACE(std::string(hw.name) + ", key " + c);
            Hold(hw, std::string(1, c));
            EXPECT_EQ(K_getAlphaKey(), c);
            EXPECT_EQ(K_getNumericKey(), 0);
            EXPECT_EQ(K_getPuncKey(), 0);
        }
    }
}

TEST(Readers, EachDigitKeyReadsAsItsDigitOnEveryKeypad) {
    for (const Hardware &hw : kAllHardware) {
        for (char c = '0'; c <= '9'; ++c) {
            SCOPED_TRACE(std::string(hw.name) + ", key " + c);
            Hold(hw, std::string(1, c));
            EXPECT_EQ(K_getNumericKey(), c);
            EXPECT_EQ(K_getAlphaKey(), 0);
            EXPECT_EQ(K_getPuncKey(), 0);
        }
    }
}

TEST(Readers, EachPunctuationKeyReadsAsItsCharacterOnEveryKeypad) {
    for (const Hardware &hw : kAllHardware) {
        for (const NamedKey &key : kPunctuationKeys) {
            SCOPED_TRACE(std::string(hw.name) + ", key " + key.name);
            Hold(hw, key.name);
            EXPECT_EQ(K_getPuncKey(), key.code);
            EXPECT_EQ(K_getAlphaKey(), 0);
            EXPECT_EQ(K_getNumericKey(), 0);
        }
    }
}

TEST(Readers, NoKeyHeldGivesZeroFromEveryReaderOnEveryKeypad) {
    for (const Hardware &hw : kAllHardware) {
        SCOPED_TRACE(hw.name);
        Hold(hw, "");
        EXPECT_EQ(K_getAlphaKey(), 0);
        EXPECT_EQ(K_getNumericKey(), 0);
        EXPECT_EQ(K_getPuncKey(), 0);
    }
}

TEST(Readers, TheFirstKeyInTestOrderWinsWhenSeveralAreHeld) {
    struct Case {
        const char *keys;
        int letter, digit, punctuation;
    };
    const Case cases[] = {
        {"a+b", 'a', 0, 0},          {"z+y", 'y', 0, 0},       {"b+a+c", 'a', 0, 0},
        {"9+3", 0, '3', 0},          {"0+9", 0, '0', 0},       {"space+equal", 0, 0, ' '},
        {"equal+dot", 0, 0, 0xFA},   {"lparen+rparen", 0, 0, ')'},
        {"m+5+comma", 'm', '5', ','},
    };
    for (const Hardware &hw : kAllHardware) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(hw.name) + ", keys " + c.keys);
            Hold(hw, c.keys);
            EXPECT_EQ(K_getAlphaKey(), c.letter);
            EXPECT_EQ(K_getNumericKey(), c.digit);
            EXPECT_EQ(K_getPuncKey(), c.punctuation);
        }
    }
}

TEST(Readers, ThePunctuationKeyItselfIsNoCharacterKey) {
    for (const Hardware &hw : kAllHardware) {
        SCOPED_TRACE(hw.name);
        Hold(hw, "punc");
        EXPECT_EQ(K_getAlphaKey(), 0);
        EXPECT_EQ(K_getNumericKey(), 0);
        EXPECT_EQ(K_getPuncKey(), 0);
    }
}

// ---- Shift and Ctrl forms ---------------------------------------------------

TEST(Enshift, GivesTheShiftFormOfEveryCodeInItsTable) {
    const int table[][2] = {
        {'(', '{'},  {')', '}'},  {',', 0x27}, {'0', 0x0D}, {'1', '<'},  {'2', '_'},
        {'3', '>'},  {'4', 0x03}, {'5', 0x04}, {'6', 0x0B}, {'7', 0x05}, {'8', 0x06},
        {'9', 0x0C}, {'.', 0x0E}, {0xFA, 0xA8},
    };
    for (const auto &row : table) EXPECT_EQ(enshift(row[0]), row[1]) << "input " << row[0];
    for (int c = 'a'; c <= 'z'; ++c) EXPECT_EQ(enshift(c), c - 0x20) << "input " << c;
}

TEST(Enshift, LeavesEveryOtherCodeUnchanged) {
    const int others[] = {'+', 255, 'A', 'Z', ' ', '-', '=', ':', 0x82, 0x15, 0, '{'};
    for (int c : others) EXPECT_EQ(enshift(c), c) << "input " << c;
}

TEST(Enctrl, GivesThePlainCtrlFormOfEveryCodeInItsTable) {
    const int table[][2] = {
        {'0', ':'},  {'1', 0xAE}, {'2', '"'},  {'3', 0xAF}, {'4', '~'},  {'5', '\\'},
        {'6', '&'},  {'7', '#'},  {'8', '@'},  {'9', 0x02}, {',', ';'},  {'(', '['},
        {')', ']'},  {'.', '!'},  {0xFA, '?'}, {'c', 0x87}, {'f', 0x9F}, {'l', 0x9C},
        {'n', 0xA4},
    };
    for (const auto &row : table) EXPECT_EQ(enctrl(nullptr, row[0]), row[1]) << "input " << row[0];
}

TEST(Enctrl, LeavesCodesOutsideBothTablesUnchanged) {
    const int others[] = {'b', 'A', 'E', '+', ' ', 0x0D, 0x82, 'z'};
    for (int c : others) EXPECT_EQ(enctrl(nullptr, c), c) << "input " << c;
}

TEST(EnshiftAndEnctrl, TakeTheCodeModulo256) {
    // A plain char of 0x80 or more is negative where char is signed; it
    // means the same character. Codes past 255 wrap the same way.
    struct Case {
        int code;
        int shifted, controlled;
    } cases[] = {
        {static_cast<char>(0xFA), 0xA8, '?'},  {0xFA - 256, 0xA8, '?'},  {0x100 + 'b', 'B', 'b'},
        {static_cast<char>(0x82), 0x82, 0x82}, {-256 + '0', 0x0D, ':'},  {0x200 + '9', 0x0C, 0x02},
        // 255 opens the symbol chooser, which without a screen gives its
        // first choice.
        {-1, 255, 0xE0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(enshift(c.code), c.shifted) << "input " << c.code;
        EXPECT_EQ(enctrl(nullptr, c.code), c.controlled) << "input " << c.code;
    }
}

TEST_F(ChooserTest, CtrlOfBReturnsBWithoutDrawingOrReadingKeys) {
    Hold(kAllHardware[0], "+ctrl b -ctrl");
    unsigned long ticks = wKeys_Ticks();
    EXPECT_EQ(enctrl(construct, 'b'), 'b');
    EXPECT_EQ(wKeys_Ticks(), ticks);
    ExpectRestored();
}

// ---- The chooser ------------------------------------------------------------

TEST_F(ChooserTest, EachPressOfTheKeyWithCtrlHeldMovesToTheNextChoice) {
    struct Case {
        int input;
        const char *keys;  // after the press that opens the chooser
        int chosen;
    };
    const Case cases[] = {
        {'e', "+ctrl e -ctrl", 0x82},
        {'e', "+ctrl e e -ctrl", 0x8A},
        {'e', "+ctrl e e e -ctrl", 0x88},
        {'e', "+ctrl e e e e -ctrl", 0x89},
        {'e', "+ctrl e e e e e -ctrl", 0x82},
        {'a', "+ctrl a a a a a a -ctrl", 0x91},
        {'a', "+ctrl a a a a a a a -ctrl", 0x85},
        {'i', "+ctrl i i i i i -ctrl", 0xAD},
        {'o', "+ctrl o o -ctrl", 0x94},
        {'u', "+ctrl u u u -ctrl", 0xA3},
        {'y', "+ctrl y y -ctrl", 0x9D},
        {'y', "+ctrl y y y -ctrl", 0x98},
        {255, "+ctrl punc -ctrl", 0xE0},
        {255, "+ctrl punc punc punc -ctrl", 0xE2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Choose(c.input, c.keys), c.chosen);
        ExpectRestored();
    }
}

TEST_F(ChooserTest, CtrlReleasedBeforeAnyAdvanceGivesTheLastChoice) {
    // The key is still held but Ctrl is already up at the chooser's first look.
    EXPECT_EQ(Choose('e', "e"), 0x89);
    EXPECT_EQ(Choose('y', "y"), 0x9D);
    EXPECT_EQ(Choose(255, "punc"), 0xFA);
    ExpectRestored();
}

TEST_F(ChooserTest, AnotherKeyPressedUnderCtrlDoesNotAdvance) {
    EXPECT_EQ(Choose('e', "+ctrl e a b 1 -ctrl"), 0x82);
}

TEST_F(ChooserTest, CtrlWithThePunctuationKeyShowsTwentySevenCellsFrom25To296) {
    std::string file = ShotPath("chooser_symbols");
    EXPECT_EQ(Choose(255, "+ctrl punc shot:" + file + " -ctrl"), 0xE0);
    SDL_Surface *shot = LoadShot(file);
    ASSERT_NE(shot, nullptr);

    const Rgb black = Stored(0, 0, 0);
    const Rgb white = Stored(255, 255, 255);
    const Rgb highlight = ColourRgb(Darker(construct->theme->fillColor, 10));
    // Frame: x 25 ... 296, y 225 ... 237.
    for (int x = 25; x <= 296; ++x) {
        EXPECT_EQ(PixelAt(shot, x, 225), black) << "top, x " << x;
        EXPECT_EQ(PixelAt(shot, x, 237), black) << "bottom, x " << x;
    }
    for (int y = 225; y <= 237; ++y) {
        EXPECT_EQ(PixelAt(shot, 25, y), black) << "left, y " << y;
        EXPECT_EQ(PixelAt(shot, 296, y), black) << "right, y " << y;
    }
    // Outside the frame the screen is untouched.
    const int width = 320;
    EXPECT_EQ(PixelAt(shot, 24, 230), before[(230 - kTop) * width + 24]);
    EXPECT_EQ(PixelAt(shot, 297, 230), before[(230 - kTop) * width + 297]);
    EXPECT_EQ(PixelAt(shot, 100, 224), before[(224 - kTop) * width + 100]);
    EXPECT_EQ(PixelAt(shot, 100, 238), before[(238 - kTop) * width + 100]);
    // The first cell (26 ... 35) is highlighted, the others white; the row
    // above the glyphs (y 226, 227) holds no ink.
    for (int x = 26; x <= 35; ++x) EXPECT_EQ(PixelAt(shot, x, 226), highlight) << "x " << x;
    for (int x = 36; x <= 295; ++x) EXPECT_EQ(PixelAt(shot, x, 226), white) << "x " << x;
    // Each of the 27 cells holds a black glyph drawn from y 228.
    for (int i = 0; i < 27; ++i) {
        int ink = 0;
        for (int y = 228; y < 236; ++y)
            for (int x = 27 + 10 * i; x < 36 + 10 * i; ++x) ink += PixelAt(shot, x, y) == black;
        EXPECT_GT(ink, 0) << "cell " << i;
    }
    SDL_FreeSurface(shot);
    ExpectRestored();
}

TEST_F(ChooserTest, TheHighlightFollowsTheSelectedCellOfTheAccentBox) {
    std::string file = ShotPath("chooser_e");
    EXPECT_EQ(Choose('e', "+ctrl e e e shot:" + file + " -ctrl"), 0x88);
    SDL_Surface *shot = LoadShot(file);
    ASSERT_NE(shot, nullptr);
    // Four cells: box x 140 ... 181, cell i from x 141 + 10 i.
    const Rgb black = Stored(0, 0, 0);
    const Rgb white = Stored(255, 255, 255);
    const Rgb highlight = ColourRgb(Darker(construct->theme->fillColor, 10));
    EXPECT_EQ(PixelAt(shot, 140, 231), black);
    EXPECT_EQ(PixelAt(shot, 181, 231), black);
    EXPECT_EQ(PixelAt(shot, 141, 226), white);
    EXPECT_EQ(PixelAt(shot, 151, 226), white);
    EXPECT_EQ(PixelAt(shot, 161, 226), highlight);
    EXPECT_EQ(PixelAt(shot, 170, 236), highlight);
    EXPECT_EQ(PixelAt(shot, 171, 226), white);
    SDL_FreeSurface(shot);
}

TEST_F(ChooserTest, WithoutConstructOrThemeTheFirstChoiceIsTypedAtOnce) {
    Hold(kAllHardware[0], "+ctrl e e -ctrl");
    unsigned long ticks = wKeys_Ticks();
    EXPECT_EQ(enctrl(nullptr, 'e'), 0x82);
    EXPECT_EQ(enctrl(nullptr, 255), 0xE0);
    Theme *theme = construct->theme;
    construct->theme = nullptr;
    EXPECT_EQ(enctrl(construct, 'a'), 0x85);
    construct->theme = theme;
    EXPECT_EQ(wKeys_Ticks(), ticks);
    ExpectRestored();
}

TEST_F(ChooserTest, WhenTheSaveSurfaceOrFontCannotBeMadeTheFirstChoiceIsTypedWithoutBox) {
    // The chooser's own allocations come first: the save surface, then the
    // font. Later ones (inside text drawing) only cost a glyph.
    padkit_FailAllocation(0);
    nSDL_Font *font = nSDL_LoadFont(construct->theme->symbolFontId, 0, 0, 0);
    ASSERT_NE(font, nullptr);
    const long own = 1 + padkit_AllocationCount();
    nSDL_FreeFont(font);

    long clean = WalkAllocationFailures([&](long failing) {
        SCOPED_TRACE(failing);
        Hold(kAllHardware[0], "+ctrl e e -ctrl");
        int chosen = enctrl(construct, 'e');
        EXPECT_EQ(chosen, failing <= own ? 0x82 : 0x8A);
        ExpectRestored();
    });
    EXPECT_GT(clean, 1);
}

// ---- Typed-character rule ---------------------------------------------------

TEST(TypedCharacter, CombinesTheReadersThenShiftThenCtrl) {
    struct Case {
        const char *keys;
        bool paragraph;
        int typed;
    };
    const Case cases[] = {
        {"a", false, 'a'},
        {"a+1", false, 'a'},             // a letter beats a digit
        {"1+space", false, '1'},         // a digit beats punctuation
        {"space", false, ' '},
        {"punc", false, 0},              // the punctuation key alone types nothing
        {"shift", false, 0},
        {"shift+a", false, 'A'},
        {"shift+2", false, '_'},
        {"shift+dot", false, 0xA8},
        {"ctrl+1", false, 0xAE},
        {"ctrl+dot", false, '?'},
        {"shift+ctrl+a", false, 'A'},    // Shift first: no Ctrl form for 'A'
        {"shift+ctrl+0", false, 0x0D},   // the note has no Ctrl form either
        {"ctrl+e", false, 0x82},         // no construct: the first choice
        {"ctrl+punc", false, 0xE0},
        {"ctrl+punc+b", false, 'b'},     // a character key beats Ctrl+punc
        {"return", true, PADKIT_PARAGRAPH_MARK},
        {"return", false, 0},
        {"return+c", true, 'c'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        Hold(kAllHardware[0], c.keys);
        EXPECT_EQ(padkit::TypedCharacter(nullptr, c.paragraph), c.typed);
    }
}

TEST(TypedCharacter, NoKeyHeldTypesNothingOnEveryKeypad) {
    for (const Hardware &hw : kAllHardware) {
        SCOPED_TRACE(hw.name);
        Hold(hw, "");
        EXPECT_EQ(padkit::TypedCharacter(nullptr, true), 0);
    }
}

TEST(TypedCharacter, TheRawCharacterRecordsCtrlWithThePunctuationKeyAs255) {
    Hold(kAllHardware[0], "ctrl+punc");
    padkit::CharacterKeys keys = padkit::ReadCharacterKeys(false);
    EXPECT_EQ(keys.letter, 0);
    EXPECT_EQ(keys.digit, 0);
    EXPECT_EQ(keys.punctuation, 0);
    EXPECT_TRUE(keys.ctrlPunc);
    EXPECT_EQ(padkit::RawCharacter(keys), 255);
}
