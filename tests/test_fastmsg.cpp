// The transient message: its formatter, its line wrapping, the box it shows,
// the screen it puts back and the keys it waits for.
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/fastmsg.h"
#include "support/padkit_test.h"

namespace {

// Runs the formatter through a real variadic call, as a caller of the message would. The returned
// buffer belongs to the caller, so it is copied into a string and released with free. A null
// result becomes the text "<null>", which lets the tests compare every outcome as a string.
std::string Format(const char *format, ...) {
    va_list args;
    va_start(args, format);
    char *text = padkit::FormatMessage(format, args);
    va_end(args);
    std::string out = text ? text : "<null>";
    free(text);
    return out;
}

// The lines the message box would show for `text`.
std::vector<std::string> Wrap(nSDL_Font *font, std::string text) {
    // WrapLines gets a writable, null-terminated copy, so the caller's string can be compared with
    // the copy afterwards. The added terminator also means that an empty text still has one valid
    // byte to point at.
    std::vector<char> bytes(text.begin(), text.end());
    bytes.push_back('\0');
    int capacity = padkit::MaxWrappedLines(bytes.data());
    std::vector<padkit::TextLine> spans(capacity);
    int count = padkit::WrapLines(font, bytes.data(), padkit::kFastMsgLineWidth, spans.data(),
                                  capacity);
    // The spans array holds only capacity entries. A larger count fails here, and the loop below
    // stops at capacity as well, so such a failure does not turn into a read past the end.
    EXPECT_LE(count, capacity);
    EXPECT_EQ(std::string(bytes.data()), text) << "the text must come back unchanged";
    std::vector<std::string> lines;
    for (int i = 0; i < count && i < capacity; ++i)
        lines.push_back(text.substr(spans[i].start, spans[i].length));
    // The spans are offsets and lengths into the text, so the lines are cut from the original
    // string and not from the copy.
    return lines;
}

// A word of repeated letters at least `pixels` wide in the font.
std::string WordOfWidth(nSDL_Font *font, int pixels, char letter) {
    // Adds one letter at a time, so the result passes the wanted width by less than one letter.
    // The letter must have a width above zero in this font, or the loop would not end.
    std::string word;
    while (nSDL_GetStringWidth(font, word.c_str()) < pixels) word += letter;
    return word;
}

// A saved screenshot in the video surface's format (null when missing).
SDL_Surface *LoadShot(const std::string &path) {
    SDL_Surface *loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return nullptr;
    // PixelAt results are compared with pixels of the screen and of its copy, so the loaded bitmap
    // must first take the same pixel format. The caller frees the returned surface.
    SDL_Surface *converted = SDL_ConvertSurface(loaded, SDL_GetVideoSurface()->format, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// Expected colours of the box's fill, outer frame, inner frame and text. They go through Stored
// before being compared with a pixel read by PixelAt.
const Rgb kFill{250, 190, 146}, kOuter{136, 0, 21}, kInner{207, 22, 22}, kInk{35, 0, 0};

// Columns of the shot holding ink of the message in rows [top, top + 8).
void InkSpan(SDL_Surface *shot, int top, int *left, int *right) {
    *left = 1000;
    *right = -1;
    // Without any ink the span stays at left 1000 and right -1, values that fail the callers'
    // bounds, so missing text cannot pass as well-placed text.
    Rgb ink = Stored(kInk.r, kInk.g, kInk.b);
    for (int y = top; y < top + 8; ++y)
        for (int x = 0; x < shot->w; ++x)
            if (PixelAt(shot, x, y) == ink) {
                if (x < *left) *left = x;
                if (x > *right) *right = x;
            }
}

// Gives each test a painted screen, a copy of that picture and a font for measuring. The tests
// show a message and then compare both the drawing surface and the display with the copy.
class FastMsgTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base class goes first because the code below draws on its screen; TearDown runs in
        // the opposite order.
        ScreenTest::SetUp();
        font = nSDL_LoadFont(NSDL_FONT_TINYTYPE, 35, 0, 0);
        ASSERT_NE(font, nullptr);
        // A picture the message covers and must give back.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 20, 90, 160));
        // The stripe covers rows 100 to 139, where short messages appear, so a box lies over more
        // than one colour and a restore with a single flat colour would show up.
        SDL_Rect stripe = {0, 100, 320, 40};
        SDL_FillRect(screen, &stripe, SDL_MapRGB(screen->format, 200, 200, 40));
        // The copy is taken after all painting and before any message is shown, so it is the
        // reference for every later comparison.
        before = SDL_ConvertSurface(screen, screen->format, 0);
        SDL_Flip(screen);
    }
    void TearDown() override {
        nSDL_FreeFont(font);
        SDL_FreeSurface(before);
        ScreenTest::TearDown();
    }
    // On the drawing surface and on the display.
    void ExpectScreenAsBefore() {
        // Checks every row but only each third column, and returns at the first difference, so a
        // wrong screen gives one failure instead of thousands.
        for (int y = 0; y < 240; y += 1)
            for (int x = 0; x < 320; x += 3) {
                if (ScreenPixel(x, y) != PixelAt(before, x, y)) {
                    ADD_FAILURE() << "screen differs at " << x << ", " << y;
                    return;
                }
                if (PresentedPixel(x, y) != PixelAt(before, x, y)) {
                    ADD_FAILURE() << "the display differs at " << x << ", " << y;
                    return;
                }
            }
    }
    nSDL_Font *font = nullptr;
    SDL_Surface *before = nullptr;
};

struct FormatCase {
    const char *name;
    std::string shown;
    // Both texts are strings, so the results stay valid after Format has freed its buffer.
    std::string expected;
};

TEST_F(FastMsgTest, FormatterPrintsItsFourDirectivesAndKeepsEverythingElseAsTyped) {
    // An unknown directive is copied as typed. In "%%u %i" the first percent is followed by
    // another, so both are copied and the u is plain text; the 5 then goes to %i, giving "%%u 5".
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int.
    const FormatCase cases[] = {
        {"numbers and a text", Format("Value %u of %i: %s", 3, -2, "ok"), "Value 3 of -2: ok"},
        {"percent percent", Format("50%% done"), "50%% done"},
        {"a character", Format("%c", 65), "A"},
        {"an unknown directive", Format("%d items", 4), "%d items"},
        {"a percent at the end", Format("100%"), "100%"},
        {"the character after a lone percent is text", Format("%%u %i", 5), "%%u 5"},
        {"a null text", Format("[%s]", static_cast<const char *>(nullptr)), "[(null)]"},
        {"an unsigned negative", Format("%u", -1), "4294967295"},
        {"the smallest int", Format("%i", -2147483647 - 1), "-2147483648"},
        {"no directive", Format("plain"), "plain"},
        {"an empty format", Format(""), ""},
    };
    for (const auto &c : cases) EXPECT_EQ(c.shown, c.expected) << c.name;
}

TEST_F(FastMsgTest, FormatterOfANullFormatGivesNothing) {
    EXPECT_EQ(Format(nullptr), "<null>");
}

TEST_F(FastMsgTest, FormatterGrowsItsBufferForLongTexts) {
    std::string long_text(2000, 'x');
    // Every seventh character depends on its position, for example 'h' at 7 and 'o' at 14, so a
    // piece that is lost or copied twice while the buffer grows changes the result.
    for (size_t i = 0; i < long_text.size(); i += 7) long_text[i] = 'a' + i % 26;
    EXPECT_EQ(Format("<%s>", long_text.c_str()), "<" + long_text + ">");
    // The same text now serves as the format itself, which tests growth by plain characters and
    // not by a %s argument. It holds no percent sign, so no argument is read.
    EXPECT_EQ(Format(long_text.c_str()), long_text);

    char *text = nullptr;
    {
        // 50 numbers of 11 characters need a growth of the first buffer.
        auto run = [&](const char *f, ...) {
            va_list args;
            va_start(args, f);
            text = padkit::FormatMessage(f, args);
            va_end(args);
        };
        run("%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,"
            "%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i",
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000, -1000000000, -1000000000, -1000000000, -1000000000,
            -1000000000, -1000000000);
    }
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "-1000000000,";
    // Fifty numbers of 11 characters with a comma after each make 600 characters; dropping the
    // last comma leaves 599, as in the format above.
    fifty.pop_back();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), fifty);
    free(text);
}

TEST_F(FastMsgTest, FormatterOutOfMemoryGivesTheTextFormattedSoFar) {
    // A long argument makes the complete result 710 characters: 6 before the word, 700 in it and 4
    // after.
    std::string word(700, 'w');
    const std::string full = "start " + word + " end";
    WalkAllocationFailures([&](long failing) {
        std::string shown = Format("start %s end", word.c_str());
        // In the first run there is no text to return at all, so null is expected. Later runs may
        // return a shortened text, but it must be a prefix of the full one; "<null>" would fail
        // there, since the full text begins with "start".
        if (failing == 1) {
            EXPECT_EQ(shown, "<null>");
        } else if (shown != full) {
            EXPECT_EQ(full.compare(0, shown.size(), shown), 0) << "not a prefix: " << shown;
        }
    });
}

TEST_F(FastMsgTest, WrappingBreaksAtNewlinesAndKeepsEmptyLines) {
    struct Case {
        const char *text;
        // A newline separates lines and does not end them: a trailing one adds an empty last line,
        // and an empty text is still one line.
        std::vector<std::string> lines;
    } cases[] = {
        {"short\nline", {"short", "line"}},
        {"a\n\nb", {"a", "", "b"}},
        {"ends here\n", {"ends here", ""}},
        {"", {""}},
        {"one line only", {"one line only"}},
    };
    for (const auto &c : cases) EXPECT_EQ(Wrap(font, c.text), c.lines) << c.text;
}

TEST_F(FastMsgTest, WrappingPutsAWordWiderThanTheBoxOnALineOfItsOwn) {
    // At 300 pixels or more these words exceed the 220-pixel line. They must not be split, and the
    // space or newline beside them is used up by the break, so no empty line appears around them.
    const std::string wide = WordOfWidth(font, 300, 'm');
    const std::string other = WordOfWidth(font, 300, 'w');
    EXPECT_EQ(Wrap(font, wide), std::vector<std::string>{wide});
    EXPECT_EQ(Wrap(font, wide + " " + other), (std::vector<std::string>{wide, other}));
    EXPECT_EQ(Wrap(font, "hi " + wide + " yo"), (std::vector<std::string>{"hi", wide, "yo"}));
    EXPECT_EQ(Wrap(font, "hi " + wide + "\nyo"), (std::vector<std::string>{"hi", wide, "yo"}));
    EXPECT_EQ(Wrap(font, wide + "\n" + other), (std::vector<std::string>{wide, other}));
}

TEST_F(FastMsgTest, WrappingFillsLinesUpTo220PixelsAndLosesNoCharacter) {
    std::string text;
    const char *words[] = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy",
                           "dog", "while", "seventeen", "zebras", "watch"};
    for (int i = 0; i < 60; ++i) text += std::string(i ? " " : "") + words[i % 13];
    std::vector<std::string> lines = Wrap(font, text);
    // Three or more lines are needed for the loop to check breaks between full lines as well as
    // the last, shorter line.
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(nSDL_GetStringWidth(font, lines[i].c_str()), 220) << lines[i];
        if (i + 1 < lines.size()) {
            // No line could have taken the next word as well.
            std::string longer = lines[i] + " " + lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(nSDL_GetStringWidth(font, longer.c_str()), 220) << longer;
        }
        joined += (i ? " " : "") + lines[i];
    }
    // Joining the lines with single spaces must rebuild the text, which proves that each break
    // drops one space and nothing else.
    EXPECT_EQ(joined, text);
}

// Two words whose line, with the space between them, is exactly `width`
// pixels wide.
std::pair<std::string, std::string> WordsOfWidth(nSDL_Font *font, int width) {
    // Tries lengths and letters until the measured width matches exactly. If each glyph is 4
    // pixels wide, 220 pixels needs 55 glyphs, first met by one 'e', a space and 53 times 'a'.
    // When nothing fits, the test is marked as failed and two empty words come back.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        for (int n = 1; n < 60; ++n)
            for (int m = 1; m < 60; ++m) {
                const std::string first(n, 'e'), second(m, letter);
                if (nSDL_GetStringWidth(font, (first + " " + second).c_str()) == width)
                    return {first, second};
            }
    ADD_FAILURE() << "no two words of width " << width;
    return {"", ""};
}

// A line of exactly 220 pixels stays whole, at the text's end and before
// another word; the next width the message's font can make (its glyphs are
// 4 pixels wide) is broken at its space.
TEST_F(FastMsgTest, ALineOfExactly220PixelsStaysWhole) {
    for (int width : {220, 224}) {
        SCOPED_TRACE(width);
        const auto words = WordsOfWidth(font, width);
        const std::string line = words.first + " " + words.second;
        if (width == 220) {
            EXPECT_EQ(Wrap(font, line), std::vector<std::string>{line});
            EXPECT_EQ(Wrap(font, line + " z"), (std::vector<std::string>{line, "z"}));
            EXPECT_EQ(Wrap(font, line + "\nz"), (std::vector<std::string>{line, "z"}));
        } else {
            EXPECT_EQ(Wrap(font, line), (std::vector<std::string>{words.first, words.second}));
            EXPECT_EQ(Wrap(font, line + "\nz"), (std::vector<std::string>{words.first, words.second, "z"}));
        }
    }
}

TEST_F(FastMsgTest, TwoLineMessageShowsA26PixelBoxAt107AndPutsTheScreenBack) {
    const std::string shot = ShotPath("two_lines");
    // An old file at this path could be mistaken for the new screenshot, so it is removed before
    // the message runs.
    remove(shot.c_str());
    ASSERT_EQ(wKeys_Script(("~1 shot:" + shot + " a").c_str()), 1);
    wFastMsg("First %s\nsecond line", "line");
    EXPECT_FALSE(wKeys_Exhausted());
    ExpectScreenAsBefore();

    SDL_Surface *seen = LoadShot(shot);
    ASSERT_NE(seen, nullptr) << "no screenshot at " << shot;
    // Two lines give a height of 10 * 2 + 6 = 26, and (240 - 26) / 2 puts the top at 107. Across,
    // (320 - 226) / 2 gives 47.
    const int x = 47, y = 107, w = 226, h = 26;
    struct Probe {
        const char *where;
        int px, py;
        Rgb colour;
    } probes[] = {
        {"outer frame, top left", x, y, kOuter},
        {"outer frame, bottom right", x + w - 1, y + h - 1, kOuter},
        {"outer frame, right middle", x + w - 1, y + 13, kOuter},
        {"inner frame, top left", x + 1, y + 1, kInner},
        {"inner frame, bottom", x + 100, y + h - 2, kInner},
        {"fill inside the frames", x + 2, y + 2, kFill},
        {"fill, right", x + w - 3, y + h - 3, kFill},
    };
    for (const auto &p : probes)
        EXPECT_EQ(PixelAt(seen, p.px, p.py), Stored(p.colour.r, p.colour.g, p.colour.b)) << p.where;
    // Outside the box the screen is untouched.
    EXPECT_EQ(PixelAt(seen, x - 1, y + 5), PixelAt(before, x - 1, y + 5));
    EXPECT_EQ(PixelAt(seen, x + 10, y - 1), PixelAt(before, x + 10, y - 1));
    EXPECT_EQ(PixelAt(seen, x + 10, y + h), PixelAt(before, x + 10, y + h));

    // Each line is centred on the screen, line i at y + 4 + 10 i.
    const char *texts[] = {"First line", "second line"};
    for (int i = 0; i < 2; ++i) {
        int left, right;
        InkSpan(seen, y + 4 + 10 * i, &left, &right);
        int width = nSDL_GetStringWidth(font, texts[i]);
        int start = (320 - width) / 2;
        EXPECT_GE(left, start) << texts[i];
        EXPECT_LE(left, start + 2) << texts[i];
        EXPECT_LE(right, start + width - 1) << texts[i];
        EXPECT_GE(right, start + width - 4) << texts[i];
    }
    SDL_FreeSurface(seen);
    remove(shot.c_str());
}

TEST_F(FastMsgTest, BoxHeightFollowsTheNumberOfLines) {
    struct Case {
        const char *text;
        int lines;
    } cases[] = {{"one", 1}, {"one\ntwo\nthree", 3}, {"a\n\n\n\nb", 5}};
    for (const auto &c : cases) {
        const std::string shot = ShotPath("height");
        remove(shot.c_str());
        ASSERT_EQ(wKeys_Script(("~1 shot:" + shot + " a").c_str()), 1);
        // Here the newlines arrive inside an argument, not in the format, so the wrapping must
        // work on the finished text.
        wFastMsg("%s", c.text);
        SDL_Surface *seen = LoadShot(shot);
        ASSERT_NE(seen, nullptr);
        // One, three and five lines give heights of 16, 36 and 56 and tops at 112, 102 and 92;
        // empty lines count in full. Testing the rows just inside and just outside both edges
        // fixes the height exactly.
        const int h = 10 * c.lines + 6, y = (240 - h) / 2;
        const Rgb outer = Stored(kOuter.r, kOuter.g, kOuter.b);
        EXPECT_EQ(PixelAt(seen, 100, y), outer) << c.text;
        EXPECT_EQ(PixelAt(seen, 100, y + h - 1), outer) << c.text;
        EXPECT_NE(PixelAt(seen, 100, y - 1), outer) << c.text;
        EXPECT_NE(PixelAt(seen, 100, y + h), outer) << c.text;
        SDL_FreeSurface(seen);
        remove(shot.c_str());
        ExpectScreenAsBefore();
    }
}

TEST_F(FastMsgTest, WideWordIsClippedByTheBox) {
    const std::string shot = ShotPath("wide");
    remove(shot.c_str());
    // Centred without clipping, a 300-pixel word would cover columns 10 to 309, well past the
    // box's columns 47 to 272.
    const std::string wide = WordOfWidth(font, 300, 'm');
    ASSERT_EQ(wKeys_Script(("~1 shot:" + shot + " a").c_str()), 1);
    wFastMsg("%s", wide.c_str());
    SDL_Surface *seen = LoadShot(shot);
    ASSERT_NE(seen, nullptr);
    int left, right;
    InkSpan(seen, 115 + 4, &left, &right);  // one line: box at y 115
    EXPECT_GE(left, 47);
    EXPECT_LE(right, 47 + 225);
    EXPECT_GT(right, 47 + 200) << "the word reaches the box's edge";
    // The frame is not overwritten by the text.
    EXPECT_EQ(PixelAt(seen, 47, 119), Stored(kOuter.r, kOuter.g, kOuter.b));
    SDL_FreeSurface(seen);
    remove(shot.c_str());
}

TEST_F(FastMsgTest, LongMessageShowsAndLeavesNothingBehind) {
    std::string text;
    while (text.size() < 2000) text += "word ";
    ASSERT_EQ(wKeys_Script("~1 a"), 1);
    // The text is 400 words and is passed twice, so 4000 characters are wrapped. At 4 pixels a
    // glyph that is over 70 lines, far more than 240 rows can show, yet the screen must still come
    // back whole.
    wFastMsg("%s%s", text.c_str(), text.c_str());
    EXPECT_FALSE(wKeys_Exhausted());
    ExpectScreenAsBefore();
}

TEST_F(FastMsgTest, WaitsForAPressAfterAKeyAlreadyHeldIsReleased) {
    ASSERT_EQ(wKeys_Script("+enter ~3 -enter b"), 1);
    wFastMsg("hello");
    EXPECT_FALSE(wKeys_Exhausted()) << "the held Enter alone must not end the message";
    // Two presses serve two messages. The third finds the script used up, which sets the exhausted
    // flag; this is also why the other tests expect the flag to be clear after their single press.
    ASSERT_EQ(wKeys_Script("c d"), 1);
    wFastMsg("one");
    wFastMsg("two");
    EXPECT_FALSE(wKeys_Exhausted()) << "each message takes exactly one press";
    wFastMsg("three");
    EXPECT_TRUE(wKeys_Exhausted());
}

TEST_F(FastMsgTest, NullFormatShowsNothingAndReadsNoKey) {
    ASSERT_EQ(wKeys_Script("a"), 1);
    // The count is taken after the script is loaded, so a difference could only come from the call
    // itself.
    unsigned long ticks = wKeys_Ticks();
    wFastMsg(nullptr);
    EXPECT_EQ(wKeys_Ticks(), ticks);
    ExpectScreenAsBefore();
}

TEST_F(FastMsgTest, OutOfMemoryStillWaitsForTheKeyAndPutsTheScreenBack) {
    const std::string shot = ShotPath("memory");
    int boxes = 0, bare = 0;
    long clean = WalkAllocationFailures([&](long) {
        remove(shot.c_str());
        // The script is loaded again for each run, since the previous message has used its press.
        // A failed ASSERT here leaves only the lambda, so the walk itself is not ended by it.
        ASSERT_EQ(wKeys_Script(("~1 shot:" + shot + " a").c_str()), 1);
        wFastMsg("Value %u of %i: %s", 3, -2, "ok");
        EXPECT_FALSE(wKeys_Exhausted());
        ExpectScreenAsBefore();
        // Either the whole box was shown, or nothing was drawn at all.
        SDL_Surface *seen = LoadShot(shot);
        ASSERT_NE(seen, nullptr);
        // Column 47 is the left outer frame, so this one pixel tells whether a box was drawn. If
        // so, the inner frame beside it must be there too; if not, both the frame position and a
        // point inside the box must still show the old picture.
        if (PixelAt(seen, 47, 115) == Stored(kOuter.r, kOuter.g, kOuter.b)) {
            ++boxes;
            EXPECT_EQ(PixelAt(seen, 48, 116), Stored(kInner.r, kInner.g, kInner.b));
        } else {
            ++bare;
            EXPECT_EQ(PixelAt(seen, 47, 115), PixelAt(before, 47, 115));
            EXPECT_EQ(PixelAt(seen, 100, 120), PixelAt(before, 100, 120));
        }
        SDL_FreeSurface(seen);
    });
    remove(shot.c_str());
    // These totals make sure that the walk really reached both outcomes, since the checks inside
    // each run would also pass if only one of them ever occurred.
    EXPECT_GT(clean, 3);
    EXPECT_GE(bare, 1) << "the run without a copy of the screen draws nothing";
    EXPECT_GE(boxes, 2) << "the runs without font still show the box";
}

}  // namespace
