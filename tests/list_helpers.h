// Helpers of the list, selection and box-list tests: menus built from tables,
// a callback that records the list's state at every event, screenshots taken
// by the key script, and region comparisons.
#ifndef PADKIT_TESTS_LIST_HELPERS_H
#define PADKIT_TESTS_LIST_HELPERS_H

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/padkit_test.h"

namespace listtest {

// Runs a screen with a key script that starts after a short pause: the
// containers read a few keys on entry and the first leaf then waits until no
// key is down, which would swallow a key pressed at the very first ticks.
// Each screen starts on a fresh keypad, so that Esc taps given to an earlier
// screen that ran out of keys cannot reach it.
inline int Drive(Widget *root, const std::string &script, Theme *theme = nullptr) {
    wKeys_Reset();
    wKeys_SetHardware(1, 1);
    return RunScreen(root, ("~50 " + script).c_str(), theme);
}

// A menu of plain items.
inline Menu *Items(const char *title, std::initializer_list<const char *> labels) {
    Menu *menu = wMenu(title);
    for (const char *label : labels) wMenu_AddItem(menu, label);
    return menu;
}

// A menu of `n` items "Item 0" ... "Item n-1".
inline Menu *Numbered(const char *title, int n) {
    Menu *menu = wMenu(title);
    for (int i = 0; i < n; ++i) wMenu_AddItem(menu, ("Item " + std::to_string(i)).c_str());
    return menu;
}

inline ListArgs *Args(Widget *list) { return static_cast<ListArgs *>(list->args); }

// What a list looked like when an event reached its callback.
struct Seen {
    int event;
    int first;
    int cursor;
    int selectedCount;
    int state;
    Menu *menu;  // currentMenu (lists, box lists) or the top menu (explorers)
    std::string path;  // explorers: the folder shown
};

inline std::vector<Seen> &SeenEvents() {
    static std::vector<Seen> seen;
    return seen;
}

// Runs at every event before the recorded answer is given.
inline std::function<void(Widget *, int)> &OnEvent() {
    static std::function<void(Widget *, int)> hook;
    return hook;
}

// Callback: records the list's state, runs OnEvent, answers like RecordEvent.
inline int Track(Widget *widget, int event) {
    ListArgs *args = Args(widget);
    Seen seen = {event, args->first, args->cursor, args->selectedCount, args->state,
                 widget->type == WIDGET_BOX_EXPLORER ? args->menu : args->currentMenu, ""};
    if (widget->type == WIDGET_BOX_EXPLORER && args->path) seen.path = args->path;
    SeenEvents().push_back(seen);
    if (OnEvent()) OnEvent()(widget, event);
    return RecordEvent(widget, event);
}

inline void ResetTracking() {
    SeenEvents().clear();
    OnEvent() = nullptr;
}

// The last record of `event`; fails the test when there is none.
inline Seen LastSeen(int event) {
    for (auto it = SeenEvents().rbegin(); it != SeenEvents().rend(); ++it)
        if (it->event == event) return *it;
    ADD_FAILURE() << "no event " << event << " was seen";
    return Seen{};
}

inline int CountOf(const std::vector<int> &events, int event) {
    int n = 0;
    for (int e : events) n += e == event;
    return n;
}

// A copy of the whole screen, freed with SDL_FreeSurface.
inline SDL_Surface *CopyScreen() {
    SDL_Surface *screen = SDL_GetVideoSurface();
    SDL_Surface *copy = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    return copy;
}

// Screenshots of the key script go to one folder per test program, removed
// when the program ends.
inline std::string ShotPath(const std::string &name) {
    static TempFolder folder{"padkit-lists"};
    return folder / (name + ".bmp");
}
inline std::string Shot(const std::string &name) { return "shot:" + ShotPath(name); }
// Loads a screenshot in the video surface's format (freed with
// SDL_FreeSurface); null when it was not taken.
inline SDL_Surface *LoadShot(const std::string &name) {
    std::string path = ShotPath(name);
    SDL_Surface *file = SDL_LoadBMP(path.c_str());
    unlink(path.c_str());
    if (!file) return nullptr;
    SDL_Surface *shot = SDL_ConvertSurface(file, SDL_GetVideoSurface()->format, SDL_SWSURFACE);
    SDL_FreeSurface(file);
    return shot;
}

// Pixels of `r` that differ between two surfaces.
inline int Differences(SDL_Surface *a, SDL_Surface *b, SDL_Rect r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += PixelAt(a, x, y) != PixelAt(b, x, y);
    return n;
}

inline SDL_Rect Rect(int x, int y, int w, int h) {
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    return r;
}

// Draws `widget` again (its draw slot, as a container would) under the clip
// `clip`, on a screen painted in one marker colour, and returns how many
// pixels changed outside the clip; `inside` receives how many changed in it.
inline int DrawnOutsideClip(Widget *widget, SDL_Rect clip, int *inside) {
    SDL_Surface *screen = SDL_GetVideoSurface();
    SDL_SetClipRect(screen, nullptr);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 200, 40));
    SDL_Surface *before = CopyScreen();
    SDL_SetClipRect(screen, &clip);
    widget->drawFn(widget);
    SDL_SetClipRect(screen, nullptr);
    int changed = Differences(before, screen, Rect(0, 0, screen->w, screen->h));
    *inside = Differences(before, screen, clip);
    SDL_FreeSurface(before);
    return changed - *inside;
}

// A default theme the test keeps: the construct's root must carry FREED_THEME.
struct KeptTheme {
    Theme *theme = wDefaultTheme();
    ~KeptTheme() { wCloseTheme(theme); }
    Rgb Colour(Uint32 c) const { return ColourRgb(c); }
};

// Widest label of a menu in either item font, as the popup measures it.
inline int WidestLabel(Theme *theme, std::initializer_list<const char *> labels) {
    int widest = 0;
    for (const char *label : labels) {
        int a = nSDL_GetStringWidth(theme->itemFont, label);
        int b = nSDL_GetStringWidth(theme->markedItemFont, label);
        if (a > widest) widest = a;
        if (b > widest) widest = b;
    }
    return widest;
}

// Repeats a script token.
inline std::string Times(int n, const std::string &token) {
    std::string out;
    for (int i = 0; i < n; ++i) out += token + " ";
    return out;
}

}  // namespace listtest

#endif
