// Labels: the copy of their text, their default rectangle, the alignment of
// the text, the fonts they hand to the construct, and an activable label.
#include <string.h>

#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using LabelTest = ScreenTest;

// The tests find drawn text by this colour, so it has to follow the default theme.
const Rgb kThemeInk{33, 16, 33};  // the default theme's text font

Rgb Ink() { return Stored(kThemeInk.r, kThemeInk.g, kThemeInk.b); }

// The width is the text's plus 6, and the label is centred on 320 by 240. "OK" is 16 wide, so w is
// 22 and x is (320 - 22) / 2 = 149; a height of 14 gives y = (240 - 14) / 2 = 113.
TEST_F(LabelTest, DefaultRectangleIsOneLineCentredOnTheScreen) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_TINYTYPE, 0, 0, 0);
    ASSERT_NE(font, nullptr);
    // The 6 is a margin of 3 on the left and 3 on the right, the same 3 that the alignment test
    // counts from the edges.
    const int fontWidth = nSDL_GetStringWidth(font, "OK") + 6;
    struct Case {
        const char *text;
        nSDL_Font *font;
        int x, w;
    } cases[] = {
        {"OK", nullptr, 149, 22},
        {"", nullptr, 157, 6},
        {"Hello world", nullptr, 113, 94},
        {"OK", font, (320 - fontWidth) / 2, fontWidth},
    };
    for (const Case &c : cases) {
        Widget *label = wExLabel(c.text, 0, c.font);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(SameRect(label->rect, SDL_Rect{static_cast<Sint16>(c.x), 113,
                                                   static_cast<Uint16>(c.w), 14}))
            << c.text << ": " << RectText(label->rect);
        // Keeps the font with the test, which frees it once after the loop.
        wSetFreedArgs(label, FREED_FONTS);
        Dispose(label);
    }
    nSDL_FreeFont(font);
}

// The font stays null instead of being filled in with the theme's; the alignment test measures
// such a label with the font of its construct's theme.
TEST_F(LabelTest, ConstructorKeepsTheAlignmentAndNoFont) {
    Widget *label = wLabel("text", 6);
    ASSERT_NE(label, nullptr);
    LabelArgs *args = static_cast<LabelArgs *>(label->args);
    EXPECT_EQ(args->font, nullptr);
    EXPECT_EQ(args->alignment, 6);
    Dispose(label);
}

// The source array is overwritten after the call, so a label that only kept the pointer would show
// "changed!". An empty text still leaves the two margins, hence a width of 6.
TEST_F(LabelTest, TextIsCopiedAndANullTextCountsAsEmpty) {
    char text[] = "original";
    Widget *label = wLabel(text, 0);
    ASSERT_NE(label, nullptr);
    strcpy(text, "changed!");
    EXPECT_STREQ(wLabel_GetText(label), "original");
    EXPECT_NE(wLabel_GetText(label), text);
    Widget *empty = wLabel(nullptr, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(wLabel_GetText(empty), "");
    EXPECT_EQ(empty->rect.w, 6);
    Dispose(label);
    Dispose(empty);
}

// The numbers don't form a regular grid of three columns: 3 is top left, 4 and 7 are both left and
// centred in height, 8 and 11 are both bottom left. Values below 0 or above 11 fall back to top
// left.
TEST_F(LabelTest, AlignmentPlacesTheTextInsideTheRectangle) {
    const int X = 60, Y = 50, W = 200, H = 60;
    struct Case {
        int alignment;
        const char *where;
        int column;  // 0 left, 1 centred, 2 right
        int row;     // 0 top, 1 centred, 2 bottom
    } cases[] = {
        {0, "top left", 0, 0},      {1, "top centred", 1, 0},  {2, "top right", 2, 0},
        {3, "left", 0, 0},          {5, "centred", 1, 1},      {6, "right, centred", 2, 1},
        {4, "left, centred", 0, 1}, {7, "left, centred", 0, 1}, {8, "bottom left", 0, 2},
        {9, "bottom centred", 1, 2}, {10, "bottom right", 2, 2}, {11, "bottom left", 0, 2},
        {12, "top left", 0, 0},     {-1, "top left", 0, 0},    {-3, "top left", 0, 0},
    };
    for (const Case &c : cases) {
        Widget *label = wLabel("Wq", c.alignment);
        ASSERT_NE(label, nullptr);
        wSetPosition(label, X, Y, W, H);
        // The label gets its construct here; before this, label->construct is null and the theme's
        // font can't be reached.
        wDrawConstruct(label, nullptr);
        nSDL_Font *font = label->construct->theme->font;
        const int tw = nSDL_GetStringWidth(font, "Wq"), th = nSDL_GetStringHeight(font, "Wq");
        // For a text 16 wide in this rectangle, left gives 63, centred 60 + 184 / 2 = 152, and
        // right 60 + 200 - 3 - 16 = 241.
        const int x = c.column == 0 ? X + 3 : c.column == 1 ? X + (W - tw) / 2 : X + W - 3 - tw;
        const int y = c.row == 0 ? Y + 3 : c.row == 1 ? Y + (H - th) / 2 : Y + H - 3 - th;
        // Glyphs don't fill the whole box of their string, so the offset of their ink within it is
        // added to the expected corner.
        const SDL_Rect glyphs = TextInk(font, "Wq", Ink());
        const SDL_Rect seen = ScreenInk(SDL_Rect{X, Y, W, H}, Ink());
        EXPECT_TRUE(SameRect(seen, SDL_Rect{static_cast<Sint16>(x + glyphs.x),
                                            static_cast<Sint16>(y + glyphs.y), glyphs.w, glyphs.h}))
            << "alignment " << c.alignment << " (" << c.where << "): ink at " << RectText(seen)
            << ", text expected at " << x << ", " << y;
        wCloseConstruct(label);
    }
}

// Setters only change the stored values; the screen must stay as it was until the label is drawn
// again.
TEST_F(LabelTest, SetterChangesShowAtTheNextDrawing) {
    Widget *label = wLabel("Before", 5);
    ASSERT_NE(label, nullptr);
    wSetPosition(label, 40, 40, 240, 40);
    wDrawConstruct(label, nullptr);
    const SDL_Rect area{40, 40, 240, 40};
    const SDL_Rect first = ScreenInk(area, Ink());
    ASSERT_GT(first.w, 0);
    wLabel_SetText(label, "A much longer text");
    wLabel_SetAlignment(label, 0);
    EXPECT_TRUE(SameRect(ScreenInk(area, Ink()), first)) << "a setter must not redraw";
    wDrawConstruct(label, nullptr);
    const SDL_Rect second = ScreenInk(area, Ink());
    // The new text is longer, and going from alignment 5 to 0 moves its start from the centred
    // position to the left margin, so the ink grows wider and begins further left.
    EXPECT_GT(second.w, first.w);
    EXPECT_LT(second.x, first.x);
    wCloseConstruct(label);
}

// The new text may point into the copy being replaced, so the new copy has to be made before the
// old one is freed.
TEST_F(LabelTest, SetTextReplacesTheCopyEvenFromItsOwnText) {
    Widget *label = wLabel("abcdef", 0);
    ASSERT_NE(label, nullptr);
    wLabel_SetText(label, "a far longer text than before");
    EXPECT_STREQ(wLabel_GetText(label), "a far longer text than before");
    // Skips "a far ", the first six characters of the current copy.
    wLabel_SetText(label, wLabel_GetText(label) + 6);
    EXPECT_STREQ(wLabel_GetText(label), "longer text than before");
    wLabel_SetText(label, wLabel_GetText(label));
    EXPECT_STREQ(wLabel_GetText(label), "longer text than before");
    Dispose(label);
}

// A failed copy must leave the label with its old text, not with none.
TEST_F(LabelTest, SetTextKeepsTheOldTextWhenMemoryRunsOut) {
    Widget *label = wLabel("kept", 0);
    ASSERT_NE(label, nullptr);
    // Makes the next allocation fail. The 0 below switches this off again, after the check that
    // the setter really ran into the failure.
    padkit_FailAllocation(1);
    wLabel_SetText(label, "lost");
    EXPECT_TRUE(padkit_AllocationFailed());
    padkit_FailAllocation(0);
    EXPECT_STREQ(wLabel_GetText(label), "kept");
    Dispose(label);
}

TEST_F(LabelTest, AccessorsIgnoreNullArgumentsAndOtherKinds) {
    Widget *label = wLabel("mine", 4);
    Widget *button = wButton("not a label", 0);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(button, nullptr);
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    ASSERT_NE(font, nullptr);

    // Null is ignored here, whereas the constructor takes a null text as empty.
    wLabel_SetText(label, nullptr);
    wLabel_SetFont(label, nullptr);
    EXPECT_STREQ(wLabel_GetText(label), "mine");
    wLabel_SetFont(label, font);
    wLabel_SetFont(label, nullptr);
    EXPECT_EQ(static_cast<LabelArgs *>(label->args)->font, font) << "a null font keeps the old one";

    // A snapshot of the button's arguments: a label setter that wrote to the wrong kind would
    // change some of these bytes.
    ButtonArgs before = *static_cast<ButtonArgs *>(button->args);
    wLabel_SetText(button, "x");
    wLabel_SetFont(button, font);
    wLabel_SetAlignment(button, 9);
    EXPECT_EQ(memcmp(&before, button->args, sizeof before), 0);
    EXPECT_EQ(wLabel_GetText(button), nullptr);
    EXPECT_EQ(wLabel_GetText(nullptr), nullptr);
    wLabel_SetText(nullptr, "x");
    wLabel_SetFont(nullptr, font);
    wLabel_SetAlignment(nullptr, 1);
    // Called directly, without a widget, these two have to return without touching anything.
    DrawLabel(nullptr);
    CloseLabel(nullptr);

    // The label still holds the font, so it must not hand it on when closed; the test frees it
    // below.
    wSetFreedArgs(label, FREED_FONTS);
    Dispose(label);
    Dispose(button);
    nSDL_FreeFont(font);
}

// Only the font bit decides: FREED_BACKGROUNDS alone still lets the font be registered.
TEST_F(LabelTest, CloseHandsTheFontToTheConstructUnlessBit1IsSet) {
    struct Case {
        int freedArgs;
        bool registered;
    } cases[] = {{0, true}, {FREED_FONTS, false}, {FREED_BACKGROUNDS, true},
                 {FREED_FONTS | FREED_BACKGROUNDS, false}};
    for (const Case &c : cases) {
        nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 1, 2, 3);
        ASSERT_NE(font, nullptr);
        Widget *label = wExLabel("font", 0, font);
        ASSERT_NE(label, nullptr);
        wSetFreedArgs(label, c.freedArgs);
        // Closing hands the font to a construct, so the label needs one although nothing is drawn.
        Construct *construct = wNewConstruct(label);
        ASSERT_NE(construct, nullptr);
        wConstruct_DontSaveImage(construct);
        // Calls the label's own close step, so the font list can be looked at before the construct
        // is closed.
        label->closeFn(label);
        bool found = false;
        for (int i = 0; i < construct->fontCount; ++i) found = found || construct->fonts[i] == font;
        EXPECT_EQ(found, c.registered) << "freedArgs " << c.freedArgs;
        EXPECT_EQ(static_cast<LabelArgs *>(label->args)->text, nullptr) << "the copy is freed";
        wCloseConstruct(label);
        // A registered font goes with the construct, and freeing it here would be a second free.
        // An unregistered one still belongs to the test.
        if (!c.registered) nSDL_FreeFont(font);
    }
}

TEST_F(LabelTest, ClientFontWithBit1OutlivesTheScreen) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_VGA, 200, 0, 0);
    ASSERT_NE(font, nullptr);
    Widget *layout = wBasicLayout(0);
    Widget *label = wExLabel("kept", 0, font);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(label, nullptr);
    // Without this, the label would hand the font over on closing, and the drawing below would use
    // freed memory.
    wSetFreedArgs(label, FREED_FONTS);
    ASSERT_EQ(wAddWidget(layout, label), 1);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), 1) << "a passive screen ends on Enter";
    // The font still draws: a freed one would be caught by the sanitizer.
    SDL_FillRect(screen, nullptr, 0);
    // The surface has just been blacked out, so the red ink looked for next can only come from
    // this call.
    DrawClippedStr(screen, font, 10, 10, "kept");
    EXPECT_GT(ScreenInk(SDL_Rect{0, 0, 100, 30}, Stored(200, 0, 0)).w, 0);
    nSDL_FreeFont(font);
}

// No label sets FREED_FONTS, so all three hand over the same font and the test must not free it
// itself.
TEST_F(LabelTest, SharedFontWithoutBit1IsFreedOnceWithTheScreen) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_VGA, 0, 0, 200);
    ASSERT_NE(font, nullptr);
    Widget *layout = wBasicLayout(0);
    ASSERT_NE(layout, nullptr);
    for (const char *text : {"one", "two", "three"}) {
        Widget *label = wExLabel(text, 1, font);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(wAddWidget(layout, label), 1);
    }
    // Every label registers the font; the registry keeps it once, and the
    // sanitizer build catches a second free or a leak.
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), 1);
}

// Repeats the construction with a different allocation failing each time, up to a run where none
// fails. The second function cleans up after each run.
TEST_F(LabelTest, ConstructorOutOfMemoryGivesNullAndKeepsNothing) {
    Widget *made = nullptr;
    long clean = WalkAllocationFailures(
        [&](long) {
            made = wLabel("walk", 0);
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            // Forgets the label just disposed of, so the next run can't dispose of it again.
            made = nullptr;
        });
    EXPECT_EQ(clean, 3) << "the record, its args and the copy";
}

TEST_F(LabelTest, ExtendedConstructorWithAFontOrNoTextKeepsNothingWhenMemoryRunsOut) {
    // The cast gives both entries one type; a list of a string and a bare nullptr would not
    // compile.
    for (const char *text : {"walk", static_cast<const char *>(nullptr)}) {
        // The labels made leave the font to us (bit 1), so one font serves
        // every run.
        nSDL_Font *font = nSDL_LoadFont(2, 0, 0, 0);
        ASSERT_NE(font, nullptr);
        WalkConstructor([&]() -> Widget * {
            Widget *label = wExLabel(text, 1, font);
            // In the runs where memory fails there is no label to mark.
            if (label) label->freedArgs |= 1;
            return label;
        });
        nSDL_FreeFont(font);
        // The same walk without a client font, so there is nothing to mark or free.
        WalkConstructor([&] { return wExLabel(text, 2, nullptr); });
    }
}

TEST_F(LabelTest, SetTextWalkKeepsTheOldOrTheNewText) {
    Widget *label = wLabel("walk", 0);
    ASSERT_NE(label, nullptr);
    // The text is taken as a std::string because the label's own pointer goes stale once the
    // setter replaces the copy.
    WalkTextSetter(label, wLabel_SetText, [](Widget *w) { return std::string(wLabel_GetText(w)); });
    Dispose(label);
}

TEST_F(LabelTest, TextTooLongForTheLabelStaysInsideIt) {
    // Left, centred and right, so the overlong text is tried against either edge.
    for (int alignment : {0, 1, 2}) {
        Widget *label = wLabel("A text far too long for the label that shows it", alignment);
        ASSERT_NE(label, nullptr);
        wSetPosition(label, 120, 100, 40, 14);
        // Starts at -1, so the check for 0 also fails if the count is never filled in.
        long afterClose = -1;
        EXPECT_EQ(InkOutsideWidget(label, Rgb{10, 200, 10}, &afterClose), 0) << alignment;
        EXPECT_EQ(afterClose, 0) << alignment;
    }
}

// The focus must come first, followed by one key event for each of the three keys.
TEST_F(LabelTest, ActivableLabelTakesTheFocusAndSendsUnhandledKeys) {
    Widget *layout = wBasicLayout(0);
    Widget *label = wLabel("focus", 0);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(wAddWidget(layout, label), 1);
    // A new label has dynamism 0 and is passive; this makes it able to take the focus.
    wSetDynamism(label, 1);
    wConnect(label, RecordEvent);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "a b enter"), 1);
    // Enter, too, is a key a label does not handle before it ends the turn.
    EXPECT_EQ(EventsOf(label), (std::vector<int>{EVENT_FOCUS, EVENT_KEY, EVENT_KEY, EVENT_KEY}));
    // The screen ended on Enter, not because the scripted keys ran out.
    EXPECT_FALSE(wKeys_Exhausted());
}

}  // namespace
