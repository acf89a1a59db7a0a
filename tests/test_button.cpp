// Buttons: their default rectangle and modes, picture buttons, the drawing
// with its two free rings, push and toggle behaviour on the click key, the
// keys that end their turn, and what they hand to the construct at close.
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using ButtonTest = ScreenTest;

// Default theme colours a button is drawn with.
const Rgb kLine{33, 16, 33};
const Rgb kReleasedTop{222, 222, 222};  // first row of the released fill
const Rgb kPressedTop{0, 24, 33};       // first row of the pressed fill
const Rgb kReleasedInk{0, 0, 0};
const Rgb kPressedInk{255, 255, 255};

// Expected colours are put through Stored before a comparison, since that is the form in which
// these tests compare what the pixel readers return, not the raw 8-bit triple.
Rgb S(Rgb c) { return Stored(c.r, c.g, c.b); }

// A root layout holding the given widgets, in order, each keeping its own
// size (a button would otherwise take the whole area the layout offers).
Widget *LayoutOf(std::initializer_list<Widget *> children) {
    // A gtest ASSERT returns without a value, so it cannot be used in a function that returns a
    // pointer; EXPECT can.
    Widget *layout = wBasicLayout(0);
    EXPECT_NE(layout, nullptr);
    for (Widget *child : children) {
        // Mode 0 keeps the size the constructor gave, so a test can work out where the button lies
        // from its caption length alone.
        child->widthMode = 0;
        child->heightMode = 0;
        EXPECT_EQ(wAddWidget(layout, child), 1);
    }
    return layout;
}

// Modes seen by the action callback.
std::vector<int> modesAtAction;
// Notes the mode at the moment of the action, then hands over to RecordEvent and returns its
// answer, so EventsOf works as with the plain recorder. The list outlives a test, so each test
// that reads it clears it before its run.
int RecordMode(Widget *widget, int event) {
    if (event == EVENT_ACTION) modesAtAction.push_back(wButton_GetMode(widget));
    return RecordEvent(widget, event);
}

// The colour is mapped through the surface's own pixel format. The caller owns the result until it
// goes to a picture button or a background that takes it over.
SDL_Surface *NewImage(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface *image = NewSurface(w, h);
    SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, r, g, b));
    return image;
}

// The width is 8 pixels for each of the 6 characters plus one more: 8 * 7 = 56. Centred on the 320
// x 240 screen that gives x = (320 - 56) / 2 = 132 and y = (240 - 17) / 2 = 111, rounded down.
// Argument 0 becomes mode -1, a push button.
TEST_F(ButtonTest, CancelButtonIs56By17At132And111AndAPushButton) {
    Widget *button = wButton("Cancel", 0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(SameRect(button->rect, SDL_Rect{132, 111, 56, 17})) << RectText(button->rect);
    EXPECT_EQ(wButton_GetMode(button), -1);
    ButtonArgs *args = static_cast<ButtonArgs *>(button->args);
    // A new button has no fonts or backgrounds of its own. The drawing test below relies on this
    // when it takes the fonts from the theme.
    EXPECT_TRUE(args->font == nullptr && args->pressedFont == nullptr && args->background == nullptr &&
                args->pressedBackground == nullptr);
    Dispose(button);
}

// One character gives 8 * 2 = 16 pixels, at x = (320 - 16) / 2 = 152. A null text counts as empty
// and gives 8, at 156. Forty characters give 8 * 41 = 328, wider than the screen, so x is (320 -
// 328) / 2 = -4: the rectangle is not clipped. INT_MIN and INT_MIN + 1 both end at mode INT_MIN.
TEST_F(ButtonTest, ModeIsTheArgumentMinusOneAndWidthCountsCharactersPlusOne) {
    struct Case {
        const char *text;
        int argument;
        int mode;
        int x, w;
    } cases[] = {
        {"t", 0, -1, 152, 16}, {"t", 1, 0, 152, 16},  {"t", 2, 1, 152, 16},
        {nullptr, 0, -1, 156, 8}, {"", 1, 0, 156, 8}, {"Forty characters of caption, or so; wide", 0, -1, -4, 328},
        // The lowest argument is a push button, not an overflow (the
        // sanitizer build stops at one) round to a pressed toggle button.
        {"t", INT_MIN, INT_MIN, 152, 16}, {"t", INT_MIN + 1, INT_MIN, 152, 16}, {"t", INT_MAX, INT_MAX - 1, 152, 16},
    };
    for (const Case &c : cases) {
        Widget *button = wButton(c.text, c.argument);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(wButton_GetMode(button), c.mode) << c.argument;
        EXPECT_EQ(button->rect.x, c.x) << (c.text ? c.text : "(null)");
        EXPECT_EQ(button->rect.w, c.w) << (c.text ? c.text : "(null)");
        EXPECT_EQ(button->rect.h, 17);
        EXPECT_EQ(button->rect.y, 111);
        Dispose(button);
    }
}

// The button keeps just the pointer, so the text must live as long as the button uses it. The
// array is on the stack, and the button must free it neither when SetText replaces it nor at the
// end.
TEST_F(ButtonTest, TextIsTheCallersAndNotCopied) {
    char text[] = "Mine";
    Widget *button = wButton(text, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(static_cast<ButtonArgs *>(button->args)->text, text);
    const char *other = "Other";
    wButton_SetText(button, other);
    EXPECT_EQ(static_cast<ButtonArgs *>(button->args)->text, other);
    Dispose(button);
}

// Both images are needed for a picture button. With one or none the result has the rectangle of an
// empty caption, 8 * (0 + 1) = 8 wide, and modes 1, so it fills the area offered by a layout. The
// one image given is not taken over, which is why the same surface can serve two rows.
TEST_F(ButtonTest, PictureButtonWithOneImageMissingIsThePlainButton) {
    SDL_Surface *a = NewImage(20, 10, 255, 255, 0);
    ASSERT_NE(a, nullptr);
    struct Case {
        SDL_Surface *image, *pressed;
    } cases[] = {{a, nullptr}, {nullptr, a}, {nullptr, nullptr}};
    for (const Case &c : cases) {
        Widget *button = wButtonImage(c.image, c.pressed, 0);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(SameRect(button->rect, SDL_Rect{156, 111, 8, 17})) << RectText(button->rect);
        EXPECT_EQ(button->widthMode, 1);
        EXPECT_EQ(button->heightMode, 1);
        ButtonArgs *args = static_cast<ButtonArgs *>(button->args);
        EXPECT_EQ(args->text, nullptr);
        EXPECT_EQ(args->background, nullptr);
        EXPECT_EQ(args->pressedBackground, nullptr);
        EXPECT_EQ(args->mode, -1);
        Dispose(button);
    }
    SDL_FreeSurface(a);  // still the caller's
}

// The button is the image plus 3 pixels on each side: 20 + 6 = 26 by 10 + 6 = 16, centred at (320
// - 26) / 2 = 147 and (240 - 16) / 2 = 112. Its size modes are 0, so a layout would not stretch
// it. Argument 1 makes it a toggle button that starts released, mode 0.
TEST_F(ButtonTest, PictureButtonKeepsTheImageSizeAndShowsEachLook) {
    SDL_Surface *released = NewImage(20, 10, 250, 250, 0);
    SDL_Surface *pressed = NewImage(20, 10, 0, 250, 250);
    Widget *button = wButtonImage(released, pressed, 1);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(SameRect(button->rect, SDL_Rect{147, 112, 26, 16})) << RectText(button->rect);
    EXPECT_EQ(button->widthMode, 0);
    EXPECT_EQ(button->heightMode, 0);
    EXPECT_EQ(wButton_GetMode(button), 0);
    ButtonArgs *args = static_cast<ButtonArgs *>(button->args);
    ASSERT_NE(args->background, nullptr);
    ASSERT_NE(args->pressedBackground, nullptr);
    EXPECT_EQ(args->background->image, released);
    EXPECT_EQ(args->background->kind, 5);
    EXPECT_EQ(args->pressedBackground->image, pressed);

    // The fill starts at 3 pixels in, so the image shows from there.
    wDrawConstruct(button, nullptr);
    // (150, 115) is the button's corner (147, 112) plus 3 each way, the first pixel of the fill.
    EXPECT_EQ(ScreenPixel(150, 115), Stored(250, 250, 0));
    // Setting the mode only stores it; the second draw is what brings the other picture to the
    // screen.
    wButton_SetMode(button, 1);
    wDrawConstruct(button, nullptr);
    EXPECT_EQ(ScreenPixel(150, 115), Stored(0, 250, 250));
    // The images are the button's now: freed with it (a leak would show under
    // the sanitizer).
    wCloseConstruct(button);
}

// Modes -1 and 0 share the released look and 1 and 2 the pressed one, so the look depends on the
// mode being above 0 and not on its exact value.
TEST_F(ButtonTest, DrawingLeavesTheOuterTwoRingsAndCentresTheCaption) {
    struct Case {
        int mode;
        Rgb fill, ink;
    } cases[] = {{-1, kReleasedTop, kReleasedInk}, {0, kReleasedTop, kReleasedInk},
                 {1, kPressedTop, kPressedInk}, {2, kPressedTop, kPressedInk}};
    for (const Case &c : cases) {
        Widget *layout = wBasicLayout(0);
        Widget *button = wButton("Press", 0);
        ASSERT_NE(layout, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(wAddWidget(layout, button), 1);
        wButton_SetMode(button, c.mode);
        // The size modes must be cleared before the draw, in which the layout places its children;
        // otherwise the button would fill the layout.
        button->widthMode = 0;
        button->heightMode = 0;
        wDrawConstruct(layout, nullptr);
        // The rectangle is read after the draw because the layout has moved the button from the
        // place its constructor gave it.
        const int X = button->rect.x, Y = button->rect.y, W = button->rect.w, H = button->rect.h;
        // The background is sampled in a column beside the button, on the same row as the pixel it
        // is compared with, so a background that changes from row to row still compares equal.
        const Rgb behind = ScreenPixel(layout->rect.x + 1, Y);  // the layout's background

        EXPECT_EQ(ScreenPixel(X, Y), behind) << "outer ring, mode " << c.mode;
        EXPECT_EQ(ScreenPixel(X + 1, Y + 1), ScreenPixel(layout->rect.x + 1, Y + 1)) << "second ring";
        EXPECT_EQ(ScreenPixel(X + W - 2, Y + H - 2), ScreenPixel(layout->rect.x + 1, Y + H - 2));
        // Counting inwards from a corner, offsets 0 and 1 are free, 2 is the frame and 3 the first
        // pixel of the fill. At the far corner the frame is at W - 3, since the last column is W -
        // 1.
        EXPECT_EQ(ScreenPixel(X + 2, Y + 2), S(kLine)) << "frame, mode " << c.mode;
        EXPECT_EQ(ScreenPixel(X + W - 3, Y + H - 3), S(kLine));
        EXPECT_EQ(ScreenPixel(X + 3, Y + 3), S(c.fill)) << "fill, mode " << c.mode;

        ButtonArgs *args = static_cast<ButtonArgs *>(button->args);
        Theme *theme = layout->construct->theme;
        nSDL_Font *font = c.mode > 0 ? theme->buttonPressedFont : theme->buttonFont;
        // The caption is centred in W - 4 columns from X + 2 and in H - 6 rows from Y + 4. For
        // "Press", W is 8 * 6 = 48, so a text 30 wide would start at X + 2 + (44 - 30) / 2 = X +
        // 9.
        const int tx = X + 2 + ((W - 4) - nSDL_GetStringWidth(font, args->text)) / 2;
        const int ty = Y + 4 + ((H - 6) - nSDL_GetStringHeight(font, args->text)) / 2;
        // TextInk gives the box of the inked pixels relative to the text's origin, which is not
        // the string's full width and height. Adding tx and ty gives the place where that ink must
        // appear on the screen.
        const SDL_Rect glyphs = TextInk(font, args->text, S(c.ink));
        const SDL_Rect seen = ScreenInk(SDL_Rect{static_cast<Sint16>(X), static_cast<Sint16>(Y),
                                                 static_cast<Uint16>(W), static_cast<Uint16>(H)},
                                        S(c.ink));
        EXPECT_TRUE(SameRect(seen, SDL_Rect{static_cast<Sint16>(tx + glyphs.x),
                                            static_cast<Sint16>(ty + glyphs.y), glyphs.w, glyphs.h}))
            << "caption, mode " << c.mode << ": " << RectText(seen);
        // The font comes from the construct's theme and the text from the button's args, so the
        // close has to follow the last use of both.
        wCloseConstruct(layout);
    }
}

// The smallest button that draws is 6 by 6: its frame is the 2 x 2 square
// inside the two outer rings; one pixel less either way draws nothing.
TEST_F(ButtonTest, ASixBySixButtonDrawsItsFrameAndASmallerOneNothing) {
    // At 6 wide the frame has 6 - 4 = 2 columns, at offsets 2 and 3. At 5 it would have a single
    // one, and then the whole button is left out, not just its fill.
    const struct {
        int w, h;
        bool drawn;
    } cases[] = {{6, 6, true}, {5, 6, false}, {6, 5, false}};
    for (const auto &c : cases) {
        Widget *button = wButton("", 0);
        ASSERT_NE(button, nullptr);
        wSetPosition(button, 100, 100, c.w, c.h);
        wNewConstruct(button);
        wConstruct_DontSaveImage(button->construct);
        wDrawConstruct(button, nullptr);
        // The first draw may paint more than the button. The screen is then filled with one colour
        // and DrawButton called by itself, so a pixel of another colour can only come from the
        // button.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 10, 200, 10));
        DrawButton(button);
        // The empty rectangle leaves nothing out, so the count covers the whole screen.
        EXPECT_EQ(PixelsOutside(SDL_Rect{0, 0, 0, 0}, Stored(10, 200, 10)) > 0, c.drawn) << c.w << " x " << c.h;
        if (c.drawn) {
            EXPECT_EQ(ScreenPixel(102, 102), S(kLine));
        }
        wCloseConstruct(button);
    }
}

// The caption has 37 characters, 8 * 38 = 304 pixels by the constructor's rule, and is squeezed
// into 50.
TEST_F(ButtonTest, CaptionTooLongForTheButtonStaysInsideIt) {
    Widget *button = wButton("A caption far too long for its button", 0);
    ASSERT_NE(button, nullptr);
    wSetPosition(button, 130, 100, 50, 17);
    // Starting at -1 makes the test fail if the helper does not fill in the count taken after the
    // close.
    long afterClose = -1;
    EXPECT_EQ(InkOutsideWidget(button, Rgb{10, 200, 10}, &afterClose), 0);
    EXPECT_EQ(afterClose, 0);
}

// The button must look pressed only between key down and key up, so the script takes one picture
// while the click key is held and another after its release.
TEST_F(ButtonTest, PushButtonLooksPressedWhileTheClickKeyIsHeldAndActsOnceAfterRelease) {
    const std::string held = ShotFile("push_held"), after = ShotFile("push_after");
    // Old pictures are removed first, so that one left by an earlier run cannot be taken for this
    // run's.
    remove(held.c_str());
    remove(after.c_str());
    Widget *button = wButton("Push", 0);
    ASSERT_NE(button, nullptr);
    Widget *layout = LayoutOf({button});
    modesAtAction.clear();
    wConnect(button, RecordMode);
    const std::string script = SCREEN_UP "+click ~300 shot:" + held + " ~300 -click ~300 shot:" +
                               after + " ~300 enter";
    EXPECT_EQ(RunScreen(layout, script.c_str()), 1);
    EXPECT_EQ(EventsOf(button), (std::vector<int>{EVENT_FOCUS, EVENT_ACTION}));
    EXPECT_EQ(modesAtAction, std::vector<int>{-1}) << "the action comes after the release";

    SDL_Surface *whileHeld = LoadShot(held);
    SDL_Surface *afterwards = LoadShot(after);
    ASSERT_NE(whileHeld, nullptr);
    ASSERT_NE(afterwards, nullptr);
    // The button sat at the top of the layout, centred: (140, 28, 40, 17).
    const int X = (320 - 40) / 2, Y = 28;
    // The first pixel of the fill tells the two looks apart, and the caption's ink shows that the
    // font changed together with the fill.
    EXPECT_EQ(PixelAt(whileHeld, X + 3, Y + 3), S(kPressedTop));
    EXPECT_GT(InkBox(whileHeld, SDL_Rect{X, Y, 40, 17}, S(kPressedInk)).w, 0);
    EXPECT_EQ(PixelAt(afterwards, X + 3, Y + 3), S(kReleasedTop));
    EXPECT_GT(InkBox(afterwards, SDL_Rect{X, Y, 40, 17}, S(kReleasedInk)).w, 0);
    // The search is cut to the fill, 40 - 6 = 34 by 17 - 6 = 11, because the free rings show the
    // layout's background, whose colours are not the button's.
    EXPECT_EQ(InkBox(afterwards, SDL_Rect{X + 3, Y + 3, 34, 11}, S(kPressedInk)).w, 0);
    SDL_FreeSurface(whileHeld);
    SDL_FreeSurface(afterwards);
    remove(held.c_str());
    remove(after.c_str());
}

// Argument 1 gives mode 0, and the three clicks take it to 1, 0 and 1. The callback runs after
// each flip, so it reads the new value. The picture is taken after the first click, while the
// button is on.
TEST_F(ButtonTest, ToggleButtonFlipsAtEachClickAndItsCallbackSeesTheNewMode) {
    Widget *button = wButton("Toggle", 1);
    ASSERT_NE(button, nullptr);
    Widget *layout = LayoutOf({button});
    modesAtAction.clear();
    wConnect(button, RecordMode);
    const std::string after = ShotFile("toggle_on");
    remove(after.c_str());
    const std::string script = SCREEN_UP "click ~100 shot:" + after + " click click enter";
    EXPECT_EQ(RunScreen(layout, script.c_str()), 1);
    EXPECT_EQ(modesAtAction, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(EventsOf(button),
              (std::vector<int>{EVENT_FOCUS, EVENT_ACTION, EVENT_ACTION, EVENT_ACTION}));
    SDL_Surface *on = LoadShot(after);
    ASSERT_NE(on, nullptr);
    // "Toggle" is 8 * 7 = 56 wide and centred, so the button starts at x = 132 and the pixel read
    // is (135, 31).
    EXPECT_EQ(PixelAt(on, (320 - 56) / 2 + 3, 28 + 3), S(kPressedTop)) << "a toggle that is on looks pressed";
    SDL_FreeSurface(on);
    remove(after.c_str());
}

// Tried on a toggle button and on a push button, since both must stop at an answer other than 1.
// An answer of 0 or -1 becomes the result of the whole run.
TEST_F(ButtonTest, ActionCallbackResultOtherThanOneEndsTheActivation) {
    struct Case {
        int argument;
        int answer;
    } cases[] = {{1, 0}, {1, 7}, {0, 0}, {0, -1}};
    for (const Case &c : cases) {
        ClearEvents();
        // A run that ends early can leave keys of its script unplayed, so the key state is reset
        // before the next one.
        wKeys_Reset();
        Widget *button = wButton("B", c.argument);
        ASSERT_NE(button, nullptr);
        Widget *layout = LayoutOf({button});
        wConnect(button, RecordEvent);
        AnswerNext(EVENT_ACTION, c.answer);
        const int expected = c.answer <= 1 ? c.answer : 2;  // the layout turns 7 into 2
        int result = RunScreen(layout, SCREEN_UP "click click enter");
        EXPECT_EQ(EventsOf(button)[1], EVENT_ACTION);
        // With 0 or -1 the second click and the enter must find nobody listening: two events are
        // recorded, the focus and the action. With 7 the layout goes on, so only the action itself
        // is checked.
        if (c.answer <= 1) {
            EXPECT_EQ(result, expected) << "argument " << c.argument << ", answer " << c.answer;
            EXPECT_EQ(EventsOf(button).size(), 2u) << "nothing after the ending action";
        }
    }
}

// Argument 0 tries a push button and 1 a toggle button; neither may take enter for a click.
TEST_F(ButtonTest, EnterEndsTheTurnWithoutFiringTheAction) {
    for (int argument : {0, 1}) {
        ClearEvents();
        Widget *button = wButton("Enter", argument);
        ASSERT_NE(button, nullptr);
        Widget *layout = LayoutOf({button});
        wConnect(button, RecordEvent);
        EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), 1);
        EXPECT_EQ(EventsOf(button), std::vector<int>{EVENT_FOCUS}) << "argument " << argument;
    }
}

// The result 0 tells a cancelled screen from one ended by enter, which gives 1.
TEST_F(ButtonTest, EscCancelsWithoutFiringTheAction) {
    Widget *button = wButton("Esc", 0);
    ASSERT_NE(button, nullptr);
    Widget *layout = LayoutOf({button});
    wConnect(button, RecordEvent);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "esc"), 0);
    EXPECT_EQ(EventsOf(button), std::vector<int>{EVENT_FOCUS});
}

TEST_F(ButtonTest, EveryFocusKeyEndsTheTurn) {
    const char *keys[] = {"up", "down", "left", "right", "tab", "menu", "scratchpad"};
    for (const char *key : keys) {
        ClearEvents();
        wKeys_Reset();
        Widget *button = wButton("Nav", 0);
        ASSERT_NE(button, nullptr);
        Widget *layout = LayoutOf({button});
        wConnect(button, RecordEvent);
        // SCREEN_UP is a literal that joins other literals at compile time. The key is a pointer
        // known only at run time, so the script has to be built as a std::string.
        const std::string script = std::string(SCREEN_UP) + key + " enter";
        EXPECT_EQ(RunScreen(layout, script.c_str()), 1) << key;
        // The focus leaves and, the layout being the root, comes back.
        EXPECT_EQ(EventsOf(button), (std::vector<int>{EVENT_FOCUS, EVENT_LEAVE, EVENT_FOCUS})) << key;
    }
}

TEST_F(ButtonTest, DocOnTheTouchpadKeypadIsAnUnhandledKeyAndKeepsTheFocus) {
    // On the touchpad keypad Doc is a key of its own, not one of the keys
    // that end a button's turn.
    Widget *button = wButton("Doc", 0);
    ASSERT_NE(button, nullptr);
    // The second button gives the focus somewhere to go: if Doc ended the turn, this one would
    // record an event.
    Widget *other = wButton("Other", 0);
    Widget *layout = LayoutOf({button, other});
    wConnect(button, RecordEvent);
    wConnect(other, RecordEvent);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "doc enter"), 1);
    std::vector<int> events = EventsOf(button);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), EVENT_FOCUS);
    // How many key events arrive depends on how long the key is seen down, so the test asks for at
    // least one and for no other kind.
    for (size_t i = 1; i < events.size(); ++i) EXPECT_EQ(events[i], EVENT_KEY) << i;
    EXPECT_TRUE(EventsOf(other).empty());
}

TEST_F(ButtonTest, OtherKeysAreSentAsUnhandledWhileTheyAreDown) {
    Widget *button = wButton("Keys", 0);
    ASSERT_NE(button, nullptr);
    Widget *layout = LayoutOf({button});
    wConnect(button, RecordEvent);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "a enter"), 1);
    std::vector<int> events = EventsOf(button);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), EVENT_FOCUS);
    for (size_t i = 1; i < events.size(); ++i) EXPECT_EQ(events[i], EVENT_KEY);

    // A 0 from the unhandled-key callback ends the activation.
    ClearEvents();
    Widget *again = wButton("Keys", 1);
    ASSERT_NE(again, nullptr);
    Widget *root = LayoutOf({again});
    wConnect(again, RecordEvent);
    // The first key event is answered with 0, so the run returns 0 and the enter that would have
    // given 1 is not reached.
    AnswerNext(EVENT_KEY, 0);
    EXPECT_EQ(RunScreen(root, SCREEN_UP "a enter"), 0);
    EXPECT_EQ(EventsOf(again), (std::vector<int>{EVENT_FOCUS, EVENT_KEY}));
}

// Each accessor must check the widget's kind before it touches args, because a label's args have
// another layout. The bytes of the label's args are compared before and after to show that nothing
// was written.
TEST_F(ButtonTest, AccessorsIgnoreNullArgumentsAndOtherKinds) {
    Widget *label = wLabel("label", 0);
    Widget *button = wButton("b", 0);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(button, nullptr);
    LabelArgs before = *static_cast<LabelArgs *>(label->args);
    Background dummy{};
    wButton_SetText(label, "x");
    wButton_SetMode(label, 5);
    wButton_SetFont(label, nullptr, nullptr);
    wButton_SetBackground(label, &dummy, &dummy);
    EXPECT_EQ(memcmp(&before, label->args, sizeof before), 0);
    // A widget that is not a button answers 0, which is also the mode of a released toggle button,
    // so a mode of 0 does not prove that the widget is a button.
    EXPECT_EQ(wButton_GetMode(label), 0);
    EXPECT_EQ(wButton_GetMode(nullptr), 0);
    wButton_SetText(nullptr, "x");
    wButton_SetMode(nullptr, 1);
    wButton_SetFont(nullptr, nullptr, nullptr);
    wButton_SetBackground(nullptr, &dummy, nullptr);
    DrawButton(nullptr);
    DrawButton(label);
    CloseButton(nullptr);
    CloseButton(label);
    // Unlike the constructor's argument, this value is not lowered by one.
    wButton_SetMode(button, 7);
    EXPECT_EQ(wButton_GetMode(button), 7) << "stored as given";
    Dispose(label);
    Dispose(button);
}

// A set bit means that the item stays with the caller and the construct must not list it. With
// FREED_FONTS alone the construct gets both backgrounds and the image, and the test frees the two
// fonts.
TEST_F(ButtonTest, CloseHandsBackgroundsAndFontsToTheConstructByTheBits) {
    struct Case {
        int freedArgs;
        bool backgrounds, fonts;
    } cases[] = {{0, true, true},
                 {FREED_FONTS, true, false},
                 {FREED_BACKGROUNDS, false, true},
                 {FREED_FONTS | FREED_BACKGROUNDS, false, false}};
    for (const Case &c : cases) {
        Widget *button = wButton("close", 0);
        ASSERT_NE(button, nullptr);
        SDL_Surface *image = NewImage(4, 4, 1, 2, 3);
        // An image background brings two things to register, the Background itself and its
        // surface, which go into different lists of the construct.
        Background *background = wBackgroundImage(image, 5);
        Background *pressed = wBackgroundColor(RGB(1, 1, 1), RGB(2, 2, 2), 1);
        nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 1, 1, 1);
        nSDL_Font *pressedFont = nSDL_LoadFont(NSDL_FONT_VGA, 2, 2, 2);
        wButton_SetBackground(button, background, pressed);
        wButton_SetFont(button, font, pressedFont);
        wSetFreedArgs(button, c.freedArgs);
        Construct *construct = wNewConstruct(button);
        ASSERT_NE(construct, nullptr);
        wConstruct_DontSaveImage(construct);
        // The close function is called directly, so that the construct's lists can be looked at
        // before wCloseConstruct releases what they hold.
        button->closeFn(button);

        // A linear search by address. The casts at the calls let it serve the lists of surfaces
        // and fonts too.
        auto holds = [](void **list, int count, void *item) {
            for (int i = 0; i < count; ++i)
                if (list[i] == item) return true;
            return false;
        };
        EXPECT_EQ(holds(construct->elts, construct->eltCount, background), c.backgrounds) << c.freedArgs;
        EXPECT_EQ(holds(construct->elts, construct->eltCount, pressed), c.backgrounds) << c.freedArgs;
        EXPECT_EQ(holds(reinterpret_cast<void **>(construct->surfaces), construct->surfaceCount, image),
                  c.backgrounds);
        EXPECT_EQ(holds(reinterpret_cast<void **>(construct->fonts), construct->fontCount, font), c.fonts);
        EXPECT_EQ(holds(reinterpret_cast<void **>(construct->fonts), construct->fontCount, pressedFont),
                  c.fonts);
        wCloseConstruct(button);
        // What the construct did not take is still the test's to free. The image is freed through
        // its own variable, so it does not matter that its background has gone already.
        if (!c.backgrounds) {
            free(background);
            free(pressed);
            SDL_FreeSurface(image);
        }
        if (!c.fonts) {
            nSDL_FreeFont(font);
            nSDL_FreeFont(pressedFont);
        }
    }
}

// The first button names the background for both looks and the second for one, so the same pointer
// is offered three times. The construct has to keep it once.
TEST_F(ButtonTest, BackgroundSharedByTwoButtonsIsFreedOnce) {
    Background *shared = wBackgroundColor(RGB(10, 200, 10), RGB(10, 100, 10), 0);
    ASSERT_NE(shared, nullptr);
    Widget *first = wButton("One", 0);
    Widget *second = wButton("Two", 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    wButton_SetBackground(first, shared, shared);
    wButton_SetBackground(second, shared, nullptr);
    Widget *layout = LayoutOf({first, second});
    // Both buttons register it; the sanitizer build catches a second free.
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), 1);
}

TEST_F(ButtonTest, ConstructorsOutOfMemoryGiveNullAndKeepNothing) {
    Widget *made = nullptr;
    long plain = WalkAllocationFailures(
        [&](long) {
            made = wButton("walk", 0);
            // The walk also includes a run in which nothing fails, so null is demanded only when
            // an allocation really failed.
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    // A plain button takes two allocations. A constructor that takes more or fewer needs this
    // number changed with it.
    EXPECT_EQ(plain, 2);

    SDL_Surface *a = NewImage(5, 5, 9, 9, 9), *b = NewImage(5, 5, 8, 8, 8);
    long picture = WalkAllocationFailures(
        [&](long) {
            made = wButtonImage(a, b, 0);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            if (made) {
                // Keep the images for the next run.
                ButtonArgs *args = static_cast<ButtonArgs *>(made->args);
                // On success the button owns the images and would free them in Dispose. When the
                // constructor failed there is no button, and the images have to be still the
                // caller's, since the next run uses them again.
                args->background->image = nullptr;
                args->pressedBackground->image = nullptr;
            }
            Dispose(made);
            made = nullptr;
        });
    // Two more than for the plain button, one for each Background.
    EXPECT_EQ(picture, 4);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

// Without images the constructor falls back to the plain button, so that path is walked too, as a
// push button (argument 0) and as a pressed toggle button (argument 2, mode 1).
TEST_F(ButtonTest, ImageButtonWithoutImagesKeepsNothingWhenMemoryRunsOut) {
    WalkConstructor([] { return wButtonImage(nullptr, nullptr, 0); });
    WalkConstructor([] { return wButtonImage(nullptr, nullptr, 2); });
}

}  // namespace
