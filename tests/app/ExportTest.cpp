#include "OutputFiles.h"
#include "ProgramFixture.h"

#include "app/ExportCommands.h"
#include "app/Grid.h"
#include "app/MenuResource.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Point.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformFile.h"
#include "ui/platform/PlatformImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace outputFiles;

namespace {

// ---------------------------------------------------------------------------
// Helpers: files, the poppler tools, a small reading of SVG.

// The attribute name="..." of the element that starts at from.
std::string attribute(const std::string& svg, std::size_t from, const std::string& name) {
    // The search for the name can run on into a later element, so a hit beyond this element's '>'
    // counts as absent. The leading space keeps "width" from matching inside "stroke-width". The 3
    // skips that space, the '=' and the opening quote: in <text x="12"> the hit is at 5 and the
    // value starts at 5 + 1 + 3 = 9.
    const std::size_t end = svg.find('>', from);
    const std::size_t at = svg.find(" " + name + "=\"", from);
    if (at == std::string::npos || at > end) return "";
    const std::size_t start = at + name.size() + 3;
    return svg.substr(start, svg.find('"', start) - start);
}

struct SvgLine {
    int x1, y1, x2, y2;
    std::string stroke;
};
struct SvgText {
    int x, y;
    std::string text;
    double size;  // font-size, in device units
};
struct Svg {
    std::string width, height, viewBox;
    std::vector<SvgLine> lines;
    std::vector<SvgText> texts;
};

// Qt's SVG writer puts each stroke into a <g> with its colour, lines as
// two-point polylines and text as <text> elements; that is all this reads.
Svg parseSvg(const std::string& svg) {
    Svg r;
    const std::size_t root = svg.find("<svg");
    r.width = attribute(svg, root, "width");
    r.height = attribute(svg, root, "height");
    r.viewBox = attribute(svg, root, "viewBox");
    std::string stroke;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        if (svg.compare(at, 3, "<g ") == 0) {
            stroke = attribute(svg, at, "stroke");
        } else if (svg.compare(at, 9, "<polyline") == 0) {
            SvgLine l{};
            if (std::sscanf(attribute(svg, at, "points").c_str(), "%d,%d %d,%d", &l.x1, &l.y1, &l.x2, &l.y2) == 4) {
                l.stroke = stroke;
                r.lines.push_back(l);
            }
        } else if (svg.compare(at, 5, "<text") == 0) {
            const std::size_t open = svg.find('>', at), close = svg.find("</text>", at);
            r.texts.push_back({std::atoi(attribute(svg, at, "x").c_str()), std::atoi(attribute(svg, at, "y").c_str()),
                               svg.substr(open + 1, close - open - 1),
                               std::atof(attribute(svg, at, "font-size").c_str())});
        }
    }
    return r;
}

// A line has no direction here: its ends match in either order, but coordinates and the colour
// string must be exactly equal.
bool hasLine(const Svg& svg, const SvgLine& want) {
    for (const SvgLine& l : svg.lines)
        if (l.stroke == want.stroke && ((l.x1 == want.x1 && l.y1 == want.y1 && l.x2 == want.x2 && l.y2 == want.y2) ||
                                        (l.x1 == want.x2 && l.y1 == want.y2 && l.x2 == want.x1 && l.y2 == want.y1)))
            return true;
    return false;
}

bool hasText(const Svg& svg, const std::string& text) {
    for (const SvgText& t : svg.texts)
        if (t.text == text) return true;
    return false;
}

// Dark means that all three colour channels are below 160. Black smoothed evenly over two white
// rows gives about 128 and still counts, while B's blue #0000a0 has one channel at exactly 160 and
// does not. Points outside the picture are not dark, which lets inkOnRow ask for row -1.
bool darkAt(const platform::Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
    const std::uint32_t c = p.at(x, y);
    return (c & 0xFF) < 160 && ((c >> 8) & 0xFF) < 160 && ((c >> 16) & 0xFF) < 160;
}

// Ink on the row, or on the one above it: a line of one screen pixel that
// lies on the boundary of two pixels is smoothed over both.
bool inkOnRow(const platform::Picture& p, int x, int y) { return darkAt(p, x, y) || darkAt(p, x, y - 1); }

// Two points and the line through them, the names shown: A on (250, 150) and
// B on (375, 150) of a 500 × 300 window, as in cli-good.vek.
const char* const namedFile =
    "window(-2,2,-1,1);\r\n"
    "\"A\"(showname)=point(0,0);\r\n"
    "\"B\"(color:blue,showname)=point(1,0);\r\n"
    "\"g\"()=line(A,B);\r\n";

class Export : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        fileName.assign("");
        char name[] = "/tmp/vek-export-XXXXXX";
        dir = mkdtemp(name);
        named = dir / "named.vek";
        writeFile(named, namedFile);
    }
    void TearDown() override {
        fileName.assign("");
        fs::remove_all(dir);
    }
    DocumentScope fresh;
    fs::path dir, named;
};

// ---------------------------------------------------------------------------

TEST(PictureFormat, ChosenByTheExtensionInAnyCase) {
    const struct {
        const char* name;
        PictureFormat format;
    } cases[] = {
        {"a.png", PictureFormat::Png},     {"a.PNG", PictureFormat::Png},   {"b.svg", PictureFormat::Svg},
        {"b.SvG", PictureFormat::Svg},     {"c.pdf", PictureFormat::Pdf},   {"/x.y/c.Pdf", PictureFormat::Pdf},
        {"t.tex", PictureFormat::Tikz},    {"t.TeX", PictureFormat::Tikz},
        {"d.jpg", PictureFormat::Unknown}, {"png", PictureFormat::Unknown}, {".png", PictureFormat::Unknown},
        {"e.pdf.txt", PictureFormat::Unknown}, {"", PictureFormat::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(pictureFormatOf(c.name), c.format) << c.name;
}

TEST_F(Export, SvgHasTheLinesWhereTheWindowHasThemAndTheNamesAsText) {
    const fs::path svgFile = dir / "named.svg";
    std::string err;
    ASSERT_EQ(commandLine({"--export", svgFile.string(), named.string()}, &err), 0) << err;
    const Svg svg = parseSvg(readFile(svgFile));
    // The window's size at the screen's 96 pixels per inch, drawn four times finer.
    EXPECT_EQ(svg.width, "132.292mm");
    EXPECT_EQ(svg.height, "79.375mm");
    // 500 / 96 × 25.4 gives the 132.292 mm and 300 / 96 × 25.4 the 79.375 mm, while the inner
    // units are 500 × 4 = 2000 and 300 × 4 = 1200. A window position is therefore multiplied by 4
    // to find it in the SVG.
    EXPECT_EQ(svg.viewBox, "0 0 2000 1200");
    // The line g across the picture (the ends a little beyond its edges).
    EXPECT_TRUE(hasLine(svg, {-64, 600, 2064, 600, "#000000"}));
    // A's square mark, 4 pixels out; B's in its colour.
    EXPECT_TRUE(hasLine(svg, {984, 584, 1016, 584, "#000000"}));
    // A at (250, 150) becomes (1000, 600), and 4 pixels become 16 units, so its mark spans 984 to
    // 1016 and 584 to 616. B at x = 375 becomes 1500, with its upper edge from 1484 to 1516.
    EXPECT_TRUE(hasLine(svg, {1016, 584, 1016, 616, "#000000"}));
    EXPECT_TRUE(hasLine(svg, {1484, 584, 1516, 584, "#0000a0"}));
    // The names are text beside their points, not outlines.
    ASSERT_TRUE(hasText(svg, "A"));
    ASSERT_TRUE(hasText(svg, "B"));
    // Every text other than "A" is held to B's position, so a name shown by mistake, such as that
    // of g, would most likely fail here. The limits of 100 and 60 units are 25 and 15 window
    // pixels.
    for (const SvgText& t : svg.texts) {
        const int x = t.text == "A" ? 1000 : 1500;
        EXPECT_GT(t.x, x) << t.text;
        EXPECT_LT(t.x, x + 100) << t.text;
        EXPECT_NEAR(t.y, 600, 60) << t.text;
    }
}

TEST_F(Export, SvgStaysXmlForNamesWithCharactersXmlCannotHold) {
    // xmllint is libxml2's reader: it refuses what an XML tool refuses.
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is missing (scripts/deps.sh tests)";
    const fs::path vek = dir / "zeichen.vek", svgFile = dir / "zeichen.svg";
    writeFile(vek, "window(-1,1,-1,1);\r\n"
                   "\"A\x01<&>\"(showname)=point(0,0);\r\n"
                   "\"B\x1f\x0b\x7f\"(showname)=point(0.5,0.5);\r\n"
                   "\"D\xef\xbf\xbe\xef\xbf\xbf\xef\xbf\xbd\"(showname)=point(-0.5,0.5);\r\n");
    std::string err;
    ASSERT_EQ(commandLine({"--export", svgFile.string(), vek.string()}, &err), 0) << err;
    EXPECT_EQ(std::system(("xmllint --noout " + quoted(svgFile) + " 2>&1").c_str()), 0) << readFile(svgFile);
    // What XML cannot hold becomes the replacement character; the rest stays as it was.
    const Svg svg = parseSvg(readFile(svgFile));
    EXPECT_TRUE(hasText(svg, "A\xef\xbf\xbd&lt;&amp;&gt;"));
    EXPECT_TRUE(hasText(svg, "B\xef\xbf\xbd\xef\xbf\xbd\x7f"));
    EXPECT_TRUE(hasText(svg, "D\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"));
}

TEST_F(Export, PdfPageHasTheWindowsSizeAndTheLineInItsPlace) {
    const fs::path pdf = dir / "named.PDF";  // the extension in any case
    std::string err;
    ASSERT_EQ(commandLine({"--export", pdf.string(), named.string()}, &err), 0) << err;
    const std::string info = run("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    // The newline belongs to the pattern, since a bare 1 would also match 10 or 12 pages.
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    // A point is 1/72 inch, so 500 × 72 / 96 = 375 and 300 × 72 / 96 = 225.
    EXPECT_NE(info.find("Page size:       375 x 225 pts"), std::string::npos) << info;
    EXPECT_EQ(run("pdftotext -q " + quoted(pdf) + " - 2>/dev/null").find('A') != std::string::npos, true);

    // Seen at the screen's resolution, the page is the window again.
    run("pdftoppm -q -png -r 96 -singlefile " + quoted(pdf) + " " + quoted(dir / "page"));
    // With -singlefile the tool adds no page number, so the result is page.png. At 96 pixels per
    // inch the 375 × 225 points become 500 × 300 pixels again.
    platform::Picture page;
    ASSERT_TRUE(platform::readPicture((dir / "page.png").string().c_str(), page));
    ASSERT_EQ(page.width, 500);
    ASSERT_EQ(page.height, 300);
    // These columns keep clear of both marks, so the line alone may leave ink, and the rows ten
    // above and below must be empty.
    for (int x : {5, 100, 200, 450, 495}) {
        EXPECT_TRUE(inkOnRow(page, x, 150)) << x;
        EXPECT_FALSE(inkOnRow(page, x, 140)) << x;
        EXPECT_FALSE(inkOnRow(page, x, 160)) << x;
    }
    EXPECT_FALSE(inkOnRow(page, 100, 100));
    // A's mark: its upper edge 4 pixels above the line.
    EXPECT_TRUE(inkOnRow(page, 250, 146));
    // Column 230 lies outside the mark, which covers 246 to 254, so the ink found at 250 is the
    // mark's edge and not a line across the page.
    EXPECT_FALSE(inkOnRow(page, 230, 146));
}

// Measurements are text in the vector pictures, in their German form.
TEST_F(Export, MeasurementsAreTextInSvgAndPdf) {
    const fs::path file = dir / "measured.vek";
    std::ofstream(file) << "window(-1,5,-1,3);\n\"A\"()=point(0,0);\n\"B\"()=point(4,0);\n"
                           "\"c\"()=segment(\"A\",\"B\");\n\"k\"()=circle(\"A\",\"B\");\n"
                           "\"m1\"()=length(\"c\");\n\"m2\"()=area(\"k\");\n\"m3\"()=coordinates(\"B\");\n";
    const fs::path svgFile = dir / "measured.svg", pdf = dir / "measured.pdf";
    std::string err;
    ASSERT_EQ(commandLine({"--export", svgFile.string(), file.string()}, &err), 0) << err;
    ASSERT_EQ(commandLine({"--export", pdf.string(), file.string()}, &err), 0) << err;
    const Svg svg = parseSvg(readFile(svgFile));
    for (const char* label : {"|AB| = 4", "A = 50,27", "B(4 | 0)"}) EXPECT_TRUE(hasText(svg, label)) << label;
    const std::string text = run("pdftotext -q " + quoted(pdf) + " - 2>/dev/null");
    EXPECT_NE(text.find("|AB| = 4"), std::string::npos) << text;
    EXPECT_NE(text.find("A = 50,27"), std::string::npos) << text;
}

// A line's width and style reach the vector picture as the pen's: three
// screen pixels are twelve units, the dashes Qt's own.
TEST_F(Export, LineWidthAndStyleAreThePensInTheSvg) {
    const fs::path styled = dir / "styled.vek", svgFile = dir / "styled.svg";
    writeFile(styled, "window(-2,2,-1,1);\r\n\"A\"(hidden)=point(-1,0);\r\n\"B\"(hidden)=point(1,0);\r\n"
                      "\"s\"(width:thick,style:dashed)=segment(\"A\",\"B\");\r\n"
                      "\"k\"(width:middle,style:dotted)=circle(\"A\",\"B\");\r\n");
    ASSERT_EQ(commandLine({"--export", svgFile.string(), styled.string()}), 0);
    const std::string svg = readFile(svgFile);
    EXPECT_NE(svg.find("stroke-width=\"12\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-width=\"8\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"48,24\""), std::string::npos) << "dashes of 4 and gaps of 2 widths";
    EXPECT_NE(svg.find("stroke-dasharray=\"8,16\""), std::string::npos) << "dots of 1 and gaps of 2 widths";
}

// The SVG's device units are 384 to the inch: four per pixel of 96.
constexpr double svgUnitsPerPoint = 384.0 / 72;

// Names are 10 pt and the markers a fixed size, however large the window.
TEST_F(Export, NamesAndMarkersKeepTheirSizeWhateverTheWindowsSize) {
    for (const char* size : {"500x300", "1280x1000", "200x600"}) {
        const fs::path svgFile = dir / (std::string(size) + ".svg");
        ASSERT_EQ(commandLine({"--export", svgFile.string(), "--size", size, named.string()}), 0) << size;
        const Svg svg = parseSvg(readFile(svgFile));
        ASSERT_EQ(svg.texts.size(), 2u) << size;
        for (const SvgText& t : svg.texts) EXPECT_NEAR(t.size / svgUnitsPerPoint, 10, 0.3) << size << " " << t.text;
        // A's square: 4 pixels of 96 to the inch on either side (16 units).
        int shortest = 1 << 30;
        for (const SvgLine& l : svg.lines)
            if (l.stroke == "#000000") shortest = std::min(shortest, std::abs(l.x2 - l.x1) + std::abs(l.y2 - l.y1));
        EXPECT_EQ(shortest, 32) << size;
    }
}

// At a true scale the page is the view's part of the plane in centimetres:
// the window shows 4 × 2.4 units, A and B lie one unit apart.
TEST_F(Export, AtATrueScaleOneUnitIsTheGivenCentimetres) {
    for (const char* scale : {"1", "2.5"}) {
        const double cm = std::atof(scale);
        const fs::path svgFile = dir / (std::string("massstab-") + scale + ".svg");
        std::string err;
        ASSERT_EQ(commandLine({"--export", svgFile.string(), "--scale", scale, named.string()}, &err), 0) << err;
        const Svg svg = parseSvg(readFile(svgFile));
        EXPECT_NEAR(std::atof(svg.width.c_str()), 40 * cm, 0.1) << scale;
        EXPECT_NEAR(std::atof(svg.height.c_str()), 24 * cm, 0.1) << scale;
        // The names stand at the same place beside their points: one unit apart.
        int a = 0, b = 0;
        for (const SvgText& t : svg.texts) (t.text == "A" ? a : b) = t.x;
        EXPECT_NEAR((b - a) / (384 / 2.54), cm, 0.02) << scale;
    }
    // A view of a kilometre at 1 cm per unit is a page of ten metres, drawn
    // coarser but at the scale, the names still 10 pt.
    const fs::path wide = dir / "weit.vek", wideSvg = dir / "weit.svg";
    writeFile(wide, "window(-500,500,-300,300);\r\n\"A\"(showname)=point(0,0);\r\n\"B\"(showname)=point(100,0);\r\n");
    ASSERT_EQ(commandLine({"--export", wideSvg.string(), "--scale", "1", wide.string()}), 0);
    const Svg big = parseSvg(readFile(wideSvg));
    EXPECT_NEAR(std::atof(big.width.c_str()), 10000, 5);
    ASSERT_EQ(big.texts.size(), 2u);
    // A to B: a metre of the page's width, whatever its units.
    const double unitsWide = std::atof(big.viewBox.c_str() + big.viewBox.find(' ', big.viewBox.find(' ') + 1));
    EXPECT_NEAR((big.texts[1].x - big.texts[0].x) / unitsWide * 10, 1, 0.01);
    EXPECT_NEAR(big.texts[0].size / unitsWide * 10000 / 25.4 * 72, 10, 0.6) << "10 pt";
    // The PDF gets the same page, in points.
    const fs::path pdf = dir / "massstab.pdf";
    ASSERT_EQ(commandLine({"--export", pdf.string(), "--scale", "1", named.string()}), 0);
    double w = 0, h = 0;
    const std::string info = run("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    const auto at = info.find("Page size:");
    ASSERT_NE(at, std::string::npos);
    std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h);
    EXPECT_NEAR(w, 40 / 25.4 * 72, 1) << info;
    EXPECT_NEAR(h, 24 / 25.4 * 72, 1) << info;
}

// The midpoint of Q and a point D running round a circle: its curve is the
// circle of radius 0.4 about (0.2, 0), all else hidden. 500 device units a
// world unit: the centre at (1100, 600), the radius 200.
const char* const curveFile =
    "window(-2,2,-1,1);\r\n"
    "\"M\"(hidden)=point(0,0);\r\n"
    "\"R\"(hidden)=point(0.8,0);\r\n"
    "\"k\"(hidden)=circle(M,R);\r\n"
    "\"D\"(hidden)=pointon(k,0,0.8);\r\n"
    "\"Q\"(hidden)=point(0.4,0);\r\n"
    "\"P\"(hidden)=middle(D,Q);\r\n"
    "\"c\"()=locuscurve(P,D);\r\n";

TEST_F(Export, ALocusCurveIsOnePathInSvgAndDrawnInPdf) {
    const fs::path source = dir / "curve.vek", svgFile = dir / "curve.svg", pdf = dir / "curve.pdf";
    writeFile(source, curveFile);
    std::string err;
    ASSERT_EQ(commandLine({"--export", svgFile.string(), source.string()}, &err), 0) << err;
    const std::string svg = readFile(svgFile);
    const std::size_t at = svg.find("<path");
    ASSERT_NE(at, std::string::npos) << svg;
    EXPECT_EQ(svg.find("<path", at + 1), std::string::npos) << "one path";
    EXPECT_EQ(svg.find("<polyline"), std::string::npos) << "no line of its own";
    const std::string d = attribute(svg, at, "d");
    int vertices = 0;
    for (std::size_t i = 0; i < d.size();) {
        const std::size_t start = d.find_first_of("-0123456789", i);
        if (start == std::string::npos) break;
        char* end;
        const double x = std::strtod(d.c_str() + start, &end);
        const double y = std::strtod(end + 1, &end);
        i = std::size_t(end - d.c_str());
        EXPECT_NEAR(std::hypot(x - 1100, y - 600), 200, 4) << x << "," << y;
        ++vertices;
    }
    EXPECT_GT(vertices, 100);

    ASSERT_EQ(commandLine({"--export", pdf.string(), source.string()}, &err), 0) << err;
    run("pdftoppm -q -png -r 96 -singlefile " + quoted(pdf) + " " + quoted(dir / "page"));
    platform::Picture page;
    ASSERT_TRUE(platform::readPicture((dir / "page.png").string().c_str(), page));
    // On the window's scale: the centre at (275, 150), the radius 50.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * 3.14159265358979 / 180;
        const int x = int(275 + 50 * std::cos(a)), y = int(150 - 50 * std::sin(a));
        bool ink = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) ink = ink || darkAt(page, x + dx, y + dy);
        EXPECT_TRUE(ink) << degrees;
    }
    EXPECT_FALSE(darkAt(page, 275, 150));
    EXPECT_FALSE(darkAt(page, 275, 125));
}

TEST_F(Export, PngIsTheRasterPictureAndAnUnknownExtensionIsAUsageError) {
    const fs::path png = dir / "named.png";
    ASSERT_EQ(commandLine({"--export", png.string(), "--size", "200x100", named.string()}), 0);
    platform::Picture picture;
    ASSERT_TRUE(platform::readPicture(png.string().c_str(), picture));
    EXPECT_EQ(picture.width, 200);
    EXPECT_EQ(picture.height, 100);
    EXPECT_EQ(readFile(png).compare(1, 3, "PNG"), 0);

    for (const char* name : {"named.jpg", "named", "named.svg.bak"}) {
        std::string err;
        EXPECT_EQ(commandLine({"--export", (dir / name).string(), named.string()}, &err), 2) << name;
        EXPECT_EQ(err.rfind((dir / name).string() + ": Endung wählt kein Format (.png, .svg, .pdf, .tex)\nAufruf:", 0), 0u)
            << err;
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
}

TEST_F(Export, AFailedWriteKeepsTheOldFileAndReportsIt) {
    for (const char* name : {"old.svg", "old.pdf", "old.png"}) {
        const fs::path f = dir / name;
        writeFile(f, "old picture");
        // The previous function is kept and put back before the checks, so that only this one
        // export meets the failing sync.
        const platform::SyncFunction sync = platform::setSyncFunction(failingSync);
        std::string err;
        const int status = commandLine({"--export", f.string(), named.string()}, &err);
        platform::setSyncFunction(sync);
        EXPECT_EQ(status, 2) << name;
        EXPECT_EQ(err, "Schreibfehler auf " + f.string() + "\n") << name;
        EXPECT_EQ(readFile(f), "old picture") << name;
    }
    // The four are named.vek and the three old pictures. A temporary file left by a failed write
    // would raise the number.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);  // nothing left over
}

// ---------------------------------------------------------------------------
// The menu command in the started program.

using ExportCommand = LineInWindow;

TEST_F(ExportCommand, SitsInTheFileMenuBeforeThePrinterGroup) {
    const auto& file = findMenuResource("MENU")->popups.front();
    ASSERT_EQ(std::string(file.text), "&Datei");
    // An index of -1 means not found. Should item 106 be missing, the last check still fails,
    // because separatorAt + 1 is never below 0.
    int exportAt = -1, separatorAt = -1, setupAt = -1;
    for (int i = 0; i < int(file.items.size()); ++i) {
        const MenuItemTemplate& item = file.items[i];
        if (item.kind == MENU_ITEM && item.command == 1005) {
            exportAt = i;
            EXPECT_EQ(std::string(item.text), "&Exportieren ...");
        }
        if (item.kind == MENU_ITEM && item.command == 106) setupAt = i;
        // The separator index moves on until item 106 is met, so it ends at the last separator
        // before that item and ignores those after it.
        if (item.kind == MENU_SEPARATOR && setupAt < 0) separatorAt = i;
    }
    EXPECT_GT(exportAt, 0);
    EXPECT_LT(exportAt, separatorAt);
    EXPECT_EQ(separatorAt + 1, setupAt);
}

TEST_F(ExportCommand, WritesTheChosenFormatOfWhatTheWindowShows) {
    automation::answerNextFileDialog((dir / "bild.svg").string());
    command(1005);
    const automation::FileDialogRecord* dialog = automation::lastFileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->saveMode);
    EXPECT_EQ(dialog->title, "Bild exportieren");
    EXPECT_EQ(dialog->pattern, "PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf);;TikZ-Bild für LaTeX (*.tex)");
    const Svg svg = parseSvg(readFile(dir / "bild.svg"));
    EXPECT_TRUE(hasLine(svg, {-64, 600, 2064, 600, "#000000"}));
    EXPECT_EQ(doc().objects.changed, 0);

    // Without an extension the first filter's is taken.
    automation::answerNextFileDialog((dir / "bild").string());
    command(1005);
    EXPECT_TRUE(fs::exists(dir / "bild.png"));

    automation::answerNextFileDialog((dir / "bild.pdf").string());
    command(1005);
    EXPECT_EQ(readFile(dir / "bild.pdf").rfind("%PDF", 0), 0u);
}

TEST_F(ExportCommand, ShowsTheStepModesPicture) {
    doc().objects.steps = 2;  // the points, not yet the line
    automation::answerNextFileDialog((dir / "schritt.svg").string());
    command(1005);
    const Svg svg = parseSvg(readFile(dir / "schritt.svg"));
    EXPECT_FALSE(hasLine(svg, {-64, 600, 2064, 600, "#000000"}));
    EXPECT_TRUE(hasLine(svg, {984, 584, 1016, 584, "#000000"}));
}

// The grid lies under the construction in the window, and so in the picture.
TEST_F(ExportCommand, ThePictureHasTheGridWhenTheWindowShowsIt) {
    for (const std::int16_t shown : {0, 1}) {
        doc().grid.shown = shown;
        const fs::path png = dir / (shown ? "gitter.png" : "ohne.png");
        automation::answerNextFileDialog(png.string());
        command(1005);
        platform::Picture p;
        ASSERT_TRUE(platform::readPicture(png.c_str(), p));
        // The y axis, well away from the line and the points' names.
        const std::uint32_t axis = p.at(250, 40);
        EXPECT_EQ(axis & 0xFFFFFF, shown ? 0x646464u : 0xFFFFFFu) << std::hex << axis;
    }
}

struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

std::vector<PdfWord> pdfWords(const fs::path& pdf) {
    const std::string html = run("pdftotext -q -bbox " + quoted(pdf) + " - 2>/dev/null");
    std::vector<PdfWord> found;
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        PdfWord w{};
        const auto close = html.find('>', at), end = html.find("</word>", at);
        if (close == std::string::npos || end == std::string::npos) break;
        std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.xMin,
                    &w.yMin, &w.xMax, &w.yMax);
        w.text = html.substr(close + 1, end - close - 1);
        found.push_back(w);
    }
    return found;
}

// With the grid and its axes on, the solid lines' numbers stand along the
// axes, as German writes them; on a dense grid some are left out, and no
// two ever overlap. The grid dialog's box switches them off.
TEST_F(ExportCommand, AxisNumbersAtTheSolidLinesNeverOverlap) {
    doc().grid.shown = 1;
    const struct {
        double spacing, fine;
        std::vector<std::string> expected;
    } cases[] = {
        {0.5, 0.05, {"-1,5", "-1", "-0,5", "0,5", "1", "1,5"}},  // x from -2 to 2, y from -1.2 to 1.2
        {0.1, 0.02, {}},                                         // denser than the numbers are wide
    };
    for (const auto& c : cases) {
        doc().grid.spacing = c.spacing;
        doc().grid.fineSpacing = c.fine;
        const fs::path pdf = dir / ("achsen-" + std::to_string(c.spacing) + ".pdf");
        automation::answerNextFileDialog(pdf.string());
        command(1005);
        std::vector<PdfWord> numbers;
        for (const PdfWord& w : pdfWords(pdf))
            if (w.text != "A" && w.text != "B" && w.text != "g") numbers.push_back(w);
        for (const std::string& e : c.expected) {
            int seen = 0;
            for (const PdfWord& w : numbers) seen += w.text == e;
            EXPECT_GE(seen, 1) << e << " at spacing " << c.spacing;
        }
        EXPECT_GT(numbers.size(), 4u) << c.spacing;
        if (c.spacing < 0.2) EXPECT_LT(numbers.size(), 40u + 24u) << "every line numbered despite the crowd";
        for (std::size_t i = 0; i < numbers.size(); ++i)
            for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                const PdfWord &a = numbers[i], &b = numbers[j];
                const bool apart = a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
                EXPECT_TRUE(apart) << a.text << " and " << b.text << " overlap at spacing " << c.spacing;
            }
    }
    doc().grid.spacing = 1;
    doc().grid.fineSpacing = 0.1;
    automation::onNextDialog([](platform::Handle d) {
        platform::user::click(d, 104);
        platform::user::click(d, 1);
    });
    command(7019);
    EXPECT_EQ(doc().grid.numbers, 0);
    const fs::path pdf = dir / "ohne-zahlen.pdf";
    automation::answerNextFileDialog(pdf.string());
    command(1005);
    for (const PdfWord& w : pdfWords(pdf)) EXPECT_TRUE(w.text == "A" || w.text == "B" || w.text == "g") << w.text;
    doc().grid.shown = 0;
    doc().grid.numbers = 1;
}

TEST_F(ExportCommand, AnUnknownExtensionOrAFailedWriteIsReported) {
    automation::answerNextFileDialog((dir / "bild.gif").string());
    automation::answerNextMessageBox(ANSWER_YES);
    command(1005);
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_EQ(automation::lastMessageBox()->text,
              "Unbekanntes Bildformat:\n" + (dir / "bild.gif").string() + "\nBitte wählen Sie .png, .svg, .pdf oder .tex!");
    EXPECT_FALSE(fs::exists(dir / "bild.gif"));

    writeFile(dir / "alt.pdf", "old");
    automation::answerNextFileDialog((dir / "alt.pdf").string());
    automation::answerNextMessageBox(ANSWER_YES);  // replace the file?
    automation::answerNextMessageBox(ANSWER_YES);  // the write failed
    const platform::SyncFunction sync = platform::setSyncFunction(failingSync);
    command(1005);
    platform::setSyncFunction(sync);
    EXPECT_EQ(automation::lastMessageBox()->text, "Schreibfehler auf\n" + (dir / "alt.pdf").string());
    EXPECT_EQ(readFile(dir / "alt.pdf"), "old");
}

}  // namespace
