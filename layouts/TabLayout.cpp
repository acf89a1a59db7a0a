// Tab layout: pages under a strip of titled tabs, one page shown at a time.
// The pages and the tabs' titles are two parallel arrays, which only this
// file changes: the generic placement refuses the kind, and wRemoveWidget
// takes a page out through the removal named here.
#include "padkit/TabLayout.h"

#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"

using namespace padkit;

namespace {

constexpr int kMinWidth = 20;  // below this, or kMinHeight, no page area
constexpr int kMinHeight = 16;
constexpr int kStripTop = 1;      // the tabs' top, from the layout's top
constexpr int kTabHeight = 10;
constexpr int kPageTop = 10;      // the page frame's top, from the layout's top
constexpr int kCloseRoom = 7;     // what a close mark adds to a tab's width
constexpr int kTabGap = 3;        // between two tabs

// Pages come only through the wTab_ functions: no add slot.
constexpr KindDescriptor kTabKind = {
    WIDGET_TAB_LAYOUT, sizeof(TabArgs), 1, {80, 25, 160, 190}, 1, 1, 1, 0,
    DrawTabLayout, ActivateTabLayout, CloseTabLayout, nullptr, KIND_OWN_CHILDREN,
};

TabArgs *ArgsOf(Widget *tab) { return padkit_ArgsOf<TabArgs>(tab, kTabKind); }

bool HasTabs(const TabArgs *args) { return args->count > 0 && args->children && args->tabs; }

// The page of the current tab, or null.
Widget *CurrentPage(const TabArgs *args) {
    if (!HasTabs(args) || args->current < 0 || args->current >= args->count) return nullptr;
    return args->children[args->current];
}

// The three shades of the strip, from the theme's fill.
struct Shades {
    Uint32 frame, shadow, opening;
};
Shades ShadesOf(const Theme *theme) {
    return Shades{Darker(theme->fillColor, 50), Darker(theme->fillColor, 60), Darker(theme->fillColor, 25)};
}

// A tab's title width in the plain tab font, with room for the close mark.
int TabWidth(const Theme *theme, const TabEntry &entry) {
    return nSDL_GetStringWidth(theme->tabFont, entry.title) + (entry.closable ? kCloseRoom : 0);
}

// Takes tab `index` out: its title is freed, the later pages and entries move
// down one place, and the current tab stays the one that was shown (the
// last one when the shown tab was the last). The page itself is not touched:
// the caller hands it over. Without tabs left the layout cannot take the
// focus.
void RemoveTabAt(Widget *tab, TabArgs *args, int index) {
    free(args->tabs[index].title);
    for (int i = index; i + 1 < args->count; ++i) {
        args->children[i] = args->children[i + 1];
        args->tabs[i] = args->tabs[i + 1];
    }
    --args->count;
    if (args->count == 0) {
        free(args->children);
        free(args->tabs);
        args->children = nullptr;
        args->tabs = nullptr;
        args->current = 0;
        args->cursor = -1;
        args->visibleCount = 0;
        tab->dynamism = 0;
        return;
    }
    // Smaller arrays; when one cannot shrink, the larger block serves.
    if (void *fewer = padkit_realloc(args->children, sizeof(Widget *) * args->count))
        args->children = static_cast<Widget **>(fewer);
    if (void *fewer = padkit_realloc(args->tabs, sizeof(TabEntry) * args->count))
        args->tabs = static_cast<TabEntry *>(fewer);
    if (index < args->current) --args->current;
    if (args->current >= args->count) args->current = args->count - 1;
    if (args->cursor >= args->count) args->cursor = args->count - 1;
    if (args->visibleCount > args->count) args->visibleCount = args->count;
}

// wRemoveWidget on a page: the whole tab goes, as Del closes it. The core has
// registered the page already.
void RemovePage(Widget *tab, Widget *page) {
    TabArgs *args = ArgsOf(tab);
    if (!args || !HasTabs(args)) return;
    for (int i = 0; i < args->count; ++i) {
        if (args->children[i] == page) {
            RemoveTabAt(tab, args, i);
            return;
        }
    }
}

// Draws the strip of tabs and the page frame, and records which tabs fit
// (visibleCount) and where each one lies (left). The tab under the chooser's
// cursor has its own look while Scratchpad itself is down.
void DrawTabs(Widget *tab) {
    TabArgs *args = ArgsOf(tab);
    Theme *theme = padkit_Theme(tab);
    SDL_Surface *screen = padkit_Screen(tab);
    if (!args || !theme || !screen) return;
    const int X = tab->rect.x, Y = tab->rect.y, W = tab->rect.w, H = tab->rect.h;
    const Shades shades = ShadesOf(theme);
    // A tab that fits may still end one pixel past the layout (its shadow);
    // the strip, also when the chooser redraws it alone, stays inside.
    ClipScope inside(screen, tab->rect);

    // 1. All tabs fit until one does not; the band behind them is repainted.
    args->visibleCount = HasTabs(args) ? args->count : 0;
    const SDL_Rect own = tab->rect;
    tab->rect = MakeRect(X, Y + kStripTop, W, kTabHeight - 1);
    wDrawBackground(tab);
    tab->rect = own;

    // 2. A tab that does not fit ends the strip, and the current tab is
    // among the visible ones. Measured before anything is drawn, so that a
    // tab that becomes current is drawn so at once.
    for (int i = 0, e = 1; i < args->visibleCount; ++i) {
        const int f = TabWidth(theme, args->tabs[i]);
        if (e + f + kTabGap >= W) {
            args->visibleCount = i;
            if (i == 0)
                tab->dynamism = 0;
            else if (args->current >= i)
                args->current = i - 1;
            break;
        }
        e += f + 4 + kTabGap;
    }

    int e = 1;
    for (int i = 0; i < args->visibleCount; ++i) {
        TabEntry &entry = args->tabs[i];
        const int f = TabWidth(theme, entry);

        // 3. Its look.
        Uint32 fill = theme->tabColor;
        nSDL_Font *font = theme->tabFont;
        if (i == args->cursor && K_SCRATCHPAD()) {
            fill = theme->cursorTabColor;
            font = theme->highlightedTabFont;
        } else if (i == args->current) {
            fill = theme->currentTabColor;
            font = theme->highlightedTabFont;
        }

        // 4. The tab: fill, title, outline, shadow, close mark.
        DrawFillRectXY(screen, X + e, Y + kStripTop, f + 4, kTabHeight, fill);
        DrawClippedStr(screen, font, X + e + 1, Y + kStripTop + 1, entry.title);
        DrawRectXY(screen, X + e, Y + kStripTop, f + 4, kTabHeight, shades.frame);
        DrawFillRectXY(screen, X + e + f + 4, Y + kStripTop + 1, 1, kTabHeight - 1, shades.shadow);
        if (entry.closable && theme->tabCloseImage) {
            SDL_Rect at = MakeRect(X + e + f - 4, Y + kStripTop + 2, 0, 0);
            DrawSurface(theme->tabCloseImage, nullptr, screen, &at);
        }

        // 5. The next tab, 3 pixels on.
        entry.left = X + e;
        e += f + 4 + kTabGap;
    }

    // 6. The page frame and its shadow.
    DrawRectXY(screen, X, Y + kPageTop, W - 1, H - kPageTop - 1, shades.frame);
    DrawFillRectXY(screen, X + W - 1, Y + kPageTop + 1, 1, H - kPageTop - 1, shades.shadow);
    DrawFillRectXY(screen, X + 1, Y + H - 1, W - 1, 1, shades.shadow);

    // 7. The current tab opens into the page.
    if (args->visibleCount > 0) {
        const TabEntry &current = args->tabs[args->current];
        DrawFillRectXY(screen, current.left + 1, Y + kPageTop, TabWidth(theme, current) + 2, 1,
                       shades.opening);
    }
}

// The layout's rectangle as a page's fit is judged against it, slightly
// wider than the layout: a layout page may reach the page frame.
SDL_Rect WidenedFor(const Widget *tab, const Widget *page) {
    const int X = tab->rect.x, Y = tab->rect.y, W = tab->rect.w, H = tab->rect.h;
    return page->isLayout ? MakeRect(X - 2, Y - 2, W + 3, H + 3) : MakeRect(X - 1, Y - 1, W + 1, H + 1);
}

// Whether the page, where the last drawing fitted it, is drawn: a page too
// big for the page area is not, and is then not activated either (it would
// draw itself past the layout).
bool PageShown(Widget *tab, Widget *page) {
    const SDL_Rect own = tab->rect;
    tab->rect = WidenedFor(tab, page);
    const bool shown = wIsActivable(page) != 0;
    tab->rect = own;
    return shown;
}

// Fits the current page into the page area and draws it when it fits there,
// inside the page frame.
void DrawPage(Widget *tab, Widget *page) {
    const int X = tab->rect.x, Y = tab->rect.y, W = tab->rect.w, H = tab->rect.h;
    // 2. A layout page reaches the frame; another leaves a pixel of room. A
    // picture is centred on both axes, the others at the top.
    const bool layout = page->isLayout != 0;
    const SDL_Rect inside = MakeRect(X + 1, Y + kPageTop + 1, W - 3, H - kPageTop - 3);
    const SDL_Rect area = layout ? inside : MakeRect(X + 2, Y + kPageTop + 2, W - 5, H - kPageTop - 5);
    wFindBounds(page, area, 1, page->type == WIDGET_PIXMAP);
    page->displayBounds = 0;

    // 3. The fit is judged against a slightly wider layout, under which the
    // page is drawn as well.
    const SDL_Rect own = tab->rect;
    tab->rect = WidenedFor(tab, page);
    if (wIsActivable(page)) {
        ClipScope clip(padkit_Screen(tab), inside);
        wDrawWidget(page);
    }
    tab->rect = own;
}

// What closing the cursor's tab came to.
enum class Closing { kClosed, kKept, kLastGone };

// The tab of the chooser's cursor is closed with Del. When the registry
// cannot take its page, the tab stays as it is (kKept).
Closing CloseCursorTab(Widget *tab, TabArgs *args) {
    const int closed = args->cursor;
    const int shown = args->current;
    const bool wasLast = closed == args->count - 1;
    // Still freed with the screen: the layout may never have been drawn into
    // a construct of its own. Registered before the tab goes, so that a page
    // is never left to no one.
    if (!padkit_KeepWidget(padkit_Construct(tab), args->children[closed])) return Closing::kKept;
    RemoveTabAt(tab, args, closed);
    if (args->count == 0) {
        wDrawWidget(tab);
        return Closing::kLastGone;
    }
    if (closed == shown) {
        // The next tab (or the new last one) is shown, without the cursor's
        // look, and the cursor stays on it.
        args->cursor = -1;
        wDrawWidget(tab);
        args->cursor = args->current;
    } else if (closed > shown && wasLast) {
        args->cursor = args->count - 1 == args->current ? -1 : args->count - 1;
        wDrawWidget(tab);
        if (args->cursor == -1) args->cursor = args->current;
    } else {
        // After the shown tab: the cursor is on the tab that followed. Before
        // it: the same page stays shown, one place down (RemoveTabAt).
        wDrawWidget(tab);
    }
    // Closing may have let a wider tab slip out of the strip.
    if (args->cursor >= args->visibleCount) args->cursor = args->visibleCount - 1;
    return Closing::kClosed;
}

// The chooser, while Scratchpad or Var is held, then the switch when it is
// let go. False when the last tab was closed.
bool RunChooser(Widget *tab, TabArgs *args, SDL_Surface *screen) {
    // 4. Left, Right and Del while the key is held.
    bool untouched = true;
    if (args->cursor < 0 || args->cursor >= args->visibleCount) args->cursor = args->current;
    for (unsigned long pass = wPlatform_KeypadClock(); K_SCRATCHPAD() || K_VAR();
         pass = wPlatform_KeypadClock()) {
        // Without a visible tab there is nothing to choose.
        if (args->visibleCount <= 0) continue;
        if (K_LEFT()) {
            args->cursor = args->cursor - 1 < 0 ? args->visibleCount - 1 : args->cursor - 1;
            DrawTabs(tab);
            padkit_Present(screen);
            WaitWhile(K_LEFT);
            untouched = false;
        } else if (K_RIGHT()) {
            args->cursor = (args->cursor + 1) % args->visibleCount;
            DrawTabs(tab);
            padkit_Present(screen);
            WaitWhile(K_RIGHT);
            untouched = false;
        } else if (K_DEL()) {
            if (args->tabs[args->cursor].closable) {
                const Closing closing = CloseCursorTab(tab, args);
                if (closing != Closing::kKept) padkit_Present(screen);
                if (closing == Closing::kLastGone) return false;
            }
            WaitWhile(K_DEL);
            untouched = false;
        } else {
            // The pass only read keys.
            wPlatform_RepeatPass(pass);
        }
    }

    // 5. Let go: the next tab after a plain press, else the chosen one.
    if (args->visibleCount <= 0) {
        args->cursor = -1;
        return true;
    }
    if (untouched) {
        args->current = (args->current + 1) % args->visibleCount;
    } else if (args->cursor == args->current) {
        args->cursor = -1;
        DrawTabs(tab);
        padkit_Present(screen);
        return true;
    } else {
        args->current = args->cursor;
    }
    args->cursor = -1;
    wDrawWidget(tab);
    padkit_Present(screen);
    return true;
}

}  // namespace

extern "C" {

// ---- Constructors ----

Widget *wTab(void) {
    Widget *tab = padkit_NewWidgetOf(&kTabKind);
    if (!tab) return nullptr;
    static_cast<TabArgs *>(tab->args)->cursor = -1;
    padkit_SetChildRemover(&kTabKind, RemovePage);
    return tab;
}

// ---- Accessors ----

int wTab_SetExTab(Widget *tab, const char *title, Widget *page, Uint8 closable, int place) {
    TabArgs *args = ArgsOf(tab);
    // 1. Refusals.
    if (!args || !title || !page || place < -1) return 0;
    char *copy = padkit_strdup(title);
    if (!copy) return 0;

    if (place == -1 || place >= args->count) {
        // 2. Append: both arrays grow, or the tab is not added (a pages
        // array that did grow simply has room to spare).
        Widget **pages = static_cast<Widget **>(
            padkit_realloc(args->children, sizeof(Widget *) * (args->count + 1)));
        if (!pages) {
            free(copy);
            return 0;
        }
        args->children = pages;
        TabEntry *entries = static_cast<TabEntry *>(
            padkit_realloc(args->tabs, sizeof(TabEntry) * (args->count + 1)));
        if (!entries) {
            free(copy);
            return 0;
        }
        args->tabs = entries;
        place = args->count++;
        args->tabs[place] = TabEntry{nullptr, 0, 0};
    } else {
        // 3. Replace: the old page is still freed with the construct. It is
        // registered first: when the registry cannot grow, nothing changes.
        Widget *old = args->children[place];
        if (old && old != page && !padkit_KeepWidget(tab->construct, old)) {
            free(copy);
            return 0;
        }
    }

    // 4. The tab's title, flag and page.
    free(args->tabs[place].title);
    args->tabs[place].title = copy;
    args->tabs[place].closable = closable;
    args->children[place] = page;
    page->parent = tab;
    return 1;
}

int wTab_SetTab(Widget *tab, const char *title, Widget *page, int place) {
    return wTab_SetExTab(tab, title, page, 0, place);
}

int wTab_AddExTab(Widget *tab, const char *title, Widget *page, Uint8 closable) {
    return wTab_SetExTab(tab, title, page, closable, -1);
}

int wTab_AddTab(Widget *tab, const char *title, Widget *page) {
    return wTab_AddExTab(tab, title, page, 0);
}

Widget *wTab_GetCurrentWidget(Widget *tab) {
    TabArgs *args = ArgsOf(tab);
    return args ? CurrentPage(args) : nullptr;
}

int wTab_GetCurrentTab(Widget *tab) {
    TabArgs *args = ArgsOf(tab);
    return args && CurrentPage(args) ? args->current : -1;
}

char *wTab_GetCurrentTabTitle(Widget *tab) {
    TabArgs *args = ArgsOf(tab);
    return args && CurrentPage(args) ? args->tabs[args->current].title : nullptr;
}

void wTab_SetTabTitle(Widget *tab, int index, const char *title) {
    TabArgs *args = ArgsOf(tab);
    if (!args || !title || !HasTabs(args) || index < 0 || index >= args->count) return;
    // A fresh copy first: `title` may be one of the layout's own titles.
    char *copy = padkit_strdup(title);
    if (!copy) return;
    free(args->tabs[index].title);
    args->tabs[index].title = copy;
}

// ---- Slot functions ----

void DrawTabLayout(Widget *tab) {
    TabArgs *args = ArgsOf(tab);
    if (!args) return;
    const int X = tab->rect.x, Y = tab->rect.y, W = tab->rect.w, H = tab->rect.h;

    // 1. The strip, then the current page.
    if (HasTabs(args) && W >= kMinWidth && H >= kMinHeight) {
        tab->dynamism = 1;
        DrawTabs(tab);
        if (args->visibleCount == 0) return;
        if (Widget *page = CurrentPage(args)) DrawPage(tab, page);
        return;
    }

    // 4. No page area: a frame only, and no focus.
    tab->dynamism = 0;
    Theme *theme = padkit_Theme(tab);
    if (!theme) return;
    SDL_Surface *screen = padkit_Screen(tab);
    const Shades shades = ShadesOf(theme);
    // The shadow lies past the rectangle: it shows only where the layout
    // may draw, which is inside its rectangle.
    ClipScope inside(screen, tab->rect);
    DrawRect(screen, &tab->rect, shades.frame);
    DrawFillRectXY(screen, X + W, Y + 1, 1, H, shades.shadow);
    DrawFillRectXY(screen, X + 1, Y + H, W, 1, shades.shadow);
}

int ActivateTabLayout(Widget *tab) {
    TabArgs *args = ArgsOf(tab);
    if (!args || !HasTabs(args)) return 0;
    SDL_Surface *screen = padkit_Screen(tab);

    // The chooser counts on the strip's last drawing: a layout activated
    // without having been drawn (in a container it does not fit) measures
    // its strip first.
    if (args->visibleCount == 0 || args->visibleCount > args->count) DrawTabs(tab);

    // 1. The current page; a passive one does not show itself. A page that
    // is not drawn (too big for the page area) is not activated: the layout
    // reads the keys itself, as for a passive page.
    Widget *page = CurrentPage(args);
    if (!page) return 0;
    bool active = page->dynamism && PageShown(tab, page);
    if (!active) padkit_Present(screen);

    for (;;) {
        // 2. The page's turn.
        const int result = active ? wActivateWidget(page) : 0;
        if (active && page->dynamism) {
            if (result <= 1) return result;
            args->cursor = args->current;
        } else {
            // A passive page: the layout reads the keys itself.
            args->cursor = args->current;
            wait_key_pressed();
            WaitWhile([] { return K_CTRL() && !K_SCRATCHPAD(); });
            if (!K_SCRATCHPAD()) {
                if (tab->parent &&
                    (K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB())) {
                    args->cursor = -1;
                    return 2;
                }
                if (K_ESC() || K_ENTER()) {
                    args->cursor = -1;
                    return K_ESC() ? 0 : 1;
                }
            }
        }

        // 3. No chooser: the same page again after a client's 3, else the
        // focus leaves.
        if (!K_SCRATCHPAD() && !K_VAR()) {
            args->cursor = -1;
            if (result == 3) continue;
            return 2;
        }

        // 4. and 5. The chooser.
        if (!RunChooser(tab, args, screen)) return 2;
        page = CurrentPage(args);

        // 6. The enclosing layouts start over on the page now shown.
        if (result != 3 || !page) return 2;
        active = page->dynamism && PageShown(tab, page);
    }
}

void CloseTabLayout(Widget *tab) {
    TabArgs *args = ArgsOf(tab);
    if (!args) return;
    for (int i = 0; args->children && i < args->count; ++i)
        if (args->children[i]) wAddWidgetToConstruct(tab->construct, args->children[i]);
    free(args->children);
    args->children = nullptr;
    for (int i = 0; args->tabs && i < args->count; ++i) free(args->tabs[i].title);
    free(args->tabs);
    args->tabs = nullptr;
    args->count = 0;
}

}  // extern "C"
