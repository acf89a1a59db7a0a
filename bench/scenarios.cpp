// The frames measured by padkit-bench, in both of its modes.
#include "bench/scenarios.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/internal.h"
#include "core/present.h"
#include "dialogs/boxes.h"
#include "widgets/ListShared.h"
#include "padkit/List.h"

namespace padkit_bench {

SDL_Surface *Screen() {
    static SDL_Surface *screen = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The scenarios give their own keys, on the default hardware.
        unsetenv("PADKIT_KEYS");
        unsetenv("PADKIT_HW");
        wKeys_Reset();
        return wInitSDL();
    }();
    return screen;
}

std::string FolderOf(int n) {
    char pattern[] = "/tmp/padkit-bench-XXXXXX";
    const char *made = mkdtemp(pattern);
    std::string folder = made ? std::string(made) + "/documents" : "";
    if (!made || mkdir(folder.c_str(), 0700) != 0) {
        perror("padkit-bench: making a folder");
        exit(1);
    }
    for (int i = 0; i < n; ++i) {
        char name[64];
        snprintf(name, sizeof name, "%s/picture%03d.bmp.tns", folder.c_str(), i);
        FILE *f = fopen(name, "w");
        if (f) fclose(f);
    }
    return folder;
}

void RemoveFolder(const std::string &folder) { folder_Remove(folder.c_str()); }

namespace {

// ---- Plain fills and blits: the machine's own limits ----

Uint32 fillColour;
int fillTurn;

void FillSetUp() { fillColour = SDL_MapRGB(Screen()->format, 12, 34, 56); }
void FillFrames(long n) {
    SDL_Surface *s = Screen();
    // Two colours in turn, so that no fill repeats the one before.
    for (long i = 0; i < n; ++i) SDL_FillRect(s, nullptr, fillColour + (++fillTurn & 1));
}
void Nothing() {}

SDL_Surface *blitSource;
void BlitSetUp() {
    Screen();
    blitSource = NewSurface(320, 240);
    SDL_FillRect(blitSource, nullptr, SDL_MapRGB(blitSource->format, 200, 100, 50));
}
void BlitFrames(long n) {
    for (long i = 0; i < n; ++i) SDL_BlitSurface(blitSource, nullptr, Screen(), nullptr);
}
void BlitTearDown() {
    SDL_FreeSurface(blitSource);
    blitSource = nullptr;
}

Theme *theme;
void ThemeSetUp() {
    Screen();
    theme = wDefaultTheme();
}
void ThemeFrames(long n) {
    SDL_Rect all = {0, 0, 320, 240};
    for (long i = 0; i < n; ++i) wBG_Draw(theme->background, &all);
}
void ThemeTearDown() {
    wCloseTheme(theme);
    theme = nullptr;
}

// The default theme made and closed, as for every screen opened without a
// theme of its own.
void ThemeLoadFrames(long n) {
    for (long i = 0; i < n; ++i) wCloseTheme(wDefaultTheme());
}

// ---- The open box ----

// The open box as wOpenBox builds it, over a folder of 50 pictures, with its
// own label callback.
struct OpenBox {
    std::string folder;
    std::string previous;  // the working folder before
    padkit::FileBox files{};
    Widget *dialog = nullptr;
    Widget *label = nullptr;
    Widget *explorer = nullptr;
    char text[PADKIT_BOX_RESULT_SIZE];
} box;

// Levels of the folder the open box shows: 1 is "documents" itself; more
// are "documents/f/f/...", the 50 pictures in the deepest.
int boxLevels = 1;

void OpenBoxSetUp() {
    Screen();
    box.folder = FolderOf(boxLevels > 1 ? 0 : 50);
    std::string shown = "documents";
    for (int level = 1; level < boxLevels; ++level) {
        shown += "/f";
        if (mkdir((box.folder.substr(0, box.folder.rfind('/')) + "/" + shown).c_str(), 0700) != 0) {
            perror("padkit-bench: making a folder");
            exit(1);
        }
    }
    for (int i = 0; boxLevels > 1 && i < 50; ++i) {
        char name[32];
        snprintf(name, sizeof name, "/picture%03d.bmp.tns", i);
        FILE *f = fopen((box.folder.substr(0, box.folder.rfind('/')) + "/" + shown + name).c_str(), "w");
        if (f) fclose(f);
    }
    // The explorer shows "documents", a relative path, from the folder's
    // parent: the label's text, and so the count of instructions, does not
    // depend on the temporary folder's random name.
    char previous[4096];
    box.previous = getcwd(previous, sizeof previous) ? previous : "/";
    const size_t slash = box.folder.rfind('/');
    if (chdir(box.folder.substr(0, slash).c_str()) != 0) {
        perror("padkit-bench: chdir");
        exit(1);
    }
    box.files.buffer = box.text;
    box.dialog = padkit::PrepareOpenBox(&box.files, shown.c_str(), "*.bmp*");
    if (!box.dialog) {
        fprintf(stderr, "padkit-bench: the open box could not be built\n");
        exit(1);
    }
    box.label = box.files.label;
    box.explorer = box.files.explorer;
}

void OpenBoxTearDown() {
    wConstruct_DontSaveImage(wGetConstruct(box.dialog));
    wCloseConstruct(box.dialog);
    RemoveFolder(box.folder);
    RemoveFolder(box.folder.substr(0, box.folder.rfind('/')));
    if (chdir(box.previous.c_str()) != 0) perror("padkit-bench: chdir");
    box = OpenBox();
}

void OpenBoxDrawFrames(long n) {
    for (long i = 0; i < n; ++i) wDrawConstruct(box.dialog, nullptr);
}

// The bare redraw of a cursor move: the box drawn with its frame and flipped
// as the browsing loop draws it (padkit_DrawFramed),
// the cursor stepping through the rows shown.
void ExplorerRedrawSetUp() {
    OpenBoxSetUp();
    static_cast<ListArgs *>(box.explorer->args)->state = 2;
}
void ExplorerRedrawFrames(long n) {
    ListArgs *args = static_cast<ListArgs *>(box.explorer->args);
    for (long i = 0; i < n; ++i) {
        args->cursor = (args->cursor + 1) % args->visibleRows;
        padkit_DrawFramed(box.explorer);
        padkit_Present(Screen());
    }
}
void ExplorerRedrawTearDown() {
    static_cast<ListArgs *>(box.explorer->args)->state = 0;
    OpenBoxTearDown();
}

// The cursor move as it happens in the open box: n presses of Down read by
// the explorer's own key loop, inside the dialog's activation. Each press
// reaches the callback with event 2, whatever that makes the toolkit draw
// (the label, the box), and the loop's own drawing and flip. The presses are
// short, so that the key reads add little; the activation's entry and exit
// (the whole screen drawn once, the Esc that ends it) come once per call.
constexpr int kPressTicks = 20;

void ExplorerStepFrames(long n) {
    ListArgs *args = static_cast<ListArgs *>(box.explorer->args);
    const Menu *menu = args->menu;
    const int count = menu ? menu->count : 0;
    const long before = args->first + args->cursor;
    // A pause first: a key already down when the box is entered would be
    // taken by the layout's entry and then waited out by the box.
    std::string script = "~50 ";
    char token[32];
    snprintf(token, sizeof token, "down@%d ", kPressTicks);
    for (long i = 0; i < n; ++i) script += token;
    // A fresh keypad: a screen closed before (which waits for keys to be
    // released) may have left an Esc tap of the keypad without script going.
    wKeys_Reset();
    wKeys_Script(script.c_str());
    wActivateConstruct(box.dialog, nullptr);
    // Every press must have moved the cursor once, or the figure is not
    // that of n moves.
    const long after = args->first + args->cursor;
    if (count == 0 || after != (before + n) % count) {
        fprintf(stderr, "padkit-bench: %ld presses moved the cursor from %ld to %ld\n", n, before,
                after);
        exit(1);
    }
}
void ExplorerStepSetUp() {
    OpenBoxSetUp();
    ExplorerStepFrames(3);
}

// The same presses, but turning within the rows shown: nine Downs from the
// top row, nine Ups back, and so on, so that no move scrolls the box.
long moveTurn;

void ExplorerMoveFrames(long n) {
    ListArgs *args = static_cast<ListArgs *>(box.explorer->args);
    const int last = args->visibleRows - 1;
    std::string script = "~50 ";
    char down[32], up[32];
    snprintf(down, sizeof down, "down@%d ", kPressTicks);
    snprintf(up, sizeof up, "up@%d ", kPressTicks);
    for (long i = 0; i < n; ++i, ++moveTurn) script += (moveTurn / last) % 2 == 0 ? down : up;
    wKeys_Reset();
    wKeys_Script(script.c_str());
    wActivateConstruct(box.dialog, nullptr);
    const long phase = moveTurn % (2 * last);
    const long expected = phase <= last ? phase : 2 * last - phase;
    if (args->first != 0 || args->cursor != expected) {
        fprintf(stderr, "padkit-bench: after %ld turns the cursor is on row %d of %d, not on row %ld of 0\n",
                moveTurn, args->cursor, args->first, expected);
        exit(1);
    }
}
void ExplorerMoveSetUp() {
    OpenBoxSetUp();
    moveTurn = 0;
    ExplorerMoveFrames(2);
}
void DeepMoveSetUp() {
    boxLevels = 50;
    ExplorerMoveSetUp();
    boxLevels = 1;
}

// The bare redraw of a move that does not scroll, as the browsing loop
// makes it: the two rows the cursor left and reached, shown.
void ExplorerRowsFrames(long n) {
    ListArgs *args = static_cast<ListArgs *>(box.explorer->args);
    for (long i = 0; i < n; ++i) {
        const int from = args->cursor;
        args->cursor = (args->cursor + 1) % args->visibleRows;
        padkit::DrawBoxCursorRows(box.explorer, from);
        padkit_Present(Screen());
    }
}
void ExplorerRowsSetUp() {
    ExplorerRedrawSetUp();
    padkit_DrawFramed(box.explorer);
}

// ---- The text widget's layout and drawing, as the editor runs them at
// every key press ----

Widget *textWidget;

// `length` characters of words of 1 to 9 letters.
std::string WordsOf(int length) {
    std::string text;
    for (int i = 0; static_cast<int>(text.size()) < length; ++i) {
        text.append(1 + (i * 7) % 9, static_cast<char>('a' + i % 26));
        text += ' ';
    }
    text.resize(length);
    return text;
}

// A 4-row text of `length` characters of words, being edited (the state the
// editor draws it in at every key press) with the cursor at its end.
void TextSetUp(int length) {
    const std::string text = WordsOf(length);
    textWidget = wText(text.c_str(), 4, length);
    Screen();
    wDrawConstruct(textWidget, nullptr);
    TextArgs *args = static_cast<TextArgs *>(textWidget->args);
    args->cursor = length;
    args->state = 2;
}
void Text200SetUp() { TextSetUp(200); }
void Text2000SetUp() { TextSetUp(2000); }
void Text20000SetUp() { TextSetUp(20000); }
void TextFrames(long n) {
    for (long i = 0; i < n; ++i) {
        TextingProcess(textWidget);
        DrawingProcess(textWidget);
    }
}
void TextTearDown() {
    wCloseConstruct(textWidget);
    textWidget = nullptr;
}

// ---- A character typed into a text, as the editor's own loop takes it ----

// The length the presses are centred on, and the room left for them.
constexpr int kTypedLength = 2000;
constexpr int kTypedRoom = 4000;
// Ticks a typing key is held: each keypad read is a tick, and the editor
// reads the keys that end editing and the letters before it finds the one
// held, so a press as short as the explorer's would be over by then.
constexpr int kTypingTicks = 60;

Widget *typedText;

// n presses typed at the end of a 4-row text alone on its screen, through
// the editor's loop inside the screen's activation: each is read, inserted
// (event 2, without a callback), laid out, drawn and flipped. The presses
// alternate a letter and a space, so that the text stays one of words. The
// text starts n / 2 characters short of 2,000: the presses of a run centre
// on that length, and so does the difference of two runs of n and 2n
// presses that callgrind.sh takes, the layout's cost being linear in the
// length. The activation's entry and exit come once per call.
void TextTypeFrames(long n) {
    TextArgs *args = static_cast<TextArgs *>(typedText->args);
    const long start = n / 2 < kTypedLength ? kTypedLength - n / 2 : 0;
    wText_SetText(typedText, WordsOf(static_cast<int>(start)).c_str());
    // Typing goes at the end.
    args->cursor = static_cast<int>(start);
    std::string script = "~50 ";
    char token[32];
    for (long i = 0; i < n; ++i) {
        snprintf(token, sizeof token, "%s@%d ", i % 2 ? "space" : "x", kTypingTicks);
        script += token;
    }
    script += "esc";
    wKeys_Reset();
    wKeys_Script(script.c_str());
    wActivateConstruct(typedText, nullptr);
    // Every press must have typed one character.
    if (args->length != start + n) {
        fprintf(stderr, "padkit-bench: %ld presses made %d characters of %ld\n", n, args->length,
                start);
        exit(1);
    }
}
void TextTypeSetUp() {
    typedText = wText("", 4, kTypedRoom);
    Screen();
    wDrawConstruct(typedText, nullptr);
    TextTypeFrames(4);
}
void TextTypeTearDown() {
    wCloseConstruct(typedText);
    typedText = nullptr;
}

// ---- A kind's own key loop, one press at a time: the map's cursor, the
// table's scrolling, the slider's steps. Each widget is alone on its screen,
// so that its loop starts at once; the activation's entry and exit (the
// whole screen drawn once, the Esc taps of the spent script that end it)
// come once per call. ----

// `n` presses, each held kPressTicks: press i is of keys[which(i)], one of
// the four `keys`. The tokens are made once, so that making the script adds
// little to a press.
std::string PressesOf(const char *const (&keys)[4], long n, long (*which)(long)) {
    std::string tokens[4];
    for (int k = 0; k < 4; ++k) tokens[k] = std::string(keys[k]) + "@" + std::to_string(kPressTicks) + " ";
    std::string script = "~50 ";
    for (long i = 0; i < n; ++i) script += tokens[which(i)];
    return script;
}

void RunAlone(Widget *root, const std::string &script) {
    wKeys_Reset();
    wKeys_Script(script.c_str());
    wActivateConstruct(root, nullptr);
}

// A map of 20 pictures of 40 x 40, all shown (5 columns, 4 rows), its cursor
// walking round the window's border: four Rights, three Downs, four Lefts,
// three Ups, from the top-left cell. No move scrolls the window.
Widget *mapWidget;
constexpr int kMapColumns = 5, kMapRows = 4;
constexpr int kMapWalk = 2 * (kMapColumns - 1) + 2 * (kMapRows - 1);
const char *const kWalkKeys[] = {"right", "down", "left", "up"};

long WalkKey(long i) {
    const long step = i % kMapWalk;
    if (step < kMapColumns - 1) return 0;
    if (step < kMapColumns - 1 + kMapRows - 1) return 1;
    if (step < 2 * (kMapColumns - 1) + kMapRows - 1) return 2;
    return 3;
}

void MapMoveFrames(long n) {
    MapArgs *args = static_cast<MapArgs *>(mapWidget->args);
    args->firstColumn = args->firstRow = args->cursorColumn = args->cursorRow = 0;
    RunAlone(mapWidget, PressesOf(kWalkKeys, n, WalkKey));
    // Every press must have moved the cursor one cell along the walk.
    int column = 0, row = 0;
    for (long i = 0; i < n; ++i) {
        const long key = WalkKey(i);
        column += key == 0 ? 1 : key == 2 ? -1 : 0;
        row += key == 1 ? 1 : key == 3 ? -1 : 0;
    }
    if (args->firstColumn != 0 || args->firstRow != 0 || args->cursorColumn != column || args->cursorRow != row) {
        fprintf(stderr, "padkit-bench: %ld presses left the cursor on column %d, row %d, not %d, %d\n", n,
                args->cursorColumn, args->cursorRow, column, row);
        exit(1);
    }
}
void MapMoveSetUp() {
    Screen();
    mapWidget = wMap(kMapColumns, kMapColumns, kMapRows, kMapRows, 2, 0);
    for (int i = 0; i < kMapColumns * kMapRows; ++i) {
        SDL_Surface *picture = NewSurface(40, 40);
        SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, Uint8(i * 12), Uint8(200 - i * 9), 90));
        wMap_AddElement(mapWidget, picture, nullptr);
    }
    wDrawConstruct(mapWidget, nullptr);
    MapMoveFrames(3);
}

// A table of 4 columns and 100 rows showing 10, scrolled one row a press:
// Down to the last rows, Up back to the first, and so on.
Widget *tableWidget;
constexpr int kTableRows = 100, kTableShown = 10, kTableSpan = kTableRows - kTableShown;
const char *const kUpDown[] = {"down", "up", "down", "up"};

long ScrollKey(long i) { return (i / kTableSpan) % 2; }

void TableScrollFrames(long n) {
    RunAlone(tableWidget, PressesOf(kUpDown, n, ScrollKey));
    // The table is drawn at its first rows when the screen is entered; every
    // press must have scrolled it one row.
    const long phase = n % (2 * kTableSpan);
    const long expected = phase <= kTableSpan ? phase : 2 * kTableSpan - phase;
    const int first = static_cast<TableArgs *>(tableWidget->args)->firstRow;
    if (first != expected) {
        fprintf(stderr, "padkit-bench: %ld presses left row %d first, not row %ld\n", n, first, expected);
        exit(1);
    }
}
void TableScrollSetUp() {
    Screen();
    tableWidget = wTable(4, kTableShown, nullptr);
    for (int i = 0; i < 4 * kTableRows; ++i) wTable_AddInt(tableWidget, i * 37 - 900);
    wDrawConstruct(tableWidget, nullptr);
    TableScrollFrames(3);
}

// A slider of 100 steps (the default 100 pixels wide), from 30: forty
// Rights, forty Lefts, and so on.
Widget *sliderWidget;
constexpr int kSliderStart = 30, kSliderSpan = 40;
const char *const kRightLeft[] = {"right", "left", "right", "left"};

long SlideKey(long i) { return (i / kSliderSpan) % 2; }

void SliderStepFrames(long n) {
    wPBar_SetValue(sliderWidget, kSliderStart);
    RunAlone(sliderWidget, PressesOf(kRightLeft, n, SlideKey));
    const long phase = n % (2 * kSliderSpan);
    const long expected = kSliderStart + (phase <= kSliderSpan ? phase : 2 * kSliderSpan - phase);
    if (wPBar_GetValue(sliderWidget) != expected) {
        fprintf(stderr, "padkit-bench: %ld presses left the slider at %d, not %ld\n", n,
                wPBar_GetValue(sliderWidget), expected);
        exit(1);
    }
}
void SliderStepSetUp() {
    Screen();
    sliderWidget = wActiveProgressBar(100, kSliderStart, RGB(40, 200, 60), RGB(200, 240, 40));
    wDrawConstruct(sliderWidget, nullptr);
    SliderStepFrames(3);
}

Widget **aloneWidgets[] = {&mapWidget, &tableWidget, &sliderWidget};
void AloneTearDown() {
    for (Widget **widget : aloneWidgets)
        if (*widget) {
            wCloseConstruct(*widget);
            *widget = nullptr;
        }
}

const Scenario kScenarios[] = {
    {"fill", "one full-screen SDL_FillRect", FillSetUp, FillFrames, Nothing},
    {"blit", "one full-screen 16-bit blit", BlitSetUp, BlitFrames, BlitTearDown},
    {"theme-background", "the default theme's background over the whole screen", ThemeSetUp,
     ThemeFrames, ThemeTearDown},
    {"theme-load", "the default theme made and closed (wDefaultTheme, wCloseTheme)", ThemeSetUp,
     ThemeLoadFrames, ThemeTearDown},
    {"open-box-draw", "the open box over 50 entries drawn whole (wDrawConstruct)", OpenBoxSetUp,
     OpenBoxDrawFrames, OpenBoxTearDown},
    {"explorer-redraw", "a cursor move: the explorer redrawn with its frame and flipped",
     ExplorerRedrawSetUp, ExplorerRedrawFrames, ExplorerRedrawTearDown},
    {"explorer-step", "a cursor move as the open box's loop makes it (Down, event 2, redraw)",
     ExplorerStepSetUp, ExplorerStepFrames, OpenBoxTearDown},
    {"explorer-rows", "a cursor move that does not scroll: the two rows redrawn and shown", ExplorerRowsSetUp,
     ExplorerRowsFrames, ExplorerRedrawTearDown},
    {"explorer-move", "a cursor move that does not scroll, in the open box's loop (Down or Up)",
     ExplorerMoveSetUp, ExplorerMoveFrames, OpenBoxTearDown},
    {"explorer-deep-move", "as explorer-move, in a folder 50 levels deep (the label shortened)",
     DeepMoveSetUp, ExplorerMoveFrames, OpenBoxTearDown},
    {"text-200", "a 4-row text of 200 characters laid out and drawn while editing", Text200SetUp, TextFrames,
     TextTearDown},
    {"text-2000", "a 4-row text of 2,000 characters laid out and drawn while editing", Text2000SetUp, TextFrames,
     TextTearDown},
    {"text-20000", "a 4-row text of 20,000 characters laid out and drawn while editing", Text20000SetUp,
     TextFrames, TextTearDown},
    {"text-type-2000", "a character typed into a 2,000-character text by its editor (layout, drawing, flip)",
     TextTypeSetUp, TextTypeFrames, TextTypeTearDown},
    {"map-move", "a map's cursor moved one cell in its loop, without scrolling (20 pictures shown)",
     MapMoveSetUp, MapMoveFrames, AloneTearDown},
    {"table-scroll", "a table of 100 rows showing 10 scrolled one row in its loop (Down or Up)",
     TableScrollSetUp, TableScrollFrames, AloneTearDown},
    {"slider-step", "a slider of 100 steps moved one step in its loop (Right or Left)", SliderStepSetUp,
     SliderStepFrames, AloneTearDown},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

const Scenario *Scenarios() { return kScenarios; }

const Scenario *FindScenario(const char *name) {
    for (const Scenario *s = kScenarios; s->name; ++s)
        if (strcmp(s->name, name) == 0) return s;
    return nullptr;
}

}  // namespace padkit_bench
