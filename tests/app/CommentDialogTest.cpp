/*
 * Opens the comment editor on the program's document with a scripted user and checks which text
 * and change mark remain. The script is registered first and runs while editComment() shows the
 * dialog, so the results can be read as soon as the call returns. Setup and teardown reset the
 * shared document and the automation around each test.
 */
#include "app/CommentDialog.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CommentDialog : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        doc().objects.comment.assign("Erster Absatz.\r\nZweiter.");
        doc().objects.changed = 0;
    }
    void TearDown() override {
        EXPECT_EQ(automation::unexpectedCount(), 0);
        automation::reset();
        doc().objects.comment.assign("");
        doc().objects.changed = 0;
    }
    // Opens the dialog, types text (unless null) and presses the button.
    std::string run(const char* typed, int button) {
        std::string shown;
        // Capturing by reference works because the dialog is over before run() returns.
        automation::onNextDialog([&](platform::Handle h) {
            shown = platform::controlText(h, 101);
            EXPECT_TRUE(platform::hasControlFocus(h, 101)) << "the text has the keyboard";
            if (typed) platform::user::typeText(h, 101, typed);
            platform::user::click(h, button);
        });
        editComment();
        return shown;
    }
};

}  // namespace

TEST_F(CommentDialog, OkTakesTheEditedText) {
    EXPECT_EQ(run("Umkreis\r\nmit Mittelsenkrechten", 1), "Erster Absatz.\r\nZweiter.");
    EXPECT_STREQ(doc().objects.comment, "Umkreis\r\nmit Mittelsenkrechten");
    EXPECT_EQ(doc().objects.changed, 1);
}

TEST_F(CommentDialog, CancelOrTheSameTextChangeNothing) {
    run("anders", 2);
    EXPECT_STREQ(doc().objects.comment, "Erster Absatz.\r\nZweiter.");
    EXPECT_EQ(doc().objects.changed, 0);
    // OK with the text untouched must not mark the document as changed.
    run(nullptr, 1);
    EXPECT_EQ(doc().objects.changed, 0);
}

TEST_F(CommentDialog, TypingGoesOnAtTheEndOfTheText) {
    // Sends the keys to the dialog, not to a named control, so the test depends on the initial
    // focus and caret position.
    automation::onNextDialog([](platform::Handle h) {
        platform::user::typeKeys(h, " Dritter.");
        platform::user::click(h, 1);
    });
    editComment();
    EXPECT_STREQ(doc().objects.comment, "Erster Absatz.\r\nZweiter. Dritter.");
}
