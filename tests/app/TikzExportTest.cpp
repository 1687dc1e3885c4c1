// The TikZ picture, compiled by pdflatex and laid over the PDF export.
#include "OutputFiles.h"

#include "ui/platform/PlatformImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace outputFiles;

namespace {

// A triangle with its circumcircle, a circle drawn as arcs at its points,
// coloured lines, a dashed polygon with its light fill and names with
// characters TeX takes for its own.
const char* const construction =
    "window(-6,6,-4.3,2.9);\r\n"
    "\"A\"(showname)=point(-3,-2);\r\n"
    "\"B\"(showname)=point(3,-2);\r\n"
    "\"C_1 & 50%\"(showname)=point(1,2.5);\r\n"
    "\"c\"()=segment(\"A\",\"B\");\r\n"
    "\"a\"()=segment(\"B\",\"C_1 & 50%\");\r\n"
    "\"b\"(color:red)=segment(\"C_1 & 50%\",\"A\");\r\n"
    "\"Mc\"(hidden)=middle(\"A\",\"B\");\r\n"
    "\"Hc\"(hidden),\"mc\"(color:green)=rectangular(\"Mc\",\"c\");\r\n"
    "\"k\"(color:blue,showname)=circle(\"Mc\",\"A\");\r\n"
    "\"Grün\"(showname)=point(-5,2);\r\n"
    "\"l\"(uncomplete)=circle(\"Grün\",\"Mc\");\r\n"
    "\"v\"(color:green,style:dashed)=polygon(\"A\",\"Grün\",\"Mc\");\r\n";

class TikzExport : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        char name[] = "/tmp/vek-tikz-XXXXXX";
        dir = mkdtemp(name);
        file = dir / "umkreis.vek";
        writeFile(file, construction);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Compiles NAME.tex in the folder into NAME.pdf; pdflatex's log on failure.
    std::string compile(const std::string& name) {
        const std::string log = run("cd " + quoted(dir) + " && pdflatex -interaction=nonstopmode -halt-on-error " +
                                    name + ".tex 2>&1");
        return fs::exists(dir / (name + ".pdf")) ? "" : (log.empty() ? "pdflatex did not run" : log);
    }
    platform::Picture render(const std::string& pdf) {
        run("pdftoppm -q -png -r 96 -singlefile " + quoted(dir / pdf) + " " + quoted(dir / (pdf + "-page")));
        platform::Picture p;
        platform::readPicture((dir / (pdf + "-page.png")).string().c_str(), p);
        return p;
    }
    DocumentScope fresh;
    fs::path dir, file;
};

bool dark(const platform::Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
    const std::uint32_t c = p.at(x, y);
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 200;
}

// The share of a's ink that b has within reach pixels, and a's ink in pixels.
double inkCovered(const platform::Picture& a, const platform::Picture& b, int reach, int& ink) {
    int covered = 0;
    ink = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!dark(a, x, y)) continue;
            ++ink;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) near = dark(b, x + dx, y + dy);
            covered += near;
        }
    return ink ? double(covered) / ink : 0;
}

double pageWidthPoints(const fs::path& pdf) {
    const std::string info = run("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    const auto at = info.find("Page size:");
    double w = 0, h = 0;
    if (at != std::string::npos) std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h);
    return w;
}

// The compiled picture is the PDF export again: every line, circle, arc and
// name lies where the PDF has it, to a pixel or two at the screen's
// resolution (the names are set in TeX's own font). Shifted by three pixels
// the same comparison fails.
TEST_F(TikzExport, CompilesAndCoversThePdfExport) {
    std::string err;
    ASSERT_EQ(commandLine({"--export", (dir / "bild.tex").string(), "--size", "640x480", file.string()}, &err), 0) << err;
    ASSERT_EQ(commandLine({"--export", (dir / "bild.pdf").string(), "--size", "640x480", file.string()}, &err), 0) << err;
    const std::string tex = readFile(dir / "bild.tex");
    EXPECT_NE(tex.find("\\begin{tikzpicture}"), std::string::npos);
    ASSERT_EQ(compile("bild"), "");
    EXPECT_EQ(pdfPages(dir / "bild.pdf"), 1);
    EXPECT_NEAR(pageWidthPoints(dir / "bild.pdf"), 480, 0.5);  // 640 pixels of 96 to the inch

    // The names are text (TeX's accents and underscore are marks of their own to pdftotext).
    const std::string text = run("pdftotext -q " + quoted(dir / "bild.pdf") + " - 2>/dev/null");
    for (const char* name : {"A", "B", "C", "& 50%", "Gr", "k"}) EXPECT_NE(text.find(name), std::string::npos) << name;

    // The export is written again under another name: bild.pdf is now TeX's.
    ASSERT_EQ(commandLine({"--export", (dir / "export.pdf").string(), "--size", "640x480", file.string()}), 0);
    const platform::Picture tikz = render("bild.pdf"), pdf = render("export.pdf");
    ASSERT_EQ(tikz.width, pdf.width);
    ASSERT_EQ(tikz.height, pdf.height);
    int ink = 0;
    EXPECT_GT(inkCovered(pdf, tikz, 2, ink), 0.97);
    EXPECT_GT(ink, 2000) << "the picture is all but empty";
    EXPECT_GT(inkCovered(tikz, pdf, 2, ink), 0.97);

    platform::Picture shifted = pdf;
    for (int y = 0; y < pdf.height; ++y)
        for (int x = 0; x < pdf.width; ++x) shifted.pixels[std::size_t(y) * pdf.width + x] =
                x >= 3 && y >= 3 ? pdf.at(x - 3, y - 3) : 0xFFFFFFu;
    EXPECT_LT(inkCovered(shifted, tikz, 2, ink), 0.9) << "the comparison would not see a misplacement";
}

// At a true scale the TikZ page is the PDF's: the view's 12 units at 1 cm.
TEST_F(TikzExport, TakesTheScale) {
    ASSERT_EQ(commandLine({"--export", (dir / "massstab.tex").string(), "--scale", "1", file.string()}), 0);
    ASSERT_EQ(compile("massstab"), "");
    EXPECT_NEAR(pageWidthPoints(dir / "massstab.pdf"), 120 / 25.4 * 72, 0.5);
}

}  // namespace
