#include "model/DepLine.h"
#include "model/Document.h"

#include "model/Kind.h"
#include "model/Pointprim.h"

// Its kind is its auxiliary point's companion: the parallel's or the perpendicular's line.
DepLine::DepLine(Document& document, Pointprim* a, Pointprim* through) : Line(document, a, through), aux(a) { setType(*a->type->companion); }

void DepLine::recompute() {
    valid = p1->valid && p2->valid && takePoints(p1, p2);
}

Object* DepLine::owner() { return aux; }
