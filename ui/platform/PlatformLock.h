#pragma once
// A lock on a file that only this process holds, for as long as the lock
// object lives. The system lets go of it when the process dies, however it
// dies, so a lock that can be taken means its last holder is gone.
#include <string>

namespace platform {

class FileLock {
public:
    FileLock() = default;
    ~FileLock() { unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens (create: makes) the file and takes the lock without waiting;
    // false when another process holds it or the file cannot be opened.
    bool tryLock(const std::string& path, bool create);
    // A new file named prefix + six free characters + suffix, locked; its
    // name in path. False when no file can be made there.
    bool lockNew(const std::string& prefix, const std::string& suffix, std::string& path);
    void unlock();
    bool held() const { return fd >= 0; }

private:
    int fd = -1;
};

// Whether another process holds the lock on the file (false when there is no such file).
bool lockedByOther(const std::string& path);

// The folder for the program's own data under the user's data location
// (made when missing); empty when there is none.
std::string dataFolder(const char* name);

}  // namespace platform
