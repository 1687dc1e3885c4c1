#pragma once
#include "model/Pointprim.h"

class DepLine;
class Document;
class Lineprim;

extern const Kind rectangularKind;
extern const Kind perpendicularLineKind;  // its line

// The hidden point one unit from the anchor across the base line; the
// perpendicular runs through it and the anchor.
class Rectangular : public Pointprim {
public:
    Rectangular(Document& document, Pointprim* anchor, Lineprim* base);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    Pointprim* anchor;
    Lineprim* base;
    DepLine* depLine = nullptr;
};
