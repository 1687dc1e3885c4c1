/*
 * Declares one shared instance of each tool and the table that links command numbers to them.
 * Tools keep their state between clicks in these instances, and code such as stepBy recognises the
 * current tool by comparing addresses with them.
 */
#pragma once
// The tool instances, alive for the whole run, and the table that maps the
// tool commands to them.
#include "tools/AngleAction.h"
#include "tools/Circle3Action.h"
#include "tools/DeleteAction.h"
#include "tools/EditAction.h"
#include "tools/HideAction.h"
#include "tools/IntersectionAction.h"
#include "tools/MoveAction.h"
#include "tools/MoveonAction.h"
#include "tools/NoAction.h"
#include "tools/PointAction.h"
#include "tools/PointLineAction.h"
#include "tools/PointonAction.h"
#include "tools/StepAction.h"
#include "tools/TrackAction.h"
#include "tools/TwoPointAction.h"

// Names are enough for the template arguments below; the source file includes the full classes.
class Circle;
class Line;
class Middle;
class Parallel;
class Ray;
class Rectangular;
class Segment;

extern NoAction noTool;
extern PointAction pointTool;
extern TwoPointAction<Segment> segmentTool;
extern TwoPointAction<Ray> rayTool;
extern TwoPointAction<Line> lineTool;
extern TwoPointAction<Circle> circleTool;
extern TwoPointAction<Middle> middleTool;
extern Circle3Action circle3Tool;
extern PointLineAction<Rectangular> perpendicularTool;
extern PointLineAction<Parallel> parallelTool;
extern IntersectionAction intersectionTool;
extern MoveAction moveTool;
extern MoveonAction moveonTool;
extern DeleteAction deleteTool;
extern AngleAction angleTool;
extern HideAction hideTool;
extern TrackAction trackTool;
extern EditAction editTool;
extern PointonAction pointonTool;
extern StepAction stepTool;

struct ToolEntry {
    int command;
    // Points at one of the global instances, so the table owns nothing.
    Action* tool;
};

// Must equal the number of rows: a further row would not compile, while a missing one would leave
// an entry with command 0 and a null tool.
constexpr int TOOL_COUNT = 18;
extern const ToolEntry toolTable[TOOL_COUNT];

// The tool a command selects, or null.
Action* toolOfCommand(int command);
