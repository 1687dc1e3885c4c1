#include "ui/platform/PlatformHelp.h"

#include "ui/platform/HelpPlacement.h"
#include "ui/platform/WindowDetail.h"
#include "ui/platform/WindowRegistry.h"

#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

#include <map>

namespace platform {
namespace {

// Remembers whether a modal dialog keeps the user out of the viewer.
class BlockWatch : public QObject {
public:
    using QObject::QObject;
    bool blocked = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowBlocked) blocked = true;
        if (e->type() == QEvent::WindowUnblocked) blocked = false;
        return QObject::eventFilter(o, e);
    }
};

// Esc and Ctrl+W close the viewer, as they close a viewer elsewhere. The
// keys then go back to the window help was asked for from: with no window
// manager nobody else gives them back.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser() : QTextBrowser(nullptr) {}
    void rememberAskingWindow() {
        QWidget* active = QApplication::activeWindow();
        if (active && active != this) askedFrom = active;
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        const bool hadKeys = isActiveWindow();
        QTextBrowser::closeEvent(e);
        if (hadKeys) detail::giveFocusBack(askedFrom);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const bool control = e->modifiers() & Qt::ControlModifier;
        if ((e->key() == Qt::Key_Escape && !control) || (e->key() == Qt::Key_W && control)) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(e);
    }

private:
    QPointer<QWidget> askedFrom;
};

struct HelpView {
    QPointer<HelpBrowser> browser;
    QPointer<BlockWatch> watch;
    QByteArray file, anchor;
};

// A modal dialog blocks every window but its own: help asked for from inside
// one becomes the dialog's, so that it can be scrolled and closed while the
// dialog waits. Once the dialog is gone it stands on its own again.
void belongToModalDialog(QTextBrowser* browser) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->windowHandle()) return;
    browser->winId();  // makes the platform window
    QWindow* window = browser->windowHandle();
    if (!window || window->transientParent() == modal->windowHandle()) return;
    const bool shown = browser->isVisible();
    if (shown) browser->hide();  // the blocked state is settled when a window is shown
    window->setTransientParent(modal->windowHandle());
    if (shown) browser->show();
}

// Beside the owner, so that the viewer hides neither the drawing nor the
// palette; its frame is taken to be like the owner's.
void placeBeside(QTextBrowser* browser, Handle owner) {
    QWidget* w = detail::widget(owner);
    QWidget* window = w ? w->window() : nullptr;
    if (!window || !window->isVisible() || !window->screen()) return;
    QList<QRect> others;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top != browser && top->isVisible() && top->parentWidget() &&
            top->parentWidget()->window() == window)
            others.append(top->frameGeometry());
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QRect outer = detail::helpPlacement(window->screen()->availableGeometry(), window->frameGeometry(), others,
                                              browser->size() + frame);
    browser->resize(outer.size() - frame);
    browser->move(outer.topLeft());  // a window's position is its frame's
}

std::map<Handle, HelpView>& views() {
    static std::map<Handle, HelpView> map;
    return map;
}

}  // namespace

std::string locateHelpFile(const std::string& file, const std::string& programFolder) {
    const QString given = QString::fromStdString(file);
    if (QFileInfo::exists(given)) return file;
    const QString installed = QDir(QString::fromStdString(programFolder))
                                  .filePath(QStringLiteral(VEK_DATA_FROM_BIN "/") + QFileInfo(given).fileName());
    return QFileInfo::exists(installed) ? QDir::cleanPath(installed).toStdString() : file;
}

void openHelp(Handle owner, const char* file, const char* anchor) {
    HelpView& view = views()[owner];
    if (!view.browser) {
        view.browser = new HelpBrowser;
        view.browser->setAttribute(Qt::WA_DeleteOnClose);
        view.browser->setOpenLinks(true);
        view.browser->resize(560, 460);
        placeBeside(view.browser, owner);
        view.watch = new BlockWatch(view.browser);
        view.browser->installEventFilter(view.watch);
    }
    view.browser->rememberAskingWindow();
    belongToModalDialog(view.browser);
    view.file = QByteArray::fromStdString(locateHelpFile(file, executableDirectory()));
    view.anchor = anchor;
    view.browser->show();
    QUrl url = QUrl::fromLocalFile(QFile::decodeName(view.file));
    url.setFragment(QString::fromUtf8(anchor));
    view.browser->setSource(url, QTextDocument::HtmlResource);
    view.browser->setWindowTitle(view.browser->documentTitle());
    view.browser->raise();
    view.browser->activateWindow();
}

void closeHelp(Handle owner) {
    auto it = views().find(owner);
    if (it == views().end()) return;
    if (it->second.browser) it->second.browser->close();
    views().erase(it);
}

bool helpOpen(Handle owner) {
    auto it = views().find(owner);
    return it != views().end() && it->second.browser && it->second.browser->isVisible();
}

const char* helpAnchor(Handle owner) {
    auto it = views().find(owner);
    return helpOpen(owner) ? it->second.anchor.constData() : "";
}

bool helpBlocked(Handle owner) {
    auto it = views().find(owner);
    return helpOpen(owner) && it->second.watch && it->second.watch->blocked;
}

const char* helpFile(Handle owner) {
    auto it = views().find(owner);
    return helpOpen(owner) ? it->second.file.constData() : "";
}

}  // namespace platform
