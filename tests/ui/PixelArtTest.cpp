/*
 * Checks pixel art enlargement on tiny images written out as text. Each test draws a picture from
 * rows of characters, enlarges it and compares single pixels, sizes or the set of colours with the
 * source. Factor 2 is expected to refine slanted edges, factor 3 to repeat each pixel as a plain
 * block.
 */
#include "ui/platform/PixelArt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

constexpr QRgb black = 0xFF000000u, white = 0xFFFFFFFFu, clear = 0x00000000u;

// '#' gives black, '.' white and any other character clear. The first row sets the width, so the
// list must not be empty and no later row may be shorter, or row[x] would read past its end.
QImage picture(std::initializer_list<const char*> rows) {
    const int h = int(rows.size()), w = int(std::strlen(*rows.begin()));
    QImage image(w, h, QImage::Format_ARGB32);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x) image.setPixel(x, y, row[x] == '#' ? black : row[x] == '.' ? white : clear);
        ++y;
    }
    return image;
}

std::set<QRgb> colours(const QImage& image) {
    std::set<QRgb> s;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) s.insert(image.pixel(x, y));
    return s;
}

// A slanted edge runs on in steps of one device pixel; flat parts and lone
// pixels stay whole blocks, and no colour is mixed.
TEST(PixelArt, DoublingRefinesEdgesWithoutMixing) {
    const QImage slope = picture({"#..", "##.", "###"});
    const QImage twice = platform::detail::enlargePixelArt(slope, 2);
    ASSERT_EQ(twice.size(), QSize(6, 6));
    EXPECT_EQ(colours(twice), colours(slope));
    EXPECT_EQ(twice.pixel(2, 1), black);  // the white pixel above the step takes its corner
    EXPECT_EQ(twice.pixel(2, 0), white);
    EXPECT_EQ(twice.pixel(3, 1), white);
    EXPECT_EQ(twice.pixel(0, 0), black);
    EXPECT_EQ(twice.pixel(5, 5), black);

    const QImage dot = picture({"   ", " # ", "   "});
    const QImage dotTwice = platform::detail::enlargePixelArt(dot, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(dotTwice.pixel(x, y), x / 2 == 1 && y / 2 == 1 ? black : clear) << x << "," << y;
}

TEST(PixelArt, OtherScalesAndThePixmap) {
    const QImage slope = picture({"#..", "##.", "###"});
    EXPECT_EQ(platform::detail::enlargePixelArt(slope, 1), slope);
    EXPECT_EQ(platform::detail::enlargePixelArt(slope, 4).size(), QSize(12, 12));
    // At factor 3 the integer division maps device pixels 3 to 5 back to source pixel 1, so even
    // the slope must stay in whole blocks.
    const QImage thrice = platform::detail::enlargePixelArt(slope, 3);
    ASSERT_EQ(thrice.size(), QSize(9, 9));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(thrice.pixel(x, y), slope.pixel(x / 3, y / 3));
    const QPixmap pixmap = platform::detail::pixelArtPixmap(slope, 2);
    EXPECT_EQ(pixmap.size(), QSize(6, 6));
    // With ratio 2 the 6 by 6 device pixels still cover 3 by 3 logical units.
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(platform::detail::pixelArtPixmap(slope, 1).size(), QSize(3, 3));
}

}  // namespace
