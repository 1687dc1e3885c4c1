// The clicks of the radius circle's and the polygons' tools.
#include "app/NumberDialog.h"
#include "model/Commands.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Polygon.h"
#include "model/RadiusCircle.h"
#include "model/RegularPolygon.h"
#include "model/UndoHistory.h"
#include "tests/tools/ToolFixture.h"
#include "tools/PickAction.h"

#include <cmath>
#include <string>

namespace {

class PolygonTools : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        toolHost.askNumber = askKindNumber;
    }
    // Types text into the number dialog and presses OK (or cancels with null).
    static void answerNumber(const char* typed, std::string* asked = nullptr) {
        // The handler runs when the next dialog opens, so each call has to come before the click
        // that leads to it. The question is read before a button is pressed, while the dialog is
        // still open.
        automation::onNextDialog([typed, asked](platform::Handle h) {
            if (asked) *asked = platform::controlText(h, 101);
            if (!typed) {
                platform::user::click(h, 2);
                return;
            }
            platform::user::typeText(h, 102, typed);
            platform::user::click(h, 1);
        });
    }
};

TEST_F(PolygonTools, RadiusCircleTakesTheCentreAndATypedRadius) {
    auto* m = new Point(doc(), 1, 1);
    selectTool(CMD_RADIUS_CIRCLE);
    EXPECT_EQ(lastPrompt(), text(502));
    std::string asked;
    answerNumber("2,5", &asked);
    clickAt(1, 1);
    EXPECT_EQ(asked, text(503));
    auto* k = dynamic_cast<RadiusCircle*>(last());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->center, m);
    // 2.5 has an exact binary form, so the typed value can be compared without a tolerance.
    EXPECT_EQ(k->r, 2.5);
    EXPECT_FALSE(m->highlighted);
    EXPECT_EQ(lastPrompt(), text(502));

    // What is no radius is refused and asked again; cancelling makes nothing.
    for (const char* refused : {"0", "-1", "zwei", "1,2.5"}) {
        SCOPED_TRACE(refused);
        const int before = doc().objects.count();
        // Three answers are queued for one click: the refused text, Yes to the message box, and a
        // cancel for the dialog that then opens again. Without the last one the question would
        // stay open.
        answerNumber(refused);
        automation::answerNextMessageBox(ANSWER_YES);
        answerNumber(nullptr);
        clickAt(1, 1);
        EXPECT_EQ(automation::lastMessageBox()->text, text(504));
        EXPECT_EQ(doc().objects.count(), before);
        EXPECT_FALSE(m->highlighted);
        // Cancelling also drops the centre and returns the tool to its first state, so each round
        // needs just one click.
        EXPECT_EQ(toolOfKind(radiusCircleKind).state, 1);
    }
    // A decimal point is taken as well as the comma used above.
    answerNumber("0.75");
    clickAt(1, 1);
    EXPECT_EQ(static_cast<RadiusCircle*>(last())->r, 0.75);
}

TEST_F(PolygonTools, PolygonIsClosedByItsFirstCornerAgain) {
    // The corners go around a square of side 2, in the order in which they are clicked below.
    Point* p[] = {new Point(doc(), 0, 0), new Point(doc(), 2, 0), new Point(doc(), 2, 2), new Point(doc(), 0, 2)};
    selectTool(CMD_POLYGON);
    PickAction& tool = toolOfKind(polygonKind);
    EXPECT_EQ(lastPrompt(), text(508));
    clickAt(0, 0);
    EXPECT_EQ(lastPrompt(), text(509));
    EXPECT_EQ(lastCursor(), CURSOR_PEN);
    EXPECT_TRUE(tool.previewing());
    clickAt(2, 0);
    EXPECT_EQ(lastPrompt(), text(510));
    clickAt(0, 0);  // two corners are no polygon
    EXPECT_EQ(lastPrompt(), text(REFUSED_TOO_FEW_CORNERS));
    clickAt(2, 0);
    EXPECT_EQ(lastPrompt(), text(REFUSED_CORNER_TWICE));
    // The state is 1 with no corner and 3 with two. The two refused clicks did not advance it and
    // did not drop the corners already taken.
    EXPECT_EQ(tool.state, 3);
    clickAt(2, 2);
    clickAt(0, 2);
    // Picking corners creates nothing; only the closing click adds the polygon as the fifth
    // object.
    EXPECT_EQ(doc().objects.count(), 4);
    clickAt(0, 0);
    ASSERT_EQ(doc().objects.count(), 5);
    auto* v = dynamic_cast<Polygon*>(last());
    ASSERT_NE(v, nullptr);
    // The closing click on the first corner is not stored as a fifth corner.
    EXPECT_EQ(v->corners, (std::vector<Object*>{p[0], p[1], p[2], p[3]}));
    EXPECT_STREQ(v->name, "Vieleck_1");
    for (Point* q : p) EXPECT_FALSE(q->highlighted);
    EXPECT_EQ(tool.state, 1);
    EXPECT_EQ(lastPrompt(), text(508));
    EXPECT_EQ(lastCursor(), CURSOR_POINTING);
    // Its sides are picked as a segment's, its inside is not.
    Object* chosen = nullptr;
    // The first spot is 0.04 above the bottom side and within reach of the pick. The second is the
    // centre of the square, a full unit from every side.
    EXPECT_EQ(doc().objects.pickAt(1, 0.04, chosen, 0, true).size(), 1u);
    EXPECT_TRUE(doc().objects.pickAt(1, 1, chosen, 0, true).empty());
}

TEST_F(PolygonTools, RegularPolygonTakesTwoCornersAndTheirCount) {
    auto* a = new Point(doc(), 0, 0);
    new Point(doc(), 1, 0);
    selectTool(CMD_REGULAR_POLYGON);
    EXPECT_EQ(lastPrompt(), text(512));
    clickAt(0, 0);
    EXPECT_EQ(lastPrompt(), text(513));
    clickAt(0, 0);
    EXPECT_EQ(lastPrompt(), text(REFUSED_SAME_POINT));
    // Neither too few nor too many nor a part of a corner.
    for (const char* refused : {"2", "101", "3,5"}) {
        SCOPED_TRACE(refused);
        // The count is asked only after the second corner, so these answers wait for the click at
        // (1, 0).
        answerNumber(refused);
        automation::answerNextMessageBox(ANSWER_YES);
        answerNumber(nullptr);
        clickAt(1, 0);
        EXPECT_EQ(automation::lastMessageBox()->text, text(515));
        EXPECT_EQ(doc().objects.count(), 2);
        // After this click the first corner is in place for the next round and, once the loop
        // ends, for the accepted 6.
        clickAt(0, 0);
    }
    answerNumber("6");
    clickAt(1, 0);
    // The two given points, the polygon itself and the four corners it adds: a hexagon has six,
    // and two of them were there already.
    ASSERT_EQ(doc().objects.count(), 2 + 1 + 4);
    // Objects are linked in the order they were added, so the polygon follows the two given points
    // and comes before its own corners.
    auto* q = dynamic_cast<RegularPolygon*>(a->next->next);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->corners.size(), 6u);
    EXPECT_STREQ(q->further[3]->name, "Ecke_4");
    EXPECT_FALSE(a->highlighted);
    EXPECT_EQ(lastPrompt(), text(512));
    // The corners are points to build on; one step undoes the polygon with them.
    selectTool(CMD_SEGMENT);
    // Index 2 is the first corner that the polygon made itself. Its position is read from the
    // object, so the click hits it exactly.
    auto* third = static_cast<Pointprim*>(q->corners[2]);
    clickAt(third->x, third->y);
    clickAt(0, 0);
    EXPECT_EQ(doc().objects.count(), 8);
    ASSERT_TRUE(doc().undo.undo());
    // The first undo takes back the segment, from 8 objects to 7, and the second the polygon with
    // its four corners, from 7 to 2.
    ASSERT_TRUE(doc().undo.undo());
    EXPECT_EQ(doc().objects.count(), 2);
    ASSERT_TRUE(doc().undo.redo());
    EXPECT_EQ(doc().objects.count(), 7);
}

// The property dialog changes the radius, a German decimal comma taken, and
// the intersections on the circle follow; one step undoes it.
TEST_F(PolygonTools, ThePropertyDialogChangesTheRadius) {
    auto* m = new Point(doc(), 0, 0);
    auto* k = new RadiusCircle(doc(), m, 2);
    // The line is almost the x axis, so the intersection lies near x = 2 or x = -2. The checks use
    // fabs to accept either side, and their tolerance covers the slight tilt.
    auto* g = new Line(doc(), new Point(doc(), -4, 0), new Point(doc(), 4, 0.0001));
    auto* s = new Intersection(doc(), k, g);
    selectTool(CMD_EDIT);
    automation::onNextDialog([](platform::Handle h) {
        EXPECT_EQ(platform::controlText(h, 104), "2");
        platform::user::typeText(h, 104, "1,5");
        platform::user::click(h, 1);
    });
    // The top of the circle is clicked, away from its centre and from the line, so that the circle
    // is what gets edited.
    clickAt(0, 2);
    EXPECT_EQ(k->r, 1.5);
    EXPECT_NEAR(std::fabs(s->x), 1.5, 1e-3);
    // A radius of 0 is refused with its reason; the circle keeps its own.
    automation::onNextDialog([](platform::Handle h) {
        platform::user::typeText(h, 104, "0");
        platform::user::click(h, 1);
    });
    automation::answerNextMessageBox(ANSWER_YES);
    // The circle has shrunk, so its top is now at 1.5.
    clickAt(0, 1.5);
    EXPECT_EQ(automation::lastMessageBox()->text, text(504));
    EXPECT_EQ(k->r, 1.5);
    // The refused 0 left no step behind, so a single undo leads from 1.5 back to 2.
    ASSERT_TRUE(doc().undo.undo());
    EXPECT_EQ(k->r, 2);
    EXPECT_NEAR(std::fabs(s->x), 2, 1e-3);
}

}  // namespace
