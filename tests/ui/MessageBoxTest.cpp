/*
 * Checks the question and warning boxes in two modes. With automation active nothing is shown: a
 * queued answer is taken, a default is used when there is none, and the box goes into a record
 * that the tests read. With automation off a real QMessageBox blocks the caller, so a timer is
 * started before the call and fires inside the box's own event loop, where it inspects the box and
 * presses a button or key.
 */
#include "ui/MessageBox.h"
#include "ui/platform/Automation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        automation::setActive(true);
    }
    // Automation is switched on again because some tests turn it off; a later test in the same
    // program would otherwise stop at a real box with nobody to press a button.
    void TearDown() override {
        automation::reset();
        automation::setActive(true);
    }
};

TEST_F(MessageBoxTest, AnswersThroughTheHook) {
    using automation::MessageBoxKind;
    // An empty queued answer stands for a box nobody prepared for; unexpected says whether such a
    // box has to be counted.
    struct Case {
        const char* name;
        MessageBoxKind kind;
        std::optional<Answer> queued;
        Answer expected;
        bool unexpected;
    };
    // A yes/no box cannot return Cancel: a queued Cancel comes back as No, and since an answer was
    // there it is not counted as unexpected. Without an answer, the box falls back to No, or to
    // Cancel if it has that button, and the count goes to 1.
    const Case cases[] = {
        {"yes/no yes", automation::BOX_YES_NO, ANSWER_YES, ANSWER_YES, false},
        {"yes/no no", automation::BOX_YES_NO, ANSWER_NO, ANSWER_NO, false},
        {"yes/no has no cancel", automation::BOX_YES_NO, ANSWER_CANCEL, ANSWER_NO, false},
        {"yes/no unanswered", automation::BOX_YES_NO, std::nullopt, ANSWER_NO, true},
        {"yes/no/cancel yes", automation::BOX_YES_NO_CANCEL, ANSWER_YES, ANSWER_YES, false},
        {"yes/no/cancel no", automation::BOX_YES_NO_CANCEL, ANSWER_NO, ANSWER_NO, false},
        {"yes/no/cancel cancel", automation::BOX_YES_NO_CANCEL, ANSWER_CANCEL, ANSWER_CANCEL, false},
        {"yes/no/cancel unanswered", automation::BOX_YES_NO_CANCEL, std::nullopt, ANSWER_CANCEL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears records, count and leftover answers, so each case can expect exactly one box.
        automation::reset();
        if (c.queued) automation::answerNextMessageBox(*c.queued);
        const Answer got = c.kind == automation::BOX_YES_NO ? askYesNo("Lösche Makro Mitte?", "Vektorbau")
                                                            : askYesNoCancel("Änderungen speichern?", "Vektorbau", nullptr);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(automation::unexpectedCount(), c.unexpected ? 1 : 0);
        // Fatal, because the next lines dereference the last record.
        ASSERT_EQ(automation::messageBoxes().size(), 1u);
        EXPECT_EQ(automation::lastMessageBox()->kind, c.kind);
        EXPECT_EQ(automation::lastMessageBox()->caption, "Vektorbau");
    }
}

TEST_F(MessageBoxTest, WarningIsRecordedWithTextAndCaption) {
    // A warning uses up a queued answer although it has nothing to choose. The second warning
    // finds the queue empty, which gives one unexpected box and no pending answers.
    automation::answerNextMessageBox(ANSWER_YES);
    warning("Konnte\n/tmp/ä.vek\nnicht öffnen!", "Vektorbau");
    warning("Der Name ist doppelt!", "Vektorbau");  // unanswered: acknowledged all the same
    ASSERT_EQ(automation::messageBoxes().size(), 2u);
    EXPECT_EQ(automation::messageBoxes()[0].kind, automation::BOX_WARNING);
    EXPECT_EQ(automation::messageBoxes()[0].text, "Konnte\n/tmp/ä.vek\nnicht öffnen!");
    EXPECT_EQ(automation::lastMessageBox()->text, "Der Name ist doppelt!");
    EXPECT_EQ(automation::unexpectedCount(), 1);
    EXPECT_EQ(automation::pendingAnswers(), 0);
}

TEST_F(MessageBoxTest, TheRecordKeepsOnlyTheLatestBoxes) {
    std::vector<std::string> seen;
    automation::onEveryMessageBox([&](const automation::MessageBoxRecord& box) { seen.push_back(box.text); });
    const int shown = 10 * int(automation::RECORD_LIMIT);
    for (int i = 0; i < shown; ++i) {
        automation::answerNextMessageBox(ANSWER_YES);
        warning(std::to_string(i).c_str(), "Vektorbau");
    }
    // The observer refers to the local vector seen, so it must be removed before the test returns.
    automation::onEveryMessageBox(nullptr);
    EXPECT_EQ(automation::messageBoxes().size(), automation::RECORD_LIMIT);
    // The oldest boxes are dropped first. With a limit of 100, for example, boxes 0 to 999 would
    // be shown and 900 to 999 kept.
    EXPECT_EQ(automation::messageBoxes().front().text, std::to_string(shown - int(automation::RECORD_LIMIT)));
    EXPECT_EQ(automation::lastMessageBox()->text, std::to_string(shown - 1));
    EXPECT_EQ(seen.size(), std::size_t(shown)) << "the observer sees every box";
}

// The real boxes, answered by pressing one of their buttons.
struct ShownBox {
    std::string caption;
    QStringList buttons;
    bool warningIcon = false;
};

TEST_F(MessageBoxTest, RealBoxesHaveGermanButtons) {
    automation::setActive(false);
    {
        ShownBox seen;
        // Must be set up before warning(), which does not return until the box is closed. A delay
        // of 0 makes it run as soon as the box's event loop starts.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.caption = box->windowTitle().toStdString();
            seen.warningIcon = box->icon() == QMessageBox::Warning;
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            // Comes after everything has been read, since the click closes the box.
            box->buttons().first()->click();
        });
        warning("Kein Drucker aktiv!", "Vektorbau");
        EXPECT_EQ(seen.caption, "Vektorbau");
        EXPECT_TRUE(seen.warningIcon);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
    }
    struct Case {
        bool withCancel;
        const char* press;
        Answer expected;
    };
    // The buttons carry mnemonics.
    const Case cases[] = {
        {false, "&Ja", ANSWER_YES}, {false, "&Nein", ANSWER_NO},          {true, "&Ja", ANSWER_YES},
        {true, "&Nein", ANSWER_NO}, {true, "&Abbrechen", ANSWER_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        QStringList buttons;
        // Starts as true, so the check below fails if the timer's function never gets to look at
        // the box.
        bool icon = true;
        // Writing to the locals by reference is possible because the call below blocks until the
        // box has been answered, so they are still alive.
        QTimer::singleShot(0, [&, c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon() != QMessageBox::NoIcon;
            QAbstractButton* target = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
                if (b->text() == c.press) target = b;
            }
            // Returns from the lambda only, not from the test.
            ASSERT_NE(target, nullptr);
            target->click();
        });
        const Answer got = c.withCancel ? askYesNoCancel("Speichern?", "Vektorbau", nullptr)
                                        : askYesNo("Speichern?", "Vektorbau");
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(icon);
        // The order in which the box lists its buttons does not matter here, only which ones there
        // are.
        buttons.sort();
        EXPECT_EQ(buttons, c.withCancel ? QStringList({"&Abbrechen", "&Ja", "&Nein"}) : QStringList({"&Ja", "&Nein"}));
    }
    // A plain letter answers, as the underlined letters promise.
    const struct {
        Qt::Key key;
        const char* text;
        Answer expected;
    } keys[] = {{Qt::Key_N, "n", ANSWER_NO}, {Qt::Key_J, "j", ANSWER_YES}, {Qt::Key_A, "a", ANSWER_CANCEL}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.text);
        QTimer::singleShot(0, [&k] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Sent to the box itself and without Alt. The event carries the letter as text too, as
            // a typed key would.
            QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.text));
            QApplication::sendEvent(box, &press);
            // Should the key do nothing, the box must still end.
            QTimer::singleShot(2000, box, [box] { box->close(); });
        });
        EXPECT_EQ(askYesNoCancel("Speichern?", "Vektorbau", nullptr), k.expected);
    }
    // With automation off, real boxes leave nothing in the record.
    EXPECT_TRUE(automation::messageBoxes().empty());
}

// A short text under a long caption: the caption must not be cut off, and
// the box has no minimise or maximise button.
TEST_F(MessageBoxTest, RealBoxesAreWideEnoughForTheirCaption) {
    automation::setActive(false);
    const QString caption = QStringLiteral("Konstruktion Speichern unter einem neuen Namen");
    // Start values that fail: if the box is never inspected, 0 is not greater than 0, and minMax
    // stays true.
    int width = 0, needed = 0;
    bool minMax = true;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        width = box->width();
        // Measured in the box's own font, as an estimate of the room the caption takes.
        needed = QFontMetrics(box->font()).horizontalAdvance(caption);
        minMax = box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        box->close();
    });
    warning("Nein.", caption.toUtf8().constData());
    EXPECT_GT(width, needed);
    EXPECT_FALSE(minMax);
}

}  // namespace
