#include "model/Arcprim.h"
#include "model/Document.h"

#include "model/Length.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"
#include "model/View.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double TURN = 2 * std::numbers::pi;
// An end ray this close to the start ray is the start ray: rounding must
// not turn the whole circle into nothing.
constexpr double SAME_RAY = 1e-12;
// Rounding puts a point computed at an end a little beyond it: within this
// length (as a segment's ends) or this angle it still lies on the arc.
constexpr double END_TOLERANCE = 1e-10;
constexpr double END_ANGLE_TOLERANCE = 1e-12;

// The angle of a direction, in [0, TURN) from the start angle.
double fromStart(double start, double dx, double dy) {
    double t = std::atan2(dy, dx) - start;
    if (t < 0) t += TURN;
    return t >= TURN ? t - TURN : t;
}

double degreesIn360(double radians) {
    double d = std::fmod(radians * 180 / std::numbers::pi, 360);
    if (d < 0) d += 360;
    return d >= 360 ? 0 : d;
}
}  // namespace

Arcprim::Arcprim(Document& document, Pointprim* c, Pointprim* start, const Kind& type, NameCounter& names)
    : Circle(document, c, start, type, names) {}

bool Arcprim::takeArc(double mx, double my, double ax, double ay, double bx, double by) {
    const double radius = lengthOf(ax - mx, ay - my);
    const double bdx = bx - mx, bdy = by - my, toB = lengthOf(bdx, bdy);
    if (!(radius >= 1e-10) || !std::isfinite(radius) || !(toB >= 1e-10) || !std::isfinite(toB)) return false;
    cx = mx;
    cy = my;
    px = ax;
    py = ay;
    r = radius;
    ux = (ax - mx) / radius;
    uy = (ay - my) / radius;
    startAngle = std::atan2(uy, ux);
    sweep = fromStart(startAngle, bdx, bdy);
    if (sweep < SAME_RAY || sweep > TURN - SAME_RAY) {
        sweep = TURN;  // round to the start again
        ex = ax;
        ey = ay;
        wx = ux;
        wy = uy;
        return true;
    }
    wx = bdx / toB;
    wy = bdy / toB;
    ex = mx + radius * wx;
    ey = my + radius * wy;
    return std::isfinite(ex) && std::isfinite(ey);
}

// Signs of cross products instead of angles: after the start where the
// direction lies counter-clockwise of the start's, before the end where it
// lies clockwise of the end's; an arc of more than half a turn is the
// union of those half planes, one of less their intersection.
bool Arcprim::within(double vx, double vy, double tolerance) const {
    if (sweep >= TURN) return true;
    const double c = ux * vy - uy * vx, ce = wx * vy - wy * vx;
    const bool afterStart = c >= 0 || (ux * vx + uy * vy > 0 && -c <= tolerance);
    const bool beforeEnd = ce <= 0 || (wx * vx + wy * vy > 0 && ce <= tolerance);
    return sweep <= std::numbers::pi ? afterStart && beforeEnd : afterStart || beforeEnd;
}

bool Arcprim::contains(double x, double y) const {
    // The cross products are lengths at the radius: as a segment's ends, or
    // a tiny angle on a huge arc.
    return within(x - cx, y - cy, std::max(END_TOLERANCE, END_ANGLE_TOLERANCE * r));
}

double Arcprim::distance(double x, double y) {
    if (within(x - cx, y - cy, 0)) return std::fabs(lengthOf(x - cx, y - cy) - r);
    return std::min(lengthOf(x - px, y - py), lengthOf(x - ex, y - ey));
}

bool Arcprim::project(double& x, double& y) {
    const double dx = x - cx, dy = y - cy, d = lengthOf(dx, dy);
    if (d < 1e-10) return false;  // every point of the arc is as near: stay, as on a circle
    if (within(dx, dy, 0)) {
        x = cx + r * dx / d;
        y = cy + r * dy / d;
    } else if (lengthOf(x - px, y - py) <= lengthOf(x - ex, y - ey)) {
        x = px;
        y = py;
    } else {
        x = ex;
        y = ey;
    }
    return true;
}

void Arcprim::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    const Color c = drawColor();
    ps.setColor(c);
    const View& v = *doc->view;
    double sx, sy, rx, ry;
    v.toDevice(cx, cy, ps, sx, sy);
    v.toDevice(cx + r, cy, ps, rx, ry);
    // The device's y runs down: a world angle is its negative there.
    ps.sweepD(sx, sy, rx - sx, -startAngle, sweep);
    if (showName) {
        const double middle = startAngle + sweep / 2, out = r + 10 * v.pixelSize;
        double lx, ly;
        v.toDevice(cx + out * std::cos(middle), cy + out * std::sin(middle), ps, lx, ly);
        if (fitsDevice(lx, ly)) {
            ps.setTextColor(c);
            ps.text(int(lx), int(ly), name, ALIGN_CENTER, ALIGN_MIDDLE);
        }
    }
}

double Arcprim::startDegrees() const { return degreesIn360(startAngle); }
double Arcprim::endDegrees() const { return degreesIn360(startAngle + sweep); }
double Arcprim::sweepDegrees() const { return sweep * 180 / std::numbers::pi; }

void Arcprim::dumped(const Object& o, std::vector<double>& numbers) {
    const auto& arc = static_cast<const Arcprim&>(o);
    numbers.insert(numbers.end(), {arc.cx, arc.cy, arc.startDegrees(), arc.endDegrees(), arc.sweepDegrees()});
}

void Arcprim::archive(StateArchive& a) {
    Circle::archive(a);
    a(startAngle);
    a(sweep);
    a(ex);
    a(ey);
    a(ux);
    a(uy);
    a(wx);
    a(wy);
}

namespace {
// Shown only: the arc follows its points.
template <double (Arcprim::*number)() const>
constexpr PropertyField shownNumber(int control) {
    return {.type = FieldType::number,
            .control = control,
            .readOnly = alwaysReadOnly,
            .read = [](const Object& o, FieldValue& v) { v.number = (static_cast<const Arcprim&>(o).*number)(); }};
}

const PropertyField arcFields[] = {
    nameField,
    colorField,
    hiddenField,
    showNameField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Arcprim&>(o).r; }},
    shownNumber<&Arcprim::startDegrees>(105),
    shownNumber<&Arcprim::endDegrees>(106),
    shownNumber<&Arcprim::sweepDegrees>(107),
};
}  // namespace

// Template 470, shared by the arc kinds.
const PropertySheet arcProperties{
    .templateId = 470, .helpContext = HELP_PROPERTIES, .fields = arcFields, .lineStyle = true};
