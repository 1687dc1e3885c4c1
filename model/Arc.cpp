/*
 * Draws the arc while its points are being picked, describes its kind to the tools through one
 * constant table, and computes the finished object. The points come in the order centre, start,
 * end throughout. recompute fetches them and leaves the geometry to Arcprim's takeArc, whose
 * stored values drawing and distances then read.
 */
#include "model/Arc.h"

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

// The radius to the pointer first; then the arc from the start point to the
// pointer's ray, with that ray as a guide.
void drawPreview(PS& ps, Object* const* held, int count, double wx, double wy) {
    Pointprim* m = asPoint(held[0]);
    if (!m->valid) return;
    const Document& document = *held[0]->doc;
    preview::segment(ps, document, m->x, m->y, wx, wy);
    if (count < 2) return;
    Pointprim* a = asPoint(held[1]);
    if (!a->valid) return;
    const double start = std::atan2(a->y - m->y, a->x - m->x);
    double sweep = std::atan2(wy - m->y, wx - m->x) - start;
    // Both angles come from atan2, so their difference may be negative or zero; a full turn brings
    // it into (0, 2 pi]. From a start at 170 degrees to a pointer at -170 the difference is -340,
    // which becomes 20.
    if (!(sweep > 0)) sweep += 2 * std::numbers::pi;
    preview::arc(ps, document, m->x, m->y, std::hypot(a->x - m->x, a->y - m->y), start, sweep);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "   ###                  ",
    "  #####                 ",
    "  #####                 ",
    "  #####                 ",
    "   ###                  ",
    "    -ooooo              ",
    "    --   oooo           ",
    "     -      oo          ",
    "     -       oo         ",
    "     -        oo        ",
    "     -         oo       ",
    "     -          o       ",
    "     --         o       ",
    "      -         oo      ",
    "      -         ###     ",
    "     ###       #####    ",
    "     ###       #####    ",
    "     ###       #####    ",
    "                ###     ",
    "                        ",
    "                        ",
    "                        ",
};

NameCounter arcCounter(470);
KindIO arcIO(arcKind);
}  // namespace

constinit const Kind arcKind{
    .className = "Arc",
    .caption = 470,
    .names = &arcCounter,
    .io = &arcIO,
    .keyword = "arc",
    .command = CMD_ARC,
    .parents = {{KIND_POINT, 471, 0}, {KIND_POINT, 472, 1}, {KIND_POINT, 473, 2}},
    .parentCount = 3,
    .make = makeFromPoints<Arc, 3>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Kreisbogen", picture},
    .dumped = Arcprim::dumped,
    .properties = &arcProperties,
    .sentence = 687,
};

Arc::Arc(Document& document, Pointprim* m, Pointprim* a, Pointprim* b)
    : Arcprim(document, m, a, arcKind, arcCounter), end(b) {
    // The base constructors only store the points and name the object, so the first computation
    // waits until end is set, which recompute reads.
    Arc::recompute();
}

void Arc::recompute() {
    // Where points meet, one may be an intersection whose twin parts them.
    for (bool alternative : {false, true}) {
        valid = 1;
        Pointprim* m = center->resolve(alternative);
        Pointprim* a = through->resolve(alternative);
        Pointprim* b = end->resolve(alternative);
        if (!m->valid || !a->valid || !b->valid) { valid = 0; return; }
        // Only the direction of b counts: about (0, 0) from (1, 0) towards (0, 2) the radius is 1
        // and the arc ends at (0, 1). False, as for a point on the centre, leads to the second
        // pass.
        if (takeArc(m->x, m->y, a->x, a->y, b->x, b->y)) return;
    }
    valid = 0;
}

std::int16_t Arc::getParents(Object** out) {
    // The same order as in the kind's parents; through is Circle's field and holds the start point
    // here.
    out[0] = center;
    out[1] = through;
    out[2] = end;
    return 3;
}
