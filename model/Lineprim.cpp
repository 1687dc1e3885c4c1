/*
 * Keeps the carrier line of a straight object up to date and offers the measuring and drawing that
 * straight kinds share. recompute reads the two points and, through takePoints, stores the start,
 * the unit direction and the length; the other methods use these stored values and not the points.
 * They mean something only while valid is set. The drawing helpers work in the document's units
 * and turn to device positions last.
 */
#include "model/Lineprim.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Kind.h"
#include "model/Length.h"
#include "model/Line.h"
#include "model/Pointprim.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"
#include "model/View.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// A virtual call in a constructor stays in this class, so this is Lineprim::recompute even when a
// derived class overrides it.
Lineprim::Lineprim(Document& document, Pointprim* a, Pointprim* b) : Object(document), p1(a), p2(b) {
    setType(lineKind);  // until the class names its own
    kind = KIND_LINE;
    recompute();
}

Lineprim::Lineprim(Document& document, Pointprim* a, Pointprim* b, const Kind& type, NameCounter& names)
    : Lineprim(document, a, b) {
    setType(type);
    autoName(names);
}

// From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8). After false, dx and dy are
// still undivided differences.
bool Lineprim::takePoints(const Pointprim* a, const Pointprim* b) {
    x1 = a->x;
    y1 = a->y;
    x2 = b->x;
    y2 = b->y;
    dx = x2 - x1;
    dy = y2 - y1;
    length = lengthOf(dx, dy);
    // Written as a negation so that a NaN length is refused too, which a plain "less than" would
    // let through.
    if (!(length >= 1e-10) || !std::isfinite(length)) return false;
    dx /= length;
    dy /= length;
    return true;
}

// Tries the points as they are, then their alternatives. Only coinciding points lead to the second
// round; an invalid point ends the search at once.
void Lineprim::recompute() {
    // When the two points coincide, one of them may be an intersection whose
    // twin gives the line a direction after all.
    // A tangent to a half circle has no centre point for its second.
    if (!p2) {
        valid = 0;
        return;
    }
    for (bool alternative : {false, true}) {
        valid = 1;
        Pointprim* a = p1->resolve(alternative);
        if (!a->valid) { valid = 0; return; }
        Pointprim* b = p2->resolve(alternative);
        if (!b->valid) { valid = 0; return; }
        if (takePoints(a, b)) return;
    }
    valid = 0;
}

std::int16_t Lineprim::getParents(Object** out) {
    out[0] = p1;
    out[1] = p2;
    return 2;
}

// The cross product with a unit direction is the distance itself: for direction (0.6, 0.8) from
// the origin, (5, 0) gives 5 * 0.8 = 4.
double Lineprim::perpendicularDistance(double px, double py) const {
    return std::fabs((px - x1) * dy - (py - y1) * dx);
}

// For a position already on the carrier. Dividing by the larger component avoids a divisor near 0:
// with direction (0.6, 0.8), (3, 4) gives 4 / 0.8 = 5.
double Lineprim::parameterOf(double px, double py) const {
    return std::fabs(dx) > std::fabs(dy) ? (px - x1) / dx : (py - y1) / dy;
}

// c is the signed distance of the view's centre from the carrier, and stepping back by c along the
// normal (dy, -dx) lands on it. A view of 10 by 6 gives e = 20, well past its corners.
void Lineprim::viewFoot(double& fx, double& fy, double& e) const {
    const View& v = *doc->view;
    double cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
    double c = (cx - x1) * dy - (cy - y1) * dx;
    fx = cx - dy * c;
    fy = cy + dx * c;
    e = 2 * std::max(v.ymax - v.ymin, v.xmax - v.xmin);
}

void Lineprim::drawStretch(PS& ps, double fx, double fy, double t0, double t1) {
    double ax, ay, bx, by;
    doc->view->toDevice(fx + t0 * dx, fy + t0 * dy, ps, ax, ay);
    doc->view->toDevice(fx + t1 * dx, fy + t1 * dy, ps, bx, by);
    ps.lineD(ax, ay, bx, by);
}

// Shifts the text by half its extent across the line, so that it stands beside the line instead of
// on it.
void Lineprim::drawLabel(PS& ps, double bx, double by) {
    if (!showName) return;
    double pixel = doc->view->pixelSize / ps.pixelScale;
    double e = ps.textExtentAlong(name, dy, -dx) * pixel / 2;
    double sx, sy;
    doc->view->toDevice(bx - e * dy, by + e * dx, ps, sx, sy);
    // Converting a double outside int's range is undefined, so this test must come before the
    // casts below.
    if (!fitsDevice(sx, sy)) return;
    ps.setTextColor(drawColor());
    ps.text(int(sx), int(sy), name, ALIGN_CENTER, ALIGN_MIDDLE);
}

namespace {
const PropertyField lineFields[] = {
    nameField,
    colorField,
    hiddenField,
    showNameField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Lineprim&>(o).length; }},
};
}  // namespace

const PropertySheet lineProperties{
    .templateId = 108, .helpContext = HELP_PROPERTIES, .fields = lineFields, .lineStyle = true};


// The same calls serve saving and restoring, so their order is the layout of the record. p1 and p2
// are left out because recompute does not change them.
void Lineprim::archive(StateArchive& a) {
    Object::archive(a);
    a(x1);
    a(y1);
    a(x2);
    a(y2);
    a(dx);
    a(dy);
    a(length);
}
