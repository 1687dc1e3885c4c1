#include "app/Grid.h"

#include "app/MainWindow.h"
#include "model/Commands.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/Help.h"
#include "ui/Menu.h"
#include "ui/PS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>


namespace {

constexpr Color gridGrey = rgb(100, 100, 100);
constexpr int GRID_DIALOG = 112;
constexpr int GRID_HELP = 1;
constexpr double MIN_FINE_SPACING = 0.0001;

int budgetFor(int extent) { return std::max(GRID_LINE_BUDGET, extent / GRID_MIN_STEP + 2); }

// Calls line(device position) for the multiples of step within [lo, hi] that
// land on the surface. The candidates start at the multiple at or below lo and
// go by index, so no rounding piles up; at most budget of them are looked at.
template <class DeviceOf, class Line>
void gridLines(double lo, double hi, double step, int extent, DeviceOf deviceOf, Line line) {
    if (!(step > 0) || !std::isfinite(step)) return;
    const double first = std::floor(lo / step);
    const double last = std::ceil(hi / step);
    if (!std::isfinite(first) || !std::isfinite(last)) return;
    const double slack = step * 1e-6;  // a line on the edge stays in despite rounding
    const double count = std::min(last - first + 1, double(budgetFor(extent)));
    for (double i = 0; i < count; ++i) {
        const double s = (first + i) * step;
        if (s < lo - slack || s > hi + slack) continue;
        const double d = deviceOf(s);
        if (d >= 0 && d < extent) line(int(d));
    }
}

void verticalLines(PS& ps, const View& v, double step, Pen* dotted) {
    auto deviceOf = [&](double x) {
        double X, Y;
        v.toDevice(x, 0, ps, X, Y);
        return X;
    };
    gridLines(v.xmin, v.xmax, step, ps.width, deviceOf, [&](int X) {
        ps.moveTo(X, 0);
        if (dotted) ps.lineTo(X, ps.height - 1, *dotted);
        else ps.lineTo(X, ps.height - 1);
    });
}

void horizontalLines(PS& ps, const View& v, double step, Pen* dotted) {
    auto deviceOf = [&](double y) {
        double X, Y;
        v.toDevice(0, y, ps, X, Y);
        return Y;
    };
    gridLines(v.ymin, v.ymax, step, ps.height, deviceOf, [&](int Y) {
        ps.moveTo(0, Y);
        if (dotted) ps.lineTo(ps.width - 1, Y, *dotted);
        else ps.lineTo(ps.width - 1, Y);
    });
}

void axes(PS& ps, const View& v) {
    int X0, Y0;
    v.toDevice(0, 0, ps, X0, Y0);
    if (v.xmin <= 0 && 0 <= v.xmax)
        for (int X = X0 - ps.pixelStep; X <= X0 + ps.pixelStep; X += ps.pixelStep) {
            ps.moveTo(X, 0);
            ps.lineTo(X, ps.height - 1);
        }
    if (v.ymin <= 0 && 0 <= v.ymax)
        for (int Y = Y0 - ps.pixelStep; Y <= Y0 + ps.pixelStep; Y += ps.pixelStep) {
            ps.moveTo(0, Y);
            ps.lineTo(ps.width - 1, Y);
        }
}

// A field that holds no number counts as none at all, so the repairs take it.
double fieldValue(const DoubleItem& item) {
    double v;
    return std::sscanf(item.buffer, "%lg", &v) == 1 ? item.value : NAN;
}

}  // namespace

void drawGrid(PS& ps) {
    if (!doc().grid.shown) return;
    const View& v = *doc().view;
    ps.setColor(gridGrey);
    Pen dotted(PEN_DOT, 1, gridGrey);
    if (doc().grid.axes) axes(ps, v);

    double fineStep, unused;
    v.toDevice(v.xmin + doc().grid.fineSpacing, 0, ps, fineStep, unused);
    if (!(fineStep >= GRID_MIN_STEP * ps.pixelStep)) return;

    verticalLines(ps, v, doc().grid.fineSpacing, &dotted);
    horizontalLines(ps, v, doc().grid.fineSpacing, &dotted);
    ps.setColor(gridGrey);
    verticalLines(ps, v, doc().grid.spacing, nullptr);
    horizontalLines(ps, v, doc().grid.spacing, nullptr);
}

void repairGridSpacing(double& spacing, double& fine) {
    if (!(fine >= MIN_FINE_SPACING)) fine = MIN_FINE_SPACING;
    if (!(spacing > fine)) spacing = fine * 10;
}

void toggleGrid() {
    doc().grid.shown = !doc().grid.shown;
    doc().objects.redraw();
    commandMenu.check(CMD_GRID, doc().grid.shown != 0);
}

void gridDialog() {
    Dialog dialog(&mainWindow, GRID_DIALOG, &help, GRID_HELP);
    DoubleItem spacing(101, &dialog, doc().grid.spacing);
    DoubleItem fine(102, &dialog, doc().grid.fineSpacing);
    CheckItem axesBox(103, &dialog, doc().grid.axes != 0);
    dialog.run();
    if (dialog.result != 1) return;
    doc().grid.spacing = fieldValue(spacing);
    doc().grid.fineSpacing = fieldValue(fine);
    repairGridSpacing(doc().grid.spacing, doc().grid.fineSpacing);
    doc().grid.axes = axesBox.checked;
    if (doc().grid.shown) doc().objects.redraw();
}
