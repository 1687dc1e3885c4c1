#include "app/FileCommands.h"

#include "app/Document.h"
#include "app/MainWindow.h"
#include "app/RecoveryCopy.h"
#include "files/ConstructionFile.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/FileSelector.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/String.h"

#include <cstring>
#include <string>
#include <strings.h>

FileSelector& openConstructionSelector() {
    static FileSelector selector(nullptr, String(47), String(43), String(80), false);
    selector.window = doc().view->window;
    return selector;
}

FileSelector& saveConstructionSelector() {
    static FileSelector selector(nullptr, String(47), String(42), String(80), true);
    selector.window = doc().view->window;
    return selector;
}

namespace {

constexpr int FAILED_LINE_DIALOG = 114;
constexpr int FAILED_LINE_HELP = 7;
enum { MESSAGE_FAILED_LINE = 190, MESSAGE_LOADED_BEFORE = 199, MESSAGE_CHANGED_ELSEWHERE = 400 };

// The file as it was just before it was read: a change while it is read
// counts as one by another program.
platform::FileIdentity seenBeforeLoad;

// Where the load stopped, the line, why, and what came of the file.
void showFailedLine(const LoadReport& report) {
    Dialog dialog(doc().view->window, FAILED_LINE_DIALOG, &help, FAILED_LINE_HELP);
    TextItem where(103, &dialog, messageWith(MESSAGE_FAILED_LINE, std::to_string(report.lineNumber).c_str()).c_str());
    StringItem text(102, &dialog, report.line.c_str());
    text.setReadOnly();
    TextItem why(104, &dialog, loadFailureText(report.failure).c_str());
    TextItem rest(105, &dialog,
                  messageWith(MESSAGE_LOADED_BEFORE, std::to_string(report.objectsBefore).c_str()).c_str());
    dialog.run();
}

// An empty box after every load would only be clicked away.
void showCommentIfAny() {
    if (showComment && !doc().objects.comment.empty()) showComment();
}

void fileWarning(int message, const char* name) {
    warning(messageWith(message, decodeLine(name).c_str()).c_str(), String(1), doc().view->window);
}

// A new construction (asking about the old one), then the file, then what
// went wrong on the screen.
LoadReport openFile(const char* name) {
    LoadReport report;
    if (!beginNewConstruction() || doc().objects.head) {
        report.result = LoadResult::Cancelled;
        return report;
    }
    seenBeforeLoad = platform::fileIdentity(name);
    report = loadConstructionFile(doc(), name);
    if (report.result == LoadResult::CannotOpen) fileWarning(report.tooLarge ? 420 : 40, name);
    if (report.result == LoadResult::FaultyLine) showFailedLine(report);
    return report;
}

bool writeFile(const char* name) {
    switch (saveConstructionFile(doc(), name)) {
    case platform::SaveResult::Saved:
        fileSeen = SeenFile{name, platform::fileIdentity(name)};
        recoveryCopy.discard();
        return true;
    case platform::SaveResult::CannotOpen: fileWarning(40, name); return false;
    case platform::SaveResult::WriteFailed: fileWarning(41, name); return false;
    }
    return false;
}

void afterOpen(const char* name, const LoadReport& report) {
    // A load that stopped at a faulty line, or a file that is there but could
    // not be read, must not give the construction its name: the next save
    // would overwrite the file with what was read, or with nothing. A name
    // with no file behind it lets the first save create it.
    bool takesName = report.result == LoadResult::Loaded ||
                     (report.result == LoadResult::CannotOpen && report.absent);
    if (takesName) {
        fileName.assign(platform::absoluteFileName(name).c_str());
        fileSeen = SeenFile{fileName.c_str(), seenBeforeLoad};
    }
    showCommentIfAny();
    if (titleChanged) titleChanged();
}

void openNamed(const char* name) {
    LoadReport report = openFile(name);
    if (report.result != LoadResult::Cancelled) afterOpen(name, report);
}

enum class Overwrite { Yes, Elsewhere, No };

// Before the construction's own file is written over: another program may
// have saved it since. "Nein" keeps that file and offers another name.
Overwrite overwriteAllowed(const char* name) {
    if (!fileSeen || fileSeen->name != name || platform::fileIdentity(name) == fileSeen->identity)
        return Overwrite::Yes;
    const std::string question = messageWith(MESSAGE_CHANGED_ELSEWHERE, decodeLine(name).c_str());
    switch (askYesNoCancel(question.c_str(), String(1), doc().view->window)) {
    case ANSWER_YES: return Overwrite::Yes;
    case ANSWER_NO: return Overwrite::Elsewhere;
    default: return Overwrite::No;
    }
}

bool hasConstructionExtension(const char* name) {
    const std::size_t n = std::strlen(name);
    return n >= 4 && strcasecmp(name + n - 4, ".vek") == 0;
}
}  // namespace

void openConstruction() {
    BusyScope busy;
    String name = openConstructionSelector().select();
    if (!name.empty()) openNamed(name);
}

bool openDroppedFile(const char* name) {
    // A drop while a file is read or a dialog runs would start a second load inside the first.
    if (programState().busy || !name || !*name) return false;
    if (!hasConstructionExtension(name) && !looksLikeConstructionFile(name)) return false;
    BusyScope busy;
    String kept(name);
    openNamed(kept);
    return true;
}

void loadAtStart(const char* name) {
    BusyScope busy;
    String kept(name);  // the load clears fileName, which may be the argument
    LoadReport report = openFile(kept);
    afterOpen(kept, report);
}

void restoreConstruction(const char* copy, const char* originalName,
                         const std::optional<platform::FileIdentity>& originalSeen) {
    BusyScope busy;
    String kept(originalName);
    LoadReport report = openFile(copy);
    if (report.result != LoadResult::Cancelled) {
        if (report.result == LoadResult::Loaded) {
            fileName.assign(kept);
            if (originalSeen) fileSeen = SeenFile{kept.c_str(), *originalSeen};
        }
        // Changed for good: undoing back to this state still differs from the file.
        doc().objects.changed = 1;
        doc().undo.forget();
        showCommentIfAny();
        if (titleChanged) titleChanged();
        doc().objects.redraw();
    }
}

bool saveConstruction() {
    if (fileName.empty()) return saveConstructionAs();
    switch (overwriteAllowed(fileName)) {
    case Overwrite::Yes: return writeFile(fileName);
    case Overwrite::Elsewhere: return saveConstructionAs();
    case Overwrite::No: return false;
    }
    return false;
}

bool saveConstructionAs() {
    String chosen = saveConstructionSelector().select();
    if (chosen.empty()) return false;
    if (*chosen.extension() == 0) chosen.append(".vek");
    const std::string name = platform::absoluteFileName(chosen);
    switch (overwriteAllowed(name.c_str())) {
    case Overwrite::Yes: break;
    case Overwrite::Elsewhere: return saveConstructionAs();
    case Overwrite::No: return false;
    }
    // Another file: the one there is the user's choice to replace.
    if (!fileSeen || fileSeen->name != name) fileSeen = SeenFile{name, platform::fileIdentity(name.c_str())};
    fileName.assign(name.c_str());
    bool saved = writeFile(fileName);
    if (titleChanged) titleChanged();
    return saved;
}
