// Window: the frame of an application's main screen. One content widget, an
// optional title strip with an icon, and a drop-down menu on the Menu key,
// shown by a list of size 0 that the window keeps for it.
#include "padkit/Window.h"

#include <stdlib.h>

#include "core/backdrop.h"
#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/List.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"

using namespace padkit;

namespace {

constexpr int kTitleLine = 14;  // the line under the title strip, from the top
constexpr int kIconSize = 11;
constexpr int kMenuWidth = 110;  // the drop-down's least width
// What OpenMenu answers when it has nothing to show (an empty menu).
constexpr int kMenuNotShown = 99;

// The whole screen, one child, activable.
constexpr KindDescriptor kWindowKind = {
    WIDGET_WINDOW, sizeof(WindowArgs), 1, {0, 0, PADKIT_SCREEN_W, PADKIT_SCREEN_H}, 1, 1, 1, 0,
    DrawWindow, ActivateWindow, CloseWindow, AddWindow, KIND_SINGLE_CHILD,
};

WindowArgs *ArgsOf(Widget *window) { return padkit_ArgsOf<WindowArgs>(window, kWindowKind); }

// The header of a picture that nSDL_LoadImage turns into a surface unless
// memory runs out: tag 0x2A.., a width an SDL surface can hold, a height.
bool IsPicture(const Uint16 *data) {
    return (data[0] >> 8) == 0x2A && data[1] && data[1] <= 32767 && data[2];
}

// Content that runs its own loop (and flips the screen itself).
bool Active(const Widget *child) { return child && child->dynamism; }

// The menu list follows the window: it gets the window's freedArgs, so that
// bit 2 (the client keeps the menu) is the window's choice at the time, and
// it is registered with the construct so that it is closed with it.
void HandOverMenuList(Widget *window, WindowArgs *args, Construct *construct) {
    Widget *list = args->menuList;
    if (!list) return;
    list->freedArgs = window->freedArgs;
    wAddWidgetToConstruct(construct, list);
    if (!list->parent) list->parent = window;
}

}  // namespace

extern "C" {

// ---- Constructors ----

Widget *wExWindow(const char *title, Uint16 *iconData, Menu *menu) {
    Widget *window = padkit_NewWidgetOf(&kWindowKind);
    if (!window) return nullptr;
    WindowArgs *args = static_cast<WindowArgs *>(window->args);
    args->title = title ? padkit_strdup(title) : nullptr;
    if (title && !args->title) return padkit_DiscardWidget(window);
    if (iconData) {
        args->icon = nSDL_LoadImage(iconData);
        // Data that is a picture and still gives none means memory ran out.
        if (!args->icon && IsPicture(iconData)) return padkit_Discard(window, args->title);
        // The picture is 16-bit whatever the screen is: its key is mapped in
        // its own format.
        if (args->icon)
            SDL_SetColorKey(args->icon, SDL_SRCCOLORKEY, SDL_MapRGB(args->icon->format, 255, 0, 0));
    }
    if (menu) {
        // All or nothing: a window without the menu it was given would lose
        // the menu, which the caller believes handed over.
        args->menuList = wList(menu);
        if (!args->menuList) {
            if (args->icon) SDL_FreeSurface(args->icon);
            return padkit_Discard(window, args->title);
        }
        args->menuList->rect.w = 0;
        args->menuList->rect.h = 0;
    }
    return window;
}

Widget *wWindow(const char *title) { return wExWindow(title, nullptr, nullptr); }

// ---- Accessors ----

void wWindow_SetTitle(Widget *window, const char *title) {
    WindowArgs *args = ArgsOf(window);
    if (!args || !title) return;
    // A fresh copy first: `title` may be the window's own title.
    char *copy = padkit_strdup(title);
    if (!copy) return;
    free(args->title);
    args->title = copy;
}

void wWindow_SetTitleBackground(Widget *window, Background *background) {
    WindowArgs *args = ArgsOf(window);
    if (args && background) args->titleBackground = background;
}

Widget *wWindow_GetList(Widget *window) {
    WindowArgs *args = ArgsOf(window);
    return args ? args->menuList : nullptr;
}

// ---- Slot functions ----

void DrawWindow(Widget *window) {
    // The content is drawn first, over the window's background as painted.
    padkit::BackdropKeeper behind(window);
    WindowArgs *args = ArgsOf(window);
    if (!args) return;
    SDL_Surface *screen = padkit_Screen(window);
    Theme *theme = padkit_Theme(window);
    const int X = window->rect.x, Y = window->rect.y, W = window->rect.w, H = window->rect.h;
    const int top = args->title ? Y + kTitleLine : Y;
    // A window lower than its title strip, or redrawn by its own key loop,
    // paints nothing outside itself.
    ClipScope inside(screen, window->rect);

    // 1. The menu list joins the construct, with the window as its parent.
    HandOverMenuList(window, args, padkit_Construct(window));

    // 2. The content, centred in the area under the strip; drawn whether or
    // not it would take the focus there.
    if (args->child) {
        const SDL_Rect area = MakeRect(X + 1, top + 1, W - 2, args->title ? H - 16 : H - 2);
        wFindBounds(args->child, area, 1, 1);
        behind.Draw(args->child);
    }
    if (!theme) return;

    // 3. The frame, over the content.
    DrawRect(screen, &window->rect, theme->frameColor);

    // 4. The title strip: the window's own background when the client set
    // one, else the theme's; then the title and the icon.
    if (!args->title) return;
    DrawFillRectXY(screen, X, Y + kTitleLine, W, 1, theme->frameColor);
    SDL_Rect strip = MakeRect(X + 1, Y + 1, W - 2, kTitleLine - 1);
    wBG_Draw(args->titleBackground ? args->titleBackground : theme->titleBackground, &strip);
    ClipScope inStrip(screen, strip);
    if (theme->titleFont) {
        const int width = nSDL_GetStringWidth(theme->titleFont, args->title);
        DrawClippedStr(screen, theme->titleFont, X + (W - width) / 2, Y + 3, args->title);
    }
    if (args->icon) {
        SDL_Rect part = {0, 0, kIconSize, kIconSize};
        SDL_Rect at = MakeRect(X + 2, Y + 2, kIconSize, kIconSize);
        DrawSurface(args->icon, &part, screen, &at);
    }
}

int ActivateWindow(Widget *window) {
    WindowArgs *args = ArgsOf(window);
    if (!args) return 0;
    SDL_Surface *screen = padkit_Screen(window);
    Widget *list = args->menuList;

    // 1. Passive content does not show itself.
    if (!Active(args->child)) padkit_Present(screen);

    // 2. The menu's events reach the window's client.
    if (window->callback && list && !list->callback) list->callback = window->callback;

    // 3. The content's turns, the keys it leaves, and the menu.
    int result = 1;
    for (;;) {
        // a. Esc ends the window.
        if (K_ESC()) return result;

        // b. The content's turn; Esc in it cancels, a focus leaving it
        // (other than to the menu) leaves the window.
        bool openMenu;
        if (Active(args->child)) {
            result = wActivateWidget(args->child);
            if (result <= 0) return result;
            openMenu = list && K_MENU();
            if (!openMenu && result == 2) return 2;
        } else {
            openMenu = list && K_MENU();
        }

        if (!openMenu) {
            // c. Enter does not end the window: the content runs again.
            if (K_ENTER()) continue;
            // d. Any other key is offered to the client.
            if (!any_key_pressed()) continue;
            result = wExecCallback(window, EVENT_KEY);
            if (result != 1) return result;
            padkit_Present(screen);
            if (K_ESC()) return result;
            // No wait for the key's release: a key held down is offered
            // again on every pass, as a passive screen does.
            continue;
        }

        // e. The drop-down, under the title strip.
        Menu *menu = static_cast<ListArgs *>(list->args)->menu;
        result = OpenMenu(list, menu, window->rect.x + 1, 0, kMenuWidth,
                          window->rect.y + (args->title ? kTitleLine + 1 : 1));
        if (!Active(args->child)) padkit_Present(screen);
        // The Esc or Left that closed the menu must not end the window.
        WaitWhile([] { return K_ESC() || K_LEFT(); });
        // An empty menu was not shown: the window goes on as after Esc.
        if (result == kMenuNotShown) result = 1;
        if (result != 1) return result;
    }
}

void CloseWindow(Widget *window) {
    WindowArgs *args = ArgsOf(window);
    if (!args) return;
    Construct *construct = window->construct;
    free(args->title);
    args->title = nullptr;
    if (args->child) wAddWidgetToConstruct(construct, args->child);
    // Also a window never drawn, or whose bit 2 changed since its last
    // drawing, hands its list the bits in force now.
    HandOverMenuList(window, args, construct);
    if (args->icon) wAddSurfaceToConstruct(construct, args->icon);
    if (args->titleBackground && wIsFreedArg(window, FREED_BACKGROUNDS)) {
        wAddEltToConstruct(construct, args->titleBackground);
        wAddSurfaceToConstruct(construct, args->titleBackground->image);
    }
}

int AddWindow(Widget *window, Widget *child, int place) {
    WindowArgs *args = ArgsOf(window);
    if (!args || !child || place != -1) return 0;
    // One child at a time: the replaced one is still freed with the construct
    // (without a construct yet it goes back to the caller). It is registered
    // before it is replaced: when the registry cannot grow, nothing changes.
    if (args->child && args->child != child && !padkit_KeepWidget(window->construct, args->child))
        return 0;
    args->child = child;
    return 1;
}

}  // extern "C"
