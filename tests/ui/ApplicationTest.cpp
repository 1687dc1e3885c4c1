#include "ui/String.h"
#include "ui/platform/Platform.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace {

// Files and dialog fields write numbers with printf and read them with scanf;
// a German desktop must not turn their decimal point into a comma.
TEST(Application, NumbersKeepTheDecimalPointUnderAnyUserLocale) {
    ASSERT_TRUE(platform::applicationReady());
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    char text[32];
    std::snprintf(text, sizeof text, "%g", 1.5);
    EXPECT_STREQ(text, "1.5");
    double value = 0;
    EXPECT_TRUE(parseDouble("1.5", value));
    EXPECT_EQ(value, 1.5);
}

}  // namespace
