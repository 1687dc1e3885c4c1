#include "ui/platform/Platform.h"

#include <QApplication>
#include <QByteArray>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace platform {
namespace {
// The application lives until the process ends and is never destroyed: at exit
// the platform plug-in's and Qt's own statics go first, and windows still open
// (the main window always is) would crash tearing down their backing stores.
QApplication* app = nullptr;
QByteArray exeDir;
bool quitPosted = false;
int quitCode = 0;
}  // namespace

void initApplication(int& argc, char** argv) {
    if (app) return;
    app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    // QApplication takes the user's locale for the C library too; files and
    // dialog fields print and scan numbers with a decimal point, never a comma.
    std::setlocale(LC_NUMERIC, "C");
    // Qt's own texts (the file dialog's columns, context menus) in German too.
    static QTranslator german;
    if (german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&german);
    exeDir = QApplication::applicationDirPath().toUtf8() + "/";
}

bool applicationReady() { return app != nullptr; }

const char* executableDirectory() { return exeDir.constData(); }

void postQuit(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
    QApplication::postEvent(app, new QEvent(QEvent::User));  // wakes a waiting loop
}

bool quitPending() { return quitPosted; }

bool runOneMessage(int& exitCode) {
    if (!quitPosted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!quitPosted) return true;
    quitPosted = false;
    exitCode = quitCode;
    return false;
}

void processPendingMessages() { QApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
