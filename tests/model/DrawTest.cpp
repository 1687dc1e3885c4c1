// What the objects put on a small picture. The view maps world x to the
// device column and world y to 100 − row, one world unit per pixel, so a
// world position (c + 0.5, 99.5 − r) lands on column c, row r.
#include "ModelFixture.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "model/Vector.h"
#include "tools/ProgramState.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

using Pixel = std::pair<int, int>;
using Pixels = std::set<Pixel>;

// Gives each test a blank 100 by 100 bitmap and ways to read back what was drawn. A test builds
// objects, calls redraw for one of them or drawAll for the whole list, and then compares the inked
// pixels or their colours with the expected ones. Ink means any pixel that differs from the
// window's background colour, so something drawn in that very colour would go unnoticed.
class DrawTest : public ModelTest {
protected:
    // The window gets its size before the bitmap is made from it, and the view spans the same 100
    // units each way, which gives the one-to-one scale the expected pixels are worked out in.
    void SetUp() override {
        ModelTest::SetUp();
        window.width = 100;
        window.height = 100;
        view.setView(0, 100, 0, 100);
        picture = std::make_unique<BitmapPS>(window);
        picture->clear();
    }
    void TearDown() override {
        picture.reset();
        ModelTest::TearDown();
    }
    // The world position whose device pixel is (column, row).
    static Point* at(int column, int row) { return new Point(doc(), column + 0.5, 99.5 - row); }
    // Clears first, so that ink from an earlier drawing is not counted, and draws this one object
    // alone: the points that define a line leave no marks in the result.
    void redraw(Object& o) {
        picture->clear();
        o.draw(*picture);
    }
    // Scans the whole picture; x is the column and y the row, counted downwards. The other two
    // collectors are built on this map, so all three agree on what counts as ink.
    std::map<Pixel, Color> inked() const {
        std::map<Pixel, Color> m;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (Color c = picture->pixel(x, y); c != systemWindowColor) m[{x, y}] = c;
        return m;
    }
    Pixels inkedPixels() const {
        Pixels s;
        for (auto& [p, c] : inked()) s.insert(p);
        return s;
    }
    std::set<Color> colours() const {
        std::set<Color> s;
        for (auto& [p, c] : inked()) s.insert(c);
        return s;
    }
    bool ink(int x, int y) const { return picture->pixel(x, y) != systemWindowColor; }
    std::unique_ptr<BitmapPS> picture;
};

Pixels row(int y, int from, int to) {  // columns from..to inclusive
    Pixels s;
    for (int x = from; x <= to; ++x) s.insert({x, y});
    return s;
}

// Column and row numbers can be subtracted directly because at() puts points on pixel centres, so
// the half-pixel offsets cancel.
double distanceFrom(Pixel p, int cx, int cy) { return std::hypot(p.first - cx, p.second - cy); }

TEST_F(DrawTest, PointMarkColours) {
    // The outline of a 9 by 9 square about (30, 40): columns 26 to 34, rows 36 to 44. The corners
    // are inserted twice but the set keeps one of each, which leaves 32 pixels.
    Pixels square;
    for (int i = -4; i <= 4; ++i) {
        square.insert({30 + i, 36}); square.insert({30 + i, 44});
        square.insert({26, 40 + i}); square.insert({34, 40 + i});
    }
    // Marks the cases that expect an empty picture; it is compared with the case's colour and not
    // looked for among the pixels.
    constexpr Color none = 0xFFFFFFFFu;
    struct Case {
        const char* what;
        std::function<void(Point&)> set;
        Color colour;
    };
    const Case cases[] = {
        {"normal", [](Point&) {}, rgb(0, 160, 0)},
        {"highlighted", [](Point& p) { p.highlighted = 1; }, rgb(240, 120, 0)},
        {"hidden, hidden shown", [](Point& p) { p.hidden = 1; doc().showHidden = 1; }, rgb(128, 255, 128)},
        {"highlighted beats hidden", [](Point& p) { p.hidden = 1; p.highlighted = 1; doc().showHidden = 1; },
         rgb(240, 120, 0)},
        {"hidden", [](Point& p) { p.hidden = 1; }, none},
        {"invalid", [](Point& p) { p.valid = 0; }, none},
        {"colour group off", [](Point&) { doc().colorShown[3] = 0; }, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases change document settings and not just the point, so both settings are put
        // back before the next case. Index 3 is the colour group given to the point below; the two
        // must stay the same for the last case to switch off the right group.
        doc().showHidden = 0;
        doc().colorShown[3] = 1;
        doc().objects.clear();
        Point* p = at(30, 40);
        p->color = 3;
        c.set(*p);
        redraw(*p);
        if (c.colour == none) {
            EXPECT_TRUE(inked().empty());
        } else {
            EXPECT_EQ(inkedPixels(), square);
            EXPECT_EQ(colours(), std::set<Color>{c.colour});
        }
    }
    doc().showHidden = 0;
}

TEST_F(DrawTest, OtherMarkStyles) {
    Point* p = at(50, 50);
    p->style = STYLE_DOT;
    redraw(*p);
    EXPECT_EQ(inkedPixels(), (Pixels{{50, 50}}));
    p->style = STYLE_CROSS;
    redraw(*p);
    // The cross reaches the four corners of the 9 by 9 box and its centre but leaves the middles
    // of the sides free. The circle below is the reverse: it touches the middles of the sides and
    // leaves the centre empty.
    EXPECT_TRUE(ink(46, 46) && ink(54, 54) && ink(46, 54) && ink(54, 46) && ink(50, 50));
    EXPECT_FALSE(ink(50, 46) || ink(46, 50));
    p->style = STYLE_CIRCLE;
    redraw(*p);
    EXPECT_TRUE(ink(54, 50) && ink(46, 50) && ink(50, 54) && ink(50, 46));
    EXPECT_FALSE(ink(50, 50));
}

TEST_F(DrawTest, StraightObjectsCoverTheirStretchOnly) {
    struct Case {
        const char* what;
        std::function<Object*(Point*, Point*)> make;
        Pixel a, b;
        Pixels expected;
    };
    Pixels diagonal;
    for (int i = 10; i < 90; ++i) diagonal.insert({i, i});
    // A segment includes its start pixel and excludes its end pixel, so swapping the ends shifts
    // the covered columns from 10..89 to 11..90. Rays and lines run on to the picture's edge,
    // column 0 or 99.
    const Case cases[] = {
        {"segment", [](Point* a, Point* b) { return new Segment(doc(), a, b); }, {10, 50}, {90, 50},
         row(50, 10, 89)},  // the end pixel is left out
        {"segment backwards", [](Point* a, Point* b) { return new Segment(doc(), a, b); }, {90, 50},
         {10, 50}, row(50, 11, 90)},
        {"diagonal segment", [](Point* a, Point* b) { return new Segment(doc(), a, b); }, {10, 10},
         {90, 90}, diagonal},
        {"ray from its start only", [](Point* a, Point* b) { return new Ray(doc(), a, b); }, {50, 50},
         {60, 50}, row(50, 50, 99)},
        {"ray backwards", [](Point* a, Point* b) { return new Ray(doc(), a, b); }, {50, 50}, {40, 50},
         row(50, 0, 50)},
        {"line", [](Point* a, Point* b) { return new Line(doc(), a, b); }, {40, 50}, {60, 50},
         row(50, 0, 99)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        Object* o = c.make(at(c.a.first, c.a.second), at(c.b.first, c.b.second));
        o->color = 1;
        redraw(*o);
        EXPECT_EQ(inkedPixels(), c.expected);
        EXPECT_EQ(colours(), std::set<Color>{rgb(0, 0, 160)});
    }
}

// The shaft as the segment's, and a head of two strokes 14 pixels long, 25
// degrees off it, back from the end: the head's far ends at 14 cos 25 = 12.7
// pixels back and 14 sin 25 = 5.9 pixels aside.
TEST_F(DrawTest, AVectorIsItsSegmentWithAHeadAtTheEnd) {
    auto* v = new Vector(doc(), at(10, 50), at(90, 50));
    v->color = 1;
    redraw(*v);
    const Pixels all = inkedPixels();
    for (int x = 10; x < 90; ++x) EXPECT_TRUE(all.count({x, 50})) << x;
    EXPECT_EQ(colours(), std::set<Color>{rgb(0, 0, 160)});
    int above = 0, below = 0;
    for (auto [x, y] : all) {
        // Row 50 belongs to the shaft. Head pixels that round onto it close to the tip are skipped
        // too, which is why the counts below ask for fewer pixels than a stroke's full 12 or so
        // columns.
        if (y == 50) continue;
        EXPECT_TRUE(x >= 76 && x <= 90 && std::abs(y - 50) <= 6) << "stray pixel " << x << "," << y;
        // On one of the strokes: y - 50 = -/+(90 - x) tan 25.
        EXPECT_NEAR(std::abs(y - 50), (90 - x) * 0.46630765815499858, 1.5) << x << "," << y;
        (y < 50 ? above : below)++;
    }
    EXPECT_GE(above, 5);
    EXPECT_GE(below, 5);
    // The far end of the upper stroke lies at column 90 - 12.7 = 77.3 and row 50 - 5.9 = 44.1, so
    // rounding may put it in either column.
    EXPECT_TRUE(all.count({78, 44}) || all.count({77, 44}));
}

// The stroke of a line-like object as the list draws it: a middle or thick
// line two or three pixels wide, dashes six of every eight pixels, dots one
// of three, along a segment and around a circle alike; its points, without
// a stroke, keep their one-pixel marks.
TEST_F(DrawTest, LineWidthAndStyleOnTheScreen) {
    Point* a = at(10, 50);
    Point* b = at(90, 50);
    Point* c = at(50, 50);
    Point* r = at(80, 50);
    // drawAll draws the points as well, and their marks would be counted as part of the stroke;
    // hidden, they leave no ink.
    for (Point* p : {a, b, c, r}) p->hidden = 1;
    auto* s = new Segment(doc(), a, b);
    auto* k = new Circle(doc(), c, r);
    const struct {
        // Width n stands for n + 1 pixels, style 1 for dashes and style 2 for dots. The shares
        // multiply: three pixels wide and dashed gives 3 * 0.75 = 2.25. The thin solid case has to
        // stay first, since the others are measured against its pixel count.
        std::int16_t width, style;
        double share;  // of the thin solid stroke's pixels
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {0, 1, 0.75}, {0, 2, 1.0 / 3}, {2, 1, 3 * 0.75}};
    for (Object* o : {static_cast<Object*>(s), static_cast<Object*>(k)}) {
        Object* other = o == s ? static_cast<Object*>(k) : s;
        other->hidden = 1;
        o->hidden = 0;
        std::size_t thin = 0;
        for (const auto& cs : cases) {
            SCOPED_TRACE(std::string(o->name.c_str()) + " " + std::to_string(cs.width) + "/" + std::to_string(cs.style));
            o->lineWidth = cs.width;
            o->lineStyle = cs.style;
            // Nothing here clears the picture between cases, so the counts depend on drawAll
            // starting from an empty one.
            doc().objects.drawAll(*picture);
            const Pixels p = inkedPixels();
            if (cs.width == 0 && cs.style == 0) thin = p.size();
            // The thin segment covers 80 pixels, columns 10 to 89. The bound also keeps the
            // division below away from zero if nothing was drawn.
            ASSERT_GT(thin, 60u);
            // A square pen is wider across a circle's diagonals: up to a third more.
            const double share = double(p.size()) / thin, widest = o == s ? 1.12 : 1.4;
            // For the dashed segment the expected 60 of 80 pixels may thus vary from about 53 to
            // 67, which leaves room for a dash cut off at the end.
            EXPECT_GE(share, cs.share * 0.88);
            EXPECT_LE(share, cs.share * widest);
            for (const Pixel& q : p) {
                if (o == s) {
                    EXPECT_LE(std::abs(q.second - 50), cs.width);  // about the line's row
                } else {
                    EXPECT_NEAR(distanceFrom(q, 50, 50), 30, 1.5 + cs.width);  // within its width
                }
            }
        }
        // The stroke goes back to thin and solid once this object's cases are done; the next pass
        // hides it and shows the other one.
        o->lineWidth = o->lineStyle = 0;
    }
}

// A dashed circle far larger than the picture keeps its dashes where it
// crosses the picture: there it is all but straight, six pixels of eight.
TEST_F(DrawTest, AHugeDashedCircleIsDashedWhereItShows) {
    Point* c = at(50, 100050);  // 100000 pixels below row 50
    Point* r = at(50, 50);
    c->hidden = r->hidden = 1;
    auto* k = new Circle(doc(), c, r);
    k->lineStyle = 1;
    doc().objects.drawAll(*picture);
    const Pixels p = inkedPixels();
    // Across the 50 columns on either side of the top the circle drops just 50² / 200000 = 0.0125
    // pixels. A solid stroke would therefore ink one pixel in each of the 100 columns, and the
    // count over 100 is the dashed share.
    EXPECT_NEAR(double(p.size()) / 100, 0.75, 0.08);
    for (const Pixel& q : p) EXPECT_NEAR(q.second, 50, 1);
}

// Both ends lie on one spot, so the segment has no direction and is invalid; drawing it must leave
// the picture untouched.
TEST_F(DrawTest, InvalidLineDrawsNothing) {
    auto* s = new Segment(doc(), at(20, 20), at(20, 20));
    EXPECT_EQ(s->valid, 0);
    redraw(*s);
    EXPECT_TRUE(inked().empty());
}

TEST_F(DrawTest, FullCircleAtItsRadius) {
    auto* k = new Circle(doc(), at(50, 50), at(70, 50));
    redraw(*k);
    for (auto [x, y] : {Pixel{70, 50}, Pixel{30, 50}, Pixel{50, 30}, Pixel{50, 70}})
        EXPECT_TRUE(ink(x, y)) << x << "," << y;
    const Pixels all = inkedPixels();
    // A closed one-pixel circle of radius 20 has about 4 * 1.414 * 20 = 113 pixels, so more than
    // 100 rules out large gaps that the four points above would miss.
    EXPECT_GT(all.size(), 100u);
    for (Pixel p : all) EXPECT_NEAR(distanceFrom(p, 50, 50), 20, 0.75) << p.first << "," << p.second;
}

TEST_F(DrawTest, PartialCircleShowsShortArcsAroundItsPoints) {
    auto* through = at(70, 50);
    auto* k = new Circle(doc(), at(50, 50), through);
    k->full = 0;
    // The projection goes straight up from the centre (50.5, 49.5) by the radius 20 to y = 69.5,
    // which is row 99.5 - 69.5 = 30.
    auto* on = new Pointon(doc(), k, 50.5, 90);  // projected to the top: column 50, row 30
    ASSERT_DOUBLE_EQ(on->y, 69.5);
    auto near = [](Pixel p, int x, int y) { return distanceFrom(p, x, y) <= 4; };
    // Sorts the ink by the point it lies near and fails on any pixel more than 4 away from both.
    // It reads the picture as it stands, so redraw has to come before each call.
    auto arcs = [&]() {
        int right = 0, top = 0;
        for (Pixel p : inkedPixels()) {
            EXPECT_NEAR(distanceFrom(p, 50, 50), 20, 0.75);
            if (near(p, 70, 50)) ++right;
            else if (near(p, 50, 30)) ++top;
            else ADD_FAILURE() << "stray pixel " << p.first << "," << p.second;
        }
        return std::pair{right, top};
    };
    redraw(*k);
    auto [right, top] = arcs();
    EXPECT_GE(right, 5);
    EXPECT_GE(top, 5);
    EXPECT_TRUE(ink(70, 50) && ink(50, 30));

    // Each arc depends on its own point being shown: hiding the upper point removes the upper arc
    // and leaves the right one, and with both points hidden nothing of the circle remains.
    on->hidden = 1;
    redraw(*k);
    std::tie(right, top) = arcs();
    EXPECT_GE(right, 5);
    EXPECT_EQ(top, 0);
    through->hidden = 1;
    redraw(*k);
    EXPECT_TRUE(inked().empty());
}

TEST_F(DrawTest, AngleArcInItsQuadrants) {
    Point* v = at(50, 50);
    Point* r = at(80, 50);
    Point* l = at(50, 20);  // straight up on the screen
    struct Case {
        Point *right, *left;
        bool firstQuadrantOnly;
    };
    // The angle runs counter-clockwise from its right leg to its left one. From east to north that
    // is 90 degrees, within the upper right quadrant; with the legs swapped it is the other 270.
    for (Case c : {Case{r, l, true}, Case{l, r, false}}) {
        SCOPED_TRACE(c.firstQuadrantOnly ? "90" : "270");
        auto* a = new Angle(doc(), c.right, v, c.left);
        redraw(*a);
        const Pixels all = inkedPixels();
        int inFirst = 0;
        for (Pixel p : all) {
            EXPECT_NEAR(distanceFrom(p, 50, 50), 20, 0.75);
            // Strict comparisons leave out the pixels in line with the vertex, where the arc ends.
            // Either arc may ink those, so the 270 degree arc can still be held to exactly zero
            // here.
            bool first = p.first > 50 && p.second < 50;
            inFirst += first;
            if (c.firstQuadrantOnly) {
                EXPECT_TRUE(p.first >= 50 && p.second <= 50);
            }
        }
        if (c.firstQuadrantOnly) {
            // A full circle of radius 20 has about 113 pixels, so a quarter has some 28 and three
            // quarters some 85; the bounds separate the two with room for rounding.
            EXPECT_GT(inFirst, 20);
            EXPECT_LT(all.size(), 45u);
        } else {
            EXPECT_EQ(inFirst, 0);
            EXPECT_GT(all.size(), 75u);
        }
        a->showName = 1;  // never drawn for an angle
        // Taken before the second redraw, as the flag by itself does not change the picture.
        const Pixels before = inkedPixels();
        redraw(*a);
        EXPECT_EQ(inkedPixels(), before);
    }
}

// Left is meant as seen along the object from its first point to its second: above a line that
// runs to the right, below one that runs to the left. Swapping the points moves the name to the
// other side.
TEST_F(DrawTest, NameStandsOnTheLeftOfTheDirection) {
    struct Case {
        const char* what;
        Pixel a, b;
        bool above;
        int centreColumn;
    };
    const Case cases[] = {
        {"line to the right", {40, 50}, {60, 50}, true, 80},  // 30 pixels on from the view's centre
        {"line to the left", {60, 50}, {40, 50}, false, 20},
        {"segment", {10, 50}, {40, 50}, true, 25},  // at its midpoint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().objects.clear();
        Point* a = at(c.a.first, c.a.second);
        Point* b = at(c.b.first, c.b.second);
        Object* o = std::string(c.what) == "segment" ? static_cast<Object*>(new Segment(doc(), a, b))
                                                     : new Line(doc(), a, b);
        o->setName("WWW");
        o->color = 5;
        o->showName = 1;
        redraw(*o);
        // The extremes start outside the picture on the opposite sides, so the first text pixel
        // sets both.
        int left = 100, right = -1, text = 0;
        for (auto [p, colour] : inked()) {
            // Row 50 holds the object's own stroke; what remains is the name, which must lie
            // wholly on one side of it.
            if (p.second == 50) continue;
            ++text;
            EXPECT_EQ(colour, rgb(140, 0, 0));
            EXPECT_TRUE(c.above ? p.second < 50 : p.second > 50) << p.first << "," << p.second;
            left = std::min(left, p.first);
            right = std::max(right, p.first);
        }
        EXPECT_GT(text, 10);
        // The middle between the outermost text columns stands for the name's centre; two pixels
        // of slack cover uneven glyph edges and rounding.
        EXPECT_NEAR((left + right) / 2.0, c.centreColumn, 2);
    }
}

}  // namespace

// The square of 2e154 is 4e308, above the largest double of about 1.8e308, so a length taken as
// the root of a plain sum of squares would be infinite. The line must also survive drawing: y =
// 49.5 is row 50, inked from edge to edge though one of its points is far outside the view.
TEST_F(DrawTest, ALineThroughAFarPointIsValidAndDrawn) {
    // Its squared length would overflow; its length does not.
    auto* g = new Line(doc(), new Point(doc(), 0.5, 49.5), new Point(doc(), 2e154, 49.5));
    ASSERT_TRUE(g->valid);
    EXPECT_DOUBLE_EQ(g->length, 2e154);
    redraw(*g);
    EXPECT_EQ(inkedPixels(), row(50, 0, 99));
}
