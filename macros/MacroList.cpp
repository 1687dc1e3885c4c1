/*
 * Keeps the macro list, its command counter and the application's hooks; both lookups walk the
 * list from its head and give null without a match.
 */
#include "macros/MacroList.h"

#include "macros/MacroDefineAction.h"
#include "macros/Macro.h"

Macro* macroList = nullptr;
std::int32_t nextMacroCommand = FIRST_MACRO_COMMAND;
Menu* macroMenu = nullptr;
void (*macroStateChanged)() = nullptr;
void (*macroFilesChanged)() = nullptr;
Help* macroHelp = nullptr;

std::int16_t takeMacroCommand() { return std::int16_t(nextMacroCommand++); }

Macro* macroAt(int position) {
    Macro* m = macroList;
    for (int i = 0; m && i < position; ++i) m = m->next;
    // A negative position never enters the loop and would otherwise return the head.
    return position < 0 ? nullptr : m;
}

Macro* macroOfCommand(int command) {
    for (Macro* m = macroList; m; m = m->next)
        if (m->command == command) return m;
    return nullptr;
}

void resetMacros() {
    while (macroList) macroDefineTool.removeMacro(macroList);
    nextMacroCommand = FIRST_MACRO_COMMAND;
}
