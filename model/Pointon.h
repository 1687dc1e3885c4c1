#pragma once
#include "model/Pointprim.h"

extern const Kind pointonKind;

// A point bound to a line or circle: after every change it moves to the
// nearest point of its carrier.
class Pointon : public Pointprim {
public:
    Pointon(Document& document, Object* carrier, double x, double y);
    void recompute() override;
    bool keepsOwnState() const override { return true; }  // projects its own place
    std::int16_t getParents(Object** out) override;
    Object* carrier;
};
