#include "ui/platform/PlatformFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

bool writeAllAt(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    off_t at = 0;
    while (left > 0) {
        ssize_t n = ::pwrite(fd, p, left, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        at += n;
        left -= std::size_t(n);
    }
    return true;
}

// The old text, to put back should writing over it fail; false where it
// cannot be read whole (or would not fit into memory).
bool readBack(int fd, off_t size, std::string& old) {
    constexpr off_t mostKept = off_t(1) << 30;
    if (size > mostKept) return false;
    try {
        old.resize(std::size_t(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::size_t got = 0;
    while (got < old.size()) {
        ssize_t n = ::pread(fd, old.data() + got, old.size() - got, off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += std::size_t(n);
    }
    return true;
}

// Whether the file system holds the room for bytes bytes of the file before a
// byte of it changes: taken outright where it can be (the file's size stays
// as it is), else seen free, counting none of the file's own blocks.
bool roomFor(int fd, std::size_t bytes) {
    if (bytes == 0) return true;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes)) == 0) return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return false;
    struct statvfs disk {};
    return ::fstatvfs(fd, &disk) == 0 && std::uintmax_t(disk.f_bavail) * disk.f_frsize >= bytes;
}

// The folder takes no new file, but the file itself may be written. It is
// written over only once the room for the new text is sure, and the old text
// is kept to be put back should writing fail all the same; where neither can
// be had the save is refused and the old file stays.
SaveResult overwriteInPlace(const std::string& target, const std::string& data) {
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        // A file that may be written but not read cannot keep its old text.
        if (errno == EACCES && ::access(target.c_str(), W_OK) == 0) return SaveResult::WriteFailed;
        return SaveResult::CannotOpen;
    }
    struct stat info {};
    std::string old;
    if (::fstat(fd, &info) != 0 || !readBack(fd, info.st_size, old) || !roomFor(fd, data.size())) {
        ::close(fd);
        return SaveResult::WriteFailed;
    }
    const bool written = writeAllAt(fd, data) && ::ftruncate(fd, off_t(data.size())) == 0 && syncFunction(fd) == 0;
    if (!written) {
        // Best effort: the old text fits where the new one was taken room for.
        if (writeAllAt(fd, old) && ::ftruncate(fd, off_t(old.size())) == 0) ::fsync(fd);
        ::close(fd);
        return SaveResult::WriteFailed;
    }
    return ::close(fd) == 0 ? SaveResult::Saved : SaveResult::WriteFailed;
}

// The file's name and ".XXXXXX" beside it, the name cut short where both
// together would pass the longest name the folder takes (a legal name of 249
// bytes or more has no room for the six letters otherwise).
std::string temporaryName(const std::string& target) {
    const fs::path path(target);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t longest = limit > 0 ? std::size_t(limit) : 255;
    const std::string suffix = ".XXXXXX";
    std::string name = path.filename().string();
    if (name.size() + suffix.size() > longest) {
        std::size_t keep = longest > suffix.size() ? longest - suffix.size() : 1;
        // Not in the middle of a UTF-8 sequence, where the name has them.
        while (keep > 1 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        name.resize(keep);
    }
    return (path.parent_path() / (name + suffix)).string();
}

}  // namespace

SyncFunction setSyncFunction(SyncFunction sync) {
    SyncFunction old = syncFunction;
    syncFunction = sync ? sync : ::fsync;
    return old;
}

namespace {

// A file to be written: where it goes (a link's target), and what is there now.
struct Destination {
    std::string target;
    struct stat old {};
    bool exists = false;
    explicit Destination(const char* path) : target(resolvedTarget(path)) {
        exists = ::stat(target.c_str(), &old) == 0;
    }
};

// Writes data to a temporary file beside the destination, with its mode;
// temp names it when Saved. folderRefuses: the folder takes no new file.
SaveResult stage(const Destination& d, const std::string& data, std::string& temp, bool& folderRefuses) {
    folderRefuses = false;
    if (d.exists && S_ISDIR(d.old.st_mode)) return SaveResult::CannotOpen;
    temp = temporaryName(d.target);
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        folderRefuses = errno == EACCES;
        return SaveResult::CannotOpen;
    }
    if (::fchmod(fd, d.exists ? d.old.st_mode & 07777 : defaultMode()) != 0 || !finish(fd, data)) {
        ::unlink(temp.c_str());
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

}  // namespace

SaveResult writeFileAtomically(const char* path, const std::string& data) {
    const Destination d(path);
    std::string temp;
    bool folderRefuses;
    const SaveResult staged = stage(d, data, temp, folderRefuses);
    if (staged != SaveResult::Saved) {
        if (folderRefuses && d.exists) return overwriteInPlace(d.target, data);
        return staged;
    }
    if (::rename(temp.c_str(), d.target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

FileGroup::~FileGroup() { abandon(); }

SaveResult FileGroup::add(const char* path, const std::string& data) {
    const Destination d(path);
    std::string temp;
    bool folderRefuses;
    const SaveResult staged = stage(d, data, temp, folderRefuses);
    if (staged == SaveResult::Saved) pending.push_back({temp, d.target});
    return staged;
}

SaveResult FileGroup::commit() {
    SaveResult result = SaveResult::Saved;
    for (const Pending& p : pending) {
        if (result == SaveResult::Saved && ::rename(p.temp.c_str(), p.target.c_str()) == 0) continue;
        result = SaveResult::WriteFailed;
        ::unlink(p.temp.c_str());
    }
    pending.clear();
    return result;
}

void FileGroup::abandon() {
    for (const Pending& p : pending) ::unlink(p.temp.c_str());
    pending.clear();
}

}  // namespace platform
