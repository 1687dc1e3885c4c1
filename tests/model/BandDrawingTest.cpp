// Whole constructions drawn in bands on several threads against the same
// drawn on one, and drawn with repeated primitives left out against drawn
// in full: the pictures must agree in every pixel, with the view on the
// whole scene or on a corner of it (most objects then lie outside).
#include "ModelFixture.h"
#include "model/Angle.h"
#include "model/Arc.h"
#include "model/Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/PictureHooks.h"
#include "model/Point.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "model/Semicircle.h"
#include "tools/ProgramState.h"
#include "ui/DrawThreads.h"
#include "ui/PS.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Groups of every kind around anchors spread over the view, following one
// moved point; some named, coloured, highlighted, hidden, partial or of
// another stroke, so that
// text and several colours overlap across band edges.
void buildScene(int groups) {
    Point* moved = new Point(doc(), 0.1, 0.2);
    for (int k = 0; k < groups; ++k) {
        const double x = -1.0 + 2.0 * ((k * 37) % 101) / 100, y = -1.0 + 2.0 * ((k * 53) % 97) / 96;
        auto* anchor = new Point(doc(), x, y);
        auto* m = new Middle(doc(), moved, anchor);
        auto* q = new Middle(doc(), m, anchor);
        auto* s = new Segment(doc(), anchor, m);
        auto* c = new Circle(doc(), m, q);
        auto* l = new Line(doc(), m, anchor);
        auto* i = new Intersection(doc(), l, c);
        auto* r = new Ray(doc(), q, moved);
        auto* p = makeParallel(anchor, s);
        auto* a = new Angle(doc(), q, m, anchor);
        auto* arc = new Arc(doc(), m, q, anchor);
        auto* half = new Semicircle(doc(), q, anchor);
        if (k % 6 == 0) arc->showName = 1;
        if (k % 8 == 0) half->color = 2;
        Object* all[] = {anchor, m, q, s, c, l, i, r, p, a};
        Object* o = all[k % 10];
        o->showName = 1;
        all[(k + 3) % 10]->color = k % 5;
        if (k % 7 == 0) all[(k + 5) % 10]->highlighted = 1;
        if (k % 11 == 0) all[(k + 1) % 10]->hidden = 1;
        if (k % 13 == 0) c->full = 0;
        if (k % 4 == 0) anchor->style = std::int16_t(k % 3);
        // Wide, dashed and dotted strokes across the band edges as well.
        s->lineWidth = std::int16_t(k % 3);
        c->lineStyle = std::int16_t((k / 2) % 3);
        c->lineWidth = std::int16_t((k / 3) % 3);
        l->lineStyle = std::int16_t((k + 1) % 3);
    }
}

// A chain that converges, as iterated constructions do: from a few dozen
// groups on, its lines, rays and circles fall on the same pixels, while
// colours, names and a highlight interleave with them.
void buildConvergingChain(int groups) {
    Point* corners[4] = {new Point(doc(), -1, -1), new Point(doc(), 1, -1), new Point(doc(), 1, 1), new Point(doc(), -1, 1)};
    Pointprim* prev = new Point(doc(), 0.1, 0.2);
    for (int k = 0; k < groups; ++k) {
        Pointprim* a = corners[k % 4];
        Pointprim* b = corners[(k + 1) % 4];
        auto* ma = new Middle(doc(), prev, a);
        auto* mb = new Middle(doc(), prev, b);
        auto* s1 = new Segment(doc(), a, mb);
        auto* s2 = new Segment(doc(), b, ma);
        auto* g = new Intersection(doc(), s1, s2);
        auto* c = new Circle(doc(), g, ma);
        auto* l = new Line(doc(), g, b);
        auto* r = new Ray(doc(), g, a);
        auto* p = makeParallel(ma, s1);
        // Arcs of one circle with their ends elsewhere.
        new Arc(doc(), g, ma, b);
        new Arc(doc(), g, ma, corners[(k + 2) % 4]);
        new Semicircle(doc(), ma, mb);
        Object* all[] = {s1, s2, c, l, r, p, g};
        if (k % 5 == 0) all[k % 6]->color = 1 + k % 4;
        if (k % 9 == 0) all[(k + 2) % 7]->showName = 1;
        if (k == 60) l->highlighted = 1;
        prev = g;
    }
}

class BandDrawing : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        savedThreads = drawThreads::count();
        savedFrom = doc().objects.parallelFrom;
        doc().objects.parallelFrom = 0;
    }
    void TearDown() override {
        drawThreads::setCount(savedThreads);
        doc().objects.parallelFrom = savedFrom;
        doc().objects.skipRepeats = true;
        ModelTest::TearDown();
    }
    std::vector<Color> draw(int threads) {
        drawThreads::setCount(threads);
        BitmapPS picture(window, scale);
        doc().objects.drawAll(picture);
        return pixelsOf(picture);
    }
    static std::vector<Color> pixelsOf(const BitmapPS& picture) {
        std::vector<Color> pixels;
        pixels.reserve(std::size_t(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) pixels.push_back(picture.pixel(x, y));
        return pixels;
    }
    // On a mismatch the two pictures go beside each other into /tmp to look at.
    void expectSame(const std::vector<Color>& one, const std::vector<Color>& several, const char* what) {
        if (one == several) return;
        ADD_FAILURE() << what << ": the banded picture differs";
        for (int k = 0; k < 2; ++k) {
            const int w = window.width * scale, h = window.height * scale;
            QImage image(w, h, QImage::Format_RGB32);
            const auto& p = k == 0 ? one : several;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const Color c = p[std::size_t(y) * w + x];
                    image.setPixel(x, y, qRgb(redOf(c), greenOf(c), blueOf(c)));
                }
            image.save(QString::asprintf("/tmp/vek-band-%s-%s.png", what, k == 0 ? "one" : "several"));
        }
    }
    int savedThreads = 1, savedFrom = 0;
    int scale = 1;  // device pixels per logical pixel of the pictures
};

TEST_F(BandDrawing, SeveralThreadsDrawTheOnePicture) {
    buildScene(40);
    doc().showHidden = 1;
    struct Case {
        const char* what;
        double x0, x1, y0, y1;
    };
    for (const Case& c : {Case{"whole", -1.5, 1.5, -1.2, 1.2}, Case{"corner", 0.6, 0.9, 0.5, 0.7},
                          Case{"far", 40, 41, 40, 41}}) {
        view.setView(c.x0, c.x1, c.y0, c.y1);
        const std::vector<Color> one = draw(1);
        for (int threads : {2, 3, 7, 16}) expectSame(one, draw(threads), c.what);
    }
    doc().showHidden = 0;
    view.setView(-1.5, 1.5, -1.2, 1.2);
    expectSame(draw(1), draw(5), "hidden");
}

TEST_F(BandDrawing, RepeatsLeftOutChangeNoPixel) {
    buildConvergingChain(200);
    buildScene(20);
    for (int s : {1, 2}) {
        scale = s;
        for (bool whole : {true, false}) {
            if (whole) view.setView(-1.5, 1.5, -1.2, 1.2);
            else view.setView(-0.2, 0.3, -0.1, 0.3);
            doc().objects.skipRepeats = false;
            const std::vector<Color> full = draw(1);
            doc().objects.skipRepeats = true;
            const char* what = s == 1 ? (whole ? "repeats-whole" : "repeats-near") : "repeats-scale2";
            expectSame(full, draw(1), what);
            expectSame(full, draw(4), what);
        }
    }
}

// A point highlighted and let go again, its marker alone drawn anew: the
// picture is the one drawn whole, for points under lines, circles and
// names, at the window's edge and outside it, named or not.
TEST_F(BandDrawing, AHighlightDrawnAroundItsPointIsTheWholePicture) {
    buildScene(40);
    buildConvergingChain(60);
    const PictureHooks saved = pictureHooks;
    static BitmapPS* shown = nullptr;
    pictureHooks.picture = []() -> PS* { return shown; };
    pictureHooks.current = [] { return true; };
    pictureHooks.show = nullptr;
    for (int s : {1, 2}) {
        scale = s;
        view.setView(-1.2, 1.0, -0.9, 1.1);
        BitmapPS picture(window, scale);
        shown = &picture;
        doc().objects.drawAll(picture);
        int k = 0;
        for (Object* o = doc().objects.head; o; o = o->next) {
            if (!(o->kind & KIND_POINT) || k++ % 5 != 0) continue;
            for (int on : {1, 0}) {
                o->highlighted = std::int16_t(on);
                doc().objects.redrawAround(o);
                const std::vector<Color> part = pixelsOf(picture), whole = draw(1);
                if (part != whole) {
                    expectSame(whole, part, "around");
                    ADD_FAILURE() << o->name.c_str() << " at scale " << s;
                    pictureHooks = saved;
                    return;
                }
            }
        }
    }
    pictureHooks = saved;
}

// Pens, markers and text of a high-resolution picture reach over band edges too.
TEST_F(BandDrawing, HighResolutionPictureInBands) {
    buildScene(40);
    scale = 2;
    view.setView(-1.5, 1.5, -1.2, 1.2);
    const std::vector<Color> one = draw(1);
    for (int threads : {2, 7, 16}) expectSame(one, draw(threads), "scale2");
}

}  // namespace
