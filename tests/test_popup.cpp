// The popup chooser: rows and scroll bar, placement, choosing in the top menu
// and in a sub-menu, Esc, an empty menu, the menu left to the caller, and
// allocation failures.
#include <string>

#include "screen_helpers.h"

namespace {

using PopupTest = ScreenTest;

Menu *Numbered(int n) {
    Menu *menu = wMenu("M");
    for (int i = 0; i < n; ++i) wMenu_AddItem(menu, ("item " + std::to_string(i)).c_str());
    return menu;
}

// Runs the popup over a red screen with `script` after a shot of it taken as
// soon as it is up; returns the result, the index and where the box stood
// (every pixel that is not red).
struct Outcome {
    Menu *menu;
    int index;
    SDL_Rect box;
    bool bar;
};

Outcome RunPopup(Menu *menu, int x, int y, const char *script) {
    SDL_Surface *video = SDL_GetVideoSurface();
    SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, 255, 0, 0));
    const std::string shot = ShotFile("popup");
    wKeys_Reset();
    wKeys_Script((std::string(SCREEN_UP) + "shot:" + shot + " " + script).c_str());
    Outcome out{};
    out.index = 12345;
    out.menu = wPopupXY(menu, x, y, &out.index);
    EXPECT_FALSE(wKeys_Exhausted()) << script;
    SDL_Surface *picture = LoadShot(shot);
    EXPECT_NE(picture, nullptr);
    if (!picture) return out;
    // Pure red survives the 16-bit screen; anything else is the box.
    const Rgb red = Stored(255, 0, 0);
    int left = 1000, top = 1000, right = -1, bottom = -1;
    for (int py = 0; py < 240; ++py)
        for (int px = 0; px < 320; ++px)
            if (PixelAt(picture, px, py) != red) {
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
            }
    if (right >= 0)
        out.box = SDL_Rect{static_cast<Sint16>(left), static_cast<Sint16>(top),
                           static_cast<Uint16>(right - left + 1), static_cast<Uint16>(bottom - top + 1)};
    // The bar's track, 10 pixels inside the right edge, in the default
    // theme's boundsColor (24, 48, 90).
    const Rgb track = Stored(24, 48, 90);
    for (int py = out.box.y + 12; py < out.box.y + out.box.h - 12; ++py)
        out.bar = out.bar || PixelAt(picture, out.box.x + out.box.w - 10, py) == track;
    SDL_FreeSurface(picture);
    return out;
}

TEST_F(PopupTest, TwentyEntriesShowEightRowsAndABarAndTheTwelfthGivesEleven) {
    Menu *menu = Numbered(20);
    std::string script;
    for (int i = 0; i < 11; ++i) script += "down ";
    const Outcome out = RunPopup(menu, -1, -1, (script + "click").c_str());
    EXPECT_EQ(out.menu, menu);
    EXPECT_EQ(out.index, 11);
    // 180 wide, 12 x 8 + 4 high, centred.
    EXPECT_TRUE(SameRect(out.box, SDL_Rect{70, 70, 180, 100})) << RectText(out.box);
    EXPECT_TRUE(out.bar);
    // The menu is still the caller's.
    EXPECT_EQ(menu->count, 20);
    wMenu_Close(menu);
}

TEST_F(PopupTest, FewEntriesShowAsManyRowsWithoutBar) {
    Menu *menu = Numbered(3);
    const Outcome out = RunPopup(menu, -1, -1, "down enter");
    EXPECT_EQ(out.menu, menu);
    EXPECT_EQ(out.index, 1);
    EXPECT_TRUE(SameRect(out.box, SDL_Rect{70, 100, 180, 40})) << RectText(out.box);
    EXPECT_FALSE(out.bar);
    wMenu_Close(menu);
}

TEST_F(PopupTest, EscGivesNullAndMinusOne) {
    Menu *menu = Numbered(5);
    const Outcome out = RunPopup(menu, -1, -1, "down esc");
    EXPECT_EQ(out.menu, nullptr);
    EXPECT_EQ(out.index, -1);
    wMenu_Close(menu);
}

TEST_F(PopupTest, ClickInASubMenuGivesThatSubMenuAndItsIndex) {
    Menu *menu = Numbered(2);
    Menu *sub = wMenu("S");
    for (const char *item : {"x", "y", "z"}) wMenu_AddItem(sub, item);
    wMenu_AddMenu(menu, sub);
    ASSERT_EQ(sub->parent, menu);
    // The sub-menu is the third entry: Down twice, Click opens it.
    const Outcome out = RunPopup(menu, -1, -1, "down down click down down click");
    EXPECT_EQ(out.menu, sub);
    EXPECT_EQ(out.index, 2);
    wMenu_Close(menu);
}

struct PlaceCase {
    int x, y;
    SDL_Rect box;
};

TEST_F(PopupTest, BothCoordinatesPlaceTheBoxOtherwiseItIsCentred) {
    const PlaceCase cases[] = {
        {10, 20, {10, 20, 180, 40}},
        {0, 20, {0, 20, 180, 40}},
        {10, 0, {10, 0, 180, 40}},
        {0, 0, {0, 0, 180, 40}},
        {10, -1, {70, 100, 180, 40}},
        {-1, 20, {70, 100, 180, 40}},
    };
    for (const PlaceCase &c : cases) {
        Menu *menu = Numbered(3);
        const Outcome out = RunPopup(menu, c.x, c.y, "enter");
        EXPECT_TRUE(SameRect(out.box, c.box)) << c.x << ", " << c.y << ": " << RectText(out.box);
        EXPECT_EQ(out.index, 0);
        wMenu_Close(menu);
    }
}

TEST_F(PopupTest, EmptyMenuShowsEightRowsEnterGivesItWithMinusOne) {
    Menu *menu = Numbered(0);
    Outcome out = RunPopup(menu, -1, -1, "enter");
    EXPECT_EQ(out.menu, menu);
    EXPECT_EQ(out.index, -1);
    EXPECT_TRUE(SameRect(out.box, SDL_Rect{70, 70, 180, 100})) << RectText(out.box);
    out = RunPopup(menu, -1, -1, "esc");
    EXPECT_EQ(out.menu, nullptr);
    wMenu_Close(menu);
}

TEST_F(PopupTest, NullIndexIsAllowedAndNullMenuGivesNull) {
    Menu *menu = Numbered(3);
    wKeys_Script(SCREEN_UP "down click");
    EXPECT_EQ(wPopup(menu, nullptr), menu);
    int index = 7;
    EXPECT_EQ(wPopup(nullptr, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(wPopupXY(nullptr, 1, 1, nullptr), nullptr);
    wMenu_Close(menu);
}

TEST_F(PopupTest, ClickCallbackEndsAnyWidgetsActivationOnEventThreeOnly) {
    Menu *menu = Numbered(2);
    Widget *box = wBoxList(menu, 2, 0);
    ASSERT_NE(box, nullptr);
    Widget *button = wButton("b", 0);
    ASSERT_NE(button, nullptr);
    // Event 3 on any widget, popup box or not, ends its activation.
    EXPECT_EQ(CB_Click(box, EVENT_ACTION), 0);
    EXPECT_EQ(CB_Click(button, EVENT_ACTION), 0);
    for (int event : {EVENT_FOCUS, EVENT_CHANGE, EVENT_KEY, EVENT_LEAVE}) {
        EXPECT_EQ(CB_Click(box, event), 1) << event;
        EXPECT_EQ(CB_Click(button, event), 1) << event;
    }
    EXPECT_EQ(CB_Click(nullptr, EVENT_ACTION), 1);
    Dispose(box);
    Dispose(button);
}

TEST_F(PopupTest, OutOfMemoryGivesNullKeepsTheMenuAndLeaksNothing) {
    Menu *menu = Numbered(3);
    WalkAllocationFailures([&](long) {
        wKeys_Reset();
        wKeys_Script(SCREEN_UP "down click");
        int index = 99;
        Menu *result = wPopupXY(menu, -1, -1, &index);
        if (!padkit_AllocationFailed()) {
            EXPECT_EQ(result, menu);
            EXPECT_EQ(index, 1);
        } else if (!result) {
            EXPECT_EQ(index, -1);
        }
    });
    EXPECT_EQ(menu->count, 3);
    wMenu_Close(menu);
}

}  // namespace
