#pragma once
#include "model/Line.h"

class Circle;
class Document;
class OtherTangent;

extern const Kind tangentKind;
extern const Kind otherTangentKind;

// The tangent from a point to a circle that touches it on the right of the
// way from the point to the centre; its twin `other`, right behind it,
// touches on the left. On the circle both are the one tangent there; inside
// neither is valid. Each runs from the point to its touching point.
class Tangent : public Line {
public:
    Tangent(Document& document, Pointprim* from, Circle* circle);
    void recompute() override;
    std::int16_t getParents(Object** out) override;

    Circle* circle;
    OtherTangent* other = nullptr;
};

// The tangent touching on the left; its partner computes it.
class OtherTangent : public Line {
public:
    OtherTangent(Document& document, Tangent* partner);
    void recompute() override {}
    std::int16_t getParents(Object** out) override;
    Object* owner() override;
    Tangent* partner;
};

// The unit directions from (px, py) to the touching points on the circle
// about (cx, cy) of radius r, right then left, the touching points and the
// tangents' length; false when the point lies inside.
bool tangentDirections(double px, double py, double cx, double cy, double r, double (&u)[4], double (&touch)[4],
                       double& length);
