// What a pointer move costs while a tool waits for a pick: finding what a
// click would take, copying the cached picture to the screen and drawing the
// halo and the preview over it. Measured against one frame's redraw of the
// same construction (drawAll into the picture), which it must not exceed.
#include "model/Segment.h"
#include "bench/BenchConstructions.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/PictureHooks.h"
#include "model/Point.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/PS.h"
#include "ui/Window.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A 1000 × 800 window onto the construction, its picture and the screen the
// picture is copied to, as the main window has them.
struct Scene {
    ProgramStateScope tools;
    Window window{0, 1000, 800};
    View view;
    std::unique_ptr<BitmapPS> picture, screen;
    PictureHooks savedHooks = pictureHooks;
    View* savedView = doc().view;

    explicit Scene(int n) {
        view.window = &window;
        view.setView(-1.5, 1.5, -1.2, 1.2);
        doc().show(view);
        picture = std::make_unique<BitmapPS>(window);
        screen = std::make_unique<BitmapPS>(window);
        scene = this;
        pictureHooks.picture = [] { return static_cast<PS*>(scene->picture.get()); };
        pictureHooks.background = nullptr;
        pictureHooks.renew = nullptr;
        pictureHooks.show = [] {
            scene->picture->copyTo(*scene->screen, 0, 0);
            programState().feedback.draw(*scene->screen);
        };
        buildBenchConstruction(n, BENCH_MIXED);
        doc().objects.redraw();
    }
    ~Scene() {
        programState().currentTool->deactivate();
        doc().objects.clear();
        pictureHooks = savedHooks;
        doc().show(*savedView);
    }
    // The corner point (1, 1) of every bench construction, in pixels.
    int cornerX() const { return int((1 + 1.5) / 3 * 1000); }
    int cornerY() const { return int((1.2 - 1) / 2.4 * 800); }

    static inline Scene* scene = nullptr;
};

void report(benchmark::State& state) {
    state.counters["objects"] = double(doc().objects.count());
    state.SetComplexityN(doc().objects.count());
}

// The baseline: one redraw of the whole construction into the picture.
void BM_FrameRedraw(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    for (auto _ : state) doc().objects.drawAll(*scene.picture);
    report(state);
}

// The segment tool waits for its first point; the pointer goes from the
// corner point (ringed) to a place beside it and back, so every move shows anew.
void BM_HoverMove(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    installTool(toolOfKind(segmentKind));
    long i = 0;
    for (auto _ : state) {
        const int off = (i++ & 1) ? 12 : 0;
        routeMouse(TOOL_MOVE, scene.cornerX() + off, scene.cornerY() + off);
    }
    report(state);
}

// After the first pick the segment follows the pointer, ending on the
// corner point whenever the pointer is near it.
void BM_PreviewMove(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    installTool(toolOfKind(segmentKind));
    toolOfKind(segmentKind).picks[0] = doc().objects.head;  // a corner point, as after a click on it
    toolOfKind(segmentKind).state = 2;
    long i = 0;
    for (auto _ : state) {
        const int off = int(i++ % 24);
        routeMouse(TOOL_MOVE, scene.cornerX() - off, scene.cornerY() + off);
    }
    report(state);
}

}  // namespace

BENCHMARK(BM_FrameRedraw)->Arg(10000)->Arg(100000)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverMove)->Arg(10000)->Arg(100000)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewMove)->Arg(10000)->Arg(100000)->ArgName("n")->Unit(benchmark::kMillisecond);
