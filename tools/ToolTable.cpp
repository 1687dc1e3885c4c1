#include "tools/ToolTable.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Text.h"

#include <cstdlib>
#include <deque>

NoAction noTool;
PointAction pointTool;
TextAction textTool;
MoveAction moveTool;
MoveonAction moveonTool;
DeleteAction deleteTool;
HideAction hideTool;
TrackAction trackTool;
EditAction editTool;
PointonAction pointonTool;
StepAction stepTool;

namespace {

// One creation tool per kind made from picks alone, made once every kind has
// registered itself (they do so while static objects are built).
std::deque<PickAction>& pickTools() {
    static std::deque<PickAction> tools = [] {
        std::deque<PickAction> made;
        for (const Kind* k : kinds())
            if (k->picked()) made.emplace_back(*k);
        return made;
    }();
    return tools;
}

}  // namespace

PickAction& toolOfKind(const Kind& kind) {
    for (PickAction& tool : pickTools())
        if (&tool.kind == &kind) return tool;
    // Only a kind that is not picked has none; asking for it is a slip.
    std::abort();
}

const std::vector<ToolEntry>& toolTable() {
    static const std::vector<ToolEntry> table = [] {
        std::vector<ToolEntry> entries = {
            {pointKind.command, &pointTool},   {CMD_MOVE, &moveTool},  {CMD_MOVEON, &moveonTool},
            {CMD_DELETE, &deleteTool},         {CMD_HIDE, &hideTool},  {CMD_TRACK, &trackTool},
            {CMD_EDIT, &editTool}, {textKind.command, &textTool},             {pointonKind.command, &pointonTool},
        };
        for (PickAction& tool : pickTools()) entries.push_back({tool.kind.command, &tool});
        return entries;
    }();
    return table;
}

Action* toolOfCommand(int command) {
    for (const ToolEntry& e : toolTable())
        if (e.command == command) return e.tool;
    return nullptr;
}
