#include "ui/platform/Headless.h"

#include "ui/platform/Platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {
namespace {
void dropNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, text);
}
}  // namespace

void initHeadlessApplication(const char* programName) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    qInstallMessageHandler(dropNotices);
    // Qt sees only the program name, so that none of the tool's words is
    // taken for one of its own options.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    initApplication(argc, argv);
}

}  // namespace platform
