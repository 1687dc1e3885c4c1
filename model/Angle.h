#pragma once
#include "model/Object.h"

class Document;
class Pointprim;

extern const Kind angleKind;

// The angle at a vertex, counter-clockwise from the right ray to the left
// ray; drawn as a small arc, picked at its vertex.
class Angle : public Object {
public:
    Angle(Document& document, Pointprim* right, Pointprim* vertex, Pointprim* left);
    void draw(PS& ps) override;
    double distance(double x, double y) override;
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    void archive(StateArchive& a) override;
    double degrees() const;  // in [0, 360)

    Pointprim* right;
    Pointprim* left;
    Pointprim* vertex;
    double angleRight = 0;
    double angleLeft = 0;
};
