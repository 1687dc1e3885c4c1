#include "tests/ui/RecordingWindow.h"
#include "ui/Help.h"
#include "ui/platform/PlatformHelp.h"

#include <QApplication>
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
    return here.substr(0, here.rfind("tests/ui/")) + "app/vek.hlp";
}();

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { window.create(); }
    void TearDown() override { help.quit(); }
    QTextBrowser* browser() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible()) return b;
        return nullptr;
    }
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
    EXPECT_STREQ(helpAnchor(window.handle), "");
}

TEST(HelpFile, HasATopicForEveryContextTheDialogsUse) {
    std::ifstream in(helpPath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string html = text.str();
    for (const char* anchor : {"contents", "using-help"})
        EXPECT_NE(html.find(std::string("id=\"") + anchor + "\""), std::string::npos) << anchor;
    for (int context : {1, 2, 3, 4, 5, 6, 7, 9, 10, 13})
        EXPECT_NE(html.find("id=\"context-" + std::to_string(context) + "\""), std::string::npos) << context;
}

TEST(HelpCreate, FileLiesBesideTheProgram) {
    Help h("vek.hlp", nullptr);
    h.create();
    EXPECT_EQ(std::string(h.helpFile.c_str()), std::string(executableDirectory()) + "vek.hlp");
}

}  // namespace
