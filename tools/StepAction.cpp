/*
 * Drives the replay through construction.steps: activating the tool sets it to 1, deactivating it
 * sets it to 0, and clicks and the step commands move it through construction.step.
 */
#include "tools/StepAction.h"

#include "model/ObjectList.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"

void StepAction::click(long, long) {
    construction.step(1);
    construction.redraw();
}

void StepAction::showPrompt() { prompt(85); }

void StepAction::activate() {
    construction.steps = 1;
    construction.redraw();
    toolHost.setSystemCursor(SYSTEM_CURSOR_ICON);
}

void StepAction::deactivate() {
    construction.steps = 0;
    construction.redraw();
}

namespace {
void stepBy(int n) {
    // The boundary moves only while the step tool is current; in another tool the command merely
    // redraws.
    if (currentTool == &stepTool) construction.step(n);
    construction.redraw();
}
}  // namespace

void startStepMode() { installTool(stepTool); }
void stepForward() { stepBy(1); }
void stepBack() { stepBy(-1); }
void stepForward10() { stepBy(10); }
void stepBack10() { stepBy(-10); }
