#include "model/Angle.h"

#include "files/IO.h"

#include "model/View.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"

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
}  // namespace

Angle::Angle(Pointprim* r, Pointprim* v, Pointprim* l) : right(r), left(l), vertex(v) {
    io = &io::angle;
    kind = 0;
    autoName(PREFIX_ANGLE, angleCounter);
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

std::int16_t Angle::getParents(Object** out) {
    out[0] = right;
    out[1] = left;
    out[2] = vertex;
    return 3;
}

double Angle::distance(double x, double y) { return vertex->distance(x, y); }

double Angle::degrees() const {
    return std::fabs(std::fmod((angleRight - angleLeft) * 180 / std::numbers::pi + 360, 360));
}

void Angle::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    ps.setColor(drawColor());
    double sx, sy;
    currentView->toDevice(vertex->x, vertex->y, ps, sx, sy);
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

const PropertySheet* Angle::properties() const { return &angleProperties; }

void Angle::archive(StateArchive& a) {
    Object::archive(a);
    a(angleRight);
    a(angleLeft);
}
