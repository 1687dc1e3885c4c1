// The polygon's light fill: a quarter of its colour over what is drawn, the
// pixels whose centres lie inside, the same in bands and with far corners.
#include "ui/PS.h"

#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Color red = rgb(255, 0, 0);

// The pixels of a triangle on white: 255 * 192 / 256 = 191 where red is not.
TEST(PolygonFill, AQuarterOfItsColourOverWhatIsThere) {
    Window window{0, 40, 40};
    BitmapPS ps(window);
    ps.clear();
    ps.fillRectangle(0, 20, 40, 20, rgb(0, 0, 255));
    const double triangle[] = {10, 10, 30, 10, 10, 30};
    ps.fillPolygonD(triangle, 3, red);
    EXPECT_EQ(ps.pixel(12, 12), rgb(255, 191, 191));
    EXPECT_EQ(ps.pixel(11, 25), rgb(63, 0, 191)) << "over the blue: (0 * 192 + 255 * 64) / 256";
    // Centres inside: x + 0.5 > 10 and x + y + 1 < 40.
    EXPECT_EQ(ps.pixel(10, 10), rgb(255, 191, 191));
    EXPECT_EQ(ps.pixel(9, 15), systemWindowColor);
    EXPECT_EQ(ps.pixel(21, 19), systemWindowColor) << "beyond the slanted side: 21.5 + 19.5 > 40";
    EXPECT_EQ(ps.pixel(19, 19), rgb(255, 191, 191));
    EXPECT_EQ(ps.pixel(20, 9), systemWindowColor);
}

// A corner a long way off: the part in sight is the same as with the corner
// on the edge of the picture, where its sides cross it.
TEST(PolygonFill, FarCornersFillWhatShows) {
    Window window{0, 60, 40};
    BitmapPS far(window), near(window);
    far.clear();
    near.clear();
    const double wide[] = {10, 10, 1e12, 10, 10, 30};
    far.fillPolygonD(wide, 3, red);
    const double cut[] = {10, 10, 60, 10, 60, 30 - 20 * (50 / (1e12 - 10)), 10, 30};
    near.fillPolygonD(cut, 4, red);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(far.pixel(x, y), near.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(far.pixel(59, 20), rgb(255, 191, 191));
    const double nan[] = {10, 10, std::nan(""), 10, 10, 30};
    far.fillPolygonD(nan, 3, red);
    EXPECT_EQ(far.pixel(59, 20), rgb(255, 191, 191)) << "a corner that is no number fills nothing";
}

TEST(PolygonFill, EveryBandMixesItsRowsAsTheWholePicture) {
    auto draw = [](PS& ps) {
        const double star[] = {60, 2, 75, 85, 5, 30, 115, 30, 45, 85};  // crossing sides: even-odd
        ps.fillPolygonD(star, 5, red);
        const double square[] = {20, 20, 100, 20, 100, 70, 20, 70};
        ps.fillPolygonD(square, 4, rgb(0, 0, 255));
    };
    Window window{0, 120, 90};
    BitmapPS whole(window);
    whole.clear();
    draw(whole);
    EXPECT_EQ(whole.pixel(60, 45), rgb(191, 191, 255)) << "the star's middle is outside it, the square's inside";
    EXPECT_EQ(whole.pixel(60, 22), rgb(191, 143, 207)) << "its top in the square: red, then blue over it";
    for (int n : {2, 3, 7, 45}) {
        BitmapPS banded(window);
        banded.clear();
        BandPS* const* bands = banded.bands(n);
        ASSERT_NE(bands, nullptr);
        for (int k = 0; k < n; ++k) draw(*bands[k]);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x) ASSERT_EQ(banded.pixel(x, y), whole.pixel(x, y)) << n << ": " << x << "," << y;
    }
}

}  // namespace
