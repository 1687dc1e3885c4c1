#include "app/ScreenPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScreenPlacement, OffScreenMovesOnAndOnScreenStays) {
    const std::vector<platform::ScreenArea> screens = {{0, 0, 800, 600}, {800, 0, 1024, 768}};
    struct Case {
        int x, y, w, h;
        int wantX, wantY;
    } cases[] = {
        {40, 30, 516, 339, 40, 30},           // on the screen
        {-100, 10, 516, 339, -100, 10},       // partly off, enough to be seen
        {1500, 500, 516, 339, 1500, 500},     // on the second screen
        {32767, 32767, 516, 339, 284, 261},   // far beyond: to the first screen's edge
        {-2000, -2000, 516, 339, 0, 0},
        {-480, 100, 516, 339, 0, 100},        // 36 pixels seen: too little
        {100, 580, 516, 339, 100, 261},       // 20 rows seen
        {760, 760, 516, 339, 284, 261},       // below the first screen, barely on the second
        {-20, -20, 30, 30, 0, 0},             // smaller than the minimum: all of it must show
        {0, 0, 2000, 1500, 0, 0},             // larger than any screen, its corner on one
        {-3000, 0, 2000, 1500, 0, 0},
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        keepOnScreen(x, y, c.w, c.h, screens);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
    }
}

}  // namespace

TEST(ScreenPlacement, FirstPlaceTakesTwoThirdsCentredAndLeavesThePaletteRoom) {
    const int pw = 746, ph = 82;  // the palette under openbox
    struct Case {
        platform::ScreenArea screen;
        WindowPlace want;
    } cases[] = {
        {{0, 0, 1280, 1024}, {213, 171, 853, 682}},
        {{0, 30, 1280, 870}, {213, 175, 853, 580}},      // below a panel
        {{1280, 0, 1920, 1080}, {1600, 180, 1280, 720}}, // a screen right of another
        {{0, 0, 1024, 520}, {171, 82, 682, 346}},        // low: moved up for the palette below
        {{0, 0, 2560, 250}, {98, 42, 1706, 166}},        // too low: moved left for the palette beside
        {{0, 0, 800, 240}, {133, 0, 533, 148}},          // too small for both: lower
    };
    for (const Case& c : cases) {
        const WindowPlace p = firstPlace(c.screen, pw, ph);
        const std::string at = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        EXPECT_EQ(p.x, c.want.x) << at;
        EXPECT_EQ(p.y, c.want.y) << at;
        EXPECT_EQ(p.width, c.want.width) << at;
        EXPECT_EQ(p.height, c.want.height) << at;
        // Where the palette then goes lies wholly on the screen, clear of the window.
        int px, py;
        placeBeside(p, pw, ph, {c.screen}, px, py);
        EXPECT_TRUE(px >= c.screen.x && px + pw <= c.screen.x + c.screen.width) << at;
        EXPECT_TRUE(py >= c.screen.y && py + ph <= c.screen.y + c.screen.height) << at;
        EXPECT_TRUE(py >= p.y + p.height || px >= p.x + p.width) << at;
    }
}

TEST(ScreenPlacement, PaletteGoesBelowElseBesideOnTheMainWindowsScreen) {
    const std::vector<platform::ScreenArea> screens = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    const int pw = 746, ph = 82;
    struct Case {
        WindowPlace main;
        int wantX, wantY;
    } cases[] = {
        {{213, 171, 853, 682}, 213, 863},   // below, left edges in line
        {{900, 100, 300, 300}, 534, 410},   // below, moved left onto the screen
        {{400, 900, 100, 100}, 510, 900},   // no room below: right of it
        {{1100, 900, 150, 100}, 344, 900},  // nor right: left of it
        {{100, 900, 600, 100}, 100, 942},   // nowhere beside: on the screen at least
        {{1500, 100, 800, 600}, 1500, 710}, // on the second screen
        {{1200, 100, 800, 600}, 1280, 710}, // mostly on the second screen
    };
    for (const Case& c : cases) {
        int x, y;
        placeBeside(c.main, pw, ph, screens, x, y);
        EXPECT_EQ(x, c.wantX) << c.main.x << "," << c.main.y;
        EXPECT_EQ(y, c.wantY) << c.main.x << "," << c.main.y;
    }
}
