#include "model/Intersection.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Circle.h"
#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/Length.h"
#include "model/Lineprim.h"
#include "model/OtherIntersection.h"

#include <algorithm>
#include <cmath>

namespace {
// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "   #                    ",
    "    #                   ",
    "    ##                  ",
    "     #                  ",
    "      #               # ",
    "      ##            ##  ",
    "       #          ##    ",
    "        #       ###     ",
    "        ##    ###       ",
    "         oooo##         ",
    "        ooooo           ",
    "        ooooo           ",
    "       ##oooo           ",
    "     ###  oo#           ",
    "    ##      #           ",
    "  ##         #          ",
    " #           ##         ",
    "              #         ",
    "               #        ",
    "               ##       ",
    "                #       ",
    "                 #      ",
};

KindIO intersectionIO(intersectionKind);
}  // namespace

NameCounter intersectionCounter(15);

// With a circle among its parents its twin comes with it, in the line's
// second group; two lines have one intersection and a line of one group.
constinit const Kind intersectionKind{
    .className = "Intersection",
    .caption = 271,
    .names = &intersectionCounter,
    .io = &intersectionIO,
    .keyword = "intersection",
    .command = CMD_INTERSECTION,
    .parents = {{KIND_LINE | KIND_CIRCLE, 16, 0}, {KIND_LINE | KIND_CIRCLE, 17, 1}},
    .parentCount = 2,
    .make = [](Document& document, Object* const* p, double, double) -> Object* { return new Intersection(document, p[0], p[1]); },
    .companion = &otherIntersectionKind,
    .companionOf = [](Object& o) -> Object* { return static_cast<Intersection&>(o).other; },
    .loneParentKinds = KIND_LINE,
    .distinct = Distinct::Objects,
    .picture = {"Schnitt", picture},
    .properties = &pointProperties,
    .sentence = 681,
};

Intersection::Intersection(Document& document, Object* a, Object* b) : Pointprim(document, 0, 0), first(a), second(b) {
    setType(intersectionKind);
    if ((a->kind & KIND_CIRCLE) || (b->kind & KIND_CIRCLE)) other = new OtherIntersection(document, this);
    autoName(intersectionCounter);
    Intersection::recompute();
}

std::int16_t Intersection::getParents(Object** out) {
    out[0] = first;
    out[1] = second;
    return 2;
}

// Two lines have no second crossing, so the alternative is this point again.
Pointprim* Intersection::resolve(bool alternative) {
    return alternative && other ? static_cast<Pointprim*>(other) : this;
}

void Intersection::setBothInvalid() {
    valid = 0;
    if (other) other->valid = 0;
}

void Intersection::recompute() {
    valid = 1;
    if (!first->valid || !second->valid) {
        setBothInvalid();
        return;
    }
    if (!other) {
        intersectLines(*static_cast<Lineprim*>(first), *static_cast<Lineprim*>(second));
    } else if (first->kind & KIND_CIRCLE) {
        intersectCircle(*static_cast<Circle*>(first), *second);
    } else {
        intersectCircle(*static_cast<Circle*>(second), *first);
    }
}

void Intersection::intersectLines(const Lineprim& l1, const Lineprim& l2) {
    double det = l1.dx * l2.dy - l1.dy * l2.dx;
    if (std::fabs(det) < 1e-10) {
        valid = 0;
        return;
    }
    // The distance along l1 in units of its direction: l1 from (0, 0) along (1, 0) and l2 from (3,
    // -2) along (0, 1) give det = 1 and t = 3, hence (3, 0).
    double t = ((l2.x1 - l1.x1) * l2.dy - (l2.y1 - l1.y1) * l2.dx) / det;
    double nx = l1.x1 + t * l1.dx, ny = l1.y1 + t * l1.dy;
    setComputedPosition(nx, ny);
    // Without this return the next line could make a refused position valid again.
    if (!valid) return;
    valid = l1.contains(nx, ny) && l2.contains(nx, ny);
}

namespace {
// Rounding misses an exact touch by a few units of the last place, as often
// as not to the outside. Within this share of the radius a line or circle
// touches; only beyond it does the intersection fail.
constexpr double TOUCH_TOLERANCE = 1e-12;
}  // namespace

void Intersection::intersectCircle(const Circle& k, const Object& o) {
    double r = k.r, ux, uy, a;
    bool touching;
    if (o.kind & KIND_LINE) {
        const auto& line = static_cast<const Lineprim&>(o);
        a = (k.cx - line.x1) * line.dy - (k.cy - line.y1) * line.dx;
        double excess = std::fabs(a) - r, tolerance = TOUCH_TOLERANCE * r;
        if (!(excess <= tolerance)) {
            setBothInvalid();
            return;
        }
        touching = excess >= -tolerance;
        ux = -line.dy;
        uy = line.dx;
    } else {
        const auto& c2 = static_cast<const Circle&>(o);
        double s = c2.r;
        double d = lengthOf(c2.cx - k.cx, c2.cy - k.cy);
        double excess = std::max({d - (r + s), r - (d + s), s - (d + r)});
        double tolerance = TOUCH_TOLERANCE * std::max(r, s);
        if (d < 1e-10 || !(excess <= tolerance)) {
            setBothInvalid();
            return;
        }
        touching = excess >= -tolerance;
        ux = (c2.cx - k.cx) / d;
        uy = (c2.cy - k.cy) / d;
        a = (r * r - s * s + d * d) / (2 * d);
        // Radii beyond about 1e154 overflow the squares, not the result.
        if (!std::isfinite(a)) a = (r - s) * ((r + s) / d) / 2 + d / 2;
    }
    double mx = k.cx + a * ux, my = k.cy + a * uy;
    double hh = r * r - a * a;
    double h = touching || !(hh > 0) ? 0 : std::sqrt(hh);
    if (!touching && !std::isfinite(hh) && r - a > 0 && r + a > 0) h = std::sqrt(r - a) * std::sqrt(r + a);
    double px = mx + h * uy, py = my - h * ux;
    double qx = mx - h * uy, qy = my + h * ux;
    setComputedPosition(px, py);
    other->valid = 1;
    other->place(qx, qy);
    // A segment, ray or arc takes only its own part of its line or circle:
    // each solution stays where it is and fails alone when it lies off it.
    const auto lies = [&](double x, double y) {
        const bool onOther = o.kind & KIND_LINE ? static_cast<const Lineprim&>(o).contains(x, y)
                                                : static_cast<const Circle&>(o).contains(x, y);
        return onOther && k.contains(x, y);
    };
    if (valid) valid = lies(px, py);
    if (other->valid) other->valid = lies(qx, qy);
}
