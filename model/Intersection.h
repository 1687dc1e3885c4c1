#pragma once
#include "model/NameCounter.h"
#include "model/Pointprim.h"

class Circle;
class Document;
class Lineprim;
class OtherIntersection;

extern const Kind intersectionKind;
// The family of its automatic names, shared with its twin.
extern NameCounter intersectionCounter;

// The intersection of two lines, or of a line or circle with a circle; with
// a circle the second solution is the twin `other`, right behind it.
class Intersection : public Pointprim {
public:
    Intersection(Document& document, Object* first, Object* second);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    Pointprim* resolve(bool alternative) override;

    Object* first;
    Object* second;
    OtherIntersection* other = nullptr;

private:
    void intersectLines(const Lineprim& a, const Lineprim& b);
    void intersectCircle(const Circle& circle, const Object& o);
    void setBothInvalid();
};
