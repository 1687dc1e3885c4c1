// The clicks of the bisector, tangent and vector tools, with what they refuse.
#include "model/AngleBisector.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/PerpBisector.h"
#include "model/Tangent.h"
#include "model/Vector.h"
#include "tests/tools/ToolFixture.h"
#include "tools/ProgramState.h"

#include <cmath>

namespace {

using NewCreationTools = ToolTest;

// A function template, so that an instance such as is<Vector> can stand in a case table as a plain
// function pointer. It gives false for null as well.
template <class T>
bool is(Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
}

// Each row walks the whole round of a tool: a miss, the first pick, the same point again, then a
// second point. A refusal keeps the step the tool is at, which is why the next good click needs no
// new start.
TEST_F(NewCreationTools, PerpBisectorAndVectorTakeTwoPointsApart) {
    const struct {
        int command;
        int firstPrompt, secondPrompt;
        bool (*isRight)(Object*);
        const char* name;
    } cases[] = {
        {2101, 441, 442, is<PerpBisector>, "Mittelsenkrechte_1"},
        {2104, 451, 452, is<Vector>, "Vektor_1"},
    };
    auto* a = new Point(doc(), -1, 1);
    new Point(doc(), 3, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        selectTool(c.command);
        EXPECT_EQ(lastPrompt(), text(c.firstPrompt));
        const int before = doc().objects.count();
        clickAt(2, 2);
        EXPECT_EQ(lastPrompt(), text(REFUSED_NO_POINT));
        clickAt(-1, 1);
        ASSERT_TRUE(a->highlighted);
        EXPECT_EQ(lastPrompt(), text(c.secondPrompt));
        EXPECT_EQ(lastCursor(), CURSOR_PEN);
        clickAt(-1, 1);
        EXPECT_EQ(lastPrompt(), text(REFUSED_SAME_POINT));
        EXPECT_EQ(doc().objects.count(), before);
        clickAt(3, 1);
        ASSERT_EQ(doc().objects.count(), before + 1);
        EXPECT_TRUE(c.isRight(last()));
        EXPECT_STREQ(last()->name.c_str(), c.name);
        EXPECT_FALSE(a->highlighted);
        EXPECT_EQ(lastPrompt(), text(c.firstPrompt));
        EXPECT_EQ(lastCursor(), CURSOR_POINTING);
    }
    // Relies on the order of the rows: the bisector was made first and the vector last. The points
    // are at x -1 and 3 with the same y, so the bisector passes x = 1 and runs straight up, with
    // dx 0.
    auto* m = static_cast<PerpBisector*>(last()->prev);
    EXPECT_NEAR(m->x1, 1, 1e-12);
    EXPECT_NEAR(m->dx, 0, 1e-12);
    auto* v = static_cast<Vector*>(last());
    // The cast gives both pairs the same type, since p1 is compared as a Pointprim pointer. The
    // length is 3 - (-1) = 4.
    EXPECT_EQ(std::make_pair(v->p1, v->length), std::make_pair(static_cast<Pointprim*>(a), 4.0));
}

TEST_F(NewCreationTools, AngleBisectorPicksRightVertexLeft) {
    auto* r = new Point(doc(), 1, 0);
    auto* s = new Point(doc(), 0, 0);
    auto* l = new Point(doc(), 0, 1);
    selectTool(2102);
    EXPECT_EQ(lastPrompt(), text(444));
    clickAt(1, 0);
    EXPECT_EQ(lastPrompt(), text(445));
    clickAt(0, 0);
    EXPECT_EQ(lastPrompt(), text(446));
    // Both earlier picks stay highlighted until the third click completes the object.
    EXPECT_TRUE(r->highlighted && s->highlighted);
    clickAt(0, 1);
    auto* w = dynamic_cast<AngleBisector*>(last());
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->name.c_str(), "Winkelhalbierende_1");
    EXPECT_EQ(w->right, r);
    EXPECT_EQ(w->p1, s);
    EXPECT_EQ(w->left, l);
    // The legs point to 0 and 90 degrees, which gives 45.
    EXPECT_NEAR(w->degrees(), 45, 1e-12);
    EXPECT_FALSE(r->highlighted || s->highlighted);
    EXPECT_EQ(lastPrompt(), text(444));
}

TEST_F(NewCreationTools, TangentsTakeAPointThenACircle) {
    auto* m = new Point(doc(), 2, 0);
    auto* k = new Circle(doc(), m, new Point(doc(), 3, 0));
    auto* g = new Line(doc(), new Point(doc(), -3, -2), new Point(doc(), 3, -2));
    auto* p = new Point(doc(), -2, 0);
    selectTool(2103);
    EXPECT_EQ(lastPrompt(), text(448));
    clickAt(2, 1);  // the circle is no point
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_POINT));
    clickAt(-2, 0);
    EXPECT_TRUE(p->highlighted);
    EXPECT_EQ(lastPrompt(), text(449));
    const int before = doc().objects.count();
    clickAt(0, -2);  // a line is no circle
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_CIRCLE));
    // The point already picked is refused as no circle, not as the same point: at this step the
    // tool asks what kind of object was hit.
    clickAt(-2, 0);
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_CIRCLE));
    EXPECT_EQ(doc().objects.count(), before);
    clickAt(2, 1);
    ASSERT_EQ(doc().objects.count(), before + 2);
    // One click makes the two tangents as a pair. They stand next to each other in the list, and
    // the first one's other is the second.
    auto* t = dynamic_cast<Tangent*>(last()->prev);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->other, last());
    EXPECT_EQ(t->circle, k);
    EXPECT_STREQ(t->name.c_str(), "Tangente_1");
    EXPECT_STREQ(last()->name.c_str(), "Tangente_2");
    // Right of the way east: below; four from the centre, radius one.
    EXPECT_NEAR(t->y2, -std::sqrt(15.0) / 4, 1e-12);
    // The touching point lies r * r / d = 1 / 4 from the centre towards the point, so x = 2 - 0.25
    // = 1.75. Its distance from the axis is r * sqrt(d * d - r * r) / d = sqrt(15) / 4, about
    // 0.97, taken downwards here.
    EXPECT_NEAR(t->x2, 2 - 0.25, 1e-12);
    EXPECT_FALSE(p->highlighted);
    EXPECT_EQ(lastPrompt(), text(448));
    (void)g;

    // From the centre: made, though not valid until the point leaves the circle.
    clickAt(2, 0);
    // One of the tangents made above passes less than two pixels from here, at y of about 1.03. No
    // choice is queued for it, since a line is no candidate when a circle is wanted.
    clickAt(2, 1);
    auto* inside = static_cast<Tangent*>(last()->prev);
    EXPECT_EQ(inside->p1, m);
    EXPECT_FALSE(inside->valid || inside->other->valid);
}

}  // namespace
