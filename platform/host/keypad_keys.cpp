// The handheld keys the host can press, their names, and the rows and
// touchpad zone a set of held keys shows.
#include <ctype.h>
#include <string.h>

#include "platform/host/keypad_internal.h"

namespace padkit {
namespace host {
namespace {

// Where a key sits: a position on each keypad kind, or a touchpad zone that
// replaces the touchpad keypad's position (arrows, diagonals, click).
struct KeyPlace {
    KeyPosition touchpad;
    KeyPosition other;
    unsigned char zone;
};

constexpr KeyPosition kNowhere{0, 0};

// The named keys before the letters, in KeyId order.
struct NamedKey {
    const char *name;
    KeyPlace at;
};
constexpr NamedKey kNamedKeys[kKeyLetterA] = {
    {"esc", {keys::kEsc.touchpad, keys::kEsc.other, 0}},
    {"enter", {keys::kEnter.touchpad, keys::kEnter.other, 0}},
    {"return", {keys::kParagraph.touchpad, keys::kParagraph.other, 0}},
    {"menu", {keys::kMenu.touchpad, keys::kMenu.other, 0}},
    {"tab", {keys::kTab.touchpad, keys::kTab.other, 0}},
    {"ctrl", {keys::kCtrl.touchpad, keys::kCtrl.other, 0}},
    {"shift", {keys::kShift.touchpad, keys::kShift.other, 0}},
    {"del", {keys::kDel.touchpad, keys::kDel.other, 0}},
    {"var", {keys::kVar.touchpad, keys::kVar.other, 0}},
    {"home", {keys::kHome.touchpad, keys::kHome.other, 0}},
    {"doc", {keys::kDoc.touchpad, keys::kDoc.other, 0}},
    {"punc", {keys::kPunc.touchpad, keys::kPunc.other, 0}},
    // The key that is Scratchpad and nothing else on each keypad: on the
    // keypad without touchpad the first Scratchpad position is shared with
    // Doc and the punctuation key (press "doc" for that one).
    {"scratchpad", {keys::kScratchpad1.touchpad, keys::kScratchpad2.other, 0}},
    {"click", {kNowhere, keys::kClickOther, ZONE_CENTRE}},
    {"up", {kNowhere, keys::kUpOther, ZONE_UP}},
    {"down", {kNowhere, keys::kDownOther, ZONE_DOWN}},
    {"left", {kNowhere, keys::kLeftOther, ZONE_LEFT}},
    {"right", {kNowhere, keys::kRightOther, ZONE_RIGHT}},
    {"upright", {kNowhere, keys::kUpRightOther, ZONE_UP_RIGHT}},
    {"downright", {kNowhere, keys::kRightDownOther, ZONE_RIGHT_DOWN}},
    {"downleft", {kNowhere, keys::kDownLeftOther, ZONE_DOWN_LEFT}},
    {"upleft", {kNowhere, keys::kLeftUpOther, ZONE_LEFT_UP}},
};

// Names of the punctuation keys, in the order of keys::kPunctuation.
constexpr const char *kPunctuationNames[12] = {
    "space", "plus", "minus", "times", "divide", "comma",
    "colon", "rparen", "lparen", "period", "dot", "equal",
};

// Zone centres on a 3 x 3 grid, x to the right and y downwards; index 0 unused.
constexpr signed char kZoneX[10] = {0, 0, 1, 1, 1, 0, -1, -1, -1, 0};
constexpr signed char kZoneY[10] = {0, -1, -1, 0, 1, 1, 1, 0, -1, 0};

KeyPlace PlaceOf(int key) {
    if (key < kKeyLetterA) return kNamedKeys[key].at;
    if (key < kKeyDigit0) {
        const KeyBinding &b = keys::kLetters[key - kKeyLetterA];
        return {b.touchpad, b.other, 0};
    }
    if (key < kKeyFirstPunctuation) {
        const KeyBinding &b = keys::kDigits[key - kKeyDigit0];
        return {b.touchpad, b.other, 0};
    }
    const KeyBinding &b = keys::kPunctuation[key - kKeyFirstPunctuation].at;
    return {b.touchpad, b.other, 0};
}

bool SameName(const char *name, size_t length, const char *candidate) {
    if (strlen(candidate) != length) return false;
    for (size_t i = 0; i < length; ++i)
        if (tolower(static_cast<unsigned char>(name[i])) != candidate[i]) return false;
    return true;
}

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Calls visit(key) for each held key, lowest first. A read looks only at
// the keys held (most reads: none), not at every key there is.
template <typename Visit>
void ForEachHeld(const KeySet &held, Visit visit) {
    for (int word = 0; word < 2; ++word)
        for (uint64_t bits = held.bits[word]; bits; bits &= bits - 1)
            visit(64 * word + __builtin_ctzll(bits));
}

}  // namespace

int FindKey(const char *name, size_t length) {
    if (!name || length == 0) return -1;
    if (length == 1) {
        int c = tolower(static_cast<unsigned char>(name[0]));
        if (c >= 'a' && c <= 'z') return kKeyLetterA + (c - 'a');
        if (c >= '0' && c <= '9') return kKeyDigit0 + (c - '0');
        return -1;
    }
    for (int k = 0; k < kKeyLetterA; ++k)
        if (SameName(name, length, kNamedKeys[k].name)) return k;
    for (int p = 0; p < 12; ++p)
        if (SameName(name, length, kPunctuationNames[p])) return kKeyFirstPunctuation + p;
    return -1;
}

unsigned short RowFor(const KeySet &held, int offset, bool touchpad, bool colour) {
    unsigned bits = 0;
    ForEachHeld(held, [&](int k) {
        KeyPlace at = PlaceOf(k);
        if (touchpad && at.zone != 0) return;
        KeyPosition pos = touchpad ? at.touchpad : at.other;
        if (pos.row == offset) bits |= 1u << pos.bit;
    });
    return static_cast<unsigned short>(colour ? bits : ~bits & 0xFFFFu);
}

int ZoneFor(const KeySet &held) {
    int x = 0, y = 0;
    bool contact = false;
    ForEachHeld(held, [&](int k) {
        int zone = PlaceOf(k).zone;
        if (zone == 0) return;
        contact = true;
        x += kZoneX[zone];
        y += kZoneY[zone];
    });
    if (!contact) return 0;
    x = Sign(x);
    y = Sign(y);
    for (int zone = 1; zone <= 9; ++zone)
        if (kZoneX[zone] == x && kZoneY[zone] == y) return zone;
    return ZONE_CENTRE;
}

}  // namespace host
}  // namespace padkit
