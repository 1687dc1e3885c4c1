#pragma once
// The whole program started headless, as main starts it, without entering
// the message loop. What start-up wires into the rest of the program is put
// back when a suite ends, so the other tests find their usual world.
#include "app/Document.h"
#include "app/MainWindow.h"
#include "app/MyBitmapPS.h"
#include "app/Startup.h"
#include "macros/MacroList.h"
#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "tools/ToolHost.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/Cursor.h"
#include "ui/Help.h"
#include "ui/Menu.h"
#include "ui/Program.h"
#include "ui/ToolDialog.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformProfile.h"
#include "ui/platform/PlatformWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace programFixture {

// What the information dialog saw when it opened.
struct InformationSeen {
    int shown = 0;
    int objects = -1;
    std::string fileName;
    bool helpButton = true, okButton = false;
};
inline InformationSeen information;
inline std::string profilePath;

// A settings file of the test's own, empty; never the user's.
inline void freshProfile() {
    if (!profilePath.empty()) std::remove(profilePath.c_str());
    char name[] = "/tmp/vek-profile-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    profilePath = name;
    std::remove(name);
    platform::setProfileFile(name);
}
inline std::vector<std::string> words;
// A dialog start-up shows after the information (the comment of a loaded file).
inline std::function<void(platform::Handle)> dialogAfterInformation;

inline int startOnly(int argc, String* argv) {
    // The version box comes at a first start only, when there are no settings yet.
    if (platform::profileKeys("KORVEX").empty()) automation::onNextDialog([](platform::Handle d) {
        ++information.shown;
        information.objects = doc().objects.count();
        information.fileName = fileName.c_str();
        information.helpButton = platform::dialogControl(d, 998) != 0;
        information.okButton = platform::dialogControl(d, 1) != 0;
        platform::user::click(d, 1);
    });
    if (dialogAfterInformation) automation::onNextDialog(dialogAfterInformation);
    startUp(argc, argv);
    return 0;
}

struct Saved {
    Help* help;
};
inline Saved saved;

// The started program's own document and state, and each test's fresh document.
inline std::unique_ptr<ProgramStateScope> programScope;
inline std::unique_ptr<DocumentScope> programDocument, testDocument;

inline void forgetMenu() {
    while (Menuentry* e = commandMenu.entries) {
        commandMenu.entries = e->next;
        delete e;
    }
}

// Starts the program with these command-line words; warnings: the message
// boxes start-up is expected to show.
inline void startProgram(std::vector<std::string> args = {}, int warnings = 0) {
    saved = {macroHelp};
    programScope = std::make_unique<ProgramStateScope>();
    programDocument = std::make_unique<DocumentScope>();
    automation::reset();
    automation::setActive(true);
    for (int i = 0; i < warnings; ++i) automation::answerNextMessageBox(ANSWER_YES);
    information = InformationSeen{};
    forgetFileName();
    installResources();
    windowObjectsStarted() = false;  // the window objects are created by the entry
    args.insert(args.begin(), "vektorbau");
    words = args;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    frameworkMain(int(words.size()), argv.data(), startOnly);
}

// A fresh document in the started program's window: empty, unchanged, with
// the start-up settings.
inline void resetDocument() {
    testDocument.reset();
    testDocument = std::make_unique<DocumentScope>();
    connectDocument();
    forgetFileName();
}

inline void stopProgram() {
    shutDown();
    mainWindow.destroy();
    for (Cursor** c : {&mainWindow.cursor1, &mainWindow.cursor2, &mainWindow.cursor3}) {
        delete *c;
        *c = nullptr;
    }
    mainWindow.buffered = 0;
    forgetMenu();
    help.helpFile.assign("vek.hlp");
    program.accelerators = 0;
    program.acceleratorWindow = 0;
    testDocument.reset();
    programDocument.reset();
    programScope.reset();
    forgetFileName();
    resetToolHost();
    titleChanged = nullptr;
    showComment = nullptr;
    beginNewConstruction = clearConstruction;
    macroHelp = saved.help;
    windowObjectsStarted() = true;
    automation::reset();
    if (!profilePath.empty()) std::remove(profilePath.c_str());
    profilePath.clear();
    platform::setProfileFile("");
}

}  // namespace programFixture

// One started program per suite.
class StartedProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        programFixture::freshProfile();
        programFixture::startProgram();
    }
    static void TearDownTestSuite() { programFixture::stopProgram(); }
    void SetUp() override {
        automation::reset();
        programFixture::resetDocument();
        installTool(pointTool);
    }
    void TearDown() override {
        EXPECT_EQ(automation::unexpectedCount(), 0);
        EXPECT_EQ(automation::pendingAnswers(), 0);
        automation::reset();
    }
    static void command(int number) { platform::sendMessage(mainWindow.handle, platform::MSG_COMMAND, number, 0); }
};
