#include "ui/platform/PlatformHelp.h"

#include "ui/platform/WindowRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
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
        view.browser = new QTextBrowser(nullptr);
        view.browser->setAttribute(Qt::WA_DeleteOnClose);
        view.browser->setOpenLinks(true);
        view.browser->resize(560, 460);
    }
    view.file = QByteArray::fromStdString(locateHelpFile(file, executableDirectory()));
    view.anchor = anchor;
    view.browser->show();
    QUrl url = QUrl::fromLocalFile(QString::fromUtf8(view.file));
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
