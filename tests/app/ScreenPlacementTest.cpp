#include "app/ScreenPlacement.h"

#include <gtest/gtest.h>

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
