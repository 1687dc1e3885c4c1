#pragma once
#include "ui/platform/PlatformFileInfo.h"

#include <optional>
#include <string>

class FileSelector;
struct ReadFailureReport;

// Handlers of the file commands CMD_OPEN, CMD_SAVE and CMD_SAVE_AS.
void openConstruction();
// Both return whether the construction was written.
bool saveConstruction();
bool saveConstructionAs();
// A file dropped on the main window: opened as "Öffnen" opens a chosen one
// when it is a construction file (named .vek, or beginning as one does);
// false, and nothing happens, for anything else.
bool openDroppedFile(const char* name);
// Opens the file named on the command line.
void loadAtStart(const char* name);
// Reads a recovery copy as the construction, changed, under the name of the
// file it belongs to (none when the copy could not be read whole) and what
// that file was when its program last read or wrote it.
void restoreConstruction(const char* copy, const char* originalName,
                         const std::optional<platform::FileIdentity>& originalSeen);

FileSelector& openConstructionSelector();
FileSelector& saveConstructionSelector();
