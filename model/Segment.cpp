#include "model/Segment.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/NameCounter.h"

#include <cmath>

Segment::Segment(Document& document, Pointprim* a, Pointprim* b) : Lineprim(document, a, b) {
    io = &io::segment;
    autoName(PREFIX_SEGMENT, doc->counters.segment);
}

void Segment::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    double fx, fy, e;
    viewFoot(fx, fy, e);
    double t0 = -parameterOf(fx, fy);
    if (t0 > e) return;  // starts beyond the view
    double t1 = t0 + length;
    if (t0 < -e) t0 = -e;
    if (t1 > e) t1 = e;
    ps.setColor(drawColor());
    drawStretch(ps, fx, fy, t0, t1);
    drawLabel(ps, (x1 + x2) / 2, (y1 + y2) / 2);
}

double Segment::distance(double px, double py) {
    double t = parameter(px, py);
    if (t < 0) return std::hypot(px - x1, py - y1);
    if (t <= length) return perpendicularDistance(px, py);
    return std::hypot(px - x2, py - y2);
}

bool Segment::project(double& px, double& py) {
    double t = parameter(px, py);
    if (t < -1e-10) {
        px = x1;
        py = y1;
    } else if (t <= length + 1e-10) {
        px = x1 + t * dx;
        py = y1 + t * dy;
    } else {
        px = x2;
        py = y2;
    }
    return true;
}

bool Segment::contains(double px, double py) const {
    return parameter(px, py) >= -1e-10 && (px - x2) * dx + (py - y2) * dy <= 1e-10;
}
