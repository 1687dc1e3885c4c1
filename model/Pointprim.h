#pragma once
#include "model/Object.h"

#include <cstddef>
#include <cstdint>
#include <utility>

class Document;
struct Track;

enum PointStyle : std::int16_t { STYLE_CROSS = 1, STYLE_SQUARE = 5, STYLE_DOT = 10, STYLE_CIRCLE = 11 };

// Base of every point: position, mark and the optional locus record.
class Pointprim : public Object {
public:
    Pointprim(Document& document, double x, double y);
    void clearTrack() override;
    ~Pointprim() override;
    void draw(PS& ps) override;
    bool drawnWithin(const PS& ps, int& x0, int& y0, int& x1, int& y1) const override;
    double distance(double px, double py) override;
    void recompute() override;
    void writeOptions(String& line) override;
    bool readOption(const char* token) override;
    void archive(StateArchive& a) override;
    // The point a line or circle uses in place of this one; with alternative,
    // an intersection offers its twin.
    virtual Pointprim* resolve(bool /*alternative*/) { return this; }

    void setPosition(double nx, double ny);
    void dragTo(double nx, double ny) override { setPosition(nx, ny); }
    // Starts recording the locus anew from the present position.
    void startTrack();

    double x, y;
    std::int16_t style = STYLE_SQUARE;
    Track* track = nullptr;

protected:
    // A computed position that is not finite cannot be drawn or picked.
    void setComputedPosition(double nx, double ny);
};

// A pick that a kind asks to be a point.
inline Pointprim* asPoint(Object* o) { return static_cast<Pointprim*>(o); }

// The factory of a kind made from N points, handed to the constructor in slot order.
template <class T, std::size_t N>
Object* makeFromPoints(Document& document, Object* const* parents, double, double) {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return new T(document, asPoint(parents[i])...);
    }(std::make_index_sequence<N>());
}
