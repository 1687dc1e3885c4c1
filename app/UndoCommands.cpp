#include "app/UndoCommands.h"

#include "app/MainWindow.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"

namespace {
// As Esc: a drag in progress ends (and becomes a step of its own), and no
// tool keeps a pick of an object the step takes away.
void afterReset(bool (UndoHistory::*move)()) {
    resetTool();
    if ((doc().undo.*move)()) doc().objects.redraw();
}
}  // namespace

void undoCommand() { afterReset(&UndoHistory::undo); }
void redoCommand() { afterReset(&UndoHistory::redo); }
