/*
 * Runs the dialog classes against real controls, with scripted input in place of a user. A typical
 * test builds a Dialog from a template below, attaches item objects by control number, queues a
 * handler and calls run. The items fill their controls as the dialog opens, the handler types and
 * clicks through the platform functions, and the items read their controls back as the dialog
 * closes, so most checks come after run. The fixture swaps in its own template table and
 * afterwards demands that no dialog is open and no queued answer is left.
 */
#include "ui/Dialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Dialogitem.h"
#include "ui/WindowObject.h"
#include "ui/platform/Automation.h"
#include "ui/platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using platform::Handle;
namespace user = platform::user;

namespace {

// Templates are numbered from 9001, controls by the smaller numbers. MISSING must stay without an
// entry in testTemplates, because one test relies on its lookup failing. The OK and Abbruch
// buttons have no names here; they appear as the plain numbers 1 and 2, which are also the results
// they close with.
enum {
    TEMPLATE = 9001,
    TEXT_FIRST = 9002,
    BUTTON_FIRST = 9003,
    MISSING = 9099,
    NAME = 101,
    NUMBER = 102,
    SHOW = 103,
    RADIO_A = 104,
    RADIO_B = 105,
    RADIO_C = 106,
    LIST = 107,
    LABEL = 108,
    NOTES = 109,
    COUNT = 110,
    HELP = 998,
};

// The order of the controls is part of what is tested. LABEL stands directly before NAME and so
// leads to it, STYLE_GROUP on RADIO_A opens the radio group, and the first control of each
// template decides where the keyboard starts. Moving a row can therefore break the mnemonic or
// focus tests. The dialog code gets only a pointer to this table, so it has to outlive each dialog
// run.
const std::vector<DialogTemplate> testTemplates = {
    {TEMPLATE, "Prüfdialog", 320, 240,
     {
         {LABEL, CTRL_STATIC, "&Name:", 10, 10, 60, 16},
         {NAME, CTRL_EDIT, "", 80, 8, 120, 22},
         {NUMBER, CTRL_EDIT, "", 80, 36, 120, 22},
         {SHOW, CTRL_CHECKBOX, "Zeigen", 10, 64, 100, 20},
         {0, CTRL_GROUPBOX, "Farbe", 5, 88, 110, 90},
         {RADIO_A, CTRL_RADIO, "Rot", 10, 104, 90, 20, STYLE_GROUP},
         {RADIO_B, CTRL_RADIO, "Grün", 10, 126, 90, 20},
         {RADIO_C, CTRL_RADIO, "Blau", 10, 148, 90, 20},
         {LIST, CTRL_LISTBOX, "", 210, 8, 100, 90, STYLE_SORTED},
         {NOTES, CTRL_MULTILINE, "", 120, 104, 190, 70},
         {COUNT, CTRL_BUTTON, "Zählen", 10, 200, 70, 26},
         {1, CTRL_DEFAULT_BUTTON, "OK", 90, 200, 70, 26},
         {2, CTRL_BUTTON, "Abbruch", 165, 200, 70, 26},
         {HELP, CTRL_BUTTON, "Hilfe", 240, 200, 70, 26},
     }},
    {TEXT_FIRST, "Notiz", 220, 140,
     {
         {NOTES, CTRL_MULTILINE, "", 10, 10, 200, 80},
         {1, CTRL_DEFAULT_BUTTON, "OK", 10, 100, 70, 26},
     }},
    {BUTTON_FIRST, "Knopf", 220, 140,
     {
         {COUNT, CTRL_BUTTON, "Zählen", 10, 10, 70, 26},
         {NAME, CTRL_EDIT, "", 10, 40, 120, 22},
         {1, CTRL_DEFAULT_BUTTON, "OK", 10, 100, 70, 26},
     }},
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dialogs are made after start-up in the program; before it they would be
        // listed for creation and outlive their stack frames in that list.
        wasStarted = windowObjectsStarted();
        windowObjectsStarted() = true;
        // Fetched before the test table goes in, since TearDown puts this pointer back.
        saved = dialogTemplates();
        setDialogTemplates(&testTemplates);
        automation::reset();
        automation::setActive(true);
    }
    // The checks come before the reset so that they see what the test itself left behind. An open
    // or half-created dialog here would point at an object on a stack frame that is already gone.
    void TearDown() override {
        EXPECT_EQ(automation::pendingAnswers(), 0);
        EXPECT_EQ(openDialogs(), nullptr);
        EXPECT_EQ(creatingDialog(), nullptr);
        automation::reset();
        setDialogTemplates(saved);
        windowObjectsStarted() = wasStarted;
    }
    // Runs the dialog with the handler answering it; the handler must end it.
    void runWith(Dialog& dialog, std::function<void(Handle)> handler) {
        // Shows that the handler really ran. Without it, a dialog that never opened would skip the
        // expectations inside the handler and the test would still pass.
        bool called = false;
        // Capturing by reference is enough here: run comes back only after the dialog has ended,
        // while called and handler are still alive.
        automation::onNextDialog([&](Handle h) {
            called = true;
            handler(h);
        });
        dialog.run();
        EXPECT_TRUE(called);
        // A handler that returns with the dialog still open gets it cancelled and counted as
        // unexpected, so this catches handlers that forgot to close it.
        EXPECT_EQ(automation::unexpectedCount(), 0);
    }
    const std::vector<DialogTemplate>* saved = nullptr;
    bool wasStarted = false;
};

// Cancel, number 2, does not throw the input away at this level: the items hold the edited values
// afterwards, just as with OK. Code that wants to discard them has to look at the dialog's result.
TEST_F(DialogTest, CancelReadsTheEditedValuesBack) {
    Dialog dialog(nullptr, TEMPLATE);
    StringItem name(NAME, &dialog, "Punkt_1");
    CheckItem show(SHOW, &dialog, false);
    DoubleItem number(NUMBER, &dialog, 1.5);
    // The 5 limits the number of characters. The starting text has 4, counting the carriage return
    // and the line feed, and typing 1234567 leaves 12345.
    MultilineItem notes(NOTES, &dialog, "a\r\nb", 5);
    TextItem label(LABEL, &dialog, "Größe:");
    runWith(dialog, [](Handle h) {
        EXPECT_EQ(platform::controlText(h, NAME), "Punkt_1");
        EXPECT_EQ(platform::controlText(h, NUMBER), "1.5");
        EXPECT_EQ(platform::controlText(h, NOTES), "a\r\nb");
        EXPECT_EQ(platform::controlText(h, LABEL), "Größe:");
        EXPECT_FALSE(platform::isChecked(h, SHOW));
        user::typeText(h, NAME, "Mitte");
        user::click(h, SHOW);
        user::typeText(h, NUMBER, "-4");
        user::typeText(h, NOTES, "1234567");
        EXPECT_EQ(platform::controlText(h, NOTES), "12345");
        user::click(h, 2);
    });
    EXPECT_EQ(dialog.result, 2);
    // The handle falls back to 0 once the window is gone, so a closed dialog can be told from an
    // open one.
    EXPECT_EQ(dialog.handle, 0u);
    EXPECT_STREQ(name.text, "Mitte");
    // The string is sized to what was read: "Mitte" has 5 characters, although "Punkt_1" before it
    // had 7.
    EXPECT_EQ(name.text.capacity(), 5);
    EXPECT_EQ(show.checked, 1);
    EXPECT_EQ(number.value, -4);
    EXPECT_STREQ(notes.text, "12345");
}

// Enter counts as OK and gives 1; Escape and the close box count as Abbruch and give 2. In all
// four cases the typed text reaches the item.
TEST_F(DialogTest, WaysOfClosing) {
    struct Case {
        const char* how;
        std::function<void(Handle)> act;
        int result;
    };
    const Case cases[] = {
        {"OK button", [](Handle h) { user::click(h, 1); }, 1},
        {"Enter", [](Handle h) { user::pressEnter(h); }, 1},
        {"Escape", [](Handle h) { user::pressEscape(h); }, 2},
        {"close box", [](Handle h) { user::closeWindow(h); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Dialog dialog(nullptr, TEMPLATE);
        StringItem name(NAME, &dialog, "");
        runWith(dialog, [&](Handle h) {
            // While the dialog is open its result is -1, which none of the ways of closing below
            // produces.
            EXPECT_EQ(dialog.result, -1);
            EXPECT_EQ(openDialogs(), &dialog);
            user::typeText(h, NAME, "x");
            c.act(h);
        });
        EXPECT_EQ(dialog.result, c.result);
        EXPECT_STREQ(name.text, "x");
    }
}

// Ten significant digits are shown, with trailing zeros dropped: 123456789012 rounds to
// 1.234567890e+11 and appears as 1.23456789e+11. On reading, the number at the start of the text
// counts and the rest is ignored, so "2.5abc" gives 2.5.
TEST_F(DialogTest, DoubleItemShowsTenDigitsAndReadsLeadingNumbers) {
    struct Case {
        double value;
        const char* shown;
        const char* typed;
        double read;
    };
    // Text without a number keeps the old value in full precision: after "abc" the value is still
    // 1.0 / 3, not the 0.3333333333 that was on show. An empty field likewise leaves -2. Leading
    // blanks, exponents and hexadecimal are accepted.
    const Case cases[] = {
        {0.1, "0.1", "2.5abc", 2.5},
        {1.0 / 3, "0.3333333333", "abc", 1.0 / 3},
        {-2, "-2", "", -2},
        {1e-7, "1e-07", " 3e2", 300},
        {123456789012.0, "1.23456789e+11", "0x10", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Dialog dialog(nullptr, TEMPLATE);
        DoubleItem number(NUMBER, &dialog, c.value);
        runWith(dialog, [&](Handle h) {
            EXPECT_EQ(platform::controlText(h, NUMBER), c.shown);
            user::typeText(h, NUMBER, c.typed);
            user::click(h, 1);
        });
        EXPECT_EQ(number.value, c.read);
        EXPECT_EQ(number.buffer.capacity(), 64);
    }
}

// "-0,5" once became -0: the comma ended the number.
TEST_F(DialogTest, DoubleItemTakesADecimalCommaOrSaysItCannot) {
    struct Case {
        const char* typed;
        int closeWith;
        double read;
        const char* warned;  // null: no message
    };
    // One comma alone is the decimal point, even before an exponent or a unit: "1,5e3" is 1500. A
    // comma together with a point, or a second comma, could mean more than one number; then the 7
    // stays and a warning quotes the input.
    const Case cases[] = {
        {"-0,5", 1, -0.5, nullptr},
        {"3,25", 1, 3.25, nullptr},
        {"1,5e3", 1, 1500, nullptr},
        {",5", 1, 0.5, nullptr},
        {"2,5cm", 1, 2.5, nullptr},
        {"1.234,5", 1, 7, "„1.234,5“ ist keine eindeutige Zahl; der Wert bleibt 7."},
        {"1,234.5", 1, 7, "„1,234.5“ ist keine eindeutige Zahl; der Wert bleibt 7."},
        {"1,2,3", 1, 7, "„1,2,3“ ist keine eindeutige Zahl; der Wert bleibt 7."},
        {"1.234,5", 2, 7, nullptr},  // Cancel uses nothing, so it has nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears the message box recorded for the case before; otherwise the check for no message
        // would find the old one.
        automation::reset();
        Dialog dialog(nullptr, TEMPLATE);
        DoubleItem number(NUMBER, &dialog, 7);
        // Queued before the run because the warning comes up while the dialog closes. It is queued
        // only where a warning is due, since an unused answer would stay pending.
        if (c.warned) automation::answerNextMessageBox(ANSWER_YES);
        runWith(dialog, [&](Handle h) {
            user::typeText(h, NUMBER, c.typed);
            user::click(h, c.closeWith);
        });
        EXPECT_EQ(number.value, c.read);
        const automation::MessageBoxRecord* box = automation::lastMessageBox();
        if (c.warned) {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text, c.warned);
            EXPECT_EQ(box->kind, automation::BOX_WARNING);
        } else {
            EXPECT_EQ(box, nullptr);
        }
    }
}

TEST_F(DialogTest, ReadOnlyFieldsRefuseTypingAndLookIt) {
    Dialog dialog(nullptr, TEMPLATE);
    StringItem name(NAME, &dialog, "fest");
    StringItem other(NUMBER, &dialog, "frei");
    // Set before the window exists, so the item has to remember it and apply it when the control
    // is made.
    name.setReadOnly();
    runWith(dialog, [](Handle h) {
        user::typeText(h, NAME, "anders");
        auto* fixed = qobject_cast<QLineEdit*>(platform::detail::widget(platform::dialogControl(h, NAME)));
        auto* free = qobject_cast<QLineEdit*>(platform::detail::widget(platform::dialogControl(h, NUMBER)));
        // A failing ASSERT leaves only this lambda, not the test. The closing click is then
        // skipped, and runWith reports the dialog as unexpected too.
        ASSERT_TRUE(fixed && free);
        QWidget* frame = fixed->window();
        // A read-only field takes the background colour of its window, while the one that can be
        // changed keeps a different one.
        EXPECT_EQ(fixed->palette().color(QPalette::Base), frame->palette().color(QPalette::Window));
        EXPECT_NE(free->palette().color(QPalette::Base), frame->palette().color(QPalette::Window));
        user::click(h, 1);
    });
    EXPECT_STREQ(name.text, "fest");
}

// "&Name:" underlines the N and takes Alt+N to the field after it; a label
// with nothing after it shows its text plainly.
TEST_F(DialogTest, ALabelsMnemonicLeadsToTheNextField) {
    Dialog dialog(nullptr, TEMPLATE);
    runWith(dialog, [](Handle h) {
        auto* label = qobject_cast<QLabel*>(platform::detail::widget(platform::dialogControl(h, LABEL)));
        ASSERT_NE(label, nullptr);
        // The buddy follows from the template's order: NAME is the row right after LABEL.
        EXPECT_EQ(label->buddy(), platform::detail::widget(platform::dialogControl(h, NAME)));
        EXPECT_EQ(label->text(), "&Name:");
        EXPECT_TRUE(label->alignment() & Qt::AlignVCenter);
        user::click(h, 1);
    });
}

// Counts the notifications, so a test can tell a user's click from a change made by the program.
struct CountingRadios : RadioItem {
    using RadioItem::RadioItem;
    void selectionChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(DialogTest, RadioGroupKeepsOneButtonChecked) {
    Dialog dialog(nullptr, TEMPLATE);
    CountingRadios colors(&dialog, {RADIO_A, RADIO_B, RADIO_C}, 0);
    runWith(dialog, [&](Handle h) {
        EXPECT_TRUE(platform::isChecked(h, RADIO_A));
        EXPECT_FALSE(platform::isChecked(h, RADIO_B));

        user::click(h, RADIO_A);  // already checked
        EXPECT_EQ(colors.changes, 0);
        EXPECT_TRUE(platform::isChecked(h, RADIO_A));

        user::click(h, RADIO_C);
        EXPECT_EQ(colors.changes, 1);
        // selected is a position in the list given to the constructor, not a control number:
        // RADIO_C is the third button, hence 2. The button items follow at once, without waiting
        // for the dialog to close.
        EXPECT_EQ(colors.selected, 2);
        EXPECT_EQ(colors.buttons[0]->checked, 0);
        EXPECT_EQ(colors.buttons[2]->checked, 1);
        EXPECT_FALSE(platform::isChecked(h, RADIO_A));
        EXPECT_TRUE(platform::isChecked(h, RADIO_C));

        colors.select(1);  // the program's own change: no notification
        EXPECT_EQ(colors.changes, 1);
        EXPECT_TRUE(platform::isChecked(h, RADIO_B));
        EXPECT_FALSE(platform::isChecked(h, RADIO_C));
        user::click(h, 1);
    });
    EXPECT_EQ(colors.selected, 1);
    EXPECT_EQ(colors.buttons[1]->checked, 1);
    EXPECT_EQ(colors.buttons[2]->checked, 0);
    // The group attaches its button items to the dialog in the order of the list, so the last one
    // heads the chain.
    EXPECT_EQ(dialog.items, colors.buttons[2]);  // newest first
}

struct Lines : ListItem {
    Lines(int control, Dialog* dialog, bool closes) : ListItem(control, dialog), closes(closes) {}
    void toControl() override {
        addString("Gerade_1");
        addString("Kreis_1");
        addString("Winkel_1");
        addString("Punkt_1");
    }
    // The return value decides what happens next: true closes the dialog with the list's control
    // number as result, false leaves it open.
    bool doubleClicked() override {
        ++doubleClicks;
        return closes;
    }
    bool closes;
    int doubleClicks = 0;
};

TEST_F(DialogTest, ListDoubleClickClosesWithTheListsNumber) {
    Dialog dialog(nullptr, TEMPLATE);
    Lines lines(LIST, &dialog, true);
    runWith(dialog, [&](Handle h) {
        EXPECT_EQ(platform::listCount(h, LIST), 4);
        EXPECT_EQ(platform::listSelection(h, LIST), -1);
        EXPECT_EQ(platform::listLine(h, LIST, 0), "Gerade_1");  // sorted
        user::selectLine(h, LIST, 0);
        // Selecting a line is not enough to close the dialog; only the double click below does.
        EXPECT_TRUE(platform::dialogOpen(h));
        user::doubleClickLine(h, LIST, 2);
    });
    EXPECT_EQ(dialog.result, LIST);
    EXPECT_EQ(lines.doubleClicks, 1);
    EXPECT_EQ(lines.selected, 2);
    EXPECT_STREQ(lines.selectedText, "Punkt_1");
}

TEST_F(DialogTest, ListDoubleClickThatDeclinesKeepsTheDialogOpen) {
    Dialog dialog(nullptr, TEMPLATE);
    Lines lines(LIST, &dialog, false);
    runWith(dialog, [&](Handle h) {
        user::doubleClickLine(h, LIST, 1);
        EXPECT_TRUE(platform::dialogOpen(h));
        lines.select(-1);
        user::click(h, 1);
    });
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(lines.doubleClicks, 1);
    EXPECT_EQ(lines.selected, -1);
    EXPECT_STREQ(lines.selectedText, "");
}

// Records the count as changed finds it. -1 means that changed has not run; after two clicks it
// holds 1, since the second call still sees only the first click.
struct Clicks : ButtonItem {
    using ButtonItem::ButtonItem;
    void changed() override { seenBefore = clicks; }
    int seenBefore = -1;
};

TEST_F(DialogTest, HelpWithoutHelpAndOtherButtonsKeepItOpen) {
    Dialog dialog(nullptr, TEMPLATE);  // no help object
    Clicks count(COUNT, &dialog);
    runWith(dialog, [&](Handle h) {
        user::click(h, HELP);
        EXPECT_TRUE(platform::dialogOpen(h));
        user::click(h, COUNT);
        user::click(h, COUNT);
        EXPECT_TRUE(platform::dialogOpen(h));
        // A number no item and no rule knows does nothing.
        EXPECT_TRUE(DIALOGPROC(h, platform::MSG_COMMAND, 4711, 0));
        EXPECT_TRUE(platform::dialogOpen(h));
        user::click(h, 1);
    });
    EXPECT_EQ(count.clicks, 2);
    EXPECT_EQ(count.seenBefore, 1);  // changed runs before the count grows
    EXPECT_EQ(dialog.result, 1);
}

TEST_F(DialogTest, FocusItemGetsTheFocus) {
    Dialog dialog(nullptr, TEMPLATE);
    // NUMBER is not the first text field, so finding the focus there shows that focusItem
    // overrides the default, which would pick NAME.
    dialog.focusItem = NUMBER;
    runWith(dialog, [](Handle h) {
        EXPECT_TRUE(platform::hasControlFocus(h, NUMBER));
        user::click(h, 1);
    });
}

// Without a focus item the keyboard starts in the first control when that is
// a text field the user can change, at the end of its text.
TEST_F(DialogTest, FirstTextFieldTakesTheKeyboard) {
    // Labels are passed over in the search for the first control, but a button ends it: in
    // BUTTON_FIRST the field NAME comes second and gets nothing. A read-only first field does not
    // take the keyboard either.
    struct Case {
        int templateId;
        int field;
        bool readOnly;
        const char* typed;  // what the field holds after typing "xy"; null: it has no keyboard
    } cases[] = {
        {TEXT_FIRST, NOTES, false, "a\r\nbxy"},
        {TEMPLATE, NAME, false, "xy"},  // after its label; the line's text is selected, so typing replaces it
        {TEMPLATE, NAME, true, nullptr},
        {BUTTON_FIRST, NAME, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        Dialog dialog(nullptr, c.templateId);
        // Both items are attached whichever template is used, although TEXT_FIRST has no NAME and
        // BUTTON_FIRST no NOTES. An item without a control must not disturb the run.
        StringItem name(NAME, &dialog, "alt");
        MultilineItem notes(NOTES, &dialog, "a\r\nb", 100);
        if (c.readOnly) name.setReadOnly();
        runWith(dialog, [&](Handle h) {
            EXPECT_EQ(platform::hasControlFocus(h, c.field), c.typed != nullptr);
            if (c.typed) {
                // typeKeys names no control; the keys go wherever the focus is, which is the point
                // of this check.
                user::typeKeys(h, "xy");
                EXPECT_EQ(platform::controlText(h, c.field), c.typed);
            }
            user::click(h, 1);
        });
    }
}

// Calls run directly, because no dialog opens and a queued handler would never be used. With no
// control to read from, the item keeps "alt".
TEST_F(DialogTest, MissingTemplateWarnsAndLeavesResultUnset) {
    Dialog dialog(nullptr, MISSING);
    StringItem name(NAME, &dialog, "alt");
    automation::answerNextMessageBox(ANSWER_YES);  // any answer acknowledges a warning
    dialog.run();
    EXPECT_EQ(dialog.result, -1);
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_EQ(automation::lastMessageBox()->kind, automation::BOX_WARNING);
    EXPECT_EQ(automation::lastMessageBox()->text, "Could not create the Dialog!");
    EXPECT_EQ(automation::lastMessageBox()->caption, "Error");
    EXPECT_STREQ(name.text, "alt");
}

// Covers a dialog with no handler and one whose handler leaves it open. Both end as cancelled, and
// the count goes from 1 to 2 within the test. runWith would not do here, as it expects a count of
// 0.
TEST_F(DialogTest, UnansweredDialogIsCancelledAndCounted) {
    {
        Dialog dialog(nullptr, TEMPLATE);
        StringItem name(NAME, &dialog, "x");
        dialog.run();
        EXPECT_EQ(dialog.result, 2);
        EXPECT_EQ(automation::unexpectedCount(), 1);
    }
    {
        Dialog dialog(nullptr, TEMPLATE);
        automation::onNextDialog([](Handle h) { user::click(h, COUNT); });  // leaves it open
        dialog.run();
        EXPECT_EQ(dialog.result, 2);
        EXPECT_EQ(automation::unexpectedCount(), 2);
    }
}

TEST_F(DialogTest, ModelessDialogBesideAModalOne) {
    // Declared outside the block so that the window can still be asked for after the palette
    // object is destroyed.
    Handle h = 0;
    {
        Dialog palette(nullptr, TEMPLATE);
        TextItem prompt(LABEL, &palette, "");
        Clicks count(COUNT, &palette);
        // create returns with the window open and the handle set, without waiting for an answer as
        // run does. The items work on the live controls from then on.
        palette.create();
        h = palette.handle;
        ASSERT_NE(h, 0u);
        EXPECT_EQ(openDialogs(), &palette);
        prompt.setText("Kreis: Mittelpunkt?");
        EXPECT_EQ(platform::controlText(h, LABEL), "Kreis: Mittelpunkt?");
        user::click(h, COUNT);
        EXPECT_EQ(count.clicks, 1);

        Dialog modal(nullptr, TEMPLATE);
        Clicks modalCount(COUNT, &modal);
        runWith(modal, [&](Handle m) {
            EXPECT_NE(m, h);
            EXPECT_EQ(openDialogs(), &modal);
            EXPECT_EQ(modal.nextOpen, &palette);
            user::click(m, COUNT);
            // The palette still takes clicks while the modal dialog runs. Commands are sorted by
            // window handle: both buttons have the number COUNT, yet each item counts only its
            // own, 2 here and 1 in the modal dialog.
            user::click(h, COUNT);
            user::click(m, 1);
        });
        EXPECT_EQ(modalCount.clicks, 1);
        EXPECT_EQ(count.clicks, 2);
        EXPECT_EQ(openDialogs(), &palette);
        // False means that no open dialog has this handle. An unknown command number in a known
        // dialog gives true instead.
        EXPECT_FALSE(DIALOGPROC(0xFFFF, platform::MSG_COMMAND, COUNT, 0));  // unknown handle
    }
    // The palette's end takes its window along.
    EXPECT_FALSE(platform::dialogOpen(h));
}

}  // namespace
