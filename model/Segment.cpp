/*
 * Draws, measures and picks the part of a line between its two points. The methods work with a
 * position along the line, counted from the first end in the unit direction (dx, dy), so that 0
 * and length are the two ends. They read the ends, direction and length as they stand and compute
 * none of them.
 */
#include "model/Segment.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"

#include <cmath>

namespace {

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    preview::segment(ps, *held[0]->doc, a->x, a->y, wx, wy);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "   ###            ###   ",
    "  #####oooooooooo#####  ",
    "  #####oooooooooo#####  ",
    "  #####          #####  ",
    "   ###            ###   ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};

NameCounter segmentCounter(29);
KindIO segmentIO(segmentKind);
}  // namespace

constinit const Kind segmentKind{
    .className = "Segment",
    .caption = 29,
    .names = &segmentCounter,
    .io = &segmentIO,
    .keyword = "segment",
    .command = CMD_SEGMENT,
    .parents = {{KIND_POINT, 27, 0}, {KIND_POINT, 28, 1}},
    .parentCount = 2,
    .make = makeFromPoints<Segment, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Strecke", picture},
    .properties = &lineProperties,
    .sentence = 671,
};

Segment::Segment(Document& document, Pointprim* a, Pointprim* b) : Segment(document, a, b, segmentKind, segmentCounter) {}

// The public constructor delegates here too, with this file's own kind and counter.
Segment::Segment(Document& document, Pointprim* a, Pointprim* b, const Kind& k, NameCounter& names)
    : Lineprim(document, a, b, k, names) {}

void Segment::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    double fx, fy, e;
    viewFoot(fx, fy, e);
    // Positions are now counted from the view's foot instead of the first end. With the foot 3
    // along a segment of length 10 and e = 5, the ends lie at -3 and 7, and the part drawn runs
    // from -3 to 5.
    double t0 = -parameterOf(fx, fy);
    if (t0 > e) return;  // starts beyond the view
    // Taken before t0 is clipped, because the far end lies length away from the true start.
    double t1 = t0 + length;
    if (t0 < -e) t0 = -e;
    if (t1 > e) t1 = e;
    ps.setColor(drawColor());
    drawStretch(ps, fx, fy, t0, t1);
    drawLabel(ps, (x1 + x2) / 2, (y1 + y2) / 2);
}

// Beyond an end the distance is to that end point. For a segment from (0, 0) to (10, 0), the point
// (13, 4) has t = 13 and is hypot(3, 4) = 5 away.
double Segment::distance(double px, double py) {
    double t = parameter(px, py);
    if (t < 0) return std::hypot(px - x1, py - y1);
    if (t <= length) return perpendicularDistance(px, py);
    return std::hypot(px - x2, py - y2);
}

// Succeeds for any point, since one beyond an end moves to that end. The small margin keeps
// rounding at an end from counting as beyond it.
bool Segment::project(double& px, double& py) {
    double t = parameter(px, py);
    if (t < -1e-10) {
        px = x1;
        py = y1;
    } else if (t <= length + 1e-10) {
        px = x1 + t * dx;
        py = y1 + t * dy;
    } else {
        px = x2;
        py = y2;
    }
    return true;
}

// Checks only the position along the line, so the point should already lie on it. The second term
// is how far the point is past the second end, negative before it.
bool Segment::contains(double px, double py) const {
    return parameter(px, py) >= -1e-10 && (px - x2) * dx + (py - y2) * dy <= 1e-10;
}
