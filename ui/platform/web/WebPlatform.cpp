// The rest of the platform the core reaches in the web build: a message box
// becomes a note the page shows beside the picture, and there is no file
// system to save into.
#include "ui/platform/PlatformCommon.h"
#include "ui/platform/PlatformFile.h"
#include "ui/platform/web/WebNotes.h"

namespace platform {

namespace {
std::vector<std::string>& noteList() {
    static std::vector<std::string> list;
    return list;
}
SyncFunction currentSync = nullptr;
}  // namespace

int messageBox(MessageBoxStyle style, const char* text, const char*, Handle) {
    noteList().push_back(text ? text : "");
    // Nobody can be asked: a question is answered as its cautious default.
    return style == MB_WARNING_OK ? MB_RESULT_OK : style == MB_YES_NO ? MB_RESULT_NO : MB_RESULT_CANCEL;
}

bool fileDialog(const FileDialogRequest&, std::string&) { return false; }

SaveResult writeFileAtomically(const char*, const std::string&) { return SaveResult::CannotOpen; }

SyncFunction setSyncFunction(SyncFunction sync) {
    SyncFunction old = currentSync;
    currentSync = sync;
    return old;
}

namespace web {
std::vector<std::string> takeNotes() { return std::exchange(noteList(), {}); }
}  // namespace web

}  // namespace platform
