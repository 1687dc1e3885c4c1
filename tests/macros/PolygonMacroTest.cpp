// A macro that records a regular polygon, a radius circle about one of its
// corners and a polygon through others, and builds them again elsewhere.
#include "macros/Macro.h"
#include "macros/MacroList.h"
#include "model/Point.h"
#include "model/Polygon.h"
#include "model/RadiusCircle.h"
#include "model/RegularPolygon.h"
#include "tests/macros/MacroFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using PolygonMacros = Macros;

// The expected step texts come from the objects' own io writers and are compared with what define
// stored, in order and number. The macro then runs on c and d, and the objects it appends are
// checked by position, by their links to each other and by coordinates worked out by hand. The
// four further corners belong to the hexagon: they have no step of their own, yet appear as
// objects in the list.
const double r3 = std::sqrt(3.0);

TEST_F(PolygonMacros, RecordedAndReplayedOnTwoOtherPoints) {
    Point* a = new Point(doc(), -0.8, -0.4);
    Point* b = new Point(doc(), -0.6, -0.4);
    auto* hexagon = new RegularPolygon(doc(), a, b, 6);
    auto* k = new RadiusCircle(doc(), static_cast<Pointprim*>(hexagon->further[1]), 0.3);
    Object* corners[] = {a, hexagon->further[0], hexagon->further[2]};
    auto* v = new Polygon(doc(), corners);
    v->color = 1;
    std::vector<std::string> lines;
    // Only k and v are picked as results, so the hexagon and its corners are expected as hidden
    // steps. The flags are set just while the lines are written and cleared again before define
    // runs.
    hexagon->hidden = 1;
    for (Object* c : hexagon->further) c->hidden = 1;
    for (Object* o : std::initializer_list<Object*>{hexagon, k, v}) lines.push_back(o->io()->write(*o));
    hexagon->hidden = 0;
    for (Object* c : hexagon->further) c->hidden = 0;

    // The circle at its right, the polygon at the middle of its first side.
    define({a, b}, {{k, k->cx + 0.3, k->cy}, {v, -0.65, -0.4 + 0.05 * r3}}, "Sechseck");
    ASSERT_NE(macroList, nullptr);
    std::vector<std::string> steps;
    for (ConstructionStep* s = macroList->steps; s; s = s->next) steps.push_back(s->text.c_str());
    EXPECT_EQ(steps, lines) << "the hexagon and its corners recorded hidden";

    Point* c = new Point(doc(), 0, 0);
    Point* d = new Point(doc(), 0.2, 0);
    Object* before = doc().objects.tail;
    command(10000);
    clickAt(c);
    clickAt(d);
    std::vector<Object*> made;
    for (Object* o = before->next; o; o = o->next) made.push_back(o);
    // Hexagon, its four further corners, circle, polygon: three steps make seven objects. Stopping
    // here on a wrong count keeps the fixed indices up to 6 below in range.
    ASSERT_EQ(made.size(), 1u + 4 + 1 + 1);
    auto* h = dynamic_cast<RegularPolygon*>(made[0]);
    ASSERT_NE(h, nullptr);
    // The clicks stand in for a and b in the order given to define.
    EXPECT_EQ(h->a, c);
    EXPECT_EQ(h->b, d);
    EXPECT_TRUE(h->hidden);
    // The hexagon on (0, 0), (0.2, 0), by hand.
    const double x[] = {0.3, 0.2, 0, -0.1}, y[] = {0.1 * r3, 0.2 * r3, 0.2 * r3, 0.1 * r3};
    for (int i = 0; i < 4; ++i) {
        auto* corner = static_cast<Pointprim*>(h->further[i]);
        EXPECT_EQ(made[1 + i], corner);
        EXPECT_NEAR(corner->x, x[i], 1e-12) << i;
        EXPECT_NEAR(corner->y, y[i], 1e-12) << i;
        EXPECT_TRUE(corner->hidden) << i;
    }
    auto* circle = dynamic_cast<RadiusCircle*>(made[5]);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->center, h->further[1]);
    // Compared exactly, since the radius is a stored number and not measured between points.
    EXPECT_EQ(circle->r, 0.3);
    EXPECT_FALSE(circle->hidden);
    auto* polygon = dynamic_cast<Polygon*>(made[6]);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->corners, (std::vector<Object*>{c, h->further[0], h->further[2]}));
    EXPECT_EQ(polygon->color, 1);
    EXPECT_FALSE(polygon->hidden);
    // With one corner at the origin the area is half the cross product of the other two, (0.3, 0.1
    // * r3) and (0, 0.2 * r3), which gives 0.03 * r3.
    EXPECT_NEAR(polygon->area(), 0.5 * std::fabs(0.3 * 0.2 * r3 - 0.1 * r3 * 0), 1e-12);
}

}  // namespace
