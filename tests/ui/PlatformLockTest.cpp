#include "ui/platform/PlatformLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> lockFiles(const fs::path& dir) {
    std::vector<std::string> found;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".lock") found.push_back(e.path().string());
    return found;
}

}  // namespace

// Programs starting at once: one makes its lock file while another sweeps
// the folder for lock files whose holder is gone. A free lock file counts as
// abandoned, so a new one must never be seen before it is held.
TEST(PlatformLock, ANewLockIsNeverSeenFree) {
    const fs::path dir = fs::temp_directory_path() / ("vek-lock-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string prefix = (dir / "copy-").string();

    std::atomic<bool> making{true};
    std::atomic<int> takenOver{0};
    std::thread sweeper([&] {
        while (making) {
            for (const std::string& f : lockFiles(dir)) {
                platform::FileLock probe;
                if (probe.tryLock(f, false)) {
                    ++takenOver;
                    fs::remove(f);
                }
            }
        }
    });
    std::vector<std::unique_ptr<platform::FileLock>> held;
    std::vector<std::string> paths;
    for (int i = 0; i < 800; ++i) {  // programs that all keep running
        auto lock = std::make_unique<platform::FileLock>();
        std::string path;
        ASSERT_TRUE(lock->lockNew(prefix, ".lock", path));
        EXPECT_EQ(path.compare(0, prefix.size(), prefix), 0);
        EXPECT_EQ(path.size(), prefix.size() + 6 + 5) << path;
        held.push_back(std::move(lock));
        paths.push_back(path);
    }
    making = false;
    sweeper.join();
    EXPECT_EQ(takenOver, 0);
    for (const std::string& p : paths) EXPECT_TRUE(platform::lockedByOther(p)) << p;
    // Nothing but the lock files of the programs still running.
    std::size_t entries = 0;
    for (auto& e : fs::directory_iterator(dir)) entries += e.is_regular_file();
    EXPECT_EQ(entries, paths.size());
    held.clear();
    fs::remove_all(dir);
}
