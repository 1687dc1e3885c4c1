/*
 * Answers questions about file names through direct POSIX calls, in two ways. The identity
 * functions and the removal ask by name with stat or lstat, while the two readers share
 * openRegular, which opens first and then checks the type on the descriptor, so the file checked
 * is the file read. Failures come back as plain values: an identity of type None, false, an empty
 * list, or the name as given.
 */
#include "ui/platform/PlatformFileInfo.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

FileType typeOf(mode_t mode) {
    if (S_ISREG(mode)) return FileType::Regular;
    if (S_ISDIR(mode)) return FileType::Folder;
    // Only lstat reports a link's own mode, so Link can come from entryIdentity but not from
    // fileIdentity.
    if (S_ISLNK(mode)) return FileType::Link;
    return FileType::Other;
}

FileIdentity identityOf(const struct stat& st) {
    FileIdentity id;
    id.type = typeOf(st.st_mode);
    id.device = std::uint64_t(st.st_dev);
    id.inode = std::uint64_t(st.st_ino);
    id.size = std::uint64_t(st.st_size);
    id.seconds = std::int64_t(st.st_mtim.tv_sec);
    id.nanoseconds = std::int64_t(st.st_mtim.tv_nsec);
    return id;
}

// O_NONBLOCK: a FIFO would otherwise wait for a writer; it is refused by the
// type check anyway.
int openRegular(const char* path, struct stat& st) {
    int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

FileIdentity fileIdentity(const char* path) {
    struct stat st {};
    // Two names that both fail here compare equal, since each gives the default identity.
    return ::stat(path, &st) == 0 ? identityOf(st) : FileIdentity{};
}

FileIdentity entryIdentity(const char* path) {
    struct stat st {};
    return ::lstat(path, &st) == 0 ? identityOf(st) : FileIdentity{};
}

bool isReadableRegularFile(const char* path) {
    struct stat st {};
    int fd = openRegular(path, st);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool readSmallRegularFile(const char* path, std::size_t limit, std::string& contents) {
    contents.clear();
    struct stat st {};
    int fd = openRegular(path, st);
    if (fd < 0) return false;
    // A file already too large is refused before the buffer is made.
    bool ok = std::uint64_t(st.st_size) <= limit;
    if (ok) {
        // One byte beyond the limit shows a file that grew since fstat.
        contents.resize(limit + 1);
        std::size_t got = 0;
        while (got < contents.size()) {
            ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            // Zero is the end of the file and leaves ok as it is; a short read just goes round
            // again.
            if (n <= 0) break;
            got += std::size_t(n);
        }
        // With limit 4 the buffer holds 5 bytes: got 4 passes, got 5 means too long, and contents
        // ends empty.
        ok = ok && got <= limit;
        contents.resize(ok ? got : 0);
    }
    ::close(fd);
    return ok;
}

bool removeRegularFile(const char* path) {
    return entryIdentity(path).type == FileType::Regular && ::unlink(path) == 0;
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return names;
    while (dirent* e = ::readdir(dir.get())) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    return names;
}

std::string absoluteFileName(const char* name) {
    std::string given = name ? name : "";
    if (given.empty()) return given;
    std::string path;
    if (given.front() != '/') {
        // Given no buffer, getcwd allocates one with malloc, hence free as the deleter.
        std::unique_ptr<char, void (*)(void*)> here(::getcwd(nullptr, 0), std::free);
        if (!here) return given;
        path = here.get();
    }
    // Rebuilt part by part: empty and "." parts go, so "./a.vek" and "a.vek" are one name.
    std::size_t at = 0;
    while (at <= given.size()) {
        std::size_t end = given.find('/', at);
        if (end == std::string::npos) end = given.size();
        const std::string part = given.substr(at, end - at);
        if (!part.empty() && part != ".") {
            // From /home/u, "./a//b/" becomes "/home/u/a/b"; from the root folder the slash is
            // already there.
            if (path.empty() || path.back() != '/') path += '/';
            path += part;
        }
        at = end + 1;
    }
    // Nothing is left of "/" or "/.", which both mean the root.
    return path.empty() ? "/" : path;
}

}  // namespace platform
