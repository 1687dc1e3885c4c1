/*
 * Asks for a file name through the platform's dialog and keeps the answer in chosenFile, so the
 * next call starts in the folder of the last choice.
 */
#include "ui/FileSelector.h"

#include "ui/Window.h"
#include "ui/platform/PlatformCommon.h"

FileSelector::FileSelector(Window* w, const char* p, const char* t, const char* e, bool s)
    : window(w), pattern(p), title(t), chosenFile("", 256), defaultExtension(e), filter(""), saveMode(s) {}

String FileSelector::select(const char* proposedName) {
    // Both copies are taken before chosenFile is overwritten with the pattern; kept goes back on
    // cancel, so the remembered name survives.
    const String kept(chosenFile);
    String directory(chosenFile);
    directory.cutFileName();
    chosenFile.assign(pattern);

    platform::FileDialogRequest request;
    request.owner = window ? window->handle : 0;
    request.title = title.c_str();
    request.initialDirectory = directory.c_str();
    request.proposedName = proposedName;
    request.pattern = pattern.c_str();
    request.defaultExtension = defaultExtension.c_str();
    request.saveMode = saveMode;
    std::string chosen;
    if (!platform::fileDialog(request, chosen)) {
        chosenFile = kept;
        return String("");
    }
    chosenFile.assign(chosen.c_str());
    return chosenFile;
}
