/*
 * Drives the help viewer from outside: a Help object bound to a recording window gets requests,
 * and the results are read back through the platform queries and from the visible QTextBrowser.
 * The fixture creates the window before each test and quits help after it, so no test meets a
 * viewer that an earlier one left open. The remaining tests need no viewer: one gives plain
 * rectangles to the placement function, one searches the text of the help file, and one checks the
 * path that create() builds.
 */
#include "tests/ui/RecordingWindow.h"
#include "ui/Help.h"
#include "ui/platform/HelpPlacement.h"
#include "ui/platform/PlatformHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace platform;

namespace {

// The help file in the source tree, beside this test's folder.
const std::string helpPath = [] {
    std::string here = __FILE__;
    // Cuts at the last "tests/ui/", so a checkout folder of the same name further up does no harm:
    // "/src/tests/ui/HelpTest.cpp" becomes "/src/app/vek.hlp". If the compiler was given a
    // relative path, the result is relative too and depends on the working directory.
    return here.substr(0, here.rfind("tests/ui/")) + "app/vek.hlp";
}();

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { window.create(); }
    void TearDown() override { help.quit(); }
    QTextBrowser* browser() {
        // The viewer is found by its type among the top-level widgets. A hidden browser counts as
        // closed, and the result is then null, so tests assert on it before using it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible()) return b;
        return nullptr;
    }
    // Declared before help, which keeps its address: members are destroyed in reverse, so the
    // window outlives help.
    RecordingWindow window;
    Help help{helpPath.c_str(), &window};
};

TEST_F(HelpTest, RequestsOpenTheirAnchors) {
    help.index();
    EXPECT_TRUE(helpOpen(window.handle));
    EXPECT_STREQ(helpAnchor(window.handle), "contents");
    EXPECT_EQ(helpFile(window.handle), helpPath);
    help.helpOnHelp();
    EXPECT_STREQ(helpAnchor(window.handle), "using-help");
    help.context(13);
    EXPECT_STREQ(helpAnchor(window.handle), "context-13");
    ASSERT_NE(browser(), nullptr);
    EXPECT_GT(browser()->verticalScrollBar()->value(), 0);  // the last topic lies further down
    EXPECT_EQ(browser()->documentTitle().toStdString(), "Hilfe für V.e.K.");
    help.quit();
    EXPECT_FALSE(helpOpen(window.handle));
    // EXPECT_STREQ tells null from "", so a closed viewer has to report an empty anchor and not a
    // null pointer.
    EXPECT_STREQ(helpAnchor(window.handle), "");
}

TEST_F(HelpTest, EscAndCtrlWCloseTheViewer) {
    // The second round also shows that index() opens the viewer again after a key has closed it.
    for (auto [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_W, Qt::ControlModifier}}) {
        help.index();
        ASSERT_NE(browser(), nullptr);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(browser(), &press);
        EXPECT_FALSE(helpOpen(window.handle)) << key;
    }
    window.show();
    // The window must hold the focus before the viewer opens, or the check that it gets the focus
    // back would prove nothing.
    setFocus(window.handle);
    help.index();
    QApplication::processEvents();
    ASSERT_NE(focusWindow(), window.handle) << "the viewer has the keys while it is open";
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(browser(), &escape);
    QApplication::processEvents();
    EXPECT_EQ(focusWindow(), window.handle) << "and gives them back when it closes";
    help.index();
    QKeyEvent plainW(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
    QApplication::sendEvent(browser(), &plainW);
    EXPECT_TRUE(helpOpen(window.handle));
}

TEST_F(HelpTest, OpensBesideItsWindowOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    platform::moveWindow(window.handle, screen.left() + 20, screen.top() + 10);
    window.show();
    help.index();
    ASSERT_NE(browser(), nullptr);
    int x, y, w, h;
    windowRect(window.handle, x, y, w, h);
    // A copy with title bar and borders included. The expected position after the move is worked
    // out from it, so it must not follow the browser.
    const QRect viewer = browser()->frameGeometry();
    EXPECT_FALSE(viewer.intersects(QRect(x, y, w, h))) << viewer.x() << "," << viewer.y();
    EXPECT_TRUE(screen.contains(viewer)) << viewer.x() << "," << viewer.y() << " " << viewer.width() << "x" << viewer.height();
    // Moved by the user, it stays there for the next topic.
    browser()->move(viewer.topLeft() + QPoint(5, 5));
    help.context(13);
    EXPECT_EQ(browser()->frameGeometry().topLeft(), viewer.topLeft() + QPoint(5, 5));
}

struct PlacementCase {
    const char* what;
    QRect screen, window;
    QList<QRect> others;
    QRect expected;
};

// The expected numbers leave a gap of 8. On the right, 20 + 502 + 8 = 530; on the left, 700 - 8 -
// 562 = 130; right of the palette, 10 + 682 + 8 = 700. Too low a window lifts the viewer to 1024 -
// 485 = 539. On the screen starting at 1280 only 2304 - 1810 = 494 of the wanted 562 columns
// remain, so the width shrinks.
TEST(HelpPlacement, BesideTheWindowClearOfTheOthersAndOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize wanted(562, 485);
    const PlacementCase cases[] = {
        {"room on the right", screen, {20, 10, 502, 344}, {}, {530, 10, 562, 485}},
        {"at the right edge: left", screen, {700, 100, 502, 344}, {}, {130, 100, 562, 485}},
        {"low on the screen: raised to fit", screen, {20, 800, 502, 200}, {}, {530, 539, 562, 485}},
        {"the palette below would be covered: right of it", screen, {20, 10, 502, 344}, {{10, 364, 682, 121}},
         {700, 10, 562, 485}},
        {"a dialog over the window's top too: still level with the window", screen, {20, 10, 502, 344},
         {{10, 364, 682, 121}, {60, 0, 420, 320}}, {700, 10, 562, 485}},
        {"the palette below reaches further left: left of both, at full size, rather than above", screen,
         {700, 300, 560, 420}, {{650, 740, 682, 121}}, {80, 300, 562, 485}},
        {"a narrow screen: below, as high as fits", {0, 0, 800, 600}, {20, 10, 502, 344}, {}, {20, 362, 562, 238}},
        {"no room for the palette too: beside the window over the palette", {0, 0, 800, 600}, {20, 10, 502, 344},
         {{10, 364, 682, 121}}, {20, 362, 562, 238}},
        {"a maximised window: at the screen's right edge", screen, {0, 0, 1280, 1024}, {}, {718, 0, 562, 485}},
        {"a screen not at the origin", {1280, 0, 1024, 768}, {1300, 10, 502, 344}, {}, {1810, 10, 494, 485}},
    };
    for (const PlacementCase& c : cases) {
        const QRect r = platform::detail::helpPlacement(c.screen, c.window, c.others, wanted);
        EXPECT_EQ(r, c.expected) << c.what << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // Checked apart from the expected rectangle, so a wrong entry in the table cannot allow a
        // viewer that hangs off the screen.
        EXPECT_TRUE(c.screen.contains(r)) << c.what;
    }
}

TEST(HelpFile, HasATopicForEveryContextTheDialogsUse) {
    std::ifstream in(helpPath);
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, so a wrong path shows up as every anchor
    // missing.
    text << in.rdbuf();
    const std::string html = text.str();
    for (const char* anchor : {"contents", "using-help"})
        EXPECT_NE(html.find(std::string("id=\"") + anchor + "\""), std::string::npos) << anchor;
    // The closing quote is part of the search, otherwise context-1 would be found inside
    // context-13. The numbers have gaps, and only those listed are checked.
    for (int context : {1, 2, 3, 4, 5, 6, 7, 9, 10, 13})
        EXPECT_NE(html.find("id=\"context-" + std::to_string(context) + "\""), std::string::npos) << context;
}

TEST(HelpCreate, FileLiesBesideTheProgram) {
    Help h("vek.hlp", nullptr);
    h.create();
    // The folder and the bare name are joined without a separator, so executableDirectory() has to
    // end in one.
    EXPECT_EQ(std::string(h.helpFile.c_str()), std::string(executableDirectory()) + "vek.hlp");
}

}  // namespace
