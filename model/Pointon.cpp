/*
 * Keeps a point on a line or circle by projecting its own last place onto the carrier whenever it
 * is recomputed. The stored x and y are thus both the input and the result: a drag or a changed
 * carrier only sets the starting place, and the next recompute brings the point back onto the
 * carrier.
 */
#include "model/Pointon.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/NameCounter.h"

#include <cmath>

namespace {
// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "         #######        ",
    "       ###     ###ooo   ",
    "      ##         ooooo  ",
    "     ##          ooooo  ",
    "    ##           ooooo  ",
    "    #             ooo   ",
    "   ##               ##  ",
    "   #                 #  ",
    "   #                 #  ",
    "   #                 #  ",
    "   #                 #  ",
    "   #                 #  ",
    "   ##               ##  ",
    "    #               #   ",
    "    ##             ##   ",
    "     ##           ##    ",
    "      ##         ##     ",
    "       ###     ###      ",
    "         #######        ",
    "                        ",
    "                        ",
};

NameCounter pointonCounter(50);
KindIO pointonIO(pointonKind);
}  // namespace

// Its tool is its own: the click on the carrier gives the place as well.
constinit const Kind pointonKind{
    .className = "Pointon",
    .caption = 274,
    .names = &pointonCounter,
    .io = &pointonIO,
    .keyword = "pointon",
    .command = CMD_POINTON,
    .parents = {{KIND_LINE | KIND_CIRCLE, 87, 0}},
    .parentCount = 1,
    .placed = true,
    .make = [](Document& document, Object* const* p, double x, double y) -> Object* { return new Pointon(document, p[0], x, y); },
    .picture = {"Punkt auf Objekt", picture},
    .properties = &pointProperties,
    .sentence = 680,
};

Pointon::Pointon(Document& document, Object* c, double px, double py) : Pointprim(document, 0, 0), carrier(c) {
    setType(pointonKind);
    kind = KIND_POINT | KIND_FREE | KIND_MOVABLE;
    autoName(pointonCounter);
    // The raw place must be stored before recompute, which projects from x and y. On a circle of
    // radius 5 about the origin, (6, 8) ends up at (3, 4).
    setPosition(px, py);
    Pointon::recompute();
}

void Pointon::recompute() {
    // Set before the projection, since setComputedPosition can clear the flag but does not set it.
    valid = 1;
    // The place is left alone while the carrier is invalid, so the point continues from there once
    // the carrier is valid again.
    if (!carrier->valid) {
        valid = 0;
        return;
    }
    // Projection works on copies: if it fails, the point keeps its old place and stays valid as
    // long as that place is finite.
    double nx = x, ny = y;
    if (carrier->project(nx, ny)) setComputedPosition(nx, ny);
    else if (!std::isfinite(x) || !std::isfinite(y)) valid = 0;
}

std::int16_t Pointon::getParents(Object** out) {
    out[0] = carrier;
    return 1;
}
