#pragma once
#include "model/Pointprim.h"

class Document;
class Intersection;

extern const Kind otherIntersectionKind;

// The second solution of an intersection with a circle; its partner computes it.
class OtherIntersection : public Pointprim {
public:
    OtherIntersection(Document& document, Intersection* partner);
    void recompute() override {}
    std::int16_t getParents(Object** out) override;
    Object* owner() override;
    Pointprim* resolve(bool alternative) override;
    Intersection* partner;

private:
    friend class Intersection;
    void place(double nx, double ny) { setComputedPosition(nx, ny); }
};
