#pragma once
// The tool instances, alive for the whole run, and the table that maps the
// tool commands to them.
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
#include "tools/TrackAction.h"

extern NoAction noTool;
extern PointAction pointTool;
extern PickAction segmentTool;
extern PickAction rayTool;
extern PickAction lineTool;
extern PickAction circleTool;
extern PickAction middleTool;
extern PickAction circle3Tool;
extern PickAction perpendicularTool;
extern PickAction parallelTool;
extern PickAction intersectionTool;
extern MoveAction moveTool;
extern MoveonAction moveonTool;
extern DeleteAction deleteTool;
extern PickAction angleTool;
extern HideAction hideTool;
extern TrackAction trackTool;
extern EditAction editTool;
extern PointonAction pointonTool;
extern StepAction stepTool;

struct ToolEntry {
    int command;
    Action* tool;
};

constexpr int TOOL_COUNT = 18;
extern const ToolEntry toolTable[TOOL_COUNT];

// The tool a command selects, or null.
Action* toolOfCommand(int command);
