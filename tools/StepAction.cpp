/*
 * Steps through the construction by moving the object list's step counter, from clicks while the
 * step tool is current and from the free step commands. Activation and deactivation switch the
 * counter on and off, so entering and leaving must go through installTool.
 */
#include "tools/StepAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/Messages.h"

#include <string>

namespace {
constexpr int MESSAGE_STEP_PLACE = 321;  // "Schritt n von N" and the keys that step
}  // namespace

void StepAction::click(long, long) {
    doc().objects.step(1);
    doc().objects.redraw();
    showPrompt();
}

void StepAction::showPrompt() {
    int shown, total;
    doc().objects.stepPlace(shown, total);
    const std::string n = std::to_string(shown), of = std::to_string(total);
    programState().feedback.toolPrompt(messageFilled(MESSAGE_STEP_PLACE, {n.c_str(), of.c_str()}).c_str());
}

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
// In another tool this only redraws and leaves the counter alone.
void stepBy(int n) {
    if (programState().currentTool == &stepTool) {
        doc().objects.step(n);
        stepTool.showPrompt();
    }
    doc().objects.redraw();
}
}  // namespace

void startStepMode() {
    // F4 again ends it, back in the tool it was started from.
    if (programState().currentTool == &stepTool) {
        // installTool deactivates the step tool first, which puts steps back to 0.
        installTool(stepTool.startedFrom ? *stepTool.startedFrom : pointTool);
        return;
    }
    // Must be noted before the switch, since afterwards the current tool is the step tool itself.
    stepTool.startedFrom = programState().currentTool;
    installTool(stepTool);
}
void stepForward() { stepBy(1); }
void stepBack() { stepBy(-1); }
void stepForward10() { stepBy(10); }
void stepBack10() { stepBy(-10); }
