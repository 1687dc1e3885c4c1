/*
 * Converts between the program's UTF-8 strings and Qt's clipboard, which needs the application
 * object to exist first.
 */
#include "ui/platform/PlatformClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace platform {
void setClipboardText(const std::string& utf8) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
}
std::string clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }
}  // namespace platform
