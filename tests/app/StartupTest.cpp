/*
 * Starts the whole program in-process, once per test or loop pass, and checks what the user would
 * then find: window and palette places, title, tool, commands, dialogs and the loaded
 * construction. The tests work on shared globals such as profile, mainWindow, toolPalette and
 * information, so each begins with freshProfile and ends with stopProgram. Settings, command-line
 * files and dialog handlers must be in place before startProgram, because the start itself uses
 * them. Results gathered by the handlers are checked after it returns.
 */
#include "app/Profile.h"
#include "model/Commands.h"
#include "model/Document.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace programFixture;

namespace {

// Copies the title into a std::string, so that EXPECT_EQ compares characters and not pointers.
std::string title() { return mainWindow.title.c_str(); }

TEST(Startup, StartsInItsStatedState) {
    freshProfile();
    profile.writeNumber("window-x", 40);
    profile.writeNumber("window-y", 30);
    profile.writeNumber("window-w", 560);
    profile.writeNumber("window-h", 420);
    profile.writeNumber("dialog-x", 90);
    profile.writeNumber("dialog-y", 470);
    profile.writeText("printer", "Laser im Flur");
    startProgram();

    // The four stored numbers all differ, so a swapped coordinate or size would show here.
    int x, y, w, h;
    platform::windowRect(mainWindow.handle, x, y, w, h);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(w, 560);
    EXPECT_EQ(h, 420);
    ASSERT_NE(toolPalette, nullptr);
    int px, py, pw, ph;
    ASSERT_TRUE(toolPalette->outerRect(px, py, pw, ph));
    EXPECT_EQ(px, 90);
    EXPECT_EQ(py, 470);
    EXPECT_STREQ(printerName.c_str(), "Laser im Flur");

    EXPECT_EQ(title(), "Vektorbau (Unbenannt)");
    EXPECT_EQ(programState().currentTool, &pointTool);
    EXPECT_EQ(programState().previousTool, &noTool);
    EXPECT_EQ(mainWindow.buffered, 1);
    EXPECT_EQ(doc().view, static_cast<View*>(&mainWindow));
    ASSERT_NE(offscreenPicture, nullptr);
    EXPECT_EQ(offscreenPicture->width, mainWindow.width);
    EXPECT_EQ(offscreenPicture->height, mainWindow.height);
    EXPECT_DOUBLE_EQ(mainWindow.xmin, -1.1);
    EXPECT_DOUBLE_EQ(mainWindow.xmax, 1.1);
    // The view is 2.2 units wide, so one pixel is 2.2 / width units. The next check asks for the
    // same scale vertically, which keeps circles round: 550 by 400 pixels would give a height of
    // 2.2 * 400 / 550 = 1.6 units.
    EXPECT_DOUBLE_EQ(mainWindow.pixelSize, 2.2 / mainWindow.width);
    EXPECT_NEAR(mainWindow.ymax - mainWindow.ymin, 2.2 * mainWindow.height / mainWindow.width, 1e-12);
    EXPECT_TRUE(platform::isWindowVisible(mainWindow.handle));
    EXPECT_STREQ(program.className.c_str(), "KORVEX");
    EXPECT_EQ(platform::windowClassName(mainWindow.handle), "KORVEX");
    EXPECT_TRUE(platform::windowShowsIcon(mainWindow.handle, "100")) << "the program icon";
    EXPECT_EQ(program.acceleratorWindow, mainWindow.handle);
    EXPECT_NE(program.accelerators, 0u);
    EXPECT_NE(mainWindow.cursor1, nullptr);
    EXPECT_NE(mainWindow.cursor1->handle, 0u);
    EXPECT_EQ(mainWindow.cursor, mainWindow.cursor1->handle);  // the point tool's pen
    EXPECT_GE(mainWindow.minWidth, 200);
    EXPECT_GE(mainWindow.minHeight, 200);

    for (int command : {5002, 5003, 5005, 102, 7102, 7101}) EXPECT_FALSE(commandMenu.isEnabled(command)) << command;
    for (int command : {5001, 5006, 2001, 4005, 105}) EXPECT_TRUE(commandMenu.isEnabled(command)) << command;

    EXPECT_EQ(information.shown, 0) << "settings there: not the first start";
    bool shownFromTheMenu = false;
    // Set before the command is sent, since the result is checked as soon as sendMessage returns.
    // The handler must also click control 1 itself, as no user is there to end the dialog.
    automation::onNextDialog([&](platform::Handle d) {
        shownFromTheMenu = platform::dialogControl(d, 1) != 0 && platform::dialogControl(d, 998) == 0;
        platform::user::click(d, 1);
    });
    platform::sendMessage(mainWindow.handle, platform::MSG_COMMAND, CMD_INFORMATION, 0);
    EXPECT_TRUE(shownFromTheMenu) << "\"Information über V.e.K.\" in \"Hilfe\" shows it";
    EXPECT_EQ(programState().busy, 0);
    EXPECT_EQ(automation::unexpectedCount(), 0);
    stopProgram();
}

TEST(Startup, WithoutSettingsTheWindowTakesTwoThirdsOfTheScreenAndThePaletteLiesBelow) {
    freshProfile();
    startProgram();
    const platform::ScreenArea s = platform::screenAreas().front();
    int x, y, w, h, px, py, pw, ph;
    platform::windowRect(mainWindow.handle, x, y, w, h);
    // Integer division and halving the rest cost up to a pixel, hence the tolerance of 1. On a
    // 1280 wide screen the window is 853 wide at x = 213, which leaves 213 pixels on the left and
    // 214 on the right.
    EXPECT_NEAR(w, s.width * 2 / 3, 1);
    EXPECT_NEAR(h, s.height * 2 / 3, 1);
    EXPECT_NEAR(x - s.x, s.x + s.width - (x + w), 1) << "centred";
    EXPECT_NEAR(y - s.y, s.y + s.height - (y + h), 1) << "centred";
    ASSERT_TRUE(toolPalette->outerRect(px, py, pw, ph));
    // The palette lies below with a gap of 10 pixels. This needs a screen with room under the
    // window; otherwise placeBeside picks another side.
    EXPECT_EQ(py, y + h + 10);
    EXPECT_TRUE(px >= s.x && px + pw <= s.x + s.width) << px;
    EXPECT_TRUE(py >= s.y && py + ph <= s.y + s.height) << py;
    EXPECT_STREQ(printerName.c_str(), "");
    EXPECT_EQ(information.shown, 1) << "the version box greets the first start";
    EXPECT_TRUE(information.okButton);
    EXPECT_FALSE(information.helpButton);
    stopProgram();
}

TEST(Startup, PlacesFromTheSettingsOffTheScreenComeBackOnIt) {
    const std::vector<platform::ScreenArea> screens = platform::screenAreas();
    ASSERT_FALSE(screens.empty());
    const platform::ScreenArea& s = screens.front();
    // Measures the overlap with the first screen in each direction, which is negative when the two
    // lie apart. A window at x = -480 with width 516 shows 36 columns of a screen starting at 0,
    // fewer than the 50 asked for.
    auto seen = [&](int x, int y, int w, int h) {
        return std::min(x + w, s.x + s.width) - std::max(x, s.x) >= 50 &&
               std::min(y + h, s.y + s.height) - std::max(y, s.y) >= 50;
    };
    // Window and palette are sent past opposite corners, then the other way round, so each is
    // tried beyond both ends of the screen.
    for (auto [wx, dx] : {std::pair{32767, -2000}, std::pair{-2000, 32767}}) {
        freshProfile();
        profile.writeNumber("window-x", wx);
        profile.writeNumber("window-y", wx);
        profile.writeNumber("dialog-x", dx);
        profile.writeNumber("dialog-y", dx);
        startProgram();
        int x, y, w, h, px, py, pw, ph;
        platform::windowRect(mainWindow.handle, x, y, w, h);
        ASSERT_TRUE(toolPalette->outerRect(px, py, pw, ph));
        EXPECT_TRUE(seen(x, y, w, h)) << x << "," << y;
        EXPECT_TRUE(seen(px, py, pw, ph)) << px << "," << py;
        // The corrected place must reach the profile, not the off-screen numbers it was started
        // with.
        ASSERT_TRUE(mainWindow.closeQuery());  // writes where they are now
        EXPECT_EQ(profile.readNumber("window-x", -1), x);
        EXPECT_EQ(profile.readNumber("dialog-y", -1), py);
        stopProgram();
    }
}

TEST(Startup, FileFromTheCommandLineComesAfterTheInformation) {
    freshProfile();
    const std::string file = std::string(VEK_TEST_DATA) + "/cli-good.vek";
    // Stays -1 if no handler ran, so a failure tells a dialog that never came from one that came
    // before the objects were loaded (0).
    int objectsWhenCommentShown = -1;
    int commentTemplate = 0;
    dialogAfterInformation = [&](platform::Handle d) {
        objectsWhenCommentShown = doc().objects.count();
        commentTemplate = openDialogs() ? openDialogs()->templateId : 0;
        platform::user::click(d, 1);
    };
    startProgram({file, "ignored-second-word"});
    // The handler holds references to this test's locals, so it must not outlive them.
    dialogAfterInformation = nullptr;
    EXPECT_GT(objectsWhenCommentShown, 0) << "the comment dialog follows the loaded file";
    EXPECT_EQ(commentTemplate, 105);
    EXPECT_EQ(automation::unexpectedCount(), 0);
    EXPECT_EQ(information.shown, 1);
    EXPECT_EQ(information.objects, 0);  // nothing loaded while it was open
    EXPECT_EQ(information.fileName, "");
    EXPECT_GT(doc().objects.count(), 0);
    EXPECT_EQ(std::string(fileName.c_str()), file);
    EXPECT_EQ(title(), "Vektorbau (cli-good.vek)");
    EXPECT_EQ(programState().busy, 0);
    EXPECT_EQ(programState().currentTool, &pointTool);
    QApplication::processEvents();  // activation arrives as an event
    EXPECT_EQ(platform::focusWindow(), mainWindow.handle) << "keys work at once after the start-up dialogs";
    stopProgram();
}

TEST(Startup, UnreadableFileLeavesAnEmptyConstructionUnderThatName) {
    freshProfile();
    startProgram({"/nonexistent/dir/gibt-es-nicht.vek"}, 1);
    ASSERT_NE(automation::lastMessageBox(), nullptr);  // the reader said why
    EXPECT_EQ(doc().objects.count(), 0);
    EXPECT_EQ(title(), "Vektorbau (gibt-es-nicht.vek)");  // the first save creates it
    EXPECT_EQ(programState().busy, 0);
    stopProgram();
}

TEST(Startup, SparseTerabyteFileIsRefusedAtItsFirstLine) {
    freshProfile();
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // string literal.
    char folder[] = "/tmp/vek-huge-XXXXXX";
    const std::filesystem::path dir = mkdtemp(folder), huge = dir / "huge.vek";
    std::ofstream(huge).close();
    // resize_file needs an existing file, which the stream above creates. The length becomes 2^40
    // bytes, without data being written where the file system supports sparse files. A reader that
    // looked for the end of the first line would go through all of it.
    std::filesystem::resize_file(huge, std::uintmax_t(1) << 40);  // nothing but NUL bytes, and no line end
    int shownTemplate = 0;
    dialogAfterInformation = [&](platform::Handle d) {
        shownTemplate = openDialogs() ? openDialogs()->templateId : 0;
        platform::user::click(d, 1);
    };
    startProgram({huge.string()});
    dialogAfterInformation = nullptr;
    EXPECT_EQ(shownTemplate, 114) << "the faulty line's dialog";
    EXPECT_EQ(automation::unexpectedCount(), 0);
    EXPECT_EQ(doc().objects.count(), 0);
    // Unlike a file that can't be opened, whose name stays in the title.
    EXPECT_EQ(title(), "Vektorbau (Unbenannt)") << "a refused file gives the construction no name";
    stopProgram();
    // The checks above are EXPECTs, which don't leave the test, so the folder is removed even when
    // one fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
