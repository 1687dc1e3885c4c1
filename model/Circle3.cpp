#include "model/Circle3.h"

#include "files/IO.h"
#include <initializer_list>

Circle3::Circle3(Document& document, Pointprim* c, Pointprim* from, Pointprim* to)
    : Pointprim(document, 0, 0), radiusFrom(from), radiusTo(to), center(c) {
    io = &io::circle3;
    Circle3::recompute();
}

void Circle3::recompute() {
    for (bool alternative : {false, true}) {
        valid = 1;
        Pointprim* f = radiusFrom->resolve(alternative);
        Pointprim* t = radiusTo->resolve(alternative);
        Pointprim* c = center->resolve(alternative);
        if (f->valid && t->valid && c->valid) {
            setComputedPosition(c->x + t->x - f->x, c->y + t->y - f->y);
            return;
        }
    }
    valid = 0;
}

std::int16_t Circle3::getParents(Object** out) {
    out[0] = radiusFrom;
    out[1] = radiusTo;
    out[2] = center;
    return 3;
}
