/*
 * Checks that window objects built before the start flag is set are linked in construction order
 * and unlinked on destruction, while one built afterwards stays out. The list and flag are global,
 * so the test empties them first and puts the saved values back.
 */
#include "ui/WindowObject.h"

#include <gtest/gtest.h>

TEST(WindowObject, ListedBeforeStartAndLeavesTheListWhenDestroyed) {
    bool started = windowObjectsStarted();
    windowObjectsStarted() = false;
    WindowObjects saved = windowObjects();
    windowObjects() = {};
    {
        WindowObject a, b, c;
        EXPECT_EQ(windowObjects().head, &a);
        EXPECT_EQ(a.next, &b);
        EXPECT_EQ(windowObjects().tail, &c);
        {
            WindowObject d;
            EXPECT_EQ(windowObjects().tail, &d);
        }
        EXPECT_EQ(windowObjects().tail, &c);
        EXPECT_EQ(c.next, nullptr);
    }
    EXPECT_EQ(windowObjects().head, nullptr);
    EXPECT_EQ(windowObjects().tail, nullptr);
    windowObjectsStarted() = true;
    WindowObject late;
    EXPECT_EQ(windowObjects().head, nullptr);
    windowObjects() = saved;
    windowObjectsStarted() = started;
}
