#pragma once
#include "model/Segment.h"

extern const Kind vectorKind;

// The arrow from its start to its end: a segment for picking, intersecting
// and points on it, drawn with a head at the end.
class Vector : public Segment {
public:
    Vector(Document& document, Pointprim* start, Pointprim* end);
    void draw(PS& ps) override;

protected:
    // For a kind drawn and picked as this one: its own description and name family.
    Vector(Document& document, Pointprim* start, Pointprim* end, const Kind& kind, NameCounter& names);
};
