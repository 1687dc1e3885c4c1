#include "app/FileCommands.h"

#include "app/Document.h"
#include "files/ConstructionFile.h"
#include "model/ModelSettings.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ToolManager.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/FileSelector.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/String.h"

#include <cstring>
#include <string>

FileSelector& openConstructionSelector() {
    static FileSelector selector(nullptr, String(47), String(43), String(80), false);
    selector.window = currentView->window;
    return selector;
}

FileSelector& saveConstructionSelector() {
    static FileSelector selector(nullptr, String(47), String(42), String(80), true);
    selector.window = currentView->window;
    return selector;
}

namespace {

constexpr int FAILED_LINE_DIALOG = 114;
constexpr int FAILED_LINE_HELP = 7;
enum { MESSAGE_FAILED_LINE = 190, MESSAGE_LOADED_BEFORE = 199 };

// Where the load stopped, the line, why, and what came of the file.
void showFailedLine(const LoadReport& report) {
    Dialog dialog(currentView->window, FAILED_LINE_DIALOG, modelHelp, FAILED_LINE_HELP);
    TextItem where(103, &dialog, messageWith(MESSAGE_FAILED_LINE, std::to_string(report.lineNumber).c_str()).c_str());
    StringItem text(102, &dialog, report.line.c_str());
    text.setReadOnly();
    TextItem why(104, &dialog, loadFailureText(report.failure).c_str());
    TextItem rest(105, &dialog,
                  messageWith(MESSAGE_LOADED_BEFORE, std::to_string(report.objectsBefore).c_str()).c_str());
    dialog.run();
}

void fileWarning(int message, const char* name) {
    warning(messageWith(message, name).c_str(), String(1), currentView->window);
}

// A new construction (asking about the old one), then the file, then what
// went wrong on the screen.
LoadReport openFile(const char* name) {
    LoadReport report;
    if (!beginNewConstruction() || construction.head) {
        report.result = LoadResult::Cancelled;
        return report;
    }
    report = loadConstructionFile(name);
    if (report.result == LoadResult::CannotOpen) fileWarning(40, name);
    if (report.result == LoadResult::FaultyLine) showFailedLine(report);
    return report;
}

bool writeFile(const char* name) {
    switch (saveConstructionFile(name)) {
    case platform::SaveResult::Saved: return true;
    case platform::SaveResult::CannotOpen: fileWarning(40, name); return false;
    case platform::SaveResult::WriteFailed: fileWarning(41, name); return false;
    }
    return false;
}

void afterOpen(const char* name, const LoadReport& report) {
    // A load that stopped at a faulty line must not take the file's name: the
    // next save would overwrite the whole file with the part that was read.
    // A file that could not be opened has nothing to lose, and naming a new
    // file at start lets the first save create it.
    if (report.result != LoadResult::FaultyLine) fileName.assign(name);
    if (showComment) showComment();
    if (titleChanged) titleChanged();
}
}  // namespace

std::string loadFailureText(const ReadFailureReport& failure) {
    const char* detail = failure.detail.c_str();
    switch (failure.reason) {
    case ReadFailure::None: return {};
    case ReadFailure::EmptyLine: return messageText(191);
    case ReadFailure::Malformed: return messageText(192);
    case ReadFailure::UnknownKeyword: return messageWith(193, detail);
    case ReadFailure::UnknownName: return messageWith(194, detail);
    case ReadFailure::WrongKind: return messageWith(195, detail);
    case ReadFailure::BadNumber: return messageWith(196, detail);
    case ReadFailure::DuplicateName: return messageWith(197, detail);
    case ReadFailure::BadOption: return messageWith(198, detail);
    }
    return {};
}

void openConstruction() {
    busy = 1;
    String name = openConstructionSelector().select();
    if (!name.empty()) {
        LoadReport report = openFile(name);
        if (report.result != LoadResult::Cancelled) afterOpen(name, report);
    }
    busy = 0;
}

void loadAtStart(const char* name) {
    busy = 1;
    String kept(name);  // the load clears fileName, which may be the argument
    LoadReport report = openFile(kept);
    afterOpen(kept, report);
    busy = 0;
}

bool saveConstruction() {
    if (fileName.empty()) return saveConstructionAs();
    return writeFile(fileName);
}

bool saveConstructionAs() {
    String name = saveConstructionSelector().select();
    if (name.empty()) return false;
    if (*name.extension() == 0) name.append(".vek");
    fileName.assign(name);
    bool saved = writeFile(fileName);
    if (titleChanged) titleChanged();
    return saved;
}
