#include "model/Rectangular.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/DepLine.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/Line.h"
#include "model/Lineprim.h"
#include "model/Preview.h"

namespace {

// The line is picked first and the point second; the file and the factory
// name the point first.
Object* make(Document& document, Object* const* p, double, double) {
    auto* point = static_cast<Pointprim*>(p[0]);
    auto* aux = new Rectangular(document, point, static_cast<Lineprim*>(p[1]));
    aux->depLine = new DepLine(document, aux, point);
    return aux;
}

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    auto* l = static_cast<Lineprim*>(held[0]);
    if (l->valid) preview::line(ps, *held[0]->doc, wx, wy, -l->dy, l->dx);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "           ###          ",
    "          #####         ",
    "          #####         ",
    "          #####         ",
    "           ###          ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o####       ",
    "            o   #       ",
    "            o   #       ",
    "            o   #       ",
    "############o###########",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
    "            o           ",
};

KindIO rectangularIO(rectangularKind);
KindIO perpendicularLineIO(perpendicularLineKind);
}  // namespace

// The line it gives, written in the auxiliary point's line.
constinit const Kind perpendicularLineKind{
    .className = "DepLine",
    .caption = 273,
    .names = &lineCounter,
    .io = &perpendicularLineIO,
    .properties = &lineProperties,
    .sentence = 676,
};

// The hidden auxiliary point and its line, made and written together; the
// line stays chosen, so that a crowded place does not ask for it again.
constinit const Kind rectangularKind{
    .className = "Rectangular",
    .caption = 275,
    .io = &rectangularIO,
    .keyword = "rectangular",
    .command = CMD_PERPENDICULAR,
    .parents = {{KIND_LINE, 32, 1}, {KIND_POINT, 33, 0}},
    .parentCount = 2,
    .make = make,
    .companion = &perpendicularLineKind,
    .companionOf = [](Object& o) -> Object* { return static_cast<Rectangular&>(o).depLine; },
    .madeHidden = true,
    .penWhilePicking = true,
    .keptPick = 0,
    .preview = drawPreview,
    .picture = {"Lot", picture},
    .properties = &pointProperties,
};

Rectangular::Rectangular(Document& document, Pointprim* a, Lineprim* b) : Pointprim(document, 0, 0), anchor(a), base(b) {
    setType(rectangularKind);
    kind = KIND_POINT | KIND_AUXILIARY;
    Rectangular::recompute();
}

void Rectangular::recompute() {
    valid = 1;
    if (!anchor->valid || !base->valid) {
        valid = 0;
        return;
    }
    // A quarter turn of the base direction: (1, 0) at anchor (2, 3) gives (2, 4).
    setComputedPosition(anchor->x - base->dy, anchor->y + base->dx);
}

std::int16_t Rectangular::getParents(Object** out) {
    out[0] = anchor;
    out[1] = base;
    return 2;
}
