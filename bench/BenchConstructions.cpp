#include "bench/BenchConstructions.h"

#include "model/Circle.h"
#include "model/Compounds.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Ray.h"
#include "model/Segment.h"

// Each group is a triangle of the previous chain point and two corners of
// a square: its medians (segments of midpoints) meet in the centroid, which
// continues the chain, so every object follows the moved point and stays
// well defined.
Point* buildBenchConstruction(int n, BenchShape shape) {
    construction.clear();
    resetNameCounters();
    Point* corners[4] = {new Point(-1, -1), new Point(1, -1), new Point(1, 1), new Point(-1, 1)};
    Point* moved = new Point(0.1, 0.2);
    Pointprim* prev = moved;
    for (int k = 0; construction.count() < n; ++k) {
        Pointprim* a = corners[k % 4];
        Pointprim* b = corners[(k + 1) % 4];
        auto* ma = new Middle(prev, a);
        auto* mb = new Middle(prev, b);
        auto* s1 = new Segment(a, mb);
        auto* s2 = new Segment(b, ma);
        auto* g = new Intersection(s1, s2);
        new Segment(prev, g);
        if (shape == BENCH_MIXED) {
            auto* c = new Circle(g, ma);
            auto* l = new Line(g, b);
            new Intersection(l, c);
            new Ray(g, a);
            makeParallel(ma, s1);
        }
        prev = g;
    }
    return moved;
}
