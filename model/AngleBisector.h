#pragma once
#include "model/Ray.h"

extern const Kind angleBisectorKind;

// The ray from the vertex that halves the angle as the angle object measures
// it: counter-clockwise from the right ray to the left one, 0 to 360 degrees.
class AngleBisector : public Ray {
public:
    AngleBisector(Document& document, Pointprim* right, Pointprim* vertex, Pointprim* left);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    // The ray's direction, counter-clockwise from the x axis, in [0, 360).
    double degrees() const;

    Pointprim* right;
    Pointprim* left;
};
