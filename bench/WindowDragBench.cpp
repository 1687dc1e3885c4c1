// A drag step as the user feels it: the program started as main starts it,
// a mouse move delivered to the main window's widget, the move tool's
// recomputation and redraw, the picture copied to the window and the window
// painted and flushed by the event loop. Run with QT_QPA_PLATFORM=offscreen,
// or on a real X server (QT_QPA_PLATFORM=xcb) to compare.
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "bench/BenchConstructions.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/Program.h"
#include "ui/WindowObject.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformProfile.h"
#include "ui/platform/PlatformWindow.h"
#include "ui/platform/WindowDetail.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Handed to frameworkMain as the program's start; it returns straight after startUp, and the
// benchmark then drives the events itself.
int startOnly(int argc, String* argv) {
    startUp(argc, argv);
    return 0;
}

// The static's initialiser runs on the first call only, so the program is started once and all
// runs share its window.
QWidget* startedWindow() {
    static QWidget* client = [] {
        // The profile is redirected and any leftover deleted before the start, so settings saved
        // by an earlier run have no influence.
        platform::setProfileFile("/tmp/vek-bench-profile.ini");
        std::remove("/tmp/vek-bench-profile.ini");
        automation::reset();
        automation::setActive(true);
        // Has to be registered before frameworkMain, so that a dialog opened during the start
        // finds its answer waiting.
        automation::onNextDialog([](platform::Handle d) { platform::user::click(d, 1); });
        installResources();
        windowObjectsStarted() = false;
        static char name[] = "vektorbau";
        char* argv[] = {name, nullptr};
        frameworkMain(1, argv, startOnly);
        int w = 1000, h = 800;
        // w and h go in as the client area wanted, 1000 × 800, and are then used as the size of
        // the whole window.
        platform::windowSizeForClient(mainWindow.handle, true, w, h);
        platform::resizeWindow(mainWindow.handle, w, h);
        QApplication::processEvents();
        return platform::detail::clientWidget(mainWindow.handle);
    }();
    return client;
}

// Button is the one that caused the event, held the state after it: a move has no button but the
// left one held, a release has the left button and none held. sendEvent delivers before it
// returns, so the event can live on the stack.
void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();  // the paint and the flush to the screen
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_WindowDrag(benchmark::State& state) {
    QWidget* client = startedWindow();
    Point* moved = buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    mainWindow.setView(-1.5, 1.5, -1.2, 1.2);
    installTool(moveTool);
    QApplication::processEvents();
    auto pixelOf = [](double x, double y) {
        return QPoint(int(std::lround((x + 1.5) / 3 * mainWindow.clientWidth())),
                      int(std::lround((1.2 - y) / 2.4 * mainWindow.clientHeight())));
    };

    auto t0 = std::chrono::steady_clock::now();
    send(client, QEvent::MouseButtonPress, pixelOf(moved->x, moved->y), Qt::LeftButton, Qt::LeftButton);
    const double press = msSince(t0);
    if (moveTool.grabbed != moved) state.SkipWithError("the press did not grab the point");
    long i = 0;
    auto step = [&] {
        const double x = 0.1 + 0.05 * std::sin(double(i) * 0.37);
        send(client, QEvent::MouseMove, pixelOf(x, 0.2), Qt::NoButton, Qt::LeftButton);
        ++i;
    };
    t0 = std::chrono::steady_clock::now();
    step();
    const double first = msSince(t0);
    for (auto _ : state) step();
    send(client, QEvent::MouseButtonRelease, pixelOf(moved->x, moved->y), Qt::LeftButton, Qt::NoButton);

    state.counters["press_ms"] = press;
    state.counters["first_ms"] = first;
    state.counters["objects"] = double(doc().objects.count());
    state.SetComplexityN(doc().objects.count());
    reportDrawThreads(state);
    doc().objects.clear();
    doc().objects.changed = 0;
    doc().objects.redraw();
}

}  // namespace

BENCHMARK(BM_WindowDrag)
    ->ArgsProduct({{1000, 10000, 100000}, {BENCH_POINTS_AND_SEGMENTS, BENCH_MIXED, BENCH_SPREAD}})
    ->ArgNames({"n", "shape"})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->Apply(wallAndAllThreadsCpu);
