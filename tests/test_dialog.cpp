// Dialogs: construction and titles, the drawing (frame, line, title strip,
// buttons by percentages, content rectangle), activation by Enter and Esc with
// the pressed look of the buttons, the single child, and the buttons freed at
// close. Also the demo's example dialog, built from these screens.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"
#include "support/test_widgets.h"

// The demo's sources are not part of the library: the example is compiled
// into this test.
#include "demo/example_dialog.cpp"

namespace {

using DialogTest = ScreenTest;

// These are the colours as the drawing code names them. The tests pass them through S before
// comparing them with pixels read back from the screen.
const Rgb kFrame{0, 0, 0};
const Rgb kReleasedTop{222, 222, 222};
const Rgb kPressedTop{0, 24, 33};
const Rgb kTitleInk{255, 255, 255};

// Gives the colour to expect when a pixel of colour c is read back. Pixel checks compare with this
// value rather than with the raw constant.
Rgb S(Rgb c) { return Stored(c.r, c.g, c.b); }

// The cast is unchecked, so the widget must be a non-null dialog. A label's args, for example, are
// a LabelArgs and would be misread here.
DialogArgs *Args(Widget *dialog) { return static_cast<DialogArgs *>(dialog->args); }

// The button count picks the labels: 0 gives neither button, 1 gives OK alone, 2 gives OK and
// Cancel. All forms go through wDialog2, with null standing for a button that is not wanted. The
// null check is not fatal, so a failed construction is reported here but null still reaches the
// caller.
Widget *Dialog(int buttons, const char *title = "Title") {
    Widget *dialog = wDialog2(title, buttons >= 1 ? "OK" : nullptr, buttons >= 2 ? "Cancel" : nullptr);
    EXPECT_NE(dialog, nullptr);
    return dialog;
}

// A passive child that takes whatever area the dialog offers.
Widget *Filler() {
    // The 10 by 10 size is only a start value. With both modes at 1 the child is stretched to the
    // content rectangle when the dialog is drawn, which is how the content test reads that
    // rectangle.
    Widget *patch = NewPatch(0, 0, 10, 10);
    patch->widthMode = 1;
    patch->heightMode = 1;
    SetPatchColour(patch, 90, 30, 150);
    return patch;
}

// An activable child: a push button of its own size.
Widget *FocusChild() {
    // Both modes are set to 0 so that the button keeps its own size instead of filling the dialog.
    // RecordEvent is connected so that a test can ask EventsOf afterwards which focus, leave and
    // action events the child received.
    Widget *button = wButton("inside", 0);
    EXPECT_NE(button, nullptr);
    button->widthMode = 0;
    button->heightMode = 0;
    wConnect(button, RecordEvent);
    return button;
}

// SDL_Rect has 16-bit fields, and brace initialisation refuses to narrow an int silently, hence
// the casts. Coordinates must fit 16 bits, and the width and height must not be negative.
SDL_Rect Rect(int x, int y, int w, int h) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                    static_cast<Uint16>(h)};
}

TEST_F(DialogTest, NewDialogIsAnActivableOneChildContainerWithItsButtons) {
    const char *ok = "OK", *cancel = "Cancel";
    Widget *dialog = wDialog2("Title", ok, cancel);
    ASSERT_NE(dialog, nullptr);
    DialogArgs *args = Args(dialog);
    EXPECT_EQ(args->child, nullptr);
    EXPECT_EQ(args->titleBackground, nullptr);
    EXPECT_STREQ(args->title, "Title");
    struct {
        Widget *button;
        const char *text;
    } buttons[] = {{args->confirmButton, ok}, {args->cancelButton, cancel}};
    // The two buttons are checked alike, and they exist as soon as the dialog is constructed.
    // Their construct stays null until the dialog is drawn on a screen.
    for (const auto &b : buttons) {
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(b.button->type, WIDGET_BUTTON);
        EXPECT_EQ(wButton_GetMode(b.button), -1) << "a push button";
        // EXPECT_EQ on two char pointers compares addresses, not characters. The button keeps the
        // caller's own pointer, so that text must outlive the button, whereas the dialog's title
        // is copied.
        EXPECT_EQ(static_cast<ButtonArgs *>(b.button->args)->text, b.text) << "the caller's text";
        EXPECT_EQ(b.button->construct, nullptr);
    }
    Dispose(dialog);
}

TEST_F(DialogTest, ConstructorsMakeTheButtonsAndTitleThatAreAsked) {
    struct Case {
        Widget *dialog;
        bool title, confirm, cancel;
    } cases[] = {
        {wDialog1("One", "OK"), true, true, false},
        {wDialog1(nullptr, nullptr), false, false, false},
        {wDialog2(nullptr, nullptr, "Cancel"), false, false, true},
        {wDialog2("Both", "Yes", "No"), true, true, true},
    };
    // All the dialogs are built while the table is initialised, and each is disposed of in its own
    // round. A null title or label must leave the matching field null rather than produce an empty
    // title or button.
    for (const Case &c : cases) {
        ASSERT_NE(c.dialog, nullptr);
        EXPECT_EQ(Args(c.dialog)->title != nullptr, c.title);
        EXPECT_EQ(Args(c.dialog)->confirmButton != nullptr, c.confirm);
        EXPECT_EQ(Args(c.dialog)->cancelButton != nullptr, c.cancel);
        Dispose(c.dialog);
    }
}

// The caller's buffer is overwritten after construction. A dialog that kept the pointer would now
// show "Gone", while one that made a copy still shows "Mine".
TEST_F(DialogTest, TitleIsCopied) {
    char title[] = "Mine";
    Widget *dialog = wDialog1(title, "OK");
    ASSERT_NE(dialog, nullptr);
    strcpy(title, "Gone");
    EXPECT_STREQ(Args(dialog)->title, "Mine");
    Dispose(dialog);
}

TEST_F(DialogTest, ConstructorOutOfMemoryGivesNullAndKeepsNothing) {
    Widget *made = nullptr;
    long clean = WalkAllocationFailures(
        [&](long) {
            made = wDialog2("walk", "OK", "Cancel");
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
    // The sum is 2 for the record and its args, 1 for the title and 2 times 2 for the buttons,
    // which makes 7. A change in how many blocks the constructor allocates must change this number
    // too.
    EXPECT_EQ(clean, 7) << "the record and args, the title, two buttons of two blocks";
}

// Leaving out the title or a button changes which allocations take place, and so which parts have
// to be undone when a later one fails. Each form is therefore walked on its own, and the flag two
// selects the constructor.
TEST_F(DialogTest, EveryFormOfTheConstructorKeepsNothingWhenMemoryRunsOut) {
    struct Case {
        const char *title, *confirm, *cancel;
        bool two;
    };
    const Case cases[] = {{nullptr, "OK", "Cancel", true}, {"walk", "OK", nullptr, true},
                          {nullptr, nullptr, nullptr, true}, {"walk", "OK", nullptr, false},
                          {nullptr, "OK", nullptr, false}, {"walk", nullptr, nullptr, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title ? c.title : "no title");
        WalkConstructor([&] {
            return c.two ? wDialog2(c.title, c.confirm, c.cancel) : wDialog1(c.title, c.confirm);
        });
    }
}

TEST_F(DialogTest, SetTitleWalkKeepsTheOldOrTheNewTitle) {
    Widget *dialog = wDialog1("walk", "OK");
    ASSERT_NE(dialog, nullptr);
    // The lambda returns a std::string so that the walk compares a copy, which stays valid after
    // the setter has replaced the title. A std::string cannot be built from a null pointer, so a
    // missing title becomes the text "(null)".
    WalkTextSetter(dialog, wDialog_SetTitle, [](Widget *w) {
        return std::string(Args(w)->title ? Args(w)->title : "(null)");
    });
    Dispose(dialog);
}

TEST_F(DialogTest, SetTitleReplacesAddsOrKeepsTheTitle) {
    Widget *dialog = wDialog1(nullptr, "OK");
    ASSERT_NE(dialog, nullptr);
    wDialog_SetTitle(dialog, "Added");
    EXPECT_STREQ(Args(dialog)->title, "Added");
    wDialog_SetTitle(dialog, "A longer title than before");
    EXPECT_STREQ(Args(dialog)->title, "A longer title than before");
    // The new title points into the old one: "A longer " is 9 characters, so the text passed is
    // "title than before". The setter has to copy it before it releases the old title, or it would
    // read freed memory.
    wDialog_SetTitle(dialog, Args(dialog)->title + 9);
    EXPECT_STREQ(Args(dialog)->title, "title than before");
    // Null means no change here. It does not remove the title.
    wDialog_SetTitle(dialog, nullptr);
    EXPECT_STREQ(Args(dialog)->title, "title than before");
    // The next allocation is made to fail, and the 0 afterwards switches the failure off again so
    // that later calls are not affected.
    padkit_FailAllocation(1);
    wDialog_SetTitle(dialog, "lost");
    padkit_FailAllocation(0);
    EXPECT_STREQ(Args(dialog)->title, "title than before") << "the old title stays";
    wDialog_SetTitle(nullptr, "x");
    Dispose(dialog);
}

TEST_F(DialogTest, SettersIgnoreWidgetsOfAnotherKind) {
    Widget *label = wLabel("label", 0);
    ASSERT_NE(label, nullptr);
    // A byte copy of the label's args is taken before the dialog setters run. A setter that did
    // not check the widget's kind would write through the wrong struct, and the memcmp below would
    // show it.
    LabelArgs before = *static_cast<LabelArgs *>(label->args);
    Background *background = wBackgroundColor(RGB(1, 2, 3), 0, 0);
    wDialog_SetTitle(label, "x");
    wDialog_SetTitleBackground(label, background);
    EXPECT_EQ(memcmp(&before, label->args, sizeof before), 0);
    Widget *stray = Filler();
    // The result 0 means the child was not taken, so it still belongs to the test and is disposed
    // of separately.
    EXPECT_EQ(AddDialog(label, stray, -1), 0);
    Dispose(stray);
    // The dialog's own functions are called directly here, first on a label and then on null. Both
    // must be left alone, and activation answers 0.
    DrawDialog(label);
    EXPECT_EQ(ActivateDialog(label), 0);
    CloseDialog(label);
    DrawDialog(nullptr);
    CloseDialog(nullptr);
    Widget *dialog = Dialog(1);
    wDialog_SetTitleBackground(dialog, nullptr);
    EXPECT_EQ(Args(dialog)->titleBackground, nullptr);
    wDialog_SetTitleBackground(nullptr, background);
    EXPECT_EQ(AddDialog(dialog, nullptr, -1), 0);
    EXPECT_EQ(AddDialog(nullptr, label, -1), 0);
    Dispose(dialog);
    Dispose(label);
    // Neither refused call took the background over, so it is still the test's to free.
    free(background);
}

TEST_F(DialogTest, ButtonsFollowThePercentagesOfTheWidth) {
    // The expected numbers are percentages of the width, rounded down. With two buttons, confirm
    // starts at 7 %, cancel at 57 %, and each is 36 % wide: for 240 that is 16, 136 and 86. A
    // single button starts at 14 % and is 72 % wide: 33 and 172. The row 189 is the dialog's
    // bottom, 30 + 180 = 210, less the height of 18 and a margin of 3.
    struct Case {
        int x, w;
        int buttons;
        SDL_Rect confirm, cancel;
    } cases[] = {
        {40, 240, 2, Rect(40 + 16, 189, 86, 18), Rect(40 + 136, 189, 86, 18)},
        {40, 240, 1, Rect(40 + 33, 189, 172, 18), {}},
        {10, 300, 2, Rect(10 + 21, 189, 108, 18), Rect(10 + 171, 189, 108, 18)},
        {10, 300, 1, Rect(10 + 42, 189, 216, 18), {}},
        {5, 99, 2, Rect(5 + 6, 189, 35, 18), Rect(5 + 56, 189, 35, 18)},
    };
    for (const Case &c : cases) {
        Widget *dialog = Dialog(c.buttons);
        // The position must be set before drawing, because drawing is what places the buttons.
        wSetPosition(dialog, c.x, 30, c.w, 180);
        wDrawConstruct(dialog, nullptr);
        Widget *confirm = Args(dialog)->confirmButton;
        EXPECT_TRUE(SameRect(confirm->rect, c.confirm)) << c.w << ": " << RectText(confirm->rect);
        EXPECT_EQ(confirm->parent, dialog);
        EXPECT_EQ(confirm->construct, dialog->construct);
        // Drawn: the frame two pixels in, the confirm fill going green.
        EXPECT_EQ(ScreenPixel(c.confirm.x + 2, c.confirm.y + 2), Stored(33, 16, 33));
        EXPECT_EQ(ScreenPixel(c.confirm.x + 3, c.confirm.y + 3), S(kReleasedTop));
        // The theme's fills tell the two buttons apart lower down, so the colour is sampled 14
        // rows in: green outweighs red on confirm, and red outweighs green on cancel.
        Rgb low = ScreenPixel(c.confirm.x + 3, c.confirm.y + 14);
        EXPECT_GT(low.g, low.r) << "the theme's confirm fill";
        if (c.buttons == 2) {
            Widget *cancel = Args(dialog)->cancelButton;
            EXPECT_TRUE(SameRect(cancel->rect, c.cancel)) << c.w << ": " << RectText(cancel->rect);
            Rgb cancelLow = ScreenPixel(c.cancel.x + 3, c.cancel.y + 14);
            EXPECT_GT(cancelLow.r, cancelLow.g) << "the theme's cancel fill";
        }
        // The buttons are in no registry.
        for (int i = 0; i < dialog->construct->widgetCount; ++i) {
            // The buttons carry the screen's construct although the registry does not list them.
            // The dialog reaches them through its args alone, so its own close has to release
            // them.
            EXPECT_NE(dialog->construct->widgets[i], Args(dialog)->confirmButton);
            EXPECT_NE(dialog->construct->widgets[i], Args(dialog)->cancelButton);
        }
        wCloseConstruct(dialog);
    }
}

TEST_F(DialogTest, CancelButtonWithoutConfirmButtonIsNotShown) {
    Widget *dialog = wDialog2("Title", nullptr, "Cancel");
    ASSERT_NE(dialog, nullptr);
    wDrawConstruct(dialog, nullptr);
    Widget *cancel = Args(dialog)->cancelButton;
    // The rectangle is the one the button got at construction, a 56 by 17 button centred in 320 by
    // 240: (320 - 56) / 2 = 132 and (240 - 17) / 2 = 111. Had the dialog laid it out, its row
    // would be 189.
    EXPECT_TRUE(SameRect(cancel->rect, SDL_Rect{132, 111, 56, 17})) << "never placed";
    // The search covers the bottom 30 rows of the dialog, where buttons are drawn. A width of 0
    // means that no pixel there has the released button's top colour.
    EXPECT_EQ(ScreenInk(SDL_Rect{40, 180, 240, 30}, S(kReleasedTop)).w, 0);
    wCloseConstruct(dialog);
}

TEST_F(DialogTest, FrameAndLineAtYPlus14AreDrawnWithOrWithoutTitle) {
    for (const char *title : {"Title", static_cast<const char *>(nullptr)}) {
        Widget *dialog = Dialog(2, title);
        wDrawConstruct(dialog, nullptr);
        const Rgb frame = S(kFrame);
        // A dialog without a set position covers columns 40 to 279 and rows 30 to 209, that is 240
        // by 180 at (40, 30). These four points lie on its edges, and the line below is at 30 + 14
        // = 44. Row 45 must already differ, so the line is one pixel thick.
        EXPECT_EQ(ScreenPixel(40, 30), frame);
        EXPECT_EQ(ScreenPixel(279, 209), frame);
        EXPECT_EQ(ScreenPixel(40, 120), frame);
        EXPECT_EQ(ScreenPixel(279, 120), frame);
        for (int x : {41, 100, 278}) EXPECT_EQ(ScreenPixel(x, 44), frame) << "line at Y + 14, x " << x;
        EXPECT_NE(ScreenPixel(100, 45), frame);
        wCloseConstruct(dialog);
    }
}

TEST_F(DialogTest, TitleIsCentredOnTheThemeStripOrTheClientsBackground) {
    for (bool own : {false, true}) {
        Widget *dialog = Dialog(1, "Centred title");
        if (own) wDialog_SetTitleBackground(dialog, wBackgroundColor(RGB(10, 200, 10), 0, 0));
        wDrawConstruct(dialog, nullptr);
        if (own) {
            // The strip lies between the frame and the line, in rows 31 to 43 and columns 41 to
            // 278. Two opposite corners are sampled to show that the client's background fills all
            // of it.
            EXPECT_EQ(ScreenPixel(41, 31), Stored(10, 200, 10));
            EXPECT_EQ(ScreenPixel(278, 43), Stored(10, 200, 10));
        } else {
            EXPECT_EQ(ScreenPixel(41, 31), Stored(0, 0, 0)) << "first row of the theme's strip";
            EXPECT_NE(ScreenPixel(41, 43), Stored(0, 0, 0));
        }
        nSDL_Font *font = dialog->construct->theme->titleFont;
        const int tw = nSDL_GetStringWidth(font, "Centred title");
        // Ink need not begin at the text's origin, so the box of the glyphs' own pixels is
        // measured first and its offset added below. The origin itself is 40 + (240 - tw) / 2: for
        // a text 60 pixels wide it would be 40 + 90 = 130.
        const SDL_Rect glyphs = TextInk(font, "Centred title", S(kTitleInk));
        const SDL_Rect seen = ScreenInk(SDL_Rect{41, 31, 238, 13}, S(kTitleInk));
        EXPECT_TRUE(SameRect(seen, Rect(40 + (240 - tw) / 2 + glyphs.x, 33 + glyphs.y, glyphs.w, glyphs.h)))
            << RectText(seen);
        // The client's background is the dialog's: freed with it.
        wCloseConstruct(dialog);
    }
}

TEST_F(DialogTest, TitleBackgroundIsKeptByTheClientWithBit8) {
    SDL_Surface *image = NewSurface(4, 4);
    Background *background = wBackgroundImage(image, 6);
    Widget *dialog = Dialog(1);
    wDialog_SetTitleBackground(dialog, background);
    // With this flag the close leaves the title's background alone. The test still owns both the
    // record and the image afterwards and frees each of them itself.
    wSetFreedArgs(dialog, FREED_BACKGROUNDS);
    wDrawConstruct(dialog, nullptr);
    wCloseConstruct(dialog);
    EXPECT_EQ(background->image, image) << "still alive";
    free(background);
    SDL_FreeSurface(image);
}

// The top is row 45, just under the line, with a title and row 31 without one. The bottom edge is
// 187 with buttons, two rows above them, and 209 without. So the heights are 187 - 45 = 142, 187 -
// 31 = 156, 209 - 45 = 164 and 209 - 31 = 178. Without a title the rectangle includes row 44,
// where the line is drawn.
TEST_F(DialogTest, ContentRectangleDependsOnTitleAndButtons) {
    struct Case {
        const char *title;
        int buttons;
        SDL_Rect content;
    } cases[] = {
        {"Title", 2, Rect(41, 45, 238, 142)},
        {"Title", 1, Rect(41, 45, 238, 142)},
        {nullptr, 1, Rect(41, 31, 238, 156)},
        {"Title", 0, Rect(41, 45, 238, 164)},
        {nullptr, 0, Rect(41, 31, 238, 178)},
    };
    for (const Case &c : cases) {
        Widget *dialog = Dialog(c.buttons, c.title);
        Widget *child = Filler();
        ASSERT_EQ(wAddWidget(dialog, child), 1);
        wDrawConstruct(dialog, nullptr);
        EXPECT_TRUE(SameRect(child->rect, c.content))
            << (c.title ? "title" : "no title") << ", " << c.buttons << " buttons: " << RectText(child->rect);
        EXPECT_EQ(DrawsOf(child), 1);
        wCloseConstruct(dialog);
    }
}

TEST_F(DialogTest, ChildOfItsOwnSizeIsCentredAndOneThatDoesNotFitIsNotDrawn) {
    Widget *dialog = Dialog(2);
    Widget *child = NewPatch(0, 0, 40, 20);
    ASSERT_EQ(wAddWidget(dialog, child), 1);
    wDrawConstruct(dialog, nullptr);
    // In numbers, the child lands at x = 41 + 99 = 140 and y = 45 + 61 = 106.
    EXPECT_TRUE(SameRect(child->rect, Rect(41 + (238 - 40) / 2, 45 + (142 - 20) / 2, 40, 20)));
    EXPECT_EQ(DrawsOf(child), 1);
    wCloseConstruct(dialog);

    Widget *other = Dialog(2);
    // A width of 300 exceeds the 238 columns of the content rectangle. The dialog still accepts
    // the child and only skips it when drawing.
    Widget *big = NewPatch(0, 0, 300, 20);
    ASSERT_EQ(wAddWidget(other, big), 1);
    wDrawConstruct(other, nullptr);
    EXPECT_EQ(DrawsOf(big), 0);
    wCloseConstruct(other);
}

TEST_F(DialogTest, EnterConfirmsAndEscCancelsOnlyWithTwoButtons) {
    // Esc answers 0 only when there is a Cancel button to stand for. With one button or none, both
    // keys give 1.
    struct Case {
        int buttons;
        const char *key;
        int result;
    } cases[] = {{0, "enter", 1}, {0, "esc", 1}, {1, "enter", 1},
                 {1, "esc", 1},   {2, "enter", 1}, {2, "esc", 0}};
    for (bool activable : {false, true}) {
        for (const Case &c : cases) {
            wKeys_Reset();
            Widget *dialog = Dialog(c.buttons);
            ASSERT_EQ(wAddWidget(dialog, activable ? FocusChild() : Filler()), 1);
            const std::string script = std::string(SCREEN_UP) + c.key;
            EXPECT_EQ(RunScreen(dialog, script.c_str()), c.result)
                << c.buttons << " buttons, " << c.key << (activable ? ", activable child" : "");
            // An exhausted script goes on to tap Esc by itself, which could end the dialog with a
            // plausible result. This check proves that the scripted key ended it.
            EXPECT_FALSE(wKeys_Exhausted());
        }
    }
}

TEST_F(DialogTest, ButtonOfTheHeldKeyLooksPressedAndLooksReleasedAfterwards) {
    struct Case {
        int buttons;
        const char *key;
        int pressed;  // 0 confirm, 1 cancel
        int result;
    } cases[] = {{2, "enter", 0, 1}, {2, "esc", 1, 0}, {1, "esc", 0, 1}, {1, "enter", 0, 1}};
    for (const Case &c : cases) {
        wKeys_Reset();
        const std::string held = ShotFile("dialog_held");
        // A picture left over from an earlier run is removed first, so that it cannot be taken for
        // this round's.
        remove(held.c_str());
        Widget *dialog = Dialog(c.buttons);
        ASSERT_EQ(wAddWidget(dialog, Filler()), 1);
        // The picture is taken between the press and the release, with a pause on each side, so it
        // shows the dialog while the key is still down.
        const std::string script = std::string(SCREEN_UP) + "+" + c.key + " ~300 shot:" + held +
                                   " ~300 -" + c.key + " ~300";
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        // The screen is only activated, not closed, because the buttons' pixels and modes are
        // still read below. The close follows at the end of the round.
        EXPECT_EQ(wActivateConstruct(dialog, nullptr), c.result);
        Widget *buttons[] = {Args(dialog)->confirmButton, Args(dialog)->cancelButton};
        SDL_Surface *whileHeld = LoadShot(held);
        ASSERT_NE(whileHeld, nullptr);
        for (int i = 0; i < c.buttons; ++i) {
            const SDL_Rect r = buttons[i]->rect;
            // The point 3 pixels in is the first one of the fill, inside the button's frame. Only
            // the button answering the held key may show the pressed colour there: with a single
            // button Esc presses confirm, with two it presses cancel.
            EXPECT_EQ(PixelAt(whileHeld, r.x + 3, r.y + 3), i == c.pressed ? S(kPressedTop) : S(kReleasedTop))
                << c.key << ", button " << i << " while the key is held";
            EXPECT_EQ(ScreenPixel(r.x + 3, r.y + 3), S(kReleasedTop)) << c.key << ", button " << i << " after";
            // The two bounds together admit the modes -1 and 0.
            EXPECT_GT(wButton_GetMode(buttons[i]), -2);
            EXPECT_LE(wButton_GetMode(buttons[i]), 0) << "released look";
        }
        SDL_FreeSurface(whileHeld);
        remove(held.c_str());
        wCloseConstruct(dialog);
    }
}

TEST_F(DialogTest, EnterHeldAtTheStartConfirmsAtOnceOnlyWithAnActivableChild) {
    for (bool activable : {true, false}) {
        // The child's events are checked below, so records from the round before must not remain.
        ClearEvents();
        wKeys_Reset();
        Widget *dialog = Dialog(2);
        Widget *child = activable ? FocusChild() : Filler();
        ASSERT_EQ(wAddWidget(dialog, child), 1);
        // Enter is down from the first read on; Esc comes after its release.
        const int result = RunScreen(dialog, "+enter ~500 -enter ~100 esc");
        if (activable) {
            EXPECT_EQ(result, 1) << "confirmed at once";
            EXPECT_TRUE(EventsOf(child).empty()) << "the child never had the focus";
        } else {
            EXPECT_EQ(result, 0) << "the first Enter is waited out, Esc cancels";
        }
    }
}

TEST_F(DialogTest, ChildResultOfOneOrLessEndsTheDialog) {
    struct Case {
        const char *what;
        int result;
    } cases[] = {{"a container without activate function", 1},
                 {"a container without children", 0},
                 {"a button whose action answers -3", -3},
                 {"a button whose action answers 0", 0}};
    for (const Case &c : cases) {
        ClearEvents();
        wKeys_Reset();
        Widget *dialog = Dialog(2);
        Widget *child;
        const char *script = SCREEN_UP;
        // The result 1 identifies the first case. The second and the last case both expect 0, so
        // the second is recognised by its text.
        if (c.result == 1 || strstr(c.what, "without children")) {
            child = NewBox(0, 0, 50, 50);
            wSetDynamism(child, 1);
            if (c.result == 1) child->activateFn = nullptr;
        } else {
            child = FocusChild();
            // The answer is set before the screen runs, because the click in the script triggers
            // the action during the run.
            AnswerNext(EVENT_ACTION, c.result);
            script = SCREEN_UP "click";
        }
        ASSERT_EQ(wAddWidget(dialog, child), 1);
        // The child's result is passed on unchanged: -3 comes out of the dialog as -3 and is not
        // turned into a cancel.
        EXPECT_EQ(RunScreen(dialog, script), c.result) << c.what;
    }
}

TEST_F(DialogTest, FocusLeavingTheChildActivatesItAgain) {
    Widget *dialog = Dialog(2);
    Widget *child = FocusChild();
    ASSERT_EQ(wAddWidget(dialog, child), 1);
    EXPECT_EQ(RunScreen(dialog, SCREEN_UP "down tab esc"), 0);
    // Down and tab each make the child lose the focus, and the dialog gives it back each time:
    // focus, leave, focus, leave, focus. Esc then ends the dialog without a further leave event.
    EXPECT_EQ(EventsOf(child),
              (std::vector<int>{EVENT_FOCUS, EVENT_LEAVE, EVENT_FOCUS, EVENT_LEAVE, EVENT_FOCUS}));
}

TEST_F(DialogTest, AddTakesPlaceMinusOneOnlyAndASecondChildReplacesTheFirst) {
    Widget *dialog = Dialog(1);
    Widget *first = Filler(), *second = Filler();
    // A dialog has a single child and no numbered places, so place 0 and place 3 are both refused
    // and the child field stays null.
    EXPECT_EQ(wPlaceWidget(dialog, first, 0), 0);
    EXPECT_EQ(AddDialog(dialog, first, 3), 0);
    EXPECT_EQ(Args(dialog)->child, nullptr);
    EXPECT_EQ(wAddWidget(dialog, first), 1);
    EXPECT_EQ(first->parent, dialog);
    ASSERT_NE(wNewConstruct(dialog), nullptr);
    EXPECT_EQ(wAddWidget(dialog, second), 1);
    EXPECT_EQ(Args(dialog)->child, second);
    // With a construct present, the replaced child is registered there and the screen's close
    // frees it. The test must not dispose of first itself.
    EXPECT_EQ(first->construct, dialog->construct) << "the replaced child is freed with the screen";
    wConstruct_DontSaveImage(dialog->construct);
    wCloseConstruct(dialog);
}

TEST_F(DialogTest, ReplacedChildGoesBackToTheCallerWhileThereIsNoConstruct) {
    Widget *dialog = Dialog(1);
    Widget *first = Filler();
    ASSERT_EQ(wAddWidget(dialog, first), 1);
    ASSERT_EQ(wAddWidget(dialog, Filler()), 1);
    // A null construct shows that nobody has taken the replaced child over. The caller still owns
    // it and frees it separately from the dialog.
    EXPECT_EQ(first->construct, nullptr);
    Dispose(dialog);
    Dispose(first);
}

// The release function is handed over as a plain function pointer and cannot capture anything, so
// it reports through this variable. The pointers in it are already freed and may only be compared,
// not followed.
std::vector<void *> releasedData;
void NoteRelease(void *data) {
    releasedData.push_back(data);
    free(data);
}

TEST_F(DialogTest, ClosingFreesTheButtonsCompletely) {
    // Fonts and client data on the buttons go the way their own close sends
    // them; the theme's fills they wear stay the theme's. The sanitizer build
    // checks that nothing leaks and nothing is freed twice.
    releasedData.clear();
    Widget *dialog = Dialog(2);
    ASSERT_EQ(wAddWidget(dialog, Filler()), 1);
    void *data[2];
    // The button pointers are fetched before the run, since the dialog must not be touched once
    // its screen has been closed.
    Widget *buttons[] = {Args(dialog)->confirmButton, Args(dialog)->cancelButton};
    for (int i = 0; i < 2; ++i) {
        wButton_SetFont(buttons[i], nSDL_LoadFont(NSDL_FONT_VGA, 1, 1, 1), nSDL_LoadFont(NSDL_FONT_VGA, 2, 2, 2));
        data[i] = malloc(8);
        wSetCustomArgs(buttons[i], data[i], NoteRelease);
    }
    EXPECT_EQ(RunScreen(dialog, SCREEN_UP "enter"), 1);
    // Comparing whole vectors checks three things at once: both blocks were released, each of them
    // once, and confirm's before cancel's.
    EXPECT_EQ(releasedData, (std::vector<void *>{data[0], data[1]}));
}

TEST_F(DialogTest, ClosingADialogThatWasNeverDrawnFreesItsButtons) {
    for (int buttons : {0, 1, 2}) {
        Widget *dialog = Dialog(buttons);
        Dispose(dialog);
    }
    Widget *cancelOnly = wDialog2(nullptr, nullptr, "Cancel");
    ASSERT_NE(cancelOnly, nullptr);
    // Drawn without showing its button, which still wears the theme's fills.
    wDrawConstruct(cancelOnly, nullptr);
    wCloseConstruct(cancelOnly);
}

TEST_F(DialogTest, ATitledDialogDrawnOutsideAnyScreenHasNoThemeAndDrawsNoTitle) {
    Widget *dialog = wDialog2("Title", "OK", "Cancel");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->construct, nullptr);
    // Without a construct there is no theme to take the title's font from. Drawing must cope with
    // that even though the dialog has a title.
    DrawDialog(dialog);
    Dispose(dialog);
}

// A dialog that owns one of everything a close hands over: its own and its
// title's backgrounds with images, a layout of two labels sharing a font, a
// button with fonts and a picture button.
Widget *FullDialog() {
    Widget *dialog = wDialog2("Title", "OK", "Cancel");
    wDialog_SetTitleBackground(dialog, wBackgroundImage(padkit_NewSurface(4, 4), 1));
    wSetBackground(dialog, wBackgroundImage(padkit_NewSurface(4, 4), 1));
    Widget *layout = wBasicLayout(0);
    // Both labels below get this same font, so a close that frees fonts label by label would free
    // it twice.
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    wAddWidget(layout, wExLabel("one", 0, font));
    wAddWidget(layout, wExLabel("two", 0, font));
    Widget *button = wButton("three", 0);
    wButton_SetFont(button, nSDL_LoadFont(NSDL_FONT_VGA, 1, 1, 1), nSDL_LoadFont(NSDL_FONT_VGA, 2, 2, 2));
    wAddWidget(layout, button);
    wAddWidget(layout, wButtonImage(padkit_NewSurface(8, 8), padkit_NewSurface(8, 8), 0));
    // Each part hangs on the dialog from here on, directly or through the layout, so the returned
    // pointer is the only handle the caller needs.
    wAddWidget(dialog, layout);
    return dialog;
}

TEST_F(DialogTest, ClosingLosesNothingWhateverAllocationFails) {
    // Drawn, most widgets are registered before the close; never drawn, the
    // close hands over every one of them. The sanitizer build reports what
    // is lost or freed twice.
    for (bool draw : {true, false}) EXPECT_GT(WalkCloseFailures(FullDialog, draw), 0) << draw;
}

TEST_F(DialogTest, ReplacingTheChildWhenTheRegistryCannotGrowChangesNothing) {
    Widget *dialog = Dialog(1);
    Widget *first = Filler();
    ASSERT_EQ(wAddWidget(dialog, first), 1);
    ASSERT_NE(wNewConstruct(dialog), nullptr);
    Widget *second = Filler();
    // Registering the old child needs room in the registry, and that growth fails here. The dialog
    // must find this out before it swaps its child pointer, or first would belong to nobody.
    padkit_FailAllocationsFrom(1);
    EXPECT_EQ(wAddWidget(dialog, second), 0);
    padkit_FailAllocation(0);
    EXPECT_EQ(Args(dialog)->child, first);
    EXPECT_EQ(first->construct, nullptr);
    // The refused child stayed with the caller, so the same widget can be added again now that
    // memory is available.
    EXPECT_EQ(wAddWidget(dialog, second), 1);
    EXPECT_EQ(first->construct, dialog->construct);
    wConstruct_DontSaveImage(dialog->construct);
    wCloseConstruct(dialog);
}

TEST_F(DialogTest, NothingIsPaintedOutsideADialogTooSmallForItsParts) {
    // The sizes are too small on purpose: a height of 10 holds neither the line at row 14 nor a
    // button 18 rows high, and a height of 4 leaves only two rows between the frame's edges. The
    // first case tests a title wider than its dialog.
    struct Case {
        const char *title;
        int buttons, w, h;
    } cases[] = {
        {"A title far too long for the dialog that shows it", 2, 120, 80},
        {"Title", 2, 100, 10},
        {"Title", 1, 100, 10},
        {nullptr, 2, 60, 4},
    };
    for (const Case &c : cases) {
        Widget *dialog = Dialog(c.buttons, c.title);
        wSetPosition(dialog, 100, 100, c.w, c.h);
        // The start value -1 differs from the expected 0, so the check below also fails if the
        // helper never fills in its result.
        long afterClose = -1;
        EXPECT_EQ(InkOutsideWidget(dialog, Rgb{10, 200, 10}, &afterClose), 0) << c.w << "x" << c.h;
        EXPECT_EQ(afterClose, 0) << c.w << "x" << c.h;
    }
}

TEST_F(DialogTest, PressedButtonOfADialogTooSmallForItStaysInsideTheDialog) {
    Widget *dialog = Dialog(2);
    wSetPosition(dialog, 100, 100, 100, 10);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 10, 200, 10));
    // The ground colour is read back from the screen instead of being taken from the numbers
    // above, so it already has the form in which the pixels are compared later.
    const Rgb ground = ScreenPixel(0, 0);
    wDrawConstruct(dialog, nullptr);
    // Esc is held for a long time so that the pressed look of the cancel button is really painted.
    // That repaint happens during activation, separately from the first drawing, and must keep to
    // the dialog's bounds as well.
    ASSERT_EQ(wKeys_Script("~50 +esc ~3000 -esc"), 1);
    EXPECT_EQ(ActivateDialog(dialog), 0);
    EXPECT_EQ(PixelsOutside(dialog->rect, ground), 0);
    wCloseConstruct(dialog);
}

TEST_F(DialogTest, ExampleDialogRunsToOkOrCancel) {
    struct Case {
        const char *script;
        int result;
    } cases[] = {{"enter", 1}, {"esc", 0}, {"click tab click down esc", 0}};
    for (const Case &c : cases) {
        wKeys_Reset();
        const std::string shot = ShotFile("example");
        remove(shot.c_str());
        // SCREEN_UP and "shot:" are adjacent string literals joined by the compiler before the
        // first + applies, so SCREEN_UP has to remain a literal. The picture is requested before
        // the case's own keys, while the dialog is still open.
        const std::string script = SCREEN_UP "shot:" + shot + " " + c.script;
        ASSERT_EQ(wKeys_Script(script.c_str()), 1);
        EXPECT_EQ(padkit_ShowExampleDialog(), c.result) << c.script;
        EXPECT_FALSE(wKeys_Exhausted()) << c.script;
        SDL_Surface *seen = LoadShot(shot);
        ASSERT_NE(seen, nullptr);
        EXPECT_GT(InkBox(seen, SDL_Rect{41, 31, 238, 13}, S(kTitleInk)).w, 0) << "the title";
        // The point is on the left edge, in the row of the line under the title, so it also shows
        // that the example sits at the default position.
        EXPECT_EQ(PixelAt(seen, 40, 44), S(kFrame));
        SDL_FreeSurface(seen);
        remove(shot.c_str());
    }
}

}  // namespace
