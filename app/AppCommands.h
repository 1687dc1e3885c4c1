#pragma once
// The small command handlers of the main window. Handlers take no
// arguments; those shared by several commands read commandMenu.lastCommand.

// 4005: false when the user kept the old construction (cancelled, or the
// save did not happen).
bool newConstruction();
void newConstructionCommand();
void deleteLastObject();   // 4004
void showInformation();    // 105
void exitProgram();        // 1002
void toggleShowHidden();   // 4001
void togglePreview();      // 7303: hover and preview while constructing
// The setting of 7303 from the settings file, and its check mark.
void loadPreviewSetting();
void chooseColor();        // 7012 to 7017
void clearAllTracks();     // 3007, 2011
void zoomInCommand();      // 7007
void zoomOutCommand();     // 7008
void centreCommand();      // 7009
void panCommand();         // 7001 to 7004
void helpContents();       // 103
void helpOnHelpCommand();  // 104
void selectToolCommand();  // the 18 tool commands

// The colour index a colour command gives new objects; -1 for other numbers.
int colorOfCommand(int command);
