#include "model/Circle3Circle.h"

#include "model/Circle3.h"

Circle3Circle::Circle3Circle(Pointprim* c, Circle3* rp) : Circle(c, rp), radiusPoint(rp) {}

void Circle3Circle::recompute() {
    valid = center->valid && through->valid && takePoints(center, through);
}

Object* Circle3Circle::owner() { return radiusPoint; }
