/*
 * Connects platform window handles to window objects and turns raw messages into calls of their
 * methods. create puts a node in windowTable, findWindow looks the handle up for STANDARDPROC, and
 * destroy or the destructor takes the node out again. Messages for a handle without an object go
 * to the platform's default handling. The handlers defined here do nothing or give a neutral
 * answer: closing is allowed, a dropped file is not taken.
 */
#include "ui/StandardWindow.h"

#include "ui/Cursor.h"
#include "ui/Menu.h"
#include "ui/PS.h"
#include "ui/Program.h"
#include "ui/platform/PlatformCursor.h"
#include "ui/platform/PlatformWindow.h"

#include <algorithm>

using namespace platform;

StandardWindow* creatingWindow = nullptr;
Windownode* windowTable = nullptr;

StandardWindow* findWindow(Handle handle) {
    // While a window is being created its handle is not yet in the table, so any handle is taken
    // to be that window's; messages sent from inside createWindow reach the object this way.
    if (creatingWindow) return creatingWindow;
    for (Windownode* n = windowTable; n; n = n->next)
        if (n->handle == handle) return n->window;
    return nullptr;
}

namespace {

void forget(StandardWindow* window) {
    // link points at the pointer that leads to the current node, so the head and later nodes are
    // unlinked alike; after a removal it stays put and sees the next node.
    for (Windownode** link = &windowTable; *link;) {
        Windownode* n = *link;
        if (n->window == window) {
            *link = n->next;
            delete n;
        } else {
            link = &n->next;
        }
    }
    if (creatingWindow == window) creatingWindow = nullptr;
}

// Down, up, double click of one button.
LParam button(StandardWindow& w, std::int16_t& down, int code, LParam lParam, int downCode, int upCode,
              int doubleCode) {
    const int x = lowWord(lParam), y = highWord(lParam);
    if (code == 0) {
        down = 1;
        w.mouse(x, y, downCode);
    } else if (code == 1) {
        if (!down) return 0;  // its press went to another window
        down = 0;
        w.mouse(x, y, upCode);
    } else {
        w.mouse(x, y, doubleCode);
    }
    return 0;
}

LParam setCursorMessage(StandardWindow& w, Handle handle, WParam wParam, LParam lParam) {
    if (!w.cursor) return defaultWindowProc(handle, MSG_SETCURSOR, wParam, lParam);
    // The parent is asked first; a non-zero answer from it ends the handling here.
    if (w.parent && sendMessage(w.parent, MSG_SETCURSOR, wParam, lParam)) return 1;
    int x = lowWord(lParam), y = highWord(lParam);
    screenToClient(handle, x, y);
    if (x >= 0 && x <= w.width && y >= 0 && y <= w.height) {
        platform::setCursor(w.cursor);
        return 0;
    }
    return defaultWindowProc(handle, MSG_SETCURSOR, wParam, lParam);
}

}  // namespace

LParam STANDARDPROC(Handle handle, unsigned message, WParam wParam, LParam lParam) {
    StandardWindow* found = findWindow(handle);
    if (!found) return defaultWindowProc(handle, message, wParam, lParam);
    StandardWindow& w = *found;
    switch (message) {
    case MSG_DESTROY:
        postQuit(0);
        return 0;
    case MSG_SIZE: {
        const int cw = lowWord(lParam), ch = highWord(lParam);
        // A size of 0 by 0 keeps the last real size, and an unchanged size is skipped unless the
        // message reports a new scale.
        if ((cw == 0 && ch == 0) || (cw == w.width && ch == w.height && wParam != SIZE_NEW_SCALE)) return 0;
        w.width = std::int16_t(cw);
        w.height = std::int16_t(ch);
        w.resized();
        return 0;
    }
    case MSG_PAINT: {
        RedrawPS ps(w);
        w.paint(ps);
        return 0;
    }
    case MSG_CLOSE:
        if (w.canClose()) postQuit(0);
        return 0;
    case MSG_SETCURSOR:
        return setCursorMessage(w, handle, wParam, lParam);
    case MSG_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MinMaxInfo*>(lParam);
        // The window's own limits can only narrow the range the platform offers: a minimum of 300
        // against an offered 120 gives 300, a maximum of 5000 against 1920 gives 1920.
        info->minTrackWidth = std::max(info->minTrackWidth, int(w.minWidth));
        info->minTrackHeight = std::max(info->minTrackHeight, int(w.minHeight));
        info->maxTrackWidth = std::min(info->maxTrackWidth, int(w.maxWidth));
        info->maxTrackHeight = std::min(info->maxTrackHeight, int(w.maxHeight));
        return 0;
    }
    case MSG_KEYDOWN:
        w.key(KEY_DOWN, 0, int(wParam));
        return 0;
    case MSG_KEYUP:
        w.key(KEY_UP, 0, int(wParam));
        return 0;
    case MSG_CHAR:
        w.key(KEY_CHAR, int(wParam), int((lParam >> 16) & 0xFF));
        return 0;
    case MSG_COMMAND:
        if (w.menu && w.menu->dispatch(int(wParam))) return 0;
        return defaultWindowProc(handle, message, wParam, lParam);
    case MSG_MOUSEMOVE:
        w.mouse(lowWord(lParam), highWord(lParam), MOUSE_MOVE);
        return 0;
    case MSG_MOUSELEAVE:
        w.mouse(0, 0, MOUSE_LEAVE);
        return 0;
    // The last three numbers are the codes mouse receives for press, release and double click; the
    // right and middle buttons use the same pattern raised by 3 and 6.
    case MSG_LBUTTONDOWN: return button(w, w.leftDown, 0, lParam, 1, 0, 2);
    case MSG_LBUTTONUP: return button(w, w.leftDown, 1, lParam, 1, 0, 2);
    case MSG_LBUTTONDBLCLK: return button(w, w.leftDown, 2, lParam, 1, 0, 2);
    case MSG_RBUTTONDOWN: return button(w, w.rightDown, 0, lParam, 4, 3, 5);
    case MSG_RBUTTONUP: return button(w, w.rightDown, 1, lParam, 4, 3, 5);
    case MSG_RBUTTONDBLCLK: return button(w, w.rightDown, 2, lParam, 4, 3, 5);
    case MSG_MBUTTONDOWN: return button(w, w.middleDown, 0, lParam, 7, 6, 8);
    case MSG_MBUTTONUP: return button(w, w.middleDown, 1, lParam, 7, 6, 8);
    case MSG_MBUTTONDBLCLK: return button(w, w.middleDown, 2, lParam, 7, 6, 8);
    case MSG_MOUSEWHEEL:
        w.wheel(lowWord(lParam), highWord(lParam), int(static_cast<LParam>(wParam)));
        return 0;
    case MSG_DROPFILE:
        // The file name travels as a pointer in wParam; a null one is answered with 0 without
        // asking the window.
        return wParam && w.fileDropped(reinterpret_cast<const char*>(wParam)) ? 1 : 0;
    default:
        return defaultWindowProc(handle, message, wParam, lParam);
    }
}

StandardWindow::StandardWindow(const char* title, int width, int height)
    : title(title), style(STYLE_OVERLAPPEDWINDOW) {
    this->width = std::int16_t(width);
    this->height = std::int16_t(height);
}

StandardWindow::~StandardWindow() { forget(this); }

void StandardWindow::create() {
    creatingWindow = this;
    handle = createWindow(program.className, title, style, DEFAULT_POSITION, DEFAULT_POSITION, width, height,
                          parent);
    creatingWindow = nullptr;
    windowTable = new Windownode{windowTable, handle, this};
}

void StandardWindow::destroy() {
    // Taken out of the table first: MSG_DESTROY then finds no object and gets default handling,
    // where it would otherwise post a quit and end the message loop.
    forget(this);
    destroyWindow(handle);
    handle = 0;
}

void StandardWindow::paint(PS&) {}
void StandardWindow::resized() {}
void StandardWindow::key(int, int, int) {}
void StandardWindow::mouse(int, int, int) {}
bool StandardWindow::canClose() { return true; }
void StandardWindow::wheel(int, int, int) {}
bool StandardWindow::fileDropped(const char*) { return false; }

void StandardWindow::show() {
    savedCursor = platform::setCursor(systemCursor(CURSOR_WAIT));
    showWindow(handle);
    platform::setCursor(savedCursor);
}

void StandardWindow::setMinSize(int w, int h) {
    windowSizeForClient(handle, menu != nullptr, w, h);
    minWidth = std::int16_t(w);
    minHeight = std::int16_t(h);
    refreshTrackingLimits(handle);
}

void StandardWindow::setClientSize(int w, int h) {
    windowSizeForClient(handle, menu != nullptr, w, h);
    // Before creation the converted size is just stored; create passes it to createWindow.
    if (!handle) {
        width = std::int16_t(w);
        height = std::int16_t(h);
        return;
    }
    resizeWindow(handle, w, h);
}

void StandardWindow::setCursor(const Cursor& c) {
    cursor = c.handle;
    platform::setCursor(cursor);
}

void StandardWindow::setCursor(const Cursor* c) {
    if (c) setCursor(*c);
}

void StandardWindow::setCursor(int kind) {
    if (kind >= 0 && kind <= 4) {
        cursor = systemCursor(kind);
        platform::setCursor(cursor);
    } else if (kind == 5) {
        // Kind 5 returns to the cursor saved by show and clears the window's own, so
        // setCursorMessage leaves the choice to the platform again.
        platform::setCursor(savedCursor);
        cursor = 0;
    }
}
