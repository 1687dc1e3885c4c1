#include "ui/platform/PlatformHelp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A program folder with the installed data folder beside it, as an install lays them.
class HelpFileLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/vek-install-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        bin = root + "/bin";
        data = fs::weakly_canonical(fs::path(bin) / VEK_DATA_FROM_BIN).string();
        fs::create_directories(bin);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string root, bin, data;
};

TEST_F(HelpFileLocationTest, BuildFolderFirstThenDataFolder) {
    struct Case {
        bool beside, installed, findsInstalled;
    };
    // The file beside the program wins; with neither, the name stays as given.
    for (const Case& c : {Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
        fs::remove(bin + "/vek.hlp");
        fs::remove(data + "/vek.hlp");
        if (c.beside) std::ofstream(bin + "/vek.hlp") << "<html/>";
        if (c.installed) std::ofstream(data + "/vek.hlp") << "<html/>";
        EXPECT_EQ(platform::locateHelpFile(bin + "/vek.hlp", bin + "/"),
                  c.findsInstalled ? data + "/vek.hlp" : bin + "/vek.hlp")
            << c.beside << c.installed;
    }
}

}  // namespace
