/*
 * Builds a regular polygon of n corners from its first side AB. The constructor makes the n - 2
 * further corners as objects of their own and tabulates the turns about the centre. After that
 * recompute only has to find the centre and turn A about it by the tabulated angles. The further
 * corners compute nothing: their position and validity come from the polygon, which they name as
 * owner and first parent.
 */
#include "model/RegularPolygon.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Length.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"

#include <cmath>
#include <numbers>

namespace {

NameCounter cornerCounter(518);

// NaN fails the comparisons and so is refused, as is a fraction: 5.5 differs from its floor 5.
bool isCornerCount(double n) { return n >= MIN_REGULAR_CORNERS && n <= MAX_REGULAR_CORNERS && n == std::floor(n); }

const KindNumber cornerCount{
    .prompt = 514,
    .refusal = 515,
    .initial = 5,
    .accepts = isCornerCount,
    .of = [](const Object& o) { return double(static_cast<const RegularPolygon&>(o).corners.size()); },
};

// The regular polygon of n corners on AB, n not yet known: the square.
void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    const Document& d = *held[0]->doc;
    const double dx = wx - a->x, dy = wy - a->y;
    // The square lies left of the way from A to the pointer. With A at (0, 0) and the pointer at
    // (2, 0), dx is 2 and dy 0, which gives (0, 0), (2, 0), (2, 2), (0, 2).
    const double x[] = {a->x, wx, wx - dy, a->x - dy}, y[] = {a->y, wy, wy + dx, a->y + dx};
    for (int i = 0; i < 4; ++i) preview::segment(ps, d, x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "          oooo          ",
    "        oo----oo        ",
    "      oo--------oo      ",
    "    oo------------oo    ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   o----------------o   ",
    "   ###------------###   ",
    "  #####----------#####  ",
    "  #####----------#####  ",
    "  ################### # ",
    "  #####          #####  ",
    "   ###            ###   ",
    "                        ",
    "                        ",
};

// The kinds are defined further down, but they are constinit and so already initialised when these
// constructors run.
KindIO regularPolygonIO(regularPolygonKind);
KindIO polygonCornerIO(polygonCornerKind);
}  // namespace

// The line names the polygon, then each further corner in a group of its own.
constinit const Kind regularPolygonKind{
    .className = "RegularPolygon",
    .caption = 516,
    .names = &polygonCounter,
    .io = &regularPolygonIO,
    .keyword = "regularpolygon",
    .command = CMD_REGULAR_POLYGON,
    .parents = {{KIND_POINT, 512, 0}, {KIND_POINT, 513, 1}},
    .parentCount = 2,
    .number = &cornerCount,
    .make = [](Document& document, Object* const* p, double n, double) -> Object* {
        return new RegularPolygon(document, asPoint(p[0]), asPoint(p[1]), int(n));
    },
    .companion = &polygonCornerKind,
    .moreCompanionsOf = [](Object& o) -> std::span<Object* const> { return static_cast<RegularPolygon&>(o).further; },
    .moreCompanionsFor = [](double n) { return int(n) - 2; },
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Regelmäßiges Vieleck", picture},
    .properties = &polygonProperties,
    .sentence = 669,
};

// Made and written by its polygon.
constinit const Kind polygonCornerKind{
    .className = "PolygonCorner",
    .caption = 518,
    .names = &cornerCounter,
    .io = &polygonCornerIO,
    .properties = &pointProperties,
};

// The corner starts at (0, 0) and has its real place only once the polygon's recompute has run.
PolygonCorner::PolygonCorner(Document& document, RegularPolygon* p) : Pointprim(document, 0, 0), polygon(p) {
    setType(polygonCornerKind);
    kind = KIND_POINT | KIND_AUXILIARY;
    autoName(cornerCounter);
}

// Names A and B besides the polygon, so out needs room for three entries.
std::int16_t PolygonCorner::getParents(Object** out) {
    out[0] = polygon;
    out[1] = polygon->a;
    out[2] = polygon->b;
    return 3;
}

Object* PolygonCorner::owner() { return polygon; }

RegularPolygon::RegularPolygon(Document& document, Pointprim* pa, Pointprim* pb, int n)
    : Polygon(document), a(pa), b(pb) {
    setType(regularPolygonKind);
    corners.reserve(std::size_t(n));
    corners.push_back(a);
    corners.push_back(b);
    // Makes n - 2 corners, the same number that moreCompanionsFor reports: 3 for a pentagon.
    for (int k = 2; k < n; ++k) {
        further.push_back(new PolygonCorner(document, this));
        corners.push_back(further.back());
    }
    turns.resize(2 * std::size_t(n));
    for (int k = 0; k < n; ++k) {
        const double t = 2 * std::numbers::pi * k / n;
        turns[2 * k] = std::cos(t);
        turns[2 * k + 1] = std::sin(t);
    }
    autoName(polygonCounter);
    // Comes last because it reads corners, further and turns, which must be filled by then.
    RegularPolygon::recompute();
}

std::int16_t RegularPolygon::getParents(Object** out) {
    out[0] = a;
    out[1] = b;
    return 2;
}

// Goes straight to Object's version, passing over Polygon.
std::span<Object* const> RegularPolygon::parentList(Object** room) { return Object::parentList(room); }

// The further corners have to be marked here, since their own recompute is empty. A and B are not
// in further and keep their state.
void RegularPolygon::setInvalid() {
    valid = 0;
    for (Object* c : further) c->valid = 0;
}

void RegularPolygon::recompute() {
    if (!a->valid || !b->valid) return setInvalid();
    const double dx = b->x - a->x, dy = b->y - a->y;
    const double side = lengthOf(dx, dy);
    // Written as a negated comparison so that NaN is refused too. A side this short gives no
    // dependable direction.
    if (!(side >= 1e-10) || !std::isfinite(side)) return setInvalid();
    valid = 1;
    // The centre lies left of AB, at the inradius from its midpoint.
    const std::size_t n = corners.size();
    // The inradius as a share of the side. For n = 4 the tangent is 1 and k is 0.5, so A (0, 0)
    // and B (2, 0) put the centre at (1, 1).
    const double k = 1 / (2 * std::tan(std::numbers::pi / double(n)));
    const double cx = (a->x + b->x) / 2 - k * dy, cy = (a->y + b->y) / 2 + k * dx;
    const double ux = a->x - cx, uy = a->y - cy;
    // Turns the way from the centre to A by i steps. In that square i = 2 is half a turn, c = -1
    // and s = 0, and (-1, -1) becomes (1, 1), so the corner lands on (2, 2). The index into
    // further is two less because A and B come first in corners.
    for (std::size_t i = 2; i < n; ++i) {
        const double c = turns[2 * i], s = turns[2 * i + 1];
        auto* corner = static_cast<PolygonCorner*>(further[i - 2]);
        // Raised before placing: an earlier setInvalid may have left it 0, and the check below
        // must see the result of this placement alone.
        corner->valid = 1;
        corner->place(cx + c * ux - s * uy, cy + s * ux + c * uy);
        if (!corner->valid) return setInvalid();  // beyond what a number holds
    }
}
