#include "ModelFixture.h"
#include "model/Arc.h"
#include "model/Circle.h"
#include "model/Image.h"
#include "model/Intersection.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Polygon.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "model/Semicircle.h"
#include "model/UndoHistory.h"
#include "model/Vector.h"

#include <cmath>
#include <functional>
#include <string>

namespace {
constexpr double eps = 1e-12;

using Map = std::function<void(double&, double&)>;

// The mappings of the table, each with its closed form written out by hand.
struct MappingCase {
    const char* name;
    const Kind* kind;
    double number;
    Map expected;
    double scale;
};

// The mirror is y = x / 2, the centre (1, 1), the vector (3, -1).
const MappingCase mappingCases[] = {
    {"reflect", &reflectKind, 0, [](double& x, double& y) { const double ox = x; x = (3 * x + 4 * y) / 5, y = (4 * ox - 3 * y) / 5; }, 1},
    {"pointreflect", &pointReflectKind, 0, [](double& x, double& y) { x = 2 - x, y = 2 - y; }, 1},
    {"rotate 90", &rotateKind, 90, [](double& x, double& y) { const double ox = x; x = 2 - y, y = ox; }, 1},
    {"rotate -45,5", &rotateKind, -45.5,
     [](double& x, double& y) {
         // Turned back by 45.5 degrees about (1, 1): cos and sin of -45.5 degrees, to 16 places.
         const double c = 0.7009092642998509, s = -0.7132504491541816;
         const double u = x - 1, v = y - 1;
         x = 1 + c * u - s * v, y = 1 + s * u + c * v;
     },
     1},
    {"translate", &translateKind, 0, [](double& x, double& y) { x += 3, y -= 1; }, 1},
    {"dilate -2", &dilateKind, -2, [](double& x, double& y) { x = 3 - 2 * x, y = 3 - 2 * y; }, 2},
    {"dilate 0,5", &dilateKind, 0.5, [](double& x, double& y) { x = 0.5 + x / 2, y = 0.5 + y / 2; }, 0.5},
};

class MappingTest : public ModelTest {
protected:
    // What each mapping is made by, as its kind asks for it.
    Object* by(const Kind& kind) {
        if (&kind == &reflectKind) return mirror;
        if (&kind == &translateKind) return shift;
        return centre;
    }
    Object* map(const Kind& kind, Object* original, double number = 0) {
        Object* parents[] = {original, by(kind)};
        return kind.make(doc(), parents, number, 0);
    }
    Point* z = new Point(doc(), 1, 1);
    Point* o = new Point(doc(), 0, 0);
    Point* one = new Point(doc(), 1, 1.0000001);
    Line* mirror = new Line(doc(), o, new Point(doc(), 2, 1));
    Vector* shift = new Vector(doc(), o, new Point(doc(), 3, -1));
    Point* centre = z;
    Point* a = new Point(doc(), 1, 2);
    Point* b = new Point(doc(), 4, 3);
};

void expectAt(double x, double y, double ex, double ey) {
    EXPECT_NEAR(x, ex, 1e-9);
    EXPECT_NEAR(y, ey, 1e-9);
}
}  // namespace

// Every mapping of every family, against the closed forms; the image is of
// its original's family and follows a drag of the original.
TEST_F(MappingTest, EveryMappingOfEveryFamily) {
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(c.name);
        Object* originals[] = {a, new Line(doc(), a, b), new Ray(doc(), a, b), new Segment(doc(), a, b),
                               new Vector(doc(), a, b), new Circle(doc(), a, b)};
        for (Object* original : originals) {
            SCOPED_TRACE(original->type->className);
            Object* image = map(*c.kind, original, c.number);
            ASSERT_TRUE(image->valid);
            EXPECT_EQ(image->type, c.kind);
            double ax = a->x, ay = a->y, bx = b->x, by = b->y;
            c.expected(ax, ay);
            c.expected(bx, by);
            if (auto* p = dynamic_cast<Pointprim*>(image)) {
                expectAt(p->x, p->y, ax, ay);
            } else if (auto* l = dynamic_cast<Lineprim*>(image)) {
                expectAt(l->x1, l->y1, ax, ay);
                expectAt(l->x2, l->y2, bx, by);
                EXPECT_NEAR(l->length, c.scale * std::sqrt(10.0), 1e-9);
                // The same family: a segment's image is a segment and no vector, and so on.
                EXPECT_EQ(dynamic_cast<Vector*>(l) != nullptr, dynamic_cast<Vector*>(original) != nullptr);
                EXPECT_EQ(dynamic_cast<Segment*>(l) != nullptr, dynamic_cast<Segment*>(original) != nullptr);
                EXPECT_EQ(dynamic_cast<Ray*>(l) != nullptr, dynamic_cast<Ray*>(original) != nullptr);
                EXPECT_EQ(dynamic_cast<Line*>(l) != nullptr, dynamic_cast<Line*>(original) != nullptr);
            } else {
                auto* k = dynamic_cast<Circle*>(image);
                ASSERT_NE(k, nullptr);
                expectAt(k->cx, k->cy, ax, ay);
                EXPECT_NEAR(k->r, c.scale * std::sqrt(10.0), 1e-9);
            }
        }
        doc().objects.clear();
        doc().counters.reset();
        z = centre = new Point(doc(), 1, 1);
        o = new Point(doc(), 0, 0);
        mirror = new Line(doc(), o, new Point(doc(), 2, 1));
        shift = new Vector(doc(), o, new Point(doc(), 3, -1));
        a = new Point(doc(), 1, 2);
        b = new Point(doc(), 4, 3);
    }
}

// The image of an image, and a drag of the original, the mirror, the centre
// or the vector: everything follows.
TEST_F(MappingTest, CompositionAndDragsFollow) {
    auto* reflected = static_cast<Pointprim*>(map(reflectKind, a));       // (2.2, -0.4)
    auto* turned = static_cast<Pointprim*>(map(rotateKind, reflected, 90));  // about (1, 1): (2.4, 2.2)
    auto* shifted = static_cast<Pointprim*>(map(translateKind, turned));  // (5.4, 1.2)
    expectAt(turned->x, turned->y, 2.4, 2.2);
    expectAt(shifted->x, shifted->y, 5.4, 1.2);
    const auto drag = [](Point* p, double x, double y) {
        p->setPosition(x, y);
        doc().objects.recomputeDependants(p);
    };
    drag(a, 3, 0);  // reflected (1.8, 2.4), turned about (1, 1): (-0.4, 1.8), shifted (2.6, 0.8)
    expectAt(shifted->x, shifted->y, 2.6, 0.8);
    drag(z, 0, 0);  // turned about the origin: (-2.4, 1.8), shifted (0.6, 0.8)
    expectAt(shifted->x, shifted->y, 0.6, 0.8);
    drag(static_cast<Point*>(shift->p2), 0, 5);  // shifted by (0, 5): (-2.4, 6.8)
    expectAt(shifted->x, shifted->y, -2.4, 6.8);
    drag(static_cast<Point*>(mirror->p2), 0, 2);  // mirror the y axis: reflected (-3, 0), turned (0, -3)
    expectAt(shifted->x, shifted->y, 0, 2);
    // A mirror of two coincident points is no line: nothing after it is valid.
    drag(static_cast<Point*>(mirror->p2), 0, 0);
    EXPECT_FALSE(reflected->valid);
    EXPECT_FALSE(shifted->valid);
    drag(static_cast<Point*>(mirror->p2), 1, 0);
    EXPECT_TRUE(shifted->valid);
}

// An image line meets an image circle where the images of the original
// meeting points lie, the first as the first: the order along a line is
// kept by every mapping. Two circles' meeting points are told apart left and
// right, which a reflection turns over, so there the twins swap; a rotation
// keeps them.
TEST_F(MappingTest, ImagesOfMeetingPointsAndTheirTwins) {
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 2, 0));
    auto* g = new Line(doc(), new Point(doc(), -3, 1), new Point(doc(), 3, 1.5));
    auto* k2 = new Circle(doc(), new Point(doc(), 1, 1), new Point(doc(), 3, 2));
    auto* onLine = new Intersection(doc(), g, k);
    auto* onCircles = new Intersection(doc(), k, k2);
    ASSERT_TRUE(onLine->valid && onLine->other->valid && onCircles->valid && onCircles->other->valid);
    struct {
        const Kind* kind;
        double number;
        bool swapsCircles;
    } cases[] = {{&reflectKind, 0, true}, {&rotateKind, 60, false}, {&dilateKind, -2, false},
                 {&pointReflectKind, 0, false}, {&translateKind, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind->keyword);
        auto* s = new Intersection(doc(), map(*c.kind, g, c.number), map(*c.kind, k, c.number));
        auto* imageOfFirst = static_cast<Pointprim*>(map(*c.kind, onLine, c.number));
        auto* imageOfTwin = static_cast<Pointprim*>(map(*c.kind, onLine->other, c.number));
        expectAt(s->x, s->y, imageOfFirst->x, imageOfFirst->y);
        expectAt(s->other->x, s->other->y, imageOfTwin->x, imageOfTwin->y);

        auto* t = new Intersection(doc(), map(*c.kind, k, c.number), map(*c.kind, k2, c.number));
        auto* first = static_cast<Pointprim*>(map(*c.kind, c.swapsCircles ? static_cast<Object*>(onCircles->other) : onCircles, c.number));
        expectAt(t->x, t->y, first->x, first->y);
        // The image point carries further constructions: a midpoint of two images.
        auto* m = new Middle(doc(), imageOfFirst, imageOfTwin);
        expectAt(m->x, m->y, (imageOfFirst->x + imageOfTwin->x) / 2, (imageOfFirst->y + imageOfTwin->y) / 2);
    }
}

// An arc's image is the arc of the images: it holds the image of a point on
// the original arc and not that of a point off it, so a reflection, which
// turns the sense round, must run it from the image of the end. A polygon's
// image runs through its corners' images; its area, counter-clockwise
// positive, changes sign under a reflection alone.
TEST_F(MappingTest, ArcsHalfCirclesAndPolygons) {
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(c.name);
        auto* m = new Point(doc(), 2, 1);
        auto* arc = new Arc(doc(), m, a, b);  // from (1, 2) about (2, 1) to the ray through (4, 3)
        auto* half = new Semicircle(doc(), a, b);
        struct {
            Arcprim* original;
            double onX, onY, offX, offY;
        } arcs[] = {
            // From 135 degrees the long way round to 45: (2 - sqrt 2, 1) at 180 lies
            // on it, (2, 1 + sqrt 2) at 90 does not.
            {arc, 2 - std::sqrt(2.0), 1, 2, 1 + std::sqrt(2.0)},
            // Left of A to B: about (2.5, 2.5) with radius sqrt(2.5), up the perpendicular (-1, 3).
            {half, 2.5 - 0.5, 2.5 + 1.5, 2.5 + 0.5, 2.5 - 1.5},
        };
        for (const auto& one : arcs) {
            SCOPED_TRACE(one.original->type->className);
            auto* image = dynamic_cast<Arcprim*>(map(*c.kind, one.original, c.number));
            ASSERT_NE(image, nullptr);
            ASSERT_TRUE(image->valid);
            double onX = one.onX, onY = one.onY, offX = one.offX, offY = one.offY, mx = one.original->cx,
                   my = one.original->cy;
            c.expected(onX, onY);
            c.expected(offX, offY);
            c.expected(mx, my);
            expectAt(image->cx, image->cy, mx, my);
            EXPECT_NEAR(image->r, c.scale * one.original->r, 1e-9);
            EXPECT_NEAR(image->sweep, one.original->sweep, 1e-12);
            EXPECT_TRUE(image->contains(onX, onY));
            EXPECT_FALSE(image->contains(offX, offY));
        }
        Object* corners[] = {a, b, m};
        auto* triangle = new Polygon(doc(), corners);
        auto* image = dynamic_cast<Polygon*>(map(*c.kind, triangle, c.number));
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->corners.size(), 3u);
        double x[] = {1, 4, 2}, y[] = {2, 3, 1};
        for (int i = 0; i < 3; ++i) {
            c.expected(x[i], y[i]);
            auto* corner = static_cast<Pointprim*>(image->corners[std::size_t(i)]);
            EXPECT_EQ(corner->type, c.kind);
            expectAt(corner->x, corner->y, x[i], y[i]);
        }
        // The shoelace of the corners as mapped by hand.
        const double area = ((x[0] * y[1] - x[1] * y[0]) + (x[1] * y[2] - x[2] * y[1]) + (x[2] * y[0] - x[0] * y[2])) / 2;
        EXPECT_NEAR(image->area(), area, 1e-9);
        EXPECT_EQ(area < 0, (triangle->area() < 0) != (c.kind == &reflectKind));
        // A corner mapped before is taken, not mapped again.
        auto* again = dynamic_cast<Polygon*>(map(*c.kind, triangle, c.number));
        EXPECT_EQ(again->corners, image->corners);
    }
}

TEST_F(MappingTest, NamesTakeAPrime) {
    a->setName("A");
    Object* first = map(reflectKind, a);
    EXPECT_STREQ(first->name.c_str(), "A'");
    EXPECT_STREQ(map(rotateKind, first, 30)->name.c_str(), "A''");
    // "A'" is taken: the family's name instead.
    const std::string taken = map(dilateKind, a, 2)->name.c_str();
    EXPECT_NE(taken, "A'");
    EXPECT_EQ(taken.rfind(messageText(a->type->names->prefix), 0), 0u) << taken;
    // A name that a prime would make too long for a file.
    b->setName(std::string(MAX_NAME_CHARACTERS, 'b').c_str());
    const std::string tooLong = map(reflectKind, b)->name.c_str();
    EXPECT_EQ(tooLong.find('\''), std::string::npos) << tooLong;
    auto* s = new Segment(doc(), a, b);
    s->setName("s");
    EXPECT_STREQ(map(translateKind, s)->name.c_str(), "s'");
}

// The figure of fifty objects of the current colour maps in one step, each
// once, and one undo takes all of it back.
TEST_F(MappingTest, FigureMapsInOneStep) {
    // The mirror and the model image in another colour; a point already mapped.
    for (Object* o = doc().objects.head; o; o = o->next) o->color = 1;
    map(reflectKind, a);
    int figure = 1;
    Point* previous = new Point(doc(), 0.5, 0);
    for (int i = 1; i < 25; ++i) {
        auto* p = new Point(doc(), 0.5 + i, i % 3);
        new Segment(doc(), previous, p);
        previous = p;
        figure += 2;
    }
    new Circle(doc(), previous, z);  // z is of the other colour: not mapped, but the circle is
    ++figure;
    previous->hidden = 1;  // not visible: not mapped
    --figure;
    new Point(doc(), 9, 9);
    ++figure;
    ASSERT_EQ(figure, 50);
    std::size_t before = 0;
    for (Object* o = doc().objects.head; o; o = o->next) ++before;
    int made = 0;
    {
        UndoScope step(doc().undo);
        made = mapFigure(doc());
    }
    EXPECT_EQ(made, 50);
    std::size_t after = 0, mirrored = 0;
    for (Object* o = doc().objects.head; o; o = o->next) {
        ++after;
        if (o->type == &reflectKind) ++mirrored;
    }
    EXPECT_EQ(after, before + 50);
    EXPECT_EQ(mirrored, 51u);
    // Once mapped, mapped again by nothing.
    EXPECT_EQ(mapFigure(doc()), 0);
    ASSERT_TRUE(doc().undo.undo());
    std::size_t undone = 0;
    for (Object* o = doc().objects.head; o; o = o->next) ++undone;
    EXPECT_EQ(undone, before);
}
