// The request field under random key scripts, in a dialog on every kind of
// keypad: at every change its text is one its kind admits and fits its
// bound, the screen comes back when the dialog closes, and the run ends (an
// exhausted script taps Esc; a field that never let go would stop the
// program).
#include <SDL/SDL.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit.h"
#include "padkit/keyscript.h"

namespace {

// Each entry has to fit the key-script grammar, since a refused script aborts the run. Entries
// listed twice, such as del, are drawn more often.
const char *const kTokens[] = {
    "a", "b", "c", "e", "m", "z", "q", "0", "1", "2", "5", "9", "space", "period",
    "minus", "comma", "times", "equal", "dot", "del", "del", "left", "right", "up",
    "down", "tab", "click", "punc", "var", "menu", "enter", "esc", "~1", "~300",
    "a@3", "b@40", "del@9000", "shift+a", "ctrl+punc", "ctrl+a", "shift+del", "ctrl+del"};
constexpr unsigned kTokenCount = sizeof kTokens / sizeof kTokens[0];

// Set for each input before the field is made, and kept here because Check receives only the
// widget and the event. For kind 1, most is the greatest value; for the others it is the greatest
// length in bytes.
int kind = 0, most = 0;

bool Letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(unsigned char c) { return c >= '0' && c <= '9'; }

// What the field's kind admits, character by character.
bool Admitted(const char *text) {
    const size_t n = strlen(text);
    if (kind == 1) {
        if (n == 0) return true;
        for (size_t i = 0; i < n; ++i)
            if (!Digit(static_cast<unsigned char>(text[i]))) return false;
        // "0" passes, "05" does not.
        if (n > 1 && text[0] == '0') return false;
        // The length is tested first: ten digits fit a long long, so strtoll cannot overflow.
        return n <= 10 && strtoll(text, nullptr, 10) <= most;
    }
    if (static_cast<int>(n) > most) return false;
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, or the ranges from 0x81 up would not match where plain char is signed.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (kind) {
        case 0: break;
        case 2:
            if (!Letter(c) && !Digit(c)) return false;
            break;
        case 3:
            // The first character must be a letter, so "a1" passes and "1a" fails.
            if (!Letter(c) && (i == 0 || !(Digit(c) || c == ' ' || c == '_' || c == '-' || c == '.')))
                return false;
            break;
        case 4:
            if (i == 0) {
                if (!(c >= 'A' && c <= 'Z')) return false;
            } else if (!Letter(c) && c != '-' && c != ' ' && c != '\'' && !(c >= 0x81 && c <= 0x9A) &&
                       !(c >= 0xA0 && c <= 0xA4)) {
                return false;
            }
            break;
        // Kind 5 is drawn too and ends here at its first character, so only the empty text passes
        // for it.
        default: return false;
        }
    }
    return true;
}

int Check(Widget *widget, int event) {
    const char *text = wRequest_GetText(widget);
    FUZZ_CHECK(text != nullptr);
    FUZZ_CHECK(Admitted(text));
    (void)event;
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::StartScreens();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    fuzz::FreshKeypad(in);
    kind = static_cast<int>(in.Below(6));
    // Half the draws give a tight bound of 0 to 11. The remainder of a negative number is
    // negative, hence the clamp to 0 below.
    most = static_cast<int>(in.Below(2) ? in.Below(12) : in.Int32() % 100000);
    if (most < 0) most = 0;
    std::string script = "~50";
    for (int i = 0; i < 200 && !in.empty(); ++i) script += std::string(" ") + kTokens[in.Below(kTokenCount)];
    if (!wKeys_Script(script.c_str())) abort();

    SDL_Surface *screen = SDL_GetVideoSurface();
    for (int y = 0; y < screen->h; ++y) {
        SDL_Rect row = {0, static_cast<Sint16>(y), static_cast<Uint16>(screen->w), 1};
        // Gives neighbouring rows different colours, so that a row restored in the wrong place
        // shows. The components wrap to a byte: at y = 40, 7 * y is 280 and becomes 24.
        SDL_FillRect(screen, &row, SDL_MapRGB(screen->format, y, 255 - y, 7 * y));
    }
    SDL_Surface *before = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    if (!before) return 0;

    Widget *dialog = wDialog2("Saisie", "OK", "Annuler");
    Widget *field = wRequest("Nom :", nullptr, kind, most);
    if (!dialog || !field || !wAddWidget(dialog, field)) abort();
    // Connected before the dialog runs, so that changes made by the script's keys reach Check.
    wConnect(field, Check);
    wExecConstruct(dialog, nullptr);

    // The comparison below runs over whole rows, padding included, and needs equal pitches to line
    // up.
    FUZZ_CHECK(before->pitch == screen->pitch);
    FUZZ_CHECK(memcmp(before->pixels, screen->pixels, static_cast<size_t>(screen->pitch) * screen->h) == 0);
    SDL_FreeSurface(before);
    return 0;
}
