#include "model/Pointon.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/NameCounter.h"

#include <cmath>

Pointon::Pointon(Document& document, Object* c, double px, double py) : Pointprim(document, 0, 0), carrier(c) {
    io = &io::pointon;
    kind = KIND_POINT | KIND_FREE | KIND_MOVABLE;
    autoName(PREFIX_POINTON, doc->counters.pointon);
    setPosition(px, py);
    Pointon::recompute();
}

void Pointon::recompute() {
    valid = 1;
    if (!carrier->valid) {
        valid = 0;
        return;
    }
    double nx = x, ny = y;
    if (carrier->project(nx, ny)) setComputedPosition(nx, ny);
    else if (!std::isfinite(x) || !std::isfinite(y)) valid = 0;
}

std::int16_t Pointon::getParents(Object** out) {
    out[0] = carrier;
    return 1;
}
