// Multi-line texts: the record and collapsing copy of the constructors, the
// accessors, the layout step's two widths and cursor placement, the read-only
// focus rule, the drawing of each state, and allocation failures.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using TextTest = ScreenTest;

// The cast is unchecked, so `w` must be a non-null text widget; a label's args would be read as
// the wrong record.
TextArgs *ArgsOf(Widget *w) { return static_cast<TextArgs *>(w->args); }

// Lets a literal show paragraph marks as a visible letter. Every capital P is replaced, so a text
// passed through here can't contain a real one.
std::string P(std::string text) {
    for (char &c : text)
        if (c == 'P') c = PADKIT_PARAGRAPH_MARK;
    return text;
}

// Rows of the current layout as (start index, length).
std::vector<std::pair<int, int>> RowsOf(Widget *w) {
    // Pointers become indexes, so the result can be compared with rows laid out from another call.
    // The rows stay the widget's and are not freed here.
    TextArgs *a = ArgsOf(w);
    std::vector<std::pair<int, int>> rows;
    for (int i = 0; i < a->body.count; ++i)
        rows.push_back({static_cast<int>(a->body.rows[i].start - a->text), a->body.rows[i].length});
    return rows;
}

// The reference for RowsOf: it calls the text engine directly at a chosen width, without a widget.
// The caller of getTextBody owns the row array, hence the free.
std::vector<std::pair<int, int>> Layout(nSDL_Font *font, int width, const char *text) {
    TextBody body = getTextBody(font, width, text);
    std::vector<std::pair<int, int>> rows;
    for (int i = 0; i < body.count; ++i)
        rows.push_back({static_cast<int>(body.rows[i].start - text), body.rows[i].length});
    free(body.rows);
    return rows;
}

// Shares one real font between a test and its widgets. The font is loaded after the base set-up
// and freed before the base tear-down, so each test must dispose of its widgets before it ends.
class FontTextTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        nSDL_FreeFont(font);
        TextTest::TearDown();
    }
    // A widget of `rows` rows in the test's font, which the test keeps.
    Widget *Make(const std::string &text, int rows, int maxChars = 1000) {
        Widget *w = wExText(text.c_str(), rows, maxChars, font, nullptr);
        EXPECT_NE(w, nullptr);
        // Without this flag, closing the widget would free the font too, and TearDown would then
        // free it a second time.
        if (w) wSetFreedArgs(w, FREED_FONTS);
        return w;
    }
    nSDL_Font *font = nullptr;
};

// The expected boxes are 160 wide and 10 * rows + 6 high, centred on (160, 120): 2 rows give a
// height of 26 and a top of 120 - 13 = 107. The row count is raised to one before the height is
// taken, so 0 rows give 16.
TEST_F(TextTest, ConstructorCopiesCollapsingSpacesAndSizesTheBoxByRows) {
    struct Case {
        const char *text;
        int rows, maxChars;
        std::string stored;
        SDL_Rect rect;
    } cases[] = {
        {"a  b", 2, 10, "a b", {80, 107, 160, 26}},
        {"  a", 1, 10, " a", {80, 112, 160, 16}},
        {"abcdef", 4, 3, "abc", {80, 97, 160, 46}},
        {"a b", 4, 2, "a ", {80, 97, 160, 46}},
        {nullptr, 3, 10, "", {80, 102, 160, 36}},
        {"x", 3, -5, "", {80, 102, 160, 36}},  // a negative capacity is 0
        {"x", 0, 5, "x", {80, 112, 160, 16}},  // fewer than one row is one
    };
    // Spaces right after a mark vanish altogether, while those at the start of a text shrink to
    // one, as in the "  a" case above.
    const std::string marks = P("aP  bP c");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        Widget *w = wText(c.text, c.rows, c.maxChars);
        ASSERT_NE(w, nullptr);
        TextArgs *a = ArgsOf(w);
        EXPECT_EQ(std::string(a->text), c.stored);
        EXPECT_EQ(a->length, static_cast<int>(c.stored.size()));
        EXPECT_EQ(a->maxChars, c.maxChars < 0 ? 0 : c.maxChars);
        EXPECT_TRUE(SameRect(w->rect, c.rect)) << RectText(w->rect);
        EXPECT_EQ(a->editable, 1);
        EXPECT_EQ(a->state, 0);
        // The constructor doesn't lay the text out; the rows appear only once TextingProcess has
        // run.
        EXPECT_EQ(a->body.rows, nullptr);
        Dispose(w);
    }
    Widget *w = wText(marks.c_str(), 2, 20);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::string(wText_GetText(w)), P("aPbPc"));
    Dispose(w);
}

TEST_F(TextTest, ReadOnlyConstructorsHoldTheWholeTextAndANullTextIsEmpty) {
    Widget *w = wUnEditableText("read  only", 4);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(wText_IsEditable(w), 0);
    EXPECT_STREQ(wText_GetText(w), "read only");
    // The capacity comes from the source text before collapsing: "read  only" has 10 characters,
    // though only 9 are stored.
    EXPECT_EQ(ArgsOf(w)->maxChars, 10);
    Dispose(w);
    w = wExUnEditableText(nullptr, 2, nullptr, "hint");
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(wText_GetText(w), "");
    EXPECT_STREQ(ArgsOf(w)->voidStr, "hint");
    Dispose(w);
}

TEST_F(TextTest, SetTextCutsAnEditableTextAndGrowsAReadOnlyOne) {
    Widget *editable = wText("old", 2, 5);
    Widget *readOnly = wUnEditableText("old", 2);
    ASSERT_NE(editable, nullptr);
    ASSERT_NE(readOnly, nullptr);
    wText_SetText(editable, "a  much longer text");
    // The cut counts raw characters: 'a', two spaces, 'm' and 'u' make the 5 allowed.
    EXPECT_STREQ(wText_GetText(editable), "a  mu");  // no collapsing here
    EXPECT_EQ(ArgsOf(editable)->maxChars, 5);
    wText_SetText(readOnly, "a much longer text");
    EXPECT_STREQ(wText_GetText(readOnly), "a much longer text");
    EXPECT_EQ(ArgsOf(readOnly)->maxChars, 18);
    // From the widget's own buffer.
    wText_SetText(readOnly, wText_GetText(readOnly) + 7);
    // Offset 7 skips "a much ", so the source lies inside the buffer being replaced. A setter that
    // freed or overwrote that buffer before copying would fail here.
    EXPECT_STREQ(wText_GetText(readOnly), "longer text");
    wText_SetText(editable, nullptr);
    EXPECT_STREQ(wText_GetText(editable), "");
    Dispose(editable);
    Dispose(readOnly);
}

TEST_F(TextTest, ChangingTheTextDropsTheLayoutAndKeepsTheCursorInside) {
    Widget *w = wExText("a fairly long text to lay out", 2, 40, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    // The widget is not told to leave the font alone, so from here on the font belongs to it and
    // the test must not free it.
    wText_SetFont(w, font);
    TextingProcess(w);
    ASSERT_GT(ArgsOf(w)->body.count, 0);
    // Index 20 is valid in the old text but beyond the 5 characters of the next one, so the setter
    // has to pull it back to 5.
    ArgsOf(w)->cursor = 20;
    wText_SetText(w, "short");
    EXPECT_EQ(ArgsOf(w)->body.rows, nullptr);
    EXPECT_EQ(ArgsOf(w)->cursor, 5);
    TextingProcess(w);
    EXPECT_EQ(ArgsOf(w)->cursorColumn, 5);
    // Shrinking cuts the stored text as well as the limit, so the cursor and the layout must
    // follow just as they do after a new text.
    ASSERT_EQ(wText_SetMaxChars(w, 3), 1);
    EXPECT_STREQ(wText_GetText(w), "sho");
    EXPECT_EQ(ArgsOf(w)->cursor, 3);
    EXPECT_EQ(ArgsOf(w)->body.rows, nullptr);
    ASSERT_EQ(wText_SetMaxChars(w, -2), 1);
    EXPECT_EQ(ArgsOf(w)->maxChars, 0);
    EXPECT_STREQ(wText_GetText(w), "");
    // Growing from a capacity of 0 must give real room: the next text has exactly 30 characters,
    // so it fills the capacity and its terminator needs a place beyond it.
    ASSERT_EQ(wText_SetMaxChars(w, 30), 1);
    wText_SetText(w, "grown again, longer than three");
    EXPECT_STREQ(wText_GetText(w), "grown again, longer than three");
    // A resize that fails changes nothing.
    padkit_FailAllocation(1);
    EXPECT_EQ(wText_SetMaxChars(w, 4), 0);
    padkit_FailAllocation(0);
    EXPECT_EQ(ArgsOf(w)->maxChars, 30);
    EXPECT_STREQ(wText_GetText(w), "grown again, longer than three");
    Dispose(w);  // frees the font with the widget
}

TEST_F(TextTest, AccessorsIgnoreNullAndOtherKinds) {
    Widget *label = wLabel("label", 0);
    ASSERT_NE(label, nullptr);
    // The cast gives both list elements the same type, which the braced list needs to be deduced.
    for (Widget *w : {static_cast<Widget *>(nullptr), label}) {
        wText_SetText(w, "x");
        EXPECT_EQ(wText_GetText(w), nullptr);
        EXPECT_EQ(wText_GetAllocatedText(w), nullptr);
        EXPECT_EQ(wText_SetVoidStr(w, "x"), nullptr);
        EXPECT_EQ(wText_SetFont(w, nullptr), nullptr);
        EXPECT_EQ(wText_SetEditable(w), nullptr);
        EXPECT_EQ(wText_SetUnEditable(w), nullptr);
        EXPECT_EQ(wText_IsEditable(w), 0);
        EXPECT_EQ(wText_SetMaxChars(w, 3), 0);
        TextingProcess(w);
        DrawingProcess(w);
    }
    // The setters above were handed this label, so its unchanged text shows that none of them
    // wrote to it.
    EXPECT_STREQ(wLabel_GetText(label), "label");
    Dispose(label);
    Widget *text = wText("copy me", 2, 20);
    char *copy = wText_GetAllocatedText(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "copy me");
    // The copy must be a block of its own, because the caller releases it with free while the
    // widget still holds its text.
    EXPECT_NE(copy, wText_GetText(text));
    free(copy);
    Dispose(text);
}

TEST_F(TextTest, TheCapacityEstimateChoosesTheWidthBeforeLayingOut) {
    // Every character 6 wide: a row of 145 holds 24, one of 152 holds 25.
    nSDL_Font six{};
    memset(six.glyphWidths, 6, sizeof six.glyphWidths);
    // 160 wide, 4 rows: 4 x 33 = 132 characters fit by estimate.
    struct Case {
        std::string text;
        int scrollBar, width;
    } cases[] = {
        {std::string(140, 'a'), 1, 145},  // beyond the estimate: the bar at once
        {std::string(100, 'a'), 0, 152},  // 4 rows of 25
        {std::string(110, 'a'), 1, 145},  // 5 rows of at most 25: laid out again
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.size());
        Widget *w = wExText(c.text.c_str(), 4, 200, &six, nullptr);
        ASSERT_NE(w, nullptr);
        // The font is a bare record on the stack, with only its widths filled in, so Dispose must
        // not try to free it.
        wSetFreedArgs(w, FREED_FONTS);
        TextingProcess(w);
        EXPECT_EQ(ArgsOf(w)->scrollBar, c.scrollBar);
        // The flag alone would not show which width the rows were made for; comparing them with a
        // direct layout at the expected width does. It matters most for 110 characters, where the
        // first attempt used 152 and the kept rows must be those of 145.
        EXPECT_EQ(RowsOf(w), Layout(&six, c.width, wText_GetText(w)));
        Dispose(w);
    }
}

TEST_F(FontTextTest, TheCursorIsPlacedOnItsRowAndKeptInView) {
    // Six rows of one word each in 4 visible rows.
    const std::string six = "first second third fourth fifth sixth";
    // cursorRow counts from firstRow, not from the start of the text, and cursorColumn from the
    // start of the row. The words start at 0, 6, 13, 19, 26 and 32, so cursor 37 is column 5 of
    // row 5; with 4 rows visible the view starts at row 2 and the cursor is on its row 3. Index
    // 12, the space after "second", still belongs to row 1, as column 6.
    struct Case {
        const char *name;
        std::string text;
        int cursor, oldCursorRow, oldFirstRow;
        int firstRow, cursorRow, cursorColumn;
        int visibleRows = 4;
    } cases[] = {
        {"at the end", six, 37, 0, 0, 2, 3, 5},
        {"beyond the end", six, 80, 0, 0, 2, 3, 5},
        {"at the start", six, 0, 3, 2, 0, 0, 0},
        {"down from the last line: the view scrolls", six, 26, 3, 0, 1, 3, 0},
        {"up to a row above the old one: back to the top", six, 14, 3, 2, 0, 2, 1},
        {"down inside the view", six, 27, 1, 2, 2, 2, 1},
        {"up from the last line, still under the view's top: the view scrolls up", six, 27, 3, 2, 1, 3, 1},
        {"all rows fit a view left scrolled: back to the top", six, 32, 1, 2, 0, 5, 0, 8},
        {"a stale view is moved to show the row", six, 14, 0, 5, 2, 0, 1},
        {"end of a row", six, 12, 0, 0, 0, 1, 6},
        {"between two cut rows", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", -1, 0, 0, 0, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Widget *w = Make(c.text, c.visibleRows);
        w->rect.w = 60;  // one word a row
        // This first pass creates the rows. It also places the cursor, so the old cursor and view
        // can be planted only after it.
        TextingProcess(w);
        TextArgs *a = ArgsOf(w);
        ASSERT_GT(a->body.count, 1);
        int cursor = c.cursor, column = c.cursorColumn;
        // The cut position depends on the font's widths, so -1 asks for it to be read from the
        // layout instead of written into the table.
        if (cursor < 0) {
            // A cut word: the end of the first row is the start of the next.
            ASSERT_EQ(a->body.rows[1].start, a->body.rows[0].start + a->body.rows[0].length);
            // This index fits two places, the end of row 0 and column 0 of row 1. The table
            // expects row 0, so the earlier row wins.
            cursor = column = a->body.rows[0].length;
        }
        a->cursor = cursor;
        a->cursorRow = c.oldCursorRow;
        a->firstRow = c.oldFirstRow;
        TextingProcess(w);
        EXPECT_EQ(a->firstRow, c.firstRow);
        EXPECT_EQ(a->cursorRow, c.cursorRow);
        EXPECT_EQ(a->cursorColumn, column);
        // The invariant the editor relies on.
        const TextRow &row = a->body.rows[a->firstRow + a->cursorRow];
        EXPECT_EQ(a->cursor, row.start - a->text + a->cursorColumn);
        Dispose(w);
    }
}

// Five marked-off rows don't fit in 4, so that read-only text must keep the focus to be scrolled.
// An editable text keeps it even when empty, or nobody could type into it.
TEST_F(FontTextTest, AReadOnlyTextThatFitsOrIsEmptyStopsTakingTheFocus) {
    struct Case {
        std::string text;
        bool editable;
        int dynamism;
    } cases[] = {
        {"short", false, 0},
        {"", false, 0},
        {P("1P2P3P4P5"), false, 1},
        {"", true, 1},
        {"short", true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Widget *w = Make(c.text, 4);
        if (!c.editable) wText_SetUnEditable(w);
        TextingProcess(w);
        EXPECT_EQ(w->dynamism, c.dynamism);
        // Making the text editable has to restore the focus at once, with no further layout step.
        wText_SetEditable(w);
        EXPECT_EQ(w->dynamism, 1);
        Dispose(w);
    }
}

class DrawnTextTest : public FontTextTest {
protected:
    // Draws `w` as a screen of its own with the default theme.
    Theme *Show(Widget *w) {
        // The theme returned belongs to the construct made here, so it may be used only until
        // wCloseConstruct, which ends these tests in place of Dispose.
        wDrawConstruct(w, nullptr);
        EXPECT_NE(w->construct, nullptr);
        return w->construct ? w->construct->theme : nullptr;
    }
    Rgb Colour(Uint32 c) { return ColourRgb(c); }
};

TEST_F(DrawnTextTest, EachStateHasItsFillAndTheIdleOneAFrame) {
    Widget *w = Make("some text", 3);
    Theme *theme = Show(w);
    ASSERT_NE(theme, nullptr);
    const int X = w->rect.x, Y = w->rect.y;
    // A state colour of 0 means that the theme sets none, and the general fill is used instead.
    const Uint32 idle = theme->idleFillColor ? theme->idleFillColor : theme->fillColor;
    const Uint32 select = theme->selectFillColor ? theme->selectFillColor : theme->fillColor;
    const Uint32 active = theme->activeFillColor ? theme->activeFillColor : theme->fillColor;
    EXPECT_EQ(ScreenPixel(X, Y), Colour(idle));
    // The frame runs one pixel inside the box: the corner itself and the pixel at (2, 2) both show
    // the fill.
    EXPECT_EQ(ScreenPixel(X + 1, Y + 1), Colour(theme->boundsColor));
    EXPECT_EQ(ScreenPixel(X + 2, Y + 2), Colour(idle));
    for (Uint8 state : {1, 2}) {
        ArgsOf(w)->state = state;
        // Magenta marks what DrawText leaves untouched. At (1, 1) it must survive, so in states 1
        // and 2 neither the frame nor the fill reaches that pixel.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
        DrawText(w);
        EXPECT_EQ(ScreenPixel(X + 2, Y + 2), Colour(state == 1 ? select : active));
        EXPECT_EQ(ScreenPixel(X + 1, Y + 1), Stored(255, 0, 255));
    }
    wCloseConstruct(w);
}

TEST_F(DrawnTextTest, TheRowsAreDrawnFromInsideTheCornerAndTheCursorWhileEditing) {
    Widget *w = Make("ab cd", 2);
    Theme *theme = Show(w);
    ASSERT_NE(theme, nullptr);
    const int X = w->rect.x, Y = w->rect.y;
    const Rgb ink = Stored(0, 0, 0);
    // Leaves out the outer two pixels on each side, so that the frame can't be taken for text or
    // cursor.
    const SDL_Rect inside{static_cast<Sint16>(X + 2), static_cast<Sint16>(Y + 2),
                          static_cast<Uint16>(w->rect.w - 4), static_cast<Uint16>(w->rect.h - 4)};
    const SDL_Rect textInk = TextInk(font, "ab cd", ink);
    const SDL_Rect drawn = ScreenInk(inside, ink);
    // textInk is the offset of the first inked pixel from the pen position, so adding it to (X +
    // 3, Y + 4) checks where the row's pen starts.
    EXPECT_EQ(drawn.x, X + 3 + textInk.x);
    EXPECT_EQ(drawn.y, Y + 4 + textInk.y);
    EXPECT_EQ(drawn.w, textInk.w);

    TextArgs *a = ArgsOf(w);
    a->state = 2;
    const Uint32 cursorColour = theme->cursorColor ? theme->cursorColor : theme->lineColor;
    // The cursor stands before the character at its index: at the start,
    // inside and at the end of the row.
    struct Case {
        int cursor;
        const char *before;
    } cases[] = {{0, ""}, {2, "ab"}, {5, "ab cd"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cursor);
        // Only the index is set, so DrawText has to work out the column from it rather than use an
        // old one.
        a->cursor = c.cursor;
        DrawText(w);
        const int p = nSDL_GetStringWidth(font, c.before);
        const SDL_Rect cursor = ScreenInk(inside, Colour(cursorColour));
        // The cursor is one pixel wide and 9 high, starting a pixel above the text's pen position.
        // For index 0 the width before it is 0, which puts it at X + 3, where the first character
        // starts.
        EXPECT_TRUE(SameRect(cursor, SDL_Rect{static_cast<Sint16>(X + p + 3), static_cast<Sint16>(Y + 3), 1, 9}))
            << RectText(cursor);
    }
    // A read-only text shows no cursor.
    wText_SetUnEditable(w);
    DrawText(w);
    // A width of 0 means that no pixel of this colour was found.
    EXPECT_EQ(ScreenInk(inside, Colour(cursorColour)).w, 0);
    wCloseConstruct(w);
}

TEST_F(DrawnTextTest, AnEmptyTextShowsItsHintInTheHintFontAndAnyTextHidesIt) {
    Widget *w = Make("", 2);
    Theme *theme = Show(w);
    ASSERT_NE(theme, nullptr);
    const int X = w->rect.x, Y = w->rect.y;
    auto area = [&] {
        std::vector<Rgb> pixels;
        for (int y = Y; y < Y + w->rect.h; ++y)
            for (int x = X; x < X + w->rect.w; ++x) pixels.push_back(ScreenPixel(x, y));
        return pixels;
    };
    DrawText(w);
    const std::vector<Rgb> bare = area();
    // The expected picture is made by hand, drawing the hint over the empty box at the pen
    // position a first row would have.
    DrawClippedStr(screen, theme->hintFont, X + 3, Y + 4, "Type here");
    const std::vector<Rgb> expected = area();
    // Guards the comparison below: if the hint left no visible pixels, a widget that ignored it
    // would pass.
    ASSERT_NE(expected, bare);
    wText_SetVoidStr(w, "Type here");
    DrawText(w);
    EXPECT_EQ(area(), expected);

    wText_SetVoidStr(w, nullptr);
    wText_SetText(w, "x");
    DrawText(w);
    const std::vector<Rgb> textOnly = area();
    wText_SetVoidStr(w, "Type here");
    DrawText(w);
    // The text was first drawn with no hint set, so equal pixels show that the hint adds nothing
    // once there is a character.
    EXPECT_EQ(area(), textOnly);
    wCloseConstruct(w);
}

TEST_F(DrawnTextTest, TheScrollBarIsVeiledExceptWhileEditing) {
    Widget *w = Make(P("1P2P3P4P5P6"), 3);
    Theme *theme = Show(w);
    ASSERT_NE(theme, nullptr);
    // Six one-character rows in 3 visible ones force the bar; without it the pixel sampled below
    // would not be on a track.
    ASSERT_EQ(ArgsOf(w)->scrollBar, 1);
    // A pixel of the bar's track.
    const int tx = w->rect.x + w->rect.w - 10, ty = w->rect.y + 15;
    ArgsOf(w)->state = 2;
    DrawText(w);
    const Rgb unveiled = ScreenPixel(tx, ty);
    EXPECT_EQ(unveiled, Colour(theme->boundsColor));
    for (Uint8 state : {0, 1}) {
        ArgsOf(w)->state = state;
        DrawText(w);
        // Only a difference from the editing colour is checked, so the exact shade of the veil is
        // free to change.
        EXPECT_NE(ScreenPixel(tx, ty), unveiled) << int{state};
    }
    wCloseConstruct(w);
}

TEST_F(TextTest, EveryAllocationFailureOfTheConstructorGivesNullAndKeepsNothing) {
    WalkAllocationFailures([](long failing) {
        Widget *w = wExText("some  text", 3, 20, nullptr, "hint");
        // A run with a failed allocation must give null; a run that got through all of them must
        // give the complete widget, which then has to be disposed of.
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(w, nullptr) << failing;
        } else {
            ASSERT_NE(w, nullptr);
            EXPECT_STREQ(wText_GetText(w), "some text");
            // Ends the forced failure before Dispose, so that it can't strike during the clean-up.
            padkit_FailAllocation(0);
            Dispose(w);
        }
    });
}

TEST_F(TextTest, ClosingHandsTheFontToTheConstructUnlessTheClientKeepsIt) {
    nSDL_Font *kept = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    nSDL_Font *given = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    Widget *keeps = wExText("a", 1, 5, kept, nullptr);
    Widget *gives = wExText("b", 1, 5, given, nullptr);
    ASSERT_NE(keeps, nullptr);
    ASSERT_NE(gives, nullptr);
    wSetFreedArgs(keeps, FREED_FONTS);
    // Lays this one out first, so closing it has rows to release as well as the font.
    TextingProcess(gives);
    Dispose(keeps);
    Dispose(gives);  // frees `given`; the sanitizer reports a leak otherwise
    // Reads the font after its widget is gone; had Dispose freed it, this would touch released
    // memory.
    EXPECT_EQ(nSDL_GetStringWidth(kept, "a"), kept->glyphWidths[int{'a'}]);
    nSDL_FreeFont(kept);
}

}  // namespace
