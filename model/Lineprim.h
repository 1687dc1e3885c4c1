#pragma once
#include "model/Object.h"

class Document;
class Pointprim;
struct Kind;
struct NameCounter;

// Base of every straight object: the carrier line through two points, kept
// as a start point, a unit direction and the distance of the points.
class Lineprim : public Object {
public:
    Lineprim(Document& document, Pointprim* p1, Pointprim* p2);
    // A straight kind of its own, named in its own family.
    Lineprim(Document& document, Pointprim* p1, Pointprim* p2, const Kind& type, NameCounter& names);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    void archive(StateArchive& a) override;
    // Whether a point known to lie on the carrier lies on the object itself.
    virtual bool contains(double, double) const { return true; }

    double parameter(double px, double py) const { return (px - x1) * dx + (py - y1) * dy; }
    double perpendicularDistance(double px, double py) const;

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double dx = 1, dy = 0;
    double length = 0;
    Pointprim* p1;
    Pointprim* p2;

protected:
    // Takes the positions of a and b; false when they are too close for a direction.
    bool takePoints(const Pointprim* a, const Pointprim* b);
    // Where the view's centre falls on the carrier, and how far to draw from there.
    void viewFoot(double& fx, double& fy, double& e) const;
    double parameterOf(double px, double py) const;
    // Draws the stretch from foot + t0 * direction to foot + t1 * direction.
    void drawStretch(PS& ps, double fx, double fy, double t0, double t1);
    void drawLabel(PS& ps, double bx, double by);
};
