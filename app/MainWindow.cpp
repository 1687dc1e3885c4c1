#include "app/MainWindow.h"

#include "app/Document.h"
#include "app/FileCommands.h"
#include "app/MyBitmapPS.h"
#include "app/Profile.h"
#include "app/Startup.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/Cursor.h"
#include "ui/Help.h"
#include "ui/Menu.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/ToolDialog.h"
#include "ui/platform/PlatformCursor.h"
#include "ui/platform/PlatformWindow.h"
#include "tools/Action.h"
#include "tools/ToolFeedback.h"
#include "tools/ToolManager.h"

// Defined together so that they are created in this order at start-up: the
// menu binds to the window, the help file names the window as its owner.
namespace {
enum { MESSAGE_UNNAMED = 300, MESSAGE_SAVE_NAMED = 301, MESSAGE_SAVE_NEW = 302 };
}  // namespace

MainWindow mainWindow;
Menu commandMenu("MENU", mainWindow);
Help help("vek.hlp", &mainWindow);


MainWindow::MainWindow() : StandardWindow("", 400, 400) {}

void MainWindow::create() {
    title.assign(String(1));  // the message table exists only once the program runs
    // The first size event can come while the platform window is being made.
    window = this;
    doc().show(*this);
    StandardWindow::create();
}

void MainWindow::paint(PS& ps) {
    if (!buffered || !offscreenPicture) return;
    if (offscreenPicture->dirty) {
        doc().objects.drawAll(*offscreenPicture);
        offscreenPicture->dirty = 0;
    }
    offscreenPicture->copyTo(ps, 0, 0);
    programState().feedback.draw(ps);
}

void MainWindow::resized() { View::resized(); }

void MainWindow::key(int, int, int) {}

void MainWindow::mouse(int x, int y, int event) {
    // The middle button belongs to no tool: it drags the view, and the tool
    // sees neither it nor the moves of the drag, so a half-made object waits.
    switch (event) {
    case MOUSE_MIDDLE_DOWN: startPan(x, y); return;
    case MOUSE_MIDDLE_UP: endPan(); return;
    case MOUSE_MIDDLE_DOUBLE: return;
    case MOUSE_MOVE:
        if (panning) {
            programState().feedback.pointerAt(x, y);  // the view's redraw shows it
            dragTo(panGrab, x, y);
            return;
        }
        break;
    case MOUSE_LEAVE: programState().feedback.pointerLeft(); return;
    default: break;
    }
    routeMouse(event, x, y);
}

void MainWindow::startPan(int x, int y) {
    if (programState().busy || panning) return;
    panning = true;
    panGrab = grab(x, y);
    cursorBeforePan = cursor;
    if (cursor3) setCursor(*cursor3);
}

void MainWindow::endPan() {
    if (!panning) return;
    panning = false;
    if (cursor3 && cursor == cursor3->handle) {
        cursor = cursorBeforePan;
        platform::setCursor(cursor);
    }
}

void MainWindow::wheel(int x, int y, int delta) {
    if (programState().busy) return;
    constexpr int NOTCH = 120;
    // Turning back starts afresh, so that a change of mind answers at once.
    if (wheelRest != 0 && (wheelRest > 0) != (delta > 0)) wheelRest = 0;
    const long long total = static_cast<long long>(wheelRest) + delta;
    long long steps = total / NOTCH;
    wheelRest = int(total % NOTCH);
    for (; steps != 0; steps += steps > 0 ? -1 : 1) {
        if (!zoomAt(x, y, steps > 0)) {
            wheelRest = 0;  // at a bound: nothing is kept for later
            break;
        }
    }
    // A drag under way goes on from the zoomed view rather than undoing the zoom.
    if (panning) panGrab = grab(x, y);
}

bool MainWindow::fileDropped(const char* name) { return openDroppedFile(name); }

bool MainWindow::canClose() { return closeQuery(); }

void MainWindow::refresh() {
    resized();
    if (handle) platform::invalidate(handle);
}

void MainWindow::outerRect(int& x, int& y, int& w, int& h) const {
    if (!handle) {
        x = y = 0;
        w = width;
        h = height;
        return;
    }
    platform::windowRect(handle, x, y, w, h);
}

bool MainWindow::closeQuery() {
    if (hasUnsavedWork()) {
        const std::string question = fileName.empty()
                                             ? std::string(messageText(MESSAGE_SAVE_NEW))
                                             : messageWith(MESSAGE_SAVE_NAMED, decodeLine(fileName.fileName()).c_str());
        switch (askYesNoCancel(question.c_str(), String(1), this)) {
        case ANSWER_CANCEL: return false;
        case ANSWER_YES:
            // Closing after a failed or cancelled save would lose the construction.
            if (!saveConstruction()) return false;
            break;
        default: break;
        }
    }
    int x, y, w, h;
    outerRect(x, y, w, h);
    profile.writeNumber("window-x", x);
    profile.writeNumber("window-y", y);
    profile.writeNumber("window-w", w);
    profile.writeNumber("window-h", h);
    if (toolPalette && toolPalette->outerRect(x, y, w, h)) {
        profile.writeNumber("dialog-x", x);
        profile.writeNumber("dialog-y", y);
    }
    profile.writeText("printer", printerName);
    help.quit();
    return true;
}

void MainWindow::setTitle() {
    String text(1);
    text.append(" (");
    // Texts are UTF-8; a name from an 8-bit disk is shown in its code page.
    if (fileName.empty()) text.append(messageText(MESSAGE_UNNAMED));
    else text.append(decodeLine(fileName.fileName()).c_str());
    text.append(")");
    if (hasUnsavedWork()) text.append("*");
    if (text == title) return;  // asked often: whenever the construction may have changed
    title.assign(text);
    if (handle) platform::setWindowTitle(handle, title);
}
