#pragma once
#include "model/Pointprim.h"

class DepLine;
class Document;
class Lineprim;

extern const Kind parallelKind;
extern const Kind parallelLineKind;  // its line

// The hidden point one unit from the anchor along the base line; the
// parallel runs through it and the anchor.
class Parallel : public Pointprim {
public:
    Parallel(Document& document, Pointprim* anchor, Lineprim* base);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    Pointprim* anchor;
    Lineprim* base;
    DepLine* depLine = nullptr;
};
