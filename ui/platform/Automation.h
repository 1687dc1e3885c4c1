#pragma once
// Answers modal dialogs, message boxes and file dialogs on behalf of a user,
// so that tests drive the real dialogs headless.
//
// While active (the default on the "offscreen" platform), every modal dialog,
// message box and file dialog takes the next queued answer of its kind. One
// that finds no answer is cancelled at once and counted in unexpectedCount():
// nothing ever waits for a person.
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformCommon.h"
#include "ui/platform/PlatformDialog.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace automation {

void setActive(bool on);
bool active();
// Forgets queued answers, logs and the unexpected count.
void reset();

// Modal dialogs: the handler runs inside the dialog's event loop after
// initialisation, with the dialog's handle. It reads and sets controls
// (platform::controlText, platform::user::typeText, ...) and should end the
// dialog, e.g. platform::user::click(dialog, 1). A dialog still open when
// the handler returns is cancelled and counted as unexpected.
void onNextDialog(std::function<void(platform::Handle)> handler);

enum MessageBoxKind { BOX_WARNING, BOX_YES_NO, BOX_YES_NO_CANCEL };
struct MessageBoxRecord {
    MessageBoxKind kind;
    std::string text;
    std::string caption;
};
// The records keep the latest boxes and file dialogs only, so that a long
// run (a fuzz target, the command-line tool) does not grow without end.
constexpr std::size_t RECORD_LIMIT = 100;

// A warning takes any answer as OK. Unanswered: OK, No or Cancel.
void answerNextMessageBox(Answer answer);
const std::deque<MessageBoxRecord>& messageBoxes();  // the latest boxes shown, oldest first
const MessageBoxRecord* lastMessageBox();            // null when none
// Called with every box as it is shown, for as long as it is set (null: none).
void onEveryMessageBox(std::function<void(const MessageBoxRecord&)> observer);

struct FileDialogRecord {
    std::string title;
    bool saveMode;
    std::string initialDirectory;  // empty: the current directory
    std::string proposedName;
    std::string pattern;
    std::string defaultExtension;
};
// A name as the user would type it, relative to the initial directory or
// absolute. The dialog's rules still apply: a refused name leaves the dialog
// open for the next queued answer.
void answerNextFileDialog(const std::string& typedName);
void cancelNextFileDialog();
const std::deque<FileDialogRecord>& fileDialogs();  // the latest, oldest first
const FileDialogRecord* lastFileDialog();

// The page set-up dialog of a printer: the answer stands in for what the
// user picks there. An empty paper keeps the printer's paper (else a size key
// such as "A4" or "Letter", or a custom size such as "62x15mm").
void answerNextPageSetup(bool landscape, const std::string& paper = "");
void cancelNextPageSetup();
const std::vector<std::string>& pageSetups();  // the printers it was opened for

int unexpectedCount();
int pendingAnswers();  // queued answers of all kinds not yet taken

namespace detail {
// Called by the back end.
void modalDialogStarted(platform::Handle dialog);
int messageBoxAnswer(MessageBoxKind kind, const char* text, const char* caption);
struct FileAnswer {
    bool cancel;
    std::string name;
};
void fileDialogStarted(const FileDialogRecord& record);
bool nextFileAnswer(FileAnswer& answer);  // false: none queued (counted as unexpected)
struct PageSetupAnswer {
    bool accept = false;
    bool landscape = false;
    std::string paper;
};
void pageSetupStarted(const std::string& printer);
bool nextPageSetupAnswer(PageSetupAnswer& answer);  // false: none queued (counted as unexpected)
}  // namespace detail

}  // namespace automation
