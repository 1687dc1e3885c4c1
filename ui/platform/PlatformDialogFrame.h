#pragma once
// Where a dialog stands on the screen.
#include "ui/platform/Platform.h"

namespace platform {

// Outer rectangle (frame included) of a dialog in screen pixels; zeros for no dialog.
void dialogRect(Handle dialog, int& x, int& y, int& width, int& height);

}  // namespace platform
