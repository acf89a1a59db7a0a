// The kinds' own key loops under the scripted keypad: what they see of each
// key and at which tick, kept as it was when every pass of their polling
// was made one read at a time. The last tick of each run is the close's:
// its wait for Enter, Up, Down, Esc and Click to be up reads each once.
#include <string>
#include <vector>

#include "padkit/Dialog.h"
#include "padkit/TabLayout.h"
#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using KeyLoopTest = ScreenTest;

// Every callback event of the screen, with the tick it came at.
std::vector<std::pair<int, unsigned long>> trace;

int Trace(Widget *, int event) {
    trace.push_back({event, wKeys_Ticks()});
    return 1;
}

Widget *Connected(Widget *widget) {
    wConnect(widget, Trace);
    return widget;
}

struct LoopCase {
    const char *what;
    Widget *(*screen)();
    const char *script;
    std::vector<std::pair<int, unsigned long>> events;
    unsigned long end;  // the tick the screen ended at
};

Widget *CheckScreen() { return KeepSizeLayout({Connected(wCheck("Box", 0)), Connected(wButton("OK", 0))}); }
Widget *ToggleScreen() { return KeepSizeLayout({Connected(wButton("Toggle", 0))}); }
Widget *PushScreen() { return KeepSizeLayout({Connected(wButton("Push", -1))}); }
Widget *tabShown;
Widget *TabScreen() {
    Widget *layout = wBasicLayout(0);
    tabShown = wTab();
    wAddWidget(layout, tabShown);
    for (const char *title : {"One", "Two", "Three", "Four"})
        wTab_AddExTab(tabShown, title, Connected(wCheck(title, 0)), 1);
    return layout;
}

Widget *DialogScreen() {
    Widget *dialog = wDialog2("Title", "OK", "Cancel");
    wAddWidget(dialog, wLabel("Nothing to choose", 1));
    return dialog;
}

TEST_F(KeyLoopTest, TheKindsSeeEveryKeyAtTheTickTheyAlwaysDid) {
    const LoopCase cases[] = {
        {"check box",
         CheckScreen,
         SCREEN_UP "click@5 a@50 click ~3000 click@3 down click@4 up click@2 enter",
         {{1, 0},
          {1, 13},
          {3, 6114},
          {5, 15129},
          {1, 15134},
          {4, 19128},
          {4, 19128},
          {5, 21134},
          {1, 21136},
          {5, 27139}},
         29123},
        {"toggle button",
         ToggleScreen,
         SCREEN_UP "click@7 b@40 click@2500 +shift ~700 -shift enter",
         {{1, 0},     {1, 13},    {3, 2058},  {4, 4077},  {4, 4077},  {4, 4116},  {4, 4116},  {3, 8598},
          {4, 10617}, {4, 10617}, {4, 10656}, {4, 10656}, {4, 10695}, {4, 10695}, {4, 10734}, {4, 10734},
          {4, 10773}, {4, 10773}, {4, 10812}, {4, 10812}, {4, 10851}, {4, 10851}, {4, 10890}, {4, 10890},
          {4, 10929}, {4, 10929}, {4, 10968}, {4, 10968}, {4, 11007}, {4, 11007}, {4, 11046}, {4, 11046},
          {4, 11085}, {4, 11085}, {4, 11124}, {4, 11124}, {4, 11163}, {4, 11163}, {4, 11202}, {4, 11202},
          {4, 11241}, {4, 11241}, {4, 11280}, {4, 11280}, {5, 13352}},
         15306},
        {"push button",
         PushScreen,
         SCREEN_UP "click@30 ~10 click c@3 enter",
         {{1, 0}, {1, 13}, {3, 2081}, {3, 6091}, {4, 8110}, {4, 8110}, {5, 10125}},
         12102},
        {"tab layout",
         TabScreen,
         SCREEN_UP "scratchpad@5 ~100 +scratchpad right@5 ~50 right@300 left@2 -scratchpad var@8 "
                   "+var del@4 -var click enter",
         {{1, 0}, {1, 13}, {5, 4189}, {1, 10535}, {3, 18536}, {5, 22557}},
         24533},
        {"dialog with nothing to focus", DialogScreen, SCREEN_UP "a@30 ~500 b@7 enter", {{1, 0}, {5, 8589}}, 8598},
    };
    for (const LoopCase &c : cases) {
        trace.clear();
        wKeys_Reset();
        wKeys_SetHardware(1, 1);
        Widget *root = c.screen();
        wConnect(root, Trace);
        RunScreen(root, c.script);
        EXPECT_EQ(trace, c.events) << c.what;
        EXPECT_EQ(wKeys_Ticks(), c.end) << c.what;
    }
}

}  // namespace
