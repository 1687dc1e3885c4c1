// Applying a recorded macro to a large construction: the cost of a replayed
// step must not grow with the construction, nor with the macro's length.
#include "bench/BenchConstructions.h"
#include "macros/Macro.h"
#include "macros/MacroDefineAction.h"
#include "macros/MacroList.h"
#include "macros/MacroRunAction.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Middle.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"

#include <benchmark/benchmark.h>

namespace {

// Must be a multiple of five, the objects in one link; otherwise the chain overshoots and the step
// check in BM_ApplyMacro refuses the macro.
constexpr int STEPS = 100;
constexpr int APPLICATIONS = 100;

// A chain of centroids over the triangle of three parameters, five steps a
// link, each link built on the one before: every step is needed.
Macro* recordChainMacro() {
    doc().objects.clear();
    Point* corners[3] = {new Point(doc(), -1, -1), new Point(doc(), 1, -1), new Point(doc(), 0, 1)};
    Pointprim* prev = corners[2];
    for (int k = 0; doc().objects.count() - 3 < STEPS; ++k) {
        Pointprim* a = corners[k % 3];
        Pointprim* b = corners[(k + 1) % 3];
        auto* ma = new Middle(doc(), prev, a);
        auto* mb = new Middle(doc(), prev, b);
        prev = new Intersection(doc(), new Segment(doc(), a, mb), new Segment(doc(), b, ma));
    }
    MacroDefineAction& tool = macroDefineTool;
    tool.activate();
    tool.parameters = new ParameterList(corners[0]);
    tool.parameters->next = new ParameterList(corners[1]);
    tool.parameters->next->next = new ParameterList(corners[2]);
    tool.targets = new ParameterList(prev);
    tool.state = 2;
    if (!tool.checkTargets()) return nullptr;
    tool.defineMacro("Kette");
    tool.deactivate();
    doc().objects.clear();
    return macroList;
}

void BM_ApplyMacro(benchmark::State& state) {
    resetMacros();
    Macro* macro = recordChainMacro();
    if (!macro || macro->stepCount() != STEPS) {
        state.SkipWithError("macro not recorded");
        return;
    }
    buildBenchConstruction(int(state.range(0)), BENCH_MIXED);
    Point* chosen[3] = {new Point(doc(), -2, 0), new Point(doc(), 2, 0.5), new Point(doc(), 0, 3)};
    const int objects = doc().objects.count();
    macroRunTool.macro = macro;
    macroRunTool.activate();
    for (auto _ : state) {
        for (int i = 0; i < APPLICATIONS; ++i)
            for (Point* p : chosen) macroRunTool.choose(p);
        state.PauseTiming();
        if (doc().objects.count() != objects + APPLICATIONS * STEPS) state.SkipWithError("replay failed");
        while (doc().objects.count() > objects) doc().objects.remove(doc().objects.tail);
        state.ResumeTiming();
    }
    macroRunTool.deactivate();
    macroRunTool.macro = nullptr;
    resetMacros();
    state.counters["objects"] = objects;
    state.counters["per_step"] = benchmark::Counter(double(APPLICATIONS) * STEPS,
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

BENCHMARK(BM_ApplyMacro)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("objects")->Unit(benchmark::kMillisecond);

}  // namespace
