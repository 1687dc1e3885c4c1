#include "tools/ProgramState.h"

#include "tools/ToolTable.h"

namespace {
ProgramState*& current() {
    static ProgramState* state = new ProgramState;  // never destroyed, as the document
    return state;
}
}  // namespace

ProgramState::ProgramState() : currentTool(&noTool) {}

ProgramState& programState() { return *current(); }

ProgramStateScope::ProgramStateScope() : before(current()) { current() = &fresh; }

ProgramStateScope::~ProgramStateScope() { current() = before; }
