/*
 * Declares a point that keeps pointers to its two parents and takes its position from them.
 */
#pragma once
#include "model/Pointprim.h"

extern const Kind middleKind;

// The midpoint of two points.
class Middle : public Pointprim {
public:
    Middle(Document& document, Pointprim* p1, Pointprim* p2);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    Pointprim* p1;
    Pointprim* p2;
};
