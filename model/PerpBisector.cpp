/*
 * Turns two points into the line through their midpoint, at right angles to the segment between
 * them. recompute derives the midpoint, the unit direction and a second point on the line from p1
 * and p2; the constructor runs it once, so a new line has its geometry straight away. While
 * picking, drawPreview makes the same quarter turn with wx, wy in place of the second point.
 */
#include "model/PerpBisector.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Length.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"

#include <cmath>

namespace {

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    // The direction is not scaled to length one here: (0, 0) and (4, 0) give a line through (2, 0)
    // along (0, 4).
    preview::line(ps, *held[0]->doc, (a->x + wx) / 2, (a->y + wy) / 2, a->y - wy, wx - a->x);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            oooo        ",
    "  ###       o  o   ###  ",
    " #####      o  o  ##### ",
    " ###########o##o####### ",
    " #####      o     ##### ",
    "  ###       o      ###  ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
};

NameCounter perpBisectorCounter(440);
KindIO perpBisectorIO(perpBisectorKind);
}  // namespace

constinit const Kind perpBisectorKind{
    .className = "PerpBisector",
    .caption = 440,
    .names = &perpBisectorCounter,
    .io = &perpBisectorIO,
    .keyword = "perpbisector",
    .command = CMD_PERPBISECTOR,
    .parents = {{KIND_POINT, 441, 0}, {KIND_POINT, 442, 1}},
    .parentCount = 2,
    .make = makeFromPoints<PerpBisector, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Mittelsenkrechte", picture},
    // Its foot, the midpoint.
    .dumped = [](const Object& o, std::vector<double>& n) {
        const auto& l = static_cast<const PerpBisector&>(o);
        n.insert(n.end(), {l.x1, l.y1});
    },
    .properties = &lineProperties,
    .sentence = 682,
};

PerpBisector::PerpBisector(Document& document, Pointprim* a, Pointprim* b)
    : Line(document, a, b, perpBisectorKind, perpBisectorCounter) {
    PerpBisector::recompute();
}

void PerpBisector::recompute() {
    // Cleared first, so that each early return leaves the line invalid with its old coordinates
    // untouched.
    valid = 0;
    if (!p1->valid || !p2->valid) return;
    const double ux = p2->x - p1->x, uy = p2->y - p1->y, d = lengthOf(ux, uy);
    // Written as a negation so that NaN fails too. Points closer than 1e-10 give no dependable
    // direction to divide out.
    if (!(d >= 1e-10) || !std::isfinite(d)) return;
    x1 = p1->x + ux / 2;
    y1 = p1->y + uy / 2;
    // For (0, 0) and (6, 8), d is 10, the midpoint (3, 4), the direction (-0.8, 0.6) and the
    // second point (-5, 10).
    dx = -uy / d;
    dy = ux / d;
    length = d;
    x2 = x1 + dx * d;
    y2 = y1 + dy * d;
    valid = std::isfinite(x2) && std::isfinite(y2);
}
