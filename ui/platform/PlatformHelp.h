#pragma once
// The help window: one HTML file shown at an anchor, one window per owner.
#include "ui/platform/Platform.h"

#include <string>

namespace platform {

void openHelp(Handle owner, const char* file, const char* anchor);
void closeHelp(Handle owner);
bool helpOpen(Handle owner);
const char* helpAnchor(Handle owner);  // the anchor last shown, "" when closed
const char* helpFile(Handle owner);    // the file shown, "" when closed
bool helpBlocked(Handle owner);        // a modal dialog keeps the user out of it

// The build folder holds the help file beside the program; an installed program
// keeps it in its data folder. The file as given when it exists, else the file
// of that name in the data folder seen from programFolder, else as given.
std::string locateHelpFile(const std::string& file, const std::string& programFolder);

}  // namespace platform
