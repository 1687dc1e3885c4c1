#pragma once
// Saving, loading, deleting and commenting macros: the commands
// CMD_MACRO_SAVE, _LOAD, _DELETE and _COMMENT and what they share.
#include <string>

class FileSelector;
class Macro;

// Messages 40 or 41 when the file cannot be written; the old file then stays whole.
bool writeMacroFile(const Macro& macro, const char* fileName);
// Reads one macro and offers its comment for editing. A macro of the same
// name is replaced only if the user agrees (message 340). Returns the macro
// taken into the list, or null.
Macro* readMacroFile(const char* fileName);
// Reads a macro file of an earlier run again, asking nothing: a macro of the
// same name is replaced, a file that is gone is left out, a faulty one is
// named (message 341). Returns the macro taken, or null.
Macro* reloadMacroFile(const char* fileName);
// The macro's name as a file name with the macro extension; empty for a macro without a name.
std::string proposedFileName(const Macro& macro);
// Dialog 113; never marks the construction changed.
void editMacroComment(Macro& macro);

FileSelector& saveMacroSelector();
FileSelector& loadMacroSelector();

void saveMacroCommand();
void loadMacroCommand();
void deleteMacroCommand();
void macroCommentCommand();
