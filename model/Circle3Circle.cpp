/*
 * Keeps a circle in step with the point that carries its radius, and names that point as its
 * owner.
 */
#include "model/Circle3Circle.h"

#include "files/IO.h"

#include "model/Circle3.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"

namespace {
KindIO circle3CircleIO(circle3CircleKind);
}  // namespace

// Made and written by its radius point.
constinit const Kind circle3CircleKind{
    .className = "Circle3Circle",
    .caption = 10,
    .names = &circleCounter,
    .io = &circle3CircleIO,
    .properties = &circleProperties,
    .sentence = 675,
};

Circle3Circle::Circle3Circle(Document& document, Pointprim* c, Circle3* rp) : Circle(document, c, rp), radiusPoint(rp) {
    setType(circle3CircleKind);
}

void Circle3Circle::recompute() {
    // Both points are read as they stand, without resolve, so the radius point must be recomputed
    // first. If either is invalid, takePoints is skipped and the old coordinates remain.
    valid = center->valid && through->valid && takePoints(center, through);
}

Object* Circle3Circle::owner() { return radiusPoint; }
