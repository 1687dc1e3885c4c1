#include "app/CommandTable.h"

#include "app/AppCommands.h"
#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "tools/StepAction.h"
#include "tools/ToolManager.h"
#include "ui/Menu.h"

namespace {

void notYet() {}
void save() { saveConstruction(); }
void saveAs() { saveConstructionAs(); }

// What a handler redrew reaches the screen when it returns.
template <MenuHandler handler>
void shown() {
    handler();
    mainWindow.showRedrawn();
}

struct CommandEntry {
    int command;
    MenuHandler handler;
};

// In the order of the menu.
const CommandEntry commands[] = {
    {4005, shown<newConstructionCommand>},
    {1001, shown<openConstruction>},
    {1003, shown<save>},
    {1004, shown<saveAs>},
    {106, notYet},   // printer set-up
    {7203, notYet},  // print
    {1002, shown<exitProgram>},

    {2001, shown<selectToolCommand>},
    {2002, shown<selectToolCommand>},
    {2003, shown<selectToolCommand>},
    {2004, shown<selectToolCommand>},
    {2005, shown<selectToolCommand>},
    {2006, shown<selectToolCommand>},
    {2007, shown<selectToolCommand>},
    {2008, shown<selectToolCommand>},
    {7018, shown<selectToolCommand>},
    {2009, shown<selectToolCommand>},
    {2010, shown<selectToolCommand>},

    {3020, shown<selectToolCommand>},
    {3001, shown<selectToolCommand>},
    {3002, shown<selectToolCommand>},
    {3003, shown<selectToolCommand>},
    {3004, shown<selectToolCommand>},
    {3005, shown<selectToolCommand>},
    {3007, shown<clearAllTracks>},
    {2011, shown<clearAllTracks>},
    {3006, shown<selectToolCommand>},
    {4006, shown<startStepMode>},
    {4008, shown<stepForward>},
    {4007, shown<stepBack>},
    {4009, shown<stepForward10>},
    {4010, shown<stepBack10>},

    {4001, shown<toggleShowHidden>},
    {4002, notYet},  // colour groups dialog
    {4100, shown<resetTool>},
    {7012, shown<chooseColor>},
    {7015, shown<chooseColor>},
    {7013, shown<chooseColor>},
    {7014, shown<chooseColor>},
    {7016, shown<chooseColor>},
    {7017, shown<chooseColor>},
    {7010, notYet},  // grid on or off
    {7019, notYet},  // grid dialog
    {7011, notYet},  // comment dialog
    {4004, shown<deleteLastObject>},
    {7007, shown<zoomInCommand>},
    {7008, shown<zoomOutCommand>},
    {7004, shown<panCommand>},
    {7003, shown<panCommand>},
    {7001, shown<panCommand>},
    {7002, shown<panCommand>},
    {7009, shown<centreCommand>},

    // Macros
    {5001, notYet},
    {5002, notYet},
    {5003, notYet},
    {5005, notYet},
    {5006, notYet},
    {102, notYet},
    {7102, notYet},
    {7101, notYet},

    {103, shown<helpContents>},
    {104, shown<helpOnHelpCommand>},
    {105, shown<showInformation>},
};

}  // namespace

void buildCommandTable(Menu& menu) {
    for (const CommandEntry& e : commands) menu.add(e.command, e.handler);
}
