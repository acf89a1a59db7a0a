// Editing a multi-line text: the focused and editing levels with and without
// a screen of its own, typing and the space rules, Del, the cursor moves over
// rows separated by a space and rows of a word cut in two, the scrolling of a
// read-only text, and layouts that hold fewer rows than the text.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "screen_helpers.h"

namespace {

using TextEditingTest = ScreenTest;

TextArgs *ArgsOf(Widget *w) { return static_cast<TextArgs *>(w->args); }

// Shows `w` as a screen of its own, sets whether it is the only widget that
// can take the focus, and runs its key loop once over `keys`; returns the
// loop's result. Events are recorded when `record` is set (every callback
// redraws the text, and so lays it out again). The caller closes the
// construct.
int Edit(Widget *w, const std::string &keys, bool alone, bool record = true) {
    if (record) wConnect(w, RecordEvent);
    wDrawConstruct(w, nullptr);
    EXPECT_NE(w->construct, nullptr);
    if (w->construct) w->construct->singleActivable = alone ? 1 : 0;
    EXPECT_EQ(wKeys_Script((SCREEN_UP + keys).c_str()), 1) << keys;
    return ActivateText(w);
}

// The text left after editing `start` alone on its screen with the cursor at
// `cursor` (-1: at the end), typing `keys` and then
// Enter; `events` receives the events.
std::string Typed(const char *start, int maxChars, int cursor, const std::string &keys,
                  std::vector<int> *events = nullptr) {
    ClearEvents();
    wKeys_Reset();
    Widget *w = wText(start, 3, maxChars);
    ArgsOf(w)->cursor = cursor >= 0 ? cursor : static_cast<int>(strlen(start));
    EXPECT_EQ(Edit(w, keys + " enter", true), 1) << keys;
    std::string text = wText_GetText(w);
    if (events) *events = EventsOf(w);
    wCloseConstruct(w);
    return text;
}

// The paragraph mark written as P.
std::string P(std::string text) {
    for (char &c : text)
        if (c == 'P') c = PADKIT_PARAGRAPH_MARK;
    return text;
}

// ---- The two levels ---------------------------------------------------------

TEST_F(TextEditingTest, WithOthersOnTheScreenClickEditsAndEnterGoesBackToTheFocusedLevel) {
    Widget *w = wText("abc", 3, 10);
    EXPECT_EQ(Edit(w, "click x enter", false), 1);
    EXPECT_EQ(EventsOf(w), (std::vector<int>{3, 2, 3}));
    EXPECT_STREQ(wText_GetText(w), "xabc");
    EXPECT_EQ(ArgsOf(w)->state, 0);
    // The focused level returned at once, on the Enter still held, which the
    // generic loop then reads as a confirmation.
    EXPECT_TRUE(K_ENTER());
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, TheFocusedLevelHandsTheFocusBackAndSendsOtherKeysAsEventFour) {
    const char *keys[] = {"up", "down", "left", "right", "menu", "tab", "scratchpad", "enter", "esc"};
    for (const char *key : keys) {
        SCOPED_TRACE(key);
        ClearEvents();
        wKeys_Reset();
        Widget *w = wText("abc", 3, 10);
        EXPECT_EQ(Edit(w, std::string("var a ") + key, false), 1);
        EXPECT_EQ(EventsOf(w), (std::vector<int>{4, 4}));
        EXPECT_STREQ(wText_GetText(w), "abc");
        EXPECT_EQ(ArgsOf(w)->state, 0);
        wCloseConstruct(w);
    }
}

TEST_F(TextEditingTest, EscMenuTabDocAndScratchpadLeaveEditingForTheFocusedLevel) {
    // Back in the focused level, Menu, Tab and Scratchpad hand the focus
    // back; after Esc (waited out) and Doc (no focus key, event 4 there) the
    // focused level stays and sends the next key as event 4.
    const char *keys[] = {"esc", "menu", "tab", "doc", "scratchpad"};
    for (const char *key : keys) {
        SCOPED_TRACE(key);
        ClearEvents();
        wKeys_Reset();
        Widget *w = wText("abc", 3, 10);
        AnswerNext(EVENT_KEY, 6);
        const bool stays = strcmp(key, "doc") == 0 || strcmp(key, "esc") == 0;
        const int expected = stays ? 6 : 1;
        EXPECT_EQ(Edit(w, std::string("click ") + key + " var", false), expected);
        EXPECT_EQ(ArgsOf(w)->state, expected == 1 ? 0 : 1);
        wCloseConstruct(w);
    }
}

TEST_F(TextEditingTest, AloneOnItsScreenItEditsAtOnceAndEnterEndsTheTurn) {
    Widget *w = wText("abc", 3, 10);
    EXPECT_EQ(Edit(w, "x enter", true), 1);
    EXPECT_EQ(EventsOf(w), (std::vector<int>{3, 2, 3}));
    EXPECT_STREQ(wText_GetText(w), "xabc");
    EXPECT_EQ(ArgsOf(w)->state, 0);
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, AloneOnItsScreenClickSendsEventThreeTwice) {
    Widget *w = wText("abc", 3, 10);
    EXPECT_EQ(Edit(w, "click esc", true), 1);
    EXPECT_EQ(EventsOf(w), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(ArgsOf(w)->state, 0);
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, ACallbackAnswerOtherThanOneEndsTheTurnAndKeepsTheState) {
    struct Case {
        const char *what, *keys;
        bool alone;
        int event, answer, state;
    } cases[] = {
        {"entering editing", "click", false, EVENT_ACTION, 7, 2},
        {"an edit", "a", true, EVENT_CHANGE, 5, 2},
        {"a key while focused", "var", false, EVENT_KEY, 0, 1},
        {"a key while editing", "var", true, EVENT_KEY, 9, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ClearEvents();
        wKeys_Reset();
        Widget *w = wText("abc", 3, 10);
        AnswerNext(c.event, c.answer);
        EXPECT_EQ(Edit(w, c.keys, c.alone), c.answer);
        EXPECT_EQ(ArgsOf(w)->state, c.state);
        wCloseConstruct(w);
    }
}

std::string confirmedText;
int KeepText(Widget *widget, int event) {
    if (event == EVENT_ACTION) confirmedText = wText_GetText(widget);
    return 1;
}

TEST_F(TextEditingTest, InAScreenWithOtherWidgetsTheTypedTextIsConfirmedByOneEnter) {
    Widget *layout = wBasicLayout(0);
    Widget *text = wText("", 3, 20);
    ASSERT_TRUE(layout && text);
    ASSERT_TRUE(wAddWidget(layout, text));
    ASSERT_TRUE(wAddWidget(layout, wButton("OK", 0)));
    wSetPosition(layout, 0, 0, 320, 240);
    wConnect(text, KeepText);
    confirmedText.clear();
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "click h i enter"), 1);
    EXPECT_EQ(confirmedText, "hi");
    EXPECT_FALSE(wKeys_Exhausted());
}

// ---- Typing and erasing -----------------------------------------------------

TEST_F(TextEditingTest, AFullTextSendsEventFourForTyping) {
    std::vector<int> events;
    EXPECT_EQ(Typed("abc", 3, -1, "d", &events), "abc");
    EXPECT_EQ(events, (std::vector<int>{3, 4, 3}));
}

TEST_F(TextEditingTest, TypedCharactersGoInAtTheCursorWithEventTwo) {
    std::vector<int> events;
    EXPECT_EQ(Typed("ac", 10, 1, "b shift+d 7", &events), "abD7c");
    EXPECT_EQ(events, (std::vector<int>{3, 2, 2, 2, 3}));
    EXPECT_EQ(Typed("a", 10, -1, "return b", &events), P("aPb"));
}

TEST_F(TextEditingTest, SpacesNeverStartARowNorDouble) {
    std::vector<int> events;
    EXPECT_EQ(Typed("", 10, -1, "space a space space b", &events), "a b");
    EXPECT_EQ(events, (std::vector<int>{3, 2, 2, 2, 3}));
    // At the start of a row after a paragraph mark.
    EXPECT_EQ(Typed(P("aP").c_str(), 10, -1, "space b"), P("aPb"));
}

TEST_F(TextEditingTest, ASpaceTypedBeforeASpaceStepsOverIt) {
    std::vector<int> events;
    EXPECT_EQ(Typed("a b", 10, 1, "space x", &events), "a xb");
    EXPECT_EQ(events, (std::vector<int>{3, 2, 3}));
}

TEST_F(TextEditingTest, DelRemovesTheCharacterBeforeTheCursorAndTheSpaceThatWouldDouble) {
    Widget *w = wText("a b c", 3, 10);
    ArgsOf(w)->cursor = 3;  // after b
    EXPECT_EQ(Edit(w, "del enter", true), 1);
    EXPECT_STREQ(wText_GetText(w), "a c");
    EXPECT_EQ(ArgsOf(w)->length, 3);
    EXPECT_EQ(ArgsOf(w)->cursor, 2);
    EXPECT_EQ(EventsOf(w), (std::vector<int>{3, 2, 3}));
    wCloseConstruct(w);

    // No space is left after a paragraph mark either; a lone character goes.
    EXPECT_EQ(Typed(P("aPb c").c_str(), 10, 3, "del"), P("aPc"));
    EXPECT_EQ(Typed("x", 10, -1, "del"), "");
    // At the start of the text nothing comes before the cursor: the space
    // after it stays.
    EXPECT_EQ(Typed("a b", 10, 1, "del"), " b");
}

TEST_F(TextEditingTest, DelAtTheStartOrOnAnEmptyTextIsAnUnhandledKey) {
    std::vector<int> events;
    EXPECT_EQ(Typed("a b c", 10, 0, "del", &events), "a b c");
    EXPECT_EQ(events, (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(Typed("", 10, -1, "del", &events), "");
    EXPECT_EQ(events, (std::vector<int>{3, 4, 3}));
}

TEST_F(TextEditingTest, APlainKeyTypesOnceAndShiftTypesSeveralUnderOneHold) {
    EXPECT_EQ(Typed("", 10, -1, "a@40000 b@40000"), "ab");
    EXPECT_EQ(Typed("", 10, -1, "+shift a b c@30000 -shift"), "ABC");
}

// ---- Moving the cursor ------------------------------------------------------

// Where the cursor stands after `keys`, pressed in a text alone on its screen
// without a callback (nothing lays it out again until the Esc that ends).
struct Place {
    int cursor, firstRow, cursorRow, cursorColumn;
    bool operator==(const Place &o) const {
        return cursor == o.cursor && firstRow == o.firstRow && cursorRow == o.cursorRow &&
               cursorColumn == o.cursorColumn;
    }
};
std::ostream &operator<<(std::ostream &out, const Place &p) {
    return out << "cursor " << p.cursor << ", row " << p.firstRow << " + " << p.cursorRow
               << ", column " << p.cursorColumn;
}

// `w` is shown; the view starts at the top.
Place Moved(Widget *w, int cursor, const std::string &keys) {
    wKeys_Reset();
    TextArgs *args = ArgsOf(w);
    args->cursor = cursor;
    args->firstRow = args->cursorRow = 0;
    w->construct->singleActivable = 1;
    EXPECT_EQ(wKeys_Script((SCREEN_UP + keys + " esc").c_str()), 1) << keys;
    EXPECT_EQ(ActivateText(w), 1) << keys;
    const TextArgs *a = ArgsOf(w);
    return Place{a->cursor, a->firstRow, a->cursorRow, a->cursorColumn};
}

// Rows of the current layout as (start index, length).
std::vector<std::pair<int, int>> RowsOf(Widget *w) {
    TextArgs *a = ArgsOf(w);
    std::vector<std::pair<int, int>> rows;
    for (int i = 0; i < a->body.count; ++i)
        rows.push_back({static_cast<int>(a->body.rows[i].start - a->text), a->body.rows[i].length});
    return rows;
}

TEST_F(TextEditingTest, UpOnTheFirstRowGoesToTheStartAndDownOnTheLastToTheEnd) {
    Widget *w = wText(P("abcPdefPghi").c_str(), 3, 20);
    wDrawConstruct(w, nullptr);
    EXPECT_EQ(Moved(w, 2, "up"), (Place{0, 0, 0, 0}));
    EXPECT_EQ(Moved(w, 9, "down"), (Place{11, 0, 2, 3}));
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, UpAndDownKeepTheColumnOrStopAtTheEndOfAShorterRow) {
    Widget *w = wText(P("abcdPefPghij").c_str(), 3, 20);
    wDrawConstruct(w, nullptr);
    EXPECT_EQ(Moved(w, 3, "down"), (Place{7, 0, 1, 2}));  // "ef" is shorter
    EXPECT_EQ(Moved(w, 11, "up"), (Place{7, 0, 1, 2}));
    EXPECT_EQ(Moved(w, 9, "up up"), (Place{1, 0, 0, 1}));
    EXPECT_EQ(Moved(w, 1, "down down"), (Place{9, 0, 2, 1}));
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, RightAndLeftStepOverTheSpaceBetweenTwoRows) {
    Widget *w = wText("", 3, 200);
    wDrawConstruct(w, nullptr);
    const std::string text = "first second third fourth fifth sixth seventh";
    wText_SetText(w, text.c_str());
    TextingProcess(w);
    const std::vector<std::pair<int, int>> rows = RowsOf(w);
    ASSERT_GE(rows.size(), 2u);
    const int end = rows[0].second;  // the end of the first row
    ASSERT_EQ(rows[1].first, end + 1);
    EXPECT_EQ(Moved(w, end, "right"), (Place{end + 1, 0, 1, 0}));
    EXPECT_EQ(Moved(w, end + 1, "left"), (Place{end, 0, 0, end}));
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, RightAndLeftAcrossAWordCutBetweenRowsKeepTheIndex) {
    Widget *w = wText("", 3, 200);
    wDrawConstruct(w, nullptr);
    const std::string word(60, 'w');
    wText_SetText(w, word.c_str());
    TextingProcess(w);
    const std::vector<std::pair<int, int>> rows = RowsOf(w);
    ASSERT_GE(rows.size(), 2u);
    const int cut = rows[0].second;
    ASSERT_EQ(rows[1].first, cut);  // joined: no separator
    EXPECT_EQ(Moved(w, cut - 1, "right"), (Place{cut, 0, 0, cut}));
    EXPECT_EQ(Moved(w, cut - 1, "right right"), (Place{cut, 0, 1, 0}));
    EXPECT_EQ(Moved(w, cut - 1, "right right left"), (Place{cut, 0, 0, cut}));
    EXPECT_EQ(Moved(w, cut - 1, "right right left left"), (Place{cut - 1, 0, 0, cut - 1}));
    // Down and Up across the cut keep the column.
    EXPECT_EQ(Moved(w, 2, "down"), (Place{cut + 2, 0, 1, 2}));
    EXPECT_EQ(Moved(w, cut + 2, "up"), (Place{2, 0, 0, 2}));
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, TheCursorScrollsTheViewPastTheLastVisibleRow) {
    Widget *w = wText(P("aPbPcPdPe").c_str(), 2, 20);
    wDrawConstruct(w, nullptr);
    EXPECT_EQ(Moved(w, 0, "down down down"), (Place{6, 2, 1, 0}));
    EXPECT_EQ(Moved(w, 6, "up up up"), (Place{0, 0, 0, 0}));
    EXPECT_EQ(Moved(w, 1, "right right"), (Place{3, 0, 1, 1}));
    EXPECT_EQ(Moved(w, 3, "right right"), (Place{5, 1, 1, 1}));
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, AReadOnlyTextOfTenRowsWithFourVisibleScrollsToRowSixAndStops) {
    std::string text = "r0";
    for (int i = 1; i < 10; ++i) text += P("P") + "r" + std::to_string(i);
    Widget *w = wUnEditableText(text.c_str(), 4);
    wKeys_Reset();
    const std::string downs = "down down down down down down down down down";
    EXPECT_EQ(Edit(w, downs + " left right a esc", true), 1);
    EXPECT_EQ(ArgsOf(w)->body.count, 10);
    EXPECT_EQ(ArgsOf(w)->firstRow, 6);
    EXPECT_STREQ(wText_GetText(w), text.c_str());
    // Entry, then the typing key.
    EXPECT_EQ(EventsOf(w), (std::vector<int>{3, 4}));
    wCloseConstruct(w);

    ClearEvents();
    wKeys_Reset();
    Widget *back = wUnEditableText(text.c_str(), 4);
    EXPECT_EQ(Edit(back, downs + " up up up up up up up up", true), 1);
    EXPECT_EQ(ArgsOf(back)->firstRow, 0);
    wCloseConstruct(back);
}

TEST_F(TextEditingTest, AReadOnlyTextKeepsTheViewItWasScrolledTo) {
    // Rows of a word cut in two follow each other without a separator, so
    // the index a scroll stops at is also the end of the row above; rows
    // of a paragraph each do not.
    std::string paragraphs = "r0";
    for (int i = 1; i < 10; ++i) paragraphs += P("P") + "r" + std::to_string(i);
    struct Case {
        const char *name;
        std::string text;
    } cases[] = {{"cut rows", std::string(300, 'a')}, {"paragraphs", paragraphs}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClearEvents();
        wKeys_Reset();
        Widget *w = wUnEditableText(c.text.c_str(), 4);
        // An unhandled key lays the text out again.
        EXPECT_EQ(Edit(w, "down down a esc", true), 1);
        ASSERT_GT(ArgsOf(w)->body.count, 6);
        EXPECT_EQ(ArgsOf(w)->firstRow, 2);
        // So does every drawing, and entering the text again.
        wDrawWidget(w);
        EXPECT_EQ(ArgsOf(w)->firstRow, 2);
        wKeys_Reset();
        EXPECT_EQ(Edit(w, "down esc", true), 1);
        EXPECT_EQ(ArgsOf(w)->firstRow, 3);
        // And it scrolls back to the very top.
        wKeys_Reset();
        EXPECT_EQ(Edit(w, "up up up up esc", true), 1);
        EXPECT_EQ(ArgsOf(w)->firstRow, 0);
        wCloseConstruct(w);
    }
}

// ---- Layouts that hold fewer rows than the text ----------------------------

TEST_F(TextEditingTest, AShortLayoutIsNeverReadPastItsLastRow) {
    // Forty rows of four characters, more than the capacity estimate, so one
    // layout: its rows array of 8 cannot grow, and the layout stops at the
    // eighth row (the sanitizer build checks every read of the array).
    std::string text = "xxxx";
    for (int i = 1; i < 40; ++i) text += P("Pxxxx");
    const int eighthEnd = 7 * 5 + 4;
    for (const char *keys : {"right right right", "down down right", "left right down", "up right",
                             "a right right right"}) {
        SCOPED_TRACE(keys);
        wKeys_Reset();
        Widget *w = wText(text.c_str(), 4, 300);
        wDrawConstruct(w, nullptr);
        ArgsOf(w)->cursor = eighthEnd - 2;
        w->construct->singleActivable = 1;
        wKeys_Script((SCREEN_UP + std::string(keys) + " esc").c_str());
        // The entry's layout: the first allocation is the array of 8 rows,
        // the second its growth.
        padkit_FailAllocation(2);
        EXPECT_EQ(ActivateText(w), 1);
        padkit_FailAllocation(0);
        const TextArgs *a = ArgsOf(w);
        if (keys[0] == 'a') {
            // The edit laid the text out again, whole.
            EXPECT_EQ(a->length, static_cast<int>(text.size()) + 1);
            EXPECT_EQ(a->body.count, 40);
        } else {
            EXPECT_EQ(a->body.count, 8);
            EXPECT_LE(a->cursor, eighthEnd);
        }
        EXPECT_LT(a->firstRow + a->cursorRow, a->body.count);
        wCloseConstruct(w);
    }
}

// The pixels of the widget's rectangle.
std::vector<Rgb> PixelsOf(Widget *w) {
    std::vector<Rgb> pixels;
    for (int y = w->rect.y; y < w->rect.y + w->rect.h; ++y)
        for (int x = w->rect.x; x < w->rect.x + w->rect.w; ++x) pixels.push_back(ScreenPixel(x, y));
    return pixels;
}

TEST_F(TextEditingTest, TheFirstDrawingShowsTheTextAsItIsNowNotAsItWasLaidOut) {
    // The client shortens the text in its own buffer after the last layout:
    // the rows and the length describe the old text.
    Widget *w = wText("abcdef ghijkl", 3, 20);
    wDrawConstruct(w, nullptr);
    w->construct->singleActivable = 0;
    ArgsOf(w)->cursor = 13;
    strcpy(wText_GetText(w), "z");
    std::vector<Rgb> first;
    WatchFlips([&] {
        if (first.empty()) first = PixelsOf(w);
    });
    wKeys_Script(SCREEN_UP "click a esc");
    EXPECT_EQ(ActivateText(w), 1);
    WatchFlips(nullptr);
    EXPECT_STREQ(wText_GetText(w), "za");

    wText_SetText(w, "z");
    ArgsOf(w)->state = 1;
    DrawText(w);
    EXPECT_TRUE(first == PixelsOf(w));
    wCloseConstruct(w);
}

TEST_F(TextEditingTest, ATextSetSinceItsLastDrawingShowsTheNewTextWhenTheFocusedLevelOpens) {
    // The program replaces the text of a shown widget, which drops its rows,
    // and the user clicks on it before anything draws it again.
    Widget *w = wText("old", 3, 20);
    wDrawConstruct(w, nullptr);
    w->construct->singleActivable = 0;
    wText_SetText(w, "new words");
    std::vector<Rgb> first;
    WatchFlips([&] {
        if (first.empty()) first = PixelsOf(w);
    });
    wKeys_Script(SCREEN_UP "esc");
    EXPECT_EQ(ActivateText(w), 1);
    WatchFlips(nullptr);

    ArgsOf(w)->state = 1;
    DrawText(w);
    EXPECT_TRUE(first == PixelsOf(w));
    wCloseConstruct(w);
}

// ---- The message box's body -------------------------------------------------

TEST_F(TextEditingTest, ALongMessageScrollsWithTheArrows) {
    std::string message;
    for (int i = 0; i < 12; ++i) message += "Line " + std::to_string(i) + P(" P");
    const std::string top = ShotFile("message-top"), down = ShotFile("message-down"),
                      back = ShotFile("message-back");
    wKeys_Script((SCREEN_UP "shot:" + top + " down down shot:" + down + " up up shot:" + back +
                  " enter")
                     .c_str());
    EXPECT_EQ(wShowMsg("Title", message.c_str()), 1);
    EXPECT_FALSE(wKeys_Exhausted());
    SDL_Surface *first = LoadShot(top), *scrolled = LoadShot(down), *again = LoadShot(back);
    ASSERT_TRUE(first && scrolled && again);
    // The body lies inside the dialog, between its title and its button.
    long changed = 0, restored = 0;
    for (int y = 90; y < 140; ++y)
        for (int x = 40; x < 280; ++x) {
            if (PixelAt(first, x, y) != PixelAt(scrolled, x, y)) ++changed;
            if (PixelAt(first, x, y) != PixelAt(again, x, y)) ++restored;
        }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(restored, 0);
    // Two rows down: the rows that were third and fourth come first, 20
    // pixels higher (the scroll bar at the right aside).
    long shifted = 0;
    for (int y = 96; y < 116; ++y)
        for (int x = 42; x < 200; ++x)
            if (PixelAt(scrolled, x, y) != PixelAt(first, x, y + 20)) ++shifted;
    EXPECT_EQ(shifted, 0);
    SDL_FreeSurface(first);
    SDL_FreeSurface(scrolled);
    SDL_FreeSurface(again);
}

}  // namespace

namespace {

// ---- Laying out again after each key ----------------------------------------

// The rows a whole layout of the text gives at the width of its layout.
bool RowsAreTheWholeLayout(Widget *w) {
    TextArgs *args = ArgsOf(w);
    nSDL_Font *font = args->font ? args->font : w->construct->theme->font;
    const int width = w->rect.w - (args->scrollBar ? 15 : 8);
    TextBody whole = getTextBody(font, width, args->text);
    bool same = whole.count == args->body.count;
    for (int i = 0; same && i < whole.count; ++i)
        same = whole.rows[i].start == args->body.rows[i].start && whole.rows[i].length == args->body.rows[i].length;
    free(whole.rows);
    return same;
}

// Pixels of the screen that a full drawing of the text changes (the
// screen is put back as it was, so that the next showing builds on it).
int ChangedByAFullDrawing(Widget *w) {
    SDL_Surface *screen = SDL_GetVideoSurface();
    SDL_Surface *before = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    EXPECT_NE(before, nullptr);
    if (!before) return -1;
    DrawingProcess(w);
    int changed = 0;
    for (int y = 0; y < screen->h; ++y)
        changed += memcmp(static_cast<Uint8 *>(before->pixels) + y * before->pitch,
                          static_cast<Uint8 *>(screen->pixels) + y * screen->pitch, 2 * screen->w) != 0;
    SDL_BlitSurface(before, nullptr, screen, nullptr);
    SDL_FreeSurface(before);
    return changed;
}

// At every flip while typing, erasing and moving the cursor, in texts long
// and short, with marks and words cut between rows, the cursor at the
// start, inside and at the end, with and without a callback that draws the
// text: the rows are those of a layout of the whole text, and the screen is
// what a full drawing of the text gives.
TEST_F(TextEditingTest, AfterEveryKeyTheRowsAreThoseOfTheWholeText) {
    std::string words;
    for (int i = 0; words.size() < 1500; ++i) {
        words.append(1 + (i * 7) % 11, static_cast<char>('a' + i % 26));
        words += i % 17 == 16 ? "P" : " ";
    }
    words += "averyveryveryverylongwordcutbetweenrows end";
    const struct {
        const char *what;
        std::string text;
        int rows;
    } texts[] = {{"long", P(words), 4}, {"short", P("ab cd PP ef"), 3}, {"one row", "abc def", 1}};
    const char *keys =
        "x y space del del z space a@3 del b c d e f g h i j k l m n o p q r s t u v w "
        "up x down y left z right del right right space up up del down down down q";
    for (const auto &t : texts) {
        for (int cursor : {0, 1, 40, 333, static_cast<int>(t.text.size()) / 2, -1}) {
            for (bool record : {false, true}) {
                SCOPED_TRACE(std::string(t.what) + " at " + std::to_string(cursor) + (record ? ", drawn" : ""));
                wKeys_Reset();
                Widget *w = wText(t.text.c_str(), t.rows, 4000);
                ArgsOf(w)->cursor = cursor >= 0 ? cursor : static_cast<int>(t.text.size());
                int flips = 0, wrong = 0, drawnWrong = 0;
                WatchFlips([&] {
                    ++flips;
                    if (!RowsAreTheWholeLayout(w)) ++wrong;
                    if (ArgsOf(w)->state == 2 && ChangedByAFullDrawing(w) != 0) ++drawnWrong;
                });
                Edit(w, std::string(keys) + " enter", true, record);
                WatchFlips(nullptr);
                EXPECT_GT(flips, 20);
                EXPECT_EQ(wrong, 0);
                EXPECT_EQ(drawnWrong, 0);
                wCloseConstruct(w);
            }
        }
    }
}

}  // namespace
