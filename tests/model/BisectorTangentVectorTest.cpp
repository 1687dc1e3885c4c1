// The perpendicular bisector, the angle bisector, the tangents and the
// vector against numbers worked out by hand, through their degenerate
// positions and back.
#include "ModelFixture.h"
#include "model/AngleBisector.h"
#include "model/Circle.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/OtherIntersection.h"
#include "model/PerpBisector.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Segment.h"
#include "model/Tangent.h"
#include "model/Vector.h"

#include <cmath>

namespace {
constexpr double eps = 1e-12;

void moveTo(Point* p, double x, double y) {
    p->setPosition(x, y);
    doc().objects.recomputeDependants(p);
}

// Through (x, y) along (dx, dy) up to the sign of the direction.
void expectLine(const Lineprim& l, double x, double y, double dx, double dy) {
    ASSERT_TRUE(l.valid);
    EXPECT_NEAR(l.perpendicularDistance(x, y), 0, eps);
    EXPECT_NEAR(std::fabs(l.dx * dy - l.dy * dx), 0, eps) << l.dx << "," << l.dy;
}
}  // namespace

using PerpBisectorTest = ModelTest;

TEST_F(PerpBisectorTest, Table) {
    struct Case {
        double a[2], b[2];
        bool valid;
        double mx, my, dx, dy;  // the midpoint; AB turned a quarter counter-clockwise, unit
    } cases[] = {
        {{0, 0}, {2, 0}, true, 1, 0, 0, 1},
        {{1, 1}, {1, 5}, true, 1, 3, -1, 0},
        {{-1, 2}, {3, -1}, true, 1, 0.5, 0.6, 0.8},
        {{0.1, 0.2}, {0.1, 0.2}, false},
        {{0.1, 0.2}, {0.1 + 1e-11, 0.2}, false},
        {{-1e300, 0}, {1e300, 0}, true, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a[0] << "," << c.a[1] << " " << c.b[0] << "," << c.b[1]);
        doc().objects.clear();
        auto* a = new Point(doc(), c.a[0], c.a[1]);
        auto* b = new Point(doc(), c.b[0], c.b[1]);
        auto* m = new PerpBisector(doc(), a, b);
        ASSERT_EQ(bool(m->valid), c.valid);
        if (!c.valid) continue;
        EXPECT_NEAR(m->x1, c.mx, eps);
        EXPECT_NEAR(m->y1, c.my, eps);
        EXPECT_NEAR(m->dx, c.dx, eps);
        EXPECT_NEAR(m->dy, c.dy, eps);
        if (std::fabs(c.a[0]) > 1e100) continue;
        // Every point of it is as far from A as from B.
        for (double t : {-3.0, 0.5, 7.0}) {
            const double x = m->x1 + t * m->dx, y = m->y1 + t * m->dy;
            EXPECT_NEAR(std::hypot(x - a->x, y - a->y), std::hypot(x - b->x, y - b->y), 1e-12 * (1 + std::fabs(t)));
        }
    }
}

TEST_F(PerpBisectorTest, VanishesWhileThePointsMeetAndReturns) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 2);
    auto* m = new PerpBisector(doc(), a, b);
    auto* x = new Intersection(doc(), m, new Line(doc(), new Point(doc(), -5, 0), new Point(doc(), 5, 0)));
    EXPECT_NEAR(x->x, 2, eps);
    moveTo(b, 0, 0);
    EXPECT_FALSE(m->valid);
    EXPECT_FALSE(x->valid);
    moveTo(b, -2, 0);
    expectLine(*m, -1, 0, 0, 1);
    ASSERT_TRUE(x->valid);
    EXPECT_NEAR(x->x, -1, eps);
}

using AngleBisectorTest = ModelTest;

TEST_F(AngleBisectorTest, Table) {
    struct Case {
        const char* what;
        double r[2], s[2], l[2];
        bool valid;
        double degrees;  // the ray's direction
    } cases[] = {
        {"right angle", {1, 0}, {0, 0}, {0, 1}, true, 45},
        {"straight angle", {1, 0}, {0, 0}, {-1, 0}, true, 90},
        {"reflex angle", {1, 0}, {0, 0}, {0, -1}, true, 135},
        {"three quarters from north", {0, 1}, {0, 0}, {1, 0}, true, 225},
        {"no angle at all", {1, 0}, {0, 0}, {3, 0}, true, 0},
        {"away from the origin", {5, 3}, {2, 3}, {2, 7}, true, 45},
        {"sixty degrees", {2, 1}, {1, 1}, {1.5, 1 + std::sqrt(0.75)}, true, 30},
        {"right point on the vertex", {0, 0}, {0, 0}, {0, 1}, false, 0},
        {"left point on the vertex", {1, 0}, {0, 0}, {0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* r = new Point(doc(), c.r[0], c.r[1]);
        auto* s = new Point(doc(), c.s[0], c.s[1]);
        auto* l = new Point(doc(), c.l[0], c.l[1]);
        auto* w = new AngleBisector(doc(), r, s, l);
        ASSERT_EQ(bool(w->valid), c.valid);
        if (!c.valid) continue;
        const double rad = c.degrees * M_PI / 180;
        EXPECT_NEAR(w->degrees(), c.degrees, 1e-12);
        EXPECT_NEAR(w->dx, std::cos(rad), eps);
        EXPECT_NEAR(w->dy, std::sin(rad), eps);
        EXPECT_EQ(std::make_pair(w->x1, w->y1), std::make_pair(s->x, s->y));
        // A ray: nothing behind the vertex.
        EXPECT_FALSE(w->contains(s->x - w->dx, s->y - w->dy));
        EXPECT_TRUE(w->contains(s->x + w->dx, s->y + w->dy));
    }
}

// A hair of an angle, or a hair short of a full turn or of a straight one:
// the bisector's small component keeps its digits.
TEST_F(AngleBisectorTest, NarrowAnglesKeepTheirDigits) {
    // The left leg through (x, y): an angle of atan(1e-9) away from 0 or 180
    // degrees, whose half is 5e-10 to far more digits than a double has.
    const struct {
        double x, y;
        double dx, dy;  // the bisector
    } cases[] = {
        {3, 3e-9, 1, 5e-10},
        {3, -3e-9, -1, 5e-10},  // a hair short of 360 degrees
        {-3, 3e-9, 5e-10, 1},
        {-3, -3e-9, -5e-10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        doc().objects.clear();
        auto* w = new AngleBisector(doc(), new Point(doc(), 2, 0), new Point(doc(), 0, 0), new Point(doc(), c.x, c.y));
        ASSERT_TRUE(w->valid);
        EXPECT_NEAR(w->dx, c.dx, std::fabs(c.dx) * 1e-9);
        EXPECT_NEAR(w->dy, c.dy, std::fabs(c.dy) * 1e-9);
    }
}

TEST_F(AngleBisectorTest, VanishesWhileALegPointIsOnTheVertexAndReturns) {
    auto* r = new Point(doc(), 1, 0);
    auto* s = new Point(doc(), 0, 0);
    auto* l = new Point(doc(), 0, 1);
    auto* w = new AngleBisector(doc(), r, s, l);
    moveTo(l, 0, 0);
    EXPECT_FALSE(w->valid);
    moveTo(l, 0, -1);  // through the vertex: the angle is now 270 degrees
    ASSERT_TRUE(w->valid);
    EXPECT_NEAR(w->degrees(), 135, 1e-12);
    moveTo(s, 1, 0);
    EXPECT_FALSE(w->valid);
    moveTo(s, 0.5, 0);
    ASSERT_TRUE(w->valid);
}

using TangentTest = ModelTest;

TEST_F(TangentTest, Table) {
    struct Case {
        const char* what;
        double p[2], m[2], r;
        bool valid;
        double right[2], left[2];  // the touching points
    } cases[] = {
        {"east to the circle", {0, 0}, {5, 0}, 3, true, {3.2, -2.4}, {3.2, 2.4}},
        {"north to the circle", {0, 0}, {0, 10}, 6, true, {4.8, 6.4}, {-4.8, 6.4}},
        {"shifted", {1, 1}, {1, 11}, 6, true, {5.8, 7.4}, {-3.8, 7.4}},
        {"on the circle", {3, 0}, {0, 0}, 3, true, {3, 0}, {3, 0}},
        {"inside", {1, 0}, {0, 0}, 3, false},
        {"at the centre", {0, 0}, {0, 0}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* p = new Point(doc(), c.p[0], c.p[1]);
        auto* m = new Point(doc(), c.m[0], c.m[1]);
        auto* k = new Circle(doc(), m, new Point(doc(), c.m[0] + c.r, c.m[1]));
        auto* t = new Tangent(doc(), p, k);
        ASSERT_NE(t->other, nullptr);
        EXPECT_EQ(t->next, t->other);
        ASSERT_EQ(bool(t->valid), c.valid);
        ASSERT_EQ(bool(t->other->valid), c.valid);
        if (!c.valid) continue;
        const Lineprim* lines[] = {t, t->other};
        const double* touch[] = {c.right, c.left};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "right" : "left");
            EXPECT_NEAR(lines[i]->x2, touch[i][0], eps);
            EXPECT_NEAR(lines[i]->y2, touch[i][1], eps);
            EXPECT_NEAR(lines[i]->perpendicularDistance(p->x, p->y), 0, eps);
            // Touching: the centre is a radius away from the line.
            EXPECT_NEAR(lines[i]->perpendicularDistance(m->x, m->y), c.r, 1e-12 * c.r);
        }
        if (c.right[0] == c.left[0] && c.right[1] == c.left[1]) {
            // The one tangent, at right angles to the radius.
            EXPECT_NEAR(t->dx * (p->x - m->x) + t->dy * (p->y - m->y), 0, eps);
            EXPECT_NEAR(t->dx, -t->other->dx, eps);
        }
    }
}

// Within rounding of the circle the point is on it: one tangent there; a
// little further in it is inside.
TEST_F(TangentTest, AHairFromTheCircleIsOnIt) {
    const struct {
        double x;  // the point on the x axis; the circle about the origin through (3, 0)
        bool valid;
    } cases[] = {{3 * (1 + 1e-13), true}, {3 * (1 - 1e-13), true}, {3 * (1 - 1e-11), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        doc().objects.clear();
        auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 3, 0));
        auto* t = new Tangent(doc(), new Point(doc(), c.x, 0), k);
        ASSERT_EQ(bool(t->valid), c.valid);
        if (!c.valid) continue;
        EXPECT_NEAR(t->dx, 0, 1e-6);
        EXPECT_NEAR(t->dy, 1, 1e-12);
        EXPECT_NEAR(t->other->dy, -1, 1e-12);
    }
}

// Where the circle and its tangent meet is the touching point, as a touch.
TEST_F(TangentTest, MeetsItsCircleAtTheTouchingPoint) {
    const double coordinates[][5] = {
        {0.1, 0.2, 0.7, 0.3, 0.25}, {-1.3, 0.7, 2.9, -0.1, 1.7}, {12.7, -3.3, 4.1, 8.9, 3.3}, {5.5, 6.6, 7.7, 8.8, 0.9},
    };
    for (const auto& c : coordinates) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1]);
        doc().objects.clear();
        auto* p = new Point(doc(), c[0], c[1]);
        auto* k = new Circle(doc(), new Point(doc(), c[2], c[3]), new Point(doc(), c[2] + c[4], c[3]));
        auto* t = new Tangent(doc(), p, k);
        for (Lineprim* l : {static_cast<Lineprim*>(t), static_cast<Lineprim*>(t->other)}) {
            auto* s = new Intersection(doc(), k, l);
            ASSERT_TRUE(s->valid);
            ASSERT_TRUE(s->other->valid);
            EXPECT_NEAR(s->x, l->x2, 1e-9 * k->r);
            EXPECT_NEAR(s->y, l->y2, 1e-9 * k->r);
            // Independently: the touching point is on the circle, the radius there square to the line.
            EXPECT_NEAR(std::hypot(l->x2 - k->cx, l->y2 - k->cy), k->r, 1e-12 * k->r);
            EXPECT_NEAR((l->x2 - k->cx) * l->dx + (l->y2 - k->cy) * l->dy, 0, 1e-12 * k->r);
        }
    }
}

TEST_F(TangentTest, VanishInsideAndReturnOutside) {
    auto* p = new Point(doc(), -5, 0);
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 3, 0));
    auto* t = new Tangent(doc(), p, k);
    ASSERT_TRUE(t->valid && t->other->valid);
    EXPECT_NEAR(t->y2, -2.4, eps);  // right of the way east
    moveTo(p, -3, 0);
    ASSERT_TRUE(t->valid && t->other->valid);
    EXPECT_NEAR(t->dy, -1, eps);
    EXPECT_NEAR(t->other->dy, 1, eps);
    moveTo(p, -1, 0);
    EXPECT_FALSE(t->valid);
    EXPECT_FALSE(t->other->valid);
    moveTo(p, 5, 0);  // out on the other side: the sides change with the way
    ASSERT_TRUE(t->valid && t->other->valid);
    EXPECT_NEAR(t->x2, 1.8, eps);
    EXPECT_NEAR(t->y2, 2.4, eps);
    EXPECT_NEAR(t->other->y2, -2.4, eps);
    EXPECT_EQ(t->other->owner(), t);
}

using VectorTest = ModelTest;

// Picked, intersected and carrying points as a segment does.
TEST_F(VectorTest, IsASegmentWithComponents) {
    auto* a = new Point(doc(), 1, 2);
    auto* b = new Point(doc(), 4, 6);
    auto* v = new Vector(doc(), a, b);
    EXPECT_NE(dynamic_cast<Segment*>(v), nullptr);
    EXPECT_EQ(v->length, 5);
    EXPECT_NEAR(v->x2 - v->x1, 3, eps);
    EXPECT_NEAR(v->y2 - v->y1, 4, eps);
    const struct {
        double x;  // a vertical line at x
        bool meets;
    } crossings[] = {{2.5, true}, {4, true}, {4.5, false}, {0.5, false}};
    for (const auto& c : crossings) {
        auto* s = new Intersection(doc(), v, new Line(doc(), new Point(doc(), c.x, 0), new Point(doc(), c.x, 1)));
        EXPECT_EQ(bool(s->valid), c.meets) << c.x;
    }
    EXPECT_NEAR(v->distance(7, 10), 5, eps);  // beyond the end: from the end
    auto* on = new Pointon(doc(), v, 10, 10);
    EXPECT_NEAR(on->x, 4, eps);
    EXPECT_NEAR(on->y, 6, eps);
    moveTo(b, 1, 2);
    EXPECT_FALSE(v->valid);
    moveTo(b, 1, 0);
    ASSERT_TRUE(v->valid);
    EXPECT_NEAR(v->dy, -1, eps);
}
