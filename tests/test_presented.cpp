// What the user sees is the last picture presented: a widget waiting for a
// key shows what it drew, and a client's drawing for a key it is sent is on
// the display while the key is held. Every shot here fails on a drawing that
// was never presented (tests/support); the tests add what the shot shows.
#include <functional>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/test_widgets.h"

namespace {

using PresentedTest = ScreenTest;

Menu *TwoItems() {
    Menu *menu = wMenu("Menu");
    wMenu_AddItem(menu, "first");
    wMenu_AddItem(menu, "second");
    return menu;
}

// Paints a 10 x 10 magenta square at (2, 2) for each key it is sent.
int DrawOnKey(Widget *widget, int event) {
    if (event == EVENT_KEY) {
        SDL_Surface *video = SDL_GetVideoSurface();
        SDL_Rect square = {2, 2, 10, 10};
        SDL_FillRect(video, &square, SDL_MapRGB(video->format, 255, 0, 255));
    }
    return RecordEvent(widget, event);
}

struct KindCase {
    const char *name;
    std::function<Widget *()> make;  // the root; its client is DrawOnKey
};

const KindCase kKeyed[] = {
    {"a button", [] {
         Widget *button = wButton("Press", 0);
         wConnect(button, DrawOnKey);
         return button;
     }},
    {"a list", [] {
         Widget *list = wList(TwoItems());
         wConnect(list, DrawOnKey);
         return list;
     }},
    {"a label alone", [] {
         Widget *label = wLabel("text", 0);
         wConnect(label, DrawOnKey);
         return label;
     }},
};

TEST_F(PresentedTest, AClientsDrawingForAKeyIsShownWhileTheKeyIsHeld) {
    for (const KindCase &c : kKeyed) {
        SCOPED_TRACE(c.name);
        wKeys_Reset();
        ClearEvents();
        const std::string held = ShotFile("client_key");
        const std::string script = SCREEN_UP "+a ~50 shot:" + held + " -a ~50 esc";
        RunScreen(c.make(), script.c_str());
        EXPECT_FALSE(wKeys_Exhausted());
        SDL_Surface *shot = LoadShot(held);
        ASSERT_NE(shot, nullptr);
        remove(held.c_str());
        EXPECT_EQ(PixelAt(shot, 6, 6), Stored(255, 0, 255));
        SDL_FreeSurface(shot);
    }
}

// Six passive rows of 30 in a scrolled layout 100 high: it overflows.
Widget *PassiveStack() {
    Widget *layout = wScrolledLayout();
    for (int i = 0; i < 6; ++i) {
        Widget *row = wLabel("row", 0);
        row->heightMode = 0;
        row->rect.h = 30;
        wAddWidget(layout, row);
    }
    wSetPosition(layout, 10, 20, 200, 100);
    return layout;
}

// A screen whose widget waits for a key: its picture is up, the widget's
// own look included, at the first key and after the keys that change it.
TEST_F(PresentedTest, AWidgetWaitingForAKeyIsShown) {
    const struct {
        const char *name;
        std::function<Widget *()> make;
        const char *keys;  // each "|" takes a shot
    } cases[] = {
        {"a progress bar's frame before its click",
         [] { return KeepSizeLayout({wActiveProgressBar(10, 3, RGB(0, 0, 0), RGB(255, 255, 255)), wButton("OK", 0)}); },
         "| click ~50 | esc ~50 |"},
        {"a scrolled layout of passive rows", PassiveStack, "| down ~50 | down ~50 |"},
        {"a window of a label", [] {
             Widget *window = wWindow("Window");
             wAddWidget(window, wLabel("text", 0));
             return window;
         },
         "|"},
        {"a window of a label, its menu closed", [] {
             Widget *window = wExWindow("Window", nullptr, TwoItems());
             wAddWidget(window, wLabel("text", 0));
             return window;
         },
         "menu ~50 | +left ~50 | -left ~50 |"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wKeys_Reset();
        std::vector<std::string> files;
        const std::string script = SCREEN_UP + ScriptWithShots(c.keys, "waiting", &files) + " ~50 esc ~50 esc";
        RunScreen(c.make(), script.c_str());
        for (const std::string &file : files) {
            SDL_Surface *shot = LoadShot(file);
            EXPECT_NE(shot, nullptr) << file;
            SDL_FreeSurface(shot);
            remove(file.c_str());
        }
    }
}

}  // namespace
