// A macro recording arcs, a half circle and their intersection, replayed on
// other points: the steps are the arcs' own file lines, and the replay builds
// them anew with the same point on both arcs and the same one off them.
#include "model/Arc.h"
#include "model/Intersection.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Semicircle.h"
#include "tests/macros/MacroFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

TEST_F(Macros, ArcsAndTheirIntersectionAreRecordedAndReplayed) {
    Point* a = new Point(doc(), 0, 0);
    Point* b = new Point(doc(), 0.5, 0);
    Point* c = new Point(doc(), 0, 0.5);
    Point* d = new Point(doc(), 0.5, 0.5);
    // The arc about a from b to 45°, the lower half circle over dc: their
    // circles meet at c, beyond the arc, and at (0.4, 0.3) on both.
    auto* arc = new Arc(doc(), a, b, d);
    auto* half = new Semicircle(doc(), d, c);
    auto* s = new Intersection(doc(), arc, half);
    Pointprim* on = s->valid ? static_cast<Pointprim*>(s) : s->other;
    ASSERT_TRUE(on->valid);
    ASSERT_FALSE((on == s ? static_cast<Pointprim*>(s->other) : s)->valid);
    ASSERT_NEAR(on->x, 0.4, 1e-15);
    ASSERT_NEAR(on->y, 0.3, 1e-15);
    std::vector<std::string> lines;
    for (Object* o : std::initializer_list<Object*>{arc, half, s}) lines.push_back(o->io()->write(*o));

    define({a, b, c, d}, {{arc, 0.5 * std::cos(0.4), 0.5 * std::sin(0.4)}, {half, 0.25, 0.25}, {on, 0.4, 0.3}},
           "Bögen", false);
    ASSERT_NE(macroList, nullptr);
    std::vector<std::string> steps;
    for (ConstructionStep* step = macroList->steps; step; step = step->next) steps.push_back(step->text.c_str());
    EXPECT_EQ(steps, lines);

    // The same figure at 0.8 times the size, moved to (0.2, -0.6).
    const auto placed = [](double x, double y) { return new Point(doc(), 0.2 + 0.8 * x, -0.6 + 0.8 * y); };
    Point* points[] = {placed(0, 0), placed(0.5, 0), placed(0, 0.5), placed(0.5, 0.5)};
    Object* last = doc().objects.tail;
    command(10000);
    for (Point* p : points) clickAt(p);
    std::vector<Object*> made;
    for (Object* o = last->next; o; o = o->next) made.push_back(o);
    ASSERT_EQ(made.size(), 4u);  // with the twin
    auto* arc2 = dynamic_cast<Arc*>(made[0]);
    auto* half2 = dynamic_cast<Semicircle*>(made[1]);
    ASSERT_NE(arc2, nullptr);
    ASSERT_NE(half2, nullptr);
    EXPECT_EQ(arc2->center, points[0]);
    EXPECT_NEAR(arc2->r, 0.4, 1e-15);
    EXPECT_NEAR(arc2->sweepDegrees(), 45, 1e-12);
    EXPECT_EQ(half2->a, points[3]);
    EXPECT_NEAR(half2->r, 0.2, 1e-15);
    auto* target = static_cast<Pointprim*>(on == s ? made[2] : made[3]);
    auto* beyond = static_cast<Pointprim*>(on == s ? made[3] : made[2]);
    EXPECT_TRUE(target->valid);
    EXPECT_NEAR(target->x, 0.52, 1e-15);
    EXPECT_NEAR(target->y, -0.36, 1e-15);
    EXPECT_FALSE(beyond->valid);
}

}  // namespace
