// The text engine: the greedy wrap by pixel width, its invariants, fonts too
// wide for a row, the drawing of rows, and a layout that runs out of memory.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "screen_helpers.h"
#include "support/padkit_test.h"
#include "text/relayout.h"

namespace {

using TextBodyTest = ScreenTest;

// A font record for layout only: every character `advance` pixels wide.
nSDL_Font FixedFont(int advance, int spacing = 0) {
    nSDL_Font font{};
    memset(font.glyphWidths, advance, sizeof font.glyphWidths);
    font.charSpacing = spacing;
    return font;
}

using Rows = std::vector<std::pair<int, int>>;  // (start index, length)

Rows Layout(nSDL_Font *font, int width, const std::string &text) {
    TextBody body = getTextBody(font, width, text.c_str());
    Rows rows;
    for (int i = 0; i < body.count; ++i)
        rows.push_back({static_cast<int>(body.rows[i].start - text.c_str()), body.rows[i].length});
    if (body.count == 0) {
        EXPECT_EQ(body.rows, nullptr);
    }
    free(body.rows);
    return rows;
}

// P: the paragraph mark.
std::string P(std::string text) {
    for (char &c : text)
        if (c == 'P') c = PADKIT_PARAGRAPH_MARK;
    return text;
}

TEST_F(TextBodyTest, WrapsByWordsCutsLongWordsAndBreaksAtMarks) {
    nSDL_Font font = FixedFont(8);
    struct Case {
        std::string text;
        int width;
        Rows rows;
    } cases[] = {
        {"hello world", 60, {{0, 5}, {6, 5}}},
        {"a", 19, {}},
        {"a", 20, {{0, 1}}},
        {"abcdefgh", 64, {{0, 7}, {7, 1}}},  // exactly as wide does not fit
        {"abcdefgh", 65, {{0, 8}}},
        {"hello ", 40, {{0, 4}, {4, 2}}},  // the cut word's rest continues the row
        {"ab cdefghijklmnop qr", 40, {{0, 2}, {3, 4}, {7, 4}, {11, 4}, {15, 2}, {18, 2}}},
        {" abcdefgh", 40, {{0, 4}, {4, 4}, {8, 1}}},  // a leading space is part of the word
        {"ab   cd", 24, {{0, 2}, {3, 1}, {5, 2}}},     // one space consumed per wrap
        {"aaaa ", 33, {{0, 4}, {5, 0}}},              // the empty row after a final wrap
        {P("abPPcd"), 100, {{0, 2}, {3, 0}, {4, 2}}},
        {P("P"), 100, {{0, 0}, {1, 0}}},
        {P("Pab"), 100, {{0, 0}, {1, 2}}},
        {P("abP"), 100, {{0, 2}, {3, 0}}},
        {P("lb Pq"), 23, {{0, 2}, {3, 0}, {4, 1}}},
        {"a\nb", 100, {{0, 1}, {2, 1}}},  // a line feed breaks like the mark
        {"\n\n", 100, {{0, 0}, {1, 0}, {2, 0}}},
        {"", 100, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.width);
        EXPECT_EQ(Layout(&font, c.width, c.text), c.rows);
    }
    EXPECT_EQ(getTextBody(&font, 100, nullptr).count, 0);
    EXPECT_EQ(getTextBody(nullptr, 100, "a").count, 0);
}

// The invariants the text widget's cursor arithmetic relies on.
void ExpectInvariants(nSDL_Font *font, int width, const std::string &text) {
    SCOPED_TRACE(testing::Message() << '"' << text << "\" at " << width);
    TextBody body = getTextBody(font, width, text.c_str());
    ASSERT_GT(body.count, 0);
    const char *begin = text.c_str(), *end = begin + text.size();
    EXPECT_EQ(body.rows[0].start, begin);
    EXPECT_EQ(body.rows[body.count - 1].start + body.rows[body.count - 1].length, end);
    for (int i = 0; i < body.count; ++i) {
        const TextRow &row = body.rows[i];
        std::string chars(row.start, row.length);
        if (row.length > 1) {
            EXPECT_LT(nSDL_GetStringWidth(font, chars.c_str()), width) << i;
        }
        EXPECT_EQ(chars.find_first_of("\n\x15"), std::string::npos) << i;
        if (i + 1 == body.count) continue;
        const char *after = row.start + row.length, *next = body.rows[i + 1].start;
        ASSERT_TRUE(next == after || next == after + 1) << i;
        if (next == after + 1)
            EXPECT_TRUE(*after == ' ' || *after == PADKIT_PARAGRAPH_MARK || *after == '\n') << i;
        else
            EXPECT_GT(row.length, 0) << i;  // a cut row is never empty
    }
    free(body.rows);
}

TEST_F(TextBodyTest, EveryLayoutKeepsItsInvariantsWithRealAndOddFonts) {
    nSDL_Font *regular = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    ASSERT_NE(regular, nullptr);
    nSDL_Font wide = FixedFont(32);         // one character is wider than a row of 20
    nSDL_Font tight = FixedFont(6, -7);     // every character narrows the line
    nSDL_Font spaced = FixedFont(3, 5);
    const std::string texts[] = {
        "The quick brown fox jumps over the lazy dog",
        P("  two  spaces P P and marks PP at the endP"),
        "averyveryverylongwordthatneverfits and more",
        "a b c d e f g h i j k l m n o p",
        "x\ny z\n",
    };
    for (nSDL_Font *font : {regular, &wide, &tight, &spaced})
        for (const std::string &text : texts)
            for (int width : {20, 33, 64, 145, 300}) ExpectInvariants(font, width, text);
    nSDL_FreeFont(regular);
}

// Laid out again after an edit from the rows before, a text has the rows a
// layout of the whole text gives, after every one of many random edits:
// characters and spaces typed, marks and line feeds, words too long for a
// row, runs removed, at the start, inside and at the end, in real and odd
// fonts and at several widths. Edits in the first row, or that change too
// many rows, are laid out whole by the caller; most are not.
TEST_F(TextBodyTest, LayingOutAgainAfterAnEditGivesTheRowsOfTheWholeLayout) {
    nSDL_Font *regular = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    ASSERT_NE(regular, nullptr);
    nSDL_Font wide = FixedFont(32);
    nSDL_Font tight = FixedFont(6, -7);
    nSDL_Font spaced = FixedFont(3, 5);
    const char pieces[] = "aaaaabcdefgh      \x15\n";
    unsigned seed = 12345;
    auto random = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    long relaid = 0, edits = 0;
    for (nSDL_Font *font : {regular, &wide, &tight, &spaced}) {
        for (int width : {20, 33, 64, 145}) {
            std::vector<char> buffer(4096, '\0');
            std::string text;
            for (int i = 0; i < 600; ++i) text += pieces[random(sizeof pieces - 1)];
            memcpy(buffer.data(), text.c_str(), text.size() + 1);
            TextBody body = getTextBody(font, width, buffer.data());
            for (int step = 0; step < 300; ++step) {
                // An edit: up to 3 characters removed, up to 3 typed.
                const int length = static_cast<int>(strlen(buffer.data()));
                const int at = static_cast<int>(random(static_cast<unsigned>(length) + 1));
                int removed = static_cast<int>(random(4));
                if (at + removed > length) removed = length - at;
                const int inserted = static_cast<int>(random(4));
                std::string typed;
                for (int i = 0; i < inserted; ++i) typed += pieces[random(sizeof pieces - 1)];
                if (length - removed + inserted >= 4000 || length - removed + inserted == 0) continue;
                memmove(buffer.data() + at + inserted, buffer.data() + at + removed,
                        static_cast<size_t>(length - at - removed + 1));
                memcpy(buffer.data() + at, typed.data(), static_cast<size_t>(inserted));
                ++edits;
                if (padkit::Relayout(font, width, buffer.data(), &body, at, removed, inserted)) {
                    ++relaid;
                } else {
                    free(body.rows);
                    body = getTextBody(font, width, buffer.data());
                }
                const std::string now = buffer.data();
                Rows rows;
                for (int i = 0; i < body.count; ++i)
                    rows.push_back({static_cast<int>(body.rows[i].start - buffer.data()), body.rows[i].length});
                ASSERT_EQ(rows, Layout(font, width, now)) << "width " << width << ", step " << step << ": "
                                                          << at << " -" << removed << " +" << inserted;
            }
            free(body.rows);
        }
    }
    nSDL_FreeFont(regular);
    EXPECT_GT(relaid, edits / 2);
}

TEST_F(TextBodyTest, AFontWiderThanTheRowStillPutsOneCharacterOnEachRow) {
    nSDL_Font wide = FixedFont(32);
    EXPECT_EQ(Layout(&wide, 20, "ab c"), (Rows{{0, 1}, {1, 1}, {3, 1}}));
    nSDL_Font shrinking = FixedFont(2, -10);
    EXPECT_EQ(Layout(&shrinking, 20, "abcdef"), (Rows{{0, 6}}));
}

// The pixels of a region of the screen.
std::vector<Rgb> Pixels(SDL_Rect area) {
    std::vector<Rgb> pixels;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) pixels.push_back(ScreenPixel(x, y));
    return pixels;
}

void Clear(SDL_Surface *screen) { SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255)); }

TEST_F(TextBodyTest, ARowDrawsExactlyItsCharactersAndLeavesAConstantTextAlone) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    ASSERT_NE(font, nullptr);
    const SDL_Rect area{0, 0, 320, 30};
    // Longer than one drawing chunk, so the parts must join where the
    // platform would draw them.
    std::string longRow(200, 'i');
    longRow.replace(120, 10, "WMWMWMWMWM");
    struct Case {
        const char *text;
        int start, length;
    } cases[] = {{"abcdef", 1, 3}, {"hello world", 0, 5}, {longRow.c_str(), 0, 200}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Clear(screen);
        DrawClippedStr(screen, font, 4, 10, std::string(c.text + c.start, c.length).c_str());
        const std::vector<Rgb> expected = Pixels(area);
        Clear(screen);
        const std::string before = c.text;
        TextRow row{const_cast<char *>(c.text) + c.start, c.length};
        DrawTextRow(screen, font, 4, 10, &row);
        EXPECT_EQ(Pixels(area), expected);
        EXPECT_EQ(before, c.text);
    }
    // A text in read-only memory: writing a terminator into it would crash.
    static const char kConstant[] = "constant text";
    TextBody body = getTextBody(font, 40, kConstant);
    ASSERT_GT(body.count, 1);
    DrawTextBody(screen, font, 0, 0, &body, 0, body.count);
    EXPECT_STREQ(kConstant, "constant text");
    free(body.rows);
    nSDL_FreeFont(font);
}

TEST_F(TextBodyTest, DrawsTheRequestedRowsTenPixelsApartAndNeverPastTheLast) {
    nSDL_Font *font = nSDL_LoadFont(NSDL_FONT_THIN, 0, 0, 0);
    ASSERT_NE(font, nullptr);
    const char *text = "one two six";
    TextBody body = getTextBody(font, 22, text);
    ASSERT_EQ(body.count, 3);
    const SDL_Rect area{0, 0, 100, 60};
    const Rgb ink = Stored(0, 0, 0);
    struct Case {
        int first, count;
        std::vector<const char *> drawn;  // rows expected at y 5, 15, ...
    } cases[] = {
        {2, 5, {"six"}},
        {0, 2, {"one", "two"}},
        {1, 9, {"two", "six"}},
        {0, 0, {}},
        {-1, 3, {}},
        {3, 1, {}},
        {4, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " count " << c.count);
        Clear(screen);
        for (size_t i = 0; i < c.drawn.size(); ++i)
            DrawClippedStr(screen, font, 7, 5 + 10 * static_cast<int>(i), c.drawn[i]);
        const std::vector<Rgb> expected = Pixels(area);
        Clear(screen);
        DrawTextBody(screen, font, 7, 5, &body, c.first, c.count);
        EXPECT_EQ(Pixels(area), expected);
        if (c.drawn.empty()) {
            EXPECT_EQ(ScreenInk(area, ink).w, 0);
        }
    }
    free(body.rows);
    nSDL_FreeFont(font);
}

TEST_F(TextBodyTest, ALayoutThatCannotGrowKeepsTheRowsMadeSoFar) {
    nSDL_Font font = FixedFont(8);
    // 30 one-word rows: the array grows more than once.
    std::string text;
    for (int i = 0; i < 30; ++i) text += "word ";
    text.pop_back();
    const Rows all = Layout(&font, 40, text);
    ASSERT_EQ(all.size(), 30u);
    WalkAllocationFailures([&](long failing) {
        TextBody body = getTextBody(&font, 40, text.c_str());
        if (padkit_AllocationFailed()) {
            EXPECT_LT(body.count, 30) << failing;
        } else {
            EXPECT_EQ(body.count, 30);
        }
        for (int i = 0; i < body.count; ++i)
            EXPECT_EQ(body.rows[i].start - text.c_str(), all[i].first) << failing;
        free(body.rows);
    });
}

}  // namespace
