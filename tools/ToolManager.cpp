#include "tools/ToolManager.h"

#include "model/Document.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "tools/ToolHost.h"
#include "tools/ToolTable.h"


void installTool(Action& tool) {
    programState().previousTool = programState().currentTool;
    programState().currentTool->deactivate();
    programState().currentTool = &tool;
    tool.activate();
    tool.showPrompt();
    programState().feedback.refresh();
}

void selectTool(int command) {
    Action* tool = toolOfCommand(command);
    if (!tool) return;
    installTool(*tool);
    toolHost.sync(command);
}

void resetTool() {
    programState().previousTool = programState().currentTool;
    programState().currentTool->deactivate();
    programState().currentTool->activate();
    programState().currentTool->showPrompt();
    programState().feedback.refresh();
}

void restorePreviousTool() {
    if (!programState().previousTool) return;
    programState().currentTool = programState().previousTool;
    programState().currentTool->activate();
    programState().currentTool->showPrompt();
    programState().feedback.refresh();
}

namespace {
void deliver(int event, int x, int y) {
    if (programState().currentTool->dragMode) {
        switch (event) {
        case TOOL_LEFT_UP:
        case TOOL_LEFT_DOWN:
        case TOOL_RIGHT_UP:
        case TOOL_RIGHT_DOWN:
        case TOOL_MOVE: programState().currentTool->mouseEvent(event, x, y); break;
        default: return;
        }
        if (event == TOOL_RIGHT_UP) restorePreviousTool();
        return;
    }
    if (event == TOOL_LEFT_UP) {
        programState().currentTool->click(x, y);
    } else if (event == TOOL_RIGHT_DOWN) {
        installTool(moveTool);
        moveTool.mouseEvent(TOOL_RIGHT_DOWN, x, y);
    }
}
}  // namespace

namespace {
// While a press or a release is handled, the screen shows what it changes and
// nothing over it (the choice dialog highlights on its own); afterwards what
// the next click would do, from the tool's new state.
class FeedbackPause {
public:
    FeedbackPause(int x, int y) {
        programState().feedback.buttonAt(x, y);
        programState().feedback.suspend(true);
    }
    ~FeedbackPause() {
        programState().feedback.suspend(false);
        programState().feedback.refresh();
    }
};
}  // namespace

void routeMouse(int event, int x, int y) {
    if (programState().busy) return;
    if (event == TOOL_MOVE) {
        deliver(event, x, y);
        programState().feedback.pointerMoved(x, y);
        return;
    }
    FeedbackPause pause(x, y);
    // Whatever a press or a release makes or changes is one undo step; a drag
    // keeps its own step open from the press to the release.
    UndoScope step(doc().undo);
    deliver(event, x, y);
}
