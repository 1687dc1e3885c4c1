/*
 * Draws the provisional shapes that tools show while the user is still picking. Straight shapes
 * are reduced to a start, a unit direction and a range along it, then cut to the neighbourhood of
 * the view and mapped to the device; round ones map their centre and, where the radius is a world
 * length, measure it on the device. Each function sets the light colour just before it draws, so
 * callers need not prepare the surface but find its colour changed afterwards. Degenerate input
 * draws nothing.
 */
#include "model/Preview.h"

#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/View.h"
#include "ui/PS.h"

#include <algorithm>
#include <cmath>

namespace preview {
namespace {

// Reads the document's current colour at every call, so the preview follows a change of colour
// between two picks.
void useLight(PS& ps, const Document& document) { ps.setColor(lightColor(document.currentColor)); }

// Draws ax + t * (dx, dy) for t in [t0, t1] (unit direction), cut to a
// stretch about the view so that far ends never reach the device.
void stretch(PS& ps, const Document& document, double ax, double ay, double dx, double dy, double t0, double t1) {
    const View& v = *document.view;
    const double cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
    // The place along the line that lies nearest to the view's centre.
    const double foot = (cx - ax) * dx + (cy - ay) * dy;
    // A visible point is at most half the view's diagonal from the centre, so twice the longer
    // side more than covers it. For a view of 10 by 10, e is 20; a ray from (0,5) to the right has
    // its foot at 5, and its range from 0 to infinity becomes 0 to 25.
    const double e = 2 * std::max(v.xmax - v.xmin, v.ymax - v.ymin);
    t0 = std::max(t0, foot - e);
    t1 = std::min(t1, foot + e);
    // Written as a negation so that NaN ends here too, along with stretches wholly outside the
    // range.
    if (!(t0 < t1)) return;
    double x0, y0, x1, y1;
    v.toDevice(ax + t0 * dx, ay + t0 * dy, ps, x0, y0);
    v.toDevice(ax + t1 * dx, ay + t1 * dy, ps, x1, y1);
    useLight(ps, document);
    ps.lineD(x0, y0, x1, y1);
}

// The unit direction from a to b and their distance; false when they coincide.
bool direction(double ax, double ay, double bx, double by, double& dx, double& dy, double& length) {
    dx = bx - ax;
    dy = by - ay;
    length = std::hypot(dx, dy);
    // The negated test also catches NaN, and the second one a length that overflowed; dividing by
    // either would spoil the direction. On false the outputs hold no unit direction and must not
    // be used.
    if (!(length >= 1e-10) || !std::isfinite(length)) return false;
    dx /= length;
    dy /= length;
    return true;
}

}  // namespace

void segment(PS& ps, const Document& document, double ax, double ay, double bx, double by) {
    double dx, dy, length;
    if (direction(ax, ay, bx, by, dx, dy, length)) stretch(ps, document, ax, ay, dx, dy, 0, length);
}

void ray(PS& ps, const Document& document, double ax, double ay, double bx, double by) {
    double dx, dy, length;
    if (direction(ax, ay, bx, by, dx, dy, length)) stretch(ps, document, ax, ay, dx, dy, 0, HUGE_VAL);
}

void line(PS& ps, const Document& document, double ax, double ay, double dx, double dy) {
    double ux, uy, length;
    // The direction is treated as the point it reaches from the origin, which brings it to unit
    // length by the same helper.
    if (direction(0, 0, dx, dy, ux, uy, length)) stretch(ps, document, ax, ay, ux, uy, -HUGE_VAL, HUGE_VAL);
}

void circle(PS& ps, const Document& document, double cx, double cy, double r) {
    if (!(r >= 1e-10) || !std::isfinite(r)) return;
    double sx, sy, ex, ey;
    document.view->toDevice(cx, cy, ps, sx, sy);
    // The point one radius to the right is mapped as well, so ex - sx below is the radius in
    // device units.
    document.view->toDevice(cx + r, cy, ps, ex, ey);
    useLight(ps, document);
    ps.circleD(sx, sy, ex - sx);
}

void arc(PS& ps, const Document& document, double cx, double cy, double r, double start, double sweep) {
    if (!(r >= 1e-10) || !std::isfinite(r)) return;
    double sx, sy, ex, ey;
    document.view->toDevice(cx, cy, ps, sx, sy);
    document.view->toDevice(cx + r, cy, ps, ex, ey);
    useLight(ps, document);
    // The start angle changes sign because device y grows downwards.
    ps.sweepD(sx, sy, ex - sx, -start, sweep);
}

void point(PS& ps, const Document& document, double x, double y) {
    double sx, sy;
    document.view->toDevice(x, y, ps, sx, sy);
    useLight(ps, document);
    ps.markD(sx, sy, MARK_SQUARE);
}

void angle(PS& ps, const Document& document, double rx, double ry, double vx, double vy, double lx, double ly) {
    // Directions as the angle measures them: turning clockwise on the screen.
    const double ax = rx - vx, ay = vy - ry, bx = lx - vx, by = vy - ly;
    // An arm of no length has no direction to measure from.
    if (std::hypot(ax, ay) < 1e-15 || std::hypot(bx, by) < 1e-15) return;
    double sx, sy;
    document.view->toDevice(vx, vy, ps, sx, sy);
    useLight(ps, document);
    // The radius is a number of pixels, so the arc keeps its size whatever the zoom.
    ps.arcD(sx, sy, 20 * ps.pixelScale, std::atan2(ay, ax), std::atan2(by, bx));
}

void vector(PS& ps, const Document& document, double ax, double ay, double bx, double by) {
    double dx, dy, length;
    if (!direction(ax, ay, bx, by, dx, dy, length)) return;
    stretch(ps, document, ax, ay, dx, dy, 0, length);
    double sx, sy;
    document.view->toDevice(bx, by, ps, sx, sy);
    // The shaft was cut to the view, but the tip may lie far outside it, so the head needs a check
    // of its own. The sign of dy turns because device y runs downwards.
    if (fitsDevice(sx, sy)) drawArrowHead(ps, sx, sy, dx, -dy);
}

}  // namespace preview

void drawArrowHead(PS& ps, double sx, double sy, double ux, double uy) {
    // Two strokes of 14 pixels, 25 degrees off the shaft: long enough to
    // show beside the end point's mark.
    const double length = 14 * ps.pixelScale, c = 0.90630778703664994, s = 0.42261826174069944;
    ps.lineD(sx, sy, sx - length * (c * ux - s * uy), sy - length * (s * ux + c * uy));
    ps.lineD(sx, sy, sx - length * (c * ux + s * uy), sy - length * (-s * ux + c * uy));
}
