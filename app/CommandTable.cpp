/*
 * Connects command numbers with the functions that carry them out: buildCommandTable walks a
 * constant array and registers each pair with the menu it is given. Several numbers may share a
 * handler, which can then read commandMenu.lastCommand to learn which one was chosen. So 7012 and
 * 7016 both lead to chooseColor, which sets colour 0 for the first and 2 for the second.
 */
#include "app/CommandTable.h"

#include "app/AppCommands.h"
#include "app/ColorToggle.h"
#include "app/CommentDialog.h"
#include "app/ExportCommands.h"
#include "app/FileCommands.h"
#include "app/Grid.h"
#include "app/MainWindow.h"
#include "app/PrintCommands.h"
#include "app/Storyboard.h"
#include "app/UndoCommands.h"
#include "macros/MacroCommands.h"
#include "macros/MacroDefineAction.h"
#include "macros/MacroRunAction.h"
#include "tools/StepAction.h"
#include "tools/ToolManager.h"
#include "ui/Menu.h"

namespace {

void notYet() {}
// Gives the table a plain handler without arguments; how the save went is not passed on to the
// menu.
void save() { saveConstruction(); }
void saveAs() { saveConstructionAs(); }

// Pairs a number with its handler; a further number for an existing action is just another row, as
// 3007 and 2011 show with clearAllTracks.
struct CommandEntry {
    // For a shared handler this must be a number it knows: chooseColor does nothing when
    // colorOfCommand returns -1, and panCommand ignores numbers outside 7001 to 7004.
    int command;
    MenuHandler handler;
};

// In the order of the menu.
const CommandEntry commands[] = {
    {4005, newConstructionCommand},
    {1001, openConstruction},
    {1003, save},
    {1004, saveAs},
    {1005, exportCommand},
    {1006, storyboardCommand},
    {106, printerSetupCommand},
    {7203, printCommand},
    {1002, exitProgram},

    {2001, selectToolCommand},
    {2002, selectToolCommand},
    {2003, selectToolCommand},
    {2004, selectToolCommand},
    {2005, selectToolCommand},
    {2006, selectToolCommand},
    {2007, selectToolCommand},
    {2008, selectToolCommand},
    {7018, selectToolCommand},
    {2009, selectToolCommand},
    {2010, selectToolCommand},

    {3020, selectToolCommand},
    {3001, selectToolCommand},
    {3002, selectToolCommand},
    {3003, selectToolCommand},
    {3004, selectToolCommand},
    {3005, selectToolCommand},
    {3007, clearAllTracks},
    {2011, clearAllTracks},
    {3006, selectToolCommand},
    {4006, startStepMode},
    {4008, stepForward},
    {4007, stepBack},
    {4009, stepForward10},
    {4010, stepBack10},

    {7301, undoCommand},
    {7302, redoCommand},
    {4001, toggleShowHidden},
    {4002, colorGroupsDialog},
    {4100, resetTool},
    {7303, togglePreview},
    {7012, chooseColor},
    {7015, chooseColor},
    {7013, chooseColor},
    {7014, chooseColor},
    {7016, chooseColor},
    {7017, chooseColor},
    {7010, toggleGrid},
    {7019, gridDialog},
    {7011, editComment},
    {4004, deleteLastObject},
    {7007, zoomInCommand},
    {7008, zoomOutCommand},
    {7004, panCommand},
    {7003, panCommand},
    {7001, panCommand},
    {7002, panCommand},
    {7009, centreCommand},

    // Macros
    {5001, setParametersCommand},
    {5002, setTargetsCommand},
    {5003, defineMacroCommand},
    {5005, saveMacroCommand},
    {5006, loadMacroCommand},
    {102, deleteMacroCommand},
    {7102, callMacroCommand},
    {7101, macroCommentCommand},

    {103, helpContents},
    {104, helpOnHelpCommand},
    {105, showInformation},
};

}  // namespace

// Adds the rows in array order. The shared handlers look at commandMenu, not at the menu passed in
// here.
void buildCommandTable(Menu& menu) {
    for (const CommandEntry& e : commands) menu.add(e.command, e.handler);
}
