/*
 * Builds a circle whose radius is the distance between two other points, as a pair of objects: a
 * point placed at that distance from the centre, and the circle through it. make creates the point
 * first and then the circle, and the kind table links the two as companions. After a change the
 * point is computed from the three parents, and the circle takes its radius from the point.
 */
#include "model/Circle3.h"

#include "files/IO.h"

#include "model/Circle3Circle.h"
#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/Preview.h"

#include <cmath>
#include <initializer_list>

namespace {

Object* make(Document& document, Object* const* p, double, double) {
    auto* c3 = new Circle3(document, asPoint(p[0]), asPoint(p[1]), asPoint(p[2]));
    // The circle's constructor already reads the point's position, so the point must be computed
    // by now, which its own constructor has done. The stored pointer is what companionOf hands
    // out.
    c3->circle = new Circle3Circle(document, c3->center, c3);
    return c3;
}

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    // Two held points are read without a look at the count, which relies on previewFrom being 2.
    Pointprim* c = asPoint(held[0]);
    Pointprim* r = asPoint(held[1]);
    if (c->valid && r->valid) preview::circle(ps, *held[0]->doc, c->x, c->y, std::hypot(wx - r->x, wy - r->y));
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    " ###     ###            ",
    "#####   #####           ",
    "#############           ",
    "#####   #####           ",
    " ###     ###            ",
    "                        ",
    "           ooooooo      ",
    "         oo       oo    ",
    "        oo         oo   ",
    "       oo           oo  ",
    "       o             o  ",
    "       o     ###     o  ",
    "       o    #####    o  ",
    "      oo    #####    oo ",
    "       o    #####    o  ",
    "       o     ###     o  ",
    "       o             o  ",
    "       oo           oo  ",
    "        oo         oo   ",
    "         oo       oo    ",
    "           ooooooo      ",
    "                        ",
    "                        ",
};

KindIO circle3IO(circle3Kind);
}  // namespace

// The hidden point and its circle, made and written together; picked and
// written centre first, while getParents has the centre last.
constinit const Kind circle3Kind{
    .className = "Circle3",
    .caption = 275,
    .io = &circle3IO,
    .keyword = "circle3",
    .command = CMD_CIRCLE3,
    .parents = {{KIND_POINT, 34, 0}, {KIND_POINT, 35, 1}, {KIND_POINT, 36, 2}},
    .parentCount = 3,
    .written = {2, 0, 1},
    .make = make,
    .companion = &circle3CircleKind,
    .companionOf = [](Object& o) -> Object* { return static_cast<Circle3&>(o).circle; },
    .madeHidden = true,
    .preview = drawPreview,
    .previewFrom = 2,
    .picture = {"Kreis (3)", picture},
    .properties = &pointProperties,
};

Circle3::Circle3(Document& document, Pointprim* c, Pointprim* from, Pointprim* to)
    : Pointprim(document, 0, 0), radiusFrom(from), radiusTo(to), center(c) {
    setType(circle3Kind);
    Circle3::recompute();
}

void Circle3::recompute() {
    for (bool alternative : {false, true}) {
        valid = 1;
        Pointprim* f = radiusFrom->resolve(alternative);
        Pointprim* t = radiusTo->resolve(alternative);
        Pointprim* c = center->resolve(alternative);
        // Unlike in Circle, an invalid parent does not end the loop: the alternative pass may
        // still find all three valid.
        if (f->valid && t->valid && c->valid) {
            // The step from f to t is added to the centre: from (1, 2), to (4, 6) and centre (10,
            // 10) give (13, 14), at distance 5. Where f and t coincide the point is still valid,
            // and it is the circle that takePoints then rejects.
            setComputedPosition(c->x + t->x - f->x, c->y + t->y - f->y);
            return;
        }
    }
    valid = 0;
}

std::int16_t Circle3::getParents(Object** out) {
    out[0] = radiusFrom;
    out[1] = radiusTo;
    out[2] = center;
    return 3;
}
