// The clicks of the arc tools: their prompts, what they make, what they
// refuse, and that the arcs are picked only where they are drawn.
#include "model/Arc.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/OtherIntersection.h"
#include "model/Pointon.h"
#include "model/Semicircle.h"
#include "model/UndoHistory.h"
#include "tests/tools/ToolFixture.h"
#include "tools/PickAction.h"
#include "tools/ProgramState.h"

#include <cmath>

namespace {

using ArcTools = ToolTest;

TEST_F(ArcTools, TheArcToolTakesCentreStartAndEndRay) {
    auto* m = new Point(doc(), 0, 0);
    auto* a = new Point(doc(), 2, 0);
    auto* b = new Point(doc(), -1, 1);
    auto* twin = new Point(doc(), 0, 0);  // on the centre
    selectTool(2111);
    EXPECT_EQ(lastPrompt(), text(471));
    auto prompted = [](int message) { return lastPrompt().rfind(text(message), 0) == 0; };
    answerChoice(0);  // two points there: the older is meant
    clickAt(0, 0);
    ASSERT_EQ(toolOfKind(arcKind).picks[0], m);
    EXPECT_TRUE(m->highlighted);
    EXPECT_TRUE(prompted(472));
    EXPECT_EQ(lastCursor(), CURSOR_PEN);

    // The start on the centre.
    answerChoice(1);
    clickAt(0, 0);
    EXPECT_TRUE(prompted(REFUSED_POINTS_COINCIDE) || prompted(REFUSED_SAME_POINT)) << lastPrompt();
    EXPECT_EQ(toolOfKind(arcKind).state, 2);
    clickAt(1, 1);
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_POINT));

    clickAt(2, 0);
    EXPECT_TRUE(a->highlighted);
    EXPECT_TRUE(prompted(473));
    // The end ray from the centre: refused as the start was.
    answerChoice(0);
    clickAt(0, 0);
    EXPECT_TRUE(prompted(REFUSED_POINTS_COINCIDE) || prompted(REFUSED_SAME_POINT)) << lastPrompt();
    EXPECT_EQ(toolOfKind(arcKind).state, 3);
    EXPECT_EQ(doc().objects.count(), 4);

    clickAt(-1, 1);
    ASSERT_EQ(doc().objects.count(), 5);
    auto* arc = dynamic_cast<Arc*>(last());
    ASSERT_NE(arc, nullptr);
    EXPECT_STREQ(arc->name, "Kreisbogen_1");
    EXPECT_EQ(arc->center, m);
    EXPECT_EQ(arc->through, a);
    EXPECT_EQ(arc->end, b);
    EXPECT_NEAR(arc->sweepDegrees(), 135, 1e-12);
    EXPECT_FALSE(m->highlighted || a->highlighted || twin->highlighted);
    EXPECT_EQ(lastPrompt(), text(471));
    EXPECT_EQ(lastCursor(), CURSOR_POINTING);

    // The start again as the end: the whole circle.
    clickAt(-1, 1);
    clickAt(2, 0);
    clickAt(2, 0);
    ASSERT_EQ(doc().objects.count(), 6);
    auto* whole = static_cast<Arc*>(last());
    EXPECT_EQ(whole->center, b);
    EXPECT_DOUBLE_EQ(whole->sweepDegrees(), 360);

    // One step each, undone and redone.
    doc().undo.undo();
    EXPECT_EQ(doc().objects.count(), 5);
    doc().undo.redo();
    EXPECT_EQ(doc().objects.count(), 6);
}

TEST_F(ArcTools, TheSemicircleToolTakesTwoDistinctPoints) {
    auto* a = new Point(doc(), -2, 0);
    auto* b = new Point(doc(), 2, 0);
    selectTool(2112);
    EXPECT_EQ(lastPrompt(), text(475));
    clickAt(-2, 0);
    EXPECT_EQ(lastPrompt(), text(476));
    clickAt(-2, 0);
    EXPECT_EQ(lastPrompt(), text(REFUSED_SAME_POINT));
    EXPECT_EQ(doc().objects.count(), 2);
    clickAt(2, 0);
    auto* half = dynamic_cast<Semicircle*>(last());
    ASSERT_NE(half, nullptr);
    EXPECT_STREQ(half->name, "Halbkreis_1");
    EXPECT_EQ(half->a, a);
    EXPECT_EQ(half->b, b);
    EXPECT_EQ(lastPrompt(), text(475));
}

// Picked only near what is drawn: the missing part of the circle is empty.
TEST_F(ArcTools, AnArcIsPickedOnlyWhereItIsDrawn) {
    auto* half = new Semicircle(doc(), new Point(doc(), -2, 0), new Point(doc(), 2, 0));  // the upper half
    selectTool(2010);  // point on object
    clickAt(0, -2);
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_LINE_OR_CIRCLE));
    EXPECT_EQ(doc().objects.count(), 3);
    clickAt(0, 2.04);
    ASSERT_EQ(doc().objects.count(), 4);
    auto* on = dynamic_cast<Pointon*>(last());
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->carrier, half);
    EXPECT_NEAR(on->y, 2, 1e-15);

    // The intersection tool takes it as a circle: two points, one of them off it.
    auto* c = new Point(doc(), -3, 1);
    auto* d = new Point(doc(), 3, 1);
    new Line(doc(), c, d);
    selectTool(3020);
    clickAt(-3.5, 1);
    clickAt(0, -2);
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_LINE_OR_CIRCLE));
    clickAt(-std::sqrt(2.0), std::sqrt(2.0));
    auto* s = dynamic_cast<OtherIntersection*>(last());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->valid && s->partner->valid) << "y = 1 meets the upper half twice";
}

}  // namespace
