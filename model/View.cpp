#include "model/View.h"

#include "model/Document.h"
#include "model/PictureHooks.h"
#include "ui/Window.h"

#include <algorithm>

namespace {
constexpr double ZOOM = 1.2;

int saturate(double v) {
    if (!(v == v)) return 0;
    return int(std::clamp(v, -1e9, 1e9));
}

bool finiteRange(double lo, double hi) {
    return std::isfinite(lo) && std::isfinite(hi) && std::isfinite(hi - lo);
}

// Halved before adding, so that edges near the largest double do not overflow.
bool tooNarrow(double lo, double hi) {
    const double c = lo / 2 + hi / 2;
    return !(hi - lo >= VIEW_MIN_RELATIVE_WIDTH * std::max(1.0, std::fabs(c)));
}

bool tooWide(double lo, double hi) { return hi - lo > VIEW_MAX_WIDTH; }

// Only a step further beyond the bounds is refused: a file may have set a
// view outside them, and zooming back toward them must stay possible.
bool zoomAllowed(double lo, double hi, bool in) {
    return finiteRange(lo, hi) && !(in ? tooNarrow(lo, hi) : tooWide(lo, hi));
}

// Edges a picture can be drawn between: a finite, positive width that the
// edges' magnitude does not swallow. Looser than the zoom bounds, so that a
// file may set a view beyond them and zooming brings it back. Also refuses
// NaN and inverted edges.
bool usable(double lo, double hi) {
    constexpr double SMALLEST_RELATIVE_WIDTH = 1e-12;
    const double w = hi - lo;
    return finiteRange(lo, hi) && w > 0 &&
           w >= SMALLEST_RELATIVE_WIDTH * std::max(std::fabs(lo), std::fabs(hi));
}
}  // namespace

View::View() = default;

View::~View() {
    if (document && document->view == this) document->show(document->ownView);
}

int View::clientWidth() const { return window ? window->width : 0; }
int View::clientHeight() const { return window ? window->height : 0; }

void View::toWorld(int px, int py, double& x, double& y) const {
    x = xmin + double(px) / clientWidth() * (xmax - xmin);
    y = ymax - double(py) / clientHeight() * (ymax - ymin);
}

void View::toDevice(double x, double y, const PS& ps, int& X, int& Y) const {
    double dx, dy;
    toDevice(x, y, ps, dx, dy);
    X = saturate(dx);
    Y = saturate(dy);
}

void View::fitView() {
    int w = clientWidth(), h = clientHeight();
    // A window of no size (not yet shown, minimised) has no scale to adopt.
    if (w <= 0 || h <= 0) return;
    fittedWidth = w;
    fittedHeight = h;
    pixelSize = (xmax - xmin) / w;
    centreX = (xmin + xmax) / 2;
    centreY = (ymin + ymax) / 2;
    ymin = centreY - pixelSize * h / 2;
    ymax = centreY + pixelSize * h / 2;
}

void View::setView(double newXmin, double newXmax, double newYmin, double newYmax) {
    // An empty or inverted rectangle, or one too narrow for its magnitude,
    // would make a blank picture on which every click lands on one spot.
    if (!usable(newXmin, newXmax) || !usable(newYmin, newYmax)) return;
    xmin = newXmin;
    xmax = newXmax;
    ymin = newYmin;
    ymax = newYmax;
    fitView();
}

bool View::zoomIn() {
    double c = (xmin + xmax) / 2, h = (xmax - xmin) / 2;
    if (!zoomAllowed(c - h / ZOOM, c + h / ZOOM, true)) return false;
    centreX = c;
    xmin = c - h / ZOOM;
    xmax = c + h / ZOOM;
    fitView();
    if (document) document->objects.redraw();
    return true;
}

bool View::zoomOut() {
    double c = (xmin + xmax) / 2, h = (xmax - xmin) / 2;
    if (!zoomAllowed(c - h * ZOOM, c + h * ZOOM, false)) return false;
    centreX = c;
    xmin = c - h * ZOOM;
    xmax = c + h * ZOOM;
    fitView();
    if (document) document->objects.redraw();
    return true;
}

bool View::zoomAt(int px, int py, bool in) {
    const int w = clientWidth(), h = clientHeight();
    if (w <= 0 || h <= 0) return in ? zoomIn() : zoomOut();
    const double fx = double(px) / w, fy = double(py) / h;
    double x, y;
    toWorld(px, py, x, y);
    const double width = in ? (xmax - xmin) / ZOOM : (xmax - xmin) * ZOOM;
    const double newXmin = x - fx * width, newXmax = newXmin + width;
    if (!zoomAllowed(newXmin, newXmax, in)) return false;
    // The y range as fitView will make it, placed so that y stays at py.
    const double height = width / w * h;
    const double newYmax = y + fy * height;
    if (!finiteRange(newYmax - height, newYmax)) return false;
    xmin = newXmin;
    xmax = newXmax;
    ymax = newYmax;
    ymin = newYmax - height;
    fitView();
    if (document) document->objects.redraw();
    return true;
}

View::Grab View::grab(int px, int py) const { return {px, py, xmin, xmax, ymin, ymax}; }

void View::dragTo(const Grab& from, int px, int py) {
    const int w = clientWidth(), h = clientHeight();
    if (w <= 0 || h <= 0) return;
    // From the edges at the press, so that a long drag does not add up rounding.
    const double dx = double(px - from.px) / w * (from.xmax - from.xmin);
    const double dy = double(py - from.py) / h * (from.ymax - from.ymin);
    if (!finiteRange(from.xmin - dx, from.xmax - dx) || !finiteRange(from.ymin + dy, from.ymax + dy)) return;
    xmin = from.xmin - dx;
    xmax = from.xmax - dx;
    ymin = from.ymin + dy;
    ymax = from.ymax + dy;
    fitView();
    if (document) document->objects.redraw();
}

void View::centreView() {
    xmin = -1;
    xmax = 1;
    fitView();
    if (document) document->objects.redraw();
}

bool View::panHorizontal(int code) {
    double f;
    switch (code) {
    case 0: f = -0.1; break;
    case 1: f = 0.1; break;
    case 4: f = -0.5; break;
    case 5: f = 0.5; break;
    default: return false;
    }
    double shift = f * (xmax - xmin);
    xmin += shift;
    xmax += shift;
    fitView();
    if (document) document->objects.redraw();
    if (document) document->objects.changed = 1;
    return true;
}

bool View::panVertical(int code) {
    double f;
    switch (code) {
    case 2: f = 0.1; break;
    case 3: f = -0.1; break;
    case 6: f = 0.5; break;
    case 7: f = -0.5; break;
    default: return false;
    }
    double shift = f * (ymax - ymin);
    ymin += shift;
    ymax += shift;
    fitView();
    if (document) document->objects.redraw();
    if (document) document->objects.changed = 1;
    return true;
}

void View::resized() {
    const int w = fittedWidth, h = fittedHeight;
    fitView();
    if (pictureHooks.renew) pictureHooks.renew(*this);
    const bool sizeChanged = fittedWidth != w || fittedHeight != h;
    if (document && w > 0 && sizeChanged) document->objects.changed = 1;
}
