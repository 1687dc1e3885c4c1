/*
 * Turns one or two parent objects into a number and a label that can be dragged. Seven Kind
 * tables, one for each Measure value, share one class, one name family and one dialog. recompute
 * reads the parents into value and value2 and decides valid; valueText and labelText make the
 * words from these. anchor gives the default place, to which draw, labelPlace and dragTo apply the
 * pixel offset, so that picking and dragging agree with the drawing. For a point's distance to a
 * line and for coordinates, anchor reads value2, so recompute has to run before it.
 */
#include "model/Measurement.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Arcprim.h"
#include "model/Circle.h"
#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Lineprim.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/NumberText.h"
#include "model/Pointprim.h"
#include "model/Polygon.h"
#include "model/PropertySheet.h"
#include "model/Segment.h"
#include "model/StateArchive.h"
#include "model/Vector.h"
#include "model/View.h"

#include <cmath>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {
// One family for the seven kinds: a length and an area draw their numbers from the same sequence.
NameCounter measureCounter(640);

// A label's text, at most: two names of 63 characters of four bytes, and the number.
constexpr std::size_t LABEL_BYTES = 640;
// The label's box, for picking: about a character's width and a line's height.
constexpr double CHAR_PIXELS = 7, LINE_PIXELS = 14;

// The Kind's make slot has no argument for the measure, so it is a template argument instead.
// parents[1] is read only for the two kinds with parentCount 2; for the others the array need not
// hold a second entry.
template <Measure what>
Object* make(Document& document, Object* const* parents, double, double) {
    const bool two = what == Measure::Distance || what == Measure::PointLine;
    return new Measurement(document, what, parents[0], two ? parents[1] : nullptr);
}

// Compares the exact type, since KIND_LINE alone would let other lines through as well.
bool isSegment(const Object* o) { return o->type == &segmentKind || o->type == &vectorKind; }
// Null for anything but an arc, so callers use it as test and conversion in one.
const Arcprim* asArc(const Object* o) { return dynamic_cast<const Arcprim*>(o); }
const Polygon* asPolygon(const Object* o) { return (o->kind & KIND_POLYGON) ? static_cast<const Polygon*>(o) : nullptr; }

// The palette's pictures (the codes of app/PaletteIcons.cpp): a ruler under what is measured.
#define RULER                                                                                      \
    "                        ", "########################", "#  #  #  #  #  #  #  #  ",            \
        "#  #  #  #  #  #  #  #  ", "#     #     #     #     ", "########################",   \
        "                        "
// Seventeen rows here and RULER's seven make 24. A row dropped would still compile and leave a
// null pointer at the end.
const char* const lengthPicture[KIND_PICTURE_SIZE] = {
    "                        ", "                        ", "                        ", "                        ",
    "  ###              ###  ", " #####            ##### ", " ###################### ", " #####            ##### ",
    "  ###              ###  ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", RULER};
const char* const distancePicture[KIND_PICTURE_SIZE] = {
    "                        ", "                        ", "                        ", "  ###                   ",
    " #####                  ", " #####o                 ", "  ###  o o o o o o  ### ", "                  ##### ",
    "                  ##### ", "                   ###  ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", RULER};
const char* const pointLinePicture[KIND_PICTURE_SIZE] = {
    "                        ", "          ###           ", "         #####          ", "          ###           ",
    "           o            ", "           o            ", "           o            ", "           o            ",
    "           o            ", "           o            ", " ###################### ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", RULER};
const char* const circlePicture[KIND_PICTURE_SIZE] = {
    "                        ", "        ########        ", "      ##        ##      ", "     #            #     ",
    "    #              #    ", "    #      ##      #    ", "    #     ####ooooo#    ", "    #      ##      #    ",
    "    #              #    ", "     #            #     ", "      ##        ##      ", "        ########        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", RULER};
const char* const coordinatesPicture[KIND_PICTURE_SIZE] = {
    "                        ", "  #                     ", "  #         ###         ", "  #        #####        ",
    "  #         ###         ", "  #          o          ", "  #          o          ", "  #          o          ",
    "  #ooooooooooo          ", "  #                     ", "  ####################  ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", RULER};
#undef RULER

// Each is bound to its kind before that kind is defined, which the extern declarations in the
// header allow; the kind then points back to it.
KindIO lengthIO(lengthMeasureKind), distanceIO(distanceMeasureKind), pointLineIO(pointLineMeasureKind),
    radiusIO(radiusMeasureKind), perimeterIO(perimeterMeasureKind), areaIO(areaMeasureKind),
    coordinatesIO(coordinatesMeasureKind);

// The length kind's parent mask takes lines and circles, which is wider than what has a length;
// this narrows it to segments, vectors and arcs. 0 accepts the parent, any other number refuses
// it.
std::int16_t notASegment(Object* const* parents) { return isSegment(parents[0]) || asArc(parents[0]) ? 0 : 657; }
// An arc has a length, but neither a perimeter nor an area of its own.
std::int16_t anArc(Object* const* parents) {
    // Whatever is neither circle nor polygon is refused too, because recompute takes the parent of
    // a perimeter or an area for a circle as soon as it is not a polygon.
    return asArc(parents[0]) || !(parents[0]->kind & (KIND_CIRCLE | KIND_POLYGON)) ? 453 : 0;
}
}  // namespace

namespace {
// The angle's dialog, its number the measured value.
const PropertyField measureFields[] = {
    nameField,
    colorField,
    hiddenField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Measurement&>(o).value; }},
};
// Shared by the seven kinds. The number is read-only there, as the next recompute would overwrite
// anything typed in.
const PropertySheet measureProperties{.templateId = 110, .helpContext = HELP_PROPERTIES, .fields = measureFields};

// --dump's columns: the number, for coordinates x and y.
void dumpMeasure(const Object& o, std::vector<double>& numbers) {
    // The cast holds because only the measurement kinds name this function. A point's distance to
    // a line also fills value2, but that is the place of the foot and no result, so it is not
    // dumped.
    const auto& m = static_cast<const Measurement&>(o);
    numbers.push_back(m.value);
    if (m.what == Measure::Coordinates) numbers.push_back(m.value2);
}
}  // namespace

// constinit has the table filled before any constructor runs at start-up, so the counters and
// KindIO objects may refer to it in whatever order they are built. KIND_CIRCLE is in the mask for
// the sake of arcs; refusal turns full circles away.
constinit const Kind lengthMeasureKind{
    .className = "Length",
    .caption = 641,
    .names = &measureCounter,
    .io = &lengthIO,
    .keyword = "length",
    .command = CMD_MEASURE_LENGTH,
    .parents = {{KIND_LINE | KIND_CIRCLE, 648, 0}},
    .parentCount = 1,
    .make = make<Measure::Length>,
    .refusal = notASegment,
    .picture = {"Laenge", lengthPicture},
    .dumped = dumpMeasure,
    .properties = &measureProperties,
    .sentence = 658,
};

// Both parents are points, so the same one could be picked twice; distinct is set against that.
// The distance to a line needs no such rule, its parents being of different sorts.
constinit const Kind distanceMeasureKind{
    .className = "Distance",
    .caption = 642,
    .names = &measureCounter,
    .io = &distanceIO,
    .keyword = "distance",
    .command = CMD_MEASURE_DISTANCE,
    .parents = {{KIND_POINT, 649, 0}, {KIND_POINT, 650, 1}},
    .parentCount = 2,
    .make = make<Measure::Distance>,
    .distinct = Distinct::Objects,
    .picture = {"Abstand", distancePicture},
    .dumped = dumpMeasure,
    .properties = &measureProperties,
    .sentence = 659,
};

// The point is parent 0 and the line parent 1. recompute, labelText and anchor cast by position,
// so the two rows cannot be swapped alone.
constinit const Kind pointLineMeasureKind{
    .className = "LineDistance",
    .caption = 643,
    .names = &measureCounter,
    .io = &pointLineIO,
    .keyword = "linedistance",
    .command = CMD_MEASURE_POINT_LINE,
    .parents = {{KIND_POINT, 651, 0}, {KIND_LINE, 652, 1}},
    .parentCount = 2,
    .make = make<Measure::PointLine>,
    .picture = {"AbstandGerade", pointLinePicture},
    .dumped = dumpMeasure,
    .properties = &measureProperties,
    .sentence = 660,
};

constinit const Kind radiusMeasureKind{
    .className = "Radius",
    .caption = 644,
    .names = &measureCounter,
    .io = &radiusIO,
    .keyword = "radius",
    .command = CMD_MEASURE_RADIUS,
    .parents = {{KIND_CIRCLE, 653, 0}},
    .parentCount = 1,
    .make = make<Measure::Radius>,
    .picture = {"Radius", circlePicture},
    .dumped = dumpMeasure,
    .properties = &measureProperties,
    .sentence = 661,
};

constinit const Kind perimeterMeasureKind{
    .className = "Perimeter",
    .caption = 645,
    .names = &measureCounter,
    .io = &perimeterIO,
    .keyword = "perimeter",
    .command = CMD_MEASURE_PERIMETER,
    .parents = {{KIND_CIRCLE | KIND_POLYGON, 654, 0}},
    .parentCount = 1,
    .make = make<Measure::Perimeter>,
    .refusal = anArc,
    .picture = {"Umfang", circlePicture},
    .dumped = dumpMeasure,
    .properties = &measureProperties,
    .sentence = 662,
};

constinit const Kind areaMeasureKind{
    .className = "Area",
    .caption = 646,
    .names = &measureCounter,
    .io = &areaIO,
    .keyword = "area",
    .command = CMD_MEASURE_AREA,
    .parents = {{KIND_CIRCLE | KIND_POLYGON, 655, 0}},
    .parentCount = 1,
    .make = make<Measure::Area>,
    .refusal = anArc,
    .picture = {"Flaeche", circlePicture},
    .dumped = dumpMeasure,
    .properties = &measureProperties,
    .sentence = 663,
};

constinit const Kind coordinatesMeasureKind{
    .className = "Coordinates",
    .caption = 647,
    .names = &measureCounter,
    .io = &coordinatesIO,
    .keyword = "coordinates",
    .command = CMD_MEASURE_COORDINATES,
    .parents = {{KIND_POINT, 656, 0}},
    .parentCount = 1,
    .make = make<Measure::Coordinates>,
    .picture = {"Koordinaten", coordinatesPicture},
    .dumped = dumpMeasure,
    .properties = &measureProperties,
    .sentence = 664,
};

namespace {
// The array must keep the order of the enum Measure, as the value is the index: Radius is 3 and
// finds radiusMeasureKind. A new measure needs its entry at the same position.
const Kind& kindOf(Measure what) {
    static constexpr const Kind* byMeasure[] = {&lengthMeasureKind, &distanceMeasureKind, &pointLineMeasureKind,
                                                &radiusMeasureKind, &perimeterMeasureKind, &areaMeasureKind,
                                                &coordinatesMeasureKind};
    return *byMeasure[int(what)];
}
}  // namespace

// The parents must be there and set up already, since the constructor measures them at once. The
// call is qualified because virtual dispatch would not reach a derived class from here anyway.
// second is null for a measure with one parent, and the other methods tell the two cases apart by
// that or by what.
Measurement::Measurement(Document& document, Measure w, Object* first, Object* second)
    : Object(document), what(w), parents{first, second} {
    setType(kindOf(w));
    kind = KIND_MOVABLE;
    autoName(measureCounter);
    Measurement::recompute();
}

// out needs room for two. The order is that of the kind's parents table; with one parent out[1] is
// left untouched.
std::int16_t Measurement::getParents(Object** out) {
    out[0] = parents[0];
    if (!parents[1]) return 1;
    out[1] = parents[1];
    return 2;
}

// With an invalid parent the old numbers stay as they are, so valid has to be checked before value
// is used, as draw and distance do.
void Measurement::recompute() {
    valid = parents[0]->valid && (!parents[1] || parents[1]->valid);
    if (!valid) return;
    switch (what) {
    case Measure::Length: {
        if (const Arcprim* arc = asArc(parents[0])) {
            // The sweep is in radians, as anchor hands it to cos and sin: radius 2 and a quarter
            // turn give 2 * 1.571 = 3.14.
            value = arc->r * arc->sweep;
            break;
        }
        const auto& s = static_cast<const Lineprim&>(*parents[0]);
        // From (0, 0) to (3, 2) this is the root of 13, shown as 3,61 with two decimals.
        value = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        break;
    }
    case Measure::Distance: {
        const auto& a = *asPoint(parents[0]);
        const auto& b = *asPoint(parents[1]);
        value = std::hypot(b.x - a.x, b.y - a.y);
        break;
    }
    case Measure::PointLine: {
        const auto& p = *asPoint(parents[0]);
        const auto& g = static_cast<const Lineprim&>(*parents[1]);
        // Its foot on the carrier, for the label's place.
        const double t = g.parameter(p.x, p.y);
        // The cross product with the line's direction, which is the distance as long as (dx, dy)
        // has length 1. For a line through (0, 0) along (1, 0) and the point (3, 4) it is |3 * 0 -
        // 4 * 1| = 4. fabs makes both sides of the line count alike.
        value = std::fabs((p.x - g.x1) * g.dy - (p.y - g.y1) * g.dx);
        value2 = t;
        break;
    }
    case Measure::Radius: value = static_cast<const Circle&>(*parents[0]).r; break;
    case Measure::Perimeter:
        if (const Polygon* polygon = asPolygon(parents[0])) value = polygon->perimeter();
        else value = 2 * std::numbers::pi * static_cast<const Circle&>(*parents[0]).r;
        break;
    case Measure::Area: {
        if (const Polygon* polygon = asPolygon(parents[0])) {
            // A signed area turns negative with the sense in which the corners run; the label
            // shows the size alone.
            value = std::fabs(polygon->area());
            break;
        }
        const double r = static_cast<const Circle&>(*parents[0]).r;
        value = std::numbers::pi * r * r;
        break;
    }
    case Measure::Coordinates:
        value = asPoint(parents[0])->x;
        value2 = asPoint(parents[0])->y;
        break;
    }
    // An overflow in the arithmetic hides the label instead of printing inf or nan. Measures that
    // do not set value2 leave it at its initial 0, so testing both is right for each of them.
    if (!std::isfinite(value) || !std::isfinite(value2)) valid = 0;
}

// measureDecimals is read on each call, so a changed setting shows at the next drawing without a
// recompute. The two coordinates need a buffer each, because both texts must exist when snprintf
// joins them.
const char* Measurement::valueText(char* out, std::size_t n) const {
    if (what != Measure::Coordinates) return formatNumber(value, measureDecimals, out, n);
    char x[64], y[64];
    std::snprintf(out, n, "%s | %s", formatNumber(value, measureDecimals, x, sizeof x),
                  formatNumber(value2, measureDecimals, y, sizeof y));
    return out;
}

// Names are read from the parents on each call, so a renamed point shows up at once. A text longer
// than n is cut off by snprintf but still ends in a null byte. A circle of radius 2 gives "A =
// 12,57".
const char* Measurement::labelText(char* out, std::size_t n) const {
    char number[160];
    valueText(number, sizeof number);
    const char* a = parents[0]->name;
    switch (what) {
    case Measure::Length: {
        if (asArc(parents[0])) {
            std::snprintf(out, n, "b = %s", number);  // an arc's length, as the sheet has it
            break;
        }
        // A segment is called by its two end points, not by its own name.
        const auto& s = static_cast<const Lineprim&>(*parents[0]);
        std::snprintf(out, n, "|%s%s| = %s", s.p1->name.c_str(), s.p2->name.c_str(), number);
        break;
    }
    case Measure::Distance: std::snprintf(out, n, "|%s%s| = %s", a, parents[1]->name.c_str(), number); break;
    case Measure::PointLine: std::snprintf(out, n, "d(%s, %s) = %s", a, parents[1]->name.c_str(), number); break;
    case Measure::Radius: std::snprintf(out, n, "r = %s", number); break;
    case Measure::Perimeter: std::snprintf(out, n, "u = %s", number); break;
    case Measure::Area: std::snprintf(out, n, "A = %s", number); break;
    case Measure::Coordinates: std::snprintf(out, n, "%s(%s)", a, number); break;
    }
    return out;
}

// Shifts count downwards in y, so -12 lies above. Polygons are dealt with before the switch, which
// lets its Perimeter and Area cases take the parent for a circle.
void Measurement::anchor(double& x, double& y, double& shiftX, double& shiftY) const {
    shiftX = 4;
    shiftY = -12;  // above and right of what it measures
    if (const Polygon* polygon = asPolygon(parents[0])) {
        // The middle of its corners; the perimeter under the area.
        x = y = 0;
        // The mean of the corners: (0, 0), (4, 0) and (0, 3) give (1.33, 1). It needs at least one
        // corner. The const_cast only satisfies asPoint; nothing is changed through it.
        for (const Object* corner : polygon->corners) x += asPoint(const_cast<Object*>(corner))->x, y += asPoint(const_cast<Object*>(corner))->y;
        x /= double(polygon->corners.size()), y /= double(polygon->corners.size());
        // One line's height apart, so that both labels of the same polygon can be read.
        shiftY = what == Measure::Perimeter ? 14 : 0;
        return;
    }
    switch (what) {
    case Measure::Length: {
        if (const Arcprim* arc = asArc(parents[0])) {
            // Beside the middle of the arc.
            const double middle = arc->startAngle + arc->sweep / 2;
            // Start 0 and a quarter turn put middle at 45 degrees; with radius 2 around (0, 0) the
            // anchor is (1.41, 1.41).
            x = arc->cx + arc->r * std::cos(middle), y = arc->cy + arc->r * std::sin(middle);
            break;
        }
        const auto& s = static_cast<const Lineprim&>(*parents[0]);
        x = (s.x1 + s.x2) / 2, y = (s.y1 + s.y2) / 2;
        break;
    }
    case Measure::Distance:
        x = (asPoint(parents[0])->x + asPoint(parents[1])->x) / 2;
        y = (asPoint(parents[0])->y + asPoint(parents[1])->y) / 2;
        break;
    case Measure::PointLine: {
        const auto& g = static_cast<const Lineprim&>(*parents[1]);
        // value2 is the foot's parameter from recompute, so g.x1 + value2 * g.dx is the foot, and
        // the anchor lies halfway to it. For (3, 4) over the line along (1, 0) from (0, 0), value2
        // is 3 and the anchor (3, 2).
        x = (asPoint(parents[0])->x + g.x1 + value2 * g.dx) / 2;
        y = (asPoint(parents[0])->y + g.y1 + value2 * g.dy) / 2;
        shiftX = 8, shiftY = 0;
        break;
    }
    case Measure::Radius: {
        const auto& c = static_cast<const Circle&>(*parents[0]);
        x = (c.cx + c.px) / 2, y = (c.cy + c.py) / 2;
        break;
    }
    case Measure::Perimeter: {
        const auto& c = static_cast<const Circle&>(*parents[0]);
        // The top of the circle, world y running upwards; the area's label goes below the centre
        // and so keeps clear of this one.
        x = c.cx, y = c.cy + c.r;
        break;
    }
    case Measure::Area: {
        const auto& c = static_cast<const Circle&>(*parents[0]);
        x = c.cx, y = c.cy, shiftY = 14;
        break;
    }
    case Measure::Coordinates:
        x = value, y = value2;
        shiftY = 16;  // below the point, whose name stands above it
        break;
    }
}

// Pixels count downwards and world y upwards, hence the minus. With 0.02 world units to a pixel
// and no offset, the shift (4, -12) moves the place by 0.08 to the right and 0.24 up.
void Measurement::labelPlace(double& x, double& y) const {
    double sx, sy;
    anchor(x, y, sx, sy);
    const double pixel = doc->view->pixelSize;
    x += (sx + offsetX) * pixel;
    y -= (sy + offsetY) * pixel;
}

// Adds the offset after the change to device coordinates, scaled by the output's own pixelScale,
// and so does not go through labelPlace, which works with the view's pixels.
void Measurement::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    double x, y, sx, sy;
    anchor(x, y, sx, sy);
    double dx, dy;
    doc->view->toDevice(x, y, ps, dx, dy);
    dx += (sx + offsetX) * ps.pixelScale;
    dy += (sy + offsetY) * ps.pixelScale;
    // Converting a double that does not fit into an int is undefined, so far-off places are
    // dropped before the casts below. NaN needs the isfinite test, since it compares false with
    // 1e6.
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) > 1e6 || std::fabs(dy) > 1e6) return;
    char text[LABEL_BYTES];
    labelText(text, sizeof text);
    ps.setColor(drawColor());
    // Left-aligned: the width is never measured, which costs as much as the drawing.
    ps.text(int(dx), int(dy), text, 0, ALIGN_MIDDLE);
}

// World distance from the pointer to the label's estimated box, 0 inside it. An invalid
// measurement answers 1e10, too far to be picked. Ten characters at 0.02 units to a pixel make a
// box 1.4 wide and 0.14 to either side of its middle line.
double Measurement::distance(double px, double py) {
    if (!valid) return 1e10;
    double x, y;
    labelPlace(x, y);
    char text[LABEL_BYTES];
    labelText(text, sizeof text);
    int characters = 0;
    // Counts characters of UTF-8, not bytes: continuation bytes have 10 as their top bits and are
    // skipped, so the three bytes of a minus sign count once.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((*p & 0xC0) != 0x80) ++characters;
    const double pixel = doc->view->pixelSize;
    const double width = characters * CHAR_PIXELS * pixel, halfHeight = LINE_PIXELS * pixel / 2;
    // The box begins at x and is centred on y, as draw places the text. With x = 2 and width 1.4,
    // a pointer at 1.5 is 0.5 away, one at 3 is 0 and one at 3.7 is 0.3.
    const double ox = px < x ? x - px : std::fmax(0, px - x - width);
    const double oy = std::fmax(0, std::fabs(py - y) - halfHeight);
    return std::hypot(ox, oy);
}

// Has to come before dragTo, which subtracts this hold; otherwise the label would jump to put its
// place under the pointer.
void Measurement::grabbedAt(double wx, double wy) {
    double x, y;
    labelPlace(x, y);
    grabX = wx - x;
    grabY = wy - y;
}

// Solves labelPlace for the offset and leaves the parents alone. With the anchor at x = 1, a shift
// of 4, 0.02 units to a pixel and a wanted place of 1.5, offsetX is 0.5 / 0.02 - 4 = 21;
// labelPlace then gives 1 + 25 * 0.02 = 1.5 again.
void Measurement::dragTo(double wx, double wy) {
    double x, y, sx, sy;
    anchor(x, y, sx, sy);
    const double pixel = doc->view->pixelSize;
    offsetX = (wx - grabX - x) / pixel - sx;
    offsetY = (y - wy + grabY) / pixel - sy;
}

// A label at its default place writes nothing, and the initial 0 stands for it on reading. %g
// keeps six significant digits.
void Measurement::writeOptions(String& line) {
    if (offsetX == 0 && offsetY == 0) return;
    char token[80];
    std::snprintf(token, sizeof token, "offset:%g:%g", offsetX, offsetY);
    appendOption(line, token);
}

// False means the token is not an offset or is malformed: "offset:12:" lacks its second number,
// and anything after that number is refused as well. strtod accepts inf and nan, hence the
// isfinite tests. The offsets are set only after every check, so a bad token changes nothing.
bool Measurement::readOption(const char* token) {
    if (std::strncmp(token, "offset:", 7) != 0) return false;
    char* end = nullptr;
    const double x = std::strtod(token + 7, &end);
    if (end == token + 7 || *end != ':') return false;
    const char* second = end + 1;
    const double y = std::strtod(second, &end);
    if (end == second || *end || !std::isfinite(x) || !std::isfinite(y)) return false;
    offsetX = x, offsetY = y;
    return true;
}

// The measure and the parents are left out, as the constructor sets them and no method here
// changes them. The grab values matter only during a drag.
void Measurement::archive(StateArchive& a) {
    Object::archive(a);
    a(value);
    a(value2);
    a(offsetX);
    a(offsetY);
}
