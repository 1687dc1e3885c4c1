#include "tools/ToolTable.h"

#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Circle3.h"
#include "model/Commands.h"
#include "model/Intersection.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/Parallel.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Ray.h"
#include "model/Rectangular.h"
#include "model/Segment.h"

NoAction noTool;
PointAction pointTool;
PickAction segmentTool(segmentKind);
PickAction rayTool(rayKind);
PickAction lineTool(lineKind);
PickAction circleTool(circleKind);
PickAction middleTool(middleKind);
PickAction circle3Tool(circle3Kind);
PickAction perpendicularTool(rectangularKind);
PickAction parallelTool(parallelKind);
PickAction intersectionTool(intersectionKind);
MoveAction moveTool;
MoveonAction moveonTool;
DeleteAction deleteTool;
PickAction angleTool(angleKind);
HideAction hideTool;
TrackAction trackTool;
EditAction editTool;
PointonAction pointonTool;
StepAction stepTool;

namespace {
// A creation tool answers to its kind's command.
ToolEntry picking(PickAction& tool) { return {tool.kind.command, &tool}; }
}  // namespace

const ToolEntry toolTable[TOOL_COUNT] = {
    {pointKind.command, &pointTool},        picking(segmentTool),  picking(rayTool),
    picking(lineTool),              picking(circleTool),   picking(circle3Tool),
    picking(perpendicularTool),     picking(parallelTool), picking(intersectionTool),
    {CMD_MOVE, &moveTool},          {CMD_MOVEON, &moveonTool}, {CMD_DELETE, &deleteTool},
    picking(angleTool),             {CMD_HIDE, &hideTool}, {CMD_TRACK, &trackTool},
    {CMD_EDIT, &editTool},          {pointonKind.command, &pointonTool}, picking(middleTool),
};

Action* toolOfCommand(int command) {
    for (const ToolEntry& e : toolTable)
        if (e.command == command) return e.tool;
    return nullptr;
}
