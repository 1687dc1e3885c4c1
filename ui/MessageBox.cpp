/*
 * Shows the platform's message boxes and turns their results into answers; a null owner becomes
 * handle 0.
 */
#include "ui/MessageBox.h"

#include "ui/Window.h"
#include "ui/platform/PlatformCommon.h"

namespace {
platform::Handle ownerHandle(const Window* owner) { return owner ? owner->handle : 0; }
}  // namespace

void warning(const char* text, const char* caption, const Window* owner) {
    platform::messageBox(platform::MB_WARNING_OK, text, caption, ownerHandle(owner));
}

Answer askYesNo(const char* text, const char* caption, const Window* owner) {
    // Every result other than yes counts as no, so nothing is confirmed by accident.
    return platform::messageBox(platform::MB_YES_NO, text, caption, ownerHandle(owner)) == platform::MB_RESULT_YES
               ? ANSWER_YES
               : ANSWER_NO;
}

Answer askYesNoCancel(const char* text, const char* caption, const Window* owner) {
    switch (platform::messageBox(platform::MB_YES_NO_CANCEL, text, caption, ownerHandle(owner))) {
    case platform::MB_RESULT_YES:
        return ANSWER_YES;
    case platform::MB_RESULT_NO:
        return ANSWER_NO;
    // Any result besides yes and no counts as cancel, the answer that commits to neither.
    default:
        return ANSWER_CANCEL;
    }
}
