/*
 * Checks that settings written to a profile file come back unchanged and that damaged or
 * out-of-range entries fall back to the caller's default. The fixture points the platform layer at
 * a file in a directory of its own, so that the user's settings stay untouched. Tests either write
 * through Profile and look at the raw file, or write raw text and read it through Profile.
 */
#include "app/Profile.h"
#include "ui/platform/PlatformProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs running at the same time apart.
        dir = fs::temp_directory_path() / ("vek-profile-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = dir / "vektorbau.ini";
        // Each test starts without a file, even if an earlier process with the same id left one
        // behind.
        fs::remove(file);
        platform::setProfileFile(file.c_str());
    }
    void TearDown() override {
        // The platform layer lets go of the file before its directory is removed.
        platform::setProfileFile("");
        fs::remove_all(dir);
    }
    void writeRaw(const std::string& text) {
        // Binary mode keeps the bytes as given. The stream closes on return, so the text is in the
        // file before the next read.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    std::string readRaw() {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir, file;
    // Built before SetUp names the file, so the tests rely on Profile finding the current file at
    // the time of a read or write.
    Profile settings{"KORVEX"};
};

TEST_F(ProfileTest, FirstRunGivesDefaults) {
    EXPECT_EQ(settings.readNumber("window-x", 20), 20);
    EXPECT_EQ(settings.readNumber("dialog-y", -5), -5);
    EXPECT_STREQ(settings.readText("printer", ""), "");
    EXPECT_FALSE(fs::exists(file));  // reading writes nothing
    EXPECT_STREQ(profile.section, "KORVEX");
}

TEST_F(ProfileTest, ValuesSurviveARoundTrip) {
    settings.writeNumber("window-x", -300);
    settings.writeNumber("window-y", -32768);
    settings.writeNumber("window-w", 32767);
    settings.writeNumber("window-h", 0);
    settings.writeText("printer", "Büro, 2. Stock");
    // A second object reads the values back, so they cannot come from the one that wrote them.
    Profile again("KORVEX");
    EXPECT_EQ(again.readNumber("window-x", 1), -300);
    EXPECT_EQ(again.readNumber("window-y", 1), -32768);
    EXPECT_EQ(again.readNumber("window-w", 1), 32767);
    EXPECT_EQ(again.readNumber("window-h", 1), 0);
    EXPECT_STREQ(again.readText("printer", "x"), "Büro, 2. Stock");
    // Other sections are other settings.
    EXPECT_EQ(Profile("ANDERE").readNumber("window-x", 7), 7);
    const std::string raw = readRaw();
    EXPECT_NE(raw.find("[KORVEX]"), std::string::npos) << raw;
    EXPECT_NE(raw.find("window-x=-300"), std::string::npos) << raw;
    // Writing again replaces the value.
    settings.writeNumber("window-x", 12);
    EXPECT_EQ(again.readNumber("window-x", 1), 12);
    // Four window values and the printer make five keys; a sixth would mean that the second
    // window-x was added and not replaced.
    EXPECT_EQ(platform::profileKeys("KORVEX").size(), 5u);
}

TEST_F(ProfileTest, NumbersAreReadStrictly) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},     {"-40", -40},     {"+7", 7},       {"007", 7},
        {"32767", 32767}, {"-32768", -32768},
        {"32768", 99},  {"-32769", 99},   {"65536", 99},   {"99999999999", 99},
        {"123456789012345678901234567890", 99},
        {"12abc", 99},  {"abc", 99},      {"", 99},        {"1.5", 99},
        {"0x10", 99},   {"--1", 99},      {"-", 99},       {"1 2", 99},
    };
    // No valid row yields 99, so that result means the text was rejected. The limits are those of
    // 16 bits: cut down to that size, 65536 would wrongly read as 0.
    for (const auto& c : cases) {
        writeRaw(std::string("[KORVEX]\nwindow-x=") + c.text + "\n");
        EXPECT_EQ(settings.readNumber("window-x", 99), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(ProfileTest, UnreadableLinesDoNotCostTheGoodOnes) {
    writeRaw("[KORVEX]\n"
             "window-x=-15\n"
             "dies ist keine Zeile\n"
             "=ohne Schlüssel\n"
             "window-y=40\n"
             "[ANDERE]\n"
             "farbe=blau\n"
             "[KORVEX\n"
             "printer=PDF\n");
    // The bad lines are one without an equals sign, one without a key and an unclosed section
    // header. Where printer=PDF ends up after that header is deliberately not checked.
    EXPECT_EQ(settings.readNumber("window-x", 0), -15);
    EXPECT_EQ(settings.readNumber("window-y", 0), 40);
    // Writing has to carry the existing entries over as well, those of the other section included.
    settings.writeNumber("dialog-x", 5);
    EXPECT_EQ(settings.readNumber("window-x", 0), -15);
    EXPECT_EQ(settings.readNumber("window-y", 0), 40);
    EXPECT_EQ(settings.readNumber("dialog-x", 0), 5);
    EXPECT_STREQ(Profile("ANDERE").readText("farbe", ""), "blau");
}

}  // namespace
