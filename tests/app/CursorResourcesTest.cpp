#include "app/CursorResources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

char pixel(const CursorResource& c, int x, int y) { return c.rows[y][x]; }

TEST(CursorResources, ThreeCursorsOfThirtyTwoSquareWithTheHotSpotWhereTheyAct) {
    ASSERT_EQ(programCursors().size(), 3u);
    for (const CursorResource& c : programCursors()) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.hotX, 2);
        EXPECT_EQ(c.hotY, 2);
        for (const char* row : c.rows) {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(std::strlen(row), 32u);
            EXPECT_EQ(std::strspn(row, "#. "), 32u) << row;
        }
    }
    // The pen and the pointing hand act with their tip, which is drawn.
    for (int id : {1, 2}) EXPECT_NE(pixel(programCursors()[id - 1], 2, 2), ' ') << id;
}

// The point being dragged shows through the grip, held on every side, not
// beside the hand's corner.
TEST(CursorResources, TheGrabbingHandHoldsThePointInItsGrip) {
    const CursorResource& grab = programCursors()[2];
    ASSERT_EQ(grab.id, 3);
    EXPECT_EQ(pixel(grab, 2, 2), ' ');
    auto heldTowards = [&](int dx, int dy) {
        for (int step = 1; step <= 2; ++step)
            if (pixel(grab, 2 + dx * step, 2 + dy * step) != ' ') return true;
        return false;
    };
    EXPECT_TRUE(heldTowards(-1, 0));
    EXPECT_TRUE(heldTowards(1, 0));
    EXPECT_TRUE(heldTowards(0, -1));
    EXPECT_TRUE(heldTowards(0, 1));
}

}  // namespace
