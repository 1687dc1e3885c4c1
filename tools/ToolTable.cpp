/*
 * Defines the tool instances and maps command numbers to them. A command from selectTool is looked
 * up by toolOfCommand, and the tool found is then installed as the current one.
 */
#include "tools/ToolTable.h"

#include "model/Circle.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/Parallel.h"
#include "model/Ray.h"
#include "model/Rectangular.h"
#include "model/Segment.h"

NoAction noTool;
PointAction pointTool;
// The two numbers are the prompts for the first and the second pick.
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

// The inert tool and the step tool are absent, so no command looked up here selects them;
// startStepMode installs the step tool directly.
const ToolEntry toolTable[TOOL_COUNT] = {
    {2001, &pointTool},        {2002, &segmentTool},  {2003, &rayTool},
    {2004, &lineTool},         {2005, &circleTool},   {2006, &circle3Tool},
    {2007, &perpendicularTool}, {2008, &parallelTool}, {3020, &intersectionTool},
    {3001, &moveTool},         {3002, &moveonTool},   {3006, &deleteTool},
    {2009, &angleTool},        {3005, &hideTool},     {3003, &trackTool},
    {3004, &editTool},         {2010, &pointonTool},  {7018, &middleTool},
};

Action* toolOfCommand(int command) {
    for (const ToolEntry& e : toolTable)
        if (e.command == command) return e.tool;
    // An unlisted command gives null, on which selectTool leaves the current tool alone.
    return nullptr;
}
