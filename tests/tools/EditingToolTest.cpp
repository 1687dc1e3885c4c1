/*
 * These tests drive the editing tools as a user would: they build a small construction in doc(),
 * select a tool by its command number and feed it pointer events at places in the construction's
 * own coordinates. They then check the moved, hidden, deleted or edited objects together with the
 * tool's state, the prompt, the cursor and the host's log. The events build on one another within
 * a test, since a tool remembers its grabbed point or chosen object between them and the counts in
 * hostLog add up. Dialogs have to be answered in advance, because the click that opens one returns
 * only after it has closed.
 */
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/OtherIntersection.h"
#include "model/Segment.h"
#include "model/Track.h"
#include "model/UndoHistory.h"
#include "tests/tools/ToolFixture.h"
#include "tools/ProgramState.h"

#include <cmath>

namespace {

using EditingTools = ToolTest;

// Compares addresses only and never reads through the argument, so it can also be asked about an
// object that has already been deleted.
bool contains(Object* o) {
    for (Object* p = doc().objects.head; p; p = p->next)
        if (p == o) return true;
    return false;
}

TEST_F(EditingTools, DraggingAPointRecomputesItsDependantsAndLetsGo) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* m = new Middle(doc(), a, b);
    // The radius is half of b's x, as m lies midway between a and b. The line at height 0.5 is
    // therefore met only while b's x is at least 1: 0.6 gives radius 0.3 and no meeting, 4 gives
    // radius 2.
    auto* circle = new Circle(doc(), a, m);                     // radius 1
    auto* line = new Line(doc(), new Point(doc(), -4, 0.5), new Point(doc(), 4, 0.5));
    auto* x = new Intersection(doc(), line, circle);
    ASSERT_TRUE(x->valid);
    selectTool(3001);
    at(TOOL_LEFT_DOWN, 2, 0);
    EXPECT_TRUE(b->highlighted);
    EXPECT_EQ(lastPrompt(), text(13));
    EXPECT_EQ(hostLog.captures, 1);
    EXPECT_FALSE(moveTool.isIdle());
    at(TOOL_MOVE, 0.6, 0);  // radius 0.3: the circle leaves the line
    EXPECT_NEAR(m->x, 0.3, 1e-12);
    EXPECT_FALSE(x->valid);
    EXPECT_EQ(lastCursor(), CURSOR_GRABBING);
    at(TOOL_MOVE, 4, 0);  // radius 2: it meets the line again
    EXPECT_TRUE(x->valid);
    // Either of the two meeting points would do, so the distance from the centre is checked
    // instead of the coordinates.
    EXPECT_NEAR(std::hypot(x->x, x->y), 2, 1e-12);
    at(TOOL_LEFT_UP, 4, 0);
    EXPECT_FALSE(b->highlighted);
    EXPECT_EQ(hostLog.releases, 1);
    EXPECT_EQ(lastCursor(), CURSOR_POINTING);
    EXPECT_EQ(lastPrompt(), text(14));
    EXPECT_TRUE(moveTool.isIdle());
    EXPECT_EQ(programState().currentTool, &moveTool);
    at(TOOL_MOVE, 1, 1);
    EXPECT_DOUBLE_EQ(b->x, 4) << "nothing follows the pointer after the release";
}

TEST_F(EditingTools, ACrowdedPressAsksAndTheSecondPressDragsTheChosenPoint) {
    auto* p = new Point(doc(), 0, 0);
    auto* q = new Point(doc(), 0.04, 0);
    // Both points lie within reach of a press at (0.02, 0), so the tool has to ask. The answer
    // must be set before the press, and 0 takes the first candidate, p.
    selectTool(3001);
    answerChoice(0);
    at(TOOL_LEFT_DOWN, 0.02, 0);  // the dialog takes the matching release
    EXPECT_EQ(moveTool.grabbed, p);
    EXPECT_TRUE(p->highlighted);
    EXPECT_EQ(moveTool.choseFromList, 1);
    // The dialog has swallowed the button's release, so a capture taken now would have nothing to
    // end it. The tool only remembers p until the next press.
    EXPECT_EQ(hostLog.captures, 0);
    at(TOOL_MOVE, 1, 1);
    EXPECT_DOUBLE_EQ(p->x, 0) << "a chosen point is not dragged before the next press";

    at(TOOL_LEFT_DOWN, 0.02, 0);  // no dialog this time
    EXPECT_EQ(hostLog.captures, 1);
    at(TOOL_MOVE, 1, 1);
    at(TOOL_LEFT_UP, 1, 1);
    EXPECT_DOUBLE_EQ(p->x, 1);
    EXPECT_DOUBLE_EQ(p->y, 1);
    // The second press was just as near to q, so an unmoved q shows that the remembered choice
    // decided, not a new search.
    EXPECT_DOUBLE_EQ(q->x, 0.04);
    EXPECT_FALSE(p->highlighted);
    EXPECT_EQ(hostLog.releases, 1);
}

TEST_F(EditingTools, FixedPointsCannotBeGrabbed) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* line = new Line(doc(), a, b);
    // Clears only the movable bit and leaves the rest of the kind as it was.
    a->kind &= ~KIND_MOVABLE;
    selectTool(3001);
    dragLeft(0, 0, 1, 1);
    EXPECT_DOUBLE_EQ(a->x, 0);
    EXPECT_EQ(hostLog.captures, 0);

    selectTool(3002);
    // The middle of a and b, a whole unit from each, so the line is the only thing to take here. A
    // dragMode of 1 means the object is chosen and a point is awaited.
    clickAt(1, 0);  // the line
    ASSERT_EQ(moveonTool.dragMode, 1);
    at(TOOL_LEFT_DOWN, 0, 0);
    EXPECT_EQ(moveonTool.grabbed, nullptr);
    (void)line;
}

TEST_F(EditingTools, MoveOnObjectSlidesAPointAlongTheChosenCircle) {
    auto* centre = new Point(doc(), 0, 0);
    auto* through = new Point(doc(), 2, 0);
    auto* circle = new Circle(doc(), centre, through);
    auto* c = new Point(doc(), 1, 1);
    auto* s = new Segment(doc(), c, centre);
    selectTool(3002);
    EXPECT_EQ(lastPrompt(), text(38));
    // Opposite the point that defines the circle, so no point competes with the circle for this
    // click.
    clickAt(-2, 0);
    EXPECT_TRUE(circle->highlighted);
    EXPECT_EQ(moveonTool.dragMode, 1);
    EXPECT_EQ(lastPrompt(), text(14));
    at(TOOL_LEFT_DOWN, 1, 1);
    EXPECT_EQ(moveonTool.grabbed, c);
    // The point starts at distance 1.41 from the centre and is moved outwards to the radius, 2, by
    // the press itself, before any move arrives.
    EXPECT_NEAR(std::hypot(c->x, c->y), 2, 1e-12) << "the point jumps onto the circle";
    EXPECT_EQ(lastPrompt(), text(13));
    at(TOOL_MOVE, 0, -1);
    EXPECT_NEAR(c->x, 0, 1e-12);
    // The pointer at (0, -1) is inside the circle; carried along its ray from the centre to radius
    // 2 it gives (0, -2).
    EXPECT_NEAR(c->y, -2, 1e-12);
    // The segment joins c to the centre, so its length equals the radius only if it was recomputed
    // after c moved.
    EXPECT_NEAR(s->length, 2, 1e-12);
    EXPECT_EQ(lastCursor(), CURSOR_GRABBING);
    at(TOOL_LEFT_UP, 0, -1);
    EXPECT_FALSE(circle->highlighted || c->highlighted);
    EXPECT_EQ(moveonTool.dragMode, 0);
    EXPECT_EQ(lastPrompt(), text(38));
    EXPECT_EQ(lastCursor(), CURSOR_POINTING);
    EXPECT_EQ(hostLog.captures, hostLog.releases);

    // Not bound: the move tool takes it anywhere afterwards.
    selectTool(3001);
    dragLeft(0, -2, 1, 1);
    EXPECT_DOUBLE_EQ(c->x, 1);
}

TEST_F(EditingTools, MoveOnObjectDoesNotGrabAPointTheObjectDependsOn) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 1);
    new Line(doc(), a, b);
    selectTool(3002);
    clickAt(1, 0.5);
    ASSERT_EQ(moveonTool.dragMode, 1);
    at(TOOL_LEFT_DOWN, 0, 0);
    // The line is computed from a, so placing a by the line would make each depend on the other.
    EXPECT_EQ(moveonTool.grabbed, nullptr);
    at(TOOL_MOVE, 1, 2);
    // A release with nothing grabbed must not end the wait, nor release a capture that was never
    // taken.
    at(TOOL_LEFT_UP, 1, 2);
    EXPECT_DOUBLE_EQ(a->x, 0);
    EXPECT_DOUBLE_EQ(a->y, 0);
    EXPECT_FALSE(a->highlighted);
    EXPECT_EQ(moveonTool.dragMode, 1) << "still waiting for a point";
    EXPECT_EQ(hostLog.captures, 0);
}

TEST_F(EditingTools, AKeyboardSwitchDuringADragLetsGoOfThePoint) {
    auto* a = new Point(doc(), 0, 0);
    selectTool(3001);
    at(TOOL_LEFT_DOWN, 0, 0);
    at(TOOL_MOVE, 1, 0);
    selectTool(2004);
    EXPECT_EQ(hostLog.releases, 1);
    EXPECT_FALSE(a->highlighted);
    EXPECT_TRUE(moveTool.isIdle());
    // The button comes up only after the switch and so reaches the new tool. The capture was
    // already given back, and the count must stay at 1.
    at(TOOL_LEFT_UP, 1, 0);
    EXPECT_EQ(hostLog.releases, 1);

    auto* circle = new Circle(doc(), a, new Point(doc(), 2, 0));
    auto* c = new Point(doc(), 0, 1);
    selectTool(3002);
    clickAt(-1, 0);
    at(TOOL_LEFT_DOWN, 0, 1);
    resetTool();
    EXPECT_FALSE(circle->highlighted || c->highlighted);
    EXPECT_EQ(hostLog.captures, hostLog.releases);
    EXPECT_EQ(moveonTool.dragMode, 0);
    EXPECT_EQ(lastPrompt(), text(38));
}

TEST_F(EditingTools, HidingTogglesOneObjectOnly) {
    auto* a = new Point(doc(), 0, 0);
    auto* m = new Middle(doc(), a, new Point(doc(), 2, 2));
    selectTool(3005);
    clickAt(0, 0);
    EXPECT_TRUE(a->hidden);
    // The middle point depends on a, yet hiding is kept per object and does not pass to
    // dependants.
    EXPECT_FALSE(m->hidden);
    EXPECT_FALSE(m->isInvisible());
    clickAt(0, 0);  // hidden objects cannot be picked while they are not shown
    EXPECT_TRUE(a->hidden);
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_OBJECT));
    doc().showHidden = 1;
    clickAt(0, 0);
    EXPECT_FALSE(a->hidden);
    EXPECT_EQ(lastPrompt(), text(18));
}

TEST_F(EditingTools, DeletingTheSecondIntersectionPointRemovesTheWholeCompound) {
    auto* a = new Point(doc(), 0, 0);
    auto* circle = new Circle(doc(), a, new Point(doc(), 1, 0));
    auto* line = new Line(doc(), new Point(doc(), -2, 0), new Point(doc(), 2, 0));  // meets at (-1, 0) and (1, 0)
    auto* x = new Intersection(doc(), circle, line);
    ASSERT_NE(x->other, nullptr);
    auto* other = x->other;
    // Read now because the click deletes this object, and its x is still needed to say where to
    // click.
    double ox = other->x;
    auto* onFirst = new Segment(doc(), a, x);
    auto* onSecond = new Segment(doc(), a, other);
    int before = doc().objects.count();
    selectTool(3006);
    EXPECT_EQ(lastCursor(), CURSOR_PEN);
    Object* kept = line;
    // The second point lies on the circle, the line and a segment; being the one
    // point there, it is taken without asking.
    clickAt(ox, 0);
    // Four objects go: the two intersection points and the segment hanging on each. The circle and
    // the line they were computed from stay.
    EXPECT_EQ(doc().objects.count(), before - 4);
    EXPECT_FALSE(contains(x) || contains(other) || contains(onFirst) || contains(onSecond));
    EXPECT_TRUE(contains(kept) && contains(circle));
}

TEST_F(EditingTools, TheEditToolOpensTheDialogOfTheObjectsClass) {
    auto* a = new Point(doc(), 0, 0);
    new Circle(doc(), a, new Point(doc(), 2, 0));
    selectTool(3004);
    struct Case {
        double x, y;
        int dialog;
    };
    for (Case c : {Case{0, 0, 107}, Case{-2, 0, 109}}) {
        int shown = 0;
        bool highlightedMeanwhile = false;
        // The handler runs while clickAt is still waiting for the dialog, the only time the
        // highlight can be seen. It must close the dialog, or clickAt would not return.
        automation::onNextDialog([&](platform::Handle h) {
            shown = openDialogs()->templateId;
            for (Object* o = doc().objects.head; o; o = o->next) highlightedMeanwhile |= o->highlighted != 0;
            platform::user::click(h, 2);
        });
        clickAt(c.x, c.y);
        EXPECT_EQ(shown, c.dialog);
        EXPECT_TRUE(highlightedMeanwhile);
        for (Object* o = doc().objects.head; o; o = o->next) EXPECT_FALSE(o->highlighted);
    }
    clickAt(4, 2);  // nothing there: no dialog
}

TEST_F(EditingTools, ANewPlaceFromThePointDialogMovesTheDependants) {
    auto* a = new Point(doc(), 0, 0);
    auto* m = new Middle(doc(), a, new Point(doc(), 2, 2));
    // Building the objects may have set the mark already, so it is cleared to let the final check
    // speak for the dialog alone.
    doc().objects.changed = 0;
    selectTool(3004);
    automation::onNextDialog([](platform::Handle h) {
        platform::user::typeText(h, 104, "-2");
        platform::user::click(h, 1);
    });
    clickAt(0, 0);
    EXPECT_DOUBLE_EQ(a->x, -2);
    // With a at (-2, 0) and the other end at (2, 2), the middle is ((-2 + 2) / 2, (0 + 2) / 2) =
    // (0, 1).
    EXPECT_DOUBLE_EQ(m->x, 0);
    EXPECT_DOUBLE_EQ(m->y, 1);
    EXPECT_EQ(doc().objects.changed, 1);
    EXPECT_FALSE(a->highlighted);
}

// Without the shell the tools ask the host itself: the candidates in list
// order with the click's place, and the object to edit.
struct Asked {
    std::vector<Object*> candidates;
    double x = 0, y = 0;
    int answer = -1;  // the candidate to choose; -1: cancel
    std::vector<Object*> edited;
};
// Kept outside the test because the host hooks below capture nothing. It outlives a test run,
// hence the reset at the start.
Asked asked;

TEST_F(EditingTools, TheHostIsAskedWhichObjectIsMeantAndToEditIt) {
    asked = Asked{};
    toolHost.choose = [](std::span<Object* const> c, double x, double y) -> Object* {
        asked.candidates.assign(c.begin(), c.end());
        asked.x = x;
        asked.y = y;
        return asked.answer < 0 ? nullptr : c[std::size_t(asked.answer)];
    };
    toolHost.edit = [](Object& o) {
        asked.edited.push_back(&o);
        o.color = 4;
    };
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 0.04, 0);
    // Well out of the click's reach, so it must not turn up among the candidates.
    new Point(doc(), 1, 1);
    selectTool(3006);
    clickAt(0.04, 0.02);  // cancelled: nothing goes, and no refusal is shown
    EXPECT_EQ(asked.candidates, (std::vector<Object*>{a, b}));
    EXPECT_NEAR(asked.x, 0.04, 1e-9);
    EXPECT_NEAR(asked.y, 0.02, 1e-9);
    EXPECT_EQ(doc().objects.count(), 3);
    EXPECT_EQ(lastPrompt().find(text(REFUSED_NO_OBJECT)), std::string::npos) << lastPrompt();
    // The click is nearer to b, but the host's answer decides: candidate 0 is a.
    asked.answer = 0;
    clickAt(0.04, 0.02);
    EXPECT_FALSE(contains(a));
    EXPECT_TRUE(contains(b));

    // Emptied so that an empty list afterwards proves that choose was not called again.
    asked.candidates.clear();
    selectTool(3004);
    clickAt(0.04, 0);  // one candidate: nobody is asked which
    EXPECT_TRUE(asked.candidates.empty());
    EXPECT_EQ(asked.edited, std::vector<Object*>{b});
    EXPECT_EQ(b->color, 4);
    ASSERT_TRUE(doc().undo.canUndo());
    doc().undo.undo();
    EXPECT_EQ(b->color, 0) << "the edit is one undo step";
}

TEST_F(EditingTools, TheLocusToolTracesAPoint) {
    auto* a = new Point(doc(), 0, 0);
    selectTool(3003);
    clickAt(0, 0);
    ASSERT_NE(a->track, nullptr);
    EXPECT_TRUE(a->traced && a->highlighted);
    // The click itself records the point's present place; the drag's single move then adds the
    // second.
    EXPECT_EQ(a->track->count, 1);
    selectTool(3001);
    dragLeft(0, 0, 1, 0);
    EXPECT_EQ(a->track->count, 2);
    EXPECT_TRUE(a->highlighted) << "a traced point stays highlighted";
}

TEST_F(EditingTools, StepModeShowsOneObjectMoreEachClickUntilLeft) {
    new Point(doc(), 0, 0);
    new Point(doc(), 1, 0);
    new Point(doc(), 2, 0);
    startStepMode();
    EXPECT_EQ(programState().currentTool, &stepTool);
    EXPECT_EQ(doc().objects.steps, 1);
    // The prompt gives the current step and the total, here always 3 for the three points.
    auto place = [](const char* n) { return messageFilled(321, {n, "3"}); };
    EXPECT_EQ(lastPrompt(), place("1"));
    EXPECT_EQ(hostLog.systemCursors, std::vector<int>{SYSTEM_CURSOR_ICON});
    // Empty space serves as well as an object: in this mode a click only advances the step.
    clickAt(4, 2);
    EXPECT_EQ(doc().objects.steps, 2);
    EXPECT_EQ(lastPrompt(), place("2"));
    stepForward();
    EXPECT_EQ(lastPrompt(), place("3"));
    // Ten back from step 3 stops at 1, not at 0, since 0 is the value outside step mode.
    stepBack10();
    EXPECT_EQ(doc().objects.steps, 1);
    EXPECT_EQ(lastPrompt(), place("1"));
    // A right click must neither step nor hand over to another tool.
    at(TOOL_RIGHT_DOWN, 4, 2);
    at(TOOL_RIGHT_UP, 4, 2);
    EXPECT_EQ(programState().currentTool, &stepTool);
    EXPECT_EQ(doc().objects.steps, 1);
    selectTool(2001);
    EXPECT_EQ(doc().objects.steps, 0);
    stepForward();
    EXPECT_EQ(doc().objects.steps, 0) << "the step commands only redraw in another tool";

    // Started again, it ends again, back in the tool it was started from.
    startStepMode();
    EXPECT_EQ(programState().currentTool, &stepTool);
    // The same command starts and ends the mode. The tool selected before it, 2001, returns with
    // its own prompt, and steps goes back to 0.
    startStepMode();
    EXPECT_EQ(programState().currentTool, toolOfCommand(2001));
    EXPECT_EQ(doc().objects.steps, 0);
    EXPECT_EQ(lastPrompt(), text(6));
}

}  // namespace
