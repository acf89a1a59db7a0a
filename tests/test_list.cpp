// The drop-down list: its value box, its key loop and its cascading popups,
// driven through real screens by the scripted keypad.
#include "list_helpers.h"

using namespace listtest;

namespace {

// Resets the tracking after the screen is set up and before it is torn down, so the events one
// test records do not reach the next.
class ListTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetTracking();
    }
    void TearDown() override {
        ResetTracking();
        ScreenTest::TearDown();
    }
};

// The default list at (120, 110, 80, 20) without title: its value box is
// 74 wide at x 123, and its popup opens at (124, 114), at least 74 wide.
constexpr int kPopupX = 124;
constexpr int kPopupY = 114;
// The 80-wide list less 3 pixels on either side, the same as its value box.
constexpr int kMinWidth = 74;

// The value box of a list drawn at `list` with box (left, width): pixels of
// the box that differ from what it must show, `value` (null for "-").
int ValueDifferences(SDL_Surface *shot, SDL_Rect list, int left, int width, Uint32 fill,
                     Theme *theme, const char *value) {
    // Works on a copy of the shot in which just the value area is painted again. The frame and the
    // right end of the box come from the shot itself and so cannot differ. With left 123 and width
    // 74 the fill covers x 124 to 187, and columns 188 to 196 are left as they were.
    SDL_Surface *expected = SDL_ConvertSurface(shot, shot->format, SDL_SWSURFACE);
    DrawFillRectXY(expected, left + 1, list.y + 4, width - 10, 12, fill);
    if (!value) {
        DrawClippedStr(expected, theme->itemFont, left + 2 + (width - 4) / 2, list.y + 6, "-");
    } else {
        // The clip ends at the same column as the fill: 125 + 63 reaches x 187. A long value is
        // cut there, as the list must cut it.
        SDL_Rect clip = Rect(left + 2, list.y, width - 11, list.h);
        SDL_SetClipRect(expected, &clip);
        DrawClippedStr(expected, theme->itemFont, left + 2, list.y + 6, value);
        SDL_SetClipRect(expected, nullptr);
    }
    int n = Differences(shot, expected, Rect(left, list.y + 3, width, 14));
    SDL_FreeSurface(expected);
    return n;
}

// Pixels of the item font's colour inside the value box: the value is drawn.
int InkIn(SDL_Surface *surface, int left, int top, int width) {
    // Leaves out the last 9 columns of the box, which the value does not use.
    int n = 0;
    for (int y = top; y < top + 14; ++y)
        for (int x = left; x < left + width - 9; ++x) n += PixelAt(surface, x, y) == Stored(82, 56, 90);
    return n;
}

}  // namespace

// ---- The value box ----

struct ValueCase {
    const char *name;
    std::vector<const char *> select;  // paths selected, in this order
    const char *shown;                 // null: "-"
};

// With several items selected, the first one in menu order is shown, not the first one selected:
// choosing Pear and then Apple gives "Apple,...".
TEST_F(ListTest, ValueBoxShowsDashTheLabelOrTheFirstLabelFollowedByEllipsis) {
    const ValueCase cases[] = {
        {"nothing", {}, nullptr},
        {"one", {"/Pear"}, "Pear"},
        {"two", {"/Pear", "/Apple"}, "Apple,..."},
        // The top menu's own items win over a sub-menu listed before them.
        {"sub first", {"/Dried/Fig", "/Pear"}, "Pear,..."},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        Menu *dried = Items("Dried", {"Fig"});
        Menu *menu = wMenu(nullptr);
        wMenu_AddMenu(menu, dried);
        wMenu_AddItem(menu, "Apple");
        wMenu_AddItem(menu, "Pear");
        // A limit of 0 lets any number of items be selected, which the rows with two paths need.
        Widget *list = wExList(menu, 0, 0);
        for (const char *path : c.select) ASSERT_EQ(wList_SelectPath(list, path), 1);
        wDrawConstruct(list, nullptr);
        Theme *theme = list->construct->theme;
        // No title, so the box starts at 120 + 3 and is 80 - 6 wide. The idle colour applies
        // because the list is drawn without having the turn.
        EXPECT_EQ(ValueDifferences(screen, list->rect, 123, 74, theme->idleFillColor, theme, c.shown), 0);
        // Guards against an expected and a real box that are both blank and therefore equal.
        EXPECT_GT(InkIn(screen, 123, 113, 74), 0);
        wCloseConstruct(list);
    }
}

TEST_F(ListTest, ListDrawnUnderANarrowerClipStaysInsideIt) {
    // The value text is drawn under its own clip, which must narrow the clip
    // in force rather than replace it. Clips cut through the title, through
    // the value and along the value box's top.
    const SDL_Rect clips[] = {Rect(120, 110, 40, 20), Rect(150, 110, 60, 20), Rect(0, 0, 320, 116)};
    for (const SDL_Rect &clip : clips) {
        SCOPED_TRACE(testing::Message() << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h);
        Widget *list = wExList(Items("Fruit", {"Apple", "Pear"}), 0, 1);
        ASSERT_EQ(wList_SelectPath(list, "/Pear"), 1);
        wDrawConstruct(list, nullptr);
        int inside = 0;
        EXPECT_EQ(DrawnOutsideClip(list, clip, &inside), 0);
        // A list that drew nothing at all would also stay inside the clip.
        EXPECT_GT(inside, 0);
        wCloseConstruct(list);
    }
}

// A title, a list width and the branch of the width rule that the pair is meant to reach.
struct BoxCase {
    const char *title;
    int width;
    bool titleTooWide;  // 3W/5 + t + 8 >= W
};

// Without a title the box is W - 6 wide. With one it takes 3W/5, or W - t - 9 if that would run
// into the title. For "T" and W 100 it is 60 wide and starts at 20 + 100 - 60 - 3 = 57; for the
// long title W is t + 39, which leaves 30.
TEST_F(ListTest, ValueBoxFollowsTheTitleWidthRule) {
    KeptTheme kept;
    const int t = nSDL_GetStringWidth(kept.theme->font, "A rather long title");
    const BoxCase cases[] = {
        {"T", 100, false},
        {"A rather long title", t + 39, true},
        {nullptr, 80, false},
        {nullptr, 150, false},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.title ? c.title : "no title");
        Widget *list = wList(Items(c.title, {"a"}));
        wSetPosition(list, 20, 100, c.width, 20);
        // The theme stays with the test, which uses it for the later rows and for the colours
        // below.
        wSetFreedArgs(list, FREED_THEME);
        wDrawConstruct(list, kept.theme);
        int width, left;
        if (!c.title) {
            width = c.width - 6;
            left = 20 + 3;
        } else {
            int tw = nSDL_GetStringWidth(kept.theme->font, c.title);
            width = 3 * c.width / 5;
            // Makes sure that the row takes the branch it was written for; another font width
            // could silently move it to the other one.
            ASSERT_EQ(width + tw + 8 >= c.width, c.titleTooWide);
            if (c.titleTooWide) width = c.width - tw - 9;
            left = 20 + c.width - width - 3;
        }
        Rgb frame = ColourRgb(Darker(kept.theme->fillColor, 60));
        // The box is 14 high, from y 103 to 116. Both frame corners are checked and then the
        // pixels just outside, so a box that is too wide fails as well.
        EXPECT_EQ(ScreenPixel(left, 103), frame);
        EXPECT_EQ(ScreenPixel(left + width - 1, 116), frame);
        EXPECT_EQ(ScreenPixel(left + 1, 104), ColourRgb(kept.theme->idleFillColor));
        EXPECT_NE(ScreenPixel(left - 1, 110), frame);
        EXPECT_NE(ScreenPixel(left + width, 110), frame);
        wCloseConstruct(list);
    }
}

// ---- The closed list ----

TEST_F(ListTest, EnterLeavesAClosedListWithOneAndArrowsDoNotOpenIt) {
    Widget *list = wList(Items("Fruit", {"Apple", "Pear"}));
    wConnect(list, Track);
    // The single event is the focus: Right and Down neither open the popup nor reach the callback.
    EXPECT_EQ(Drive(list, "right down enter"), 1);
    EXPECT_EQ(EventsOf(list), std::vector<int>({1}));
}

TEST_F(ListTest, ClickOpensThePopupOverTheValueBox) {
    KeptTheme kept;
    Widget *list = wList(Items(nullptr, {"Apple", "Pear"}));
    wSetFreedArgs(list, FREED_THEME);
    wConnect(list, Track);
    // Esc closes the popup and leaves the list its turn, so Enter is still needed to end it with
    // 1.
    std::string script = "click " + Shot("open") + " esc enter";
    EXPECT_EQ(Drive(list, script, kept.theme), 1);
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2}));
    SDL_Surface *shot = LoadShot("open");
    ASSERT_NE(shot, nullptr);
    Rgb frame = ColourRgb(Darker(kept.theme->fillColor, 60));
    // The width is the widest label plus 10, but at least that of the value box. Two rows of 10
    // and the frame make 22 lines, so the last one is kPopupY + 21.
    int width = std::max(WidestLabel(kept.theme, {"Apple", "Pear"}) + 10, kMinWidth);
    EXPECT_EQ(PixelAt(shot, kPopupX, kPopupY), frame);
    EXPECT_EQ(PixelAt(shot, kPopupX + width - 1, kPopupY + 21), frame);
    EXPECT_NE(PixelAt(shot, kPopupX + width, kPopupY + 10), frame);
    // The cursor bar on the first row, the popup's own fill on the second.
    EXPECT_EQ(PixelAt(shot, kPopupX + 1, kPopupY + 1), ColourRgb(Darker(kept.theme->itemCursorColor, 15)));
    EXPECT_EQ(PixelAt(shot, kPopupX + width - 2, kPopupY + 20), ColourRgb(kept.theme->itemCursorColor));
    SDL_FreeSurface(shot);
}

// The popup is as wide as the widest label in the wider of the two item
// fonts, whichever of them it is and whatever makes it wider.
TEST_F(ListTest, ThePopupTakesTheWiderOfTheItemFontsForEachLabel) {
    struct Case {
        const char *what;
        void (*change)(Theme *);
    } cases[] = {
        {"alike", [](Theme *) {}},
        {"a wider marked glyph", [](Theme *t) { t->markedItemFont->glyphWidths[Uint8('p')] = 30; }},
        {"a wider plain glyph", [](Theme *t) { t->itemFont->glyphWidths[Uint8('r')] = 25; }},
        {"marked spacing", [](Theme *t) { t->markedItemFont->charSpacing = 4; }},
        {"plain monospaced", [](Theme *t) { t->itemFont->monospaced = 1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        KeptTheme kept;
        c.change(kept.theme);
        Widget *list = wList(Items(nullptr, {"Apple", "Pear"}));
        wSetFreedArgs(list, FREED_THEME);
        std::string script = "click " + Shot("open") + " esc enter";
        EXPECT_EQ(Drive(list, script, kept.theme), 1);
        SDL_Surface *shot = LoadShot("open");
        ASSERT_NE(shot, nullptr);
        Rgb frame = ColourRgb(Darker(kept.theme->fillColor, 60));
        int width = std::max(WidestLabel(kept.theme, {"Apple", "Pear"}) + 10, kMinWidth);
        EXPECT_EQ(PixelAt(shot, kPopupX + width - 1, kPopupY + 21), frame);
        EXPECT_NE(PixelAt(shot, kPopupX + width, kPopupY + 10), frame);
        SDL_FreeSurface(shot);
    }
}

// The popup measures only the labels whose length leaves them room to be
// wider than the widest so far (or than the least width allows): over
// labels of every length around that bound, lines, titles of sub-menus,
// fonts that space, draw closer or monospace, least widths and scroll bars,
// it is exactly the popup of a theme whose fonts have one more glyph of
// width 255 that no label uses (which leaves no label short enough to pass
// over), and as wide as the widest label measured in full.
TEST_F(ListTest, ThePopupPassesOverLabelsTooShortToWidenItAndIsAsWideAsMeasuringAll) {
    const std::vector<std::vector<const char *>> labelSets = {
        {"a", "bb", "ccc"},
        {"Apple", "Pear", "A rather long label indeed", "x", "A rather long label"},
        {"short", "two\nlines, the second much longer", "mmmmmmmmmmmmm", "WWW"},
        {"", "a label far too wide for the screen to hold it whole, and wider still", "b", "c"},
        {"sub:a long title of a sub-menu", "sub:", "item", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"},
        // Short labels of the widest glyphs (the space is a whole cell), just
        // over what their length allows.
        {"a", " "},
        {"ab", "mm", "WWW"},
        {"ab", "   ", "WW"},
        {"ab", "iiiiiiiiiiii", "    "},
        {"ab", "mmmmmmmmmmmmm", "x"},
    };
    struct Fonts {
        const char *what;
        void (*change)(Theme *);
        bool plainMonospaced;
    } fonts[] = {
        {"default", [](Theme *) {}, false},
        {"plain spacing -3", [](Theme *t) { t->itemFont->charSpacing = -3; }, false},
        {"marked spacing 2", [](Theme *t) { t->markedItemFont->charSpacing = 2; }, false},
        {"a wide marked m", [](Theme *t) { t->markedItemFont->glyphWidths[Uint8('m')] = 14; }, false},
        {"plain monospaced", [](Theme *t) { t->itemFont->monospaced = 1; }, true},
        {"plain monospaced, marked narrow", [](Theme *t) {
             t->itemFont->monospaced = 1;
             memset(t->markedItemFont->glyphWidths, 4, sizeof t->markedItemFont->glyphWidths);
         }, true},
        {"spacing that cancels the advance", [](Theme *t) {
             t->itemFont->charSpacing = t->markedItemFont->charSpacing = -8;
         }, false},
    };
    struct Shape {
        int listWidth, visibleRows;
    } shapes[] = {{22, 0}, {40, 0}, {120, 2}, {300, 0}};
    for (const std::vector<const char *> &labels : labelSets)
        for (const Fonts &f : fonts)
            for (const Shape &shape : shapes) {
                SCOPED_TRACE(testing::Message() << labels[1] << ", " << f.what << ", list " << shape.listWidth
                                                << ", rows " << shape.visibleRows);
                SDL_Surface *shots[2] = {};
                int widest = 0;
                for (int measureAll = 0; measureAll < 2; ++measureAll) {
                    KeptTheme kept;
                    f.change(kept.theme);
                    if (measureAll) {
                        // Glyph 255 in a font that is not monospaced.
                        nSDL_Font *font = f.plainMonospaced ? kept.theme->markedItemFont : kept.theme->itemFont;
                        font->glyphWidths[255] = 255;
                    }
                    Menu *menu = wMenu(nullptr);
                    for (const char *label : labels) {
                        if (strncmp(label, "sub:", 4) != 0) {
                            wMenu_AddItem(menu, label);
                        } else {
                            Menu *sub = Items(*(label + 4) ? label + 4 : nullptr, {"inside"});
                            wMenu_AddMenu(menu, sub);
                        }
                        const char *text = strncmp(label, "sub:", 4) == 0 ? label + 4 : label;
                        widest = std::max(widest, WidestLabel(kept.theme, {text}));
                    }
                    Widget *list = wExList(menu, shape.visibleRows, 1);
                    wSetPosition(list, 10, 110, shape.listWidth, 20);
                    wSetFreedArgs(list, FREED_THEME);
                    Drive(list, "click " + Shot("popup") + " esc enter", kept.theme);
                    shots[measureAll] = LoadShot("popup");
                    ASSERT_NE(shots[measureAll], nullptr);
                }
                EXPECT_EQ(Differences(shots[0], shots[1], Rect(0, 0, 320, 240)), 0);
                // The width of the popup's rule over every label.
                const int box = shape.listWidth - 6;
                const bool scrolls = shape.visibleRows > 0 && shape.visibleRows < static_cast<int>(labels.size());
                const int width = std::min(std::max(widest + (scrolls ? 17 : 10), box), 320);
                const int x = 14 + width > 320 ? 320 - width : 14;
                KeptTheme kept;
                const Rgb frame = ColourRgb(Darker(kept.theme->fillColor, 60));
                EXPECT_EQ(PixelAt(shots[0], x, 114), frame);
                EXPECT_EQ(PixelAt(shots[0], x + width - 1, 114), frame);
                if (x + width < 320) {
                    EXPECT_NE(PixelAt(shots[0], x + width, 114), frame);
                }
                for (SDL_Surface *shot : shots) SDL_FreeSurface(shot);
            }
}

// With nothing to open, the click is reported like a key the list has no use for.
TEST_F(ListTest, ClickOnAListWithAnEmptyMenuIsAnUnhandledKey) {
    Widget *list = wList(wMenu("Nothing"));
    wConnect(list, Track);
    EXPECT_EQ(Drive(list, "click enter"), 1);
    std::vector<int> events = EventsOf(list);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), EVENT_FOCUS);
    // Everything after the focus must be a key event; the number depends on how many passes see
    // the click held.
    EXPECT_EQ(CountOf(events, EVENT_KEY), static_cast<int>(events.size()) - 1);
}

TEST_F(ListTest, ClosedListSendsAKeyEventOnEveryPassWhileAKeyIsHeld) {
    // A pass of the closed list reads the keypad far fewer than 50 times, so
    // a key held for 5,000 reads gives well over 100 events; Esc pressed
    // while the key is still held ends the turn all the same.
    struct Case {
        const char *script;
        int result;
    } cases[] = {{"a@5000 enter", 1}, {"+a ~5000 esc -a", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        ResetTracking();
        Widget *list = wList(Items("Fruit", {"Apple", "Pear"}));
        wConnect(list, Track);
        EXPECT_EQ(Drive(list, c.script), c.result);
        EXPECT_FALSE(wKeys_Exhausted());
        std::vector<int> events = EventsOf(list);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), EVENT_FOCUS);
        const int keys = CountOf(events, EVENT_KEY);
        EXPECT_GE(keys, 100);
        // A pass reads the keypad at least once, so there cannot be more events than reads.
        EXPECT_LE(keys, 5000);
        // The two kinds together account for the whole record, so no popup event slipped in.
        EXPECT_EQ(CountOf(events, EVENT_FOCUS) + keys, static_cast<int>(events.size()));
    }
}

TEST_F(ListTest, CallbackRefusingTheOpeningKeepsThePopupClosedAndEndsTheList) {
    KeptTheme kept;
    Widget *list = wList(Items(nullptr, {"Apple", "Pear"}));
    wSetFreedArgs(list, FREED_THEME);
    wConnect(list, Track);
    // The callback answers the next event 2 with 7. That event comes at the opening, and the
    // nonzero answer both stops it and becomes the turn's result, which is why the script needs no
    // Enter.
    AnswerNext(2, 7);
    EXPECT_EQ(Drive(list, "click", kept.theme), 7);
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2}));
}

TEST_F(ListTest, PopupWhoseScreenCopyCannotBeMadeIsNotOpened) {
    Widget *list = wList(Items(nullptr, {"Apple", "Pear"}));
    wConnect(list, Track);
    // The first allocation after the click is the copy of the screen under
    // the popup.
    OnEvent() = [](Widget *, int event) {
        // Armed at the focus event, before the click is handled.
        if (event == 1) padkit_FailAllocation(1);
    };
    EXPECT_EQ(Drive(list, "click enter"), 1);
    EXPECT_TRUE(padkit_AllocationFailed());
    // There is no event 2: the copy is tried before the opening is announced, so the callback does
    // not hear of a popup that could not be shown.
    EXPECT_EQ(EventsOf(list), std::vector<int>({1}));
}

// ---- The popup ----

TEST_F(ListTest, ThirtyEntryPopupShowsTwentyThreeRowsAndAScrollBar) {
    KeptTheme kept;
    Widget *list = wList(Numbered(nullptr, 30));
    wSetFreedArgs(list, FREED_THEME);
    wConnect(list, Track);
    // Makes 23 moves in all: 22 from the first row to the last visible one, and one more.
    std::string script = "click " + Shot("tall") + " " + Times(22, "down") + "down esc enter";
    Drive(list, script, kept.theme);

    // 10 x 23 + 2 = 232 pixels, moved up to end on the screen's last row.
    SDL_Surface *shot = LoadShot("tall");
    ASSERT_NE(shot, nullptr);
    int widest = 0;
    for (int i = 0; i < 30; ++i)
        widest = std::max(widest, WidestLabel(kept.theme, {("Item " + std::to_string(i)).c_str()}));
    // Adds 17 to the widest label where a popup without a scroll bar adds 10; the other 7 make
    // room for the bar.
    const int width = std::max(widest + 17, kMinWidth), top = 240 - 232;
    Rgb frame = ColourRgb(Darker(kept.theme->fillColor, 60));
    EXPECT_EQ(PixelAt(shot, kPopupX, top), frame);
    EXPECT_EQ(PixelAt(shot, kPopupX, 239), frame);
    EXPECT_NE(PixelAt(shot, kPopupX, top - 1), frame);
    // Scroll bar: track, thumb at the top, inner track below the thumb.
    const int bar = kPopupX + width - 10;
    EXPECT_EQ(PixelAt(shot, bar, top + 30), ColourRgb(kept.theme->boundsColor));
    EXPECT_EQ(PixelAt(shot, bar + 1, top + 20), ColourRgb(kept.theme->boundsInnerColor));
    EXPECT_EQ(PixelAt(shot, bar + 3, top + 200), ColourRgb(kept.theme->lineColor));
    SDL_FreeSurface(shot);

    // 22 moves reach the last row; the 23rd scrolls.
    const auto &seen = SeenEvents();
    // The focus, the opening and the moves each leave a record. The last is the 23rd move and the
    // one before it the 22nd, so they are read from the end.
    ASSERT_GE(seen.size(), 24u);
    EXPECT_EQ(seen[seen.size() - 2].cursor, 22);
    EXPECT_EQ(seen[seen.size() - 2].first, 0);
    // The cursor counts rows inside the popup, not entries: the current entry is first + cursor.
    // The scroll raises first to 1 and leaves the cursor on row 22, so the entry is 23.
    EXPECT_EQ(seen.back().cursor, 22);
    EXPECT_EQ(seen.back().first, 1);
}

// A visibleRows of 0 lets the popup choose its height: one row for each entry, up to 23.
struct WrapCase {
    const char *name;
    int entries;
    int visibleRows;
    const char *keys;
    int first;
    int cursor;
};

// Going up from the first entry lands on the last one, scrolled to the bottom row. With 30 entries
// and 23 rows that is entry 29 = 7 + 22; with 10 entries and 4 rows it is 9 = 6 + 3.
TEST_F(ListTest, CursorWrapsAtBothEndsUnlessCtrlIsHeld) {
    const WrapCase cases[] = {
        {"up from the top", 5, 0, "up", 0, 4},
        {"up in a tall popup", 30, 0, "up", 7, 22},
        {"up with four rows", 10, 4, "up", 6, 3},
        {"down from the bottom", 5, 0, "up down", 0, 0},
        {"ctrl up stays", 5, 0, "ctrl+up", 0, 0},
        {"ctrl down stays", 5, 0, "up ctrl+down", 0, 4},
    };
    for (const WrapCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResetTracking();
        KeptTheme kept;
        Widget *list = wExList(Numbered(nullptr, c.entries), c.visibleRows, 1);
        wSetFreedArgs(list, FREED_THEME);
        wConnect(list, Track);
        std::string script = std::string("click ") + c.keys + " " + Shot("wrap") + " esc enter";
        Drive(list, script, kept.theme);
        Seen last = LastSeen(2);
        EXPECT_EQ(last.first, c.first);
        EXPECT_EQ(last.cursor, c.cursor);
        // The current entry is drawn under the cursor bar on its row.
        int rows = c.visibleRows > 0 ? c.visibleRows : std::min(c.entries, 23);
        // The popup opens at 114 unless it would pass the bottom of the screen: 5 rows are 52 high
        // and stay there, 23 rows are 232 high and move up to 8.
        int top = std::min(kPopupY, 240 - (10 * rows + 2));
        SDL_Surface *shot = LoadShot("wrap");
        ASSERT_NE(shot, nullptr);
        Rgb bar = ColourRgb(Darker(kept.theme->itemCursorColor, 15));
        EXPECT_EQ(PixelAt(shot, kPopupX + 1, top + 1 + 10 * c.cursor), bar);
        // Row 0 has no row above it to compare with.
        if (c.cursor > 0) {
            EXPECT_NE(PixelAt(shot, kPopupX + 1, top + 1 + 10 * (c.cursor - 1)), bar);
        }
        SDL_FreeSurface(shot);
    }
}

// Top menu: "A", "Images" (x, y), "B".
Menu *Tree() {
    Menu *menu = wMenu("Top");
    wMenu_AddItem(menu, "A");
    wMenu_AddMenu(menu, Items("Images", {"x", "y"}));
    wMenu_AddItem(menu, "B");
    return menu;
}
// The sub-menu was added second, so it is items[1].
Menu *Images(Menu *tree) { return static_cast<Menu *>(tree->items[1]); }

// Starts from a choice in the sub-menu and makes a new one in the top menu, so the old flag has to
// be cleared in a menu that is not even open.
TEST_F(ListTest, SingleChoiceReplacesTheChoiceAnywhereInTheTreeAndFiresAction) {
    KeptTheme kept;
    Menu *menu = Tree();
    Widget *list = wList(menu);
    ASSERT_EQ(wList_SelectPath(list, "/Images/x"), 1);
    // FREED_MENU leaves the menu with the test, which reads its flags after the screen has closed
    // and then closes it itself.
    wSetFreedArgs(list, FREED_MENU | FREED_THEME);
    wConnect(list, Track);
    std::string script = "click down down click " + Shot("chosen") + " esc";
    Drive(list, script, kept.theme);
    // Focus, opening, two moves, the choice, and at last the Esc: the choice had already closed
    // the popup, so Esc reaches the list itself.
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2, 2, 2, 3, 4}));
    EXPECT_EQ(LastSeen(3).selectedCount, 1);
    EXPECT_EQ(wMenu_IsSelected(Images(menu), 0), 0);
    EXPECT_EQ(wMenu_IsSelected(menu, 2), 1);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(Images(menu)), 0);

    // The list is still active and shows the new value.
    SDL_Surface *shot = LoadShot("chosen");
    ASSERT_NE(shot, nullptr);
    int t = nSDL_GetStringWidth(kept.theme->font, "Top");
    // The title rule for W 80: 3 * 80 / 5 = 48, unless the title is 24 or more wide, in which case
    // the box shrinks to 80 - t - 9.
    int width = 48 + t + 8 >= 80 ? 80 - t - 9 : 48;
    int left = 120 + 80 - width - 3;
    // The list still has its turn when the shot is taken, hence the active colour.
    EXPECT_EQ(ValueDifferences(shot, Rect(120, 110, 80, 20), left, width, kept.theme->activeFillColor,
                               kept.theme, "B"),
              0);
    SDL_FreeSurface(shot);
    wMenu_Close(menu);
}

TEST_F(ListTest, SingleChoiceInASubMenuClosesEveryLevel) {
    KeptTheme kept;
    Menu *menu = Tree();
    Widget *list = wList(menu);
    wSetFreedArgs(list, FREED_MENU | FREED_THEME);
    wConnect(list, Track);
    // Down reaches "Images", Right opens it, Down moves to "y" and the click chooses it.
    std::string script = Shot("before") + " click down right down click " + Shot("after") + " enter";
    EXPECT_EQ(Drive(list, script, kept.theme), 1);
    // Open, down, sub-menu open, down, action.
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(wMenu_IsSelected(Images(menu), 1), 1);
    // The choice is reported with the sub-menu as the current menu, so a callback can tell where
    // it was made.
    EXPECT_EQ(LastSeen(3).menu, Images(menu));
    SDL_Surface *before = LoadShot("before"), *after = LoadShot("after");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    // No popup is left: only the value box changed.
    SDL_Rect everything = Rect(0, 0, 320, 240);
    int t = nSDL_GetStringWidth(kept.theme->font, "Top");
    int width = 48 + t + 8 >= 80 ? 80 - t - 9 : 48;
    int left = 120 + 80 - width - 3;
    SDL_Rect box = Rect(left, 113, width, 14);
    // Equal counts for the whole screen and for the box mean that no pixel outside the box
    // changed.
    EXPECT_EQ(Differences(before, after, everything),
              Differences(before, after, box));
    EXPECT_EQ(ValueDifferences(after, Rect(120, 110, 80, 20), left, width, kept.theme->activeFillColor,
                               kept.theme, "y"),
              0);
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
    wMenu_Close(menu);
}

// Takes copies of the screen from inside the callback, since the moments between closing a popup
// and the next drawing cannot be reached by a scripted shot.
TEST_F(ListTest, ScreenUnderAClosedPopupComesBackPixelForPixel) {
    Widget *list = wList(Tree());
    wConnect(list, Track);
    SDL_Surface *underTop = nullptr, *underSub = nullptr, *afterSub = nullptr, *afterTop = nullptr;
    int changes = 0;
    // Event 2 at an opening comes after the copy and before any drawing;
    // event 2 after Left comes after the sub-menu closed; event 3 after the
    // whole cascade closed.
    OnEvent() = [&](Widget *, int event) {
        if (event == 2) {
            // Event 2 comes in this order: opening, Down, sub-menu opening, return after Left, Up.
            // So the 1st, 3rd and 4th are the ones to copy.
            ++changes;
            if (changes == 1) underTop = CopyScreen();
            if (changes == 3) underSub = CopyScreen();
            if (changes == 4) afterSub = CopyScreen();
        }
        if (event == 3) afterTop = CopyScreen();
    };
    Drive(list, "click down right left up click esc");
    ASSERT_TRUE(underTop && underSub && afterSub && afterTop);
    SDL_Rect everything = Rect(0, 0, 320, 240);
    EXPECT_EQ(Differences(underSub, afterSub, everything), 0);
    // Holds although a choice was just made: event 3 is sent before the value box is drawn again.
    EXPECT_EQ(Differences(underTop, afterTop, everything), 0);
    // The popups did cover something.
    EXPECT_GT(Differences(underTop, underSub, everything), 0);
    for (SDL_Surface *s : {underTop, underSub, afterSub, afterTop}) SDL_FreeSurface(s);
}

// Left returns to the parent popup, where the turn of the cascade goes on; Esc drops all levels at
// once and returns to the closed list, which still needs Enter.
TEST_F(ListTest, LeftClosesOneLevelAndEscClosesThemAll) {
    Widget *list = wList(Tree());
    wConnect(list, Track);
    std::string script = Shot("before") + " click down " + Shot("top") + " right left " + Shot("back") +
                         " right esc " + Shot("closed") + " enter";
    EXPECT_EQ(Drive(list, script), 1);
    // Open, down, sub open, back after Left, sub open again; nothing after Esc.
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2, 2, 2, 2, 2}));
    SDL_Surface *before = LoadShot("before"), *top = LoadShot("top"), *back = LoadShot("back"),
                *closed = LoadShot("closed");
    ASSERT_TRUE(before && top && back && closed);
    SDL_Rect everything = Rect(0, 0, 320, 240);
    // Without this, shots that show no popup at all would satisfy the two comparisons below.
    EXPECT_GT(Differences(before, top, everything), 0);
    EXPECT_EQ(Differences(top, back, everything), 0);
    EXPECT_EQ(Differences(before, closed, everything), 0);
    for (SDL_Surface *s : {before, top, back, closed}) SDL_FreeSurface(s);
}

// The values index sideX in the test below, so the order here and there must agree.
enum Side { kRight, kLeft, kRightEdge };

struct SideCase {
    const char *name;
    Side side;
    int listX;
    int listW;
    const char *subLabel;
};

// A sub-menu overlaps its parent's right edge by 3 pixels. If it would pass x 320 it goes to the
// left, and if that starts at 0 or less it is pushed against the right edge. A list at x 0 and 80
// wide opens at 4; with a 74-wide popup the sub-menu starts at 4 + 74 - 3 = 75.
TEST_F(ListTest, SubMenuOpensRightElseLeftElseAgainstTheRightEdge) {
    const SideCase cases[] = {
        {"right", kRight, 0, 80, "s"},
        {"left", kLeft, 200, 110, "A wide label, wide"},
        {"right edge", kRightEdge, 60, 80, "A label too wide for either side"},
    };
    for (const SideCase &c : cases) {
        SCOPED_TRACE(c.name);
        KeptTheme kept;
        Menu *menu = wMenu(nullptr);
        wMenu_AddMenu(menu, Items("Sub", {c.subLabel}));
        wMenu_AddItem(menu, "a");
        Widget *list = wList(menu);
        wSetPosition(list, c.listX, 110, c.listW, 20);
        wSetFreedArgs(list, FREED_THEME);
        std::string script = "click right " + Shot("side") + " esc enter";
        Drive(list, script, kept.theme);

        const int box = c.listW - 6;
        // The value box's left edge plus 1, which comes to listX + 4 for a list without a title.
        const int x = c.listX + c.listW - box - 2;
        const int width = std::max(WidestLabel(kept.theme, {"Sub", "a"}) + 10, box);
        // Capped at the width of the screen, so 320 - subWidth cannot become negative.
        const int subWidth = std::min(std::max(WidestLabel(kept.theme, {c.subLabel}) + 10, box), 320);
        int subX = x + width - 3;
        if (subX + subWidth > 320) {
            subX = x - subWidth;
            if (subX <= 0) subX = 320 - subWidth;
        }
        const int sideX[] = {x + width - 3, x - subWidth, 320 - subWidth};
        // Confirms that the label's width in this font really leads to the side the row is named
        // after.
        ASSERT_EQ(subX, sideX[c.side]);

        SDL_Surface *shot = LoadShot("side");
        ASSERT_NE(shot, nullptr);
        Rgb frame = ColourRgb(Darker(kept.theme->fillColor, 60));
        EXPECT_EQ(PixelAt(shot, subX, kPopupY), frame);
        EXPECT_EQ(PixelAt(shot, subX + subWidth - 1, kPopupY + 11), frame);
        EXPECT_EQ(PixelAt(shot, subX + 1, kPopupY + 1), ColourRgb(Darker(kept.theme->itemCursorColor, 15)));
        EXPECT_EQ(PixelAt(shot, subX + subWidth - 2, kPopupY + 10), ColourRgb(Darker(kept.theme->itemCursorColor, 15)));
        SDL_FreeSurface(shot);
    }
}

// The sub-menu at the screen's edges: it stays right while its right edge is
// at most the screen's; it goes left while its left edge would be at least 1,
// and against the right edge of the screen from 0.
TEST_F(ListTest, SubMenuAtTheExactEdgesOfTheScreen) {
    const char *narrow = "s", *wide = "A label wide enough for the left";
    for (int edge : {0, 1})
        for (const char *subLabel : {narrow, wide}) {
            SCOPED_TRACE(std::string(subLabel) + (edge ? ", one pixel past" : ", at the edge"));
            KeptTheme kept;
            const int listW = 80, box = listW - 6;
            const int width = std::max(WidestLabel(kept.theme, {"Sub", "a"}) + 10, box);
            const int subWidth = std::min(std::max(WidestLabel(kept.theme, {subLabel}) + 10, box), 320);
            // The popup at x = listX + 4; the sub-menu 3 pixels into its right side.
            int listX, expected;
            if (subLabel == narrow) {
                listX = 320 + edge - subWidth - (4 + width - 3);
                expected = edge ? listX + 4 - subWidth : listX + 4 + width - 3;
            } else {
                ASSERT_GT(2 * subWidth + width - 3, 320) << "too narrow to open on the left";
                ASSERT_LE(subWidth + 76, 320) << "too wide for the list to fit the screen";
                listX = subWidth + edge - 4;
                expected = edge ? 1 : 320 - subWidth;
            }
            Menu *menu = wMenu(nullptr);
            wMenu_AddMenu(menu, Items("Sub", {subLabel}));
            wMenu_AddItem(menu, "a");
            Widget *list = wList(menu);
            wSetPosition(list, listX, 110, listW, 20);
            wSetFreedArgs(list, FREED_THEME);
            Drive(list, "click right " + Shot("edge") + " esc enter", kept.theme);
            SDL_Surface *shot = LoadShot("edge");
            ASSERT_NE(shot, nullptr);
            const Rgb frame = ColourRgb(Darker(kept.theme->fillColor, 60));
            EXPECT_EQ(PixelAt(shot, expected, kPopupY), frame) << expected;
            EXPECT_EQ(PixelAt(shot, expected + subWidth - 1, kPopupY + 11), frame) << expected;
            EXPECT_EQ(PixelAt(shot, expected + 1, kPopupY + 1), ColourRgb(Darker(kept.theme->itemCursorColor, 15)));
            SDL_FreeSurface(shot);
        }
}

// ---- Multiple choice ----

TEST_F(ListTest, MultipleChoiceStopsAtTheLimitUntilAnItemIsDeselected) {
    Menu *menu = Numbered(nullptr, 4);
    // At most two items may be selected at a time.
    Widget *list = wExList(menu, 0, 2);
    wSetFreedArgs(list, FREED_MENU);
    wConnect(list, Track);
    // Select 0 and 1; 2 is refused; deselect 1; now 2 is taken.
    Drive(list, "click click down click down click up click down click esc enter");
    // Five clicks fall on items, but the refused one sends no event: two selections, one
    // deselection and the last selection make four.
    EXPECT_EQ(CountOf(EventsOf(list), 3), 4);
    EXPECT_EQ(wMenu_IsSelected(menu, 0), 1);
    EXPECT_EQ(wMenu_IsSelected(menu, 1), 0);
    EXPECT_EQ(wMenu_IsSelected(menu, 2), 1);
    EXPECT_EQ(LastSeen(3).selectedCount, 2);
    wMenu_Close(menu);
}

TEST_F(ListTest, EnterInAMultipleChoicePopupFiresActionAndChangesNothing) {
    Menu *menu = Numbered(nullptr, 4);
    Widget *list = wExList(menu, 0, 0);
    wSetFreedArgs(list, FREED_MENU);
    wConnect(list, Track);
    // Enter confirms and closes the popup, so the Esc after it reaches the closed list and ends
    // its turn with 0.
    EXPECT_EQ(Drive(list, "click down enter esc"), 0);
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2, 2, 3, 4}));
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(menu), 0);
    EXPECT_EQ(LastSeen(3).selectedCount, 0);
    wMenu_Close(menu);
}

// Enter is tested before Click: pressed together in a multiple-choice popup
// they confirm, as Enter alone does, instead of toggling the item.
TEST_F(ListTest, EnterWithClickInAMultipleChoicePopupConfirmsWithoutSelecting) {
    Menu *menu = Numbered(nullptr, 4);
    Widget *list = wExList(menu, 0, 0);
    wSetFreedArgs(list, FREED_MENU);
    wConnect(list, Track);
    // The first click opens the popup; the chord is pressed with the cursor on the first item,
    // which must stay unselected.
    Drive(list, "click click+enter esc");
    EXPECT_EQ(CountOf(EventsOf(list), 3), 1);
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(menu), 0);
    EXPECT_EQ(LastSeen(3).selectedCount, 0);
    wMenu_Close(menu);
}

TEST_F(ListTest, NegativeLimitFiresActionWithoutSelecting) {
    Menu *menu = Numbered(nullptr, 3);
    Widget *list = wExList(menu, 0, -1);
    wSetFreedArgs(list, FREED_MENU);
    wConnect(list, Track);
    Drive(list, "click click esc enter");
    // No event follows the 3: the popup is still open after the click, so Esc closes it and Enter
    // then ends the turn.
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(wMenu_HasSelectedItemOrMenu(menu), 0);
    wMenu_Close(menu);
}

// ---- Replacing the menu ----

struct SetMenuCase {
    const char *name;
    bool box;
    int visibleRows;
    int first;
    int cursor;
    int newCount;
    int expectFirst;
    int expectCursor;
};

TEST_F(ListTest, SetMenuClampsTheCursorToTheNewMenu) {
    const SetMenuCase cases[] = {
        {"list, entry 7 of 3", false, 0, 0, 7, 3, 0, 2},
        {"list, scrolled", false, 4, 5, 2, 3, 0, 2},
        {"box of 2 rows", true, 2, 4, 1, 3, 1, 1},
        {"box of 1 row", true, 1, 6, 0, 3, 2, 0},
        {"entry still there", false, 0, 0, 1, 3, 0, 1},
        {"at the top", true, 4, 0, 0, 0, 0, 0},
        {"empty new menu", false, 0, 0, 5, 0, 0, 0},
    };
    for (const SetMenuCase &c : cases) {
        SCOPED_TRACE(c.name);
        Widget *list = c.box ? wBoxList(Numbered(nullptr, 10), c.visibleRows, 1)
                             : wExList(Numbered(nullptr, 10), c.visibleRows, 1);
        Args(list)->first = c.first;
        Args(list)->cursor = c.cursor;
        Menu *next = Numbered(nullptr, c.newCount);
        if (c.newCount > 0) wMenu_SelectItem(next, 0);
        wList_SetMenu(list, next);  // no construct: the old menu is freed
        EXPECT_EQ(Args(list)->first, c.expectFirst);
        EXPECT_EQ(Args(list)->cursor, c.expectCursor);
        EXPECT_EQ(Args(list)->menu, next);
        EXPECT_EQ(Args(list)->currentMenu, next);
        EXPECT_EQ(Args(list)->selectedCount, 0);
        EXPECT_EQ(wMenu_HasSelectedItemOrMenu(next), 0);
        wMenu_Close(next);
        free(list->args);
        free(list);
    }
}

// The items of a replaced menu may still be in use while the list is shown, so the old menus are
// kept until the screen closes.
TEST_F(ListTest, SetMenuWhileShownHandsTheOldMenuToTheScreen) {
    Widget *list = wList(Tree());
    wConnect(list, Track);
    ASSERT_EQ(wList_SelectPath(list, "/B"), 1);
    // Replaced twice while the list is shown, and once with its own menu.
    OnEvent() = [](Widget *widget, int event) {
        if (event == 1) {
            wList_SetMenu(widget, Items("New", {"one", "two"}));
            wList_SetMenu(widget, Tree());
            // Setting the same menu again must not hand it over as an old one: it would be freed
            // along with them while still being the list's menu.
            wList_SetMenu(widget, Args(widget)->menu);
        }
    };
    EXPECT_EQ(Drive(list, "click down down click enter"), 1);
    EXPECT_EQ(EventsOf(list), std::vector<int>({1, 2, 2, 2, 3}));
    // The choice of "/B" went with the first menu; just the one made by the last click counts.
    EXPECT_EQ(LastSeen(3).selectedCount, 1);
}

TEST_F(ListTest, SetMenuIgnoresNullArgumentsAndOtherKinds) {
    Menu *menu = Numbered(nullptr, 2);
    Widget *list = wList(menu);
    wList_SetMenu(list, nullptr);
    EXPECT_EQ(Args(list)->menu, menu);
    // With no list to take it, the menu must stay untouched; it still belongs to the first list.
    wList_SetMenu(nullptr, menu);
    Widget *other = wList(Numbered(nullptr, 1));
    // Changes the type alone, so the args are still a list's: the refusal has to come from the
    // kind check.
    other->type = WIDGET_BOX_EXPLORER;
    Menu *kept = Numbered(nullptr, 1);
    wList_SetMenu(other, kept);
    EXPECT_NE(Args(other)->menu, kept);
    // A refused menu remains the caller's, so the test closes it as well as the one the widget
    // kept.
    wMenu_Close(kept);
    wMenu_Close(Args(other)->menu);
    free(other->args);
    free(other);
    wMenu_Close(menu);
    free(list->args);
    free(list);
}

TEST_F(ListTest, SetMenuRefusesASubMenuOfAnyTree) {
    // A sub-menu of the list's own menu would be freed with the old tree and
    // then shown; one of another tree would be freed twice.
    Menu *menu = Numbered("own", 2);
    Menu *sub = Numbered("sub", 1);
    ASSERT_EQ(wMenu_AddMenu(menu, sub), menu);
    Widget *list = wList(menu);
    ASSERT_NE(list, nullptr);
    wList_SetMenu(list, sub);
    EXPECT_EQ(Args(list)->menu, menu);
    // Both pointers must stay on the old menu; changing one of them would leave the list showing a
    // menu it does not hold.
    EXPECT_EQ(Args(list)->currentMenu, menu);
    Widget *layout = wBasicLayout(0);
    wAddWidget(layout, list);
    EXPECT_EQ(Drive(layout, "enter"), 1);  // frees the menu once
}

TEST_F(ListTest, SetMenuKeepsTheOldMenuWhenTheRegistryCannotTakeIt) {
    Menu *old = Numbered("old", 3);
    Menu *next = Numbered("next", 2);
    Widget *list = wList(old);
    // With a construct in place the old menu cannot be freed at once: it has to be entered in the
    // registry, which needs memory.
    ASSERT_NE(wNewConstruct(list), nullptr);
    // Fails this allocation and those after it, so a second attempt inside the call cannot succeed
    // either.
    padkit_FailAllocationsFrom(1);
    wList_SetMenu(list, next);
    padkit_FailAllocation(0);
    EXPECT_EQ(Args(list)->menu, old);
    // Nothing was registered: the old menu is still in use and must not be freed as a replaced
    // one.
    EXPECT_EQ(list->construct->eltCount, 0);
    // The refused menu stayed with the caller, and the list can take it once there is memory
    // again.
    wList_SetMenu(list, next);
    EXPECT_EQ(Args(list)->menu, next);
    wConstruct_DontSaveImage(list->construct);
    wCloseConstruct(list);
}

// Lists sharing one menu (a tree with a sub-menu), a box list and a list of
// its own: every menu is handed over by the close.
Widget *ListsScreen() {
    Widget *layout = wBasicLayout(0);
    // Two lists hold this menu, so both of them hand it over at the close and it must still be
    // freed once.
    Menu *shared = Numbered("shared", 3);
    wMenu_AddMenu(shared, Numbered("sub", 2));
    wAddWidget(layout, wList(shared));
    wAddWidget(layout, wList(shared));
    wAddWidget(layout, wBoxList(Numbered("box", 4), 3, 1));
    wAddWidget(layout, wList(Numbered("own", 1)));
    return layout;
}

TEST_F(ListTest, ClosingLosesNoMenuWhateverAllocationFails) {
    // The function is passed, not a widget, because closing uses up the screen and the next run
    // needs a new one. Both a drawn screen and one closed without drawing are walked.
    for (bool draw : {true, false}) EXPECT_GT(WalkCloseFailures(ListsScreen, draw), 0) << draw;
}

TEST_F(ListTest, TitleTooLongForTheListStaysInsideIt) {
    Widget *list = wList(Numbered("A title far too long for the list that shows it", 2));
    ASSERT_NE(list, nullptr);
    wSetPosition(list, 120, 100, 60, 20);
    // Starts at -1, so a value the helper did not set fails the check for 0.
    long afterClose = -1;
    EXPECT_EQ(InkOutsideWidget(list, Rgb{10, 200, 10}, &afterClose), 0);
    EXPECT_EQ(afterClose, 0);
}

// ---- Construction ----

TEST_F(ListTest, ConstructorGivesTheListItsFieldsAndRefusesANullMenu) {
    // A list cannot exist without a menu, so both constructors answer null.
    EXPECT_EQ(wList(nullptr), nullptr);
    EXPECT_EQ(wExList(nullptr, 3, 2), nullptr);
    Menu *menu = Numbered("T", 2);
    wMenu_SelectItem(menu, 1);
    Widget *list = wExList(menu, 3, 2);
    ASSERT_NE(list, nullptr);
    ListArgs *args = Args(list);
    EXPECT_EQ(args->menu, menu);
    EXPECT_EQ(args->currentMenu, menu);
    EXPECT_EQ(args->visibleRows, 3);
    EXPECT_EQ(args->maxSelectable, 2);
    // The count starts at 0 although an item is already selected: unlike wList_SetMenu, the
    // constructor neither counts nor clears the flags.
    EXPECT_EQ(args->selectedCount, 0);
    // The menu's flags are left as they were.
    EXPECT_EQ(wMenu_IsSelected(menu, 1), 1);
    wMenu_Close(menu);
    free(list->args);
    free(list);
}

TEST_F(ListTest, ConstructorKeepsNothingWhenMemoryRunsOut) {
    // One menu serves all the runs, so a constructor that fails must leave it alone; freeing it
    // would break the next run and the close at the end.
    Menu *menu = Numbered(nullptr, 2);
    long made = WalkAllocationFailures([&](long) {
        Widget *list = wExList(menu, 0, 1);
        if (padkit_AllocationFailed()) {
            EXPECT_EQ(list, nullptr);
        } else {
            ASSERT_NE(list, nullptr);
            // Frees the args and the record but not the menu, which the next run uses again.
            free(list->args);
            free(list);
        }
    });
    // Shows that the walk did make an allocation fail, so the null check above was put to use.
    EXPECT_GT(made, 0);
    wMenu_Close(menu);
}
