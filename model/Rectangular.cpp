#include "model/Rectangular.h"

#include "files/IO.h"

#include "model/Lineprim.h"

Rectangular::Rectangular(Document& document, Pointprim* a, Lineprim* b) : Pointprim(document, 0, 0), anchor(a), base(b) {
    io = &io::rectangular;
    kind = KIND_POINT | KIND_AUXILIARY;
    Rectangular::recompute();
}

void Rectangular::recompute() {
    valid = 1;
    if (!anchor->valid || !base->valid) {
        valid = 0;
        return;
    }
    setComputedPosition(anchor->x - base->dy, anchor->y + base->dx);
}

std::int16_t Rectangular::getParents(Object** out) {
    out[0] = anchor;
    out[1] = base;
    return 2;
}
