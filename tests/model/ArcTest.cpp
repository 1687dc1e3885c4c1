// The arcs against numbers worked out by hand: where they lie, what of their
// circle counts for intersections and points on them, what they draw.
#include "ModelFixture.h"
#include "model/Arc.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Segment.h"
#include "model/Semicircle.h"
#include "model/Tangent.h"
#include "tools/ProgramState.h"

#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace {

using Arcs = ModelTest;

const double root3 = std::sqrt(3.0), root075 = std::sqrt(0.75);

Point* at(double x, double y) { return new Point(doc(), x, y); }

void move(Point* p, double x, double y) {
    p->setPosition(x, y);
    doc().objects.recomputeDependants(p);
}

TEST_F(Arcs, ArcAboutItsCentreFromTheStartToTheEndRay) {
    struct Case {
        const char* what;
        double m[2], a[2], b[2];
        bool valid;
        double r, start, end, sweep, ex, ey;
    } cases[] = {
        {"quarter", {0, 0}, {2, 0}, {0, 5}, true, 2, 0, 90, 90, 0, 2},
        {"three quarters", {0, 0}, {0, 1}, {1, 0}, true, 1, 90, 0, 270, 1, 0},
        {"half, the end ray through the far side", {0, 0}, {1, 1}, {-3, -3}, true, std::sqrt(2.0), 45, 225, 180, -1, -1},
        {"3-4-5 about (1, 2)", {1, 2}, {4, 6}, {1, -3}, true, 5, 53.13010235415598, 270, 216.86989764584402, 1, -3},
        {"end on the start ray: the whole circle", {0, 0}, {2, 0}, {5, 0}, true, 2, 0, 0, 360, 2, 0},
        {"end at the start: the whole circle", {0, 0}, {2, 0}, {2, 0}, true, 2, 0, 0, 360, 2, 0},
        {"end within rounding of the start ray", {0, 0}, {2, 0}, {1, -1e-13}, true, 2, 0, 0, 360, 2, 0},
        {"end just clockwise of the start ray", {0, 0}, {2, 0}, {1, -1e-9}, true, 2, 0, 360 - 180e-9 / M_PI,
         360 - 180e-9 / M_PI, 2, -2e-9},
        {"end just counter-clockwise", {0, 0}, {2, 0}, {1, 1e-9}, true, 2, 0, 180e-9 / M_PI, 180e-9 / M_PI, 2, 2e-9},
        {"start on the centre", {3, 3}, {3, 3}, {4, 4}, false, 0, 0, 0, 0, 0, 0},
        {"end on the centre", {3, 3}, {4, 4}, {3, 3}, false, 0, 0, 0, 0, 0, 0},
        {"start within 1e-10 of the centre", {0, 0}, {0.5e-10, 0}, {0, 1}, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* arc = new Arc(doc(), at(c.m[0], c.m[1]), at(c.a[0], c.a[1]), at(c.b[0], c.b[1]));
        ASSERT_EQ(arc->valid, c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(arc->cx, c.m[0]);
        EXPECT_EQ(arc->cy, c.m[1]);
        EXPECT_NEAR(arc->r, c.r, 1e-15);
        EXPECT_NEAR(arc->startDegrees(), c.start, 1e-12);
        EXPECT_NEAR(arc->endDegrees(), c.end, 1e-12);
        EXPECT_NEAR(arc->sweepDegrees(), c.sweep, 1e-12);
        EXPECT_NEAR(arc->ex, c.ex, 1e-15);
        EXPECT_NEAR(arc->ey, c.ey, 1e-15);
    }
}

TEST_F(Arcs, SemicircleLiesOnTheLeftOfItsPoints) {
    struct Case {
        const char* what;
        double a[2], b[2];
        bool valid;
        double cx, cy, r, start;
        double inside[2], outside[2];  // a point of the circle on the arc, one off it
    } cases[] = {
        {"left to right: the upper half", {-1, 0}, {1, 0}, true, 0, 0, 1, 0, {0, 1}, {0, -1}},
        {"right to left: the lower half", {1, 0}, {-1, 0}, true, 0, 0, 1, 180, {0, -1}, {0, 1}},
        {"upwards: the half towards -x", {0, 0}, {0, 2}, true, 0, 1, 1, 90, {-1, 1}, {1, 1}},
        {"3-4-5 diagonal", {0, 0}, {6, 8}, true, 3, 4, 5, 53.13010235415598, {-1, 7}, {7, 1}},
        {"one point twice", {2, 2}, {2, 2}, false, 0, 0, 0, 0, {0, 0}, {0, 0}},
        {"points within 2e-10", {2, 2}, {2, 2 + 1.5e-10}, false, 0, 0, 0, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* h = new Semicircle(doc(), at(c.a[0], c.a[1]), at(c.b[0], c.b[1]));
        ASSERT_EQ(h->valid, c.valid);
        if (!c.valid) continue;
        EXPECT_NEAR(h->cx, c.cx, 1e-15);
        EXPECT_NEAR(h->cy, c.cy, 1e-15);
        EXPECT_NEAR(h->r, c.r, 1e-15);
        EXPECT_NEAR(h->startDegrees(), c.start, 1e-12);
        EXPECT_EQ(h->sweepDegrees(), 180);
        // It runs from B to A, ending on the points themselves.
        EXPECT_EQ(std::pair(h->px, h->py), std::pair(c.b[0], c.b[1]));
        EXPECT_EQ(std::pair(h->ex, h->ey), std::pair(c.a[0], c.a[1]));
        EXPECT_TRUE(h->contains(c.inside[0], c.inside[1]));
        EXPECT_FALSE(h->contains(c.outside[0], c.outside[1]));
    }
}

// The two solutions are those of the full circle, in the circle's order;
// each counts only while it lies on the arc.
TEST_F(Arcs, IntersectionsKeepToTheArc) {
    struct Case {
        const char* what;
        double a[4];  // the line's points
        bool validP; double px, py;
        bool validQ; double qx, qy;
    } cases[] = {
        // The quarter arc about the origin from (1, 0) to (0, 1).
        {"line to the right", {-3, 0.5, 3, 0.5}, true, root075, 0.5, false, -root075, 0.5},
        {"line to the left", {3, 0.5, -3, 0.5}, false, -root075, 0.5, true, root075, 0.5},
        {"through the end", {0, -3, 0, 3}, true, 0, 1, false, 0, -1},
        {"touching at the start", {1, -2, 1, 2}, true, 1, 0, true, 1, 0},
        {"1e-11 beyond the end", {-1e-11, -3, -1e-11, 3}, true, -1e-11, 1, false, -1e-11, -1},
        {"1e-9 beyond the end", {-1e-9, -3, -1e-9, 3}, false, -1e-9, 1, false, -1e-9, -1},
        {"only the missing part", {-3, -0.5, 3, -0.5}, false, root075, -0.5, false, -root075, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        auto* arc = new Arc(doc(), at(0, 0), at(1, 0), at(0, 1));
        auto* g = new Line(doc(), at(c.a[0], c.a[1]), at(c.a[2], c.a[3]));
        for (auto [first, second] : {std::pair<Object*, Object*>{g, arc}, {arc, g}}) {
            auto* s = new Intersection(doc(), first, second);
            ASSERT_NE(s->other, nullptr) << "a twin as with a circle";
            EXPECT_EQ(s->valid, c.validP);
            EXPECT_EQ(s->other->valid, c.validQ);
            EXPECT_NEAR(s->x, c.px, 1e-15);
            EXPECT_NEAR(s->y, c.py, 1e-15);
            EXPECT_NEAR(s->other->x, c.qx, 1e-15);
            EXPECT_NEAR(s->other->y, c.qy, 1e-15);
        }
    }
}

TEST_F(Arcs, ArcsMeetCirclesArcsAndSegmentsOnTheirOwnParts) {
    auto* arc = new Arc(doc(), at(0, 0), at(1, 0), at(0, 1));
    // The circle about (1, 1) through the origin's neighbours meets the
    // quarter arc at both its ends.
    auto* k = new Circle(doc(), at(1, 1), at(1, 0));
    auto* ends = new Intersection(doc(), arc, k);
    EXPECT_TRUE(ends->valid && ends->other->valid);
    const std::set<std::pair<double, double>> both = {{std::round(ends->x), std::round(ends->y)},
                                                      {std::round(ends->other->x), std::round(ends->other->y)}};
    EXPECT_EQ(both, (std::set<std::pair<double, double>>{{1, 0}, {0, 1}}));

    // Two half circles: the upper one over (-1, 0)(1, 0) and the left half of
    // the circle about (1, 0) meet at (0.5, √0.75) only.
    auto* upper = new Semicircle(doc(), at(-1, 0), at(1, 0));
    auto* left = new Semicircle(doc(), at(1, -1), at(1, 1));
    auto* s = new Intersection(doc(), upper, left);
    Pointprim* valid = s->valid ? static_cast<Pointprim*>(s) : s->other;
    Pointprim* invalid = s->valid ? static_cast<Pointprim*>(s->other) : s;
    EXPECT_TRUE(valid->valid);
    EXPECT_FALSE(invalid->valid);
    EXPECT_NEAR(valid->x, 0.5, 1e-15);
    EXPECT_NEAR(valid->y, root075, 1e-15);
    EXPECT_NEAR(invalid->y, -root075, 1e-15);

    // A segment must reach the arc as well.
    auto* short_ = new Segment(doc(), at(0, 0.5), at(0.5, 0.5));
    auto* t = new Intersection(doc(), short_, upper);
    EXPECT_FALSE(t->valid || t->other->valid);
}

TEST_F(Arcs, PointsOnAnArcStayBetweenItsEnds) {
    auto* arc = new Arc(doc(), at(0, 0), at(1, 0), at(0, 1));
    struct Case {
        const char* what;
        double x, y, px, py, distance;
    } cases[] = {
        {"above the middle", 2, 2, std::sqrt(0.5), std::sqrt(0.5), 2 * std::sqrt(2.0) - 1},
        {"inside", 0.3, 0.4, 0.6, 0.8, 0.5},
        {"below the start", 1, -1, 1, 0, 1},
        {"left of the end", -1, 0.5, 0, 1, std::sqrt(1.25)},
        {"on the missing part of the circle", -1, 0, 0, 1, std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(arc->distance(c.x, c.y), c.distance, 1e-15);
        auto* p = new Pointon(doc(), arc, c.x, c.y);
        EXPECT_TRUE(p->valid);
        EXPECT_NEAR(p->x, c.px, 1e-15);
        EXPECT_NEAR(p->y, c.py, 1e-15);
    }
    // Three quarters from (0, 1) round to (1, 0): the quarter between is missing.
    auto* reflex = new Arc(doc(), at(0, 0), at(0, 1), at(1, 0));
    const Case more[] = {
        {"on the far side", -1, -1, -std::sqrt(0.5), -std::sqrt(0.5), std::sqrt(2.0) - 1},
        {"upper left, past the start's half plane", -2, 2, -std::sqrt(0.5), std::sqrt(0.5), 2 * std::sqrt(2.0) - 1},
        {"lower right", 2, -2, std::sqrt(0.5), -std::sqrt(0.5), 2 * std::sqrt(2.0) - 1},
        {"in the missing quarter, nearer the end", 2, 1, 1, 0, std::sqrt(2.0)},
        {"in the missing quarter, nearer the start", 1, 2, 0, 1, std::sqrt(2.0)},
    };
    for (const Case& c : more) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(reflex->distance(c.x, c.y), c.distance, 1e-15);
        auto* p = new Pointon(doc(), reflex, c.x, c.y);
        EXPECT_NEAR(p->x, c.px, 1e-15);
        EXPECT_NEAR(p->y, c.py, 1e-15);
    }
    // At the centre every point of the arc is as near: it stays, as on a circle.
    auto* centre = new Pointon(doc(), arc, 0, 0);
    EXPECT_EQ(std::pair(centre->x, centre->y), std::pair(0.0, 0.0));
}

// Dragged through the degenerate places, the arc and what is built on it
// vanish and come back with the right numbers.
TEST_F(Arcs, DraggedThroughItsDegeneratePlaces) {
    Point* m = at(0, 0);
    Point* a = at(1, 0);
    Point* b = at(0, 1);
    auto* arc = new Arc(doc(), m, a, b);
    auto* g = new Line(doc(), at(-3, 0.5), at(3, 0.5));
    auto* s = new Intersection(doc(), g, arc);
    auto* on = new Pointon(doc(), arc, 1, 1);

    move(a, 1e-11, 0);  // onto the centre
    EXPECT_FALSE(arc->valid || s->valid || s->other->valid || on->valid);
    move(a, 2, 0);
    ASSERT_TRUE(arc->valid && s->valid && on->valid);
    EXPECT_FALSE(s->other->valid);
    EXPECT_NEAR(s->x, std::sqrt(3.75), 1e-15);
    EXPECT_NEAR(std::hypot(on->x, on->y), 2, 1e-15);

    move(b, 0, 0);
    EXPECT_FALSE(arc->valid || s->valid || on->valid);
    // Round the start ray: nearly the whole circle, the whole, a sliver.
    move(b, 1, -0.1);
    EXPECT_NEAR(arc->sweepDegrees(), 360 - std::atan(0.1) * 180 / M_PI, 1e-12);
    EXPECT_TRUE(s->valid && s->other->valid);
    move(b, 1, 0);
    EXPECT_DOUBLE_EQ(arc->sweepDegrees(), 360);
    EXPECT_TRUE(s->valid && s->other->valid);
    move(b, 1, 0.1);
    EXPECT_NEAR(arc->sweepDegrees(), std::atan(0.1) * 180 / M_PI, 1e-12);
    EXPECT_FALSE(s->valid || s->other->valid) << "y = 0.5 meets the radius-2 circle at 14.5° and 165.5°";
    move(b, -1, 0.1);
    EXPECT_TRUE(s->valid && s->other->valid);
    EXPECT_NEAR(s->other->x, -std::sqrt(3.75), 1e-15);

    Point* c = at(5, 5);
    Point* d = at(7, 5);
    auto* h = new Semicircle(doc(), c, d);
    move(d, 5, 5);
    EXPECT_FALSE(h->valid);
    move(d, 5, 3);  // downwards: the half towards +x
    ASSERT_TRUE(h->valid);
    EXPECT_NEAR(h->cy, 4, 1e-15);
    EXPECT_TRUE(h->contains(6, 4));
}

// Where the arc's points coincide, one may be an intersection whose twin
// parts them, as for a circle.
TEST_F(Arcs, ACoincidingIntersectionGivesWayToItsTwin) {
    auto* k = new Circle(doc(), at(0, 0), at(1, 0));
    auto* g = new Line(doc(), at(-2, 0), at(2, 0));
    auto* s = new Intersection(doc(), g, k);  // (1, 0), its twin (-1, 0)
    auto* arc = new Arc(doc(), at(1, 0), s, at(1, 1));
    ASSERT_TRUE(arc->valid);
    EXPECT_NEAR(arc->r, 2, 1e-15);
    EXPECT_NEAR(arc->startDegrees(), 180, 1e-12);
}

// A tangent to an arc touches the arc itself or is not valid, as an
// intersection; the half circle has no centre point for it to name.
TEST_F(Arcs, TangentsTouchTheArcOrAreNotValid) {
    auto* upper = new Semicircle(doc(), at(-1, 0), at(1, 0));
    Point* p = at(2, 0);
    // From (2, 0) the unit circle is touched at (1/2, ±√0.75); the first on
    // the right of the way to the centre, upwards.
    auto* t = new Tangent(doc(), p, upper);
    EXPECT_TRUE(t->valid);
    EXPECT_NEAR(t->x2, 0.5, 1e-15);
    EXPECT_NEAR(t->y2, root075, 1e-15);
    EXPECT_FALSE(t->other->valid);
    EXPECT_NEAR(t->other->y2, -root075, 1e-15);
    move(p, -2, 0);  // now the first touches below, the second above
    EXPECT_FALSE(t->valid);
    EXPECT_TRUE(t->other->valid);
    EXPECT_NEAR(t->other->y2, root075, 1e-15);

    auto* whole = new Arc(doc(), at(0, 0), at(1, 0), at(2, 0));
    auto* both = new Tangent(doc(), p, whole);
    EXPECT_TRUE(both->valid && both->other->valid);
}

// Drawn on a 100 x 100 picture, one world unit a pixel (row = 99.5 − y).
class ArcDrawing : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        window.width = 100;
        window.height = 100;
        view.setView(0, 100, 0, 100);
        picture = std::make_unique<BitmapPS>(window);
    }
    void TearDown() override {
        picture.reset();
        ModelTest::TearDown();
    }
    static Point* pixel(int column, int row) { return new Point(doc(), column + 0.5, 99.5 - row); }
    // The inked pixels, with the quadrant each lies in about (50, 50).
    std::set<std::pair<int, int>> drawn(Object& o) {
        picture->clear();
        o.draw(*picture);
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (picture->pixel(x, y) != systemWindowColor) s.insert({x, y});
        return s;
    }
    std::unique_ptr<BitmapPS> picture;
};

TEST_F(ArcDrawing, OnlyItsOwnPartOfTheCircle) {
    Point* m = pixel(50, 50);
    auto* quarter = new Arc(doc(), m, pixel(70, 50), pixel(50, 10));  // right to top on the screen
    auto pixels = drawn(*quarter);
    EXPECT_GT(pixels.size(), 20u);
    for (auto [x, y] : pixels) {
        EXPECT_NEAR(std::hypot(x - 50, y - 50), 20, 0.75) << x << "," << y;
        EXPECT_TRUE(x >= 50 && y <= 50) << "outside the upper right quarter: " << x << "," << y;
    }
    // A tenth of a degree is a pixel or none, never the whole circle.
    const auto round = [](double degrees) {
        const double a = degrees * M_PI / 180;
        return new Point(doc(), 50.5 + 20 * std::cos(a), 49.5 + 20 * std::sin(a));
    };
    auto* sliver = new Arc(doc(), m, round(45), round(45.1));
    EXPECT_LE(drawn(*sliver).size(), 2u);
    // The whole circle when the end lies on the start ray.
    auto* whole = new Arc(doc(), m, pixel(70, 50), pixel(90, 50));
    EXPECT_GT(drawn(*whole).size(), 100u);
    auto* half = new Semicircle(doc(), pixel(30, 50), pixel(70, 50));  // left to right: the upper half
    pixels = drawn(*half);
    for (auto [x, y] : pixels) EXPECT_LE(y, 50) << x << "," << y;
    EXPECT_GT(pixels.size(), 40u);
}

// A picture leaves out what is drawn again exactly as before: an arc of the
// same circle with other ends is not the same.
TEST_F(ArcDrawing, RepeatsLeftOutAreTheSameArcOnly) {
    for (bool skipping : {false, true}) {
        SCOPED_TRACE(skipping);
        picture->clear();
        picture->skipRepeats(skipping);
        for (double end : {1.0, 3.0, 1.0}) picture->sweepD(50, 50, 20, 0, end);
        picture->skipRepeats(false);
        int left = 0;  // the ends of the long arc lie on the left
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 40; ++x) left += picture->pixel(x, y) != systemWindowColor;
        EXPECT_GT(left, 5);
    }
}

}  // namespace
