#include "ui/platform/Platform.h"

#include <QApplication>
#include <QByteArray>
#include <QEventLoop>

#include <memory>

namespace platform {
namespace {
std::unique_ptr<QApplication> app;
QByteArray exeDir;
bool quitPosted = false;
int quitCode = 0;
}  // namespace

void initApplication(int& argc, char** argv) {
    if (app) return;
    app = std::make_unique<QApplication>(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    exeDir = QApplication::applicationDirPath().toUtf8() + "/";
}

bool applicationReady() { return app != nullptr; }

const char* executableDirectory() { return exeDir.constData(); }

void postQuit(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
    QApplication::postEvent(app.get(), new QEvent(QEvent::User));  // wakes a waiting loop
}

bool runOneMessage(int& exitCode) {
    if (!quitPosted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!quitPosted) return true;
    quitPosted = false;
    exitCode = quitCode;
    return false;
}

void processPendingMessages() { QApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
