#include "ModelFixture.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Polygon.h"
#include "model/PropertySheet.h"
#include "model/RadiusCircle.h"
#include "model/RegularPolygon.h"
#include "model/Segment.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double eps = 1e-12;
const double r3 = std::sqrt(3.0);

void drag(Point* p, double x, double y) {
    p->setPosition(x, y);
    doc().objects.recomputeDependants(p);
}

const Pointprim& corner(const Polygon& polygon, int i) { return *static_cast<const Pointprim*>(polygon.corners[i]); }
}  // namespace

using RadiusCircleGeometry = ModelTest;

// The circle meets the line y = h at x = ±sqrt(r² - h²): 3, 4, 5 and its kin.
TEST_F(RadiusCircleGeometry, CentreAndRadiusMeetALine) {
    struct Case {
        double cx, cy, r, h;
        bool meets;
        double x;  // the right meeting point's x
    } cases[] = {
        {0, 0, 2.5, 1.5, true, 2},
        {1, -1, 5, 3, true, 4},       // y = 3 is 4 above the centre: x = 1 ± 3
        {0, 0, 2, 2, true, 0},        // touches
        {0, 0, 2, 2.5, false, 0},
        {0, 0, 1e-9, 0, true, 1e-9},  // tiny, but a radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        doc().objects.clear();
        auto* m = new Point(doc(), c.cx, c.cy);
        auto* k = new RadiusCircle(doc(), m, c.r);
        EXPECT_TRUE(k->valid);
        EXPECT_EQ(k->cx, c.cx);
        EXPECT_EQ(k->cy, c.cy);
        EXPECT_EQ(k->r, c.r);
        auto* g = new Line(doc(), new Point(doc(), -10, c.h), new Point(doc(), 10, c.h));
        auto* s = new Intersection(doc(), k, g);
        EXPECT_EQ(bool(s->valid), c.meets);
        if (!c.meets) continue;
        // Of the two the one further right, whichever the twin is.
        const double right = std::max(s->x, s->other->x);
        EXPECT_NEAR(right, c.x, 1e-9 * std::max(1.0, c.r));
        EXPECT_NEAR(s->y, c.h, eps);
    }
}

// Its centre an intersection of two lines that turn parallel on the way.
TEST_F(RadiusCircleGeometry, VanishesWithItsCentreAndReturns) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 1);
    auto* g = new Line(doc(), a, b);
    auto* h = new Line(doc(), new Point(doc(), 0, 2), new Point(doc(), 1, 2));
    auto* m = new Intersection(doc(), g, h);
    auto* k = new RadiusCircle(doc(), m, 0.5);
    EXPECT_TRUE(k->valid);
    EXPECT_NEAR(k->cx, 2, eps);
    drag(b, 1, 0);  // g parallel to h
    EXPECT_FALSE(k->valid);
    drag(b, 1, -1);
    EXPECT_TRUE(k->valid);
    EXPECT_NEAR(k->cx, -2, eps);
    EXPECT_NEAR(k->cy, 2, eps);
    EXPECT_EQ(k->r, 0.5);
}

// The property dialog's radius takes a positive number and keeps the old one else.
TEST_F(RadiusCircleGeometry, TheRadiusFieldRefusesWhatIsNoRadius) {
    auto* k = new RadiusCircle(doc(), new Point(doc(), 0, 0), 1);
    const PropertySheet& sheet = *k->properties();
    const PropertyField* radius = nullptr;
    for (const PropertyField& f : sheet.fields)
        if (f.control == 104) radius = &f;
    ASSERT_NE(radius, nullptr);
    ASSERT_EQ(radius->readOnly, nullptr);
    const FieldValues none{};
    for (double refused : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        FieldValue v;
        v.number = refused;
        EXPECT_NE(radius->apply(*k, v, none), 0) << refused;
        EXPECT_EQ(k->r, 1);
    }
    FieldValue v;
    v.number = 2.5;
    EXPECT_EQ(radius->apply(*k, v, none), 0);
    EXPECT_EQ(k->r, 2.5);
    EXPECT_TRUE(k->valid);
}

using RegularPolygonGeometry = ModelTest;

// The further corners, worked out by hand: the polygon lies left of AB.
TEST_F(RegularPolygonGeometry, CornersOnTheLeftOfTheSide) {
    struct Case {
        const char* what;
        double a[2], b[2];
        int n;
        std::vector<double> corners;  // x, y of each further corner
    } cases[] = {
        {"triangle", {0, 0}, {1, 0}, 3, {0.5, r3 / 2}},
        {"square", {0, 0}, {1, 0}, 4, {1, 1, 0, 1}},
        {"square going up", {1, 1}, {1, 3}, 4, {-1, 3, -1, 1}},
        {"square going left", {0, 0}, {-2, 0}, 4, {-2, -2, 0, -2}},
        {"hexagon", {0, 0}, {1, 0}, 6, {1.5, r3 / 2, 1, r3, 0, r3, -0.5, r3 / 2}},
        {"hexagon on a slant", {0, 0}, {0.5, r3 / 2}, 6, {0, r3, -1, r3, -1.5, r3 / 2, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* p = new RegularPolygon(doc(), new Point(doc(), c.a[0], c.a[1]), new Point(doc(), c.b[0], c.b[1]), c.n);
        ASSERT_TRUE(p->valid);
        ASSERT_EQ(p->corners.size(), std::size_t(c.n));
        ASSERT_EQ(p->further.size(), std::size_t(c.n - 2));
        for (int i = 2; i < c.n; ++i) {
            EXPECT_TRUE(corner(*p, i).valid) << i;
            EXPECT_NEAR(corner(*p, i).x, c.corners[2 * (i - 2)], eps) << i;
            EXPECT_NEAR(corner(*p, i).y, c.corners[2 * (i - 2) + 1], eps) << i;
        }
    }
}

// A hundred corners: all at the circumradius s / (2 sin(pi / n)) from the
// centre, the area n s² / (4 tan(pi / n)), counter-clockwise.
TEST_F(RegularPolygonGeometry, AHundredCornersOnTheirCircle) {
    const int n = 100;
    auto* p = new RegularPolygon(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0), n);
    const double t = std::tan(std::numbers::pi / n);
    const double cx = 0.5, cy = 0.5 / t, radius = 1 / (2 * std::sin(std::numbers::pi / n));
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(std::hypot(corner(*p, i).x - cx, corner(*p, i).y - cy), radius, 1e-11) << i;
    EXPECT_NEAR(p->area(), n / (4 * t), 1e-9);
    EXPECT_NEAR(p->perimeter(), n, 1e-10);
}

// A onto B: no side, so no polygon and no corner; they come back with B.
TEST_F(RegularPolygonGeometry, DraggedThroughACoincidingSideItVanishesAndReturns) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* p = new RegularPolygon(doc(), a, b, 4);
    auto* onCorner = new Segment(doc(), static_cast<Pointprim*>(p->further[0]), a);
    drag(b, 1e-11, 0);
    EXPECT_FALSE(p->valid);
    for (Object* c : p->further) EXPECT_FALSE(c->valid);
    EXPECT_FALSE(onCorner->valid);
    drag(b, 0, 2);
    EXPECT_TRUE(p->valid);
    EXPECT_TRUE(onCorner->valid);
    EXPECT_NEAR(corner(*p, 2).x, -2, eps);
    EXPECT_NEAR(corner(*p, 2).y, 2, eps);
    EXPECT_NEAR(onCorner->length, std::sqrt(8.0), eps);

    // A hexagon on a side of 1.5e308 reaches beyond what a number holds.
    auto* hexagon = new RegularPolygon(doc(), a, b, 6);
    drag(b, 1.5e308, 0);
    EXPECT_FALSE(hexagon->valid);
    for (Object* c : hexagon->further) EXPECT_FALSE(c->valid);
    drag(b, 1, 0);
    EXPECT_TRUE(hexagon->valid);
    EXPECT_NEAR(corner(*hexagon, 3).y, r3, eps);
}

using PolygonGeometry = ModelTest;

// The 3-4-5 triangle: area 6 (negative when clockwise), perimeter 12; picked
// at its sides, as far from inside as from outside.
TEST_F(PolygonGeometry, AreaPerimeterAndDistanceToItsSides) {
    Point* pts[] = {new Point(doc(), 0, 0), new Point(doc(), 4, 0), new Point(doc(), 0, 3)};
    Object* ccw[] = {pts[0], pts[1], pts[2]};
    Object* cw[] = {pts[0], pts[2], pts[1]};
    auto* p = new Polygon(doc(), ccw);
    auto* q = new Polygon(doc(), cw);
    EXPECT_NEAR(p->area(), 6, eps);
    EXPECT_NEAR(q->area(), -6, eps);
    EXPECT_NEAR(p->perimeter(), 12, eps);
    struct Case {
        double x, y, distance;
    } cases[] = {
        {2, -1, 1},       // below the first side
        {1, 1, 1},        // inside: the nearest sides are one away
        {-3, -4, 5},      // beyond the first corner
        {4, 3, 2.4},      // across the hypotenuse: 12 / 5
        {2, 1.5, 0},      // on it
    };
    for (const Case& c : cases) EXPECT_NEAR(p->distance(c.x, c.y), c.distance, eps) << c.x << ", " << c.y;
}

// A corner that is an intersection of turning lines takes the polygon with it.
TEST_F(PolygonGeometry, VanishesWhileACornerDoesAndReturns) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 1);
    auto* g = new Line(doc(), a, b);
    auto* h = new Line(doc(), new Point(doc(), 0, 2), new Point(doc(), 1, 2));
    auto* s = new Intersection(doc(), g, h);
    Object* corners[] = {a, new Point(doc(), 3, 0), s};
    auto* p = new Polygon(doc(), corners);
    EXPECT_NEAR(p->area(), 3, eps);
    drag(b, 1, 0);
    EXPECT_FALSE(p->valid);
    drag(b, 2, 2);
    EXPECT_TRUE(p->valid);
    EXPECT_NEAR(p->area(), 3, eps);
    Object* room[PARENT_ROOM];
    EXPECT_EQ(p->parentList(room).size(), 3u);
}

// Deleting a corner takes the polygon with it; deleting a regular polygon's
// corner takes the polygon, its other corners and what stands on them.
TEST_F(PolygonGeometry, DeletedWithACorner) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* c = new Point(doc(), 0, 1);
    Object* corners[] = {a, b, c};
    new Polygon(doc(), corners);
    auto* q = new RegularPolygon(doc(), b, c, 5);
    new Segment(doc(), static_cast<Pointprim*>(q->further[2]), b);
    ASSERT_EQ(doc().objects.count(), 3 + 1 + 1 + 3 + 1);
    doc().objects.deleteWithDependants(q->further[0]->owner());
    EXPECT_EQ(doc().objects.count(), 4);
    doc().objects.deleteWithDependants(a);
    EXPECT_EQ(doc().objects.count(), 2);
}
