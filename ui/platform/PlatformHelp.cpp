#include "ui/platform/PlatformHelp.h"

#include "ui/platform/WindowRegistry.h"

#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <map>

namespace platform {
namespace {

struct HelpView {
    QPointer<QTextBrowser> browser;
    QByteArray file, anchor;
};
std::map<Handle, HelpView>& views() {
    static std::map<Handle, HelpView> map;
    return map;
}

}  // namespace

void openHelp(Handle owner, const char* file, const char* anchor) {
    HelpView& view = views()[owner];
    if (!view.browser) {
        view.browser = new QTextBrowser(nullptr);
        view.browser->setAttribute(Qt::WA_DeleteOnClose);
        view.browser->setOpenLinks(true);
        view.browser->resize(560, 460);
    }
    view.file = file;
    view.anchor = anchor;
    view.browser->show();
    QUrl url = QUrl::fromLocalFile(QFile::decodeName(file));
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

const char* helpFile(Handle owner) {
    auto it = views().find(owner);
    return helpOpen(owner) ? it->second.file.constData() : "";
}

}  // namespace platform
