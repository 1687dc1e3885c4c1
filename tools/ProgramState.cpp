#include "tools/ProgramState.h"

#include "tools/ToolTable.h"

namespace {
ProgramState*& current() {
    // Never destroyed, nor its document: windows that are statics of their own
    // still look at them while the program ends.
    static ProgramState* state = [] {
        auto* s = new ProgramState;
        s->document = new Document;
        return s;
    }();
    return state;
}
}  // namespace

ProgramState::ProgramState() : document(nullptr), currentTool(&noTool) {}

ProgramState& programState() { return *current(); }

ProgramStateScope::ProgramStateScope() : before(current()) {
    fresh.document = before->document;
    current() = &fresh;
}

ProgramStateScope::~ProgramStateScope() { current() = before; }

DocumentScope::DocumentScope() : before(programState().document) { programState().document = &fresh; }

DocumentScope::~DocumentScope() { programState().document = before; }
