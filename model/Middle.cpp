/*
 * Defines a point that stays halfway between two others. The kind's table leads from the command
 * over the picked points to the constructor, which names the point and computes its place;
 * recompute repeats that from the parents. drawPreview uses the same formula with the pointer in
 * place of the second point.
 */
#include "model/Middle.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"

namespace {

// held[0] is the point already picked. With it at (2, 0) and the pointer at (4, 6) the preview
// stands at (3, 3).
void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    preview::point(ps, *held[0]->doc, (a->x + wx) / 2, (a->y + wy) / 2);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "                   ###  ",
    "                  ##### ",
    "                  ##### ",
    "                  ##### ",
    "                 #####  ",
    "                ##      ",
    "               ##       ",
    "          oooo#         ",
    "          oooo          ",
    "         oooooo         ",
    "          oooo          ",
    "         #oooo          ",
    "       ##               ",
    "      ##                ",
    "  #####                 ",
    " #####                  ",
    " #####                  ",
    " #####                  ",
    "  ###                   ",
    "                        ",
    "                        ",
};

NameCounter middleCounter(49);
KindIO middleIO(middleKind);
}  // namespace

constinit const Kind middleKind{
    .className = "Middle",
    .caption = 49,
    .names = &middleCounter,
    .io = &middleIO,
    .keyword = "middle",
    .command = CMD_MIDDLE,
    .parents = {{KIND_POINT, 45, 0}, {KIND_POINT, 46, 1}},
    .parentCount = 2,
    .make = makeFromPoints<Middle, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Mitte", picture},
    .properties = &pointProperties,
    .sentence = 678,
};

// The base starts at (0, 0) only until recompute sets the real place, which needs p1 and p2 stored
// first.
Middle::Middle(Document& document, Pointprim* a, Pointprim* b) : Pointprim(document, 0, 0), p1(a), p2(b) {
    setType(middleKind);
    autoName(middleCounter);
    Middle::recompute();
}

// With an invalid parent the last position stays and only valid tells that it no longer counts.
void Middle::recompute() {
    valid = 1;
    if (!p1->valid || !p2->valid) {
        valid = 0;
        return;
    }
    setComputedPosition((p1->x + p2->x) / 2, (p1->y + p2->y) / 2);
}

// The same order as the constructor's arguments; out needs room for two.
std::int16_t Middle::getParents(Object** out) {
    out[0] = p1;
    out[1] = p2;
    return 2;
}
