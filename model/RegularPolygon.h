#pragma once
#include "model/Polygon.h"
#include "model/Pointprim.h"

class Document;
class RegularPolygon;

extern const Kind regularPolygonKind;
extern const Kind polygonCornerKind;

constexpr int MIN_REGULAR_CORNERS = 3;
constexpr int MAX_REGULAR_CORNERS = 100;

// A further corner of a regular polygon: a point of its own, which the
// polygon places.
class PolygonCorner : public Pointprim {
public:
    PolygonCorner(Document& document, RegularPolygon* polygon);
    void recompute() override {}
    std::int16_t getParents(Object** out) override;
    Object* owner() override;
    RegularPolygon* polygon;

private:
    friend class RegularPolygon;
    void place(double nx, double ny) { setComputedPosition(nx, ny); }
};

// The regular polygon of n corners on the side AB, counter-clockwise from A
// to B; its further corners come right behind it.
class RegularPolygon : public Polygon {
public:
    RegularPolygon(Document& document, Pointprim* a, Pointprim* b, int n);
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    std::span<Object* const> parentList(Object** room) override;

    Pointprim* a;
    Pointprim* b;
    // The corners after A and B, in order.
    std::vector<Object*> further;

private:
    void setInvalid();
    // cos and sin of k turns of the n-th part of a circle, k = 0 .. n - 1.
    std::vector<double> turns;
};
