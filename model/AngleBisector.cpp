#include "model/AngleBisector.h"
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
#include <numbers>

namespace {

// The bisector's unit direction at the vertex (vx, vy), from the right ray
// through (rx, ry) counter-clockwise to the left one through (lx, ly);
// false when a point lies on the vertex. With a and b the legs' unit
// directions and t the angle between them, a + b is 2 cos(t/2) times the
// bisector and a - b turned a quarter counter-clockwise 2 sin(t/2) times
// it: the longer of the two is taken, so that no angle loses its digits.
bool bisect(double rx, double ry, double vx, double vy, double lx, double ly, double& ux, double& uy) {
    double ax = rx - vx, ay = ry - vy, bx = lx - vx, by = ly - vy;
    if ((std::fabs(ax) < 1e-15 && std::fabs(ay) < 1e-15) || (std::fabs(bx) < 1e-15 && std::fabs(by) < 1e-15))
        return false;
    const double la = lengthOf(ax, ay), lb = lengthOf(bx, by);
    ax /= la;
    ay /= la;
    bx /= lb;
    by /= lb;
    const double sx = ax + bx, sy = ay + by, tx = by - ay, ty = ax - bx;
    double cx = tx, cy = ty;
    if (sx * sx + sy * sy >= tx * tx + ty * ty) {
        // Beyond half a turn cos(t/2) is negative: the sum points away.
        const double sign = ax * by - ay * bx < 0 ? -1 : 1;
        cx = sign * sx;
        cy = sign * sy;
    }
    const double length = lengthOf(cx, cy);
    ux = cx / length;
    uy = cy / length;
    return std::isfinite(ux) && std::isfinite(uy);
}

// Waiting for the vertex, the right leg swings about the pointer; then the
// bisector turns with the left leg at the pointer.
void drawPreview(PS& ps, Object* const* held, int count, double wx, double wy) {
    Pointprim* r = asPoint(held[0]);
    if (!r->valid) return;
    if (count == 1) {
        preview::segment(ps, *held[0]->doc, wx, wy, r->x, r->y);
        return;
    }
    Pointprim* v = asPoint(held[1]);
    double ux, uy;
    if (!v->valid || !bisect(r->x, r->y, v->x, v->y, wx, wy, ux, uy)) return;
    preview::segment(ps, *held[0]->doc, v->x, v->y, r->x, r->y);
    preview::segment(ps, *held[0]->doc, v->x, v->y, wx, wy);
    preview::ray(ps, *held[0]->doc, v->x, v->y, v->x + ux, v->y + uy);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "             #          ",
    "            ##          ",
    "            #           ",
    "           #            ",
    "           #            ",
    "          #             ",
    "         ##             ",
    "         #              ",
    "        ##          ooo ",
    "        #          ooo  ",
    "       #         ooo    ",
    "      ##       ooo      ",
    "      #      oooo       ",
    "     ##     ooo         ",
    "     #    ooo           ",
    "    #   oooo            ",
    "    #  ooo              ",
    " ### ooo                ",
    "#####o                  ",
    "########################",
    "#####                   ",
    " ###                    ",
    "                        ",
};

NameCounter angleBisectorCounter(443);
KindIO angleBisectorIO(angleBisectorKind);
}  // namespace

// Picked and written as the angle is: right leg's point, vertex, left leg's point.
constinit const Kind angleBisectorKind{
    .className = "AngleBisector",
    .caption = 443,
    .names = &angleBisectorCounter,
    .io = &angleBisectorIO,
    .keyword = "anglebisector",
    .command = CMD_ANGLEBISECTOR,
    .parents = {{KIND_POINT, 444, 0}, {KIND_POINT, 445, 1}, {KIND_POINT, 446, 2}},
    .parentCount = 3,
    .make = makeFromPoints<AngleBisector, 3>,
    .preview = drawPreview,
    .picture = {"Winkelhalbierende", picture},
    .dumped = [](const Object& o, std::vector<double>& n) { n.push_back(static_cast<const AngleBisector&>(o).degrees()); },
    .properties = &lineProperties,
    .sentence = 683,
};

// The ray runs from the vertex; its second point lies as far out as the right leg's.
AngleBisector::AngleBisector(Document& document, Pointprim* r, Pointprim* v, Pointprim* l)
    : Ray(document, v, r, angleBisectorKind, angleBisectorCounter), right(r), left(l) {
    AngleBisector::recompute();
}

void AngleBisector::recompute() {
    valid = 0;
    if (!right->valid || !p1->valid || !left->valid) return;
    double ux, uy;
    if (!bisect(right->x, right->y, p1->x, p1->y, left->x, left->y, ux, uy)) return;
    const double d = lengthOf(right->x - p1->x, right->y - p1->y);
    if (!std::isfinite(d)) return;
    x1 = p1->x;
    y1 = p1->y;
    dx = ux;
    dy = uy;
    length = d;
    x2 = x1 + ux * d;
    y2 = y1 + uy * d;
    valid = std::isfinite(x2) && std::isfinite(y2);
}

std::int16_t AngleBisector::getParents(Object** out) {
    out[0] = right;
    out[1] = p1;
    out[2] = left;
    return 3;
}

double AngleBisector::degrees() const {
    const double d = std::atan2(dy, dx) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}
