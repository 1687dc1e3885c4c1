#include "bench/BenchConstructions.h"

#include "model/AngleBisector.h"
#include "model/Arc.h"
#include "model/Circle.h"
#include "model/Compounds.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Kind.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Measurement.h"
#include "model/Middle.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Polygon.h"
#include "model/RadiusCircle.h"
#include "model/RegularPolygon.h"
#include "model/Ray.h"
#include "model/PerpBisector.h"
#include "model/Segment.h"
#include "model/Semicircle.h"
#include "model/Tangent.h"
#include "model/Vector.h"
#include "tools/ProgramState.h"
#include "ui/DrawThreads.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Each group is a triangle of the previous chain point and two corners of
// a square: its medians (segments of midpoints) meet in the centroid, which
// continues the chain, so every object follows the moved point and stays
// well defined.
namespace {
// Groups anchored on fixed points of a grid over the view, each following
// the moved point through a midpoint a quarter of the way: every object
// moves, and lines, circles and marks stay spread over the window.
Point* buildSpread(int n) {
    Point* moved = new Point(doc(), 0.1, 0.2);
    const int groups = std::max(1, n / 11);
    const int columns = std::max(1, int(std::sqrt(groups * 1.25)));
    const int rows = (groups + columns - 1) / columns;
    for (int k = 0; doc().objects.count() < n; ++k) {
        const int i = k % columns, j = (k / columns) % rows;
        const double x = -1.4 + 2.8 * (i + 0.5) / columns, y = -1.1 + 2.2 * (j + 0.5) / rows;
        auto* anchor = new Point(doc(), x, y);
        anchor->kind &= ~KIND_MOVABLE;  // only the moved point can be grabbed
        auto* half = new Middle(doc(), moved, anchor);
        auto* m = new Middle(doc(), half, anchor);
        auto* q = new Middle(doc(), m, anchor);
        new Segment(doc(), anchor, m);
        auto* c = new Circle(doc(), m, q);
        auto* l = new Line(doc(), m, anchor);
        new Intersection(doc(), l, c);
        auto* s = new Segment(doc(), q, half);
        new Ray(doc(), q, moved);
        makeParallel(anchor, s);
    }
    return moved;
}

// Spread as above, each group of fifteen with eleven of the new kinds: the
// tangents from the moved point come and go as it passes their circles.
Point* buildBisectors(int n) {
    Point* moved = new Point(doc(), 0.1, 0.2);
    const int groups = std::max(1, n / 15);
    const int columns = std::max(1, int(std::sqrt(groups * 1.25)));
    const int rows = (groups + columns - 1) / columns;
    for (int k = 0; doc().objects.count() < n; ++k) {
        const int i = k % columns, j = (k / columns) % rows;
        const double x = -1.4 + 2.8 * (i + 0.5) / columns, y = -1.1 + 2.2 * (j + 0.5) / rows;
        auto* anchor = new Point(doc(), x, y);
        anchor->kind &= ~KIND_MOVABLE;
        auto* half = new Middle(doc(), moved, anchor);
        auto* q = new Middle(doc(), half, anchor);
        auto* c = new Circle(doc(), anchor, q);
        new PerpBisector(doc(), half, anchor);
        new PerpBisector(doc(), q, moved);
        new AngleBisector(doc(), anchor, half, moved);
        new AngleBisector(doc(), moved, anchor, q);
        new Tangent(doc(), half, c);
        new Tangent(doc(), moved, c);
        new Vector(doc(), anchor, half);
        new Vector(doc(), half, moved);
        new Vector(doc(), q, moved);
    }
    return moved;
}

// Groups on a grid over the view, as the spread shape's: a point follows the
// moved one a sixteenth of the way from a fixed anchor, a regular hexagon
// stands on the two, a radius circle about the point and a polygon through
// anchor and hexagon corners. Every object moves; the hexagons keep to their
// cells, as the polygons of a drawing do.
Point* buildPolygons(int n) {
    Point* moved = new Point(doc(), 0.1, 0.2);
    const int groups = std::max(1, n / 12);
    const int columns = std::max(1, int(std::sqrt(groups * 1.25)));
    const int rows = (groups + columns - 1) / columns;
    for (int k = 0; doc().objects.count() < n; ++k) {
        const int i = k % columns, j = (k / columns) % rows;
        const double x = -1.4 + 2.8 * (i + 0.5) / columns, y = -1.1 + 2.2 * (j + 0.5) / rows;
        auto* anchor = new Point(doc(), x, y);
        anchor->kind &= ~KIND_MOVABLE;  // only the moved point can be grabbed
        Pointprim* m = moved;
        for (int halves = 0; halves < 4; ++halves) m = new Middle(doc(), m, anchor);
        auto* hexagon = new RegularPolygon(doc(), anchor, m, 6);
        new RadiusCircle(doc(), m, 0.01);
        Object* outline[] = {anchor, hexagon->further[1], hexagon->further[3]};
        new Polygon(doc(), outline);
    }
    return moved;
}

// Spread as above, each group of sixteen with eleven arcs, half circles,
// their intersections and a point on one: the arcs' sweeps and the
// intersections on them change as the moved point passes.
Point* buildArcs(int n) {
    Point* moved = new Point(doc(), 0.1, 0.2);
    const int groups = std::max(1, n / 16);
    const int columns = std::max(1, int(std::sqrt(groups * 1.25)));
    const int rows = (groups + columns - 1) / columns;
    for (int k = 0; doc().objects.count() < n; ++k) {
        const int i = k % columns, j = (k / columns) % rows;
        const double x = -1.4 + 2.8 * (i + 0.5) / columns, y = -1.1 + 2.2 * (j + 0.5) / rows;
        auto* anchor = new Point(doc(), x, y);
        auto* beside = new Point(doc(), x + 0.05, y + 0.03);
        anchor->kind &= ~KIND_MOVABLE;
        beside->kind &= ~KIND_MOVABLE;
        auto* half = new Middle(doc(), moved, anchor);
        auto* q = new Middle(doc(), half, anchor);
        auto* around = new Arc(doc(), anchor, q, beside);
        auto* far = new Arc(doc(), q, beside, moved);
        auto* over = new Semicircle(doc(), q, beside);
        auto* back = new Semicircle(doc(), beside, half);
        new Intersection(doc(), around, over);
        new Intersection(doc(), far, back);
        new Pointon(doc(), around, x, y + 1);
        new Intersection(doc(), new Segment(doc(), anchor, half), far);
    }
    return moved;
}

Point* buildImages(int n) {
    Point* moved = new Point(doc(), 0.1, 0.2);
    Point* centres[4] = {new Point(doc(), -1, -0.8), new Point(doc(), 1, -0.8), new Point(doc(), 1, 0.8),
                         new Point(doc(), -1, 0.8)};
    for (Point* c : centres) c->kind &= ~KIND_MOVABLE;
    Object* mirrors[2] = {new Line(doc(), centres[0], centres[2]), new Line(doc(), centres[1], centres[3])};
    Object* shifts[2] = {new Vector(doc(), centres[0], centres[1]), new Vector(doc(), centres[3], centres[0])};
    const Kind* kinds[] = {&rotateKind, &dilateKind, &reflectKind, &pointReflectKind, &translateKind};
    for (int i = 0; i < n; ++i) {
        // Mostly rotations and enlargements, each by a number of its own, so
        // that the images spread over the view.
        const Kind& kind = *kinds[i % 10 < 4 ? 0 : i % 10 < 8 ? 1 : 2 + i % 3];
        Object* by = &kind == &reflectKind ? mirrors[i % 2] : &kind == &translateKind ? shifts[i % 2] : centres[i % 4];
        const double number = &kind == &rotateKind ? i * 0.37 : 0.2 + 0.8 * (i % 97) / 97.0;
        Object* parents[] = {moved, by};
        kind.make(doc(), parents, number, 0);
    }
    return moved;
}

// The spread shape with n / 10 measurements among it, each of what a group made.
Point* buildMeasured(int n) {
    Point* moved = buildSpread(n - n / 10);
    std::vector<Object*> objects;
    for (Object* o = doc().objects.head; o; o = o->next) objects.push_back(o);
    Object* lastPoint = moved;
    int made = 0;
    for (std::size_t i = 0; made < n / 10; i = (i + 1) % objects.size()) {
        Object* o = objects[i];
        const Measure what = Measure(made % 7);
        Object* first = nullptr;
        Object* second = nullptr;
        if (o->type == &segmentKind && what == Measure::Length) first = o;
        else if ((o->kind & KIND_CIRCLE) && (what == Measure::Radius || what == Measure::Perimeter || what == Measure::Area)) first = o;
        else if ((o->kind & KIND_POINT) && what == Measure::Distance && o != lastPoint) first = o, second = lastPoint;
        else if ((o->kind & KIND_POINT) && what == Measure::Coordinates) first = o;
        else if ((o->kind & KIND_LINE) && what == Measure::PointLine) first = lastPoint, second = o;
        if (o->kind & KIND_POINT) lastPoint = o;
        if (!first) continue;
        new Measurement(doc(), what, first, second);
        ++made;
    }
    return moved;
}
}  // namespace

Point* buildBenchConstruction(int n, BenchShape shape) {
    doc().objects.clear();
    doc().counters.reset();
    if (shape == BENCH_SPREAD) return buildSpread(n);
    if (shape == BENCH_BISECTORS) return buildBisectors(n);
    if (shape == BENCH_POLYGONS) return buildPolygons(n);
    if (shape == BENCH_ARCS) return buildArcs(n);
    if (shape == BENCH_MEASURED) return buildMeasured(n);
    if (shape == BENCH_IMAGES) return buildImages(n);
    Point* corners[4] = {new Point(doc(), -1, -1), new Point(doc(), 1, -1), new Point(doc(), 1, 1), new Point(doc(), -1, 1)};
    Point* moved = new Point(doc(), 0.1, 0.2);
    Pointprim* prev = moved;
    for (int k = 0; doc().objects.count() < n; ++k) {
        Pointprim* a = corners[k % 4];
        Pointprim* b = corners[(k + 1) % 4];
        auto* ma = new Middle(doc(), prev, a);
        auto* mb = new Middle(doc(), prev, b);
        auto* s1 = new Segment(doc(), a, mb);
        auto* s2 = new Segment(doc(), b, ma);
        auto* g = new Intersection(doc(), s1, s2);
        new Segment(doc(), prev, g);
        if (shape == BENCH_MIXED) {
            auto* c = new Circle(doc(), g, ma);
            auto* l = new Line(doc(), g, b);
            new Intersection(doc(), l, c);
            new Ray(doc(), g, a);
            makeParallel(ma, s1);
        }
        prev = g;
    }
    return moved;
}

void wallAndAllThreadsCpu(benchmark::internal::Benchmark* b) {
    b->UseRealTime()->MeasureProcessCPUTime();
}

void reportDrawThreads(benchmark::State& state) {
    state.counters["threads"] = double(drawThreads::count());
}
