#pragma once
// The tool instances, alive for the whole run, and the table that maps the
// tool commands to them. A kind made from picks alone brings its own tool.
#include "tools/DeleteAction.h"
#include "tools/EditAction.h"
#include "tools/HideAction.h"
#include "tools/MoveAction.h"
#include "tools/MoveonAction.h"
#include "tools/NoAction.h"
#include "tools/PickAction.h"
#include "tools/PointAction.h"
#include "tools/PointonAction.h"
#include "tools/StepAction.h"
#include "tools/TextAction.h"
#include "tools/TrackAction.h"

#include <vector>

struct Kind;

extern NoAction noTool;
extern PointAction pointTool;
extern MoveAction moveTool;
extern MoveonAction moveonTool;
extern DeleteAction deleteTool;
extern HideAction hideTool;
extern TrackAction trackTool;
extern EditAction editTool;
extern PointonAction pointonTool;
extern StepAction stepTool;
extern TextAction textTool;

struct ToolEntry {
    int command;
    // Points at one of the global instances, so the table owns nothing.
    Action* tool;
};

// The tools of their own, then a creation tool for each kind made from picks.
const std::vector<ToolEntry>& toolTable();
// The creation tool of a kind made from picks alone.
PickAction& toolOfKind(const Kind& kind);

// The tool a command selects, or null.
Action* toolOfCommand(int command);
