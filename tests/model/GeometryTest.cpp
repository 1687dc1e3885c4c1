/*
 * Builds small constructions in the shared document and checks the coordinates and valid flags
 * they compute, mostly with numbers that can be worked out by hand. Objects are made with new,
 * with the document as first argument, and later objects take earlier ones as parents. Tables of
 * cases empty the object list before each row, so rows do not influence each other. Tests that
 * move a point call setPosition and then recomputeDependants on it, and only then read the objects
 * built on it. Invalid results matter as much as valid ones: they must pass down to dependants and
 * go away again once the parents recover.
 */
#include "ModelFixture.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Circle3.h"
#include "model/Circle3Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/OtherIntersection.h"
#include "model/Parallel.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Ray.h"
#include "model/Rectangular.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"

#include <cmath>
#include <limits>

namespace {
// An absolute tolerance, suited to coordinates of about 1 to 10. The tables use a looser 1e-9, and
// the tangent test scales its tolerance with the radius.
constexpr double eps = 1e-12;
enum Shape { LINE, RAY, SEGMENT };

// The order of the points counts: a ray starts at a and runs through b, and the direction from a
// to b decides which circle intersection comes first. Anything other than LINE or RAY becomes a
// segment.
Lineprim* make(Shape s, Point* a, Point* b) {
    if (s == LINE) return new Line(doc(), a, b);
    if (s == RAY) return new Ray(doc(), a, b);
    return new Segment(doc(), a, b);
}
}  // namespace

using LineIntersection = ModelTest;

TEST_F(LineIntersection, Table) {
    struct Case {
        const char* what;
        // The four numbers are x and y of the first point, then x and y of the second.
        Shape s1; double a[4];
        Shape s2; double b[4];
        // The expected position is compared for some invalid rows too; see the condition in the
        // loop.
        bool valid; double x, y;
    } cases[] = {
        {"crossing lines", LINE, {0, 0, 1, 1}, LINE, {0, 1, 1, 0}, true, 0.5, 0.5},
        {"parallel lines", LINE, {0, 0, 1, 0}, LINE, {0, 1, 1, 1}, false, 0, 0},
        {"segments apart", SEGMENT, {0, 0, 1, 0}, SEGMENT, {3, -1, 3, 1}, false, 3, 0},
        {"segments crossing", SEGMENT, {0, 0, 4, 0}, SEGMENT, {3, -1, 3, 1}, true, 3, 0},
        {"segment end within 1e-10", SEGMENT, {0, 0, 3 - 0.5e-10, 0}, LINE, {3, -1, 3, 1}, true, 3, 0},
        {"segment end beyond 1e-10", SEGMENT, {0, 0, 3 - 1e-9, 0}, LINE, {3, -1, 3, 1}, false, 3, 0},
        {"ray behind its start", RAY, {0, 0, 1, 0}, LINE, {-2, -1, -2, 1}, false, -2, 0},
        {"ray start within 1e-10", RAY, {0.5e-10, 0, 1, 0}, LINE, {0, -1, 0, 1}, true, 0, 0},
        {"ray ahead", RAY, {0, 0, 1, 0}, LINE, {5, -1, 5, 1}, true, 5, 0},
        {"line beyond a segment's end", LINE, {3, -1, 3, 1}, SEGMENT, {0, 0, 1, 0}, false, 3, 0},
        {"line behind a ray's start", LINE, {-2, -1, -2, 1}, RAY, {0, 0, 1, 0}, false, -2, 0},
        {"line crossing a segment", LINE, {0.5, -1, 0.5, 1}, SEGMENT, {0, 0, 1, 0}, true, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        Lineprim* l1 = make(c.s1, new Point(doc(), c.a[0], c.a[1]), new Point(doc(), c.a[2], c.a[3]));
        Lineprim* l2 = make(c.s2, new Point(doc(), c.b[0], c.b[1]), new Point(doc(), c.b[2], c.b[3]));
        auto* s = new Intersection(doc(), l1, l2);
        // Two straight lines meet once at most, so there is no twin; only intersections with a
        // circle have one.
        EXPECT_EQ(s->other, nullptr);
        EXPECT_EQ(s->valid, c.valid);
        // A segment that stops short still yields the point where its line would meet the other:
        // "segments apart" is invalid yet lies at (3, 0). The parallel row has no such point; it
        // starts with a LINE, so its zeros are never compared.
        if (c.valid || c.s1 == SEGMENT) {
            EXPECT_NEAR(s->x, c.x, 1e-9);
            EXPECT_NEAR(s->y, c.y, 1e-9);
        }
    }
}

TEST_F(LineIntersection, ParallelLinesBecomeValidWhenTurned) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* l1 = new Line(doc(), a, b);
    auto* l2 = new Line(doc(), new Point(doc(), 0, 1), new Point(doc(), 1, 1));
    auto* s = new Intersection(doc(), l1, l2);
    EXPECT_FALSE(s->valid);
    // The first line now rises by 2 for each unit to the right and reaches the height 1 of the
    // second line at x = 0.5. The intersection hangs on b only through l1, so the recomputation
    // must go down two levels.
    b->setPosition(1, 2);
    doc().objects.recomputeDependants(b);
    EXPECT_TRUE(s->valid);
    EXPECT_NEAR(s->x, 0.5, eps);
    EXPECT_NEAR(s->y, 1, eps);
}

using CircleIntersection = ModelTest;

// The intersection itself is the point further ahead in the line's direction and its twin the one
// behind. Reversing the line from (-3, 0)-(3, 0) to (3, 0)-(-3, 0) therefore swaps (1, 0) and (-1,
// 0).
TEST_F(CircleIntersection, LineAndCircleAheadAndBehind) {
    struct Case {
        const char* what;
        Shape shape; double a[4];
        // P is the intersection and Q its twin. Each has its own flag, since a segment or ray may
        // reach one and not the other.
        bool validP; double px, py;
        bool validQ; double qx, qy;
    } cases[] = {
        // Unit circle around the origin.
        {"line to the right", LINE, {-3, 0, 3, 0}, true, 1, 0, true, -1, 0},
        {"line to the left", LINE, {3, 0, -3, 0}, true, -1, 0, true, 1, 0},
        {"line upwards", LINE, {0.5, -5, 0.5, 5}, true, 0.5, std::sqrt(0.75), true, 0.5, -std::sqrt(0.75)},
        {"segment reaching only the far side", SEGMENT, {0, 0, 3, 0}, true, 1, 0, false, -1, 0},
        {"ray starting beyond", RAY, {2, 0, 3, 0}, false, 1, 0, false, -1, 0},
        {"tangent", LINE, {-2, 1, 2, 1}, true, 0, 1, true, 0, 1},
        {"missing", LINE, {-2, 1.5, 2, 1.5}, false, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0));
        Lineprim* l = make(c.shape, new Point(doc(), c.a[0], c.a[1]), new Point(doc(), c.a[2], c.a[3]));
        auto* s = new Intersection(doc(), l, k);
        ASSERT_NE(s->other, nullptr);
        EXPECT_EQ(s->valid, c.validP);
        EXPECT_EQ(s->other->valid, c.validQ);
        // One valid point is enough to compare both, so the far side's twin at (-1, 0) is checked
        // although it is invalid. Where both are invalid the coordinates are not looked at.
        if (c.validP || c.validQ) {
            EXPECT_NEAR(s->x, c.px, 1e-9);
            EXPECT_NEAR(s->y, c.py, 1e-9);
            EXPECT_NEAR(s->other->x, c.qx, 1e-9);
            EXPECT_NEAR(s->other->y, c.qy, 1e-9);
        }
    }
}

// Circles of radii 2 and 1 meet when their centres are between 2 - 1 = 1 and 2 + 1 = 3 apart. Both
// limits count as touching and are valid.
TEST_F(CircleIntersection, TwoCircles) {
    struct Case {
        const char* what;
        double d;
        bool valid;
    } cases[] = {
        {"radii 2 and 1, centres 2 apart", 2, true},
        {"centres 4 apart", 4, false},
        {"concentric", 0, false},
        {"touching outside", 3, true},
        {"touching inside", 1, true},
        {"nested", 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* k1 = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 2, 0));
        // The second point lies one to the right of the centre, which gives radius 1 for any d.
        auto* k2 = new Circle(doc(), new Point(doc(), c.d, 0), new Point(doc(), c.d + 1, 0));
        auto* s = new Intersection(doc(), k1, k2);
        EXPECT_EQ(s->valid, c.valid);
        EXPECT_EQ(s->other->valid, c.valid);
        if (!c.valid) continue;
        // Looking from the first centre to the second, the intersection is on the right.
        EXPECT_LE(s->y, s->other->y);
        // Instead of comparing worked-out coordinates, one point is tested against the first
        // circle and the twin against the second: their distances to the centres must be 2 and 1.
        EXPECT_NEAR(std::hypot(s->x, s->y), 2, 1e-9);
        EXPECT_NEAR(std::hypot(s->other->x - c.d, s->other->y), 1, 1e-9);
    }
}

// The line's direction orders the two points, not the order of the arguments, so (1, 0) comes
// first both times.
TEST_F(CircleIntersection, CircleFirstOrSecondGivesSameOrientationForLines) {
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0));
    auto* l = new Line(doc(), new Point(doc(), -3, 0), new Point(doc(), 3, 0));
    auto* s1 = new Intersection(doc(), k, l);
    auto* s2 = new Intersection(doc(), l, k);
    EXPECT_NEAR(s1->x, 1, eps);
    EXPECT_NEAR(s2->x, 1, eps);
}

using ConstructedPoints = ModelTest;

TEST_F(ConstructedPoints, MiddleParallelRectangularPointon) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* m = new Middle(doc(), a, b);
    EXPECT_DOUBLE_EQ(m->x, 1);
    auto* l = new Line(doc(), a, b);
    auto* c = new Point(doc(), 5, 5);
    DepLine* par = makeParallel(c, l);
    DepLine* per = makeRectangular(c, l);
    // The auxiliary point lies one unit from c along the line's direction, not the 2 units between
    // a and b. For the perpendicular that direction is turned a quarter counter-clockwise, from
    // (1, 0) to (0, 1).
    EXPECT_NEAR(par->aux->x, 6, eps);
    EXPECT_NEAR(par->aux->y, 5, eps);
    EXPECT_NEAR(per->aux->x, 5, eps);
    EXPECT_NEAR(per->aux->y, 6, eps);
    EXPECT_TRUE(par->aux->hidden);
    EXPECT_EQ(par->aux->kind, 0x41);
    EXPECT_EQ(par->kind, KIND_LINE);
    // The given position is dropped onto the line, so (3, 4) becomes (3, 0).
    auto* on = new Pointon(doc(), l, 3, 4);
    EXPECT_NEAR(on->x, 3, eps);
    EXPECT_NEAR(on->y, 0, eps);
    b->setPosition(2, 2);  // the line turns to 45 degrees
    doc().objects.recomputeDependants(b);
    // The point is projected from where it last was, not from where it was created: (3, 0) onto
    // the diagonal gives (3 + 0) / 2 = 1.5, while (3, 4) would have given 3.5.
    EXPECT_NEAR(on->x, 1.5, eps);
    EXPECT_NEAR(on->y, 1.5, eps);
    EXPECT_NEAR(par->dx, -std::sqrt(0.5), eps);  // from the auxiliary point back to the anchor
}

TEST_F(ConstructedPoints, PointonAtCentreOfItsCircleStays) {
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0));
    // From the centre no direction leads to the circle, so there is no nearest point. The point
    // keeps its place and stays valid.
    auto* on = new Pointon(doc(), k, 0, 0);
    EXPECT_TRUE(on->valid);
    EXPECT_EQ(on->x, 0);
    auto* on2 = new Pointon(doc(), k, 0, 3);
    EXPECT_NEAR(on2->y, 1, eps);
}

TEST_F(ConstructedPoints, PointonALineWhosePointsMeetIsNotValidUntilTheyPart) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* l = new Line(doc(), a, b);
    auto* on = new Pointon(doc(), l, 1, 0);
    auto* m = new Middle(doc(), on, new Point(doc(), 1, 2));
    // With b on top of a the line has no direction. The invalid flag must travel from the line to
    // the point on it, and from there to the middle.
    b->setPosition(0, 0);
    doc().objects.recomputeDependants(b);
    EXPECT_FALSE(l->valid);
    EXPECT_FALSE(on->valid);
    EXPECT_FALSE(m->valid);
    // The line comes back with another direction, so equal x and y show that the point was really
    // projected anew and not just marked valid.
    b->setPosition(2, 2);
    doc().objects.recomputeDependants(b);
    EXPECT_TRUE(on->valid);
    EXPECT_TRUE(m->valid);
    EXPECT_NEAR(on->x, on->y, eps) << "back on the line";
}

TEST_F(ConstructedPoints, LineThroughCoincidingIntersectionUsesTwin) {
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0));
    auto* l = new Line(doc(), new Point(doc(), -3, 0), new Point(doc(), 3, 0));
    auto* s = new Intersection(doc(), l, k);  // (1, 0), twin (-1, 0)
    auto* p = new Point(doc(), 1, 0);
    // Both parents lie at (1, 0), which would leave the line without a direction. An intersection
    // can be replaced by its twin, so the line starts at (-1, 0) instead.
    auto* g = new Line(doc(), s, p);
    EXPECT_TRUE(g->valid);
    EXPECT_NEAR(g->x1, -1, eps);
    auto* k2 = new Circle(doc(), s, p);
    EXPECT_TRUE(k2->valid);
    // The circle makes the same replacement for its centre: from (-1, 0) to (1, 0) the radius is
    // 2.
    EXPECT_NEAR(k2->r, 2, eps);
    auto* q = new Point(doc(), 4, 4);
    // Free points have no twin to turn to, so two in the same place leave the line invalid.
    auto* g2 = new Line(doc(), q, new Point(doc(), 4, 4));
    EXPECT_FALSE(g2->valid);
}

TEST_F(ConstructedPoints, Circle3UsesTwinOfInvalidRadiusFrom) {
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0));
    auto* seg = new Segment(doc(), new Point(doc(), 0, 0), new Point(doc(), 3, 0));
    auto* s = new Intersection(doc(), seg, k);  // (1, 0) valid, twin (-1, 0) outside the segment
    ASSERT_TRUE(s->valid);
    ASSERT_FALSE(s->other->valid);
    auto* to = new Point(doc(), 1, 2);
    auto* centre = new Point(doc(), 10, 10);
    Circle3Circle* c = makeCircle3(centre, s->other, to);
    Circle3* c3 = c->radiusPoint;
    EXPECT_TRUE(c3->valid);
    // The radius point is the centre shifted by the way from radiusFrom to radiusTo, here (0, 2).
    // Taken from the invalid point (-1, 0) the shift would be (2, 2) and x would be 12.
    EXPECT_NEAR(c3->x, 10 + 1 - 1, eps);  // radiusFrom falls back to its twin at (1, 0)
    EXPECT_NEAR(c3->y, 12, eps);
    EXPECT_TRUE(c->valid);
    EXPECT_NEAR(c->r, 2, eps);
    EXPECT_EQ(c->owner(), c3);
    EXPECT_EQ(c3->circle, c);
}

TEST_F(ConstructedPoints, NonFiniteResultsAreNotValid) {
    double big = std::numeric_limits<double>::max();
    auto* far = new Line(doc(), new Point(doc(), -big, 0), new Point(doc(), big, 0));  // the length overflows
    EXPECT_FALSE(far->valid);
    auto* c = new Point(doc(), 0.5, 0.5);
    auto* m = new Middle(doc(), c, new Point(doc(), 0.7, 0.5));
    c->setPosition(std::nan(""), 0.5);
    doc().objects.recomputeDependants(c);
    EXPECT_FALSE(c->valid);
    EXPECT_FALSE(m->valid);
    Object* chosen = nullptr;
    // Neither the point with the NaN coordinate nor its middle may be picked, even at the place
    // where the point was before.
    EXPECT_EQ(pickNewest(0.5, 0.5, chosen, 0), 0u);
    c->setPosition(0.5, 0.5);
    doc().objects.recomputeDependants(c);
    // Not-a-number must not stick: once the parent is finite again, the middle is (0.5 + 0.7) / 2
    // = 0.6.
    EXPECT_TRUE(m->valid);
    EXPECT_DOUBLE_EQ(m->x, 0.6);
}

TEST_F(ConstructedPoints, DistanceAndProjection) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    Ray& ray = *new Ray(doc(), a, b);
    Segment& seg = *new Segment(doc(), a, b);
    Line& line = *new Line(doc(), a, b);
    // Behind its start a ray is as far away as its starting point: from (-3, 4) to (0, 0) that is
    // 5. The full line below gives 4 for the same place, the height alone.
    EXPECT_DOUBLE_EQ(ray.distance(-3, 4), 5);
    EXPECT_DOUBLE_EQ(ray.distance(5, 1), 1);
    EXPECT_DOUBLE_EQ(seg.distance(-3, 4), 5);
    EXPECT_DOUBLE_EQ(seg.distance(5, 4), 5);
    EXPECT_DOUBLE_EQ(seg.distance(1, -1), 1);
    EXPECT_DOUBLE_EQ(line.distance(-3, 4), 4);
    double x = -1, y = 1;
    // project overwrites x and y with the nearest point of the object. Ray and segment stop at
    // their ends, so (-1, 1) goes to the start (0, 0).
    EXPECT_TRUE(ray.project(x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    x = 5, y = 1;
    EXPECT_TRUE(seg.project(x, y));
    EXPECT_EQ(x, 2);
    x = 1.5, y = 1;
    EXPECT_TRUE(seg.project(x, y));
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_EQ(y, 0);
    Circle& k = *new Circle(doc(), a, b);
    x = 0, y = 0;
    // The centre has no nearest point on the circle; false tells the caller so.
    EXPECT_FALSE(k.project(x, y));
    x = 0, y = 5;
    EXPECT_TRUE(k.project(x, y));
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_DOUBLE_EQ(k.distance(0, 5), 3);
}

// Tangents as a teacher builds them, from coordinates that binary fractions
// cannot hold: the perpendicular to a radius at the circle's point, and a
// circle through the centre and the point of another.
TEST_F(CircleIntersection, TangentsTouch) {
    // Each row is the circle's centre followed by a point on it.
    const double coordinates[][4] = {
        {0.1, 0.2, 0.7, 0.3}, {-1.3, 0.7, 2.9, -0.1}, {0.3, 0.3, 0.1, 0.9}, {12.7, -3.3, 4.1, 8.9},
        {1e-3, 7e-3, 3e-3, 1.1e-2}, {0.6, 0.7, 0.2, 0.1}, {-0.35, 0.45, 1.15, -0.85}, {5.5, 6.6, 7.7, 8.8},
    };
    for (const auto& c : coordinates) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << " " << c[2] << "," << c[3]);
        doc().objects.clear();
        auto* m = new Point(doc(), c[0], c[1]);
        auto* p = new Point(doc(), c[2], c[3]);
        auto* k = new Circle(doc(), m, p);
        DepLine* tangent = makeRectangular(p, new Line(doc(), m, p));
        // Its centre is halfway to p and it passes through the big circle's centre, so it has half
        // the radius and touches the big circle from inside at p.
        auto* inner = new Circle(doc(), new Middle(doc(), m, p), m);
        for (Object* touching : {static_cast<Object*>(tangent), static_cast<Object*>(inner)}) {
            auto* s = new Intersection(doc(), k, touching);
            ASSERT_TRUE(s->valid);
            ASSERT_TRUE(s->other->valid);
            // The radii run from about 0.004 to 15, so the tolerance grows and shrinks with them.
            EXPECT_NEAR(s->x, p->x, 1e-9 * k->r);
            EXPECT_NEAR(s->y, p->y, 1e-9 * k->r);
            // Exact equality is meant: at a touch, rounding must not split the two points, however
            // slightly.
            EXPECT_EQ(s->x, s->other->x);
            EXPECT_EQ(s->y, s->other->y);
        }
    }
}

// Far out, where the radii's squares overflow though the points do not.
TEST_F(CircleIntersection, HugeCirclesAndLinesStillMeet) {
    // The radius 3e has the square 9e308, above the largest double of about 1.8e308, while the
    // coordinates themselves stay far below it.
    const double e = 1e154;
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 3 * e, 0));
    auto* s = new Intersection(doc(), k, new Circle(doc(), new Point(doc(), 4 * e, 0), new Point(doc(), e, 0)));
    ASSERT_TRUE(s->valid);
    ASSERT_TRUE(s->other->valid);
    // Both circles have radius 3e and centres 4e apart, so they meet halfway at x = 2e, with y =
    // sqrt(9 - 4) e above and below.
    EXPECT_DOUBLE_EQ(s->x, 2 * e);
    EXPECT_DOUBLE_EQ(std::fabs(s->y), std::sqrt(5.0) * e);
    EXPECT_DOUBLE_EQ(s->y, -s->other->y);
    auto* t = new Intersection(doc(), k, new Line(doc(), new Point(doc(), -e, -4 * e), new Point(doc(), -e, 4 * e)));
    ASSERT_TRUE(t->valid);
    EXPECT_DOUBLE_EQ(t->x, -e);
    // At x = -e the circle has the height sqrt(9 - 1) e.
    EXPECT_DOUBLE_EQ(std::fabs(t->y), std::sqrt(8.0) * e);
}

TEST_F(CircleIntersection, BeyondTheTouchNothingChanges) {
    // Just outside the tolerance a line misses, just inside it cuts twice.
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0));
    auto* out = new Intersection(doc(), k, new Line(doc(), new Point(doc(), -2, 1 + 1e-9), new Point(doc(), 2, 1 + 1e-9)));
    EXPECT_FALSE(out->valid);
    auto* in = new Intersection(doc(), k, new Line(doc(), new Point(doc(), -2, 1 - 1e-9), new Point(doc(), 2, 1 - 1e-9)));
    ASSERT_TRUE(in->valid);
    EXPECT_NEAR(in->x - in->other->x, 2 * std::sqrt(2e-9), 1e-10);
}
