#include "tools/ToolManager.h"

#include "model/UndoHistory.h"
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
}

void restorePreviousTool() {
    if (!previousTool) return;
    currentTool = previousTool;
    currentTool->activate();
    currentTool->showPrompt();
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

void routeMouse(int event, int x, int y) {
    if (busy) return;
    if (event == TOOL_MOVE) {
        deliver(event, x, y);
        return;
    }
    // Whatever a press or a release makes or changes is one undo step; a drag
    // keeps its own step open from the press to the release.
    UndoScope step;
    deliver(event, x, y);
}

void resetToolState() {
    currentTool = &noTool;
    previousTool = nullptr;
}
