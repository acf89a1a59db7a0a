// Key-to-character mapping: the three character readers, the Shift and Ctrl
// forms, the character chooser and the typed-character rule.
#include "padkit/textinput.h"

#include "base/alloc.h"
#include "core/present.h"
#include "core/draw_support.h"
#include "core/keyread.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "platform/keymatrix.h"
#include "text/typed.h"

namespace {

struct CodePair {
    int input;
    int output;
};

constexpr CodePair kShiftForms[] = {
    {'(', '{'},  {')', '}'},  {',', 0x27}, {'0', 0x0D}, {'1', '<'},
    {'2', '_'},  {'3', '>'},  {'4', 0x03}, {'5', 0x04}, {'6', 0x0B},
    {'7', 0x05}, {'8', 0x06}, {'9', 0x0C}, {'.', 0x0E}, {0xFA, 0xA8},
};

constexpr CodePair kCtrlForms[] = {
    {'0', ':'},  {'1', 0xAE}, {'2', '"'},  {'3', 0xAF}, {'4', '~'},
    {'5', '\\'}, {'6', '&'},  {'7', '#'},  {'8', '@'},  {'9', 0x02},
    {',', ';'},  {'(', '['},  {')', ']'},  {'.', '!'},  {0xFA, '?'},
    {'c', 0x87}, {'f', 0x9F}, {'l', 0x9C}, {'n', 0xA4},
};

constexpr int kMaxChoices = 27;

struct ChoiceList {
    int input;
    int count;
    unsigned char codes[kMaxChoices];
};

constexpr ChoiceList kChoiceLists[] = {
    {'a', 6, {0x85, 0x83, 0x84, 0x86, 0xA0, 0x91}},
    {'e', 4, {0x82, 0x8A, 0x88, 0x89}},
    {'i', 5, {0x8C, 0x8B, 0x8D, 0xA1, 0xAD}},
    {'o', 4, {0x93, 0x94, 0x95, 0xA2}},
    {'u', 3, {0x96, 0x97, 0xA3}},
    {'y', 2, {0x98, 0x9D}},
    {padkit::kCtrlPunctuation, 27,
     {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED,
      0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA}},
};

const ChoiceList *ChoicesFor(int ch) {
    for (const ChoiceList &list : kChoiceLists)
        if (list.input == ch) return &list;
    return nullptr;
}

// The code modulo 256: a plain char of 0x80 or more, signed on most
// desktops, comes in negative and means the same character.
int ByteCode(int ch) { return ((ch % 256) + 256) % 256; }

int Lookup(const CodePair *table, size_t count, int ch) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].input == ch) return table[i].output;
    return ch;
}

// The key the chooser watches: the first character reader that answers, or
// the Ctrl-punctuation code while the punctuation key is held.
int ChooserKey() {
    int key = K_getAlphaKey();
    if (!key) key = K_getNumericKey();
    if (!key) key = K_getPuncKey();
    if (K_PUNC()) key = padkit::kCtrlPunctuation;
    return key;
}

// Chooser geometry for a list of n choices.
constexpr int kBoxY = 225;
constexpr int kCellY = 226;
constexpr int kGlyphY = 228;
int BoxX(int n) { return 160 - 5 * n; }
int CellX(int n, int i) { return 161 - 5 * n + 10 * i; }

void PaintCell(SDL_Surface *screen, nSDL_Font *font, const ChoiceList &list, int i,
               Uint32 fill) {
    int x = CellX(list.count, i);
    SDL_Rect cell = padkit::MakeRect(x, kCellY, 10, 11);
    SDL_FillRect(screen, &cell, fill);
    const char glyph[2] = {static_cast<char>(list.codes[i]), 0};
    DrawClippedStr(screen, font, x + 1, kGlyphY, glyph);
}

// Shows the choices at the bottom of the screen and lets each new press of the
// list's key, with Ctrl held, move to the next one; returns the choice selected
// when Ctrl is released. Without a screen, a theme, the save surface or the
// font there is no box to choose in: the first choice is returned at once.
int RunChooser(Construct *construct, const ChoiceList &list) {
    const int n = list.count;
    if (!construct || !construct->screen || !construct->theme) return list.codes[0];
    SDL_Surface *screen = construct->screen;
    Theme *theme = construct->theme;

    // 1. Geometry.
    const SDL_Rect box = padkit::MakeRect(BoxX(n), kBoxY, 10 * n + 2, 13);

    // 2. Save what lies under the box.
    padkit::SavedArea saved(screen, box);
    if (!saved.ok()) return list.codes[0];

    // 3. Colours and the chooser's own black font.
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    const Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
    const Uint32 highlight = Darker(theme->fillColor, 10);
    nSDL_Font *font = nSDL_LoadFont(theme->symbolFontId, 0, 0, 0);
    if (!font) return list.codes[0];

    // 4. The box and every choice.
    SDL_Rect fill = box;
    SDL_FillRect(screen, &fill, white);
    SDL_Rect frame = box;
    DrawRect(screen, &frame, black);
    for (int i = 0; i < n; ++i) {
        const char glyph[2] = {static_cast<char>(list.codes[i]), 0};
        DrawClippedStr(screen, font, CellX(n, i) + 1, kGlyphY, glyph);
    }
    padkit_Present(screen);

    // 5. Nothing highlighted; the press that opened the chooser selects the
    //    first choice on the first pass below.
    int index = n - 1;

    // 6. Each new press of the key moves on while Ctrl is held.
    while (K_CTRL()) {
        if (ChooserKey() != list.input) continue;
        PaintCell(screen, font, list, index, white);
        index = (index + 1) % n;
        PaintCell(screen, font, list, index, highlight);
        padkit_Present(screen);
        padkit::WaitWhile([&] { return ChooserKey() == list.input; });
    }

    // 7. Put the screen back.
    saved.Restore();
    nSDL_FreeFont(font);
    padkit_Present(screen);
    return list.codes[index];
}

// First character of a key table that the keypad shows held, else 0.
template <size_t N>
int FirstHeld(const padkit::KeyBinding (&keys)[N], int firstCode) {
    for (size_t i = 0; i < N; ++i)
        if (padkit::KeyHeld(keys[i])) return firstCode + static_cast<int>(i);
    return 0;
}

}  // namespace

namespace padkit {

CharacterKeys ReadCharacterKeys(bool withParagraph) {
    CharacterKeys keys{};
    keys.letter = K_getAlphaKey();
    keys.digit = K_getNumericKey();
    keys.punctuation = K_getPuncKey();
    keys.ctrlPunc = K_PUNC() && K_CTRL();
    keys.paragraph = withParagraph && K_PARAGRAPH();
    return keys;
}

int RawCharacter(const CharacterKeys &keys) {
    if (keys.letter) return keys.letter;
    if (keys.digit) return keys.digit;
    if (keys.punctuation) return keys.punctuation;
    if (keys.ctrlPunc) return kCtrlPunctuation;
    if (keys.paragraph) return PADKIT_PARAGRAPH_MARK;
    return 0;
}

int ShapeCharacter(Construct *construct, int raw) {
    int ch = raw;
    if (K_SHIFT()) ch = enshift(ch);
    if (K_CTRL()) ch = enctrl(construct, ch);
    return ch;
}

int TypedCharacter(Construct *construct, bool withParagraph) {
    int raw = RawCharacter(ReadCharacterKeys(withParagraph));
    return raw ? ShapeCharacter(construct, raw) : 0;
}

}  // namespace padkit

extern "C" {

int K_getAlphaKey(void) { return FirstHeld(padkit::keys::kLetters, 'a'); }

int K_getNumericKey(void) { return FirstHeld(padkit::keys::kDigits, '0'); }

int K_getPuncKey(void) {
    for (const padkit::keys::PunctuationKey &key : padkit::keys::kPunctuation)
        if (padkit::KeyHeld(key.at)) return key.code;
    return 0;
}

int enshift(int ch) {
    ch = ByteCode(ch);
    if (ch >= 'a' && ch <= 'z') return ch - 0x20;
    return Lookup(kShiftForms, sizeof kShiftForms / sizeof kShiftForms[0], ch);
}

int enctrl(Construct *construct, int ch) {
    ch = ByteCode(ch);
    if (const ChoiceList *list = ChoicesFor(ch)) return RunChooser(construct, *list);
    return Lookup(kCtrlForms, sizeof kCtrlForms / sizeof kCtrlForms[0], ch);
}

}  // extern "C"
