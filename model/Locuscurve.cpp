/*
 * Samples the path of one point while another runs over the whole object it lies on, and draws,
 * measures and bounds the result. The constructor works out once which objects a run disturbs.
 * recompute then picks a parameter range for the carrier, saves those objects, lets the sampler
 * call at for its parameters, and restores them. The samples depend on the view, so viewChanged
 * repeats this when the view's edges move. draw, distance and bounds read only the finished
 * samples.
 */
#include "model/Locuscurve.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Circle.h"
#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/NameCounter.h"
#include "model/Pointon.h"
#include "model/PropertySheet.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "model/StateArchive.h"
#include "model/View.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

namespace {
// The palette's picture (the codes of app/PaletteIcons.cpp): the curve a
// point draws while a point on a circle runs round.
const char* const picture[KIND_PICTURE_SIZE] = {
    "                        ",
    "  o                  o  ",
    "  o                  o  ",
    "  oo                oo  ",
    "   o                o   ",
    "   oo      ###     oo   ",
    "    oo    #####   oo    ",
    "     oo   #####  oo     ",
    "      ooo ##### oo      ",
    "        ooo### oo       ",
    "          oooooo        ",
    "           ###          ",
    "          #####         ",
    "        ##########      ",
    "       #  #####  #      ",
    "      #    ###    #     ",
    "      #           #     ",
    "      #           #     ",
    "      #           #     ",
    "      #           #     ",
    "       #         #      ",
    "        ##     ##       ",
    "          #####         ",
    "                        ",
};

NameCounter locuscurveCounter(530);
KindIO locuscurveIO(locuscurveKind);

constexpr std::int16_t REFUSED_NOT_ON_OBJECT = 533;
constexpr std::int16_t REFUSED_NOT_FOLLOWING = 534;

// Returns 0 when the two points can make a curve, otherwise the number of the reason. The kind is
// tested first, since the maker casts the second parent to Pointon without a check.
std::int16_t refusal(Object* const* parents) {
    if (parents[1]->type != &pointonKind) return REFUSED_NOT_ON_OBJECT;
    if (!Locuscurve::follows(asPoint(parents[0]), parents[1])) return REFUSED_NOT_FOLLOWING;
    return 0;
}

// What lies between driver and traced in the list, follows the driver and
// leads to traced, in list order; empty when traced does not follow driver.
std::vector<Object*> chainBetween(Object* driver, Object* traced) {
    // Filled by walking from traced up through the parents, so the order is arbitrary until the
    // sort below.
    std::vector<Object*> before;  // traced's ancestors made after driver
    std::unordered_set<Object*> seen;
    std::vector<Object*> open{traced};
    bool reachesDriver = false;
    while (!open.empty()) {
        Object* o = open.back();
        open.pop_back();
        if (o == driver) {
            reachesDriver = true;
            continue;
        }
        // An object made before the driver cannot depend on it, so its ancestors need no visit.
        // The insert stops a second visit where two branches of the construction meet again.
        if (o->sequence < driver->sequence || !seen.insert(o).second) continue;
        before.push_back(o);
        Object* room[PARENT_ROOM];
        for (Object* p : o->parentList(room)) open.push_back(p);
    }
    std::vector<Object*> chain;
    // A point does not follow itself, so driver and traced being the same also gives an empty
    // chain.
    if (!reachesDriver || traced == driver) return chain;
    // Parents are made before their children, so in this order one forward pass is enough to find
    // what follows the driver, and recomputing in it never uses a stale parent.
    std::sort(before.begin(), before.end(), [](const Object* a, const Object* b) { return a->sequence < b->sequence; });
    std::unordered_set<Object*> following{driver};
    // Say driver D is followed in the list by a free point A, a line L through A and D, and traced
    // T on L. A has no parent in the set and is dropped; L joins through D and T through L, so the
    // chain is L, T.
    for (Object* o : before) {
        Object* room[PARENT_ROOM];
        const auto parents = o->parentList(room);
        if (std::any_of(parents.begin(), parents.end(), [&](Object* p) { return following.contains(p); })) {
            following.insert(o);
            chain.push_back(o);
        }
    }
    return chain;
}
}  // namespace

constinit const Kind locuscurveKind{
    .className = "Locuscurve",
    .caption = 530,
    .names = &locuscurveCounter,
    .io = &locuscurveIO,
    .keyword = "locuscurve",
    .command = CMD_LOCUSCURVE,
    .parents = {{KIND_POINT, 531, 0}, {KIND_POINT, 532, 1}},
    .parentCount = 2,
    .make = [](Document& document, Object* const* p, double, double) -> Object* {
        return new Locuscurve(document, asPoint(p[0]), static_cast<Pointon*>(p[1]));
    },
    .distinct = Distinct::Objects,
    .refusal = refusal,
    .picture = {"Ortskurve", picture},
    .properties = &locuscurveProperties,
    .sentence = 686,
};

// The chain ends with traced whenever it exists, so empty is the same as not following.
bool Locuscurve::follows(Pointprim* traced, Object* driver) { return !chainBetween(driver, traced).empty(); }

// The chain is fixed here for the curve's lifetime; later runs reuse it without looking at the
// parents again.
Locuscurve::Locuscurve(Document& document, Pointprim* p, Pointon* d)
    : Object(document), traced(p), driver(d), chain(chainBetween(d, p)) {
    setType(locuscurveKind);
    kind = 0;
    autoName(locuscurveCounter);
    // Everything a run needs, once: the run itself then allocates nothing.
    touched.push_back(driver);
    // A companion is changed by its partner's recompute, so it has to be saved even though it is
    // not in the chain.
    for (Object* o : chain) {
        touched.push_back(o);
        if (o->type->companionOf)
            if (Object* c = o->type->companionOf(*o)) touched.push_back(c);
    }
    // Once each: a twin in the chain is its partner's companion as well, and
    // its track must be taken off and put back once.
    std::sort(touched.begin(), touched.end());
    // unique removes only neighbours that are equal, hence the sort before it. The order by
    // address has no other meaning.
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (Object* o : touched)
        if (auto* point = dynamic_cast<Pointprim*>(o)) points.push_back(point);
    tracks.resize(points.size());
    // saveStates also takes the tracks off the points, so the restore must follow even though no
    // sample was run.
    saveStates();  // sizes the record of the states
    restoreStates();
    doc->objects.follow(this);
    Locuscurve::recompute();
}

// Undoes the follow of the constructor, so that the list keeps no pointer to a destroyed curve.
Locuscurve::~Locuscurve() { doc->objects.unfollow(this); }

std::int16_t Locuscurve::getParents(Object** out) {
    out[0] = traced;
    out[1] = driver;
    return 2;
}

// Must be paired with restoreStates. A second save in between would store the null tracks and lose
// the real ones. clear keeps the buffer's capacity, so a record of the same size needs no new
// memory.
void Locuscurve::saveStates() {
    states.clear();
    StateArchive a(states);
    for (Object* o : touched) o->archive(a);
    for (std::size_t i = 0; i < points.size(); ++i) {
        tracks[i] = points[i]->track;
        points[i]->track = nullptr;
    }
}

// Reads the bytes back in the order saveStates wrote them, which holds because touched does not
// change after the constructor.
void Locuscurve::restoreStates() {
    StateArchive a(states.data());
    for (Object* o : touched) o->archive(a);
    for (std::size_t i = 0; i < points.size(); ++i) points[i]->track = tracks[i];
}

// The sampler's callback: places the driver at parameter t, recomputes the chain and reports where
// traced ends up. False marks a t at which the point does not exist. It leaves the construction
// moved, so it may run only between saveStates and restoreStates.
bool Locuscurve::at(void* context, double t, double& x, double& y) {
    auto* self = static_cast<Locuscurve*>(context);
    double px, py;
    switch (self->carrier) {
    case Carrier::Circle:
        px = self->ox + self->scale * std::cos(t);
        py = self->oy + self->scale * std::sin(t);
        break;
    case Carrier::Segment:
        px = self->ox + t * self->ux;
        py = self->oy + t * self->uy;
        break;
    // Line and ray share this map. With offset 3 and scale 10, t = 0 gives s = 3 and t = pi / 4
    // gives s = 13. None does not get here, since recompute returns before sampling.
    default: {
        // Far along the line for t near a quarter turn, the view's part near 0.
        const double s = self->offset + self->scale * std::tan(t);
        px = self->ox + s * self->ux;
        py = self->oy + s * self->uy;
    }
    }
    Pointon* d = self->driver;
    d->x = px;
    d->y = py;
    d->recompute();
    // List order matters: each object reads the results of those before it.
    for (Object* o : self->chain) o->recompute();
    const Pointprim* p = self->traced;
    if (!p->valid || !std::isfinite(p->x) || !std::isfinite(p->y)) return false;
    x = p->x;
    y = p->y;
    return true;
}

// Chooses the carrier's origin, direction and range of t, then takes the samples. The curve is
// valid only if at least two neighbouring samples are joined.
void Locuscurve::recompute() {
    const View& v = *doc->view;
    // Noted before the early returns, so that a curve without a usable carrier is not tried again
    // until the view really changes.
    sampledFor[0] = v.xmin;
    sampledFor[1] = v.xmax;
    sampledFor[2] = v.ymin;
    sampledFor[3] = v.ymax;
    valid = 0;
    Object* c = driver->carrier;
    carrier = Carrier::None;
    if (!c->valid) {
        sampler.clear();
        return;
    }
    double t0 = 0, t1 = 0;
    const double reach = std::max(v.xmax - v.xmin, v.ymax - v.ymin);
    // Just short of a quarter turn: the line's far ends, where tan is still finite.
    const double end = std::numbers::pi / 2 * (1 - 1.0 / 1024);
    if (auto* circle = dynamic_cast<Circle*>(c)) {
        carrier = Carrier::Circle;
        ox = circle->cx;
        oy = circle->cy;
        scale = circle->r;
        t1 = 2 * std::numbers::pi;
    } else if (auto* line = dynamic_cast<Lineprim*>(c)) {
        ox = line->x1;
        oy = line->y1;
        ux = line->dx;
        uy = line->dy;
        // Centring the tangent map on the point nearest the view's centre puts the part in view
        // near t = 0, or near the ray's start when that point lies behind it.
        const double foot = line->parameter((v.xmin + v.xmax) / 2, (v.ymin + v.ymax) / 2);
        scale = reach;
        // Segment and Ray are tested first because the last branch takes any other Lineprim as
        // endless both ways.
        if (dynamic_cast<Segment*>(c)) {
            carrier = Carrier::Segment;
            t1 = line->length;
        } else if (dynamic_cast<Ray*>(c)) {
            carrier = Carrier::Ray;
            offset = std::max(foot, 0.0);
            // Makes the run begin exactly at the ray's start: with offset 30 and scale 10, tan(t0)
            // = -3 and s = 30 - 30 = 0. With offset 0, t0 is 0.
            t0 = std::atan(-offset / scale);
            t1 = end;
        } else {
            carrier = Carrier::Line;
            offset = foot;
            // The tangent of end is about 652, so with a view 10 wide the samples reach some 6520
            // units to either side of the foot.
            t0 = -end;
            t1 = end;
        }
    } else {
        sampler.clear();
        return;
    }
    SamplingLimits limits{.tolerance = 0.25 * v.pixelSize,
                          .maxChord = 10 * v.pixelSize,
                          .xmin = v.xmin,
                          .xmax = v.xmax,
                          .ymin = v.ymin,
                          .ymax = v.ymax};
    // From here to restoreStates the construction is in disorder; a return in between would leave
    // it so.
    saveStates();
    sampler.sample(t0, t1, limits, at, this);
    restoreStates();
    for (const CurveSample& s : samples())
        if (s.joined) valid = 1;
}

// The range and the tolerances come from the view, so a moved edge needs new samples; an unchanged
// view costs four comparisons.
void Locuscurve::viewChanged() {
    const View& v = *doc->view;
    if (v.xmin != sampledFor[0] || v.xmax != sampledFor[1] || v.ymin != sampledFor[2] || v.ymax != sampledFor[3])
        recompute();
}

void Locuscurve::draw(PS& ps) {
    if (!valid || isInvisible()) return;
    ps.setColor(drawColor());
    const View& v = *doc->view;
    bool join = false;
    for (const CurveSample& s : samples()) {
        if (s.ok) {
            double sx, sy;
            v.toDevice(s.x, s.y, ps, sx, sy);
            ps.pathPointD(sx, sy, join);
        }
        // joined belongs to the stretch from this sample to the next, so it is carried over to the
        // next turn. A gap thus starts a new piece of the path.
        join = s.joined;
    }
    ps.endPath();
}

// The distance to the nearest joined chord, or 1e10 when there is none. The condition i + 1 < size
// also keeps an empty list from wrapping below 0.
double Locuscurve::distance(double x, double y) {
    double best = 1e10;
    const auto s = samples();
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (!s[i].joined) continue;
        const double vx = s[i + 1].x - s[i].x, vy = s[i + 1].y - s[i].y, l2 = vx * vx + vy * vy;
        // u is the foot's place on the chord, held to its ends: for the chord (0, 0) to (10, 0),
        // (13, 4) gives 1.3, held to 1, and a distance of 5. Coinciding samples have l2 = 0 and
        // use the first of them.
        const double u = l2 > 0 ? std::clamp(((x - s[i].x) * vx + (y - s[i].y) * vy) / l2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(x - s[i].x - u * vx, y - s[i].y - u * vy));
    }
    return best;
}

// Counts samples that exist even if they are not joined to a neighbour. When it returns false the
// four outputs are untouched.
bool Locuscurve::bounds(double& x0, double& y0, double& x1, double& y1) const {
    bool any = false;
    for (const CurveSample& s : samples()) {
        if (!s.ok) continue;
        if (!any) {
            x0 = x1 = s.x;
            y0 = y1 = s.y;
            any = true;
        }
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    return any;
}

namespace {
const PropertyField locuscurveFields[] = {
    nameField,
    colorField,
    hiddenField,
    {.type = FieldType::number,
     .control = 104,
     .readOnly = alwaysReadOnly,
     .read = [](const Object& o, FieldValue& v) { v.number = double(static_cast<const Locuscurve&>(o).samples().size()); }},
};
}  // namespace

const PropertySheet locuscurveProperties{
    .templateId = 530, .helpContext = HELP_PROPERTIES, .fields = locuscurveFields, .lineStyle = true};
