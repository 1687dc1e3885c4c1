// A drag step of a point a locus curve depends on: the curve of a point 50
// objects down the chain from its driver, sampled to its bound, recomputed
// and drawn with the rest. Counts the allocations of a step as well.
#include "app/MyBitmapPS.h"
#include "model/Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Locuscurve.h"
#include "model/Middle.h"
#include "model/ObjectList.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Window.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every allocation of the program is counted: the step must make none.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
Window curveWindow;
View curveView;

MyBitmapPS& picture() {
    static MyBitmapPS* p = [] {
        curveWindow.width = 1000;
        curveWindow.height = 800;
        curveView.window = &curveWindow;
        curveView.setView(-1.5, 1.5, -1.2, 1.2);
        doc().show(curveView);
        return new MyBitmapPS(curveWindow);
    }();
    return *p;
}

// The point at twice the angle of q on the circle about o through a: a
// reflected in the line oq (the foot of the perpendicular from a, then the
// reflection through the foot, the far one of the line af and the circle
// about the foot through a). Eight objects.
Pointprim* doubled(Point* o, Point* a, Pointprim* q) {
    auto* l = new Line(doc(), o, q);
    DepLine* perpendicular = makeRectangular(a, l);
    auto* foot = new Intersection(doc(), l, perpendicular);
    auto* af = new Line(doc(), a, foot);
    auto* c = new Circle(doc(), foot, a);
    auto* s = new Intersection(doc(), af, c);
    return std::hypot(s->x - a->x, s->y - a->y) > std::hypot(s->other->x - a->x, s->other->y - a->y)
               ? static_cast<Pointprim*>(s)
               : s->other;
}

// D on the unit circle, six doublings and the midpoint with the centre: 50
// objects from D to the traced point, whose curve runs 64 times round.
Point* radius = nullptr;
Locuscurve* curve = nullptr;

void build() {
    doc().objects.clear();
    auto* o = new Point(doc(), 0, 0);
    radius = new Point(doc(), 1, 0);
    auto* k = new Circle(doc(), o, radius);
    auto* d = new Pointon(doc(), k, 0.6, 0.8);
    Pointprim* p = d;
    for (int i = 0; i < 6; ++i) p = doubled(o, radius, p);
    curve = new Locuscurve(doc(), new Middle(doc(), p, o), d);
}

void BM_LocusCurveDragStep(benchmark::State& state) {
    MyBitmapPS& ps = picture();
    build();
    long i = 0, made = 0, steps = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        radius->setPosition(1 + 0.02 * std::sin(i * 0.37), 0);
        doc().objects.recomputeDependants(radius);
        doc().objects.drawAll(ps);
        made += allocations.load(std::memory_order_relaxed) - before;
        ++steps;
        ++i;
    }
    state.counters["samples"] = double(curve->samples().size());
    state.counters["chain"] = double(curve->sequence - curve->driver->sequence);  // the driver up to the traced point
    state.counters["objects"] = double(doc().objects.count());
    state.counters["allocations_per_step"] = double(made) / double(steps ? steps : 1);
    doc().objects.clear();
}
}  // namespace

BENCHMARK(BM_LocusCurveDragStep)->Unit(benchmark::kMillisecond);
