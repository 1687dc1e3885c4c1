#pragma once
#include "model/Line.h"

extern const Kind perpBisectorKind;

// The perpendicular bisector of two points: the line through their midpoint
// at right angles to them, turned a quarter counter-clockwise from A to B.
class PerpBisector : public Line {
public:
    PerpBisector(Document& document, Pointprim* a, Pointprim* b);
    void recompute() override;
};
