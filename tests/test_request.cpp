// Request: construction, the kinds' filters, the accessors, the pictures idle
// and while editing, and the editing loop driven by scripted keys.
#include <limits.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "support/padkit_test.h"
#include "support/test_widgets.h"
#include "core/internal.h"

namespace {

// The cast is unchecked, so a widget passed here must have args allocated as RequestArgs. The
// tests that build a foreign widget with NewBareWidget give it sizeof(RequestArgs) for that
// reason.
RequestArgs *ArgsOf(Widget *w) { return static_cast<RequestArgs *>(w->args); }

// Frees a field that was never shown.
void FreeField(Widget *w) {
    // The allocation-failure walk hands over whatever the constructor returned, which is null in
    // its failing runs.
    if (!w) return;
    // CloseRequest gets the widget while args is still allocated. It leaves args and the widget
    // itself to the caller, so both are freed here, args first because its pointer is stored in
    // the widget.
    CloseRequest(w);
    free(w->args);
    free(w);
}

// Callback events other than focus arriving and leaving.
std::vector<int> EditEvents(Widget *w) {
    // The order of the remaining events is kept, so tests can compare the whole sequence. Both
    // functions below that show a field leave it able to report events through RecordEvent, and
    // this list is read before the field is closed.
    std::vector<int> out;
    for (int e : EventsOf(w))
        if (e != EVENT_FOCUS && e != EVENT_LEAVE) out.push_back(e);
    return out;
}

// The field shown alone as the root of its screen. The lead-in gap lets the
// activation's first "wait until no key is down" pass before the keys come.
std::string Lead(const std::string &keys) { return "~50 " + keys; }

// Runs a screen holding only `field`, types `keys` and Enter, and returns the
// text at the end. Events are recorded; `events` receives them.
std::string Typed(Widget *field, const std::string &keys, std::vector<int> *events = nullptr) {
    // RecordEvent is connected before the activation so that no event of the run is missed.
    wConnect(field, RecordEvent);
    // The script is queued before the activation because the activation returns only once the keys
    // have ended it. Enter is appended here, so callers pass only the typing and find a closing
    // event 3 in their lists.
    EXPECT_EQ(wKeys_Script(Lead(keys + " enter").c_str()), 1) << keys;
    EXPECT_EQ(wActivateConstruct(field, nullptr), 1) << keys;
    // The text is copied into a string because wRequest_GetText points into the field's own
    // buffer, which goes with the field. The events are collected before closing for the same
    // reason. The caller must not touch the field after this function, nor free it.
    std::string text = wRequest_GetText(field);
    if (events) *events = EditEvents(field);
    wCloseConstruct(field);
    return text;
}

// Shows the field and runs its own key loop once; returns the loop's result.
// The caller closes the construct.
int RunLoop(Widget *field, const std::string &keys) {
    wConnect(field, RecordEvent);
    // The construct is drawn first because ActivateRequest is called directly, without the
    // activation of the whole construct around it. The field stays open afterwards, so a test can
    // look at its text and its last picture on the screen.
    wDrawConstruct(field, nullptr);
    EXPECT_EQ(wKeys_Script(Lead(keys).c_str()), 1) << keys;
    return ActivateRequest(field);
}

// 1 when every ink pixel of `text` drawn at (x, y) in `font` is on the
// screen, and at least one is.
::testing::AssertionResult InkAt(nSDL_Font *font, const char *text, int x, int y) {
    // Works by drawing the text a second time on a surface of its own and comparing that with the
    // screen. An empty string or a font giving no size fails here, before a surface of zero size
    // is requested.
    int w = nSDL_GetStringWidth(font, text);
    int h = nSDL_GetStringHeight(font, text);
    if (w <= 0 || h <= 0) return ::testing::AssertionFailure() << "nothing to draw";
    SDL_Surface *probe = padkit_NewSurface(w, h);
    const Uint32 key = SDL_MapRGB(probe->format, 255, 0, 0);
    // Red stands for "no ink": whatever is still red after the text is drawn is skipped below. The
    // check therefore says nothing about the background, and text drawn in pure red would count as
    // having no ink.
    DrawFillRect(probe, nullptr, key);
    DrawClippedStr(probe, font, 0, 0, text);
    int ink = 0;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // Both loops also test the result, so the first wrong pixel ends them and is the one reported,
    // and control still reaches the call that frees the probe.
    for (int j = 0; j < h && result; ++j)
        for (int i = 0; i < w && result; ++i) {
            Rgb want = PixelAt(probe, i, j);
            if (want == Stored(255, 0, 0)) continue;
            ++ink;
            if (ScreenPixel(x + i, y + j) != want)
                result = ::testing::AssertionFailure()
                         << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << x + i
                         << ", " << y + j << ") is " << ScreenPixel(x + i, y + j) << ", not "
                         << want;
        }
    SDL_FreeSurface(probe);
    // Without this a text of blanks only would pass, since no pixel would have been compared.
    if (result && ink == 0) return ::testing::AssertionFailure() << "no ink in \"" << text << "\"";
    return result;
}

// 1 when the screen shows exactly `text` in `font` on `fill` at (x, y): ink
// where the text has ink, the fill everywhere else in its cell.
::testing::AssertionResult TextAt(nSDL_Font *font, const char *text, int x, int y, Uint32 fill) {
    ::testing::AssertionResult ink = InkAt(font, text, x, y);
    // Running InkAt first rules out empty texts and blank glyphs, so width and height are positive
    // below and the comparison cannot succeed on a plain area of fill.
    if (!ink) return ink;
    int w = nSDL_GetStringWidth(font, text);
    int h = nSDL_GetStringHeight(font, text);
    SDL_Surface *probe = padkit_NewSurface(w, h);
    // Here the probe gets the real background, so every pixel of the text's cell is compared, ink
    // and fill alike. Leftovers of an older picture between the letters make this fail where InkAt
    // would pass.
    DrawFillRect(probe, nullptr, fill);
    DrawClippedStr(probe, font, 0, 0, text);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int j = 0; j < h && result; ++j)
        for (int i = 0; i < w && result; ++i)
            if (ScreenPixel(x + i, y + j) != PixelAt(probe, i, j))
                result = ::testing::AssertionFailure()
                         << "\"" << text << "\": pixel (" << x + i << ", " << y + j << ") is "
                         << ScreenPixel(x + i, y + j) << ", not " << PixelAt(probe, i, j);
    SDL_FreeSurface(probe);
    return result;
}

// 1 when every pixel of the image that is not its transparent red is on the
// screen at (x, y).
::testing::AssertionResult ImageAt(SDL_Surface *image, int x, int y) {
    if (!image) return ::testing::AssertionFailure() << "no image";
    int shown = 0;
    for (int j = 0; j < image->h; ++j)
        for (int i = 0; i < image->w; ++i) {
            Rgb want = PixelAt(image, i, j);
            // Red is tested both at full precision and as Stored gives it, because the image may
            // hold its colours in a different depth from the one Stored describes.
            if (want == Rgb{255, 0, 0} || want == Stored(255, 0, 0)) continue;
            ++shown;
            if (ScreenPixel(x + i, y + j) != want)
                return ::testing::AssertionFailure() << "pixel (" << x + i << ", " << y + j
                                                     << ") is " << ScreenPixel(x + i, y + j)
                                                     << ", not " << want;
        }
    // An image with only transparent pixels would otherwise match any screen.
    if (shown == 0) return ::testing::AssertionFailure() << "image is all transparent";
    return ::testing::AssertionSuccess();
}

// The shortest beginning of `text` at least `width` wide in `font`.
std::string ShortestBeginning(nSDL_Font *font, const std::string &text, int width) {
    // Lengths are tried from one character upwards, so the first hit is the shortest. The full
    // text is not tried in the loop but returned after it, also when it is narrower than the
    // width, which is why callers check that the result is shorter than the text.
    for (size_t n = 1; n < text.size(); ++n)
        if (nSDL_GetStringWidth(font, text.substr(0, n).c_str()) >= width) return text.substr(0, n);
    return text;
}

// The longest end of `text` narrower than `width` in `font`.
std::string LongestEnd(nSDL_Font *font, const std::string &text, int width) {
    // Starts with the whole text and drops characters from the front, so the first end that fits
    // is the longest. The comparison is strict: an end exactly as wide as the limit is rejected.
    // The result is empty when not even the last character fits.
    for (size_t start = 0; start < text.size(); ++start)
        if (nSDL_GetStringWidth(font, text.c_str() + start) < width) return text.substr(start);
    return "";
}

// Default field geometry without label: x 120, y 110, w 80, so the box is
// L = 123, B = 74, from y 113 to 126.
constexpr int kY = 110, kL = 123, kB = 74;

using RequestTest = ScreenTest;

}  // namespace

// ---- Construction -----------------------------------------------------------

TEST(RequestConstruction, SetsTheWidgetFieldsSlotsAndCopies) {
    // Writable arrays rather than literals, so the test can change them once the field exists.
    char label[] = "Name";
    char hint[] = "type here";
    Widget *w = wExRequest(label, "Bob", 4, 12, hint);
    ASSERT_NE(w, nullptr);
    RequestArgs *args = ArgsOf(w);
    EXPECT_EQ(args->kind, 4);
    EXPECT_EQ(args->max, 12);
    EXPECT_STREQ(args->text, "Bob");
    EXPECT_STREQ(args->label, "Name");
    EXPECT_STREQ(args->voidStr, "type here");
    EXPECT_NE(args->label, label);
    EXPECT_NE(args->voidStr, hint);
    // Changing the caller's strings must not reach the field. Together with the pointer
    // comparisons above, this shows that label and hint are copied at construction.
    label[0] = 'X';
    hint[0] = 'X';
    EXPECT_STREQ(args->label, "Name");
    EXPECT_STREQ(args->voidStr, "type here");
    FreeField(w);
}

// A missing text differs from a missing label or hint: the text becomes an empty string that can
// be read at once, while the other two stay null.
TEST(RequestConstruction, NullLabelTextAndHintGiveNoLabelAnEmptyTextAndNoHint) {
    Widget *w = wRequest(nullptr, nullptr, 0, 5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ArgsOf(w)->label, nullptr);
    EXPECT_EQ(ArgsOf(w)->voidStr, nullptr);
    EXPECT_STREQ(ArgsOf(w)->text, "");
    FreeField(w);
}

TEST(RequestConstruction, TheInitialTextIsCutToTheBufferButNotFiltered) {
    struct Case {
        int kind, max;
        const char *text, *kept;
    };
    // For kind 1 the buffer has as many characters as max has decimal digits, so 100000 keeps six
    // and INT_MAX ten. For the other kinds max is itself the number of characters: the eleven of
    // "1_bad start" lose one at max 10. The leading 1 stays, although kind 3 refuses it when
    // typed.
    const Case cases[] = {
        {0, 5, "abcdefgh", "abcde"},
        {0, 0, "abc", ""},
        {1, 255, "123456", "123"},   // three digits for 255
        {1, 0, "987", "9"},          // 0 counts as one digit
        {1, 100000, "abcdefghij", "abcdef"},
        {1, INT_MAX, "123456789012345", "1234567890"},
        {3, 10, "1_bad start", "1_bad star"},
        {4, 3, "jo", "jo"},
        {0, -4, "abc", ""},          // a negative bound is kept as 0
        {1, -5, "42", "4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.kind));
        Widget *w = wRequest(nullptr, c.text, c.kind, c.max);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(wRequest_GetText(w), c.kept);
        FreeField(w);
    }
}

TEST(RequestConstruction, ANegativeBoundIsKeptAsZero) {
    Widget *w = wRequest(nullptr, "", 1, -5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ArgsOf(w)->max, 0);
    // 42 is not below the bound 0, so the bound is written instead. The setter compares as
    // unsigned, and a stored -5 would count there as a huge bound that lets 42 through.
    wRequest_SetInt(w, 42);
    EXPECT_STREQ(wRequest_GetText(w), "0");
    FreeField(w);
}

TEST(RequestConstruction, EveryAllocationFailureGivesNullAndKeepsNothing) {
    // The cast gives both list elements the same type; a bare nullptr beside a string literal
    // would leave the loop's list without a common element type.
    for (const char *label : {"Name", static_cast<const char *>(nullptr)}) {
        long clean = WalkAllocationFailures([&](long failing) {
            SCOPED_TRACE(failing);
            Widget *w = wExRequest(label, "text", 0, 10, "hint");
            // Whether a failure really struck decides what is expected: null with nothing kept, or
            // a complete field. Runs past the last allocation must succeed.
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(w, nullptr);
            } else {
                ASSERT_NE(w, nullptr);
                EXPECT_STREQ(wRequest_GetText(w), "text");
                EXPECT_STREQ(ArgsOf(w)->voidStr, "hint");
            }
            FreeField(w);
        });
        // Copying a label takes one allocation that a null label does not need, hence the higher
        // lower bound in the first round.
        EXPECT_GE(clean, label ? 4 : 3);
    }
}

// ---- Validation -------------------------------------------------------------

TEST(RequestValidation, EachKindAcceptsAndRefusesAsItsRulesSay) {
    struct Case {
        int kind, max;
        const char *text;
        int c;
        int accepted;
        int becomes;  // the candidate afterwards
    };
    // For kind 1 the candidate is judged by the number it would complete: "25" and 5 give 255,
    // which fits, while 6 gives 256. With "214748364" the refused 8 would give 2147483648, one
    // more than an int holds. A lone 0 refuses another 0 but accepts 7. For kind 4 the high bytes
    // are tried on both sides of the edges: 0x80, 0x9B and 0xA5 are refused, while 0x81, 0x9A,
    // 0xA0 and 0xA4 pass.
    const Case cases[] = {
        {0, 3, "ab", 'x', 1, 'x'},    {0, 3, "abc", 'x', 0, 'x'},   {0, 3, "", 0x82, 1, 0x82},
        {0, 3, "", 0, 0, 0},
        {1, 255, "25", '5', 1, '5'},  {1, 255, "25", '6', 0, '6'},  {1, 255, "0", '0', 0, '0'},
        {1, 255, "0", '7', 1, '7'},   {1, 255, "", '0', 1, '0'},    {1, 255, "", 'a', 0, 'a'},
        {1, 255, "", '-', 0, '-'},    {1, 0, "", '0', 1, '0'},      {1, 0, "", '1', 0, '1'},
        {1, 0, "0", '0', 0, '0'},     {1, 9, "", '9', 1, '9'},      {1, 2147483647, "214748364", '7', 1, '7'},
        {1, 2147483647, "214748364", '8', 0, '8'},
        {1, 255, "abc", '1', 0, '1'},  // an unfiltered initial text fills the buffer
        {2, 5, "", 'a', 1, 'a'},      {2, 5, "", 'Z', 1, 'Z'},      {2, 5, "", '7', 1, '7'},
        {2, 5, "", ' ', 0, ' '},      {2, 5, "", '_', 0, '_'},      {2, 2, "ab", 'c', 0, 'c'},
        {2, 5, "", 0x82, 0, 0x82},
        {3, 10, "", 'a', 1, 'a'},     {3, 10, "", 'Q', 1, 'Q'},     {3, 10, "", '1', 0, '1'},
        {3, 10, "", '_', 0, '_'},     {3, 10, "", ' ', 0, ' '},     {3, 10, "", '.', 0, '.'},
        {3, 10, "a", '1', 1, '1'},    {3, 10, "a", '_', 1, '_'},    {3, 10, "a", ' ', 1, ' '},
        {3, 10, "a", '-', 1, '-'},    {3, 10, "a", '.', 1, '.'},    {3, 10, "a", ',', 0, ','},
        {3, 10, "a", 0x82, 0, 0x82},  {3, 1, "a", 'b', 0, 'b'},
        {4, 10, "", 'j', 1, 'J'},     {4, 10, "J", 'o', 1, 'o'},    {4, 10, "", 'J', 1, 'J'},
        {4, 10, "", '-', 0, '-'},     {4, 10, "", 0x82, 0, 0x82},   {4, 10, "", ' ', 0, ' '},
        {4, 10, "J", 0x82, 1, 0x82},  {4, 10, "J", 0x81, 1, 0x81},  {4, 10, "J", 0x9A, 1, 0x9A},
        {4, 10, "J", 0x9B, 0, 0x9B},  {4, 10, "J", 0xA0, 1, 0xA0},  {4, 10, "J", 0xA4, 1, 0xA4},
        {4, 10, "J", 0xA5, 0, 0xA5},  {4, 10, "J", 0x80, 0, 0x80},  {4, 10, "J", '\'', 1, '\''},
        {4, 10, "J", ' ', 1, ' '},    {4, 10, "J", '-', 1, '-'},    {4, 10, "J", '1', 0, '1'},
        {4, 10, "J", '_', 0, '_'},    {4, 2, "Jo", 'e', 0, 'e'},    {4, 10, "J", 'E', 1, 'E'},
        {5, 10, "", 'a', 0, 'a'},     {-1, 10, "", 'a', 0, 'a'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " text \"" + c.text + "\" candidate " +
                     std::to_string(c.c));
        Widget *w = wRequest(nullptr, c.text, c.kind, c.max);
        ASSERT_NE(w, nullptr);
        // The candidate goes in and out through the pointer: kind 4 turns a first j into J in
        // place. Where char is signed, 0x82 becomes negative here, so the comparison below goes
        // through unsigned char to get the table's value back.
        char candidate = static_cast<char>(c.c);
        EXPECT_EQ(isCompatible(w, &candidate), c.accepted);
        EXPECT_EQ(static_cast<unsigned char>(candidate), c.becomes);
        // Checking a character must not store it. Adding it to the text is a separate step left to
        // the caller.
        EXPECT_STREQ(wRequest_GetText(w), c.text);
        FreeField(w);
    }
}

TEST(RequestValidation, NullArgumentsAndOtherKindsAreRefused) {
    char c = 'a';
    EXPECT_EQ(isCompatible(nullptr, &c), 0);
    Widget *w = wRequest(nullptr, "", 0, 5);
    EXPECT_EQ(isCompatible(w, nullptr), 0);
    FreeField(w);
    // A widget of another kind, but with args large enough for a RequestArgs, so a wrong read or
    // write would stay inside allocated memory and show up as a wrong answer rather than a crash.
    Widget *other = NewBareWidget(WIDGET_LABEL, sizeof(RequestArgs));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(isCompatible(other, &c), 0);
    // Freed by hand instead of through FreeField, because CloseRequest is for fields and this
    // widget is not one.
    free(other->args);
    free(other);
}

// ---- Accessors --------------------------------------------------------------

TEST(RequestAccessors, SetTextCopiesAtMostMaxCharacters) {
    Widget *w = wRequest(nullptr, "old", 0, 4);
    wRequest_SetText(w, "abcdef");
    EXPECT_STREQ(wRequest_GetText(w), "abcd");
    wRequest_SetText(w, "xy");
    EXPECT_STREQ(wRequest_GetText(w), "xy");
    // The source is the field's own buffer, one character in. A setter that emptied the buffer
    // before copying would lose the text, and a plain forward copy routine is not defined for
    // overlapping memory.
    wRequest_SetText(w, wRequest_GetText(w) + 1);  // overlapping copy
    EXPECT_STREQ(wRequest_GetText(w), "y");
    // Null empties a text field instead of being ignored. The next test shows the opposite for a
    // number field.
    wRequest_SetText(w, nullptr);
    EXPECT_STREQ(wRequest_GetText(w), "");
    FreeField(w);
}

TEST(RequestAccessors, SetTextIsUnfilteredAndDoesNothingOnANumberField) {
    Widget *name = wRequest(nullptr, "", 3, 8);
    // Exactly eight characters, the field's max, so nothing is cut. Typed by hand, the leading 9
    // and the exclamation mark would both be refused by kind 3.
    wRequest_SetText(name, "9 lives!");
    EXPECT_STREQ(wRequest_GetText(name), "9 lives!");
    FreeField(name);
    Widget *number = wRequest(nullptr, "12", 1, 500);
    wRequest_SetText(number, "34");
    EXPECT_STREQ(wRequest_GetText(number), "12");
    // On a number field null is ignored like any other text. A number is changed with
    // wRequest_SetInt.
    wRequest_SetText(number, nullptr);
    EXPECT_STREQ(wRequest_GetText(number), "12");
    FreeField(number);
}

TEST(RequestAccessors, SetIntWritesTheValueOrMaxWhenNotBelowMaxAsUnsigned) {
    struct Case {
        int max, value;
        const char *text;
    };
    // Taken as unsigned, a negative value is larger than any max and so ends as max: -5 becomes
    // "100". INT_MIN becomes 2147483648, which is just not below INT_MAX, so INT_MAX is written.
    // INT_MAX - 1 is the largest value here that is written as it is.
    const Case cases[] = {
        {100, -5, "100"}, {100, 42, "42"},   {100, 100, "100"}, {100, 150, "100"},
        {100, 0, "0"},    {255, 99, "99"},   {0, 7, "0"},       {0, -1, "0"},
        {INT_MAX, INT_MAX - 1, "2147483646"}, {INT_MAX, INT_MIN, "2147483647"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " / " + std::to_string(c.value));
        Widget *w = wRequest(nullptr, "", 1, c.max);
        wRequest_SetInt(w, c.value);
        EXPECT_STREQ(wRequest_GetText(w), c.text);
        FreeField(w);
    }
}

TEST(RequestAccessors, SetIntDoesNothingOutsideANumberField) {
    Widget *w = wRequest(nullptr, "abc", 0, 10);
    wRequest_SetInt(w, 42);
    EXPECT_STREQ(wRequest_GetText(w), "abc");
    FreeField(w);
}

TEST(RequestAccessors, GetIntReadsTheDigitsOfANumberFieldOnly) {
    struct Case {
        int kind, max;
        const char *text;
        int value;
    };
    // Reading stops at the first character that is not a digit, so "7x" gives 7. An empty number
    // gives 0, which the caller cannot tell from a typed 0. Kinds 0 and 2 give 0 even when their
    // text is all digits.
    const Case cases[] = {
        {1, 255, "42", 42}, {1, 255, "", 0},  {1, 255, "0", 0}, {1, INT_MAX, "2147483647", INT_MAX},
        {1, INT_MAX, "9999999999", INT_MAX},  // an unfiltered initial text saturates
        {0, 10, "12", 0},   {2, 10, "12", 0}, {1, 255, "7x", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Widget *w = wRequest(nullptr, c.text, c.kind, c.max);
        EXPECT_EQ(wRequest_GetInt(w), c.value);
        FreeField(w);
    }
}

TEST(RequestAccessors, LabelAndHintSettersCopyAndTurnNullIntoEmpty) {
    Widget *w = wExRequest(nullptr, "", 0, 5, nullptr);
    char text[] = "Age";
    wRequest_SetStr(w, text);
    // As in the construction test, changing the caller's string afterwards shows that the setter
    // made a copy.
    text[0] = 'X';
    EXPECT_STREQ(ArgsOf(w)->label, "Age");
    wRequest_SetStr(w, "A much longer label");
    EXPECT_STREQ(ArgsOf(w)->label, "A much longer label");
    // The new text lies inside the storage that the setter is about to replace. The copy has to be
    // made before the old label is released, or it would read freed memory.
    wRequest_SetStr(w, ArgsOf(w)->label + 2);  // the label's own text
    EXPECT_STREQ(ArgsOf(w)->label, "much longer label");
    wRequest_SetStr(w, nullptr);
    // A null given to a setter leaves an empty string, whereas a null given to the constructor
    // leaves a null pointer. Code that reads label or voidStr has to cope with both.
    ASSERT_NE(ArgsOf(w)->label, nullptr);
    EXPECT_STREQ(ArgsOf(w)->label, "");

    wRequest_SetVoidStr(w, "hint");
    EXPECT_STREQ(ArgsOf(w)->voidStr, "hint");
    wRequest_SetVoidStr(w, nullptr);
    ASSERT_NE(ArgsOf(w)->voidStr, nullptr);
    EXPECT_STREQ(ArgsOf(w)->voidStr, "");
    FreeField(w);
}

TEST(RequestAccessors, ASetterThatCannotCopyKeepsTheOldText) {
    Widget *w = wExRequest("Old", "", 0, 5, "old hint");
    // The failure is armed again before each setter. The old label can only survive if the setter
    // allocates the copy first and drops the old text after that has succeeded.
    padkit_FailAllocation(1);
    wRequest_SetStr(w, "New");
    EXPECT_STREQ(ArgsOf(w)->label, "Old");
    padkit_FailAllocation(1);
    wRequest_SetVoidStr(w, "new hint");
    EXPECT_STREQ(ArgsOf(w)->voidStr, "old hint");
    // Disarmed so that a failure that was not used up cannot strike in a later allocation.
    padkit_FailAllocation(0);
    FreeField(w);
}

TEST(RequestAccessors, TextSetterWalksKeepTheOldOrTheNewText) {
    Widget *w = wExRequest("Old", "", 0, 5, "old hint");
    ASSERT_NE(w, nullptr);
    // The readers return a string by value, so a text noted before the setter runs stays valid for
    // comparison after the field's own storage has been replaced.
    WalkTextSetter(w, wRequest_SetStr, [](Widget *f) { return std::string(ArgsOf(f)->label); });
    WalkTextSetter(w, wRequest_SetVoidStr, [](Widget *f) { return std::string(ArgsOf(f)->voidStr); });
    FreeField(w);
}

TEST(RequestAccessors, GetAllocatedTextGivesAnOwnCopy) {
    Widget *w = wRequest(nullptr, "copy me", 0, 10);
    char *copy = wRequest_GetAllocatedText(w);
    ASSERT_NE(copy, nullptr);
    // The copy has storage of its own, which the caller frees. It therefore outlives later changes
    // to the field and the field itself.
    EXPECT_NE(copy, wRequest_GetText(w));
    EXPECT_STREQ(copy, "copy me");
    free(copy);
    // When the copy cannot be made the answer is null, the same as for a null widget, and the
    // field is left as it was.
    padkit_FailAllocation(1);
    EXPECT_EQ(wRequest_GetAllocatedText(w), nullptr);
    padkit_FailAllocation(0);
    FreeField(w);
}

TEST(RequestAccessors, NullWidgetsAndOtherKindsAreIgnored) {
    wRequest_SetStr(nullptr, "a");
    wRequest_SetVoidStr(nullptr, "a");
    wRequest_SetText(nullptr, "a");
    wRequest_SetInt(nullptr, 1);
    EXPECT_EQ(wRequest_GetText(nullptr), nullptr);
    EXPECT_EQ(wRequest_GetAllocatedText(nullptr), nullptr);
    EXPECT_EQ(wRequest_GetInt(nullptr), 0);

    Widget *other = NewBareWidget(WIDGET_BUTTON, sizeof(RequestArgs));
    ASSERT_NE(other, nullptr);
    wRequest_SetStr(other, "a");
    wRequest_SetVoidStr(other, "a");
    wRequest_SetText(other, "a");
    wRequest_SetInt(other, 1);
    // The bare widget's args start zeroed, so a label or hint that is still null proves that the
    // setters wrote nothing.
    EXPECT_EQ(ArgsOf(other)->label, nullptr);
    EXPECT_EQ(ArgsOf(other)->voidStr, nullptr);
    EXPECT_EQ(wRequest_GetText(other), nullptr);
    EXPECT_EQ(wRequest_GetInt(other), 0);
    free(other->args);
    free(other);
}

// ---- Drawing while idle -----------------------------------------------------

TEST_F(RequestTest, LabelTooLongForTheFieldStaysInsideIt) {
    Widget *field = wRequest("A label far too long for the field that shows it", "x", 0, 10);
    ASSERT_NE(field, nullptr);
    wSetPosition(field, 120, 100, 70, 20);
    // Starts at a value that would fail the check, so the final 0 must really have been written by
    // InkOutsideWidget. The field is not closed here, since that function closes it and counts
    // again afterwards.
    long afterClose = -1;
    EXPECT_EQ(InkOutsideWidget(field, Rgb{10, 200, 10}, &afterClose), 0);
    EXPECT_EQ(afterClose, 0);
}

TEST_F(RequestTest, AnIdleFieldFillsAndFramesItsBoxAndShowsAShortText) {
    Widget *w = wRequest(nullptr, "abc", 0, 20);
    wDrawConstruct(w, nullptr);
    Theme *theme = padkit_Theme(w);
    ASSERT_NE(theme, nullptr);
    const Rgb frame = ColourRgb(Darker(theme->fillColor, 60));
    const Rgb fill = ColourRgb(theme->idleFillColor);
    // The box is kB columns wide and 14 rows high, from kY + 3 to kY + 16. The loops follow all
    // four sides, and the three checks after them look one pixel outside, which is what pins the
    // size down.
    for (int x = kL; x < kL + kB; ++x) {
        EXPECT_EQ(ScreenPixel(x, kY + 3), frame) << "x " << x;
        EXPECT_EQ(ScreenPixel(x, kY + 16), frame) << "x " << x;
    }
    for (int y = kY + 3; y < kY + 17; ++y) {
        EXPECT_EQ(ScreenPixel(kL, y), frame) << "y " << y;
        EXPECT_EQ(ScreenPixel(kL + kB - 1, y), frame) << "y " << y;
    }
    EXPECT_NE(ScreenPixel(kL - 1, kY + 3), frame);
    EXPECT_NE(ScreenPixel(kL + kB, kY + 3), frame);
    EXPECT_NE(ScreenPixel(kL, kY + 17), frame);
    EXPECT_EQ(ScreenPixel(kL + 1, kY + 4), fill);
    EXPECT_TRUE(TextAt(theme->fieldFont, "abc", kL + 2, kY + 6, theme->idleFillColor));
    int t = nSDL_GetStringWidth(theme->fieldFont, "abc");
    // From the end of the text to the last column inside the frame there is only fill. This also
    // shows that an idle field has neither a cursor nor a triangle when its text fits.
    for (int x = kL + 2 + t; x < kL + kB - 1; ++x)
        EXPECT_EQ(ScreenPixel(x, kY + 10), fill) << "x " << x;
    wCloseConstruct(w);
}

TEST_F(RequestTest, AnIdleLongTextShowsItsBeginningAndARightTriangle) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
    Widget *w = wRequest(nullptr, text.c_str(), 0, 60);
    wDrawConstruct(w, nullptr);
    Theme *theme = padkit_Theme(w);
    ASSERT_NE(theme, nullptr);
    // Makes sure that the text is too wide for the box in the theme's font, at 70 pixels or more.
    // Otherwise the checks below would be asking for a triangle that is rightly absent.
    ASSERT_GE(nSDL_GetStringWidth(theme->fieldFont, text.c_str()), kB - 4);
    EXPECT_TRUE(ImageAt(theme->rightTriangleImage, kL + kB - 7, kY + 6));
    // The beginning has to reach 58 pixels, kB - 16. It starts at kL + 2 and the triangle at kL +
    // 67, so there is room for the last letter to go a little beyond 58.
    std::string beginning = ShortestBeginning(theme->fieldFont, text, kB - 16);
    ASSERT_LT(beginning.size(), text.size());
    EXPECT_TRUE(InkAt(theme->fieldFont, beginning.c_str(), kL + 2, kY + 6));
    // The text stays inside the frame.
    const Rgb frame = ColourRgb(Darker(theme->fillColor, 60));
    // The right side of the frame is the part that an overlong text would paint over first.
    for (int y = kY + 3; y < kY + 17; ++y) EXPECT_EQ(ScreenPixel(kL + kB - 1, y), frame);
    wCloseConstruct(w);
}

TEST_F(RequestTest, AnEmptyIdleFieldShowsItsHintOnlyWhenItFits) {
    Widget *w = wExRequest(nullptr, "", 0, 20, "name");
    wDrawConstruct(w, nullptr);
    Theme *theme = padkit_Theme(w);
    // The hint uses hintFont instead of fieldFont but stands at the same place as a text would.
    EXPECT_TRUE(TextAt(theme->hintFont, "name", kL + 2, kY + 6, theme->idleFillColor));
    wCloseConstruct(w);

    Widget *wide = wExRequest(nullptr, "", 0, 20, "a hint far too wide for this box");
    wDrawConstruct(wide, nullptr);
    theme = padkit_Theme(wide);
    const Rgb fill = ColourRgb(theme->idleFillColor);
    // A hint that is too wide is left out altogether, not cut: the whole inside of the box must be
    // fill. ASSERT stops at the first wrong pixel, where EXPECT could report hundreds.
    for (int y = kY + 4; y < kY + 16; ++y)
        for (int x = kL + 1; x < kL + kB - 1; ++x) ASSERT_EQ(ScreenPixel(x, y), fill) << x << ", " << y;
    wCloseConstruct(wide);
}

TEST_F(RequestTest, AHintInAFontTallerThanTheBoxIsCutAtTheBoxsLastRow) {
    // A theme whose hint font is 16 rows of solid cells: drawn at Y + 6, its
    // ink would run three rows past the box (Y + 3 to Y + 16).
    std::vector<Uint8> data(2 + 256 * 16, 0xff);
    // The data is two header bytes, width 8 and height 16, followed by 16 bytes for each of 256
    // characters. With all of those at 0xff each character is a solid block, so any sampled column
    // inside it is ink from top to bottom.
    data[0] = 8;
    data[1] = 16;
    Theme *theme = wDefaultTheme();
    ASSERT_NE(theme, nullptr);
    // The theme owns its hint font. The old one is freed before it is replaced, and wCloseTheme at
    // the end of the test has the new one to release.
    nSDL_FreeFont(theme->hintFont);
    theme->hintFont = nSDL_LoadCustomFont(data.data(), 0, 0, 0);
    ASSERT_NE(theme->hintFont, nullptr);
    // Column kL + 4 from the box's top to below the frame, with and without
    // the hint.
    auto column = [&](const char *hint) {
        Widget *w = wExRequest(nullptr, "", 0, 20, hint);
        // The same theme serves both calls of this lambda and is closed at the end of the test, so
        // closing the first construct must not release it.
        wSetFreedArgs(w, FREED_THEME);
        wDrawConstruct(w, theme);
        std::vector<Rgb> pixels;
        // The samples run to kY + 21, the last row that an uncut glyph of 16 rows starting at kY +
        // 6 would reach. Column kL + 4 lies inside the first glyph, which begins at kL + 2.
        for (int y = kY + 3; y < kY + 22; ++y) pixels.push_back(ScreenPixel(kL + 4, y));
        wCloseConstruct(w);
        return pixels;
    };
    // The picture without a hint tells what every row outside the hint must look like, so no frame
    // or background colour has to be worked out here.
    const std::vector<Rgb> plain = column(nullptr), hinted = column("W");
    const Rgb ink = Stored(0, 0, 0);
    for (int y = kY + 3; y < kY + 22; ++y) {
        SCOPED_TRACE(y - kY);
        // Turns the screen row back into an index of the samples, which begin at kY + 3: row kY +
        // 6 is element 3.
        const size_t i = static_cast<size_t>(y - kY - 3);
        // Row kY + 16 is the bottom line of the frame and still takes ink. The cut comes after the
        // box's last row, not before its frame.
        if (y >= kY + 6 && y <= kY + 16) {
            EXPECT_EQ(hinted[i], ink);
        } else {
            EXPECT_EQ(hinted[i], plain[i]);
        }
    }
    wCloseTheme(theme);
}

TEST_F(RequestTest, ALabelTakesTheLeftAndTheBoxThreeFifthsEndingThreePixelsBeforeTheEdge) {
    Widget *w = wRequest("Name:", "", 0, 10);
    wSetPosition(w, 10, 50, 200, 20);
    wDrawConstruct(w, nullptr);
    Theme *theme = padkit_Theme(w);
    // The box keeps its full 120 pixels only if the label leaves room, here when it is narrower
    // than 72. The next test covers the other case.
    ASSERT_LT(nSDL_GetStringWidth(theme->font, "Name:") + 120 + 8, 200);
    const Rgb frame = ColourRgb(Darker(theme->fillColor, 60));
    // Three fifths of 200 is 120, so L is 87 and the last column of the box 206. Columns 207 to
    // 209 are the three pixels left before the field's edge.
    const int L = 10 + 200 - 120 - 3;
    EXPECT_EQ(ScreenPixel(L, 53), frame);
    EXPECT_EQ(ScreenPixel(L + 119, 53), frame);
    EXPECT_EQ(ScreenPixel(L + 119, 66), frame);
    EXPECT_NE(ScreenPixel(L - 1, 53), frame);
    EXPECT_NE(ScreenPixel(L + 120, 53), frame);
    EXPECT_TRUE(InkAt(theme->font, "Name:", 13, 56));
    wCloseConstruct(w);
}

TEST_F(RequestTest, ALongLabelShrinksTheBoxToTheRoomLeftBesideIt) {
    const char *label = "A rather long label text";
    Widget *w = wRequest(label, "", 0, 10);
    wSetPosition(w, 10, 50, 200, 20);
    wDrawConstruct(w, nullptr);
    Theme *theme = padkit_Theme(w);
    const int lw = nSDL_GetStringWidth(theme->font, label);
    // The opposite of the condition in the test above: label, full box and margins no longer fit
    // in 200 pixels.
    ASSERT_GE(lw + 120 + 8, 200);
    // The box gets what the label leaves, less 9 pixels of margin. With a label 100 wide, B would
    // be 91 and L 116; the label would cover columns 13 to 112, leaving three pixels between the
    // two.
    const int B = 200 - lw - 9;
    const int L = 10 + 200 - B - 3;
    // A box of two columns or fewer would be all frame with no inside, so the label must not be
    // too long for this test.
    ASSERT_GT(B, 2);
    const Rgb frame = ColourRgb(Darker(theme->fillColor, 60));
    EXPECT_EQ(ScreenPixel(L, 53), frame);
    EXPECT_EQ(ScreenPixel(L + B - 1, 60), frame);
    EXPECT_NE(ScreenPixel(L - 1, 53), frame);
    EXPECT_TRUE(InkAt(theme->font, label, 13, 56));
    wCloseConstruct(w);
}

// ---- Drawing while editing --------------------------------------------------

TEST_F(RequestTest, WhileEditingAShortTextIsFollowedByTheCursor) {
    Widget *w = wRequest(nullptr, "abc", 0, 20);
    // Esc ends the loop without drawing, so the picture of the editing state is still on the
    // screen for the checks below.
    EXPECT_EQ(RunLoop(w, "esc"), 1);  // the box is not redrawn on leaving
    Theme *theme = padkit_Theme(w);
    const Rgb cursor = ColourRgb(theme->cursorColor);
    const Rgb fill = ColourRgb(theme->activeFillColor);
    int t = nSDL_GetStringWidth(theme->fieldFont, "abc");
    EXPECT_TRUE(TextAt(theme->fieldFont, "abc", kL + 2, kY + 6, theme->activeFillColor));
    // The text ends at kL + t + 1 and one column stays free before the cursor. The cursor is one
    // column wide and nine rows high; the two checks after this look just below it and just to its
    // right.
    for (int y = kY + 5; y < kY + 14; ++y) EXPECT_EQ(ScreenPixel(kL + t + 3, y), cursor) << y;
    EXPECT_EQ(ScreenPixel(kL + t + 3, kY + 14), fill);
    EXPECT_EQ(ScreenPixel(kL + t + 4, kY + 8), fill);
    EXPECT_EQ(ScreenPixel(kL + 1, kY + 4), fill);
    wCloseConstruct(w);
}

TEST_F(RequestTest, WhileEditingAnEmptyTextTheCursorStandsAtTheStartAndTheHintIsGone) {
    Widget *w = wExRequest(nullptr, "", 0, 20, "hint");
    EXPECT_EQ(RunLoop(w, "esc"), 1);
    Theme *theme = padkit_Theme(w);
    const Rgb cursor = ColourRgb(theme->cursorColor);
    const Rgb fill = ColourRgb(theme->activeFillColor);
    // With no text the cursor stands at kL + 2, where the first letter would begin, without the
    // free column that follows a text.
    for (int y = kY + 5; y < kY + 14; ++y) EXPECT_EQ(ScreenPixel(kL + 2, y), cursor) << y;
    // Everything to the right of the cursor is fill, so no part of the idle field's hint is left.
    for (int y = kY + 4; y < kY + 16; ++y)
        for (int x = kL + 3; x < kL + kB - 1; ++x) ASSERT_EQ(ScreenPixel(x, y), fill) << x << ", " << y;
    wCloseConstruct(w);
}

TEST_F(RequestTest, WhileEditingALongTextShowsItsEndALeftTriangleAndTheCursor) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
    Widget *w = wRequest(nullptr, text.c_str(), 0, 60);
    EXPECT_EQ(RunLoop(w, "esc"), 1);
    Theme *theme = padkit_Theme(w);
    ASSERT_GE(nSDL_GetStringWidth(theme->fieldFont, text.c_str()), kB - 6);
    EXPECT_TRUE(ImageAt(theme->leftTriangleImage, kL + 2, kY + 6));
    // While editing it is the end of the text that counts, since characters are added and deleted
    // there. The part shown must be narrower than 62 pixels, kB - 12, which leaves room for the
    // triangle before it and the cursor after it.
    std::string end = LongestEnd(theme->fieldFont, text, kB - 12);
    ASSERT_FALSE(end.empty());
    ASSERT_LT(end.size(), text.size());
    EXPECT_EQ(end.back(), '9');
    EXPECT_TRUE(TextAt(theme->fieldFont, end.c_str(), kL + 7, kY + 6, theme->activeFillColor));
    int s = nSDL_GetStringWidth(theme->fieldFont, end.c_str());
    const Rgb cursor = ColourRgb(theme->cursorColor);
    // The text starts at kL + 7 and ends at kL + s + 6, so here too one column is free before the
    // cursor. As s is at most 61, the cursor reaches kL + 69 at the furthest and stays inside the
    // frame.
    for (int y = kY + 5; y < kY + 14; ++y) EXPECT_EQ(ScreenPixel(kL + s + 8, y), cursor) << y;
    wCloseConstruct(w);
}

TEST_F(RequestTest, TypingRedrawsTheEditedTextAtOnce) {
    Widget *w = wRequest(nullptr, "", 0, 20);
    std::string file = ShotPath("request_typed");
    // The shot step saves the screen in the middle of the loop, after h and i but before esc. A
    // picture taken after the loop could not show that the typing itself caused the redraw.
    EXPECT_EQ(RunLoop(w, "h i shot:" + file + " esc"), 1);
    SDL_Surface *loaded = SDL_LoadBMP(file.c_str());
    ASSERT_NE(loaded, nullptr);
    remove(file.c_str());
    // The saved picture is put back on the screen because TextAt compares with the screen. The
    // file has already been removed, so a failing check below leaves nothing behind.
    SDL_BlitSurface(loaded, nullptr, screen, nullptr);
    SDL_FreeSurface(loaded);
    Theme *theme = padkit_Theme(w);
    EXPECT_TRUE(TextAt(theme->fieldFont, "hi", kL + 2, kY + 6, theme->activeFillColor));
    wCloseConstruct(w);
}

// ---- Typing -----------------------------------------------------------------

TEST_F(RequestTest, EachKindKeepsOnlyWhatItAccepts) {
    struct Case {
        int kind, max;
        const char *keys, *text;
    };
    // Refused keys are simply skipped and later ones still count: "1 a" in kind 3 gives "a". A
    // typed 7 replaces a lone 0 instead of giving "07". In kind 4 the high byte typed first is
    // refused and the j after it becomes the capital first letter. Kind 7 has no rules and accepts
    // nothing.
    const Case cases[] = {
        {1, 255, "2 5 6", "25"},
        {1, 255, "0 0", "0"},
        {1, 255, "0 7", "7"},
        {1, 255, "2 5 5 1", "255"},
        {1, 255, "a 1 space", "1"},
        {1, 0, "0", "0"},
        {1, 0, "5 0 0 3", "0"},
        {0, 3, "a b c d", "abc"},
        {0, 10, "shift+a space ctrl+1", "A \xAE"},
        {2, 5, "a 1 space shift+b", "a1B"},
        {3, 20, "a 1 shift+2 b minus c period d", "a1_b-c.d"},
        {3, 20, "1 a", "a"},
        {3, 20, "shift+2 a", "a"},
        {3, 2, "a b c", "ab"},
        {4, 20, "j o", "Jo"},
        {4, 20, "minus j o", "Jo"},
        {4, 20, "j ctrl+e", "J\x82"},
        {4, 20, "ctrl+e j", "J"},
        {4, 20, "j shift+comma space 1", "J' "},
        {7, 20, "a 1", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        Widget *w = wRequest(nullptr, "", c.kind, c.max);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Typed(w, c.keys), c.text);
        // Typed has closed the field, and the next one may be allocated at the same address, so
        // its events must not be mixed with these.
        ClearEvents();
    }
}

TEST_F(RequestTest, AnAcceptedCharacterSendsEventTwoAndARefusedOneNothing) {
    Widget *w = wRequest(nullptr, "", 1, 255);
    std::vector<int> events;
    EXPECT_EQ(Typed(w, "2 5 6 a", &events), "25");
    // Four keys before Enter but only two events 2: the 6 would make 256 and the a is no digit,
    // and neither sends anything, not even the event 4 of an unhandled key.
    EXPECT_EQ(events, (std::vector<int>{2, 2, 3}));
}

TEST_F(RequestTest, DelRemovesTheLastCharacterWithEventTwo) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    std::vector<int> events;
    EXPECT_EQ(Typed(w, "a b del c", &events), "ac");
    // Three characters and one deletion each count as a change, and the last event belongs to
    // Enter.
    EXPECT_EQ(events, (std::vector<int>{2, 2, 2, 2, 3}));
}

TEST_F(RequestTest, DelOnAnEmptyTextIsAnUnhandledKey) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    std::vector<int> events;
    EXPECT_EQ(Typed(w, "del", &events), "");
    // With nothing to delete, Del is passed on to the callback as event 4, and the loop goes on
    // until Enter.
    EXPECT_EQ(events, (std::vector<int>{4, 3}));
}

TEST_F(RequestTest, APlainKeyTypesOnceHoweverLongItIsHeld) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    // A repeating a would give more than one letter, and a repeating Del would remove the a as
    // well as the b. Only "a" fits one action per press.
    EXPECT_EQ(Typed(w, "a@40000 b@40000 del@40000"), "a");
}

TEST_F(RequestTest, UnderShiftOrCtrlSeveralKeysAreTypedWithoutReleasingTheModifier) {
    Widget *shifted = wRequest(nullptr, "", 0, 10);
    // A plus sign in front presses a key without releasing it and a minus sign releases it, so
    // shift stays down across all three letters. The long hold of c still types one C.
    EXPECT_EQ(Typed(shifted, "+shift a b c@30000 -shift"), "ABC");
    Widget *ctrl = wRequest(nullptr, "", 0, 10);
    EXPECT_EQ(Typed(ctrl, "+ctrl 1 2@30000 3 -ctrl"), "\xAE\"\xAF");
}

TEST_F(RequestTest, DelActsOncePerPressAlsoUnderAModifier) {
    Widget *w = wRequest(nullptr, "abcd", 0, 10);
    std::vector<int> events;
    // The first Del is held long and the second pressed after a gap, all under shift. Two
    // characters go and two events are sent, so a deletion needs a new press even while the
    // modifier stays down.
    EXPECT_EQ(Typed(w, "+shift del@30000 ~100 del -shift", &events), "ab");
    EXPECT_EQ(events, (std::vector<int>{2, 2, 3}));
}

TEST_F(RequestTest, ALetterHeldWithADigitTypesTheLetter) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    EXPECT_EQ(Typed(w, "k+4"), "k");
}

TEST_F(RequestTest, ShiftIsAppliedBeforeCtrl) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    // Ctrl with 2 types a quotation mark, as the test of held modifiers shows, but with shift held
    // as well the result is the underscore that shift alone gives.
    EXPECT_EQ(Typed(w, "shift+ctrl+a shift+ctrl+0 shift+ctrl+2"), "A\x0D_");
}

TEST_F(RequestTest, ThePunctuationKeyWithoutCtrlTypesNothing) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    std::vector<int> events;
    EXPECT_EQ(Typed(w, "punc", &events), "");
    EXPECT_EQ(events, (std::vector<int>{4, 3}));
}

TEST_F(RequestTest, TheChooserPicksAnAccentedLetterByRepeatedPresses) {
    struct Case {
        const char *keys, *text;
    };
    // One press of e gives 0x82, three give 0x88 and five give 0x82 again, so the choices for e
    // come round after four. Releasing ctrl ends a choice, which is why the last case yields two
    // characters.
    const Case cases[] = {
        {"+ctrl e -ctrl", "\x82"},
        {"+ctrl e e e -ctrl", "\x88"},
        {"+ctrl e e e e e -ctrl", "\x82"},
        {"+ctrl punc punc -ctrl", "\xE1"},
        {"+ctrl e -ctrl +ctrl a a -ctrl", "\x82\x83"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        Widget *w = wRequest(nullptr, "", 0, 10);
        EXPECT_EQ(Typed(w, c.keys), c.text);
    }
}

TEST_F(RequestTest, TheChooserLeavesTheScreenAsItFoundIt) {
    // Each pixel gets a colour made from its position, so a restored area that is shifted or
    // incomplete shows up. On a plain ground such an error could go unseen. The field itself lies
    // higher up, at y 110, and does not touch these rows.
    for (int y = 200; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            DrawFillRectXY(screen, x, y, 1, 1, SDL_MapRGB(screen->format, x & 255, y, (x * y) & 255));
    std::vector<Rgb> before;
    for (int y = 200; y < 240; ++y)
        for (int x = 0; x < 320; ++x) before.push_back(ScreenPixel(x, y));
    Widget *w = wRequest(nullptr, "", 0, 10);
    wDrawConstruct(w, nullptr);
    EXPECT_EQ(wKeys_Script(Lead("+ctrl punc punc -ctrl esc").c_str()), 1);
    EXPECT_EQ(ActivateRequest(w), 1);
    EXPECT_STREQ(wRequest_GetText(w), "\xE1");
    std::vector<Rgb> after;
    for (int y = 200; y < 240; ++y)
        for (int x = 0; x < 320; ++x) after.push_back(ScreenPixel(x, y));
    EXPECT_EQ(after, before);
    wCloseConstruct(w);
}

TEST_F(RequestTest, NoTypingEverOutgrowsTheBuffer) {
    // Sanitizer builds check the writes; here the texts are checked.
    Widget *full = wRequest(nullptr, "abcd", 0, 4);
    // Three ways of typing meet a full buffer: a plain key, a letter from the chooser and a
    // punctuation mark from the chooser.
    EXPECT_EQ(Typed(full, "e +ctrl e -ctrl +ctrl punc -ctrl"), "abcd");
    // For max 999 the buffer has three characters, and the unfiltered "xyz" fills it, so both
    // digits are refused.
    Widget *number = wRequest(nullptr, "xyz", 1, 999);
    EXPECT_EQ(Typed(number, "1 2"), "xyz");
    Widget *none = wRequest(nullptr, "", 0, -3);
    EXPECT_EQ(Typed(none, "a b"), "");
}

// ---- Ending the activation --------------------------------------------------

TEST_F(RequestTest, EnterEndsTheActivationWithTheResultOfEventThree) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    // Sets what the callback answers to the next event 3. The same number must come out as the
    // loop's result.
    AnswerNext(EVENT_ACTION, 7);
    EXPECT_EQ(RunLoop(w, "a enter"), 7);
    EXPECT_EQ(EditEvents(w), (std::vector<int>{2, 3}));
    wCloseConstruct(w);

    ClearEvents();
    Widget *root = wRequest(nullptr, "", 0, 10);
    wConnect(root, RecordEvent);
    AnswerNext(EVENT_ACTION, 9);
    // Run as the root of a whole screen, the field's result passes through the generic loop
    // unchanged.
    EXPECT_EQ(RunScreen(root, Lead("b enter").c_str()), 9);
}

TEST_F(RequestTest, EnterWithAConfirmingCallbackHandsBackOne) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    // Enter ends the loop even when the callback answers 1. The click test below shows that the
    // same answer to a click lets the loop go on.
    EXPECT_EQ(RunLoop(w, "enter"), 1);
    EXPECT_EQ(EditEvents(w), (std::vector<int>{3}));
    wCloseConstruct(w);
}

TEST_F(RequestTest, EscEndsTheLoopWithOneAndSendsNothing) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    EXPECT_EQ(RunLoop(w, "esc"), 1);
    EXPECT_TRUE(EditEvents(w).empty());
    wCloseConstruct(w);

    ClearEvents();
    Widget *root = wRequest(nullptr, "", 0, 10);
    wConnect(root, RecordEvent);
    // The field's own loop hands back 1 for Esc as above, but the screen as a whole reports 0.
    EXPECT_EQ(RunScreen(root, Lead("a esc").c_str()), 0);  // the generic loop cancels
}

TEST_F(RequestTest, NavigationKeysHandTheFocusBackWithOne) {
    const char *keys[] = {"up", "down", "left", "right", "menu", "tab", "scratchpad"};
    for (const char *key : keys) {
        SCOPED_TRACE(key);
        ClearEvents();
        // Each key starts from a clean key state, so nothing left over from the round before can
        // end this loop. The hardware setting is made again after the reset.
        wKeys_Reset();
        wKeys_SetHardware(1, 1);
        Widget *w = wRequest(nullptr, "", 0, 10);
        EXPECT_EQ(RunLoop(w, key), 1);
        EXPECT_STREQ(wRequest_GetText(w), "");
        EXPECT_TRUE(EditEvents(w).empty());
        wCloseConstruct(w);
    }
}

TEST_F(RequestTest, ACallbackAnswerOtherThanOneEndsTheLoopWithIt) {
    Widget *typed = wRequest(nullptr, "", 0, 10);
    AnswerNext(EVENT_CHANGE, 5);
    EXPECT_EQ(RunLoop(typed, "a b"), 5);
    // The loop ends while the callback's answer to a is handled, so the b stays unread and is
    // missing from the text.
    EXPECT_STREQ(wRequest_GetText(typed), "a");
    wCloseConstruct(typed);

    ClearEvents();
    wKeys_Reset();  // the keys the first loop left unread
    wKeys_SetHardware(1, 1);
    Widget *deleted = wRequest(nullptr, "xy", 0, 10);
    AnswerNext(EVENT_CHANGE, 6);
    EXPECT_EQ(RunLoop(deleted, "del"), 6);
    // The deletion has been carried out before the callback is asked. An answer other than 1 ends
    // the loop but does not bring the y back.
    EXPECT_STREQ(wRequest_GetText(deleted), "x");
    wCloseConstruct(deleted);
}

TEST_F(RequestTest, ClickSendsEventThreeAndAnotherKeyEventFour) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    AnswerNext(EVENT_KEY, 1);
    AnswerNext(EVENT_ACTION, 1);
    AnswerNext(EVENT_ACTION, 8);
    // The answers 1 to var and to the first click keep the loop running, and the 8 for the second
    // click ends it. Unlike Enter, a click ends the loop only through an answer other than 1.
    EXPECT_EQ(RunLoop(w, "var click click"), 8);
    EXPECT_EQ(EditEvents(w), (std::vector<int>{4, 3, 3}));
    wCloseConstruct(w);
}

TEST_F(RequestTest, AnotherKeyUnderAModifierSendsNothing) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    // Pressed without a modifier, var sends event 4, as the test before this one shows. With shift
    // or ctrl held, a key that types nothing is dropped silently.
    EXPECT_EQ(RunLoop(w, "shift+var ctrl+doc esc"), 1);
    EXPECT_TRUE(EditEvents(w).empty());
    wCloseConstruct(w);
}

TEST_F(RequestTest, AModifierPressedAndReleasedAloneSendsNothing) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    EXPECT_EQ(RunLoop(w, "shift ctrl@5000 shift+ctrl esc"), 1);
    EXPECT_TRUE(EditEvents(w).empty());
    EXPECT_STREQ(wRequest_GetText(w), "");
    wCloseConstruct(w);
}

TEST_F(RequestTest, ClickActsOncePerPressAlsoUnderAModifier) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    EXPECT_EQ(RunLoop(w, "+shift click@30000 -shift esc"), 1);
    // A single event 3 for the long hold: the click does not repeat, and releasing shift does not
    // send another.
    EXPECT_EQ(EditEvents(w), (std::vector<int>{3}));
    wCloseConstruct(w);
}

TEST_F(RequestTest, WithoutThemeTheFieldDrawsNothingButStillTypes) {
    Widget *w = wRequest(nullptr, "", 0, 10);
    // Creates a construct without drawing it. wDrawConstruct would give the field a theme even
    // when called with null, so this test calls DrawRequest itself.
    ASSERT_NE(wNewConstruct(w), nullptr);
    DrawFillRect(screen, nullptr, SDL_MapRGB(screen->format, 10, 20, 30));
    const Rgb ground = Stored(10, 20, 30);
    DrawRequest(w);
    EXPECT_EQ(ScreenPixel(kL, kY + 3), ground);
    EXPECT_EQ(wKeys_Script(Lead("o k esc").c_str()), 1);
    EXPECT_EQ(ActivateRequest(w), 1);
    EXPECT_STREQ(wRequest_GetText(w), "ok");
    // Typing redraws the field as well, so the spot where the text would stand is checked once
    // more after two letters.
    EXPECT_EQ(ScreenPixel(kL + 2, kY + 8), ground);
    wConstruct_DontSaveImage(wGetConstruct(w));
    wCloseConstruct(w);
}

// ---- Inside a container -----------------------------------------------------

namespace {

// Filled by ActivateOnce and shared by the tests of this part, so a test that reads it must clear
// it first.
std::vector<int> childResults;

// A container that activates its only child once and reports what came back.
int ActivateOnce(Widget *container) {
    LayoutArgs *layout = static_cast<LayoutArgs *>(container->args);
    // The child's result is noted before it is changed below, so a test can tell the field's 2
    // apart from what the screen hands back.
    int r = wActivateWidget(layout->children[0]);
    childResults.push_back(r);
    return r == 2 ? 1 : r;  // the root must not re-enter itself here
}

void CloseOnce(Widget *container) {
    LayoutArgs *layout = static_cast<LayoutArgs *>(container->args);
    // The child is passed to the construct, which closes it later, and must be read from the array
    // before that is freed. Only the array is released here; freeing the child too would release
    // it twice.
    wAddWidgetToConstruct(container->construct, layout->children[0]);
    free(layout->children);
}

void DrawOnce(Widget *container) {
    LayoutArgs *layout = static_cast<LayoutArgs *>(container->args);
    Widget *child = layout->children[0];
    // The child's place is worked out from the container's rectangle each time the container is
    // drawn, so the field's rect has its final values only after drawing.
    wFindBounds(child, container->rect, 1, 1);
    wDrawWidget(child);
}

// A root container 200 x 60 at (60, 90) holding `child`.
Widget *Holding(Widget *child) {
    Widget *container = NewBareWidget(WIDGET_PANEL, sizeof(LayoutArgs));
    LayoutArgs *layout = static_cast<LayoutArgs *>(container->args);
    // Allocated with malloc because CloseOnce releases it with free. From here on the child
    // belongs to the container, and closing the root is enough to close both.
    layout->children = static_cast<Widget **>(malloc(sizeof(Widget *)));
    layout->children[0] = child;
    layout->count = 1;
    container->rect = SDL_Rect{60, 90, 200, 60};
    container->isLayout = 1;
    container->dynamism = 1;
    container->drawFn = DrawOnce;
    container->activateFn = ActivateOnce;
    container->closeFn = CloseOnce;
    // Without a parent the field would act as the root of its screen and hand back 1 for a
    // navigation key, instead of the 2 that the test below expects.
    child->parent = container;
    return container;
}

}  // namespace

TEST_F(RequestTest, InsideAContainerANavigationKeyGivesTheFocusAwayAfterEventFive) {
    childResults.clear();
    Widget *field = wRequest("Name", "", 0, 10);
    Widget *root = Holding(field);
    // The check runs inside the callback because the text has to be complete at the moment event 5
    // arrives; after the run the field no longer exists. The lambda captures nothing, so it can be
    // passed where a plain function is expected.
    wConnect(field, [](Widget *w, int event) {
        if (event == EVENT_LEAVE) {
            EXPECT_STREQ(wRequest_GetText(w), "ab");
        }
        return RecordEvent(w, event);
    });
    // The field answers 2 for the down key and ActivateOnce turns that into 1, which ends the
    // screen.
    EXPECT_EQ(RunScreen(root, Lead("a b down").c_str()), 1);
    EXPECT_EQ(childResults, (std::vector<int>{2}));
    ASSERT_FALSE(RecordedEvents().empty());
    // Reads the whole record instead of asking for the field's events, since RunScreen has closed
    // the field. Focus and leave events are kept here because their place in the sequence is what
    // matters.
    std::vector<int> events;
    for (const RecordedEvent &e : RecordedEvents()) events.push_back(e.event);
    EXPECT_EQ(events, (std::vector<int>{1, 2, 2, 5}));
}

TEST_F(RequestTest, InsideAContainerTheFieldTakesTheContainersWidth) {
    Widget *field = wRequest(nullptr, "", 0, 10);
    Widget *root = Holding(field);
    wDrawConstruct(root, nullptr);
    EXPECT_EQ(field->rect.x, 60);
    EXPECT_EQ(field->rect.w, 200);
    // Only the width follows the container. The height stays 20, although the container is 60
    // high.
    EXPECT_EQ(field->rect.h, 20);
    Theme *theme = padkit_Theme(field);
    const Rgb frame = ColourRgb(Darker(theme->fillColor, 60));
    // The box starts three pixels in from x 60 and is 200 - 6 = 194 wide, so its frame shows at 63
    // and at 256. The row is taken from the field's rect because the container decides where the
    // field stands vertically.
    EXPECT_EQ(ScreenPixel(63, field->rect.y + 3), frame);
    EXPECT_EQ(ScreenPixel(63 + 194 - 1, field->rect.y + 3), frame);
    wCloseConstruct(root);
}
