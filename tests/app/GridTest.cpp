// The grid on a known view: -2..2 in both directions on 256 x 256 pixels, so
// world x lands on column (x + 2) * 64 and world y on row (2 - y) * 64.
#include "app/Grid.h"
#include "model/Document.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/PS.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr Color grey = rgb(100, 100, 100);

class GridDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        doc().grid.shown = 1;
        doc().grid.numbers = 0;  // the lines alone; AxisNumbers* turns them on
        look(-2, 2, 256);
    }
    void look(double lo, double hi, int size, int height = 256, int scale = 1) {
        window.width = std::int16_t(size);
        window.height = std::int16_t(height);
        view.window = &window;
        const double half = (hi - lo) / size * height / 2;
        view.setView(lo, hi, -half + (lo + hi) / 2, half + (lo + hi) / 2);
        doc().show(view);
        picture = std::make_unique<BitmapPS>(window, scale);
        picture->clear();
        drawGrid(*picture);
    }
    bool ink(int x, int y) const { return picture->pixel(x, y) != systemWindowColor; }
    int inkInColumn(int x) const {
        int n = 0;
        for (int y = 0; y < picture->height - 1; ++y) n += ink(x, y);
        return n;
    }
    int inkInRow(int y) const {
        int n = 0;
        for (int x = 0; x < picture->width - 1; ++x) n += ink(x, y);
        return n;
    }
    bool solidColumn(int x) const { return inkInColumn(x) == picture->height - 1; }
    bool lineRow(int y) const { return inkInRow(y) > picture->width / 3; }
    bool lineColumn(int x) const { return inkInColumn(x) > picture->height / 3; }

    DocumentScope fresh;
    Window window;
    View view;
    std::unique_ptr<BitmapPS> picture;
};

TEST_F(GridDrawing, AxesAreThreePixelsWideThroughTheOrigin) {
    for (int x : {127, 128, 129}) EXPECT_TRUE(solidColumn(x)) << x;
    for (int y : {127, 128, 129}) EXPECT_EQ(inkInRow(y), 255) << y;
    // beside the axes only the crossing horizontal lines leave ink
    for (int x : {126, 130})
        for (int y = 0; y < 255; ++y)
            if (ink(x, y)) EXPECT_TRUE(lineRow(y)) << x << "," << y;
    EXPECT_EQ(picture->pixel(128, 10), grey);
}

// The numbers of the lines at 1 and -1 stand under the horizontal axis and
// left of the vertical one; none at the origin, none without the setting or
// without the axes. Seen as what they change against the grid without them.
TEST_F(GridDrawing, AxisNumbersOnTheScreen) {
    std::vector<Color> plain;
    auto changedIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += picture->pixel(x, y) != plain[std::size_t(y) * 256 + x];
        return n;
    };
    const struct {
        std::int16_t numbers, axes;
        bool shown;
    } cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.numbers) + "/" + std::to_string(c.axes));
        doc().grid.axes = c.axes;
        doc().grid.numbers = 0;
        look(-2, 2, 256);
        plain.clear();
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) plain.push_back(picture->pixel(x, y));
        doc().grid.numbers = c.numbers;
        look(-2, 2, 256);
        EXPECT_EQ(changedIn(176, 131, 208, 150) > 5, c.shown) << "1 under the x axis";
        EXPECT_EQ(changedIn(48, 131, 80, 150) > 5, c.shown) << "-1 under the x axis";
        EXPECT_EQ(changedIn(90, 54, 126, 74) > 5, c.shown) << "1 left of the y axis";
        EXPECT_EQ(changedIn(112, 131, 126, 150), 0) << "nothing at the origin";
        EXPECT_EQ(changedIn(131, 0, 256, 126), 0) << "nothing right of the y axis above the x axis";
    }
    doc().grid.axes = 1;
    doc().grid.numbers = 0;
}

TEST_F(GridDrawing, FineLinesDottedAndSpacingLinesSolid) {
    // x = 0.1 on column 134: dotted, grey
    const int dotted = inkInColumn(134);
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 200);
    for (int y = 0; y < 255; ++y)
        if (ink(134, y)) EXPECT_EQ(picture->pixel(134, y), grey);
    // the solid lines at -1 and 1 (and the axis at 0)
    EXPECT_TRUE(solidColumn(64));
    EXPECT_TRUE(solidColumn(192));
    EXPECT_EQ(inkInRow(64), 255);
    EXPECT_EQ(inkInRow(192), 255);
    // every tenth lies on the grid, nothing between
    for (int k = -19; k <= 19; ++k) EXPECT_TRUE(lineColumn(int((k * 0.1 + 2) * 64))) << k;
    EXPECT_FALSE(lineColumn(131));  // between two lines: crossings only
}

TEST_F(GridDrawing, ZoomedOutOnlyTheAxesStay) {
    look(-200, 200, 256);  // a fine step is well under three pixels
    for (int x = 0; x < 255; ++x)
        for (int y = 0; y < 255; ++y)
            if (ink(x, y)) EXPECT_TRUE((x >= 127 && x <= 129) || (y >= 127 && y <= 129)) << x << "," << y;
    EXPECT_TRUE(solidColumn(128));
}

// On a screen of two device pixels per pixel: the axes six device pixels
// wide, a dotted line's dots two by two, and the fine grid left out where
// its step is under three logical pixels.
TEST_F(GridDrawing, HighResolutionPictureKeepsTheLook) {
    look(-2, 2, 256, 256, 2);
    for (int x = 254; x <= 259; ++x) EXPECT_TRUE(solidColumn(x)) << x;
    EXPECT_FALSE(lineColumn(253));
    EXPECT_FALSE(lineColumn(260));
    // x = 0.1 on columns 268 and 269, dotted in steps of two
    EXPECT_EQ(inkInColumn(268), inkInColumn(269));
    EXPECT_GT(inkInColumn(268), 80);
    EXPECT_LT(inkInColumn(268), 400);
    int runs = 0;
    for (int y = 1; y < 400; ++y) runs += ink(268, y) && !ink(268, y - 1) && !lineRow(y);
    EXPECT_GT(runs, 10);
    for (int y = 1; y + 1 < 400; ++y)
        if (ink(268, y) && !ink(268, y - 1) && !lineRow(y) && !lineRow(y + 1)) EXPECT_TRUE(ink(268, y + 1)) << y;
    // 0.02 per logical pixel: a fine step of five logical pixels stays, of two goes.
    look(-2.56, 2.56, 256, 256, 2);
    EXPECT_TRUE(lineColumn(int((0.1 + 2.56) / 5.12 * 512)));
    look(-6.4, 6.4, 256, 256, 2);
    EXPECT_FALSE(lineColumn(int((0.1 + 6.4) / 12.8 * 512)));
}

TEST_F(GridDrawing, NoLineOutsideTheView) {
    // x = 0 lies just left of the view; truncated it would fall on column 0
    window.width = window.height = 256;
    view.window = &window;
    view.setView(0.01, 4.01, 0.01, 4.01);
    picture->clear();
    drawGrid(*picture);
    EXPECT_FALSE(lineColumn(0));
    EXPECT_TRUE(lineRow(0));  // y = 4 lies just inside the top edge
    EXPECT_TRUE(lineColumn(5));  // x = 0.1
}

TEST_F(GridDrawing, DenseGridReachesTheFarEdgeOfAWideSurface) {
    // 300 fine steps of four pixels: far more lines than 100 candidates reach
    look(0, 30, 1200, 100);
    EXPECT_TRUE(lineColumn(1196));
    EXPECT_TRUE(lineColumn(4));
}

TEST_F(GridDrawing, OffOrWithoutAxes) {
    doc().grid.shown = 0;
    look(-2, 2, 256);
    EXPECT_EQ(inkInColumn(128) + inkInColumn(134), 0);
    doc().grid.shown = 1;
    doc().grid.axes = 0;
    look(-200, 200, 256);
    EXPECT_EQ(inkInColumn(128) + inkInRow(128), 0);
}

}  // namespace
