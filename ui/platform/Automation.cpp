/*
 * Stands in for the person at the screen: handlers and answers are queued ahead, and dialogs,
 * message boxes, file dialogs and page setups use them up first in, first out. One State holds the
 * queues, the records of what was shown and the count of unexpected requests. The functions in
 * detail take from the queues and write the records, while the others fill, read or clear them. An
 * answer must be in its queue by the time it is asked for, otherwise the request counts as
 * unexpected.
 */
#include "ui/platform/Automation.h"

#include <QGuiApplication>

#include <deque>
#include <optional>

namespace automation {
namespace {

struct State {
    // Empty means undecided, and active() then goes by the Qt platform name. setActive(false) is a
    // decision too and holds even under "offscreen".
    std::optional<bool> activeOverride;
    std::deque<std::function<void(platform::Handle)>> dialogHandlers;
    std::deque<Answer> boxAnswers;
    std::deque<detail::FileAnswer> fileAnswers;
    std::deque<MessageBoxRecord> boxes;
    std::deque<FileDialogRecord> files;
    std::function<void(const MessageBoxRecord&)> boxObserver;
    std::deque<detail::PageSetupAnswer> pageAnswers;
    std::vector<std::string> pageSetups;
    int unexpected = 0;
};

State& state() {
    static State s;
    return s;
}

template <class Record>
void keep(std::deque<Record>& records, Record record) {
    // The oldest record makes room for the new one, so a long run holds at most RECORD_LIMIT of
    // them.
    if (records.size() == RECORD_LIMIT) records.pop_front();
    records.push_back(std::move(record));
}

}  // namespace

void setActive(bool on) { state().activeOverride = on; }

bool active() {
    if (state().activeOverride) return *state().activeOverride;
    // Headless there is nobody to answer.
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Clears answers, records and the count; the active override and the message box observer stay as
// they are.
void reset() {
    State& s = state();
    s.dialogHandlers.clear();
    s.boxAnswers.clear();
    s.fileAnswers.clear();
    s.boxes.clear();
    s.files.clear();
    s.pageAnswers.clear();
    s.pageSetups.clear();
    s.unexpected = 0;
}

void onNextDialog(std::function<void(platform::Handle)> handler) {
    state().dialogHandlers.push_back(std::move(handler));
}

void answerNextMessageBox(Answer answer) { state().boxAnswers.push_back(answer); }
const std::deque<MessageBoxRecord>& messageBoxes() { return state().boxes; }
void onEveryMessageBox(std::function<void(const MessageBoxRecord&)> observer) {
    state().boxObserver = std::move(observer);
}
const MessageBoxRecord* lastMessageBox() { return state().boxes.empty() ? nullptr : &state().boxes.back(); }

void answerNextFileDialog(const std::string& typedName) { state().fileAnswers.push_back({false, typedName}); }
void cancelNextFileDialog() { state().fileAnswers.push_back({true, {}}); }
const std::deque<FileDialogRecord>& fileDialogs() { return state().files; }
const FileDialogRecord* lastFileDialog() { return state().files.empty() ? nullptr : &state().files.back(); }

void answerNextPageSetup(bool landscape, const std::string& paper) {
    state().pageAnswers.push_back({true, landscape, paper});
}
void cancelNextPageSetup() { state().pageAnswers.push_back({}); }
const std::vector<std::string>& pageSetups() { return state().pageSetups; }

int unexpectedCount() { return state().unexpected; }

int pendingAnswers() {
    const State& s = state();
    return int(s.dialogHandlers.size() + s.boxAnswers.size() + s.fileAnswers.size() + s.pageAnswers.size());
}

namespace detail {

void modalDialogStarted(platform::Handle dialog) {
    State& s = state();
    if (!s.dialogHandlers.empty()) {
        // Taken off the queue before it runs, so that a dialog opened from inside the handler
        // meets the next handler and not this one again.
        auto handler = std::move(s.dialogHandlers.front());
        s.dialogHandlers.pop_front();
        handler(dialog);
        if (!platform::dialogOpen(dialog)) return;
    }
    // Reached with no handler queued, or after one that left the dialog open; both count as
    // unexpected.
    ++s.unexpected;
    platform::user::pressEscape(dialog);
    // A dialog that will not take Cancel must still not hang the run.
    if (platform::dialogOpen(dialog)) platform::endDialog(dialog, 2);
}

int messageBoxAnswer(MessageBoxKind kind, const char* text, const char* caption) {
    State& s = state();
    keep(s.boxes, {kind, text ? text : "", caption ? caption : ""});
    // Called before the answer is taken, so the observer can still queue one for this very box.
    if (s.boxObserver) s.boxObserver(s.boxes.back());
    std::optional<Answer> answer;
    if (!s.boxAnswers.empty()) {
        answer = s.boxAnswers.front();
        s.boxAnswers.pop_front();
    } else {
        ++s.unexpected;
    }
    switch (kind) {
    // A warning uses up a queued answer as well, though its result is fixed at 1.
    case BOX_WARNING:
        return 1;
    case BOX_YES_NO:
        // A missing answer, or one other than yes, becomes no.
        return answer && *answer == ANSWER_YES ? ANSWER_YES : ANSWER_NO;
    case BOX_YES_NO_CANCEL:
        return answer ? *answer : ANSWER_CANCEL;
    }
    return ANSWER_CANCEL;
}

void fileDialogStarted(const FileDialogRecord& record) { keep(state().files, record); }

bool nextFileAnswer(FileAnswer& answer) {
    State& s = state();
    // With nothing queued the caller's answer stays untouched, and false tells it so.
    if (s.fileAnswers.empty()) {
        ++s.unexpected;
        return false;
    }
    answer = s.fileAnswers.front();
    s.fileAnswers.pop_front();
    return true;
}

void pageSetupStarted(const std::string& printer) { state().pageSetups.push_back(printer); }

bool nextPageSetupAnswer(PageSetupAnswer& answer) {
    State& s = state();
    if (s.pageAnswers.empty()) {
        ++s.unexpected;
        return false;
    }
    answer = s.pageAnswers.front();
    s.pageAnswers.pop_front();
    return true;
}

}  // namespace detail
}  // namespace automation
