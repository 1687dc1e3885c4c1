/*
 * Computes a circle from a centre and a point on it, draws it, and carries its settings into
 * option text, the property dialog and the state archive. recompute takes the points' positions
 * into cx, cy, px, py and r through takePoints, and drawing and distance work from those copies.
 * Derived kinds come in through the two protected constructors, neither of which computes
 * anything.
 */
#include "model/Circle.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Length.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"
#include "model/View.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    preview::circle(ps, *held[0]->doc, a->x, a->y, std::hypot(wx - a->x, wy - a->y));
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "         ooooooo        ",
    "       ooo     ooo #    ",
    "      oo         ####   ",
    "     oo          #####  ",
    "    oo           #####  ",
    "    o             ###   ",
    "   oo               oo  ",
    "   o       ###       o  ",
    "   o      #####      o  ",
    "   o      #####      o  ",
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

KindIO circleIO(circleKind);
}  // namespace

NameCounter circleCounter(10);

constinit const Kind circleKind{
    .className = "Circle",
    .caption = 10,
    .names = &circleCounter,
    .io = &circleIO,
    .keyword = "circle",
    .command = CMD_CIRCLE,
    .parents = {{KIND_POINT, 11, 0}, {KIND_POINT, 12, 1}},
    .parentCount = 2,
    .make = makeFromPoints<Circle, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Kreis", picture},
    .properties = &circleProperties,
    .sentence = 674,
};

Circle::Circle(Document& document, Pointprim* c, Pointprim* p) : Circle(document, c, p, circleKind, circleCounter) {
    Circle::recompute();
}

// through stays null and neither type nor name is set here, so a kind built on this must replace
// recompute and getParents, which would follow or hand out the null point.
Circle::Circle(Document& document, Pointprim* c, double radius) : Object(document), r(radius), center(c), through(nullptr) {
    kind = KIND_CIRCLE;
}

Circle::Circle(Document& document, Pointprim* c, Pointprim* p, const Kind& type, NameCounter& names)
    : Object(document), center(c), through(p) {
    setType(type);
    kind = KIND_CIRCLE;
    autoName(names);
}

// The positions are stored even when the result is false, so valid decides whether they count. A
// NaN radius fails the comparison, an infinite one isfinite. Centre (1, 1) and point (4, 5) give r
// = 5.
bool Circle::takePoints(const Pointprim* c, const Pointprim* p) {
    cx = c->x;
    cy = c->y;
    px = p->x;
    py = p->y;
    r = lengthOf(px - cx, py - cy);
    return r >= 1e-10 && std::isfinite(r);
}

void Circle::recompute() {
    // An invalid parent ends the search at once; only a radius that takePoints rejects leads to
    // the second pass with the alternative positions.
    for (bool alternative : {false, true}) {
        valid = 1;
        Pointprim* a = center->resolve(alternative);
        if (!a->valid) { valid = 0; return; }
        Pointprim* b = through->resolve(alternative);
        if (!b->valid) { valid = 0; return; }
        if (takePoints(a, b)) return;
    }
    valid = 0;
}

std::int16_t Circle::getParents(Object** out) {
    out[0] = center;
    out[1] = through;
    return 2;
}

double Circle::distance(double x, double y) {
    return std::fabs(lengthOf(x - cx, y - cy) - r);
}

bool Circle::project(double& x, double& y) {
    double ddx = x - center->x, ddy = y - center->y;
    double d = lengthOf(ddx, ddy);
    // At the centre there is no direction to move in, so x and y stay as they are. Elsewhere the
    // offset is scaled to r: with the centre at (0, 0) and r = 5, (6, 8) has d = 10 and moves to
    // (3, 4).
    if (d < 1e-10) return false;
    x = center->x + r * ddx / d;
    y = center->y + r * ddy / d;
    return true;
}

void Circle::drawShortArc(PS& ps, double sx, double sy, double radius, double a, double b) {
    // a and b are world coordinates; b is subtracted from cy because the device's y runs down. The
    // arc reaches 0.15 radians, about 8.6 degrees, to each side of the point.
    double ax = a - cx, ay = cy - b;
    if (std::fabs(ax) < 1e-15 && std::fabs(ay) < 1e-15) return;
    double alpha = std::atan2(ay, ax);
    ps.arcD(sx, sy, radius, alpha + 0.15, alpha - 0.15);
}

void Circle::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    Color c = drawColor();
    ps.setColor(c);
    const View& v = *doc->view;
    double sx, sy, ex, ey;
    v.toDevice(cx, cy, ps, sx, sy);
    v.toDevice(cx + r, cy, ps, ex, ey);
    double radius = ex - sx;
    if (full) {
        ps.circleD(sx, sy, radius);
    } else {
        if (through && !through->isInvisible()) drawShortArc(ps, sx, sy, radius, through->x, through->y);
        // These are the points that name this circle among their parents. The through point is a
        // parent of the circle instead, so this loop would not find it for that role and it is
        // handled above.
        for (Object* o = next; o; o = o->next) {
            if (!(o->kind & KIND_POINT) || o->isInvisible()) continue;
            Object* room[PARENT_ROOM];
            auto* point = static_cast<Pointprim*>(o);
            for (Object* parent : o->parentList(room))
                if (parent == this) drawShortArc(ps, sx, sy, radius, point->x, point->y);
        }
    }
    if (showName) {
        double k = 1 / std::sqrt(2.0), out = 10 * v.pixelSize;
        double lx, ly;
        v.toDevice(cx + k * r + out, cy - k * r - out, ps, lx, ly);
        // Converting a double beyond the range of int is undefined, so the position is checked
        // before the casts.
        if (fitsDevice(lx, ly)) {
            ps.setTextColor(c);
            ps.text(int(lx), int(ly), name, ALIGN_CENTER, ALIGN_MIDDLE);
        }
    }
}

void Circle::writeOptions(String& line) {
    // Whole is the default, so only the other state is written, and a line without the word leaves
    // full at 1.
    if (!full) appendOption(line, "uncomplete");
}

bool Circle::readOption(const char* token) {
    if (std::strcmp(token, "uncomplete") != 0) return false;
    full = 0;
    return true;
}

constinit const PropertyField circleFullField{
    .type = FieldType::check,
    .control = 103,
    .read = [](const Object& o, FieldValue& v) { v.choice = static_cast<const Circle&>(o).full != 0; },
    .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
        static_cast<Circle&>(o).full = std::int16_t(v.choice);
        return 0;
    }};

namespace {
const PropertyField circleFields[] = {
    nameField,
    colorField,
    hiddenField,
    showNameField,
    circleFullField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Circle&>(o).r; }},
};
}  // namespace

const PropertySheet circleProperties{
    .templateId = 109, .helpContext = HELP_PROPERTIES, .fields = circleFields, .lineStyle = true};


void Circle::archive(StateArchive& a) {
    Object::archive(a);
    a(cx);
    a(cy);
    a(px);
    a(py);
    a(r);
    a(full);
}
