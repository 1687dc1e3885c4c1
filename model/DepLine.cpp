#include "model/DepLine.h"

#include "files/IO.h"

#include "model/Pointprim.h"

DepLine::DepLine(Document& document, Pointprim* a, Pointprim* through) : Line(document, a, through), aux(a) {
    io = &io::silent;
}

void DepLine::recompute() {
    valid = p1->valid && p2->valid && takePoints(p1, p2);
}

Object* DepLine::owner() { return aux; }
