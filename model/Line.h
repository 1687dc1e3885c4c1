#pragma once
#include "model/NameCounter.h"
#include "model/Lineprim.h"

extern const Kind lineKind;
// The family of its automatic names, which compounds share.
extern NameCounter lineCounter;

// The infinite line through two points.
class Line : public Lineprim {
public:
    Line(Document& document, Pointprim* p1, Pointprim* p2);
    void draw(PS& ps) override;
    double distance(double px, double py) override;
    bool project(double& px, double& py) override;

protected:
    // For a kind drawn and picked as this one: its own description and name family.
    Line(Document& document, Pointprim* p1, Pointprim* p2, const Kind& kind, NameCounter& names);
};
