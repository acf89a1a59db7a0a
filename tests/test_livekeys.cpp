// The desktop keyboard as the handheld's keypad: which handheld key each
// desktop key holds (the table of docs/keypad.md), read through the live
// keyboard from SDL key events on the dummy driver, on a test clock; and the
// key names the scripts and recordings use.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "platform/host/keypad_internal.h"
#include "support/padkit_test.h"

namespace {

using padkit::host::FindKey;
using padkit::host::KeySet;

uint32_t clockNow = 0;
uint32_t TestNow() { return clockNow; }
void TestNap(uint32_t ms) { clockNow += ms; }

class LiveKeysTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        clockNow = 1000;
        padkit::host::SetLiveClock(TestNow, TestNap);
        padkit::host::ForceLiveKeyboard(true);
    }
    void TearDown() override {
        padkit::host::ForceLiveKeyboard(false);
        padkit::host::SetLiveClock(nullptr, nullptr);
        ScreenTest::TearDown();
    }
    // The handheld keys held while `desktop` is down, then none once it is
    // up again.
    std::vector<int> Holds(SDLKey desktop) {
        PushKey(true, desktop);
        padkit::host::LiveWait(true);
        const KeySet held = padkit::host::LiveRead();
        std::vector<int> keys;
        for (int key = 0; key < padkit::host::kKeyCount; ++key)
            if (held.Has(key)) keys.push_back(key);
        PushKey(false, desktop);
        padkit::host::LiveWait(false);
        EXPECT_FALSE(padkit::host::LiveRead().Any()) << "still held after its release";
        return keys;
    }
};

std::vector<int> Named(const char *name) {
    const int key = FindKey(name, strlen(name));
    EXPECT_GE(key, 0) << name;
    return {key};
}

// Each row of the table in docs/keypad.md, desktop key by desktop key.
TEST_F(LiveKeysTest, EachDesktopKeyHoldsTheHandheldKeyTheDocumentsName) {
    const struct {
        SDLKey desktop;
        const char *key;
    } rows[] = {
        {SDLK_ESCAPE, "esc"},        {SDLK_RETURN, "enter"},      {SDLK_KP_ENTER, "enter"},
        {SDLK_F8, "return"},         {SDLK_F1, "menu"},           {SDLK_MENU, "menu"},
        {SDLK_F2, "doc"},            {SDLK_F3, "home"},           {SDLK_HOME, "home"},
        {SDLK_F4, "var"},            {SDLK_F5, "scratchpad"},     {SDLK_F6, "punc"},
        {SDLK_F7, "click"},          {SDLK_INSERT, "click"},      {SDLK_KP5, "click"},
        {SDLK_TAB, "tab"},           {SDLK_LCTRL, "ctrl"},        {SDLK_RCTRL, "ctrl"},
        {SDLK_LSHIFT, "shift"},      {SDLK_RSHIFT, "shift"},      {SDLK_BACKSPACE, "del"},
        {SDLK_DELETE, "del"},        {SDLK_UP, "up"},             {SDLK_KP8, "up"},
        {SDLK_DOWN, "down"},         {SDLK_KP2, "down"},          {SDLK_LEFT, "left"},
        {SDLK_KP4, "left"},          {SDLK_RIGHT, "right"},       {SDLK_KP6, "right"},
        {SDLK_KP9, "upright"},       {SDLK_KP3, "downright"},     {SDLK_KP1, "downleft"},
        {SDLK_KP7, "upleft"},        {SDLK_a, "a"},               {SDLK_z, "z"},
        {SDLK_0, "0"},               {SDLK_9, "9"},               {SDLK_SPACE, "space"},
        {SDLK_QUOTE, "plus"},        {SDLK_KP_PLUS, "plus"},      {SDLK_PLUS, "plus"},
        {SDLK_MINUS, "minus"},       {SDLK_KP_MINUS, "minus"},    {SDLK_BACKSLASH, "times"},
        {SDLK_KP_MULTIPLY, "times"}, {SDLK_SLASH, "divide"},      {SDLK_KP_DIVIDE, "divide"},
        {SDLK_COMMA, "comma"},       {SDLK_SEMICOLON, "colon"},   {SDLK_LEFTBRACKET, "lparen"},
        {SDLK_RIGHTBRACKET, "rparen"}, {SDLK_PERIOD, "period"},   {SDLK_KP_PERIOD, "period"},
        {SDLK_BACKQUOTE, "dot"},     {SDLK_EQUALS, "equal"},      {SDLK_KP_EQUALS, "equal"},
        // Keys some layouts have of their own (a French keyboard's ( and ).
        {SDLK_ASTERISK, "times"},    {SDLK_COLON, "colon"},       {SDLK_LEFTPAREN, "lparen"},
        {SDLK_RIGHTPAREN, "rparen"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(SDL_GetKeyName(row.desktop)) + " holds " + row.key);
        EXPECT_EQ(Holds(row.desktop), Named(row.key));
    }
    // A desktop key of no handheld key holds nothing.
    PushKey(true, SDLK_F12);
    for (int i = 0; i < 3; ++i) {
        TestNap(50);
        EXPECT_FALSE(padkit::host::LiveRead().Any());
    }
    PushKey(false, SDLK_F12);
}

// A recording counts each read of the live keyboard as one tick of the key
// script: a key seen by N reads is written as held for N ticks, so that its
// replay holds it as long, read for read.
TEST_F(LiveKeysTest, ARecordingHoldsEachKeyForTheReadsThatSawIt) {
    padkit::host::RecordTo("/dev/null");
    // A pause before the key, read by read.
    for (int i = 0; i < 2500; ++i) padkit::host::LiveRead();
    PushKey(true, SDLK_a);
    int seen = 0;
    for (int i = 0; i < 37; ++i) seen += padkit::host::LiveRead().Has(FindKey("a", 1)) ? 1 : 0;
    PushKey(false, SDLK_a);
    for (int i = 0; i < 4000; ++i) {
        TestNap(1);
        if (!padkit::host::LiveRead().Has(FindKey("a", 1))) break;
        ++seen;
    }
    // The release gap, read by read.
    for (int i = 0; i < 3000; ++i) padkit::host::LiveRead();
    char *script = padkit::host::RecordedScript();
    padkit::host::RecordTo(nullptr);
    ASSERT_NE(script, nullptr);
    const std::string written = script;
    free(script);
    EXPECT_NE(written.find("a@" + std::to_string(seen)), std::string::npos) << written << ", " << seen << " reads";
}

// Names are the keys' own: one letter or digit, or a word of the table; no
// other single character names a key.
TEST(KeyNames, OneCharacterNamesAreTheLettersAndDigitsOnly) {
    for (int c = 1; c < 256; ++c) {
        const char name[2] = {static_cast<char>(c), 0};
        const bool key = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        const int found = FindKey(name, 1);
        if (key) {
            EXPECT_GE(found, 0) << "character " << c;
            EXPECT_STREQ(padkit::host::KeyName(found), std::string(1, static_cast<char>(tolower(c))).c_str());
        } else {
            EXPECT_EQ(found, -1) << "character " << c;
        }
    }
    for (int key = 0; key < padkit::host::kKeyCount; ++key) {
        const char *name = padkit::host::KeyName(key);
        ASSERT_NE(name, nullptr) << key;
        EXPECT_EQ(FindKey(name, strlen(name)), key) << name;
    }
    EXPECT_EQ(FindKey("", 0), -1);
    EXPECT_EQ(FindKey(nullptr, 3), -1);
    EXPECT_EQ(FindKey("peri", 4), -1) << "the start of a name";
    EXPECT_EQ(padkit::host::KeyName(-1), nullptr);
    EXPECT_EQ(padkit::host::KeyName(padkit::host::kKeyCount), nullptr);
}

}  // namespace
