/*
 * Describes the vector kind and draws it: the line comes from Segment, and only the arrow head is
 * added here. The vectorKind table joins picking, preview, construction, names and palette
 * picture, so two picked points become a Vector whose constructor hands vectorKind and
 * vectorCounter on to Segment.
 */
#include "model/Vector.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"
#include "model/View.h"

namespace {

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    // Only the start is picked yet; (wx, wy) stands in for the end. An invalid start shows
    // nothing.
    Pointprim* a = asPoint(held[0]);
    if (a->valid) preview::vector(ps, *held[0]->doc, a->x, a->y, wx, wy);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                  ooo   ",
    "              ooooooo   ",
    "            ooooooooo   ",
    "                ooooo   ",
    "               oo oo    ",
    "              oo  oo    ",
    "             oo   o     ",
    "            oo   oo     ",
    "           oo    o      ",
    "          oo            ",
    "        ooo             ",
    "       ooo              ",
    "      oo                ",
    "  ###oo                 ",
    " #####                  ",
    " #####                  ",
    " #####                  ",
    "  ###                   ",
    "                        ",
};

NameCounter vectorCounter(450);
KindIO vectorIO(vectorKind);
}  // namespace

// constinit has the table filled before any dynamic initialiser runs, so start-up code elsewhere
// can read it.
constinit const Kind vectorKind{
    .className = "Vector",
    .caption = 450,
    .names = &vectorCounter,
    .io = &vectorIO,
    .keyword = "vector",
    .command = CMD_VECTOR,
    .parents = {{KIND_POINT, 451, 0}, {KIND_POINT, 452, 1}},
    .parentCount = 2,
    .make = makeFromPoints<Vector, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Vektor", picture},
    // Its components.
    .dumped = [](const Object& o, std::vector<double>& n) {
        const auto& v = static_cast<const Vector&>(o);
        // End minus start: from (1, 2) to (4, 6) this appends 3 and 4.
        n.insert(n.end(), {v.x2 - v.x1, v.y2 - v.y1});
    },
    .properties = &lineProperties,
    .sentence = 685,
};

Vector::Vector(Document& document, Pointprim* a, Pointprim* b) : Segment(document, a, b, vectorKind, vectorCounter) {}

Vector::Vector(Document& document, Pointprim* a, Pointprim* b, const Kind& k, NameCounter& names)
    : Segment(document, a, b, k, names) {}

void Vector::draw(PS& ps) {
    Segment::draw(ps);
    // Segment::draw reports nothing back, so the head needs its own test.
    if (!valid || isInvisible()) return;
    double sx, sy;
    doc->view->toDevice(x2, y2, ps, sx, sy);
    if (!fitsDevice(sx, sy)) return;
    ps.setColor(drawColor());
    // Device y runs downwards, world y upwards, hence the sign: a direction of (1, 1) is passed as
    // (1, -1).
    drawArrowHead(ps, sx, sy, dx, -dy);
}
