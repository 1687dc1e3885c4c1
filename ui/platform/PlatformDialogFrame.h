#pragma once
// Where a dialog stands on the screen.
#include "ui/platform/Platform.h"

namespace platform {

// Outer rectangle (frame included) of a dialog in screen pixels; zeros for no dialog.
void dialogRect(Handle dialog, int& x, int& y, int& width, int& height);

// Before it shows: puts the dialog beside a point of the screen (to its
// right, or to its left where the right has no room), never over it, and
// inside the screen's free area.
void placeDialogBeside(Handle dialog, int screenX, int screenY);

}  // namespace platform
