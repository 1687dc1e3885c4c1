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
#include <cstring>


namespace {

constexpr Color gridGrey = rgb(100, 100, 100);
constexpr int GRID_DIALOG = 112;
constexpr int GRID_HELP = 1;
constexpr double MIN_FINE_SPACING = 0.0001;

// A surface 1200 wide allows 1200 / 3 + 2 = 402 candidates; one 200 wide would come to 68 and gets
// 100.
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
    // Kept as a double because a tiny step can give a quotient beyond the range of int; the budget
    // then cuts it down.
    const double count = std::min(last - first + 1, double(budgetFor(extent)));
    for (double i = 0; i < count; ++i) {
        const double s = (first + i) * step;
        // With lo = -0.25 and a step of 0.1 the first candidate is -0.3, which lies outside the
        // view and is dropped here.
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
    // An axis is three lines side by side, pixelStep apart: around X0 = 400 with a step of 1 they
    // stand at 399, 400 and 401.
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

// The number of a solid line as a German reader writes it ("-0,5"), without
// the last bits' noise of the multiplication.
void axisNumber(double value, char (&text)[32]) {
    std::snprintf(text, sizeof text, "%.10g", value);
    for (char* p = text; *p; ++p)
        if (*p == '.') *p = ',';
}

// The ground of a number cleared of the grid's lines, so that it reads.
void blank(PS& ps, int x, int y, int w, int h) {
    ps.setColor(systemWindowColor);
    ps.fillRectangle(x, y, w, h, systemWindowColor);
    ps.setColor(gridGrey);
}

// The numbers of the solid lines along both axes: under the horizontal one,
// left of the vertical one, each axis held inside the picture so that its
// numbers stay in sight. A number that would run into the one before it on
// its axis is left out, and so is one of the vertical axis in the band of the
// horizontal axis's numbers: no two overlap. Zero stands at neither.
void axisNumbers(PS& ps, const View& v, double step) {
    int w, h;
    ps.textExtent("0", w, h);
    const int gap = std::max(2, w / 2), margin = 2 * ps.pixelStep + int(2 * ps.pixelScale);
    int X0, Y0;
    v.toDevice(0, 0, ps, X0, Y0);
    const int widest = ps.textWidth("-0000", 5);
    X0 = std::clamp(X0, widest + margin, std::max(widest + margin, int(ps.width) - 1));
    Y0 = std::clamp(Y0, 0, std::max(0, int(ps.height) - h - margin));
    const int bandTop = Y0, bandBottom = Y0 + margin + h;
    char text[32];
    double lastRight = -1e300;
    // The values by index, so that no rounding piles up.
    const double firstX = std::ceil(v.xmin / step), lastX = std::floor(v.xmax / step);
    for (double i = firstX; i <= lastX && i - firstX < budgetFor(ps.width); ++i) {
        if (i == 0) continue;
        double X, Y;
        v.toDevice(i * step, 0, ps, X, Y);
        axisNumber(i * step, text);
        const int tw = ps.textWidth(text, int(std::strlen(text)));
        const double left = X - tw / 2;
        if (left < lastRight + gap || left < 0 || left + tw > ps.width) continue;
        blank(ps, int(left), Y0 + margin, tw, h);
        ps.text(int(X), Y0 + margin, text, ALIGN_CENTER, 0);
        lastRight = left + tw;
    }
    double lastTop = 1e300;
    const double firstY = std::ceil(v.ymin / step), lastY = std::floor(v.ymax / step);
    for (double i = firstY; i <= lastY && i - firstY < budgetFor(ps.height); ++i) {
        if (i == 0) continue;
        double X, Y;
        v.toDevice(0, i * step, ps, X, Y);
        const double top = Y - h / 2, bottom = top + h;
        if (bottom + gap > lastTop || top < 0 || bottom > ps.height) continue;
        if (bottom > bandTop && top < bandBottom) continue;
        axisNumber(i * step, text);
        const int tw = ps.textWidth(text, int(std::strlen(text)));
        blank(ps, X0 - margin - tw, int(top), tw, h);
        ps.text(X0 - margin, int(Y), text, ALIGN_RIGHT, ALIGN_MIDDLE);
        lastTop = top;
    }
}

// A field that holds no number counts as none at all, so the repairs take it.
double fieldValue(const DoubleItem& item) {
    double v;
    // The buffer is scanned only to learn whether it begins with a number; the value itself comes
    // from the item.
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
    if (doc().grid.axes && doc().grid.numbers) {
        ps.setTextColor(gridGrey);
        axisNumbers(ps, v, doc().grid.spacing);
        ps.setTextColor(systemWindowTextColor);
    }
}

void repairGridSpacing(double& spacing, double& fine) {
    // Both tests are negated so that NAN, which fails every comparison, is replaced too. The fine
    // spacing goes first because the other is measured against it: 0 and 0 become 0.001 and
    // 0.0001.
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
    CheckItem numbersBox(104, &dialog, doc().grid.numbers != 0);
    dialog.run();
    if (dialog.result != 1) return;
    doc().grid.spacing = fieldValue(spacing);
    doc().grid.fineSpacing = fieldValue(fine);
    repairGridSpacing(doc().grid.spacing, doc().grid.fineSpacing);
    doc().grid.axes = axesBox.checked;
    doc().grid.numbers = numbersBox.checked;
    if (doc().grid.shown) doc().objects.redraw();
}
