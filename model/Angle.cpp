#include "model/Angle.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"
#include "model/View.h"

#include <cmath>
#include <numbers>

namespace {
// Direction of p seen from v, turning clockwise on the screen; false when undefined.
bool direction(const Pointprim& v, const Pointprim& p, double& angle) {
    double ax = p.x - v.x, ay = v.y - p.y;
    if (std::fabs(ax) < 1e-15 && std::fabs(ay) < 1e-15) return false;
    angle = std::atan2(ay, ax);
    return std::isfinite(angle);
}


// Waiting for the vertex, the right leg swings about the pointer; then the
// arc opens from the right leg to the pointer, with both legs as a guide.
void drawPreview(PS& ps, Object* const* held, int count, double wx, double wy) {
    Pointprim* r = asPoint(held[0]);
    if (!r->valid) return;
    if (count == 1) {
        preview::segment(ps, *held[0]->doc, wx, wy, r->x, r->y);
        return;
    }
    Pointprim* v = asPoint(held[1]);
    if (!v->valid) return;
    preview::segment(ps, *held[0]->doc, v->x, v->y, r->x, r->y);
    preview::segment(ps, *held[0]->doc, v->x, v->y, wx, wy);
    preview::angle(ps, *held[0]->doc, r->x, r->y, v->x, v->y, wx, wy);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "                 ###    ",
    "                #####   ",
    "                #####   ",
    "                #####   ",
    "                ####    ",
    "               #        ",
    "              #         ",
    "             #          ",
    "            #           ",
    "           o            ",
    "          ooo           ",
    "         # ooo          ",
    "        #  ooo          ",
    "       #    oo          ",
    "      #     ooo         ",
    "  ####       oo    ###  ",
    " #####       oo   ##### ",
    " ############oo######## ",
    " #####            ##### ",
    "  ###              ###  ",
    "                        ",
};

NameCounter angleCounter(56);
KindIO angleIO(angleKind);
}  // namespace

// Picked as the right leg's point, the vertex and the left leg's point, and
// written in that order; getParents has the vertex last.
constinit const Kind angleKind{
    .className = "Angle",
    .caption = 56,
    .names = &angleCounter,
    .io = &angleIO,
    .keyword = "angle",
    .command = CMD_ANGLE,
    .parents = {{KIND_POINT, 53, 0}, {KIND_POINT, 54, 1}, {KIND_POINT, 55, 2}},
    .parentCount = 3,
    .written = {0, 2, 1},
    .make = makeFromPoints<Angle, 3>,
    .preview = drawPreview,
    .picture = {"Winkel", picture},
    .properties = &angleProperties,
    .sentence = 679,
};

Angle::Angle(Document& document, Pointprim* r, Pointprim* v, Pointprim* l) : Object(document), right(r), left(l), vertex(v) {
    setType(angleKind);
    kind = 0;
    autoName(angleCounter);
    Angle::recompute();
}

void Angle::recompute() {
    if (!right->valid || !left->valid || !vertex->valid) {
        valid = 0;
        return;
    }
    valid = 1;
    if (!direction(*vertex, *right, angleRight)) valid = 0;
    if (!direction(*vertex, *left, angleLeft)) valid = 0;
}

// The order differs from the constructor's, where the vertex stands in the middle.
std::int16_t Angle::getParents(Object** out) {
    out[0] = right;
    out[1] = left;
    out[2] = vertex;
    return 3;
}

double Angle::distance(double x, double y) { return vertex->distance(x, y); }

double Angle::degrees() const {
    // The difference may be negative, so a full turn is added before the remainder is taken: right
    // 0 and left -pi/2 give 90 + 360 = 450, hence 90.
    return std::fabs(std::fmod((angleRight - angleLeft) * 180 / std::numbers::pi + 360, 360));
}

void Angle::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    ps.setColor(drawColor());
    double sx, sy;
    doc->view->toDevice(vertex->x, vertex->y, ps, sx, sy);
    ps.arcD(sx, sy, 20 * ps.pixelScale, angleRight, angleLeft);
}

namespace {
// The angle's dialog has no show-name box.
const PropertyField angleFields[] = {
    nameField,
    colorField,
    hiddenField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Angle&>(o).degrees(); }},
};
}  // namespace

const PropertySheet angleProperties{.templateId = 110, .helpContext = HELP_PROPERTIES, .fields = angleFields};


void Angle::archive(StateArchive& a) {
    Object::archive(a);
    a(angleRight);
    a(angleLeft);
}
