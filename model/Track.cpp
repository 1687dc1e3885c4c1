/*
 * Draws the recorded samples as one connected line, carrying each converted point over so none is
 * converted twice.
 */
#include "model/Track.h"

#include "model/View.h"

void Track::draw(PS& ps, const View& view) const {
    if (count < 2) return;
    ps.setColor(penColor);
    double px, py;
    view.toDevice(x[0], y[0], ps, px, py);
    for (int i = 1; i < count; ++i) {
        double qx, qy;
        view.toDevice(x[i], y[i], ps, qx, qy);
        ps.lineD(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}
