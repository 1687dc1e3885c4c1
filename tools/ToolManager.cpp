#include "tools/ToolManager.h"

#include "model/UndoHistory.h"
#include "tools/ToolFeedback.h"
#include "tools/ToolHost.h"
#include "tools/ToolTable.h"

Action* currentTool = &noTool;
Action* previousTool = nullptr;
std::int16_t busy = 0;

void installTool(Action& tool) {
    previousTool = currentTool;
    currentTool->deactivate();
    currentTool = &tool;
    tool.activate();
    tool.showPrompt();
    toolFeedback.refresh();
}

void selectTool(int command) {
    Action* tool = toolOfCommand(command);
    if (!tool) return;
    installTool(*tool);
    toolHost.sync(command);
}

void resetTool() {
    previousTool = currentTool;
    currentTool->deactivate();
    currentTool->activate();
    currentTool->showPrompt();
    toolFeedback.refresh();
}

void restorePreviousTool() {
    if (!previousTool) return;
    currentTool = previousTool;
    currentTool->activate();
    currentTool->showPrompt();
    toolFeedback.refresh();
}

namespace {
void deliver(int event, int x, int y) {
    if (currentTool->dragMode) {
        switch (event) {
        case TOOL_LEFT_UP:
        case TOOL_LEFT_DOWN:
        case TOOL_RIGHT_UP:
        case TOOL_RIGHT_DOWN:
        case TOOL_MOVE: currentTool->mouseEvent(event, x, y); break;
        default: return;
        }
        if (event == TOOL_RIGHT_UP) restorePreviousTool();
        return;
    }
    if (event == TOOL_LEFT_UP) {
        currentTool->click(x, y);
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
        toolFeedback.buttonAt(x, y);
        toolFeedback.suspend(true);
    }
    ~FeedbackPause() {
        toolFeedback.suspend(false);
        toolFeedback.refresh();
    }
};
}  // namespace

void routeMouse(int event, int x, int y) {
    if (busy) return;
    if (event == TOOL_MOVE) {
        deliver(event, x, y);
        toolFeedback.pointerMoved(x, y);
        return;
    }
    FeedbackPause pause(x, y);
    // Whatever a press or a release makes or changes is one undo step; a drag
    // keeps its own step open from the press to the release.
    UndoScope step;
    deliver(event, x, y);
}

void resetToolState() {
    currentTool = &noTool;
    previousTool = nullptr;
    toolFeedback.reset();
}
