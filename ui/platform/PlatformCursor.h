#pragma once
// Cursors: made from a picture or taken from the system. The current cursor
// is the one the pointer shows over the window that last asked for one.
#include "ui/platform/Platform.h"

namespace platform {

enum SystemCursor { CURSOR_ARROW = 0, CURSOR_TEXT = 1, CURSOR_CROSS = 2, CURSOR_WAIT = 3,
                    CURSOR_SQUARE = 4 };

// rows: height rows of width characters, '#' black, '.' white, ' ' transparent.
Handle createCursor(const char* const* rows, int width, int height, int hotX, int hotY);
Handle systemCursor(int kind);  // 0 for an unknown kind
// Makes the cursor current and returns the one that was; 0 stands for the arrow.
Handle setCursor(Handle cursor);
Handle currentCursor();

}  // namespace platform
