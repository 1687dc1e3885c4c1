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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <vector>

RecoveryCopy recoveryCopy;

namespace {

enum { MESSAGE_RESTORE_NAMED = 280, MESSAGE_RESTORE_UNNAMED = 281 };

// Every program's files share a base "copy-XXXXXX": .lock (held while it
// runs), .vek (the construction), .name (the construction's own file name).
constexpr const char* PREFIX = "copy-";
constexpr std::size_t BASE_LENGTH = 11;

bool endsWith(const std::string& s, const char* end) {
    const std::size_t n = std::strlen(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) names.emplace_back(e->d_name);
        closedir(dir);
    }
    return names;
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

struct RecoveryCopy::Found {
    std::string base;  // the folder and the base name
    std::time_t time = 0;
    std::unique_ptr<platform::FileLock> lock;
};

RecoveryCopy::~RecoveryCopy() {
    // A program ending without close (a test, a failed start) keeps its copy.
    if (writer.joinable()) writer.join();
}

bool RecoveryCopy::open(const std::string& at) {
    if (lock.held()) return true;
    if (at.empty()) return false;
    std::string lockPath;
    if (!lock.lockNew(at + PREFIX, ".lock", lockPath)) return false;
    folder = at;
    base = lockPath.substr(0, lockPath.size() - std::strlen(".lock"));
    copy = base + ".vek";
    nameFile = base + ".name";
    return true;
}

void RecoveryCopy::startTimer() {
    if (!lock.held() || intervalTimer) return;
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
    s.name = fileName.c_str();
    return s;
}

bool RecoveryCopy::needsCopy() const { return doc().objects.changed && (!haveCopy || !(now() == written)); }

void RecoveryCopy::tick() {
    if (!lock.held()) return;
    if (buildingText) {
        startSlices();  // paused by a drag or a dialog
        return;
    }
    if (!writerDone) return;  // the last copy is still on its way to the disk
    if (writer.joinable()) writer.join();
    if (writeFailed) haveCopy = false;  // tried again now
    if (!doc().objects.changed) {
        // Undone back to the file, or saved by a way that did not say so.
        if (haveCopy) discard();
        return;
    }
    if (!needsCopy()) return;
    beginText();
    startSlices();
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
            bool ok = platform::writeFileAtomically(nameFile.c_str(), name) == platform::SaveResult::Saved &&
                      platform::writeFileAtomically(copy.c_str(), data) == platform::SaveResult::Saved;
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
    std::remove(copy.c_str());
    std::remove(nameFile.c_str());
    haveCopy = false;
    written = Signature{};
}

void RecoveryCopy::close() {
    if (intervalTimer) platform::stopTimer(intervalTimer);
    intervalTimer = 0;
    discard();
    if (!lock.held()) return;
    std::remove((base + ".lock").c_str());
    lock.unlock();
}

void RecoveryCopy::removeFiles(const std::string& other) const {
    // The lock file last, while it is still held: no one takes the base meanwhile.
    const std::string name = other.substr(folder.size()) + ".";
    for (const std::string& entry : entries(folder))
        if (entry.compare(0, name.size(), name) == 0 && !endsWith(entry, ".lock"))
            std::remove((folder + entry).c_str());
    std::remove((other + ".lock").c_str());
}

bool RecoveryCopy::offerCopies() {
    if (!lock.held()) return false;
    std::vector<Found> found;
    for (const std::string& entry : entries(folder)) {
        const std::string name = entry.substr(0, entry.find('.'));
        if (!isBase(name) || folder + name == base || !endsWith(entry, ".lock")) continue;
        Found f;
        f.base = folder + name;
        f.lock = std::make_unique<platform::FileLock>();
        if (!f.lock->tryLock(f.base + ".lock", false)) continue;  // its program still runs
        struct stat st {};
        if (::stat((f.base + ".vek").c_str(), &st) != 0) {
            // Ended before its first copy, or another start dealt with it just now.
            removeFiles(f.base);
            continue;
        }
        f.time = st.st_mtime;
        found.push_back(std::move(f));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time > b.time; });
    for (Found& f : found) {
        std::string name;
        readWholeFile((f.base + ".name").c_str(), name);
        const std::string when = timeText(f.time);
        const std::string question =
            name.empty() ? messageWith(MESSAGE_RESTORE_UNNAMED, when.c_str())
                         : messageFilled(MESSAGE_RESTORE_NAMED, {decodeLine(name).c_str(), when.c_str()});
        if (askYesNo(question.c_str(), String(1), &mainWindow) == ANSWER_YES) return restore(f);
        removeFiles(f.base);
    }
    return false;
}

bool RecoveryCopy::restore(const Found& f) {
    std::string name;
    readWholeFile((f.base + ".name").c_str(), name);
    restoreConstruction((f.base + ".vek").c_str(), name.c_str());
    // The copy becomes this program's own: it is the construction as it
    // stands, and stays until the user saves or drops it.
    if (platform::writeFileAtomically(nameFile.c_str(), fileName.c_str()) == platform::SaveResult::Saved &&
        std::rename((f.base + ".vek").c_str(), copy.c_str()) == 0) {
        haveCopy = true;
        written = now();
    }
    removeFiles(f.base);
    return true;
}
