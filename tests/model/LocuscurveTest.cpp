#include "ModelFixture.h"
#include "files/ConstructionFile.h"
#include "model/Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Intersection.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/Locuscurve.h"
#include "model/Middle.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/RegularPolygon.h"
#include "model/Segment.h"
#include "model/StateArchive.h"
#include "model/Track.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr double pi = std::numbers::pi;

// How far (x, y) lies from the drawn polyline: the joined stretches.
double fromPolyline(const Locuscurve& c, double x, double y) {
    double best = 1e300;
    const auto s = c.samples();
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (!s[i].joined) continue;
        const double ax = s[i].x, ay = s[i].y, bx = s[i + 1].x, by = s[i + 1].y;
        const double vx = bx - ax, vy = by - ay, l2 = vx * vx + vy * vy;
        double u = l2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / l2 : 0;
        u = std::fmin(1, std::fmax(0, u));
        best = std::fmin(best, std::hypot(x - ax - u * vx, y - ay - u * vy));
    }
    return best;
}

bool inView(double x, double y) {
    const View& v = *doc().view;
    return x > v.xmin && x < v.xmax && y > v.ymin && y < v.ymax;
}

// Every sample where the curve exists lies on the true curve (residual
// tells how far off, in world units), and every true point in the view
// lies within a fifth of a pixel of the polyline.
void expectTrueCurve(const Locuscurve& c, const std::function<double(double, double)>& residual,
                     const std::function<void(double, double&, double&)>& truePoint, double u0, double u1) {
    const double pixel = doc().view->pixelSize;
    int on = 0;
    for (const CurveSample& s : c.samples()) {
        if (!s.ok) continue;
        ++on;
        EXPECT_LT(std::fabs(residual(s.x, s.y)), 1e-9) << s.t << ": " << s.x << ", " << s.y;
    }
    EXPECT_GT(on, 10);
    int checked = 0;
    for (int i = 0; i <= 20000; ++i) {
        double x, y;
        truePoint(u0 + (u1 - u0) * i / 20000, x, y);
        if (!inView(x, y)) continue;
        ++checked;
        ASSERT_LT(fromPolyline(c, x, y), 0.2 * pixel) << x << ", " << y;
    }
    EXPECT_GT(checked, 1000);
}

// P equidistant from the focus F and the line g, above D on g: where the
// perpendicular to g through D meets the perpendicular bisector of F and D.
struct Parabola {
    Point* f = new Point(doc(), 0, 0.3);
    Point* g1 = new Point(doc(), -1, -0.3);
    Point* g2 = new Point(doc(), 1, -0.3);
    Line* g = new Line(doc(), g1, g2);
    Pointon* d = new Pointon(doc(), g, 0.2, -0.3);
    DepLine* up = makeRectangular(d, g);
    Middle* m = new Middle(doc(), f, d);
    Segment* fd = new Segment(doc(), f, d);
    DepLine* bisector = makeRectangular(m, fd);
    Intersection* p = new Intersection(doc(), up, bisector);
    Locuscurve* curve = new Locuscurve(doc(), p, d);
};

// The gardener's ellipse: D on the circle of radius 2a about F1; where the
// line F1 D meets the perpendicular bisector of D and F2, |PF1| + |PF2| = 2a.
struct Ellipse {
    Point* f1 = new Point(doc(), -0.4, 0);
    Point* f2 = new Point(doc(), 0.4, 0);
    Point* r = new Point(doc(), 0.8, 0);
    Circle* k = new Circle(doc(), f1, r);
    Pointon* d = new Pointon(doc(), k, -0.4, 1.2);
    Line* f1d = new Line(doc(), f1, d);
    Middle* m = new Middle(doc(), d, f2);
    Segment* df2 = new Segment(doc(), d, f2);
    DepLine* bisector = makeRectangular(m, df2);
    Intersection* p = new Intersection(doc(), f1d, bisector);
    Locuscurve* curve = new Locuscurve(doc(), p, d);
};
}  // namespace

using LocuscurveTest = ModelTest;

TEST_F(LocuscurveTest, Parabola) {
    Parabola c;
    // y = x² / 4p with the focal distance p = 0.3, vertex at the origin.
    expectTrueCurve(
        *c.curve, [](double x, double y) { return std::hypot(x, y - 0.3) - std::fabs(y + 0.3); },
        [](double u, double& x, double& y) { x = u, y = u * u / 1.2; }, -1.2, 1.2);
}

TEST_F(LocuscurveTest, GardenersEllipse) {
    Ellipse c;
    const double b = std::sqrt(0.6 * 0.6 - 0.4 * 0.4);
    expectTrueCurve(
        *c.curve, [](double x, double y) { return std::hypot(x + 0.4, y) + std::hypot(x - 0.4, y) - 1.2; },
        [b](double u, double& x, double& y) { x = 0.6 * std::cos(u), y = b * std::sin(u); }, 0, 2 * pi);
    // Once round: the polyline closes.
    const auto s = c.curve->samples();
    EXPECT_NEAR(s.front().x, s.back().x, 1e-9);
    EXPECT_NEAR(s.front().y, s.back().y, 1e-9);
}

// The image of the line g under the reflection through Z: the circle about
// Z through D meets the line DZ in D and in its image, the twin.
TEST_F(LocuscurveTest, PointReflectionOfALine) {
    auto* a = new Point(doc(), -1, -0.5);
    auto* b = new Point(doc(), 1, 0.2);
    auto* g = new Line(doc(), a, b);
    auto* z = new Point(doc(), 0.1, 0.05);
    auto* d = new Pointon(doc(), g, 0.3, 0);
    auto* k = new Circle(doc(), z, d);
    auto* dz = new Line(doc(), d, z);
    auto* s = new Intersection(doc(), dz, k);
    Pointprim* image = std::hypot(s->x - d->x, s->y - d->y) > 0.1 ? static_cast<Pointprim*>(s) : s->other;
    ASSERT_NEAR(image->x, 2 * z->x - d->x, 1e-12);
    auto* curve = new Locuscurve(doc(), image, d);
    // Reflected back, a point of the curve lies on g.
    auto offG = [](double x, double y) {
        const double rx = 0.2 - x, ry = 0.1 - y;  // 2Z - P
        return ((rx + 1) * 0.7 - (ry + 0.5) * 2) / std::hypot(2, 0.7);
    };
    expectTrueCurve(
        *curve, offG, [](double u, double& x, double& y) { x = 0.2 - (-1 + 2 * u), y = 0.1 - (-0.5 + 0.7 * u); },
        -3, 3);
}

// A corner of the square on D (on the circle of radius 0.3 about O) and O:
// D turned by 45 degrees and stretched by the square root of 2, so a circle
// of radius 0.3 * sqrt(2). The chain runs through the polygon to its corner.
TEST_F(LocuscurveTest, ThroughARegularPolygonsCorner) {
    auto* o = new Point(doc(), 0, 0);
    auto* r = new Point(doc(), 0.3, 0);
    auto* k = new Circle(doc(), o, r);
    auto* d = new Pointon(doc(), k, 0.3, 0);
    auto* square = new RegularPolygon(doc(), d, o, 4);
    auto* curve = new Locuscurve(doc(), static_cast<Pointprim*>(square->further[1]), d);
    const double radius = 0.3 * std::sqrt(2.0);
    expectTrueCurve(
        *curve, [radius](double x, double y) { return std::hypot(x, y) - radius; },
        [radius](double u, double& x, double& y) { x = radius * std::cos(u), y = radius * std::sin(u); }, 0, 2 * pi);
}

// P where the line from the centre O through D (on a circle about O) meets
// a small circle C about (0.4, 0) of radius 0.2: it exists only while the
// line's angle is within 30 degrees of the x axis, so twice round.
TEST_F(LocuscurveTest, ACurveWithBreaks) {
    auto* o = new Point(doc(), 0, 0);
    auto* r = new Point(doc(), 0.8, 0);
    auto* carrier = new Circle(doc(), o, r);
    auto* d = new Pointon(doc(), carrier, 0.8, 0.1);
    auto* od = new Line(doc(), o, d);
    auto* cc = new Point(doc(), 0.4, 0);
    auto* cr = new Point(doc(), 0.6, 0);
    auto* small = new Circle(doc(), cc, cr);
    auto* p = new Intersection(doc(), od, small);
    auto* curve = new Locuscurve(doc(), p, d);
    expectTrueCurve(
        *curve, [](double x, double y) { return std::hypot(x - 0.4, y) - 0.2; },
        [](double u, double& x, double& y) { x = 0.4 + 0.2 * std::cos(u), y = 0.2 * std::sin(u); }, 0, 2 * pi);
    int runs = 0;
    bool inRun = false;
    for (const CurveSample& s : curve->samples()) {
        // The independent condition: the line at angle t is within 0.2 of C's centre.
        const double reach = 0.4 * std::fabs(std::sin(s.t));
        if (std::fabs(reach - 0.2) > 1e-6) EXPECT_EQ(s.ok, reach < 0.2) << s.t;
        if (s.joined && !inRun) ++runs;
        inRun = s.joined;
    }
    // 330..30 degrees counts twice at the circle's seam: runs at 0, 150..210, 330.
    EXPECT_EQ(runs, 3);
    // The ends are found close to the tangents at 30, 150, 210 and 330 degrees.
    for (double edge : {pi / 6, 5 * pi / 6, 7 * pi / 6, 11 * pi / 6}) {
        double nearest = 1;
        for (const CurveSample& s : curve->samples())
            if (s.ok) nearest = std::fmin(nearest, std::fabs(s.t - edge));
        EXPECT_LT(nearest, 1e-5) << edge;
    }
}

// The central projection of a circle from its centre onto the line
// y = 0.55 + 0.05 x (tilted, so that no first sample is parallel to it):
// P runs off to one end of the line and comes back from the other. Nothing
// joins the two ends across the view.
TEST_F(LocuscurveTest, AJumpThroughInfinityIsNotJoined) {
    auto* q = new Point(doc(), 0, 0);
    auto* d = new Pointon(doc(), new Circle(doc(), q, new Point(doc(), 0.3, 0)), 0, 0.3);
    auto* h = new Line(doc(), new Point(doc(), -1, 0.5), new Point(doc(), 1, 0.6));
    auto* p = new Intersection(doc(), new Line(doc(), q, d), h);
    auto* curve = new Locuscurve(doc(), p, d);
    expectTrueCurve(
        // Relative to the distance: near the jump P is 1e8 away.
        *curve, [](double x, double y) { return (y - 0.55 - 0.05 * x) / std::hypot(1, 0.05) / (1 + std::fabs(x)); },
        [](double u, double& x, double& y) { x = u, y = 0.55 + 0.05 * u; }, -1.2, 1.2);
    const auto s = curve->samples();
    int jumps = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i].ok && s[i + 1].ok && !s[i].joined) ++jumps;
        // Far out on one side is the line still; from one side to the other is the jump.
        if (s[i].joined) EXPECT_FALSE(std::fabs(s[i].x) > 1.1 && std::fabs(s[i + 1].x) > 1.1 && s[i].x * s[i + 1].x < 0) << s[i].t;
    }
    EXPECT_GE(jumps, 2);  // at 0 and at half a turn
}

// Where P runs fast (towards the tangents of the curve above) the samples
// crowd; zoomed in, the curve is sampled finer, to the pixel again.
TEST_F(LocuscurveTest, SamplesCrowdWhereTheCurveRunsFastAndZoomRefinesThem) {
    auto* o = new Point(doc(), 0, 0);
    auto* r = new Point(doc(), 0.8, 0);
    auto* carrier = new Circle(doc(), o, r);
    auto* d = new Pointon(doc(), carrier, 0.8, 0.1);
    auto* od = new Line(doc(), o, d);
    auto* small = new Circle(doc(), new Point(doc(), 0.4, 0), new Point(doc(), 0.6, 0));
    auto* p = new Intersection(doc(), od, small);
    auto* curve = new Locuscurve(doc(), p, d);
    auto within = [&](double from, double to) {
        int n = 0;
        for (const CurveSample& s : curve->samples()) n += s.t >= from && s.t < to;
        return n;
    };
    // A hundredth of a radian before the tangent against one in the middle of the run.
    EXPECT_GT(within(pi / 6 - 0.01, pi / 6), 4 * within(pi / 12 - 0.005, pi / 12 + 0.005));
    const std::size_t before = curve->samples().size();

    doc().view->setView(0.15, 0.65, -0.3, 0.3);
    doc().objects.fitToView();
    EXPECT_GT(curve->samples().size(), before);
    expectTrueCurve(
        *curve, [](double x, double y) { return std::hypot(x - 0.4, y) - 0.2; },
        [](double u, double& x, double& y) { x = 0.4 + 0.2 * std::cos(u), y = 0.2 * std::sin(u); }, 0, 2 * pi);
}

// With less room than the curve asks for, the sampler takes all of it, for
// the stretches that bend most, and still spans the whole parameter range.
TEST(CurveSampling, TheBoundHoldsAndGoesWhereTheCurveBends) {
    // An ellipse 1 x 0.05: sharp ends at t = 0 and pi, nearly straight at pi/2.
    auto ellipse = [](void*, double t, double& x, double& y) {
        x = std::cos(t);
        y = 0.05 * std::sin(t);
        return true;
    };
    SamplingLimits limits{.tolerance = 1e-7, .maxChord = 1, .xmin = -2, .xmax = 2, .ymin = -2, .ymax = 2};
    CurveSampler sampler(1000);
    sampler.sample(0, 2 * pi, limits, ellipse, nullptr);
    const auto s = sampler.samples();
    ASSERT_LE(s.size(), 1000u);
    EXPECT_GE(s.size(), 999u);  // taken two at a time
    EXPECT_EQ(s.front().t, 0);
    EXPECT_EQ(s.back().t, 2 * pi);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        EXPECT_LT(s[i].t, s[i + 1].t);
        EXPECT_TRUE(s[i].joined);
    }
    int atEnd = 0, inMiddle = 0;
    for (const CurveSample& c : s) {
        atEnd += std::fabs(c.t - pi) < 0.2;
        inMiddle += std::fabs(c.t - pi / 2) < 0.2;
    }
    EXPECT_GT(atEnd, 3 * inMiddle);
}

// The cardioid: the foot of the perpendicular from a point R of a circle
// onto the tangent at D has its cusp at R.
TEST_F(LocuscurveTest, ACuspIsDrawnToThePixel) {
    auto* o = new Point(doc(), -0.2, 0);
    auto* rp = new Point(doc(), 0.1, 0);  // R, radius 0.3
    auto* k = new Circle(doc(), o, rp);
    auto* d = new Pointon(doc(), k, -0.2, 0.3);
    auto* od = new Line(doc(), o, d);
    DepLine* tangent = makeRectangular(d, od);
    DepLine* fromR = makeRectangular(rp, tangent);
    auto* foot = new Intersection(doc(), tangent, fromR);
    auto* curve = new Locuscurve(doc(), foot, d);
    // F = R + a (1 - cos θ) n(θ), n the unit normal at D.
    auto at = [](double u, double& x, double& y) {
        x = 0.1 + 0.3 * (1 - std::cos(u)) * std::cos(u), y = 0.3 * (1 - std::cos(u)) * std::sin(u);
    };
    // Residual: the foot's distance to the closest true point, found on a fine grid and refined.
    auto residual = [&](double x, double y) {
        double best = 1e9, bu = 0;
        for (int i = 0; i < 4000; ++i) {
            double tx, ty, u = 2 * pi * i / 4000;
            at(u, tx, ty);
            if (std::hypot(tx - x, ty - y) < best) best = std::hypot(tx - x, ty - y), bu = u;
        }
        for (double h = 2 * pi / 4000; h > 1e-13; h /= 2)
            for (double u : {bu - h, bu + h}) {
                double tx, ty;
                at(u, tx, ty);
                if (std::hypot(tx - x, ty - y) < best) best = std::hypot(tx - x, ty - y), bu = u;
            }
        return best;
    };
    expectTrueCurve(*curve, residual, at, -0.5, 0.5);  // the stretch about the cusp
}

// Running the curve leaves the construction as it was: its text, the
// changed flag, the history, every object's fields and every track.
TEST_F(LocuscurveTest, ComputingTheCurveTouchesNothing) {
    Parabola c;
    c.p->startTrack();
    c.bisector->aux->startTrack();  // the compound's hidden point
    auto* free = new Pointon(doc(), c.up, 0.2, 0.5);  // a point on an object within the chain
    auto* later = new Locuscurve(doc(), free, c.d);
    // An intersection with a circle places its twin as well, which the curve does not trace.
    auto* o = new Point(doc(), 0, 0);
    auto* carrier = new Circle(doc(), o, new Point(doc(), 0.8, 0));
    auto* d = new Pointon(doc(), carrier, 0.8, 0.1);
    auto* first = new Intersection(doc(), new Line(doc(), o, d),
                                   new Circle(doc(), new Point(doc(), 0.4, 0), new Point(doc(), 0.6, 0)));
    auto* third = new Locuscurve(doc(), first, d);
    first->other->startTrack();
    auto* twins = new Locuscurve(doc(), first->other, d);  // the twin both follows and is placed
    doc().objects.changed = 0;
    {
        UndoScope step(doc().undo);
        c.f->setPosition(0, 0.25);
        doc().undo.note(c.f);
    }
    doc().undo.undo();
    doc().undo.redo();
    doc().undo.markSaved();

    auto snapshot = [] {
        std::vector<unsigned char> bytes;
        StateArchive a(bytes);
        for (Object* o = doc().objects.head; o; o = o->next) {
            o->archive(a);
            if (auto* p = dynamic_cast<Pointprim*>(o); p && p->track) {
                a(p->track->count);
                for (int i = 0; i < p->track->count; ++i) a(p->track->x[i]), a(p->track->y[i]);
            }
        }
        return std::tuple(constructionText(doc()), doc().objects.changed, doc().undo.undoCount(),
                          doc().undo.redoCount(), doc().undo.state(), bytes);
    };
    const auto before = snapshot();
    c.curve->recompute();
    later->recompute();
    third->recompute();
    twins->recompute();
    doc().view->setView(-0.5, 0.5, -0.3, 0.3);
    doc().objects.fitToView();
    doc().view->setView(-1.1, 1.1, -0.66, 0.66);
    doc().objects.fitToView();
    EXPECT_GT(later->samples().size(), 10u);
    EXPECT_TRUE(before == snapshot());
    for (Pointprim* traced : {static_cast<Pointprim*>(c.p), c.bisector->aux, static_cast<Pointprim*>(first->other)})
        EXPECT_NE(traced->track, nullptr) << traced->name.c_str() << " keeps its track";
    // The twin is where its partner puts it (a snapshot taken after a curve would not know).
    const double tx = first->other->x, ty = first->other->y;
    first->recompute();
    EXPECT_EQ(first->other->x, tx);
    EXPECT_EQ(first->other->y, ty);
}

// A drag of a point the curve depends on brings it along; its undo as well.
TEST_F(LocuscurveTest, FollowsADragAndItsUndo) {
    Parabola c;
    auto vertexY = [&] {
        double y = 1e9;
        for (const CurveSample& s : c.curve->samples())
            if (s.ok) y = std::fmin(y, s.y);
        return y;
    };
    EXPECT_NEAR(vertexY(), 0, 1e-4);
    {
        UndoScope step(doc().undo);
        doc().undo.noteMove(c.f);
        c.f->setPosition(0, 0.5);  // focus 0.5, line -0.3: vertex at 0.1
        doc().objects.recomputeDependants(c.f);
    }
    EXPECT_NEAR(vertexY(), 0.1, 1e-4);
    doc().undo.undo();
    EXPECT_NEAR(vertexY(), 0, 1e-4);
}

TEST_F(LocuscurveTest, OnlyAPointThatFollowsAPointOnAnObject) {
    Parabola c;
    auto* loose = new Point(doc(), 0.5, 0.5);
    EXPECT_TRUE(Locuscurve::follows(c.p, c.d));
    EXPECT_TRUE(Locuscurve::follows(c.m, c.d));
    EXPECT_FALSE(Locuscurve::follows(loose, c.d));
    EXPECT_FALSE(Locuscurve::follows(c.d, c.d));
    EXPECT_FALSE(Locuscurve::follows(c.f, c.d));  // before it
    Object* parents[2] = {c.p, loose};
    ASSERT_NE(locuscurveKind.refusal, nullptr);
    EXPECT_EQ(locuscurveKind.refusal(parents), 533);  // not on an object
    parents[1] = c.d;
    EXPECT_EQ(locuscurveKind.refusal(parents), 0);
    Object* unrelated[2] = {loose, c.d};
    EXPECT_EQ(locuscurveKind.refusal(unrelated), 534);
}
