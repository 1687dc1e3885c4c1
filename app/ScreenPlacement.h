#pragma once
// Window positions from the settings may stem from another screen set-up;
// without settings the windows get places that fit the screen.
#include "ui/platform/PlatformWindow.h"

#include <vector>

// How much of a window must show on one screen for its place to be kept.
constexpr int MIN_VISIBLE = 50;
// Between the main window and the palette.
constexpr int PALETTE_GAP = 10;

// Moves the outer rectangle (x, y, w, h) onto the first screen when no screen
// shows at least MIN_VISIBLE x MIN_VISIBLE pixels of it (all of it, if it is
// smaller); a window shown well enough stays where it is.
void keepOnScreen(int& x, int& y, int w, int h, const std::vector<platform::ScreenArea>& screens);
void keepOnScreen(int& x, int& y, int w, int h);

// An outer rectangle, frame included.
struct WindowPlace {
    int x, y, width, height;
};

// The main window at the first start: two thirds of the screen's width and
// height, centred, and moved (on a low screen made lower) just enough that
// the palette of outer size paletteW x paletteH fits below it or beside it.
WindowPlace firstPlace(const platform::ScreenArea& screen, int paletteW, int paletteH);

// The palette's place when the settings have none: below the main window, or
// beside it on a screen too low for that, and wholly on the screen that shows
// most of the main window.
void placeBeside(const WindowPlace& main, int paletteW, int paletteH,
                 const std::vector<platform::ScreenArea>& screens, int& x, int& y);
