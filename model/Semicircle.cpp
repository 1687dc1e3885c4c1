/*
 * Computes the half circle over AB as an arc about the midpoint. The class adds only its two
 * points, their order and recompute; the rest of its behaviour comes from Arcprim, which takeArc
 * supplies with the arc's data. The preview draws the same shape with the pointer in place of B.
 */
#include "model/Semicircle.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    const double mx = (a->x + wx) / 2, my = (a->y + wy) / 2;
    // The arc starts at the pointer and ends at A. With A at (0, 0) and the pointer at (4, 0), the
    // centre is (2, 0), the radius 2 and the starting angle 0.
    preview::arc(ps, *held[0]->doc, mx, my, std::hypot(wx - a->x, wy - a->y) / 2, std::atan2(wy - my, wx - mx),
                 std::numbers::pi);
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
    "         ooooooo        ",
    "       ooo     ooo      ",
    "      oo         oo     ",
    "     oo           oo    ",
    "     o             o    ",
    "    oo             oo   ",
    "   ###             ###  ",
    "  #####           ##### ",
    "  #####           ##### ",
    "  #####           ##### ",
    "   ###             ###  ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};

NameCounter semicircleCounter(474);
KindIO semicircleIO(semicircleKind);
}  // namespace

constinit const Kind semicircleKind{
    .className = "Semicircle",
    .caption = 474,
    .names = &semicircleCounter,
    .io = &semicircleIO,
    .keyword = "semicircle",
    .command = CMD_SEMICIRCLE,
    .parents = {{KIND_POINT, 475, 0}, {KIND_POINT, 476, 1}},
    .parentCount = 2,
    .make = makeFromPoints<Semicircle, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Halbkreis", picture},
    .dumped = Arcprim::dumped,
    .properties = &arcProperties,
    .sentence = 688,
};

Semicircle::Semicircle(Document& document, Pointprim* pa, Pointprim* pb)
    : Arcprim(document, nullptr, pb, semicircleKind, semicircleCounter), a(pa), b(pb) {
    // Has to wait until a and b are set, which happens only after the base constructor has
    // finished.
    Semicircle::recompute();
}

void Semicircle::recompute() {
    // The points are first resolved plainly, then with their alternative, and the first arc that
    // takeArc accepts stands. An invalid point ends the search at once, without a second try.
    for (bool alternative : {false, true}) {
        valid = 1;
        Pointprim* p = a->resolve(alternative);
        Pointprim* q = b->resolve(alternative);
        if (!p->valid || !q->valid) { valid = 0; return; }
        // From B to A exactly half a turn, its ends the points themselves.
        const double mx = (p->x + q->x) / 2, my = (p->y + q->y) / 2;
        // The start is B and the end A. For A (0, 0) and B (4, 0) the arc runs from (4, 0) over
        // (2, 2) to (0, 0).
        if (takeArc(mx, my, q->x, q->y, p->x, p->y)) {
            // Set after takeArc so that these exact values replace any it derived with rounding.
            sweep = std::numbers::pi;
            ex = p->x;
            ey = p->y;
            return;
        }
    }
    // Reached when neither pass gave an arc.
    valid = 0;
}

// The same order as the constructor's arguments; with the two swapped the arc would lie on the
// other side of AB.
std::int16_t Semicircle::getParents(Object** out) {
    out[0] = a;
    out[1] = b;
    return 2;
}
