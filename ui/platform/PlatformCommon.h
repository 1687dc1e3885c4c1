#pragma once
// The common dialogs: message boxes and the open and save file dialogs.
#include "ui/platform/Platform.h"

#include <string>

// What the user answered a question with.
enum Answer { ANSWER_YES = 6, ANSWER_NO = 7, ANSWER_CANCEL = 2 };

namespace platform {

enum MessageBoxStyle { MB_WARNING_OK, MB_YES_NO, MB_YES_NO_CANCEL };
enum MessageBoxResult { MB_RESULT_OK = 1, MB_RESULT_CANCEL = 2, MB_RESULT_YES = 6, MB_RESULT_NO = 7 };

// Modal; texts are UTF-8; owner 0 = none.
int messageBox(MessageBoxStyle style, const char* text, const char* caption, Handle owner);

struct FileDialogRequest {
    Handle owner = 0;
    std::string title;
    std::string initialDirectory;  // empty: the current directory
    std::string proposedName;      // the name the dialog starts with; empty: none
    std::string pattern;           // e.g. "*.vek"; several filters: "PNG (*.png);;PDF (*.pdf)"
    std::string defaultExtension;  // without the dot; appended when none is typed
    bool saveMode = false;
};

// True with the full name in chosen, false when cancelled.
bool fileDialog(const FileDialogRequest& request, std::string& chosen);

}  // namespace platform
