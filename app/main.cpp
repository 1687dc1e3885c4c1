#include "app/MessageTable.h"
#include "ui/platform/Platform.h"

int main(int argc, char** argv) {
    platform::initApplication(argc, argv);
    setMessageTable(programMessages);
    return 0;
}
