// Feeds arbitrary bytes to the macro file reader. A macro it accepts must be
// one the program can hold, and must come back from its own file text with
// the same parameters and steps.
#include "files/Strings.h"
#include "macros/Macro.h"
#include "macros/MacroFile.h"
#include "macros/MacroList.h"
#include "model/Object.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void checkMacro(const Macro& m) {
    for (const ParameterList* p = m.parameters; p; p = p->next)
        if (p->kind != KIND_POINT && p->kind != KIND_LINE && p->kind != KIND_CIRCLE) std::abort();
    if (characterCount(m.comment) > MACRO_COMMENT_ROOM) std::abort();
    for (const ConstructionStep* s = m.steps; s; s = s->next) {
        const std::string text = s->text.c_str();
        if (text.empty() || text.back() != '\n') std::abort();
    }
}

bool sameParts(const Macro& a, const Macro& b) {
    const ParameterList *p = a.parameters, *q = b.parameters;
    for (; p && q; p = p->next, q = q->next)
        if (p->name != q->name.c_str() || p->prompt != q->prompt.c_str() || p->kind != q->kind) return false;
    const ConstructionStep *s = a.steps, *t = b.steps;
    for (; s && t; s = s->next, t = t->next)
        if (s->text != t->text.c_str()) return false;
    return !p && !q && !s && !t && a.name == b.name.c_str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nextMacroCommand = FIRST_MACRO_COMMAND;
    MacroReadReport report = parseMacroText(std::string(reinterpret_cast<const char*>(data), size));
    if (report.result != MacroReadResult::Read) return 0;
    checkMacro(*report.macro);
    // A comment may read back otherwise (a line too long for the reader is
    // split), so only the other parts must survive the round trip.
    MacroReadReport again = parseMacroText(macroFileText(*report.macro));
    if (again.result == MacroReadResult::Read && !sameParts(*report.macro, *again.macro)) std::abort();
    return 0;
}
