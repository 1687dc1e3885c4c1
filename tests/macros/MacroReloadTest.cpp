// The macros' files across starts of the program: each test starts it
// several times on a settings file of its own.
#include "app/Profile.h"
#include "macros/Macro.h"
#include "macros/MacroList.h"
#include "tests/app/ProgramFixture.h"
#include "ui/Messages.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string macroText(const char* name) {
    return std::string("N:") + name + "\r\n/*\r\n" + name + " kommentiert\r\n*/\r\nP:A\r\nL:Punkt?\r\nT:point\r\nP:B\r\nL:Punkt?\r\nT:point\r\nS:\"S\"()=segment(\"A\",\"B\");\r\n\r\n";
}

class MacroReload : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/vek-reload-XXXXXX";
        dir = mkdtemp(name);
        settings = (dir / "vektorbau.ini").string();
    }
    void TearDown() override {
        if (running) stop();
        fs::remove_all(dir);
    }
    // The program on this test's settings; warnings: the boxes start-up shows.
    void start(int warnings = 0) {
        setProfileFile(settings.c_str());
        programFixture::startProgram({}, warnings);
        running = true;
    }
    void stop() {
        EXPECT_EQ(automation::unexpectedCount(), 0);
        EXPECT_EQ(automation::pendingAnswers(), 0);
        programFixture::stopProgram();
        running = false;
    }
    static void command(int number) { sendMessage(mainWindow.handle, MSG_COMMAND, number, 0); }
    static std::vector<std::string> oldestFirst() {
        std::vector<std::string> names;
        for (Macro* m = macroList; m; m = m->next) names.insert(names.begin(), m->name.c_str());
        return names;
    }
    std::vector<std::string> stored() {
        setProfileFile(settings.c_str());
        std::vector<std::string> files;
        const int count = profile.readNumber("macro-files", 0);
        for (int n = 1; n <= count; ++n)
            files.push_back(profile.readText(("macro-file-" + std::to_string(n)).c_str(), "").c_str());
        return files;
    }
    static void chooseMacro(const char* name) {
        const std::string wanted = name;
        automation::onNextDialog([wanted](Handle h) {
            for (int i = 0; i < listCount(h, 101); ++i)
                if (listLine(h, 101, i) == wanted) user::selectLine(h, 101, i);
            user::click(h, 1);
        });
    }
    void load(const char* file) {
        automation::answerNextFileDialog((dir / file).string());
        automation::onNextDialog([](Handle h) { user::click(h, 1); });  // the comment
        command(5006);
    }
    void save(const char* name, const char* file) {
        chooseMacro(name);
        automation::answerNextFileDialog((dir / file).string());
        command(5005);
    }

    fs::path dir;
    std::string settings;
    bool running = false;
};

TEST_F(MacroReload, MacrosLoadedOrSavedComeBackAtTheNextStart) {
    for (const char* name : {"Erstes", "Zweites", "Drittes", "Viertes", "Geloescht"})
        put(dir / (std::string(name) + ".mak"), macroText(name));
    start();
    EXPECT_EQ(macroList, nullptr);
    EXPECT_EQ(stored(), std::vector<std::string>{});
    load("Erstes.mak");
    load("Zweites.mak");
    load("Geloescht.mak");
    chooseMacro("Geloescht");
    command(102);  // deleted: not to come back
    load("Drittes.mak");
    save("Drittes", "Kopie.mak");  // its file is now the copy
    automation::answerNextMessageBox(ANSWER_YES);  // replace the file,
    save("Zweites", "Erstes.mak");                 // which no longer holds the first,
    chooseMacro("Zweites");
    command(102);                                  // and the second is gone
    load("Viertes.mak");
    EXPECT_EQ(oldestFirst(), (std::vector<std::string>{"Erstes", "Drittes", "Viertes"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{(dir / "Kopie.mak").string(), (dir / "Viertes.mak").string()}));
    stop();

    start();
    // In their old order, asking nothing and showing no comment.
    EXPECT_EQ(oldestFirst(), (std::vector<std::string>{"Drittes", "Viertes"}));
    EXPECT_EQ(macroList->next->file, (dir / "Kopie.mak").string());
    EXPECT_EQ(macroList->comment, "Viertes kommentiert");
    EXPECT_TRUE(commandMenu.isEnabled(7102));
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
    EXPECT_EQ(stored().size(), 2u);
    stop();

    // A file that is gone is left out without a word, and out of the list.
    fs::remove(dir / "Viertes.mak");
    start();
    EXPECT_EQ(oldestFirst(), std::vector<std::string>{"Drittes"});
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
    EXPECT_EQ(stored(), std::vector<std::string>{(dir / "Kopie.mak").string()});
    stop();

    // A faulty one is named once and left out.
    put(dir / "Kopie.mak", "N:Kaputt\r\nS:x\r\nP:A\r\n");
    start(1);
    EXPECT_EQ(macroList, nullptr);
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_EQ(automation::lastMessageBox()->text, messageFilled(341, {(dir / "Kopie.mak").c_str(), "P:A"}));
    EXPECT_EQ(stored(), std::vector<std::string>{});
    stop();
    start();
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
}

}  // namespace
