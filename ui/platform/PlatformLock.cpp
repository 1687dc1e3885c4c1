#include "ui/platform/PlatformLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// flock rather than QLockFile: QLockFile decides by the process number
// written in the file, which another process may have by now.
namespace platform {
namespace {

bool lockDescriptor(int fd) {
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

// A lock file is a regular file: a link is not followed, and a FIFO put in
// its place neither blocks the open nor counts.
int openLockFile(const std::string& path, int flags) {
    int opened = ::open(path.c_str(), flags | O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (opened < 0) return -1;
    struct stat st {};
    if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(opened);
        return -1;
    }
    return opened;
}

}  // namespace

bool FileLock::tryLock(const std::string& path, bool create) {
    unlock();
    int opened = openLockFile(path, create ? O_CREAT : 0);
    if (opened < 0) return false;
    if (!lockDescriptor(opened)) {
        ::close(opened);
        return false;
    }
    fd = opened;
    return true;
}

bool FileLock::lockNew(const std::string& prefix, const std::string& suffix, std::string& path) {
    unlock();
    // Made under a name no one looks at and locked there, the file appears
    // under its own name only once held: a program scanning the folder at
    // that moment would take a free lock file for one whose program is gone.
    static constexpr const char* MAKING = ".making";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string making = prefix + "XXXXXX" + MAKING;
        int made = ::mkostemps(making.data(), int(std::strlen(MAKING)), O_CLOEXEC);
        if (made < 0) return false;
        const std::string name = making.substr(0, making.size() - std::strlen(MAKING)) + suffix;
        // link, unlike rename, never replaces a file of that name.
        const bool placed = lockDescriptor(made) && ::link(making.c_str(), name.c_str()) == 0;
        const int error = errno;
        ::unlink(making.c_str());
        if (placed) {
            fd = made;
            path = name;
            return true;
        }
        ::close(made);
        if (error != EEXIST && error != ENOENT) return false;
    }
    return false;
}

void FileLock::unlock() {
    if (fd < 0) return;
    ::close(fd);  // the lock goes with the last descriptor
    fd = -1;
}

bool lockedByOther(const std::string& path) {
    int opened = openLockFile(path, 0);
    if (opened < 0) return false;
    bool free = lockDescriptor(opened);
    ::close(opened);
    return !free;
}

std::string dataFolder(const char* name) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return {};
    const QString folder = QDir(base).filePath(QStringLiteral("vektorbau/") + QString::fromUtf8(name));
    if (!QDir().mkpath(folder)) return {};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFile::encodeName(folder).toStdString() + "/";
}

}  // namespace platform
