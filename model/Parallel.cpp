#include "model/Parallel.h"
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
    auto* aux = new Parallel(document, point, static_cast<Lineprim*>(p[1]));
    aux->depLine = new DepLine(document, aux, point);
    return aux;
}

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    auto* l = static_cast<Lineprim*>(held[0]);
    if (l->valid) preview::line(ps, *held[0]->doc, wx, wy, l->dx, l->dy);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                #       ",
    "               #        ",
    "              #         ",
    "            ##          ",
    "           ##           ",
    "          ##            ",
    "         ##             ",
    "        #               ",
    "      ##                ",
    "     ##                o",
    "    ##                o ",
    "   ##                o  ",
    "  #                oo   ",
    " #                oo    ",
    "#             ###oo     ",
    "             #####      ",
    "             #####      ",
    "             #####      ",
    "            oo###       ",
    "           oo           ",
    "          oo            ",
    "         o              ",
    "        o               ",
    "       o                ",
};

KindIO parallelIO(parallelKind);
KindIO parallelLineIO(parallelLineKind);
}  // namespace

// The line it gives, written in the auxiliary point's line.
constinit const Kind parallelLineKind{
    .className = "DepLine",
    .caption = 272,
    .names = &lineCounter,
    .io = &parallelLineIO,
    .properties = &lineProperties,
    .sentence = 677,
};

// The hidden auxiliary point and its line, made and written together; the
// line stays chosen, so that a crowded place does not ask for it again.
constinit const Kind parallelKind{
    .className = "Parallel",
    .caption = 275,
    .io = &parallelIO,
    .keyword = "parallel",
    .command = CMD_PARALLEL,
    .parents = {{KIND_LINE, 30, 1}, {KIND_POINT, 31, 0}},
    .parentCount = 2,
    .make = make,
    .companion = &parallelLineKind,
    .companionOf = [](Object& o) -> Object* { return static_cast<Parallel&>(o).depLine; },
    .madeHidden = true,
    .penWhilePicking = true,
    .keptPick = 0,
    .preview = drawPreview,
    .picture = {"Parallele", picture},
    .properties = &pointProperties,
};

Parallel::Parallel(Document& document, Pointprim* a, Lineprim* b) : Pointprim(document, 0, 0), anchor(a), base(b) {
    setType(parallelKind);
    kind = KIND_POINT | KIND_AUXILIARY;
    Parallel::recompute();
}

void Parallel::recompute() {
    valid = 1;
    if (!anchor->valid || !base->valid) {
        valid = 0;
        return;
    }
    // An anchor at (2, 3) and a direction of (0.6, 0.8) give (2.6, 3.8).
    setComputedPosition(anchor->x + base->dx, anchor->y + base->dy);
}

std::int16_t Parallel::getParents(Object** out) {
    out[0] = anchor;
    out[1] = base;
    return 2;
}
