#include "app/MessageTable.h"
#include "ui/platform/Platform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::initApplication(argc, argv);
    setMessageTable(programMessages);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
