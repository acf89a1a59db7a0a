// Screens waiting for a key on the live keyboard (bench/idle.sh measures
// the CPU each takes while nothing is pressed).
#include "bench/idle.h"

#include <stdio.h>
#include <string.h>

#include "base/alloc.h"
#include "padkit.h"

namespace padkit_bench {
namespace {

// A dialog holding `content` under a label, run to its end.
void RunInDialog(Widget *content) {
    // The content goes in before the label, and both sit in one layout that is the dialog's own
    // child. The call returns only when wExecConstruct does, so a screen function built on it
    // blocks for as long as its dialog is up.
    Widget *dialog = wDialog2("Idle", "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    wAddWidget(dialog, layout);
    if (content) wAddWidget(layout, content);
    wAddWidget(layout, wLabel("Waiting for a key", 1));
    wExecConstruct(dialog, nullptr);
}

// Makes a new menu of eleven entries at each call, the names being split at the bars.
Menu *Entries() {
    return wMenu_NewItemList("Entries", "One|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Eleven");
}

void Button() { RunInDialog(wButton("A push button", 0)); }
void Request() { RunInDialog(wRequest("Name :", "padkit", 0, 32)); }
void Text() { RunInDialog(wText("Some text to edit", 3, 200)); }
void List() { RunInDialog(wExList(Entries(), 5, 1)); }
void BoxList() { RunInDialog(wBoxList(Entries(), 5, 1)); }
// The values after the format are variadic, so they must follow its four -s-i pairs in order and
// type: "a" with 1, "b" with 2, "c" with 3, "d" with 4. The compiler cannot check this.
void Table() { RunInDialog(wTable(2, 2, "-s-i-s-i-s-i-s-i", "a", 1, "b", 2, "c", 3, "d", 4)); }
void DialogOnly() { RunInDialog(nullptr); }

void Check() { RunInDialog(wCheck("A check box", 0)); }
void Progress() { RunInDialog(wActiveProgressBar(100, 40, RGB(40, 90, 200), RGB(200, 90, 40))); }
void Pixmap() {
    // Larger than the dialog gives it, so that it scrolls.
    SDL_Surface *picture = padkit_NewSurface(400, 300);
    // Without a surface both the fill and the pixmap are skipped, and the dialog opens with its
    // label alone.
    if (picture) DrawFillRect(picture, nullptr, RGB(120, 160, 200));
    RunInDialog(picture ? wPixmapSurface(picture) : nullptr);
}

// The layout is filled first and then handed over as the content, so it is nested inside the
// dialog's basic layout.
void Scrolled() {
    Widget *layout = wScrolledLayout();
    for (int i = 0; i < 12; ++i) wAddWidget(layout, wButton("In a scrolled layout", 0));
    RunInDialog(layout);
}

void Popup() { wShowMsg("Idle", "Waiting for a key"); }

void SaveBox() {
    // Only the wait matters here: whatever the box leaves in the buffer is dropped on return.
    char buffer[PADKIT_BOX_RESULT_SIZE] = "";
    wSaveBox("/usr/include/SDL", buffer);
}

// The tab widget is run as the top construct itself, with no dialog around it; Window does the
// same with its window.
void Tabs() {
    Widget *tab = wTab();
    wTab_AddTab(tab, "First", wButton("On the first page", 0));
    wTab_AddTab(tab, "Second", wLabel("On the second page", 1));
    wExecConstruct(tab, nullptr);
}

void Window() {
    Widget *window = wWindow("Idle");
    wAddWidget(window, wButton("In a window", 0));
    wExecConstruct(window, nullptr);
}

void Message() { wFastMsg("Waiting for a key"); }

// SDL's headers, installed with the build's packages, are a folder of some
// fifty files that nothing removes while the box waits.
void OpenBox() {
    char result[PADKIT_BOX_RESULT_SIZE];
    wOpenBox("/usr/include/SDL", "*.h", result);
}

// One row of the table below: `name` is matched against the command line, `what` is printed by the
// list, and `run` builds the screen and holds until it ends.
struct IdleScreen {
    const char *name;
    const char *what;
    void (*run)();
};

// The list prints in this order. Names must differ, as the first match wins, and "list" is taken
// by RunIdle before the table is searched. A new screen needs only its function and a row here.
const IdleScreen kScreens[] = {
    {"dialog", "a dialog's buttons", DialogOnly},
    {"button", "a focused push button", Button},
    {"request", "a focused one-line request", Request},
    {"text", "a focused text field", Text},
    {"menu", "a focused list (wExList)", List},
    {"boxlist", "a focused box list", BoxList},
    {"table", "a scrolling table", Table},
    {"tab", "a tab layout", Tabs},
    {"window", "a window with a button", Window},
    {"message", "a transient message", Message},
    {"check", "a focused check box", Check},
    {"progress", "a focused active progress bar", Progress},
    {"pixmap", "a pixmap larger than its room", Pixmap},
    {"scrolled", "a scrolled layout of buttons", Scrolled},
    {"popup", "a message dialog (wShowMsg)", Popup},
    {"openbox", "the file-open box on SDL's headers", OpenBox},
    {"savebox", "the save box on SDL's headers", SaveBox},
};

}  // namespace

// Returns 0 after a list or a finished screen, 1 when SDL gives no video mode, and 2 for an
// unknown name or a wrong number of arguments.
int RunIdle(int argc, char **argv) {
    if (argc == 3 && strcmp(argv[2], "list") == 0) {
        for (const IdleScreen &s : kScreens) printf("%-10s %s\n", s.name, s.what);
        return 0;
    }
    for (const IdleScreen &s : kScreens) {
        // A wrong argument count skips every row and so ends at the usage line. SDL is started
        // only after a match, so a mistyped name opens no window.
        if (argc != 3 || strcmp(argv[2], s.name) != 0) continue;
        // The desktop's own window and keyboard: no script.
        if (!wInitSDL()) {
            fprintf(stderr, "%s: no video mode\n", argv[0]);
            return 1;
        }
        s.run();
        SDL_Quit();
        return 0;
    }
    fprintf(stderr, "usage: %s --idle NAME   (--idle list for the names)\n", argv[0]);
    return 2;
}

}  // namespace padkit_bench
