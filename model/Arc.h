#pragma once
#include "model/Arcprim.h"

extern const Kind arcKind;

// The arc about a centre from a start point counter-clockwise to the ray
// from the centre through an end point.
class Arc : public Arcprim {
public:
    Arc(Document& document, Pointprim* center, Pointprim* start, Pointprim* end);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    Pointprim* end;
};
