/*
 * Gives the program windows that talk to it through a window procedure and numbered messages, on
 * top of Qt widgets. registerWindowClass has to come before createWindow, which copies the class's
 * procedure into a TopWindow; Qt's events then go through TopWindow::deliver as messages. The
 * program draws into the image of the ClientArea on MSG_PAINT, and paintEvent copies that image to
 * the screen. The flags erase, blitOnly and screenBehind decide whether a paint runs the program
 * again and how much is shown. Public functions turn a handle into its window with top(), which
 * gives null when there is none.
 */
#include "ui/platform/PlatformWindow.h"

#include "ui/platform/PlatformCursor.h"
#include "ui/platform/WindowDetail.h"
#include "ui/platform/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace platform {
namespace {

// What a class name stands for when a window is created; registering the name again affects only
// windows created later, since createWindow copies the procedure.
struct WindowClass {
    WindowProc procedure;
    int iconId;
};
std::map<std::string, WindowClass>& classes() {
    static std::map<std::string, WindowClass> map;
    return map;
}

KeyFilter keyFilter = nullptr;
// The client area that holds the mouse, or null. The pointer clears itself when the widget is
// deleted.
QPointer<QWidget> captured;

const QEvent::Type messageEventType = QEvent::Type(QEvent::User + 1);

class MessageEvent : public QEvent {
public:
    MessageEvent(unsigned m, WParam w, LParam l) : QEvent(messageEventType), message(m), wParam(w), lParam(l) {}
    unsigned message;
    WParam wParam;
    LParam lParam;
};

// Files dropped on a window reach its procedure once the drop is over, so
// that what they set off (a question, a file read) does not run inside the
// drag protocol with the source waiting.
const QEvent::Type droppedFilesEventType = QEvent::Type(QEvent::registerEventType());

class DroppedFilesEvent : public QEvent {
public:
    explicit DroppedFilesEvent(QList<QByteArray> names) : QEvent(droppedFilesEventType), names(std::move(names)) {}
    QList<QByteArray> names;  // in the file system's encoding: a name need not be UTF-8
};

QList<QByteArray> localFiles(const QMimeData* data) {
    QList<QByteArray> names;
    if (!data || !data->hasUrls()) return names;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) names.push_back(QFile::encodeName(url.toLocalFile()));
    return names;
}

// Client coordinates beyond 16 bits would wrap when packed; keep them at the edge.
LParam packPoint(QPoint p) {
    // 40000 goes in as 32767; its low 16 bits alone would read back as -25536.
    return makeLParam(std::clamp(p.x(), -32768, 32767), std::clamp(p.y(), -32768, 32767));
}

// The key code the program expects for a Qt key, or 0 for a key without one, which then reaches it
// at most as a character. The keypad bit keeps the two sets apart: a 5 gives VK_NUMPAD0 + 5 on the
// keypad and '5' on the main row. Letters do not depend on Shift, because Qt reports the capital
// for both.
int virtualKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? VK_NUMPAD0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return VK_F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : 0;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : 0;
    case Qt::Key_Period: case Qt::Key_Comma: return keypad ? VK_DECIMAL : 0;
    default: return 0;
    }
}

// The character a key press types; keys that only move or delete type nothing.
unsigned characterOf(const QKeyEvent* e) {
    const QString text = e->text();
    if (text.isEmpty()) return 0;
    // A whole code point, so a character outside the 16-bit range arrives as one number. Delete
    // types 0x7F, which is filtered here.
    const unsigned c = text.toUcs4().value(0);
    return c == 0x7F ? 0 : c;
}

class TopWindow;

// The part of a window the program draws on. Its image holds the pixels, and the screen is only a
// copy of them, so they can be shown again without asking the program. Input goes on to the
// TopWindow as messages.
class ClientArea : public QWidget {
public:
    explicit ClientArea(TopWindow* owner);
    QImage image;
    bool erase = true;     // fill with the window colour before the next paint
    bool blitOnly = false; // the next paint only shows the image
    // The program painted the whole image for a paint of a part: the screen
    // may differ from the image elsewhere, so the next flush shows it whole.
    bool screenBehind = false;
    // Lets the program paint into the image now; the screen follows with the next paint.
    void paintIntoImage();
    void paintProgram();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    int scaleWanted() const;  // device pixels per pixel of the screen, whole
    void renewImage(WParam why);
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { button(e, true); }
    // The window class asks for no double clicks: a second press is a press.
    void mouseDoubleClickEvent(QMouseEvent* e) override { button(e, true); }
    void mouseReleaseEvent(QMouseEvent* e) override { button(e, false); }
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void button(QMouseEvent* e, bool down);
    void askForCursor(QPoint global);
    TopWindow* top;
};

// The window behind a handle. It holds the program's procedure and turns keys, closing, drops and
// posted messages into calls to it.
class TopWindow : public QMainWindow {
public:
    TopWindow(WindowProc procedure, QWidget* parent)
        : QMainWindow(parent, Qt::Window), procedure(procedure), client(new ClientArea(this)) {
        setCentralWidget(client);
        setAcceptDrops(true);
    }

    // Calls the procedure directly and returns its answer; a window of an unregistered class gets
    // the default handling.
    LParam deliver(unsigned message, WParam wParam, LParam lParam) {
        if (procedure) return procedure(handle, message, wParam, lParam);
        return defaultWindowProc(handle, message, wParam, lParam);
    }

    // A press goes to the key filter first; when that takes it, neither MSG_KEYDOWN nor MSG_CHAR
    // follows. Otherwise the key code comes before the character. Releases bypass the filter, and
    // those of auto-repeat are dropped, so a held key gives many downs and one up.
    void handleKey(QKeyEvent* e) {
        const int vk = virtualKeyOf(e);
        // Scan code in bits 16 to 23: 0x1E becomes 0x1E0000.
        const LParam scan = LParam((e->nativeScanCode() & 0xFF) << 16);
        if (e->type() == QEvent::KeyRelease) {
            if (vk && !e->isAutoRepeat()) deliver(MSG_KEYUP, WParam(vk), scan);
            return;
        }
        KeyPress key;
        key.virtualKey = vk;
        key.character = characterOf(e);
        key.control = e->modifiers() & Qt::ControlModifier;
        key.shift = e->modifiers() & Qt::ShiftModifier;
        key.alt = e->modifiers() & Qt::AltModifier;
        if (keyFilter && keyFilter(handle, key)) return;
        if (vk) deliver(MSG_KEYDOWN, WParam(vk), scan);
        if (key.character) deliver(MSG_CHAR, WParam(key.character), scan);
    }

    QSize frameExtra() const { return frameGeometry().size() - geometry().size(); }

    // Asks the program for its size limits, which count the frame, and passes them to Qt, whose
    // limits do not: a minimum width of 400 with a frame of 10 becomes 390. Has to run again
    // whenever the frame or the program's answer changes.
    void applyTrackingLimits() {
        // The procedure changes this local through the pointer in lParam, which is valid only
        // during the call; the values here stand when it changes nothing.
        MinMaxInfo info{0, 0, 32767, 32767};
        deliver(MSG_GETMINMAXINFO, 0, LParam(&info));
        const QSize frame = frameExtra();
        auto fit = [](int v) { return std::clamp(v, 0, QWIDGETSIZE_MAX); };
        setMinimumSize(fit(info.minTrackWidth - frame.width()), fit(info.minTrackHeight - frame.height()));
        setMaximumSize(fit(info.maxTrackWidth - frame.width()), fit(info.maxTrackHeight - frame.height()));
    }

    Handle handle = 0;
    WindowProc procedure;
    ClientArea* client;
    std::string className;

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            handleKey(static_cast<QKeyEvent*>(e));
            return true;
        default:
            break;
        }
        if (e->type() == messageEventType) {
            auto* m = static_cast<MessageEvent*>(e);
            deliver(m->message, m->wParam, m->lParam);
            return true;
        }
        if (e->type() == droppedFilesEventType) {
            // Offered one by one until the program takes one.
            for (const QByteArray& name : static_cast<DroppedFilesEvent*>(e)->names)
                if (deliver(MSG_DROPFILE, WParam(name.constData()), 0)) break;
            return true;
        }
        return QMainWindow::event(e);
    }
    // The program decides whether a close ends it; the window stays.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        deliver(MSG_CLOSE, 0, 0);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (!localFiles(e->mimeData()).isEmpty()) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        QList<QByteArray> names = localFiles(e->mimeData());
        if (names.isEmpty()) return;
        e->acceptProposedAction();
        // The event carries its own copies of the names, since the mime data is gone once the drop
        // ends.
        QApplication::postEvent(this, new DroppedFilesEvent(std::move(names)));
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        applyTrackingLimits();  // the frame may have changed with the first show
    }
};

// Mouse tracking brings moves without a pressed button. The opaque attribute stops Qt from
// clearing the area before a paint, which the image covers anyway.
ClientArea::ClientArea(TopWindow* owner) : QWidget(owner), top(owner) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ClientArea::event(QEvent* e) {
    // Every key, Tab included, goes to the program rather than to focus handling.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        top->handleKey(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QWidget::event(e);
}

void ClientArea::paintProgram() {
    if (erase) image.fill(Qt::white);
    // Cleared before the program runs, so an invalidate from within MSG_PAINT stays in force and
    // leads to another paint.
    erase = false;
    top->deliver(MSG_PAINT, 0, 0);
}

void ClientArea::paintIntoImage() {
    paintProgram();
    // The image is up to date now, so the paint that update asks for need not run the program
    // again, unless erase is set meanwhile.
    blitOnly = true;
    update();
}

void ClientArea::paintEvent(QPaintEvent* e) {
    // Moved to a screen of another scale: new pixels, and the program draws anew.
    if (scaleWanted() != int(image.devicePixelRatio())) {
        renewImage(SIZE_NEW_SCALE);
        blitOnly = false;
    }
    // An invalidate overrides a pending flush: with erase set the program paints, whatever
    // blitOnly says.
    const bool shownAlready = !erase && blitOnly;
    if (!shownAlready) paintProgram();
    blitOnly = false;
    const QRect r = e->rect() & rect();
    // The bounding rectangle can span the area while the region is only pieces of it, so a single
    // rectangle is required as well.
    const bool whole = r == rect() && e->region().rectCount() == 1;
    // A whole paint brings the screen level with the image. A paint of a part sets the flag when
    // the program has just repainted, and otherwise leaves it as it was.
    screenBehind = !whole && (screenBehind || !shownAlready);
    QPainter painter(this);
    // A screen of a fractional scale gets the next whole one, smoothed down.
    if (image.devicePixelRatio() != devicePixelRatioF()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, image);
        return;
    }
    // Only what was asked for is copied: the rest of the screen has the
    // image's pixels already.
    const int s = int(image.devicePixelRatio());
    // The source rectangle counts in image pixels: at scale 2 the part at 10,5 of 20 by 10 is read
    // from 20,10 of 40 by 20.
    if (shownAlready && !whole)
        painter.drawImage(r, image, QRect(r.topLeft() * s, r.size() * s));
    else
        painter.drawImage(0, 0, image);
}

// Rounded to the nearest whole scale and held between 1 and 8: 1.25 gives 1, and 1.5 gives 2.
int ClientArea::scaleWanted() const { return std::clamp(int(std::lround(devicePixelRatioF())), 1, 8); }

// The image has the screen's pixels, so that the program draws at them.
void ClientArea::renewImage(WParam why) {
    const int scale = scaleWanted();
    image = QImage(size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    erase = false;
    // The message carries the logical size: a client area of 800 by 600 at scale 2 has an image of
    // 1600 by 1200 and reports 800 by 600.
    top->deliver(MSG_SIZE, why, makeLParam(width(), height()));
}

void ClientArea::resizeEvent(QResizeEvent*) { renewImage(0); }

void ClientArea::askForCursor(QPoint global) {
    if (captured) return;  // the window holding the mouse keeps its cursor
    // The target has to be set before the message, because the procedure may answer it by calling
    // setCursor, as defaultWindowProc does.
    detail::setCursorTarget(this);
    top->deliver(MSG_SETCURSOR, WParam(top->handle), makeLParam(global.x(), global.y()));
}

void ClientArea::enterEvent(QEnterEvent* e) { askForCursor(e->globalPosition().toPoint()); }

void ClientArea::leaveEvent(QEvent*) { top->deliver(MSG_MOUSELEAVE, 0, 0); }

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    askForCursor(e->globalPosition().toPoint());
    top->deliver(MSG_MOUSEMOVE, 0, packPoint(e->position().toPoint()));
}

void ClientArea::wheelEvent(QWheelEvent* e) {
    // Vertical turns only; a touchpad sends small parts of a notch, which the
    // program adds up.
    const int delta = e->angleDelta().y();
    if (delta == 0) {
        e->ignore();
        return;
    }
    detail::setCursorTarget(this);
    top->deliver(MSG_MOUSEWHEEL, WParam(LParam(delta)), packPoint(e->position().toPoint()));
}

void ClientArea::button(QMouseEvent* e, bool down) {
    unsigned message;
    switch (e->button()) {
    case Qt::LeftButton: message = down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP; break;
    case Qt::RightButton: message = down ? MSG_RBUTTONDOWN : MSG_RBUTTONUP; break;
    case Qt::MiddleButton: message = down ? MSG_MBUTTONDOWN : MSG_MBUTTONUP; break;
    default: return;
    }
    detail::setCursorTarget(this);
    top->deliver(message, 0, packPoint(e->position().toPoint()));
}

// Null for a handle without a widget and for a widget that is not a TopWindow, so callers test the
// result.
TopWindow* top(Handle window) { return dynamic_cast<TopWindow*>(detail::widget(window)); }

// The height a menu bar adds, also before one is attached.
int menuBarHeight(TopWindow* w) {
    if (w && w->menuWidget()) return w->menuWidget()->sizeHint().height();
    static int probed = -1;
    if (probed < 0) {
        QMenuBar probe;
        probe.addMenu(QStringLiteral("&X"));
        probed = probe.sizeHint().height();
    }
    return probed;
}

}  // namespace

namespace detail {
QMainWindow* topWindow(Handle window) { return top(window); }
QWidget* clientWidget(Handle window) {
    TopWindow* w = top(window);
    return w ? w->client : nullptr;
}

// Returns once the window is exposed, or after about 3 seconds. User input is held back meanwhile,
// so no click or key reaches the program before the window is set up.
void waitUntilFramed(QWidget* window) {
    if (!window || !window->isVisible()) return;
    QWindow* native = window->windowHandle();
    QElapsedTimer clock;
    clock.start();
    // A busy window manager may take seconds to frame; a window moved before
    // that is framed around its client's place, off by the frame.
    while (native && !native->isExposed() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

// Has to be created before the dialog is shown: without an owner it notes the window that is
// active at that moment, to which the destructor returns the focus.
ModalFocus::ModalFocus(QWidget* owner)
    : target(owner ? owner->window() : QApplication::activeWindow()) {}

ModalFocus::~ModalFocus() { giveFocusBack(target); }

void giveFocusBack(QWidget* window) {
    if (!window || !window->isVisible()) return;
    if (auto* w = dynamic_cast<TopWindow*>(window)) {
        w->activateWindow();
        w->client->setFocus(Qt::OtherFocusReason);
        return;
    }
    window->activateWindow();
    if (QWidget* f = window->focusWidget()) f->setFocus(Qt::OtherFocusReason);
}

}  // namespace detail

void setKeyFilter(KeyFilter filter) { keyFilter = filter; }

void registerWindowClass(const char* className, WindowProc procedure, int iconId) {
    classes()[className] = {procedure, iconId};
    // The window system knows the program's windows by the application's
    // name (WM_CLASS on X11); the first window takes it from here.
    if (className && *className) QCoreApplication::setApplicationName(QString::fromUtf8(className));
}

Handle createWindow(const char* className, const char* title, std::uint32_t style, int x, int y,
                    int width, int height, Handle parent) {
    auto it = classes().find(className ? className : "");
    WindowProc procedure = it == classes().end() ? nullptr : it->second.procedure;
    const int iconId = it == classes().end() ? 0 : it->second.iconId;
    auto* w = new TopWindow(procedure, detail::widget(parent));
    w->className = className ? className : "";
    const QImage icon = iconId ? detail::namedIcon(QString::number(iconId)) : QImage();
    if (!icon.isNull()) w->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowCloseButtonHint;
    if (style & STYLE_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & STYLE_SYSMENU) flags |= Qt::WindowSystemMenuHint;
    if (style & STYLE_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & STYLE_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    w->setWindowFlags(flags);
    w->setWindowTitle(QString::fromUtf8(title ? title : ""));
    // Registered before applyTrackingLimits, whose message needs the handle. The address of the
    // image stays good when renewImage assigns a new one to it.
    w->handle = detail::registerWidget(w, &w->client->image);
    // This size leaves out the frame, which is unknown until the window has been shown.
    if (width > 0 && height > 0) w->resize(width, height);
    // x alone decides; y is ignored when x is DEFAULT_POSITION.
    if (x != DEFAULT_POSITION) w->move(x, y);
    w->applyTrackingLimits();
    return w->handle;
}

// The handle still works while MSG_DESTROY is handled, so the program can use it one last time. It
// is unregistered before the widget goes, and a mouse capture is given up so that no hidden window
// keeps the mouse.
void destroyWindow(Handle window) {
    TopWindow* w = top(window);
    if (!w) return;
    w->deliver(MSG_DESTROY, 0, 0);
    if (captured && captured->window() == w) releaseCapture();
    detail::unregisterWidget(window);
    w->hide();
    w->deleteLater();  // we may be inside one of its own events
}

bool isWindow(Handle window) { return top(window) != nullptr; }

std::vector<ScreenArea> screenAreas() {
    std::vector<ScreenArea> areas;
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) screens.removeAll(primary), screens.prepend(primary);
    for (QScreen* s : screens) {
        const QRect r = s->availableGeometry();
        areas.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    return areas;
}

std::string windowClassName(Handle window) {
    TopWindow* w = top(window);
    return w ? w->className : std::string();
}

bool windowShowsIcon(Handle window, const char* iconName) {
    TopWindow* w = top(window);
    const QImage wanted = detail::namedIcon(QString::fromUtf8(iconName ? iconName : ""));
    if (!w || wanted.isNull() || w->windowIcon().isNull()) return false;
    const QImage shown = w->windowIcon().pixmap(wanted.size()).toImage().convertToFormat(wanted.format());
    return shown == wanted;
}

LParam sendMessage(Handle window, unsigned message, WParam wParam, LParam lParam) {
    TopWindow* w = top(window);
    return w ? w->deliver(message, wParam, lParam) : 0;
}

void postMessage(Handle window, unsigned message, WParam wParam, LParam lParam) {
    if (TopWindow* w = top(window)) QApplication::postEvent(w, new MessageEvent(message, wParam, lParam));
}

LParam defaultWindowProc(Handle window, unsigned message, WParam wParam, LParam) {
    if (message == MSG_SETCURSOR && wParam == WParam(window)) {
        setCursor(systemCursor(CURSOR_ARROW));
        return 1;
    }
    return 0;
}

void showWindow(Handle window) {
    TopWindow* w = top(window);
    if (!w) return;
    w->show();
    // The order matters: the frame is measurable only after the window manager has added it, the
    // limits need that frame, and the first picture is drawn once the size is settled.
    detail::waitUntilFramed(w);
    w->applyTrackingLimits();
    w->client->paintIntoImage();
}

void hideWindow(Handle window) {
    if (TopWindow* w = top(window)) w->hide();
}

bool isWindowVisible(Handle window) {
    TopWindow* w = top(window);
    return w && w->isVisible();
}

void setWindowTitle(Handle window, const char* title) {
    if (TopWindow* w = top(window)) w->setWindowTitle(QString::fromUtf8(title));
}

// Counts the frame, as moveWindow and resizeWindow do, so a rectangle read here can be given back
// to them.
void windowRect(Handle window, int& x, int& y, int& width, int& height) {
    x = y = width = height = 0;
    TopWindow* w = top(window);
    if (!w) return;
    const QRect r = w->frameGeometry();
    x = r.x();
    y = r.y();
    width = r.width();
    height = r.height();
}

void moveWindow(Handle window, int x, int y) {
    if (TopWindow* w = top(window)) w->move(x, y);
}

void resizeWindow(Handle window, int width, int height) {
    TopWindow* w = top(window);
    if (!w) return;
    const QSize frame = w->frameExtra();
    w->resize(std::max(1, width - frame.width()), std::max(1, height - frame.height()));
}

void clientSize(Handle window, int& width, int& height) {
    width = height = 0;
    if (TopWindow* w = top(window)) {
        width = w->client->width();
        height = w->client->height();
    }
}

// width and height go in as the wanted client size and come out as the window size: 1024 by 768
// with a frame of 2 by 30 and a menu bar of 25 gives 1026 by 823.
void windowSizeForClient(Handle window, bool hasMenu, int& width, int& height) {
    TopWindow* w = top(window);
    const QSize frame = w ? w->frameExtra() : QSize(0, 0);
    width += frame.width();
    height += frame.height() + (hasMenu ? menuBarHeight(w) : 0);
}

void screenToClient(Handle window, int& x, int& y) {
    if (TopWindow* w = top(window)) {
        const QPoint p = w->client->mapFromGlobal(QPoint(x, y));
        x = p.x();
        y = p.y();
    }
}

void clientToScreen(Handle window, int& x, int& y) {
    if (TopWindow* w = top(window)) {
        const QPoint p = w->client->mapToGlobal(QPoint(x, y));
        x = p.x();
        y = p.y();
    }
}

void refreshTrackingLimits(Handle window) {
    if (TopWindow* w = top(window)) w->applyTrackingLimits();
}

// Only marks the window: the program paints with the next paint event, or at once when
// updateWindow follows.
void invalidate(Handle window) {
    if (TopWindow* w = top(window)) {
        w->client->erase = true;
        w->client->blitOnly = false;
        w->client->update();
    }
}

void updateWindow(Handle window) {
    TopWindow* w = top(window);
    if (w && w->client->erase) w->client->paintIntoImage();
}

void flushWindow(Handle window) {
    if (TopWindow* w = top(window)) {
        // With an invalidate pending, the program's own paint must still come, so blitOnly is left
        // alone.
        if (!w->client->erase) w->client->blitOnly = true;
        w->client->update();
    }
}

void flushWindowPart(Handle window, int x, int y, int width, int height) {
    TopWindow* w = top(window);
    if (!w) return;
    ClientArea* c = w->client;
    if (!c->erase) c->blitOnly = true;
    // Part of the screen is older than the image, so the whole area is shown, and paintEvent then
    // clears the flag.
    if (c->screenBehind) {
        c->update();
        return;
    }
    // The logical pixels that cover those device pixels; a smoothed image
    // (a fractional scale) mixes each with its neighbours.
    const int s = std::max(1, int(c->image.devicePixelRatio()));
    const int margin = c->image.devicePixelRatio() != c->devicePixelRatioF() ? 1 : 0;
    // The start is rounded down and the end up: at scale 2, x = 5 and width = 4 give 2 to 5, which
    // covers the device pixels 4 to 9.
    const int x0 = x / s - margin, y0 = y / s - margin;
    const int x1 = (x + width + s - 1) / s + margin, y1 = (y + height + s - 1) / s + margin;
    c->update(QRect(x0, y0, x1 - x0, y1 - y0));
}

void setCapture(Handle window) {
    TopWindow* w = top(window);
    // A hidden window cannot hold the mouse, so the request is dropped and the current holder
    // keeps it.
    if (!w || !w->isVisible()) return;
    if (captured && captured != w->client) captured->releaseMouse();
    captured = w->client;
    w->client->grabMouse();
}

void releaseCapture() {
    if (captured) captured->releaseMouse();
    captured = nullptr;
}

Handle captureWindow() { return captured ? detail::handleOf(captured->window()) : 0; }

void setFocus(Handle window) {
    TopWindow* w = top(window);
    if (!w) return;
    w->activateWindow();
    w->client->setFocus(Qt::OtherFocusReason);
}

// 0 when no widget of this program has the focus.
Handle focusWindow() {
    QWidget* f = QApplication::focusWidget();
    return f ? detail::handleOf(f->window()) : 0;
}

}  // namespace platform
