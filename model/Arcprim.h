#pragma once
#include "model/Circle.h"

#include <vector>

class Document;
class Pointprim;

// Base of the arcs: the part of a circle counter-clockwise from a start
// angle over a sweep. Intersections and points on it take it as its circle,
// limited to its extent as a segment is to its ends.
class Arcprim : public Circle {
public:
    void draw(PS& ps) override;
    double distance(double x, double y) override;
    bool project(double& x, double& y) override;
    bool contains(double x, double y) const override;
    void writeOptions(String&) override {}
    bool readOption(const char*) override { return false; }
    void archive(StateArchive& a) override;

    // In degrees counter-clockwise from the x axis: start and end in [0, 360),
    // the sweep in (0, 360].
    double startDegrees() const;
    double endDegrees() const;
    double sweepDegrees() const;
    // What --dump shows after a circle's columns: the centre's x and y (a
    // half circle has no centre point), the three angles.
    static void dumped(const Object& arc, std::vector<double>& numbers);

    // World radians counter-clockwise; 0 < sweep <= 2 pi, 2 pi the whole circle.
    double startAngle = 0, sweep = 0;
    double ex = 0, ey = 0;  // the end point (the start point is Circle's px, py)
    // The unit directions from the centre to the start and the end.
    double ux = 1, uy = 0, wx = 1, wy = 0;

protected:
    Arcprim(Document& document, Pointprim* center, Pointprim* start, const Kind& type, NameCounter& names);
    // The arc about (mx, my) from (ax, ay) counter-clockwise to the ray towards
    // (bx, by); false when a point lies on the centre. The ray through the
    // start gives the whole circle.
    bool takeArc(double mx, double my, double ax, double ay, double bx, double by);

private:
    // Whether the direction (vx, vy) from the centre lies within the arc's
    // angle, or at most the length tolerance (as seen at the radius) beyond an end.
    bool within(double vx, double vy, double tolerance) const;
};
