#pragma once
#include "model/Lineprim.h"

class Document;

// The infinite line through two points.
class Line : public Lineprim {
public:
    Line(Document& document, Pointprim* p1, Pointprim* p2);
    void draw(PS& ps) override;
    double distance(double px, double py) override;
    bool project(double& px, double& py) override;
};
