// The construction on a picture for a screen of two device pixels per
// logical pixel: drawn at those pixels, while the mouse stays logical.
#include "ModelFixture.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"
#include "ui/PS.h"

#include <climits>
#include <memory>

namespace {

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class HighResolution : public ModelTest {
protected:
    std::unique_ptr<BitmapPS> draw(int scale) {
        auto picture = std::make_unique<BitmapPS>(window, scale);
        picture->clear();
        doc().objects.drawAll(*picture);
        return picture;
    }
    static Box inkedBox(const BitmapPS& p, int x0, int y0, int x1, int y1) {
        Box b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (p.pixel(x, y) != systemWindowColor) {
                    b.left = std::min(b.left, x); b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y); b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
    // The world point under a logical client pixel, as a click gives it.
    void under(int px, int py, double& x, double& y) const { view.toWorld(px, py, x, y); }
};

TEST_F(HighResolution, PictureHasTheScreensPixels) {
    auto picture = draw(2);
    EXPECT_EQ(picture->width, 2 * window.width);
    EXPECT_EQ(picture->height, 2 * window.height);
    EXPECT_EQ(picture->pixel(2 * window.width - 1, 2 * window.height - 1), systemWindowColor);
}

// A marker and a line keep their look at twice the pixels, and sit where
// the logical position puts them.
TEST_F(HighResolution, MarkersAndLinesAtTwiceThePixels) {
    double x, y, qx, qy;
    under(100, 150, x, y);
    auto* p = new Point(doc(), x, y);
    for (std::int16_t style : {STYLE_SQUARE, STYLE_CROSS, STYLE_CIRCLE}) {
        p->style = style;
        auto one = draw(1), two = draw(2);
        const Box m1 = inkedBox(*one, 0, 0, 500, 300), m2 = inkedBox(*two, 0, 0, 1000, 600);
        EXPECT_NEAR(m2.width(), 2 * m1.width(), 1) << style;
        EXPECT_NEAR(m2.height(), 2 * m1.height(), 1) << style;
        EXPECT_NEAR(m2.left, 2 * m1.left, 1) << style;
        EXPECT_NEAR(m2.top, 2 * m1.top, 1) << style;
    }

    // A segment one logical row high is two device rows high.
    under(400, 150, qx, qy);
    p->style = STYLE_DOT;
    auto* q = new Point(doc(), qx, qy);
    q->style = STYLE_DOT;
    new Segment(doc(), p, q);
    auto one = draw(1), two = draw(2);
    const Box s1 = inkedBox(*one, 250, 0, 251, 300), s2 = inkedBox(*two, 500, 0, 501, 600);
    EXPECT_EQ(s1.height(), 1);
    EXPECT_EQ(s2.height(), 2);
    EXPECT_NEAR(s2.top, 2 * s1.top, 1);
    const Box w1 = inkedBox(*one, 0, 149, 500, 152), w2 = inkedBox(*two, 0, 298, 1000, 304);
    EXPECT_NEAR(w2.left, 2 * w1.left, 1);
    EXPECT_NEAR(w2.right, 2 * w1.right + 1, 1);
}

TEST_F(HighResolution, CircleOutlineIsTwoPixelsThick) {
    double cx, cy, tx, ty;
    under(250, 150, cx, cy);
    under(310, 150, tx, ty);
    auto* c = new Point(doc(), cx, cy);
    auto* t = new Point(doc(), tx, ty);
    c->style = STYLE_DOT;
    t->style = STYLE_DOT;
    new Circle(doc(), c, t);
    auto two = draw(2);
    // The column through the centre meets the outline above and below: two pixels each.
    const Box top = inkedBox(*two, 501, 0, 502, 280), bottom = inkedBox(*two, 501, 320, 502, 600);
    EXPECT_EQ(top.height(), 2);
    EXPECT_EQ(bottom.height(), 2);
    EXPECT_NEAR(bottom.top - top.top, 2 * 2 * 60, 2);  // the diameter at two pixels per pixel
}

// Picking takes logical positions: within four logical pixels, whatever
// the picture's scale, and the clicked world point is the same as at scale 1.
TEST_F(HighResolution, PickingWithinFourLogicalPixels) {
    auto picture = draw(2);
    double x, y;
    under(200, 100, x, y);
    auto* p = new Point(doc(), x, y);
    struct Case { int dx, dy; bool found; };
    for (const Case& c : {Case{0, 0, true}, Case{3, 0, true}, Case{0, -3, true}, Case{2, 2, true},
                          Case{5, 0, false}, Case{0, 5, false}, Case{4, 4, false}}) {
        double wx, wy;
        under(200 + c.dx, 100 + c.dy, wx, wy);
        Object* chosen = nullptr;
        EXPECT_EQ(pickNewest(wx, wy, chosen, 0) > 0, c.found) << c.dx << "," << c.dy;
        if (c.found) EXPECT_EQ(chosen, p);
    }
    // The clicked point is drawn where the click was: device pixel 2 × logical.
    auto redrawn = draw(2);
    double X, Y;
    view.toDevice(x, y, *redrawn, X, Y);
    EXPECT_NEAR(X, 400, 1);
    EXPECT_NEAR(Y, 200, 1);
    double X1, Y1;
    view.toDevice(x, y, *draw(1), X1, Y1);
    EXPECT_NEAR(X1, 200, 1);
    EXPECT_NEAR(Y1, 100, 1);
}

}  // namespace
