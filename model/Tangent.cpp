#include "model/Tangent.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Circle.h"
#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Length.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"

#include <cmath>
#include <initializer_list>

namespace {

// Rounding misses an exact touch by a few units of the last place: within
// this share of the radius the point lies on the circle.
constexpr double TOUCH_TOLERANCE = 1e-12;

// With the point held, the circle under the pointer shows its tangents.
void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* p = asPoint(held[0]);
    const Document& document = *held[0]->doc;
    Object* found = nullptr;
    if (!p->valid || document.objects.peekAt(wx, wy, nullptr, KIND_CIRCLE, found) == 0 || !found) return;
    auto* k = static_cast<Circle*>(found);
    double u[4], touch[4], length;
    if (!k->valid || !tangentDirections(p->x, p->y, k->cx, k->cy, k->r, u, touch, length)) return;
    preview::line(ps, document, p->x, p->y, u[0], u[1]);
    preview::line(ps, document, p->x, p->y, u[2], u[3]);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                      oo",
    "                    ooo ",
    "                   oo   ",
    "                 oo     ",
    "               ooo      ",
    "              oo        ",
    "            ooo#####    ",
    "           oo      ##   ",
    "         oo#        ##  ",
    "       ooo#          #  ",
    "  ### oo #            # ",
    " #####   #            # ",
    " #####   #            # ",
    " #####   #            # ",
    "  ### oo #            # ",
    "       ooo#          #  ",
    "         oo#        ##  ",
    "           oo      ##   ",
    "            ooo#####    ",
    "              oo        ",
    "               ooo      ",
    "                 oo     ",
    "                   oo   ",
    "                    ooo ",
};

NameCounter tangentCounter(447);
KindIO tangentIO(tangentKind);
KindIO otherTangentIO(otherTangentKind);

void touchingPoint(const Object& o, std::vector<double>& n) {
    const auto& l = static_cast<const Line&>(o);
    n.insert(n.end(), {l.x2, l.y2});
}
}  // namespace

bool tangentDirections(double px, double py, double cx, double cy, double r, double (&u)[4], double (&touch)[4],
                       double& length) {
    const double wx = cx - px, wy = cy - py;
    const double d = lengthOf(wx, wy), excess = d - r, tolerance = TOUCH_TOLERANCE * r;
    if (!(excess >= -tolerance) || !(d > 0) || !std::isfinite(d)) return false;
    const double ux = wx / d, uy = wy / d;
    // The angle a between the way to the centre and a tangent: cos a = length / d, sin a = r / d.
    double c = 0, s = 1;
    length = 0;
    if (excess > tolerance) {
        length = std::sqrt(excess * (d + r));
        if (!std::isfinite(length)) length = std::sqrt(excess) * std::sqrt(d + r);
        c = length / d;
        s = r / d;
    }
    // Turned clockwise by a (to the right), then counter-clockwise (to the left).
    u[0] = ux * c + uy * s;
    u[1] = uy * c - ux * s;
    u[2] = ux * c - uy * s;
    u[3] = uy * c + ux * s;
    // The touching points, from the centre back r * r / d along the way and
    // r * length / d across it, divided last so that plain numbers stay plain.
    const double d2 = wx * wx + wy * wy, back = r * r, across = r * length;
    for (int i = 0; i < 4; i += 2) {
        const double side = i == 0 ? 1 : -1;
        touch[i] = cx + (-back * wx + side * across * wy) / d2;
        touch[i + 1] = cy + (-back * wy - side * across * wx) / d2;
        if (!std::isfinite(touch[i]) || !std::isfinite(touch[i + 1]) || !(d2 > 0)) {
            touch[i] = px + length * u[i];
            touch[i + 1] = py + length * u[i + 1];
        }
    }
    if (length == 0) {  // on the circle: the point itself
        touch[0] = touch[2] = px;
        touch[1] = touch[3] = py;
    }
    return true;
}

// Its twin comes with it, in the line's second group.
constinit const Kind tangentKind{
    .className = "Tangent",
    .caption = 447,
    .names = &tangentCounter,
    .io = &tangentIO,
    .keyword = "tangent",
    .command = CMD_TANGENT,
    .parents = {{KIND_POINT, 448, 0}, {KIND_CIRCLE, 449, 1}},
    .parentCount = 2,
    .make = [](Document& document, Object* const* p, double, double) -> Object* {
        return new Tangent(document, asPoint(p[0]), static_cast<Circle*>(p[1]));
    },
    .companion = &otherTangentKind,
    .companionOf = [](Object& o) -> Object* { return static_cast<Tangent&>(o).other; },
    .penWhilePicking = true,
    .preview = drawPreview,
    .picture = {"Tangenten", picture},
    .dumped = touchingPoint,
    .properties = &lineProperties,
    .sentence = 684,
};

// Made and written by its partner.
constinit const Kind otherTangentKind{
    .className = "OtherTangent",
    .caption = 447,
    .names = &tangentCounter,
    .io = &otherTangentIO,
    .dumped = touchingPoint,
    .properties = &lineProperties,
    .sentence = 684,
};

Tangent::Tangent(Document& document, Pointprim* from, Circle* k)
    : Line(document, from, k->center, tangentKind, tangentCounter), circle(k) {
    other = new OtherTangent(document, this);
    Tangent::recompute();
}

void Tangent::recompute() {
    valid = other->valid = 0;
    if (!p1->valid || !circle->valid) return;
    double u[4], touch[4], t;
    if (!tangentDirections(p1->x, p1->y, circle->cx, circle->cy, circle->r, u, touch, t)) return;
    for (Lineprim* l : {static_cast<Lineprim*>(this), static_cast<Lineprim*>(other)}) {
        const int i = l == this ? 0 : 2;
        l->x1 = p1->x;
        l->y1 = p1->y;
        l->dx = u[i];
        l->dy = u[i + 1];
        l->length = t;
        l->x2 = touch[i];
        l->y2 = touch[i + 1];
        // On an arc only where it touches the arc itself, as its intersections.
        l->valid = circle->contains(touch[i], touch[i + 1]);
    }
}

std::int16_t Tangent::getParents(Object** out) {
    out[0] = p1;
    out[1] = circle;
    return 2;
}

OtherTangent::OtherTangent(Document& document, Tangent* p)
    : Line(document, p->p1, p->p2, otherTangentKind, tangentCounter), partner(p) {
    kind = KIND_LINE | KIND_AUXILIARY;
}

std::int16_t OtherTangent::getParents(Object** out) {
    out[0] = partner;
    out[1] = partner->p1;
    out[2] = partner->circle;
    return 3;
}

Object* OtherTangent::owner() { return partner; }
