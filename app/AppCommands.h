#pragma once
// The small command handlers of the main window. Handlers take no
// arguments; those shared by several commands read commandMenu.lastCommand.

// CMD_NEW: false when the user kept the old construction (cancelled, or the
// save did not happen).
bool newConstruction();
void newConstructionCommand();
void deleteLastObject();   // CMD_DELETE_LAST
void mapFigureCommand();   // CMD_MAP_FIGURE: one undo step
void showInformation();    // CMD_INFORMATION
void exitProgram();        // CMD_EXIT
void toggleShowHidden();   // CMD_SHOW_HIDDEN
void togglePreview();      // CMD_PREVIEW: hover and preview while constructing
// The setting of CMD_PREVIEW from the settings file, and its check mark.
void loadPreviewSetting();
void chooseDecimals();       // CMD_DECIMALS_0..6: the measurements' decimals
void loadDecimalsSetting();
void readDecimalsSetting();  // the setting alone, without the menu
void chooseColor();        // the six CMD_COLOR_ commands
void clearAllTracks();     // CMD_CLEAR_TRACKS, CMD_CLEAR_TRACKS_TOO
void zoomInCommand();      // CMD_ZOOM_IN
void zoomOutCommand();     // CMD_ZOOM_OUT
void centreCommand();      // CMD_CENTRE
void panCommand();         // the four CMD_PAN_ commands
void helpContents();       // CMD_HELP_CONTENTS
void helpOnHelpCommand();  // CMD_HELP_ON_HELP
void selectToolCommand();  // the 18 tool commands

// The colour index a colour command gives new objects; -1 for other numbers.
int colorOfCommand(int command);
