#pragma once
// What the program knows of the construction's file, shared by the file
// commands and the main window.
#include "ui/String.h"

#include <cstdint>

// The file the construction was last loaded from or saved to.
extern String fileName;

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
