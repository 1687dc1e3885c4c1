#pragma once
// The help window: one HTML file shown at an anchor, one window per owner.
#include "ui/platform/Platform.h"

namespace platform {

void openHelp(Handle owner, const char* file, const char* anchor);
void closeHelp(Handle owner);
bool helpOpen(Handle owner);
const char* helpAnchor(Handle owner);  // the anchor last shown, "" when closed
const char* helpFile(Handle owner);    // the file shown, "" when closed
bool helpBlocked(Handle owner);        // a modal dialog keeps the user out of it

}  // namespace platform
