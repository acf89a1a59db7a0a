// Check boxes: their rectangle, where the box and the text go, the click key
// that toggles them, the keys that end their turn, and what they answer for
// toggle buttons.
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using CheckTest = ScreenTest;

const Rgb kThemeInk{33, 16, 33};  // the default theme's text font

// The ink in the form the screen stores, used both to render the expected glyphs and to find them
// on the screen.
Rgb Ink() { return Stored(kThemeInk.r, kThemeInk.g, kThemeInk.b); }

// "Hello" gives 5 * 7 + 16 = 51 pixels and x = (320 - 51) / 2 = 134, rounded down. The text of 44
// characters gives 324, wider than the screen, so x is -2 and not held at 0.
TEST_F(CheckTest, RectangleIsSevenPixelsACharacterPlusSixteenCentredOnTheScreen) {
    struct Case {
        const char *text;
        int x, w;
    } cases[] = {{"Hello", 134, 51}, {"", 152, 16}, {"Forty-four characters of text, or about that", -2, 324}};
    for (const Case &c : cases) {
        Widget *check = wCheck(c.text, 1);
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(SameRect(check->rect, SDL_Rect{static_cast<Sint16>(c.x), 111,
                                                   static_cast<Uint16>(c.w), 17}))
            << c.text << ": " << RectText(check->rect);
        EXPECT_EQ(wCheck_IsChecked(check), 1);
        EXPECT_EQ(static_cast<CheckArgs *>(check->args)->text, c.text) << "referenced, not copied";
        Dispose(check);
    }
    // A null text gives no widget at all, while a button takes it as an empty caption.
    EXPECT_EQ(wCheck(nullptr, 0), nullptr);
    EXPECT_EQ(wExCheck(nullptr, 1, 1), nullptr);
}

// The alignment works as bits. Either of the lowest two puts the box at the right; 4 centres the
// text and 8 puts it at the bottom, but both together (12) mean the top again. So 6 = 4 + 2 is
// right and centred, and -1, with each bit set, is right and top.
TEST_F(CheckTest, AlignmentPlacesTheBoxAndTheText) {
    const int X = 40, Y = 60, W = 200, H = 40;
    struct Case {
        int alignment;
        bool boxRight;
        int row;  // 0 top (Y + 5), 1 centred, 2 bottom
    } cases[] = {{0, false, 0},  {1, true, 0},   {2, true, 0},  {3, true, 0},  {4, false, 1},
                 {6, true, 1},   {7, true, 1},   {8, false, 2}, {9, true, 2},  {11, true, 2},
                 {12, false, 0}, {-4, false, 0}, {-1, true, 0}};
    for (const Case &c : cases) {
        for (Uint8 ticked : {0, 1, 2}) {
            Widget *check = wExCheck("Wq", ticked, c.alignment);
            ASSERT_NE(check, nullptr);
            wSetPosition(check, X, Y, W, H);
            wDrawConstruct(check, nullptr);
            Theme *theme = check->construct->theme;
            const int th = nSDL_GetStringHeight(theme->font, "Wq");
            // The box's side takes 16 pixels and the text stands 3 further in: at X + 19 with the
            // box at the left, at X + 3 with it at the right.
            const int x = c.boxRight ? X + 3 : X + 19;
            const int y = c.row == 0 ? Y + 5 : c.row == 1 ? Y + (H - th) / 2 : Y + H - 3 - th;
            const SDL_Rect glyphs = TextInk(theme->font, "Wq", Ink());
            // The box's 16 columns are left out of the search, so that ink in the box cannot be
            // taken for text.
            const SDL_Rect textArea{static_cast<Sint16>(c.boxRight ? X : X + 16), Y,
                                    static_cast<Uint16>(W - 16), H};
            const SDL_Rect seen = ScreenInk(textArea, Ink());
            EXPECT_TRUE(SameRect(seen, SDL_Rect{static_cast<Sint16>(x + glyphs.x),
                                                static_cast<Sint16>(y + glyphs.y), glyphs.w, glyphs.h}))
                << "alignment " << c.alignment << ": ink at " << RectText(seen);
            // A tick of 2 shows the same picture as 1. The box stays at Y + 3 whatever the row of
            // the text.
            SDL_Surface *box = ticked ? theme->checkedImage : theme->uncheckedImage;
            const int boxX = c.boxRight ? X + W - 14 : X + 3;
            EXPECT_EQ(ImageMismatches(screen, box, boxX, Y + 3), 0)
                << "alignment " << c.alignment << ", ticked " << int(ticked);
            wCloseConstruct(check);
        }
    }
}

// The box's state at each action, as the callback sees it.
std::vector<int> statesAtAction;
// Reads the state before passing the event on, so the list shows whether the toggle came before
// the callback. Tests clear the list themselves.
int RecordState(Widget *widget, int event) {
    if (event == EVENT_ACTION) statesAtAction.push_back(wCheck_IsChecked(widget));
    return RecordEvent(widget, event);
}

// A tick is on when it is not 0, so the first click turns 2 into 0, and only the second gives 1.
// The long hold in the script must count as a single click.
TEST_F(CheckTest, ClickTogglesOncePerPressAndATickOfTwoBecomesZero) {
    Widget *check = wCheck("Box", 0);
    ASSERT_NE(check, nullptr);
    wCheck_Set(check, 2);
    EXPECT_EQ(wCheck_IsChecked(check), 2);
    Widget *layout = KeepSizeLayout({check});
    statesAtAction.clear();
    wConnect(check, RecordState);
    const std::string shot = ShotFile("check_after_one");
    remove(shot.c_str());
    const std::string script = SCREEN_UP "+click ~3000 -click ~100 shot:" + shot + " click enter";
    EXPECT_EQ(RunScreen(layout, script.c_str()), 1);
    EXPECT_EQ(statesAtAction, (std::vector<int>{0, 1}));
    EXPECT_EQ(EventsOf(check), (std::vector<int>{EVENT_FOCUS, EVENT_ACTION, EVENT_ACTION}));

    // After the first click the box shows empty (the check sat at the
    // layout's top, centred, 37 wide).
    SDL_Surface *after = LoadShot(shot);
    ASSERT_NE(after, nullptr);
    // The expected picture comes from a default theme loaded just for the comparison, which the
    // test closes itself.
    Theme *theme = wDefaultTheme();
    ASSERT_NE(theme, nullptr);
    // "Box" is 3 * 7 + 16 = 37 wide, so it starts at x = 141 and its box is at (144, 31).
    EXPECT_EQ(ImageMismatches(after, theme->uncheckedImage, (320 - 37) / 2 + 3, 28 + 3), 0);
    wCloseTheme(theme);
    SDL_FreeSurface(after);
    remove(shot.c_str());
}

TEST_F(CheckTest, EnterEndsTheScreenWithoutToggling) {
    Widget *check = wCheck("Box", 1);
    ASSERT_NE(check, nullptr);
    Widget *layout = KeepSizeLayout({check});
    wConnect(check, RecordState);
    statesAtAction.clear();
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), 1);
    EXPECT_EQ(EventsOf(check), std::vector<int>{EVENT_FOCUS});
    EXPECT_TRUE(statesAtAction.empty());
}

// The callback's answer ends the run but does not undo the toggle: the state it saw is already 1,
// and the second click is not reached.
TEST_F(CheckTest, ActionAnswerOtherThanOneEndsTheTurnAfterTheToggle) {
    for (int answer : {0, -1}) {
        ClearEvents();
        wKeys_Reset();
        statesAtAction.clear();
        Widget *check = wCheck("Box", 0);
        ASSERT_NE(check, nullptr);
        Widget *layout = KeepSizeLayout({check});
        wConnect(check, RecordState);
        AnswerNext(EVENT_ACTION, answer);
        EXPECT_EQ(RunScreen(layout, SCREEN_UP "click click enter"), answer);
        EXPECT_EQ(statesAtAction, std::vector<int>{1}) << "toggled before the callback";
        EXPECT_EQ(EventsOf(check), (std::vector<int>{EVENT_FOCUS, EVENT_ACTION}));
    }
}

// Doc ends the turn on the keypad with arrows but not on the touchpad keypad. A key that does not
// end it leaves just the focus event, since a check box, unlike a button, sends no event for
// unhandled keys.
TEST_F(CheckTest, TheFocusKeysEndTheTurnAndOtherKeysAreIgnored) {
    struct Case {
        bool touchpad;
        const char *key;
        bool ends;
    } cases[] = {
        {true, "up", true},    {true, "down", true},  {true, "left", true},
        {true, "right", true}, {true, "tab", true},   {true, "menu", true},
        {true, "scratchpad", true}, {true, "doc", false}, {true, "a", false},
        {true, "del", false},  {false, "doc", true},  {false, "right", true},
    };
    for (const Case &c : cases) {
        ClearEvents();
        wKeys_Reset();
        // The keypad is chosen before the screen runs, as the same key name is judged differently
        // on the two.
        wKeys_SetHardware(1, c.touchpad);
        Widget *check = wCheck("Box", 0);
        ASSERT_NE(check, nullptr);
        Widget *layout = KeepSizeLayout({check});
        wConnect(check, RecordEvent);
        const std::string script = std::string(SCREEN_UP) + c.key + " enter";
        EXPECT_EQ(RunScreen(layout, script.c_str()), 1) << c.key;
        // A turn that ends gives the focus up and, the layout being the root,
        // takes it back.
        const std::vector<int> ended{EVENT_FOCUS, EVENT_LEAVE, EVENT_FOCUS};
        EXPECT_EQ(EventsOf(check), c.ends ? ended : std::vector<int>{EVENT_FOCUS})
            << c.key << (c.touchpad ? " on the touchpad keypad" : " on the keypad with arrows");
    }
}

TEST_F(CheckTest, TextAndBoxStayInsideTheRectangle) {
    // A one-letter box at its default width, a text of two lines, and boxes
    // too small for their box: drawn, then toggled by a click.
    const struct Case {
        const char *text;
        int alignment;
        int w, h;  // 0: the default size
    } cases[] = {
        {"W", 0, 0, 0},   {"M", 1, 0, 0},          {"two\nlines", 0, 0, 0}, {"two\nlines", 8, 0, 0},
        {"Sound", 0, 30, 17}, {"Sound", 1, 12, 9}, {"W", 5, 6, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + ", alignment " + std::to_string(c.alignment) + ", " +
                     std::to_string(c.w) + " x " + std::to_string(c.h));
        wKeys_Reset();
        Widget *check = wExCheck(c.text, 0, c.alignment);
        ASSERT_NE(check, nullptr);
        // A width of 0 in the table keeps the constructor's size, 7 + 16 = 23 for the one-letter
        // texts.
        if (c.w) wSetPosition(check, 100, 100, c.w, c.h);
        // The clicks make the box draw itself again in its other state, so the redraw is held to
        // the rectangle as well as the first drawing.
        EXPECT_EQ(InkOutsideActivation(check, SCREEN_UP "click click enter"), 0);
    }
}

// A toggle button answers with its mode, while a push button answers 0 and cannot be set. The
// value is cut to 8 bits: 258 - 256 = 2 when read from a button, 257 - 256 = 1 when stored in a
// check box. The setter returns the widget it was given, whatever its kind.
TEST_F(CheckTest, QueriesAndSettersServeToggleButtonsAndIgnoreOtherKinds) {
    Widget *push = wButton("P", 0), *toggle = wButton("T", 1), *label = wLabel("L", 0);
    Widget *check = wCheck("C", 0);
    ASSERT_TRUE(push && toggle && label && check);
    EXPECT_EQ(wCheck_IsChecked(push), 0);
    EXPECT_EQ(wCheck_IsChecked(toggle), 0);
    EXPECT_EQ(wCheck_Set(toggle, 1), toggle);
    EXPECT_EQ(wButton_GetMode(toggle), 1);
    EXPECT_EQ(wCheck_IsChecked(toggle), 1);
    wButton_SetMode(toggle, 258);
    EXPECT_EQ(wCheck_IsChecked(toggle), 2) << "taken as 8 bits";
    EXPECT_EQ(wCheck_Set(push, 1), push);
    EXPECT_EQ(wButton_GetMode(push), -1) << "a push button stays one";
    EXPECT_EQ(wCheck_Set(check, 257), check);
    EXPECT_EQ(wCheck_IsChecked(check), 1) << "kept as 8 bits";
    EXPECT_EQ(wCheck_Set(label, 1), label);
    EXPECT_EQ(wCheck_IsChecked(label), 0);
    EXPECT_EQ(wCheck_Set(nullptr, 1), nullptr);
    EXPECT_EQ(wCheck_IsChecked(nullptr), 0);
    DrawCheck(nullptr);
    DrawCheck(label);
    // A widget of another kind gets 1, the result that a run ended by enter also gives.
    EXPECT_EQ(ActivateCheck(label), 1);
    for (Widget *w : {push, toggle, label, check}) Dispose(w);
}

TEST_F(CheckTest, ConstructorOutOfMemoryGivesNullAndKeepsNothing) {
    Widget *made = nullptr;
    const long allocations = WalkAllocationFailures(
        [&](long) {
            made = wExCheck("walk", 1, 1);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    // As for a plain button, two allocations; the text is only referenced and adds none.
    EXPECT_EQ(allocations, 2);
}

}  // namespace
