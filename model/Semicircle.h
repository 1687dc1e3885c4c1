#pragma once
#include "model/Arcprim.h"

extern const Kind semicircleKind;

// The half circle over a segment AB on its left side, seen from A towards B:
// from B counter-clockwise to A about their midpoint. It has no centre
// point (Circle's center is null); through is B, where it starts.
class Semicircle : public Arcprim {
public:
    Semicircle(Document& document, Pointprim* a, Pointprim* b);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    Pointprim* a;
    Pointprim* b;
};
