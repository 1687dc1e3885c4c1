/*
 * Drives the running program through the commands, window messages and dialogs a user would cause,
 * and checks the title, the settings, the construction, the picture, the current tool and the help
 * afterwards. Answers to message boxes, file dialogs and modal dialogs are queued before the
 * command that opens them, since the command does not return until the dialog is closed. The tests
 * work on the program's own globals, such as mainWindow, doc(), fileName, profile and
 * offscreenPicture, so a test that swaps or resizes one of them puts it back before it ends.
 */
#include "model/Line.h"
#include "app/AppCommands.h"
#include "app/FileCommands.h"
#include "app/MyBitmapPS.h"
#include "app/Profile.h"
#include "model/Circle.h"
#include "model/Commands.h"
#include "model/Compounds.h"
#include "model/Document.h"
#include "model/Measurement.h"
#include "model/ModelSettings.h"
#include "files/ConstructionFile.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "tests/app/ProgramFixture.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "ui/platform/PlatformHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::string title() { return mainWindow.title.c_str(); }

// Whether anything but background lies within four pixels of (x, y).
bool inkNear(int x, int y) {
    // The square searched is 9 by 9 pixels, so a drawn point is found even if rounding to the
    // device puts its centre a pixel aside. Any colour other than the background counts, so
    // callers must choose a place with nothing else drawn close by.
    const Color background = systemWindowColor;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (offscreenPicture->pixel(x + dx, y + dy) != background) return true;
    return false;
}

// Adds to the started program a temporary directory for saved files and a marker in the settings,
// from which a test can tell whether they were written.
class MainWindowTest : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        // mkdtemp writes the final name over the six X, so this has to be a writable array and not
        // a pointer to a literal. The path in dir is a copy and outlives it.
        char name[] = "/tmp/vek-main-XXXXXX";
        dir = mkdtemp(name);
        profile.writeNumber("window-x", -999);  // a sentinel: settings not written
    }
    void TearDown() override {
        // The program is taken down first, while the directory its file name may point into still
        // exists.
        StartedProgram::TearDown();
        fs::remove_all(dir);
    }
    // The default equals the sentinel, so a missing entry counts as not written, just like an
    // untouched one.
    static bool settingsWritten() { return profile.readNumber("window-x", -999) != -999; }
    // A changed construction with two points and a segment.
    static void someConstruction() {
        // Makes three objects, the count that several tests compare with after a refused or failed
        // close. The changed flag is set by hand, so the construction counts as unsaved whatever
        // the constructors do.
        Point* a = new Point(doc(), 0, 0);
        Point* b = new Point(doc(), 1, 0);
        new Segment(doc(), a, b);
        doc().objects.changed = 1;
    }
    fs::path dir;
};

TEST_F(MainWindowTest, TitleShowsTheFileNameWithoutItsDirectory) {
    // The shown name begins after the last slash, backslash or drive colon, so A:LOT.VEK becomes
    // LOT.VEK, and an empty name becomes Unbenannt. In the last entry the escape \xe4 ends before
    // the h only because h is no hex digit; a letter from a to f there would be read as part of
    // the number.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Vektorbau (Unbenannt)"},
        {"/home/anna/Übungen/dreieck.vek", "Vektorbau (dreieck.vek)"},
        {"C:\\VEK\\KREIS.VEK", "Vektorbau (KREIS.VEK)"},
        {"A:LOT.VEK", "Vektorbau (LOT.VEK)"},
        {"nur.vek", "Vektorbau (nur.vek)"},
        {"/alt/\xe4hnlich.vek", "Vektorbau (ähnlich.vek)"},  // a Latin-1 name from an old disk
    };
    for (const auto& [name, expected] : cases) {
        fileName.assign(name);
        // Called directly, so the title is there at once without the event loop that the next test
        // waits for.
        mainWindow.setTitle();
        EXPECT_EQ(title(), expected);
    }
}

// The title follows the construction by itself, whatever changed it.
TEST_F(MainWindowTest, TheTitleMarksUnsavedWork) {
    // Runs the event loop up to 100 times with 10 ms between, so it gives up after about a second.
    // It returns the title whether or not it matched, so a failure prints what was really shown.
    auto titleBecomes = [](const std::string& wanted) {
        for (int i = 0; i < 100 && title() != wanted; ++i) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return title();
    };
    EXPECT_EQ(titleBecomes("Vektorbau (Unbenannt)"), "Vektorbau (Unbenannt)");
    // Control 101 is the comment's text field and button 1 accepts it.
    automation::onNextDialog([](Handle d) {
        user::typeText(d, 101, "Notiz");
        user::click(d, 1);
    });
    command(7011);
    EXPECT_EQ(titleBecomes("Vektorbau (Unbenannt)*"), "Vektorbau (Unbenannt)*");
    // Undoing the one change brings the construction back to its unsaved-free start, so the star
    // has to go as well and not just the comment.
    command(CMD_UNDO);
    EXPECT_EQ(titleBecomes("Vektorbau (Unbenannt)"), "Vektorbau (Unbenannt)");

    someConstruction();
    // The answer has no extension, while the title below has one: saving adds .vek.
    automation::answerNextFileDialog((dir / "viereck").string());
    command(1004);
    EXPECT_EQ(titleBecomes("Vektorbau (viereck.vek)"), "Vektorbau (viereck.vek)");

    // A restored copy is unsaved work under its own file's name.
    restoreConstruction((dir / "viereck.vek").c_str(), (dir / "Umkreis.vek").c_str(), std::nullopt);
    EXPECT_EQ(titleBecomes("Vektorbau (Umkreis.vek)*"), "Vektorbau (Umkreis.vek)*");
    // Umkreis.vek is never created here, so the title and the question can only have taken it from
    // the second argument of the restore, not from the file that was read.
    automation::answerNextMessageBox(ANSWER_NO);
    command(4005);
    ASSERT_FALSE(automation::messageBoxes().empty());
    EXPECT_EQ(automation::messageBoxes().back().text, "Die Konstruktion „Umkreis.vek“ wurde geändert. Änderungen speichern?");
}

TEST_F(MainWindowTest, SavingUnderANameShowsItInTheTitle) {
    someConstruction();
    automation::answerNextFileDialog((dir / "viereck").string());
    command(1004);
    EXPECT_EQ(title(), "Vektorbau (viereck.vek)");
    // The file on disk must carry the added extension too, not only the title.
    EXPECT_TRUE(fs::exists(dir / "viereck.vek"));
}

TEST_F(MainWindowTest, CloseQueryWithoutChangesWritesTheSettings) {
    EXPECT_TRUE(mainWindow.closeQuery());
    EXPECT_TRUE(automation::messageBoxes().empty());
    int x, y, w, h;
    windowRect(mainWindow.handle, x, y, w, h);
    EXPECT_EQ(profile.readNumber("window-x", 0), x);
    EXPECT_EQ(profile.readNumber("window-y", 0), y);
    EXPECT_EQ(profile.readNumber("window-w", 0), w);
    EXPECT_EQ(profile.readNumber("window-h", 0), h);
    int px, py, pw, ph;
    // The palette's place is compared by its outer rectangle, frame included, and only its
    // position is checked, not its size.
    ASSERT_TRUE(toolPalette->outerRect(px, py, pw, ph));
    EXPECT_EQ(profile.readNumber("dialog-x", 0), px);
    EXPECT_EQ(profile.readNumber("dialog-y", 0), py);
    EXPECT_STREQ(profile.readText("printer", "?").c_str(), printerName.c_str());

    doc().objects.changed = 1;  // changed, but nothing there to lose
    // The first query has already overwritten the sentinel; without setting it again,
    // settingsWritten() would be true whatever the second query did.
    profile.writeNumber("window-x", -999);
    EXPECT_TRUE(mainWindow.closeQuery());
    EXPECT_TRUE(automation::messageBoxes().empty());
    EXPECT_TRUE(settingsWritten());
}

TEST_F(MainWindowTest, CloseQueryAnswers) {
    // One answer to the save question and its outcome: whether the window may close, and how many
    // further message boxes follow the question.
    struct Case {
        const char* what;
        Answer answer;
        bool saveAs;       // no file name yet: the save-as dialog comes
        bool cancelSaveAs;
        const char* file;  // the file saved to, relative to dir
        bool closes;
        int warnings;
    };
    const Case cases[] = {
        {"cancel", ANSWER_CANCEL, false, false, nullptr, false, 0},
        {"no", ANSWER_NO, false, false, nullptr, true, 0},
        {"yes, saved", ANSWER_YES, false, false, "ok.vek", true, 0},
        {"yes, save-as cancelled", ANSWER_YES, true, true, nullptr, false, 0},
        {"yes, save-as to a name", ANSWER_YES, true, false, "neu", true, 0},
        {"yes, write failed", ANSWER_YES, false, false, "kein/ordner/x.vek", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before leaves its three objects in place, and the count below expects exactly
        // three.
        doc().objects.clear();
        someConstruction();
        profile.writeNumber("window-x", -999);
        // Drops the boxes recorded in the round before, so that index 0 below is this round's
        // question.
        automation::reset();
        automation::answerNextMessageBox(c.answer);
        // Only a case that saves under a known name gets one; with an empty name, Yes has to lead
        // to the save-as dialog. The directory kein/ordner does not exist, which is how the write
        // is made to fail.
        fileName.assign(c.file && !c.saveAs ? (dir / c.file).c_str() : "");
        if (c.saveAs && c.cancelSaveAs) automation::cancelNextFileDialog();
        if (c.saveAs && !c.cancelSaveAs) automation::answerNextFileDialog((dir / c.file).string());
        for (int i = 0; i < c.warnings; ++i) automation::answerNextMessageBox(ANSWER_YES);

        EXPECT_EQ(mainWindow.closeQuery(), c.closes);
        ASSERT_FALSE(automation::messageBoxes().empty());
        EXPECT_EQ(automation::messageBoxes()[0].kind, automation::BOX_YES_NO_CANCEL);
        // Chosen by the same condition as the file name above: a named construction is called by
        // the last part of its path, so kein/ordner/x.vek is asked about as x.vek, and an unnamed
        // one is called new.
        EXPECT_EQ(automation::messageBoxes()[0].text,
                  c.file && !c.saveAs ? std::string("Die Konstruktion „") + fs::path(c.file).filename().string() +
                                                "“ wurde geändert. Änderungen speichern?"
                                      : std::string("Die neue Konstruktion wurde noch nicht gespeichert. Jetzt speichern?"));
        EXPECT_EQ(automation::messageBoxes()[0].caption, "Vektorbau");
        // The settings are written exactly when the window may close; a cancelled or failed save
        // leaves the sentinel standing.
        EXPECT_EQ(settingsWritten(), c.closes);
        EXPECT_EQ(doc().objects.count(), 3);  // the question never loses the construction
        if (!c.closes) {
            EXPECT_EQ(doc().objects.changed, 1);
        }
        // Together these two show that no box came without a prepared answer and that no prepared
        // answer was left over.
        EXPECT_EQ(automation::unexpectedCount(), 0);
        EXPECT_EQ(automation::pendingAnswers(), 0);
    }
}

TEST_F(MainWindowTest, ClosingTheWindowQuitsOnlyWhenTheQueryAgrees) {
    someConstruction();
    automation::answerNextMessageBox(ANSWER_CANCEL);
    sendMessage(mainWindow.handle, MSG_CLOSE, 0, 0);
    EXPECT_FALSE(quitPending());

    automation::answerNextMessageBox(ANSWER_NO);
    sendMessage(mainWindow.handle, MSG_CLOSE, 0, 0);
    ASSERT_TRUE(quitPending());
    // Starts at -1, so the 0 checked below must have come from the quit itself.
    int code = -1;
    EXPECT_FALSE(runOneMessage(code));  // takes the quit back out
    EXPECT_EQ(code, 0);
}

TEST_F(MainWindowTest, ExitCommandEndsTheLoopAfterTheQuery) {
    someConstruction();
    automation::answerNextMessageBox(ANSWER_CANCEL);
    command(1002);
    EXPECT_FALSE(quitPending());
    EXPECT_NE(offscreenPicture, nullptr);

    automation::answerNextMessageBox(ANSWER_NO);
    command(1002);
    EXPECT_TRUE(quitPending());
    // Once the exit is agreed to, the picture is gone and the pointer null, whereas the cancelled
    // exit above kept it.
    EXPECT_EQ(offscreenPicture, nullptr);
    int code = -1;
    // Takes the pending quit out of the queue, so that it does not reach the next test.
    runOneMessage(code);
    mainWindow.resized();  // a picture again for the tests that follow
}

TEST_F(MainWindowTest, NewConstructionAsksOnlyWhenChanged) {
    someConstruction();
    // File name, comment and colour are set to something other than their defaults, so that the
    // checks after the answer No show that each was reset.
    fileName.assign((dir / "alt.vek").c_str());
    doc().objects.comment.assign("Ein Kommentar");
    doc().currentColor = 3;

    // Cancel must leave the three objects as they are.
    automation::answerNextMessageBox(ANSWER_CANCEL);
    command(4005);
    EXPECT_EQ(doc().objects.count(), 3);

    // Yes, but the save fails: the construction stays.
    fileName.assign((dir / "fehlt" / "alt.vek").c_str());
    automation::answerNextMessageBox(ANSWER_YES);
    automation::answerNextMessageBox(ANSWER_YES);  // the write error
    command(4005);
    EXPECT_EQ(doc().objects.count(), 3);
    EXPECT_STREQ(doc().objects.comment.c_str(), "Ein Kommentar");

    automation::answerNextMessageBox(ANSWER_NO);
    command(4005);
    EXPECT_EQ(doc().objects.count(), 0);
    EXPECT_TRUE(fileName.empty());
    EXPECT_EQ(title(), "Vektorbau (Unbenannt)");
    EXPECT_TRUE(doc().objects.comment.empty());
    EXPECT_EQ(doc().currentColor, 0);
    Point* p = new Point(doc(), 0, 0);
    EXPECT_STREQ(p->name.c_str(), "Punkt_1");  // the counters start again

    // Unchanged: no question, no settings written.
    doc().objects.changed = 0;
    profile.writeNumber("window-x", -999);
    // Forgets the questions recorded so far; the emptiness check below is about the last command
    // only.
    automation::reset();
    command(4005);
    EXPECT_TRUE(automation::messageBoxes().empty());
    EXPECT_FALSE(settingsWritten());
    EXPECT_EQ(doc().objects.count(), 0);
}

// F3: what is typed lands at the end of the comment; no key reaches a tool.
TEST_F(MainWindowTest, TheCommentTakesTheTyping) {
    doc().objects.comment.assign("Umkreis");
    // Kept for comparison at the end: a typed letter that got past the dialog to the main window
    // could have chosen another tool.
    Action* tool = programState().currentTool;
    automation::onNextDialog([](Handle d) {
        // The field must have the focus as soon as the dialog opens, because the keys below are
        // sent without naming a control. The caret must also stand at the end with nothing
        // selected, or the old text would be replaced instead of continued.
        EXPECT_TRUE(hasControlFocus(d, 101));
        user::typeKeys(d, " kgs");
        user::pressEnter(d);
    });
    command(7011);
    EXPECT_STREQ(doc().objects.comment.c_str(), "Umkreis kgs");
    EXPECT_EQ(programState().currentTool, tool);
}

// An empty object list does not by itself mean there is nothing to lose. A changed flag with
// neither objects nor comment closes without a question, as tested above; here the comment alone
// is enough to make both closing and starting anew ask.
TEST_F(MainWindowTest, ACommentWithoutObjectsIsNotDroppedWithoutAQuestion) {
    automation::onNextDialog([](Handle d) {
        user::typeText(d, 101, "Nur eine Notiz");
        user::click(d, 1);
    });
    command(7011);
    ASSERT_EQ(doc().objects.changed, 1);
    ASSERT_EQ(doc().objects.head, nullptr);

    automation::answerNextMessageBox(ANSWER_CANCEL);
    EXPECT_FALSE(mainWindow.closeQuery());
    automation::answerNextMessageBox(ANSWER_CANCEL);
    command(4005);
    EXPECT_STREQ(doc().objects.comment.c_str(), "Nur eine Notiz");
    // One question from the close and one from the new construction, in that order.
    ASSERT_EQ(automation::messageBoxes().size(), 2u);
    EXPECT_EQ(automation::messageBoxes()[1].text, "Die neue Konstruktion wurde noch nicht gespeichert. Jetzt speichern?");

    automation::answerNextMessageBox(ANSWER_NO);
    command(4005);
    EXPECT_TRUE(doc().objects.comment.empty());
}

TEST_F(MainWindowTest, NewConstructionRestartsTheCurrentTool) {
    command(2004);  // Gerade
    // Gives the click something to take at the origin, so the line tool is left half done, with
    // its first point chosen.
    new Point(doc(), 0, 0);
    int x, y;
    mainWindow.toDevice(0, 0, *offscreenPicture, x, y);
    sendMessage(mainWindow.handle, MSG_LBUTTONDOWN, 0, makeLParam(x, y));
    sendMessage(mainWindow.handle, MSG_LBUTTONUP, 0, makeLParam(x, y));
    EXPECT_FALSE(programState().currentTool->isIdle());
    // Without this the new construction would first ask about saving.
    doc().objects.changed = 0;
    command(4005);
    // The tool stays selected but has to forget its first point, because that point is deleted
    // with the old construction.
    EXPECT_EQ(programState().currentTool, &toolOfKind(lineKind));
    EXPECT_TRUE(programState().currentTool->isIdle());
}

// A triangle's vertex with its two sides and the circle through it.
TEST_F(MainWindowTest, AClickOnAVertexTakesThePointAndThePointToolAddsNoSecond) {
    Point* a = new Point(doc(), 0, 0);
    Point* b = new Point(doc(), 0.6, 0);
    Point* c = new Point(doc(), 0, 0.6);
    new Segment(doc(), a, b);
    new Segment(doc(), c, a);
    new Circle(doc(), b, a);
    auto at = [](double wx, double wy) {
        int x, y;
        mainWindow.toDevice(wx, wy, *offscreenPicture, x, y);
        return makeLParam(x, y);
    };
    auto click = [&](double wx, double wy) {
        // The pointer arrives before the button goes down, as with a real mouse, so the tool has
        // seen the place before the press.
        sendMessage(mainWindow.handle, MSG_MOUSEMOVE, 0, at(wx, wy));
        sendMessage(mainWindow.handle, MSG_LBUTTONDOWN, 0, at(wx, wy));
        sendMessage(mainWindow.handle, MSG_LBUTTONUP, 0, at(wx, wy));
    };
    auto promptLine = [] { return std::string(toolPalette->prompt.text.c_str()); };

    command(2001);
    click(0, 0);
    EXPECT_EQ(doc().objects.count(), 6) << "no point on top of the vertex";
    EXPECT_EQ(promptLine(), "Hier ist schon ein Punkt");
    sendMessage(mainWindow.handle, MSG_MOUSEMOVE, 0, at(0.3, 0.3));
    EXPECT_EQ(promptLine(), messageText(6)) << "the reason goes with the pointer";
    click(0.3, 0);  // on a side: a free point
    ASSERT_EQ(doc().objects.count(), 7);
    // The place lies in the middle of the side from (0, 0) to (0.6, 0), yet the new point is free
    // and movable and not tied to that side.
    EXPECT_EQ(doc().objects.tail->kind, KIND_POINT | KIND_FREE | KIND_MOVABLE);

    command(3006);  // deleting: the vertex, without asking
    click(0, 0);
    EXPECT_EQ(automation::unexpectedCount(), 0);
    // Of the seven objects the vertex goes, and with it the two sides and the circle that depend
    // on it: 7 - 4 = 3, namely b, c and the free point.
    EXPECT_EQ(doc().objects.count(), 3);
    EXPECT_TRUE(doc().objects.head == b && b->next == c);
    command(2001);
}

TEST_F(MainWindowTest, DeleteLastTakesTheInvisibleTailWithIt) {
    Point* kept = new Point(doc(), 0, 0);
    // Deleting the last object must also remove the hidden ones it leaves at the end, or the next
    // use of the command would seem to do nothing. Of five objects the visible last point goes,
    // then the three hidden ones, and the first remains.
    for (int i = 0; i < 3; ++i) (new Point(doc(), i, 1))->hidden = 1;
    new Point(doc(), 5, 5);
    command(4004);
    ASSERT_EQ(doc().objects.count(), 1);
    EXPECT_EQ(doc().objects.tail, kept);

    // Shown hidden objects are visible: only the last one goes.
    for (int i = 0; i < 3; ++i) (new Point(doc(), i, 1))->hidden = 1;
    new Point(doc(), 5, 5);
    doc().showHidden = 1;
    command(4004);
    // The first point, three hidden ones and the last make five; with hidden objects shown, only
    // one is removed, which leaves four.
    EXPECT_EQ(doc().objects.count(), 4);
    doc().showHidden = 0;

    // A segment goes with its end point; then the tail is the hidden points.
    doc().objects.clear();
    Point* a = new Point(doc(), 0, 0);
    Point* b = new Point(doc(), 1, 0);
    b->hidden = 1;
    new Segment(doc(), a, b);
    // Removes the segment, which leaves the hidden b at the end, and so b goes too: from three
    // objects to one.
    command(4004);
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_EQ(doc().objects.tail, a);

    command(4004);
    command(4004);  // on an empty construction: nothing
    EXPECT_EQ(doc().objects.count(), 0);

    // A perpendicular is seen although its auxiliary point is hidden: it stays.
    Point* c = new Point(doc(), 0, 0);
    Segment* s = new Segment(doc(), c, new Point(doc(), 1, 0));
    // Four objects are made by hand up to here and the perpendicular brings two more, so the point
    // after it is the seventh and the only one to go.
    makeRectangular(new Point(doc(), 0, 1), s);
    new Point(doc(), 5, 5);
    command(4004);
    EXPECT_EQ(doc().objects.count(), 6);
    EXPECT_FALSE(doc().objects.tail->isInvisible());
}

TEST_F(MainWindowTest, PaintDrawsADirtyPictureAndOtherwiseOnlyCopies) {
    int x, y;
    new Point(doc(), 0, 0);
    mainWindow.toDevice(0, 0, *offscreenPicture, x, y);
    // A blank picture marked as drawn tells the two cases apart: had the paint message redrawn it,
    // the point would show at (x, y).
    offscreenPicture->clear();
    offscreenPicture->dirty = 0;
    sendMessage(mainWindow.handle, MSG_PAINT, 0, 0);
    EXPECT_FALSE(inkNear(x, y));  // not dirty: not drawn

    offscreenPicture->dirty = 1;
    sendMessage(mainWindow.handle, MSG_PAINT, 0, 0);
    EXPECT_EQ(offscreenPicture->dirty, 0);
    EXPECT_TRUE(inkNear(x, y));
}

TEST_F(MainWindowTest, ResizingRefitsTheViewAndRenewsThePicture) {
    int x, y, w, h;
    windowRect(mainWindow.handle, x, y, w, h);
    const double xmin = mainWindow.xmin, xmax = mainWindow.xmax;
    const double centre = (mainWindow.ymin + mainWindow.ymax) / 2;
    resizeWindow(mainWindow.handle, w + 100, h + 60);
    // Lets the messages of the resize be handled before the window's new measures are read.
    processPendingMessages();
    EXPECT_EQ(offscreenPicture->width, mainWindow.width);
    EXPECT_EQ(offscreenPicture->height, mainWindow.height);
    // The horizontal range is kept while the window gets 100 pixels wider, so each pixel covers
    // less of the plane; the vertical range follows the new height around the same centre.
    EXPECT_DOUBLE_EQ(mainWindow.xmin, xmin);
    EXPECT_DOUBLE_EQ(mainWindow.xmax, xmax);
    EXPECT_NEAR((mainWindow.ymin + mainWindow.ymax) / 2, centre, 1e-12);
    EXPECT_DOUBLE_EQ(mainWindow.pixelSize, (xmax - xmin) / mainWindow.width);
    // A changed view counts as a change to the construction, whose file has a line for it.
    EXPECT_EQ(doc().objects.changed, 1);
    sendMessage(mainWindow.handle, MSG_PAINT, 0, 0);
    EXPECT_EQ(offscreenPicture->dirty, 0);
    // Gives the shared window its former size back for the tests that follow.
    resizeWindow(mainWindow.handle, w, h);
    processPendingMessages();
}

// The model tells of a new size through the picture hooks; the shell's
// answer is a new picture, to be drawn before it is shown if the view is buffered.
TEST(ShellPicture, ANewSizeGivesANewPictureToDraw) {
    MyBitmapPS* const kept = offscreenPicture;
    offscreenPicture = nullptr;  // else renewing deletes it
    Window window;
    window.width = 500;
    window.height = 600;
    View view;
    view.window = &window;
    view.buffered = 1;
    view.resized();
    ASSERT_NE(offscreenPicture, nullptr);
    EXPECT_EQ(offscreenPicture->dirty, 1);
    // The picture made here belongs to this test, so it is freed before the program's own takes
    // the pointer back.
    delete offscreenPicture;
    offscreenPicture = kept;
}

// A drag tool that writes down what reaches it.
class FakeDrag : public Action {
public:
    // Marks the tool as one that follows the mouse while the button is down, as opposed to the
    // click tools tested further below.
    FakeDrag() { dragMode = 1; }
    // Only the event number is kept; the positions do not matter for the rule tested.
    void mouseEvent(int event, long, long) override { events.push_back(event); }
    void activate() override { ++activations; }
    void deactivate() override { ++deactivations; }
    std::vector<int> events;
    int activations = 0, deactivations = 0;
};

TEST_F(MainWindowTest, MouseReachesTheToolWithTheRightButtonRule) {
    FakeDrag drag;
    installTool(drag);
    // Installing a tool remembers the one before it, and the release of the right button relies on
    // that to go back.
    EXPECT_EQ(programState().previousTool, &pointTool);
    const LParam at = makeLParam(40, 30);
    for (unsigned m : {MSG_LBUTTONDOWN, MSG_MOUSEMOVE, MSG_LBUTTONUP, MSG_MBUTTONDOWN, MSG_MBUTTONUP,
                       MSG_LBUTTONDBLCLK, MSG_RBUTTONDOWN, MSG_MOUSEMOVE})
        sendMessage(mainWindow.handle, m, 0, at);
    // Eight messages give five events: the left press, move and release come through as 1, 9 and
    // 0, the two middle-button messages, the double click and the right press give a single 4
    // between them, and the last move is another 9.
    EXPECT_EQ(drag.events, (std::vector<int>{1, 9, 0, 4, 9}));
    EXPECT_EQ(programState().currentTool, &drag);
    sendMessage(mainWindow.handle, MSG_RBUTTONUP, 0, at);
    EXPECT_EQ(drag.events.back(), 3);
    EXPECT_EQ(programState().currentTool, &pointTool);  // back, without deactivating the drag tool
    EXPECT_EQ(drag.deactivations, 0);

    // While a file is read the mouse does nothing.
    installTool(drag);
    // Forgets the events so far, so that the list below holds only what got through while busy.
    drag.events.clear();
    {
        // The busy state lasts as long as this object, so the inner braces end it before the next
        // tool is installed.
        BusyScope busy;
        sendMessage(mainWindow.handle, MSG_LBUTTONDOWN, 0, at);
        sendMessage(mainWindow.handle, MSG_LBUTTONUP, 0, at);
    }
    EXPECT_TRUE(drag.events.empty());
    // The drag tool is a local object; the program must not keep pointing to it once the test
    // returns.
    installTool(pointTool);
}

TEST_F(MainWindowTest, ClickToolsGetReleasesAndLendTheRightButtonToTheMoveTool) {
    const LParam at = makeLParam(100, 80);
    sendMessage(mainWindow.handle, MSG_LBUTTONDOWN, 0, at);
    // The press alone makes nothing; a click tool acts on the release.
    EXPECT_EQ(doc().objects.count(), 0);
    sendMessage(mainWindow.handle, MSG_LBUTTONUP, 0, at);
    ASSERT_EQ(doc().objects.count(), 1);  // the point tool made a point on the release

    command(2002);  // Strecke
    // The press lands on the point just made, so the move tool picks it up. The drag from (100,
    // 80) to (140, 90) carries it 40 pixels right and 10 down, and the release gives the segment
    // tool back.
    sendMessage(mainWindow.handle, MSG_RBUTTONDOWN, 0, at);
    EXPECT_EQ(programState().currentTool, &moveTool);
    EXPECT_EQ(programState().previousTool, &toolOfKind(segmentKind));
    sendMessage(mainWindow.handle, MSG_MOUSEMOVE, 0, makeLParam(140, 90));
    sendMessage(mainWindow.handle, MSG_RBUTTONUP, 0, makeLParam(140, 90));
    EXPECT_EQ(programState().currentTool, &toolOfKind(segmentKind));
    double x, y;
    mainWindow.toWorld(140, 90, x, y);
    // The point is the only object in the construction, so the head of the list can be cast to it.
    auto* p = static_cast<Point*>(doc().objects.head);
    EXPECT_NEAR(p->x, x, 1e-9);
    EXPECT_NEAR(p->y, y, 1e-9);
}

TEST_F(MainWindowTest, StepCommandsRedrawWhateverToolIsCurrent) {
    new Point(doc(), 0, 0);
    new Point(doc(), 0.5, 0.5);
    int x, y;
    mainWindow.toDevice(0, 0, *offscreenPicture, x, y);
    // Wiped first, so that ink at the point can only come from a redraw by the command.
    offscreenPicture->clear();
    command(4008);
    EXPECT_EQ(doc().objects.steps, 0);  // not in step mode: no step
    EXPECT_TRUE(inkNear(x, y));        // but drawn

    // Entering step mode shows the first object, 4008 goes one further and 4007 one back, so the
    // count runs 1, 2, 1. Choosing another tool ends the mode and sets it to 0.
    command(4006);
    EXPECT_EQ(programState().currentTool, &stepTool);
    EXPECT_EQ(doc().objects.steps, 1);
    command(4008);
    EXPECT_EQ(doc().objects.steps, 2);
    command(4007);
    EXPECT_EQ(doc().objects.steps, 1);
    command(2001);
    EXPECT_EQ(doc().objects.steps, 0);
}

TEST_F(MainWindowTest, InformationDialogHasOnlyOk) {
    std::string caption;
    // Both start as the opposite of what is expected, so the checks fail if the dialog never opens
    // and the callback does not run.
    bool help = true, ok = false;
    automation::onNextDialog([&](Handle d) {
        help = dialogControl(d, 998) != 0;
        ok = dialogControl(d, 1) != 0;
        user::click(d, 1);
    });
    command(105);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(help);
    const DialogTemplate* t = findDialogTemplate(115);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->caption, "V.e.K.");
    bool version = false;
    for (const ControlTemplate& c : t->controls)
        if (std::string(c.text).find("1.0 beta") != std::string::npos) version = true;
    EXPECT_TRUE(version);
}

TEST_F(MainWindowTest, ModalDialogsGiveTheKeysBackToTheMainWindow) {
    ASSERT_NE(toolPalette, nullptr);
    // the user clicked into the palette
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Werkzeuge") w->activateWindow();
    setControlFocus(toolPalette->handle, 119);
    QApplication::processEvents();
    // The rest proves something only if the palette really has the focus now.
    ASSERT_EQ(focusWindow(), toolPalette->handle);
    automation::onNextDialog([](Handle d) { user::click(d, 2); });
    command(7019);
    QApplication::processEvents();
    // After the dialog the keys go to the main window and not back to the palette, which had them
    // before.
    EXPECT_EQ(focusWindow(), mainWindow.handle);
}

TEST_F(MainWindowTest, HelpFromAModalDialogCanBeUsedWhileItIsOpen) {
    bool open = false, blocked = true;
    std::string anchor;
    automation::onNextDialog([&](Handle d) {
        user::click(d, 998);
        QApplication::processEvents();
        // Read while the dialog is still open, because whether it blocks the help can only be seen
        // now.
        open = helpOpen(mainWindow.handle);
        blocked = helpBlocked(mainWindow.handle);
        anchor = helpAnchor(mainWindow.handle);
        user::click(d, 2);
    });
    command(7011);
    EXPECT_TRUE(open);
    EXPECT_EQ(anchor, "context-5");
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(helpOpen(mainWindow.handle)) << "the help outlives the dialog";
    // Closes the help window, so that the next test does not find it open.
    help.quit();
}

// Sent straight to the widget and handled before the call returns, so the event can live on the
// stack and the widget need not be the one with the focus.
void pressF1(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST_F(MainWindowTest, F1InADialogOpensItsTopicWhereverTheFocusStands) {
    std::vector<std::string> anchors;
    bool stillOpen = false;
    automation::onNextDialog([&](Handle d) {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (QObject* child : dialog->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            // Keeps only what a user can reach with the Tab key: visible widgets that take the
            // focus that way.
            if (!control || !control->isVisibleTo(dialog) || !(control->focusPolicy() & Qt::TabFocus)) continue;
            control->setFocus();
            pressF1(control);
            anchors.push_back(helpAnchor(mainWindow.handle));
            // Closed after each key press, so that the next anchor must come from the next
            // control's own F1 and not from a window left open.
            help.quit();
        }
        stillOpen = dialogOpen(d);
        user::click(d, 2);
    });
    command(7011);  // the comment: a text field and three buttons
    // Without this, a loop that found no control would pass the comparison below unnoticed.
    ASSERT_GE(anchors.size(), 4u);
    for (const std::string& anchor : anchors) EXPECT_EQ(anchor, "context-5");
    EXPECT_TRUE(stillOpen);
}

TEST_F(MainWindowTest, F1InADialogWithoutHelpDoesNothing) {
    // Starts as true, so the check below fails unless the callback has really looked.
    bool open = true, stillOpen = false;
    automation::onNextDialog([&](Handle d) {
        pressF1(QApplication::activeModalWidget());
        open = helpOpen(mainWindow.handle);
        stillOpen = dialogOpen(d);
        user::click(d, 1);
    });
    command(105);
    EXPECT_FALSE(open);
    EXPECT_TRUE(stillOpen);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, ThePreviewOptionSwitchesTheHoverOffAndIsKept) {
    auto* a = new Point(doc(), 0, 0);
    doc().objects.redraw();
    int x, y;
    mainWindow.toDevice(0, 0, *offscreenPicture, x, y);
    EXPECT_TRUE(commandMenu.isChecked(7303)) << "on by default";
    // The segment tool takes points, so the point near the pointer is something it can highlight.
    command(2002);
    sendMessage(mainWindow.handle, MSG_MOUSEMOVE, 0, makeLParam(x + 1, y));
    EXPECT_EQ(programState().feedback.hovered(), a);
    EXPECT_TRUE(programState().feedback.haloShown());
    sendMessage(mainWindow.handle, MSG_MOUSELEAVE, 0, 0);
    EXPECT_EQ(programState().feedback.hovered(), nullptr) << "the pointer left the window";
    EXPECT_FALSE(programState().feedback.haloShown());

    command(7303);
    EXPECT_FALSE(commandMenu.isChecked(7303));
    // The default is the opposite of the expected value here and at the second check below, so an
    // entry that was never written fails both.
    EXPECT_EQ(profile.readNumber("preview", 1), 0);
    sendMessage(mainWindow.handle, MSG_MOUSEMOVE, 0, makeLParam(x, y));
    EXPECT_EQ(programState().feedback.hovered(), nullptr);
    EXPECT_FALSE(programState().feedback.haloShown());
    command(7303);
    EXPECT_TRUE(commandMenu.isChecked(7303));
    EXPECT_EQ(profile.readNumber("preview", 0), 1);
    EXPECT_TRUE(programState().feedback.haloShown()) << "switched on, the pointer's object is ringed at once";
}

}  // namespace

namespace {

// Nachkommastellen: one of seven items checked, kept in the settings and in
// no file, every label redrawn with it.
TEST_F(MainWindowTest, TheDecimalsOptionIsKeptInTheSettingsAndInNoFile) {
    auto* a = new Point(doc(), 0, 0);
    a->setName("A");
    auto* m = new Measurement(doc(), Measure::Distance, a, new Point(doc(), 1, 1));
    // The construction's text before any switch; it must stay the same for each number of
    // decimals, as the option belongs to the settings.
    const std::string before = constructionText(doc());
    char text[160];
    for (int d : {0, 5, 2}) {
        // The seven commands from 7412 to 7418 stand for 0 to 6 decimals, so the number is added
        // to the first.
        command(7412 + d);
        for (int other = 0; other <= 6; ++other) EXPECT_EQ(commandMenu.isChecked(7412 + other), other == d) << d;
        EXPECT_EQ(profile.readNumber("decimals", -1), d);
        EXPECT_EQ(measureDecimals, d);
        EXPECT_EQ(constructionText(doc()), before);
    }
    command(7412 + 4);
    // The distance from (0, 0) to (1, 1) is the root of 2, 1.41421..., which four decimals show as
    // 1,4142 with a decimal comma.
    EXPECT_STREQ(m->valueText(text, sizeof text), "1,4142");
    profile.writeNumber("decimals", 9);  // a setting out of range is the default
    // The number of decimals is still 4 from the last command, so the 2 found below can only come
    // from this call.
    loadDecimalsSetting();
    EXPECT_EQ(measureDecimals, 2);
    EXPECT_TRUE(commandMenu.isChecked(7414));
    // Replaces the invalid 9, so that no later reading of the settings meets it.
    profile.writeNumber("decimals", 2);
}

}  // namespace
