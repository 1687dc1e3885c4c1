#include "tools/StepAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"

void StepAction::click(long, long) {
    doc().objects.step(1);
    doc().objects.redraw();
}

void StepAction::showPrompt() { prompt(85); }

void StepAction::activate() {
    doc().objects.steps = 1;
    doc().objects.redraw();
    toolHost.setSystemCursor(SYSTEM_CURSOR_ICON);
}

void StepAction::deactivate() {
    doc().objects.steps = 0;
    doc().objects.redraw();
}

namespace {
void stepBy(int n) {
    if (programState().currentTool == &stepTool) doc().objects.step(n);
    doc().objects.redraw();
}
}  // namespace

void startStepMode() { installTool(stepTool); }
void stepForward() { stepBy(1); }
void stepBack() { stepBy(-1); }
void stepForward10() { stepBy(10); }
void stepBack10() { stepBy(-10); }
