#include "ModelFixture.h"
#include "model/Document.h"
#include "model/PictureHooks.h"
#include "tools/ProgramState.h"

#include <cmath>

using ViewNumbers = ModelTest;

TEST_F(ViewNumbers, StartFitAndMappings) {
    // A width of 2.2 over 500 pixels gives 0.0044 per pixel; 300 such pixels make a height of
    // 1.32, hence 0.66 to either side of zero.
    EXPECT_DOUBLE_EQ(view.xmin, -1.1);
    EXPECT_DOUBLE_EQ(view.ymin, -0.66);
    EXPECT_DOUBLE_EQ(view.ymax, 0.66);
    EXPECT_DOUBLE_EQ(view.pixelSize, 2.2 / 500);
    double x, y;
    view.toWorld(250, 150, x, y);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 0, 1e-15);
    view.toWorld(0, 0, x, y);
    EXPECT_DOUBLE_EQ(x, -1.1);
    EXPECT_DOUBLE_EQ(y, 0.66);
    struct FakePS : PS {} ps;
    ps.width = 500;
    ps.height = 300;
    int X, Y;
    view.toDevice(0.0, 0.0, ps, X, Y);
    EXPECT_EQ(X, 250);
    EXPECT_EQ(Y, 150);
    // Half a pixel outside the top left corner comes to -0.5 on both axes; rounding down would
    // give -1 instead.
    view.toDevice(-1.1 - 0.5 * view.pixelSize, 0.66 + 0.5 * view.pixelSize, ps, X, Y);
    EXPECT_EQ(X, 0);  // truncated toward zero
    EXPECT_EQ(Y, 0);
    // The y axis flips, so a hugely negative world y becomes a large positive pixel. Converting a
    // double that doesn't fit an int is undefined in C++, so the value has to be bounded before
    // the conversion; the same goes for NaN below, which ends as 0.
    view.toDevice(1e300, -1e300, ps, X, Y);  // saturates, never overflows
    EXPECT_GT(X, 30000);
    EXPECT_GT(Y, 30000);
    view.toDevice(std::nan(""), 0.0, ps, X, Y);
    EXPECT_EQ(X, 0);
}

TEST_F(ViewNumbers, ZoomCentrePanAndChanged) {
    doc().objects.changed = 0;
    EXPECT_TRUE(view.zoomIn());
    EXPECT_DOUBLE_EQ(view.xmin, -1.1 / 1.2);
    EXPECT_DOUBLE_EQ(view.xmax, 1.1 / 1.2);
    EXPECT_TRUE(view.zoomOut());
    EXPECT_NEAR(view.xmin, -1.1, 1e-15);
    EXPECT_NEAR(view.ymax, 0.66, 1e-15);
    EXPECT_EQ(doc().objects.changed, 0);
    EXPECT_TRUE(view.panVertical(2));
    double top = view.ymax;
    EXPECT_NEAR(top, 0.66 + 0.132, 1e-12);
    EXPECT_EQ(doc().objects.changed, 1);
    view.centreView();
    EXPECT_DOUBLE_EQ(view.xmin, -1);
    EXPECT_DOUBLE_EQ(view.xmax, 1);
    EXPECT_NEAR((view.ymin + view.ymax) / 2, 0.132, 1e-12);
    double xmin = view.xmin;
    EXPECT_TRUE(view.panHorizontal(1));
    EXPECT_TRUE(view.panHorizontal(0));
    EXPECT_NEAR(view.xmin, xmin, 1e-15);
    EXPECT_TRUE(view.panHorizontal(5));
    EXPECT_DOUBLE_EQ(view.xmin, 0);
    EXPECT_FALSE(view.panHorizontal(2));
    EXPECT_FALSE(view.panVertical(1));
    EXPECT_FALSE(view.panVertical(8));
    EXPECT_DOUBLE_EQ(view.xmin, 0);
}

TEST_F(ViewNumbers, ZoomingWithoutEndStaysSane) {
    // The cap only keeps a failing test from looping for ever; ending below it shows that zoomIn
    // itself refused.
    int steps = 0;
    while (view.zoomIn() && steps < 100000) ++steps;
    EXPECT_LT(steps, 100000);
    EXPECT_GT(view.xmax - view.xmin, 0);
    EXPECT_GT(view.pixelSize, 0);
    EXPECT_GT(view.ymax, view.ymin);
    EXPECT_FALSE(view.zoomIn());
    steps = 0;
    while (view.zoomOut() && steps < 100000) ++steps;
    EXPECT_LT(steps, 100000);
    EXPECT_TRUE(std::isfinite(view.xmax - view.xmin));
    EXPECT_TRUE(std::isfinite(view.ymax - view.ymin));
    EXPECT_LE(view.xmax - view.xmin, VIEW_MAX_WIDTH);
    // Far from the origin the closest zoom still keeps the edges apart.
    view.setView(1e15, 1e15 + 1e7, 0, 1);
    // Near 1e15 neighbouring doubles are 0.125 apart, so the lower limit has to grow with the
    // distance from the origin, or both edges would round to one value. This loop has no cap and
    // ends only when zoomIn returns false.
    while (view.zoomIn()) {}
    EXPECT_GT(view.xmax, view.xmin);
    EXPECT_GT(view.pixelSize, 0);
}

TEST_F(ViewNumbers, AViewBeyondTheZoomBoundsCanZoomBack) {
    // as a file may set them: far wider or narrower than zooming would go
    view.setView(-1e13, 1e13, -1, 1);
    EXPECT_FALSE(view.zoomOut());
    EXPECT_DOUBLE_EQ(view.xmax, 1e13);
    // The result is still about 1.67e13 wide, beyond the maximum, yet it is accepted: the bound
    // stops only steps that lead further out. Otherwise such a view could never be brought back.
    EXPECT_TRUE(view.zoomIn());
    EXPECT_DOUBLE_EQ(view.xmax, 1e13 / 1.2);
    int steps = 0;
    while (view.xmax - view.xmin > VIEW_MAX_WIDTH && view.zoomIn()) ++steps;
    // Tells the two ways out of the loop apart: it must have ended by reaching the allowed width,
    // not by a refused zoom.
    EXPECT_LE(view.xmax - view.xmin, VIEW_MAX_WIDTH);

    view.setView(-1e-12, 1e-12, -1, 1);
    EXPECT_FALSE(view.zoomIn());
    EXPECT_DOUBLE_EQ(view.xmax, 1e-12);
    EXPECT_TRUE(view.zoomOut());
    EXPECT_DOUBLE_EQ(view.xmax, 1.2e-12);
    while (view.xmax - view.xmin < VIEW_MIN_RELATIVE_WIDTH && view.zoomOut()) ++steps;
    EXPECT_GE(view.xmax - view.xmin, VIEW_MIN_RELATIVE_WIDTH);
}

TEST_F(ViewNumbers, SetViewAndResize) {
    view.setView(0, 10, 0, 1);
    EXPECT_DOUBLE_EQ(view.xmax, 10);
    EXPECT_DOUBLE_EQ(view.ymin, 0.5 - 3);  // y follows the window: 300 px of 0.02
    view.setView(5, 5, 0, 1);               // empty: ignored
    view.setView(0, 1, 2, 1);               // reversed: ignored
    view.setView(std::nan(""), 1, 0, 1);
    view.setView(-1e308, 1e308, 0, 1);      // width overflows
    EXPECT_DOUBLE_EQ(view.xmin, 0);
    EXPECT_DOUBLE_EQ(view.xmax, 10);
    double centre = (view.ymin + view.ymax) / 2;
    window.height = 600;
    view.buffered = 1;
    doc().objects.changed = 0;
    // The shell is told, to make its picture anew (tests/app/MainWindowTest).
    static View* renewed;
    renewed = nullptr;
    const PictureHooks saved = pictureHooks;
    pictureHooks.renew = [](View& v) { renewed = &v; };
    view.resized();
    pictureHooks = saved;
    EXPECT_DOUBLE_EQ(view.xmax, 10);
    EXPECT_NEAR((view.ymin + view.ymax) / 2, centre, 1e-12);
    EXPECT_NEAR(view.ymax - view.ymin, 12, 1e-12);
    EXPECT_EQ(doc().objects.changed, 1);
    EXPECT_EQ(renewed, &view);
    window.width = 0;  // a window of no size leaves the scale alone
    view.fitView();
    EXPECT_TRUE(std::isfinite(view.pixelSize));
}

// The first size a window gets is where its view starts: an idle start has
// nothing to save. A later new size changes the view the file keeps.
TEST_F(ViewNumbers, OnlyANewSizeAfterTheFirstMarksTheConstructionChanged) {
    Window unshown;
    View fresh;
    fresh.window = &unshown;
    doc().show(fresh);
    const PictureHooks saved = pictureHooks;
    pictureHooks.renew = nullptr;
    const struct { const char* what; int w, h, changed; } sizes[] = {
            {"first size", 500, 300, 0}, {"the same again", 500, 300, 0}, {"minimised", 0, 0, 0},
            {"shown again", 500, 300, 0}, {"wider", 600, 300, 1},       {"lower", 600, 200, 1},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.what);
        unshown.width = s.w;
        unshown.height = s.h;
        doc().objects.changed = 0;
        fresh.resized();
        EXPECT_EQ(doc().objects.changed, s.changed);
    }
    pictureHooks = saved;
    doc().show(view);
}

TEST_F(ViewNumbers, ZoomAtAPixelKeepsTheWorldPointUnderIt) {
    struct Case {
        double xmin, xmax;  // the view before, as a file may set it
        int px, py;
        bool in;
        bool accepted;
    };
    const Case cases[] = {
        {-1.1, 1.1, 250, 150, true, true},       // the centre: as zoomIn
        {-1.1, 1.1, 0, 0, true, true},           // corners
        {-1.1, 1.1, 499, 299, false, true},
        {-1.1, 1.1, 37, 260, true, true},
        {-1.1, 1.1, 412, 18, false, true},
        {-1.1, 1.1, -40, 320, true, true},       // beyond the window (a captured mouse)
        {1e6, 1e6 + 3, 123, 45, true, true},     // far from the origin
        {-1e-3, 1e-3, 301, 77, false, true},
        {-5.5e-10, 5.5e-10, 10, 10, true, false},   // one step in would be too narrow
        {-5.5e-10, 5.5e-10, 10, 10, false, true},
        {-0.45e12, 0.45e12, 480, 290, false, false}, // one step out would be too wide
        {-0.45e12, 0.45e12, 480, 290, true, true},
        {-5e12, 5e12, 100, 200, true, true},      // beyond the widest: back in is allowed
        {-5e12, 5e12, 100, 200, false, false},
        {-1e-12, 1e-12, 400, 20, false, true},   // beyond the narrowest: back out is allowed
        {-1e-12, 1e-12, 400, 20, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xmin << ".." << c.xmax << " at " << c.px << "," << c.py
                                        << (c.in ? " in" : " out"));
        view.setView(c.xmin, c.xmax, -1, 1);
        ASSERT_DOUBLE_EQ(view.xmin, c.xmin);
        const double xmin = view.xmin, xmax = view.xmax, ymin = view.ymin, ymax = view.ymax;
        double x, y;
        view.toWorld(c.px, c.py, x, y);
        doc().objects.changed = 0;
        EXPECT_EQ(view.zoomAt(c.px, c.py, c.in), c.accepted);
        EXPECT_EQ(doc().objects.changed, 0);
        if (!c.accepted) {
            EXPECT_EQ(view.xmin, xmin);
            EXPECT_EQ(view.xmax, xmax);
            EXPECT_EQ(view.ymin, ymin);
            EXPECT_EQ(view.ymax, ymax);
            continue;
        }
        const double factor = c.in ? 1 / 1.2 : 1.2;
        EXPECT_NEAR(view.xmax - view.xmin, (xmax - xmin) * factor, 1e-12 * (xmax - xmin));
        EXPECT_NEAR(view.ymax - view.ymin, (view.xmax - view.xmin) * 300 / 500, 1e-12 * (xmax - xmin));
        EXPECT_DOUBLE_EQ(view.pixelSize, (view.xmax - view.xmin) / 500);
        // The same world point is under the same pixel, to a small part of one.
        double x2, y2;
        view.toWorld(c.px, c.py, x2, y2);
        EXPECT_NEAR(x2, x, 0.01 * view.pixelSize);
        EXPECT_NEAR(y2, y, 0.01 * view.pixelSize);
    }
}

TEST_F(ViewNumbers, DraggingTheViewFollowsTheCursorWithoutMarkingAChange) {
    doc().objects.changed = 0;
    const double xmin = view.xmin, xmax = view.xmax, ymin = view.ymin, ymax = view.ymax;
    double x, y;
    view.toWorld(100, 50, x, y);
    const View::Grab grab = view.grab(100, 50);
    for (int step = 1; step <= 60; ++step) view.dragTo(grab, 100 + step, 50 - step / 2);
    double x2, y2;
    view.toWorld(160, 20, x2, y2);  // the point grabbed is under the cursor again
    EXPECT_NEAR(x2, x, 1e-12);
    EXPECT_NEAR(y2, y, 1e-12);
    EXPECT_NEAR(view.xmin, xmin - 60 * view.pixelSize, 1e-12);
    EXPECT_NEAR(view.ymax, ymax - 30 * view.pixelSize, 1e-12);  // dragged up: the drawing went up
    EXPECT_NEAR(view.xmax - view.xmin, xmax - xmin, 1e-12);
    view.dragTo(grab, 100, 50);  // back to the press: the view as it was
    EXPECT_DOUBLE_EQ(view.xmin, xmin);
    EXPECT_DOUBLE_EQ(view.ymin, ymin);
    EXPECT_EQ(doc().objects.changed, 0);
}
