#pragma once
#include "model/Lineprim.h"

extern const Kind rayKind;

// The half line from its first point through its second.
class Ray : public Lineprim {
public:
    Ray(Document& document, Pointprim* p1, Pointprim* p2);
    void draw(PS& ps) override;
    double distance(double px, double py) override;
    bool project(double& px, double& py) override;
    bool contains(double px, double py) const override;

protected:
    // For a kind drawn and picked as this one: its own description and name family.
    Ray(Document& document, Pointprim* p1, Pointprim* p2, const Kind& kind, NameCounter& names);
};
