// The undo history on constructions where everything follows one point:
// what a drag's step costs at its press and release, what undoing and
// redoing it cost, the same for the largest structural step (everything
// deleted), that the motion steps in between pay nothing, and how much the
// process grows when the history is filled with the biggest steps there are.
#include "app/MyBitmapPS.h"
#include "bench/BenchConstructions.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/UndoHistory.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(benchmark::State& state) {
    state.counters["objects"] = double(doc().objects.count());
    state.SetComplexityN(doc().objects.count());
}

// The drag's press and release: opening the step with the point noted (and
// what keeps a state of its own), and keeping what changed. One motion between them, not timed.
void BM_UndoRecordDrag(benchmark::State& state) {
    Point* moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    double x = 0.1;
    for (auto _ : state) {
        auto start = Clock::now();
        doc().undo.begin();
        doc().undo.noteMove(moved);
        double elapsed = msSince(start);
        x = x == 0.1 ? 0.12 : 0.1;
        moved->setPosition(x, 0.2);
        doc().objects.recomputeDependants(moved);
        start = Clock::now();
        doc().undo.commit();
        elapsed += msSince(start);
        state.SetIterationTime(elapsed / 1000);
    }
    report(state);
    doc().undo.forget();
}

// Undoing and redoing a step that noted every object, as an edit of the
// point's place does, each timed as one restore. Far down the chain a move
// changes nothing to the last bit, so every object also shows its name: the
// step restores every object.
void BM_UndoRestoreDrag(benchmark::State& state) {
    Point* moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    {
        UndoScope step(doc().undo);
        doc().undo.noteDependants(moved);
        moved->setPosition(0.12, 0.2);
        doc().objects.recomputeDependants(moved);
        for (Object* o = doc().objects.head; o; o = o->next) o->showName = 1;
    }
    state.counters["step_MB"] = double(doc().undo.bytes()) / (1 << 20);
    bool undone = false;
    for (auto _ : state) {
        if (!(undone ? doc().undo.redo() : doc().undo.undo())) state.SkipWithError("no step");
        undone = !undone;
    }
    report(state);
    doc().undo.forget();
}

// Everything deleted in one step, then undone and redone: all at once
// ("Alles Löschen", 0) or object by object with the point everything
// follows (the delete tool, 1; the time of the step includes the deletion).
void BM_UndoDeleteAll(benchmark::State& state) {
    Point* moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    const int objects = doc().objects.count();
    const bool oneByOne = state.range(2) != 0;
    double record = 0, undo = 0, redo = 0;
    long rounds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            UndoScope step(doc().undo);
            if (oneByOne) doc().objects.deleteWithDependants(moved);
            else doc().objects.clear();
        }
        const double r = msSince(start);
        start = Clock::now();
        doc().undo.undo();
        const double u = msSince(start);
        start = Clock::now();
        doc().undo.redo();
        const double d = msSince(start);
        doc().undo.undo();
        if (doc().objects.count() != objects) state.SkipWithError("not restored");
        state.SetIterationTime((r + u + d) / 3000);  // one step on average
        record += r;
        undo += u;
        redo += d;
        ++rounds;
    }
    state.counters["record_ms"] = record / double(rounds);
    state.counters["undo_ms"] = undo / double(rounds);
    state.counters["redo_ms"] = redo / double(rounds);
    report(state);
    doc().undo.forget();
}

// Motion steps of a drag through the mouse routing, with the drag's step
// open (1) or without any history (0): the figures must be the same.
Window dragWindow;
View dragView;

void BM_UndoDragMotion(benchmark::State& state) {
    ProgramStateScope tools;
    dragWindow.width = 1000;
    dragWindow.height = 800;
    dragView.window = &dragWindow;
    dragView.setView(-1.5, 1.5, -1.2, 1.2);
    View* savedView = doc().view;
    doc().show(dragView);
    MyBitmapPS picture(dragWindow);
    MyBitmapPS* savedPicture = offscreenPicture;
    offscreenPicture = &picture;
    Point* moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    const bool recording = state.range(2) != 0;

    installTool(moveTool);
    moveTool.grabbed = moved;  // as after a press on it
    if (recording) {
        doc().undo.begin();
        doc().undo.noteMove(moved);
    }
    long i = 0;
    for (auto _ : state) {
        const double x = 0.1 + 0.05 * std::sin(double(i) * 0.37);
        routeMouse(TOOL_MOVE, int((x + 1.5) / 3 * 1000), int((1.2 - 0.2) / 2.4 * 800));
        ++i;
    }
    if (recording) doc().undo.commit();
    moveTool.grabbed = nullptr;
    report(state);
    doc().undo.forget();
    offscreenPicture = savedPicture;
    doc().show(*savedView);
}

long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// The history filled with the largest steps a construction of n objects
// offers: edits of a point's place that move every object, and the
// construction rebuilt (as a macro would) and deleted whole, again and
// again. The growth of the process stays within the history's budget.
void BM_UndoMemory(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        Point* moved = buildBenchConstruction(n, BENCH_MIXED);
        const long before = residentBytes();
        for (int i = 0; i < 300; ++i) {
            UndoScope step(doc().undo);
            doc().undo.noteDependants(moved);  // as an edit of its place notes them
            moved->setPosition(0.1 + 0.001 * i, 0.2);
            doc().objects.recomputeDependants(moved);
        }
        for (int i = 0; i < 40; ++i) {
            {
                UndoScope step(doc().undo);
                doc().objects.clear();
            }
            UndoScope step(doc().undo);
            buildBenchConstruction(n, BENCH_MIXED);  // as a macro would, in one step
        }
        state.counters["growth_MB"] = double(residentBytes() - before) / (1 << 20);
        state.counters["history_MB"] = double(doc().undo.bytes()) / (1 << 20);
        state.counters["steps"] = double(doc().undo.undoCount());
        doc().undo.forget();
        doc().objects.clear();
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int shape : {BENCH_POINTS_AND_SEGMENTS, BENCH_MIXED})
        for (int n : {10000, 100000}) b->Args({n, shape});
    b->ArgNames({"n", "mixed"})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_UndoRecordDrag)->Apply(sizes)->UseManualTime();
BENCHMARK(BM_UndoRestoreDrag)->Apply(sizes);
BENCHMARK(BM_UndoDeleteAll)
    ->ArgsProduct({{10000, 100000}, {BENCH_POINTS_AND_SEGMENTS, BENCH_MIXED}, {0, 1}})
    ->ArgNames({"n", "mixed", "oneByOne"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_UndoDragMotion)
    ->ArgsProduct({{10000}, {BENCH_POINTS_AND_SEGMENTS, BENCH_MIXED}, {0, 1}})
    ->ArgNames({"n", "mixed", "recording"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMemory)->Arg(10000)->ArgName("n")->Iterations(1)->Unit(benchmark::kMillisecond);
