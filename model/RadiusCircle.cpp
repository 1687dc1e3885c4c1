/*
 * Provides a circle fixed by a centre point and a radius given as a number. The kind table asks
 * for the one point and the number, and its factory passes both to the constructor. Afterwards the
 * property sheet can change the radius, and recompute derives the circle's coordinates from the
 * centre and the radius. The prompt, the sheet and recompute share one test of what a radius may
 * be.
 */
#include "model/RadiusCircle.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/Pointprim.h"
#include "model/Preview.h"

#include <cmath>

namespace {

constexpr int MSG_RADIUS_REFUSED = 504;

// The palette's picture (the codes of app/PaletteIcons.cpp): the centre and
// its radius in red.
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "         ooooooo        ",
    "       ooo     ooo      ",
    "      oo         oo     ",
    "     oo           oo    ",
    "    oo             oo   ",
    "    o               o   ",
    "   oo               oo  ",
    "   o                 o  ",
    "   o                 o  ",
    "   o       ###       o  ",
    "   o      #####rrrrrro  ",
    "   o      #####      o  ",
    "   o       ###       o  ",
    "   oo               oo  ",
    "    o               o   ",
    "    oo             oo   ",
    "     oo           oo    ",
    "      oo         oo     ",
    "       ooo     ooo      ",
    "         ooooooo        ",
    "                        ",
    "                        ",
};

// The same test and refusal message as in the property sheet below, so a radius accepted at
// creation is accepted there too.
const KindNumber radius{
    .prompt = 503,
    .refusal = MSG_RADIUS_REFUSED,
    .initial = 1,
    .accepts = isRadius,
    .of = [](const Object& o) { return static_cast<const Circle&>(o).r; },
};

const PropertyField radiusCircleFields[] = {
    nameField,
    colorField,
    hiddenField,
    showNameField,
    circleFullField,
    {.type = FieldType::number,
     .control = 104,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Circle&>(o).r; },
     .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
         // Refused before anything is written, so the object keeps its old radius.
         if (!isRadius(v.number)) return MSG_RADIUS_REFUSED;
         static_cast<Circle&>(o).r = v.number;
         // The point px, py on the circle depends on r and would otherwise stay at the old radius.
         o.recompute();
         return 0;
     }},
};

const PropertySheet radiusCircleProperties{
    .templateId = 109, .helpContext = HELP_PROPERTIES, .fields = radiusCircleFields, .lineStyle = true};

KindIO radiusCircleIO(radiusCircleKind);
}  // namespace

// NaN fails the comparison and infinity the second test.
bool isRadius(double r) { return r > 0 && std::isfinite(r); }

constinit const Kind radiusCircleKind{
    .className = "RadiusCircle",
    .caption = 505,
    .names = &circleCounter,
    .io = &radiusCircleIO,
    .keyword = "radiuscircle",
    .command = CMD_RADIUS_CIRCLE,
    .parents = {{KIND_POINT, 502, 0}},
    .parentCount = 1,
    .number = &radius,
    .make = [](Document& document, Object* const* p, double r, double) -> Object* {
        return new RadiusCircle(document, asPoint(p[0]), r);
    },
    .picture = {"Kreis mit Radius", picture},
    .properties = &radiusCircleProperties,
    .sentence = 689,
};

// The base class takes the centre and radius first, as recompute reads both.
RadiusCircle::RadiusCircle(Document& document, Pointprim* c, double radius) : Circle(document, c, radius) {
    setType(radiusCircleKind);
    autoName(circleCounter);
    RadiusCircle::recompute();
}

void RadiusCircle::recompute() {
    valid = center->valid && isRadius(r);
    // An invalid circle keeps its last coordinates; valid has to be checked before they are used.
    if (!valid) return;
    cx = center->x;
    cy = center->y;
    // The point on the circle straight to the right of the centre: centre (2,1) and radius 3 give
    // (5,1).
    px = cx + r;
    py = cy;
    // Two finite numbers can still overflow when added: 1e308 + 1e308 is infinite, and the circle
    // then counts as invalid.
    valid = std::isfinite(px);
}

std::int16_t RadiusCircle::getParents(Object** out) {
    out[0] = center;
    return 1;
}
