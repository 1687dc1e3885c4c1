#include "model/Middle.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/NameCounter.h"

Middle::Middle(Document& document, Pointprim* a, Pointprim* b) : Pointprim(document, 0, 0), p1(a), p2(b) {
    io = &io::middle;
    autoName(PREFIX_MIDDLE, doc->counters.middle);
    Middle::recompute();
}

void Middle::recompute() {
    valid = 1;
    if (!p1->valid || !p2->valid) {
        valid = 0;
        return;
    }
    setComputedPosition((p1->x + p2->x) / 2, (p1->y + p2->y) / 2);
}

std::int16_t Middle::getParents(Object** out) {
    out[0] = p1;
    out[1] = p2;
    return 2;
}
