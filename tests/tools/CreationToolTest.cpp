/*
 * Works the creation tools as a user would: a command selects the tool, clicks are given in world
 * coordinates, and prompts, cursor, highlights and the object list are read back. A tool that
 * needs several picks highlights each one and moves its state on; the last pick makes the object,
 * puts the highlights out and returns to the first prompt. A refused click makes nothing and tells
 * its reason in the prompt. Where several candidates lie within reach the tool asks, so
 * answerChoice has to queue the reply before the click. One pixel is 0.02 world units here, which
 * sets how close neighbouring objects may lie.
 */
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Circle3.h"
#include "model/Circle3Circle.h"
#include "model/DepLine.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Locuscurve.h"
#include "model/Middle.h"
#include "model/OtherIntersection.h"
#include "model/Parallel.h"
#include "model/Pointon.h"
#include "model/Ray.h"
#include "model/Rectangular.h"
#include "model/Segment.h"
#include "tests/tools/ToolFixture.h"
#include "tools/ProgramState.h"

#include <cmath>

namespace {

using CreationTools = ToolTest;

// Gives the case tables a type check they can hold as a function pointer.
template <class T>
bool is(Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
}

TEST_F(CreationTools, TwoPointToolsMakeTheirObjectFromTwoPoints) {
    struct Case {
        int command;
        int firstPrompt, secondPrompt;
        bool (*isRight)(Object*);
        const char* name;
    };
    // The order of the rows matters: the checks after the loop find the segment right behind the
    // two points, and the circle and the middle at the end of the list. Objects of earlier rows
    // stay and run through the same two points, yet no choice comes up, because these tools look
    // for points only.
    const Case cases[] = {
        {2002, 27, 28, is<Segment>, "Strecke_1"}, {2003, 24, 25, is<Ray>, "Strahl_1"},
        {2004, 8, 9, is<Line>, "Gerade_1"},       {2005, 11, 12, is<Circle>, "Kreis_1"},
        {7018, 45, 46, is<Middle>, "Mittelpunkt_1"},
    };
    auto* a = new Point(doc(), -1, 1);
    auto* b = new Point(doc(), 3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        selectTool(c.command);
        int before = doc().objects.count();
        clickAt(-1, 1);
        EXPECT_TRUE(a->highlighted);
        EXPECT_EQ(lastPrompt(), text(c.secondPrompt));
        EXPECT_EQ(lastCursor(), CURSOR_PEN);
        clickAt(3, 1);
        ASSERT_EQ(doc().objects.count(), before + 1);
        Object* made = last();
        EXPECT_TRUE(c.isRight(made));
        EXPECT_STREQ(made->name.c_str(), c.name);
        EXPECT_FALSE(a->highlighted);
        EXPECT_FALSE(b->highlighted);
        EXPECT_EQ(lastPrompt(), text(c.firstPrompt));
        EXPECT_EQ(lastCursor(), CURSOR_POINTING);
    }
    auto* segment = static_cast<Segment*>(a->next->next);
    EXPECT_EQ(segment->p1, a);
    EXPECT_EQ(segment->p2, b);
    auto* circle = static_cast<Circle*>(last()->prev);
    EXPECT_EQ(circle->center, a);
    // The circle has its centre at the first pick and passes through the second, so its radius is
    // 3 - (-1) = 4. The middle lies at (-1 + 3) / 2 = 1.
    EXPECT_DOUBLE_EQ(circle->r, 4);
    EXPECT_DOUBLE_EQ(static_cast<Middle*>(last())->x, 1);
}

TEST_F(CreationTools, TheLineToolRefusesTheSamePointTwice) {
    auto* a = new Point(doc(), 0, 0);
    auto* c = new Point(doc(), 2, 1);
    selectTool(2004);
    clickAt(0, 0);
    // Counted before the refused click, so that the later comparison proves a prompt was sent by
    // that click.
    auto prompts = hostLog.prompts.size();
    clickAt(0, 0);
    EXPECT_EQ(toolOfKind(lineKind).state, 2);
    EXPECT_TRUE(a->highlighted);
    EXPECT_EQ(doc().objects.count(), 2);
    EXPECT_EQ(lastPrompt(), text(REFUSED_SAME_POINT)) << "a refused click says why";
    EXPECT_GT(hostLog.prompts.size(), prompts);
    // The first pick outlived the refusal, so this one click completes the line.
    clickAt(2, 1);
    ASSERT_EQ(doc().objects.count(), 3);
    auto* line = static_cast<Line*>(last());
    EXPECT_EQ(line->p1, a);
    EXPECT_EQ(line->p2, c);
    EXPECT_EQ(toolOfKind(lineKind).state, 1);
    EXPECT_EQ(lastPrompt(), text(8));

    // Two points at one place are refused as well.
    auto* twin = new Point(doc(), 0, 0);
    // The choice lists the older point first: answer 1 takes the twin, answer 0 takes a. They are
    // different objects at one place, hence another refusal than for the same point twice.
    answerChoice(1);
    clickAt(0, 0);
    ASSERT_EQ(toolOfKind(lineKind).picks[0], twin);
    answerChoice(0);
    clickAt(0, 0);
    // The refused second pick stays in picks[1] while the state remains 2. How far the tool has
    // come is told by its state, not by which picks are set.
    EXPECT_EQ(toolOfKind(lineKind).picks[1], a);
    EXPECT_EQ(toolOfKind(lineKind).state, 2);
    EXPECT_EQ(doc().objects.count(), 4);
    EXPECT_EQ(lastPrompt(), text(REFUSED_POINTS_COINCIDE));
}

// The traced point first, then the point on an object it follows.
TEST_F(CreationTools, TheLocusCurveToolTakesAPointAndThePointOnAnObjectItFollows) {
    // The driver sits on the circle of radius 2 at (0, 2), and the traced point is the middle
    // between it and the free point at (3, 3), thus at (1.5, 2.5). Moving the driver moves the
    // middle but not the free point.
    auto* m = new Point(doc(), 0, 0);
    auto* circle = new Circle(doc(), m, new Point(doc(), 2, 0));
    auto* d = new Pointon(doc(), circle, 0, 2);
    auto* q = new Point(doc(), 3, 3);
    auto* p = new Middle(doc(), d, q);
    selectTool(2131);
    EXPECT_EQ(lastPrompt(), text(531));
    clickAt(1.5, 2.5);
    EXPECT_TRUE(p->highlighted);
    EXPECT_EQ(lastPrompt(), text(532));
    const int before = doc().objects.count();
    clickAt(3, 3);  // a free point drives nothing
    EXPECT_EQ(lastPrompt(), text(533));
    // The refusal kept the traced point, so only the driver has to be clicked again.
    clickAt(0, 2);
    ASSERT_EQ(doc().objects.count(), before + 1);
    auto* curve = dynamic_cast<Locuscurve*>(last());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->traced, p);
    EXPECT_EQ(curve->driver, d);
    EXPECT_STREQ(curve->name.c_str(), "Ortskurve_1");
    EXPECT_FALSE(p->highlighted);
    EXPECT_EQ(lastPrompt(), text(531));

    // Any point is accepted as the first pick. Whether it depends on the driver can only be told
    // at the second click, and so the refusal comes there.
    clickAt(3, 3);  // Q does not follow D
    clickAt(0, 2);
    EXPECT_EQ(lastPrompt(), text(534));
    EXPECT_EQ(doc().objects.count(), before + 1);
}

TEST_F(CreationTools, AClickOnEmptySpaceChangesNothing) {
    auto* a = new Point(doc(), 0, 0);
    selectTool(2002);
    clickAt(0, 0);
    // Both counts are taken after the first good pick, which itself sends a prompt and sets the
    // pen cursor.
    auto prompts = hostLog.prompts.size();
    auto cursors = hostLog.cursors.size();
    clickAt(0.1, 0);  // five pixels off
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_POINT));
    clickAt(3, 2);
    EXPECT_EQ(toolOfKind(segmentKind).state, 2);
    EXPECT_TRUE(a->highlighted);
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_POINT)) << "the only change is the reason";
    EXPECT_GT(hostLog.prompts.size(), prompts);
    // The pen stays, as the tool still waits for its second point.
    EXPECT_EQ(hostLog.cursors.size(), cursors);
}

TEST_F(CreationTools, CancellingTheChoiceLeavesTheToolInItsState) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 0.04, 0);  // two pixels apart
    selectTool(2004);
    std::vector<std::string> offered;
    // An answer of -1 stands for a cancelled choice. The names offered are copied out to check
    // that both points were in reach and listed in the order they were made.
    answerChoice(-1, &offered);
    clickAt(0, 0);
    EXPECT_EQ(offered, (std::vector<std::string>{"Punkt_1", "Punkt_2"}));
    // State 1 still waits for the first point, so the same click can be tried again with another
    // answer.
    EXPECT_EQ(toolOfKind(lineKind).state, 1);
    EXPECT_FALSE(a->highlighted || b->highlighted);
    answerChoice(0);
    clickAt(0, 0);
    EXPECT_EQ(toolOfKind(lineKind).picks[0], a);
    EXPECT_TRUE(a->highlighted);
}

TEST_F(CreationTools, PerpendicularAndParallelMakeAHiddenPointAndANamedLine) {
    struct Case {
        int command;
        bool (*isAuxiliary)(Object*);
        int firstPrompt, secondPrompt;
    };
    const Case cases[] = {{2007, is<Rectangular>, 32, 33}, {2008, is<Parallel>, 30, 31}};
    auto* a = new Point(doc(), -2, -2);
    auto* b = new Point(doc(), 2, -2);
    auto* c = new Point(doc(), 0, 2);
    new Line(doc(), a, c);  // Gerade_1
    auto* segment = new Segment(doc(), a, b);
    // Starts at 2 because Gerade_1 is taken, and counts on over both rows: perpendiculars and
    // parallels draw their names from the same counter as plain lines.
    int lineNumber = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        selectTool(k.command);
        clickAt(1, -2);  // on the segment only
        EXPECT_TRUE(segment->highlighted);
        EXPECT_EQ(lastPrompt(), text(k.secondPrompt));
        EXPECT_EQ(lastCursor(), CURSOR_PEN);
        int before = doc().objects.count();
        // The new line goes through this point. The hidden auxiliary point comes first in the
        // list, then the line that it owns.
        clickAt(0, 2);
        ASSERT_EQ(doc().objects.count(), before + 2);
        Object* aux = last()->prev;
        EXPECT_TRUE(k.isAuxiliary(aux));
        EXPECT_TRUE(aux->hidden);
        EXPECT_EQ(aux->kind, KIND_POINT | KIND_AUXILIARY);
        auto* line = dynamic_cast<DepLine*>(last());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->aux, aux);
        EXPECT_EQ(line->owner(), aux);
        EXPECT_EQ(std::string(line->name.c_str()), "Gerade_" + std::to_string(lineNumber++));
        EXPECT_FALSE(segment->highlighted);
        // The pointer rests where the new line crosses Gerade_1: a click there would ask.
        EXPECT_EQ(lastPrompt().rfind(text(k.firstPrompt), 0), 0u) << lastPrompt();
        EXPECT_EQ(lastCursor(), CURSOR_POINTING);
        // The segment is level, so the perpendicular has no x part in its direction and the
        // parallel no y part.
        if (k.command == 2007) EXPECT_NEAR(line->dx, 0, 1e-12);
        else EXPECT_NEAR(line->dy, 0, 1e-12);
    }
    // After an object is made the tool still holds its line but not its point, though the line is
    // no longer highlighted.
    EXPECT_EQ(toolOfKind(parallelKind).picks[0], segment) << "the line is kept for the next time";
    EXPECT_EQ(toolOfKind(parallelKind).picks[1], nullptr);

    // Another perpendicular serves as the line as well.
    selectTool(2007);
    Object* perpendicular = a->next->next->next->next->next->next;  // b, c, Gerade_1, segment, aux, line
    ASSERT_TRUE(is<DepLine>(perpendicular));
    // The perpendicular runs along x = 0. Gerade_1 is at x = -1 at this height and the parallel
    // lies at y = 2, so only one line is in reach and no choice comes up.
    clickAt(0, 0);
    EXPECT_EQ(toolOfKind(rectangularKind).picks[0], perpendicular);
    EXPECT_EQ(toolOfKind(rectangularKind).state, 2);
}

TEST_F(CreationTools, IntersectionsOfTwoCirclesGiveTwoPointsOfTwoLinesOne) {
    auto* a = new Point(doc(), -1, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* c = new Point(doc(), 0, 2);
    auto* circleA = new Circle(doc(), a, b);  // radius 2
    new Circle(doc(), b, a);
    new Line(doc(), a, c);
    new Line(doc(), b, c);
    selectTool(3020);
    // The circles have radius 2 around x -1 and 1, so they reach from -3 to 1 and from -1 to 3.
    // Their outer ends are the places where a click on the axis can mean only one of them.
    clickAt(-3, 0);  // on the first circle only
    EXPECT_TRUE(circleA->highlighted);
    EXPECT_EQ(lastPrompt(), text(17));
    auto prompts = hostLog.prompts.size();
    clickAt(-3, 0);
    EXPECT_EQ(toolOfKind(intersectionKind).state, 2) << "the same object twice is refused";
    EXPECT_EQ(lastPrompt(), text(REFUSED_SAME_OBJECT));
    EXPECT_GT(hostLog.prompts.size(), prompts);
    int before = doc().objects.count();
    clickAt(3, 0);  // on the second circle only
    // Two circles always give a pair, an Intersection followed by its OtherIntersection.
    ASSERT_EQ(doc().objects.count(), before + 2);
    EXPECT_TRUE(is<Intersection>(last()->prev));
    EXPECT_TRUE(is<OtherIntersection>(last()));
    EXPECT_FALSE(circleA->highlighted);
    EXPECT_EQ(lastPrompt(), text(16));

    before = doc().objects.count();
    clickAt(-0.5, 1);  // on the line a c
    clickAt(0.5, 1);   // on the line b c
    ASSERT_EQ(doc().objects.count(), before + 1);
    auto* p = dynamic_cast<Intersection*>(last());
    ASSERT_NE(p, nullptr);
    // Both lines were drawn through c, so they meet at its place, (0, 2).
    EXPECT_NEAR(p->x, 0, 1e-12);
    EXPECT_NEAR(p->y, 2, 1e-12);
    EXPECT_EQ(lastCursor(), CURSOR_POINTING) << "the intersection tool keeps its cursor";
}

TEST_F(CreationTools, TheThreePointCircleTakesOnePointThriceOrThreeApart) {
    auto* a = new Point(doc(), 0, 0);
    selectTool(2006);
    // These are the prompts after the first and the second pick. Unlike the line tool, this one
    // takes the same point again, and the highlight must outlast the repeated pick.
    for (int prompt : {35, 36}) {
        clickAt(0, 0);
        EXPECT_EQ(lastPrompt(), text(prompt));
        EXPECT_TRUE(a->highlighted);
    }
    clickAt(0, 0);
    ASSERT_EQ(doc().objects.count(), 3);
    // The hidden point is made before its circle, so it follows a directly, and the circle is
    // last.
    auto* point = dynamic_cast<Circle3*>(a->next);
    auto* circle = dynamic_cast<Circle3Circle*>(last());
    ASSERT_NE(point, nullptr);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(point->hidden);
    EXPECT_EQ(point->circle, circle);
    EXPECT_EQ(circle->center, a);
    EXPECT_FALSE(a->highlighted);
    EXPECT_EQ(lastPrompt(), text(34));

    // From three points apart none stays highlighted either.
    auto* b = new Point(doc(), 2, 0);
    auto* c = new Point(doc(), 2, 1);
    clickAt(0, 0);
    clickAt(2, 0);
    clickAt(2, 1);
    ASSERT_NE(dynamic_cast<Circle3Circle*>(last()), nullptr);
    // The first pick is the centre, and the other two only give the radius as the distance between
    // them, here from (2, 0) to (2, 1). This is also why one point picked three times is accepted.
    EXPECT_DOUBLE_EQ(static_cast<Circle3Circle*>(last())->r, 1);  // from b to c
    EXPECT_FALSE(a->highlighted || b->highlighted || c->highlighted);
}

TEST_F(CreationTools, AnglePicksThreePointsAndEscDropsThemAll) {
    auto* r = new Point(doc(), 2, 0);
    auto* v = new Point(doc(), 0, 0);
    auto* l = new Point(doc(), 0, 2);
    selectTool(2009);
    clickAt(2, 0);
    EXPECT_TRUE(r->highlighted);
    EXPECT_EQ(lastPrompt(), text(54));
    // Dropping the picks leaves the tool selected, so the next click starts again at the first
    // point. It is tried with one pending pick and then with two, since each of them has to lose
    // its highlight.
    resetTool();
    EXPECT_FALSE(r->highlighted);
    EXPECT_EQ(lastPrompt(), text(53));

    clickAt(2, 0);
    clickAt(0, 0);
    EXPECT_EQ(lastPrompt(), text(55));
    EXPECT_TRUE(r->highlighted && v->highlighted);
    resetTool();
    EXPECT_FALSE(r->highlighted || v->highlighted);
    EXPECT_EQ(lastPrompt(), text(53));

    clickAt(2, 0);
    clickAt(0, 0);
    clickAt(0, 2);
    auto* angle = dynamic_cast<Angle*>(last());
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->right, r);
    EXPECT_EQ(angle->vertex, v);
    EXPECT_EQ(angle->left, l);
    // The right leg points to 0 degrees and the left one to 90.
    EXPECT_NEAR(angle->degrees(), 90, 1e-9);
    EXPECT_FALSE(r->highlighted || v->highlighted);
    EXPECT_EQ(lastPrompt(), text(53));
}

TEST_F(CreationTools, SwitchingToolsUnhighlightsEveryPendingPick) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    selectTool(2006);
    clickAt(0, 0);
    clickAt(1, 0);
    ASSERT_TRUE(a->highlighted && b->highlighted);
    selectTool(2001);
    EXPECT_FALSE(a->highlighted || b->highlighted);
    // State 0 means that the tool is not selected; a selected tool waits for its first pick in
    // state 1.
    EXPECT_EQ(toolOfKind(circle3Kind).state, 0);
    // Calls the old tool directly, since clickAt would go to the tool now selected.
    toolOfKind(circle3Kind).click(px(0), py(0));
    EXPECT_FALSE(a->highlighted) << "an inactive tool ignores clicks";

    // A traced point is highlighted in its own right. The line tool picks it and then drops the
    // pick, and that must not put out a highlight which belongs to the tracing.
    a->traced = 1;
    a->highlighted = 1;
    selectTool(2004);
    clickAt(0, 0);
    resetTool();
    EXPECT_TRUE(a->highlighted) << "a traced point stays highlighted";
}

TEST_F(CreationTools, PointOnObjectBindsAPointWhereTheClickIs) {
    auto* a = new Point(doc(), -2, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* line = new Line(doc(), a, b);
    selectTool(2010);
    // Counted after the tool is selected: it needs one click only, so no further prompt follows
    // when the point is made.
    auto prompts = hostLog.prompts.size();
    // Two pixels above the line. The new point is set on the line at the foot of the click, (1,
    // 0), not where the cursor was.
    clickAt(1, 0.04);
    ASSERT_EQ(doc().objects.count(), 4);
    auto* p = dynamic_cast<Pointon*>(last());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->carrier, line);
    EXPECT_NEAR(p->x, 1, 1e-12);
    EXPECT_NEAR(p->y, 0, 1e-12);
    EXPECT_FALSE(line->highlighted);
    // The target outlives the click, and the next click can fall back on it.
    EXPECT_EQ(pointonTool.target, line);
    EXPECT_EQ(hostLog.prompts.size(), prompts);
    clickAt(0, 2);
    EXPECT_EQ(doc().objects.count(), 4);
}

TEST_F(CreationTools, AKeptPickIsTakenAgainWithoutAskingInACrowdedPlace) {
    auto* a = new Point(doc(), -2, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* line = new Line(doc(), a, b);
    new Line(doc(), new Point(doc(), -2, 0.04), new Point(doc(), 2, 0.04));  // two pixels above
    selectTool(2010);
    answerChoice(0);
    // One pixel from either line, so both are in reach and the queued answer 0 takes the older.
    clickAt(0, 0.02);
    ASSERT_EQ(pointonTool.target, line);
    clickAt(0.5, 0.02);  // no dialog queued: asking again would count as unexpected
    EXPECT_EQ(static_cast<Pointon*>(last())->carrier, line);
}

}  // namespace
