/*
 * Builds, measures and draws a closed polygon whose corners are other objects of the document. The
 * polygon keeps no coordinates of its own: area, perimeter, picking and drawing read the corner
 * points afresh, and recompute only settles whether the result may be used. The kind table ties
 * this to the program, supplying the factory, the preview shown while corners are being picked,
 * the name counter and the property sheet. Loops over the sides run an index j one corner behind
 * i, starting at the last corner, so the closing side needs no case of its own.
 */
#include "model/Polygon.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/ModelSettings.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"
#include "model/View.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The sides held so far and the one to the pointer, and back to the first.
void drawPreview(PS& ps, Object* const* held, int count, double wx, double wy) {
    // Needs at least one held corner, since the document is taken from it.
    const Document& d = *held[0]->doc;
    // Checked for all corners before the first stroke, so an invalid one suppresses the whole
    // preview instead of leaving half an outline.
    for (int i = 0; i < count; ++i)
        if (!held[i]->valid) return;
    // Starts at 1 because each pass draws the side that ends at corner i; with a single corner
    // held there is none.
    for (int i = 1; i < count; ++i)
        preview::segment(ps, d, asPoint(held[i - 1])->x, asPoint(held[i - 1])->y, asPoint(held[i])->x, asPoint(held[i])->y);
    Pointprim* last = asPoint(held[count - 1]);
    Pointprim* first = asPoint(held[0]);
    preview::segment(ps, d, last->x, last->y, wx, wy);
    // With one corner held, the closing side would only retrace the side just drawn to the
    // pointer.
    if (count >= 2) preview::segment(ps, d, wx, wy, first->x, first->y);
}

// The palette's picture (the codes of app/PaletteIcons.cpp).
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "          ###           ",
    "         #####          ",
    "        oo###oo         ",
    "      ooo ### ooo       ",
    "    ooo         ooo     ",
    "  ###             ###   ",
    " #####           #####  ",
    " #####-----------#####  ",
    "  ###-------------###   ",
    "   o---------------o    ",
    "   o---------------o    ",
    "   o---------------o    ",
    "    o-------------o     ",
    "    o-------------o     ",
    "    o-------------o     ",
    "    ###---------###     ",
    "   #####ooooooo#####    ",
    "   #####       #####    ",
    "   #####       #####    ",
    "    ###         ###     ",
    "                        ",
    "                        ",
};

// The number of corners is not passed in: the parent list must end with a null pointer, and the
// corners are counted up to it. The two numbers go unused, as this kind asks for none.
Object* make(Document& document, Object* const* parents, double, double) {
    int n = 0;
    while (parents[n]) ++n;
    return new Polygon(document, std::span<Object* const>(parents, std::size_t(n)));
}

KindIO polygonIO(polygonKind);
}  // namespace

NameCounter polygonCounter(507);

// The table holds only constants and addresses, which constinit enforces, so it is complete before
// any run-time initialiser reads it. The three parent entries match the minimum of three corners;
// maxParents lets picking go on beyond them.
constinit const Kind polygonKind{
    .className = "Polygon",
    .caption = 507,
    .names = &polygonCounter,
    .io = &polygonIO,
    .keyword = "polygon",
    .command = CMD_POLYGON,
    .parents = {{KIND_POINT, 508, 0}, {KIND_POINT, 509, 1}, {KIND_POINT, 510, 2}},
    .parentCount = MIN_POLYGON_CORNERS,
    .maxParents = MAX_POLYGON_CORNERS,
    .make = make,
    .penWhilePicking = true,
    .preview = drawPreview,
    .picture = {"Vieleck", picture},
    .properties = &polygonProperties,
    .sentence = 669,
};

// Sets the kind bits only. Corners, type, name and validity are left to the derived class, which
// has to fill the corners before it calls recompute.
Polygon::Polygon(Document& document) : Object(document) { kind = KIND_POLYGON; }

// The corners go in before recompute, which reads them to set valid. The pointers are copied, not
// the points, so the polygon follows its corners when they move.
Polygon::Polygon(Document& document, std::span<Object* const> c) : Polygon(document) {
    corners.assign(c.begin(), c.end());
    setType(polygonKind);
    autoName(polygonCounter);
    Polygon::recompute();
}

// Ignores the caller's room and hands out a view into corners itself; the span lasts only until
// that vector is changed.
std::span<Object* const> Polygon::parentList(Object**) { return corners; }

// Nothing but valid is derived here, so a moved corner needs no stored geometry brought up to
// date.
void Polygon::recompute() {
    valid = 1;
    for (Object* c : corners)
        if (!c->valid) valid = 0;
}

// Sums the cross products of neighbouring corners, which gives twice the signed area. For (0,0),
// (4,0), (0,3) the only term that is not zero is 4*3 - 0*0 = 12, so the area is 6; the same
// corners in reverse order give -6.
double Polygon::area() const {
    double twice = 0;
    // With no corners size() - 1 wraps round, but the loop condition fails at once and j is never
    // used.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto* p = static_cast<const Pointprim*>(corners[j]);
        const auto* q = static_cast<const Pointprim*>(corners[i]);
        twice += p->x * q->y - q->x * p->y;
    }
    return twice / 2;
}

// Includes the closing side from the last corner to the first, through the same pairing as in
// area.
double Polygon::perimeter() const {
    double sum = 0;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto* p = static_cast<const Pointprim*>(corners[j]);
        const auto* q = static_cast<const Pointprim*>(corners[i]);
        sum += std::hypot(q->x - p->x, q->y - p->y);
    }
    return sum;
}

// The distance to the nearest side, not to the filled inside, so a pointer in the middle of a
// large polygon is far from it.
double Polygon::distance(double x, double y) {
    double nearest = 1e10;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto* p = static_cast<const Pointprim*>(corners[j]);
        const auto* q = static_cast<const Pointprim*>(corners[i]);
        const double dx = q->x - p->x, dy = q->y - p->y, ll = dx * dx + dy * dy;
        // t is the place of the pointer's foot on the side, 0 at p and 1 at q. A side of no length
        // takes t = 0 and so counts as its point p, without a division by zero.
        double t = ll > 0 ? ((x - p->x) * dx + (y - p->y) * dy) / ll : 0;
        // Keeps the foot on the side. For the side (0,0) to (4,0) and the pointer (7,4), t is
        // 28/16 = 1.75, cut to 1, and the distance is that to (4,0), which is 5.
        t = std::clamp(t, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(x - (p->x + t * dx), y - (p->y + t * dy)));
    }
    return nearest;
}

void Polygon::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    const View& v = *doc->view;
    // Kept per drawing thread: drawing allocates once.
    thread_local std::vector<double> xy;
    // Two entries for each corner, x at 2i and y at 2i + 1, the layout the fill takes and the
    // loops below rely on.
    xy.resize(2 * corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto* p = static_cast<const Pointprim*>(corners[i]);
        v.toDevice(p->x, p->y, ps, xy[2 * i], xy[2 * i + 1]);
    }
    // The fill in the light shade of its colour, so that black is no dark grey.
    const Color c = drawColor();
    // The fill comes before the sides, so that the outline lies on top of it. A highlighted
    // polygon is filled in its full drawing colour instead of the light shade.
    ps.fillPolygonD(xy.data(), int(corners.size()), highlighted ? c : lightColor(color));
    ps.setColor(c);
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        ps.lineD(xy[2 * j], xy[2 * j + 1], xy[2 * i], xy[2 * i + 1]);
    if (showName) {
        // At the centre of its corners.
        double sx = 0, sy = 0;
        // The mean of the corners' device positions, not the centre of the area: corners crowded
        // on one side pull the name towards them.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            sx += xy[2 * i];
            sy += xy[2 * i + 1];
        }
        sx /= double(corners.size());
        sy /= double(corners.size());
        // Must come before the casts below, since converting a double outside the range of int is
        // undefined.
        if (fitsDevice(sx, sy)) {
            ps.setTextColor(c);
            ps.text(int(sx), int(sy), name, ALIGN_CENTER, ALIGN_MIDDLE);
        }
    }
}

namespace {
// The last three fields have no apply, so applyProperties passes over them and they only show
// values. The area is shown without its sign, which would tell no more than the order in which the
// corners were picked.
const PropertyField polygonFields[] = {
    nameField,
    colorField,
    hiddenField,
    showNameField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = double(static_cast<const Polygon&>(o).corners.size()); }},
    {.type = FieldType::number,
     .control = 105,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = std::fabs(static_cast<const Polygon&>(o).area()); }},
    {.type = FieldType::number,
     .control = 106,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Polygon&>(o).perimeter(); }},
};
}  // namespace

const PropertySheet polygonProperties{
    .templateId = 2125, .helpContext = HELP_PROPERTIES, .fields = polygonFields, .lineStyle = true};
