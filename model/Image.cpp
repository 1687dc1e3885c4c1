/*
 * Makes the mapped copies of points, lines, circles, arcs and polygons and keeps them in step with
 * their originals. makeImage picks the class by the original's family; that object then asks its
 * Mapping for a Transform on each recompute and applies it to the original's present coordinates,
 * so nothing is carried over from the last position. A polygon has no such class: it becomes an
 * ordinary Polygon on the images of its corners. mapFigure repeats the latest mapping over the
 * rest of the figure, and previewImage draws an outcome without making an object.
 */
#include "model/Image.h"
#include "model/Document.h"

#include "model/Arcprim.h"
#include "model/Circle.h"
#include "model/Kind.h"
#include "model/Length.h"
#include "model/Line.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Polygon.h"
#include "model/Preview.h"
#include "model/PropertySheet.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "model/Vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

// The original's name with a prime; where that is taken or too long for a
// file, the family's automatic name.
void nameImage(Object& image, const Object& original, NameCounter& family) {
    // An original named A gives A'. The image itself is left out of the check for taken names.
    const std::string primed = std::string(original.name.c_str()) + "'";
    if (nameFitsFile(primed.c_str()) && !image.doc->objects.nameTaken(primed.c_str(), &image) &&
        image.setName(primed.c_str()))
        return;
    // A kind without a name family of its own falls back on the one the caller passes.
    image.autoName(original.type->names ? *original.type->names : family);
}

class ImagePoint : public Pointprim, public Mapped {
public:
    ImagePoint(Document& document, const Kind& k, Pointprim* o, const Mapping& m) : Pointprim(document, 0, 0) {
        original = o;
        map = m;
        setType(k);
        nameImage(*this, *o, pointCounter);
        // original and map must be set by now, since recompute reads both.
        ImagePoint::recompute();
    }
    void recompute() override {
        // Cleared first, so that each early return leaves the image invalid.
        valid = 0;
        Transform t;
        const auto* o = static_cast<const Pointprim*>(original);
        if (!o->valid || !map.transform(t)) return;
        double nx = o->x, ny = o->y;
        t.apply(nx, ny);
        // Set ahead of the call, as Intersection does, which reads valid again afterwards; setting
        // it later would overwrite what the call decided.
        valid = 1;
        setComputedPosition(nx, ny);
    }
    std::int16_t getParents(Object** out) override { return parents(out); }
    const PropertySheet* properties() const override { return &pointProperties; }
};

// Lines of every kind: the carrier's two points mapped. The placeholders
// handed to the family's constructor are the original's points; nothing
// reads them after the first recompute.
template <class Base>
class ImageLine : public Base, public Mapped {
public:
    ImageLine(Document& document, const Kind& k, Lineprim* o, const Mapping& m)
        : Base(document, o->p1, o->p2, k, objectCounter) {
        original = o;
        map = m;
        nameImage(*this, *o, lineCounter);
        ImageLine::recompute();
    }
    void recompute() override {
        this->valid = 0;
        Transform t;
        const auto* o = static_cast<const Lineprim*>(original);
        if (!o->valid || !map.transform(t)) return;
        double ax = o->x1, ay = o->y1, bx = o->x2, by = o->y2;
        t.apply(ax, ay);
        t.apply(bx, by);
        const double d = lengthOf(bx - ax, by - ay);
        // Written as a negated comparison so that a NaN length fails too. Points mapped onto each
        // other give no direction, and dividing by d would spoil dx and dy. The old coordinates
        // then stay, with valid at 0.
        if (!(d >= 1e-10) || !std::isfinite(d)) return;
        this->x1 = ax;
        this->y1 = ay;
        this->x2 = bx;
        this->y2 = by;
        // The direction has length one: from (0, 0) to (3, 4), d is 5 and the direction (0.6,
        // 0.8).
        this->dx = (bx - ax) / d;
        this->dy = (by - ay) / d;
        this->length = d;
        this->valid = 1;
    }
    std::int16_t getParents(Object** out) override { return parents(out); }
    const PropertySheet* properties() const override { return &lineProperties; }
};

class ImageCircle : public Circle, public Mapped {
public:
    ImageCircle(Document& document, const Kind& k, Circle* o, const Mapping& m) : Circle(document, o->center, o->r) {
        original = o;
        map = m;
        setType(k);
        nameImage(*this, *o, circleCounter);
        ImageCircle::recompute();
    }
    void recompute() override {
        valid = 0;
        Transform t;
        const auto* o = static_cast<const Circle*>(original);
        if (!o->valid || !map.transform(t)) return;
        double nx = o->cx, ny = o->cy;
        t.apply(nx, ny);
        // Only the centre is mapped as a point; the radius just grows by the scale, so 3 under a
        // scale of 2 becomes 6.
        const double radius = o->r * t.scale();
        if (!std::isfinite(radius) || !std::isfinite(nx) || !std::isfinite(ny)) return;
        cx = nx;
        cy = ny;
        r = radius;
        // The point on the rim is put straight to the right of the centre, not mapped from the
        // original's. The sum can overflow though both terms are finite, as 1e308 + 1e308 does,
        // hence the last test.
        px = cx + r;
        py = cy;
        valid = std::isfinite(px);
    }
    std::int16_t getParents(Object** out) override { return parents(out); }
    const PropertySheet* properties() const override { return &circleProperties; }
};

// Arcs and half circles: the centre and both ends mapped. A reflection
// turns the sense round, so the image runs from the image of the end.
class ImageArc : public Arcprim, public Mapped {
public:
    ImageArc(Document& document, const Kind& k, Arcprim* o, const Mapping& m)
        : Arcprim(document, o->center, o->through, k, objectCounter) {
        original = o;
        map = m;
        nameImage(*this, *o, circleCounter);
        ImageArc::recompute();
    }
    void recompute() override {
        valid = 0;
        Transform t;
        const auto* o = static_cast<const Arcprim*>(original);
        if (!o->valid || !map.transform(t)) return;
        double mx = o->cx, my = o->cy, ax = o->px, ay = o->py, bx = o->ex, by = o->ey;
        t.apply(mx, my);
        t.apply(ax, ay);
        t.apply(bx, by);
        if (t.reversing()) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        if (!takeArc(mx, my, ax, ay, bx, by)) return;
        // The sweep is the original's, not one rounded anew (a half circle stays half).
        if (sweep != o->sweep && o->sweep < 2 * std::numbers::pi) {
            // The end goes back to the mapped point along with the sweep, so that the two agree.
            // After a reflection that is the image of the original's start.
            sweep = o->sweep;
            ex = bx;
            ey = by;
        }
        valid = 1;
    }
    std::int16_t getParents(Object** out) override { return parents(out); }
    // Arcs and half circles share this class, so the original says which sheet fits; an image of
    // an image passes the question on.
    const PropertySheet* properties() const override { return original->properties(); }
};

// The image of a polygon is the polygon through its corners' images: each
// corner's image under the mapping, found where it is there already.
Object* imagePolygon(Document& document, const Kind& kind, Polygon& o, const Mapping& map);

}  // namespace

bool mappable(const Object& o) { return (o.kind & KIND_MAPPED) != 0; }

Object* makeImage(Document& document, const Kind& kind, Object* o, const Mapping& map) {
    if (o->kind & KIND_POINT) return new ImagePoint(document, kind, static_cast<Pointprim*>(o), map);
    // Arcs are tested ahead of KIND_CIRCLE, which would otherwise turn one that carries that bit
    // into a full circle.
    if (auto* arc = dynamic_cast<Arcprim*>(o)) return new ImageArc(document, kind, arc, map);
    if (o->kind & KIND_CIRCLE) return new ImageCircle(document, kind, static_cast<Circle*>(o), map);
    if (o->kind & KIND_POLYGON) return imagePolygon(document, kind, static_cast<Polygon&>(*o), map);
    if (!(o->kind & KIND_LINE)) return nullptr;
    auto* l = static_cast<Lineprim*>(o);
    // The first match wins, so a class derived from another here has to be tested before its base.
    // Whatever is none of the three, such as a DepLine, gets a plain Line as its image.
    if (dynamic_cast<Vector*>(o)) return new ImageLine<Vector>(document, kind, l, map);
    if (dynamic_cast<Segment*>(o)) return new ImageLine<Segment>(document, kind, l, map);
    if (dynamic_cast<Ray*>(o)) return new ImageLine<Ray>(document, kind, l, map);
    return new ImageLine<Line>(document, kind, l, map);
}

// Appends four numbers for a line and two for a circle or arc, and nothing for other kinds.
void dumpImage(const Object& o, std::vector<double>& n) {
    if (o.kind & KIND_LINE) {
        const auto& l = static_cast<const Lineprim&>(o);
        n.insert(n.end(), {l.x1, l.y1, l.x2, l.y2});
    } else if (o.kind & KIND_CIRCLE) {
        const auto& c = static_cast<const Circle&>(o);
        n.insert(n.end(), {c.cx, c.cy});
    }
}

void previewImage(PS& ps, Object& o, MapType type, double wx, double wy) {
    const Document& document = *o.doc;
    Transform t;
    if (type == MapType::PointReflect) {
        // Reflection in (wx, wy) takes x to 2 * wx - x: with the centre at (3, 1), the point (1,
        // 0) goes to (5, 2).
        t.a = t.d = -1;
        t.e = 2 * wx;
        t.f = 2 * wy;
    } else {
        Object* found = nullptr;
        if (document.objects.peekAt(wx, wy, nullptr, KIND_LINE, found) == 0 || !found) return;
        if (type == MapType::Translate && !dynamic_cast<Vector*>(found)) return;
        // A passing Mapping on the line found, so the preview uses the same arithmetic as the
        // finished image. When it yields no transform, nothing is drawn.
        if (!Mapping{type, found, 0}.transform(t)) return;
    }
    if (!o.valid) return;
    if (o.kind & KIND_POINT) {
        const auto& p = static_cast<const Pointprim&>(o);
        double x = p.x, y = p.y;
        t.apply(x, y);
        preview::point(ps, document, x, y);
    } else if ((o.kind & KIND_CIRCLE) && !dynamic_cast<const Arcprim*>(&o)) {
        // Arcs are kept out of this branch, which would show them as whole circles.
        const auto& c = static_cast<const Circle&>(o);
        double x = c.cx, y = c.cy;
        t.apply(x, y);
        preview::circle(ps, document, x, y, c.r * t.scale());
    } else if (o.kind & KIND_LINE) {
        const auto& l = static_cast<const Lineprim&>(o);
        double ax = l.x1, ay = l.y1, bx = l.x2, by = l.y2;
        t.apply(ax, ay);
        t.apply(bx, by);
        if (dynamic_cast<const Vector*>(&o)) preview::vector(ps, document, ax, ay, bx, by);
        else if (dynamic_cast<const Segment*>(&o)) preview::segment(ps, document, ax, ay, bx, by);
        else if (dynamic_cast<const Ray*>(&o)) preview::ray(ps, document, ax, ay, bx, by);
        else preview::line(ps, document, ax, ay, bx - ax, by - ay);
    }
}

namespace {
// Mapped stands beside the object's family class, not above it, so it takes a dynamic_cast to
// reach it. The numbers are compared exactly: an angle that differs in the last place is another
// mapping.
bool sameMapping(const Object& image, const Kind& kind, const Mapping& m) {
    const auto* i = dynamic_cast<const Mapped*>(&image);
    return i && image.type == &kind && i->map.by == m.by && i->map.number == m.number;
}

// Walks back from the tail, so the image nearest the end of the list is the one followed.
const Object* latest(const Document& document) {
    for (const Object* o = document.objects.tail; o; o = o->prev)
        if (dynamic_cast<const Mapped*>(o)) return o;
    return nullptr;
}
}  // namespace

namespace {
// Looks only behind the original, relying on an image standing later in the list than what it was
// made from.
Object* imageOf(Object& o, const Kind& kind, const Mapping& map) {
    for (Object* p = o.next; p; p = p->next)
        if (sameMapping(*p, kind, map) && dynamic_cast<Mapped*>(p)->original == &o) return p;
    return nullptr;
}

// Whether the polygon through the corners' images is there already.
bool polygonMapped(Polygon& o, const Kind& kind, const Mapping& map) {
    // A polygon's image carries no Mapping to compare, so it is known by its corners: the same
    // objects in the same order.
    std::vector<Object*> corners;
    for (Object* corner : o.corners) {
        Object* image = imageOf(*corner, kind, map);
        if (!image) return false;
        corners.push_back(image);
    }
    for (Object* p = o.next; p; p = p->next)
        if (auto* q = dynamic_cast<Polygon*>(p); q && q->corners == corners) return true;
    return false;
}

Object* imagePolygon(Document& document, const Kind& kind, Polygon& o, const Mapping& map) {
    std::vector<Object*> corners;
    for (Object* corner : o.corners) {
        Object* image = imageOf(*corner, kind, map);
        // Corners already mapped are shared, so a polygon mapped after its corners adds no second
        // points on top of them.
        corners.push_back(image ? image : makeImage(document, kind, corner, map));
    }
    auto* polygon = new Polygon(document, corners);
    nameImage(*polygon, o, polygonCounter);
    return polygon;
}
}  // namespace

bool hasImage(const Document& document) { return latest(document) != nullptr; }

int mapFigure(Document& document) {
    const Object* model = latest(document);
    if (!model) return 0;
    const Kind& kind = *model->type;
    // A copy, taken with the kind before any new image is made; both passes below compare with it.
    const Mapping map = dynamic_cast<const Mapped&>(*model).map;
    std::vector<Object*> figure, done;
    bool coloured = false;
    for (Object* o = document.objects.head; o; o = o->next) {
        if (sameMapping(*o, kind, map)) {
            // The image itself is passed over, and its original is noted as finished for the
            // second pass.
            done.push_back(static_cast<Mapped*>(dynamic_cast<Mapped*>(o))->original);
            continue;
        }
        if (o == map.by || !mappable(*o) || o->isInvisible()) continue;
        // The mirror's or the vector's own points belong to the mapping, not the figure.
        Object* room[PARENT_ROOM];
        const std::span<Object* const> own = map.by->parentList(room);
        if (std::find(own.begin(), own.end(), o) != own.end()) continue;
        figure.push_back(o);
        // Decided before finished objects are dropped. If everything in the current colour has its
        // image already, nothing is made, rather than the other colours being mapped instead.
        coloured = coloured || o->color == document.currentColor;
    }
    int made = 0;
    // Runs over the collected figure and not the list, so images made here are not mapped in their
    // turn.
    for (Object* o : figure) {
        if (coloured && o->color != document.currentColor) continue;
        if (std::find(done.begin(), done.end(), o) != done.end()) continue;
        if (auto* polygon = dynamic_cast<Polygon*>(o); polygon && polygonMapped(*polygon, kind, map)) continue;
        makeImage(document, kind, o, map);
        // A polygon counts as one, even when images of its corners had to be made with it.
        ++made;
    }
    return made;
}
