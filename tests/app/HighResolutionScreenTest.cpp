// The program on a screen of scale 2 (QT_SCALE_FACTOR=2), in a process of
// its own: the platform's scale is fixed when the application starts.
#include "ProgramFixture.h"
#include "ShownPixels.h"
#include "app/CursorResources.h"
#include "model/Document.h"
#include "model/Pointprim.h"
#include "tools/ProgramState.h"
#include "ui/platform/PixelArt.h"
#include "ui/platform/PlatformCursor.h"
#include "ui/platform/Surface.h"
#include "ui/platform/WindowDetail.h"

#include <QCursor>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool inChild() { return std::getenv("VEK_SCALE_TWO_CHILD") != nullptr; }

class ScaleTwoProgram : public StartedProgram {
protected:
    static void SetUpTestSuite() {
        if (inChild()) StartedProgram::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        if (inChild()) StartedProgram::TearDownTestSuite();
    }
    void SetUp() override {
        if (!inChild()) GTEST_SKIP() << "runs in the process HighResolutionScreen starts";
        StartedProgram::SetUp();
    }
    void TearDown() override {
        if (inChild()) StartedProgram::TearDown();
    }
};

TEST_F(ScaleTwoProgram, DrawsAtTheScreensPixelsAndClicksStayLogical) {
    ASSERT_EQ(platform::detail::screenScale(), 2);
    EXPECT_EQ(platform::windowPixelRatio(mainWindow.handle), 2);
    ASSERT_TRUE(offscreenPicture);
    EXPECT_EQ(offscreenPicture->width, 2 * mainWindow.width);
    EXPECT_EQ(offscreenPicture->height, 2 * mainWindow.height);
    EXPECT_EQ(offscreenPicture->pixelStep, 2);

    // A click at a logical position makes a point there; the picture shows
    // its marker around twice that position, two pixels thick.
    const int x = 120, y = 90;
    double wx, wy;
    mainWindow.toWorld(x, y, wx, wy);
    platform::sendMessage(mainWindow.handle, platform::MSG_LBUTTONDOWN, 0, platform::makeLParam(x, y));
    platform::sendMessage(mainWindow.handle, platform::MSG_LBUTTONUP, 0, platform::makeLParam(x, y));
    ASSERT_EQ(doc().objects.count(), 1);
    auto* p = static_cast<Pointprim*>(doc().objects.tail);
    EXPECT_DOUBLE_EQ(p->x, wx);
    EXPECT_DOUBLE_EQ(p->y, wy);
    doc().objects.drawAll(*offscreenPicture);
    int inked = 0;
    for (int Y = 2 * y - 12; Y <= 2 * y + 12; ++Y)
        for (int X = 2 * x - 12; X <= 2 * x + 12; ++X) inked += offscreenPicture->pixel(X, Y) != systemWindowColor;
    EXPECT_GT(inked, 60);  // a 9 × 9 outline at scale 1 has 32 pixels
    // Picking stays within four logical pixels.
    mainWindow.toWorld(x + 3, y, wx, wy);
    EXPECT_EQ(doc().objects.pickAt(wx, wy, nullptr, 0, true).size(), 1u);
    mainWindow.toWorld(x + 6, y, wx, wy);
    EXPECT_EQ(doc().objects.pickAt(wx, wy, nullptr, 0, true).size(), 0u);

    // Cursors come at the screen's pixels, the hot spot where it was.
    const CursorResource& pen = programCursors().front();
    const char* rows[32];
    for (int i = 0; i < 32; ++i) rows[i] = pen.rows[i];
    const platform::Handle cursor = platform::createCursor(rows, 32, 32, pen.hotX, pen.hotY);
    QWidget* client = platform::detail::clientWidget(mainWindow.handle);
    ASSERT_TRUE(client);
    platform::detail::setCursorTarget(client);
    const platform::Handle before = platform::setCursor(cursor);
    const QPixmap shown = client->cursor().pixmap();
    EXPECT_EQ(shown.width(), 64);
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(client->cursor().hotSpot(), QPoint(pen.hotX, pen.hotY));
    platform::setCursor(before);
}

TEST_F(ScaleTwoProgram, ADragStepThatChangesAPartEqualsAWholeRedraw) {
    shownPixels::dragStepsEqualWholeRedraws();
}

// Starts the test binary again at scale 2 with only the suite above.
TEST(HighResolutionScreen, ProgramAtScaleTwo) {
    if (inChild()) GTEST_SKIP();
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "VEK_SCALE_TWO_CHILD=1 QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=offscreen '" + exe +
                                "' --gtest_filter='ScaleTwoProgram.*' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_TRUE(child);
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), child)) output.append(buffer.data(), n);
    EXPECT_EQ(pclose(child), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 2 tests."), std::string::npos) << output;
}

}  // namespace
