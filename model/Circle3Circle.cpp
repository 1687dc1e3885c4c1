#include "model/Circle3Circle.h"

#include "files/IO.h"

#include "model/Circle3.h"

Circle3Circle::Circle3Circle(Document& document, Pointprim* c, Circle3* rp) : Circle(document, c, rp), radiusPoint(rp) {
    io = &io::silent;
}

void Circle3Circle::recompute() {
    valid = center->valid && through->valid && takePoints(center, through);
}

Object* Circle3Circle::owner() { return radiusPoint; }
