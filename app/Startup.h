#pragma once
#include "ui/String.h"

// The chosen printer, kept in the settings.
extern String printerName;

// Installs the menu, accelerator, cursor, dialog and icon resources; before
// the window objects are created.
void installResources();
// The application's main: start-up, the message loop, the end.
int vekMain(int argc, String* argv);
// Start-up up to the message loop.
void startUp(int argc, String* argv);
// What the end of the program releases.
void shutDown();
