#pragma once
// The macro file: one macro as text lines, each line with a tag of two
// characters. This half reads and writes text and reports; the macro
// commands tell the user.
#include "macros/Macro.h"

#include <memory>
#include <string>
#include <vector>

// Longer lines are read as several.
constexpr int MACRO_LINE_CHARACTERS = 499;
// The most a comment in a macro file may hold, counting a line break as two.
constexpr int MACRO_COMMENT_ROOM = MACRO_COMMENT_CAPACITY - 4;

// "point", "line" or "circle" for a parameter's kind flags; null for a kind
// a file cannot name.
const char* parameterKeyword(int kind);

// The file text of a macro, CR LF lines.
std::string macroFileText(const Macro& macro);

enum class MacroReadResult { Read, CannotOpen, Faulty };
struct MacroReadReport {
    MacroReadResult result = MacroReadResult::Read;
    std::unique_ptr<Macro> macro;  // the macro read, in no list yet
    int lineNumber = 0;            // the file line reading stopped at, counted from 1
    std::string line;              // that line, without its line break
    std::vector<int> stepLines;    // Read: the file line of each step
};

// A macro from file contents (LF or CR LF lines, UTF-8 or Windows-1252).
// Even a faulty file uses up a command number once its name line was read.
MacroReadReport parseMacroText(const std::string& contents);
MacroReadReport loadMacroFile(const char* fileName);
