#pragma once
// What the program knows of the construction's file, shared by the file
// commands and the main window.
#include "ui/String.h"
#include "ui/platform/PlatformFileInfo.h"

#include <cstdint>
#include <optional>
#include <string>

// The file the construction was last loaded from or saved to, as an absolute
// name: the current folder may change, a recovery copy is restored elsewhere.
extern String fileName;
// What a file was when the construction was read from it or written to it
// (no file: type None), so that a save sees another program's change since.
// Nothing when not known, as for a copy of an older program, and nothing is
// checked then nor for another name.
struct SeenFile {
    std::string name;
    platform::FileIdentity identity;
};
extern std::optional<SeenFile> fileSeen;
// The construction has no file any more.
void forgetFileName();

// Set by the main window: shows the file name in the title.
extern void (*titleChanged)();
// Set by the comment dialog: shows the comment after a file was opened, if it has one.
extern void (*showComment)();
// Begins a new construction as the menu command does; false when the user
// cancelled the save question. The default clears without asking.
extern bool (*beginNewConstruction)();
bool clearConstruction();
// Changed since it was loaded or saved, and there is something to lose:
// objects or a comment (a mere view change of an empty one is none).
bool hasUnsavedWork();
