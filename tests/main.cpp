#include "app/DialogTemplates.h"
#include "app/MessageTable.h"
#include "ui/WindowObject.h"
#include "ui/platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    // Recovery copies of the started program go to a folder of the run's own.
    char data[] = "/tmp/vek-data-XXXXXX";
    if (mkdtemp(data)) setenv("XDG_DATA_HOME", data, 1);
    platform::initApplication(argc, argv);
    setMessageTable(programMessages);
    setDialogTemplates(&programDialogs());
    // As in the running program: dialogs made from here on are not listed.
    windowObjectsStarted() = true;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}
