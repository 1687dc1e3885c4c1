/*
 * Pins down, pixel by pixel, what the drawing surfaces put on a picture: markers, lines, ellipses,
 * arcs, rectangles, clipping, text, far-off coordinates, doubled scale and drawing in bands. A
 * typical test builds a Picture, draws through its ps, and reads the outcome back as a set of
 * inked pixels, as a bounding box or at single points. Ink means a colour other than
 * systemWindowColor, so anything drawn in that colour counts as nothing. The band tests compare
 * one drawing done whole with the same drawing repeated on each band. The window tests register a
 * QImage as backing image, let the surfaces go out of scope and then read the image itself.
 */
#include "ui/PS.h"

#include "ui/Window.h"
#include "ui/platform/WindowRegistry.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;
constexpr Color red = rgb(255, 0, 0);

// Inclusive bounds, so a width is right - left + 1. The start values are inside out: the first
// pixel replaces all four, and a box that still has left == INT_MAX shows that nothing was drawn,
// which the text tests check before they compare edges.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

// A small off-screen picture, cleared to white, with ways to read it back.
struct Picture {
    // Must stay declared before ps, because members are initialised in this order and ps is built
    // from the window. The handle is 0, so no widget stands behind the picture.
    Window window;
    BitmapPS ps;
    // At scale s the picture has s × s device pixels per logical pixel.
    explicit Picture(int w = 40, int h = 40, int scale = 1)
        : window{0, std::int16_t(w), std::int16_t(h)}, ps(window, scale) {
        ps.clear();
    }
    // Scans ps.width by ps.height in device pixels, so a 20 × 20 picture at scale 2 is read as 40
    // × 40. After setViewport those two fields shrink to the viewport while pixel() still counts
    // from the bitmap's corner; the viewport test therefore asks at() for single points instead.
    Pixels inked() const {
        Pixels p;
        for (int y = 0; y < ps.height; ++y)
            for (int x = 0; x < ps.width; ++x)
                if (ps.pixel(x, y) != systemWindowColor) p.insert({x, y});
        return p;
    }
    Box box() const {
        Box b;
        for (auto [x, y] : inked()) {
            b.left = std::min(b.left, x); b.right = std::max(b.right, x);
            b.top = std::min(b.top, y); b.bottom = std::max(b.bottom, y);
        }
        return b;
    }
    bool at(int x, int y) const { return ps.pixel(x, y) != systemWindowColor; }
};

// Both ends are inclusive and the set swallows the corners that two sides share: 6 to 14 gives 4 ×
// 8 = 32 pixels, not 36.
Pixels squareOutline(int lo, int hi) {
    Pixels p;
    for (int i = lo; i <= hi; ++i) {
        p.insert({i, lo}); p.insert({i, hi}); p.insert({lo, i}); p.insert({hi, i});
    }
    return p;
}

// A kind with no shape of its own falls back to the square, so a mark never vanishes because of an
// unknown number. The outline reaches four pixels to each side of the centre: 10 - 4 = 6 and 10 +
// 4 = 14.
TEST(PSMark, SquareAndUnknownKindsDrawTheNineByNineOutline) {
    for (int kind : {int(MARK_SQUARE), 7, 0, 99}) {
        Picture pic(30, 30);
        pic.ps.mark(10, 10, kind);
        EXPECT_EQ(pic.inked(), squareOutline(6, 14)) << "kind " << kind;
    }
}

TEST(PSMark, CrossPlusStarDiamondPointCircle) {
    Pixels diag1, diag2, across, down;
    // Nine steps from 6 to 14 build the strokes that the markers share. Here both ends of a stroke
    // are inked, unlike a line drawn with lineTo, which leaves its end pixel out.
    for (int i = 0; i < 9; ++i) {
        diag1.insert({6 + i, 6 + i}); diag2.insert({6 + i, 14 - i});
        across.insert({6 + i, 10}); down.insert({10, 6 + i});
    }
    auto unite = [](std::initializer_list<Pixels> parts) {
        Pixels u;
        for (auto& p : parts) u.insert(p.begin(), p.end());
        return u;
    };
    struct Case { int kind; Pixels expected; };
    for (const Case& c : {Case{MARK_CROSS, unite({diag1, diag2})}, Case{MARK_PLUS, unite({across, down})},
                          Case{MARK_STAR, unite({diag1, diag2, across, down})},
                          Case{MARK_POINT, Pixels{{10, 10}}}}) {
        Picture pic(30, 30);
        pic.ps.mark(10, 10, c.kind);
        EXPECT_EQ(pic.inked(), c.expected) << "kind " << c.kind;
    }
    Picture diamond(30, 30);
    diamond.ps.mark(10, 10, MARK_DIAMOND);
    // Four corners and the middle of one edge. Each of the four edges adds four pixels, which
    // gives the 16 checked below and leaves no room for a filled inside or a doubled corner.
    for (auto [x, y] : Pixels{{10, 6}, {14, 10}, {10, 14}, {6, 10}, {12, 8}}) EXPECT_TRUE(diamond.at(x, y));
    EXPECT_FALSE(diamond.at(10, 10));
    EXPECT_EQ(diamond.inked().size(), 16u);

    Picture circle(30, 30);
    circle.ps.mark(10, 10, MARK_CIRCLE);
    const Box b = circle.box();
    EXPECT_EQ(b.left, 6); EXPECT_EQ(b.right, 14); EXPECT_EQ(b.top, 6); EXPECT_EQ(b.bottom, 14);
}

// Leaving out the end pixel lets joined lines meet without drawing the shared point twice. The
// pixel count is then the longer of the two distances: from (5,5) to (25,12) it is max(20, 7) =
// 20, and a line from a point to itself draws nothing.
TEST(PSLine, EndPixelIsLeftOutInEveryDirection) {
    struct Case { int x1, y1, x2, y2; };
    for (const Case& c : {Case{2, 2, 10, 2}, Case{10, 2, 2, 2}, Case{3, 3, 3, 20}, Case{5, 5, 25, 12},
                          Case{25, 30, 8, 1}}) {
        Picture pic;
        pic.ps.moveTo(c.x1, c.y1);
        pic.ps.lineTo(c.x2, c.y2);
        EXPECT_TRUE(pic.at(c.x1, c.y1));
        EXPECT_FALSE(pic.at(c.x2, c.y2));
        const int n = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(pic.inked().size(), std::size_t(n)) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    Picture same;
    same.ps.moveTo(5, 5);
    same.ps.lineTo(5, 5);
    EXPECT_TRUE(same.inked().empty());
}

// Clipping cuts a line without moving a single pixel of it.
TEST(PSLine, ClippedLineKeepsItsPixels) {
    struct Case { int x1, y1, x2, y2; };
    for (const Case& c : {Case{-30, 3, 70, 37}, Case{39, -20, 2, 60}, Case{-5, 50, 45, -9},
                          Case{0, 0, 39, 39}, Case{-100, 17, 300, 23}, Case{13, -77, 19, 111}}) {
        Picture full(40, 40), clipped(40, 40);
        full.ps.moveTo(c.x1, c.y1);
        full.ps.lineTo(c.x2, c.y2);
        clipped.ps.clip(7, 9, 20, 15);
        clipped.ps.moveTo(c.x1, c.y1);
        clipped.ps.lineTo(c.x2, c.y2);
        Pixels expected;
        // clip() takes left, top, width and height: 7 + 20 = 27 and 9 + 15 = 24 are the first
        // column and row outside.
        for (auto [x, y] : full.inked())
            if (x >= 7 && x < 27 && y >= 9 && y < 24) expected.insert({x, y});
        EXPECT_EQ(clipped.inked(), expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        // Guards the comparison above: two empty sets would be equal even if the line had missed
        // the clip altogether.
        EXPECT_FALSE(expected.empty());
    }
}

// A pen passed to a call counts for that call alone. The second lineTo carries on from (10,5) in
// the surface's own colour, and the unchanged pensCreated() shows that the switch back builds no
// new pen.
TEST(PSLine, LentPenThenOwnPenAgain) {
    Picture pic;
    Pen p(PEN_SOLID, 1, red);
    const int pens = pic.ps.pensCreated();
    pic.ps.moveTo(0, 5);
    pic.ps.lineTo(10, 5, p);
    pic.ps.lineTo(20, 5);
    pic.ps.line(0, 8, 10, 8, p);
    EXPECT_EQ(pic.ps.pixel(3, 5), red);
    EXPECT_EQ(pic.ps.pixel(15, 5), systemWindowTextColor);
    EXPECT_EQ(pic.ps.pixel(3, 8), red);
    EXPECT_EQ(pic.ps.pensCreated(), pens);
}

// The pattern has a period of three, one pixel on and two off, beginning on at the line's start.
// Thirty pixels therefore hold 30 / 3 = 10 dots.
TEST(PSLine, DottedPenLeavesGaps) {
    Picture pic;
    Pen dots(PEN_DOT, 1, red);
    pic.ps.line(0, 5, 30, 5, dots);
    EXPECT_EQ(pic.ps.pixel(0, 5), red);
    EXPECT_EQ(pic.ps.pixel(1, 5), systemWindowColor);
    EXPECT_EQ(pic.ps.pixel(2, 5), systemWindowColor);
    EXPECT_EQ(pic.ps.pixel(3, 5), red);
    EXPECT_EQ(pic.inked().size(), 10u);
}

// Setting the colour that is already current must not build another pen, hence one more pen after
// two calls. setPixel brings its own colour and leaves the current one alone, which the red point
// marker drawn after it proves.
TEST(PSColor, SameColourMakesNoPen) {
    Picture pic;
    const int pens = pic.ps.pensCreated();
    pic.ps.setColor(red);
    pic.ps.setColor(red);
    EXPECT_EQ(pic.ps.pensCreated(), pens + 1);
    pic.ps.setPixel(1, 1, rgb(0, 0, 255));
    pic.ps.mark(10, 10, MARK_POINT);
    EXPECT_EQ(pic.ps.pixel(10, 10), red);
    EXPECT_EQ(pic.ps.pixel(1, 1), rgb(0, 0, 255));
    pic.ps.resetColors();
    EXPECT_EQ(pic.ps.color, systemWindowTextColor);
}

TEST(PSEllipse, RadiiAndBoxes) {
    // ry is r * aspect with the fraction cut off: 9 * 0.5 = 4.5 gives 4, and 6 * 0.1 = 0.6 gives
    // 0, an ellipse flattened to a single row that must still be drawn over its full width.
    struct Case { int r; double aspect; int ry; };
    for (const Case& c : {Case{9, 0.5, 4}, Case{9, 1.0, 9}, Case{15, 1.0, 15}, Case{20, 0.1, 2},
                          Case{7, 2.0, 14}, Case{1, 1.0, 1}, Case{6, 0.1, 0}}) {
        Picture pic(50, 50);
        pic.ps.ellipse(25, 25, c.r, c.aspect);
        const Box b = pic.box();
        EXPECT_EQ(b.left, 25 - c.r); EXPECT_EQ(b.right, 25 + c.r);
        EXPECT_EQ(b.top, 25 - c.ry); EXPECT_EQ(b.bottom, 25 + c.ry);
        EXPECT_TRUE(pic.at(25 - c.r, 25) && pic.at(25 + c.r, 25) && pic.at(25, 25 - c.ry));
        // With the centre at 25, the mirror image of x is 2 * 25 - x = 50 - x, and likewise for y.
        for (auto [x, y] : pic.inked())  // fourfold symmetric
            EXPECT_TRUE(pic.at(50 - x, y) && pic.at(x, 50 - y)) << x << "," << y;
    }
    Picture circle(50, 50);
    circle.ps.ellipse(25, 25, 12, 1.0);
    for (auto [x, y] : circle.inked()) {
        const double d = std::hypot(x - 25, y - 25);
        // Rounding to whole pixels moves a point off the true circle, so the distance gets a
        // tolerance below one pixel instead of an exact value.
        EXPECT_NEAR(d, 12, 0.75);
    }
    // No gaps: each column of the upper half holds a pixel.
    for (int x = 13; x <= 37; ++x) {
        bool found = false;
        for (int y = 13; y <= 25; ++y) found = found || circle.at(x, y);
        EXPECT_TRUE(found) << x;
    }
}

// The last two arguments are the start and the end angle, and the arc runs from start to end by
// decreasing angle. Swapping them draws the other part of the circle, which is why the first two
// pictures have opposite expectations.
TEST(PSArc, RunsCounterClockwiseOnScreenFromTheStart) {
    // Positive angles point below the centre.
    Picture right(50, 50);
    // From 0.5, a little below three o'clock, up to -0.5, a little above it: a short piece on the
    // right that passes (45,25) and none of the other three extremes.
    right.ps.arc(25, 25, 20, 1.0, 0.5, -0.5);
    EXPECT_TRUE(right.at(45, 25));
    EXPECT_FALSE(right.at(5, 25));
    EXPECT_FALSE(right.at(25, 5));
    EXPECT_FALSE(right.at(25, 45));

    Picture rest(50, 50);
    rest.ps.arc(25, 25, 20, 1.0, -0.5, 0.5);
    EXPECT_FALSE(rest.at(45, 25));
    EXPECT_TRUE(rest.at(5, 25) && rest.at(25, 5) && rest.at(25, 45));

    // From three o'clock round the top to six o'clock: the lower right quadrant stays empty.
    Picture three(50, 50);
    three.ps.arc(25, 25, 20, 1.0, 0, M_PI / 2);
    int quadrant[2][2] = {};
    // Pixels on the centre's own row or column count as upper or left. The arc's two ends at
    // (45,25) and (25,45) thus fall outside the lower right quadrant, which can be exactly empty
    // although both are drawn.
    for (auto [x, y] : three.inked()) quadrant[y > 25][x > 25]++;
    EXPECT_EQ(quadrant[1][1], 0);
    EXPECT_GT(quadrant[0][0], 0);
    EXPECT_GT(quadrant[0][1], 0);
    EXPECT_GT(quadrant[1][0], 0);
    EXPECT_TRUE(three.at(45, 25) && three.at(25, 45));

    Picture whole(50, 50), circle(50, 50);
    // Equal angles mean a full turn, not an empty arc, and must ink the same pixels as the ellipse
    // call.
    whole.ps.arc(25, 25, 10, 1.0, 1.0, 1.0);
    circle.ps.ellipse(25, 25, 10, 1.0);
    EXPECT_EQ(whole.inked(), circle.inked());
}

TEST(PSRectangle, FillOutlineAndClear) {
    Picture pic(20, 20);
    // Arguments are left, top, width and height, and the border lies inside them: columns 2 to 7
    // and rows 3 to 7, 6 × 5 = 30 pixels in all. The border takes the surface's current colour and
    // the last argument fills the inside.
    pic.ps.fillRectangle(2, 3, 6, 5, red);
    EXPECT_EQ(pic.ps.pixel(2, 3), systemWindowTextColor);
    EXPECT_EQ(pic.ps.pixel(7, 7), systemWindowTextColor);
    EXPECT_EQ(pic.ps.pixel(4, 5), red);
    EXPECT_EQ(pic.ps.pixel(8, 5), systemWindowColor);
    EXPECT_EQ(pic.ps.pixel(4, 8), systemWindowColor);
    EXPECT_EQ(pic.inked().size(), 30u);
    pic.ps.setColor(red);
    // Besides wiping the pixels, clear() puts the drawing colour back to the default, so a colour
    // has to be set after it, not before.
    pic.ps.clear();
    EXPECT_TRUE(pic.inked().empty());
    EXPECT_EQ(pic.ps.color, systemWindowTextColor);
}

// Clipping hides what lies outside but keeps the coordinates, whereas a viewport also moves the
// origin and replaces width and height.
TEST(PSClip, ClipUnclipAndViewport) {
    Picture pic(30, 30);
    pic.ps.clip(5, 5, 10, 10);
    pic.ps.setColor(red);
    pic.ps.fillRectangle(0, 0, 30, 30, red);
    const Box b = pic.box();
    EXPECT_EQ(b.left, 5); EXPECT_EQ(b.right, 14); EXPECT_EQ(b.top, 5); EXPECT_EQ(b.bottom, 14);
    pic.ps.unclip();
    pic.ps.setPixel(0, 0, red);
    EXPECT_TRUE(pic.at(0, 0));

    Picture view(30, 30);
    view.ps.setViewport(10, 10, 8, 6);
    EXPECT_EQ(view.ps.width, 8);
    EXPECT_EQ(view.ps.height, 6);
    // Coordinates are now relative to the viewport's corner, so (0,0) lands on bitmap pixel
    // (10,10) and (-1,-1) would land on (9,9), which has to stay blank. The line at y = 2 appears
    // in bitmap row 12, cut to columns 10 to 17.
    view.ps.setPixel(0, 0, red);
    view.ps.setPixel(-1, -1, red);
    view.ps.moveTo(-20, 2);
    view.ps.lineTo(50, 2);
    EXPECT_EQ(view.ps.pixel(10, 10), red);
    EXPECT_FALSE(view.at(9, 9));
    EXPECT_TRUE(view.at(10, 12) && view.at(17, 12));
    EXPECT_FALSE(view.at(9, 12) || view.at(18, 12));
}

// The exact height of 13 holds the font fixed; the other tests here derive their numbers from it.
// The length argument limits what is measured: two characters of "Tyx" are as wide as "Ty".
TEST(PSText, PinnedFontAndAlignments) {
    Picture pic(80, 60);
    int w, h;
    pic.ps.textExtent("Ty", w, h);
    EXPECT_EQ(h, 13);
    EXPECT_GT(w, 8);
    EXPECT_EQ(pic.ps.textHeight("Ty", 2), 13);
    EXPECT_EQ(pic.ps.textWidth("Tyx", 2), w);

    // Draws the same text at the same point in a fresh picture each time, so the boxes differ by
    // the alignment alone.
    auto inkOf = [](int horizontal, int vertical) {
        Picture p(80, 60);
        p.ps.text(40, 30, "Ty", horizontal, vertical);
        return p.box();
    };
    const Box top = inkOf(0, 0), bottom = inkOf(0, ALIGN_BOTTOM), middle = inkOf(0, ALIGN_MIDDLE);
    const Box centre = inkOf(ALIGN_CENTER, 0), right = inkOf(ALIGN_RIGHT, 0);
    ASSERT_NE(top.left, INT_MAX);
    EXPECT_GE(top.top, 30);
    EXPECT_LT(top.bottom, 30 + h);
    // With no vertical alignment y is the top of the text box, and with ALIGN_BOTTOM it is the
    // bottom edge, so the ink moves up by the whole height h, not just by the height of the
    // letters.
    EXPECT_EQ(bottom.top, top.top - h);
    EXPECT_EQ(middle.top, top.top - h + h / 2);  // bottom edge at y + 6
    EXPECT_EQ(middle.top, bottom.top + 6);
    EXPECT_EQ(centre.left, top.left - w / 2);
    EXPECT_EQ(right.left, top.left - w);
    EXPECT_EQ(centre.top, top.top);
}

TEST(PSText, TextColourAndNoBackground) {
    Picture pic(80, 40);
    pic.ps.fillRectangle(0, 0, 80, 40, rgb(0, 255, 0));
    pic.ps.setTextColor(red);
    pic.ps.text(5, 5, "Wg", 0, 0);
    int redCount = 0, green = 0;
    // Skips the outermost ring of pixels, since fillRectangle draws its border there in the
    // surface's own colour, which is neither red nor green.
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 79; ++x) {
            const Color c = pic.ps.pixel(x, y);
            redCount += c == red;
            green += c == rgb(0, 255, 0);
        }
    EXPECT_GT(redCount, 5);
    EXPECT_EQ(redCount + green, 78 * 38);  // aliased: no blended pixels, no box behind
}

// textLine draws one line and returns where the next one starts. The blank or line break at which
// it stops is consumed, so a caller can pass the result straight back in without getting an
// indented or empty line.
TEST(PSText, TextLineBreaks) {
    Picture pic(200, 40);
    int first, both;
    first = pic.ps.textWidth("Hallo", 5);
    both = pic.ps.textWidth("Hallo Welt", 10);
    ASSERT_LT(first, both);

    const char* twoWords = "Hallo Welt";
    // Two pixels of slack let "Hallo" fit but not the second word. The result points past the
    // blank, at the W.
    EXPECT_EQ(pic.ps.textLine(twoWords, 0, 0, first + 2), twoWords + 6);
    const Box drawn = pic.box();
    EXPECT_LE(drawn.right, first + 1);

    // A word with no place to break is taken whole even when it is far too wide. Returning the
    // start instead would leave a caller that loops until the text is used up stuck on the same
    // word.
    const char* wide = "Donaudampfschiff";
    EXPECT_EQ(pic.ps.textLine(wide, 0, 20, 10), wide + 16);

    const char* lines = "eins\r\nzwei";
    // "\r\n" counts as one break of two characters, 4 + 2 = 6, and further down a "\r" alone at
    // the end of the text is consumed too.
    EXPECT_EQ(pic.ps.textLine(lines, 0, 0, 1000), lines + 6);
    EXPECT_EQ(pic.ps.textLine(twoWords, 0, 0, 1000), twoWords + 10);
    const char* loneCr = "eins\r";
    EXPECT_EQ(pic.ps.textLine(loneCr, 0, 0, 1000), loneCr + 5);
}

// The height textBlockHeight gives is what textBlock needs: all of the text
// fits in it and not in a pixel less. A paragraph's end adds a blank line.
TEST(PSText, TextBlockHeightIsWhatTheBlockTakes) {
    Picture pic(200, 400);
    // Lines are nine eighths of the text height apart. Multiplying first matters in whole numbers:
    // 13 * 9 / 8 = 14, while 9 / 8 on its own would be 1 and give 13.
    const int step = pic.ps.textHeight("Ty", 2) * 9 / 8;
    const struct {
        const char* text;
        int steps;  // line steps below the first line
    } cases[] = {
        {"Eins", 0},
        {"Eins\r\nZwei", 2},
        {"Eins\r\n\r\nZwei", 3},
        {"Eins\nZwei", 2},
        {"Ein Kommentar mit recht vielen Worten", 4},  // wrapped at 60: five lines, no blank
        {"Eins\r\n", 0},
    };
    for (const auto& c : cases) {
        const long long h = pic.ps.textBlockHeight(c.text, 60);
        // One pixel above, the steps, and the height of the last line: for "Eins\r\nZwei" this is
        // 1 + 2 * 14 + 13 = 42.
        EXPECT_EQ(h, 1 + c.steps * step + pic.ps.textHeight("Ty", 2)) << c.text;
        // textBlock returns the text it found no room for. An empty rest means everything was
        // drawn; with one pixel less, the last line has to be left over.
        EXPECT_STREQ(pic.ps.textBlock(c.text, 0, 0, 60, int(h)), "") << c.text;
        EXPECT_STRNE(pic.ps.textBlock(c.text, 0, 0, 60, int(h) - 1), "") << c.text;
    }
}

TEST(PSText, TextBlock) {
    Picture pic(200, 100);
    const char* s = "Ein Kommentar mit recht vielen Worten";
    // One line needs 1 + 13 = 14 pixels. At 12 nothing is drawn and the very pointer passed in
    // comes back, so the caller can tell that no progress was made.
    EXPECT_EQ(pic.ps.textBlock(s, 0, 0, 200, 12), s);
    EXPECT_TRUE(pic.inked().empty());

    // The width holds exactly the first two words, and 15 pixels of height are enough for one line
    // but not for a second, which would need 28.
    const char* rest = pic.ps.textBlock(s, 0, 0, pic.ps.textWidth("Ein Kommentar", 13), 15);
    EXPECT_STREQ(rest, "mit recht vielen Worten");
    EXPECT_STREQ(pic.ps.textBlock(s, 0, 0, 60, 100), "");
    const Box b = pic.box();
    EXPECT_GT(b.bottom, 30);  // several lines
}

TEST(PSFar, HugeAndBrokenCoordinatesAreSafe) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    Picture pic(100, 80);
    pic.ps.lineD(-1e12, 5, 1e12, 5);
    pic.ps.lineD(-1e300, 20, 1e300, 20);
    pic.ps.lineD(30, 1e300, 30, -1e300);
    for (int x = 0; x < 100; ++x) EXPECT_TRUE(pic.at(x, 5) && pic.at(x, 20)) << x;
    for (int y = 0; y < 80; ++y) EXPECT_TRUE(pic.at(30, y)) << y;
    // The distance between these ends is 4294967295 in both directions, too large for an int, so
    // the line works out right only if the difference is taken in a wider type.
    pic.ps.moveTo(INT_MIN, INT_MIN);
    pic.ps.lineTo(INT_MAX, INT_MAX);  // through the picture's diagonal
    EXPECT_TRUE(pic.at(40, 40));
    // From here on, no call may add ink: the coordinates are not finite, lie far outside, or
    // describe outlines that miss the picture. Comparing the count at the end covers them all at
    // once.
    const std::size_t before = pic.inked().size();
    pic.ps.lineD(nan, 5, 50, 50);
    pic.ps.lineD(0, 0, inf, 50);
    pic.ps.lineD(-1e300, 1e300, -1e299, 1e300);
    pic.ps.lineD(1e20, 1e20, 2e20, -1e20);
    pic.ps.circleD(nan, 10, 5);
    pic.ps.circleD(10, 10, inf);
    pic.ps.arcD(10, 10, 5, nan, 1);
    pic.ps.markD(nan, 10, MARK_SQUARE);
    pic.ps.markD(1e300, 10, MARK_SQUARE);
    pic.ps.mark(INT_MAX, INT_MIN, MARK_STAR);
    pic.ps.ellipse(INT_MAX, 0, INT_MAX, 1e300);
    pic.ps.arc(0, 0, INT_MAX, 1e300, 0, 1);
    pic.ps.fillRectangle(INT_MAX, INT_MAX, INT_MAX, INT_MAX, red);
    pic.ps.text(INT_MAX, INT_MIN, "Ty", ALIGN_CENTER, ALIGN_MIDDLE);
    pic.ps.circleD(50, 40, 1e9);   // holds the whole picture
    pic.ps.circleD(5e9, 40, 1e9);  // box misses it
    EXPECT_EQ(pic.inked().size(), before);
}

// The outline is checked where only a tiny part of a huge circle crosses the picture. There,
// rounding errors relative to the radius would show as gaps or as a shifted row.
TEST(PSFar, HugeCircleCrossingTheViewIsDrawnWhole) {
    const double R = 1e7;
    Picture top(100, 80);
    top.ps.circleD(50, 40 + R, R);  // the top of the circle runs through row 40
    for (int x = 0; x < 100; ++x) {
        // Solves the circle for its upper y at column x. At x = 0 the drop below the top is about
        // 2500 / (2 * 1e7) = 0.000125, so every column rounds to row 40 and exactly 100 pixels are
        // expected.
        const double y = 40 + R - std::sqrt(R * R - double(x - 50) * (x - 50));
        EXPECT_TRUE(top.at(x, int(std::floor(y + 0.5)))) << x;
    }
    EXPECT_EQ(top.inked().size(), 100u);

    Picture side(100, 80);
    // The rightmost point of the circle lies at x = 60, row 40. Forty rows away it has moved left
    // by only about 1600 / 6000 = 0.27 pixels, so the loop over columns 55 to 60 leaves ample
    // margin.
    side.ps.circleD(60 - 3000.0, 40, 3000);  // steep through the picture: one pixel per row
    for (int y = 0; y < 80; ++y) {
        bool found = false;
        for (int x = 55; x <= 60; ++x) found = found || side.at(x, y);
        EXPECT_TRUE(found) << y;
    }

    Picture arc(100, 80);
    // An angle of 1e-5 at radius 1e7 is about 100 pixels of arc. It starts at the top, x = 50, and
    // runs left past the picture's edge, so (10,40) is inked and (90,40) is not.
    arc.ps.arcD(50, 40 + R, R, -M_PI / 2, -M_PI / 2 - 1e-5);  // only left of the top
    EXPECT_TRUE(arc.at(10, 40));
    EXPECT_FALSE(arc.at(90, 40));
}

// A picture for a screen of two device pixels per logical pixel: positions
// are device pixels, a one-pixel pen is two wide, markers and text twice as large.
TEST(PSScale, OnePixelPenIsTwoDevicePixelsWide) {
    Picture pic(20, 20, 2);
    EXPECT_EQ(pic.ps.width, 40);
    EXPECT_EQ(pic.ps.height, 40);
    EXPECT_EQ(pic.ps.pixelStep, 2);
    EXPECT_EQ(pic.ps.markSize, 8);
    struct Case { int x1, y1, x2, y2; Pixels expected; };
    Pixels across, down, slant;
    // The second row or column is added below or to the right of the line's own pixels: flat lines
    // thicken downwards, upright ones to the right, and the exact diagonal is treated as flat. The
    // end pixel is left out along the line as at scale 1, so 4 to 20 inks columns 4 to 19.
    for (int x = 4; x < 20; ++x) { across.insert({x, 10}); across.insert({x, 11}); }
    for (int y = 20; y > 4; --y) { down.insert({10, y}); down.insert({11, y}); }
    for (int i = 0; i < 8; ++i) { slant.insert({3 + i, 3 + i}); slant.insert({3 + i, 4 + i}); }
    for (const Case& c : {Case{4, 10, 20, 10, across}, Case{10, 20, 10, 4, down}, Case{3, 3, 11, 11, slant}}) {
        Picture p(20, 20, 2);
        p.ps.moveTo(c.x1, c.y1);
        p.ps.lineTo(c.x2, c.y2);
        EXPECT_EQ(p.inked(), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
    // Dashes and dots keep their rhythm at twice the length.
    Pen dotted(PEN_DOT, 1, red), dashed(PEN_DASH, 1, red);
    Picture dots(20, 20, 2), dashes(20, 20, 2);
    dots.ps.line(0, 4, 30, 4, dotted);
    dashes.ps.line(0, 4, 30, 4, dashed);
    for (int x = 0; x < 30; ++x) {
        // A period of 3 becomes 6 with two pixels on. The dash has a period of 16 with twelve on,
        // so columns 12 to 15 are the first gap.
        EXPECT_EQ(dots.at(x, 4), x % 6 < 2) << x;
        EXPECT_EQ(dots.at(x, 5), x % 6 < 2) << x;
        EXPECT_EQ(dashes.at(x, 4), x % 16 < 12) << x;
    }
    Picture point(20, 20, 2);
    point.ps.setPixel(6, 7, red);
    // The given position is the upper left of a 2 × 2 block and is not rounded to a multiple of
    // two.
    EXPECT_EQ(point.inked(), (Pixels{{6, 7}, {7, 7}, {6, 8}, {7, 8}}));
}

TEST(PSScale, MarkersDoubleAndKeepTheirShape) {
    // The centre is scaled here because mark() takes device pixels at any scale; the marker's own
    // size is scaled by the surface.
    auto extent = [](int scale, int kind) {
        Picture p(30, 30, scale);
        p.ps.mark(15 * scale, 15 * scale, kind);
        const Box b = p.box();
        return std::pair{b.right - b.left + 1, b.bottom - b.top + 1};
    };
    for (int kind : {int(MARK_SQUARE), int(MARK_CROSS), int(MARK_PLUS), int(MARK_STAR), int(MARK_DIAMOND),
                     int(MARK_POINT), int(MARK_CIRCLE)}) {
        const auto [w1, h1] = extent(1, kind);
        const auto [w2, h2] = extent(2, kind);
        EXPECT_NEAR(w2, 2 * w1, 1) << "kind " << kind;
        EXPECT_NEAR(h2, 2 * h1, 1) << "kind " << kind;
    }
    // The square's outline is a closed ring two pixels thick.
    Picture square(30, 30, 2);
    square.ps.mark(20, 20, MARK_SQUARE);
    // The strokes run at 20 - 8 = 12 and 20 + 8 = 28, and each thickens by one to the right or
    // downwards: rows and columns 12, 13 and 28, 29. The outer ring is therefore 12 to 29 and the
    // inner one 13 to 28.
    Pixels ring = squareOutline(12, 29);
    for (auto [x, y] : squareOutline(13, 28)) ring.insert({x, y});
    EXPECT_EQ(square.inked(), ring);
    // A circle's outline has no holes: two pixels across at its four extremes.
    Picture circle(30, 30, 2);
    // The radius, unlike a marker's size, is taken in device pixels: 30 - 10 = 20 and 30 + 10 =
    // 40, with the second pixel of the outline at 21 and 41.
    circle.ps.ellipse(30, 30, 10, 1);
    for (auto [x, y] : Pixels{{20, 30}, {21, 30}, {40, 30}, {41, 30}, {30, 20}, {30, 21}, {30, 40}, {30, 41}})
        EXPECT_TRUE(circle.at(x, y)) << x << "," << y;
    EXPECT_FALSE(circle.at(22, 30));
    EXPECT_FALSE(circle.at(39, 30));
}

TEST(PSScale, TextAtTwiceTheSizeAndBordersTwiceAsThick) {
    Picture one(80, 40), two(80, 40, 2);
    int w1, h1, w2, h2;
    one.ps.textExtent("Ty", w1, h1);
    two.ps.textExtent("Ty", w2, h2);
    // A font of twice the size is not the small one with doubled pixels; its measures are rounded
    // separately, hence the tolerance of two.
    EXPECT_NEAR(h2, 2 * h1, 2);
    EXPECT_NEAR(w2, 2 * w1, 2);
    one.ps.text(10, 10, "Ty", 0, 0);
    two.ps.text(20, 20, "Ty", 0, 0);
    const Box b1 = one.box(), b2 = two.box();
    ASSERT_NE(b2.left, INT_MAX);
    EXPECT_NEAR(b2.bottom - b2.top + 1, 2 * (b1.bottom - b1.top + 1), 2);
    EXPECT_NEAR(b2.right - b2.left + 1, 2 * (b1.right - b1.left + 1), 2);

    Picture frame(20, 20, 2);
    frame.ps.setColor(red);
    frame.ps.fillRectangle(4, 4, 10, 10, rgb(0, 0, 255));
    for (int x = 4; x < 14; ++x) {
        EXPECT_EQ(frame.ps.pixel(x, 4), red) << x;
        EXPECT_EQ(frame.ps.pixel(x, 5), red) << x;
        EXPECT_EQ(frame.ps.pixel(x, 13), red) << x;
    }
    // The border takes rows and columns 4 and 5, so (6,6) is the first pixel of the filling.
    EXPECT_EQ(frame.ps.pixel(6, 6), rgb(0, 0, 255));
}

// The window's backing image at two device pixels per logical pixel: the
// surfaces on it and the pictures for it take that scale.
TEST(PSScale, WindowOfAHighResolutionScreen) {
    QWidget widget;
    QImage image(40, 40, QImage::Format_RGB32);
    // Must be set before the image is registered and read: 40 device pixels at ratio 2 make the 20
    // × 20 logical window given below.
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    Window w{platform::detail::registerWidget(&widget, &image), 20, 20};
    EXPECT_EQ(platform::windowPixelRatio(w.handle), 2);
    {
        BitmapPS picture(w);
        EXPECT_EQ(picture.width, 40);
        EXPECT_EQ(picture.pixelStep, 2);
        picture.clear();
        picture.setColor(red);
        picture.moveTo(0, 30);
        picture.lineTo(40, 30);
        picture.text(2, 2, "T", 0, 0);
        RedrawPS ps(w);
        EXPECT_EQ(ps.width, 40);
        EXPECT_EQ(ps.pixelStep, 2);
        // Picture and window surface have the same scale, so the copy is one device pixel to one.
        // Scaling it again would blur the line or spread it beyond rows 30 and 31.
        picture.copyTo(ps, 0, 0);
    }
    EXPECT_EQ(image.pixel(39, 30), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(39, 31), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(39, 32), 0xFFFFFFFFu);
    // The text was drawn at device pixels, not through the image's logical ones.
    int lowest = -1;
    // Stops above row 30, where the red line begins and would otherwise be taken for the text's
    // lowest ink.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            if (image.pixel(x, y) != 0xFFFFFFFFu) lowest = y;
    EXPECT_GT(lowest, 12);
    EXPECT_LT(lowest, 28);
    platform::detail::unregisterWidget(w.handle);
    // A scale given explicitly needs no lookup through the handle, which has just been
    // unregistered.
    BitmapPS logical(w, 1);
    EXPECT_EQ(logical.pixelStep, 1);
}

TEST(PSBitmap, CopyToAnotherSurface) {
    Window small{0, 10, 10};
    // This surface is never cleared; the filled rectangle with a border of the same red covers all
    // of its 100 pixels.
    BitmapPS source(small);
    source.setColor(red);
    source.fillRectangle(0, 0, 10, 10, red);
    Picture target(30, 30);
    source.copyTo(target.ps, 5, 5);
    EXPECT_EQ(target.box().left, 5);
    EXPECT_EQ(target.box().right, 14);
    EXPECT_EQ(target.inked().size(), 100u);
    Picture corner(30, 30);
    // Only the overlap is copied: columns 0 to 4 and rows 25 to 29, 5 × 5 = 25 pixels.
    source.copyTo(corner.ps, -5, 25);
    EXPECT_EQ(corner.inked().size(), 25u);
    EXPECT_EQ(corner.ps.pixel(0, 29), red);
}

// The primitives' cases once on the whole picture and once on each band of
// it, as the construction's drawing cuts it for several threads.
TEST(PSBands, EveryBandDrawsItsRowsOfTheWholePicture) {
    using Draw = void (*)(PS&);
    // Plain function pointers taking a PS&, so the same calls run on a BitmapPS and on a BandPS.
    // Long slanted lines, dash patterns, wide pens and text are chosen to cross band edges, where
    // a pattern or rounding that restarted in each band would show.
    const Draw cases[] = {
        [](PS& ps) { ps.moveTo(3, 2); ps.lineTo(117, 89); ps.lineTo(5, 88); ps.lineTo(60, -500); },
        [](PS& ps) {
            Pen dotted(PEN_DOT, 1, red), dashed(PEN_DASH, 1, rgb(0, 0, 255)), wide(PEN_SOLID, 3, red);
            ps.line(1, 80, 118, 7, dotted);
            ps.line(118, 80, 2, 3, dashed);
            ps.line(10, 10, 100, 60, wide);
        },
        [](PS& ps) {
            for (int kind : {MARK_CROSS, MARK_PLUS, MARK_DIAMOND, MARK_STAR, MARK_SQUARE, MARK_POINT, MARK_CIRCLE})
                ps.mark(10 + 15 * kind % 110, 7 + 11 * kind % 80, kind);
        },
        [](PS& ps) {
            ps.ellipse(60, 45, 40, 1.0);
            ps.ellipse(30, 20, 25, 0.5);
            ps.circleD(60, 300, 290);
            ps.circleD(-30, 40, 95);
            ps.arcD(60, 45, 30, 0.3, 2.5);
            ps.arc(70, 30, 20, 1.5, 4, 1);
        },
        [](PS& ps) {
            ps.fillRectangle(5, 5, 50, 70, red);
            ps.setColor(rgb(0, 128, 0));
            ps.fillRectangle(30, 30, 80, 20, rgb(255, 255, 0));
        },
        [](PS& ps) {
            ps.setTextColor(red);
            ps.text(60, 44, "Mittelpunkt_12", ALIGN_CENTER, ALIGN_MIDDLE);
            ps.text(2, 30, "Ägypten", 0, ALIGN_BOTTOM);
            ps.textBlock("Ein Kommentar über mehrere Zeilen hinweg", 5, 50, 60, 40);
        },
        [](PS& ps) {
            ps.clip(20, 15, 60, 50);
            ps.circleD(50, 40, 35);
            ps.lineD(-1e9, -8e8, 1e9, 8e8);
            ps.unclip();
            ps.lineD(0, 89, 119, 0);
        },
    };
    Window window{0, 120, 90};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        BitmapPS whole(window);
        whole.clear();
        cases[c](whole);
        // The 90 rows split evenly for 2, 3 and 45 but not for 7, and 45 leaves bands of just two
        // rows.
        for (int n : {2, 3, 7, 45}) {
            BitmapPS banded(window);
            banded.clear();
            BandPS* const* bands = banded.bands(n);
            ASSERT_NE(bands, nullptr);
            // Each band receives the complete drawing and keeps its own rows. The results land in
            // the pixels of banded, which is why the comparison reads from there and not from the
            // bands.
            for (int k = 0; k < n; ++k) cases[c](*bands[k]);
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 120; ++x)
                    ASSERT_EQ(banded.pixel(x, y), whole.pixel(x, y))
                        << "case " << c << ", " << n << " bands, pixel " << x << "," << y;
        }
    }
}

// At scale 2 a one-pixel pen is two device rows: a line one device row above
// a band's edge reaches into the band below it.
TEST(PSBands, ALineBesideABandsEdgeAtScaleTwo) {
    Window window{0, 120, 90};
    for (int n : {2, 3, 7}) {
        auto draw = [n](PS& ps) {
            for (int k = 1; k < n; ++k) {
                // The first row of band k. The first line starts at edge - 1 and its second device
                // row falls on the edge itself; the other line runs the opposite way just below
                // the edge.
                const int edge = ps.height * k / n;
                ps.lineD(125, edge - 1, 180, edge - 1.5);
                ps.lineD(235, edge + 0.5, 185, edge + 2);
            }
        };
        BitmapPS whole(window, 2);
        whole.clear();
        draw(whole);
        // Checks the premise on the undivided picture, since 180 / n is the first edge: without
        // ink there the comparison would prove nothing about lines that reach across.
        ASSERT_TRUE(whole.pixel(125, 180 / n) != systemWindowColor) << "the line above reaches the edge's row";
        BitmapPS banded(window, 2);
        banded.clear();
        BandPS* const* bands = banded.bands(n);
        ASSERT_NE(bands, nullptr);
        for (int k = 0; k < n; ++k) draw(*bands[k]);
        ASSERT_EQ(banded.height, 180);
        for (int y = 0; y < banded.height; ++y)
            for (int x = 0; x < banded.width; ++x)
                ASSERT_EQ(banded.pixel(x, y), whole.pixel(x, y)) << n << " bands, pixel " << x << "," << y;
    }
}

// Handle 0 has no backing image. Drawing calls on such a surface are accepted and do nothing, so
// callers need not ask hasDevice() first.
TEST(PSWindow, DrawsOnTheBackingImageOrNothing) {
    Window none{0, 20, 20};
    WindowPS lost(none);
    EXPECT_FALSE(lost.hasDevice());
    lost.clear();
    lost.mark(5, 5, MARK_SQUARE);
    lost.text(0, 0, "x", 0, 0);

    QWidget widget;
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    Window w{platform::detail::registerWidget(&widget, &image), 20, 20};
    {
        WindowPS ps(w);
        ASSERT_TRUE(ps.hasDevice());
        ps.mark(10, 10, MARK_SQUARE);
        Picture pic(20, 20);
        pic.ps.setPixel(0, 0, red);
        pic.ps.copyTo(ps, 0, 0);
    }
    {
        RedrawPS ps(w);
        ps.setPixel(19, 19, red);
    }
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(19, 19), 0xFFFF0000u);
    platform::detail::unregisterWidget(w.handle);
}

// An image the rasterizer cannot write is drawn through the painter instead.
TEST(PSWindow, OtherImageFormatsGoThroughThePainter) {
    QWidget widget;
    QImage image(40, 40, QImage::Format_RGB16);
    image.fill(Qt::white);
    Window w{platform::detail::registerWidget(&widget, &image), 40, 40};
    {
        WindowPS ps(w);
        ASSERT_TRUE(ps.hasDevice());
        EXPECT_EQ(ps.pixel(0, 0), 0xFFFFFFFFu);  // no raster to read
        ps.setColor(red);
        ps.moveTo(2, 2);
        ps.lineTo(30, 2);
        ps.lineD(-1e300, 20, 1e300, 20);
        ps.mark(10, 10, MARK_CROSS);
        ps.ellipse(20, 20, 8, 0.5);
        ps.arc(20, 20, 8, 1.0, 0.5, -0.5);
        ps.circleD(20, 1e7 + 30, 1e7);
        ps.fillRectangle(30, 30, 5, 5, red);
        ps.clip(0, 0, 20, 20);
        ps.text(0, 25, "Ty", 0, 0);
        Picture pic(5, 5);
        pic.ps.copyTo(ps, 35, 0);
    }
    EXPECT_EQ(image.pixelColor(10, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(32, 32), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(36, 1), QColor(Qt::white));
    platform::detail::unregisterWidget(w.handle);
}

}  // namespace
