// The desktop keyboard as a user meets it. Typing: whatever the typist's
// speed, and however the presses overlap, the field gets every character in
// the order typed and the keys after them (Enter, Shift) act in their place.
// Closing the window: the screens are cancelled and the program's code after
// them runs. The live keyboard is driven by SDL events at set times of a
// test clock (live_helpers.h).
#include <stdlib.h>
#include <ctype.h>

#include <string>
#include <vector>

#include "live_helpers.h"
#include "support/padkit_test.h"

namespace {

using livetest::KeyEvent;

SDLKey KeyOf(char c) {
    c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (c == ' ') return SDLK_SPACE;
    if (c >= '0' && c <= '9') return static_cast<SDLKey>(SDLK_0 + (c - '0'));
    return static_cast<SDLKey>(SDLK_a + (c - 'a'));
}

// A typist: one key every `every` ms, each held `hold` ms (more than `every`
// when presses overlap), from `from` ms on. Capitals are typed with Shift,
// held from just before the first of a run of capitals until just after the
// last one goes down. Enter follows `enterAfter` ms after the last key goes
// down (held 60 ms). Events come out in time order.
std::vector<KeyEvent> Typist(const std::string &text, uint32_t every, uint32_t hold,
                             uint32_t enterAfter, uint32_t from = 200) {
    std::vector<KeyEvent> events;
    uint32_t at = from;
    for (size_t i = 0; i < text.size(); ++i, at += every) {
        const bool capital = isupper(static_cast<unsigned char>(text[i]));
        const bool runStarts = capital && (i == 0 || !isupper(static_cast<unsigned char>(text[i - 1])));
        const bool runEnds = capital && (i + 1 == text.size() || !isupper(static_cast<unsigned char>(text[i + 1])));
        if (runStarts) events.push_back({at - 5, true, SDLK_LSHIFT});
        // A key is let go before it is pressed again.
        const bool again = i + 1 < text.size() && KeyOf(text[i + 1]) == KeyOf(text[i]);
        events.push_back({at, true, KeyOf(text[i])});
        events.push_back({at + (again && hold >= every ? every - 1 : hold), false, KeyOf(text[i])});
        if (runEnds) events.push_back({at + 3, false, SDLK_LSHIFT});
    }
    const uint32_t enter = at - every + enterAfter;
    events.push_back({enter, true, SDLK_RETURN});
    events.push_back({enter + 60, false, SDLK_RETURN});
    std::stable_sort(events.begin(), events.end(),
                     [](const KeyEvent &a, const KeyEvent &b) { return a.at < b.at; });
    return events;
}

// What the field ended with, the screen's result, and when (test clock, ms
// from the start) each change of the text came.
struct Typed {
    std::string text;
    int result = -1;
    std::vector<uint32_t> changes;
};

Typed *typing = nullptr;
uint32_t started = 0;

int OnField(Widget *widget, int event) {
    if (event == EVENT_CHANGE) {
        typing->changes.push_back(livetest::clockNow - started);
        typing->text = wRequest_GetText(widget);
    }
    return 1;
}

// A dialog holding one name field, typed into by `events` (from now on when
// `start` is false: the keyboard goes on).
Typed TypeInto(const std::vector<KeyEvent> &events, bool start = true) {
    Typed typed;
    typing = &typed;
    if (start) livetest::Start(events);
    started = livetest::clockNow;
    Widget *dialog = wDialog2("Typing", "OK", "Cancel");
    Widget *field = wRequest("Name :", "", 0, 40);
    wConnect(field, OnField);
    wAddWidget(dialog, field);
    typed.result = wExecConstruct(dialog, nullptr);
    typing = nullptr;
    return typed;
}

class LiveKeyboardTest : public ScreenTest {
protected:
    void TearDown() override {
        livetest::Stop();
        ScreenTest::TearDown();
    }
};

struct TypistCase {
    const char *what;
    std::vector<KeyEvent> events;
    const char *text;
};

TEST_F(LiveKeyboardTest, EveryTypistGetsEveryCharacterInOrderAndEnterAfterThem) {
    const TypistCase cases[] = {
        {"150 ms a key", Typist("hello world", 150, 90, 150), "hello world"},
        {"100 ms a key", Typist("hello world", 100, 60, 100), "hello world"},
        {"50 ms a key", Typist("hello world", 50, 30, 50), "hello world"},
        {"20 ms a key", Typist("hello world", 20, 12, 20), "hello world"},
        {"overlapping presses, 100 ms a key", Typist("hello world", 100, 160, 100), "hello world"},
        {"overlapping presses, 30 ms a key", Typist("hello world", 30, 70, 30), "hello world"},
        {"Shift across letters", Typist("Hello WORLD", 120, 70, 120), "Hello WORLD"},
        {"Return right after the last letter", Typist("hello world", 120, 90, 15), "hello world"},
        {"Return at once, fast", Typist("hello", 40, 60, 5), "hello"},
    };
    for (const TypistCase &c : cases) {
        const Typed typed = TypeInto(c.events);
        livetest::Stop();
        EXPECT_EQ(typed.text, c.text) << c.what;
        EXPECT_EQ(typed.result, 1) << c.what;
    }
}

TEST_F(LiveKeyboardTest, ThirtyCharactersTypedAtOnceAppearWellUnderASecond) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123";
    std::vector<KeyEvent> events;
    for (uint32_t i = 0; i < text.size(); ++i) {
        events.push_back({200 + 2 * i, true, KeyOf(text[i])});
        events.push_back({201 + 2 * i, false, KeyOf(text[i])});
    }
    events.push_back({3000, true, SDLK_RETURN});
    events.push_back({3060, false, SDLK_RETURN});
    const Typed typed = TypeInto(events);
    EXPECT_EQ(typed.text, text);
    EXPECT_EQ(typed.result, 1);
    ASSERT_EQ(typed.changes.size(), text.size());
    EXPECT_LT(typed.changes.back(), 200u + 700u) << "the last character came after "
                                                << typed.changes.back() - 200 << " ms";
}

// ---- Closing the window ----

constexpr uint32_t kCloseAt = 500;

KeyEvent CloseRequest(uint32_t at) { return {at, false, SDLK_UNKNOWN, true}; }

using LiveKeyboardDeathTest = LiveKeyboardTest;

// In the child: a note-taking program. Typing "dra" and closing the window
// while the field is still being edited cancels the screen (result 0) and
// the program goes on: it asks whether to keep the draft, which is cancelled
// too, keeps it anyway, and says so.
[[noreturn]] void SaveDraftAfterTheClose() {
    std::vector<KeyEvent> events;
    for (const KeyEvent &e : Typist("dra", 100, 60, 0))
        if (e.key != SDLK_RETURN) events.push_back(e);
    events.push_back(CloseRequest(kCloseAt));
    const Typed typed = TypeInto(events);
    Widget *question = wDialog2("Keep the draft?", "Yes", "No");
    wAddWidget(question, wLabel("The window was closed.", 1));
    const int kept = wExecConstruct(question, nullptr);
    fprintf(stderr, "field %d, question %d, %u ms after the close; saved the draft \"%s\"\n",
            typed.result, kept, livetest::clockNow - (1000 + kCloseAt), typed.text.c_str());
    _exit(typed.result == 0 && kept == 0 ? 0 : 5);
}

TEST_F(LiveKeyboardDeathTest, ClosingTheWindowCancelsEachScreenAndTheProgramGoesOnToSaveItsDraft) {
    EXPECT_EXIT(SaveDraftAfterTheClose(), ::testing::ExitedWithCode(0),
                "field 0, question 0, [0-9]+ ms after the close; saved the draft \"dra\"");
}


void SayWhenEnded() {
    fprintf(stderr, "ended %u ms after the close\n", livetest::clockNow - (1000 + kCloseAt));
}

// In the child: a program that opens its screen again and again, whatever
// the answer.
[[noreturn]] void OpenScreensForEver() {
    livetest::Start({CloseRequest(kCloseAt)});
    atexit(SayWhenEnded);
    for (;;) {
        Widget *dialog = wDialog2("Again", "OK", "Cancel");
        wAddWidget(dialog, wButton("A button", 0));
        if (wExecConstruct(dialog, nullptr) != 0) _exit(4);
    }
}

TEST_F(LiveKeyboardDeathTest, AProgramThatKeepsOpeningScreensAfterTheCloseIsEndedTwoSecondsLater) {
    EXPECT_EXIT(OpenScreensForEver(), ::testing::ExitedWithCode(0), "ended 20[0-9][0-9] ms after the close");
}

}  // namespace
