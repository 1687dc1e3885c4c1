// Primitives on a 1000 × 800 off-screen picture: our rasterizer against
// QPainter drawing the same figures aliased on a QImage.
#include "ui/PS.h"
#include "ui/Window.h"
#include "ui/platform/Platform.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The picture is built from the window, so window must stay declared before ps: members are
// initialised in order of declaration and destroyed in reverse. Clearing happens in the
// constructor, before the timed loop starts.
struct Picture {
    Window window{0, 1000, 800};
    BitmapPS ps{window};
    Picture() { ps.clear(); }
};

void LineAcross(benchmark::State& state) {
    Picture pic;
    int k = 0;
    for (auto _ : state) {
        // The ends shift through eight rows so that successive lines differ: k = 3 draws from (0,
        // 3) to (999, 796).
        pic.ps.moveTo(0, k & 7);
        pic.ps.lineTo(999, 799 - (k & 7));
        ++k;
    }
    // Reading a pixel back gives the drawing a result the optimizer has to keep.
    benchmark::DoNotOptimize(pic.ps.pixel(500, 400));
}
BENCHMARK(LineAcross);

void LineAcrossFarEnds(benchmark::State& state) {
    Picture pic;
    // The ends lie far outside but symmetric about (499.5, 399.5), so the line still crosses the
    // picture from corner to corner.
    for (auto _ : state) pic.ps.lineD(-1e9, -8e8, 1e9 + 999, 8e8 + 799);
    benchmark::DoNotOptimize(pic.ps.pixel(500, 400));
}
BENCHMARK(LineAcrossFarEnds);

void SquareMark(benchmark::State& state) {
    Picture pic;
    int k = 0;
    for (auto _ : state) {
        // The masks keep x in 100..355 and y in 100..227, well inside the picture; k = 300 gives
        // (144, 144).
        pic.ps.mark(100 + (k & 255), 100 + (k & 127), MARK_SQUARE);
        ++k;
    }
    benchmark::DoNotOptimize(pic.ps.pixel(100, 100));
}
BENCHMARK(SquareMark);

void CircleRadius100(benchmark::State& state) {
    Picture pic;
    for (auto _ : state) pic.ps.ellipse(500, 400, 100, 1.0);
    benchmark::DoNotOptimize(pic.ps.pixel(600, 400));
}
BENCHMARK(CircleRadius100);

void HugeCircleCrossing(benchmark::State& state) {
    Picture pic;
    // The centre lies one radius below (500, 400), so the arc touches that pixel and is almost
    // flat across the picture: 500 pixels to the side it has dropped by only 500² / 2e7 = 0.0125.
    for (auto _ : state) pic.ps.circleD(500, 400 + 1e7, 1e7);
    benchmark::DoNotOptimize(pic.ps.pixel(500, 400));
}
BENCHMARK(HugeCircleCrossing);

void CopyToPicture(benchmark::State& state) {
    Picture from, to;
    for (auto _ : state) from.ps.copyTo(to.ps, 0, 0);
    benchmark::DoNotOptimize(to.ps.pixel(0, 0));
}
BENCHMARK(CopyToPicture);

struct PainterPicture {
    QImage image{1000, 800, QImage::Format_RGB32};
    // Declared after image so that it is destroyed first: a painter must end before the image it
    // paints on goes.
    QPainter painter;
    PainterPicture() {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Width 0 makes a cosmetic pen, one pixel wide under any transformation.
        painter.setPen(QPen(Qt::black, 0));
    }
};

void QPainterLineAcross(benchmark::State& state) {
    PainterPicture pic;
    int k = 0;
    for (auto _ : state) {
        pic.painter.drawLine(0, k & 7, 999, 799 - (k & 7));
        ++k;
    }
}
BENCHMARK(QPainterLineAcross);

void QPainterSquareMark(benchmark::State& state) {
    PainterPicture pic;
    int k = 0;
    for (auto _ : state) {
        const int x = 100 + (k & 255), y = 100 + (k & 127);
        pic.painter.drawRect(x - 4, y - 4, 8, 8);
        ++k;
    }
}
BENCHMARK(QPainterSquareMark);

void QPainterCircleRadius100(benchmark::State& state) {
    PainterPicture pic;
    for (auto _ : state) pic.painter.drawEllipse(QPoint(500, 400), 100, 100);
}
BENCHMARK(QPainterCircleRadius100);

}  // namespace
