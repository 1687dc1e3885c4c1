#include "ui/platform/PlatformFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

// Plain POSIX calls rather than QSaveFile: Qt's file names are Unicode, so a
// name that is not valid UTF-8 would come out as another name, and its commit
// does not report a failed sync.
namespace platform {

bool isTemporaryFileOf(const std::string& entry, const std::string& fileName) {
    // mkostemp's six characters after the name and a dot.
    const std::size_t n = fileName.size() + 1;
    if (entry.size() != n + 6 || entry.compare(0, fileName.size(), fileName) != 0 || entry[fileName.size()] != '.')
        return false;
    for (std::size_t i = n; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

namespace {

namespace fs = std::filesystem;

SyncFunction syncFunction = ::fsync;

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

// Writing, the sync and the close must all succeed; the descriptor is closed
// in any case.
bool finish(int fd, const std::string& data) {
    bool ok = writeAll(fd, data) && syncFunction(fd) == 0;
    return ::close(fd) == 0 && ok;
}

std::string resolvedTarget(const char* path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    return ec ? std::string(path) : target.string();
}

mode_t defaultMode() {
    // Reading the mask means setting it: two saves at once (the recovery
    // copy is written by a thread of its own) must not leave it at 0.
    static std::mutex reading;
    std::lock_guard<std::mutex> hold(reading);
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder takes no new file, but the file itself may be written.
SaveResult overwriteInPlace(const std::string& target, const std::string& data) {
    int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return SaveResult::CannotOpen;
    return finish(fd, data) ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace

SyncFunction setSyncFunction(SyncFunction sync) {
    SyncFunction old = syncFunction;
    syncFunction = sync ? sync : ::fsync;
    return old;
}

SaveResult writeFileAtomically(const char* path, const std::string& data) {
    const std::string target = resolvedTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return SaveResult::CannotOpen;

    std::string temp = target + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES && exists) return overwriteInPlace(target, data);
        return SaveResult::CannotOpen;
    }
    const bool written = ::fchmod(fd, exists ? old.st_mode & 07777 : defaultMode()) == 0 && finish(fd, data);
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

}  // namespace platform
