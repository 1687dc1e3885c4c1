// The wheel, the middle button and dropped files on the started program.
#include "model/Document.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "tests/app/ProgramFixture.h"
#include "tools/Action.h"
#include "tools/ProgramState.h"
#include "ui/platform/WindowDetail.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Sends wheel and button messages to the main window of a started program and checks the view's
// bounds, the current tool and the document afterwards. The first fixture sets a known view and
// clears the wheel's rest; the one for dropped files builds on it, writes files into a directory
// of its own and hands them over as Qt drag and drop events. Answers to dialogs and message boxes
// have to be registered before the drop that raises them, because the helper returns only when all
// is done.
class ViewMouse : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        mainWindow.setView(-1.1, 1.1, -1, 1);
        mainWindow.wheelRest = 0;
    }
    // A negative delta goes through the signed LParam first, so that its sign survives the
    // widening to WParam.
    static void wheel(int delta, int x, int y) {
        sendMessage(mainWindow.handle, MSG_MOUSEWHEEL, WParam(LParam(delta)), makeLParam(x, y));
    }
    static void mouse(unsigned message, int x, int y) { sendMessage(mainWindow.handle, message, 0, makeLParam(x, y)); }
    static double width() { return mainWindow.xmax - mainWindow.xmin; }
};

TEST_F(ViewMouse, WheelNotchesZoomAboutTheCursorAndSmallStepsAddUp) {
    const int x = mainWindow.width / 4, y = mainWindow.height / 3;
    double wx, wy;
    mainWindow.toWorld(x, y, wx, wy);
    struct Step {
        int delta;
        int zooms;  // + in, - out, since the step before
    };
    // Each 120 of delta is one zoom step by 1.2, and what is left over is added to the next
    // message. A change of direction first drops the rest: after 100, the -30 starts from zero and
    // the -90 completes -120, one step out.
    const Step steps[] = {
        {120, 1},  {-120, -1}, {360, 3},                       // whole notches
        {40, 0},   {40, 0},    {40, 1},                        // a touchpad's thirds add up
        {100, 0},  {-30, 0},   {-90, -1},                      // turning back drops what was kept
        {-200, -1}, {-40, -1}, {-119, 0},                      // a rest of -80, then -120: out
    };
    double expected = width();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.delta);
        doc().objects.changed = 0;
        wheel(s.delta, x, y);
        for (int i = 0; i < std::abs(s.zooms); ++i) expected = s.zooms > 0 ? expected / 1.2 : expected * 1.2;
        EXPECT_NEAR(width(), expected, 1e-12);
        double wx2, wy2;
        mainWindow.toWorld(x, y, wx2, wy2);
        // The world point under the cursor has to stay put to a hundredth of a pixel, whether or
        // not the message zoomed.
        EXPECT_NEAR(wx2, wx, 0.01 * mainWindow.pixelSize);
        EXPECT_NEAR(wy2, wy, 0.01 * mainWindow.pixelSize);
        EXPECT_EQ(doc().objects.changed, 0);
    }
}

TEST_F(ViewMouse, WheelStopsAtTheZoomBoundsAndKeepsNothingThere) {
    // The width is 1.1e-9, and one more step in would make it about 9.2e-10, which the program
    // refuses. The first 100 only fills the rest; the 6000 after it is refused and clears the rest
    // too.
    mainWindow.setView(-5.5e-10, 5.5e-10, -1, 1);
    const double xmin = mainWindow.xmin;
    wheel(100, 10, 10);
    wheel(120 * 50, 10, 10);  // refused at once: the rest is dropped, not saved up
    EXPECT_EQ(mainWindow.xmin, xmin);
    EXPECT_EQ(mainWindow.wheelRest, 0);
    wheel(-120, 10, 10);
    EXPECT_NEAR(width(), 1.1e-9 * 1.2, 1e-20);

    {
        // Lasts to the end of the block. A step in would bring the width back to 1.1e-9, so the
        // unchanged 1.32e-9 shows that the wheel was ignored.
        BusyScope busy;  // while a file is read
        wheel(120, 10, 10);
    }
    EXPECT_NEAR(width(), 1.1e-9 * 1.2, 1e-20);
}

TEST_F(ViewMouse, MiddleDragPansAndLeavesAHalfMadeSegmentHalfMade) {
    new Point(doc(), 0, 0);
    new Point(doc(), 0.5, 0.25);
    command(2002);  // Strecke
    int ax, ay, bx, by;
    mainWindow.toDevice(0, 0, *offscreenPicture, ax, ay);
    mouse(MSG_LBUTTONDOWN, ax, ay);
    mouse(MSG_LBUTTONUP, ax, ay);
    ASSERT_FALSE(programState().currentTool->isIdle());  // the first point is picked
    doc().objects.changed = 0;
    const platform::Handle toolCursor = mainWindow.cursor;
    const double xmin = mainWindow.xmin, ymax = mainWindow.ymax;

    mouse(MSG_MBUTTONDOWN, 200, 100);
    EXPECT_EQ(mainWindow.cursor, mainWindow.cursor3->handle);  // the grabbing hand
    // Ten moves of 5 pixels right and 3 down add up to 50 and 30. The picture follows the hand, so
    // xmin falls by 50 pixel sizes and ymax, whose axis points up, rises by 30.
    for (int i = 1; i <= 10; ++i) mouse(MSG_MOUSEMOVE, 200 + 5 * i, 100 + 3 * i);
    mouse(MSG_MBUTTONUP, 250, 130);
    EXPECT_NEAR(mainWindow.xmin, xmin - 50 * mainWindow.pixelSize, 1e-12);
    EXPECT_NEAR(mainWindow.ymax, ymax + 30 * mainWindow.pixelSize, 1e-12);
    EXPECT_EQ(mainWindow.cursor, toolCursor);
    EXPECT_EQ(doc().objects.changed, 0);
    EXPECT_EQ(doc().objects.count(), 2);
    EXPECT_FALSE(programState().currentTool->isIdle());

    // Moves after the release are the tool's again, and the segment is finished
    // on the second point where it now is.
    mouse(MSG_MOUSEMOVE, 260, 140);
    EXPECT_NEAR(mainWindow.xmin, xmin - 50 * mainWindow.pixelSize, 1e-12);
    // The pan has moved the second point on the screen, so its pixel is worked out only now; one
    // taken before the drag would miss it.
    mainWindow.toDevice(0.5, 0.25, *offscreenPicture, bx, by);
    mouse(MSG_LBUTTONDOWN, bx, by);
    mouse(MSG_LBUTTONUP, bx, by);
    ASSERT_EQ(doc().objects.count(), 3);
    auto* s = dynamic_cast<Segment*>(doc().objects.tail);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(programState().currentTool->isIdle());
}

TEST_F(ViewMouse, ZoomingDuringAMiddleDragKeepsTheZoom) {
    mouse(MSG_MBUTTONDOWN, 100, 100);
    mouse(MSG_MOUSEMOVE, 120, 100);
    // The wheel turns between two moves of one drag. A move that went back to the bounds stored at
    // the press would undo the zoom.
    const double zoomed = width() / 1.2;
    wheel(120, 120, 100);
    mouse(MSG_MOUSEMOVE, 130, 100);
    mouse(MSG_MBUTTONUP, 130, 100);
    EXPECT_NEAR(width(), zoomed, 1e-12);
}

// A drag tool that writes down what reaches it.
class RecordingDrag : public Action {
public:
    RecordingDrag() { dragMode = 1; }
    void mouseEvent(int event, long, long) override { events.push_back(event); }
    std::vector<int> events;
};

TEST_F(ViewMouse, NeitherTheMiddleButtonNorItsMovesReachADragTool) {
    RecordingDrag drag;
    installTool(drag);
    const double xmin = mainWindow.xmin;
    mouse(MSG_MBUTTONDOWN, 100, 100);
    mouse(MSG_MOUSEMOVE, 140, 100);
    mouse(MSG_MBUTTONUP, 140, 100);
    EXPECT_TRUE(drag.events.empty());
    EXPECT_NEAR(mainWindow.xmin, xmin - 40 * mainWindow.pixelSize, 1e-12);
    mouse(MSG_MOUSEMOVE, 150, 100);
    EXPECT_EQ(drag.events, std::vector<int>{9});
    // drag lives only in this test, so another tool is installed before it goes out of scope.
    installTool(pointTool);
}

// Files dragged from a file manager onto the main window, through Qt's own events.
class DroppedFiles : public ViewMouse {
protected:
    void SetUp() override {
        ViewMouse::SetUp();
        // mkdtemp writes the final name over the six X, so this has to be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/vek-drop-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        ViewMouse::TearDown();
        fs::remove_all(dir);
    }
    // The enter event has to be accepted before the drop is sent. Both events only point to the
    // mime data, which stays alive here until the pending messages have run. A failed ASSERT
    // leaves this helper, not the calling test.
    static void drop(const std::vector<fs::path>& files) {
        QList<QUrl> urls;
        for (const fs::path& f : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(f.string())));
        QMimeData data;
        data.setUrls(urls);
        QWidget* client = detail::clientWidget(mainWindow.handle);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(client, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(client, &dropped);
        processPendingMessages();
    }
    // The temporary stream is closed at the end of its statement, so the file is complete when its
    // path is returned.
    fs::path write(const char* name, const std::string& contents) {
        std::ofstream(dir / name, std::ios::binary) << contents;
        return dir / name;
    }
    static std::string name() { return fileName.c_str(); }
    // Opening a file shows its comment, as after "Öffnen".
    void expectComment() {
        automation::onNextDialog([this](Handle d) {
            ++comments;
            user::click(d, 1);
        });
    }
    fs::path dir;
    int comments = 0;
};

// The cases are told apart by comparing this pointer, not the text, so a case with a comment and
// two points must use this very constant.
const char* const twoPoints = "window(-2,2,-1,1);\r\n/*\r\nZwei Punkte\r\n*/\r\n\"A\"()=point(1,2);\r\n\"B\"()=point(3,4);\r\n";

TEST_F(DroppedFiles, AConstructionFileOpensAsOpenWould) {
    struct Case {
        const char* file;
        const char* contents;
        bool opens;
    };
    // The extension or a first line starting with window( is enough; "windows are nice" has the
    // word but not the bracket and is refused.
    const Case cases[] = {
        {"dreieck.vek", twoPoints, true},
        {"GROSS.VEK", twoPoints, true},                  // the extension in any case
        {"ohne-endung", twoPoints, true},                // known by its first line
        {"notiz.txt", "window(0,1,0,1);\n", true},
        {"mit-bom.txt", "\xEF\xBB\xBFwindow(0,1,0,1);\n", true},  // an editor's byte order mark first
        {"bild.png", "\x89PNG\r\n\x1a\n", false},
        {"window.txt", "windows are nice\n", false},
        {"leer", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        programFixture::resetDocument();
        // Shows what became of the old document: an opened file replaces it, leaving a count of 2
        // or 0, and a refused one leaves this very object as the head.
        auto* kept = new Point(doc(), 7, 7);
        doc().objects.changed = 0;  // nothing to ask about
        const fs::path f = write(c.file, c.contents);
        comments = 0;
        // The comment box comes only for a comment: notiz.txt has none.
        const bool commented = c.contents == twoPoints;
        if (commented) expectComment();
        drop({f});
        EXPECT_EQ(comments, commented ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(name(), f.string());
            EXPECT_EQ(doc().objects.changed, 0);
            EXPECT_EQ(doc().objects.count(), c.contents == twoPoints ? 2 : 0);
        } else {
            EXPECT_EQ(name(), "");
            ASSERT_EQ(doc().objects.count(), 1);
            EXPECT_EQ(doc().objects.head, kept);
        }
        EXPECT_TRUE(automation::messageBoxes().empty());
    }
}

TEST_F(DroppedFiles, UnsavedChangesAreAskedAboutFirst) {
    const fs::path f = write("neu.vek", twoPoints);
    new Point(doc(), 7, 7);
    doc().objects.changed = 1;
    automation::answerNextMessageBox(ANSWER_CANCEL);
    drop({f});
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    EXPECT_EQ(automation::messageBoxes()[0].text, "Die neue Konstruktion wurde noch nicht gespeichert. Jetzt speichern?");
    EXPECT_EQ(doc().objects.count(), 1);  // cancelled: kept as it was
    EXPECT_EQ(doc().objects.changed, 1);
    EXPECT_EQ(name(), "");

    // No throws the point away and goes on: the count is then 2, from the file alone, and not 3.
    automation::answerNextMessageBox(ANSWER_NO);
    expectComment();
    drop({f});
    EXPECT_EQ(doc().objects.count(), 2);
    EXPECT_EQ(name(), f.string());
    EXPECT_EQ(doc().objects.comment, String("Zwei Punkte"));
}

TEST_F(DroppedFiles, OfSeveralFilesTheFirstConstructionOpens) {
    const fs::path junk = write("liesmich.txt", "Hallo\n");
    const fs::path first = write("a.vek", twoPoints);
    // This one holds no points, so a count of 2 can only come from a.vek.
    const fs::path second = write("b.vek", "window(0,1,0,1);\r\n/*\r\n*/\r\n");
    expectComment();
    drop({junk, first, second});
    EXPECT_EQ(comments, 1);
    EXPECT_EQ(name(), first.string());
    EXPECT_EQ(doc().objects.count(), 2);
}

TEST_F(DroppedFiles, AFaultyOrUnreadableConstructionIsReportedAsOpenReportsIt) {
    const fs::path faulty = write("kaputt.vek", "window(0,1,0,1);\r\n/*\r\n*/\r\nUnsinn\r\n");
    automation::onNextDialog([](Handle d) { user::click(d, 1); });  // the faulty line; no comment box: it has none
    drop({faulty});
    EXPECT_EQ(name(), "");

    // A directory with the right extension gets past the check of the name but can't be read as a
    // file, whatever the user's rights.
    fs::create_directory(dir / "ordner.vek");
    automation::answerNextMessageBox(ANSWER_YES);
    drop({dir / "ordner.vek"});
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    EXPECT_EQ(automation::messageBoxes()[0].text, "Konnte\n" + (dir / "ordner.vek").string() + "\nnicht öffnen!");
}

}  // namespace
