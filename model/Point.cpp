/*
 * Supplies the point that depends on no other object: its factory ignores the parents and takes
 * only the coordinates it is given. Drawing, options and the finiteness test all come from
 * Pointprim; the constructor adds just the type, the flags and a name.
 */
#include "model/Point.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"

namespace {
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
    "           ooo          ",
    "          ooooo         ",
    "         ooooooo        ",
    "         ooooooo        ",
    "         ooooooo        ",
    "          ooooo         ",
    "           ooo          ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};

// The kind and its IO refer to each other. constinit settles the kind before any startup
// constructor runs, so it is complete by the time this one is given it.
KindIO pointIO(pointKind);
}  // namespace

NameCounter pointCounter(5);

// Its tool is its own: a click places it.
constinit const Kind pointKind{
    .className = "Point",
    .caption = 5,
    .names = &pointCounter,
    .io = &pointIO,
    .keyword = "point",
    .command = CMD_POINT,
    .placed = true,
    .make = [](Document& document, Object* const*, double x, double y) -> Object* { return new Point(document, x, y); },
    .picture = {"Punkt", picture},
    .properties = &pointProperties,
    .sentence = 670,
};

Point::Point(Document& document, double px, double py) : Pointprim(document, px, py) {
    setType(pointKind);
    // Added to the KIND_POINT that the base constructor set; a plain assignment here would lose
    // it.
    kind |= KIND_FREE | KIND_MOVABLE;
    autoName(pointCounter);
}
