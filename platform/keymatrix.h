// Where each key of the handheld sits in the keypad matrix, on both keypad
// kinds. These are facts of the hardware: the key predicates, the character
// readers and the desktop's keypad simulation all read this one table.
#ifndef PADKIT_PLATFORM_KEYMATRIX_H
#define PADKIT_PLATFORM_KEYMATRIX_H

namespace padkit {

// A key's row offset (0x10 ... 0x1e, added to the keypad's base address) and
// bit number (0 = least significant).
struct KeyPosition {
    unsigned char row;
    unsigned char bit;
};

// The same key on the touchpad keypad and on the keypad with arrow keys.
struct KeyBinding {
    KeyPosition touchpad;
    KeyPosition other;
};

// Touchpad zones as touchpad_arrow_pressed numbers them.
enum TouchpadZone {
    ZONE_UP = 1, ZONE_UP_RIGHT = 2, ZONE_RIGHT = 3, ZONE_RIGHT_DOWN = 4,
    ZONE_DOWN = 5, ZONE_DOWN_LEFT = 6, ZONE_LEFT = 7, ZONE_LEFT_UP = 8,
    ZONE_CENTRE = 9
};

namespace keys {
constexpr KeyBinding kEsc{{0x1c, 7}, {0x1c, 7}};
constexpr KeyBinding kEnter{{0x10, 1}, {0x10, 1}};
constexpr KeyBinding kParagraph{{0x10, 0}, {0x10, 0}};
constexpr KeyBinding kMenu{{0x1c, 5}, {0x1c, 5}};
constexpr KeyBinding kTab{{0x1c, 9}, {0x1c, 9}};
constexpr KeyBinding kCtrl{{0x1e, 9}, {0x1e, 9}};
constexpr KeyBinding kShift{{0x1e, 8}, {0x1a, 9}};
constexpr KeyBinding kDel{{0x1a, 9}, {0x1e, 8}};
constexpr KeyBinding kVar{{0x1a, 1}, {0x1a, 7}};
constexpr KeyBinding kHome{{0x1c, 10}, {0x1c, 3}};
constexpr KeyBinding kDoc{{0x1c, 3}, {0x1c, 10}};
constexpr KeyBinding kPunc{{0x10, 8}, {0x1c, 10}};
// Scratchpad answers to either of two keys, the first tested first.
constexpr KeyBinding kScratchpad1{{0x1a, 10}, {0x1c, 10}};
constexpr KeyBinding kScratchpad2{{0x16, 9}, {0x12, 9}};
// Click: the touchpad's centre zone, or this key on the other keypad.
constexpr KeyPosition kClickOther{0x1c, 1};
// Arrows and diagonals of the keypad without touchpad (row 0x1e).
constexpr KeyPosition kUpOther{0x1e, 0};
constexpr KeyPosition kUpRightOther{0x1e, 1};
constexpr KeyPosition kRightOther{0x1e, 2};
constexpr KeyPosition kRightDownOther{0x1e, 3};
constexpr KeyPosition kDownOther{0x1e, 4};
constexpr KeyPosition kDownLeftOther{0x1e, 5};
constexpr KeyPosition kLeftOther{0x1e, 6};
constexpr KeyPosition kLeftUpOther{0x1e, 7};

// Letters a ... z.
constexpr KeyBinding kLetters[26] = {
    {{0x18, 6}, {0x1c, 6}}, {{0x18, 5}, {0x1c, 4}}, {{0x18, 4}, {0x1c, 2}},
    {{0x18, 2}, {0x1a, 8}}, {{0x18, 1}, {0x1a, 6}}, {{0x18, 0}, {0x1a, 4}},
    {{0x16, 6}, {0x1a, 2}}, {{0x16, 5}, {0x18, 8}}, {{0x16, 4}, {0x18, 6}},
    {{0x16, 2}, {0x18, 4}}, {{0x16, 1}, {0x18, 2}}, {{0x16, 0}, {0x16, 8}},
    {{0x14, 6}, {0x16, 6}}, {{0x14, 5}, {0x16, 4}}, {{0x14, 4}, {0x16, 2}},
    {{0x14, 2}, {0x14, 8}}, {{0x14, 1}, {0x14, 6}}, {{0x14, 0}, {0x14, 4}},
    {{0x12, 6}, {0x14, 2}}, {{0x12, 5}, {0x12, 8}}, {{0x12, 4}, {0x12, 6}},
    {{0x12, 2}, {0x12, 4}}, {{0x12, 1}, {0x12, 2}}, {{0x12, 0}, {0x10, 8}},
    {{0x10, 6}, {0x10, 6}}, {{0x10, 5}, {0x10, 4}},
};

// Digits 0 ... 9.
constexpr KeyBinding kDigits[10] = {
    {{0x10, 7}, {0x10, 7}}, {{0x12, 7}, {0x12, 7}}, {{0x1c, 4}, {0x12, 5}},
    {{0x12, 3}, {0x12, 3}}, {{0x14, 7}, {0x14, 7}}, {{0x1a, 6}, {0x14, 5}},
    {{0x14, 3}, {0x14, 3}}, {{0x16, 7}, {0x16, 7}}, {{0x1c, 6}, {0x16, 5}},
    {{0x16, 3}, {0x16, 3}},
};

// Punctuation keys in the order the reader tests them.
struct PunctuationKey {
    unsigned char code;
    KeyBinding at;
};
constexpr PunctuationKey kPunctuation[12] = {
    {0x20, {{0x10, 4}, {0x10, 2}}},   // space
    {0x2B, {{0x1c, 2}, {0x12, 1}}},   // +
    {0x2D, {{0x1a, 2}, {0x14, 1}}},   // -
    {0x2A, {{0x18, 8}, {0x16, 1}}},   // *
    {0x2F, {{0x16, 8}, {0x18, 1}}},   // /
    {0x2C, {{0x1e, 10}, {0x12, 0}}},  // comma
    {0x3A, {{0x1c, 10}, {0x16, 0}}},  // colon
    {0x29, {{0x1a, 3}, {0x1a, 3}}},   // )
    {0x28, {{0x1a, 5}, {0x1a, 5}}},   // (
    {0x2E, {{0x1a, 4}, {0x10, 5}}},   // full stop
    {0xFA, {{0x10, 3}, {0x10, 3}}},   // centred dot
    {0x3D, {{0x18, 7}, {0x1e, 10}}},  // =
};
}  // namespace keys

}  // namespace padkit

#endif
