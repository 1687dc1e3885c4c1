#pragma once
#include "model/Pointprim.h"

class Circle3Circle;
class Document;

extern const Kind circle3Kind;

// The hidden point at the distance of two points from a centre; its circle
// runs through it.
class Circle3 : public Pointprim {
public:
    Circle3(Document& document, Pointprim* center, Pointprim* radiusFrom, Pointprim* radiusTo);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    Pointprim* radiusFrom;
    Pointprim* radiusTo;
    Pointprim* center;
    Circle3Circle* circle = nullptr;
};
