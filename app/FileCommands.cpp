#include "app/FileCommands.h"

#include "app/Document.h"
#include "app/View.h"
#include "files/ConstructionFile.h"
#include "ui/FileSelector.h"

#include <cstring>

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

void openConstruction() {
    busy = 1;
    String name = openConstructionSelector().select();
    if (!name.empty()) {
        LoadReport report = loadConstructionFile(name, currentView->window);
        if (report.result != LoadResult::Cancelled) afterOpen(name, report);
    }
    busy = 0;
}

void loadAtStart(const char* name) {
    busy = 1;
    String kept(name);  // the load clears fileName, which may be the argument
    LoadReport report = loadConstructionFile(kept, currentView->window);
    afterOpen(kept, report);
    busy = 0;
}

bool saveConstruction() {
    if (fileName.empty()) return saveConstructionAs();
    return saveConstructionFile(fileName, currentView->window);
}

bool saveConstructionAs() {
    String name = saveConstructionSelector().select();
    if (name.empty()) return false;
    if (*name.extension() == 0) name.append(".vek");
    fileName.assign(name);
    bool saved = saveConstructionFile(fileName, currentView->window);
    if (titleChanged) titleChanged();
    return saved;
}
