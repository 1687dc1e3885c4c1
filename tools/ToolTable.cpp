#include "tools/ToolTable.h"

#include "model/Circle.h"
#include "model/Commands.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/Parallel.h"
#include "model/Ray.h"
#include "model/Rectangular.h"
#include "model/Segment.h"

NoAction noTool;
PointAction pointTool;
TwoPointAction<Segment> segmentTool(27, 28);
TwoPointAction<Ray> rayTool(24, 25);
TwoPointAction<Line> lineTool(8, 9);
TwoPointAction<Circle> circleTool(11, 12);
TwoPointAction<Middle> middleTool(45, 46);
Circle3Action circle3Tool;
PointLineAction<Rectangular> perpendicularTool(32, 33);
PointLineAction<Parallel> parallelTool(30, 31);
IntersectionAction intersectionTool;
MoveAction moveTool;
MoveonAction moveonTool;
DeleteAction deleteTool;
AngleAction angleTool;
HideAction hideTool;
TrackAction trackTool;
EditAction editTool;
PointonAction pointonTool;
StepAction stepTool;

const ToolEntry toolTable[TOOL_COUNT] = {
    {CMD_POINT, &pointTool},
    {CMD_SEGMENT, &segmentTool},
    {CMD_RAY, &rayTool},
    {CMD_LINE, &lineTool},
    {CMD_CIRCLE, &circleTool},
    {CMD_CIRCLE3, &circle3Tool},
    {CMD_PERPENDICULAR, &perpendicularTool},
    {CMD_PARALLEL, &parallelTool},
    {CMD_INTERSECTION, &intersectionTool},
    {CMD_MOVE, &moveTool},
    {CMD_MOVEON, &moveonTool},
    {CMD_DELETE, &deleteTool},
    {CMD_ANGLE, &angleTool},
    {CMD_HIDE, &hideTool},
    {CMD_TRACK, &trackTool},
    {CMD_EDIT, &editTool},
    {CMD_POINTON, &pointonTool},
    {CMD_MIDDLE, &middleTool},
};

Action* toolOfCommand(int command) {
    for (const ToolEntry& e : toolTable)
        if (e.command == command) return e.tool;
    return nullptr;
}
