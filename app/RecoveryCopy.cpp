#include "app/RecoveryCopy.h"

#include "app/Document.h"
#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "files/ConstructionFile.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/String.h"
#include "ui/platform/PlatformFile.h"
#include "ui/platform/PlatformFileInfo.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

RecoveryCopy recoveryCopy;

namespace {

enum { MESSAGE_RESTORE_NAMED = 280, MESSAGE_RESTORE_UNNAMED = 281, MESSAGE_COPY_FAILED = 401 };

// Every program's files share a base "copy-XXXXXX": .lock (held while it
// runs), .vek (the construction), .name (the construction's own file name
// and what that file was, CopyName). Nothing else in
// the folder is the program's, and nothing but regular files is read.
constexpr const char* PREFIX = "copy-";
constexpr std::size_t BASE_LENGTH = 11;
constexpr const char* OWN_ENDINGS[] = {".vek", ".name"};
// A file name and a few numbers; anything longer is no name file of ours.
constexpr std::size_t NAME_FILE_LIMIT = 8192;

bool endsWith(const std::string& s, const char* end) {
    const std::size_t n = std::strlen(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

// The construction's file name, and what that file was when last seen.
std::string nameText() {
    CopyName own{fileName.c_str(), std::nullopt};
    if (fileSeen && fileSeen->name == own.name) own.seen = fileSeen->identity;
    return copyNameText(own);
}

CopyName readNameFile(const std::string& path) {
    std::string text;
    if (!platform::readSmallRegularFile(path.c_str(), NAME_FILE_LIMIT, text)) return {};
    return parseCopyName(text);
}

// Never through a link or into anything else someone put in a copy's place.
bool writeOwnFile(const std::string& path, const std::string& data) {
    const platform::FileType type = platform::entryIdentity(path.c_str()).type;
    return (type == platform::FileType::None || type == platform::FileType::Regular) &&
           platform::writeFileAtomically(path.c_str(), data) == platform::SaveResult::Saved;
}

bool isBase(const std::string& name) {
    return name.size() == BASE_LENGTH && name.compare(0, std::strlen(PREFIX), PREFIX) == 0;
}

std::string timeText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[64];
    std::strftime(text, sizeof text, "%d.%m.%Y um %H:%M Uhr", &local);
    return text;
}

int intervalFromEnvironment() {
    const char* given = std::getenv("VEK_RECOVERY_INTERVAL_MS");
    if (!given || !*given) return RecoveryCopy::DEFAULT_INTERVAL_MS;
    char* end = nullptr;
    const long ms = std::strtol(given, &end, 10);
    return (*end || ms < 1 || ms > 3600000) ? RecoveryCopy::DEFAULT_INTERVAL_MS : int(ms);
}

}  // namespace

std::string copyNameText(const CopyName& copyName) {
    std::string text = copyName.name;
    if (text.empty() || !copyName.seen) return text;
    const platform::FileIdentity& seen = *copyName.seen;
    text += '\0';
    for (std::uint64_t n : {std::uint64_t(seen.type), seen.device, seen.inode, seen.size,
                            std::uint64_t(seen.seconds), std::uint64_t(seen.nanoseconds)})
        text += std::to_string(n) + ' ';
    return text;
}

CopyName parseCopyName(const std::string& text) {
    CopyName copyName;
    const std::size_t end = text.find('\0');
    copyName.name = text.substr(0, end);
    if (copyName.name.empty() || copyName.name.front() != '/') return {};
    if (end == std::string::npos) return copyName;
    std::uint64_t n[6];
    const char* p = text.data() + end + 1;
    const char* const last = text.data() + text.size();
    for (std::uint64_t& v : n) {
        auto [next, error] = std::from_chars(p, last, v);
        if (error != std::errc() || next == last || *next != ' ') return copyName;  // the name alone
        p = next + 1;
    }
    if (p != last || n[0] > std::uint64_t(platform::FileType::Other)) return copyName;
    platform::FileIdentity& seen = copyName.seen.emplace();
    seen.type = platform::FileType(n[0]);
    seen.device = n[1];
    seen.inode = n[2];
    seen.size = n[3];
    seen.seconds = std::int64_t(n[4]);
    seen.nanoseconds = std::int64_t(n[5]);
    return copyName;
}

struct RecoveryCopy::Found {
    std::string base;  // the folder and the base name
    std::time_t time = 0;
    std::unique_ptr<platform::FileLock> lock;
    CopyName name;
};

RecoveryCopy::~RecoveryCopy() {
    // A program ending without close (a test, a failed start) keeps its copy.
    if (writer.joinable()) writer.join();
}

bool RecoveryCopy::open(const std::string& at) {
    if (lock.held()) return true;
    if (at.empty()) return false;
    folder = at;
    std::string lockPath;
    if (!lock.lockNew(at + PREFIX, ".lock", lockPath)) return false;
    base = lockPath.substr(0, lockPath.size() - std::strlen(".lock"));
    copy = base + ".vek";
    nameFile = base + ".name";
    return true;
}

void RecoveryCopy::startTimer() {
    if (folder.empty() || intervalTimer) return;
    intervalTimer = platform::startTimer(intervalFromEnvironment(), [this] { tick(); });
}

RecoveryCopy::Signature RecoveryCopy::now() const {
    Signature s;
    s.state = doc().undo.state();
    if (doc().view) {
        s.view[0] = doc().view->xmin;
        s.view[1] = doc().view->xmax;
        s.view[2] = doc().view->ymin;
        s.view[3] = doc().view->ymax;
    }
    s.name = nameText();
    return s;
}

// Only what there is to lose, as the question at the end sees it: an empty
// construction whose view moved is none.
bool RecoveryCopy::needsCopy() const { return hasUnsavedWork() && (!haveCopy || !(now() == written)); }

void RecoveryCopy::tick() {
    if (!lock.held()) {
        // No place in the folder at the start (or a test's folder): tried
        // again while there is something to keep.
        if (folder.empty() || !hasUnsavedWork()) return;
        if (!open(folder)) {
            failed(folder);
            return;
        }
    }
    if (buildingText) {
        startSlices();  // paused by a drag or a dialog
        return;
    }
    if (!writerDone) return;  // the last copy is still on its way to the disk
    if (writer.joinable()) writer.join();
    if (writeFailed.exchange(false)) {
        haveCopy = false;  // tried again below, and at every tick until it succeeds
        failed(copy);
    } else if (haveCopy) {
        reported = false;  // the next failure is news again
    }
    if (!hasUnsavedWork()) {
        // Undone back to the file, saved by a way that did not say so, or emptied.
        if (haveCopy) discard();
        return;
    }
    if (!needsCopy()) return;
    beginText();
    startSlices();
}

void RecoveryCopy::failed(const std::string& where) {
    if (reported || reporting) return;
    // Not in the middle of a drag or while a file is read: the next tick tells.
    if (doc().undo.recording() || programState().busy) return;
    reporting = true;  // the box waits for the user while the timers go on
    warning(messageWith(MESSAGE_COPY_FAILED, decodeLine(where.c_str()).c_str()).c_str(), String(1), &mainWindow);
    reporting = false;
    reported = true;
}

void RecoveryCopy::beginText() {
    begun = now();
    text = constructionHeadText(doc());
    // Room for about what the last copy took: growing a text of megabytes
    // copies it all, in one part.
    text.reserve(expectedSize + expectedSize / 8);
    next = doc().objects.head;
    buildingText = true;
}

bool RecoveryCopy::slice(double budgetMs) {
    if (!buildingText) return false;
    // Never from the middle of a drag or an edit, nor while a file is read:
    // the next tick goes on.
    if (doc().undo.recording() || programState().busy) {
        stopSlices();
        return true;
    }
    // The construction changed since the text began: the objects already
    // written may be gone, so the text begins again.
    if (doc().undo.state() != begun.state) beginText();
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(budgetMs));
    while (next) {
        for (int i = 0; i < 64 && next; ++i, next = next->next) appendObjectText(text, *next);
        if (Clock::now() >= until) return true;
    }
    handOver();
    return false;
}

void RecoveryCopy::handOver() {
    buildingText = false;
    stopSlices();
    written = begun;
    haveCopy = true;
    expectedSize = text.size();
    writerDone = false;
    writeFailed = false;
    try {
        writer = std::thread([this, data = std::move(text), name = begun.name] {
            // The name first: a copy is never there without the name it belongs to.
            bool ok = writeOwnFile(nameFile, name) && writeOwnFile(copy, data);
            writeFailed = !ok;
            writerDone = true;
        });
    } catch (const std::system_error&) {
        writeFailed = true;  // no thread now: the next tick tries again
        writerDone = true;
    }
    text.clear();
}

void RecoveryCopy::resume() {
    if (buildingText) startSlices();
}

void RecoveryCopy::startSlices() {
    if (sliceTimer) return;
    sliceTimer = platform::startTimer(0, [this] { slice(); });
}

void RecoveryCopy::stopSlices() {
    if (!sliceTimer) return;
    platform::stopTimer(sliceTimer);
    sliceTimer = 0;
}

void RecoveryCopy::waitForWriter() {
    if (writer.joinable()) writer.join();
}

void RecoveryCopy::writeNow() {
    if (buildingText) stopSlices();
    else {
        waitForWriter();
        writerDone = true;
        tick();
    }
    while (buildingText && !doc().undo.recording() && !programState().busy) slice(1e9);
    waitForWriter();
}

void RecoveryCopy::discard() {
    stopSlices();
    buildingText = false;
    text.clear();
    next = nullptr;
    waitForWriter();
    writerDone = true;
    if (!lock.held()) return;
    platform::removeRegularFile(copy.c_str());
    platform::removeRegularFile(nameFile.c_str());
    haveCopy = false;
    written = Signature{};
}

void RecoveryCopy::close() {
    if (intervalTimer) platform::stopTimer(intervalTimer);
    intervalTimer = 0;
    discard();
    if (!lock.held()) return;
    platform::removeRegularFile((base + ".lock").c_str());
    lock.unlock();
}

void RecoveryCopy::removeFiles(const std::string& other) const {
    // Only what a program makes under that base, and the temporary files a
    // write cut short leaves; the lock file last, while it is still held: no
    // one takes the base meanwhile.
    const std::string own = other.substr(folder.size());
    const std::vector<std::string> entries = platform::folderEntries(folder);
    for (const char* ending : OWN_ENDINGS) {
        const std::string file = own + ending;
        for (const std::string& entry : entries)
            if (platform::isTemporaryFileOf(entry, file)) platform::removeRegularFile((folder + entry).c_str());
        platform::removeRegularFile((folder + file).c_str());
    }
    platform::removeRegularFile((other + ".lock").c_str());
}

bool RecoveryCopy::offerCopies() {
    if (!lock.held()) return false;
    std::vector<Found> found;
    for (const std::string& entry : platform::folderEntries(folder)) {
        if (!endsWith(entry, ".lock")) continue;
        const std::string name = entry.substr(0, entry.size() - std::strlen(".lock"));
        if (!isBase(name) || folder + name == base) continue;
        Found f;
        f.base = folder + name;
        f.lock = std::make_unique<platform::FileLock>();
        if (!f.lock->tryLock(f.base + ".lock", false)) continue;  // its program still runs, or no lock file
        const std::string vek = f.base + ".vek";
        const platform::FileIdentity copyFile = platform::entryIdentity(vek.c_str());
        if (copyFile.type == platform::FileType::None) {
            // Ended before its first copy, or another start dealt with it just now.
            removeFiles(f.base);
            continue;
        }
        // Anything but a construction file to read is no copy a program
        // wrote: neither offered nor taken over nor deleted.
        if (copyFile.type != platform::FileType::Regular || !platform::isReadableRegularFile(vek.c_str()) ||
            !looksLikeConstructionFile(vek.c_str()))
            continue;
        f.time = std::time_t(copyFile.seconds);
        f.name = readNameFile(f.base + ".name");
        found.push_back(std::move(f));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time > b.time; });
    for (Found& f : found) {
        const std::string when = timeText(f.time);
        const std::string question =
            f.name.name.empty()
                    ? messageWith(MESSAGE_RESTORE_UNNAMED, when.c_str())
                    : messageFilled(MESSAGE_RESTORE_NAMED, {decodeLine(f.name.name.c_str()).c_str(), when.c_str()});
        if (askYesNo(question.c_str(), String(1), &mainWindow) == ANSWER_YES) return restore(f);
        removeFiles(f.base);
    }
    return false;
}

bool RecoveryCopy::restore(const Found& f) {
    const std::string vek = f.base + ".vek";
    restoreConstruction(vek.c_str(), f.name.name.c_str(), f.name.seen);
    // The copy becomes this program's own: it is the construction as it
    // stands, and stays until the user saves or drops it.
    if (platform::entryIdentity(vek.c_str()).type == platform::FileType::Regular &&
        writeOwnFile(nameFile, nameText()) && std::rename(vek.c_str(), copy.c_str()) == 0) {
        haveCopy = true;
        written = now();
    }
    removeFiles(f.base);
    return true;
}
