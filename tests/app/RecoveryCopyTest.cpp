/*
 * Tests the copy the program keeps of unsaved work, through the started program's global
 * recoveryCopy, doc() and fileName. A copy is a .vek file with a .name file for the construction's
 * path and a .lock file held while its program runs. tick begins a copy or removes one no longer
 * needed, slice writes a part of it, and writeNow completes it at once. A second RecoveryCopy on
 * the same folder plays another program: destroying it releases the lock but leaves the files, as
 * a kill would, and offerCopies then asks about them. Disk failures are brought about by a
 * replaced sync function or by odd files in the folder.
 */
#include "app/AppCommands.h"
#include "app/FileCommands.h"
#include "app/RecoveryCopy.h"
#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/Point.h"
#include "model/UndoHistory.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"
#include "ui/platform/PlatformFile.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <memory>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The result of the read is not looked at here, so tests that depend on a file being there assert
// that first.
std::string contents(const std::string& name) {
    std::string text;
    readWholeFile(name.c_str(), text);
    return text;
}

// Follows links, so a link counts as existing only if its target does. Checks on the link itself
// use symlink_status instead.
bool exists(const std::string& name) { return fs::exists(name); }

// The scope makes the point one undo step, so a single undo takes it back. It ends with the
// function; a step left open would hold up the copy.
void addPoint(double x, double y) {
    UndoScope step(doc().undo);
    new Point(doc(), x, y);
}

// Counts by the last extension, so .name and .lock files are left out, and so would be a file
// ending in .vek.bak.
int copiesIn(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path().extension() == ".vek";
    return n;
}

// The started program's copy lives in the test run's own data folder.
class Recovery : public StartedProgram {
protected:
    // The base class provides the fresh document first. Then a copy left by an earlier test and
    // the undo history go, so each test starts with nothing changed and no copy on disk. The
    // process number keeps test runs side by side out of each other's folder.
    void SetUp() override {
        StartedProgram::SetUp();
        recoveryCopy.discard();
        doc().undo.forget();
        ASSERT_FALSE(recoveryCopy.copyPath().empty()) << "the started program has a place for its copy";
        dir = fs::temp_directory_path() / ("vek-recovery-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        recoveryCopy.discard();
        fs::remove_all(dir);
        StartedProgram::TearDown();
    }
    const std::string& copy() const { return recoveryCopy.copyPath(); }
    fs::path dir;
};

// The copy must be exactly what the writer produces for the document, so that it can be loaded
// like any saved file.
TEST_F(Recovery, ACopyIsWrittenOnlyAfterAChangeAndIsTheWritersText) {
    recoveryCopy.writeNow();
    EXPECT_FALSE(exists(copy())) << "nothing changed";

    fileName.assign((dir / "eigene.vek").c_str());
    addPoint(0.5, 0.25);
    recoveryCopy.writeNow();
    ASSERT_TRUE(exists(copy()));
    EXPECT_EQ(contents(copy()), constructionText(doc()));
    // Takes off the four characters of ".vek" to reach the file beside it, which holds the path of
    // the construction the copy belongs to.
    const std::string name = copy().substr(0, copy().size() - 4) + ".name";
    EXPECT_EQ(contents(name), (dir / "eigene.vek").string());

    addPoint(-0.5, 0.25);
    recoveryCopy.writeNow();
    EXPECT_EQ(contents(copy()), constructionText(doc())) << "a later change makes a new copy";
}

// Three ways for a copy to become pointless. Saving and starting anew remove it themselves; after
// an undo back to the saved state it is the next tick that notices nothing is changed any more.
TEST_F(Recovery, SavingNewConstructionAndUndoingToTheFileRemoveTheCopy) {
    fileName.assign((dir / "gespeichert.vek").c_str());
    addPoint(0.5, 0.25);
    recoveryCopy.writeNow();
    ASSERT_TRUE(exists(copy()));
    // The name was assigned above, so saving has no need to ask for one.
    ASSERT_TRUE(saveConstruction());
    EXPECT_FALSE(exists(copy())) << "saved";

    addPoint(0.1, 0.1);
    recoveryCopy.writeNow();
    ASSERT_TRUE(exists(copy()));
    doc().undo.undo();
    ASSERT_EQ(doc().objects.changed, 0);
    recoveryCopy.tick();
    EXPECT_FALSE(exists(copy())) << "undone back to the saved file";

    addPoint(0.2, 0.2);
    recoveryCopy.writeNow();
    ASSERT_TRUE(exists(copy()));
    automation::answerNextMessageBox(ANSWER_NO);  // do not save the old one
    ASSERT_TRUE(newConstruction());
    EXPECT_FALSE(exists(copy())) << "a new construction";
}

// A copy is written in parts, and the document can change between two of them. The text begun then
// no longer fits and must be made anew, or it would mix old and new state.
TEST_F(Recovery, ATextBegunBeforeAChangeStartsAgain) {
    Point* first = nullptr;
    {
        UndoScope step(doc().undo);
        first = new Point(doc(), 0.5, 0.25);
        // Enough points that one part cannot hold them all. The point first comes before them in
        // the list, so its old position is already in the text when it moves.
        for (int i = 0; i < 300; ++i) new Point(doc(), i / 300.0, 0);
    }
    recoveryCopy.tick();
    // True means there is more to write. With a budget of 0 the slice still does some work, but
    // not all of it.
    ASSERT_TRUE(recoveryCopy.slice(0)) << "a part, not the whole";
    {
        UndoScope step(doc().undo);
        // Noted before the move, so that the undo step holds the old position.
        doc().undo.note(first);
        first->setPosition(-0.5, -0.25);  // already written
    }
    recoveryCopy.writeNow();
    EXPECT_EQ(contents(copy()), constructionText(doc()));
}

// Between begin and commit the document may be in a state the user never settles on. slice then
// reports that work is left but writes nothing, however large its budget.
TEST_F(Recovery, NothingIsWrittenWhileAStepIsOpen) {
    addPoint(0.5, 0.25);
    recoveryCopy.tick();
    doc().undo.begin();  // a drag from press to release
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(recoveryCopy.slice(1e9));
    EXPECT_FALSE(exists(copy()));
    new Point(doc(), 0.3, 0.3);
    doc().undo.commit();
    // With the step closed the slices run until nothing is left. writeNow afterwards makes sure
    // that the finished copy is on disk before it is read.
    while (recoveryCopy.slice(1e9)) {}
    recoveryCopy.writeNow();
    EXPECT_EQ(contents(copy()), constructionText(doc())) << "the copy has what the release left";
}

// The release itself lets a paused copy go on; no interval passes meanwhile.
TEST_F(Recovery, ACopyADragPausedGoesOnAtTheRelease) {
    addPoint(0.5, 0.25);
    recoveryCopy.tick();
    doc().undo.begin();
    EXPECT_TRUE(recoveryCopy.slice(1e9)) << "paused while the point is held";
    new Point(doc(), 0.3, 0.3);
    doc().undo.commit();
    const std::string wanted = constructionText(doc());
    // Neither tick nor slice is called here: the commit itself must have set the writing going
    // again, and the event loop carries it on. The wait ends as soon as the text is right and
    // gives up after 300 rounds of 10 ms, about three seconds.
    for (int i = 0; i < 300 && contents(copy()) != wanted; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(contents(copy()), wanted);
}

// Another program's copy, as a program that was killed leaves it (its lock
// gone with it) or as a running one keeps it.
std::unique_ptr<RecoveryCopy> otherProgramsCopy(const char* name) {
    // Its own object on the same folder has its own lock and files, so it counts as another
    // program. It writes the shared document, which is why callers reset the document before they
    // offer the copy. While the result lives the program "runs"; resetting the pointer ends it.
    auto other = std::make_unique<RecoveryCopy>();
    EXPECT_TRUE(other->open(recoveryCopy.folderPath()));
    fileName.assign(name);
    addPoint(0.5, 0.25);
    addPoint(-0.25, 0.5);
    // A comment makes the program show a dialog when the copy is loaded, so a test that answers Ja
    // must expect that dialog too.
    doc().objects.comment.assign("Zwei Punkte");
    other->writeNow();
    return other;
}

TEST_F(Recovery, OnlyCopiesOfProgramsThatAreGoneAreOffered) {
    auto running = otherProgramsCopy("/tmp/laeuft.vek");
    const std::string theirs = running->copyPath();
    ASSERT_TRUE(exists(theirs));
    programFixture::resetDocument();
    EXPECT_FALSE(recoveryCopy.offerCopies()) << "its program still runs";
    EXPECT_TRUE(automation::messageBoxes().empty());
    EXPECT_TRUE(exists(theirs));

    running.reset();  // killed: the lock is gone, the files stay
    automation::answerNextMessageBox(ANSWER_NO);
    // False because nothing was restored, although a question was asked.
    EXPECT_FALSE(recoveryCopy.offerCopies());
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_NE(automation::lastMessageBox()->text.find("/tmp/laeuft.vek"), std::string::npos);
    EXPECT_NE(automation::lastMessageBox()->text.find("Wiederherstellen?"), std::string::npos);
    EXPECT_EQ(copiesIn(recoveryCopy.folderPath()), 0) << "Nein deletes it";
    EXPECT_EQ(doc().objects.count(), 0);
}

// After Ja the construction is unsaved work under its old name. The copy passes to this program,
// so that another crash would not lose it, and only saving removes it.
TEST_F(Recovery, JaRestoresTheConstructionChangedUnderItsName) {
    const std::string name = (dir / "wieder.vek").string();
    auto gone = otherProgramsCopy(name.c_str());
    // Taken while the document still holds the other program's construction; the reset below
    // empties it.
    const std::string before = constructionText(doc());
    gone.reset();
    programFixture::resetDocument();
    doc().undo.forget();

    automation::answerNextMessageBox(ANSWER_YES);
    automation::onNextDialog([](platform::Handle d) { platform::user::click(d, 1); });  // the comment
    ASSERT_TRUE(recoveryCopy.offerCopies());
    EXPECT_EQ(doc().objects.count(), 2);
    EXPECT_EQ(fileName.c_str(), name);
    EXPECT_EQ(doc().objects.changed, 1);
    EXPECT_EQ(contents(copy()), before) << "the copy is now this program's own";
    // One copy in all: the dead program's files are gone, not kept beside the new ones.
    EXPECT_EQ(copiesIn(recoveryCopy.folderPath()), 1);

    addPoint(0.9, 0.9);
    doc().undo.undo();
    EXPECT_EQ(doc().objects.changed, 1) << "back at the restored state, still not the file";

    ASSERT_TRUE(saveConstruction());
    // Compared from the first line break on, so the first line, which describes the window, may
    // differ between the copy and the saved file.
    EXPECT_EQ(contents(name).substr(contents(name).find('\n')), before.substr(before.find('\n')));
    EXPECT_EQ(copiesIn(recoveryCopy.folderPath()), 0);
}

TEST_F(Recovery, AnUnnamedConstructionIsOfferedWithoutAName) {
    auto gone = otherProgramsCopy("");
    gone.reset();
    programFixture::resetDocument();
    automation::answerNextMessageBox(ANSWER_NO);
    recoveryCopy.offerCopies();
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    // rfind with position 0 looks only at the start, so a result of 0 means that the text begins
    // this way.
    EXPECT_EQ(automation::lastMessageBox()->text.rfind("Eine neue Konstruktion", 0), 0u);
}

TEST_F(Recovery, SeveralCopiesAreOfferedNewestFirst) {
    // Written in an order that is neither the age order nor the names' order.
    const struct { const char* name; int hoursAgo; } left[] = {
        {"/tmp/mittel.vek", 2}, {"/tmp/neu.vek", 1}, {"/tmp/alt.vek", 3}};
    for (const auto& l : left) {
        auto gone = otherProgramsCopy(l.name);
        // The time is set after the copy has been written, since writing would set it to now. The
        // ages 2, 1 and 3 hours must lead to the order 1, 2, 3.
        fs::last_write_time(gone->copyPath(), fs::file_time_type::clock::now() - std::chrono::hours(l.hoursAgo));
        programFixture::resetDocument();
    }
    std::vector<std::string> asked;
    // Records each question as it is asked. The callback refers to the local list, so it is taken
    // out again below before the list goes.
    automation::onEveryMessageBox([&](const automation::MessageBoxRecord& box) { asked.push_back(box.text); });
    for (int i = 0; i < 3; ++i) automation::answerNextMessageBox(ANSWER_NO);
    EXPECT_FALSE(recoveryCopy.offerCopies());
    automation::onEveryMessageBox(nullptr);
    const char* newestFirst[] = {"/tmp/neu.vek", "/tmp/mittel.vek", "/tmp/alt.vek"};
    ASSERT_EQ(asked.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(asked[i].find(newestFirst[i]), std::string::npos) << asked[i];
}

// A small complete construction: the window, an empty comment and one point. As the comment is
// empty, loading it brings up no comment dialog.
const std::string ONE_POINT = "window(-1,1,-1,1);\r\n/*\r\n*/\r\n\"A\"()=point(0.5,0.5);\r\n";

// A file written an hour ago, so that a write now has another time even
// where the clock is coarse.
void writeOld(const fs::path& file, const std::string& text) {
    // The temporary stream is closed at the end of this statement, before the time is set. If it
    // were still open, a later flush would make the file new again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Changes the working folder for one scope. kept is initialised before the constructor's body
// runs, so it holds the old folder, and the destructor goes back there even when an ASSERT leaves
// the test early.
struct CurrentFolder {
    fs::path kept = fs::current_path();
    explicit CurrentFolder(const fs::path& to) { fs::current_path(to); }
    ~CurrentFolder() { fs::current_path(kept); }
};

}  // namespace

// cd projA; vektorbau dreieck.vek; a change; kill -9; cd projB; vektorbau; Ja;
// Ctrl+S. The copy belongs to projA's file, and asks if another program
// wrote that file since the killed program read it.
TEST_F(Recovery, ARestoredCopySavesToItsOwnFileFromAnyFolder) {
    const fs::path a = dir / "projA", b = dir / "projB";
    fs::create_directories(a);
    fs::create_directories(b);
    const std::string own = (a / "dreieck.vek").string();
    for (bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "changed by another program meanwhile" : "unchanged");
        automation::reset();
        writeOld(a / "dreieck.vek", ONE_POINT);
        // The same name and content in both folders, so a save that used the bare name from projB
        // would hit this file and be noticed.
        writeOld(b / "dreieck.vek", ONE_POINT);
        {
            CurrentFolder in(a);
            programFixture::resetDocument();
            // Loaded by a relative name, but fileName must come out as the full path. That is what
            // lets the copy find its file from another folder.
            loadAtStart("dreieck.vek");
            ASSERT_EQ(doc().objects.count(), 1);
            EXPECT_EQ(fileName.c_str(), own);
            auto killed = std::make_unique<RecoveryCopy>();
            ASSERT_TRUE(killed->open(recoveryCopy.folderPath()));
            addPoint(0.25, 0.75);
            killed->writeNow();
        }
        // Other content and a newer time than the file had when the program loaded it, as if
        // someone else had saved it meanwhile.
        if (changedMeanwhile) ASSERT_EQ(platform::writeFileAtomically(own.c_str(), ONE_POINT + "\n"), platform::SaveResult::Saved);

        CurrentFolder in(b);
        programFixture::resetDocument();
        automation::answerNextMessageBox(ANSWER_YES);
        ASSERT_TRUE(recoveryCopy.offerCopies());
        EXPECT_NE(automation::lastMessageBox()->text.find("Die Konstruktion\n" + own + "\n"), std::string::npos)
                << "the question names the folder: " << automation::lastMessageBox()->text;
        EXPECT_EQ(fileName.c_str(), own);
        if (changedMeanwhile) automation::answerNextMessageBox(ANSWER_YES);
        ASSERT_TRUE(saveConstruction());
        // One box asks about restoring. A second appears only if the file changed, before the save
        // overwrites it.
        EXPECT_EQ(automation::messageBoxes().size(), changedMeanwhile ? 2u : 1u);
        if (changedMeanwhile)
            EXPECT_EQ(automation::lastMessageBox()->text.rfind("Die Datei " + own + " wurde seit dem Öffnen", 0), 0u);
        EXPECT_NE(contents(own).find("point(0.25,0.75)"), std::string::npos) << contents(own);
        EXPECT_EQ(contents((b / "dreieck.vek").string()), ONE_POINT) << "projB's file is left alone";
    }
}

// A dead program's base with what each row puts there. Only a construction
// file that is a regular file to read is offered, and only the program's own
// regular files are deleted; nothing blocks on a FIFO.
TEST_F(Recovery, AHostileFolderIsReadOnlyForCopiesAndDeletesOnlyItsOwnFiles) {
    const std::string folder = recoveryCopy.folderPath();
    // Lies outside the recovery folder, as the target of a link in it. Its content is checked
    // after each row, so a write or a delete that went through the link would show.
    const std::string victim = (dir / "fremd.vek").string();
    std::ofstream(victim, std::ios::binary) << ONE_POINT;
    std::ofstream(dir / "name.txt", std::ios::binary) << "/geheim.vek";
    const bool root = ::geteuid() == 0;
    enum Offer { NOT_OFFERED, OFFERED_UNNAMED, OFFERED_NAMED };
    // make gets the base path with a .lock and a .name file already in place and adds or replaces
    // what the row is about. kept and gone say which endings must still be there after the offer
    // and which must not.
    const struct Row {
        const char* what;
        std::function<void(const std::string& base)> make;
        Offer offer;
        std::vector<std::string> kept, gone;  // endings after the base
    } rows[] = {
            {"copy is a link", [&](const std::string& base) { fs::create_symlink(victim, base + ".vek"); },
             NOT_OFFERED, {".vek", ".name", ".lock"}, {}},
            {"copy is a folder", [](const std::string& base) { fs::create_directory(base + ".vek"); },
             NOT_OFFERED, {".vek", ".name", ".lock"}, {}},
            {"copy is a FIFO", [](const std::string& base) { ASSERT_EQ(::mkfifo((base + ".vek").c_str(), 0600), 0); },
             NOT_OFFERED, {".vek", ".name", ".lock"}, {}},
            {"copy is unreadable",
             [](const std::string& base) {
                 std::ofstream(base + ".vek", std::ios::binary) << ONE_POINT;
                 ::chmod((base + ".vek").c_str(), 0);
             },
             NOT_OFFERED, {".vek", ".name", ".lock"}, {}},
            {"copy is garbage",
             [](const std::string& base) { std::ofstream(base + ".vek", std::ios::binary) << std::string(3000, '\x01'); },
             NOT_OFFERED, {".vek", ".name", ".lock"}, {}},
            {"name is a FIFO",
             [](const std::string& base) {
                 std::ofstream(base + ".vek", std::ios::binary) << ONE_POINT;
                 fs::remove(base + ".name");
                 ASSERT_EQ(::mkfifo((base + ".name").c_str(), 0600), 0);
             },
             OFFERED_UNNAMED, {".name"}, {".vek", ".lock"}},
            {"name is a link",
             [&](const std::string& base) {
                 std::ofstream(base + ".vek", std::ios::binary) << ONE_POINT;
                 fs::remove(base + ".name");
                 fs::create_symlink(dir / "name.txt", base + ".name");
             },
             OFFERED_UNNAMED, {".name"}, {".vek", ".lock"}},
            {"name is too long",
             [](const std::string& base) {
                 std::ofstream(base + ".vek", std::ios::binary) << ONE_POINT;
                 // Absolute, so that only its length can be the reason why the name is not used.
                 // The copy is still offered, as a new construction.
                 std::ofstream(base + ".name", std::ios::binary) << "/" << std::string(100000, 'x');
             },
             OFFERED_UNNAMED, {}, {".vek", ".name", ".lock"}},
            {"name of an older program, relative",
             [](const std::string& base) {
                 // A relative name does not say which folder it was meant for, so it is not used;
                 // the construction is offered without a name.
                 std::ofstream(base + ".vek", std::ios::binary) << ONE_POINT;
                 std::ofstream(base + ".name", std::ios::binary) << "dreieck.vek";
             },
             OFFERED_UNNAMED, {}, {".vek", ".name", ".lock"}},
            {"a good copy beside foreign files",
             [](const std::string& base) {
                 std::ofstream(base + ".vek", std::ios::binary) << ONE_POINT;
                 std::ofstream(base + ".txt") << "fremd";
                 std::ofstream(base + ".vek.bak") << "fremd";
                 // Only this ending has the form of the program's own temporary files, so it goes
                 // with the copy while .txt and .vek.bak stay.
                 std::ofstream(base + ".vek.Ab12Cd") << "halb";  // a write a kill cut short
             },
             OFFERED_NAMED, {".txt", ".vek.bak"}, {".vek", ".name", ".lock", ".vek.Ab12Cd"}},
            {"foreign files beside a dead lock without a copy",
             [](const std::string& base) {
                 fs::remove(base + ".name");
                 std::ofstream(base + ".txt") << "fremd";
                 // The name has the form of a temporary file, but it is a folder and therefore
                 // stays.
                 fs::create_directory(base + ".name.Xy34Zw");
             },
             NOT_OFFERED, {".txt", ".name.Xy34Zw"}, {".lock"}},
            {"lock is a FIFO",
             [](const std::string& base) {
                 std::ofstream(base + ".vek", std::ios::binary) << ONE_POINT;
                 fs::remove(base + ".lock");
                 ASSERT_EQ(::mkfifo((base + ".lock").c_str(), 0600), 0);
             },
             NOT_OFFERED, {".vek", ".name", ".lock"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        automation::reset();
        const std::string base = folder + "copy-T0d1e5";
        // An empty lock file that nobody holds: its program counts as gone.
        std::ofstream(base + ".lock");
        std::ofstream(base + ".name", std::ios::binary) << "/tmp/gut.vek";
        row.make(base);
        // Asks whether the file can really be read, because root is not always exempt from the
        // permission bits.
        if (std::string(row.what) == "copy is unreadable" && root && ::access((base + ".vek").c_str(), R_OK) == 0) {
            fs::remove_all(base + ".vek");
            // As root every file can be read: the row says nothing here.
        } else {
            if (row.offer != NOT_OFFERED) automation::answerNextMessageBox(ANSWER_NO);
            EXPECT_FALSE(recoveryCopy.offerCopies());
            EXPECT_EQ(automation::messageBoxes().size(), row.offer == NOT_OFFERED ? 0u : 1u);
            if (row.offer != NOT_OFFERED && automation::lastMessageBox())
                EXPECT_EQ(automation::lastMessageBox()->text.rfind(row.offer == OFFERED_NAMED ? "Die Konstruktion\n/tmp/gut.vek"
                                                                                             : "Eine neue Konstruktion",
                                                                   0),
                          0u)
                        << automation::lastMessageBox()->text;
            // Looks at the entry itself, so that a link counts as kept whatever it points to.
            for (const std::string& e : row.kept)
                EXPECT_TRUE(fs::symlink_status(base + e).type() != fs::file_type::not_found) << e << " is kept";
            for (const std::string& e : row.gone) EXPECT_FALSE(exists(base + e)) << e << " is deleted";
        }
        EXPECT_EQ(contents(victim), ONE_POINT);
        EXPECT_EQ(doc().objects.count(), 0);
        // Clears what the row left, including the files that had to stay, so the next row starts
        // with an empty base.
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind("copy-T0d1e5", 0) == 0) fs::remove_all(e.path());
    }
}

namespace {
// Stands in for the sync function and fails as a disk without space does: -1 with ENOSPC in errno.
int fullDisk(int) {
    errno = ENOSPC;
    return -1;
}

// Counts the boxes whose text begins with start; each comparison adds 1 or 0.
int boxesSaying(const char* start) {
    int n = 0;
    for (const auto& box : automation::messageBoxes()) n += box.text.rfind(start, 0) == 0;
    return n;
}

constexpr const char* COPY_FAILED = "Die Sicherungskopie der Konstruktion kann nicht geschrieben werden in\n";
}  // namespace

// Told once, not at every try; tried again until a copy is written, and a
// later failure is news again. No copy goes through a link in its place.
TEST_F(Recovery, ACopyThatCannotBeWrittenIsReportedOnceAndTriedAgain) {
    const std::string target = (dir / "ziel.vek").string();
    // Shared by fail and mend of the first cause: it keeps the sync function that was in place so
    // that it can be put back.
    platform::SyncFunction kept = nullptr;
    const struct {
        const char* what;
        std::function<void()> fail, mend;
    } causes[] = {
            {"a full disk", [&] { kept = platform::setSyncFunction(fullDisk); }, [&] { platform::setSyncFunction(kept); }},
            {"a link in the copy's place",
             [&] {
                 std::ofstream(target) << "fremd";
                 fs::create_symlink(target, copy());
             },
             [&] { fs::remove(copy()); }},
    };
    for (const auto& c : causes) {
        SCOPED_TRACE(c.what);
        automation::reset();
        recoveryCopy.discard();
        c.fail();
        addPoint(0.5, 0.25);
        // This write fails without a box. The failure is told at the next call, which is why the
        // answer is queued only after this one.
        recoveryCopy.writeNow();
        automation::answerNextMessageBox(ANSWER_YES);
        recoveryCopy.writeNow();  // tells, and tries again
        // A new change and two more failed tries must not bring up the box again, so the count
        // below stays at 1.
        addPoint(0.5, 0.5);
        recoveryCopy.writeNow();
        recoveryCopy.writeNow();
        EXPECT_EQ(boxesSaying(COPY_FAILED), 1);
        if (automation::lastMessageBox()) EXPECT_NE(automation::lastMessageBox()->text.find(copy()), std::string::npos);
        // Looks at the copy's place without following a link: there is either nothing or still the
        // link, but no regular file.
        EXPECT_NE(fs::symlink_status(copy()).type(), fs::file_type::regular);
        if (exists(target)) EXPECT_EQ(contents(target), "fremd") << "nothing went through the link";
        c.mend();
        recoveryCopy.writeNow();
        EXPECT_EQ(fs::symlink_status(copy()).type(), fs::file_type::regular);
        EXPECT_EQ(contents(copy()), constructionText(doc()));
        // Lets the object take note of the success. Only then is a failure news again, and the
        // next round relies on that when it expects a box of its own.
        recoveryCopy.writeNow();  // sees the copy written
        EXPECT_EQ(automation::pendingAnswers(), 0);
        fs::remove(target);
    }
}

// No place in the folder at the start (here: no folder yet): the first change
// tries again, tells once, and the copy comes once there is a place.
TEST_F(Recovery, AFolderThatTakesNoCopyIsTriedAgainAfterAChange) {
    const std::string later = (dir / "spaeter").string() + "/";
    RecoveryCopy own;
    EXPECT_FALSE(own.open(later));
    // The document is unchanged, so the missing place is not yet worth a message.
    own.tick();
    EXPECT_TRUE(automation::messageBoxes().empty()) << "nothing to keep yet";
    addPoint(0.5, 0.25);
    automation::answerNextMessageBox(ANSWER_YES);
    own.tick();
    own.tick();
    EXPECT_EQ(boxesSaying((COPY_FAILED + later).c_str()), 1);
    fs::create_directories(later);
    // Tries the folder again by itself; the test does not call open a second time.
    own.writeNow();
    ASSERT_TRUE(own.isOpen());
    EXPECT_EQ(contents(own.copyPath()), constructionText(doc()));
    // close removes the files of this copy, unlike mere destruction, which leaves them for the
    // next start to offer.
    own.close();
    EXPECT_TRUE(fs::is_empty(later));
}

// An empty construction has nothing to lose, even when its view moved: a
// new start left idle, or a construction emptied, keeps no copy.
TEST_F(Recovery, AnEmptyConstructionKeepsNoCopy) {
    // Moving the view counts as a change although there is no object, so the changed flag alone
    // cannot decide whether a copy is needed.
    ASSERT_TRUE(doc().view->panHorizontal(1));
    ASSERT_EQ(doc().objects.changed, 1);
    recoveryCopy.writeNow();
    EXPECT_FALSE(exists(copy()));

    addPoint(0.5, 0.25);
    recoveryCopy.writeNow();
    ASSERT_TRUE(exists(copy()));
    doc().undo.undo();
    ASSERT_EQ(doc().objects.changed, 1) << "the pan is still a change";
    // The tick removes the copy because the construction is empty again, not because it is
    // unchanged.
    recoveryCopy.tick();
    EXPECT_FALSE(exists(copy()));
}
