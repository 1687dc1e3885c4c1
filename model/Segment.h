#pragma once
#include "model/Lineprim.h"

extern const Kind segmentKind;

// The segment joining its two points.
class Segment : public Lineprim {
public:
    Segment(Document& document, Pointprim* p1, Pointprim* p2);
    void draw(PS& ps) override;
    double distance(double px, double py) override;
    bool project(double& px, double& py) override;
    bool contains(double px, double py) const override;

protected:
    // For a kind drawn and picked as this one: its own description and name family.
    Segment(Document& document, Pointprim* p1, Pointprim* p2, const Kind& kind, NameCounter& names);
};
