#include "app/AppCommands.h"
#include "app/FileCommands.h"
#include "app/RecoveryCopy.h"
#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/Point.h"
#include "model/UndoHistory.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string contents(const std::string& name) {
    std::string text;
    readWholeFile(name.c_str(), text);
    return text;
}

bool exists(const std::string& name) { return fs::exists(name); }

void addPoint(double x, double y) {
    UndoScope step(doc().undo);
    new Point(doc(), x, y);
}

int copiesIn(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path().extension() == ".vek";
    return n;
}

// The started program's copy lives in the test run's own data folder.
class Recovery : public StartedProgram {
protected:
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

TEST_F(Recovery, ACopyIsWrittenOnlyAfterAChangeAndIsTheWritersText) {
    recoveryCopy.writeNow();
    EXPECT_FALSE(exists(copy())) << "nothing changed";

    fileName.assign((dir / "eigene.vek").c_str());
    addPoint(0.5, 0.25);
    recoveryCopy.writeNow();
    ASSERT_TRUE(exists(copy()));
    EXPECT_EQ(contents(copy()), constructionText(doc()));
    const std::string name = copy().substr(0, copy().size() - 4) + ".name";
    EXPECT_EQ(contents(name), (dir / "eigene.vek").string());

    addPoint(-0.5, 0.25);
    recoveryCopy.writeNow();
    EXPECT_EQ(contents(copy()), constructionText(doc())) << "a later change makes a new copy";
}

TEST_F(Recovery, SavingNewConstructionAndUndoingToTheFileRemoveTheCopy) {
    fileName.assign((dir / "gespeichert.vek").c_str());
    addPoint(0.5, 0.25);
    recoveryCopy.writeNow();
    ASSERT_TRUE(exists(copy()));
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

TEST_F(Recovery, ATextBegunBeforeAChangeStartsAgain) {
    Point* first = nullptr;
    {
        UndoScope step(doc().undo);
        first = new Point(doc(), 0.5, 0.25);
        for (int i = 0; i < 300; ++i) new Point(doc(), i / 300.0, 0);
    }
    recoveryCopy.tick();
    ASSERT_TRUE(recoveryCopy.slice(0)) << "a part, not the whole";
    {
        UndoScope step(doc().undo);
        doc().undo.note(first);
        first->setPosition(-0.5, -0.25);  // already written
    }
    recoveryCopy.writeNow();
    EXPECT_EQ(contents(copy()), constructionText(doc()));
}

TEST_F(Recovery, NothingIsWrittenWhileAStepIsOpen) {
    addPoint(0.5, 0.25);
    recoveryCopy.tick();
    doc().undo.begin();  // a drag from press to release
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(recoveryCopy.slice(1e9));
    EXPECT_FALSE(exists(copy()));
    new Point(doc(), 0.3, 0.3);
    doc().undo.commit();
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
    for (int i = 0; i < 300 && contents(copy()) != wanted; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(contents(copy()), wanted);
}

// Another program's copy, as a program that was killed leaves it (its lock
// gone with it) or as a running one keeps it.
std::unique_ptr<RecoveryCopy> otherProgramsCopy(const char* name) {
    auto other = std::make_unique<RecoveryCopy>();
    EXPECT_TRUE(other->open(recoveryCopy.folderPath()));
    fileName.assign(name);
    addPoint(0.5, 0.25);
    addPoint(-0.25, 0.5);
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
    EXPECT_FALSE(recoveryCopy.offerCopies());
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_NE(automation::lastMessageBox()->text.find("/tmp/laeuft.vek"), std::string::npos);
    EXPECT_NE(automation::lastMessageBox()->text.find("Wiederherstellen?"), std::string::npos);
    EXPECT_EQ(copiesIn(recoveryCopy.folderPath()), 0) << "Nein deletes it";
    EXPECT_EQ(doc().objects.count(), 0);
}

TEST_F(Recovery, JaRestoresTheConstructionChangedUnderItsName) {
    const std::string name = (dir / "wieder.vek").string();
    auto gone = otherProgramsCopy(name.c_str());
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
    EXPECT_EQ(copiesIn(recoveryCopy.folderPath()), 1);

    addPoint(0.9, 0.9);
    doc().undo.undo();
    EXPECT_EQ(doc().objects.changed, 1) << "back at the restored state, still not the file";

    ASSERT_TRUE(saveConstruction());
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
    EXPECT_EQ(automation::lastMessageBox()->text.rfind("Eine neue Konstruktion", 0), 0u);
}

TEST_F(Recovery, SeveralCopiesAreOfferedNewestFirst) {
    // Written in an order that is neither the age order nor the names' order.
    const struct { const char* name; int hoursAgo; } left[] = {
        {"/tmp/mittel.vek", 2}, {"/tmp/neu.vek", 1}, {"/tmp/alt.vek", 3}};
    for (const auto& l : left) {
        auto gone = otherProgramsCopy(l.name);
        fs::last_write_time(gone->copyPath(), fs::file_time_type::clock::now() - std::chrono::hours(l.hoursAgo));
        programFixture::resetDocument();
    }
    std::vector<std::string> asked;
    automation::onEveryMessageBox([&](const automation::MessageBoxRecord& box) { asked.push_back(box.text); });
    for (int i = 0; i < 3; ++i) automation::answerNextMessageBox(ANSWER_NO);
    EXPECT_FALSE(recoveryCopy.offerCopies());
    automation::onEveryMessageBox(nullptr);
    const char* newestFirst[] = {"/tmp/neu.vek", "/tmp/mittel.vek", "/tmp/alt.vek"};
    ASSERT_EQ(asked.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(asked[i].find(newestFirst[i]), std::string::npos) << asked[i];
}

}  // namespace
