#pragma once
#include "ui/String.h"

#include <cstdint>

// The chosen printer, kept in the settings.
extern String printerName;
// Whether the comment is printed after the picture.
extern std::int16_t printComment;
// Centimetres per unit on paper; 0 fills the page with the window's view.
extern double printScale;
// The size of names, labels and the comment on paper, in points.
extern double printTextPoints;

// Installs the menu, accelerator, cursor, dialog and icon resources; before
// the window objects are created.
void installResources();
// The application's main: start-up, the message loop, the end.
int vekMain(int argc, String* argv);
// Start-up up to the message loop.
void startUp(int argc, String* argv);
// What the end of the program releases.
void shutDown();
// Shows the program's document in the main window and ties its undo history
// to the menu and the recovery copy (start-up; a test's fresh document).
void connectDocument();
