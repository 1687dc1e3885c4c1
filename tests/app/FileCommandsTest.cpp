/*
 * Runs the commands that save, open and load a construction against real files in a temporary
 * directory, with dialogs answered by script. A test that expects a dialog queues the answer
 * first, calls the command, then compares results such as the return value, fileName, the changed
 * mark, the recorded dialogs and the bytes on disk. The document, the file name and the automation
 * record are global, so the fixture resets them before and after a test. Write failures are
 * provoked by a size limit or a replaced sync function, conflicts by changing the file between
 * load and save.
 */
#include "app/Document.h"
#include "app/FileCommands.h"
#include "model/Document.h"
#include "model/View.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "tests/files/Unprivileged.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <chrono>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so a caller that must tell the two apart asks fs::exists as well.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        clearConstruction();
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/vek-cmd-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        // Has to come before reset(), which starts a new record.
        EXPECT_EQ(automation::unexpectedCount(), 0);
        automation::reset();
        clearConstruction();
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST_F(FileCommands, SaveAsAppendsTheExtensionAndAdoptsTheName) {
    // The pointer can be dropped because the constructor enters the point in the document; the
    // later saves write it out.
    new Point(doc(), 1, 2);
    automation::answerNextFileDialog((dir / "dreieck").string());
    EXPECT_TRUE(saveConstruction());  // no name yet: asks for one
    EXPECT_TRUE(fs::exists(dir / "dreieck.vek"));
    EXPECT_EQ(std::string(fileName.c_str()), (dir / "dreieck.vek").string());
    EXPECT_EQ(doc().objects.changed, 0);
    EXPECT_EQ(automation::lastFileDialog()->title, "Konstruktion Speichern");
    EXPECT_TRUE(automation::lastFileDialog()->saveMode);

    new Point(doc(), 3, 4);
    EXPECT_TRUE(saveConstruction());  // has a name: no dialog
    EXPECT_EQ(automation::fileDialogs().size(), 1u);
}

TEST_F(FileCommands, CancelledSaveAsChangesNothing) {
    new Point(doc(), 1, 2);
    automation::cancelNextFileDialog();
    EXPECT_FALSE(saveConstructionAs());
    EXPECT_TRUE(fileName.empty());
    // The mark set by the new point must survive the cancelled save, or the unsaved work would
    // look saved.
    EXPECT_EQ(doc().objects.changed, 1);
}

TEST_F(FileCommands, FailedWriteReportsAndKeepsTheOldFile) {
    fs::path f = dir / "alt.vek";
    new Point(doc(), 1, 2);
    fileName.assign(f.c_str());
    ASSERT_TRUE(saveConstruction());
    std::string old = readFile(f);
    // Brings the text well past the limit set below: a line holds at least "()=point(0,0);", 14
    // characters, so 3000 points need over 42000 bytes against 8192.
    for (int i = 0; i < 3000; ++i) new Point(doc(), i, i);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the program can report.
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. The hard limit stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 8192;
    setrlimit(RLIMIT_FSIZE, &small);
    automation::answerNextMessageBox(ANSWER_YES);
    bool ok = saveConstruction();
    // The limit holds for every file this process writes, so it is lifted before the checks, which
    // may print; the result waits in ok until then.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(readFile(f), old);
    EXPECT_EQ(doc().objects.changed, 1);
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_EQ(automation::lastMessageBox()->text, "Schreibfehler auf\n" + f.string());
    EXPECT_EQ(automation::lastMessageBox()->caption, "Vektorbau");
}

TEST_F(FileCommands, OpenShowsTheFaultyLineAndKeepsNoName) {
    fs::path f = dir / "kaputt.vek";
    std::ofstream(f) << "window(-1,1,-1,1);\n/*\n*/\n\"A\"()=point(1,2);\n\"B\"()=punkt(1,2);\n";
    std::string shown;
    automation::answerNextFileDialog(f.string());
    // Runs while openConstruction() is showing the dialog, the time at which its controls can be
    // read. The captured locals outlive that call.
    automation::onNextDialog([&](platform::Handle h) {
        shown = platform::controlText(h, 102);
        platform::user::click(h, 1);
    });
    openConstruction();
    EXPECT_EQ(shown, "\"B\"()=punkt(1,2);");
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_TRUE(fileName.empty()) << "a partial load must not take the file's name";
    // The failed load must also take back its busy count, not just the successful one.
    EXPECT_EQ(programState().busy, 0);
}

// The dialog names the line, says why in words where the reader knows, and
// what became of the file. Objects on the line itself (the duplicate) are
// not counted as loaded before it.
TEST_F(FileCommands, TheFaultyLineDialogSaysWhereWhyAndWhatWasRead) {
    // Five lines with the points A and B, so the line of a case is number 6 and two objects come
    // before it.
    const std::string head = "window(-1,1,-1,1);\n/*\n*/\n\"A\"()=point(1,2);\n\"B\"()=point(0,0);\n";
    struct Case {
        const char* line;  // the sixth line of the file, after two points
        const char* why;
    };
    const Case cases[] = {
        {"\"g\"()=line(A,Q);", "Der Name „Q“ ist nicht definiert."},
        {"\"g\"()=gerade(A,B);", "Den Objekttyp „gerade“ gibt es nicht."},
        {"\"C\"()=point(1,5x);", "„5x“ ist keine lesbare Zahl."},
        {"\"C\"()=point(0,5 );", "„5 “ ist keine lesbare Zahl."},
        {"\"A\"()=point(3,3);", "Der Name „A“ ist doppelt."},
        {"\"S\"()=intersection(A,B);", "„A“ ist hier ein Objekt der falschen Art."},
        {"\"C\"(fett)=point(1,1);", "Die Option „fett“ ist unbekannt."},
        {"\"C\"(symbol:stern)=point(1,1);", "Die Option „symbol:stern“ ist unbekannt."},
        {"\"g\"()=line(A,B)", "Die Zeile ist nicht richtig aufgebaut."},
        {"\"g\"()=line(A);", "Die Zeile ist nicht richtig aufgebaut."},
        {"", "Die Zeile ist leer."},
        {"\"C\"()=otherintersection(A,B);", "Den Objekttyp „otherintersection“ gibt es nicht."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        fs::path f = dir / "kaputt.vek";
        std::ofstream(f) << head << c.line << "\n\"D\"()=point(2,2);\n";
        std::string where, line, why, rest;
        bool lineReadOnly = false;
        // The duplicate name also brings up a message box, so only that case queues an answer. It
        // is recognised by its expected text: a new wording in the table has to be followed here.
        if (std::string(c.why).find("doppelt") != std::string::npos) automation::answerNextMessageBox(ANSWER_YES);
        automation::onNextDialog([&](platform::Handle h) {
            where = platform::controlText(h, 103);
            line = platform::controlText(h, 102);
            why = platform::controlText(h, 104);
            rest = platform::controlText(h, 105);
            // Typing must leave the text as it was. The line has been read above already, so its
            // own check does not depend on this one.
            platform::user::typeText(h, 102, "x");
            lineReadOnly = platform::controlText(h, 102) == c.line;
            platform::user::click(h, 1);
        });
        loadAtStart(f.c_str());
        EXPECT_EQ(where, "Zeile 6 der Datei ist fehlerhaft:");
        EXPECT_EQ(line, c.line);
        EXPECT_TRUE(lineReadOnly);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(rest, "Davor geladene Objekte: 2. Der Rest der Datei wurde nicht gelesen.");
        EXPECT_EQ(doc().objects.find("D"), nullptr) << "nothing after the line is read";
        clearConstruction();
    }
}

TEST_F(FileCommands, OpenAndLoadAtStart) {
    fs::path f = dir / "gut.vek";
    // Line ends are CR LF here and plain LF in the tests above; both must load.
    std::ofstream(f) << "window(-1,1,-1,1);\r\n/*\r\n*/\r\n\"A\"()=point(1,2);\r\n";
    automation::answerNextFileDialog(f.string());
    openConstruction();
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_EQ(std::string(fileName.c_str()), f.string());
    EXPECT_FALSE(automation::lastFileDialog()->saveMode);

    // Without this the count of 1 could still be the object from openConstruction().
    clearConstruction();
    loadAtStart(f.c_str());
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_EQ(std::string(fileName.c_str()), f.string());

    automation::answerNextMessageBox(ANSWER_YES);
    loadAtStart((dir / "fehlt.vek").c_str());
    EXPECT_EQ(automation::lastMessageBox()->text, "Konnte\n" + (dir / "fehlt.vek").string() + "\nnicht öffnen!");
    EXPECT_EQ(std::string(fileName.c_str()), (dir / "fehlt.vek").string()) << "the first save creates it";

    // A folder is no construction file: reported, not a crash.
    automation::answerNextMessageBox(ANSWER_YES);
    loadAtStart(dir.c_str());
    EXPECT_EQ(automation::lastMessageBox()->text, "Konnte\n" + dir.string() + "\nnicht öffnen!");
}

TEST_F(FileCommands, ANameThatIsNotUtf8IsSavedUnderItsOwnBytes) {
    // The escape ends after e4 because h is no hex digit. The byte e4 followed by h is not valid
    // UTF-8.
    fs::path f = dir / "\xe4hnlich.vek";  // Latin-1, as on an old disk
    std::ofstream(f) << "window(-1,1,-1,1);\n/*\n*/\n\"A\"()=point(1,2);\n";
    loadAtStart(f.c_str());
    ASSERT_EQ(doc().objects.count(), 1);
    new Point(doc(), 3, 4);
    EXPECT_TRUE(saveConstruction());
    EXPECT_NE(readFile(f).find("()=point(3,4);"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no file of another name";

    automation::answerNextMessageBox(ANSWER_YES);
    loadAtStart((dir / "\xfc.vek").c_str());
    // The message shows byte fc as ü, while the name on disk keeps the raw byte. The expected text
    // is therefore spelled out instead of taken from the path.
    EXPECT_EQ(automation::lastMessageBox()->text, "Konnte\n" + dir.string() + "/ü.vek\nnicht öffnen!");
}

TEST_F(FileCommands, AFileThatCannotBeReadKeepsItsContentsFromTheNextSave) {
    fs::path f = dir / "geheim.vek";
    const std::string old = "window(-1,1,-1,1);\n/*\n*/\n\"A\"()=point(1,2);\n";
    std::ofstream(f) << old;
    chmod(f.c_str(), 0);
    // mkdtemp creates the directory with mode 0700; another user needs search permission to reach
    // the file at all.
    chmod(dir.c_str(), 0755);
    // Root reads a file even at mode 0, so the load has to run without privileges. The checks come
    // back as one bool, which is why the failing one is printed.
    auto outcome = unprivileged::run([&] {
        automation::answerNextMessageBox(ANSWER_YES);
        loadAtStart(f.c_str());
        bool reported = automation::lastMessageBox() &&
                        automation::lastMessageBox()->text == "Konnte\n" + f.string() + "\nnicht öffnen!";
        bool nameless = fileName.empty();
        automation::cancelNextFileDialog();
        saveConstruction();  // Ctrl+S: asks for a name instead of writing over the file
        bool asked = automation::fileDialogs().size() == 1;
        if (!reported || !nameless || !asked)
            std::cerr << "reported " << reported << ", nameless " << nameless << ", asked " << asked << '\n';
        return reported && nameless && asked && automation::unexpectedCount() == 0;
    });
    // Leaving with the file at mode 0 does not hinder TearDown: removing a file needs rights on
    // its directory, not on the file.
    if (outcome == unprivileged::NOT_POSSIBLE) GTEST_SKIP() << "cannot become an unprivileged user here";
    EXPECT_EQ(outcome, unprivileged::PASSED);
    chmod(f.c_str(), 0644);
    EXPECT_EQ(readFile(f), old);
}

namespace {
// Fails as a real sync would, with -1 and errno set.
int failingSync(int) {
    errno = EIO;
    return -1;
}
}  // namespace

TEST_F(FileCommands, AFailedFinalSyncIsAWriteError) {
    fs::path f = dir / "alt.vek";
    new Point(doc(), 1, 2);
    fileName.assign(f.c_str());
    ASSERT_TRUE(saveConstruction());
    const std::string old = readFile(f);
    new Point(doc(), 3, 4);
    platform::SyncFunction sync = platform::setSyncFunction(failingSync);
    automation::answerNextMessageBox(ANSWER_YES);
    bool saved = saveConstruction();
    // Put back before the checks, since a failing ASSERT returns from the test and would leave the
    // failing function in place.
    platform::setSyncFunction(sync);
    EXPECT_FALSE(saved);
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_EQ(automation::lastMessageBox()->text, "Schreibfehler auf\n" + f.string());
    EXPECT_EQ(readFile(f), old);
    EXPECT_EQ(doc().objects.changed, 1);
    // The abandoned save must not leave a second file in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Two programs, one file: the other saves first, by a new file in its place,
// in place at the same length, or deletes it. Ctrl+S here asks before it writes.
TEST_F(FileCommands, SavingOverAFileAnotherProgramChangedAsksFirst) {
    const fs::path f = dir / "geteilt.vek";
    const std::string before = "window(-1,1,-1,1);\r\n/*\r\n*/\r\n\"A\"()=point(1,2);\r\n";
    const std::string theirs = "window(-1,1,-1,1);\r\n/*\r\n*/\r\n\"B\"()=point(3,4);\r\n";
    // With equal lengths the change in place cannot be noticed by the file's size.
    ASSERT_EQ(before.size(), theirs.size());
    const std::string question =
            "Die Datei " + f.string() + " wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem speichern?";
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
            {"replaced", [&] { ASSERT_EQ(platform::writeFileAtomically(f.c_str(), theirs), platform::SaveResult::Saved); }},
            {"written in place", [&] { std::ofstream(f, std::ios::binary | std::ios::in | std::ios::out) << theirs; }},
            {"deleted", [&] { fs::remove(f); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        std::ofstream(f, std::ios::binary | std::ios::trunc) << before;
        // Written long ago: a write now has another time even where the clock is coarse.
        fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::hours(1));
        clearConstruction();
        loadAtStart(f.c_str());
        new Point(doc(), 5, 6);
        // Must fall between load and save, since the question is about changes since the file was
        // opened.
        c.change();
        const std::string left = fs::exists(f) ? readFile(f) : "";

        automation::answerNextMessageBox(ANSWER_CANCEL);
        EXPECT_FALSE(saveConstruction());
        ASSERT_NE(automation::lastMessageBox(), nullptr);
        EXPECT_EQ(automation::lastMessageBox()->kind, automation::BOX_YES_NO_CANCEL);
        EXPECT_EQ(automation::lastMessageBox()->text, question);
        EXPECT_EQ(fs::exists(f) ? readFile(f) : "", left) << "Abbrechen keeps the other program's file";
        EXPECT_EQ(doc().objects.changed, 1);

        automation::answerNextMessageBox(ANSWER_YES);
        EXPECT_TRUE(saveConstruction());
        EXPECT_NE(readFile(f).find("()=point(5,6);"), std::string::npos) << "Ja writes over it";
        // Empties the record, so the check below sees only the boxes of the next save.
        automation::reset();
        new Point(doc(), 7, 8);
        EXPECT_TRUE(saveConstruction()) << "the file as saved is the one seen now";
        EXPECT_TRUE(automation::messageBoxes().empty());
    }

    // Nein keeps the other program's file and offers another name.
    const fs::path other = dir / "meine.vek";
    clearConstruction();
    // The file exists again here: the last save of the loop wrote it anew after the deletion.
    loadAtStart(f.c_str());
    new Point(doc(), 9, 9);
    ASSERT_EQ(platform::writeFileAtomically(f.c_str(), theirs), platform::SaveResult::Saved);
    // Both answers are used up by one saveConstruction(): first the question, then the dialog for
    // the new name.
    automation::answerNextMessageBox(ANSWER_NO);
    automation::answerNextFileDialog(other.string());
    EXPECT_TRUE(saveConstruction());
    EXPECT_EQ(readFile(f), theirs);
    EXPECT_NE(readFile(other).find("()=point(9,9);"), std::string::npos);
    EXPECT_EQ(std::string(fileName.c_str()), other.string());
}
