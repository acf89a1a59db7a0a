// Recording a run of the live keyboard (PADKIT_RECORD): the keys the screens
// saw are written as a key script, and the script replays to the same
// screens and callback events. The live run is driven by SDL key events
// pushed on the dummy driver at given times of a test clock, which the
// keyboard's naps advance: nothing waits on real time.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/host/key_recorder.h"
#include "platform/host/keypad_internal.h"
#include "support/padkit_test.h"

using padkit::host::KeyRecorder;
using padkit::host::KeySet;

namespace {

// --- The script written for given reads ------------------------------------

KeySet Keys(const char *names) {
    KeySet keys;
    for (const char *p = names; *p;) {
        const char *end = strchr(p, '+');
        const size_t n = end ? static_cast<size_t>(end - p) : strlen(p);
        const int key = padkit::host::FindKey(p, n);
        EXPECT_GE(key, 0) << p;
        if (key >= 0) keys.Add(key);
        p += n + (end ? 1 : 0);
    }
    return keys;
}

// A stretch of reads: `keys` ("" for none) for `reads` reads, or one look
// of a wait when `reads` is 0.
struct Reads {
    const char *keys;
    unsigned long reads;
};

std::string ScriptOf(const std::vector<Reads> &run) {
    KeyRecorder recorder;
    for (const Reads &r : run) {
        if (r.reads == 0) recorder.Looked(Keys(r.keys));
        recorder.Read(Keys(r.keys), r.reads);
    }
    char *script = recorder.Script();
    std::string out = script ? script : "(null)";
    free(script);
    return out;
}

struct ScriptCase {
    const char *what;
    std::vector<Reads> run;
    const char *script;
};

TEST(KeyRecorder, WritesWhatTheReadsSawInTheScriptLanguage) {
    const ScriptCase cases[] = {
        {"nothing", {}, ""},
        {"a tap of the default lengths", {{"", 2000}, {"a", 2000}, {"", 2000}}, "a"},
        {"pauses beyond the release gaps", {{"", 2500}, {"enter", 300}, {"", 7000}}, "~500 enter@300 ~5000"},
        {"gaps shorter than the language's", {{"", 10}, {"a", 40}, {"", 30}, {"b", 2000}, {"", 1}},
         "a@40 b"},
        {"keys pressed together", {{"", 2000}, {"shift+a", 100}, {"", 2000}}, "shift+a@100"},
        {"a key held across another",
         {{"", 2000}, {"shift", 100}, {"shift+a", 50}, {"shift", 2300}, {"", 2000}},
         "+shift ~100 +a ~50 -a ~300 -shift"},
        {"a key down from the first read", {{"click", 2500}, {"", 2000}}, "+click ~500 -click"},
        {"a wait skips what it does not wait for",
         {{"", 2000}, {"a", 0}, {"", 0}, {"b", 1}, {"b", 0}, {"", 2000}}, "a@1 b@1"},
    };
    for (const ScriptCase &c : cases) EXPECT_EQ(ScriptOf(c.run), c.script) << c.what;
}

TEST(KeyRecorder, LongPausesAreWrittenInCountsTheScriptAccepts) {
    KeyRecorder recorder;
    recorder.Read(Keys("a"));
    recorder.Read(KeySet(), 2000 + 100000000ul + 5);
    char *script = recorder.Script();
    ASSERT_NE(script, nullptr);
    EXPECT_STREQ(script, "+a -a ~100000000 ~5");
    free(script);
}

TEST(KeyRecorder, GivesNoScriptWhenMemoryRanOutWhileRecording) {
    KeyRecorder recorder;
    padkit_FailAllocation(1);
    recorder.Read(Keys("a"));
    padkit_FailAllocation(0);
    recorder.Read(KeySet(), 3000);
    EXPECT_EQ(recorder.Script(), nullptr);
    recorder.Clear();
    recorder.Read(Keys("a"), 2000);
    recorder.Read(KeySet(), 2000);
    padkit_FailAllocation(1);
    EXPECT_EQ(recorder.Script(), nullptr);
    padkit_FailAllocation(0);
    char *script = recorder.Script();
    ASSERT_NE(script, nullptr);
    EXPECT_STREQ(script, "+a -a");
    free(script);
}

// --- A live run and its replay -------------------------------------------------

// A key event of the live run, at a time of the test clock (ms).
struct KeyEvent {
    uint32_t at;
    bool down;
    SDLKey key;
};

uint32_t clockNow = 0;
std::vector<KeyEvent> due;
size_t nextEvent = 0;

void Push(bool down, SDLKey key) { PushKey(down, key); }

uint32_t TestNow() { return clockNow; }

// A nap moves the clock on and delivers the events that came meanwhile.
// A run that outlives its events by far is stopped (it would wait for ever).
void TestNap(uint32_t ms) {
    clockNow += ms;
    while (nextEvent < due.size() && due[nextEvent].at <= clockNow) {
        Push(due[nextEvent].down, due[nextEvent].key);
        ++nextEvent;
    }
    if (nextEvent == due.size() && clockNow > due.back().at + 600000) {
        fprintf(stderr, "the live run did not end on its keys\n");
        _exit(1);
    }
}

// What a run showed: each callback event (by the widget's place in the
// screen), the result, the request's text and the screen when the button
// fired.
struct Outcome {
    std::vector<std::string> events;
    int result = -1;
    std::string text;
    std::vector<Rgb> screenAtAction;
};

Outcome *running = nullptr;
Widget *field = nullptr;
Widget *button = nullptr;

int Note(Widget *widget, int event) {
    running->events.push_back(std::string(widget == field ? "field " : "button ") + std::to_string(event));
    if (widget == button && event == EVENT_ACTION) {
        running->text = wRequest_GetText(field);
        running->screenAtAction.clear();
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) running->screenAtAction.push_back(ScreenPixel(x, y));
    }
    return 1;
}

// A dialog with a name field and a push button, its events noted.
Outcome RunDialog() {
    Outcome outcome;
    running = &outcome;
    Widget *dialog = wDialog2("Record", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    field = wRequest("Name :", "", 0, 16);
    button = wButton("Press", 0);
    wSetHeight(button, 17);
    wAddWidget(layout, field);
    wAddWidget(layout, button);
    wConnect(field, Note);
    wConnect(button, Note);
    outcome.result = wExecConstruct(dialog, nullptr);
    running = nullptr;
    return outcome;
}

class RecordTest : public ScreenTest {
protected:
    void TearDown() override {
        padkit::host::RecordTo(nullptr);
        padkit::host::ForceLiveKeyboard(false);
        padkit::host::SetLiveClock(nullptr, nullptr);
        ScreenTest::TearDown();
    }
};

}  // namespace

TEST_F(RecordTest, ARecordedLiveRunReplaysToTheSameScreensAndEvents) {
    // Typing "hi" fast with the keys overlapping, Shift held across "a", a
    // rub-out, Down to the button, the click key twice, Enter to confirm.
    due = {
        {200, true, SDLK_h},       {215, true, SDLK_i},       {230, false, SDLK_h},
        {240, false, SDLK_i},      {600, true, SDLK_LSHIFT},  {650, true, SDLK_a},
        {700, false, SDLK_a},      {760, false, SDLK_LSHIFT}, {1200, true, SDLK_BACKSPACE},
        {1260, false, SDLK_BACKSPACE}, {1500, true, SDLK_a},  {1520, false, SDLK_a},
        {2000, true, SDLK_DOWN},   {2100, false, SDLK_DOWN},  {2600, true, SDLK_F7},
        {2700, false, SDLK_F7},    {3100, true, SDLK_F7},     {3140, false, SDLK_F7},
        {4000, true, SDLK_RETURN}, {4080, false, SDLK_RETURN},
    };
    nextEvent = 0;
    clockNow = 1000;
    for (KeyEvent &e : due) e.at += clockNow;
    padkit::host::SetLiveClock(TestNow, TestNap);
    padkit::host::ForceLiveKeyboard(true);
    TempFolder folder("padkit-record");
    padkit::host::RecordTo((folder / "run.keys").c_str());

    // 1. The live run, recorded.
    const Outcome live = RunDialog();
    EXPECT_EQ(nextEvent, due.size());
    char *recorded = padkit::host::RecordedScript();
    ASSERT_NE(recorded, nullptr);
    const std::string script = recorded;
    free(recorded);
    padkit::host::RecordTo(nullptr);
    padkit::host::ForceLiveKeyboard(false);
    padkit::host::SetLiveClock(nullptr, nullptr);
    EXPECT_EQ(live.text, "hia");
    EXPECT_FALSE(live.screenAtAction.empty());
    EXPECT_NE(script.find("+shift"), std::string::npos) << script;

    // 2. Its replay by the scripted keypad.
    SCOPED_TRACE(script);
    wKeys_Reset();
    wKeys_SetHardware(1, 1);
    ASSERT_EQ(wKeys_Script(script.c_str()), 1) << script;
    const Outcome replay = RunDialog();
    EXPECT_EQ(replay.events, live.events);
    EXPECT_EQ(replay.result, live.result);
    EXPECT_EQ(replay.text, live.text);
    EXPECT_TRUE(replay.screenAtAction == live.screenAtAction);
    EXPECT_EQ(wKeys_Exhausted(), 0) << "the replay needed keys the run did not have";
}

using RecordDeathTest = RecordTest;

// In the child: a live run with PADKIT_RECORD set, ended by exit as a
// program ends.
[[noreturn]] void RecordedRunExits(const std::string &file) {
    setenv("PADKIT_RECORD", file.c_str(), 1);
    due = {{1100, true, SDLK_DOWN}, {1200, false, SDLK_DOWN}, {1500, true, SDLK_ESCAPE},
           {1600, false, SDLK_ESCAPE}};
    nextEvent = 0;
    clockNow = 1000;
    padkit::host::SetLiveClock(TestNow, TestNap);
    padkit::host::ForceLiveKeyboard(true);
    RunDialog();
    exit(0);
}

TEST_F(RecordDeathTest, PadkitRecordWritesTheRunToItsFileAtExit) {
    TempFolder folder("padkit-record");
    const std::string file = folder / "run.keys";
    EXPECT_EXIT(RecordedRunExits(file), ::testing::ExitedWithCode(0), "");
    FILE *f = fopen(file.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[256] = "";
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    fclose(f);
    const std::string script = line;
    EXPECT_EQ(script.back(), '\n');
    EXPECT_EQ(script.compare(0, 5, "down@"), 0) << script;
    EXPECT_NE(script.find(" esc@"), std::string::npos) << script;
    wKeys_Reset();
    EXPECT_EQ(wKeys_Script(script.c_str()), 1) << script;
}
