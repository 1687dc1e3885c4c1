#include "ui/platform/PlatformFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <unistd.h>

namespace platform {

SaveResult writeFileAtomically(const char* path, const std::string& data) {
    QString name = QString::fromUtf8(path);
    QFileInfo info(name);
    if (info.isSymLink()) name = info.symLinkTarget();
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return SaveResult::CannotOpen;
    // On a full disk a commit can still succeed with a short file unless every
    // step is checked before it. The commit syncs too but ignores a failed sync,
    // which is how storage that runs out beneath the file system reports.
    const qint64 size = qint64(data.size());
    if (file.write(data.data(), size) != size || !file.flush() || fsync(file.handle()) != 0 ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit();
        return SaveResult::WriteFailed;
    }
    return file.commit() ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace platform
