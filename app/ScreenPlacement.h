#pragma once
// Window positions from the settings may stem from another screen set-up.
#include "ui/platform/PlatformWindow.h"

#include <vector>

// How much of a window must show on one screen for its place to be kept.
constexpr int MIN_VISIBLE = 50;

// Moves the outer rectangle (x, y, w, h) onto the first screen when no screen
// shows at least MIN_VISIBLE x MIN_VISIBLE pixels of it (all of it, if it is
// smaller); a window shown well enough stays where it is.
void keepOnScreen(int& x, int& y, int w, int h, const std::vector<platform::ScreenArea>& screens);
void keepOnScreen(int& x, int& y, int w, int h);
