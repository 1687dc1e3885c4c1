// A polygon's light fill in the exported PNG, SVG and PDF: a quarter of its
// colour's light shade over the white, its outline in the colour.
#include "OutputFiles.h"
#include "ui/platform/PlatformImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace outputFiles;

namespace {

// The square from (-1, -0.5) to (0, 0.5) of a 500 × 300 window showing
// (-2, 2) × (-1, 1): pixels 125 to 250 across, 75 to 225 down.
const char* const squareFile =
    "window(-2,2,-1,1);\r\n"
    "\"A\"()=point(-1,-0.5);\r\n\"B\"()=point(0,-0.5);\r\n\"C\"()=point(0,0.5);\r\n\"D\"()=point(-1,0.5);\r\n"
    "\"v\"()=polygon(\"A\",\"B\",\"C\",\"D\");\r\n";

// White (255) under a quarter of black's light shade (128): 223.
void expectFilled(const platform::Picture& p, int tolerance) {
    for (int x : {140, 190, 235})
        for (int y : {100, 150, 200}) {
            const std::uint32_t c = p.at(x, y);
            EXPECT_NEAR(int(c & 0xFF), 223, tolerance) << x << "," << y;
            EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF) << "grey";
        }
    EXPECT_EQ(p.at(300, 150) & 0xFFFFFF, 0xFFFFFFu) << "outside";
    EXPECT_EQ(p.at(100, 150) & 0xFFFFFF, 0xFFFFFFu) << "outside";
}

class PolygonExport : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/vek-polygon-export-XXXXXX";
        dir = mkdtemp(name);
        writeFile(dir / "square.vek", squareFile);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(PolygonExport, FilledLightlyInEveryFormat) {
    const fs::path file = dir / "square.vek";
    std::string err;
    ASSERT_EQ(commandLine({"--export", (dir / "s.png").string(), file.string()}, &err), 0) << err;
    platform::Picture png;
    ASSERT_TRUE(platform::readPicture((dir / "s.png").c_str(), png));
    ASSERT_EQ(png.width, 500);
    expectFilled(png, 0);

    ASSERT_EQ(commandLine({"--export", (dir / "s.pdf").string(), file.string()}, &err), 0) << err;
    run("pdftoppm -q -png -r 96 -singlefile " + quoted(dir / "s.pdf") + " " + quoted(dir / "page"));
    platform::Picture page;
    ASSERT_TRUE(platform::readPicture((dir / "page.png").c_str(), page));
    ASSERT_EQ(page.width, 500);
    expectFilled(page, 2);

    ASSERT_EQ(commandLine({"--export", (dir / "s.svg").string(), file.string()}, &err), 0) << err;
    const std::string svg = readFile(dir / "s.svg");
    EXPECT_NE(svg.find("fill=\"#808080\""), std::string::npos);
    EXPECT_NE(svg.find("fill-opacity=\"0.25"), std::string::npos) << svg.substr(0, 2000);
}

}  // namespace
