#pragma once
// A copy of the unsaved construction in the user's data folder, so that a
// crash, a kill or a power cut loses at most one interval of work; at the
// next start the copies of programs that are gone are offered back.
#include "ui/platform/PlatformFileInfo.h"
#include "ui/platform/PlatformLock.h"
#include "ui/platform/PlatformTimer.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

class Object;

// What a copy's .name file says: the file name of the construction (absolute)
// and what that file was when its program last read or wrote it, for the
// question before a save over another program's change. In the file: the
// name, then a zero byte and the numbers. A name that is not absolute comes
// from an older program and meant a folder no longer known: it reads as
// none, so that the restored construction asks where to be saved.
struct CopyName {
    std::string name;
    std::optional<platform::FileIdentity> seen;
    bool operator==(const CopyName&) const = default;
};
std::string copyNameText(const CopyName& copyName);
CopyName parseCopyName(const std::string& text);

class RecoveryCopy {
public:
    static constexpr int DEFAULT_INTERVAL_MS = 30000;
    // The text is built in parts of about this many milliseconds each, so
    // that input waits at most one part; the disk is written off the main thread.
    static constexpr double SLICE_MS = 4.0;

    RecoveryCopy() = default;
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;
    ~RecoveryCopy();

    // Takes this program's place in the folder (its lock); no copy yet.
    // False when there is no data folder (the program runs without copies)
    // or no place in it (tried again once there is something to keep).
    bool open(const std::string& folder);
    bool isOpen() const { return lock.held(); }
    // Looks for changes every interval; VEK_RECOVERY_INTERVAL_MS in the
    // environment sets another interval.
    void startTimer();
    // Asks about each copy whose program is gone, newest first, and restores
    // the first the user wants; the others the user refuses are deleted.
    // True when one was restored.
    bool offerCopies();
    // No copy is needed any more: saved, a new construction, another file.
    void discard();
    // The program ends normally: no copy stays behind.
    void close();

    // What the timer does: starts a copy when the construction changed since the last.
    void tick();
    // A drag or a dialog ended: a copy it paused goes on at once.
    void resume();
    // One part of the text; false once the copy is handed to the writer or dropped.
    bool slice(double budgetMs = SLICE_MS);
    // Tests and the benchmark: a copy as the timer would make it, to the end.
    void writeNow();
    bool busyWithText() const { return buildingText; }
    const std::string& copyPath() const { return copy; }
    const std::string& folderPath() const { return folder; }

private:
    struct Signature {
        std::uint64_t state = 0;
        double view[4] = {0, 0, 0, 0};
        std::string name;
        bool operator==(const Signature&) const = default;
    };
    struct Found;
    Signature now() const;
    bool needsCopy() const;
    void beginText();
    void handOver();
    void waitForWriter();
    void startSlices();
    void stopSlices();
    bool restore(const Found& found);
    void removeFiles(const std::string& base) const;
    // Tells the user once that copies cannot be written there, until one is.
    void failed(const std::string& where);

    std::string folder, base, copy, nameFile;
    platform::FileLock lock;
    platform::TimerId intervalTimer = 0, sliceTimer = 0;

    bool buildingText = false;
    std::string text;
    std::size_t expectedSize = 0;
    Object* next = nullptr;
    Signature begun, written;
    bool haveCopy = false;

    std::thread writer;
    std::atomic<bool> writerDone{true};
    std::atomic<bool> writeFailed{false};
    bool reported = false, reporting = false;
};

// The running program's copy.
extern RecoveryCopy recoveryCopy;
