/*
 * Draws the infinite line through two points, measures distances to it and projects positions onto
 * it. The geometry comes from Lineprim, which keeps a start point and a unit direction current;
 * the methods here only read those. lineKind describes the object to the rest of the program: its
 * parents, its maker, its preview while picking and its property sheet. Another straight kind can
 * reuse the drawing by passing its own Kind and NameCounter to the second constructor.
 */
#include "model/Line.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"
#include "model/Preview.h"
#include "model/View.h"

namespace {

// Runs with only the first point held: the line goes from there towards (wx, wy), and the last two
// arguments are a direction, not a second point.
void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    Pointprim* a = asPoint(held[0]);
    if (!a->valid) return;
    preview::line(ps, *held[0]->doc, a->x, a->y, wx - a->x, wy - a->y);
}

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
    "   oo              oo   ",
    "  oo                oo  ",
    " oo    ###    ###    oo ",
    "oooooo#####oo#####oooooo",
    "oooooo#####oo#####oooooo",
    " oo   #####  #####   oo ",
    "  oo   ###    ###   oo  ",
    "   oo              oo   ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};

// Gets lineKind ahead of its definition. That works because lineKind is constinit, so it is filled
// before any dynamic initialisation runs.
KindIO lineIO(lineKind);
}  // namespace

NameCounter lineCounter(7);

constinit const Kind lineKind{
    .className = "Line",
    .caption = 7,
    .names = &lineCounter,
    .io = &lineIO,
    .keyword = "line",
    .command = CMD_LINE,
    .parents = {{KIND_POINT, 8, 0}, {KIND_POINT, 9, 1}},
    .parentCount = 2,
    .make = makeFromPoints<Line, 2>,
    .penWhilePicking = true,
    .distinct = Distinct::Points,
    .preview = drawPreview,
    .picture = {"Gerade", picture},
    .properties = &lineProperties,
    .sentence = 672,
};

Line::Line(Document& document, Pointprim* a, Pointprim* b) : Line(document, a, b, lineKind, lineCounter) {}

// The base constructor computes the geometry and sets the name, so nothing is left to do here.
Line::Line(Document& document, Pointprim* a, Pointprim* b, const Kind& k, NameCounter& names)
    : Lineprim(document, a, b, k, names) {}

// Draws from the foot of the view's centre rather than from p1, so the stretch covers the view
// even when both points lie far outside it.
void Line::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    ps.setColor(drawColor());
    double fx, fy, e;
    viewFoot(fx, fy, e);
    drawStretch(ps, fx, fy, -e, e);
    // 30 pixels in the document's units; as (dx, dy) has length 1, the label sits that far along
    // the line from the foot.
    double offset = 30 * doc->view->pixelSize;
    drawLabel(ps, fx + offset * dx, fy + offset * dy);
}

double Line::distance(double px, double py) { return perpendicularDistance(px, py); }

// Drops a perpendicular: on the line from (0, 0) to (10, 0), the position (3, 4) gives t = 3 and
// becomes (3, 0). An infinite line has a foot for any position, so no t is refused. t must be
// taken before px is overwritten.
bool Line::project(double& px, double& py) {
    double t = parameter(px, py);
    px = x1 + t * dx;
    py = y1 + t * dy;
    return true;
}
