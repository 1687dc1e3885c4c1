// One drag step of a free point on constructions where everything depends
// on that point: move, recompute the dependants, draw into the off-screen
// picture. Recomputation and drawing are also timed on their own.
#include "bench/BenchConstructions.h"
#include "app/MyBitmapPS.h"
#include "model/Document.h"
#include "model/View.h"
#include "model/Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {
// Points into the current construction, so it is valid only until the next buildBenchConstruction
// clears that.
Point* moved = nullptr;
Window benchWindow;
View benchView;

MyBitmapPS& picture() {
    static MyBitmapPS* p = [] {
        benchWindow.width = 1000;
        benchWindow.height = 800;
        benchView.window = &benchWindow;
        benchView.setView(-1.5, 1.5, -1.2, 1.2);
        doc().show(benchView);
        return new MyBitmapPS(benchWindow);
    }();
    return *p;
}

// Repeatable positions between 0.05 and 0.15, so that successive steps really move the point.
double jitter(long i) { return 0.1 + 0.05 * std::sin(i * 0.37); }

void setUp(benchmark::State& state) {
    picture();
    moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
}

void report(benchmark::State& state) {
    state.counters["objects"] = double(doc().objects.count());
    state.counters["per_object"] = benchmark::Counter(
        double(doc().objects.count()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(doc().objects.count());
    reportDrawThreads(state);
}

void BM_Recompute(benchmark::State& state) {
    setUp(state);
    long i = 0;
    for (auto _ : state) {
        moved->setPosition(jitter(i), 0.2);
        doc().objects.recomputeDependants(moved);
        ++i;
    }
    report(state);
}

void BM_Draw(benchmark::State& state) {
    setUp(state);
    MyBitmapPS& ps = picture();
    for (auto _ : state) doc().objects.drawAll(ps);
    report(state);
}

void BM_DragStep(benchmark::State& state) {
    setUp(state);
    MyBitmapPS& ps = picture();
    // The first step after building, timed by hand: it must cost no more than later ones.
    auto t0 = std::chrono::steady_clock::now();
    moved->setPosition(jitter(-1), 0.2);
    doc().objects.recomputeDependants(moved);
    doc().objects.drawAll(ps);
    auto first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0);
    long i = 0;
    for (auto _ : state) {
        moved->setPosition(jitter(i), 0.2);
        doc().objects.recomputeDependants(moved);
        doc().objects.drawAll(ps);
        ++i;
    }
    state.counters["first_ms"] = first.count();
    report(state);
}

void BM_Create(benchmark::State& state) {
    picture();
    // Clearing the previous construction is part of the measured time, since the builder does that
    // first.
    for (auto _ : state) moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    report(state);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int shape : {BENCH_POINTS_AND_SEGMENTS, BENCH_MIXED})
        for (int n : {1000, 10000, 100000}) b->Args({n, shape});
    b->ArgNames({"n", "mixed"})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// The bisectors, tangents and vectors, the polygons and the arcs beside
// today's mixed scenes of the same size: the chain, which shrinks onto a few
// pixels, and the spread one.
void newKinds(benchmark::internal::Benchmark* b) {
    for (int shape : {BENCH_MIXED, BENCH_SPREAD, BENCH_BISECTORS, BENCH_POLYGONS, BENCH_ARCS}) b->Args({10000, shape});
    b->ArgNames({"n", "shape"})->Unit(benchmark::kMillisecond);
}

// Ten thousand spread objects with a thousand live measurements among them,
// beside the spread scene of the same size without.
void measured(benchmark::internal::Benchmark* b) {
    for (int shape : {BENCH_SPREAD, BENCH_MEASURED}) b->Args({10000, shape});
    b->ArgNames({"n", "shape"})->Unit(benchmark::kMillisecond);
}

// A point with a thousand images beside the 10,000-object scene's budget.
void images(benchmark::internal::Benchmark* b) {
    b->Args({1000, BENCH_IMAGES})->Args({10000, BENCH_MIXED});
    b->ArgNames({"n", "shape"})->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(BM_Recompute)->Apply(sizes);
BENCHMARK(BM_Draw)->Apply(sizes)->Apply(wallAndAllThreadsCpu);
BENCHMARK(BM_DragStep)->Apply(sizes)->Apply(wallAndAllThreadsCpu);
BENCHMARK(BM_Recompute)->Apply(newKinds)->Name("BM_RecomputeNewKinds");
BENCHMARK(BM_Draw)->Apply(newKinds)->Apply(wallAndAllThreadsCpu)->Name("BM_DrawNewKinds");
BENCHMARK(BM_DragStep)->Apply(newKinds)->Apply(wallAndAllThreadsCpu)->Name("BM_DragStepNewKinds");
BENCHMARK(BM_DragStep)->Apply(measured)->Apply(wallAndAllThreadsCpu)->Name("BM_DragStepMeasured");
BENCHMARK(BM_DragStep)->Apply(images)->Apply(wallAndAllThreadsCpu)->Name("BM_DragStepImages");
BENCHMARK(BM_Create)->Apply(sizes);
