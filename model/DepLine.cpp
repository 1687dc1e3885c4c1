#include "model/DepLine.h"

#include "model/Kind.h"
#include "model/Pointprim.h"

// Its kind is its auxiliary point's companion: the parallel's or the perpendicular's line.
DepLine::DepLine(Pointprim* a, Pointprim* through) : Line(a, through), aux(a) { setType(*a->type->companion); }

void DepLine::recompute() {
    valid = p1->valid && p2->valid && takePoints(p1, p2);
}

Object* DepLine::owner() { return aux; }
