// The frames measured by padkit-bench, in both of its modes.
#include "bench/scenarios.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dlfcn.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "core/internal.h"
#include "core/present.h"
#include "dialogs/boxes.h"
#include "widgets/ListShared.h"
#include "padkit/List.h"
#include "padkit/GridLayout.h"
#include "padkit/TabLayout.h"
#include "padkit/Window.h"

namespace padkit_bench {

bool measuring = false;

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
int typedLength = 2000;
// Ticks a typing key is held: each keypad read is a tick, and the editor
// reads the keys that end editing and the letters before it finds the one
// held, so a press as short as the explorer's would be over by then.
constexpr int kTypingTicks = 60;

Widget *typedText;

// n presses typed at the end of a 4-row text alone on its screen, through
// the editor's loop inside the screen's activation: each is read, inserted
// (event 2, without a callback), laid out, drawn and flipped. The presses
// alternate a letter and a space, so that the text stays one of words. The
// text starts n / 2 characters short of the length: the presses of a run
// centre on that length, and so does the difference of two runs of n and 2n
// presses that callgrind.sh takes. The activation's entry and exit come
// once per call.
void TextTypeFrames(long n) {
    TextArgs *args = static_cast<TextArgs *>(typedText->args);
    const long start = n / 2 < typedLength ? typedLength - n / 2 : 0;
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
void TextTypeSetUp(int length) {
    typedLength = length;
    // Room for the presses of any run.
    typedText = wText("", 4, 2 * length + 2000);
    Screen();
    wDrawConstruct(typedText, nullptr);
    TextTypeFrames(4);
}
void TextType200SetUp() { TextTypeSetUp(200); }
void TextType2000SetUp() { TextTypeSetUp(2000); }
void TextType20000SetUp() { TextTypeSetUp(20000); }
void TextType200000SetUp() { TextTypeSetUp(200000); }
void TextTypeTearDown() {
    wCloseConstruct(typedText);
    typedText = nullptr;
}

// ---- Presses read by the kinds' own loops ----

// Ticks a press is held: a pass of these loops reads up to twenty keys, and
// the key that ended a widget's turn is read again by the loops above it.
constexpr int kLoopPressTicks = 60;

// The screen a press scenario runs, built and drawn by its set-up.
Widget *pressRoot;
Widget *pressWidget;  // the widget whose state every press changes
long pressTurn;

// n presses of `token(i)` (i counting on from the earlier calls), read by
// the loops of `pressRoot`'s screen inside its activation, which ends with
// Esc. The activation's entry and exit come once per call.
void Presses(long n, const char *(*token)(long)) {
    // The script is written and parsed outside the count: the frames are
    // the presses, not the bench's making of them.
    if (measuring) CALLGRIND_TOGGLE_COLLECT;
    std::string script = "~50 ";
    char one[32];
    for (long i = 0; i < n; ++i, ++pressTurn) {
        snprintf(one, sizeof one, "%s@%d ", token(pressTurn), kLoopPressTicks);
        script += one;
    }
    script += "esc";
    wKeys_Reset();
    wKeys_Script(script.c_str());
    if (measuring) CALLGRIND_TOGGLE_COLLECT;
    wActivateConstruct(pressRoot, nullptr);
}
void PressTearDown() {
    wCloseConstruct(pressRoot);
    pressRoot = pressWidget = nullptr;
}
void PressSetUp(Widget *root, Widget *widget) {
    Screen();
    pressRoot = root;
    pressWidget = widget;
    pressTurn = 0;
    wConstruct_DontSaveImage(wNewConstruct(root));
    wDrawConstruct(root, nullptr);
}
void Expect(bool held, const char *what) {
    if (held) return;
    fprintf(stderr, "padkit-bench: after %ld presses %s\n", pressTurn, what);
    exit(1);
}

// A check box toggled by the click key, in a layout with a button.
const char *Click(long) { return "click"; }
void CheckToggleFrames(long n) {
    Presses(n, Click);
    Expect(wCheck_IsChecked(pressWidget) == (pressTurn % 2 == 0 ? 1 : 0), "the check box is not as toggled");
}
void CheckToggleSetUp() {
    Widget *layout = wBasicLayout(0);
    Widget *check = wCheck("Show hidden files", 1);
    wAddWidget(layout, check);
    wAddWidget(layout, wButton("OK", 0));
    PressSetUp(layout, check);
    CheckToggleFrames(2);
}

// The next tab of a layout of three check box pages, by a plain press of
// Scratchpad.
const char *Scratchpad(long) { return "scratchpad"; }
void TabSwitchFrames(long n) {
    Presses(n, Scratchpad);
    Expect(static_cast<TabArgs *>(pressWidget->args)->current == pressTurn % 3, "the tab is not the next");
}
void TabSwitchSetUp() {
    Widget *layout = wBasicLayout(0);
    Widget *tab = wTab();
    wAddWidget(layout, tab);
    const char *titles[] = {"Files", "Pictures", "Settings"};
    for (const char *title : titles) wTab_AddTab(tab, title, wCheck(title, 0));
    PressSetUp(layout, tab);
    TabSwitchFrames(3);
}

// The focus moved between the buttons of a 3 x 3 grid: right twice, left
// twice, in turn.
const char *Sideways(long i) { return i % 4 < 2 ? "right" : "left"; }
void GridMoveFrames(long n) {
    Presses(n, Sideways);
    const long phase = pressTurn % 4;
    Expect(static_cast<GridArgs *>(pressWidget->args)->current == (phase <= 2 ? phase : 1),
           "the focus is not where the moves took it");
}
void GridMoveSetUp() {
    Widget *grid = wGridLayout(3, 3, 0);
    const char *labels[] = {"Open", "Save", "Close", "Copy", "Move", "Delete", "Find", "Sort", "Quit"};
    for (const char *label : labels) wAddWidget(grid, wButton(label, 0));
    PressSetUp(grid, grid);
    GridMoveFrames(4);
}

// ---- Menus ----

// A menu of `n` (at most 10,000) items labelled "item 1" ... in the order
// they are added; the labels are written once, outside the frames.
Menu *MenuOf(int n) {
    static std::string labels[10000];
    Menu *menu = wMenu("Items");
    for (int i = 0; i < n; ++i) {
        if (labels[i].empty()) labels[i] = "item " + std::to_string(i + 1);
        wMenu_AddItem(menu, labels[i].c_str());
    }
    return menu;
}

void MenuBuildSetUp() { wMenu_Close(MenuOf(10000)); }
// A menu of 10,000 items built and closed; ten of 1,000.
void MenuBuildFrames(long n) {
    for (long i = 0; i < n; ++i) wMenu_Close(MenuOf(10000));
}
void TenMenusFrames(long n) {
    for (long i = 0; i < 10 * n; ++i) wMenu_Close(MenuOf(1000));
}

// The drop-down of a window's menu opened with Menu and closed with Esc,
// inside the window's activation. The window holds a check box, whose turn
// Menu ends.
int dropDownItems;
const char *MenuThenEsc(long i) { return i % 2 ? "esc" : "menu"; }
void DropDownFrames(long n) {
    Presses(2 * n, MenuThenEsc);
}
void DropDownSetUp() {
    Widget *window = wExWindow("Window", nullptr, MenuOf(dropDownItems));
    wAddWidget(window, wCheck("Check", 0));
    PressSetUp(window, window);
    DropDownFrames(1);
}
void DropDown10SetUp() {
    dropDownItems = 10;
    DropDownSetUp();
}
void DropDown10000SetUp() {
    dropDownItems = 10000;
    DropDownSetUp();
}

// ---- Ready-made dialogs, from the call until their screen is shown ----

// Set while a call is counted until its first flip: that flip turns
// callgrind's counting off, and UntilShown turns it on again once the call
// has returned, so that the dialog's key loop and its closing stay out of
// the count. Outside callgrind the toggles do nothing.
bool countUntilFlip = false;

// A call of `dialog`, counted until it first shows its screen when
// `counted` (the frames, run where callgrind counts); the keypad then
// closes it with `keys`.
void UntilShown(void (*dialog)(), const char *keys, bool counted = true) {
    wKeys_Reset();
    wKeys_Script(keys);
    const unsigned long before = padkit_PresentCount();
    countUntilFlip = counted;
    dialog();
    if (countUntilFlip || padkit_PresentCount() == before) {
        fprintf(stderr, "padkit-bench: the dialog showed nothing\n");
        exit(1);
    }
    if (counted) CALLGRIND_TOGGLE_COLLECT;
}

void ShowMessage() {
    wShowMsg("Saving", "The picture could not be saved: the folder documents/pictures is full.");
}
void ShowMessageFrames(long n) {
    for (long i = 0; i < n; ++i) UntilShown(ShowMessage, "~50 enter@20");
}
void ShowMessageSetUp() {
    Screen();
    UntilShown(ShowMessage, "~50 enter@20", false);
}

std::string openFolder;
std::string openPrevious;
void OpenTheBox() {
    char result[PADKIT_BOX_RESULT_SIZE];
    wOpenBox("documents", "*.bmp*", result);
}
void OpenBoxShownFrames(long n) {
    for (long i = 0; i < n; ++i) UntilShown(OpenTheBox, "~50 esc@20");
}
void OpenBoxShownSetUp() {
    Screen();
    openFolder = FolderOf(50);
    char previous[4096];
    openPrevious = getcwd(previous, sizeof previous) ? previous : "/";
    // As in OpenBoxSetUp: "documents" from its parent, whatever the
    // temporary folder's name.
    if (chdir(openFolder.substr(0, openFolder.rfind('/')).c_str()) != 0) {
        perror("padkit-bench: chdir");
        exit(1);
    }
    UntilShown(OpenTheBox, "~50 esc@20", false);
}
void OpenBoxShownTearDown() {
    RemoveFolder(openFolder);
    RemoveFolder(openFolder.substr(0, openFolder.rfind('/')));
    if (chdir(openPrevious.c_str()) != 0) perror("padkit-bench: chdir");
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
    {"text-type-200", "a character typed into a 200-character text by its editor (layout, drawing, flip)",
     TextType200SetUp, TextTypeFrames, TextTypeTearDown},
    {"text-type-2000", "a character typed into a 2,000-character text by its editor (layout, drawing, flip)",
     TextType2000SetUp, TextTypeFrames, TextTypeTearDown},
    {"text-type-20000", "a character typed into a 20,000-character text by its editor", TextType20000SetUp,
     TextTypeFrames, TextTypeTearDown},
    {"text-type-200000", "a character typed into a 200,000-character text by its editor", TextType200000SetUp,
     TextTypeFrames, TextTypeTearDown},
    {"check-toggle", "a check box toggled by its own loop (click)", CheckToggleSetUp, CheckToggleFrames,
     PressTearDown},
    {"tab-switch", "the next tab of a tab layout, by a press of Scratchpad", TabSwitchSetUp, TabSwitchFrames,
     PressTearDown},
    {"grid-move", "the focus moved to the next button of a 3 x 3 grid (right or left)", GridMoveSetUp,
     GridMoveFrames, PressTearDown},
    {"menu-build-10000", "a menu of 10,000 items built with wMenu_AddItem and closed", MenuBuildSetUp, MenuBuildFrames,
     Nothing},
    {"menu-build-1000", "ten menus of 1,000 items built with wMenu_AddItem and closed", MenuBuildSetUp,
     TenMenusFrames, Nothing},
    {"drop-down-10", "a window's drop-down menu of 10 items opened (Menu) and closed (Esc)", DropDown10SetUp,
     DropDownFrames, PressTearDown},
    {"drop-down-10000", "a window's drop-down menu of 10,000 items opened (Menu) and closed (Esc)",
     DropDown10000SetUp, DropDownFrames, PressTearDown},
    {"show-msg", "wShowMsg of a two-line message, from the call until its screen is shown", ShowMessageSetUp,
     ShowMessageFrames, Nothing},
    {"open-box-shown", "wOpenBox over 50 entries, from the call until its screen is shown",
     OpenBoxShownSetUp, OpenBoxShownFrames, OpenBoxShownTearDown},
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

// Every flip of the toolkit reaches this definition on its way to SDL (a
// program's own symbol comes before the shared library's).
extern "C" int SDL_Flip(SDL_Surface *surface) {
    using FlipFunction = int (*)(SDL_Surface *);
    static FlipFunction real = reinterpret_cast<FlipFunction>(dlsym(RTLD_NEXT, "SDL_Flip"));
    const int result = real ? real(surface) : -1;
    if (padkit_bench::countUntilFlip) {
        padkit_bench::countUntilFlip = false;
        CALLGRIND_TOGGLE_COLLECT;
    }
    return result;
}
