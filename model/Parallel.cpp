#include "model/Parallel.h"

#include "files/IO.h"

#include "model/Lineprim.h"

Parallel::Parallel(Document& document, Pointprim* a, Lineprim* b) : Pointprim(document, 0, 0), anchor(a), base(b) {
    io = &io::parallel;
    kind = KIND_POINT | KIND_AUXILIARY;
    Parallel::recompute();
}

void Parallel::recompute() {
    valid = 1;
    if (!anchor->valid || !base->valid) {
        valid = 0;
        return;
    }
    setComputedPosition(anchor->x + base->dx, anchor->y + base->dy);
}

std::int16_t Parallel::getParents(Object** out) {
    out[0] = anchor;
    out[1] = base;
    return 2;
}
