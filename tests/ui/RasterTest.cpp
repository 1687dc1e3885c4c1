// The rasterizer's lines against the plain Bresenham rule, for lines long
// enough to take every path of the inner loop, clipped or not.
#include "ui/platform/Raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

namespace raster = platform::raster;

constexpr int W = 300, H = 200;
constexpr std::uint32_t white = 0xFFFFFFFFu, ink = 0xFF123456u;

// Pixel i of the line lies at major M0 + sm·i and minor N0 + sn·floor(i·dn/dm + 1/2);
// the end pixel (i = dm) is left out, and dashes count from the first pixel.
std::vector<std::uint32_t> reference(int x0, int y0, int x1, int y1, int style, int bx0, int by0,
                                     int bx1, int by1) {
    std::vector<std::uint32_t> img(W * H, white);
    const long dx = x1 - x0, dy = y1 - y0;
    const bool xMajor = std::labs(dx) >= std::labs(dy);
    const long dm = xMajor ? std::labs(dx) : std::labs(dy), dn = xMajor ? std::labs(dy) : std::labs(dx);
    const long sm = (xMajor ? dx : dy) < 0 ? -1 : 1, sn = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int period = style == 1 ? 8 : style == 2 ? 3 : 1, on = style == 1 ? 6 : 1;
    for (long i = 0; i < dm; ++i) {
        if (i % period >= on) continue;
        const long q = (2 * dn * i + dm) / (2 * dm);
        const long m = (xMajor ? x0 : y0) + sm * i, n = (xMajor ? y0 : x0) + sn * q;
        const long x = xMajor ? m : n, y = xMajor ? n : m;
        if (x >= bx0 && x < bx1 && y >= by0 && y < by1) img[y * W + x] = ink;
    }
    return img;
}

TEST(RasterLine, LongAndClippedLinesFollowTheBresenhamRule) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> xs(-150, W + 150), ys(-150, H + 150);
    int checked = 0;
    for (int k = 0; k < 600; ++k) {
        const int x0 = xs(random), y0 = ys(random), x1 = xs(random), y1 = ys(random);
        const int style = k % 5 == 0 ? 1 + k % 2 : 0;
        // Every third line also within a clip box.
        int bx0 = 0, by0 = 0, bx1 = W, by1 = H;
        if (k % 3 == 0) { bx0 = 17; by0 = 11; bx1 = 251; by1 = 160; }
        std::vector<std::uint32_t> img(W * H, white);
        raster::Target t{img.data(), W, bx0, by0, bx1, by1};
        raster::Stroke s{ink, style, 1};
        raster::line(t, s, x0, y0, x1, y1);
        if (img != reference(x0, y0, x1, y1, style, bx0, by0, bx1, by1)) {
            ADD_FAILURE() << "line " << x0 << "," << y0 << " " << x1 << "," << y1 << " style "
                          << style << (k % 3 == 0 ? " clipped" : "");
            if (++checked > 5) break;
        }
    }
}

TEST(RasterLine, AxisParallelLinesInBothDirections) {
    struct Case { int x0, y0, x1, y1; };
    for (const Case& c : {Case{5, 7, 290, 7}, Case{290, 9, 5, 9}, Case{3, 2, 3, 190},
                          Case{4, 190, 4, 2}, Case{-50, 20, 400, 20}, Case{30, -9, 30, 999}}) {
        std::vector<std::uint32_t> img(W * H, white);
        raster::line(raster::Target{img.data(), W, 0, 0, W, H}, raster::Stroke{ink, 0, 1}, c.x0,
                     c.y0, c.x1, c.y1);
        EXPECT_EQ(img, reference(c.x0, c.y0, c.x1, c.y1, 0, 0, 0, W, H))
            << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

TEST(RasterFill, ClearsAndFillsExactlyTheBox) {
    for (std::uint32_t colour : {0xFFFFFFFFu, 0xFF000000u, 0xFF336699u}) {
        std::vector<std::uint32_t> img(W * H, 0x11111111u);
        raster::fill(raster::Target{img.data(), W, 0, 0, W, H}, colour, 0, 0, W, H);
        for (std::uint32_t p : img) ASSERT_EQ(p, colour);
        std::vector<std::uint32_t> part(W * H, 0x11111111u);
        raster::fill(raster::Target{part.data(), W, 0, 0, W, H}, colour, 10, 20, 30.5, 25);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(part[y * W + x], x >= 10 && x < 30 && y >= 20 && y < 25 ? colour : 0x11111111u)
                    << x << "," << y;
    }
}

}  // namespace

namespace bandCircle {

// A circle drawn into a box of only some rows takes a walk of its own that
// enters at the box's rows; its pixels there must be the whole circle's.
// The reference box holds every row of the circle, the columns as given.
void compare(int r, int x0, int x1, const raster::ArcRange* arc, int& failures) {
    const int h = 2 * r + 3, y = r + 1, x = 0;
    const int w = x1 - x0;
    std::vector<std::uint32_t> whole(std::size_t(w) * h, white);
    raster::Target all{whole.data() - x0, w, x0, 0, x1, h};
    raster::ellipse(all, ink, x, y, r, r, arc);
    const int bands[][2] = {{0, y - r / 2}, {y - r / 3, y + 5}, {y + 7, y + r}, {y - r, y - r + 1},
                            {y, y + 1}, {y + r - 1, y + r}, {y + r, h}, {1, h - 1}, {y - 1, y + 2}};
    for (auto [b0, b1] : bands) {
        if (b0 >= b1) continue;
        std::vector<std::uint32_t> part(std::size_t(w) * h, white);
        raster::ellipse(raster::Target{part.data() - x0, w, x0, b0, x1, b1}, ink, x, y, r, r, arc);
        for (int row = 0; row < h; ++row)
            for (int c = 0; c < w; ++c) {
                const std::uint32_t expected = row >= b0 && row < b1 ? whole[std::size_t(row) * w + c] : white;
                if (part[std::size_t(row) * w + c] != expected) {
                    if (++failures <= 5)
                        ADD_FAILURE() << "radius " << r << " rows " << b0 << ".." << b1 << " pixel "
                                      << c + x0 << "," << row;
                    return;
                }
            }
    }
}

TEST(RasterEllipse, CircleInRowsOfTheBoxIsTheWholeCirclesPart) {
    int failures = 0;
    // Every radius up to 200 whole; beyond, strips across the top, the bend
    // between the walk's halves and the side, up to the large-radius limit.
    for (int r = 1; r <= 200 && failures == 0; ++r) compare(r, -r - 1, r + 2, nullptr, failures);
    for (int r = 201; r <= 2048 && failures == 0; r += 7) {
        const int bend = int(r * 0.7071);
        compare(r, -20, 20, nullptr, failures);
        compare(r, bend - 12, bend + 12, nullptr, failures);
        compare(r, -bend - 12, -bend + 12, nullptr, failures);
        compare(r, r - 30, r + 2, nullptr, failures);
    }
    const raster::ArcRange arc = raster::makeArcRange(100, -30, -40, 100);
    for (int r : {3, 17, 64, 150}) compare(r, -r - 1, r + 2, &arc, failures);
}

}  // namespace bandCircle
