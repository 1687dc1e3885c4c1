#pragma once
// The macros of this run, newest first, and where their menu items go.
#include <cstdint>

class Macro;
class Help;
class Menu;

// The newest macro; the list owns its macros.
extern Macro* macroList;
// The command number the next macro takes. Numbers are never given twice in
// a run, not even after their macro was deleted or refused.
extern std::int32_t nextMacroCommand;
constexpr std::int32_t FIRST_MACRO_COMMAND = 10000;
std::int16_t takeMacroCommand();

// The menu bar that holds the macros' items; set by the application at
// start-up. Null: the macros live without a menu.
extern Menu* macroMenu;
// Called whenever parameters or targets were taken or dropped, or a macro
// came or went: the application greys the commands that need them. Null:
// no one is told.
extern void (*macroStateChanged)();
// Called whenever a macro came or went or was saved to a file: the
// application keeps the macros' files for the next start. Null: no one is told.
extern void (*macroFilesChanged)();
// The help file the macro dialogs open; set at start-up. Null: no help.
extern Help* macroHelp;

// Dialogs and help contexts of the macros.
enum MacroDialog { DIALOG_PARAMETER = 102, DIALOG_MACRO_NAME = 103, DIALOG_MACROS = 104, DIALOG_MACRO_COMMENT = 113 };
enum MacroHelpContext { HELP_PARAMETER = 2, HELP_MACRO_NAME = 3, HELP_MACROS = 4, HELP_MACRO_COMMENT = 10 };
// The popup "&Makros", counted from 0, that lists the macros.
constexpr int MACROS_POPUP = 5;

Macro* macroAt(int position);           // in list order; null past the end
Macro* macroOfCommand(int command);     // null when no macro has it
// Deletes every macro with its menu item; numbering starts again at 10000.
// The end of a run, and tests.
void resetMacros();
