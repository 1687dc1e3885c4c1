#include "model/Line.h"

#include "model/Document.h"
#include "model/View.h"
#include "model/NameCounter.h"

Line::Line(Document& document, Pointprim* a, Pointprim* b) : Lineprim(document, a, b) { autoName(PREFIX_LINE, doc->counters.line); }

void Line::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    ps.setColor(drawColor());
    double fx, fy, e;
    viewFoot(fx, fy, e);
    drawStretch(ps, fx, fy, -e, e);
    double offset = 30 * doc->view->pixelSize;
    drawLabel(ps, fx + offset * dx, fy + offset * dy);
}

double Line::distance(double px, double py) { return perpendicularDistance(px, py); }

bool Line::project(double& px, double& py) {
    double t = parameter(px, py);
    px = x1 + t * dx;
    py = y1 + t * dy;
    return true;
}
