/*
 * Checks how the active tool is selected, restarted and lent out, and which mouse events reach it.
 * selectTool, installTool and resetTool change the current and previous tool in the shared
 * programState, and routeMouse hands events to the current one. A click tool hears of left
 * releases only, while a drag tool gets raw events, and a right press in a click tool lends it the
 * move tool until the release. Some tests install a RecordingTool to compare the exact calls; the
 * others use the real tools and read the effect from hostLog, the highlights and the document. A
 * RecordingTool is a local object, so currentTool must point elsewhere before its test returns.
 */
#include "model/Middle.h"
#include "model/Circle3.h"
#include "model/Angle.h"
#include "model/Rectangular.h"
#include "model/Intersection.h"
#include "model/Parallel.h"
#include "model/Circle.h"
#include "model/Ray.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Measurement.h"
#include "model/UndoHistory.h"
#include "model/Segment.h"
#include "tests/tools/ToolFixture.h"
#include "tools/ProgramState.h"

#include <cmath>

namespace {

// Remembers every call it receives.
class RecordingTool : public Action {
public:
    // Mode 0 makes a click tool and 1 a drag tool; routeMouse treats the two differently.
    explicit RecordingTool(int mode) { dragMode = std::int16_t(mode); }
    void click(long x, long y) override { calls.push_back("click " + std::to_string(x) + "," + std::to_string(y)); }
    // Only the event number is kept, so the expected lists show which events came and in what
    // order, but not where.
    void mouseEvent(int event, long, long) override { calls.push_back("event " + std::to_string(event)); }
    void showPrompt() override { calls.push_back("prompt"); }
    void activate() override { calls.push_back("activate"); }
    void deactivate() override { calls.push_back("deactivate"); }
    std::vector<std::string> calls;
};

using Switching = ToolTest;

TEST_F(Switching, StartUpInstallsThePointToolWithoutThePalette) {
    EXPECT_EQ(programState().currentTool, &pointTool);
    EXPECT_EQ(programState().previousTool, &noTool);
    // Comparing the whole list also proves that the prompt was shown just once.
    EXPECT_EQ(hostLog.prompts, std::vector<std::string>{text(6)});
    EXPECT_EQ(hostLog.cursors, std::vector<int>{CURSOR_PEN});
    EXPECT_TRUE(hostLog.syncs.empty());
}

TEST_F(Switching, EveryToolCommandSelectsItsToolWithPromptCursorAndPalette) {
    struct Case {
        int command;
        Action* tool;
        int prompt;
        int cursor;
    };
    const Case cases[] = {
        {2001, &pointTool, 6, CURSOR_PEN},            {2002, &toolOfKind(segmentKind), 27, CURSOR_POINTING},
        {2003, &toolOfKind(rayKind), 24, CURSOR_POINTING},        {2004, &toolOfKind(lineKind), 8, CURSOR_POINTING},
        {2005, &toolOfKind(circleKind), 11, CURSOR_POINTING},     {2006, &toolOfKind(circle3Kind), 34, CURSOR_POINTING},
        {2007, &toolOfKind(rectangularKind), 32, CURSOR_POINTING}, {2008, &toolOfKind(parallelKind), 30, CURSOR_POINTING},
        {3020, &toolOfKind(intersectionKind), 16, CURSOR_POINTING}, {3001, &moveTool, 14, CURSOR_POINTING},
        {3002, &moveonTool, 38, CURSOR_POINTING},     {3006, &deleteTool, 23, CURSOR_PEN},
        {2009, &toolOfKind(angleKind), 53, CURSOR_POINTING},      {3005, &hideTool, 18, CURSOR_POINTING},
        {3003, &trackTool, 39, CURSOR_PEN},           {3004, &editTool, 44, CURSOR_POINTING},
        {2010, &pointonTool, 87, CURSOR_PEN},         {7018, &toolOfKind(middleKind), 45, CURSOR_POINTING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The first row selects the point tool that start-up has already installed, so there the
        // previous and the current tool are the same. After that each row expects the tool of the
        // row before.
        Action* before = programState().currentTool;
        selectTool(c.command);
        EXPECT_EQ(programState().currentTool, c.tool);
        EXPECT_EQ(programState().previousTool, before);
        EXPECT_EQ(lastPrompt(), text(c.prompt));
        EXPECT_EQ(lastCursor(), c.cursor);
        EXPECT_EQ(hostLog.syncs.back(), c.command);
        // Of the tools in the table only the move tool works by dragging.
        EXPECT_EQ(c.tool->dragMode, c.tool == &moveTool ? 1 : 0);
    }
}

TEST_F(Switching, AnUnknownCommandChangesNothing) {
    selectTool(2004);
    // Counted after the valid selection, so that a prompt from either unknown command would show
    // up.
    auto prompts = hostLog.prompts.size();
    selectTool(4100);
    selectTool(0);
    EXPECT_EQ(programState().currentTool, &toolOfKind(lineKind));
    // A rejected command must not shift the pair either, or a later return would lead to the wrong
    // tool.
    EXPECT_EQ(programState().previousTool, &pointTool);
    EXPECT_EQ(hostLog.prompts.size(), prompts);
    EXPECT_EQ(hostLog.syncs, std::vector<int>{2004});
}

TEST_F(Switching, SelectingTheCurrentToolAgainOrEscRestartsIt) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart ? "Esc" : "menu");
        selectTool(2004);
        clickAt(0, 0);
        ASSERT_EQ(toolOfKind(lineKind).state, 2);
        ASSERT_TRUE(a->highlighted);
        auto syncs = hostLog.syncs.size();
        if (restart) resetTool(); else selectTool(2004);
        EXPECT_EQ(programState().currentTool, &toolOfKind(lineKind));
        // A restart installs the tool anew, so it becomes its own previous tool.
        EXPECT_EQ(programState().previousTool, &toolOfKind(lineKind));
        EXPECT_EQ(toolOfKind(lineKind).state, 1);
        EXPECT_FALSE(a->highlighted);
        EXPECT_EQ(lastPrompt(), text(8));
        EXPECT_EQ(lastCursor(), CURSOR_POINTING);
        EXPECT_EQ(hostLog.syncs.size(), syncs + (restart ? 0 : 1)) << "Esc leaves the palette alone";
        // The dropped first pick is not used: one more click is again a first point.
        clickAt(2, 0);
        // Had the first pick at (0, 0) survived, this click would have completed a line and the
        // state would not be 2.
        EXPECT_EQ(toolOfKind(lineKind).state, 2);
        EXPECT_TRUE(b->highlighted);
        resetTool();
    }
    // Only the two points exist, so no pass has created a line.
    EXPECT_EQ(doc().objects.count(), 2);
}

TEST_F(Switching, ClickToolsSeeOnlyLeftReleases) {
    RecordingTool tool(0);
    installTool(tool);
    // Drops what installing the tool recorded, so that the list below holds the routed events
    // alone.
    tool.calls.clear();
    // Eight events go in and a single click comes out, with its coordinates unchanged.
    for (int event : {0, 1, 2, 5, 6, 7, 8, 9}) routeMouse(event, 10, 20);
    EXPECT_EQ(tool.calls, std::vector<std::string>{"click 10,20"});
    // The recording tool dies with this test, and currentTool must not keep pointing to it.
    programState().currentTool = &pointTool;
}

TEST_F(Switching, DragToolsSeeRawEventsButNeverDoubleClicksOrTheMiddleButton) {
    RecordingTool tool(1);
    installTool(tool);
    tool.calls.clear();
    // Events 2, 5, 6, 7 and 8 are swallowed; the rest arrive in the order sent. The right release,
    // 3, is left out because it would end the drag tool, as the next test shows.
    for (int event : {1, 9, 0, 2, 5, 6, 7, 8, 4}) routeMouse(event, 10, 20);
    EXPECT_EQ(tool.calls, (std::vector<std::string>{"event 1", "event 9", "event 0", "event 4"}));
    EXPECT_EQ(programState().currentTool, &tool);
    programState().currentTool = &pointTool;
}

TEST_F(Switching, ARightReleaseInADragToolReturnsToThePreviousToolWithoutDeactivating) {
    selectTool(2004);
    RecordingTool tool(1);
    installTool(tool);
    tool.calls.clear();
    hostLog.prompts.clear();
    routeMouse(TOOL_RIGHT_UP, 5, 5);
    // The drag tool still receives the release itself, but no deactivate call after it.
    EXPECT_EQ(tool.calls, std::vector<std::string>{"event 3"});
    EXPECT_EQ(programState().currentTool, &toolOfKind(lineKind));
    // Both pointers now name the line tool, so nothing refers to the local tool any more and no
    // reset is needed at the end.
    EXPECT_EQ(programState().previousTool, &toolOfKind(lineKind)) << "the previous tool keeps its value";
    EXPECT_EQ(toolOfKind(lineKind).state, 1);
    EXPECT_EQ(hostLog.prompts, std::vector<std::string>{text(8)});
}

TEST_F(Switching, ARightPressInAClickToolLendsItTheMoveTool) {
    RecordingTool tool(0);
    installTool(tool);
    tool.calls.clear();
    routeMouse(TOOL_RIGHT_DOWN, 5, 5);
    // The click tool is deactivated before the move tool takes over, which lets it drop a
    // half-finished pick.
    EXPECT_EQ(tool.calls, std::vector<std::string>{"deactivate"});
    EXPECT_EQ(programState().currentTool, &moveTool);
    EXPECT_EQ(programState().previousTool, &tool);
    EXPECT_EQ(lastPrompt(), text(14));
    routeMouse(TOOL_RIGHT_UP, 5, 5);
    EXPECT_EQ(programState().currentTool, &tool);
    // On the way back the tool is activated and shows its prompt again, without a second
    // deactivate.
    EXPECT_EQ(tool.calls, (std::vector<std::string>{"deactivate", "activate", "prompt"}));
    programState().currentTool = &pointTool;
}

TEST_F(Switching, EventsWhileAFileIsReadAreDropped) {
    {
        // The busy state lasts as long as this object, so it ends at the closing brace.
        BusyScope busy;
        clickAt(0, 0);
        at(TOOL_RIGHT_DOWN, 0, 0);
        EXPECT_EQ(doc().objects.count(), 0);
        EXPECT_EQ(programState().currentTool, &pointTool);
    }
    // The same click that was dropped above now places a point, so the events were ignored and not
    // stored for later.
    clickAt(0, 0);
    EXPECT_EQ(doc().objects.count(), 1);
}

TEST_F(Switching, ThePointToolPlacesNamedFreePointsOnLinesButNotOnPoints) {
    clickAt(1, 2);
    EXPECT_EQ(hostLog.prompts.size(), 1u) << "the point tool keeps its prompt";
    for (double x : {1.0, 1.07}) {  // on it, and just within the pick distance
        clickAt(x, 2);
        EXPECT_EQ(doc().objects.count(), 1) << "no second point on top of the first";
        EXPECT_EQ(lastPrompt(), text(REFUSED_POINT_THERE));
    }
    // The line starts at the point just placed, (1, 2), and ends at (3, 2), so (2, 2) lies on it
    // but far from both ends.
    new Line(doc(), static_cast<Point*>(doc().objects.head), new Point(doc(), 3, 2));
    clickAt(2, 2);
    // Two end points, the line and the new point. The name below ends in 3 because it numbers the
    // points and not the objects.
    ASSERT_EQ(doc().objects.count(), 4);
    auto* p = static_cast<Point*>(last());
    EXPECT_DOUBLE_EQ(p->x, 2);
    EXPECT_DOUBLE_EQ(p->y, 2);
    EXPECT_STREQ(doc().objects.head->name.c_str(), "Punkt_1");
    EXPECT_STREQ(p->name.c_str(), "Punkt_3");
    // The kind is compared as a whole, so an extra flag would fail as well as a missing one.
    EXPECT_EQ(p->kind, KIND_POINT | KIND_FREE | KIND_MOVABLE) << "free, not bound to the line";
}

TEST_F(Switching, ARightDragFromAClickToolMovesThePointAndReturns) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* line = new Line(doc(), a, b);
    selectTool(2002);
    clickAt(2, 0);
    ASSERT_TRUE(b->highlighted);
    // This press on a does three things: it ends the segment tool's pick, takes hold of a and
    // captures the mouse, which the release below must give back once.
    at(TOOL_RIGHT_DOWN, 0, 0);
    EXPECT_FALSE(b->highlighted) << "the click tool was deactivated";
    EXPECT_TRUE(a->highlighted);
    EXPECT_EQ(hostLog.captures, 1);
    at(TOOL_MOVE, 0, 1);
    EXPECT_EQ(lastCursor(), CURSOR_GRABBING);
    EXPECT_DOUBLE_EQ(a->y, 1);
    // The line now runs from (0, 1) to (2, 0). Its direction (2, -1) is scaled to length 1, so dy
    // is -1 / sqrt(5) = -sqrt(0.2), about -0.447.
    EXPECT_NEAR(line->dy, -std::sqrt(0.2), 1e-12);
    at(TOOL_RIGHT_UP, 0, 1);
    EXPECT_EQ(hostLog.releases, 1);
    EXPECT_FALSE(a->highlighted);
    EXPECT_EQ(programState().currentTool, &toolOfKind(segmentKind));
    EXPECT_EQ(toolOfKind(segmentKind).state, 1);
    EXPECT_EQ(lastPrompt(), text(27));
    EXPECT_EQ(lastCursor(), CURSOR_POINTING);
    // The drag moved a and created nothing: two points and the line.
    EXPECT_EQ(doc().objects.count(), 3);
}

TEST_F(Switching, ARightClickWithoutMotionOpensThePropertiesAndReturns) {
    auto* a = new Point(doc(), -2, 0);
    auto* b = new Point(doc(), 2, 0);
    new Segment(doc(), a, b);
    selectTool(2004);
    // Leaves the line tool with one point picked, to show that the right click discards it.
    clickAt(-2, 0);
    int shown = 0;
    // shown is passed by reference and filled in when the dialog opens, so it stays 0 if none
    // does.
    expectDialog(shown);
    // The origin is the middle of the segment and away from its end points, so the segment is what
    // gets picked.
    at(TOOL_RIGHT_DOWN, 0, 0);
    at(TOOL_RIGHT_UP, 0, 0);
    EXPECT_EQ(shown, 108);
    EXPECT_EQ(programState().currentTool, &toolOfKind(lineKind));
    EXPECT_EQ(toolOfKind(lineKind).state, 1) << "the half-finished line is gone";
    EXPECT_FALSE(a->highlighted);
    EXPECT_EQ(lastPrompt(), text(8));
    for (Object* o = doc().objects.head; o; o = o->next) EXPECT_FALSE(o->highlighted);

    // On empty space nothing opens (an unanswered dialog would count as unexpected).
    at(TOOL_RIGHT_DOWN, 0, 2);
    at(TOOL_RIGHT_UP, 0, 2);
    EXPECT_EQ(programState().currentTool, &toolOfKind(lineKind));
}

TEST_F(Switching, AfterTheMenuMoveToolARightReleaseReturnsToTheToolBefore) {
    selectTool(2005);
    selectTool(3001);
    // The document is empty, so the press takes hold of nothing and the release opens no dialog.
    at(TOOL_RIGHT_DOWN, 0, 0);
    at(TOOL_RIGHT_UP, 0, 0);
    EXPECT_EQ(programState().currentTool, &toolOfKind(circleKind));
    EXPECT_EQ(lastPrompt(), text(11));

    // Esc restarts the move tool, which thereby becomes the tool to return to.
    selectTool(3001);
    // Restarting sets the previous tool to the move tool as well, so the release below returns to
    // the move tool and no longer to the circle tool.
    resetTool();
    at(TOOL_RIGHT_DOWN, 0, 0);
    at(TOOL_RIGHT_UP, 0, 0);
    EXPECT_EQ(programState().currentTool, &moveTool);
    EXPECT_EQ(lastPrompt(), text(14));
}

}  // namespace

// A measurement's label is dragged with the right button from a click tool
// like a point, held where it was taken; what it measures stays, and one undo
// puts the label back.
TEST_F(Switching, ARightDragMovesALabelAloneAsOneStep) {
    auto* a = new Point(doc(), 0, 0);
    a->setName("A");
    auto* m = new Measurement(doc(), Measure::Coordinates, a, nullptr);
    selectTool(2002);
    at(TOOL_RIGHT_DOWN, 0.5, -0.3);  // on "A(0 | 0)", below and right of A
    EXPECT_TRUE(m->highlighted);
    EXPECT_FALSE(a->highlighted);
    // The pointer moves by (1, -1) from where it took the label. Only this difference counts, not
    // the distance between the pointer and the label's corner.
    at(TOOL_MOVE, 1.5, -1.3);
    at(TOOL_RIGHT_UP, 1.5, -1.3);
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->y, 0);
    // One unit is 50 pixels here. The drawing's y axis points up and the offset counts down, so
    // moving by -1 in y gives +50.
    EXPECT_NEAR(m->offsetX, 50, 1e-9);  // pixels right and down
    EXPECT_NEAR(m->offsetY, 50, 1e-9);
    EXPECT_EQ(programState().currentTool, &toolOfKind(segmentKind));
    // A single undo resets both offsets, so the whole drag was recorded as one step. The point and
    // the measurement remain.
    ASSERT_TRUE(doc().undo.undo());
    EXPECT_EQ(m->offsetX, 0);
    EXPECT_EQ(m->offsetY, 0);
    EXPECT_EQ(doc().objects.count(), 2);
}
