// Measurements against values worked out by hand, their German numbers, and
// their labels: shown only while what they measure is there, moved without
// moving it, kept in the file.
#include "ModelFixture.h"
#include "files/ConstructionFile.h"
#include "model/Arc.h"
#include "model/Circle.h"
#include "model/Polygon.h"
#include "model/RegularPolygon.h"
#include "model/Semicircle.h"
#include "model/Intersection.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/Measurement.h"
#include "model/NumberText.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "model/UndoHistory.h"
#include "model/Vector.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {
// Sets the program's decimals for its life.
class Decimals {
public:
    explicit Decimals(int d) : saved(measureDecimals) { measureDecimals = d; }
    ~Decimals() { measureDecimals = saved; }

private:
    int saved;
};

std::string label(const Measurement& m) {
    char text[640];
    return m.labelText(text, sizeof text);
}

void moveTo(Point* p, double x, double y) {
    p->setPosition(x, y);
    doc().objects.recomputeDependants(p);
}

Point* named(double x, double y, const char* name) {
    auto* p = new Point(doc(), x, y);
    p->setName(name);
    return p;
}
}  // namespace

TEST(NumberText, GermanFormTable) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159, 2, "3,14"},      {3.14159, 0, "3"},         {-3.14159, 3, "\u22123,142"},
        {2.5, 2, "2,5"},           {12.5, 6, "12,5"},         {2, 6, "2"},
        {-1, 2, "\u22121"},        {-0.001, 2, "0"},          {0.000123456, 6, "0,000123"},
        {1e-9, 6, "0"},            {1234567.891, 2, "1234567,89"}, {999999999999.4, 0, "999999999999"},
        {1.5e13, 2, "1,5\u00b710^13"}, {-2.5e15, 1, "\u22122,5\u00b710^15"},
        // Rounding carries the mantissa over to the next power.
        {9.999e12, 2, "1\u00b710^13"},
        // Decimals out of range are held to 0..6.
        {1.23456789, 9, "1,234568"}, {1.6, -1, "2"},
    };
    for (const Case& c : cases) {
        char out[64];
        EXPECT_STREQ(formatNumber(c.value, c.decimals, out, sizeof out), c.text) << c.value << " " << c.decimals;
    }
}

using MeasurementTest = ModelTest;

// Each measure against a value worked out by hand, labelled as on the sheet.
TEST_F(MeasurementTest, ValuesAndLabelsTable) {
    Decimals two(2);
    Point* a = named(0, 0, "A");
    Point* b = named(3, 2, "B");
    Point* p = named(1, 3, "P");
    Point* m = named(1, 1, "M");
    Point* q = named(4, 5, "Q");
    auto* s = new Segment(doc(), a, b);
    auto* v = new Vector(doc(), b, a);
    auto* g = new Line(doc(), a, m);
    g->setName("g");
    auto* k = new Circle(doc(), m, q);  // r = 5
    struct Case {
        Measurement* made;
        double value;
        const char* text;
    } cases[] = {
        {new Measurement(doc(), Measure::Length, s, nullptr), std::sqrt(13.0), "|AB| = 3,61"},
        {new Measurement(doc(), Measure::Length, v, nullptr), std::sqrt(13.0), "|BA| = 3,61"},
        {new Measurement(doc(), Measure::Distance, p, q), 3.605551275463989, "|PQ| = 3,61"},
        // P(1, 3) from the line y = x: |1 − 3| / √2.
        {new Measurement(doc(), Measure::PointLine, p, g), std::sqrt(2.0), "d(P, g) = 1,41"},
        {new Measurement(doc(), Measure::Radius, k, nullptr), 5, "r = 5"},
        {new Measurement(doc(), Measure::Perimeter, k, nullptr), 10 * std::numbers::pi, "u = 31,42"},
        {new Measurement(doc(), Measure::Area, k, nullptr), 25 * std::numbers::pi, "A = 78,54"},
        {new Measurement(doc(), Measure::Coordinates, named(2.5, -1, "R"), nullptr), 2.5, "R(2,5 | \u22121)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(c.made->valid);
        EXPECT_NEAR(c.made->value, c.value, 1e-12);
        EXPECT_EQ(label(*c.made), c.text);
    }
    // Polygons and arcs: the triangle A(0, 0), (4, 0), (0, 3) has sides 4, 3
    // and 5; a quarter of the circle of radius 2 is π long, half the unit circle too.
    Object* triangle[] = {a, named(4, 0, "T"), named(0, 3, "U")};
    auto* poly = new Polygon(doc(), triangle);
    auto* square = new RegularPolygon(doc(), a, named(2, 0, "E"), 4);
    auto* quarter = new Arc(doc(), a, named(2, 0, "F"), named(0, 5, "G"));
    auto* half = new Semicircle(doc(), named(-1, 0, "H"), named(1, 0, "I"));
    const Case more[] = {
        {new Measurement(doc(), Measure::Perimeter, poly, nullptr), 12, "u = 12"},
        {new Measurement(doc(), Measure::Area, poly, nullptr), 6, "A = 6"},
        {new Measurement(doc(), Measure::Perimeter, square, nullptr), 8, "u = 8"},
        {new Measurement(doc(), Measure::Area, square, nullptr), 4, "A = 4"},
        {new Measurement(doc(), Measure::Length, quarter, nullptr), std::numbers::pi, "b = 3,14"},
        {new Measurement(doc(), Measure::Length, half, nullptr), std::numbers::pi, "b = 3,14"},
        {new Measurement(doc(), Measure::Radius, quarter, nullptr), 2, "r = 2"},
    };
    for (const Case& c : more) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(c.made->valid);
        EXPECT_NEAR(c.made->value, c.value, 1e-12);
        EXPECT_EQ(label(*c.made), c.text);
    }
    // What a kind cannot measure is refused: a line's length, an arc's area.
    Object* line[] = {g};
    Object* arc[] = {quarter};
    EXPECT_NE(lengthMeasureKind.refusal(line), 0);
    EXPECT_EQ(lengthMeasureKind.refusal(arc), 0);
    EXPECT_NE(areaMeasureKind.refusal(arc), 0);
    EXPECT_NE(perimeterMeasureKind.refusal(arc), 0);

    // A point on the line is at no distance; the setting changes every label.
    moveTo(p, -2, -2);
    Decimals four(4);
    EXPECT_EQ(label(*cases[3].made), "d(P, g) = 0");
    EXPECT_EQ(label(*cases[0].made), "|AB| = 3,6056");
    EXPECT_EQ(label(*cases[6].made), "A = 78,5398");
}

// A drag's recompute brings the number along in the same step; a measure of
// what is not there is not shown or picked, and returns with it.
TEST_F(MeasurementTest, FollowsTheDragAndHidesWhileInvalid) {
    Point* a = named(0, 0, "A");
    Point* b = named(1, 0, "B");
    Point* c = named(0, 1, "C");
    Point* d = named(1, 1, "D");
    auto* g = new Line(doc(), a, b);
    auto* h = new Line(doc(), c, d);
    moveTo(d, 1, 2);  // h: y = 1 + x meets g at (−1, 0)
    auto* s = new Intersection(doc(), g, h);
    s->setName("S");
    auto* at = new Measurement(doc(), Measure::Coordinates, s, nullptr);
    auto* len = new Measurement(doc(), Measure::Distance, a, d);
    EXPECT_EQ(label(*at), "S(\u22121 | 0)");
    moveTo(d, 1, 1);  // parallel: no intersection
    EXPECT_FALSE(at->valid);
    EXPECT_NEAR(len->value, std::sqrt(2.0), 1e-12);
    Object* found = nullptr;
    double lx = -1 + 10 * view.pixelSize, ly = -16 * view.pixelSize;  // its default place, below S
    EXPECT_EQ(pickNewest(lx, ly, found, KIND_MOVABLE), 0u);
    moveTo(d, 1, 2);
    EXPECT_TRUE(at->valid);
    EXPECT_EQ(pickNewest(lx, ly, found, KIND_MOVABLE), 1u);
    EXPECT_EQ(found, at);
}

// The label is dragged like a point: what it measures stays, the label keeps
// its distance from it when that moves, and undo, the file and a zoom keep it.
TEST_F(MeasurementTest, LabelMovesAloneAndKeepsItsPlace) {
    Point* a = named(0, 0, "A");
    Point* b = named(0.4, 0, "B");
    auto* s = new Segment(doc(), a, b);
    auto* m = new Measurement(doc(), Measure::Length, s, nullptr);
    // Its default place: from 4 pixels right of the middle, 12 above it.
    const double px = view.pixelSize;
    EXPECT_EQ(m->distance(0.2 + 10 * px, 12 * px), 0);
    EXPECT_NEAR(m->distance(0.2, 12 * px), 4 * px, 1e-12);
    {
        UndoScope step(doc().undo);
        doc().undo.noteMove(m);
        m->dragTo(0.5, 0.3);
        doc().objects.recomputeDependants(m);
    }
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(b->x, 0.4);
    EXPECT_NEAR(m->distance(0.5, 0.3), 0, 1e-12);
    EXPECT_GT(m->distance(0.2 + 10 * px, 12 * px), 0);
    moveTo(b, 0.4, 0.2);  // the middle moves up by 0.1, and the label with it
    EXPECT_NEAR(m->distance(0.5, 0.4), 0, 1e-12);
    EXPECT_GT(m->distance(0.5, 0.3), 0.05);

    const std::string text = constructionText(doc());
    EXPECT_NE(text.find("\"Messung_1\"(offset:"), std::string::npos) << text;
    doc().objects.clear();
    ASSERT_EQ(readConstructionText(doc(), text).result, LoadResult::Loaded);
    const auto objectLines = [](const std::string& t) { return t.substr(t.find("*/")); };
    EXPECT_EQ(objectLines(constructionText(doc())), objectLines(text));
    auto* read = static_cast<Measurement*>(doc().objects.find("Messung_1"));
    ASSERT_NE(read, nullptr);
    EXPECT_NEAR(read->distance(0.5, 0.4), 0, 1e-5);

    // In pixels from its object: after a zoom it stands as far from it on the
    // screen, the middle (0.2, 0.1) being where it was.
    const double before = read->offsetX;
    view.pixelSize *= 2;
    EXPECT_NEAR(read->distance(0.2 + 0.3 * 2, 0.1 + 0.3 * 2), 0, 1e-5);
    EXPECT_EQ(read->offsetX, before);
}

// Held anywhere on the label, it keeps that hold while dragged: no jump.
TEST_F(MeasurementTest, LabelKeepsWhereItIsHeld) {
    Point* a = named(0, 0, "A");
    auto* m = new Measurement(doc(), Measure::Coordinates, a, nullptr);
    const double px = view.pixelSize;
    const double hx = 30 * px, hy = -16 * px;  // within "A(0 | 0)", 26 pixels from its left end
    ASSERT_EQ(m->distance(hx, hy), 0);
    m->grabbedAt(hx, hy);
    m->dragTo(hx, hy);
    EXPECT_NEAR(m->offsetX, 0, 1e-9);
    EXPECT_NEAR(m->offsetY, 0, 1e-9);
    m->dragTo(hx + 0.1, hy + 0.2);
    EXPECT_NEAR(m->offsetX, 0.1 / px, 1e-9);
    EXPECT_NEAR(m->offsetY, -0.2 / px, 1e-9);
    EXPECT_EQ(a->x, 0);
}

TEST_F(MeasurementTest, DragIsUndoneAsOneStep) {
    Point* a = named(0, 0, "A");
    auto* m = new Measurement(doc(), Measure::Coordinates, a, nullptr);
    {
        UndoScope step(doc().undo);
        doc().undo.noteMove(m);
        m->dragTo(0.5, 0.5);
    }
    EXPECT_NE(m->offsetX, 0);
    doc().undo.undo();
    EXPECT_EQ(m->offsetX, 0);
    EXPECT_EQ(m->offsetY, 0);
    EXPECT_EQ(a->x, 0);
    doc().undo.redo();
    EXPECT_NEAR(m->distance(0.5, 0.5), 0, 1e-12);
}

// Offsets that cannot be read refuse the line; a label at its place writes none.
TEST_F(MeasurementTest, OffsetOptionIsStrict) {
    Point* a = named(0, 0, "A");
    auto* m = new Measurement(doc(), Measure::Coordinates, a, nullptr);
    EXPECT_EQ(constructionText(doc()).find("offset"), std::string::npos);
    for (const char* bad : {"offset:", "offset:1", "offset:1:", "offset:x:2", "offset:1:2:3", "offset:inf:0", "offset:1;2"})
        EXPECT_FALSE(m->readOption(bad)) << bad;
    EXPECT_TRUE(m->readOption("offset:-3.5:1e2"));
    EXPECT_EQ(m->offsetX, -3.5);
    EXPECT_EQ(m->offsetY, 100);
}
