/*
 * Draws and picks a half line that starts at its first point and runs on through its second. The
 * geometry of the full line comes from the base class; the code here limits it at the start, using
 * the parameter along the line, which is negative behind the first point. Drawing cuts the other
 * end to the view, and project and contains allow the same small tolerance at the start.
 */
#include "model/Ray.h"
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

// One held point is enough: the pointer stands in for the second.
void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    preview::ray(ps, *held[0]->doc, a->x, a->y, wx, wy);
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
    "                   oo   ",
    "                    oo  ",
    "  ###      ###       oo ",
    " #####oooo#####ooooooooo",
    " #####oooo#####ooooooooo",
    " #####    #####      oo ",
    "  ###      ###      oo  ",
    "                   oo   ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};

NameCounter rayCounter(26);
KindIO rayIO(rayKind);
}  // namespace

constinit const Kind rayKind{
    .className = "Ray",
    .caption = 26,
    .names = &rayCounter,
    .io = &rayIO,
    .keyword = "ray",
    .command = CMD_RAY,
    .parents = {{KIND_POINT, 24, 0}, {KIND_POINT, 25, 1}},
    .parentCount = 2,
    .make = makeFromPoints<Ray, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Strahl", picture},
    .properties = &lineProperties,
    .sentence = 673,
};

// Hands on this kind's own table and name counter; a derived kind calls the other constructor with
// its own.
Ray::Ray(Document& document, Pointprim* a, Pointprim* b) : Ray(document, a, b, rayKind, rayCounter) {}

Ray::Ray(Document& document, Pointprim* a, Pointprim* b, const Kind& k, NameCounter& names)
    : Lineprim(document, a, b, k, names) {}

void Ray::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    double fx, fy, e;
    viewFoot(fx, fy, e);
    // Positions are now counted from the foot near the view, so the ray's start is the foot's
    // parameter negated. With e = 20, a foot at 7 draws from -7 to 20, one at 50 is cut to -20,
    // and one at -30 puts the start at 30, out of reach.
    double t0 = -parameterOf(fx, fy);
    if (t0 > e) return;  // starts beyond the view
    if (t0 < -e) t0 = -e;
    ps.setColor(drawColor());
    drawStretch(ps, fx, fy, t0, e);
    // The label belongs midway between the two defining points, however much of the ray is
    // visible.
    drawLabel(ps, (x1 + x2) / 2, (y1 + y2) / 2);
}

double Ray::distance(double px, double py) {
    // Behind the start the nearest point of the ray is the start itself, not the foot on the full
    // line.
    if (parameter(px, py) < 0) return std::hypot(px - x1, py - y1);
    return perpendicularDistance(px, py);
}

bool Ray::project(double& px, double& py) {
    double t = parameter(px, py);
    // A foot behind the start moves to the start. The tolerance spares a point there that is off
    // by rounding only.
    if (t < -1e-10) {
        px = x1;
        py = y1;
    } else {
        px = x1 + t * dx;
        py = y1 + t * dy;
    }
    return true;
}

// The tolerance matches project, so rounding at the start does not exclude a point that project
// placed there.
bool Ray::contains(double px, double py) const { return parameter(px, py) >= -1e-10; }
