#include "model/Ray.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/NameCounter.h"

#include <cmath>

Ray::Ray(Document& document, Pointprim* a, Pointprim* b) : Lineprim(document, a, b) {
    autoName(PREFIX_RAY, doc->counters.ray);
    io = &io::ray;
}

void Ray::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    double fx, fy, e;
    viewFoot(fx, fy, e);
    double t0 = -parameterOf(fx, fy);
    if (t0 > e) return;  // starts beyond the view
    if (t0 < -e) t0 = -e;
    ps.setColor(drawColor());
    drawStretch(ps, fx, fy, t0, e);
    drawLabel(ps, (x1 + x2) / 2, (y1 + y2) / 2);
}

double Ray::distance(double px, double py) {
    if (parameter(px, py) < 0) return std::hypot(px - x1, py - y1);
    return perpendicularDistance(px, py);
}

bool Ray::project(double& px, double& py) {
    double t = parameter(px, py);
    if (t < -1e-10) {
        px = x1;
        py = y1;
    } else {
        px = x1 + t * dx;
        py = y1 + t * dy;
    }
    return true;
}

bool Ray::contains(double px, double py) const { return parameter(px, py) >= -1e-10; }
