#pragma once
#include "model/Circle.h"

class Document;

extern const Kind radiusCircleKind;

// The circle about a centre with a radius typed in.
class RadiusCircle : public Circle {
public:
    RadiusCircle(Document& document, Pointprim* center, double radius);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
};

// Whether a radius can be one: a positive finite number.
bool isRadius(double r);
