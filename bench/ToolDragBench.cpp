// A drag with the move tool as the main window delivers it: pointer moves
// through the mouse routing, each moving the point, recomputing everything
// that follows it and redrawing the off-screen picture.
#include "app/MyBitmapPS.h"
#include "model/Document.h"
#include "model/View.h"
#include "bench/BenchConstructions.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/Window.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
Window toolWindow;
View toolView;

void BM_MoveToolDrag(benchmark::State& state) {
    ProgramStateScope tools;
    toolWindow.width = 1000;
    toolWindow.height = 800;
    toolView.window = &toolWindow;
    toolView.setView(-1.5, 1.5, -1.2, 1.2);
    View* savedView = doc().view;
    doc().show(toolView);
    MyBitmapPS picture(toolWindow);
    MyBitmapPS* savedPicture = offscreenPicture;
    offscreenPicture = &picture;
    Point* moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));

    installTool(moveTool);
    moveTool.grabbed = moved;  // as after a press on it
    long i = 0;
    for (auto _ : state) {
        double x = 0.1 + 0.05 * std::sin(i * 0.37);
        routeMouse(TOOL_MOVE, int((x + 1.5) / 3 * 1000), int((1.2 - 0.2) / 2.4 * 800));
        ++i;
    }
    moveTool.deactivate();
    state.counters["objects"] = double(doc().objects.count());
    state.SetComplexityN(doc().objects.count());
    reportDrawThreads(state);
    doc().objects.clear();
    offscreenPicture = savedPicture;
    doc().show(*savedView);
}
}  // namespace

BENCHMARK(BM_MoveToolDrag)
    ->ArgsProduct({{1000, 10000, 100000}, {BENCH_POINTS_AND_SEGMENTS, BENCH_MIXED}})
    ->ArgNames({"n", "mixed"})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->Apply(wallAndAllThreadsCpu);
