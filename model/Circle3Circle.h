#pragma once
#include "model/Circle.h"

class Circle3;
class Document;

extern const Kind circle3CircleKind;

// The circle whose radius its Circle3 point carries; lives and dies with it.
class Circle3Circle : public Circle {
public:
    Circle3Circle(Document& document, Pointprim* center, Circle3* radiusPoint);
    void recompute() override;
    Object* owner() override;
    Circle3* radiusPoint;
};
