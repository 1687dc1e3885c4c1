#pragma once
#include "model/Object.h"

#include <cstddef>

class Document;

extern const Kind lengthMeasureKind, distanceMeasureKind, pointLineMeasureKind, radiusMeasureKind,
    perimeterMeasureKind, areaMeasureKind, coordinatesMeasureKind;

// What a measurement measures; each is a kind of its own.
enum class Measure : std::int8_t { Length, Distance, PointLine, Radius, Perimeter, Area, Coordinates };

// A live number of its parents, drawn as a label beside them ("|AB| = 3,61").
// The label sits at a default place next to what it measures, moved by an
// offset in pixels (kept in the file), and follows its parents; it is dragged
// like a point without moving them. Not shown while what it measures is not valid.
class Measurement : public Object {
public:
    Measurement(Document& document, Measure what, Object* first, Object* second);
    void draw(PS& ps) override;
    double distance(double x, double y) override;
    void recompute() override;
    std::int16_t getParents(Object** out) override;
    void grabbedAt(double x, double y) override;
    void dragTo(double x, double y) override;
    void writeOptions(String& line) override;
    bool readOption(const char* token) override;
    void archive(StateArchive& a) override;

    // The number alone ("3,61"; coordinates "2,5 | −1"), and the whole label.
    const char* valueText(char* out, std::size_t n) const;
    const char* labelText(char* out, std::size_t n) const;

    Measure what;
    Object* parents[2] = {};
    double value = 0, value2 = 0;  // the number; a point's x and y
    double offsetX = 0, offsetY = 0;  // from the default place, in pixels, y downwards
    double grabX = 0, grabY = 0;      // where the pointer holds the label, from its place

private:
    // The point (world) the label's default place is measured from, and that place's shift in pixels.
    void anchor(double& x, double& y, double& shiftX, double& shiftY) const;
    // The label's lower left corner in world coordinates.
    void labelPlace(double& x, double& y) const;
};
