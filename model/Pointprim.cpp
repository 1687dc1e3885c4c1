/*
 * Gives the point classes their shared behaviour: position, marker, name, locus track, file
 * options and property sheet. New positions pass through setPosition, which also feeds the track
 * if there is one; computed ones come by way of setComputedPosition, which marks the point invalid
 * when they are not finite. draw then skips invalid points. KIND_FREE decides whether the user may
 * set the place, KIND_MOVABLE whether a free point is fixed.
 */
#include "model/Pointprim.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/Kind.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"
#include "model/Track.h"
#include "model/View.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Mark styles in the order of their radio buttons 103, 108, 105, 106.
const std::int16_t styleButtons[4] = {STYLE_SQUARE, STYLE_CIRCLE, STYLE_DOT, STYLE_CROSS};

// Gives the index shared by styleButtons and styleControls: STYLE_DOT is at 2, hence control 105.
// An unknown style falls back to 0, the square.
int buttonOfStyle(int style) {
    for (int i = 0; i < 4; ++i)
        if (styleButtons[i] == style) return i;
    return 0;
}
}  // namespace

Pointprim::Pointprim(Document& document, double px, double py) : Object(document), x(px), y(py) {
    kind = KIND_POINT;
    setType(pointKind);  // until the class names its own
}

// The point owns its track.
Pointprim::~Pointprim() { delete track; }

void Pointprim::clearTrack() {
    delete track;
    track = nullptr;
    traced = 0;
    highlighted = 0;
}

void Pointprim::setPosition(double nx, double ny) {
    x = nx;
    y = ny;
    if (track) track->addSample(nx, ny);
}

// Only ever clears valid, so a recompute that uses it has to set the flag beforehand.
void Pointprim::setComputedPosition(double nx, double ny) {
    setPosition(nx, ny);
    if (!std::isfinite(nx) || !std::isfinite(ny)) valid = 0;
}

void Pointprim::startTrack() {
    // An existing track is emptied and used again, so its earlier samples are dropped.
    if (track) track->count = 0;
    else track = new Track;
    track->addSample(x, y);
    // Highlights only on the first start; starting again while traced leaves the highlight as it
    // is.
    if (!traced) highlighted = 1;
    traced = 1;
    doc->objects.redraw();
}

void Pointprim::recompute() { valid = std::isfinite(x) && std::isfinite(y); }

void Pointprim::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    Color c = drawColor();
    ps.setColor(c);
    double sx, sy;
    doc->view->toDevice(x, y, ps, sx, sy);
    ps.markD(sx, sy, style);
    if (track) track->draw(ps, *doc->view);
    // Tested before the coordinates are cast to int for the text.
    if (showName && fitsDevice(sx, sy)) {
        ps.setTextColor(c);
        // Just beside the marker, whatever its size on this surface.
        const int beside = ps.markSize + ps.pixelStep;
        ps.moveTo(int(sx) + beside, int(sy));
        ps.text(int(sx) + beside, int(sy), name, 0, ALIGN_BOTTOM);
    }
}

bool Pointprim::drawnWithin(const PS& ps, int& x0, int& y0, int& x1, int& y1) const {
    if (showName || track) return false;  // a name's or a track's extent is not kept
    double sx, sy;
    doc->view->toDevice(x, y, ps, sx, sy);
    // NaN fails this test as well, and the limit keeps the int casts below in range.
    if (!(std::fabs(sx) < 1e6 && std::fabs(sy) < 1e6)) return false;
    // The marker with its pen, on either side of the pixel it is centred on.
    const int step = std::max<int>(1, ps.pixelStep), reach = (std::abs(ps.markSize) + 3) * step + 2;
    // With markSize 4 and pixelStep 1 the reach is 9, so sx = 100.7 gives cx = 100 and the span
    // from 91 to 110.
    const int cx = int(std::trunc(sx)), cy = int(std::trunc(sy));
    x0 = cx - reach;
    y0 = cy - reach;
    x1 = cx + reach + 1;
    y1 = cy + reach + 1;
    return true;
}

double Pointprim::distance(double px, double py) { return std::hypot(px - x, py - y); }

void Pointprim::writeOptions(String& line) {
    const char* symbol = nullptr;
    // The square is the default style and goes unwritten, though readOption accepts it by name.
    switch (style) {
    case STYLE_CROSS: symbol = "symbol:cross"; break;
    case STYLE_DOT: symbol = "symbol:point"; break;
    case STYLE_CIRCLE: symbol = "symbol:circle"; break;
    default: break;
    }
    if (symbol) appendOption(line, symbol);
    // Only a free point can be fixed; a constructed one lacks KIND_MOVABLE anyway and would gain a
    // meaningless option.
    if ((kind & KIND_FREE) && !(kind & KIND_MOVABLE)) appendOption(line, "fixed");
}

bool Pointprim::readOption(const char* token) {
    if (std::strncmp(token, "symbol:", 7) == 0) {
        const char* s = token + 7;
        if (std::strcmp(s, "point") == 0) style = STYLE_DOT;
        else if (std::strcmp(s, "cross") == 0) style = STYLE_CROSS;
        else if (std::strcmp(s, "square") == 0) style = STYLE_SQUARE;
        else if (std::strcmp(s, "circle") == 0) style = STYLE_CIRCLE;
        else return false;
        return true;
    }
    if (std::strcmp(token, "fixed") == 0 && (kind & KIND_FREE)) {
        kind &= ~KIND_MOVABLE;
        return true;
    }
    return false;
}

namespace {
constexpr int styleControls[4] = {103, 108, 105, 106};
// Asks about KIND_FREE, not KIND_MOVABLE: a free point marked fixed can still be given new
// coordinates in the sheet.
bool fixedPlace(const Object& o) { return !(o.kind & KIND_FREE); }

const PropertyField pointFields[] = {
    nameField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = fixedPlace,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Pointprim&>(o).x; },
     // x and y together, here.
     .apply = [](Object& o, const FieldValue& x, const FieldValues& all) {
         // Control 107 has no apply of its own. One setPosition for both values gives a track a
         // single sample, without a stray one at the new x and old y.
         const double y = all.of(107).number;
         // A typed "inf" or "nan" would make the point undrawable; keep the old place.
         if (!fixedPlace(o) && std::isfinite(x.number) && std::isfinite(y))
             static_cast<Pointprim&>(o).setPosition(x.number, y);
         return 0;
     }},
    {.type = FieldType::number,
     .control = 107,
     .readOnly = fixedPlace,
     .read = [](const Object& o, FieldValue& v) { v.number = static_cast<const Pointprim&>(o).y; }},
    colorField,
    hiddenField,
    showNameField,
    {.type = FieldType::radio,
     .control = styleControls[0],
     .buttons = styleControls,
     .read = [](const Object& o, FieldValue& v) { v.choice = buttonOfStyle(static_cast<const Pointprim&>(o).style); },
     .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
         // A choice outside 0 to 3 becomes the square instead of reading past the table.
         static_cast<Pointprim&>(o).style = styleButtons[v.choice >= 0 && v.choice < 4 ? v.choice : 0];
         return 0;
     }},
    {.type = FieldType::check,
     .control = 111,
     .read = [](const Object& o, FieldValue& v) { v.choice = !(o.kind & KIND_MOVABLE); },
     // A constructed point goes where its parents put it: never movable.
     .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
         if (fixedPlace(o)) return 0;
         if (v.choice) o.kind &= ~KIND_MOVABLE;
         else o.kind |= KIND_MOVABLE;
         return 0;
     }},
};
}  // namespace

const PropertySheet pointProperties{.templateId = 107, .helpContext = HELP_PROPERTIES, .fields = pointFields};


// The base part goes first, then position and style; the track is not handed over here.
void Pointprim::archive(StateArchive& a) {
    Object::archive(a);
    a(x);
    a(y);
    a(style);
}
