#pragma once
#include "model/NameCounter.h"
#include "model/Object.h"

#include <span>
#include <vector>

class Document;
class Pointprim;

extern const Kind polygonKind;
// The family of the polygons' automatic names, regular ones as well.
extern NameCounter polygonCounter;

// The closed polygon through its corners, drawn with its outline and a light
// fill; picked at its sides, as a segment is. Valid while every corner is.
class Polygon : public Object {
public:
    // corners: points, at least three.
    Polygon(Document& document, std::span<Object* const> corners);
    void draw(PS& ps) override;
    double distance(double x, double y) override;
    void recompute() override;
    std::span<Object* const> parentList(Object** room) override;

    // The area, counter-clockwise positive (the shoelace sum).
    double area() const;
    double perimeter() const;

    std::vector<Object*> corners;

protected:
    // For a polygon whose corners its class puts in.
    explicit Polygon(Document& document);
};

// The corners of a polygon, a point list's length apart; the file's
// parameters. Within limits a polygon's line can carry.
constexpr int MIN_POLYGON_CORNERS = 3;
constexpr int MAX_POLYGON_CORNERS = 1000;
