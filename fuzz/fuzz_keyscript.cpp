// The key-script parser on random scripts: it accepts exactly the scripts the
// documented grammar allows, refuses the others whole (nothing of them is
// queued), and an accepted script runs out after at most one key wait per
// token, followed by the Esc taps.
#include <ctype.h>
#include <stdlib.h>
#include <strings.h>

#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "padkit/keys.h"
#include "padkit/keyscript.h"
#include "padkit/platform.h"

namespace {

const char *const kNames[] = {
    "esc", "enter", "return", "menu", "tab", "ctrl", "shift", "del", "var", "home", "doc",
    "punc", "scratchpad", "click", "up", "down", "left", "right", "upright", "downright",
    "downleft", "upleft", "space", "plus", "minus", "times", "divide", "comma", "colon",
    "rparen", "lparen", "period", "dot", "equal"};

// The key a name stands for (its lower-case spelling), or "" for none.
std::string KeyOf(const std::string &name) {
    std::string lower;
    for (char c : name) lower.push_back(static_cast<char>(tolower(static_cast<unsigned char>(c))));
    if (lower.size() == 1) return isalnum(static_cast<unsigned char>(lower[0])) ? lower : "";
    for (const char *known : kNames)
        if (lower == known) return lower;
    return "";
}

bool Count(const std::string &digits, unsigned long lowest) {
    if (digits.empty() || digits.size() > 9) return false;
    for (char c : digits)
        if (!isdigit(static_cast<unsigned char>(c))) return false;
    const unsigned long n = strtoul(digits.c_str(), nullptr, 10);
    return n >= lowest && n <= 100000000;
}

// Whether the grammar accepts `tokens`, with the keys held by "+name".
bool Accepts(const std::vector<std::string> &tokens) {
    std::set<std::string> held;
    for (const std::string &t : tokens) {
        if (t[0] == '~') {
            if (!Count(t.substr(1), 0)) return false;
        } else if (t[0] == '+' || t[0] == '-') {
            const std::string key = KeyOf(t.substr(1));
            if (key.empty()) return false;
            if (t[0] == '+') {
                held.insert(key);
            } else if (!held.erase(key)) {
                return false;
            }
        } else {
            const size_t at = t.find('@');
            if (at != std::string::npos && !Count(t.substr(at + 1), 1)) return false;
            const std::string chord = t.substr(0, at);
            size_t start = 0;
            for (;;) {
                const size_t plus = chord.find('+', start);
                if (KeyOf(chord.substr(start, plus - start)).empty()) return false;
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
        }
    }
    return true;
}

std::vector<std::string> Tokens(const std::string &script) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < script.size()) {
        while (i < script.size() && isspace(static_cast<unsigned char>(script[i]))) ++i;
        const size_t start = i;
        while (i < script.size() && !isspace(static_cast<unsigned char>(script[i]))) ++i;
        if (i > start) out.push_back(script.substr(start, i - start));
    }
    return out;
}

// Key waits until the keypad has been exhausted, at most `most`; -1 if more.
int WaitsUntilExhausted(int most) {
    for (int waits = 0; waits <= most; ++waits) {
        if (wKeys_Exhausted()) return waits;
        wait_key_pressed();
        wait_no_key_pressed();
    }
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    const std::string script = in.Text(512);
    const std::vector<std::string> tokens = Tokens(script);
    // Shots write files wherever they say: not something to do at random.
    for (const std::string &t : tokens)
        if (t.size() > 5 && strncasecmp(t.c_str(), "shot:", 5) == 0) return 0;

    // A script of one press before it, so that a refused script can be seen
    // to have added nothing: the press is followed by the Esc taps at once.
    wKeys_Reset();
    if (!wKeys_Script("tab")) abort();
    const int accepted = wKeys_Script(script.c_str());
    FUZZ_CHECK(accepted == (Accepts(tokens) ? 1 : 0));
    wait_key_pressed();
    FUZZ_CHECK(K_TAB());
    wait_no_key_pressed();
    if (!accepted) {
        wait_key_pressed();
        FUZZ_CHECK(wKeys_Exhausted() == 1);
        FUZZ_CHECK(K_ESC());
    } else {
        FUZZ_CHECK(WaitsUntilExhausted(static_cast<int>(tokens.size()) + 1) >= 0);
    }
    wKeys_Reset();
    return 0;
}
