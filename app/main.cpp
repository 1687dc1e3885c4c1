#include "app/CommandLineTool.h"
#include "app/MessageTable.h"
#include "ui/platform/Platform.h"

int main(int argc, char** argv) {
    // Before any window exists: the tool runs without a display.
    if (isCommandLineMode(argc, argv)) return runCommandLineTool(argc, argv);
    platform::initApplication(argc, argv);
    setMessageTable(programMessages);
    return 0;
}
