/*
 * Tests the choice of files for loading and saving against a temporary folder that holds one file,
 * alt.vek. File names and message box answers are queued first; select() then takes them in order
 * until a name is accepted or the dialog is cancelled, which gives an empty string. A selector
 * remembers its last accepted file and folder, so the calls within a test build on each other.
 */
#include "ui/FileSelector.h"
#include "ui/platform/Automation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        automation::setActive(true);
        // mkdtemp writes the final name over the six X, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/vek-files-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        std::ofstream(dir + "/alt.vek") << "x";
    }
    void TearDown() override {
        EXPECT_EQ(automation::pendingAnswers(), 0);
        automation::reset();
        fs::remove_all(dir);
    }
    std::string dir;
};

TEST_F(FileSelectorTest, OpenModeTakesOnlyExistingFiles) {
    // The last argument chooses the mode: false opens, true saves.
    FileSelector open(nullptr, "*.vek", "Konstruktion Laden", "vek", false);
    automation::answerNextFileDialog(dir + "/neu");  // neu.vek does not exist
    automation::answerNextMessageBox(ANSWER_YES);    // acknowledges "not found"
    automation::answerNextFileDialog(dir + "/alt");  // the default extension finds alt.vek
    const String chosen = open.select();
    EXPECT_STREQ(chosen, (dir + "/alt.vek").c_str());
    EXPECT_STREQ(open.chosenFile, chosen);
    EXPECT_EQ(open.chosenFile.capacity(), 256);
    ASSERT_NE(automation::lastFileDialog(), nullptr);
    EXPECT_EQ(automation::lastFileDialog()->title, "Konstruktion Laden");
    EXPECT_FALSE(automation::lastFileDialog()->saveMode);
    EXPECT_EQ(automation::lastFileDialog()->initialDirectory, "");  // first time: current directory
    EXPECT_EQ(automation::lastFileDialog()->pattern, "*.vek");
    // Refusing neu.vek keeps the same select() going, so one call uses up two file answers and one
    // box.
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    EXPECT_NE(automation::lastMessageBox()->text.find("neu.vek"), std::string::npos);
    EXPECT_EQ(automation::unexpectedCount(), 0);
}

TEST_F(FileSelectorTest, CancelKeepsTheLastAcceptedFolder) {
    FileSelector open(nullptr, "*.vek", "Konstruktion Laden", "vek", false);
    automation::answerNextFileDialog(dir + "/alt.vek");
    ASSERT_FALSE(open.select().empty());

    automation::cancelNextFileDialog();
    // The cancel shows only in the empty return value; chosenFile and the folder stay as they
    // were.
    EXPECT_TRUE(open.select().empty());
    EXPECT_EQ(automation::lastFileDialog()->initialDirectory, dir + "/");
    EXPECT_STREQ(open.chosenFile, (dir + "/alt.vek").c_str());

    automation::answerNextFileDialog("alt.vek");  // typed relative to where the dialog starts
    EXPECT_STREQ(open.select(), (dir + "/alt.vek").c_str());
    EXPECT_EQ(automation::lastFileDialog()->initialDirectory, dir + "/");

    // A refused name without a further answer ends as a cancel, counted as unexpected.
    automation::answerNextFileDialog("fehlt.vek");
    automation::answerNextMessageBox(ANSWER_YES);
    EXPECT_TRUE(open.select().empty());
    EXPECT_EQ(automation::unexpectedCount(), 1);
}

TEST_F(FileSelectorTest, SaveModeAsksBeforeReplacing) {
    FileSelector save(nullptr, "*.vek", "Konstruktion Speichern", "vek", true);

    automation::answerNextFileDialog(dir + "/neu");
    EXPECT_STREQ(save.select(), (dir + "/neu.vek").c_str());
    EXPECT_TRUE(automation::messageBoxes().empty());  // a new name needs no question
    EXPECT_TRUE(automation::lastFileDialog()->saveMode);

    // Relative to the folder of neu.vek, accepted above. The name gets its extension before the
    // check, so alt.vek is found to exist.
    automation::answerNextFileDialog("alt");
    automation::answerNextMessageBox(ANSWER_NO);  // do not replace: the dialog stays open
    automation::answerNextFileDialog("bild.txt");  // an extension of its own is kept
    EXPECT_STREQ(save.select(), (dir + "/bild.txt").c_str());
    // The one question was about alt.vek: bild.txt is new, and the first select() needed no box
    // either.
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    EXPECT_EQ(automation::lastMessageBox()->kind, automation::BOX_YES_NO);
    EXPECT_EQ(automation::lastMessageBox()->caption, "Konstruktion Speichern");
    EXPECT_NE(automation::lastMessageBox()->text.find("alt.vek existiert bereits"), std::string::npos);

    automation::answerNextFileDialog("alt.vek");
    automation::answerNextMessageBox(ANSWER_YES);
    EXPECT_STREQ(save.select(), (dir + "/alt.vek").c_str());
    EXPECT_EQ(automation::unexpectedCount(), 0);
}

TEST_F(FileSelectorTest, UnansweredDialogCancels) {
    FileSelector save(nullptr, "*.mak", "Speichere Makro", "mak", true);
    EXPECT_TRUE(save.select().empty());
    EXPECT_EQ(automation::unexpectedCount(), 1);
    // Nothing has been accepted yet, so there is no earlier name to keep.
    EXPECT_STREQ(save.chosenFile, "");
}

}  // namespace
