/*
 * Checks how messages sent to a window's procedure, and Qt events delivered to its client widget,
 * end up as calls of the window's virtual operations. The basic fixture creates a RecordingWindow
 * and feeds the procedure directly through send; the fixtures derived from it also show the
 * window, fix its client area and go through Qt. The recorded calls are compared with an expected
 * list, so order counts as well as content. A pending quit and the current cursor outlive a
 * window, so the fixture removes the one and tests restore the other where it matters.
 */
#include "tests/ui/RecordingWindow.h"
#include "ui/Cursor.h"
#include "ui/Menu.h"
#include "ui/platform/PlatformCursor.h"
#include "ui/platform/WindowDetail.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class StandardWindowTest : public ::testing::Test {
protected:
    // Creation must record no calls: several tests compare the whole list without clearing it
    // first.
    void SetUp() override { w.create(); }
    void TearDown() override {
        int code;
        // The exit code is thrown away; what counts is that a quit left by MSG_CLOSE or
        // MSG_DESTROY does not reach the next test's loop.
        takeQuit(code);
    }
    RecordingWindow w;
};

TEST_F(StandardWindowTest, CreationEntersTheWindowTable) {
    EXPECT_NE(w.handle, 0u);
    EXPECT_EQ(findWindow(w.handle), &w);
    EXPECT_EQ(creatingWindow, nullptr);
    // A handle that belongs to no window gives null, not an error.
    EXPECT_EQ(findWindow(w.handle + 12345), nullptr);
}

TEST_F(StandardWindowTest, ButtonUpOnlyAfterItsButtonDown) {
    // The codes run in threes for each button, as up, down and double click: left 0 to 2, right 3
    // to 5, middle 6 to 8.
    struct Case {
        unsigned down, up;
        int downEvent, upEvent;
    };
    const Case cases[] = {{MSG_LBUTTONDOWN, MSG_LBUTTONUP, 1, 0},
                          {MSG_RBUTTONDOWN, MSG_RBUTTONUP, 4, 3},
                          {MSG_MBUTTONDOWN, MSG_MBUTTONUP, 7, 6}};
    for (const Case& c : cases) {
        w.calls.clear();
        // No press has reached this window yet, so the release must not become a mouse call.
        w.send(c.up, 0, makeLParam(5, 5));  // pressed elsewhere
        EXPECT_TRUE(w.calls.empty());
        w.send(c.down, 0, makeLParam(10, 20));
        // The release may lie outside the client area. -3 travels as the 16-bit value 65533 and
        // has to be sign-extended on the way out.
        w.send(c.up, 0, makeLParam(-3, 40));
        w.send(c.up, 0, makeLParam(1, 1));  // a second release has no press
        const std::vector<Call> expected = {{"mouse", 10, 20, c.downEvent}, {"mouse", -3, 40, c.upEvent}};
        EXPECT_EQ(w.calls, expected);
    }
}

TEST_F(StandardWindowTest, MoveAndDoubleClickCodes) {
    // 32767 is the largest coordinate that 16 signed bits hold, and a negative x beside it must
    // not disturb the y in the upper half. The code of a move is 9.
    w.send(MSG_MOUSEMOVE, 0, makeLParam(-7, 32767));
    w.send(MSG_LBUTTONDBLCLK, 0, makeLParam(1, 2));
    w.send(MSG_RBUTTONDBLCLK, 0, makeLParam(1, 2));
    w.send(MSG_MBUTTONDBLCLK, 0, makeLParam(1, 2));
    const std::vector<Call> expected = {{"mouse", -7, 32767, 9}, {"mouse", 1, 2, 2}, {"mouse", 1, 2, 5},
                                        {"mouse", 1, 2, 8}};
    EXPECT_EQ(w.calls, expected);
}

TEST_F(StandardWindowTest, SizeEventsThatChangeNothingAreIgnored) {
    w.calls.clear();
    w.send(MSG_SIZE, 0, makeLParam(120, 80));
    w.send(MSG_SIZE, 0, makeLParam(120, 80));
    // A size of 0 by 0 must not overwrite the remembered 120 by 80, or restoring the window would
    // look like a change.
    w.send(MSG_SIZE, 0, makeLParam(0, 0));  // minimised
    EXPECT_EQ(w.width, 120);
    EXPECT_EQ(w.height, 80);
    // Only the height differs, by one, so both dimensions have to be compared.
    w.send(MSG_SIZE, 0, makeLParam(120, 81));
    // The same size on a screen of another scale wants a new picture.
    w.send(MSG_SIZE, SIZE_NEW_SCALE, makeLParam(120, 81));
    // Five messages give three calls: the repeated 120 by 80 and the 0 by 0 are dropped, while
    // SIZE_NEW_SCALE gets through with an unchanged size.
    const std::vector<Call> expected = {{"resized", 120, 80, 0}, {"resized", 120, 81, 0}, {"resized", 120, 81, 0}};
    EXPECT_EQ(w.only("resized"), expected);
}

TEST_F(StandardWindowTest, CloseQuitsOnlyWhenTheWindowAgrees) {
    // Starts at -1, so the 0 checked below must have been written when the quit was taken.
    int code = -1;
    w.allowClose = false;
    w.send(MSG_CLOSE);
    EXPECT_FALSE(quitPending());
    w.allowClose = true;
    w.send(MSG_CLOSE);
    EXPECT_TRUE(takeQuit(code));
    EXPECT_EQ(code, 0);
    // The window is asked for both messages, the refused one included.
    EXPECT_EQ(w.only("canClose").size(), 2u);
    EXPECT_TRUE(isWindow(w.handle));  // closing does not destroy
}

TEST_F(StandardWindowTest, DestroyQuits) {
    int code = -1;
    // Only the message is sent, destroy is not called; the quit comes from the procedure's answer
    // to it.
    w.send(MSG_DESTROY);
    EXPECT_TRUE(takeQuit(code));
    EXPECT_EQ(code, 0);
}

TEST_F(StandardWindowTest, KeysAndCharacters) {
    w.send(MSG_KEYDOWN, 'A');
    w.send(MSG_KEYUP, VK_F5);
    // The third argument of the key call comes from the bits above the low word, here 0x2A; the 1
    // in the low word is dropped. The character 0xE4 must arrive as 228, not as a negative char.
    w.send(MSG_CHAR, 0xE4, LParam(0x2A) << 16 | 1);
    const std::vector<Call> expected = {{"key", 6, 0, 'A'}, {"key", 5, 0, VK_F5}, {"key", 9, 0xE4, 0x2A}};
    EXPECT_EQ(w.calls, expected);
}

TEST_F(StandardWindowTest, PaintHandsASurfaceToPaint) {
    // The window was never shown, so the one paint call can only come from this message.
    w.send(MSG_PAINT);
    EXPECT_EQ(w.only("paint").size(), 1u);
}

TEST_F(StandardWindowTest, TrackingLimitsNarrowTheSystemLimits) {
    w.minWidth = 250;
    w.maxHeight = 900;
    // The system's limits go in and are changed in place through the pointer in the LParam. A
    // minimum becomes the larger of the two values, max(100, 250) = 250, and a maximum the
    // smaller, min(2000, 900) = 900, so the window can tighten a limit but not loosen it.
    MinMaxInfo info{100, 300, 2000, 2000};
    w.send(MSG_GETMINMAXINFO, 0, LParam(&info));
    EXPECT_EQ(info.minTrackWidth, 250);   // raised
    EXPECT_EQ(info.minTrackHeight, 300);  // already above
    EXPECT_EQ(info.maxTrackWidth, 2000);  // already below 10000
    EXPECT_EQ(info.maxTrackHeight, 900);  // lowered
}

TEST_F(StandardWindowTest, MinimumSizeReachesTheWindow) {
    w.setMinSize(200, 150);
    // The limit has to land in two places: the fields that answer MSG_GETMINMAXINFO, and the
    // minimum of the Qt top window. Only lower bounds are checked, so either may come out larger.
    EXPECT_GE(w.minWidth, 200);
    EXPECT_GE(w.minHeight, 150);
    EXPECT_GE(detail::topWindow(w.handle)->minimumWidth(), 200);
    EXPECT_GE(detail::topWindow(w.handle)->minimumHeight(), 150);
}

TEST_F(StandardWindowTest, ClientSizeIsExact) {
    w.show();
    w.setClientSize(321, 123);
    // Sizes are compared only after pending messages have run, because the window's own width and
    // height follow from a size message.
    processPendingMessages();
    int cw, ch;
    // Asks the platform for the real client area, which must agree with the window's own copy in
    // width and height.
    clientSize(w.handle, cw, ch);
    EXPECT_EQ(cw, 321);
    EXPECT_EQ(ch, 123);
    EXPECT_EQ(w.width, 321);
    EXPECT_EQ(w.height, 123);
}

TEST_F(StandardWindowTest, ShowPaintsAndRestoresTheCursor) {
    // The cursor is shared by the whole process, so the previous one is kept and put back at the
    // end.
    const Handle before = platform::setCursor(systemCursor(CURSOR_CROSS));
    w.show();
    EXPECT_TRUE(isWindowVisible(w.handle));
    EXPECT_FALSE(w.only("paint").empty());
    // The cross set before show is current again afterwards, and the window has noted it in
    // savedCursor.
    EXPECT_EQ(currentCursor(), systemCursor(CURSOR_CROSS));
    EXPECT_EQ(w.savedCursor, systemCursor(CURSOR_CROSS));
    platform::setCursor(before);
}

TEST_F(StandardWindowTest, CursorKinds) {
    w.setCursor(2);
    EXPECT_EQ(w.cursor, systemCursor(CURSOR_CROSS));
    EXPECT_EQ(currentCursor(), systemCursor(CURSOR_CROSS));
    w.setCursor(17);  // unknown: nothing changes
    EXPECT_EQ(w.cursor, systemCursor(CURSOR_CROSS));
    // Set by hand to something other than the cross, so that a fallback to savedCursor can be told
    // from a cursor that simply stayed.
    w.savedCursor = systemCursor(CURSOR_TEXT);
    // Kind 5 gives up the window's own cursor: the field becomes 0 and savedCursor is shown.
    w.setCursor(5);
    EXPECT_EQ(w.cursor, 0u);
    EXPECT_EQ(currentCursor(), systemCursor(CURSOR_TEXT));
    const char* rows[32];
    // All 32 rows point at the same literal.
    for (const char*& r : rows) r = "##..                            ";
    Cursor own;
    own.handle = createCursor(rows, 32, 32, 2, 2);
    w.setCursor(own);
    EXPECT_EQ(w.cursor, own.handle);
    EXPECT_EQ(currentCursor(), own.handle);
}

TEST_F(StandardWindowTest, ClientAreaShowsTheWindowCursorAndTheRestTheSystems) {
    w.show();
    // Gives width and height known values, whatever size show produced, since the points below are
    // measured against them.
    w.send(MSG_SIZE, 0, makeLParam(300, 200));
    w.setCursor(2);
    // Takes client coordinates, which clientToScreen rewrites in the lambda's own copies. The
    // cursor is cleared first, so a cursor left from the previous point cannot pass for a result.
    auto setCursorAt = [&](int x, int y) {
        clientToScreen(w.handle, x, y);
        platform::setCursor(0);
        return w.send(MSG_SETCURSOR, w.handle, makeLParam(x, y));
    };
    // The far edge still counts as inside: 300, 200 shows the window's cursor, while 301 in the
    // next loop does not.
    for (auto [x, y] : {std::pair{0, 0}, {300, 200}, {150, 10}}) {
        EXPECT_EQ(setCursorAt(x, y), 0);
        EXPECT_EQ(currentCursor(), w.cursor) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{-1, 5}, {301, 5}, {5, -20}}) {
        setCursorAt(x, y);
        EXPECT_EQ(currentCursor(), systemCursor(CURSOR_ARROW)) << x << "," << y;
    }
    w.setCursor(5);
    // Without a cursor of its own the window shows the arrow even at a point well inside the
    // client area.
    setCursorAt(10, 10);
    EXPECT_EQ(currentCursor(), systemCursor(CURSOR_ARROW));
}

// A window procedure is a plain function and carries no test data, so the test sets its answer
// through this variable.
LParam parentAnswer = 0;
LParam answeringParent(Handle, unsigned message, WParam, LParam) {
    return message == MSG_SETCURSOR ? parentAnswer : 0;
}

// The child offers MSG_SETCURSOR to its parent first. A nonzero answer ends the matter and is
// returned; zero lets the child set its own cursor.
TEST(StandardWindowParent, ParentMayTakeTheCursorMessage) {
    registerWindowClass("answering", answeringParent, 0);
    const Handle parent = createWindow("answering", "", STYLE_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0);
    RecordingWindow child;
    // Set before create, so that the window is created with its parent known.
    child.parent = parent;
    child.create();
    child.send(MSG_SIZE, 0, makeLParam(100, 100));
    child.setCursor(1);
    int x = 5, y = 5;
    clientToScreen(child.handle, x, y);
    for (LParam answer : {1, 0}) {
        parentAnswer = answer;
        platform::setCursor(0);
        EXPECT_EQ(child.send(MSG_SETCURSOR, child.handle, makeLParam(x, y)), answer ? 1 : 0);
        // With answer 1 the cursor stays at the 0 set above; with answer 0 the child's cursor
        // appears.
        EXPECT_EQ(currentCursor(), answer ? 0u : child.cursor);
    }
    destroyWindow(parent);
}

TEST_F(StandardWindowTest, CommandsWithoutAMenuGoNowhere) {
    // No menu is attached to this window, so the command finds no taker and the procedure answers
    // 0.
    EXPECT_EQ(w.send(MSG_COMMAND, 1001), 0);
    EXPECT_TRUE(w.calls.empty());
}

// Real Qt events through the back end.
class BackEndEvents : public StandardWindowTest {
protected:
    // Showing and sizing record paint and resized calls, some of them only once messages are
    // pumped. The list is therefore cleared last, and tests can count from zero.
    void SetUp() override {
        StandardWindowTest::SetUp();
        w.show();
        w.setClientSize(300, 200);
        processPendingMessages();
        client = detail::clientWidget(w.handle);
        w.calls.clear();
    }
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint p) {
        // On a release Qt leaves the released button out of the set of held buttons, hence
        // NoButton there. sendEvent returns only after the event is handled, so no pumping is
        // needed.
        QMouseEvent e(type, QPointF(p), client->mapToGlobal(QPointF(p)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
    void key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
        // Goes straight to the client widget, whichever widget has the focus.
        QKeyEvent e(type, qtKey, mods, text);
        QApplication::sendEvent(client, &e);
    }
    QWidget* client = nullptr;
};

TEST_F(BackEndEvents, MouseButtonsAndMoves) {
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {4, 4});  // press was elsewhere
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, {10, 20});
    mouse(QEvent::MouseMove, Qt::NoButton, {-15, 30});
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {-15, 30});
    mouse(QEvent::MouseButtonPress, Qt::RightButton, {1, 2});
    mouse(QEvent::MouseButtonDblClick, Qt::RightButton, {1, 2});  // counts as a press
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, {1, 2});
    mouse(QEvent::MouseButtonPress, Qt::MiddleButton, {3, 3});
    mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, {3, 3});
    // Nine events give eight calls, as the first release is dropped. The double click comes out as
    // 4, a second press, and not as the 5 that MSG_RBUTTONDBLCLK gives.
    const std::vector<Call> expected = {{"mouse", 10, 20, 1}, {"mouse", -15, 30, 9}, {"mouse", -15, 30, 0},
                                        {"mouse", 1, 2, 4},   {"mouse", 1, 2, 4},    {"mouse", 1, 2, 3},
                                        {"mouse", 3, 3, 7},   {"mouse", 3, 3, 6}};
    EXPECT_EQ(w.only("mouse"), expected);
}

TEST_F(BackEndEvents, WheelTurnsArriveInNotchUnitsAtTheCursor) {
    auto turn = [&](QPoint angle, QPoint at) {
        // The pixel distance is left empty, so only the angle can count; 120 is one notch.
        QWheelEvent e(QPointF(at), client->mapToGlobal(QPointF(at)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &e);
    };
    turn({0, 120}, {30, 40});
    turn({0, -360}, {5, 6});   // three notches at once
    turn({0, 15}, {7, 8});     // a touchpad's small step
    turn({120, 0}, {9, 9});    // sideways: not a zoom
    // A turn of several notches stays one call with the whole amount, -360, and small steps are
    // passed on rather than collected up to 120. The sideways turn has no vertical part and gives
    // no call.
    const std::vector<Call> expected = {{"wheel", 30, 40, 120}, {"wheel", 5, 6, -360}, {"wheel", 7, 8, 15}};
    EXPECT_EQ(w.only("wheel"), expected);
    EXPECT_TRUE(w.only("mouse").empty());
}

// Dragging files from a file manager: enter, then drop, as Qt delivers them.
class BackEndDrops : public BackEndEvents {
protected:
    // Whether the window accepted the drag; the drop follows only then, as with a real drag.
    bool drop(const QList<QUrl>& urls) {
        // Both events keep only a pointer to this object, so it has to outlive them.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(client, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(client, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(BackEndDrops, FilesAreOfferedAfterTheDropOneByOneUntilOneIsTaken) {
    w.takes = "/tmp/b.vek";
    // One local file is enough for the drag to be accepted. The web address is skipped without
    // being offered, and c.vek is not offered because b.vek was taken.
    EXPECT_TRUE(drop({QUrl("https://example.org/a.vek"), QUrl::fromLocalFile("/tmp/a.txt"),
                      QUrl::fromLocalFile("/tmp/b.vek"), QUrl::fromLocalFile("/tmp/c.vek")}));
    // Not inside the drop: what the program does with a file may ask the user.
    EXPECT_TRUE(w.dropped.empty());
    processPendingMessages();
    EXPECT_EQ(w.dropped, (std::vector<std::string>{"/tmp/a.txt", "/tmp/b.vek"}));
}

TEST_F(BackEndDrops, NamesArriveAsTheFileSystemsBytesAndOnlyLocalFilesAreTaken) {
    EXPECT_TRUE(drop({QUrl::fromLocalFile(QString::fromUtf8("/tmp/Übung 1.vek"))}));
    processPendingMessages();
    // The literal is split because b is a hex digit: unsplit, \x9c would swallow it. The bytes c3
    // 9c are the UTF-8 form of the capital U with umlaut.
    EXPECT_EQ(w.dropped, (std::vector<std::string>{"/tmp/\xc3\x9c" "bung 1.vek"}));
    w.dropped.clear();
    // Refused at the enter event already, so no drop follows and nothing is queued. An empty list
    // of addresses is treated alike.
    EXPECT_FALSE(drop({QUrl("https://example.org/a.vek")}));
    EXPECT_FALSE(drop({}));
    processPendingMessages();
    EXPECT_TRUE(w.dropped.empty());
}

TEST_F(BackEndEvents, KeysBecomeVirtualKeysAndCharacters) {
    key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    key(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::ShiftModifier, QString::fromUtf8("Ä"));
    key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, "");
    key(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier, "");
    key(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, "7");
    key(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    // Eight events give eleven calls, because a press can bring a key code (event 6) and then a
    // character (event 9). The umlaut has only its character, in Latin-1 as 0xC4; function and
    // paging keys have only a code. Delete carries the text 0x7F, which must not arrive as a
    // character.
    const std::vector<Call> expected = {
        {"key", 6, 0, 'A'},       {"key", 9, 'a', 0},      {"key", 5, 0, 'A'},
        {"key", 9, 0xC4, 0},      {"key", 6, 0, VK_F5},     {"key", 6, 0, VK_NEXT},
        {"key", 6, 0, VK_NUMPAD0 + 7}, {"key", 9, '7', 0}, {"key", 6, 0, VK_TAB},
        {"key", 9, '\t', 0},      {"key", 6, 0, VK_DELETE}};
    EXPECT_EQ(w.only("key"), expected);
}

TEST_F(BackEndEvents, ResizeAndCloseReachTheWindow) {
    detail::topWindow(w.handle)->resize(detail::topWindow(w.handle)->width() + 40,
                                        detail::topWindow(w.handle)->height());
    processPendingMessages();
    // Stops the test if the list is empty, since the next line reads its first entry. The client
    // area was 300 wide and grows with the top window by 40, to 340.
    ASSERT_EQ(w.only("resized").size(), 1u);
    EXPECT_EQ(w.only("resized")[0].a, 340);
    w.allowClose = false;
    detail::topWindow(w.handle)->close();
    EXPECT_EQ(w.only("canClose").size(), 1u);
    // The refusal has to reach Qt, which would otherwise hide the window after close.
    EXPECT_TRUE(isWindowVisible(w.handle));
}

TEST_F(BackEndEvents, CaptureAndFocus) {
    setCapture(w.handle);
    EXPECT_EQ(captureWindow(), w.handle);
    releaseCapture();
    EXPECT_EQ(captureWindow(), 0u);
    setFocus(w.handle);
    // The focus is read only after pending events have run, unlike the capture above, which takes
    // effect at once.
    processPendingMessages();
    EXPECT_EQ(focusWindow(), w.handle);
}

TEST_F(BackEndEvents, OuterRectangleMovesAndSizes) {
    moveWindow(w.handle, 40, 30);
    // These measures are those of the whole window, not of the client area that setClientSize
    // sets.
    resizeWindow(w.handle, 450, 350);
    processPendingMessages();
    int x, y, width, height;
    windowRect(w.handle, x, y, width, height);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 350);
}

TEST_F(BackEndEvents, InvalidateRepaintsThroughTheProgram) {
    invalidate(w.handle);
    // Paints at once, without the message loop, because invalidate has marked the window.
    updateWindow(w.handle);
    EXPECT_EQ(w.only("paint").size(), 1u);
    flushWindow(w.handle);
    updateWindow(w.handle);
    EXPECT_EQ(w.only("paint").size(), 1u);  // showing the image again asks nothing
}

}  // namespace
