#pragma once
#include "model/NameCounter.h"
#include "model/Object.h"

class Document;
class Pointprim;
struct PropertyField;

extern const Kind circleKind;
// The family of its automatic names, which compounds share.
extern NameCounter circleCounter;
// The box drawing a circle whole, which every circle with its own dialog shows.
extern const PropertyField circleFullField;

// The circle around a centre through a point; drawn whole or as short arcs
// around the points that lie on it.
class Circle : public Object {
public:
    Circle(Document& document, Pointprim* center, Pointprim* through);
    void draw(PS& ps) override;
    double distance(double x, double y) override;
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    bool project(double& x, double& y) override;
    // Whether a point known to lie on the full circle lies on the object itself.
    virtual bool contains(double, double) const { return true; }
    void writeOptions(String& line) override;
    bool readOption(const char* token) override;
    void archive(StateArchive& a) override;

    double cx = 0, cy = 0, px = 0, py = 0, r = 0;
    Pointprim* center;
    Pointprim* through;
    std::int16_t full = 1;

protected:
    // A circle of a radius of its own, with no point on it (through null).
    Circle(Document& document, Pointprim* center, double radius);
    // A kind of the family with a name family of its own; it computes itself.
    Circle(Document& document, Pointprim* center, Pointprim* through, const Kind& type, NameCounter& names);
    bool takePoints(const Pointprim* c, const Pointprim* p);

private:
    void drawShortArc(PS& ps, double sx, double sy, double radius, double a, double b);
};
